// The server program's test build as the controller's data server, both real processes: killed (SIGKILL) while it
// reads its base, it is started again, launched again at the controller and served, its base file whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "ProgrammeServeurEssai.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

// Whether the process holds the file open.
bool FichierOuvertPar(pid_t pid, const fs::path& fichier) {
  std::error_code e;
  const fs::path cible = fs::canonical(fichier, e);
  for (const auto& entree : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", e)) {
    std::error_code lien;
    if (fs::read_symlink(entree.path(), lien) == cible) return true;
  }
  return false;
}

TEST(ProgrammeServeurControleur, TueEnChargementDeLaBasePuisRelanceEtServi) {
  // A planning large enough for its reading to be caught.
  TProgrammeServeur p("Lycée", 2000);
  const std::set<uint32_t> cours = CoursDuFichier(p.Base());
  ASSERT_FALSE(cours.empty());
  ASSERT_TRUE(p.Commencer(p.Base())) << p.Journal();
  // Loading: the base file open, not yet served.
  bool enChargement = false;
  const auto limite = std::chrono::steady_clock::now() + 60s;
  while (!enChargement && std::chrono::steady_clock::now() < limite && !fs::exists(p.Pret())) {
    enChargement = FichierOuvertPar(p.Pid, p.Base());
    if (!enChargement) std::this_thread::sleep_for(2ms);
  }
  ASSERT_TRUE(enChargement) << p.Journal();
  EXPECT_FALSE(fs::exists(p.Pret()));
  kill(p.Pid, SIGKILL);
  const TFinEnfant fin = AttendreEnfant(p.Pid, 10s);
  p.Pid = 0;
  ASSERT_TRUE(fin.Fini);
  EXPECT_TRUE(WIFSIGNALED(fin.Statut));

  // Started again: launched again at the controller (the killed one let go) and served from the same file.
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(CoursDuFichier(p.Base()), cours);
}

}  // namespace
}  // namespace korvo::tests
