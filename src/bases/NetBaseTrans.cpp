#include "bases/NetBaseTrans.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "bases/Bases.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "bases/ChargementBase.h"
#include "bases/CommandeModificationArticle.h"
#include "bases/I_ModeCommit.h"
#include "bases/NetParametresBase.h"
#include "bases/moteur/CommandeModificationParametreBase.h"
#include "bases/moteur/CommandeNotification.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

// ---- TNetBaseTrans ----

TNetBaseTrans::TNetBaseTrans(TypeVersion versionProgramme, std::string extension, int32_t rang)
    : TNetBase(std::move(versionProgramme), std::move(extension), rang) {
  InitialiserBases();
}

TNetBaseTrans::~TNetBaseTrans() {
  try {
    AnnulerTransactionsOuvertes();
  } catch (...) {
  }
  FEcrivain.reset();  // waits for the records handed over
  if (GetFichier()) GetFichier()->SetAvantAcces(nullptr);
  FCourante = nullptr;
  if (FBaseXi && FBaseXi->BaseTrans() == static_cast<IBaseTrans*>(this)) TSetupBaseXi::SetBaseTrans(FBaseXi, nullptr);
}

void TNetBaseTrans::AnnulerTransactionsOuvertes() {
  while (TRef<ITransactionNetBase> courante = FCourante) courante->Rollback();
}

void TNetBaseTrans::Fermer() {
  AnnulerTransactionsOuvertes();
  DrainerCommits();
  FEcrivain.reset();
  TNetBase::Fermer();
}

// ---- Group commit ----

void TNetBaseTrans::SetCommitGroupe(bool actif) {
  if (!actif && FEcrivain) {
    DrainerCommits();
    FEcrivain.reset();
  }
  FCommitGroupe = actif;
}

void TNetBaseTrans::DemarrerEcrivain() {
  TFichierNetBase* fichier = GetFichier();
  FEcrivain = std::make_unique<TEcrivainCommits>(
      [fichier](const uint8_t* octets, size_t taille, int64_t position) {
        fichier->AjouterTransactions(octets, taille, position);
      },
      [fichier] { fichier->ReouvrirPourEcrivain(); }, [this](uint64_t sequence) { SurDurable(sequence); },
      [this](const std::string& premiere, const std::string& seconde) { SurEchecLot(premiere, seconde); },
      [](const std::string& premiere) {
        JournaliserEchec("Base", LireChaine(NetBaseTrans_RS_EvtEcritureArticle),
                         Format(NetBaseTrans_RS_RepriseLotCommits, {premiere}));
      },
      [fichier](int64_t position) { fichier->AbandonnerTransactions(position); });
  // Only the main thread drains: the writer's own reopening passes through the same calls.
  fichier->SetAvantAcces([this] {
    if (FEcrivain && plateforme::EstThreadPrincipal()) DrainerCommits();
  });
}

bool TNetBaseTrans::DrainerCommits() {
  if (!FEcrivain) return !FEchecCommits;
  const bool reussi = FEcrivain->Drainer();
  if (reussi) {
    SurDurable(FEcrivain->DernierDurable());
  } else if (!FEchecCommits) {
    // The failure's own message is still on its way; this is the same failure, told now.
    const auto [premiere, seconde] = FEcrivain->TextesEchec();
    SurEchecLot(premiere, seconde);
  }
  return reussi;
}

TEcrivainCommits::TStatistiques TNetBaseTrans::StatistiquesCommits() const {
  return FEcrivain ? FEcrivain->Statistiques() : TEcrivainCommits::TStatistiques{};
}

uint64_t TNetBaseTrans::AbonnerDurabilite(TRappel rappel) {
  FAbonnes.emplace(++FDernierAbonnement, std::move(rappel));
  return FDernierAbonnement;
}

void TNetBaseTrans::SurDurable(uint64_t sequence) {
  if (FEchecCommits) return;
  while (!FSequencesEcrivain.empty() && FSequencesEcrivain.front().first <= sequence) FSequencesEcrivain.pop_front();
  const uint64_t durable = FSequencesEcrivain.empty() ? FDernierCommit : FSequencesEcrivain.front().second - 1;
  if (durable <= FDurable) return;
  FDurable = durable;
  Publier(false);
}

