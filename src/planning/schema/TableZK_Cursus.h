// TXiCursus: the curricula (courses of study); a label and code pair is unique.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeCursus {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Code;
  uint32_t Proprietaire = 0;  // user copy, 0 = none
  friend bool operator==(const TypeCursus&, const TypeCursus&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeCursus, (), (Ident, Libelle, Code, Proprietaire))

class TXiCopieUtilisateur;

class TXiCursus_Base : public TXiClientServeur<TypeCursus> {
  KORVO_CLASSE(TXiCursus_Base, TXiClientServeur<TypeCursus>)
 public:
  explicit TXiCursus_Base(TXiCopieUtilisateur* AXiCopieUtilisateur);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TIndex* IndexLibelleCode = nullptr;  // unique
  TIndex* IndexCodeLibelle = nullptr;
  TIndex* IndexProprietaire = nullptr;
};

class TXiCursus : public TXiCursus_Base {
  KORVO_CLASSE(TXiCursus, TXiCursus_Base)
 public:
  using TXiCursus_Base::TXiCursus_Base;
  // Owned by the connected user's copy.
  void InitialiserArticle(TypeCursus& article) override;
  std::vector<uint32_t> ChercherParProprietaire(uint32_t AProprietaire);
};

}  // namespace korvo
