#include "CommunProduits/ArchivagesEtSauvegardes/Taches/TachePlanifiee.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "platform/BoucleEvenements.h"

namespace korvo {

namespace {

// Below this (in days, about 86 ms) an occurrence is not yet due.
constexpr double ToleranceEcheance = 1e-6;
constexpr int64_t MargeMaximale = 60000;
// The wait for an occurrence due within the tolerance: past it when the tick comes.
constexpr int32_t AttenteOccurrenceEnCours = 100;

// The first point of the series (ADebut + k x APeriode) strictly after AMaintenant.
TDateTime PointSuivant(TDateTime ADebut, TDateTime AMaintenant, TypeDuree APeriode) {
  const double pas = std::trunc((AMaintenant - ADebut) / APeriode.FValeur + 1);
  return ADebut + pas * APeriode.FValeur;
}

}  // namespace

TCustomTachePlanifiee::TCustomTachePlanifiee(TGestionnaireInvocateursMultiples* AGestionnaire, bool AGereParService,
                                             bool ALibererSiNonReference)
    : TObjetInterfacable(ALibererSiNonReference), FGereParService(AGereParService) {
  if (!AGestionnaire) {
    AGestionnaire = new TGestionnaireInvocateursMultiples();
    FPossedeGestionnaire = true;
  }
  FGestionnaire = AGestionnaire;
  if (FGereParService) TSingletonTachesPlanifiees::Ajouter(this);
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() {
  if (FGereParService)
    TSingletonTachesPlanifiees::Enlever(this);
  else
    Desarmer();
  if (FPossedeGestionnaire) delete FGestionnaire;
}

TRef<IInvocateurMultiple<TErreurTachePlanifiee>> TCustomTachePlanifiee::GetSurErreur() {
  return FGestionnaire->GetInvocateur<TErreurTachePlanifiee>();
}

void TCustomTachePlanifiee::SetDateDebut(TDateTime ADate) {
  FDateDebut = ADate;
  FDateProchaine = ADate;
}

void TCustomTachePlanifiee::SetActive(bool AActive) {
  FActive = AActive;
  if (FGereParService) return;
  if (AActive)
    Armer();
  else
    Desarmer();
}

void TCustomTachePlanifiee::SetExecutionImmediate(bool AValeur) {
  FExecutionImmediate = AValeur;
  if (!AValeur) return;
  // The date first: arming needs one, so that a task never scheduled before runs too.
  SetDateDebut(MaintenantArchivages());
  SetActive(true);
  SetUneSeuleFois(true);
}

void TCustomTachePlanifiee::SetUneSeuleFois(bool AValeur) {
  FUneSeuleFois = AValeur;
  if (!AValeur) return;
  FPeriode = TypeDuree::Zero();
  SetActive(true);
}

void TCustomTachePlanifiee::TraiterException(const Exception&) {}

void TCustomTachePlanifiee::Desarmer() {
  if (FMinuterie != 0) {
    plateforme::TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterie);
    FMinuterie = 0;
  }
}

void TCustomTachePlanifiee::Armer() {
  if (FGereParService || !FActive || FDateDebut.Valeur() <= 0) return;
  const TDateTime maintenant = MaintenantArchivages();
  TypeDuree attente;
  if (FPeriode == TypeDuree::Zero() || FDateProchaine.Valeur() == 0) {
    attente = TypeDuree::DepuisEntier(1, 86400);
  } else {
    // An occurrence due by less than the tolerance has not run yet (ExecuterSiEcheance waits past it): it stays
    // the target, a short wait away, instead of being skipped for the next one.
    const TDateTime reference = maintenant - ToleranceEcheance;
    TDateTime d = FDateDebut;
    if (d <= reference) d = PointSuivant(d, reference, FPeriode);
    attente = TypeDuree(d - maintenant);
    if (attente.FValeur == 0)
      attente = TypeDuree::DepuisEntier(1, 86400);
    else if (attente.FValeur < 0)
      attente = TypeDuree::DepuisEntier(AttenteOccurrenceEnCours, 86400000);
  }
  const int64_t ms = std::max<int64_t>(attente.EnEntier(86400000), 0);
  const int64_t marge = std::min<int64_t>((ms / 100) * 5, MargeMaximale);
  Desarmer();
  FIntervalle = ms + marge;
  FMinuterie = plateforme::TBoucleEvenements::Principale().ProgrammerMinuterie(std::chrono::milliseconds(FIntervalle),
                                                                               [this] { SurTimer(); });
}

void TCustomTachePlanifiee::ExecuterSiEcheance(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FActive) return;
  const TDateTime maintenant = MaintenantArchivages();
  FDateProchaine = std::max(FDateProchaine, FDateDebut);
  if (maintenant - FDateProchaine <= ToleranceEcheance) return;
  try {
    Executer(AErreur);
  } catch (const Exception& e) {
    TraiterException(e);
  }
  if (FPeriode == TypeDuree::Zero()) {
    SetActive(false);
  } else {
    // Read again after the run: a run longer than a period skips the occurrences it covered.
    FDateProchaine = PointSuivant(FDateProchaine, std::max(maintenant, MaintenantArchivages()), FPeriode);
  }
}

