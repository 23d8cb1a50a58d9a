#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Traductions/ChangementDeLangue.h"
#include "Librairies/LibrairiesKorvo/Traductions/DictionnaireTraductions.h"
#include "Librairies/LibrairiesKorvo/Traductions/TableTraductions.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

KORVO_RS(EssaiTraductions, Traduite, "Bonjour");
KORVO_RS(EssaiTraductions, NonTraduite, "Au revoir");

std::string LireTraductions(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void EcrireTraductions(const fs::path& chemin, const std::string& texte) {
  std::ofstream(chemin, std::ios::binary) << texte;
}

std::string Module(const std::string& bonjour) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHAINES>\n"
         "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">2057</chaine>\n"
         "<chaine cle=\"EssaiTraductions_RS_Traduite\">" +
         bonjour + "</chaine>\n</CHAINES>\n";
}

TEST(TableTraductions, DocumentEntitiesLineBreaksAndCase) {
  TTableTraductions table;
  table.ChargerDocument(
      "<CHAINES><chaine cle=\"U_RS_A\">&#233;t&#233;\nsuite</chaine>"
      "<chaine cle=\"u_rs_a\">second</chaine><autre cle=\"U_RS_B\">b</autre></CHAINES>");
  ASSERT_EQ(table.NombreArticles(), 2);
  EXPECT_EQ(table.ChercherTraduction("U_RS_A")->Valeur, "été\r\nsuite");
  EXPECT_EQ(table.ChercherTraduction("U_RS_A")->Cle, "U_RS_A");  // the first of the two stays
  EXPECT_EQ(table.ChercherTraduction("u_rs_b")->Valeur, "b");
  EXPECT_EQ(table.ChercherTraduction("Absente"), nullptr);
  TTableTraductions vide;
  vide.ChargerDocument("<CHAINES><chaine cle=\"x\">non fermé</CHAINES>");
  EXPECT_EQ(vide.NombreArticles(), 0);
}

TEST(TableTraductions, ListingBindsIdentifiersAndAddsCodeTexts) {
  TTableTraductions table;
  table.ChargerDocument("<CHAINES><chaine cle=\"U_RS_A\">translated</chaine></CHAINES>");
  const std::string drc =
      "#define U_RS_A 65535\r\n#define U_RS_B 65534\r\n#define U_RS_C 65533\r\n"
      "STRINGTABLE\r\nBEGIN\r\n\tU_RS_A,\t\"traduite\"\r\n\tU_RS_B,\tL\"Fran\\x00e7ais \\\"cit\\x00e9\\\"\\n\"\r\n"
      "\tU_RS_C,\t\"\"\r\nEND\r\n";
  table.AnalyserDRC(drc, ModuleExecutable);
  EXPECT_EQ(table.ChercherTraduction(65535, ModuleExecutable)->Valeur, "translated");
  ASSERT_NE(table.ChercherTraduction("U_RS_B"), nullptr);
  EXPECT_EQ(table.ChercherTraduction(65534, ModuleExecutable)->Valeur, "Français \"cité\"\r\n");
  EXPECT_EQ(table.ChercherTraduction("U_RS_C"), nullptr) << "an empty code text adds nothing";
  EXPECT_EQ(table.ChercherTraduction(65535, 7), nullptr);
  try {
    table.AnalyserDRC("#define U_RS_A 65535\r\n", ModuleExecutable);
    FAIL() << "a name bound twice";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Chaîne de ressource dupliquée U_RS_A");
  }
  EXPECT_FALSE(table.CreerTraduction("u_rs_a", 1, "x", 0));
  EXPECT_THROW(table.CreerTraduction("U_RS_D", 65534, "x", ModuleExecutable), EListError);
}

class ConfigLng : public ::testing::Test {
 protected:
  std::string Nom(const std::string& config, const std::string& locale, bool verifier = false) {
    EcrireTraductions(FDossier / "Config.lng", config);
    TChangementDeLangue changement(FDossier.Chemin().string());
    return changement.NomModulePourLaLocale(locale, verifier);
  }
  std::string Dossier() const { return FDossier.Chemin().string() + "/"; }
  tests::DossierTemporaire FDossier;
};

