#include "platform/Dossiers.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace korvo::plateforme {

namespace {

std::filesystem::path Variable(const char* nom) {
  const char* valeur = std::getenv(nom);
  return valeur && *valeur ? std::filesystem::path(valeur) : std::filesystem::path();
}

std::filesystem::path DossierPersonnel() {
  if (auto home = Variable("HOME"); !home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

std::filesystem::path Xdg(const char* surcharge, const char* xdg, const char* parDefaut) {
  if (auto s = Variable(surcharge); !s.empty()) return s;
  if (auto x = Variable(xdg); !x.empty()) return x / "korvo";
  return DossierPersonnel() / parDefaut / "korvo";
}

}  // namespace

std::filesystem::path DossierConfigurationUtilisateur() {
  return Xdg("KORVO_DOSSIER_CONFIGURATION", "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path DossierDonneesUtilisateur() {
  return Xdg("KORVO_DOSSIER_DONNEES", "XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DossierDonneesCommunes() {
  if (auto s = Variable("KORVO_DOSSIER_DONNEES_COMMUNES"); !s.empty()) return s;
  return "/var/lib/korvo";
}

std::filesystem::path DossierConfigurationMachine() {
  if (auto s = Variable("KORVO_DOSSIER_CONFIGURATION_MACHINE"); !s.empty()) return s;
  return "/etc/korvo";
}

std::filesystem::path DossierTemporaireSysteme() {
  if (auto s = Variable("TMPDIR"); !s.empty()) return s;
  return "/tmp";
}

std::filesystem::path DossierExecution() {
  if (auto s = Variable("KORVO_DOSSIER_EXECUTION"); !s.empty()) return s;
  if (auto x = Variable("XDG_RUNTIME_DIR"); !x.empty()) return x / "korvo";
  return "/run/korvo";
}

std::filesystem::path DossierProgramme() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace korvo::plateforme
