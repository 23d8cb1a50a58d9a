// The data-server program backs up the base it serves as the base's backup settings say: rotating ".sauv" files
// while in service, the last backup recorded in the base; backups per hour by the machine's debug options; the
// default folder under the data folder; a backup folder that cannot be written refuses the service.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"
#include "ProgrammeServeurEssai.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"

namespace korvo::tests {
namespace {

// The backup settings of a base file, written into it.
TypeParametresSauvegarde ParametresSauvegarde(const fs::path& base,
                                              const TypeParametresSauvegarde* nouveaux = nullptr) {
  InitialiserRequetesPlanning();
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK net(xi.get());
  std::ignore = net.LireFichier(base.string(), nouveaux ? GOF_LectureEcriture : GOF_LectureSeule);
  if (nouveaux) {
    xi->ParametresSauvegarde->RemplacerValeurs(*nouveaux);
    std::ignore = net.Ecrire();
  }
  TypeParametresSauvegarde valeurs = xi->ParametresSauvegarde->Valeurs();
  net.Fermer();
  return valeurs;
}

bool AttendreFichier(const fs::path& chemin, std::chrono::seconds delai) {
  const auto fin = std::chrono::steady_clock::now() + delai;
  std::error_code e;
  while (!fs::exists(chemin, e) && std::chrono::steady_clock::now() < fin)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return fs::exists(chemin, e);
}

TEST(SauvegardeProgramme, LaBaseServieEstSauvegardeeSelonSesParametres) {
  TProgrammeServeur p;
  // A backup every second.
  TypeParametresSauvegarde reglages;
  reglages.SauvegardeActive = true;
  reglages.FrequenceSauvegarde = 86400;
  reglages.RepertoireSauvegarde = (p.Dossier / "sauv").string();
  ParametresSauvegarde(p.Base(), &reglages);
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  EXPECT_TRUE(AttendreFichier(p.Dossier / "sauv" / "Lycée02.sauv", std::chrono::seconds(30))) << p.Journal();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_TRUE(fs::exists(p.Dossier / "sauv" / "Lycée01.sauv"));
  const TypeParametresSauvegarde apres = ParametresSauvegarde(p.Base());
  EXPECT_GE(apres.CompteurDerniereSauvegarde, 2);
  EXPECT_GT(apres.DateDerniereSauvegarde.Valeur(), 0);
}

// The debug switch "sauvegardeserveur.enminutes" from the machine's options file: the period's hours become minutes,
// so 1,440 backups a day (one a minute) become one a second: two of them well within the minute that would otherwise
// part them.
TEST(SauvegardeProgramme, SauvegardesEnMinutesParLeFichierDOptions) {
  TProgrammeServeur p;
  const fs::path configuration = p.Dossier / "configuration";
  fs::create_directories(configuration);
  std::ofstream(configuration / "Options ZK Debug_POD.xml")
      << "<Options><Boolean nom=\"sauvegardeserveur.enminutes\" val=\"-1\"/></Options>";
  TypeParametresSauvegarde reglages;
  reglages.SauvegardeActive = true;
  reglages.FrequenceSauvegarde = 1440;
  reglages.RepertoireSauvegarde = (p.Dossier / "sauv").string();
  ParametresSauvegarde(p.Base(), &reglages);
  setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", configuration.c_str(), 1);
  // Headless, the file is read unasked where the machine allows developer options.
  TRegistre().EcrireClef(CleRegistreUsageInterne, ValeurOptionsDeveloppeur, "1");
  const auto debut = std::chrono::steady_clock::now();
  const bool lance = p.Lancer(p.Base());
  unsetenv("KORVO_DOSSIER_CONFIGURATION_MACHINE");
  ASSERT_TRUE(lance) << p.Journal();
  EXPECT_TRUE(AttendreFichier(p.Dossier / "sauv" / "Lycée02.sauv", std::chrono::seconds(50))) << p.Journal();
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(55));
  EXPECT_TRUE(fs::exists(p.Dossier / "sauv" / "Lycée01.sauv"));
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_NE(
      p.Journal().find("Options modifiées par le fichier " + (configuration / "Options ZK Debug_POD.xml").string() +
                       " : sauvegardeserveur.enminutes = TRUE"),
      std::string::npos)
      << p.Journal();
}

TEST(SauvegardeProgramme, DossierParDefautEtDossierEnLectureSeule) {
  TProgrammeServeur p;
  // Backups on (as a new base has them) and no folder in the settings: the default one is made under the data folder
  // when the base goes in service.
  TypeParametresSauvegarde actives = ParametresSauvegarde(p.Base());
  actives.SauvegardeActive = true;
  ASSERT_TRUE(actives.RepertoireSauvegarde.empty());
  ParametresSauvegarde(p.Base(), &actives);
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  EXPECT_TRUE(fs::is_directory(p.DossierDonnees() / "Sauvegardes" / "Sauvegardes_Lycée")) << p.Journal();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  TypeParametresSauvegarde reglages = ParametresSauvegarde(p.Base());
  reglages.RepertoireSauvegarde = "/proc";
  ParametresSauvegarde(p.Base(), &reglages);
  EXPECT_FALSE(p.Lancer(p.Base()));
  EXPECT_NE(p.Journal().find("Le répertoire de destination de la sauvegarde automatique n'est pas accessible"),
            std::string::npos)
      << p.Journal();
}

}  // namespace
}  // namespace korvo::tests