TEST_F(ConfigLng, ChoiceByLocaleLanguageAndDefault) {
  const std::string config = "en=ZkEN.dll\r\nDefaut=ZkFR.dll\r\n";
  const std::pair<const char*, const char*> cas[] = {
      {"fr-FR", "ZkFR.dll"}, {"en-GB", "ZkEN.dll"}, {"", "ZkFR.dll"}, {"en_US.UTF-8", "ZkEN.dll"}};
  for (const auto& [locale, module] : cas) EXPECT_EQ(Nom(config, locale), Dossier() + module) << locale;
  for (const char* locale : {"fr-FR", "en-GB", ""})
    EXPECT_EQ(Nom("Defaut=ZkFR.dll\r\nen=ZkEN.dll\r\n", locale), Dossier() + "ZkFR.dll") << locale;
  EXPECT_EQ(Nom("en=ZkEN.dll\r\nen-GB=ZkGB.dll\r\n", "en-GB"), Dossier() + "ZkEN.dll") << "first match wins";
  EXPECT_EQ(Nom("fr-CA=ZkCA.dll\r\nDefaut=ZkFR.dll\r\n", "fr-CA"), Dossier() + "ZkCA.dll");
}

TEST_F(ConfigLng, MissingModulesAndFaultyFiles) {
  EcrireTraductions(FDossier / "ZkFR.dll", "x");
  EXPECT_EQ(Nom("en=ZkEN.dll\r\nDefaut=ZkFR.dll\r\n", "en-GB", true), Dossier() + "ZkFR.dll") << "ZkEN.dll missing";
  EcrireTraductions(FDossier / "ZkEN.dll", "x");
  EXPECT_EQ(Nom("en=ZkEN.dll\r\nDefaut=ZkFR.dll\r\n", "en-GB", true), Dossier() + "ZkEN.dll");
  EXPECT_EQ(Nom("de=ZkDE.dll\r\nCheminMiseAJour=http://serveur/lng/\r\n", "de-DE", true), Dossier() + "ZkDE.dll")
      << "an update path can fetch it";
  try {
    Nom("de=ZkDE.dll\r\nit=ZkIT.dll\r\n", "en-GB");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Fichier Config.lng incorrect");
  }
  EXPECT_THROW(Nom("de=ZkDE.dll\r\n", "de-DE", true), Exception);
  EXPECT_EQ(Nom("", "fr-FR"), "");
  fs::remove(FDossier / "Config.lng");
  TChangementDeLangue sansFichier(FDossier.Chemin().string());
  EXPECT_EQ(sansFichier.NomModulePourLaLocale("fr-FR", true), "");
}

TEST_F(ConfigLng, SpecialLinesNeedALineBreakBefore) {
  EcrireTraductions(FDossier / "Config.lng",
                    "Defaut=ZkFR.dll\r\nCheminMiseAJour=http://s/l/\r\nMenuChangementDeLangue=Visible\r\n");
  TChangementDeLangue changement(FDossier.Chemin().string());
  EXPECT_EQ(changement.LireCheminMiseAJour(), "http://s/l/");
  EXPECT_TRUE(changement.MenuChangementDeLangueAutorise());
  EcrireTraductions(FDossier / "Config.lng", "MenuChangementDeLangue=Visible\r\nCheminMiseAJour=http://s/l/");
  EXPECT_TRUE(changement.MenuChangementDeLangueAutorise()) << "read once per instance";
  TChangementDeLangue relu(FDossier.Chemin().string());
  EXPECT_FALSE(relu.MenuChangementDeLangueAutorise());
  EXPECT_EQ(relu.LireCheminMiseAJour(), "http://s/l/");
}

// The update folder served from a map of URLs.
class MiseAJourModule : public ::testing::Test {
 protected:
  void SetUp() override {
    gServeur.clear();
    TModuleDeRessources::SetTelechargeur([](const std::string& url, std::string& corps) {
      const auto it = gServeur.find(url);
      if (it == gServeur.end()) return false;
      corps = it->second;
      return true;
    });
  }
  void TearDown() override { TModuleDeRessources::SetTelechargeur(nullptr); }
  static std::string Md5(const std::string& texte) {
    return EmpreinteMD5EnHexa(CalculerEmpreinteMD5(texte.data(), texte.size()));
  }
  static inline std::map<std::string, std::string> gServeur;
  tests::DossierTemporaire FDossier;
};

