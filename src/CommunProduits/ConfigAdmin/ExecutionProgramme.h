// Running a program of PATH with its arguments as an argv array (never through a shell): its exit code and
// standard output. Used for systemctl, pkexec and the elevated copy of the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvo {

class IAttenteRetourAsynchrone;

struct TResultatProgramme {
  // False when the program could not be started (not found, no process); CodeSortie is then -1.
  bool Lance = false;
  // The exit code, or 128 + the signal that ended it.
  int CodeSortie = -1;
  std::string Sortie;
  // The error output, when kept.
  std::string Erreurs;
};

// Runs AArguments[0] (searched in PATH) with the rest as its arguments and waits for it; the standard output is
// kept when AGarderSortie, the error output when AGarderErreurs, else each is inherited. The child starts with no
// blocked signal. With a waiter, the main thread keeps handling its messages while the program runs (the waiter's own
// exception, an interruption, goes through). A command line's arguments: separated by blanks, double quotes grouping
// blanks into one argument (and removed).
std::vector<std::string> DecouperArguments(std::string_view ALigne);

TResultatProgramme ExecuterProgramme(const std::vector<std::string>& AArguments, bool AGarderSortie = true,
                                     IAttenteRetourAsynchrone* AAttente = nullptr, bool AGarderErreurs = false);

}  // namespace korvo
