// The purge as the server runs it: the factory registered by InitialiserArchivagesEtSauvegardes, the
// application-state controller answering the purge request published after a backup.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "AttenteBoucle.h"
#include "CommunProduits/ArchivagesEtSauvegardes/InitialisationArchivages.h"
#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "serveur/ControleurEtatApplication.h"
#include "serveur/EvenementEtatApplication.h"
#include "serveur/FabriquesBaseServie.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

void FichierAge(const fs::path& chemin, int jours) {
  std::ofstream(chemin) << "sauvegarde";
  struct timespec temps[2];
  temps[0].tv_sec = temps[1].tv_sec = std::time(nullptr) - jours * 86400;
  temps[0].tv_nsec = temps[1].tv_nsec = 0;
  ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), temps, 0), 0);
}

TEST(PurgeParControleur, LaDemandeDePurgeSupprimeLesAnciennesSauvegardesDesAutresBases) {
  ASSERT_FALSE(GetExtensionInterface<IFabriqueAgentPurge>());
  InitialiserArchivagesEtSauvegardes();
  ASSERT_TRUE(GetExtensionInterface<IFabriqueAgentPurge>());
  tests::DossierTemporaire dossier;
  FichierAge(dossier / "Cours01.sauv", 5);
  FichierAge(dossier / "Cours02.sauv", 4);
  FichierAge(dossier / "Ancien01.sauv", 4);
  FichierAge(dossier / "Ancien02.sauv", 3);
  {
    TProprio<TKvServeurDonnees> serveur{CreerProprio<TKvServeurDonnees>()};
    TPublisher publisher;
    TRef<TControleurEtatApplication> controleur(CreerRef<TControleurEtatApplication>(
        static_cast<IServeur*>(serveur.get()), nullptr, [] { return std::string("Cours.zek"); }));
    controleur->Abonner(&publisher);
    PublierEvenementEtatApplication(publisher, ECA_PurgeRepertoireSauvegarde, {(dossier / "Cours.zek").string()});
    EXPECT_TRUE(tests::AttendreQue([&] { return !fs::exists(dossier / "Ancien01.sauv"); }, std::chrono::seconds(10)));
    controleur->Desabonner(&publisher);
  }
  // The controller's agent is gone with it, its thread joined.
  EXPECT_TRUE(fs::exists(dossier / "Cours01.sauv"));
  EXPECT_TRUE(fs::exists(dossier / "Cours02.sauv"));
  EXPECT_TRUE(fs::exists(dossier / "Ancien02.sauv"));
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueAgentPurge::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueTachesBaseServie::IID);
}

}  // namespace
}  // namespace korvo
