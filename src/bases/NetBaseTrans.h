// The write path of a served base: TNetBaseTrans, the stored base that gives its in-memory base a transaction
// interface and appends then broadcasts the commands of each outermost commit (CommitCommandes); TNetTransaction,
// the transaction that collects the serialised commands of its changes and hands them to its enclosing one.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "bases/I_SuiviCommitsDurables.h"
#include "bases/NetBase.h"
#include "bases/NotificationsReseau.h"
#include "bases/moteur/EcrivainCommits.h"
#include "tables/BaseXi.h"
#include "tables/ParametresBase.h"
#include "tables/TransactionBaseMemoire.h"

namespace korvo {

KORVO_RS(NetBaseTrans, EvtEcritureArticle, "Erreur écriture article mode client/serveur");
KORVO_RS(NetBaseTrans, TentativeReconnexion, "TentativeReconnexion en échec");
KORVO_RS(NetBaseTrans, ExceptionInattendue, "Exception inattendue sur CommitCommandes");
KORVO_RS(NetBaseTrans, ExceptionEcritureCommande, "EExceptionEcritureCommande");
KORVO_RS(NetBaseTrans, TransactionClient, "Il faut toujours créer des transactions en simulation côté client");
KORVO_RS(
    NetBaseTrans, EchecLotCommits,
    "Écriture des commandes impossible après une nouvelle tentative : %s (%s) ; arrêt du service, le fichier garde "
    "les modifications confirmées");
KORVO_RS(NetBaseTrans, RepriseLotCommits, "Écriture des commandes reprise après réouverture du fichier : %s");

// A transaction of a stored base: it also collects serialised commands.
class ITransactionNetBase : public virtual ITransactionBase {
  KORVO_INTERFACE(ITransactionNetBase, "{4EFC033F-B288-4A2A-9452-AB8150493605}")
 public:
  // Appended in order.
  virtual void AjouterCommandes(std::vector<TypeCommandeSerialisee> commandes) = 0;

 protected:
  ~ITransactionNetBase() = default;
};

// The transaction interface of a stored base.
class INetBaseTrans : public virtual IBaseTrans {
  KORVO_INTERFACE(INetBaseTrans, "{8C3D1F60-2B7A-4E95-A0C4-6E19D5B2F873}")
 public:
  // Appends the commands to the base file (those meant for it), then broadcasts them (see TNetBaseTrans).
  virtual void CommitCommandes(const std::vector<TypeCommandeSerialisee>& commandes, bool reessaiAutorise,
                               bool forcer) = 0;
  // Writes the whole base.
  [[nodiscard]] virtual TRef<IResultat> Ecrire() = 0;

