#include "ServeurGraphique/Demarrage/ModuleFenetres.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace korvo {

namespace {

std::string Variable(const char* nom) {
  const char* valeur = std::getenv(nom);
  return valeur ? std::string(valeur) : std::string();
}

bool HorsEcran() {
  const std::string valeur = Variable(VariableFenetresHorsEcran);
  return !valeur.empty() && valeur != "0";
}

}  // namespace

bool RoleFenetre() { return HorsEcran() || !Variable("DISPLAY").empty() || !Variable("WAYLAND_DISPLAY").empty(); }

std::string CheminModuleFenetres() {
  if (std::string chemin = Variable("KORVO_MODULE_FENETRES"); !chemin.empty()) return chemin;
  std::error_code erreur;
  const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return (programme.parent_path() / NomModuleFenetres).string();
}

bool ChargerModuleFenetres(int& argc, char** argv, std::string& erreur) {
  static bool charge = false;
  if (charge) return true;
  if (HorsEcran()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string chemin = CheminModuleFenetres();
  // Kept for the life of the process: the module's objects are registered in the process's registry.
  void* module = dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* raison = dlerror();
    erreur = raison ? raison : chemin;
    return false;
  }
  using TEntree = int (*)(int*, char**);
  auto entree = reinterpret_cast<TEntree>(dlsym(module, EntreeModuleFenetres));
  if (!entree) {
    erreur = chemin + " : " + EntreeModuleFenetres + " absent";
    return false;
  }
  if (const int code = entree(&argc, argv); code != 0) {
    erreur = chemin + " : échec " + std::to_string(code);
    return false;
  }
  charge = true;
  return true;
}

}  // namespace korvo
