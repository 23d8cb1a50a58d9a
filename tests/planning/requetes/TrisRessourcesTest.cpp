// Sort orders of resources: classes with their parts, groups, rooms, by site, the comparer's text order; on the
// generated planning, every class right before its parts and every resource's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/requetes/RequetesVisuEleve.h"
#include "planning/requetes/RequetesVisuGroupe.h"
#include "planning/requetes/RequetesVisuProfesseur.h"
#include "planning/requetes/RequetesVisuRessources.h"
#include "planning/requetes/RequetesVisuSalle.h"
#include "planning/requetes/RequetesVisuSites.h"
#include "planning/requetes/TriRessource.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

template <class X, class F>
void PourChaqueArticle(X* ATable, F&& AFaire) {
  auto parcours = ATable->ParcourirTout();
  uint32_t n;
  while (parcours.Suivant(n)) AFaire(n, parcours.Article->Contenu);
}

TEST(ComparerRessource, OrdreDesTextes) {
  // Case ignored, accents by French collation, hyphens and apostrophes as symbols.
  const std::vector<std::string> attendu = {"d'Arc", "Dupont", "Élodie", "Jean-Luc", "Jeanne"};
  std::vector<TypeTriRessource> elements;
  for (uint32_t i = 0; i < attendu.size(); ++i)
    elements.push_back(TypeTriRessource{static_cast<uint32_t>(attendu.size() - i), 0, 0, {attendu[i]}});
  std::reverse(elements.begin(), elements.end());
  const V tries = TrierParCles(elements);
  std::vector<std::string> textes;
  for (uint32_t n : tries) textes.push_back(attendu[attendu.size() - n]);
  EXPECT_EQ(textes, attendu);
  // The colour first, then the rate; equal keys by number.
  EXPECT_EQ(TrierParCles({{5, 2, 0, {"a"}}, {4, 1, 0, {"z"}}, {3, 1, 0, {"z"}}, {2, 1, -1, {"z"}}}), (V{2, 3, 4, 5}));
}

// Classes 3B (colour 1) and 3A (colour 2), each with TD "G1"/"G2" in "Langues" and an option in its nameless
// partition; group G; rooms R1 and R2 (site "Nord"), R3 (site "Annexe"); teacher T.
class TrisRessources : public ::testing::Test {
 protected:
  TrisRessources() {
    for (const char* nom : {"3B", "3A"}) {
      const uint32_t classe = Ressource(Classe, nom, nom, nom[1] == 'B' ? 1 : 2);
      const uint32_t langues = p.P.Partition(classe, "Langues");
      const uint32_t options = p.P.Partition(classe, "");
      const uint32_t option = Ressource(Option, std::string("Opt") + nom, "Latin", 0);
      p.P.Partie(options, option);  // the option (made first) in the nameless partition
      const uint32_t g2 = Ressource(TD, "G2", "Groupe 2", 0);
      const uint32_t g1 = Ressource(TD, "G1", "Groupe 1", 0);
      p.P.Partie(langues, g2);
      p.P.Partie(langues, g1);
      Classes.push_back({classe, g1, g2, option});
    }
    groupe = Ressource(Groupe, "G", "Groupe", 0);
    const uint32_t nord = p.Base->XiSite->CreerArticle(TypeSite{0, "Nord", 0, false});
    const uint32_t annexe = p.Base->XiSite->CreerArticle(TypeSite{0, "Annexe", 0, false});
    r1 = Ressource(Salle, "2", "Salle B", 0, nord, "Z");
    r2 = Ressource(Salle, "1", "Salle A", 0, nord, "Y");
    r3 = Ressource(Salle, "3", "Salle C", 0, annexe, "X");
    professeur = Ressource(Professeur, "T", "Prof", 0);
  }

  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ACode, const std::string& ANom, TColor ACouleur,
                     uint32_t ASite = 0, const std::string& ALibelleLong = {}) {
    const uint32_t n = p.P.Ressource(AGenre, ANom, ACouleur, AGenre == Salle ? 1 : 0);
    TypeRessource r = *p.Base->XiRessource->Contenu(n);
    r.Code = ACode;
    r.NumeroSite = ASite;
    r.LibelleLong = ALibelleLong;
    p.Base->XiRessource->ModifierArticle(n, r);
    return n;
  }

  TPlanningRequetes p;
  std::vector<V> Classes;  // per class: the class, G1, G2, its option
  uint32_t groupe = 0, r1 = 0, r2 = 0, r3 = 0, professeur = 0;
};