 protected:
  ~INetBaseTrans() = default;
};

// Called by the stored parameter wrappers.
class IGestionNetModifParametreBase : public virtual IInterface {
  KORVO_INTERFACE(IGestionNetModifParametreBase, "{B71E2A95-0C4D-4F68-9A3E-5D8C17F6E204}")
 public:
  // Records an "MP" command of the change (see TNetBaseTrans).
  virtual void NotifierModificationParametre(const std::string& nomParametres, int32_t operation, bool forcer,
                                             int32_t haut, const TypeListeParametres& parametres) = 0;
  // A parameter change that stayed local while broadcasting is off (under the state ENB_ParametreLocal).
  virtual void NotifierModificationParametreLocale() = 0;
};

// Group commit (SetCommitGroupe): the outermost commits' records go to a commit writer thread (TEcrivainCommits)
// that appends all those waiting in one write and one flush; the loop then broadcasts each durable commit in order
// and tells the durability subscribers (ISuiviCommitsDurables), which release the answers held for it. Every other
// use of the file (full writes, reading, copies, closing) waits for the writer first. A batch that fails after its
// retry ends the commits: nothing of it or after it is broadcast, the file takes no more writes (no full write of
// the memory over it), one journal line, and the failure callback (the data server leaves service).
class TNetBaseTrans : public TNetBase,
                      public virtual INetBaseTrans,
                      public virtual IGestionNetModifParametreBase,
                      public ISuiviCommitsDurables {
  KORVO_CLASSE(TNetBaseTrans, TNetBase)
  KORVO_INTERFACES(TNetBase, INetBaseTrans, IBaseTrans, IGestionNetModifParametreBase)
 public:
  explicit TNetBaseTrans(TypeVersion versionProgramme = TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"),
                         std::string extension = ".zek", int32_t rang = 0);
  // Rolls back the transactions still open.
  ~TNetBaseTrans() override;

  // ---- IBaseTrans / INetBaseTrans ----
  // On a client copy (the in-memory base's proxy list is not the stored base's own) a transaction asked for
  // outside simulation runs in simulation.
  TRef<ITransactionBase> CreerTransaction(bool simulation) override;
  TRef<ITransactionBase> GetTransactionCourante() override { return TRef<ITransactionBase>(FCourante.get()); }
  bool SetTransactionCourante(ITransactionBase* transaction) override;
  bool EnSimulation() override;
  TGestionnaireInvocateursMultiples* GetInvocateurs() override { return &FInvocateurs; }
  void EntrerSimulation() override { ++FSimulations; }
  void SortirSimulation() override {
    if (FSimulations > 0) --FSimulations;
  }
  // Nothing for no command. The commands are written only while broadcasting is on, or when forced; they are
  // on stable storage when the append returns, and only then broadcast (while broadcasting is on). A failed
  // append is journalled, the file reopened and the append retried once; a second failure, a command that could
  // not be written or any other error raises EExceptionArretServeurNecessaire.
  void CommitCommandes(const std::vector<TypeCommandeSerialisee>& commandes, bool reessaiAutorise,
                       bool forcer) override;
  [[nodiscard]] TRef<IResultat> Ecrire() override { return TNetBase::Ecrire(); }

  // ---- Group commit ----
  // On: the next commits go through the writer thread (started at the first one). Off (the default, the tools and
  // the baseline): each commit is appended and flushed before CommitCommandes returns; turning it off waits for the
  // writer and stops it.
  void SetCommitGroupe(bool actif);
  bool CommitGroupe() const { return FCommitGroupe; }
  // Waits for the writer, then broadcasts what it made durable and tells the subscribers; false when it failed.
  bool DrainerCommits();
  // The failure of a batch (after its journal line): the data server leaves service and exits.
  void SetSurEchecCommits(std::function<void(const std::string& texte)> rappel) {
    FSurEchecCommits = std::move(rappel);
  }
  // The writer's counters (zeros without writer).
  TEcrivainCommits::TStatistiques StatistiquesCommits() const;

  // ---- ISuiviCommitsDurables ----
  uint64_t DernierCommit() const override { return FDernierCommit; }
  uint64_t DernierCommitDurable() const override { return FDurable; }
  bool CommitsEnEchec() const override { return FEchecCommits; }
  uint64_t AbonnerDurabilite(TRappel rappel) override;
  void DesabonnerDurabilite(uint64_t abonnement) override { FAbonnes.erase(abonnement); }

  // ---- IGestionNetModifParametreBase ----
  void NotifierModificationParametre(const std::string& nomParametres, int32_t operation, bool forcer, int32_t haut,
                                     const TypeListeParametres& parametres) override;
  void NotifierModificationParametreLocale() override { SetModifiee(true); }

  // ---- Recording ----
  // A change that a stored table applied: recorded as an "MA" command when the base is served, records commands
  // and broadcasts (the conversion of the article happens now, so the record after the change is recorded).
  void ArticleModifie(TNetXi* table, uint8_t genre, uint32_t numero) override;
  // Publish AvantCreation / AvantModification / AvantSuppression with the number and argument, then
  // ApresCreation / ApresModification with the number or ApresSuppression without, through the in-memory base.
  void AvantArticleRecu(TNetXi* table, uint8_t genre, uint32_t numero, void* argument) override;
  void ApresArticleRecu(TNetXi* table, uint8_t genre, uint32_t numero) override;
  // False in simulation, when the registered IModeCommit answers SansCommandes, under either of the two lowest
  // states or the header-only state; otherwise the base's own recording flag.
  bool DoitEnregistrerCommandes();
  // The base's own recording flag.
  virtual bool EnregistrementActif() { return true; }
  // Serialises the command; appends it to the current transaction, or commits it at once outside one.
  void EnregistrerCommande(TCommandeModification* commande, bool forcer) override;
  // The broadcaster of the committed commands (created when the data server publishes the base).
  void CreerNotifiantReseau(int32_t autorisationsSpeciales);
  TNetNotifiantReseau* GetNotifiantReseau() const { return FNotifiant.get(); }
  // The number of the last commit broadcast or waiting to be (numbered from 1 in commit order, 0 before any): an
  // image of the base taken now holds every broadcast up to it.
  uint64_t DerniereDiffusion() const { return FDerniereDiffusion; }

  // ---- The in-memory base and the state ----
  // Unless header-only: the previous in-memory base loses its transaction interface and the new one receives it.
  void AttacherBaseXi(TBaseXi* baseXi);
  TBaseXi* GetBaseXi() const { return FBaseXi; }
  // The stored base's own proxy list (not owned); a different list in the in-memory base marks a client copy.
  void SetListeProxies(TListeProxiesServicesInvocables* liste) { FListeProxies = liste; }
  TListeProxiesServicesInvocables* GetListeProxiesPropre() const { return FListeProxies; }
  // A client copy: the in-memory base reaches its services through another list than the stored base's own.
  bool EstCopieCliente() const { return FBaseXi && FBaseXi->ListeProxies() != FListeProxies; }
  // The base counts as in simulation while a simulation context is set.
  void SetContexteSimulation(TRef<IInterface> contexte) { FContexteSimulation = std::move(contexte); }
  int32_t NombreSimulations() const { return FSimulations; }
  bool EnTransaction() const { return FCourante != nullptr; }
  // Rolls back the open transactions (innermost first), then closes the base.
  void Fermer() override;
  // Empties every table of the in-memory base and its transactional singletons, the base's events held back
  // meanwhile.
  void Reinitialiser() override;

 protected:
  // The base file's append and reopening.
  virtual void AjouterCommandesFichier(const std::vector<TypeCommandeSerialisee>& commandes);
  virtual void ReouvrirFichier();

 private:
  [[noreturn]] static void Arreter(const TChaineRessource& texte);
  void AnnulerTransactionsOuvertes();
  void CommitGroupe(const std::vector<TypeCommandeSerialisee>& commandes, bool diffusion);
  void DemarrerEcrivain();
  // The loop's side of the writer.
  void SurDurable(uint64_t sequence);
  void SurEchecLot(const std::string& premiere, const std::string& seconde);
  // Broadcasts the waiting commits up to the durable number, in order, then tells the subscribers.
  void Publier(bool echec);

  struct TDiffusionEnAttente {
    uint64_t Sequence;
    uint64_t Numero;
    std::vector<TypeCommandeSerialisee> Commandes;
  };
  bool FCommitGroupe = false;
  bool FEchecCommits = false;
  uint64_t FDernierCommit = 0;
  uint64_t FDerniereDiffusion = 0;
  uint64_t FDurable = 0;
  // Writer sequence numbers are the writer's own; these map them onto the base's commit numbers.
  std::deque<std::pair<uint64_t, uint64_t>> FSequencesEcrivain;
  std::deque<TDiffusionEnAttente> FDiffusions;
  std::map<uint64_t, TRappel> FAbonnes;
  uint64_t FDernierAbonnement = 0;
  std::function<void(const std::string&)> FSurEchecCommits;
  std::unique_ptr<TEcrivainCommits> FEcrivain;

  std::unique_ptr<TNetNotifiantReseau> FNotifiant;
  TRef<ITransactionNetBase> FCourante;
  TGestionnaireInvocateursMultiples FInvocateurs;
  TBaseXi* FBaseXi = nullptr;
  TListeProxiesServicesInvocables* FListeProxies = nullptr;
  TRef<IInterface> FContexteSimulation;
  int32_t FSimulations = 0;
};

// Create with Creer<> (it becomes current after construction). Commands climb to the enclosing transaction on
// commit and reach CommitCommandes when the outermost one commits; a rollback discards those of its level.
class TNetTransaction : public TTransactionBaseMemoire, public virtual ITransactionNetBase {
  KORVO_CLASSE(TNetTransaction, TTransactionBaseMemoire)
  KORVO_INTERFACES(TTransactionBaseMemoire, ITransactionNetBase)
 public:
  TNetTransaction(INetBaseTrans* base, bool simulation, TBaseXi* baseXi);
  void ApresConstruction() override;

  void AjouterCommandes(std::vector<TypeCommandeSerialisee> commandes) override;
  const std::vector<TypeCommandeSerialisee>& Commandes() const { return FCommandes; }

 protected:
  void RollbackCorps() override;
  void CommitCorps() override;
  void Fin() override;

 private:
  TRef<INetBaseTrans> FNetBase;
  std::vector<TypeCommandeSerialisee> FCommandes;
  bool FSimulationComptee = false;
};

}  // namespace korvo
