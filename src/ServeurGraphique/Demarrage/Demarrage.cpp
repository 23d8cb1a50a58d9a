#include "ServeurGraphique/Demarrage/Demarrage.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/InitialisationArchivages.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/CommutateurService.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/ReseauKorvo/CommandeVerificationBases.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "ServeurGraphique/Demarrage/ChoixApplication.h"
#include "ServeurGraphique/Demarrage/ModuleFenetres.h"
#include "bases/Bases.h"
#include "bases/NotificationsReseau.h"
#include "http/clientweb/ClientWeb.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/impression/SupExportICAL.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/verification/Verification.h"
#include "serveur/DictionnaireFlux.h"
#include "serveur/OrdresModeExclusif.h"

namespace korvo {

void InitialiserDemarrage() {
  UneSeuleFois([] {
    InitialiserFondation();
    InitialiserBases();
    InitialiserRequetesPlanning();
    InitialiserInvocationService();
    InitialiserNotificationsReseau();
    InitialiserProxiesDistants();
    InitialiserOrdresModeExclusif();
    InitialiserDictionnaireFlux();
    // The served bases' factories: verification and repairs, automatic tasks (backups, archives), the web client.
    InitialiserArchivagesEtSauvegardes();
    InitialiserVerification();
    InitialiserCommandeVerificationBases();
    InitialiserPlanningImportExport();
    EnregistrerExportICALAutomatique();
    InitialiserClientWeb();
  });
}

int32_t ExecuterProgrammeServeur(int argc, char** argv, const std::function<void(TApplicationKorvo&)>& preparation) {
  TCmdLine::DefinirArguments(std::vector<std::string>(argv, argv + argc));
  // The key names the data server's folders and its service's command line: refused before anything runs.
  if (std::string erreur; !VerifierCleServeurLigneCommande(erreur)) {
    std::fprintf(stderr, "%s\n", erreur.c_str());
    return CodeSortieCleInvalide;
  }
  // The service stops on SIGTERM: blocked before any thread starts, they reach only the main loop's signal watch, and
  // stay blocked after it so that a second SIGTERM while stopping does not cut the end of the process short.
  if (CommutateurService()) {
    sigset_t terminaison;
    sigemptyset(&terminaison);
    sigaddset(&terminaison, SIGTERM);
    sigaddset(&terminaison, SIGINT);
    pthread_sigmask(SIG_BLOCK, &terminaison, nullptr);
  }
  InitialiserDemarrage();
  // A windowed role: the windows module, loaded before the role is chosen and built; headless when it cannot be.
  static int argcQt = 0;
  argcQt = argc;
  if (std::string erreur; RoleFenetre() && !ChargerModuleFenetres(argcQt, argv, erreur))
    std::fprintf(stderr, "%s\n", Format(LireChaine(Demarrage_RS_FenetresIndisponibles), {erreur}).c_str());
  int32_t code = 0;
  try {
    TProprio<TApplicationKorvo> nonRetenue;
    TApplicationKorvo* application = ChoisirApplication(nonRetenue);
    if (preparation) preparation(*application);
    application->Run();
    code = CodeSortieApplication(*application);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    code = 1;
  }
  FinaliserFondation();
  return code;
}

}  // namespace korvo
