// The small queries of calendars, families, part links, course typologies, teachers' classes, internships and the
// web client's withheld tabs.
#include <gtest/gtest.h>

#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/requetes/RequetesCalendrier.h"
#include "planning/requetes/RequetesFamille.h"
#include "planning/requetes/RequetesLiensPartie.h"
#include "planning/requetes/RequetesProfesseurs.h"
#include "planning/requetes/RequetesPublicationSurInternet.h"
#include "planning/requetes/RequetesStage.h"
#include "planning/requetes/RequetesTypologieCours.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

class Divers : public ::testing::Test {
 protected:
  TPlanningRequetes p;
};

TEST_F(Divers, PeriodesDUnCalendrier) {
  TypeCalendrier c;
  c.Libelle = "Trimestres";
  const uint32_t trimestres = p.Base->XiCalendrier->CreerArticle(c);
  c.Libelle = "Semestres";
  const uint32_t semestres = p.Base->XiCalendrier->CreerArticle(c);
  auto periode = [&](uint32_t ACalendrier, const char* ALibelle, uint32_t AOrdre, const TypeDomaine& ADomaine) {
    return p.Base->XiPeriode->CreerArticle(TypePeriode{0, ALibelle, ACalendrier, ADomaine, AOrdre, 0});
  };
  const uint32_t t2 = periode(trimestres, "T2", 2, TypeDomaine::Intervalle(13, 24));
  const uint32_t vide = periode(trimestres, "Vide", 3, TypeDomaine());
  const uint32_t t1 = periode(trimestres, "T1", 1, TypeDomaine::Intervalle(1, 12));
  periode(semestres, "S1", 1, TypeDomaine::Intervalle(1, 18));
  EXPECT_EQ(p.R.Calendrier->ListePeriodesDeCalendrier(trimestres), (V{t2, vide, t1}));
  EXPECT_EQ(p.R.Calendrier->NombrePeriodesDeCalendrier(trimestres, true), 3);
  EXPECT_EQ(p.R.Calendrier->NombrePeriodesDeCalendrier(trimestres, false), 2);
  EXPECT_EQ(p.R.Calendrier->NombrePeriodesDeCalendrier(9999, true), 0);
}

TEST_F(Divers, FamilleDUneSousFamille) {
  TypeFamille f;
  f.Nom = "Niveaux";
  const uint32_t famille = p.Base->XiFamille->CreerArticle(f);
  const uint32_t sousFamille = p.Base->XiSousFamille->CreerArticle(TypeSousFamille{0, famille, "Licence"});
  EXPECT_EQ(p.R.Famille->FamilleDeSousFamille(sousFamille), famille);
  EXPECT_EQ(p.R.Famille->FamilleDeSousFamille(9999), 0u);
}

TEST_F(Divers, LiensEntreClassesDifferentes) {
  const uint32_t a = p.P.Ressource(TypeGenreRessource::Classe, "A");
  const uint32_t b = p.P.Ressource(TypeGenreRessource::Classe, "B");
  const uint32_t td1 = p.P.Ressource(TD, "A1");
  const uint32_t td2 = p.P.Ressource(TD, "A2");
  const uint32_t optB = p.P.Ressource(Option, "B-opt");
  const uint32_t demi = p.P.Partition(a, "Demi");
  p.P.Partie(demi, td1);
  p.P.Partie(demi, td2);
  p.P.Partie(p.P.Partition(b, "Options"), optB);
  const uint32_t memeClasse = p.Base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, td1, td2});
  const uint32_t deuxClasses = p.Base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, td1, optB});
  EXPECT_FALSE(p.R.LiensPartie->LienEntreClassesDifferentes(memeClasse));
  EXPECT_TRUE(p.R.LiensPartie->LienEntreClassesDifferentes(deuxClasses));
  EXPECT_THROW(p.R.LiensPartie->LienEntreClassesDifferentes(9999), EExceptionArticleInexistant);
}

TEST_F(Divers, TypologieSupprimable) {
  TXiTypologieCours* typologies = p.Base->XiTypologieCours;
  auto typologie = [&](const char* ANom) {
    TypeTypologieCours t;
    typologies->InitialiserArticle(t);
    t.Nom = ANom;
    return typologies->CreerArticle(t);
  };
  const uint32_t utilisee = typologie("TD");
  const uint32_t cours = p.P.Cours(APoser, 0, 2, TypeDomaine::Intervalle(1, 4));
  ASSERT_TRUE(typologies->EstAucune(typologies->NumeroTypologieParDefaut));
  // Every course moved from "Aucun" to the typology used: "Aucun" is never deletable, even when nothing refers to it.
  for (uint32_t n :
       std::vector<uint32_t>{p.Base->XiCours->ChercherParNumeroTypologie(typologies->NumeroTypologieParDefaut)}) {
    TypeCours c = *p.Base->XiCours->Contenu(n);
    c.NumeroTypologie = utilisee;
    p.Base->XiCours->ModifierArticle(n, c);
  }
  ASSERT_EQ(p.Base->XiCours->Contenu(cours)->NumeroTypologie, utilisee);
  EXPECT_FALSE(p.R.TypologieCours->TypologieSupprimable(typologies->NumeroTypologieParDefaut));
  EXPECT_FALSE(p.R.TypologieCours->TypologieSupprimable(utilisee));
  EXPECT_TRUE(p.R.TypologieCours->TypologieSupprimable(typologie("CM")));
}

