// The other display texts: subjects, course typologies, families, courses (length, creator, dates) and cancelled
// courses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BaseUTIEssai.h"
#include "PlanningRequetesEssai.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/requetes/RequetesVisuAnnulationCours.h"
#include "planning/requetes/RequetesVisuCours.h"
#include "planning/requetes/RequetesVisuFamille.h"
#include "planning/requetes/RequetesVisuMatiere.h"
#include "planning/requetes/RequetesVisuTypologieCours.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

using P = TypeParametresAffichage;

class AutresTextes : public ::testing::Test {
 protected:
  TPlanningRequetes p;
};

TEST_F(AutresTextes, Matieres) {
  TypeMatiere m;
  m.CodeMatiere = "MATH";
  m.Libelle = "Maths";
  m.NomComplet = "Mathématiques";
  m.CouleurMatiere = 0x123456;
  const uint32_t maths = p.Base->XiMatiere->CreerArticle(m);
  m.CodeMatiere = "";
  m.Libelle = "Latin";
  m.NomComplet = "";
  const uint32_t latin = p.Base->XiMatiere->CreerArticle(m);
  struct Cas {
    uint32_t Matiere;
    P Parametres;
    const char* Texte;
  };
  const Cas cas[] = {
      {maths, {PAI_Code, PAI_Nom, PAI_LibelleLong}, "MATH - Maths - Mathématiques"},
      {maths, {PAI_Nom, PAI_LibelleLong}, "Maths - Mathématiques"},
      {maths, {PAI_LibelleLong}, "Mathématiques"},
      {latin, {PAI_Code, PAI_Nom}, "Latin"},  // an empty code puts no separator
      {latin, {PAI_LibelleLong}, "Latin"},    // nothing shown: the name
      {latin, {PAI_LibelleLong, PAI_SansValeurParDefaut}, ""},
  };
  for (const Cas& k : cas) {
    TColor couleur = 0;
    EXPECT_EQ(p.R.VisuMatiere->LibelleMatiere(k.Matiere, k.Parametres, " - ", couleur), k.Texte);
    EXPECT_EQ(couleur, 0x123456);
  }
  TColor couleur = 0;
  EXPECT_EQ(p.R.VisuMatiere->LibelleMatiere(latin + 100, P{PAI_Nom}, " ", couleur), "");
  EXPECT_EQ(couleur, 0xFFFFFF);
  EXPECT_EQ(p.R.VisuMatiere->LibelleMatiereSansCouleur(maths, P{PAI_Code}, " "), "MATH");
}

TEST_F(AutresTextes, TypologiesEtFamilles) {
  TRequetesVisuTypologieCours& t = *p.R.VisuTypologieCours;
  const uint32_t aucun = p.Base->XiTypologieCours->NumeroTypologieParDefaut;
  ASSERT_TRUE(p.Base->XiTypologieCours->EstAucune(aucun));
  TypeTypologieCours typologie;
  typologie.Nom = "TP";
  typologie.Couleur = 0x00FF00;
  const uint32_t tp = p.Base->XiTypologieCours->CreerArticle(typologie);
  EXPECT_EQ(t.StrTypologieCours(aucun, false), "Aucun");
  EXPECT_EQ(t.StrTypologieCours(aucun, true), "");
  EXPECT_EQ(t.StrTypologieCours(tp, true), "TP");
  EXPECT_EQ(t.StrTypologieCours(tp + 100, false), "");
  EXPECT_EQ(t.CouleurTypologieCours(tp), 0x00FF00);
  EXPECT_EQ(t.CouleurTypologieCours(tp + 100), static_cast<TColor>(0xFF00000Fu));

  TypeFamille f;
  f.Nom = "Bâtiments";
  const uint32_t famille = p.Base->XiFamille->CreerArticle(f);
  const uint32_t sousFamille = p.Base->XiSousFamille->CreerArticle(TypeSousFamille{0, famille, "Nord"});
  EXPECT_EQ(p.R.VisuFamille->NomFamille(famille), "Bâtiments");
  EXPECT_EQ(p.R.VisuFamille->NomSousFamille(sousFamille), "Nord");
  EXPECT_EQ(p.R.VisuFamille->NomFamille(famille + 100), "");
}