TEST_F(TrisRessources, ClassesEtParties) {
  const V& b = Classes[0];
  const V& a = Classes[1];
  const V tout = {b[3], a[2], b[0], a[1], b[1], a[0], b[2], a[3]};
  // By name: 3A, its TDs of "Langues" by name, its option of the nameless partition; then 3B.
  EXPECT_EQ(p.R.VisuClasse->TrierClassesEtParties(tout, 0), (V{a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]}));
  // Bit 0: classes by colour first (3B has colour 1), parts following their class.
  EXPECT_EQ(p.R.VisuClasse->TrierClassesEtParties(tout, 1), (V{b[0], b[1], b[2], b[3], a[0], a[1], a[2], a[3]}));
  // Part mode 5 (bit 5): by code; "G1" before "G2", "Opt3A" in the nameless partition stays last.
  EXPECT_EQ(p.R.VisuClasse->TrierClassesEtParties({a[3], a[2], a[1], a[0]}, 1u << 5), (V{a[0], a[1], a[2], a[3]}));
  // A resource of another genre is skipped, the ones after it still sorted; a missing one is dropped.
  EXPECT_EQ(p.R.VisuClasse->TrierClassesEtParties({a[1], professeur, 9999, a[0]}, 0), (V{a[0], a[1]}));
  EXPECT_EQ(p.R.VisuClasse->TrierClassesEtParties({}, 0), V{});
  const TypeClesTriRessource cles = p.R.VisuClasse->ClesDeTriRessource(a[1], 0);
  EXPECT_EQ(cles.Cle1, "Groupe 1");  // no long name: name, code
  EXPECT_EQ(cles.Cle2, "G1");
  EXPECT_EQ(p.R.VisuClasse->ClesDeTriRessource(b[0], 0).Entier, 1);
  EXPECT_EQ(p.R.VisuClasse->ClesDeTriRessource(b[0], 3).Entier, 0);
  EXPECT_THROW(p.R.VisuClasse->ClesDeTriRessource(9999, 1), EExceptionArticleInexistant);
}

TEST_F(TrisRessources, GroupesSallesEtSites) {
  // Rooms: by name (no mask bit), by code (bit 1), by long name (bit 2), by site then name (bit 8).
  EXPECT_EQ(p.R.VisuSalle->TrierSalles({r1, r2, r3}, 0), (V{r2, r1, r3}));
  EXPECT_EQ(p.R.VisuSalle->TrierSalles({r3, r1, r2}, 2), (V{r2, r1, r3}));
  EXPECT_EQ(p.R.VisuSalle->TrierSalles({r1, r2, r3}, 4), (V{r3, r2, r1}));
  EXPECT_EQ(p.R.VisuSalle->TrierSalles({r1, r2, r3}, 0x100), (V{r3, r2, r1}));
  EXPECT_EQ(p.R.VisuRessources->TrierRessourcesParSite({r1, 9999, r2}), (V{r2, r1}));  // one fewer
  EXPECT_EQ(p.R.VisuRessources->TrierRessourcesParSite({}), V{});
  EXPECT_EQ(p.R.VisuGroupe->TrierGroupes({groupe, 9999}, 0), V{groupe});
  // Any resources: the groups, then the classes and parts; the teacher and the rooms left out.
  const V& a = Classes[1];
  EXPECT_EQ(p.R.VisuRessources->TrierRessources({a[1], professeur, r1, a[0], groupe}, 0, 0), (V{groupe, a[0], a[1]}));
  // Sites by name, each once; the joined names of a course's sites keep repeats.
  const uint32_t nord = p.Base->XiRessource->Contenu(r1)->NumeroSite;
  const uint32_t annexe = p.Base->XiRessource->Contenu(r3)->NumeroSite;
  EXPECT_EQ(p.R.VisuSites->ListeSites(V{nord, annexe, nord, 9999}), "Annexe, Nord");
  EXPECT_EQ(p.R.VisuSites->NomsDeSites(V{nord, annexe, nord}), "Annexe, Nord, Nord");
}

// One generated planning for the suite: building it takes seconds under the sanitizers.
class TrisPlanningGenere : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Base = TBaseXiZK::Construire("Tris", TRef<IGestionUtilisateurConnecte>());
    GenererPlanning(*Base, TProfilPlanning::Evaluation());
  }
  static void TearDownTestSuite() { Base.reset(); }
  static V RessourcesDeGenres(std::initializer_list<TypeGenreRessource> AGenres) {
    V resultat;
    PourChaqueArticle(Base->XiRessource, [&](uint32_t n, const TypeRessource& r) {
      if (std::find(AGenres.begin(), AGenres.end(), r.Genre) != AGenres.end()) resultat.push_back(n);
    });
    return resultat;
  }
  static TRequetesZK& R() { return *RequetesZK(*Base); }
  static inline std::unique_ptr<TBaseXiZK> Base;
};

