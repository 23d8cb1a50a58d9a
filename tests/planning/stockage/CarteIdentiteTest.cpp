// The identity card of a planning base: filled from the base, its XML text, and a loader that leaves the card as
// it was on any text it cannot read.
#include <gtest/gtest.h>

#include "PlanningEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/stockage/CarteIdentiteZK.h"

namespace korvo::tests {
namespace {

TDateTime Date(int32_t a, int32_t m, int32_t j, int32_t h, int32_t mi, int32_t s) {
  TDateTime d;
  EXPECT_TRUE(EssayerEncoderDateHeure(a, m, j, h, mi, s, 0, d));
  return d;
}

TEST(CarteIdentite, RemplieDepuisLaBase) {
  TPlanningEssai p;
  for (TypeGenreRessource genre : {Professeur, Professeur, Salle, Classe}) {
    TypeRessource r;
    p.Ressources()->InitialiserArticleDeGenre(r, genre);
    r.Nom = "R" + std::to_string(p.Ressources()->Nombre());
    p.Ressources()->CreerArticle(r);
  }
  TCarteIdentiteZK carte;
  TCarteIdentiteBaseZK::Remplir(carte, p.Xi.get(), "Lycee");
  EXPECT_EQ(carte.NbProfs, 2u);
  EXPECT_EQ(carte.NbSalles, 1u);
  EXPECT_EQ(carte.NbClasses, 1u);
  EXPECT_EQ(carte.Version, "ZK10");
  EXPECT_EQ(carte.NomBaseOriginal, "Lycee");
  EXPECT_EQ(carte.DateConstruction, TDateTime());
  EXPECT_GT(carte.DateEcriture.Valeur(), 0);

  // The text reads back as the same card (dates to the second).
  carte.NbCours = 15;
  carte.DateEcriture = Date(2013, 5, 4, 10, 20, 30);
  carte.AvecGestionCursus = true;
  const std::string xml = carte.EnXml();
  EXPECT_NE(xml.find("<CARTEIDENTITE><VERSION>ZK10</VERSION><NBMATIERES>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<NBCOURS>15</NBCOURS>"), std::string::npos) << xml;
  TCarteIdentiteZK relue;
  ASSERT_TRUE(relue.ChargerDepuisXml(xml));
  EXPECT_EQ(relue, carte);
}

// Courses created as the base creates them (their subject, weighting and typology referenced, an identifier each):
// the card counts the simple and child courses, not the parents, and its text carries the count.
TEST(CarteIdentite, NombreDeCoursDeLaBase) {
  TPlanningEssai p;
  TConstructeurPlanning constructeur(*p.Xi);
  const TypeDomaine semaines = TypeDomaine::Intervalle(1, 10);
  for (const auto& [parente, nombre] :
       std::vector<std::pair<TypeParenteCours, int>>{{CoursPere, 3}, {CoursSimple, 10}, {CoursFils, 5}})
    for (int i = 0; i < nombre; ++i)
      constructeur.Cours(APoser, p.Xi->ParametresTemps->GetPlacesParSemaine(), 2, semaines, parente);
  TCarteIdentiteZK carte;
  TCarteIdentiteBaseZK::Remplir(carte, p.Xi.get(), "Lycee");
  EXPECT_EQ(carte.NbCours, 15u);
  EXPECT_NE(TCarteIdentiteBaseZK::Xml(p.Xi.get(), "Lycee").find("<NBCOURS>15</NBCOURS>"), std::string::npos);
}

TEST(CarteIdentite, LectureDUnTexte) {
  TCarteIdentiteZK carte;
  ASSERT_TRUE(carte.ChargerDepuisXml(
      "<CARTEIDENTITE><VERSION>ZK9</VERSION><NBPROFS>12</NBPROFS><AVECGESTIONSITES>true</AVECGESTIONSITES>"
      "<DATEECRITURE>2013-05-04 10:20:30</DATEECRITURE><DATECONSTRUCTION>pas une date</DATECONSTRUCTION>"
      "<NBSALLES>-3</NBSALLES><NOMBASEORIGINAL>Coll&#232;ge</NOMBASEORIGINAL></CARTEIDENTITE>"));
  EXPECT_EQ(carte.NbProfs, 12u);
  EXPECT_TRUE(carte.AvecGestionSites);
  EXPECT_EQ(carte.DateEcriture, Date(2013, 5, 4, 10, 20, 30));
  EXPECT_EQ(carte.DateConstruction, TDateTime());
  EXPECT_EQ(carte.NbSalles, 0u);
  EXPECT_EQ(carte.NbCours, 0u);  // missing
  EXPECT_FALSE(carte.AvecGestionEleves);
  EXPECT_EQ(carte.NomBaseOriginal, "Collège");

  // Texts it cannot read leave the card as it was.
  const TCarteIdentiteZK avant = carte;
  for (const char* texte : {"", "<CARTEIDENTITE><NBPROFS>1</NBPROFS>", "<AUTRE><VERSION>ZK10</VERSION></AUTRE>",
                            "<CARTEIDENTITE><NBPROFS>1</NBPROFS></CARTEIDENTITE>", "\xFF\xFE<"}) {
    EXPECT_FALSE(carte.ChargerDepuisXml(texte)) << texte;
    EXPECT_EQ(carte, avant) << texte;
  }
}

}  // namespace
}  // namespace korvo::tests
