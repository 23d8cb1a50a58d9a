// chargeclients: N clients of a data server in one process, on one loop. Each connects (TLS, pinned fingerprint),
// logs in (the password from KORVO_MOT_DE_PASSE), fills its proxies from the published base, one client after the
// other; then all call at once: each client creates rooms "<prefixe><client>-<rang>" through the test service of
// zekora-serveur-essai --service-essai, sending its next call when the previous answer arrives (calls sent without
// waiting, many in flight on the loop). Each acknowledged call is written as it arrives, on the standard output:
//   SALLE <client> <rang> <nom> <numero>
// and a failed call as "ECHEC <client> <rang> <texte>" (the client stops there). --base-publiee identifies the
// clients as asking for the published base, as planning clients do: the served base's broadcasts then reach them.
// With --diffusions (which implies it), each broadcast a client receives is written in its turn among those lines:
//   DIFFUSION <client> <rang de la diffusion> <empreinte du corps> [<salle de ce processus>...]
// (the same broadcast has the same fingerprint for every client; the rooms are the names of this process's prefix
// that it carries). After the last answer each client reads on until it has logged the rooms of all the process's
// acknowledged calls, for --duree seconds at most.
// Course deletions (--suppression): the first client downloads the served base (as clientessai --copie-base does)
// and lists the courses a batch deletes whole (simple courses, neither locked nor protected, without locked weeks;
// those that carry cancelled lessons, roll calls or booking requests among them, deleted through those services).
// Client k takes the k-th slice of --appels batches of --lot courses (50) of that list, in number order, and deletes
// its batches one after the other through IServiceCours.SupprimerTableau (all weeks, OOT_AnnulerSiErreur); the
// course numbers cross as the copy's identifiers. Each batch is written when it is sent and when it is acknowledged,
// with the identifiers of its courses (stable in the base file):
//   ENVOI <client> <rang> <ident>...        SUPPRESSION <client> <rang> <ident>...
// A client whose slice runs out stops there; the slices of separate processes are disjoint only when they download
// the same state of the base. With --eleves the batches are of students (every student of the copy, by number),
// deleted with everything attached to them through IServiceEleve.SupprimerTableau (OOT_AnnulerSiErreur); the lines
// are the same, with the students' identifiers.
// Parameter blocks (--parametres): client k sets, with each of its --appels calls, every value of one block of the
// served base's parameters in one call, block k modulo 3: 0 the archiving settings
// (IServiceArchivage.ModifierParametres), 1 the backup settings, 2 the single-user backup settings
// (IServiceSauvegarde.ModifierParametres, AMonoposte false and true). The values of call r (1, 2, ...) all follow from
// r, so a block read back names the call it comes from:
//   archiving  active r odd, options r mod 256, hour r/100000 days, count r, folder "/srv/<prefixe><k>-<r>", next
//              archive 46000+r, photos r even, attached documents (r/2) odd, letters (r/4) odd
//   backup     active r odd, frequency r, folder "/srv/<prefixe><k>-<r>", counter r, last backup 46000+r
// Each call is written when it is sent and when it is acknowledged:
//   ENVOI <client> <rang>        PARAMETRES <client> <rang>
// Year shifts (--decalage <première date d'origine, en jours>): each client downloads the served base as above, then
// moves the school year through IServiceParametresTemps.ModifierPremiereDate, one call after the other's answer: from
// the original first date one week earlier (a shift of -1 week), from there back to it (+1), and so on. Each call is
// written when it is sent and when it is acknowledged, with the first date it asks for (in days):
//   ENVOI <client> <rang> <date>        DECALAGE <client> <rang> <date>
// Use one client: the next date is worked out from the last one this client set.
// Listeners (--ecouter <n>, implies --base-publiee, usually with --appels 0): once all are logged in the process
// writes "PRETS <clients>" on the standard output, then each client waits, for --duree seconds at most, until it has
// received n broadcasts of the served base; status 1 when one has not. At the end, on the standard error:
//   BILAN appels=<acknowledged> debut_us=<first call> fin_us=<last answer> p50_us=<latency> p99_us=<latency>
// (times of the monotonic clock, shared by the processes of the machine). Status 0 when every call was acknowledged,
// 1 otherwise, 2 on bad usage.
// --depart <fichier>: once all are logged in the process writes "PRETS <clients>" and waits until the file exists
// before the calls (or the hostile behaviour) begin, so that processes that log in at different speeds start together.
//
// Hostile clients (--hostile <mode>): logged in like the others, they make no call but, for --duree seconds, until
// the server drops them or, with --fin <fichier>, until the file exists:
//   muet        reads nothing (one byte per second) and asks for 64 copies of the served base at once
//   lent        reads 1 KiB per second, the same 64 copies asked
//   negatif     asks for the served base's bytes at negative positions and past its end, then for its start
//   requetes    writes --rafale requests at once             commandes   writes --rafale commands at once
//   malformes   writes one unreadable ORDRE body (unknown class, a class that is not an order, a truncated order:
//               by client, in turn)
//   notification writes a forged exclusive-mode notification (an order only a server sends)
//   trame       writes a frame's header announcing a 4 KiB body, then the body one byte per second
// Each writes at its end "HOSTILE <client> <mode> deconnecte=<0|1> reponses=<n> refus=<n> exceptions=<n>" on the
// standard output; status 0 once they are done (1 when one could not log in). --source gives the local address to
// connect from (another loopback address keeps the well-behaved clients' address out of the black list).
//   chargeclients --empreinte <SHA-256> --port <port> [--hote 127.0.0.1] --login <utilisateur> --clients <n>
//                 --appels <n> [--prefixe c] [--premier <numero du premier client>] [--base-publiee] [--diffusions]
//                 [--ecouter <n>] [--suppression [--eleves] [--lot 50]] [--parametres] [--decalage <jours>] [--depart
//                 <fichier>]
//                 [--hostile <mode> [--rafale 1000] [--duree 10] [--fin <fichier>]] [--source <adresse>]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "BaseClientEssai.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/KvClientServeur.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "Librairies/ReseauKorvo/TransfertFlux.h"
#include "bases/GestionFlux.h"
#include "planning/entites/ImplServiceZK_Eleve.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/I_ServiceParametresTemps.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ServicesParametresCP.h"
#include "platform/BoucleEvenements.h"
#include "serialisation/BinaryFormatter.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/OrdresModeExclusif.h"
#include "serveur/ServiceEssaiServeur.h"