TEST_F(TrisPlanningGenere, ChaqueClasseAvantSesParties) {
  TRequetesZK& R = this->R();
  V tout = RessourcesDeGenres({Classe, TD, Option});
  ASSERT_GT(tout.size(), 100u);
  std::reverse(tout.begin(), tout.end());
  for (const uint16_t modes : {uint16_t(0), uint16_t(1), uint16_t(1u << 5)}) {
    const V tries = R.VisuClasse->TrierClassesEtParties(tout, modes);
    V a = tries, b = tout;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    ASSERT_EQ(a, b) << "a permutation, modes " << modes;
    uint32_t classe = 0;
    for (const uint32_t n : tries) {
      if (Base->XiRessource->Contenu(n)->Genre == Classe)
        classe = n;
      else
        EXPECT_EQ(R.Ressources->RessourceMere(n), classe) << n << " modes " << modes;
    }
  }
}

TEST_F(TrisPlanningGenere, TextesDeChaqueRessource) {
  TRequetesZK& R = this->R();
  const TypeParametresAffichage jeux[] = {{},
                                          {PAI_Code, PAI_Nom},
                                          {PAI_Diplome, PAI_NomDiplome, PAI_Partition, PAI_CodeTDOpt, PAI_NomTDOpt},
                                          {PAI_GroupeSalle, PAI_Code, PAI_Nom, PAI_LibelleLong, PAI_Site}};
  size_t vus = 0;
  PourChaqueArticle(Base->XiRessource, [&](uint32_t n, const TypeRessource& r) {
    for (const TypeParametresAffichage& f : jeux) {
      std::string texte;
      if (r.Genre == Salle) texte = R.VisuSalle->LibelleSalle(n, f, " ");
      if (r.Genre == Groupe) texte = R.VisuGroupe->LibelleRessource(n, f, " ");
      if (r.Genre == Classe || r.Genre == TD || r.Genre == Option) texte = R.VisuClasse->StrClasse(n, f, " ");
      if (r.Genre == Professeur) continue;
      EXPECT_FALSE(texte.empty()) << n;
      TypeNomEtCouleurPromo l;
      R.VisuRessources->NomEtCouleurPromo(n, f, l, f);
      ++vus;
    }
  });
  EXPECT_GT(vus, 1000u);
}

// Every teacher and student has a name in each of the 21 formats (the name itself in format 0) and under the flags;
// each student's stays have their entry dates; the teachers sorted are all of them.
TEST_F(TrisPlanningGenere, TextesDeChaquePersonne) {
  TRequetesZK& R = this->R();
  const TypeParametresAffichage jeux[] = {{},
                                          {PAI_Code, PAI_Nom},
                                          {PAI_Civilite, PAI_Nom, PAI_Prenom, PAI_InitialeDuPrenom},
                                          {PAI_Prenom, PAI_EnMajuscule}};
  const V professeurs = RessourcesDeGenres({Professeur});
  ASSERT_GT(professeurs.size(), 10u);
  for (const uint32_t n : professeurs) {
    const std::string nom = Base->XiRessource->Contenu(n)->Nom;
    EXPECT_EQ(R.VisuProfesseur->NomPersonneSelonFormat(n, 0), nom);
    for (TypeFormatNom f = 1; f < NombreFormatsNom; ++f) R.VisuProfesseur->NomPersonneSelonFormat(n, f);
    for (const TypeParametresAffichage& f : jeux) EXPECT_FALSE(R.VisuProfesseur->StrProfesseur(n, f, " ").empty());
  }
  V tries = R.VisuProfesseur->TrierProfesseurs(professeurs, 0);
  std::sort(tries.begin(), tries.end());
  EXPECT_EQ(tries, professeurs);
  size_t eleves = 0;
  PourChaqueArticle(Base->XiEleve, [&](uint32_t n, const TypeEleve& e) {
    EXPECT_EQ(R.VisuEleve->NomPersonneSelonFormat(n, 0), e.Nom);
    for (TypeFormatNom f = 1; f < NombreFormatsNom; ++f) R.VisuEleve->NomPersonneSelonFormat(n, f);
    for (const TypeParametresAffichage& f : jeux) {
      std::string texte;
      EXPECT_TRUE(R.VisuEleve->StrEleve(n, f, texte));
      EXPECT_FALSE(texte.empty()) << n;
    }
    for (const uint32_t classe : R.Eleves->ClassesDeEleve(n, {}))
      EXPECT_FALSE(R.VisuEleve->DateEntreeEleve(n, classe).empty()) << n;
    ++eleves;
  });
  EXPECT_GT(eleves, 100u);
}

}  // namespace
}  // namespace korvo::tests
