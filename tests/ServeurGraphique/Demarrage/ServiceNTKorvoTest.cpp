// The data server as a systemd service: the switch table, the notify protocol on a datagram socket given as
// NOTIFY_SOCKET (in process and against the program), the unit of a data server checked by systemd-analyze, and the
// publication check against a systemctl double first on PATH.
#include "ClePlanningEssai.h"
#include "ServeurGraphique/Demarrage/ServiceNTKorvo.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CommunProduits/ConfigAdmin/ExecutionProgramme.h"
#include "CommunProduits/ConfigAdmin/ServiceControlManager.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "ProcessusEnfant.h"
#include "ServeurGraphique/Demarrage/ControleurServiceNT.h"
#include "SocketNotificationEssai.h"
#include "bases/TypesServeur.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/I_MachineAEtatsServeurZK.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

// The program's own planning key, so that no other test's data server holds its instance name.
constexpr const char* CleProgramme = "{3C1D5E2A-7F40-4B9E-9D21-A86C3F0B5E17}";

void Arguments(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "zekora-serveur");
  TCmdLine::DefinirArguments(std::move(arguments));
}

using tests::SocketNotification;

class ServicesNTEssai : public TObjetInterfacable, public virtual IParametresServicesNT {
  KORVO_CLASSE(ServicesNTEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresServicesNT)
 public:
  ServicesNTEssai() : TObjetInterfacable(true) {}
  std::string GetNomService() override { return "KorvoServeurA"; }
  std::string GetTitreService() override { return "Korvo - A"; }
  std::string GetDescriptionService() override { return "A"; }
  std::string GetLigneDeCommande() override { return std::string("-Serveur ") + kClePlanningEssai; }
  std::string GetGroupe() override { return ""; }
  std::vector<std::string> GetDependances() override { return {}; }
};

class ServiceNTKorvo : public testing::Test {
 protected:
  // No instance left by an earlier test's data server.
  void SetUp() override { TSingletonServiceNTKorvo::SignalerFinApplicationAuServiceControlManager(); }
  void TearDown() override {
    TSingletonServiceNTKorvo::SignalerFinApplicationAuServiceControlManager();
    TCmdLine::DefinirArguments({"zekora-serveur"});
  }
};

TEST_F(ServiceNTKorvo, LeCommutateurSvcSousToutesSesFormes) {
  struct Cas {
    std::vector<std::string> Arguments;
    bool Lance;
  };
  for (const Cas& c : {Cas{{"-svc"}, true}, Cas{{"/SVC"}, true}, Cas{{"-Svc"}, true}, Cas{{"svc"}, false},
                       Cas{{"-Serveur", kClePlanningEssai, "/sVc"}, true}, Cas{{"-svcx"}, false}, Cas{{}, false}}) {
    Arguments(c.Arguments);
    // Without an instance the lookup on the spot, then the instance's own (looked up once, at creation).
    EXPECT_EQ(TSingletonServiceNTKorvo::EstLance(), c.Lance) << testing::PrintToString(c.Arguments);
    TSingletonServiceNTKorvo::Demarrer(TRef<IParametresServicesNT>());
    Arguments({});
    EXPECT_EQ(TSingletonServiceNTKorvo::EstLance(), c.Lance) << testing::PrintToString(c.Arguments);
    TSingletonServiceNTKorvo::SignalerFinApplicationAuServiceControlManager();
  }
}

TEST_F(ServiceNTKorvo, PretEtatsEtUnSeulArretSurLeProtocoleDeNotification) {
  SocketNotification socket;
  TGestionnaireInvocateursMultiples evenements;
  Arguments({"-Serveur", kClePlanningEssai, "-svc"});
  TSingletonServiceNTKorvo::Demarrer(CreerRef<ServicesNTEssai>(), &evenements);
  ASSERT_NE(TSingletonServiceNTKorvo::Instance(), nullptr);
  EXPECT_TRUE(TSingletonServiceNTKorvo::Instance()->SousGestionnaire());
  const auto changer = [&](TypeEtatZkServeur ancien, TypeEtatZkServeur nouveau) {
    InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(evenements)
        ->Invoquer(TEvenementChangementEtatMachineAEtatsServeurZK{nullptr, ancien, nouveau});
  };
  changer(EHS_DeconnecteDuControleur, EHS_ControleurTrouve);
  TSingletonServiceNTKorvo::SignalerDemarrageTermine();
  TSingletonServiceNTKorvo::SignalerDemarrageTermine();
  changer(EHS_ServeurInactif, EHS_ServeurActif);
  TSingletonServiceNTKorvo::SetStatutArretEnCours();
  TSingletonServiceNTKorvo::SetStatutArretEnCours();
  changer(EHS_ServeurActif, EHS_ServeurInactif);
  TSingletonServiceNTKorvo::SignalerFinApplicationAuServiceControlManager();
  const std::vector<std::string> attendus{"STATUS=" + TexteEtatZkServeur(EHS_ControleurTrouve), "READY=1",
                                          "STATUS=" + TexteEtatZkServeur(EHS_ServeurActif), "STOPPING=1"};
  EXPECT_EQ(socket.Lire(), attendus);
  // The instance gone, its subscription went with it.
  changer(EHS_ServeurInactif, EHS_ServeurActif);
  EXPECT_TRUE(socket.Lire().empty());
}