using namespace korvo;

namespace {

int Usage() {
  std::fprintf(
      stderr,
      "usage : chargeclients --empreinte <SHA-256> --port <port> [--hote <adresse>] --login <utilisateur> "
      "--clients <n> --appels <n> [--prefixe <texte>] [--premier <n>] [--base-publiee] [--diffusions] [--ecouter <n>]\n"
      "       [--hostile muet|lent|requetes|commandes|malformes|notification|negatif|trame [--rafale <n>] "
      "[--duree <s>] [--fin <fichier>]]\n"
      "       [--source <adresse>] [--suppression [--eleves] [--lot <n>]] [--parametres] [--decalage <jours>] "
      "[--depart "
      "<fichier>]\n"
      "  le mot de passe est lu dans KORVO_MOT_DE_PASSE\n");
  return 2;
}

template <class E, class F>
void Ecouter(TKvClientServeur& client, F fonction) {
  InvocateurEvenement<E>(client.GetGestionnaireEvenements())
      ->Ajouter(TMethode<TGestionnaireEvenement<E>>(&client, fonction));
}

// The number the calls of a method of I carry.
template <class I>
int32_t IndiceMethode(std::string_view nom) {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<I>();
  for (int32_t i = 0; i < info->GetNombreMethodes(); ++i)
    if (TInfoMethodeServiceInvocable* m = info->GetInfoMethodeDIndice(i); m && m->FNom == nom) return i;
  return -1;
}

int32_t IndiceCreerSalle() {
  static const int32_t indice = IndiceMethode<IServiceEssaiServeur>("CreerSalle");
  return indice;
}

int32_t IndiceModifierPremiereDate() {
  static const int32_t indice = IndiceMethode<IServiceParametresTemps>("ModifierPremiereDate");
  return indice;
}

int32_t IndiceSupprimerTableau() {
  static const int32_t indice = IndiceMethode<IServiceCours>("SupprimerTableau");
  return indice;
}

int32_t IndiceSupprimerEleves() {
  static const int32_t indice = IndiceMethode<IServiceEleve>("SupprimerTableau");
  return indice;
}

// The parameter block a client of --parametres sets: 0 archiving, 1 backup, 2 single-user backup.
int BlocParametres(int client) { return client % 3; }

// The courses of the copy that one deletion over all weeks removes whole, whoever else deletes beside: simple
// courses (no family to recompute or delete with them), not locked, not protected, without locked weeks; their
// cancelled lessons, roll calls and booking requests go through those entities' services; by number.
std::vector<uint32_t> CoursSupprimables(TBaseXiZK& base) {
  const TypeDomaine verrou = base.ParametresTemps->GetDomaineVerrouillage();
  std::vector<uint32_t> cours;
  for (uint32_t n : base.XiCours->Numeros()) {
    const TypeCours* c = base.XiCours->Contenu(n);
    if (!c || c->ParenteCours != CoursSimple || c->Etat == Impose || c->Etat == TjsPose ||
        c->Protection != AccesLibre || !(c->DomaineCours * verrou).EstVide())
      continue;
    cours.push_back(n);
  }
  std::sort(cours.begin(), cours.end());
  return cours;
}

struct TParametres {
  std::string Hote = "127.0.0.1", Port, Empreinte, Login, MotDePasse, Prefixe = "c", Hostile, Source;
  std::filesystem::path Depart, Fin;
  int Clients = 0, Appels = 0, Premier = 0, Rafale = 1000, Duree = 10, Ecouter = 0;
  int Lot = 50;
  bool Diffusions = false, BasePubliee = false, Suppression = false, Eleves = false, Parametres = false;
  double Decalage = 0;  // the original first date with --decalage, 0 otherwise
};

const char* const kModesHostiles[] = {"muet",      "lent",         "requetes", "commandes",
                                      "malformes", "notification", "negatif",  "trame"};
constexpr int kCopiesDemandees = 64;

// FNV-1a of a broadcast's body: the same bytes for every recipient.
uint64_t Empreinte(std::span<const uint8_t> octets) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t o : octets) h = (h ^ o) * 1099511628211ull;
  return h;
}

int32_t Entier(const uint8_t* p) {
  int32_t n;
  std::memcpy(&n, p, 4);
  return n;
}