void TNetBaseTrans::SurEchecLot(const std::string& premiere, const std::string& seconde) {
  if (FEchecCommits) return;
  FEchecCommits = true;
  // What the file may lack must never be written over it, nor told to anyone.
  const std::string texte = Format(NetBaseTrans_RS_EchecLotCommits, {premiere, seconde});
  GetFichier()->InterdireEcriture(texte);
  FDiffusions.clear();
  FSequencesEcrivain.clear();
  JournaliserEchec("Base", LireChaine(NetBaseTrans_RS_EvtEcritureArticle), texte);
  Publier(true);
  if (FSurEchecCommits) FSurEchecCommits(texte);
}

void TNetBaseTrans::Publier(bool echec) {
  while (!FDiffusions.empty() && FDiffusions.front().Sequence <= FDurable) {
    TDiffusionEnAttente diffusion = std::move(FDiffusions.front());
    FDiffusions.pop_front();
    if (FNotifiant) FNotifiant->NotifierCommandes(diffusion.Commandes, diffusion.Numero);
  }
  // A subscriber may unsubscribe, or subscribe, while told.
  std::vector<uint64_t> abonnes;
  for (const auto& [numero, rappel] : FAbonnes) abonnes.push_back(numero);
  for (uint64_t numero : abonnes)
    if (auto it = FAbonnes.find(numero); it != FAbonnes.end()) {
      TRappel rappel = it->second;
      rappel(FDurable, echec);
    }
}

void TNetBaseTrans::CommitGroupe(const std::vector<TypeCommandeSerialisee>& commandes, bool diffusion) {
  TFichierNetBase* fichier = GetFichier();
  std::vector<uint8_t> enregistrement;
  int64_t position = -1;
  try {
    if (!fichier->EstOuvert()) ReouvrirFichier();
  } catch (const std::exception&) {
    Arreter(NetBaseTrans_RS_TentativeReconnexion);
  }
  try {
    position = fichier->ReserverTransaction(commandes, enregistrement);
  } catch (const std::exception&) {
    Arreter(NetBaseTrans_RS_ExceptionInattendue);
  }
  const uint64_t commit = ++FDernierCommit;
  if (position >= 0) {
    if (!FEcrivain) DemarrerEcrivain();
    const uint64_t sequence = FEcrivain->Soumettre(std::move(enregistrement), position);
    if (sequence == 0) Arreter(NetBaseTrans_RS_TentativeReconnexion);
    FSequencesEcrivain.emplace_back(sequence, commit);
  }
  // Numbered now: an image of the base taken before the commit is durable already holds it.
  if (diffusion) FDiffusions.push_back({commit, ++FDerniereDiffusion, commandes});
  // Nothing for the file and nothing waiting before it: durable already.
  if (FSequencesEcrivain.empty()) {
    FDurable = commit;
    Publier(false);
  }
}

TRef<ITransactionBase> TNetBaseTrans::CreerTransaction(bool simulation) {
  if (!simulation && FBaseXi && FBaseXi->ListeProxies() != FListeProxies) {
    if (OptionsLibrairies().netbase.boitechecktransactionclient)
      AfficherMessageSimple(true, LireChaine(NetBaseTrans_RS_TransactionClient), "", GenreMessageAvecTitre,
                            BoutonFermer);
    simulation = true;
  }
  return TRef<ITransactionBase>(
      static_cast<ITransactionBase*>(korvo::Creer<TNetTransaction>(this, simulation, FBaseXi).release()));
}

bool TNetBaseTrans::SetTransactionCourante(ITransactionBase* transaction) {
  FCourante = transaction ? Supports<ITransactionNetBase>(transaction) : nullptr;
  return FCourante != nullptr;
}

bool TNetBaseTrans::EnSimulation() {
  return FContexteSimulation || FSimulations > 0 || (FCourante && FCourante->EnSimulation());
}

