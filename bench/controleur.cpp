// The controller in a process of its own (this program started again with --processus-controleur: the controller's
// library, its loop and a bench order) and up to 50 data servers of this process over loopback TLS, each a TKvClient
// with its own copy of the user base:
// - Sujet/Propagation: one user renamed through a copy's remote user service (one transaction on the controller,
//   written to its file) until every copy has replayed the change;
// - Reference/Propagation: a copy asks the controller, by one request, to do the same the obvious way (a record
//   appended to a file and flushed, as the base's file is) and to broadcast an empty order to the same connections
//   (the same broadcast option), until every one has run it.
// At 1, 10 and 50 copies. The time a data server takes to log in (connect, TLS, identification, login with its
// credential, the whole user base received and loaded) is reported as the counters "login_ms", the mean over the
// copies connected so far, logged in one after the other, and "premier_login_ms", the first one (no TLS session or
// warm cache yet on either side).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Controleur/Controleur.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "Librairies/ReseauKorvo/OrdresEssai.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "bases/Bases.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "platform/BoucleEvenements.h"
#include "platform/RemplacementFichier.h"

using namespace korvo;

namespace korvo {

// The file the controller's bench order writes to (set in the controller's process).
std::string GFichierBanc;

// Sent by a data server and answered by the controller once it has done what a change of the user base does, the
// obvious way: a 96-byte record appended to a file of its data folder and flushed (as the base's file is), then an
// empty order broadcast to every logged connection that asked for the published base.
class TOrdreDiffusionBanc : public TRequeteReseau {
  KORVO_SERIALISABLE(TOrdreDiffusionBanc, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  void Executer() override {
    static const int fd = ::open(GFichierBanc.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const char enregistrement[96] = {};
    if (fd < 0 || ::write(fd, enregistrement, sizeof enregistrement) != sizeof enregistrement || ::fdatasync(fd) != 0)
      throw Exception("bench : écriture impossible");
    TRef<IInterlocuteur> diffusion = GetGestionnaireInterlocuteurs()->GetInterlocuteur(kInterlocuteurDiffusionTCP);
    auto ordre = CreerProprio<TTroisiemeOrdre>(diffusion.get());
    ordre->Envoyer(true, kOptionTousLoguesAvecBasePublieeDemandee);
  }
};

}  // namespace korvo

namespace {

constexpr int kCopies = 50;
constexpr const char* kRoleControleur = "--processus-controleur";

// Both processes know the orders; the controller's also opens bases.
void Initialiser(bool controleur) {
  InitialiserFondation();
  if (controleur) InitialiserBases();
  InitialiserOrdresEssai();
  DeclarerMetaInfoClasse<TOrdreDiffusionBanc>();
}

// What the bench was waiting for when it gave up.
std::function<void()> GDiagnostic;

// The child: the controller on any free ports of the loopback, its ready file, until SIGTERM.
int ProcessusControleur(const char* dossier, const char* pret) {
  Initialiser(true);
  GFichierBanc = std::string(dossier) + "/banc.journal";
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  boucle.EcouterSignauxTerminaison();
  TParametresControleur p;
  p.Dossier = dossier;
  p.PortTcp = "0";
  p.PortUdp = "0";
  p.Adresse = "127.0.0.1";
  TProprio<TControleur> controleur(Creer<TControleur>(p));
  controleur->Demarrer();
  std::string erreur;
  if (!plateforme::RemplacerFichierAtomique(pret, controleur->TextePret(), &erreur, 0600)) {
    std::fprintf(stderr, "%s\n", erreur.c_str());
    return 1;
  }
  while (!boucle.Terminee()) boucle.GererMessage();
  controleur->Arreter();
  FinaliserFondation();
  return 0;
}

// Runs the main loop until the condition holds; aborts the program after a minute (a lost copy must not hang it).
void TournerJusquA(const std::function<bool()>& condition) {
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto fin = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  const auto minuterie = boucle.ProgrammerMinuterie(std::chrono::milliseconds(50), [] {});
  while (!condition()) {
    if (std::chrono::steady_clock::now() > fin) {
      std::fprintf(stderr, "bench_controleur : délai dépassé\n");
      if (GDiagnostic) GDiagnostic();
      std::abort();
    }
    boucle.AttendreUnMessage();
  }
  boucle.AnnulerMinuterie(minuterie);
}

struct TBanc {
  std::filesystem::path Dossier =
      std::filesystem::temp_directory_path() / ("bench_controleur_" + std::to_string(getpid()));
  pid_t Controleur = 0;
  struct TCopie {
    TRef<TGestionBaseUtilisateurs> Gestion;
    TProprio<TKvClient> Client;
  };
  std::vector<TCopie> Copies;
  TParametresConnexionControleur Connexion;
  // Summed over the logins.
  double LoginsMs = 0;
  int64_t Renommages = 0;

