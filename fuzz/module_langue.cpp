// Language modules as they arrive from the update folder and from the disk: the input is a module file, or (by
// byte 0) the answer of the update server, its digest text and its module, both taken from the input. The update
// installs a module only when its digest matches and it reads whole within bounds; the installed file is then
// loaded and read into the translation dictionary. Whatever the bytes, nothing crashes, and a file that does not
// read as a module is never installed.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Traductions/ChangementDeLangue.h"
#include "Librairies/LibrairiesKorvo/Traductions/DictionnaireTraductions.h"
#include "Librairies/LibrairiesKorvo/Traductions/ModulesRessources.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Dossier() {
  static const fs::path dossier = [] {
    std::string modele = (fs::temp_directory_path() / "fuzz-module-XXXXXX").string();
    if (!::mkdtemp(modele.data())) __builtin_trap();
    return fs::path(modele);
  }();
  return dossier;
}

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Ecrire(const fs::path& chemin, std::string_view octets) {
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      .write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

std::string gEmpreinte, gModule;

const std::string kInstalle =
    "<CHAINES><chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1033</chaine></CHAINES>";

// The module on disk: loaded, read into a dictionary's pending table, then freed.
void Charger(const fs::path& fichier) {
  using namespace korvo;
  TModuleDeRessources module(fichier.string(), nullptr);
  const TypeHandleModule handle = module.Handle(true);
  if (!handle) return;
  TRef<TDictionnaireTraductions> dictionnaire(CreerRef<TDictionnaireTraductions>());
  dictionnaire->PreparerChangementDeLangue(handle);
  LibererModuleDonnees(handle);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Dossier();
  korvo::InitialiserFondation();
  korvo::TModuleDeRessources::SetTelechargeur([](const std::string& url, std::string& corps) {
    corps = url.ends_with(".md5") ? gEmpreinte : gModule;
    return true;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 1) return 0;
  const std::string_view octets(reinterpret_cast<const char*>(donnees + 1), taille - 1);
  const fs::path fichier = Dossier() / "ZkEN.lng";
  if (donnees[0] & 1) {
    Ecrire(fichier, octets);
    Charger(fichier);
    return 0;
  }
  // The server's answers: the module, and either its own digest (so the content decides) or the first 32 bytes.
  gModule = std::string(octets);
  gEmpreinte = (donnees[0] & 2) ? std::string(octets.substr(0, 32))
                                : EmpreinteMD5EnHexa(CalculerEmpreinteMD5(gModule.data(), gModule.size()));
  Ecrire(fichier, kInstalle);
  TModuleDeRessources module(fichier.string(), nullptr);
  const bool aJour = module.MettreAJourDepuis("http://serveur/langues/");
  const std::string installe = Lire(fichier);
  if (installe != kInstalle && (installe != gModule || !EstModuleTraductionsValide(installe))) __builtin_trap();
  if (aJour && installe == gModule) Charger(fichier);
  return 0;
}
