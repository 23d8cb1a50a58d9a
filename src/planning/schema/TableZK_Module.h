// TXiModule: the modules (teaching units that curricula share); a label and code pair is unique.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeModule {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Code;
  uint32_t Proprietaire = 0;  // user copy, 0 = none
  friend bool operator==(const TypeModule&, const TypeModule&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeModule, (), (Ident, Libelle, Code, Proprietaire))

class TXiCopieUtilisateur;

class TXiModule_Base : public TXiClientServeur<TypeModule> {
  KORVO_CLASSE(TXiModule_Base, TXiClientServeur<TypeModule>)
 public:
  explicit TXiModule_Base(TXiCopieUtilisateur* AXiCopieUtilisateur);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TIndex* IndexLibelleCode = nullptr;  // unique
  TIndex* IndexCodeLibelle = nullptr;
  TIndex* IndexProprietaire = nullptr;
};

class TXiModule : public TXiModule_Base {
  KORVO_CLASSE(TXiModule, TXiModule_Base)
 public:
  using TXiModule_Base::TXiModule_Base;
  // Owned by the connected user's copy.
  void InitialiserArticle(TypeModule& article) override;
  std::vector<uint32_t> ChercherParProprietaire(uint32_t AProprietaire);
};

}  // namespace korvo
