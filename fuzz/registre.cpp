// The registry file as the registry layer reads it back: damaged lines are skipped, never a crash.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/RegistrePlateforme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const std::filesystem::path dossier = [] {
    std::string modele = (std::filesystem::temp_directory_path() / "fuzz_registre_XXXXXX").string();
    const char* d = ::mkdtemp(modele.data());
    ::setenv("KORVO_DOSSIER_CONFIGURATION", d ? d : "/tmp", 1);
    return std::filesystem::path(d ? d : "/tmp");
  }();
  {
    std::ofstream f(dossier / "registre", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  }
  using korvo::plateforme::TRacineRegistre;
  std::string valeur;
  korvo::plateforme::LireValeurRegistre(TRacineRegistre::UtilisateurCourant, "Software\\Korvo", "Valeur", valeur);
  korvo::plateforme::CleRegistreExiste(TRacineRegistre::UtilisateurCourant, "Software");
  return 0;
}
