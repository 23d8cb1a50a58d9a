// The console's own web files as the program carries them: the generated table holds the real declarations, sealed
// by the build step, and the same files read from the source folder in disk mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/OptionsCommunProduitsFichiersInternet.h"
#include "http/RessourcesWeb.h"
#include "http/offuscation/NomsRessourcesWeb.h"

namespace korvo::tests {
namespace {

constexpr const char* kDeclarationConsole = "AdministrationServeur\\declaration\\main.xml";
constexpr const char* kInstance = "AdministrationServeur";
const std::string kDossierWeb = KORVO_DOSSIER_TESTS "/../../src/http/web";

std::string TexteFlux(TStream* flux) {
  if (!flux) return "<nul>";
  std::string texte(static_cast<size_t>(flux->GetSize()), '\0');
  flux->SetPosition(0);
  if (!texte.empty()) flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return texte;
}

class ConsoleWebIntegreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiserOptionsCommunProduitsFichiersInternet();
    ReinitialiserOptionsLibrairies();
    TRessourcesWeb::ReinitialiserRessourcesEssai();
  }
  void TearDown() override {
    TRessourcesWeb::ReinitialiserRessourcesEssai();
    ReinitialiserOptionsCommunProduitsFichiersInternet();
    ReinitialiserOptionsLibrairies();
  }
};

TEST_F(ConsoleWebIntegreeTest, LaDeclarationReelleSeChargeDesRessourcesSansAnomalie) {
  TDeclarationFichiersHttp declaration(kDeclarationConsole, kInstance, {});
  EXPECT_TRUE(declaration.DeclarationsEnRessource());
  EXPECT_TRUE(declaration.FichiersManquants().empty());
  EXPECT_TRUE(declaration.FichiersAlteres().empty());
  EXPECT_EQ(declaration.ListeEspaces(), (std::map<std::string, uint8_t>{{"AdministrationServeur", 0}}));
  EXPECT_TRUE(TRessourcesWeb::Existe("ADMINISTRATIONSERVEUR_ADMINISTRATIONSERVEUR_DECLARATION_MAIN_XML"));
  // Eight declarations are carried, every declared file but the two bundles has its resource.
  int32_t declarations = 0;
  for (const TypeRessourceWeb& r : TableRessourcesWebIntegrees())
    declarations += std::string_view(r.Nom).find("_DECLARATION_") != std::string_view::npos;
  EXPECT_EQ(declarations, 8);
  for (const auto& [cle, fichier] : declaration.Fichiers()) {
    const bool regroupement =
        fichier->Commande() == TypeGenreCommandeFichierInternet::CommandeFichierInternet_Regrouper;
    EXPECT_EQ(TRessourcesWeb::Existe(NomRessourceWeb(kInstance, fichier->NomLocal())), !regroupement) << cle;
  }
  // The bundles carry the console's scripts and style set, shrunk.
  const std::string js =
      TexteFlux(declaration.GetStreamFichier("AdministrationServeur\\script\\Administration.js", 0).get());
  EXPECT_NE(js.find("function Main(){"), std::string::npos);
  EXPECT_NE(js.find("GTraductions"), std::string::npos);
  EXPECT_EQ(js.find("/*"), std::string::npos);
  EXPECT_EQ(js.find("[IF DEBUG]"), std::string::npos);
  const std::string css =
      TexteFlux(declaration.GetStreamFichier("AdministrationServeur\\css\\Administration.css", 0).get());
  EXPECT_NE(css.find(".Console_Onglet"), std::string::npos);
  EXPECT_NE(declaration.GetStreamFichier("AdministrationServeur\\images\\Logo.png", 0), nullptr);
  EXPECT_EQ(declaration.GetStreamFichier("AdministrationServeur\\script\\Main.js", 0), nullptr);  // inside its bundle
  const TypeEnsembleString scripts = declaration.GetListeFichiersJs(0);
  EXPECT_TRUE(scripts.Contains("Main"));
  EXPECT_TRUE(scripts.Contains("MessageChargement"));
  EXPECT_FALSE(scripts.Contains("Administration"));
}

