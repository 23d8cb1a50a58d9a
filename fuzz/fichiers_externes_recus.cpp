// Fuzz target of the external files a client sends with a base, applied below the roots of their genres in a
// temporary folder: refusals are expected; a crash, or a file written or deleted beside the base's folder, is not.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/GestionTransactionnelFichierExterne.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "platform/ThreadPrincipal.h"

namespace fs = std::filesystem;

namespace {

struct TContexte {
  fs::path Dossier = fs::temp_directory_path() / ("fuzz_fichiers_externes_" + std::to_string(::getpid()));
  std::unique_ptr<korvo::TBaseXiZK> Base{
      korvo::TBaseXiZK::Construire("Fuzz", korvo::TRef<korvo::IGestionUtilisateurConnecte>())};
  TContexte() {
    fs::create_directories(Dossier);
    std::ofstream(Dossier / "temoin") << "temoin";
    Base->XiFichierExterne->SetInstanciateurConfiguration(
        korvo::Creer<korvo::TInstanciateurConfigurationFichierExterneZK>(Base.get()).release());
    Base->XiFichierExterne->SetNomBase((Dossier / "Lycee.zek").string());
  }
};

TContexte& Contexte() {
  static TContexte contexte;
  return contexte;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserSchemaPlanning();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  TContexte& c = Contexte();
  try {
    korvo::TGestionTransactionnelFichierExterneServeur(c.Base.get(), c.Base->XiFichierExterne).Commit(donnees, taille);
  } catch (const std::exception&) {
  }
  // Only the base's associated folder may have changed.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(c.Dossier, ec)) {
    const std::string nom = e.path().filename().string();
    if (nom != "temoin" && nom != "Lycee") __builtin_trap();
  }
  std::ifstream temoin(c.Dossier / "temoin");
  std::string texte;
  temoin >> texte;
  if (texte != "temoin") __builtin_trap();
  fs::remove_all(c.Dossier / "Lycee", ec);
  return 0;
}
