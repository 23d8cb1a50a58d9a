// TXiMailTypeCP: the mail templates (category, label, subject and body), shared with the maker's other products; a
// label is used once per category.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/Type_Messages.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeMailTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;  // a TypeOrigineCreationMailType
  int32_t _Categorie = 0;        // a TypeCategorieModeleMail
  std::string Libelle;
  std::string Objet;
  std::string Texte;
  TypeProduitsMessage ProduitsUtilisateurs = 0;
  uint32_t _OptionsVisibilite = 0;  // as the mail services give it
  friend bool operator==(const TypeMailTypeCP&, const TypeMailTypeCP&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeMailTypeCP, (),
                      (Ident, _OrigineCreation, _Categorie, Libelle, Objet, Texte, ProduitsUtilisateurs,
                       _OptionsVisibilite))

class TXiMailTypeCP_Base : public TXiClientServeur<TypeMailTypeCP> {
  KORVO_CLASSE(TXiMailTypeCP_Base, TXiClientServeur<TypeMailTypeCP>)
 public:
  TXiMailTypeCP_Base();
  void ApresConstruction() override;
  TIndex* IndexCategorieLibelle = nullptr;  // unique
};

class TXiMailTypeCP : public TXiMailTypeCP_Base {
  KORVO_CLASSE(TXiMailTypeCP, TXiMailTypeCP_Base)
 public:
  using TXiMailTypeCP_Base::TXiMailTypeCP_Base;
};

}  // namespace korvo
