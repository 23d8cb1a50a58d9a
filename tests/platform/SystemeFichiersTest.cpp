// The file seam: the system's calls by default, another in place while a test needs it.
#include "platform/SystemeFichiers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"

namespace korvo::plateforme {
namespace {

// Refuses every flush.
class TForcagesRefuses : public ISystemeFichiers {
 public:
  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override {
    return SystemeFichiersReel().Ouvrir(chemin, drapeaux, mode);
  }
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override {
    return SystemeFichiersReel().Ecrire(fd, octets, taille, position);
  }
  int Forcer(int, bool) override { return Refus(); }
  int Tronquer(int fd, off_t taille) override { return SystemeFichiersReel().Tronquer(fd, taille); }
  int Renommer(const std::string& source, const std::string& cible) override {
    return SystemeFichiersReel().Renommer(source, cible);
  }
  int ForcerDossier(const std::string&) override { return Refus(); }

 private:
  static int Refus() {
    errno = EIO;
    return -1;
  }
};

TEST(SystemeFichiers, AppelsDuSystemeOuDeLInjecteurEnPlace) {
  tests::DossierTemporaire dossier;
  const std::string chemin = (dossier / "a.bin").string();
  ISystemeFichiers& s = SystemeFichiers();
  EXPECT_EQ(&s, &SystemeFichiersReel());
  const int fd = s.Ouvrir(chemin, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(s.Ecrire(fd, "abcdef", 6, 2), 6);
  EXPECT_EQ(s.Forcer(fd, false), 0);
  EXPECT_EQ(s.Tronquer(fd, 5), 0);
  EXPECT_EQ(s.Forcer(fd, true), 0);
  close(fd);
  EXPECT_EQ(s.Renommer(chemin, (dossier / "b.bin").string()), 0);
  EXPECT_EQ(s.ForcerDossier(DossierDe(chemin)), 0);
  std::ifstream lu(dossier / "b.bin", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), std::string("\0\0abc", 5));
  EXPECT_EQ(s.ForcerDossier((dossier / "absent").string()), -1);
  EXPECT_EQ(DossierDe("nu.zek"), ".");

  TForcagesRefuses refus;
  EXPECT_EQ(DefinirSystemeFichiers(&refus), nullptr);
  EXPECT_EQ(&SystemeFichiers(), &refus);
  EXPECT_EQ(SystemeFichiers().ForcerDossier(dossier.Chemin().string()), -1);
  EXPECT_EQ(errno, EIO);
  EXPECT_EQ(DefinirSystemeFichiers(nullptr), &refus);
  EXPECT_EQ(&SystemeFichiers(), &SystemeFichiersReel());
}

}  // namespace
}  // namespace korvo::plateforme
