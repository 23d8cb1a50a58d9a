// TCanalOrdres: order 7 ORDRE on one side of the protocol (a server's connections, or a client's link). Sending: the
// order is written as an object in its request form (class name, common part, own values), numbered per connection
// when it expects an answer (at most 64 outstanding per connection), and a synchronous send waits for its answer
// (TAttenteSynchrone). Receiving: the class must be a registered order class that may run on this side; the order
// is admitted, then executed from the loop (never inside the read of its link, so that it may itself wait for an
// answer on that link; each connection's orders run in the order they came, the connections taking turns: one
// ready order of each per round, so that a flooding connection delays the others by one order at most), and a request
// is answered with the executed order in its answer form (kind 2), the exception it raised (kind 3,
// TOrdreDeclencherException) or a refusal (kind 4). An unreadable order, a non-order class, an unknown kind, an answer
// to no request or more than 64 requests running for one connection count as a hostile exchange (at most 64 orders of
// one connection wait for their execution). Answers held until durable: with bases given (AjouterSuiviCommits), the
// answer of an order executed while one of them has a commit not yet on disk waits until that commit is, read-only
// answers and refusals included; answers leave in execution order, after the broadcasts of the commits they waited for.
// When a base's batch fails, the answers that waited for it become exceptions: none is told a success. Main thread
// only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "bases/I_SuiviCommitsDurables.h"
#include "bases/OrdreReseau.h"
#include "serialisation/ContexteSerialisation.h"

namespace korvo {

KORVO_RS(CanalOrdres, TropDeRequetes, "Trop de requêtes en attente sur la connexion %d");
KORVO_RS(CanalOrdres, EnvoiImpossible, "La connexion %d ne peut pas porter l'ordre %s");
KORVO_RS(CanalOrdres, ConnexionPerdue, "Connexion %d perdue avant la réponse à %s");
KORVO_RS(CanalOrdres, OrdreRefuse, "L'ordre %s a été refusé");
KORVO_RS(CanalOrdres, ReponseIllisible, "Réponse illisible à l'ordre %s");
KORVO_RS(CanalOrdres, CommitNonDurable,
         "Les modifications n'ont pas pu être écrites sur le disque : le serveur s'arrête, la réponse est annulée");

inline constexpr size_t kMaxRequetesEnAttente = 64;

// The broadcasts' fan-out: from the start of a broadcast (its record written and framed once) to the moment the last
// recipient's link has handed its bytes to the kernel (the shared frame released).
struct TStatistiquesDiffusion {
  uint64_t Diffusions = 0, Destinataires = 0;
  int64_t TotalUs = 0, MaxUs = 0;
  // The sum over the broadcasts of their time divided by their recipients.
  double TotalUsParDestinataire = 0;
  // "diffusions", "diffusion_destinataires", "diffusion_us_moyenne", "diffusion_us_max",
  // "diffusion_us_par_destinataire" lines.
  std::string EnCleValeur() const;
};

class TCanalOrdres {
 public:
  // Writes a record on a connection; false when the connection cannot carry it.
  using TEmettre =
      std::function<bool(uint32_t ident, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps)>;
  // A hostile exchange: `fermer` ends the connection.
  using TRejeter = std::function<void(uint32_t ident, const std::string& detail, bool fermer)>;
  // The admission of a received order (sender, class name, flags of the record, whether it is a request, the order
  // as read); false refuses it.
  using TAdmettre = std::function<bool(uint32_t ident, const std::string& classe, uint32_t options, bool requete,
                                       const TOrdreReseau& ordre)>;
  // Runs around the execution of each received order (the session of its sender, the request bracket).
  using TExecuter = std::function<void(uint32_t ident, const std::function<void()>& executer)>;
  // The interlocutor given to a received order, through which it may answer its sender.
  using TInterlocuteurDe = std::function<TRef<IInterlocuteur>(uint32_t ident)>;

  // `sens`: the orders this side runs (SO_VersServeur on a server, SO_VersClient on a client).
  TCanalOrdres(TypeSensOrdre sens, TEmettre emettre, TRejeter rejeter);
  ~TCanalOrdres();
  TCanalOrdres(const TCanalOrdres&) = delete;
  TCanalOrdres& operator=(const TCanalOrdres&) = delete;

  void SetAdmission(TAdmettre admettre) { FAdmettre = std::move(admettre); }
  void SetExecution(TExecuter executer) { FExecuter = std::move(executer); }
  void SetInterlocuteurDe(TInterlocuteurDe rappel) { FInterlocuteurDe = std::move(rappel); }
  // Queues a frame made once (a broadcast), shared by every connection's output queue without a copy; none: each
  // connection gets its record through TEmettre.
  using TEmettreTrame = std::function<bool(uint32_t ident, const std::shared_ptr<const std::vector<uint8_t>>& trame)>;
  void SetEmissionTrame(TEmettreTrame emettre) { FEmettreTrame = std::move(emettre); }
  // The compression threshold of the frames made here for SetEmissionTrame, read at each frame; none:
  // kSeuilCompressionTrame.
  using TSeuilCompression = std::function<size_t()>;
  void SetSeuilCompression(TSeuilCompression seuil) { FSeuilCompression = std::move(seuil); }
  // The context received orders are read in (the published base); nil: none.
  void SetContexteSerialisation(IContexteSerialisation* contexte) { FContexte = contexte; }
  IContexteSerialisation* GetContexteSerialisation() const { return FContexte.get(); }