// The class an ORDRE body names (its first string), empty when unreadable.
std::string ClasseDuCorps(std::span<const uint8_t> corps) {
  if (corps.size() < 4) return {};
  const int32_t n = Entier(corps.data());
  if (n <= 0 || static_cast<size_t>(n) > corps.size() - 4) return {};
  return {reinterpret_cast<const char*>(corps.data() + 4), static_cast<size_t>(n)};
}

// The room names "<prefixe><client>-<rang>" written as strings anywhere in a body: the name's bytes right after its
// length (4, 2 or 1 bytes, little-endian), whatever the formatter of the commands.
std::vector<std::string> SallesDuCorps(std::span<const uint8_t> corps, const std::string& prefixe) {
  auto estNom = [&prefixe](std::string_view texte) {
    if (texte.substr(0, prefixe.size()) != prefixe) return false;
    const std::string_view reste = texte.substr(prefixe.size());
    const size_t tiret = reste.find('-');
    return tiret != 0 && tiret != std::string_view::npos && tiret + 1 < reste.size() &&
           std::count(reste.begin(), reste.end(), '-') == 1 &&
           std::all_of(reste.begin(), reste.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
  };
  auto longueurAvant = [&corps](size_t i, size_t octets) -> int64_t {
    if (i < octets) return -1;
    int64_t n = 0;
    for (size_t k = 0; k < octets; ++k) n |= static_cast<int64_t>(corps[i - octets + k]) << (8 * k);
    return n;
  };
  std::vector<std::string> salles;
  for (size_t i = 0; i + prefixe.size() < corps.size(); ++i) {
    if (std::memcmp(corps.data() + i, prefixe.data(), prefixe.size()) != 0) continue;
    for (size_t n = prefixe.size() + 3; n <= 64 && i + n <= corps.size(); ++n) {
      const std::string_view texte(reinterpret_cast<const char*>(corps.data() + i), n);
      if (!estNom(texte)) continue;
      const auto l = static_cast<int64_t>(n);
      if (longueurAvant(i, 4) == l || longueurAvant(i, 2) == l || longueurAvant(i, 1) == l) {
        salles.emplace_back(texte);
        i += n - 1;
        break;
      }
    }
  }
  return salles;
}

// The bodies a hostile client writes.
std::vector<uint8_t> CorpsLiberer() {
  auto ordre = TProprio<TLibererModeExclusif>(Creer<TLibererModeExclusif>());
  return TCanalOrdres::EcrireRequete(*ordre);
}

std::vector<uint8_t> CorpsMalforme(int cas) {
  switch (cas % 3) {
    case 0:
      return EcrireCorpsOrdre([](TBinaryFormatter& f) {
        f.EcrireString("TClasseInexistante");
        f.EcrireBoolean(true);
      });
    case 1:
      return EcrireCorpsOrdre([](TBinaryFormatter& f) {
        f.EcrireString("TDictionnaireFlux");
        f.EcrireBoolean(true);
      });
    default: {
      std::vector<uint8_t> corps = CorpsLiberer();
      corps.resize(corps.size() - 2);
      return corps;
    }
  }
}

// A line formatted as printf does.
template <class... A>
std::string Texte(const char* format, A... valeurs) {
  const int n = std::snprintf(nullptr, 0, format, valeurs...);
  std::string texte(static_cast<size_t>(std::max(n, 0)), '\0');
  std::snprintf(texte.data(), texte.size() + 1, format, valeurs...);
  return texte;
}

// What the reading of a call's answer gives: its acknowledgement line, or an error text.
struct TIssueAppel {
  std::string Ligne;
  bool Echec = false;
};

// One client: its link, its proxies, and the rank of its next call.
struct TClientCharge {
  int Numero = 0;
  TProprio<TKvClientServeur> Client;
  TListeProxiesServicesInvocables Liste;
  TRef<TNetInvocateurService> Invocateur;
  int Rang = 0;
  // The calls it is to make: --appels, or fewer batches when its slice of courses is shorter.
  int Appels = 0;
  std::vector<uint32_t> Tranche;
  double PremiereDate = 0;  // --decalage: the first date this client last set or found
  bool Pret = false, Fini = false, Echec = false;
  // Broadcasts received; a hostile client's answers by kind, and whether the server dropped it.
  int Diffusions = 0;
  size_t SallesDiffusees = 0;
  int Reponses = 0, Refus = 0, Exceptions = 0;
  // The download of the served base it asked for, and the frames it wrote.
  TypeInfosTransfertFlux Flux;
  std::vector<uint8_t> Rafale;
  bool Deconnecte = false;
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
      c.Appels = FP.Appels;
      Connecter(c);
      while (!c.Pret && !c.Fini && !FArret) boucle.AttendreUnMessage();
      if (!c.Pret) FArret = true;
    }
    if ((FP.Ecouter > 0 || !FP.Depart.empty()) && !FArret) {
      std::printf("PRETS %zu\n", FClients.size());
      std::fflush(stdout);
    }
    // The start given by the file's creation (the loop's tick wakes the wait), two minutes at most.
    if (!FP.Depart.empty()) {
      const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
      while (!FArret && !std::filesystem::exists(FP.Depart))
        if (std::chrono::steady_clock::now() > limite) {
          std::fprintf(stderr, "chargeclients : %s jamais créé\n", FP.Depart.c_str());
          FArret = true;
        } else {
          boucle.AttendreUnMessage();
        }
    }
    FDebut = std::chrono::steady_clock::now();
    if (!FP.Hostile.empty()) {
      const int code = Hostiles(boucle);
      boucle.AnnulerMinuterie(tic);
      Arreter();
      return code;
    }
    if (!FArret)
      for (auto& c : FClients) AppelSuivant(*c);
    while (!FArret && FFinis < static_cast<int>(FClients.size())) boucle.AttendreUnMessage();
    // The last answers may come before other clients have read the broadcasts of those commits: every client reads
    // on until it has logged the rooms of every acknowledged call (at most the delay given).
    if (FP.Diffusions) {
      const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(FP.Duree);
      auto complet = [this] {
        return std::all_of(FClients.begin(), FClients.end(),
                           [this](const auto& c) { return c->Deconnecte || c->SallesDiffusees >= FLatences.size(); });
      };
      while (!complet() && std::chrono::steady_clock::now() < limite) boucle.AttendreUnMessage();
    }
    // Listeners: until every client has received its count of broadcasts.
    bool ecoutes = true;
    if (FP.Ecouter > 0) {
      const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(FP.Duree);
      auto recues = [this] {
        return std::all_of(FClients.begin(), FClients.end(),
                           [this](const auto& c) { return c->Diffusions >= FP.Ecouter; });
      };
      while (!FArret && !recues() && std::chrono::steady_clock::now() < limite) boucle.AttendreUnMessage();
      ecoutes = recues();
    }
    boucle.AnnulerMinuterie(tic);
    Bilan();
    int code = FArret || !ecoutes ? 1 : 0;
    for (auto& c : FClients)
      if (c->Echec || c->Rang < c->Appels) code = 1;
    Arreter();
    return code;
  }

 private:
  void Arreter() {
    for (auto& c : FClients) {
      c->Liste.Vider();
      c->Invocateur = nullptr;
    }
    // The copy lets go of its client's channel before the clients go.
    FCopie.reset();
    for (auto& c : FClients) {
      TContexteDesactivation arret;
      try {
        c->Client->Desactiver(arret);
      } catch (const std::exception&) {
      }
    }
    FClients.clear();
  }

  // Every client misbehaves as its mode says, then waits until the server drops it or the time is up.
  int Hostiles(plateforme::TBoucleEvenements& boucle) {
    if (FArret) return 1;
    const std::vector<uint8_t> liberer = CorpsLiberer();
    const bool telechargement = FP.Hostile == "muet" || FP.Hostile == "lent" || FP.Hostile == "negatif";
    if (telechargement)
      for (auto& c : FClients)
        if (!DemanderTelechargement(*c)) return 1;
    int rang = 0;
    FHostilesLances = true;
    for (auto& c : FClients) {
      if (FP.Hostile == "muet") c->Client->SetDebitLecture(1);
      if (FP.Hostile == "lent") c->Client->SetDebitLecture(1024);
      std::vector<uint8_t> octets;
      if (telechargement) {
        std::vector<int64_t> positions(kCopiesDemandees, 0);
        if (FP.Hostile == "negatif")
          positions = {-1, -(int64_t{1} << 20), std::numeric_limits<int64_t>::min(), c->Flux.Taille + 1, 0};
        uint32_t id = 0;
        for (int64_t position : positions) {
          auto morceau = TProprio<TCommandeDemanderFlux>(Creer<TCommandeDemanderFlux>());
          morceau->Ident = c->Flux.Ident;
          morceau->Position = position;
          AjouterTrame(octets,
                       EcrireEnregistrement({OT_Ordre, GEN_Requete, ++id, 0}, TCanalOrdres::EcrireRequete(*morceau)));
        }
      }
      if (FP.Hostile == "requetes" || FP.Hostile == "commandes") {
        const bool requete = FP.Hostile == "requetes";
        for (int i = 1; i <= FP.Rafale; ++i)
          AjouterTrame(octets, EcrireEnregistrement({OT_Ordre, requete ? GEN_Requete : GEN_Commande,
                                                     requete ? static_cast<uint32_t>(i) : 0u, 0},
                                                    liberer));
      } else if (FP.Hostile == "malformes") {
        AjouterTrame(octets, EcrireEnregistrement({OT_Ordre, GEN_Requete, 1, 0}, CorpsMalforme(rang++)));
      } else if (FP.Hostile == "notification") {
        auto notification = TProprio<TNotifierChangementModeExclusif>(Creer<TNotifierChangementModeExclusif>());
        notification->FModeExclusif = true;
        AjouterTrame(octets,
                     EcrireEnregistrement({OT_Ordre, GEN_Commande, 0, 0}, TCanalOrdres::EcrireRequete(*notification)));
      } else if (FP.Hostile == "trame") {
        // The header of a 4 KiB body that will never all come.
        AjouterTrameBrute(octets, kVersionTrame, kFormatTrameBrut, std::vector<uint8_t>(4096));
        octets.resize(kTailleEnteteTrame);
      }
      if (!octets.empty()) c->Client->EnvoyerOctets(octets);
      c->Rafale = std::move(octets);
    }
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(FP.Duree);
    auto tousDeconnectes = [this] {
      return std::all_of(FClients.begin(), FClients.end(), [](const auto& c) { return c->Deconnecte; });
    };
    // The readers that do not keep up ask for the copies again every half second, until the server drops them.
    // The trickling ones write a byte of the body every second.
    const bool redemander = FP.Hostile == "muet" || FP.Hostile == "lent";
    const bool goutte = FP.Hostile == "trame";
    const std::vector<uint8_t> octet{0};
    const auto periode = std::chrono::milliseconds(goutte ? 1000 : 500);
    auto prochaine = std::chrono::steady_clock::now() + periode;
    auto finDemandee = [this] {
      std::error_code e;
      return !FP.Fin.empty() && std::filesystem::exists(FP.Fin, e);
    };
    while (std::chrono::steady_clock::now() < fin && !tousDeconnectes() && !finDemandee()) {
      boucle.AttendreUnMessage();
      if (!(redemander || goutte) || std::chrono::steady_clock::now() < prochaine) continue;
      prochaine += periode;
      for (auto& c : FClients)
        if (!c->Deconnecte) c->Client->EnvoyerOctets(goutte ? octet : c->Rafale);
    }
    for (auto& c : FClients)
      std::printf("HOSTILE %d %s deconnecte=%d reponses=%d refus=%d exceptions=%d\n", c->Numero, FP.Hostile.c_str(),
                  c->Deconnecte ? 1 : 0, c->Reponses, c->Refus, c->Exceptions);
    std::fflush(stdout);
    return 0;
  }

  void Connecter(TClientCharge& c) {
    c.Client = CreerProprio<TKvClientServeur>();
    auto& p = c.Client->Parametres();
    p.Hote = FP.Hote;
    p.Port = FP.Port;
    p.Identification.NomApplication = "ZK";
    // The served base's broadcasts go to the clients that asked for the published base.
    if (FP.BasePubliee) p.Identification.GenreBase = GBD_BasePubliee;
    p.EmpreinteServeur = LireEmpreinteSha256(FP.Empreinte);
    p.AdresseSource = FP.Source;
    // No keep-alive frame inside the one a trickling client leaves open.
    if (FP.Hostile == "trame") p.DelaiMaintien = std::chrono::hours(1);
    TClientCharge* client = &c;
    if (FP.Diffusions || FP.Ecouter > 0 || !FP.Hostile.empty())
      c.Client->SetSurEnregistrement([this, client](const TypeEnteteEnregistrement& entete,
                                                    std::span<const uint8_t> corps) { Recu(*client, entete, corps); });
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
      client->Deconnecte = true;
      if (!client->Fini) Terminer(*client, client->Rang < client->Appels);
    });
    TContexteActivation contexte;
    c.Client->Activer(contexte);
  }

  // Asks for a download of the served base (its transfer's identifier and size), at full speed.
  bool DemanderTelechargement(TClientCharge& c) {
    try {
      TRef<IInterlocuteur> serveur;
      TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, c.Client.get(), false, serveur, 0);
      auto demande = TProprio<TCommandeDemanderInfosFlux>(Creer<TCommandeDemanderInfosFlux>(serveur.get()));
      demande->Description = TProprio<TInfosFlux>(Creer<TInfosProductionFluxNetBase>());
      TRef<IResultat> resultat;
      demande->Envoyer(TComportementSynchrone::Comportement(), 0, resultat);
      if (resultat && resultat->EstErreur()) throw Exception(resultat->GetTexte());
      c.Flux = demande->Infos;
      return true;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "client %d : téléchargement refusé : %s\n", c.Numero, e.what());
      return false;
    }
  }

  // An ORDRE record of the server: a broadcast is written down; a hostile client counts its answers; everything goes
  // on to the client's order channel as it would without this handler.
  void Recu(TClientCharge& c, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
    if (FHostilesLances) {
      c.Reponses += entete.Genre == GEN_Reponse;
      c.Refus += entete.Genre == GEN_Refus;
      c.Exceptions += entete.Genre == GEN_Exception;
      // The flood's answers are no request of its channel.
      if (entete.Genre != GEN_Commande) return;
    }
    // Class names travel in capitals.
    const bool diffusion =
        entete.Genre == GEN_Commande && EgalesSansCasse(ClasseDuCorps(corps), "TNotificationsReseau");
    if (diffusion) ++c.Diffusions;
    if (FP.Diffusions && diffusion) {
      std::string ligne = "DIFFUSION " + std::to_string(c.Numero) + " " + std::to_string(c.Diffusions) + " ";
      char empreinte[17];
      std::snprintf(empreinte, sizeof empreinte, "%016llx", static_cast<unsigned long long>(Empreinte(corps)));
      ligne += empreinte;
      for (const std::string& salle : SallesDuCorps(corps, FP.Prefixe)) {
        ligne += " " + salle;
        ++c.SallesDiffusees;
      }
      std::printf("%s\n", ligne.c_str());
    }
    c.Client->GetCanalOrdres().Recevoir(0, entete, corps);
  }

  void Preparer(TClientCharge& c) {
    try {
      TRef<IInterlocuteur> serveur;
      TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurConnexion, c.Client.get(), false, serveur, 0);
      TRef<TFabriqueProxiesDistants>(CreerRef<TFabriqueProxiesDistants>())
          ->RemplirProxiesDistants(&c.Liste, serveur.get(), 0, kClientPlanning, nullptr);
      const TGUID service = FP.Decalage != 0                ? IServiceParametresTemps::IID
                            : FP.Suppression && FP.Eleves   ? IServiceEleve::IID
                            : FP.Suppression                ? IServiceCours::IID
                            : !FP.Parametres                ? IServiceEssaiServeur::IID
                            : BlocParametres(c.Numero) == 0 ? IServiceArchivage::IID
                                                            : IServiceSauvegarde::IID;
      TRef<IProxyServiceInvocable> proxy = c.Liste.ProxyRecense(service) ? c.Liste.GetProxy(service) : nullptr;
      if (!proxy)
        throw Exception(
            FP.Suppression || FP.Parametres || FP.Decalage != 0
                ? "service " + service.EnChaine() + " absent"
                : std::string("service IServiceEssaiServeur absent (zekora-serveur-essai --service-essai)"));
      c.Invocateur =
          TRef<TNetInvocateurService>(dynamic_cast<TNetInvocateurService*>(proxy->GetInvocateurService().get()));
      if (!c.Invocateur) throw Exception("invocateur distant absent");
      if (FP.Suppression) PreparerSuppression(c, serveur.get());
      if (FP.Decalage != 0) PreparerDecalage(c, serveur.get());
      c.Pret = true;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "client %d : %s\n", c.Numero, e.what());
      Terminer(c, true);
    }
  }

  // The copy of the base, downloaded once by the first client; the client's slice of the courses to delete, and its
  // course numbers written as the copy's identifiers.
  void PreparerSuppression(TClientCharge& c, IInterlocuteur* serveur) {
    if (!FCopie) {
      auto copie = std::make_unique<TCopieBaseClientEssai>(std::filesystem::path());
      if (!copie->Charger(serveur, *c.Client)) throw Exception("copie de la base non chargée");
      FCopie = std::move(copie);
      // The parameters that carry article numbers, declared as the serving side declares them.
      if (FP.Eleves) {
        std::ignore = TServiceInvocable::CreerService<TServiceEleve>(&FServicesCopie, nullptr, FCopie->Base());
        FSupprimables = FCopie->Base()->XiEleve->Numeros().Items();
        std::sort(FSupprimables.begin(), FSupprimables.end());
      } else {
        std::ignore = TServiceInvocable::CreerService<TServiceCours>(&FServicesCopie, nullptr, FCopie->Base());
        FSupprimables = CoursSupprimables(*FCopie->Base());
      }
      std::printf("SUPPRIMABLES %zu\n", FSupprimables.size());
      std::fflush(stdout);
    }
    c.Invocateur->SetContexteSerialisation(FCopie->Contexte());
    const size_t parClient = static_cast<size_t>(FP.Appels) * static_cast<size_t>(FP.Lot);
    const size_t debut = std::min(FSupprimables.size(), static_cast<size_t>(c.Numero) * parClient);
    const size_t fin = std::min(FSupprimables.size(), debut + parClient);
    c.Tranche.assign(FSupprimables.begin() + static_cast<std::ptrdiff_t>(debut),
                     FSupprimables.begin() + static_cast<std::ptrdiff_t>(fin));
    c.Appels = static_cast<int>((c.Tranche.size() + static_cast<size_t>(FP.Lot) - 1) / static_cast<size_t>(FP.Lot));
  }

  // The first date the served base had when the client downloaded it.
  void PreparerDecalage(TClientCharge& c, IInterlocuteur* serveur) {
    TCopieBaseClientEssai copie{std::filesystem::path()};
    if (!copie.Charger(serveur, *c.Client)) throw Exception("copie de la base non chargée");
    c.PremiereDate = copie.Base()->ParametresTemps->GetPremiereDate().Valeur();
    c.Appels = FP.Appels;
  }

  // The next shift: from the original first date one week earlier, otherwise back to it.
  void DecalerSuivant(TClientCharge& c) {
    const int rang = c.Rang + 1;
    const bool retour = c.PremiereDate != FP.Decalage;
    TDateTime date(retour ? FP.Decalage : FP.Decalage - 7);
    int32_t decalage = retour ? 1 : -1;
    bool deposer = false, supprimer = false;
    const double jours = date.Valeur();
    std::printf("ENVOI %d %d %.0f\n", c.Numero, rang, jours);
    std::fflush(stdout);
    void* const cadre[] = {&date, &decalage, &deposer, &supprimer};
    TClientCharge* client = &c;
    Invoquer(c, rang, IServiceParametresTemps::IID, IndiceModifierPremiereDate(), cadre,
             [client, rang, jours](TAppelServiceInvocable&) {
               client->PremiereDate = jours;
               return TIssueAppel{Texte("DECALAGE %d %d %.0f", client->Numero, rang, jours)};
             });
  }

  // The identifiers of a batch's courses or students in the copy, as a line's end.
  std::string Idents(const std::vector<uint32_t>& lot) const {
    std::string texte;
    for (uint32_t n : lot)
      texte += " " + std::to_string(FP.Eleves ? FCopie->Base()->XiEleve->Contenu(n)->Ident
                                              : FCopie->Base()->XiCours->Contenu(n)->Ident);
    return texte;
  }

  void SupprimerLotSuivant(TClientCharge& c) {
    const int rang = c.Rang + 1;
    const size_t debut = static_cast<size_t>(c.Rang) * static_cast<size_t>(FP.Lot);
    const size_t fin = std::min(c.Tranche.size(), debut + static_cast<size_t>(FP.Lot));
    std::vector<uint32_t> lot(c.Tranche.begin() + static_cast<std::ptrdiff_t>(debut),
                              c.Tranche.begin() + static_cast<std::ptrdiff_t>(fin));
    const std::string idents = Idents(lot);
    std::printf("ENVOI %d %d%s\n", c.Numero, rang, idents.c_str());
    std::fflush(stdout);
    const int numero = c.Numero;
    if (FP.Eleves) {
      // The result, the batch, the option.
      TRef<IResultat> resultat;
      TypeOptionOperationTableau option = OOT_AnnulerSiErreur;
      void* const cadre[] = {&resultat, &lot, &option};
      Invoquer(c, rang, IServiceEleve::IID, IndiceSupprimerEleves(), cadre,
               [numero, rang, idents](TAppelServiceInvocable& appel) {
                 TRef<IResultat> resultat;
                 std::vector<uint32_t> lot;
                 TypeOptionOperationTableau option = OOT_AnnulerSiErreur;
                 void* const sorties[] = {&resultat, &lot, &option};
                 appel.RestituerSorties(sorties);
                 if (resultat && resultat->EstErreur()) return TIssueAppel{resultat->GetTexte(), true};
                 return TIssueAppel{Texte("SUPPRESSION %d %d", numero, rang) + idents};
               });
      return;
    }
    // SupprimerTableau's frame: the result, then the batch, all weeks, rights not forced, locking on, no history,
    // no cancellation reason, the whole batch rolled back on a failure.
    TRef<IResultat> resultat;
    TypeDomaine semaines = DomaineAnneeComplete;
    bool forcer = false, verrouillage = true, historique = false;
    uint32_t motif = 0;
    TypeOptionOperationTableau option = OOT_AnnulerSiErreur;
    void* const cadre[] = {&resultat, &lot, &semaines, &forcer, &verrouillage, &historique, &motif, &option};
    Invoquer(c, rang, IServiceCours::IID, IndiceSupprimerTableau(), cadre,
             [numero, rang, idents](TAppelServiceInvocable& appel) {
               TRef<IResultat> resultat;
               std::vector<uint32_t> lot;
               TypeDomaine semaines;
               bool forcer = false, verrouillage = false, historique = false;
               uint32_t motif = 0;
               TypeOptionOperationTableau option = OOT_AnnulerSiErreur;
               void* const sorties[] = {&resultat,     &lot,        &semaines, &forcer,
                                        &verrouillage, &historique, &motif,    &option};
               appel.RestituerSorties(sorties);
               if (resultat && resultat->EstErreur()) return TIssueAppel{resultat->GetTexte(), true};
               return TIssueAppel{Texte("SUPPRESSION %d %d", numero, rang) + idents};
             });
  }

  // The call of the next rank on the client's block: every value follows from the rank.
  void ParametresSuivants(TClientCharge& c) {
    const int rang = c.Rang + 1;
    const int bloc = BlocParametres(c.Numero);
    std::printf("ENVOI %d %d\n", c.Numero, rang);
    std::fflush(stdout);
    bool monoposte = bloc == 2, actif = rang % 2 == 1, photo = rang % 2 == 0, docJoint = (rang / 2) % 2 == 1,
         lettreType = (rang / 4) % 2 == 1;
    auto options = static_cast<uint8_t>(rang % 256);
    TDateTime heure(rang / 100000.0), date(46000.0 + rang);
    int32_t nombre = rang;
    std::string dossier = "/srv/" + FP.Prefixe + std::to_string(c.Numero) + "-" + std::to_string(rang);
    void* const archivage[] = {&monoposte, &actif, &options, &heure,    &nombre,
                               &dossier,   &date,  &photo,   &docJoint, &lettreType};
    void* const sauvegarde[] = {&monoposte, &actif, &nombre, &dossier, &nombre, &date};
    static const int32_t indiceArchivage = IndiceMethode<IServiceArchivage>("ModifierParametres");
    static const int32_t indiceSauvegarde = IndiceMethode<IServiceSauvegarde>("ModifierParametres");
    const int numero = c.Numero;
    Invoquer(c, rang, bloc == 0 ? IServiceArchivage::IID : IServiceSauvegarde::IID,
             bloc == 0 ? indiceArchivage : indiceSauvegarde, bloc == 0 ? archivage : sauvegarde,
             [numero, rang](TAppelServiceInvocable&) { return TIssueAppel{Texte("PARAMETRES %d %d", numero, rang)}; });
  }

  void AppelSuivant(TClientCharge& c) {
    if (c.Fini) return;
    if (c.Rang >= c.Appels) {
      Terminer(c, false);
      return;
    }
    if (FP.Suppression) return SupprimerLotSuivant(c);
    if (FP.Parametres) return ParametresSuivants(c);
    if (FP.Decalage != 0) return DecalerSuivant(c);
    const int rang = c.Rang + 1;
    const std::string nom = FP.Prefixe + std::to_string(c.Numero) + "-" + std::to_string(rang);
    uint32_t numero = 0;
    void* const cadre[] = {const_cast<std::string*>(&nom), &numero};
    const int client = c.Numero;
    Invoquer(c, rang, IServiceEssaiServeur::IID, IndiceCreerSalle(), cadre,
             [client, rang, nom](TAppelServiceInvocable& appel) {
               std::string entree;
               uint32_t numero = 0;
               void* const sorties[] = {&entree, &numero};
               appel.RestituerSorties(sorties);
               return TIssueAppel{Texte("SALLE %d %d %s %u", client, rang, nom.c_str(), numero)};
             });
  }

  // Sends the call of that rank. At its answer the reading gives the acknowledgement line (printed, the call's
  // latency kept, the next call made) or an error text ("ECHEC <client> <rang> <texte>" printed, the client ended);
  // a failure to send or an answer in error is such an error.
  void Invoquer(TClientCharge& c, int rang, const TGUID& service, int32_t indice, TypeCadreAppel cadre,
                std::function<TIssueAppel(TAppelServiceInvocable&)> lecture) {
    TClientCharge* client = &c;
    const auto envoi = std::chrono::steady_clock::now();
    try {
      c.Invocateur->InvoquerSansAttendre(
          c.Client->GetCanalOrdres(), 0, service, indice, cadre,
          [this, client, rang, envoi, lecture = std::move(lecture)](TAppelServiceInvocable* appel,
                                                                    const std::string& erreur) {
            if (!appel) return Echouer(*client, rang, erreur);
            const TIssueAppel issue = lecture(*appel);
            if (issue.Echec) return Echouer(*client, rang, issue.Ligne);
            FFin = std::chrono::steady_clock::now();
            FLatences.push_back(std::chrono::duration_cast<std::chrono::microseconds>(FFin - envoi).count());
            std::printf("%s\n", issue.Ligne.c_str());
            std::fflush(stdout);
            client->Rang = rang;
            AppelSuivant(*client);
          });
    } catch (const std::exception& e) {
      Echouer(c, rang, e.what());
    }
  }

  void Echouer(TClientCharge& c, int rang, const std::string& texte) {
    std::printf("ECHEC %d %d %s\n", c.Numero, rang, texte.c_str());
    std::fflush(stdout);
    Terminer(c, true);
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
  bool FArret = false, FHostilesLances = false;
  std::chrono::steady_clock::time_point FDebut, FFin;
  std::vector<int64_t> FLatences;
  // Deletions: the copy of the served base, the local course or student service that declared its numbers'
  // parameters, and the courses or students to share out.
  std::unique_ptr<TCopieBaseClientEssai> FCopie;
  TListeProxiesServicesInvocables FServicesCopie;
  std::vector<uint32_t> FSupprimables;
};

}  // namespace

