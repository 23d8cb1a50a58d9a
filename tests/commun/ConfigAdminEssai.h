// Support of the configuration helper's suites: a systemctl double first on PATH (its calls recorded, one line
// each with the arguments separated by tabs; `show` answering the state scripted for a unit, else "inactive" for a
// unit present in the units folder and "not-found" otherwise), the environment that sends units to a temporary
// folder, and the run of a case as nobody in a child (CI runs as root).
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "ProcessusEnfant.h"
#include "SansDroitsEssai.h"
#include "VariableEnvironnementEssai.h"

namespace korvo::tests {

inline std::string LireTexte(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

inline void EcrireTexte(const std::filesystem::path& chemin, const std::string& texte) {
  std::ofstream(chemin, std::ios::binary) << texte;
}

class SystemctlDouble {
 public:
  explicit SystemctlDouble(const std::filesystem::path& racine)
      : FRacine(racine),
        FUnites((std::filesystem::create_directories(racine / "unites"), racine / "unites")),
        FChemin("PATH",
                (racine / "bin").string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")),
        FDossierUnites("KORVO_DOSSIER_UNITES_SYSTEMD", FUnites.string()),
        FProgramme("KORVO_PROGRAMME_SERVICE", "/usr/lib/zekora/zekora-serveur"),
        FDonnees("KORVO_DOSSIER_DONNEES_COMMUNES", "/var/lib/korvo") {
    std::filesystem::create_directories(racine / "bin");
    std::filesystem::create_directories(racine / "etats");
    const std::filesystem::path script = racine / "bin" / "systemctl";
    EcrireTexte(
        script,
        "#!/bin/sh\n"
        "r='" +
            racine.string() +
            "'\n"
            "ligne=''\n"
            "for a in \"$@\"; do ligne=\"$ligne$a\t\"; done\n"
            "printf '%s\\n' \"$ligne\" >> \"$r/appels\"\n"
            "[ -f \"$r/echec\" ] && exit 1\n"
            "if [ \"$1\" = show ]; then\n"
            "  for u in \"$@\"; do :; done\n"
            "  if [ -f \"$r/etats/$u\" ]; then echo LoadState=loaded; echo ActiveState=$(cat \"$r/etats/$u\");\n"
            "  elif [ -f \"$r/unites/$u\" ]; then echo LoadState=loaded; echo ActiveState=inactive;\n"
            "  else echo LoadState=not-found; echo ActiveState=inactive; fi\n"
            "fi\n"
            "exit 0\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                             std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                             std::filesystem::perms::others_exec);
  }
  const std::filesystem::path& Unites() const { return FUnites; }
  // "active", "activating", ... for `show`; empty removes the scripted state.
  void SetEtat(const std::string& unite, const std::string& etat) {
    if (etat.empty())
      std::filesystem::remove(FRacine / "etats" / unite);
    else
      EcrireTexte(FRacine / "etats" / unite, etat + "\n");
  }
  // Every call fails (exit code 1) while set.
  void SetEchec(bool echec) {
    if (echec)
      EcrireTexte(FRacine / "echec", "");
    else
      std::filesystem::remove(FRacine / "echec");
  }
  std::vector<std::string> Appels() const {
    std::vector<std::string> appels;
    std::istringstream lignes(LireTexte(FRacine / "appels"));
    for (std::string l; std::getline(lignes, l);) {
      if (!l.empty() && l.back() == '\t') l.pop_back();
      appels.push_back(l);
    }
    return appels;
  }
  void OublierAppels() { std::filesystem::remove(FRacine / "appels"); }

 private:
  std::filesystem::path FRacine;
  std::filesystem::path FUnites;
  VariableEnvironnement FChemin, FDossierUnites, FProgramme, FDonnees;
};

}  // namespace korvo::tests
