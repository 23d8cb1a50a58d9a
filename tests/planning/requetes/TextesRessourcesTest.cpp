// Display texts of classes, parts, groups and rooms: the flags, the brackets and marks, the fallback to the name, the
// colours and the combined label of a class or group, partition and part.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/requetes/RequetesVisuGroupe.h"
#include "planning/requetes/RequetesVisuRessources.h"
#include "planning/requetes/RequetesVisuSalle.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"

namespace korvo::tests {
namespace {

using P = TypeParametresAffichage;

// Class 3A (colour 10) with TD G1 "Groupe 1" (colour 20) in partition "Langues" and option O1 in its nameless
// partition; class 3B with code and no name; group LV2 "Allemand"; room 101 "Salle 101" in the multiple room B1
// "Bâtiment 1", on the site "Annexe"; room 102 alone.
class TextesRessources : public ::testing::Test {
 protected:
  TextesRessources() {
    classe3A = Ressource(Classe, "3A", "3A", "Troisième A", 10);
    g1 = Ressource(TD, "G1", "Groupe 1", "", 20);
    langues = p.P.Partition(classe3A, "Langues");
    p.P.Partie(langues, g1);
    o1 = Ressource(Option, "O1", "Latin", "", 30);
    options = p.P.Partition(classe3A, "");
    p.P.Partie(options, o1);
    classe3B = Ressource(Classe, "3B", "", "", 40);
    lv2 = Ressource(Groupe, "LV2", "Allemand", "", 50);
    b1 = Ressource(Salle, "B1", "Bâtiment 1", "", 0, 3);
    s101 = Ressource(Salle, "101", "Salle 101", "Grande salle", 0, 1);
    s102 = Ressource(Salle, "102", "Salle 102", "", 0, 1);
    p.P.Lien(b1, s101);
    annexe = p.Base->XiSite->CreerArticle(TypeSite{0, "Annexe", 0, false});
    Modifier(s101, [this](TypeRessource& r) { r.NumeroSite = annexe; });
  }

  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ACode, const std::string& ANom,
                     const std::string& ALibelleLong, TColor ACouleur, int32_t ANombreSalles = 0) {
    const uint32_t n = p.P.Ressource(AGenre, ANom.empty() ? "?" + ACode : ANom, ACouleur, ANombreSalles);
    Modifier(n, [&](TypeRessource& r) {
      r.Code = ACode;
      r.Nom = ANom;
      r.LibelleLong = ALibelleLong;
    });
    return n;
  }
  void Modifier(uint32_t ARessource, const std::function<void(TypeRessource&)>& AModifier) {
    TypeRessource r = *p.Base->XiRessource->Contenu(ARessource);
    AModifier(r);
    p.Base->XiRessource->ModifierArticle(ARessource, r);
  }