  // Sends the order on the connection (see IInterlocuteur::Envoyer). `options`: its exclusive-mode flags travel.
  void Envoyer(uint32_t ident, TOrdreReseau& ordre, bool asynchrone, int32_t options);
  // The end of a request sent without waiting: its answer as read (nil on failure), else the failure's text.
  using TRappelReponse = std::function<void(TOrdreReseau* reponse, const std::string& erreur)>;
  // Sends a request without waiting; `rappel` runs on the loop once, when its answer came, or it failed, or the
  // connection was lost (never from inside this call).
  void EnvoyerAvecRappel(uint32_t ident, TOrdreReseau& ordre, int32_t options, TRappelReponse rappel);
  // The written request form of an order (the ORDRE body).
  static std::vector<uint8_t> EcrireRequete(TOrdreReseau& ordre);
  // Writes an order as a command on several connections: one body for all; the connections that cannot carry it
  // are skipped. Answers the number of connections written to.
  size_t Diffuser(const std::vector<uint32_t>& idents, TOrdreReseau& ordre, int32_t options);
  // The fan-out of the broadcasts made with a shared frame whose recipients have all written it (SetEmissionTrame).
  const TStatistiquesDiffusion& StatistiquesDiffusion() const { return *FDiffusion; }

  // An ORDRE record received on the connection.
  void Recevoir(uint32_t ident, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps);
  // The connection ended: its awaited answers fail (EExceptionReseauConnexion).
  void ConnexionFermee(uint32_t ident);

  size_t RequetesEnAttente(uint32_t ident) const;

  // A base whose commits the answers wait for (not owned): remove it before either goes.
  void AjouterSuiviCommits(ISuiviCommitsDurables* suivi);
  void RetirerSuiviCommits(ISuiviCommitsDurables* suivi);
  // Answers waiting for a commit to be durable.
  size_t ReponsesRetenues() const { return FRetenues.size(); }
  // Received orders being executed (nested waits included).
  size_t OrdresEnCours() const { return FEnCours; }

 private:
  struct TAttente;
  void RecevoirOrdre(uint32_t ident, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps);
  void ExecuterOrdre(uint32_t ident, const TypeEnteteEnregistrement& entete, TOrdreReseau& ordre);
  void RecevoirReponse(uint32_t ident, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps);
  void Repondre(uint32_t ident, uint32_t idRequete, TypeGenreEnregistrement genre, std::span<const uint8_t> corps);
  void RepondreException(uint32_t ident, uint32_t idRequete);
  void TraiterReponseAsynchrone(uint32_t ident, TAttente& attente);
  uint32_t NouvelId(uint32_t ident);
  // Sends the answers at the head of the held ones whose commits are durable (or will never be).
  void LibererReponses();
  std::vector<uint8_t> CorpsExceptionCourante();

  TypeSensOrdre FSens;
  TEmettre FEmettre;
  TRejeter FRejeter;
  TAdmettre FAdmettre;
  TExecuter FExecuter;
  TInterlocuteurDe FInterlocuteurDe;
  TEmettreTrame FEmettreTrame;
  TSeuilCompression FSeuilCompression;
  size_t SeuilCompression() const { return FSeuilCompression ? FSeuilCompression() : kSeuilCompressionTrame; }
  TRef<IContexteSerialisation> FContexte;
  // Per connection: the awaited answers by request id, the last id given, and the ids given up after their delay
  // (their late answers are dropped quietly).
  struct TConnexion {
    std::map<uint32_t, std::shared_ptr<TAttente>> Attentes;
    std::set<uint32_t> Abandonnees;
    uint32_t DernierId = 0;
    size_t EnExecution = 0;
    bool Fermee = false;
    // Received, waiting for their turn.
    std::deque<std::pair<TypeEnteteEnregistrement, std::shared_ptr<TProprio<TOrdreReseau>>>> Prets;
  };
  // The connections with ready orders, in turn.
  std::deque<uint32_t> FTour;
  void ExecuterSuivant();
  std::map<uint32_t, TConnexion> FConnexions;
  struct TSuivi {
    ISuiviCommitsDurables* Suivi;
    uint64_t Abonnement;
  };
  std::vector<TSuivi> FSuivis;
  struct TReponseRetenue {
    uint32_t Ident;
    TypeEnteteEnregistrement Entete;
    std::vector<uint8_t> Corps;
    // Per base, the last commit executed before the answer.
    std::vector<std::pair<ISuiviCommitsDurables*, uint64_t>> Commits;
  };
  std::deque<TReponseRetenue> FRetenues;
  size_t FEnCours = 0;
  // Shared with the frames in flight, which may outlive the channel.
  std::shared_ptr<TStatistiquesDiffusion> FDiffusion = std::make_shared<TStatistiquesDiffusion>();
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace korvo
