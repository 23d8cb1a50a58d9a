#include "platform/RegistrePlateforme.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "DossierTemporaire.h"
#include "platform/RemplacementFichier.h"

namespace korvo::plateforme {
namespace {

class RegistrePlateforme : public testing::Test {
 protected:
  void SetUp() override { setenv("KORVO_DOSSIER_CONFIGURATION", FDossier.Chemin().c_str(), 1); }
  void TearDown() override {
    DefinirInterruptionRemplacement(nullptr);
    unsetenv("KORVO_DOSSIER_CONFIGURATION");
  }
  static std::string Lire(std::string_view cle, std::string_view nom) {
    std::string v;
    LireValeurRegistre(TRacineRegistre::UtilisateurCourant, cle, nom, v);
    return v;
  }
  tests::DossierTemporaire FDossier;
};

TEST_F(RegistrePlateforme, EcritureLectureEtAbsences) {
  constexpr auto U = TRacineRegistre::UtilisateurCourant;
  EXPECT_EQ(EcrireValeurRegistre(U, "Software\\Korvo\\App\\8.1\\Session", "Base", "a\tb\nc\\d"), TResultatRegistre::Ok);
  EXPECT_EQ(FichierRegistre(U), FDossier / "registre");
  std::string v;
  EXPECT_EQ(LireValeurRegistre(U, "software\\KORVO\\app\\8.1\\Session\\", "BASE", v), TResultatRegistre::Ok);
  EXPECT_EQ(v, "a\tb\nc\\d");
  EXPECT_EQ(LireValeurRegistre(U, "Software\\Korvo\\App\\8.1\\Session", "Autre", v), TResultatRegistre::ValeurAbsente);
  EXPECT_EQ(LireValeurRegistre(U, "Software\\Korvo\\App\\8.1", "Base", v), TResultatRegistre::ValeurAbsente);
  EXPECT_EQ(LireValeurRegistre(U, "Software\\Autre", "Base", v), TResultatRegistre::CleAbsente);
  EXPECT_TRUE(CleRegistreExiste(U, "Software\\Korvo"));
  EXPECT_FALSE(CleRegistreExiste(U, "Software\\Korv"));
  EcrireValeurRegistre(U, "Software\\Korvo\\App\\8.1\\Session", "base", "remplacee");
  EXPECT_EQ(Lire("Software\\Korvo\\App\\8.1\\Session", "Base"), "remplacee");
}

TEST_F(RegistrePlateforme, UnArretEntreEcritureEtRenommageGardeLAncienContenu) {
  constexpr auto U = TRacineRegistre::UtilisateurCourant;
  ASSERT_EQ(EcrireValeurRegistre(U, "Software\\K", "v", "ancienne"), TResultatRegistre::Ok);
  DefinirInterruptionRemplacement([](const std::filesystem::path&) { return true; });
  EXPECT_EQ(EcrireValeurRegistre(U, "Software\\K", "v", "nouvelle"), TResultatRegistre::Echec);
  DefinirInterruptionRemplacement(nullptr);
  // The crash left its temporary file; the settings file is the old one, whole.
  int temporaires = 0;
  for (const auto& e : std::filesystem::directory_iterator(FDossier.Chemin()))
    if (e.path().filename().string().rfind(".registre.", 0) == 0) ++temporaires;
  EXPECT_EQ(temporaires, 1);
  EXPECT_EQ(Lire("Software\\K", "v"), "ancienne");
  ASSERT_EQ(EcrireValeurRegistre(U, "Software\\K", "v", "apres"), TResultatRegistre::Ok);
  EXPECT_EQ(Lire("Software\\K", "v"), "apres");
}

TEST_F(RegistrePlateforme, LignesEndommageesIgnorees) {
  {
    std::ofstream f(FDossier / "registre");
    f << "KorvoRegistre 1\nV\torphelin\tx\nK\tSoftware\\\\K\nV\tsanstab\nV\tbon\t1\nK\t";
  }
  EXPECT_EQ(Lire("Software\\K", "bon"), "1");
  EXPECT_EQ(Lire("Software\\K", "sanstab"), "");
}

}  // namespace
}  // namespace korvo::plateforme
