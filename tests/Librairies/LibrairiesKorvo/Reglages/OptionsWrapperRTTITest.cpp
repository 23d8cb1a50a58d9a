#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/MenuKorvo.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperLibrairies.h"
#include "Librairies/LibrairiesKorvo/Reglages/TestOptionsParametrables.h"

namespace korvo::essai_rtti {

enum class TypeTeinte : uint8_t { tRouge = 1, tVert, tBleu };
BOOST_DESCRIBE_ENUM(TypeTeinte, tRouge, tVert, tBleu)
constexpr std::string_view DeclNomEnum(const TypeTeinte*) { return "TypeTeinte"; }

struct TypeInterieur {
  bool actif = false;
  int32_t niveau = 3;
  bool sansDescription = false;
};
struct TypeEssai {
  uint32_t taille = 64;
  TypeInterieur interieur;
  std::string nom = "n";
  TypeTeinte teinte = TypeTeinte::tVert;
  float nonLiable = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInterieur, (), (actif, niveau, sansDescription))
BOOST_DESCRIBE_STRUCT(TypeEssai, (), (taille, interieur, nom, teinte, nonLiable))

constexpr TDeclOption DeclInterieur[] = {{"actif", "actif ?"}, {"niveau", "le niveau", "Niveau"}};
constexpr TDeclOption DeclEssai[] = {
    {"taille", "la taille"}, {"nom", "le nom"}, {"teinte", "la teinte"}, {"nonLiable", "jamais"}};
std::span<const TDeclOption> DeclOptions(const TypeInterieur*) { return DeclInterieur; }
std::span<const TDeclOption> DeclOptions(const TypeEssai*) { return DeclEssai; }
constexpr std::string_view DeclNomOptions(const TypeEssai*) { return "Options Essai RTTI"; }

TypeEssai gEssai;

class TOptionsWrapperEssai : public TOptionsWrapperRTTI<TypeEssai> {
 public:
  TOptionsWrapperEssai() { InitialiserRTTI(&gEssai, TypeEssai{}); }
};

}  // namespace korvo::essai_rtti

