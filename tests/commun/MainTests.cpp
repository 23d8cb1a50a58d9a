// Shared main of the test executables: the thread that runs main() is the process's main thread.
#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Fondation.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  korvo::InitialiserFondation();
  const int resultat = RUN_ALL_TESTS();
  korvo::FinaliserFondation();
  return resultat;
}
