// Fuzz target of the paths the web console sends: keyed paths ("|KEY|rest", first byte even) resolved below a managed
// folder that holds a symbolic link out, and upload names (first byte odd). A resolved path outside its folder, or a
// plain name with a separator, is a failure.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "bases/GestionnaireRepertoire.h"
#include "serveur/CheminsConsole.h"

namespace fs = std::filesystem;

namespace {

struct TContexte {
  fs::path Dossier = fs::temp_directory_path() / ("fuzz_chemins_console_" + std::to_string(::getpid()));
  korvo::TRef<korvo::TGestionnaireRepertoire> Repertoires{korvo::CreerRef<korvo::TGestionnaireRepertoire>(nullptr)};
  fs::path Racine;
  TContexte() {
    std::error_code ec;
    fs::create_directories(Dossier / "SAUVEGARDE" / "sous", ec);
    fs::create_directories(Dossier / "dehors", ec);
    fs::create_directory_symlink(Dossier / "dehors", Dossier / "SAUVEGARDE" / "lien", ec);
    Racine = fs::canonical(Dossier / "SAUVEGARDE");
    Repertoires->DefinirRepertoire("SAUVEGARDE", "CATSAUVEGARDES", true, Racine.string());
  }
};

TContexte& Contexte() {
  static TContexte contexte;
  return contexte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return 0;
  const std::string texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
  if (donnees[0] & 1) {
    if (korvo::EstNomFichierConsole(texte) &&
        (texte.find('/') != std::string::npos || texte.find('\\') != std::string::npos || texte == ".."))
      __builtin_trap();
    return 0;
  }
  TContexte& c = Contexte();
  std::string absolu;
  if (!korvo::EssayerResoudreCheminConsole(*c.Repertoires, texte, absolu)) return 0;
  std::error_code ec;
  const fs::path resolu = fs::weakly_canonical(absolu, ec);
  if (ec || std::mismatch(c.Racine.begin(), c.Racine.end(), resolu.begin(), resolu.end()).first != c.Racine.end())
    __builtin_trap();
  return 0;
}