namespace korvo {
namespace {

std::vector<std::string> Identifiants(TOptionsWrapper& o) {
  o.Initialiser();
  std::vector<std::string> ids;
  for (int32_t i = 0; i < o.GetNbOptions(); ++i) ids.push_back(o.GetStrIdentifiant(i));
  return ids;
}

// The option's number in the set's listing (the tree's order of its leaves).
int32_t Numero(TOptionsWrapper& o, const std::string& id) {
  for (int32_t i = 0; i < o.GetNbOptions(); ++i)
    if (o.GetStrIdentifiant(i) == id) return i;
  ADD_FAILURE() << id;
  return 0;
}

template <class T>
std::vector<std::string> Descripteurs(const TOptionsWrapperRTTI<T>& o) {
  std::vector<std::string> noms;
  for (const auto& d : o.Opts()) noms.push_back(d.Name);
  return noms;
}

TEST(OptionsWrapperRTTI, NestedRecordsGiveDottedNamesAndUndeclaredFieldsAreAbsent) {
  essai_rtti::gEssai = {};
  essai_rtti::TOptionsWrapperEssai o;
  EXPECT_EQ(o.NomOptions(), "Options Essai RTTI");
  // Declaration order in the descriptors; the field without declaration and the float are absent.
  EXPECT_EQ(Descripteurs(o),
            (std::vector<std::string>{"taille", "interieur.actif", "interieur.Niveau", "nom", "teinte"}));
  EXPECT_EQ(Identifiants(o).size(), 5u);
  EXPECT_EQ(o.Opts()[1].Offset,
            offsetof(essai_rtti::TypeEssai, interieur) + offsetof(essai_rtti::TypeInterieur, actif));
  EXPECT_EQ(o.Opts()[0].Taille, 4u);
  EXPECT_EQ(o.GetStrDescription(Numero(o, "interieur.Niveau")), "le niveau");
  EXPECT_EQ(o.GetStrType(Numero(o, "taille")), "Cardinal");
  EXPECT_EQ(o.GetStrType(Numero(o, "teinte")), "TypeTeinte");
  EXPECT_EQ(o.GetStrValeur(Numero(o, "teinte")), "tVert");
  // Values reach the live record on Valider; defaults come from the default record.
  o.ValeurOptions().Affecter("interieur.Niveau", int32_t{9});
  o.ValeurOptions().Affecter("teinte", int32_t{3});
  o.Valider();
  EXPECT_EQ(essai_rtti::gEssai.interieur.niveau, 9);
  EXPECT_EQ(essai_rtti::gEssai.teinte, essai_rtti::TypeTeinte::tBleu);
  o.Initialiser();
  EXPECT_FALSE(o.GetEstValeurParDefaut(Numero(o, "interieur.Niveau")));
  EXPECT_TRUE(o.GetEstValeurParDefaut(Numero(o, "taille")));
}

TEST(OptionsWrapperRTTI, TheLibrariesAndSharedProductsSets) {
  ReinitialiserOptionsLibrairies();
  ReinitialiserOptionsCommunProduits();
  TOptionsWrapperLibrairies librairies;
  EXPECT_EQ(librairies.NomOptions(), "Options Librairies");
  EXPECT_EQ(Identifiants(librairies).size(), 23u);
  const std::vector<std::string> l = Descripteurs(librairies);
  ASSERT_EQ(l.size(), 23u);
  EXPECT_EQ(l[2], "xi.debugxi");
  EXPECT_EQ(l[7], "assertions.asm_int_3");
  EXPECT_EQ(l[22], "Extensions.VerifierComptageReference");
  EXPECT_EQ(librairies.GetStrDescription(Numero(librairies, "xi.debugxi")), "debug des xi");
  EXPECT_EQ(librairies.GetStrValeur(Numero(librairies, "assertions.asm_int_3")), "cAssertStd");
  EXPECT_EQ(librairies.GetStrType(Numero(librairies, "assertions.asm_int_3")), "TypeOptionAssert");
  EXPECT_EQ(librairies.GetStrValeur(Numero(librairies, "resultatbase.profondeurpileappels")), "-1");

  TOptionsWrapperCommunProduits commun;
  EXPECT_EQ(commun.NomOptions(), "Options CommunProduits");
  EXPECT_EQ(Identifiants(commun).size(), 32u);
  const std::vector<std::string> c = Descripteurs(commun);
  ASSERT_EQ(c.size(), 32u);
  EXPECT_EQ(c.front(), "debug");
  EXPECT_EQ(c[1], "autoriser_mdpSPR_vide");
  EXPECT_EQ(c[24], "VerifRegistreMenuKorvo");
  EXPECT_EQ(c[27], "serveurhttp.TracesThreadEcoute");
  EXPECT_EQ(c.back(), "UrlExportAutoHebergement");
  EXPECT_EQ(commun.GetStrDescription(Numero(commun, "serveurhttp.TracesThreadEcoute")), "");
  EXPECT_EQ(commun.GetStrValeur(Numero(commun, "VerifRegistreMenuKorvo")), "TRUE");
  EXPECT_EQ(commun.GetStrValeur(Numero(commun, "NotifiantReseau.Seuil")), "20");
}

TEST(OptionsWrapperTest, EveryKindInItsSubTrees) {
  TOptionsWrapperTest o;
  EXPECT_EQ(o.NomOptions(), "Test");
  EXPECT_EQ(Identifiants(o).size(), 11u);
  EXPECT_EQ(o.GetStrValeur(Numero(o, "MesOptions.MonEnum")), "etDeux");
  EXPECT_EQ(o.GetStrType(Numero(o, "MesOptions.UnExtended")), "Extended");
  EXPECT_EQ(o.GetStrType(Numero(o, "TesOptions.UneDate")), "TDateTime");
  EXPECT_EQ(o.GetStrType(Numero(o, "TesOptions.TonSetOfNonType")), "Set");
  EXPECT_TRUE(o.GetEstValeurParDefaut(Numero(o, "NotreBool")));
}

class FichiersSurcharge : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", FDossier.Chemin().c_str(), 1);
    TCmdLine::DefinirArguments({"zk", "-svc"});
    TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurOptionsDeveloppeur, "1");
    ReinitialiserOptionsCommunProduits();
  }
  void TearDown() override {
    unsetenv("KORVO_DOSSIER_CONFIGURATION_MACHINE");
    TCmdLine::DefinirArguments({"zk"});
    ReinitialiserOptionsCommunProduits();
  }
  std::string Ecrire(const std::string& texte, mode_t mode = 0644) {
    const std::string chemin = (FDossier / "Options CommunProduits_POD.xml").string();
    std::ofstream(chemin) << texte;
    ::chmod(chemin.c_str(), mode);
    return chemin;
  }
  std::vector<std::string> Charger(std::string& journal) {
    testing::internal::CaptureStderr();
    TOptionsWrapperCommunProduits options;
    std::vector<std::string> changements = options.ChargerEtJournaliser();
    journal = testing::internal::GetCapturedStderr();
    return changements;
  }
  tests::DossierTemporaire FDossier;
};

