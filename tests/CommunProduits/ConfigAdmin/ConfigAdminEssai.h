// Support of the configuration helper's suites: a systemctl double first on PATH (its calls recorded, one line
// each with the arguments separated by tabs; `show` answering the state scripted for a unit, else "inactive" for a
// unit present in the units folder and "not-found" otherwise), the environment that sends units to a temporary
// folder, and the run of a case as nobody in a child (CI runs as root).
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "ProcessusEnfant.h"
#include "VariableEnvironnementEssai.h"

namespace korvo::tests {

inline std::string LireTexte(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

inline void EcrireTexte(const std::filesystem::path& chemin, const std::string& texte) {
  std::ofstream(chemin, std::ios::binary) << texte;
}

class SystemctlDouble {
 public:
  explicit SystemctlDouble(const std::filesystem::path& racine)
      : FRacine(racine),
        FUnites((std::filesystem::create_directories(racine / "unites"), racine / "unites")),
        FChemin("PATH",
                (racine / "bin").string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")),
        FDossierUnites("KORVO_DOSSIER_UNITES_SYSTEMD", FUnites.string()),
        FProgramme("KORVO_PROGRAMME_SERVICE", "/usr/lib/zekora/zekora-serveur"),
        FDonnees("KORVO_DOSSIER_DONNEES_COMMUNES", "/var/lib/korvo") {
    std::filesystem::create_directories(racine / "bin");
    std::filesystem::create_directories(racine / "etats");
    const std::filesystem::path script = racine / "bin" / "systemctl";
    EcrireTexte(
        script,
        "#!/bin/sh\n"
        "r='" +
            racine.string() +
            "'\n"
            "ligne=''\n"
            "for a in \"$@\"; do ligne=\"$ligne$a\t\"; done\n"
            "printf '%s\\n' \"$ligne\" >> \"$r/appels\"\n"
            "[ -f \"$r/echec\" ] && exit 1\n"
            "if [ \"$1\" = show ]; then\n"
            "  for u in \"$@\"; do :; done\n"
            "  if [ -f \"$r/etats/$u\" ]; then echo LoadState=loaded; echo ActiveState=$(cat \"$r/etats/$u\");\n"
            "  elif [ -f \"$r/unites/$u\" ]; then echo LoadState=loaded; echo ActiveState=inactive;\n"
            "  else echo LoadState=not-found; echo ActiveState=inactive; fi\n"
            "fi\n"
            "exit 0\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                             std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                             std::filesystem::perms::others_exec);
  }
  const std::filesystem::path& Unites() const { return FUnites; }
  // "active", "activating", ... for `show`; empty removes the scripted state.
  void SetEtat(const std::string& unite, const std::string& etat) {
    if (etat.empty())
      std::filesystem::remove(FRacine / "etats" / unite);
    else
      EcrireTexte(FRacine / "etats" / unite, etat + "\n");
  }
  // Every call fails (exit code 1) while set.
  void SetEchec(bool echec) {
    if (echec)
      EcrireTexte(FRacine / "echec", "");
    else
      std::filesystem::remove(FRacine / "echec");
  }
  std::vector<std::string> Appels() const {
    std::vector<std::string> appels;
    std::istringstream lignes(LireTexte(FRacine / "appels"));
    for (std::string l; std::getline(lignes, l);) {
      if (!l.empty() && l.back() == '\t') l.pop_back();
      appels.push_back(l);
    }
    return appels;
  }
  void OublierAppels() { std::filesystem::remove(FRacine / "appels"); }

 private:
  std::filesystem::path FRacine;
  std::filesystem::path FUnites;
  VariableEnvironnement FChemin, FDossierUnites, FProgramme, FDonnees;
};

inline constexpr const char* VariableEnfantNobody = "KORVO_ESSAI_COMME_NOBODY";

inline bool EstEnfantNobody() { return std::getenv(VariableEnfantNobody) != nullptr; }

// In the child: becomes nobody (groups, then gid, then uid); false when that failed.
inline bool DevenirNobody() {
  if (geteuid() != 0) return true;
  const passwd* p = getpwnam("nobody");
  if (!p) return false;
  return setgroups(0, nullptr) == 0 && setgid(p->pw_gid) == 0 && setuid(p->pw_uid) == 0 && geteuid() != 0;
}

// Runs the current case again as nobody in a child, whose assertions make its exit status; as a plain user, runs
// `corps` here. `corps` gets a folder of its own, writable by whoever runs it.
template <class F>
void ExecuterSansDroits(F corps) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (EstEnfantNobody() || geteuid() != 0) {
    // The folder is made before the rights go, in the first temporary folder that everyone may use (the system's
    // /tmp is not always open to others), and given to nobody.
    std::string modele;
    for (const char* base : {"/tmp", "/var/tmp", "/dev/shm"}) {
      struct stat s {};
      if (stat(base, &s) == 0 && (s.st_mode & S_IWOTH) && (s.st_mode & S_IXOTH)) {
        modele = std::string(base) + "/korvo-nobody-XXXXXX";
        break;
      }
    }
    ASSERT_FALSE(modele.empty()) << "no temporary folder open to others";
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    const std::filesystem::path dossier(modele);
    if (geteuid() == 0) {
      const passwd* p = getpwnam("nobody");
      ASSERT_NE(p, nullptr);
      ASSERT_EQ(chown(modele.c_str(), p->pw_uid, p->pw_gid), 0);
    }
    ASSERT_TRUE(DevenirNobody());
    ASSERT_NE(geteuid(), 0u);
    corps(dossier);
    std::error_code e;
    std::filesystem::remove_all(dossier, e);
    return;
  }
  const std::string test = std::string(info->test_suite_name()) + "." + info->name();
  const pid_t pid = RelancerTest(test, std::string(VariableEnfantNobody) + "=1");
  ASSERT_GT(pid, 0);
  const TFinEnfant fin = AttendreEnfant(pid);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << "the case failed as nobody";
}

}  // namespace korvo::tests