void TNetBaseTrans::Arreter(const TChaineRessource& texte) {
  LeverErreurNet<EExceptionArretServeurNecessaire>(LireChaine(texte));
}

void TNetBaseTrans::AjouterCommandesFichier(const std::vector<TypeCommandeSerialisee>& commandes) {
  // A file of an older format or version is rewritten whole in the program's: its version read is then the program's.
  const bool conversion = !GetFichier()->CommitParTransactions();
  GetFichier()->EcrireCommandes(commandes);
  if (conversion && GetFichier()->CommitParTransactions()) SetVersionLue(TypeVersion());
}

void TNetBaseTrans::ReouvrirFichier() {
  GetFichier()->Fermer();
  GetFichier()->AssurerOuverture(true);
}

void TNetBaseTrans::CommitCommandes(const std::vector<TypeCommandeSerialisee>& commandes, bool reessaiAutorise,
                                    bool forcer) {
  if (commandes.empty()) return;
  if (FEchecCommits) Arreter(NetBaseTrans_RS_TentativeReconnexion);
  const bool diffusion = EstDiffusionActive();
  if ((diffusion || forcer) && FCommitGroupe && GetFichier()->CommitParTransactions()) {
    CommitGroupe(commandes, diffusion);
    return;
  }
  // A synchronous commit after group commits: theirs first, in order.
  if (FEcrivain && !DrainerCommits()) Arreter(NetBaseTrans_RS_TentativeReconnexion);
  if (diffusion || forcer) {
    try {
      AjouterCommandesFichier(commandes);
    } catch (const EExceptionEcritureCommande&) {
      Arreter(NetBaseTrans_RS_ExceptionEcritureCommande);
    } catch (const EExceptionEcritureFichier& e) {
      const std::string detail =
          e.Resultat() ? e.Resultat()->GetTexte() : LireChaine(NetBaseTrans_RS_EvtEcritureArticle);
      JournaliserEchec("Base", LireChaine(NetBaseTrans_RS_EvtEcritureArticle), detail);
      if (!reessaiAutorise) throw;
      // The retry keeps the force: a forced command must reach the file even while broadcasting is off.
      try {
        ReouvrirFichier();
        CommitCommandes(commandes, false, forcer);
      } catch (...) {
        Arreter(NetBaseTrans_RS_TentativeReconnexion);
      }
      return;  // the retry has broadcast
    } catch (const std::exception&) {
      Arreter(NetBaseTrans_RS_ExceptionInattendue);
    }
    FDurable = ++FDernierCommit;
  }
  if (!diffusion) return;
  const uint64_t numero = ++FDerniereDiffusion;
  if (FNotifiant) FNotifiant->NotifierCommandes(commandes, numero);
}

bool TNetBaseTrans::DoitEnregistrerCommandes() {
  if (EnSimulation()) return false;
  if (TRef<IModeCommit> mode = GetModeCommit(); mode && mode->SansCommandes()) return false;
  if (!CreationCommandesActive()) return false;
  return EnregistrementActif();
}

void TNetBaseTrans::EnregistrerCommande(TCommandeModification* commande, bool forcer) {
  TypeCommandeSerialisee serialisee = CommandesModifications().SerialiserCommande(commande);
  if (FCourante) {
    std::vector<TypeCommandeSerialisee> une;
    une.push_back(std::move(serialisee));
    FCourante->AjouterCommandes(std::move(une));
  } else {
    CommitCommandes({serialisee}, true, forcer);
  }
}

void TNetBaseTrans::ArticleModifie(TNetXi* table, uint8_t genre, uint32_t numero) {
  TNetBase::ArticleModifie(table, genre, numero);
  if (!EstClientServeur() || !DoitEnregistrerCommandes() || !EstDiffusionActive()) return;
  TCommandeModificationArticle commande(table, numero, static_cast<TypeModificationArticle>(genre));
  EnregistrerCommande(&commande, false);
}

void TNetBaseTrans::AvantArticleRecu(TNetXi* table, uint8_t genre, uint32_t numero, void* argument) {
  static constexpr TypeOperation operations[] = {cNotifAvantCreation, cNotifAvantModification, cNotifAvantSuppression};
  if (FBaseXi && genre < 3) FBaseXi->Publisher().NotifierTable(table->GetXi(), operations[genre], numero, argument);
}

