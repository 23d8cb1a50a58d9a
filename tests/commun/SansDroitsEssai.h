// The run of a test's case as nobody, in a child relaunched on that case (CI runs as root).
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ProcessusEnfant.h"

namespace korvo::tests {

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
