// TXiFamille: the families, user-defined classifications of articles of some kinds (each name once); the family
// "CFA" is protected while the CFA option is on.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/Type_GenresReferences.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeFamille {
  uint32_t Ident = 0;
  TypeGenresFamilles Genres = 0;  // the kinds of article it classifies
  std::string Nom;
  bool EstPublie = false;
  uint32_t Proprietaire = 0;  // user copy, 0 = none
  friend bool operator==(const TypeFamille&, const TypeFamille&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeFamille, (), (Ident, Genres, Nom, EstPublie, Proprietaire))

class TParametresConfiguration;
class TXiCopieUtilisateur;

class TXiFamille_Base : public TXiClientServeur<TypeFamille> {
  KORVO_CLASSE(TXiFamille_Base, TXiClientServeur<TypeFamille>)
 public:
  TXiFamille_Base(TParametresConfiguration* AParametresConfiguration, TXiCopieUtilisateur* AXiCopieUtilisateur);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TParametresConfiguration* ParametresConfiguration = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TIndex* IndexNom = nullptr;  // unique
  TIndex* IndexProprietaire = nullptr;
};

class TXiFamille : public TXiFamille_Base {
  KORVO_CLASSE(TXiFamille, TXiFamille_Base)
 public:
  using TXiFamille_Base::TXiFamille_Base;
  // Published, owned by the connected user's copy.
  void InitialiserArticle(TypeFamille& article) override;

  uint32_t ChercherParNom(const std::string& ANom);
  uint32_t NumeroFamilleCFA() { return ChercherParNom("CFA"); }
  std::vector<uint32_t> ListeDeProprietaire(uint32_t AProprietaire);
  // The families whose Genres hold the kind, ascending.
  std::vector<uint32_t> EnsembleFamillesDeGenre(TypeGenreFamilles AGenre) const;
  int32_t NombreFamillesDeGenre(TypeGenreFamilles AGenre) const;
  // Counting from 1, in name order, the families whose Genres hold the kind: the one at ARang, unless its name is
  // empty; 0 for rank 0 or when there are fewer.
  uint32_t FamilleDeRangDuGenre(int32_t ARang, TypeGenreFamilles AGenre);
  // The family "CFA" refuses both while the CFA option is on.
  bool EstModifiable(uint32_t ANumero) override { return !EstProtegee(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstProtegee(ANumero); }

 private:
  bool EstProtegee(uint32_t ANumero);
};

// True while the configuration's CFA option is on (false without a configuration record).
bool CFAActive(const TParametresConfiguration* AParametresConfiguration);

}  // namespace korvo