TEST_F(ConsoleWebIntegreeTest, UnOctetModifieDansUnFichierIntegreArreteLaConstructionEnLeNommant) {
  const std::string nom = NomRessourceWeb(kInstance, "AdministrationServeur\\script\\Main.js");
  std::span<const uint8_t> octets;
  ASSERT_TRUE(TRessourcesWeb::Trouver(nom, octets));
  std::vector<uint8_t> modifie(octets.begin(), octets.end());
  modifie[modifie.size() / 2] ^= 0x01;
  std::map<std::string, std::vector<uint8_t>, std::less<>> surcharge;
  surcharge[nom] = modifie;
  TRessourcesWeb::DefinirRessourcesEssai(std::move(surcharge), false);
  TJournalCapture capture;
  try {
    TDeclarationFichiersHttp declaration(kDeclarationConsole, kInstance, {});
    FAIL() << "construction acceptée";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "AdministrationServeur\r\nFichiers altérés :\r\nAdministrationServeur\\script\\Main.js\r\n");
  }
  EXPECT_EQ(capture.journaux->Evenements.size(), 1u);
}

TEST_F(ConsoleWebIntegreeTest, LePreambuleDeLaConsole) {
  TDeclarationFichiersHttp declaration(kDeclarationConsole, kInstance, {});
  const std::string page = declaration.ComposeCssEtScriptDEspace(0, 1);
  // The loading script itself is outside the progress: the two bundles are counted.
  const std::string preambule =
      "<script type=\"text/javascript\">\n"
      "var GOptionsMsgChargement = {etat:1,nbFichiersSources:3};\n"
      "var GTraductionsVeuillezPatienter =\"Veuillez patienter...\";\n"
      "var GTraductionsChargementSources =\"chargement...\";\n"
      "var GTraductionsParametres        =\"récupération des paramètres d'affichage\";\n"
      "</script> \n";
  ASSERT_EQ(page.substr(0, preambule.size()), preambule);
  const std::string balises = page.substr(preambule.size());
  const size_t chargement = balises.find("/administrationserveur/script/chargement/messagechargement.js\"></script>");
  const size_t css = balises.find("/administrationserveur/css/administration.css\"/>");
  const size_t js = balises.find("/administrationserveur/script/administration.js\"></script>");
  ASSERT_NE(chargement, std::string::npos);
  ASSERT_NE(css, std::string::npos);
  ASSERT_NE(js, std::string::npos);
  EXPECT_LT(chargement, css);
  EXPECT_LT(css, js);
  EXPECT_EQ(balises.find("messagechargement.js\");"), std::string::npos);
  EXPECT_TRUE(balises.starts_with("<script type=\"text/javascript\" src=\"E_0_C_")) << balises;
}

TEST_F(ConsoleWebIntegreeTest, EnModeDisqueLaConsoleSeLitDansLesSources) {
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  TDeclarationFichiersHttp declaration(kDeclarationConsole, kInstance, kDossierWeb);
  EXPECT_FALSE(declaration.DeclarationsEnRessource());
  EXPECT_TRUE(declaration.FichiersManquants().empty());
  const std::string brut =
      TexteFlux(declaration.GetStreamFichier("AdministrationServeur\\script\\Administration.js", 0).get());
  EXPECT_NE(brut.find("/*[IF DEBUG]*/"), std::string::npos);
  EXPECT_NE(brut.find("function Main() {"), std::string::npos);
  // The obfuscator runs per request, as the options say, and traces into the base folder's journal.
  TypeOptionsOffuscateurFichiersInternet& o = OptionsCommunProduitsFichiersInternet().Offuscateur;
  o.ActiverOffuscateurJs = o.SupprimerCommentaires = o.SupprimerZonesDebug = o.SupprimerCaracteresInutile = true;
  const std::string reduit =
      TexteFlux(declaration.GetStreamFichier("AdministrationServeur\\script\\Administration.js", 0).get());
  EXPECT_EQ(reduit.find("/*"), std::string::npos);
  EXPECT_NE(reduit.find("function Main(){"), std::string::npos);
  EXPECT_NE(reduit.find("assert("), std::string::npos);  // asserts stay unless asked
  EXPECT_LT(reduit.size(), brut.size());
  // Style sheets only when their own switch is on.
  const std::string css =
      TexteFlux(declaration.GetStreamFichier("AdministrationServeur\\css\\Administration.css", 0).get());
  EXPECT_NE(css.find("/* The administration console"), std::string::npos);
}

}  // namespace
}  // namespace korvo::tests
