// A small generated planning for the tests: the plannings' generator (KORVO_PROGRAMME_GENPLANNING, defined by the
// suite) run once per test process and size, its base read and saved with its backups off; and a base file read into
// a planning base.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "DossierTemporaire.h"
#include "ProcessusEnfant.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {

namespace fs = std::filesystem;

// Reads a base file and hands the base to `lire`; false when the file does not read. `enregistrer`: the base is then
// saved, as an operator does before serving a base whose file carries commands.
inline bool LireBaseDuFichier(const fs::path& chemin, bool enregistrer, const std::function<void(TBaseXiZK&)>& lire) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
  std::ignore = net->LireFichier(chemin.string(), enregistrer ? GOF_LectureEcritureExclusive : GOF_LectureSeule);
  if (!net->EstChargee()) return false;
  lire(*xi);
  if (enregistrer)
    if (TRef<IResultat> erreurs = net->Ecrire(); erreurs && erreurs->EstErreur())
      ADD_FAILURE() << TexteComplet(erreurs.get());
  net->Fermer();
  return true;
}

// The folder, made once per test process, where a small generated planning of `cours` courses waits to be copied
// (its backups off, see TProgrammeServeur): the program generates one in some 2 s under the sanitizers, and every
// fixture of a suite starts from one. Two copies differ from two generations only in the base's identifier and its
// dates. Empty when the generation failed (its failure then reported).
inline fs::path PlanningGenere(int cours) {
  struct TPlannings {
    std::unique_ptr<DossierTemporaire> Dossier = std::make_unique<DossierTemporaire>();
    pid_t Createur = getpid();
    std::map<int, fs::path> Faits;
    // A forked child that leaves through exit() leaves the folder to this process.
    ~TPlannings() {
      if (getpid() != Createur) std::ignore = Dossier.release();
    }
  };
  static TPlannings plannings;
  if (const auto it = plannings.Faits.find(cours); it != plannings.Faits.end()) return it->second;
  const fs::path dossier = *plannings.Dossier / std::to_string(cours);
  fs::create_directories(dossier);
  const fs::path base = dossier / "Lycée.zek", erreurs = dossier / "erreurs.txt";
  const TFinEnfant fin =
      AttendreEnfant(LancerProgramme(KORVO_PROGRAMME_GENPLANNING,
                                     {"--generer", base.string(), "--cours", std::to_string(cours)}, erreurs),
                     std::chrono::seconds(120));
  std::string sortie;
  {
    std::ifstream f(erreurs);
    sortie.assign(std::istreambuf_iterator<char>(f), {});
  }
  const bool fait = fin.Fini && WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0;
  EXPECT_TRUE(fait) << fin.Message << sortie;
  EXPECT_EQ(sortie.find("Avertissement"), std::string::npos) << sortie;
  if (!fait) return {};
  // Generated bases are backed up every hour by default: each backup records itself in the base (one commit and
  // one broadcast more), which a test crossing the hour would count. The tests of backups turn them on again.
  TCleInstallation::DefinirChemin(dossier / "Secrets" / "cle-installation");
  const bool relue = LireBaseDuFichier(base, true, [](TBaseXiZK& xi) {
    TypeParametresSauvegarde valeurs = xi.ParametresSauvegarde->Valeurs();
    valeurs.SauvegardeActive = false;
    xi.ParametresSauvegarde->RemplacerValeurs(valeurs);
  });
  TCleInstallation::DefinirChemin({});
  EXPECT_TRUE(relue);
  if (!relue) return {};
  return plannings.Faits[cours] = dossier;
}

}  // namespace korvo::tests