constexpr const char* FichierMenuEtSpr =
    "<Options><Boolean nom=\"VerifRegistreMenuKorvo\" val=\"0\"/>"
    "<Boolean nom=\"autoriser_mdpSPR_vide\" val=\"-1\"/></Options>";

TEST_F(FichiersSurcharge, SecurityOptionsAreNeverTakenFromAFile) {
  std::string journal;
  const std::vector<std::string> changements = (Ecrire(FichierMenuEtSpr), Charger(journal));
  EXPECT_EQ(changements, std::vector<std::string>{"VerifRegistreMenuKorvo = FALSE"});
  EXPECT_FALSE(OptionsCommunProduits().VerifRegistreMenuKorvo);
  EXPECT_FALSE(OptionsCommunProduits().AutoriserMdpSPRVide);
  EXPECT_NE(journal.find("Option autoriser_mdpSPR_vide du fichier"), std::string::npos) << journal;
  EXPECT_NE(journal.find("Options modifiées par le fichier"), std::string::npos) << journal;
}

TEST_F(FichiersSurcharge, AGroupOrOthersWritableFileIsIgnoredAndKept) {
  for (mode_t mode : {0664, 0646}) {
    const std::string chemin = Ecrire(FichierMenuEtSpr, mode);
    std::string journal;
    EXPECT_TRUE(Charger(journal).empty());
    EXPECT_TRUE(OptionsCommunProduits().VerifRegistreMenuKorvo);
    EXPECT_NE(journal.find("Fichier d'options " + chemin + " ignoré"), std::string::npos) << journal;
    EXPECT_TRUE(std::filesystem::exists(chemin));
  }
  // Not a regular file.
  const std::string chemin = Ecrire(FichierMenuEtSpr);
  std::filesystem::remove(chemin);
  std::filesystem::create_symlink(FDossier / "ailleurs.xml", chemin);
  std::ofstream(FDossier / "ailleurs.xml") << FichierMenuEtSpr;
  std::string journal;
  EXPECT_TRUE(Charger(journal).empty());
  EXPECT_TRUE(OptionsCommunProduits().VerifRegistreMenuKorvo);
}

TEST_F(FichiersSurcharge, AServiceAppliesFilesOnlyWhereTheMachineAllowsIt) {
  TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurOptionsDeveloppeur, "0");
  Ecrire(FichierMenuEtSpr);
  std::string journal;
  EXPECT_TRUE(Charger(journal).empty());
  EXPECT_TRUE(OptionsCommunProduits().VerifRegistreMenuKorvo);
  EXPECT_NE(journal.find("non autorisées"), std::string::npos) << journal;
}

TEST_F(FichiersSurcharge, InternalMenuFollowsTheMachineSetting) {
  EXPECT_FALSE(TMenuKorvo::EstVisible());  // checked, and no key
  TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurMenuKorvo, "0");
  EXPECT_FALSE(TMenuKorvo::EstVisible());
  TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurMenuKorvo, "1");
  EXPECT_TRUE(TMenuKorvo::EstVisible());
  TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurMenuKorvo, "0");
  OptionsCommunProduits().VerifRegistreMenuKorvo = false;
  EXPECT_TRUE(TMenuKorvo::EstVisible());
}

}  // namespace
}  // namespace korvo
