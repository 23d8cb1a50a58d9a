// Runs one test of the current test binary again in a child process, with one more environment variable:
// how tests put a second process (a signal target, a concurrent writer, a lock holder) on the stage.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvo::tests {

// Starts "/proc/self/exe --gtest_filter=<test>" with the parent's environment plus `variable` ("NAME=value").
// The child starts with no blocked signal and SIGTERM and SIGINT acting by default, whatever the parent listens to.
// Answers the child's pid, or 0 when it could not be started.
pid_t RelancerTest(std::string_view test, const std::string& variable);

// How a child ended. Fini is false when it had not ended by the deadline (it is then killed and reaped) or could not
// be waited for; Message then says which, for the failed assertion.
struct TFinEnfant {
  bool Fini = false;
  int Statut = 0;  // as waitpid gives it
  std::string Message;
};

// Waits for the child `pid` to end, at most `delai`: a hung child becomes a failure with a message, not a hung test.
TFinEnfant AttendreEnfant(pid_t pid, std::chrono::milliseconds delai = std::chrono::seconds(60));

// Starts a program with its arguments, its standard error appended to `erreurs` and its standard output to `sortie`
// (empty: inherited); the child is killed when the test process dies and starts, as RelancerTest's, with no blocked
// signal and SIGTERM and SIGINT acting by default. Answers its pid, or 0 when it could not be started.
pid_t LancerProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                      const std::filesystem::path& erreurs = {}, const std::filesystem::path& sortie = {});
// Polls `pret` every 20 ms for at most `delai`: true once it holds; false when the delay passed, or when the child
// ended first (`pid` then 0 and its exit status, or 128 + its signal, in `statut` when given).
bool AttendreProgrammePret(pid_t& pid, const std::function<bool()>& pret, std::chrono::milliseconds delai,
                           int* statut = nullptr);

// True when process `pid` holds the lock of a ".verrou" file in `dossier` (a program's instance lock: taken once it
// listens to termination signals, so a SIGTERM from then on stops it the normal way). Read from /proc/locks: probing
// with a lock of our own could make the program see its instance as taken.
bool VerrouInstanceTenu(const std::filesystem::path& dossier, pid_t pid);

}  // namespace korvo::tests
