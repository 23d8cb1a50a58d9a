// genplanning [seed]: builds the planning of the evaluation profile (the given seed instead of the profile's) and
// prints its statistics and the fingerprint of its tables; exits with 1 on a bad seed.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "platform/ThreadPrincipal.h"

int main(int argc, char** argv) {
  korvo::TProfilPlanning profil = korvo::TProfilPlanning::Evaluation();
  if (argc > 2) {
    std::fprintf(stderr, "usage: genplanning [graine]\n");
    return 1;
  }
  if (argc == 2) {
    char* fin = nullptr;
    profil.Graine = std::strtoull(argv[1], &fin, 10);
    if (fin == argv[1] || *fin != '\0') {
      std::fprintf(stderr, "genplanning: graine invalide : %s\n", argv[1]);
      return 1;
    }
  }
  try {
    korvo::InitialiserFondation();
    korvo::plateforme::EnregistrerThreadPrincipal();
    korvo::InitialiserRequetesPlanning();
    auto base = korvo::TBaseXiZK::Construire("genplanning", korvo::TRef<korvo::IGestionUtilisateurConnecte>());
    const korvo::TStatistiquesPlanning s = korvo::GenererPlanning(*base, profil);
    std::printf("%s\nempreinte %016" PRIx64 "\n", s.Texte().c_str(), korvo::EmpreintePlanning(*base));
    base.reset();
    korvo::FinaliserFondation();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "genplanning: %s\n", e.what());
    return 1;
  }
  return 0;
}
