// Place selections: colour codes, the merge rule, colour priority, remembered place sets, and the filling from
// the availability records of courses and resources (doubles of the planning tables).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Valeurs/DoublesPlanning.h"
#include "serialisation/Valeurs/SupVoeuxEtIndispo.h"

namespace korvo {
namespace {

TypeCacheCouleur Cellule(bool h1, bool p1, bool h2, bool p2) { return {h1, p1, h2, p2}; }

TEST(SupSelectionPlaceTest, CodesEtFusion) {
  struct Cas {
    TypeCacheCouleur cellule;
    int32_t code;
  };
  const Cas cas[] = {{Cellule(true, true, true, true), 0},     {Cellule(true, false, true, true), 1},
                     {Cellule(false, false, true, true), 2},   {Cellule(false, false, true, false), 3},
                     {Cellule(false, false, false, true), -1}, {Cellule(false, false, false, false), -1}};
  for (const Cas& c : cas) EXPECT_EQ(c.cellule.CodeCouleur(), c.code);
  const TypeCacheCouleur pleine1 = Cellule(true, true, false, false), vide{};
  EXPECT_EQ(pleine1 + vide, Cellule(true, false, false, false));
  EXPECT_EQ((pleine1 + vide).CodeCouleur(), 1);
  EXPECT_EQ(pleine1 + pleine1, pleine1);
  EXPECT_EQ(Cellule(false, false, true, true) + Cellule(false, false, true, false), Cellule(false, false, true, false));
}

class SelectionPlaceTest : public ::testing::Test {
 protected:
  TParametresTempsEssai FTemps;
};

TEST_F(SelectionPlaceTest, CellulesEtPrioriteDeCouleur) {
  TSelectionPlace s(&FTemps);
  ASSERT_EQ(s.DernierePlace(), 19);
  EXPECT_EQ(s.GetCacheCouleur(-1), TypeCacheCouleur{});
  EXPECT_EQ(s.GetCacheCouleur(20), TypeCacheCouleur{});
  s.SetDomaine(DomaineAnneeComplete);
  s.SetCouleur(5, DomaineAnneeComplete, csp_Couleur1, true);
  s.SetCouleur(5, DomaineAnneeComplete, csp_Couleur2, true);
  EXPECT_EQ(s.GetCouleurIndispo(5), 2);  // the last colour set wins

  TVoeuxEtIndispo v(&FTemps);
  v.SetDomaine(DomaineAnneeComplete);
  v.SetCouleur(5, DomaineAnneeComplete, csp_Couleur1, true);
  v.SetCouleur(5, DomaineAnneeComplete, csp_Couleur2, true);
  EXPECT_EQ(v.GetCouleurIndispo(5), 0);  // colour 1 keeps priority
  v.SetCouleur(6, TypeDomaine::Semaine(3), csp_Couleur2, true);
  EXPECT_EQ(v.GetCouleurIndispo(6), 3);
  // Place 5 is Tuesday (grid column 1), place 1 of the day.
  EXPECT_EQ(v.GetCouleurIndispo(ZK_Mardi, 1), 0);
  EXPECT_EQ(v.GetCacheCouleur(1, 1), v.GetCacheCouleur(5));
  EXPECT_EQ(v.GetCouleurIndispoPlages(4, 6), 1);
  EXPECT_EQ(v.GetCouleurIndispoPlages(5, 5), 0);

  const std::unique_ptr<TSelectionPlace> clone = v.Cloner();
  EXPECT_NE(dynamic_cast<TVoeuxEtIndispo*>(clone.get()), nullptr);
  EXPECT_TRUE(clone->IdentiqueA(v));
  clone->SetCouleur(7, DomaineAnneeComplete, csp_Couleur1, true);
  EXPECT_FALSE(clone->IdentiqueA(v));
  v.Clear();
  EXPECT_EQ(v.GetCouleurIndispo(5), -1);
  EXPECT_TRUE(v.Domaine().EstVide());
}

TEST_F(SelectionPlaceTest, PlacesMemorisees) {
  TSelectionPlaceMemoire m(&FTemps);
  m.SetPlaceCouleur1({5, 3});
  for (int32_t p = 0; p <= 19; ++p) EXPECT_EQ(m.GetCouleurIndispo(p), p == 3 || p == 5 ? 0 : -1) << p;
  EXPECT_EQ(m.Domaine(), DomaineAnneeComplete);
  m.SetPlaceCouleur2({8});
  EXPECT_EQ(m.GetCouleurIndispo(8), 2);
  m.SetCouleur(9, DomaineAnneeComplete, csp_Couleur2, true);
  EXPECT_TRUE(m.Commit());
  EXPECT_EQ(m.GetPlaceCouleur1(), (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(m.GetPlaceCouleur2(), (std::vector<int32_t>{8, 9}));
  TSelectionPlace base(&FTemps);
  EXPECT_FALSE(base.Commit());
}

class TRequetesCoursEssai : public IRequetesCours {
 public:
  std::vector<uint32_t> DisponibilitesCours(uint32_t ACours) const override {
    return ACours == 1 ? std::vector<uint32_t>{10, 11} : std::vector<uint32_t>{12};
  }
};
class TDisponibilitesCoursEssai : public IXiDisponibiliteCours {
 public:
  void LireArticleExistant(uint32_t ANumero, TypeDisponibiliteCours& AArticle) const override {
    switch (ANumero) {
      case 10:
        AArticle = {10, GRDisponibilite, 1, 0, 2, DomaineAnneeComplete};
        break;
      case 11:
        AArticle = {11, GRVoeu, 1, 18, 25, DomaineAnneeComplete};
        break;
      case 12:
        AArticle = {12, GRDisponibilite, 2, 2, 3, DomaineAnneeComplete};
        break;
      default:
        throw std::out_of_range("article");
    }
  }
};

TEST_F(SelectionPlaceTest, RemplissageDepuisLesCours) {
  TRequetesCoursEssai requetes;
  TDisponibilitesCoursEssai table;
  TVoeuxEtIndispoCours v(&FTemps, &requetes, &table);
  v.RemplirVoeuxIndispoCours({1}, DomaineVide);
  EXPECT_EQ(v.GetCouleurIndispo(0), 0);
  EXPECT_EQ(v.GetCouleurIndispo(19), 2);  // the range is cut at the last place of the week
  EXPECT_EQ(v.Domaine(), DomaineAnneeComplete);
  v.RemplirVoeuxIndispoCours({1, 2}, DomaineVide);
  EXPECT_EQ(v.GetCouleurIndispo(0), 1);  // solid for one course only: hatched
  EXPECT_EQ(v.GetCouleurIndispo(2), 0);  // solid for both
  EXPECT_EQ(v.GetCouleurIndispo(3), 1);
  const std::unique_ptr<TSelectionPlace> clone = v.Cloner();
  EXPECT_TRUE(clone->IdentiqueA(v));
}

class TRequetesRessourcesEssai : public IRequetesRessources {
 public:
  std::vector<uint32_t> ListeComposantesDeGroupe(uint32_t) const override { return {7, 8}; }
};
class TDisponibilitesRessourcesEssai : public IXiDisponibiliteRessource {
 public:
  std::map<uint32_t, TypeDisponibiliteRessource> Articles;
  void LireArticleExistant(uint32_t ANumero, TypeDisponibiliteRessource& AArticle) const override {
    AArticle = Articles.at(ANumero);
  }
  std::vector<uint32_t> DisponibilitesSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const override {
    std::vector<uint32_t> numeros;
    for (const auto& [n, a] : Articles)
      if (a.NumeroRessource == ARessource && !(a.DomaineDisponibilite * ADomaine).EstVide()) numeros.push_back(n);
    return numeros;
  }
  void DomainesDeLaPlace(const std::vector<uint32_t>& ARessources, int32_t APlace, const TypeDomaine& ADomaine,
                         TypeDomaine& ADisponibilites, TypeDomaine& AVoeux) const override {
    ADisponibilites.Vider();
    AVoeux.Vider();
    for (const auto& [n, a] : Articles) {
      if (std::find(ARessources.begin(), ARessources.end(), a.NumeroRessource) == ARessources.end()) continue;
      if ((a.DomaineDisponibilite * ADomaine).EstVide() || APlace < a.PlaceDebut || APlace > a.PlaceFin) continue;
      (a.Genre == GRDisponibilite ? ADisponibilites : AVoeux).AjouterDomaine(a.DomaineDisponibilite);
    }
  }
};

TEST_F(SelectionPlaceTest, RemplissageDepuisLesRessources) {
  TRequetesRessourcesEssai requetes;
  TDisponibilitesRessourcesEssai table;
  const TypeDomaine periode = TypeDomaine::Intervalle(1, 4);
  table.Articles[1] = {1, GRDisponibilite, 3, 0, 1, TypeDomaine::Intervalle(1, 10)};   // teacher 3, all weeks
  table.Articles[2] = {2, GRVoeu, 3, 4, 4, TypeDomaine::Semaine(2)};                   // teacher 3, one week
  table.Articles[3] = {3, GRDisponibilite, 7, 10, 10, TypeDomaine::Intervalle(1, 2)};  // member 7
  table.Articles[4] = {4, GRDisponibilite, 8, 10, 10, TypeDomaine::Intervalle(3, 4)};  // member 8
  table.Articles[5] = {5, GRVoeu, 8, 11, 11, TypeDomaine::Semaine(4)};

  TVoeuxEtIndispoRessource v(&FTemps, &requetes, &table);
  TypeRessourceEx prof, groupe, eleve, aucune;
  prof.Init(ProfesseurEx, 3);
  groupe.Init(GroupeEx, 50);
  eleve.Init(EleveEx, 9);
  v.RemplirVoeuxIndispoRessources({prof}, periode);
  EXPECT_EQ(v.GetCouleurIndispo(0), 0);
  EXPECT_EQ(v.GetCouleurIndispo(4), 3);
  EXPECT_EQ(v.GetCouleurIndispo(2), -1);
  EXPECT_EQ(v.Domaine(), periode);

  v.RemplirVoeuxIndispoRessources({groupe}, periode);
  EXPECT_EQ(v.GetCouleurIndispo(10), 0);  // the members together cover the period
  EXPECT_EQ(v.GetCouleurIndispo(11), 3);
  EXPECT_EQ(v.GetCouleurIndispo(0), -1);

  // A pupil stops the filling after the tables already applied; a resource without number ends the list.
  v.RemplirVoeuxIndispoRessources({prof, eleve, groupe}, periode);
  EXPECT_EQ(v.GetCouleurIndispo(0), 0);
  EXPECT_EQ(v.GetCouleurIndispo(10), -1);
  v.RemplirVoeuxIndispoRessources({groupe, aucune, prof}, periode);
  EXPECT_EQ(v.GetCouleurIndispo(0), -1);

  // No resource: the cells stay, the week set changes.
  v.RemplirVoeuxIndispoRessources({}, TypeDomaine::Semaine(9));
  EXPECT_EQ(v.GetCouleurIndispo(10), 0);
  EXPECT_EQ(v.Domaine(), TypeDomaine::Semaine(9));
}

}  // namespace
}  // namespace korvo
