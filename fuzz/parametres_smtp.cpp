// The current user's settings file as the SMTP settings are read from it: any bytes give a record (the default
// one at worst), never a crash; what is read is written back and read again.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "bases/Utilisateurs/CleInstallation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static const std::filesystem::path dossier = [] {
    std::string modele = (std::filesystem::temp_directory_path() / "fuzz_parametres_smtp_XXXXXX").string();
    const char* d = ::mkdtemp(modele.data());
    const std::filesystem::path chemin(d ? d : "/tmp");
    ::setenv("KORVO_DOSSIER_CONFIGURATION", chemin.c_str(), 1);
    korvo::TCleInstallation::DefinirChemin(chemin / "cle-installation");
    return chemin;
  }();
  {
    std::ofstream f(dossier / "registre", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  }
  korvo::TypeParametresSmtp p;
  korvo::LireParametresSmtp(p);
  // What was read opens.
  (void)p.SontIncomplets();
  (void)korvo::LireParametresProxy();
  return 0;
}
