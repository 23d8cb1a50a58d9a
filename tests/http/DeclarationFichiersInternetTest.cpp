// The declared web files on a small tree: publication, duplicates, bundles, spaces, checksums and faults, in
// resource mode and in disk mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ArbreWebEssai.h"
#include "JournauxEssai.h"
#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/FiltreFichiersServeurHttpPourCssEtScript.h"

namespace korvo::tests {
namespace {

constexpr const char* kPrincipale = "Essai\\main.xml";

std::string Texte(TStream* flux) {
  if (!flux) return "<nul>";
  std::string texte(static_cast<size_t>(flux->GetSize()), '\0');
  flux->SetPosition(0);
  if (!texte.empty()) flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return texte;
}

// Four spaces (Admin 0, A 1, B 2, C 3; groups G1 = {Admin, A}, G2 = {A, B}); a library bundled per extension,
// a page script of space A declared twice, a script without bundle, the two bundles, a file of another product,
// a file of debug builds, and scripts left out of the obfuscation.
void RemplirArbre(TArbreWebEssai& arbre) {
  arbre.Fichier("lib\\a.js", "var a = 1;");
  arbre.Fichier("lib\\b.js", "var b = 2;");
  arbre.Fichier("lib\\s.css", "body { margin: 0; }");
  arbre.Fichier("page\\p.js", "p();");
  arbre.Fichier("page\\q.js", "q();");
  arbre.Fichier("lib\\seul.js", "seul();");
  arbre.Fichier("page\\x+y.js", "xy();");
  arbre.Fichier("img\\i.png", std::string("\x89PNG\r\n\x1a\n", 8));
  arbre.Fichier("autre\\o.js", "autre();");
  arbre.Fichier("dbg\\d.js", "debug();");
  arbre.Fichier("ext\\e.js", "externe()");
  arbre.Declaration("decl\\fichiers.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<fichiers commande="ignorer" regroupementJS="js" regroupementCSS="css">
  <fichier espace="TOUS">
    <nom CRC="@">lib\a.js</nom>
    <nom CRC="@">lib\s.css</nom>
  </fichier>
  <fichier espace="A+B">
    <nom CRC="@">lib\b.js</nom>
  </fichier>
  <fichier espace="A" commande="numeroter" media="ecran">
    <nom CRC="@">page\p.js</nom>
  </fichier>
  <fichier espace="TOUS" commande="numeroter" media="papier">
    <nom CRC="@">page\p.js</nom>
    <nom CRC="@">page\q.js</nom>
    <nom CRC="@">page\x_PLUS_y.js</nom>
  </fichier>
  <fichier espace="TOUS" regroupementJS="">
    <nom CRC="@">lib\seul.js</nom>
  </fichier>
  <fichier espace="TOUS" commande="nepasnumeroter">
    <nom CRC="@">img\i.png</nom>
  </fichier>
  <fichier espace="TOUS" commande="regrouper" regroupement="css">
    <nom>lib\tout.css</nom>
  </fichier>
  <fichier espace="TOUS" commande="regrouper" regroupement="js">
    <nom>lib\tout.js</nom>
  </fichier>
  <fichier espace="TOUS" produit="AUTRE">
    <nom CRC="@">autre\o.js</nom>
  </fichier>
  <fichier espace="TOUS" debug="true" commande="numeroter">
    <nom CRC="@">dbg\d.js</nom>
  </fichier>
</fichiers>
)");
  arbre.Declaration("decl\\externe.xml", R"(<fichiers commande="numeroter">
  <fichier espace="TOUS"><nom CRC="@">ext\e.js</nom></fichier>
</fichiers>
)");
  arbre.Principale(kPrincipale, R"(<?xml version="1.0" encoding="UTF-8"?>
<declarations>
  <produit nom="ZK"/>
  <chemin>wwwroot</chemin>
  <chemin>..\ailleurs</chemin>
  <espace valeur="0" groupe="G1">Admin</espace>
  <espace valeur="1" groupe="G1, G2">A</espace>
  <espace valeur="2" groupe="G2">B</espace>
  <espace valeur="3">C</espace>
  <declaration CRC="@">decl\fichiers.xml</declaration>
  <declaration CRC="@" offuscation="ignorer">decl\externe.xml</declaration>
</declarations>
)");
}

class DeclarationFichiersInternetTest : public ::testing::Test {
 protected:
  void SetUp() override { RemplirArbre(Arbre); }
  std::unique_ptr<TDeclarationFichiersHttp> Charger() {
    Arbre.Installer();
    return std::make_unique<TDeclarationFichiersHttp>(kPrincipale, Arbre.Instance(), Arbre.Base());
  }
  TArbreWebEssai Arbre;
};

TEST_F(DeclarationFichiersInternetTest, LaDeclarationDuneRessourceSeLitSansAnomalie) {
  const auto declaration = Charger();
  EXPECT_TRUE(declaration->DeclarationsEnRessource());
  EXPECT_TRUE(declaration->FichiersManquants().empty());
  EXPECT_TRUE(declaration->FichiersAlteres().empty());
  EXPECT_EQ(declaration->IdProduit(), "ZK");
  // Another product's file and the debug file are left out; the bundles are entries.
  TInfosPublicationFichierEspaces* infos = nullptr;
  EXPECT_FALSE(declaration->GetFichier("autre\\o.js", infos));
  EXPECT_FALSE(declaration->GetFichier("dbg\\d.js", infos));
  ASSERT_TRUE(declaration->GetFichier("LIB/TOUT.JS", infos));
  EXPECT_EQ(infos->Commande(), TypeGenreCommandeFichierInternet::CommandeFichierInternet_Regrouper);
  // "_PLUS_" stands for "+".
  ASSERT_TRUE(declaration->GetFichier("page\\x+y.js", infos));
  EXPECT_EQ(Texte(declaration->GetStreamFichier("page\\x+y.js", 0).get()), "xy();");
  EXPECT_EQ(Texte(declaration->GetStreamFichier("img\\i.png", 0).get()), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(DeclarationFichiersInternetTest, UnCheminDeclareDeuxFoisGardeLaPremiereDeclarationEtAvanceLeCompteur) {
  const auto declaration = Charger();
  TInfosPublicationFichierEspaces* p = nullptr;
  TInfosPublicationFichierEspaces* q = nullptr;
  ASSERT_TRUE(declaration->GetFichier("page\\p.js", p));
  ASSERT_TRUE(declaration->GetFichier("page\\q.js", q));
  EXPECT_EQ(p->Media(), "ecran");
  EXPECT_TRUE(p->GenresEspace().test(1));
  EXPECT_FALSE(p->GenresEspace().test(0));
  // a.js 1, s.css 2, b.js 3, p.js 4, p.js again 5, q.js 6.
  EXPECT_EQ(p->Numero(), 4u);
  EXPECT_EQ(q->Numero(), 6u);
}

TEST_F(DeclarationFichiersInternetTest, UnMembreSansRegroupementNestPasPublie) {
  const auto declaration = Charger();
  TInfosPublicationFichierEspaces* seul = nullptr;
  ASSERT_TRUE(declaration->GetFichier("lib\\seul.js", seul));
  EXPECT_TRUE(seul->Regroupement().empty());
  EXPECT_FALSE(TDeclarationFichiersInternet::EstPublie(*seul));
  EXPECT_EQ(declaration->GetStreamFichier("lib\\seul.js", 0), nullptr);
  EXPECT_EQ(declaration->GetStreamFichier("lib\\a.js", 0), nullptr);
  const std::string js = Texte(declaration->GetStreamFichier("lib\\tout.js", 1).get());
  EXPECT_EQ(js.find("seul"), std::string::npos);
  // Without bundling, the members are served on their own and the bundle is not.
  OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = false;
  EXPECT_EQ(Texte(declaration->GetStreamFichier("lib\\seul.js", 0).get()), "seul();");
  EXPECT_EQ(declaration->GetStreamFichier("lib\\tout.js", 0), nullptr);
}

TEST_F(DeclarationFichiersInternetTest, UnRegroupementReunitSesMembresDeLEspaceDansLOrdre) {
  const auto declaration = Charger();
  EXPECT_EQ(Texte(declaration->GetStreamFichier("lib\\tout.js", 1).get()), "var a = 1;\r\nvar b = 2;\r\n");
  EXPECT_EQ(Texte(declaration->GetStreamFichier("lib\\tout.js", 0).get()), "var a = 1;\r\n");
  EXPECT_EQ(Texte(declaration->GetStreamFichier("lib\\tout.css", 2).get()), "body { margin: 0; }\r\n");
  // Checksum of a bundle: the keyed CRC32 of its members' checksums for that space.
  TInfosPublicationFichierEspaces* tout = nullptr;
  ASSERT_TRUE(declaration->GetFichier("lib\\tout.js", tout));
  const std::string crcs = Arbre.Crc("lib\\a.js") + Arbre.Crc("lib\\b.js");
  EXPECT_EQ(declaration->GetCRC32Fichier(tout, 1),
            TProtectionCRCFichierRessource::CalculerCRC32Protege(TMethodesMathematique::Crc32(crcs)));
  EXPECT_EQ(declaration->GetCRC32Fichier(nullptr, 1), "0");
}

TEST_F(DeclarationFichiersInternetTest, UnRegroupementDemandePourUnEspaceSansMembreEstVide) {
  Arbre.Declaration("decl\\fichiers.xml", R"(<fichiers commande="ignorer" regroupementJS="js">
  <fichier espace="A"><nom CRC="@">lib\a.js</nom></fichier>
  <fichier espace="TOUS" commande="regrouper" regroupement="js"><nom>lib\tout.js</nom></fichier>
</fichiers>)");
  Arbre.Principale(kPrincipale, R"(<declarations><espace valeur="1">A</espace><espace valeur="3">C</espace>
<declaration CRC="@">decl\fichiers.xml</declaration></declarations>)");
  const auto declaration = Charger();
  const std::unique_ptr<TStream> flux = declaration->GetStreamFichier("lib\\tout.js", 3);
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->GetSize(), 0);
}

// A bundle's check text follows its members after a reload of the declarations.
TEST_F(DeclarationFichiersInternetTest, LaSommeDUnRegroupementSuitLesDeclarationsRechargees) {
  const std::string principale = R"(<declarations><chemin>wwwroot</chemin><espace valeur="1">A</espace>
<declaration CRC="@">decl\fichiers.xml</declaration></declarations>)";
  auto declarer = [&](const std::string& membres) {
    Arbre.Declaration("decl\\fichiers.xml", R"(<fichiers commande="ignorer" regroupementJS="js">
  <fichier espace="A">)" + membres + R"(</fichier>
  <fichier espace="A" commande="regrouper" regroupement="js"><nom>lib\tout.js</nom></fichier>
</fichiers>)");
    Arbre.Principale(kPrincipale, principale);
    Arbre.Installer();
  };
  auto somme = [](const std::string& crcs) {
    return TProtectionCRCFichierRessource::CalculerCRC32Protege(TMethodesMathematique::Crc32(crcs));
  };
  auto crcTout = [](TDeclarationFichiersHttp& d) {
    TInfosPublicationFichierEspaces* tout = nullptr;
    EXPECT_TRUE(d.GetFichier("lib\\tout.js", tout));
    return d.GetCRC32Fichier(tout, 1);
  };
  declarer(R"(<nom CRC="@">lib\a.js</nom>)");
  OptionsLibrairies().debug = true;
  TDeclarationFichiersHttp declaration(kPrincipale, Arbre.Instance(), Arbre.Base());
  EXPECT_EQ(crcTout(declaration), somme(Arbre.Crc("lib\\a.js")));
  EXPECT_EQ(crcTout(declaration), somme(Arbre.Crc("lib\\a.js")));
  // Reloaded from disk (debug mode) with a second member.
  declarer(R"(<nom CRC="@">lib\a.js</nom><nom CRC="@">lib\b.js</nom>)");
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  EXPECT_EQ(Texte(declaration.GetStreamFichier("lib\\tout.js", 1).get()), "var a = 1;\r\nvar b = 2;\r\n");
  EXPECT_EQ(crcTout(declaration), somme(Arbre.Crc("lib\\a.js") + Arbre.Crc("lib\\b.js")));
}

TEST_F(DeclarationFichiersInternetTest, LeModeStrictPrecedeChaqueScriptSaufCeuxHorsOffuscation) {
  OptionsCommunProduitsFichiersInternet().ActiverStrictMode = true;
  const auto declaration = Charger();
  const std::string prefixe = "\"use strict\";\r\n";
  EXPECT_EQ(Texte(declaration->GetStreamFichier("page\\q.js", 0).get()), prefixe + "q();");
  EXPECT_EQ(Texte(declaration->GetStreamFichier("lib\\tout.js", 1).get()), prefixe + "var a = 1;\r\nvar b = 2;\r\n");
  EXPECT_EQ(Texte(declaration->GetStreamFichier("ext\\e.js", 0).get()), "externe()");
  EXPECT_EQ(Texte(declaration->GetStreamFichier("lib\\tout.css", 1).get()), "body { margin: 0; }\r\n");
  // A script left out of the obfuscation gains its ";" as a whole text.
  EXPECT_EQ(declaration->GetStringFichierEntier("ext\\e.js"), "externe();");
}

TEST_F(DeclarationFichiersInternetTest, ExpressionsDEspaces) {
  const auto declaration = Charger();
  struct TCas {
    const char* Expression;
    std::vector<size_t> Espaces;
  };
  const TCas cas[] = {
      {"TOUS-Admin", {1, 2, 3}}, {"A+B-C", {1, 2}},    {"A-C+B", {1, 2}},  {"TOUS-G2", {0, 3}},
      {"G1-A+C", {0, 3}},        {"Inconnu", {}},      {"Inconnu+B", {2}}, {" A + B - A ", {2}},
      {"A-B-C+C", {1, 3}},       {"TOUS-TOUS+A", {1}}, {"", {}},
  };
  for (const TCas& c : cas) {
    TypeGenresEspace attendu;
    for (size_t e : c.Espaces) attendu.set(e);
    EXPECT_EQ(declaration->EvaluerExpressionEspaces(c.Expression), attendu) << c.Expression;
  }
  // The spaces of an element are those of its expressions within its ancestors' (TOUS at the top).
  TInfosPublicationFichierEspaces* b = nullptr;
  ASSERT_TRUE(declaration->GetFichier("lib\\b.js", b));
  EXPECT_EQ(b->GenresEspace(), declaration->EvaluerExpressionEspaces("G2"));
}

TEST_F(DeclarationFichiersInternetTest, UnFichierAltereArreteLaConstructionAvecUnEvenementSecurite) {
  Arbre.Contenu("page\\q.js") = "q(); alert(1);";
  TJournalCapture capture;
  try {
    Charger();
    FAIL() << "construction acceptée";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Essai\r\nFichiers altérés :\r\npage\\q.js\r\n");
  }
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  EXPECT_EQ(capture.journaux->Evenements[0].Categorie, "Sécurité");
  EXPECT_EQ(capture.journaux->Evenements[0].Information, "Erreur lecture fichiers de ressource web");
  EXPECT_EQ(capture.journaux->Evenements[0].Detail, "Essai\r\nFichiers altérés :\r\npage\\q.js\r\n");
}

TEST_F(DeclarationFichiersInternetTest, EnModeDebugUnFichierAltereNestPasServi) {
  Arbre.Contenu("page\\q.js") = "q(); alert(1);";
  OptionsLibrairies().debug = true;
  TJournalCapture capture;
  const auto declaration = Charger();
  EXPECT_EQ(declaration->FichiersAlteres(), std::vector<std::string>{"page\\q.js"});
  EXPECT_TRUE(capture.journaux->Evenements.empty());
  EXPECT_EQ(declaration->GetStreamFichier("page\\q.js", 0), nullptr);
  EXPECT_EQ(declaration->GetStringFichierEntier("page\\q.js"), "");
  EXPECT_EQ(Texte(declaration->GetStreamFichier("page\\p.js", 1).get()), "p();");
}

TEST_F(DeclarationFichiersInternetTest, RapportDesManquantsPuisDesAlteres) {
  Arbre.Contenu("lib\\b.js") = "altere";
  Arbre.Declaration("decl\\externe.xml", R"(<fichiers><fichier espace="TOUS">
  <nom CRC="0000000000000000000000000000000000000000000000000000000000000000">ext\absent.js</nom>
  <nom CRC="@">..\..\hors.js</nom>
  <nom CRC="@">/etc/passwd</nom>
</fichier></fichiers>)");
  Arbre.Principale(kPrincipale, R"(<declarations><produit nom="ZK"/><espace valeur="1">A</espace>
<espace valeur="2">B</espace><espace valeur="0">Admin</espace>
<declaration CRC="@">decl\fichiers.xml</declaration><declaration CRC="@">decl\externe.xml</declaration>
<declaration CRC="@">decl\absente.xml</declaration></declarations>)");
  try {
    Charger();
    FAIL() << "construction acceptée";
  } catch (const Exception& e) {
    EXPECT_EQ(
        std::string(e.what()),
        "Essai\r\nFichiers manquants :\r\next\\absent.js\r\n..\\..\\hors.js\r\n/etc/passwd\r\ndecl\\absente.xml\r\n"
        "\r\nFichiers altérés :\r\nlib\\b.js\r\n");
  }
}

TEST_F(DeclarationFichiersInternetTest, UnCRCQuiNestPasHexadecimalArreteLaConstructionEnNommantLeFichier) {
  struct TCas {
    const char* Crc;
    bool SurDeclaration;
  };
  for (const TCas c : {TCas{"123", false}, TCas{"", false}, TCas{"Z", true}}) {
    TArbreWebEssai arbre;
    arbre.Fichier("lib\\a.js", "a();");
    arbre.Declaration("decl\\f.xml", std::string("<fichiers><fichier espace=\"TOUS\"><nom CRC=\"") +
                                         (c.SurDeclaration ? "@" : c.Crc) + "\">lib\\a.js</nom></fichier></fichiers>");
    arbre.Principale(kPrincipale, std::string("<declarations><espace valeur=\"0\">E</espace><declaration CRC=\"") +
                                      (c.SurDeclaration ? c.Crc : "@") + "\">decl\\f.xml</declaration></declarations>");
    arbre.Installer();
    OptionsLibrairies().debug = true;  // even in debug mode
    try {
      TDeclarationFichiersHttp declaration(kPrincipale, arbre.Instance(), arbre.Base());
      ADD_FAILURE() << c.Crc;
    } catch (const Exception& e) {
      const std::string attendu = c.SurDeclaration ? "decl\\f.xml" : "lib\\a.js";
      EXPECT_NE(std::string(e.what()).find(attendu + " : Valeur héxadécimale incorrecte"), std::string::npos)
          << e.what();
    }
  }
}

TEST_F(DeclarationFichiersInternetTest, UneDeclarationIllisibleArreteLaConstructionEnLaNommant) {
  Arbre.Principale(kPrincipale, "<declarations><declaration>decl\\f.xml</declaration>");
  try {
    Charger();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("wwwroot\\Essai\\main.xml"), std::string::npos) << e.what();
  }
}

TEST_F(DeclarationFichiersInternetTest, LesScriptsDUnEspace) {
  const auto declaration = Charger();
  const TypeEnsembleString noms = declaration->GetListeFichiersJs(1);
  std::vector<std::string> liste;
  for (int32_t i = 0; i < noms.Count(); ++i) liste.push_back(noms[i]);
  EXPECT_EQ(liste, (std::vector<std::string>{"a", "b", "e", "p", "q", "seul", "x+y"}));
  EXPECT_EQ(declaration->GetListeFichiersJs(256).Count(), 0);
}

TEST_F(DeclarationFichiersInternetTest, UneRessourceAltereeApresUneLectureNestPlusServie) {
  const auto declaration = Charger();
  EXPECT_EQ(Texte(declaration->GetStreamFichier("page\\q.js", 0).get()), "q();");
  // Resources laid over the program's own are checked at every read, not once.
  Arbre.Contenu("page\\q.js") = "q(); alert(1);";
  Arbre.Installer();
  EXPECT_EQ(declaration->GetStreamFichier("page\\q.js", 0), nullptr);
  EXPECT_EQ(declaration->GetStringFichierEntier("page\\q.js"), "");
}

TEST_F(DeclarationFichiersInternetTest, LectureEntiereEtRemplissageDUnFluxSelonLaPublication) {
  const auto declaration = Charger();
  TMemoryStream flux;
  flux.WriteBuffer("ancien", 6);
  EXPECT_TRUE(declaration->RemplirStream(flux, "page\\q.js"));
  EXPECT_EQ(Texte(&flux), "q();");
  // A bundle member is not published: nothing in resource mode.
  EXPECT_FALSE(declaration->RemplirStream(flux, "lib\\a.js"));
  EXPECT_EQ(declaration->GetStringFichierEntier("lib\\a.js"), "");
  EXPECT_FALSE(declaration->RemplirStream(flux, "absent.js"));
  EXPECT_EQ(Texte(&flux), "q();");
}

TEST_F(DeclarationFichiersInternetTest, DesDossiersDeRechercheImposes) {
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  OptionsLibrairies().debug = true;
  Arbre.Installer();
  TDeclarationFichiersHttp declaration(kPrincipale, Arbre.Instance(), Arbre.Base());
  declaration.SetListeChemins({"wwwroot/page", "../dehors", "/etc"});
  EXPECT_EQ(declaration.ListeChemins(), std::vector<std::string>{"wwwroot/page"});
  std::string complet;
  EXPECT_TRUE(declaration.TrouverFichier("q.js", complet));
  EXPECT_EQ(complet, (std::filesystem::path(Arbre.Base()) / "wwwroot/page/q.js").string());
  EXPECT_FALSE(declaration.TrouverFichier("..\\page\\q.js", complet));
  EXPECT_FALSE(declaration.TrouverFichier("page\\q.js", complet));
}

TEST_F(DeclarationFichiersInternetTest, LaListeFiltreeSuitLOrdreDeDeclaration) {
  const auto declaration = Charger();
  TFiltreFichiersServeurHttpPourCssEtScript filtre(1, true);
  const auto liste = declaration->GetListeFichiers(filtre, true);
  std::vector<std::string> urls;
  for (TInfosPublicationFichierServeurHttp* f : liste->Elements()) urls.push_back(f->Url());
  EXPECT_EQ(urls, (std::vector<std::string>{"page/p.js", "page/q.js", "page/x+y.js", "lib/tout.css", "lib/tout.js",
                                            "ext/e.js"}));
}

TEST_F(DeclarationFichiersInternetTest, ComposeCssEtScriptDEspace) {
  const auto declaration = Charger();
  TInfosPublicationFichierEspaces* tout = nullptr;
  ASSERT_TRUE(declaration->GetFichier("lib\\tout.css", tout));
  const std::string crcCss = declaration->GetCRC32Fichier(tout, 2);
  ASSERT_TRUE(declaration->GetFichier("lib\\tout.js", tout));
  const std::string crcJs = declaration->GetCRC32Fichier(tout, 2);
  const std::string attendu =
      "<script type=\"text/javascript\">\n"
      "var GOptionsMsgChargement = {etat:1,nbFichiersSources:6};\n"
      "var GTraductionsVeuillezPatienter =\"Veuillez patienter...\";\n"
      "var GTraductionsChargementSources =\"chargement...\";\n"
      "var GTraductionsParametres        =\"récupération des paramètres d'affichage\";\n"
      "</script> \n"
      "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"page/q.js\");</script>"
      "<script type=\"text/javascript\" src=\"E_2_C_" +
      Arbre.Crc("page\\q.js") +
      "/page/q.js\"></script>\r\n"
      "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"page/x+y.js\");</script>"
      "<script type=\"text/javascript\" src=\"E_2_C_" +
      Arbre.Crc("page\\x+y.js") +
      "/page/x+y.js\"></script>\r\n"
      "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"lib/tout.css\");</script>"
      "<link rel=\"stylesheet\" type=\"text/css\" href=\"E_2_C_" +
      crcCss +
      "/lib/tout.css\"/>\r\n"
      "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"lib/tout.js\");</script>"
      "<script type=\"text/javascript\" src=\"E_2_C_" +
      crcJs +
      "/lib/tout.js\"></script>\r\n"
      "<script type=\"text/javascript\">GMessageInformatifChargement.Progresser (\"ext/e.js\");</script>"
      "<script type=\"text/javascript\" src=\"E_2_C_" +
      Arbre.Crc("ext\\e.js") + "/ext/e.js\"></script>\r\n";
  EXPECT_EQ(declaration->ComposeCssEtScriptDEspace(2, 1), attendu);
  // Asked again (the tags kept), then with the bundling of scripts off: as a declaration that never kept them.
  EXPECT_EQ(declaration->ComposeCssEtScriptDEspace(2, 1), attendu);
  OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = false;
  const std::string sansRegroupement = declaration->ComposeCssEtScriptDEspace(2, 1);
  EXPECT_EQ(sansRegroupement, Charger()->ComposeCssEtScriptDEspace(2, 1));
  EXPECT_EQ(sansRegroupement.find("lib/tout.js"), std::string::npos);
  OptionsCommunProduitsFichiersInternet().ActiverRegroupementJS = true;
  EXPECT_EQ(declaration->ComposeCssEtScriptDEspace(2, 1), attendu);
}

TEST_F(DeclarationFichiersInternetTest, EnModeDisqueLesFichiersSontLusDansLesDossiersDeRecherche) {
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  OptionsLibrairies().debug = true;  // the refused folder is a fault
  Arbre.Installer();
  TRessourcesWeb::ReinitialiserRessourcesEssai();  // nothing read from the resources
  TDeclarationFichiersHttp declaration(kPrincipale, Arbre.Instance(), Arbre.Base());
  EXPECT_FALSE(declaration.DeclarationsEnRessource());
  // The search folder leading out of the base folder is refused.
  EXPECT_EQ(declaration.FichiersManquants(), std::vector<std::string>{"..\\ailleurs"});
  EXPECT_EQ(declaration.ListeChemins(), std::vector<std::string>{"wwwroot"});
  EXPECT_EQ(Texte(declaration.GetStreamFichier("page\\q.js", 0).get()), "q();");
  EXPECT_EQ(Texte(declaration.GetStreamFichier("lib\\tout.js", 1).get()), "var a = 1;\r\nvar b = 2;\r\n");
  TInfosPublicationFichierEspaces* infos = nullptr;
  EXPECT_FALSE(declaration.GetFichier("dbg\\d.js", infos));
}

TEST_F(DeclarationFichiersInternetTest, EnModeDisqueLObfuscationSuitLesOptionsEtSeTrace) {
  Arbre.Fichier("page\\q.js", "/* q */\r\nq ( 1 );\r\nassert(q);");
  Arbre.Fichier("lib\\s.css", "/* s */ body { margin: 0; }");
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  OptionsLibrairies().debug = true;
  TypeOptionsOffuscateurFichiersInternet& o = OptionsCommunProduitsFichiersInternet().Offuscateur;
  Arbre.Installer();
  TDeclarationFichiersHttp declaration(kPrincipale, Arbre.Instance(), Arbre.Base());
  EXPECT_EQ(Texte(declaration.GetStreamFichier("page\\q.js", 0).get()), "/* q */\r\nq ( 1 );\r\nassert(q);");
  o.ActiverOffuscateurJs = o.SupprimerCommentaires = o.SupprimerAssert = o.SupprimerCaracteresInutile = true;
  o.ActiverTrace = true;
  EXPECT_EQ(Texte(declaration.GetStreamFichier("page\\q.js", 0).get()), "q(1);;");
  // Scripts left out of the obfuscation and style sheets while their switch is off come as they are.
  EXPECT_EQ(Texte(declaration.GetStreamFichier("ext\\e.js", 0).get()), "externe()");
  EXPECT_EQ(Texte(declaration.GetStreamFichier("lib\\tout.css", 0).get()), "/* s */ body { margin: 0; }\r\n");
  o.ActiverOffuscateurCss = true;
  EXPECT_EQ(Texte(declaration.GetStreamFichier("lib\\tout.css", 0).get()), " body { margin: 0; }\r\n");
  std::ifstream trace(std::filesystem::path(Arbre.Base()) / "Journaux" / "LogOffuscation.log");
  const std::string lignes((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
  EXPECT_NE(lignes.find("Offuscation page\\q.js "), std::string::npos) << lignes;
}

TEST_F(DeclarationFichiersInternetTest, EnModeDisqueUnLienNeSortPasDuDossierDeBase) {
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  OptionsLibrairies().debug = true;
  Arbre.Installer();
  const std::filesystem::path dehors = std::filesystem::path(Arbre.Base()).parent_path() /
                                       (std::filesystem::path(Arbre.Base()).filename().string() + "_dehors");
  std::filesystem::create_directories(dehors);
  std::ofstream(dehors / "q.js") << "secret";
  const std::filesystem::path q = std::filesystem::path(Arbre.Base()) / "wwwroot" / "page" / "q.js";
  std::filesystem::remove(q);
  std::filesystem::create_symlink(dehors / "q.js", q);
  TDeclarationFichiersHttp declaration(kPrincipale, Arbre.Instance(), Arbre.Base());
  EXPECT_EQ(declaration.GetStreamFichier("page\\q.js", 0), nullptr);
  EXPECT_NE(std::find(declaration.FichiersManquants().begin(), declaration.FichiersManquants().end(), "page\\q.js"),
            declaration.FichiersManquants().end());
  std::filesystem::remove_all(dehors);
}

TEST_F(DeclarationFichiersInternetTest, LeModeDebugRechargeSelonLesOptions) {
  Arbre.Installer();
  OptionsLibrairies().debug = true;
  TDeclarationFichiersHttp declaration(kPrincipale, Arbre.Instance(), Arbre.Base());
  TInfosPublicationFichierEspaces* infos = nullptr;
  EXPECT_FALSE(declaration.GetFichier("dbg\\d.js", infos));
  // Disk mode with the debug files: the next read reloads.
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  OptionsCommunProduitsFichiersInternet().InclureFichiersDebug = true;
  EXPECT_EQ(Texte(declaration.GetStreamFichier("dbg\\d.js", 0).get()), "debug();");
  EXPECT_FALSE(declaration.DeclarationsEnRessource());
}

}  // namespace
}  // namespace korvo::tests
