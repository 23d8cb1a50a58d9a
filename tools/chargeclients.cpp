// chargeclients: N clients of a data server in one process, on one loop. Each connects (TLS, pinned fingerprint),
// logs in (the password from KORVO_MOT_DE_PASSE), fills its proxies from the published base, one client after the
// other; then all call at once: each client creates rooms "<prefixe><client>-<rang>" through the test service of
// serveurdonnees --service-essai, sending its next call when the previous answer arrives (calls sent without waiting,
// many in flight on the loop). Each acknowledged call is written as it arrives, on the standard output:
//   SALLE <client> <rang> <nom> <numero>
// and a failed call as "ECHEC <client> <rang> <texte>" (the client stops there). At the end, on the standard error:
//   BILAN appels=<acknowledged> debut_us=<first call> fin_us=<last answer> p50_us=<latency> p99_us=<latency>
// (times of the monotonic clock, shared by the processes of the machine). Status 0 when every call was acknowledged,
// 1 otherwise, 2 on bad usage.
//   chargeclients --empreinte <SHA-256> --port <port> [--hote 127.0.0.1] --login <utilisateur> --clients <n>
//                 --appels <n> [--prefixe c] [--premier <numero du premier client>]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "platform/BoucleEvenements.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/ServiceEssaiServeur.h"

using namespace korvo;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage : chargeclients --empreinte <SHA-256> --port <port> [--hote <adresse>] --login <utilisateur> "
               "--clients <n> --appels <n> [--prefixe <texte>] [--premier <n>]\n"
               "  le mot de passe est lu dans KORVO_MOT_DE_PASSE\n");
  return 2;
}

template <class E, class F>
void Ecouter(TKvClientServeur& client, F fonction) {
  InvocateurEvenement<E>(client.GetGestionnaireEvenements())
      ->Ajouter(TMethode<TGestionnaireEvenement<E>>(&client, fonction));
}

// The number the calls of IServiceEssaiServeur.CreerSalle carry.
int32_t IndiceCreerSalle() {
  static const int32_t indice = [] {
    TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEssaiServeur>();
    for (int32_t i = 0; i < info->GetNombreMethodes(); ++i)
      if (TInfoMethodeServiceInvocable* m = info->GetInfoMethodeDIndice(i); m && m->FNom == "CreerSalle") return i;
    return -1;
  }();
  return indice;
}

struct TParametres {
  std::string Hote = "127.0.0.1", Port, Empreinte, Login, MotDePasse, Prefixe = "c";
  int Clients = 0, Appels = 0, Premier = 0;
};

// One client: its link, its proxies, and the rank of its next call.
struct TClientCharge {
  int Numero = 0;
  TProprio<TKvClientServeur> Client;
  TListeProxiesServicesInvocables Liste;
  TRef<TNetInvocateurService> Invocateur;
  int Rang = 0;
  bool Pret = false, Fini = false, Echec = false;
};

class TCharge {
 public:
  explicit TCharge(TParametres p) : FP(std::move(p)) {}

  int Executer() {
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    const auto tic = boucle.ProgrammerMinuterie(std::chrono::milliseconds(50), [] {});
    // One client after the other: filling the proxies waits for the server.
    for (int i = 0; i < FP.Clients && !FArret; ++i) {
      FClients.push_back(std::make_unique<TClientCharge>());
      TClientCharge& c = *FClients.back();
      c.Numero = FP.Premier + i;
      Connecter(c);
      while (!c.Pret && !c.Fini && !FArret) boucle.AttendreUnMessage();
      if (!c.Pret) FArret = true;
    }
    FDebut = std::chrono::steady_clock::now();
    if (!FArret)
      for (auto& c : FClients) AppelSuivant(*c);
    while (!FArret && FFinis < static_cast<int>(FClients.size())) boucle.AttendreUnMessage();
    boucle.AnnulerMinuterie(tic);
    Bilan();
    int code = FArret ? 1 : 0;
    for (auto& c : FClients) {
      if (c->Echec || c->Rang < FP.Appels) code = 1;
      c->Liste.Vider();
      c->Invocateur = nullptr;
      TContexteDesactivation arret;
      try {
        c->Client->Desactiver(arret);
      } catch (const std::exception&) {
      }
    }
    FClients.clear();
    return code;
  }

 private:
  void Connecter(TClientCharge& c) {
    c.Client = CreerProprio<TKvClientServeur>();
    auto& p = c.Client->Parametres();
    p.Hote = FP.Hote;
    p.Port = FP.Port;
    p.Identification.NomApplication = "ZK";
    p.EmpreinteServeur = LireEmpreinteSha256(FP.Empreinte);
    TClientCharge* client = &c;
    Ecouter<TEvenementCommunicationTcpPrete>(*c.Client, [this, client](const TEvenementCommunicationTcpPrete&) {
      client->Client->Login(ML_Modification, {}, {CredentielLogin(FP.Login), CredentielMotDePasse(FP.MotDePasse)});
    });
    Ecouter<TEvenementReponseLogin>(*c.Client, [this, client](const TEvenementReponseLogin& e) {
      if (e.ACode != LoginOk) {
        std::fprintf(stderr, "client %d : login refusé (%u)\n", client->Numero, e.ACode);
        Terminer(*client, true);
        return;
      }
      // Not from inside the handling of the record that brought the answer.
      plateforme::TBoucleEvenements::Principale().Poster([this, client] { Preparer(*client); });
    });
    Ecouter<TEvenementErreurSocketTCP>(*c.Client, [this, client](const TEvenementErreurSocketTCP& e) {
      std::fprintf(stderr, "client %d : erreur de connexion (genre %u, code %d)\n", client->Numero, e.Genre,
                   e.CodeErreur);
      Terminer(*client, true);
    });
    Ecouter<TEvenementDeconnexionServeur>(*c.Client, [this, client](const TEvenementDeconnexionServeur&) {
      if (!client->Fini) Terminer(*client, client->Rang < FP.Appels);
    });
    TContexteActivation contexte;
    c.Client->Activer(contexte);
  }

