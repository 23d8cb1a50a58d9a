// Base-conversion plug-ins: a plug-in built by the tests converts a made-up older image that then reads; one in a
// folder others may write, or not a regular file, is refused with one journal line.
#include "bases/ConvertisseursBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "TablesEssai.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

const std::string kDossierConvertisseurs = std::string(KORVO_DOSSIER_TESTS) + "/fixtures";

class ConvertisseursBase : public ::testing::Test {
 protected:
  ConvertisseursBase() {
    fs::create_directories(greffons);
    fs::permissions(greffons, fs::perms::owner_all);
    fs::copy_file(KORVO_GREFFON_ESSAI, greffons / "libConvBaseEssai.so");
    fs::permissions(greffons / "libConvBaseEssai.so", fs::perms::owner_all | fs::perms::group_read |
                                                          fs::perms::group_exec | fs::perms::others_read |
                                                          fs::perms::others_exec);
    TConvertisseursBase::DefinirDossier(greffons.string());
    // The older image: a current file behind the plug-in's mark.
    std::ifstream source(kDossierConvertisseurs + "/ecole.zek", std::ios::binary);
    std::string image{std::istreambuf_iterator<char>(source), {}};
    std::ofstream(ancien, std::ios::binary) << std::string("ANCIEN1", 8) << image;
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
  }
  ~ConvertisseursBase() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TConvertisseursBase::DefinirDossier({});
    TConvertisseursBase::DefinirFichierSupplementaire({});
  }
  size_t LignesRefus() const {
    size_t n = 0;
    for (const auto& e : journaux->Evenements) n += e.Information.find("refusé") != std::string::npos;
    return n;
  }
  DossierTemporaire dossier;
  fs::path greffons = dossier / "programme";
  std::string ancien = (dossier / "ancienne.zek").string();
  TProprio<TJournauxEssai> journaux = korvo::CreerProprio<TJournauxEssai>();
};

TEST_F(ConvertisseursBase, ImageAncienneConvertieAvantLecture) {
  TBaseEcole base;
  EXPECT_FALSE(base.LireFichier(ancien, GOF_LectureSeule));
  EXPECT_EQ(base.Classes->Nombre(), 2u);
  EXPECT_EQ(base.Eleves->Nombre(), 2u);
  EXPECT_EQ(LignesRefus(), 0u);
  // A current file is read as it is: the plug-in does not take it.
  TBaseEcole courante;
  EXPECT_FALSE(courante.LireFichier(kDossierConvertisseurs + "/ecole.zek", GOF_LectureSeule));
  EXPECT_EQ(courante.Classes->Nombre(), 2u);
}

TEST_F(ConvertisseursBase, DossierModifiableParLeGroupeRefuse) {
  fs::permissions(greffons, fs::perms::group_write, fs::perm_options::add);
  TBaseEcole base;
  EXPECT_ANY_THROW((void)base.LireFichier(ancien, GOF_LectureSeule));
  EXPECT_EQ(LignesRefus(), 1u);
  EXPECT_EQ(base.Classes->Nombre(), 0u);
}

TEST_F(ConvertisseursBase, FichierSupplementaireVerifieDeMeme) {
  fs::remove(greffons / "libConvBaseEssai.so");
  // Named on the command line: a symbolic link is not a regular file.
  fs::create_symlink(KORVO_GREFFON_ESSAI, greffons / "lien.so");
  TConvertisseursBase::DefinirFichierSupplementaire((greffons / "lien.so").string());
  EXPECT_EQ(TConvertisseursBase::Candidats(), (std::vector<std::string>{(greffons / "lien.so").string()}));
  EXPECT_FALSE(TConvertisseursBase::Convertir(ancien));
  EXPECT_EQ(LignesRefus(), 1u);
  // A regular file there is taken.
  fs::remove(greffons / "lien.so");
  fs::copy_file(KORVO_GREFFON_ESSAI, greffons / "lien.so");
  fs::permissions(greffons / "lien.so", fs::perms::owner_all);
  std::optional<std::vector<uint8_t>> converti = TConvertisseursBase::Convertir(ancien);
  ASSERT_TRUE(converti);
  EXPECT_EQ(converti->size(), fs::file_size(ancien) - 8);
}

}  // namespace
}  // namespace korvo::tests
