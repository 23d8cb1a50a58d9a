// The execution context's key and folder, the desktop entries (validated by desktop-file-validate), and running a
// program with its outputs kept.
#include "CommunProduits/ConfigAdmin/ContexteExecution.h"

#include <gtest/gtest.h>

#include "CommunProduits/ConfigAdmin/ExecutionProgramme.h"
#include "CommunProduits/ConfigAdmin/RaccourciWindows.h"
#include "ConfigAdminEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using tests::LireTexte;

TEST(ContexteExecution, LaCleEstVideOuUnGuidEntreAccolades) {
  auto contexte = CreerRef<TContexteExecution>("{6F9619FF-8B86-D011-B42D-00C04FC964FF}", "/var/lib/korvo");
  EXPECT_EQ(contexte->GetCleServeur(), "{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
  EXPECT_EQ(contexte->GetRepertoirePlannings(), "/var/lib/korvo/Plannings/{6F9619FF-8B86-D011-B42D-00C04FC964FF}/");
  EXPECT_EQ(contexte->GetTexte(), "");
  contexte->SetTexte("x");
  EXPECT_EQ(contexte->GetTexte(), "x");
  EXPECT_EQ(CreerRef<TContexteExecution>("", "/var/lib/korvo")->GetRepertoirePlannings(), "/var/lib/korvo/Plannings/");
  for (const char* cle : {"../..", "6F9619FF-8B86-D011-B42D-00C04FC964FF", "{6F9619FF-8B86-D011-B42D-00C04FC964F/}",
                          "{6F9619FF/8B86-D011-B42D-00C04FC964FF}", "{../../../../../../../../../../../../..}"})
    EXPECT_THROW(TContexteExecution(cle, "/var/lib/korvo"), EArgumentException) << cle;
}

// Each output kept or left to the caller's: what is kept is whole, the other stream never mixed in, the code as ended.
TEST(ExecutionProgramme, SortiesGardeesSepareesEtCodeDeSortie) {
  const std::vector<std::string> commande{"sh", "-c", "echo sortie; echo erreur 1>&2; exit 3"};
  struct Cas {
    bool sortie, erreurs;
    const char *attenduSortie, *attenduErreurs;
  };
  for (const Cas& c :
       {Cas{true, true, "sortie\n", "erreur\n"}, Cas{true, false, "sortie\n", ""}, Cas{false, true, "", "erreur\n"}}) {
    const TResultatProgramme r = ExecuterProgramme(commande, c.sortie, nullptr, c.erreurs);
    EXPECT_TRUE(r.Lance);
    EXPECT_EQ(r.CodeSortie, 3);
    EXPECT_EQ(r.Sortie, c.attenduSortie) << c.sortie << c.erreurs;
    EXPECT_EQ(r.Erreurs, c.attenduErreurs) << c.sortie << c.erreurs;
  }
  // A large error output while the standard output is read: neither pipe blocks the program.
  const TResultatProgramme gros =
      ExecuterProgramme({"sh", "-c", "head -c 300000 /dev/zero | tr '\\0' e 1>&2; echo fin"}, true, nullptr, true);
  EXPECT_EQ(gros.CodeSortie, 0);
  EXPECT_EQ(gros.Sortie, "fin\n");
  EXPECT_EQ(gros.Erreurs, std::string(300000, 'e'));
  const TResultatProgramme absent = ExecuterProgramme({"korvo-programme-absent-xyz"}, true, nullptr, true);
  EXPECT_FALSE(absent.Lance);
  EXPECT_EQ(absent.CodeSortie, -1);
}

class RaccourcisBureau : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(FDossier / "Bureau");
    fs::create_directories(FDossier / "donnees" / "applications");
  }
  tests::DossierTemporaire FDossier;
  tests::VariableEnvironnement FBureau{"XDG_DESKTOP_DIR", (FDossier / "Bureau").string()};
  tests::VariableEnvironnement FDonnees{"XDG_DATA_HOME", (FDossier / "donnees").string()};
};

TEST_F(RaccourcisBureau, LEntreeDemarreLePlanningEtPasseLaValidation) {
  EXPECT_EQ(CreerRaccourciWindows("Zekora Lycée 2026", "/usr/lib/zekora/zekora serveur",
                                  "-Serveur {6F9619FF-8B86-D011-B42D-00C04FC964FF} \"100% $HOME\"", "",
                                  EmplacementRaccourciBureau, "", "Planning du lycée", ""),
            RaccourciCree);
  const fs::path entree = FDossier / "Bureau" / "Zekora Lycée 2026.desktop";
  const std::string texte = LireTexte(entree);
  EXPECT_NE(texte.find("Exec=\"/usr/lib/zekora/zekora serveur\" \"-Serveur\" "
                       "\"{6F9619FF-8B86-D011-B42D-00C04FC964FF}\" \"100%% \\\\$HOME\"\n"),
            std::string::npos)
      << texte;
  const TResultatProgramme r = ExecuterProgramme({"desktop-file-validate", entree.string()});
  ASSERT_TRUE(r.Lance) << "desktop-file-validate is missing (scripts/install-deps)";
  EXPECT_EQ(r.CodeSortie, 0) << r.Sortie;
  EXPECT_EQ(r.Sortie, "");

  // A second call answers 2 and leaves the entry as it was.
  EXPECT_EQ(CreerRaccourciWindows("Zekora Lycée 2026", "/bin/autre", "", "", EmplacementRaccourciBureau, "", "", ""),
            RaccourciExistant);
  EXPECT_EQ(LireTexte(entree), texte);
}

TEST_F(RaccourcisBureau, LesEmplacementsEtLesNomsRefuses) {
  EXPECT_EQ(CreerRaccourciWindows("Zekora", "/bin/true", "", "", EmplacementRaccourciMenuDemarrer, "/tmp", "", ""),
            RaccourciCree);
  EXPECT_TRUE(fs::exists(FDossier / "donnees" / "applications" / "Zekora.desktop"));
  struct Cas {
    const char* Quoi;
    std::string Nom, SousDossier;
    int32_t Emplacement;
  };
  for (const Cas& c : {Cas{"sous-dossier absent", "Zekora", "Absent", EmplacementRaccourciBureau},
                       Cas{"lancement rapide", "Zekora", "", EmplacementRaccourciLancementRapide},
                       Cas{"envoyer vers", "Zekora", "", EmplacementRaccourciEnvoyerVers},
                       Cas{"nom avec dossier", "../Zekora", "", EmplacementRaccourciBureau},
                       Cas{"nom avec retour à la ligne", "Zekora\nExec=/bin/sh", "", EmplacementRaccourciBureau},
                       Cas{"nom vide", "", "", EmplacementRaccourciBureau},
                       Cas{"sous-dossier remontant", "Zekora", "../..", EmplacementRaccourciBureau}})
    EXPECT_EQ(CreerRaccourciWindows(c.Nom, "/bin/true", "", c.SousDossier, c.Emplacement, "", "", ""), RaccourciNonCree)
        << c.Quoi;
  EXPECT_FALSE(fs::exists(FDossier / "Bureau" / "Absent"));
  EXPECT_TRUE(fs::is_empty(FDossier / "Bureau"));
  // No desktop folder at all.
  tests::VariableEnvironnement bureau("XDG_DESKTOP_DIR", (FDossier / "sans-bureau").string());
  EXPECT_EQ(CreerRaccourciWindows("Zekora", "/bin/true", "", "", EmplacementRaccourciBureau, "", "", ""),
            RaccourciNonCree);
}

}  // namespace
}  // namespace korvo
