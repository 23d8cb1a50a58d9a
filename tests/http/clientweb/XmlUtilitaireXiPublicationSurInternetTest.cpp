// The web publication's settings as JSON for a space: plain and typed members, categories as arrays of {"G": index}
// objects filled with their own rows, and the space filters (home page, the space's own row, withheld tabs, a tab's
// password).
#include "http/clientweb/XmlUtilitaireXiPublicationSurInternet.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "BaseServicesEssai.h"
#include "RessourcesEssai.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"

namespace korvo::tests {
namespace {

struct TPublicationEssai : TRequetesAvantBase, TBaseServicesEssai {
  TPublicationEssai() {
    TXiPublicationSurInternet* t = Xi->XiPublicationSurInternet;
    AppelEnTransaction(*Xi, [&] {
      // The rows of the base's own tree, if any, are left aside: the settings below hang under one root of ours.
      const uint32_t racine = Ajouter(0, "Essai", TypeHttpCategorie, "", 900);
      const uint32_t divers = Ajouter(racine, "Divers", TypeHttpCategorie, "");
      Ajouter(divers, "NomEtablissement", TypeHttpString, "Lycée du Parc");
      const uint32_t accueil = Ajouter(racine, "PageAccueil", TypeHttpCategorie, "");
      const uint32_t acces = Ajouter(accueil, "AccesEspace", TypeHttpCategorie, "", 7);
      Ajouter(acces, "NumeroGenreEspace", TypeHttpCardinal, "7");
      const uint32_t enseignants = Ajouter(racine, "Espace", TypeHttpCategorie, "", HttpEspace_Enseignants);
      Ajouter(enseignants, "Theme", TypeHttpCardinal, "7");
      Ajouter(enseignants, "CouleurPersonnalisee", TypeHttpColor, THttpChaine::TColorToString(10869144));
      Ajouter(enseignants, "Decalage", TypeHttpInteger, "-3");
      Ajouter(enseignants, "Ratio", TypeHttpDouble, THttpChaine::DoubleToString(1.5));
      Ajouter(enseignants, "AvecRecherche", TypeHttpBoolean, THttpChaine::BooleanToString(true));
      Ajouter(enseignants, "Adresse", TypeHttpUrl, "http://ailleurs");
      const uint32_t visible = Ajouter(enseignants, "Onglet", TypeHttpCategorie, "", OngletInternetEnseignants);
      Ajouter(visible, "Position", TypeHttpCardinal, "0");
      Ajouter(visible, "MotDePasse", TypeHttpString, "secret");
      const uint32_t masque = Ajouter(enseignants, "Onglet", TypeHttpCategorie, "", OngletInternetEtudiants);
      Ajouter(masque, "Position", TypeHttpCardinal, "1");
      const uint32_t etudiants = Ajouter(racine, "Espace", TypeHttpCategorie, "", HttpEspace_Etudiants);
      Ajouter(etudiants, "Theme", TypeHttpCardinal, "11");
      Racine = t->IdentDeNumero(racine);
    });
  }
  // A row under the row numbered APere (0: a root); answers its number.
  uint32_t Ajouter(uint32_t APere, std::string nom, TypeHttpVariable type, std::string valeur, uint32_t indice = 0) {
    TXiPublicationSurInternet* t = Xi->XiPublicationSurInternet;
    TypePublicationSurInternet r;
    r.IdentPere = APere ? t->IdentDeNumero(APere) : 0;
    r.Nom = std::move(nom);
    r.TypeVariable = type;
    r.Indice = indice;
    r.Valeur = std::move(valeur);
    r.Publie = true;
    return t->CreerArticle(r);
  }
  TJSON Parametres(TypeHttpEspace espace) {
    TJSON json = TJSON::object();
    TXmlDonnee donnee(Xi.get());
    donnee.PublicationSurInternet().AjouterParametresJSON(&json, espace, Racine);
    return json;
  }
  uint32_t Racine = 0;
};

TEST(PublicationSurInternet, ParametresDeLEspaceDesEnseignants) {
  TPublicationEssai e;
  // Members in the tree's order (by name); compared as unordered objects.
  const nlohmann::json json = nlohmann::json::parse(e.Parametres(HttpEspace_Enseignants).dump());
  const nlohmann::json attendu = nlohmann::json::parse(R"({
    "Divers": [{"G": 0, "NomEtablissement": "Lycée du Parc"}],
    "Espace": [{"G": 0, "Theme": 7, "CouleurPersonnalisee": {"_T": 4, "V": ")" +
                                                       THttpChaine::TColorToString(10869144) + R"("},
                "Decalage": -3, "Ratio": 1.5, "AvecRecherche": true,
                "Onglet": [{"G": 2, "Position": 0}]}]
  })");
  EXPECT_EQ(json, attendu) << json.dump(1);
}

TEST(PublicationSurInternet, FiltresParEspaceEtCategorie) {
  TPublicationEssai e;
  // The home page and its space entries only for the home spaces; there, no space's own row.
  for (TypeHttpEspace accueil : {HttpEspace_Accueil, HttpMobile_Accueil}) {
    const TJSON json = e.Parametres(accueil);
    ASSERT_TRUE(json.contains("PageAccueil")) << json.dump();
    EXPECT_EQ(json["PageAccueil"][0]["AccesEspace"][0], TJSON::parse(R"({"G": 7, "NumeroGenreEspace": 7})"));
    EXPECT_FALSE(json.contains("Espace"));
    EXPECT_TRUE(json.contains("Divers"));
  }
  // The students' space sees its own row only.
  const TJSON etudiants = e.Parametres(HttpEspace_Etudiants);
  ASSERT_TRUE(etudiants.contains("Espace"));
  ASSERT_EQ(etudiants["Espace"].size(), 1u);
  EXPECT_EQ(etudiants["Espace"][0], TJSON::parse(R"({"G": 1, "Theme": 11})"));
  EXPECT_FALSE(etudiants.contains("PageAccueil"));
  // The rule table as the code reads it.
  TXmlDonnee donnee(e.Xi.get());
  const TXmlUtilitaireXiPublicationSurInternet& p = donnee.PublicationSurInternet();
  EXPECT_EQ(p.Filtres().size(), 6u);
  EXPECT_TRUE(p.Visible(HttpEspace_Vesk, "Divers", 3));
  EXPECT_TRUE(p.Visible(HttpEspace_Vesk, "SansRegle", 0));
  EXPECT_TRUE(p.Visible(HttpEspace_Vesk, "Espace", HttpEspace_Vesk));
  EXPECT_FALSE(p.Visible(HttpEspace_Vesk, "Espace", HttpEspace_Enseignants));
  EXPECT_FALSE(p.Visible(HttpEspace_Vesk, "Onglet", OngletInternetAbsences));
  EXPECT_FALSE(p.Visible(HttpEspace_Accueil, "MotDePasse", 0));
}

}  // namespace
}  // namespace korvo::tests
