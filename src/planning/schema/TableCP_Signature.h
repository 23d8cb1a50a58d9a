// TXiSignatureCP: the named logos that letters and report templates can carry, shared with the maker's other
// products; a label is used once.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/Type_Messages.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeSignatureCP {
  uint32_t Ident = 0;
  TypeOrigineCreationEntete OrigineCreation = OCE_Utilisateur;
  std::string Libelle;
  std::vector<uint8_t> Logo;  // the picture's bytes
  friend bool operator==(const TypeSignatureCP&, const TypeSignatureCP&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeSignatureCP, (), (Ident, OrigineCreation, Libelle, Logo))

class TXiSignatureCP_Base : public TXiClientServeur<TypeSignatureCP> {
  KORVO_CLASSE(TXiSignatureCP_Base, TXiClientServeur<TypeSignatureCP>)
 public:
  void ApresConstruction() override;

  TIndex* IndexLibelle = nullptr;  // unique
};

class TXiSignatureCP : public TXiSignatureCP_Base {
  KORVO_CLASSE(TXiSignatureCP, TXiSignatureCP_Base)
 public:
};

}  // namespace korvo