TEST_F(ServiceNTKorvo, HorsDuGestionnaireOuSansLeCommutateurRienNEstEnvoye) {
  for (bool svc : {true, false}) {
    SocketNotification socket;
    if (svc) unsetenv("NOTIFY_SOCKET");
    Arguments(svc ? std::vector<std::string>{"-svc"} : std::vector<std::string>{});
    TGestionnaireInvocateursMultiples evenements;
    TSingletonServiceNTKorvo::Demarrer(CreerRef<ServicesNTEssai>(), &evenements);
    EXPECT_FALSE(TSingletonServiceNTKorvo::Instance()->SousGestionnaire());
    TSingletonServiceNTKorvo::SignalerDemarrageTermine();
    InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(evenements)
        ->Invoquer(TEvenementChangementEtatMachineAEtatsServeurZK{nullptr, EHS_ServeurInactif, EHS_ServeurActif});
    TSingletonServiceNTKorvo::SetStatutArretEnCours();
    EXPECT_TRUE(socket.Lire().empty()) << svc;
    TSingletonServiceNTKorvo::SignalerFinApplicationAuServiceControlManager();
  }
}

TEST_F(ServiceNTKorvo, LeProgrammeSousSystemd) {
  SocketNotification socket;
  tests::DossierTemporaire dossier;
  setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (dossier / "communes").c_str(), 1);
  setenv("KORVO_DOSSIER_EXECUTION", (dossier / "execution").c_str(), 1);
  pid_t serveur = tests::LancerProgramme(KORVO_PROGRAMME_ZEKORA_SERVEUR, {"-Serveur", CleProgramme, "-svc"},
                                         dossier / "erreurs.txt");
  unsetenv("KORVO_DOSSIER_EXECUTION");
  unsetenv("KORVO_DOSSIER_DONNEES_COMMUNES");
  ASSERT_NE(serveur, 0);
  // Only the program's own messages, as under the manager.
  socket.Emetteur(serveur);
  std::vector<std::string> lus;
  const auto erreurs = [&] {
    std::ifstream f(dossier / "erreurs.txt");
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  ASSERT_TRUE(socket.Attendre("READY=1", std::chrono::seconds(60), lus)) << testing::PrintToString(lus) << erreurs();
  // Then the state machine's states: without a controller it goes looking for one, each state told by its text.
  const auto estStatut = [](const std::string& m) { return m.rfind("STATUS=", 0) == 0; };
  const auto statuts = [&] { return std::count_if(lus.begin(), lus.end(), estStatut); };
  for (const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       statuts() == 0 && std::chrono::steady_clock::now() < fin;)
    for (const std::string& m : socket.Lire(std::chrono::milliseconds(100))) lus.push_back(m);
  EXPECT_GT(statuts(), 0) << testing::PrintToString(lus) << erreurs();
  std::vector<std::string> textes;
  for (int e = EHS_SuspendreRecherche; e <= EHS_ServeurActif; ++e)
    if (NomEtatZkServeur(static_cast<TypeEtatZkServeur>(e)).rfind("EHS_?", 0) != 0)
      textes.push_back("STATUS=" + TexteEtatZkServeur(static_cast<TypeEtatZkServeur>(e)));
  for (const std::string& m : lus)
    if (estStatut(m)) EXPECT_NE(std::find(textes.begin(), textes.end(), m), textes.end()) << m;
  const auto premier = std::find_if(lus.begin(), lus.end(), estStatut);
  if (premier != lus.end()) EXPECT_EQ(*premier, "STATUS=" + TexteEtatZkServeur(EHS_EnRechercheDuControleur));
  // Stopped twice: one STOPPING=1, the second signal dropped during the tear-down, exit 0.
  ::kill(serveur, SIGTERM);
  ASSERT_TRUE(socket.Attendre("STOPPING=1", std::chrono::seconds(30), lus)) << testing::PrintToString(lus);
  ::kill(serveur, SIGTERM);
  const tests::TFinEnfant fin = tests::AttendreEnfant(serveur);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << fin.Statut;
  for (const std::string& m : socket.Lire()) lus.push_back(m);
  EXPECT_EQ(std::count(lus.begin(), lus.end(), "STOPPING=1"), 1) << testing::PrintToString(lus);
  EXPECT_EQ(std::count(lus.begin(), lus.end(), "READY=1"), 1) << testing::PrintToString(lus);
  EXPECT_EQ(lus.back(), "STOPPING=1") << testing::PrintToString(lus);
  // READY first, every state after it.
  EXPECT_EQ(std::find_if(lus.begin(), lus.end(), estStatut) - std::find(lus.begin(), lus.end(), "READY=1"), 1)
      << testing::PrintToString(lus);
}