TEST_F(MiseAJourModule, AcceptedOnlyWithItsDigestAndAsTranslations) {
  const fs::path fichier = FDossier / "ZkEN.lng";
  const std::string ancien = Module("Hello"), nouveau = Module("Hi");
  EcrireTraductions(fichier, ancien);
  TModuleDeRessources module(fichier.string(), nullptr);
  gServeur["http://s/l/ZkEN.lng"] = nouveau;
  gServeur["http://s/l/ZkEN.lng.md5"] = Md5(ancien);
  EXPECT_TRUE(module.MettreAJourDepuis("http://s/l/")) << "up to date";
  EXPECT_EQ(LireTraductions(fichier), ancien);

  gServeur["http://s/l/ZkEN.lng.md5"] = Md5("autre chose");
  EXPECT_FALSE(module.MettreAJourDepuis("http://s/l/")) << "wrong digest";
  EXPECT_EQ(LireTraductions(fichier), ancien);

  gServeur["http://s/l/ZkEN.lng"] = "<pas du xml";
  gServeur["http://s/l/ZkEN.lng.md5"] = Md5("<pas du xml");
  EXPECT_FALSE(module.MettreAJourDepuis("http://s/l/")) << "not translations";
  EXPECT_EQ(LireTraductions(fichier), ancien);

  gServeur["http://s/l/ZkEN.lng"] = nouveau;
  gServeur["http://s/l/ZkEN.lng.md5"] = Md5(nouveau) + "\r\n";
  EXPECT_FALSE(module.MettreAJourDepuis("http://s/l/")) << "a digest must be exactly 32 characters";
  EXPECT_EQ(LireTraductions(fichier), ancien);

  gServeur["http://s/l/ZkEN.lng.md5"] = EnMinuscules(Md5(nouveau));
  EXPECT_TRUE(module.MettreAJourDepuis("http://s/l/"));
  EXPECT_EQ(LireTraductions(fichier), nouveau);
}

// A download whose digest is right is still refused when it does not read whole as a module within bounds: the
// installed file stays as it was and still loads.
TEST_F(MiseAJourModule, RefusedWhenNotAWholeModuleWithinBounds) {
  const fs::path fichier = FDossier / "ZkEN.lng";
  const std::string ancien = Module("Hello"), entier = Module("Hi");
  EcrireTraductions(fichier, ancien);
  const struct {
    const char* Cas;
    std::string Octets;
  } cas[] = {
      {"cut short", entier.substr(0, entier.size() - 12)},
      {"no entry", "<CHAINES><autre>x</autre></CHAINES>"},
      {"empty key", "<CHAINES><chaine cle=\"\">x</chaine></CHAINES>"},
      {"key too long",
       "<CHAINES><chaine cle=\"" + std::string(LongueurCleModuleMaximum + 1, 'k') + "\">x</chaine></CHAINES>"},
      {"text too long",
       "<CHAINES><chaine cle=\"a\">" + std::string(LongueurTexteModuleMaximum + 1, 't') + "</chaine></CHAINES>"},
  };
  TModuleDeRessources module(fichier.string(), nullptr);
  for (const auto& c : cas) {
    gServeur["http://s/l/ZkEN.lng"] = c.Octets;
    gServeur["http://s/l/ZkEN.lng.md5"] = Md5(c.Octets);
    EXPECT_FALSE(module.MettreAJourDepuis("http://s/l/")) << c.Cas;
    EXPECT_EQ(LireTraductions(fichier), ancien) << c.Cas;
    EXPECT_FALSE(EstModuleTraductionsValide(c.Octets)) << c.Cas;
    EcrireTraductions(FDossier / "refuse.lng", c.Octets);
    EXPECT_EQ(ChargerModuleDonnees((FDossier / "refuse.lng").string()), 0u) << c.Cas;
  }
  // Past the size bound a module is refused before it is parsed, though it would parse (trailing blanks): in
  // memory, and on disk (a sparse file, so that the test stays quick).
  std::string grand = entier;
  grand.resize(TailleModuleMaximum + 1, ' ');
  EXPECT_FALSE(EstModuleTraductionsValide(grand));
  const fs::path gros = FDossier / "gros.lng";
  EcrireTraductions(gros, entier);
  fs::resize_file(gros, TailleModuleMaximum + 1);
  EXPECT_EQ(ChargerModuleDonnees(gros.string()), 0u);
  EXPECT_TRUE(EstModuleTraductionsValide(ancien));
  const TypeHandleModule handle = ChargerModuleDonnees(fichier.string());
  EXPECT_NE(handle, 0u);
  LibererModuleDonnees(handle);
}

// A notifiable that refuses, to see that nothing changes.
class TRefusTraductions : public TObjetInterfacable, public virtual INotifiableChangementDeLangue {
  KORVO_CLASSE(TRefusTraductions, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)
 public:
  TRefusTraductions() : TObjetInterfacable(true) {}
  bool PreparerChangementDeLangue(TypeHandleModule) override { return false; }
  void ValiderChangementDeLangue(TypeHandleModule) override {}
};