void TNetBaseTrans::ApresArticleRecu(TNetXi* table, uint8_t genre, uint32_t numero) {
  static constexpr TypeOperation operations[] = {cNotifApresCreation, cNotifApresModification, cNotifApresSuppression};
  if (FBaseXi && genre < 3)
    FBaseXi->Publisher().NotifierTable(table->GetXi(), operations[genre], genre == MA_Suppression ? 0 : numero,
                                       nullptr);
}

void TNetBaseTrans::CreerNotifiantReseau(int32_t autorisationsSpeciales) {
  FNotifiant = std::make_unique<TNetNotifiantReseau>(autorisationsSpeciales);
}

void TNetBaseTrans::NotifierModificationParametre(const std::string& nomParametres, int32_t operation, bool forcer,
                                                  int32_t, const TypeListeParametres& parametres) {
  if (!EstClientServeur() || !DoitEnregistrerCommandes()) return;
  if (!EstDiffusionActive() && !forcer) return;
  TCustomNetDonnee* donnee = GetNetDonneeParNom(kNomNetDonneeParametresBase);
  if (!donnee) return;
  TCommandeModificationParametreBase commande(donnee, parametres, operation, nomParametres);
  EnregistrerCommande(&commande, forcer);
}

void TNetBaseTrans::AttacherBaseXi(TBaseXi* baseXi) {
  if (EstDansEtat(ENB_EnteteSeule)) return;
  if (FBaseXi && FBaseXi != baseXi && FBaseXi->BaseTrans() == static_cast<IBaseTrans*>(this))
    TSetupBaseXi::SetBaseTrans(FBaseXi, nullptr);
  FBaseXi = baseXi;
  if (baseXi) TSetupBaseXi::SetBaseTrans(baseXi, this);
  for (int32_t i = 0; i < NombreNetDonnees(); ++i)
    if (auto* notifications = dynamic_cast<TNetDonneeNotification*>(GetNetDonnee(i)))
      notifications->SetMulticast(baseXi ? &baseXi->Multicast() : nullptr);
}

// ---- TNetTransaction ----

TNetTransaction::TNetTransaction(INetBaseTrans* base, bool simulation, TBaseXi* baseXi)
    : TTransactionBaseMemoire(base, simulation, baseXi), FNetBase(base) {}

void TNetTransaction::ApresConstruction() {
  TTransactionBaseMemoire::ApresConstruction();
  if (FSimulation) {
    FNetBase->EntrerSimulation();
    FSimulationComptee = true;
  }
}

void TNetTransaction::AjouterCommandes(std::vector<TypeCommandeSerialisee> commandes) {
  for (auto& commande : commandes) FCommandes.push_back(std::move(commande));
}

void TNetTransaction::RollbackCorps() {
  TTransactionBaseMemoire::RollbackCorps();
  FCommandes.clear();
}

void TNetTransaction::CommitCorps() {
  TTransactionBaseMemoire::CommitCorps();
  if (FCommandes.empty()) return;
  std::vector<TypeCommandeSerialisee> commandes = std::move(FCommandes);
  FCommandes.clear();
  if (TRef<ITransactionNetBase> parent = FParent ? Supports<ITransactionNetBase>(FParent) : nullptr)
    parent->AjouterCommandes(std::move(commandes));
  else
    FNetBase->CommitCommandes(commandes, true, false);
}

void TNetTransaction::Fin() {
  TTransactionBaseMemoire::Fin();
  if (FSimulationComptee) {
    FSimulationComptee = false;
    FNetBase->SortirSimulation();
  }
}

void TNetBaseTrans::Reinitialiser() {
  if (!FBaseXi) return;
  TPublisherBaseXi& publisher = FBaseXi->Publisher();
  publisher.InhiberEvenementsBase();
  const TGardeSortie reprise([&publisher] { publisher.DesinhiberEvenementsBase(); });
  FBaseXi->Vider();
}

}  // namespace korvo
