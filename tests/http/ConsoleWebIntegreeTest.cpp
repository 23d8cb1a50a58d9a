// The console's own web files as the program carries them: the generated table holds the real declarations, sealed
// by the build step, and the same files read from the source folder in disk mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/FluxOctetsPartages.h"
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

// The bundle built from the program's own resources is served from the bytes built first while nothing it depends on
// changes, and always equals the one built afresh: per space, with the strict mode, under resources laid by a test
// (an altered member refused at each read), after a reload of the declarations.
TEST_F(ConsoleWebIntegreeTest, LeRegroupementIntegreEstServiDesOctetsConstruitsTantQuIlNePeutDifferer) {
  constexpr const char* kBundle = "AdministrationServeur\\script\\Administration.js";
  TDeclarationFichiersHttp declaration(kDeclarationConsole, kInstance, kDossierWeb);
  auto partages = [](const std::unique_ptr<TStream>& flux) {
    auto* f = dynamic_cast<TFluxOctetsPartages*>(flux.get());
    return f ? f->Partages() : nullptr;
  };
  auto frais = [&](uint8_t espace) { return TexteFlux(declaration.GetStreamFichierRegroupe(kBundle, espace).get()); };
  const std::unique_ptr<TStream> premier = declaration.GetStreamFichier(kBundle, 0);
  const std::string texte = TexteFlux(premier.get());
  ASSERT_NE(partages(premier), nullptr);
  EXPECT_EQ(texte, frais(0));
  EXPECT_NE(texte.find("function Main(){"), std::string::npos);
  const std::unique_ptr<TStream> second = declaration.GetStreamFichier(kBundle, 0);
  EXPECT_EQ(partages(second), partages(premier));
  EXPECT_EQ(TexteFlux(second.get()), texte);
  // Another space: its own bytes (no member there).
  EXPECT_EQ(TexteFlux(declaration.GetStreamFichier(kBundle, 1).get()), frais(1));
  EXPECT_EQ(frais(1), "");
  // The strict mode: its own bytes, then the first ones again.
  OptionsCommunProduitsFichiersInternet().ActiverStrictMode = true;
  EXPECT_EQ(TexteFlux(declaration.GetStreamFichier(kBundle, 0).get()), "\"use strict\";\r\n" + texte);
  OptionsCommunProduitsFichiersInternet().ActiverStrictMode = false;
  EXPECT_EQ(partages(declaration.GetStreamFichier(kBundle, 0)), partages(premier));

  // A member laid by a test: read and checked at every request, never kept.
  const std::string nom = NomRessourceWeb(kInstance, "AdministrationServeur\\script\\Main.js");
  std::span<const uint8_t> octets;
  ASSERT_TRUE(TRessourcesWeb::Trouver(nom, octets));
  const std::vector<uint8_t> original(octets.begin(), octets.end());
  std::map<std::string, std::vector<uint8_t>, std::less<>> surcharge;
  surcharge[nom] = original;
  TRessourcesWeb::DefinirRessourcesEssai(surcharge, false);
  const std::unique_ptr<TStream> pose = declaration.GetStreamFichier(kBundle, 0);
  EXPECT_EQ(partages(pose), nullptr);
  EXPECT_EQ(TexteFlux(pose.get()), texte);
  surcharge[nom][original.size() / 2] ^= 0x01;
  TRessourcesWeb::DefinirRessourcesEssai(surcharge, false);
  const std::string altere = TexteFlux(declaration.GetStreamFichier(kBundle, 0).get());
  EXPECT_EQ(altere, frais(0));
  ASSERT_GT(original.size(), 200u);
  const std::string milieu(original.begin() + static_cast<std::ptrdiff_t>(original.size() / 2) - 100,
                           original.begin() + static_cast<std::ptrdiff_t>(original.size() / 2) - 10);
  EXPECT_NE(texte.find(milieu), std::string::npos);
  EXPECT_EQ(altere.find(milieu), std::string::npos);
  EXPECT_LT(altere.size(), texte.size());
  TRessourcesWeb::ReinitialiserRessourcesEssai();
  const std::unique_ptr<TStream> retour = declaration.GetStreamFichier(kBundle, 0);
  EXPECT_EQ(TexteFlux(retour.get()), texte);
  ASSERT_NE(partages(retour), nullptr);
  EXPECT_NE(partages(retour), partages(premier));  // built again

  // A reload (debug mode, from the sources on disk) serves what the new declarations build, then the resources'.
  OptionsLibrairies().debug = true;
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  const std::string disque = TexteFlux(declaration.GetStreamFichier(kBundle, 0).get());
  EXPECT_FALSE(declaration.DeclarationsEnRessource());
  EXPECT_NE(disque.find("/*[IF DEBUG]*/"), std::string::npos);
  EXPECT_EQ(disque, frais(0));
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = true;
  const std::unique_ptr<TStream> recharge = declaration.GetStreamFichier(kBundle, 0);
  EXPECT_TRUE(declaration.DeclarationsEnRessource());
  EXPECT_EQ(TexteFlux(recharge.get()), texte);
  ASSERT_NE(partages(recharge), nullptr);
  EXPECT_NE(partages(recharge), partages(retour));
}

}  // namespace
}  // namespace korvo::tests