class ChangementDeLangueDictionnaire : public MiseAJourModule {
 protected:
  void SetUp() override {
    MiseAJourModule::SetUp();
    EcrireTraductions(FDossier / "Config.lng", "en=ZkEN.lng\r\nDefaut=ZkFR.lng\r\n");
    DefinirRepertoireChangementDeLangue(FDossier.Chemin().string());
  }
  void TearDown() override {
    // Back to the program's own texts.
    TSingletonDictionnaireTraductions::Reinitialiser();
    AttacherModuleRessources(ModuleExecutable);
    DefinirRepertoireChangementDeLangue({});
    TSingletonDictionnaireTraductions::GetDictionnaire();
    MiseAJourModule::TearDown();
  }
};

TEST_F(ChangementDeLangueDictionnaire, ResourceStringsReadTheActiveModule) {
  auto dictionnaire = TSingletonDictionnaireTraductions::GetDictionnaire();
  ASSERT_TRUE(dictionnaire);
  EXPECT_EQ(LireChaine(EssaiTraductions_RS_Traduite), "Bonjour");
  EXPECT_FALSE(dictionnaire->ModuleDeRessourcesCharge());
  EXPECT_THROW(VerifierModuleDeRessources(), Exception);

  EcrireTraductions(FDossier / "ZkEN.lng", Module("Hello"));
  ASSERT_TRUE(ChargerModuleDeRessourcesParDefaut("en-GB", nullptr));
  EXPECT_EQ(LireChaine(EssaiTraductions_RS_Traduite), "Hello");
  EXPECT_EQ(LireChaine(EssaiTraductions_RS_NonTraduite), "Au revoir");
  EXPECT_TRUE(dictionnaire->ModuleDeRessourcesCharge());
  EXPECT_NO_THROW(VerifierModuleDeRessources());

  // A refusal leaves the current module in place.
  EcrireTraductions(FDossier / "ZkFR.lng", Module("Salut"));
  auto refus = CreerRef<TRefusTraductions>();
  AjouterNotifiable(refus.get());
  EXPECT_FALSE(ChargerModuleDeRessources((FDossier / "ZkFR.lng").string(), nullptr));
  RetirerNotifiable(refus.get());
  EXPECT_EQ(LireChaine(EssaiTraductions_RS_Traduite), "Hello");

  // A module that is not a translation document is never loaded.
  EcrireTraductions(FDossier / "ZkFR.lng", "pas un module");
  EXPECT_FALSE(ChargerModuleDeRessources((FDossier / "ZkFR.lng").string(), nullptr));
  EXPECT_EQ(LireChaine(EssaiTraductions_RS_Traduite), "Hello");
}

// Resource strings are read on any thread (the HTTP client's transfers among them) while the main thread reads
// them and changes the language: each reader takes its counted reference to the dictionary under the lock.
TEST_F(ChangementDeLangueDictionnaire, ResourceStringsReadFromOtherThreads) {
  ASSERT_TRUE(TSingletonDictionnaireTraductions::GetDictionnaire());
  EcrireTraductions(FDossier / "ZkEN.lng", Module("Hello"));
  std::atomic<bool> fin = false;
  std::atomic<int> lus = 0, inattendus = 0;
  std::vector<std::thread> lecteurs;
  for (int i = 0; i < 3; ++i)
    lecteurs.emplace_back([&] {
      while (!fin) {
        const std::string texte = LireChaine(EssaiTraductions_RS_Traduite);
        if (texte != "Bonjour" && texte != "Hello") ++inattendus;
        ++lus;
      }
    });
  while (lus < 100) std::this_thread::yield();
  EXPECT_TRUE(ChargerModuleDeRessourcesParDefaut("en-GB", nullptr));
  const int avant = lus;
  while (lus < avant + 100) EXPECT_EQ(LireChaine(EssaiTraductions_RS_Traduite), "Hello");
  fin = true;
  for (std::thread& t : lecteurs) t.join();
  EXPECT_EQ(inattendus, 0);
}

TEST_F(ChangementDeLangueDictionnaire, UpdateWithAWrongDigestKeepsTheOldModule) {
  EcrireTraductions(FDossier / "Config.lng", "en=ZkEN.lng\r\nCheminMiseAJour=http://s/l/\r\n");
  DefinirRepertoireChangementDeLangue(FDossier.Chemin().string());
  EcrireTraductions(FDossier / "ZkEN.lng", Module("Hello"));
  gServeur["http://s/l/ZkEN.lng"] = Module("Pirate");
  gServeur["http://s/l/ZkEN.lng.md5"] = Md5(Module("Autre"));
  ASSERT_TRUE(ChargerModuleDeRessourcesParDefaut("en-US", nullptr));
  EXPECT_EQ(LireChaine(EssaiTraductions_RS_Traduite), "Hello");
  EXPECT_EQ(LireTraductions(FDossier / "ZkEN.lng"), Module("Hello"));
}

}  // namespace
}  // namespace korvo
