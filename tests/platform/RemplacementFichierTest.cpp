#include "platform/RemplacementFichier.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DossierTemporaire.h"

namespace korvo::plateforme {
namespace {

namespace fs = std::filesystem;

using TRemplacement = bool (*)(const fs::path&, std::string_view, std::string*, unsigned, unsigned);

struct CasRemplacement {
  const char* nom;
  TRemplacement remplacer;
};

class RemplacementFichier : public testing::TestWithParam<CasRemplacement> {
 protected:
  void TearDown() override { DefinirInterruptionRemplacement(nullptr); }
  static std::string Lire(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Only the target: no temporary file is left beside it.
  size_t NombreFichiers(const fs::path& dossier) const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()));
  }
  tests::DossierTemporaire FDossier;
};

TEST_P(RemplacementFichier, RemplaceLeContenuEntierAvecSesModes) {
  const fs::path dossier = FDossier.Chemin() / "neuf";
  const fs::path fichier = dossier / "pret.txt";
  std::string erreur;
  ASSERT_TRUE(GetParam().remplacer(fichier, "port 1\n", &erreur, 0640, 0750)) << erreur;
  ASSERT_TRUE(GetParam().remplacer(fichier, "port 2\npid 3\n", &erreur, 0640, 0750)) << erreur;
  EXPECT_EQ(Lire(fichier), "port 2\npid 3\n");
  struct stat s {};
  ASSERT_EQ(::stat(fichier.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0640u);
  ASSERT_EQ(::stat(dossier.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0750u);
  EXPECT_EQ(NombreFichiers(dossier), 1u);
}

TEST_P(RemplacementFichier, UnArretAvantLeRenommageGardeLAncienFichierEntier) {
  const fs::path fichier = FDossier.Chemin() / "pret.txt";
  ASSERT_TRUE(GetParam().remplacer(fichier, "ancien", nullptr, 0600, 0700));
  DefinirInterruptionRemplacement([](const fs::path&) { return true; });
  std::string erreur;
  EXPECT_FALSE(GetParam().remplacer(fichier, "nouveau", &erreur, 0600, 0700));
  EXPECT_EQ(erreur, "interrompu");
  EXPECT_EQ(Lire(fichier), "ancien");
}

TEST_P(RemplacementFichier, UnDossierImpossibleEstUnEchecAvecSonMessage) {
  const fs::path bloquant = FDossier.Chemin() / "fichier";
  ASSERT_TRUE(GetParam().remplacer(bloquant, "x", nullptr, 0600, 0700));
  std::string erreur;
  EXPECT_FALSE(GetParam().remplacer(bloquant / "pret.txt", "y", &erreur, 0600, 0700));
  EXPECT_NE(erreur.find(bloquant.string()), std::string::npos) << erreur;
  EXPECT_EQ(Lire(bloquant), "x");
}

INSTANTIATE_TEST_SUITE_P(DurableOuPublie, RemplacementFichier,
                         testing::Values(CasRemplacement{"Durable", &RemplacerFichierAtomique},
                                         CasRemplacement{"Publie", &PublierFichier}),
                         [](const testing::TestParamInfo<CasRemplacement>& info) { return info.param.nom; });

}  // namespace
}  // namespace korvo::plateforme