int main(int argc, char** argv) {
  TParametres p;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--diffusions" || a == "--base-publiee" || a == "--suppression" || a == "--eleves" ||
        a == "--parametres") {
      (a == "--diffusions"     ? p.Diffusions
       : a == "--base-publiee" ? p.BasePubliee
       : a == "--suppression"  ? p.Suppression
       : a == "--eleves"       ? p.Eleves
                               : p.Parametres) = true;
      continue;
    }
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
    else if (a == "--hostile")
      p.Hostile = v;
    else if (a == "--rafale")
      p.Rafale = std::atoi(v.c_str());
    else if (a == "--duree")
      p.Duree = std::atoi(v.c_str());
    else if (a == "--source")
      p.Source = v;
    else if (a == "--ecouter")
      p.Ecouter = std::atoi(v.c_str());
    else if (a == "--lot")
      p.Lot = std::atoi(v.c_str());
    else if (a == "--depart")
      p.Depart = v;
    else if (a == "--fin")
      p.Fin = v;
    else if (a == "--decalage")
      p.Decalage = std::strtod(v.c_str(), nullptr);
    else
      return Usage();
  }
  if (p.Empreinte.empty() || p.Port.empty() || p.Login.empty() || p.Clients <= 0 || p.Appels < 0 || p.Rafale < 0 ||
      p.Duree < 0 || p.Ecouter < 0 || p.Lot <= 0 || (p.Eleves && !p.Suppression) ||
      (!p.Fin.empty() && p.Hostile.empty()) || (p.Suppression && (!p.Hostile.empty() || p.Diffusions)) ||
      (p.Parametres && (p.Suppression || !p.Hostile.empty() || p.Diffusions)) ||
      (p.Decalage != 0 && (p.Suppression || p.Parametres || !p.Hostile.empty() || p.Diffusions)))
    return Usage();
  if (!p.Hostile.empty() &&
      std::find(std::begin(kModesHostiles), std::end(kModesHostiles), p.Hostile) == std::end(kModesHostiles))
    return Usage();
  if (p.Diffusions || p.Ecouter > 0) p.BasePubliee = true;
  if (const char* env = std::getenv("KORVO_MOT_DE_PASSE")) p.MotDePasse = env;
  int code = 0;
  InitialiserFondation();
  DeclarerProxyGenerique<IServiceEssaiServeur>();
  DeclarerProxyGenerique<IServiceCours>();
  DeclarerProxyGenerique<IServiceEleve>();
  DeclarerProxyGenerique<IServiceArchivage>();
  DeclarerProxyGenerique<IServiceSauvegarde>();
  DeclarerProxyGenerique<IServiceParametresTemps>();
  InitialiserServicesPlanning();
  InitialiserOrdresModeExclusif();
  InitialiserTransfertFlux();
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