  void Lancer() {
    std::filesystem::create_directories(Dossier);
    const std::string donnees = (Dossier / "controleur").string(), pret = (Dossier / "pret.txt").string();
    Controleur = fork();
    if (Controleur == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      execl("/proc/self/exe", "bench_controleur", kRoleControleur, donnees.c_str(), pret.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(pret)) {
      int statut = 0;
      if (std::chrono::steady_clock::now() > fin || waitpid(Controleur, &statut, WNOHANG) == Controleur) {
        std::fprintf(stderr, "bench_controleur : le contrôleur n'a pas démarré\n");
        std::abort();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // Every login answer, the first login's time, and the copy being connected (for the diagnostic of a time-out).
  std::vector<int> Logins;
  double PremierLoginMs = 0;
  TKvClient* EnCours = nullptr;

  TBanc() {
    GDiagnostic = [this] {
      std::fprintf(stderr, "copies %zu, réponses de login :", Copies.size());
      for (int code : Logins) std::fprintf(stderr, " %d", code);
      std::fprintf(stderr, "\n");
      for (const TCopie& c : Copies)
        std::fprintf(stderr, "  actif %d logué %d copies %u\n", c.Client->EstActif(), c.Client->EstLogue(),
                     c.Client->CopiesRecues());
      if (!Copies.empty()) {
        TBaseXiUTI* base = Copies[0].Gestion->GetBaseUtilisateurs();
        std::fprintf(stderr, "  superviseur de la première copie : %s\n",
                     base->Utilisateurs()->Contenu(base->Utilisateurs()->NumeroSuperviseur())->Nom.c_str());
      }
      if (EnCours)
        std::fprintf(stderr, "  en cours : actif %d logué %d copies %u\n", EnCours->EstActif(), EnCours->EstLogue(),
                     EnCours->CopiesRecues());
    };
    Lancer();
    // The network layer's factory of the copies' remote lists, as the composition root registers it.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IFabriqueProxiesDistants::IID, static_cast<IFabriqueProxiesDistants*>(
                                           TRef<TFabriqueProxiesDistants>(CreerRef<TFabriqueProxiesDistants>()).get()));
    TCleInstallation::DefinirChemin(Dossier / "cle-installation");
    TParametresConnexionControleur connexion;
    connexion.RechercheUdp = false;
    connexion.Adresse = "127.0.0.1";
    std::ifstream f(Dossier / "pret.txt");
    std::string cle, valeur;
    while (f >> cle >> valeur) {
      if (cle == "tcp") connexion.PortTcp = valeur;
      if (cle == "empreinte") connexion.Empreinte = LireEmpreinteSha256(valeur);
      if (cle == "serveur" && connexion.GUID.empty()) connexion.GUID = valeur;
      std::getline(f, valeur);
    }
    connexion.SetCredentiel(EmettreCredentielServeur(Dossier / "controleur", connexion.GUID));
    Connexion = connexion;
  }
  // Logs data servers in, one after the other, until `n` copies are connected.
  void Atteindre(size_t n) {
    while (Copies.size() < n) {
      const auto debut = std::chrono::steady_clock::now();
      TCopie copie{TRef<TGestionBaseUtilisateurs>(CreerRef<TGestionBaseUtilisateurs>(
                       TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseUTIZKClient>(kGenreBaseUTICopie)))),
                   TProprio<TKvClient>(Creer<TKvClient>())};
      copie.Client->SetParametresConnexion(Connexion);
      copie.Client->Parametres().Identification.NomMachine = "banc";
      copie.Client->SetGestionCopie(copie.Gestion.get());
      copie.Client->SetLoginAutomatique(true);
      InvocateurEvenement<TEvenementReponseLogin>(copie.Client->GetGestionnaireEvenements())
          ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementReponseLogin>>(
              this, [this](const TEvenementReponseLogin& e) { Logins.push_back(e.ACode); }));
      TContexteActivation contexte;
      copie.Client->Activer(contexte);
      TKvClient* client = copie.Client.get();
      EnCours = client;
      TournerJusquA([client] { return client->CopiesRecues() > 0; });
      EnCours = nullptr;
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
      if (Copies.empty()) PremierLoginMs = ms;
      LoginsMs += ms;
      Copies.push_back(std::move(copie));
    }
  }
  ~TBanc() {
    for (auto& c : Copies) {
      TContexteDesactivation contexte;
      c.Client->Desactiver(contexte);
    }
    Copies.clear();
    if (Controleur > 0) {
      kill(Controleur, SIGTERM);
      int statut = 0;
      waitpid(Controleur, &statut, 0);
    }
    TCleInstallation::DefinirChemin({});
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueProxiesDistants::IID);
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
};

std::unique_ptr<TBanc> GBanc;

// The bench with `n` copies connected.
TBanc& Banc(size_t n) {
  if (!GBanc) GBanc = std::make_unique<TBanc>();
  GBanc->Atteindre(n);
  return *GBanc;
}

void BM_PropagationNotre(benchmark::State& etat) {
  const auto copies = static_cast<size_t>(etat.range(0));
  TBanc& banc = Banc(copies);
  TRef<IServiceUtilisateur> service = banc.Copies[0].Client->GetListeProxies()->GetService<IServiceUtilisateur>();
  const uint32_t superviseur = banc.Copies[0].Gestion->GetBaseUtilisateurs()->Utilisateurs()->NumeroSuperviseur();
  // Replayed on a copy: its supervisor has the new name.
  const auto nomsRecus = [&](const std::string& nom) {
    for (size_t i = 0; i < copies; ++i) {
      TXiUtilisateur* utilisateurs = banc.Copies[i].Gestion->GetBaseUtilisateurs()->Utilisateurs();
      if (utilisateurs->Contenu(utilisateurs->NumeroSuperviseur())->Nom != nom) return false;
    }
    return true;
  };
  for (auto _ : etat) {
    const std::string nom = "Superviseur " + std::to_string(++banc.Renommages);
    service->ModifierNom(superviseur, nom);
    TournerJusquA([&] { return nomsRecus(nom); });
  }
  etat.counters["login_ms"] = banc.LoginsMs / static_cast<double>(banc.Copies.size());
  etat.counters["premier_login_ms"] = banc.PremierLoginMs;
}

void BM_PropagationOrdreVide(benchmark::State& etat) {
  const auto copies = static_cast<int32_t>(etat.range(0));
  TBanc& banc = Banc(static_cast<size_t>(copies));
  for (auto _ : etat) {
    const int32_t avant = TTroisiemeOrdre::Executions;
    auto demande = CreerProprio<TOrdreDiffusionBanc>(banc.Copies[0].Client->GetInterlocuteur().get());
    TRef<IResultat> resultat;
    demande->Envoyer(TComportementSynchrone::Comportement(), 0, resultat);
    TournerJusquA([&] { return TTroisiemeOrdre::Executions - avant >= copies; });
  }
}

// Interleaved by size: the copies only grow, so each pair runs on the same connections.
void Declarer() {
  for (int copies : {1, 10, kCopies}) {
    benchmark::RegisterBenchmark("Sujet/Propagation", BM_PropagationNotre)
        ->Arg(copies)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Reference/Propagation", BM_PropagationOrdreVide)
        ->Arg(copies)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], kRoleControleur) == 0) return ProcessusControleur(argv[2], argv[3]);
  Initialiser(false);
  Declarer();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  GBanc.reset();
  return 0;
}