void TCustomTachePlanifiee::SurTimer() {
  TRef<IErreur> erreur;
  // The task stays alive for the tick even if a listener lets it go.
  TRef<ITachePlanifiee> soi(static_cast<ITachePlanifiee*>(this));
  ExecuterSiEcheance(erreur);
  Armer();
  if (erreur) GetSurErreur()->Invoquer(soi.get(), erreur.get());
}

// ---- TStockageTachesPlanifieesParThread

namespace {
std::atomic<uint64_t> gGenerationStockage{0};
struct TCacheListe {
  const TStockageTachesPlanifieesParThread* Stockage = nullptr;
  uint64_t Generation = 0;
  TObjet* Liste = nullptr;
};
thread_local TCacheListe tCache;
}  // namespace

TStockageTachesPlanifieesParThread::TStockageTachesPlanifieesParThread(TObjet* proprietaire, bool possedeObjets)
    : TStockageObjetsParThread(proprietaire, possedeObjets), FGeneration(++gGenerationStockage) {}

TStockageTachesPlanifieesParThread::~TStockageTachesPlanifieesParThread() {
  FEnDestruction = true;
  if (tCache.Stockage == this) tCache = {};
}

TObjet* TStockageTachesPlanifieesParThread::GetDonnees() {
  if (FEnDestruction) return TStockageObjetsParThread::GetDonnees();
  if (tCache.Stockage == this && tCache.Generation == FGeneration) return tCache.Liste;
  TObjet* liste = TStockageObjetsParThread::GetDonnees();
  tCache = {this, FGeneration, liste};
  return liste;
}

// ---- TServiceTachesPlanifiees

namespace {
TRef<ITachePlanifiee> TacheDe(TObjet* objet) {
  auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet);
  return interfacable ? Supports<ITachePlanifiee>(interfacable->Inconnu()) : TRef<ITachePlanifiee>();
}
}  // namespace

bool TServiceTachesPlanifiees::Ajouter(TObjet* objet) {
  if (!TacheDe(objet)) return false;
  return TServiceObjets::Ajouter(objet);
}

bool TServiceTachesPlanifiees::Enlever(TObjet* objet) {
  if (!TacheDe(objet)) return false;
  return TServiceObjets::Enlever(objet);
}

void TServiceTachesPlanifiees::Executer(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TListeObjets* objets = Objets();
  if (!objets) return;
  // A copy: a task may add or remove tasks while it runs.
  const std::vector<TObjet*> taches = objets->Elements();
  for (TObjet* objet : taches) {
    if (objets->IndexOf(objet) < 0) continue;
    TRef<IErreur> e;
    if (TRef<ITachePlanifiee> tache = TacheDe(objet))
      tache->ExecuterSiEcheance(e);
    else
      e = CreerRef<TErreur>(LireChaine(TachesPlanifiees_RS_TacheSansInterface));
    if (!e) continue;
    if (!AErreur) AErreur = CreerRef<TErreur>(LireChaine(TachesPlanifiees_RS_ErreurService));
    AErreur->AjouterResultat(e.get());
  }
}

TRef<IInterface> TServiceTachesPlanifiees::Traiter() {
  TRef<IErreur> erreur;
  Executer(erreur);
  return TRef<IInterface>(erreur);
}

TServiceTachesPlanifiees* TSingletonTachesPlanifiees::CreerService() {
  auto* stockage = new TStockageTachesPlanifieesParThread(nullptr, false);
  auto* service = Creer<TServiceTachesPlanifiees>("TSingletonTachesPlanifiees", stockage).release();
  stockage->SetProprietaire(service);
  return service;
}

}  // namespace korvo
