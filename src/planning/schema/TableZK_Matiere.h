// TXiMatiere: the subjects that courses teach (code, label, long name, identifier for exchanges, colour,
// coefficient, most places a day and a week, publication and printing flags, owner).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeMatiere {
  uint32_t Ident = 0;
  std::string CodeMatiere;
  std::string Identifiant;  // for exchanges
  std::string Libelle;
  std::string NomComplet;
  uint32_t CoeffCCCA = 0;
  int32_t MaxHeuresJour = 0;   // places of the grid; 0 = no maximum
  int32_t MaxHeuresHebdo = 0;  // places of the grid; 0 = no maximum
  TColor CouleurMatiere = 0;
  bool EstPublie = false;
  bool NonImprimable = false;
  uint32_t Proprietaire = 0;  // a user copy, 0 = none
  friend bool operator==(const TypeMatiere&, const TypeMatiere&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeMatiere, (),
                      (Ident, CodeMatiere, Identifiant, Libelle, NomComplet, CoeffCCCA, MaxHeuresJour, MaxHeuresHebdo,
                       CouleurMatiere, EstPublie, NonImprimable, Proprietaire))

class TXiCopieUtilisateur;

class TXiMatiere_Base : public TXiClientServeur<TypeMatiere> {
  KORVO_CLASSE(TXiMatiere_Base, TXiClientServeur<TypeMatiere>)
 public:
  // The tables received are not owned; they belong to the same base.
  explicit TXiMatiere_Base(TXiCopieUtilisateur* AXiCopieUtilisateur);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TIndex* IndexLibelleCode = nullptr;   // unique
  TIndex* IndexIdentifiant = nullptr;   // non-unique
  TIndex* IndexProprietaire = nullptr;  // non-unique
};

class TXiMatiere : public TXiMatiere_Base {
  KORVO_CLASSE(TXiMatiere, TXiMatiere_Base)
 public:
  using TXiMatiere_Base::TXiMatiere_Base;
  ~TXiMatiere() override;
  void InitialiserArticle(TypeMatiere& article) override;
  // The Libelle of subject N, empty when N names no subject.
  std::string GetLibelle(uint32_t ANumero) const;
  // EstPublie of subject N, false when N names no subject.
  bool EstPublie(uint32_t ANumero) const;
  // The first subject holding that exchange identifier, 0 when none (and for an empty identifier).
  uint32_t ChercherParIdentifiant(const std::string& AIdentifiant);
};

}  // namespace korvo