  TPlanningRequetes p;
  uint32_t classe3A = 0, g1 = 0, langues = 0, o1 = 0, options = 0, classe3B = 0, lv2 = 0, b1 = 0, s101 = 0, s102 = 0;
  uint32_t annexe = 0;
};

TEST_F(TextesRessources, ClassesEtParties) {
  struct Cas {
    uint32_t Ressource;
    P Parametres;
    const char* Separateur;
    const char* Texte;
  };
  const Cas cas[] = {
      {g1, {PAI_Diplome, PAI_NomDiplome, PAI_Partition, PAI_NomTDOpt}, " ", "<3A> <Langues> Groupe 1"},
      {g1, {PAI_CodeTDOpt, PAI_NomTDOpt}, " - ", "<>G1 - Groupe 1"},
      {g1, {PAI_CodeTDOpt, PAI_NomTDOpt, PAI_SansChevrons}, " - ", "G1 - Groupe 1"},
      {g1, {PAI_NomTDOpt}, " - ", "<>Groupe 1"},
      {g1, {PAI_LibelleLongTDOpt}, " - ", "<>Groupe 1"},  // no long name: the name, marked
      {g1, {PAI_Diplome, PAI_CodeDiplome, PAI_CodeTDOpt}, "/", "<3A> G1"},
      {o1, {PAI_Partition, PAI_NomTDOpt}, " ", "<Options> Latin"},
      {classe3B, {PAI_CodeDiplome, PAI_NomDiplome}, " ", "3B - "},
      {classe3A, {PAI_CodeDiplome, PAI_LibelleLongDiplome}, " : ", "3A : Troisième A"},
      {classe3A, {PAI_Code}, " ", "3A"},  // nothing of a class shown: the name
      {classe3A, {PAI_Code, PAI_SansValeurParDefaut}, " ", ""},
      {lv2, {}, " ", "Allemand"},  // not a class: the name
  };
  for (const Cas& k : cas)
    EXPECT_EQ(p.R.VisuClasse->StrClasse(k.Ressource, k.Parametres, k.Separateur), k.Texte) << k.Texte;
  EXPECT_EQ(p.R.VisuClasse->StrClasse(9999, {PAI_NomDiplome}, " "), "");
  TColor td = -1, classe = -1;
  p.R.VisuClasse->StrClasseCouleurs(g1, {PAI_NomTDOpt}, " ", td, classe);
  EXPECT_EQ(td, 20);
  EXPECT_EQ(classe, 10);
  td = -1, classe = -1;
  p.R.VisuClasse->StrClasseCouleurs(classe3B, {PAI_NomDiplome}, " ", td, classe);
  EXPECT_EQ(td, -1);  // a class gives its own colour only
  EXPECT_EQ(classe, 40);
}

TEST_F(TextesRessources, GroupesEtSalles) {
  TRequetesVisuGroupe& groupe = *p.R.VisuGroupe;
  EXPECT_EQ(groupe.LibelleRessource(lv2, {PAI_Code, PAI_Nom}, " "), "[LV2 Allemand]");
  EXPECT_EQ(groupe.LibelleRessource(lv2, {PAI_Code, PAI_Nom, PAI_SansChevrons}, " - "), "LV2 - Allemand");
  EXPECT_EQ(groupe.LibelleRessource(lv2, {PAI_Nom}, " "), "[Allemand]");
  EXPECT_EQ(groupe.LibelleRessource(lv2, {}, " "), "Allemand");
  EXPECT_EQ(groupe.LibelleRessource(lv2, {PAI_SansValeurParDefaut}, " "), "");
  EXPECT_EQ(groupe.LibelleRessource(9999, {PAI_Nom}, " "), "");

  struct Cas {
    uint32_t Salle;
    P Parametres;
    const char* Texte;
  };
  const Cas cas[] = {
      {s101, {PAI_GroupeSalle, PAI_Code}, "<B1>101"},
      {s101, {PAI_Code}, "101"},
      {s101, {PAI_GroupeSalle, PAI_Code, PAI_Nom}, "<B1>101 - <Bâtiment 1>Salle 101"},
      {s101, {PAI_GroupeSalle, PAI_Nom}, "<Bâtiment 1>Salle 101"},
      {s101, {PAI_Code, PAI_Nom, PAI_LibelleLong}, "101/Salle 101/Grande salle"},
      {s102, {PAI_GroupeSalle, PAI_Code}, "102"},  // in no multiple room
      {s101, {PAI_Site}, "Salle 101"},             // sites not managed: the name
      {s102, {PAI_SansValeurParDefaut}, ""},
  };
  for (const Cas& k : cas) EXPECT_EQ(p.R.VisuSalle->LibelleSalle(k.Salle, k.Parametres, "/"), k.Texte) << k.Texte;
  p.Base->ParametresSite->SetGenreActivation(ToutMoment);
  EXPECT_EQ(p.R.VisuSalle->LibelleSalle(s101, {PAI_Code, PAI_Site}, "/"), "101/Annexe");
  EXPECT_EQ(p.R.VisuSalle->LibelleSalle(s102, {PAI_Code, PAI_Site}, "/"), "102");  // no site
}

TEST_F(TextesRessources, NomEtCouleurPromo) {
  TRequetesVisuRessources& v = *p.R.VisuRessources;
  TypeNomEtCouleurPromo l;
  l.CouleurTD = -1;
  v.NomEtCouleurPromo(g1, {PAI_Diplome, PAI_NomDiplome, PAI_Partition, PAI_CodeTDOpt, PAI_NomTDOpt}, l, {});
  EXPECT_EQ(l.GenreRessource, TD);
  EXPECT_EQ(l.NomClasseOuGroupe, "3A");
  EXPECT_EQ(l.CouleurPromo, 10);
  EXPECT_EQ(l.NomPartition, "<Langues> ");
  EXPECT_EQ(l.NomTDOption, "G1 - Groupe 1");  // no class and no partition in the part's own text, no mark
  EXPECT_EQ(l.CouleurTD, 20);

  l = {};
  l.CouleurPromo = 77;
  v.NomEtCouleurPromo(o1, {PAI_NomTDOpt}, l, {});
  EXPECT_EQ(l.NomClasseOuGroupe, "");
  EXPECT_EQ(l.CouleurPromo, 77);  // not shown with its class: left as given
  EXPECT_EQ(l.NomPartition, "");
  EXPECT_EQ(l.NomTDOption, "<>Latin");

  l = {};
  l.CouleurTD = 5;
  v.NomEtCouleurPromo(lv2, {PAI_NomDiplome}, l, {PAI_Code, PAI_Nom});
  EXPECT_EQ(l.NomClasseOuGroupe, "LV2 - Allemand");  // a group without brackets
  EXPECT_EQ(l.CouleurPromo, 50);
  EXPECT_EQ(l.CouleurTD, 5);

  v.NomEtCouleurPromo(classe3A, {PAI_CodeDiplome, PAI_LibelleLongDiplome}, l, {});
  EXPECT_EQ(l.GenreRessource, Classe);
  EXPECT_EQ(l.NomClasseOuGroupe, "3A - Troisième A");
  EXPECT_EQ(l.CouleurPromo, 10);

  for (const uint32_t autre : {s101, 9999u}) {
    l.NomClasseOuGroupe = l.NomPartition = l.NomTDOption = "x";
    l.CouleurPromo = 3;
    v.NomEtCouleurPromo(autre, {PAI_NomDiplome}, l, {PAI_Nom});
    EXPECT_EQ(l.NomClasseOuGroupe + l.NomPartition + l.NomTDOption, "") << autre;
    EXPECT_EQ(l.CouleurPromo, 0) << autre;
  }
  EXPECT_EQ(v.NomRessource(s101), "Salle 101");
  EXPECT_EQ(v.LibelleLongRessource(s101), "Grande salle");
  EXPECT_EQ(v.NomRessource(9999), "");
}

TEST_F(TextesRessources, ExtraitDansComposantes) {
  TRequetesVisuRessources& v = *p.R.VisuRessources;
  const auto marquer = [this](uint32_t AMere, uint32_t AComposante, bool AExtrait) {
    const uint32_t relation = p.Base->XiRelationRessources->TrouverRelation(AMere, AComposante);
    ASSERT_NE(relation, 0u);
    TypeRelationRessources lien = *p.Base->XiRelationRessources->Contenu(relation);
    lien.EstExtrait = AExtrait;
    p.Base->XiRelationRessources->ModifierArticle(relation, lien);
  };
  // Links are created extracted: none of them is here.
  marquer(classe3A, g1, false);
  marquer(classe3A, o1, false);
  marquer(b1, s101, false);
  const std::vector<uint32_t> langue = {langues}, aucune;
  EXPECT_TRUE(v.EstExtraitDansComposantes(classe3A, true, langue));
  EXPECT_FALSE(v.EstExtraitDansComposantes(classe3A, true, aucune));
  EXPECT_FALSE(v.EstExtraitDansComposantes(classe3A, false, langue));
  EXPECT_FALSE(v.EstExtraitDansComposantes(b1, false, aucune));
  EXPECT_FALSE(v.EstExtraitDansComposantes(g1, true, langue));  // a part, never
  EXPECT_FALSE(v.EstExtraitDansComposantes(9999, true, langue));
  EXPECT_FALSE(v.EstExtraitDansComposantes(lv2, false, aucune));  // no component
  // The class's link to O1, then the multiple room's link to 101, marked extracted.
  marquer(classe3A, o1, true);
  EXPECT_TRUE(v.EstExtraitDansComposantes(classe3A, false, aucune));
  marquer(b1, s101, true);
  EXPECT_TRUE(v.EstExtraitDansComposantes(b1, false, aucune));
}

TEST(ParametresAffichage, Ensemble) {
  const P p = {PAI_Code, PAI_SansValeurParDefaut};
  EXPECT_TRUE(p.Contient(PAI_Code));
  EXPECT_TRUE(p.Contient(PAI_SansValeurParDefaut));
  EXPECT_FALSE(p.Contient(PAI_Couleur));
  EXPECT_EQ(p.Sans(PAI_Code).Avec(PAI_Nom), (P{PAI_Nom, PAI_SansValeurParDefaut}));
  EXPECT_EQ(p.Bits(), (1u << 2) | (1u << 22));
  EXPECT_EQ(P::DepuisBits(0xFFFFFFFFu).Bits(), (1u << 23) - 1);  // only the 23 flags
}

}  // namespace
}  // namespace korvo::tests
