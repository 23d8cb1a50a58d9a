// The server's key and certificate are written through temporary files that a planted link cannot redirect.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Links at the names the temporaries had before (the file's name + ".tmp") point at a victim: the key and the
// certificate are made, private, and the victim is untouched; no temporary is left behind.
TEST(ContexteTlsTemporaires, LiensPlantesJamaisSuivis) {
  tests::DossierTemporaire d;
  const fs::path dossier = d / "tls";
  fs::create_directory(dossier);
  const fs::path victime = d / "victime";
  std::ofstream(victime) << "intact";
  for (const char* nom : {kNomFichierCleServeur, kNomFichierCertificatServeur})
    fs::create_symlink(victime, dossier / (std::string(nom) + ".tmp"));

  const auto contexte = TContexteTls::Serveur(dossier);
  ASSERT_TRUE(contexte);
  EXPECT_EQ(Lire(victime), "intact");
  for (const char* nom : {kNomFichierCleServeur, kNomFichierCertificatServeur}) {
    struct stat st;
    ASSERT_EQ(::lstat((dossier / nom).c_str(), &st), 0) << nom;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << nom;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << nom;
  }
  EXPECT_NE(Lire(dossier / kNomFichierCleServeur).find("PRIVATE KEY"), std::string::npos);
  for (const auto& entree : fs::directory_iterator(dossier)) {
    const std::string n = entree.path().filename().string();
    EXPECT_TRUE(n == kNomFichierCleServeur || n == kNomFichierCertificatServeur || fs::is_symlink(entree.path()))
        << n << " left behind";
  }
  // Made again from the same folder: the same certificate.
  EXPECT_EQ(TContexteTls::Serveur(dossier)->EmpreinteCertificat(), contexte->EmpreinteCertificat());
}

}  // namespace
}  // namespace korvo