  void Preparer(TClientCharge& c) {
    try {
      TRef<IInterlocuteur> serveur;
      TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, c.Client.get(), false, serveur, 0);
      TRef<TFabriqueProxiesDistants>(Creer<TFabriqueProxiesDistants>())
          ->RemplirProxiesDistants(&c.Liste, serveur.get(), 0, kClientPlanning, nullptr);
      TRef<IProxyServiceInvocable> proxy = c.Liste.GetProxy(IServiceEssaiServeur::IID);
      if (!proxy) throw Exception("service IServiceEssaiServeur absent (serveurdonnees --service-essai)");
      c.Invocateur =
          TRef<TNetInvocateurService>(dynamic_cast<TNetInvocateurService*>(proxy->GetInvocateurService().get()));
      if (!c.Invocateur) throw Exception("invocateur distant absent");
      c.Pret = true;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "client %d : %s\n", c.Numero, e.what());
      Terminer(c, true);
    }
  }

  void AppelSuivant(TClientCharge& c) {
    if (c.Fini) return;
    if (c.Rang >= FP.Appels) {
      Terminer(c, false);
      return;
    }
    const int rang = c.Rang + 1;
    const std::string nom = FP.Prefixe + std::to_string(c.Numero) + "-" + std::to_string(rang);
    uint32_t numero = 0;
    void* const cadre[] = {const_cast<std::string*>(&nom), &numero};
    TClientCharge* client = &c;
    const auto envoi = std::chrono::steady_clock::now();
    try {
      c.Invocateur->InvoquerSansAttendre(
          c.Client->GetCanalOrdres(), 0, IServiceEssaiServeur::IID, IndiceCreerSalle(), cadre,
          [this, client, rang, nom, envoi](TAppelServiceInvocable* appel, const std::string& erreur) {
            if (!appel) {
              std::printf("ECHEC %d %d %s\n", client->Numero, rang, erreur.c_str());
              std::fflush(stdout);
              Terminer(*client, true);
              return;
            }
            std::string entree;
            uint32_t numero = 0;
            void* const sorties[] = {&entree, &numero};
            appel->RestituerSorties(sorties);
            FFin = std::chrono::steady_clock::now();
            FLatences.push_back(std::chrono::duration_cast<std::chrono::microseconds>(FFin - envoi).count());
            std::printf("SALLE %d %d %s %u\n", client->Numero, rang, nom.c_str(), numero);
            std::fflush(stdout);
            client->Rang = rang;
            AppelSuivant(*client);
          });
    } catch (const std::exception& e) {
      std::printf("ECHEC %d %d %s\n", c.Numero, rang, e.what());
      std::fflush(stdout);
      Terminer(c, true);
    }
  }

  static int64_t Microsecondes(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
  }

  void Bilan() {
    std::sort(FLatences.begin(), FLatences.end());
    auto rang = [this](double q) {
      return FLatences.empty() ? int64_t{0}
                               : FLatences[static_cast<size_t>(q * static_cast<double>(FLatences.size() - 1))];
    };
    std::fprintf(stderr, "BILAN appels=%zu debut_us=%lld fin_us=%lld p50_us=%lld p99_us=%lld\n", FLatences.size(),
                 static_cast<long long>(Microsecondes(FDebut)), static_cast<long long>(Microsecondes(FFin)),
                 static_cast<long long>(rang(0.5)), static_cast<long long>(rang(0.99)));
  }

  void Terminer(TClientCharge& c, bool echec) {
    if (c.Fini) return;
    c.Fini = true;
    c.Echec = echec;
    ++FFinis;
    if (echec && !c.Pret) FArret = true;
  }

  TParametres FP;
  std::vector<std::unique_ptr<TClientCharge>> FClients;
  int FFinis = 0;
  bool FArret = false;
  std::chrono::steady_clock::time_point FDebut, FFin;
  std::vector<int64_t> FLatences;
};

}  // namespace

int main(int argc, char** argv) {
  TParametres p;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    if (a == "--hote")
      p.Hote = v;
    else if (a == "--port")
      p.Port = v;
    else if (a == "--empreinte")
      p.Empreinte = v;
    else if (a == "--login")
      p.Login = v;
    else if (a == "--clients")
      p.Clients = std::atoi(v.c_str());
    else if (a == "--appels")
      p.Appels = std::atoi(v.c_str());
    else if (a == "--prefixe")
      p.Prefixe = v;
    else if (a == "--premier")
      p.Premier = std::atoi(v.c_str());
    else
      return Usage();
  }
  if (p.Empreinte.empty() || p.Port.empty() || p.Login.empty() || p.Clients <= 0 || p.Appels < 0) return Usage();
  if (const char* env = std::getenv("KORVO_MOT_DE_PASSE")) p.MotDePasse = env;
  int code = 0;
  InitialiserFondation();
  DeclarerProxyGenerique<IServiceEssaiServeur>();
  InitialiserClassesBaseServie();
  try {
    code = TCharge(std::move(p)).Executer();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "chargeclients : %s\n", e.what());
    code = 1;
  }
  FinaliserFondation();
  return code;
}