TEST_F(ServiceNTKorvo, LUniteDuServeurDeDonneesPasseSystemdAnalyze) {
  tests::DossierTemporaire dossier;
  ServicesNTEssai parametres;
  TDefinitionServiceKorvo definition{parametres.GetNomService(),
                                     parametres.GetTitreService(),
                                     parametres.GetDependances(),
                                     parametres.GetGroupe(),
                                     parametres.GetLigneDeCommande() + " -svc",
                                     parametres.GetDescriptionService(),
                                     KORVO_PROGRAMME_ZEKORA_SERVEUR,
                                     "root",
                                     dossier.Chemin()};
  std::string unite;
  ASSERT_TRUE(TServiceControlManager::TexteUnite(definition, unite));
  EXPECT_NE(unite.find("Type=notify"), std::string::npos) << unite;
  EXPECT_NE(unite.find(KORVO_PROGRAMME_ZEKORA_SERVEUR), std::string::npos) << unite;
  const fs::path fichier = dossier / "KorvoServeurA.service";
  std::ofstream(fichier) << unite;
  const TResultatProgramme r = ExecuterProgramme({"systemd-analyze", "verify", fichier.string()});
  ASSERT_TRUE(r.Lance) << "systemd-analyze is missing (scripts/install-deps)";
  EXPECT_EQ(r.CodeSortie, 0) << r.Sortie << unite;
}

TEST_F(ServiceNTKorvo, LaPublicationEstRefuseeDuBureauQuandLUniteEstInstallee) {
  // A systemctl in front of PATH that knows the units whose file is in its folder.
  tests::DossierTemporaire dossier;
  const fs::path script = dossier / "systemctl";
  std::ofstream(script) << "#!/bin/sh\nfor u in \"$@\"; do :; done\nif [ -f '" << dossier.Chemin().string()
                        << "/'\"$u\" ]; then echo LoadState=loaded; else echo LoadState=not-found; fi\n"
                           "echo ActiveState=inactive\n";
  fs::permissions(script, fs::perms::owner_all);
  const std::string chemin = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  setenv("PATH", (dossier.Chemin().string() + ":" + chemin).c_str(), 1);
  TGestionnaireInvocateursMultiples evenements;
  const auto activer = [&]() -> std::string {
    TContexteActivation contexte;
    try {
      InvocateurEvenement<TEvenementQueryActivation>(evenements)
          ->Invoquer(TEvenementQueryActivation{nullptr, contexte});
    } catch (const EErreurMiseEnServiceServiceNTPresent& e) {
      return e.what();
    }
    return "publié";
  };
  {
    TRef<TControleurServiceNTServeurTCP> controle(CreerRef<TControleurServiceNTServeurTCP>(evenements));
    struct Cas {
      bool Unite;
      bool Svc;
      const char* Attendu;
    };
    for (const Cas& c : {Cas{false, false, "publié"},
                         Cas{true, false, "Un service NT est déclaré pour ce Serveur. Démarrer le Service NT !"},
                         Cas{true, true, "publié"}, Cas{false, true, "publié"}}) {
      if (c.Unite)
        std::ofstream(dossier / "KorvoServeurA.service") << "[Unit]\n";
      else
        fs::remove(dossier / "KorvoServeurA.service");
      Arguments(c.Svc ? std::vector<std::string>{"-Serveur", kClePlanningEssai, "-svc"}
                      : std::vector<std::string>{"-Serveur", kClePlanningEssai});
      TSingletonServiceNTKorvo::Demarrer(CreerRef<ServicesNTEssai>());
      EXPECT_EQ(TSingletonServiceNTKorvo::EstInstalle(), c.Unite);
      EXPECT_EQ(activer(), c.Attendu) << c.Unite << c.Svc;
    }
  }
  // Released: no longer subscribed.
  EXPECT_EQ(activer(), "publié");
  setenv("PATH", chemin.c_str(), 1);
}

}  // namespace
}  // namespace korvo