TEST_F(Divers, ClassesEtPartiesDUnProfesseur) {
  using enum TypeGenreRessource;
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t autreProf = p.P.Ressource(Professeur, "Q");
  const uint32_t diplomeA = p.P.Ressource(Classe, "A");
  const uint32_t classeB = p.P.Ressource(Classe, "B");
  const uint32_t classeC = p.P.Ressource(Classe, "C");
  const uint32_t classeD = p.P.Ressource(Classe, "D");
  const uint32_t classeE = p.P.Ressource(Classe, "E");
  const uint32_t tdX = p.P.Ressource(TD, "X");
  const uint32_t tdY = p.P.Ressource(TD, "Y");
  const uint32_t optZ = p.P.Ressource(Option, "Z");
  const uint32_t salle = p.P.Ressource(Salle, "S");
  for (uint32_t diplome : {diplomeA, tdX, salle})
    p.Base->XiRelationProfesseurDiplome->CreerArticle(TypeRelationProfesseurDiplome{0, prof, diplome});
  p.Base->XiRelationProfesseurDiplome->CreerArticle(TypeRelationProfesseurDiplome{0, autreProf, classeE});
  // A simple course with B, Y and the room; a parent course with C and its child with D and Z (the teacher in
  // both); another teacher's course with E.
  const uint32_t simple = p.P.Cours(APoser, 0, 2, DomaineAnneeComplete);
  for (uint32_t r : {prof, classeB, tdY, salle}) p.P.Affecter(simple, r);
  const uint32_t pere = p.P.Cours(APoser, 0, 2, DomaineAnneeComplete, CoursPere);
  const uint32_t fils = p.P.Cours(APoser, 0, 2, DomaineAnneeComplete, CoursFils);
  p.P.Parente(pere, fils);
  for (uint32_t r : {prof, classeC}) p.P.Affecter(pere, r);
  for (uint32_t r : {prof, classeD, optZ}) p.P.Affecter(fils, r);
  const uint32_t autre = p.P.Cours(APoser, 0, 2, DomaineAnneeComplete);
  for (uint32_t r : {autreProf, classeE}) p.P.Affecter(autre, r);

  TRequetesProfesseurs& R = *p.R.Professeurs;
  EXPECT_EQ(R.RessourcesDeProfesseurParGenre(prof, Classe), (V{diplomeA, classeB, classeD}));
  EXPECT_EQ(R.RessourcesDeProfesseurParGenre(prof, TD), (V{tdX, tdY}));
  EXPECT_EQ(R.RessourcesDeProfesseurParGenre(prof, Salle), (V{salle}));  // by its diploma relation and its course
  EXPECT_EQ(R.ClassesEtPartiesDeProfesseur(prof), (V{diplomeA, classeB, classeD, tdX, tdY, optZ}));
  EXPECT_EQ(R.ClassesEtPartiesDeProfesseur(autreProf), (V{classeE}));
  EXPECT_EQ(R.ClassesEtPartiesDeProfesseur(9999), V{});
}

TEST_F(Divers, IntervallesDUnStage) {
  TypeEntreprise e;
  p.Base->XiEntreprise->InitialiserArticle(e);
  e.Nom = "Atelier";
  const uint32_t entreprise = p.Base->XiEntreprise->CreerArticle(e);
  auto stage = [&](const char* AEleve) {
    TypeStage s;
    p.Base->XiStage->InitialiserArticle(s);
    s.NumeroEtudiant = p.P.Eleve(AEleve);
    s.NumeroEntreprise = entreprise;
    return p.Base->XiStage->CreerArticle(s);
  };
  const uint32_t stage1 = stage("Un");
  const uint32_t stage2 = stage("Deux");
  // Entered out of date order: the intervals come in the index's order, dates unsorted.
  const TDateTime mars(EncoderDate(2027, 3, 1)), avril(EncoderDate(2027, 4, 30));
  const TDateTime janvier(EncoderDate(2027, 1, 4)), fevrier(EncoderDate(2027, 2, 12));
  p.Base->XiDatesDeStage->CreerArticle({0, stage1, mars, avril});
  p.Base->XiDatesDeStage->CreerArticle({0, stage2, janvier, avril});
  p.Base->XiDatesDeStage->CreerArticle({0, stage1, janvier, fevrier});
  EXPECT_EQ(p.R.Stage->IntervallesDeStage(stage1), (TIntervalDatetimeDynArray{{mars, avril}, {janvier, fevrier}}));
  EXPECT_EQ(p.R.Stage->IntervallesDeStage(stage2), (TIntervalDatetimeDynArray{{janvier, avril}}));
  EXPECT_TRUE(p.R.Stage->IntervallesDeStage(9999).empty());
}

TEST_F(Divers, OngletsMasques) {
  TypeHttpOngletsInternet onglets = ~TypeHttpOngletsInternet{0};
  EXPECT_FALSE(p.R.PublicationSurInternet->OngletsMasques(onglets));
  // Students (4), absence entry (13) and statement (14), absences (25).
  EXPECT_EQ(onglets, (uint64_t{1} << 4) | (uint64_t{1} << 13) | (uint64_t{1} << 14) | (uint64_t{1} << 25));
}

}  // namespace
}  // namespace korvo::tests
