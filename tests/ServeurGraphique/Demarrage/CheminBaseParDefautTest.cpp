// The default path of the base dialogs, with the program's folder given and the recent-bases list registered.
#include "ServeurGraphique/Demarrage/CheminBaseParDefaut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DernieresBasesEssai.h"
#include "DossierTemporaire.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

class CheminBase : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(FDossier / "Prog" / "Bases");
    fs::create_directories(FDossier / "Plannings");
    Programme = (FDossier / "Prog").string() + "/";
  }
  void TearDown() override {
    if (FListe) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDernieresBasesOuvertes::IID);
  }
  void Enregistrer(std::vector<std::string> bases) {
    FListe = CreerRef<tests::TDernieresBasesEssai>();
    FListe->Bases = std::move(bases);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionDernieresBasesOuvertes::IID,
                                                       static_cast<IGestionDernieresBasesOuvertes*>(FListe.get()));
  }
  std::string Chemin(const std::string& sousDossier, bool vider) {
    std::string chemin = "avant";
    CheminBaseParDefaut(".zek", sousDossier, vider, chemin, Programme);
    return chemin;
  }
  tests::DossierTemporaire FDossier;
  std::string Programme;
  TRef<tests::TDernieresBasesEssai> FListe;
};

TEST_F(CheminBase, SansListeDansLeDossierDuProgramme) {
  TRef<IGestionDernieresBasesOuvertes> liste;
  EXPECT_FALSE(TryGetGestionDernieresBasesOuvertes(liste));
  EXPECT_EQ(Chemin("Bases/", false), Programme + "Bases/*.zek");
  EXPECT_EQ(Chemin("Bases/", true), "");
  EXPECT_EQ(Chemin("Absent/", false), "*.zek");
}

TEST_F(CheminBase, ListeVide) {
  Enregistrer({});
  TRef<IGestionDernieresBasesOuvertes> liste;
  EXPECT_TRUE(TryGetGestionDernieresBasesOuvertes(liste));
  EXPECT_EQ(liste.get(), static_cast<IGestionDernieresBasesOuvertes*>(FListe.get()));
  EXPECT_EQ(Chemin("Bases/", false), "*.zek");
  EXPECT_EQ(Chemin("Bases/", true), "");
}

TEST_F(CheminBase, BaseRecente) {
  const std::string plannings = (FDossier / "Plannings").string() + "/";
  struct TCas {
    std::string Recente;
    bool Vider;
    std::string Attendu;
  };
  const TCas cas[] = {
      // The extension matches: the base even when its file is gone, whatever the emptying flag.
      {plannings + "a.zek", false, plannings + "a.zek"},
      {plannings + "a.zek", true, plannings + "a.zek"},
      {plannings + "B.ZEK", true, plannings + "B.ZEK"},
      // Another extension: its folder's pattern, unless the file exists.
      {plannings + "a.sav", false, plannings + "*.zek"},
      {plannings + "a.sav", true, ""},
      {plannings + "existe.sav", true, plannings + "existe.sav"},
      // Its folder is gone.
      {(FDossier / "Parti").string() + "/a.zek", false, "*.zek"},
  };
  std::ofstream(FDossier / "Plannings" / "existe.sav") << "x";
  for (const TCas& c : cas) {
    Enregistrer({c.Recente, "autre.zek"});
    EXPECT_EQ(Chemin("Bases/", c.Vider), c.Attendu) << c.Recente;
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDernieresBasesOuvertes::IID);
    FListe.reset();
  }
}

}  // namespace
}  // namespace korvo