TEST_F(AutresTextes, CoursEtAnnulations) {
  TRequetesVisuCours& v = *p.R.VisuCours;
  // 2 places a week-day place of a grid of 2 places per hour: one hour.
  const uint32_t lundi = p.P.Cours(Pose, 3, 2, TypeDomaine::Intervalle(1, 2));
  const int32_t nonPlace = p.Base->ParametresTemps->GetPlacesParSemaine();
  const uint32_t flottant = p.P.Cours(APoser, nonPlace, 3, TypeDomaine());
  TypeCours c = *p.Base->XiCours->Contenu(flottant);
  c.DomainePotentiel = TypeDomaine::Intervalle(1, 1);
  p.Base->XiCours->ModifierArticle(flottant, c);
  EXPECT_EQ(v.StrDureeCours(lundi), " 1h00");
  EXPECT_EQ(v.StrDureeCours(flottant), " 1h30");
  EXPECT_EQ(v.StrDureeCours(lundi + 100), "");
  EXPECT_EQ(v.StrDatesCours(lundi, TypeDomaine::Intervalle(2, 5), "tiret dd/mm/yy"), "07/09/26");
  EXPECT_EQ(v.StrDatesCours(flottant, DomaineAnneeComplete, "duau d mmmm"), "du 31 août au 4 septembre");
  EXPECT_THROW(v.StrDatesCours(lundi + 100, DomaineAnneeComplete, "duau d mmmm"), EExceptionArticleInexistant);

  // Creators: a teacher by StrProfesseur, "Enseignant inconnu" when that text is empty; a user by the user's civility
  // and the copy's names.
  const uint32_t prof = p.P.Ressource(Professeur, "Martin");
  EXPECT_EQ(v.StrCreateurCours(dmRessource, prof, P{PAI_Nom}), "Martin");
  EXPECT_EQ(v.StrCreateurCours(dmRessource, prof, P{PAI_Prenom, PAI_SansValeurParDefaut}), "Enseignant inconnu");
  EXPECT_EQ(v.StrCreateurCours(dmRessource, prof + 100, P{PAI_Nom}), "Enseignant inconnu");
  TBaseUTIEssai uti;
  v.BaseUtilisateurs = uti.Xi.get();
  TypeUtilisateur u;
  u.Civilite = "Mme";
  u.Nom = "Durand";
  u.LoginUtilisateur = TypeLoginChiffre::De("durand");
  const uint32_t durand = uti.Utilisateurs()->CreerArticle(u);
  const uint32_t copie = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, durand, "Durand", "Anne", 0});
  const uint32_t seule = p.Base->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Seul", "", 0});
  EXPECT_EQ(v.StrCreateurCours(dmUtilisateur, copie, P{}), "Mme Durand Anne");
  EXPECT_EQ(v.StrCreateurCours(dmUtilisateur, seule, P{}), "Seul");
  EXPECT_EQ(v.StrCreateurCours(dmUtilisateur, seule + 100, P{}), "");

  TypeTypologieCours typologie;
  typologie.Nom = "TP";
  const uint32_t tp = p.Base->XiTypologieCours->CreerArticle(typologie);
  TypeMotifAnnulation m;
  m.Libelle = "Grève";
  const uint32_t greve = p.Base->XiMotifAnnulation->CreerArticle(m);
  TypeAnnulationCours a;
  a.NumeroTypologie = tp;
  a.NumeroMotifAnnulation = greve;
  a.Modifiant = copie;
  a.NumeroMatiere = p.P.MatiereParDefaut;
  a.NumeroPonderation = a.NumeroPonderationT2 = p.Base->XiPonderation->NumeroPonderationParDefaut;
  const uint32_t annulation = p.Base->XiAnnulationCours->CreerArticle(a);
  a.NumeroTypologie = p.Base->XiTypologieCours->NumeroTypologieParDefaut;
  a.NumeroMotifAnnulation = 0;
  const uint32_t sansMotif = p.Base->XiAnnulationCours->CreerArticle(a);
  TRequetesVisuAnnulationCours& va = *p.R.VisuAnnulationCours;
  EXPECT_EQ(va.StrTypologieAnnulation(annulation), "TP");
  EXPECT_EQ(va.StrMotifAnnulation(annulation), "Grève");
  EXPECT_EQ(va.StrTypologieAnnulation(sansMotif), "");  // "Aucun" hidden
  EXPECT_EQ(va.StrMotifAnnulation(sansMotif), "");
  EXPECT_EQ(va.StrMotifAnnulation(annulation + 100), "");
}

}  // namespace
}  // namespace korvo::tests
