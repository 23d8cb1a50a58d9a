#include "CommunProduits/ArchivagesEtSauvegardes/TachesClotureAutomatique.h"

#include <cmath>

#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/services/I_ServiceParametresTemps.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "serialisation/Valeurs/Calendrier.h"
#include "serialisation/Valeurs/SupJour.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

namespace {

// The notification name of the automatic-closing parameter.
constexpr const char* ParametreClotureAutomatique = "ACLOTUREAUTOMATIQUE";

template <class I>
TRef<I> ServiceLocal(TBaseXiZK& ABaseXi) {
  TListeProxiesServicesInvocables* liste = ABaseXi.ListeProxies();
  if (!liste || !liste->ProxyRecense(I::IID)) return nullptr;
  return liste->GetService<I>();
}

}  // namespace

TTacheClotureBase::TTacheClotureBase(TBaseXiZK& ABaseXi, TNetBase* ABase, TRef<IConditionClotureAutomatique> ACondition)
    : TCustomTachePlanifiee(nullptr, false, false),
      FBaseXi(ABaseXi),
      FEvenements(ABase ? ABase->InvocateurEvenementNetBase() : nullptr),
      FCondition(std::move(ACondition)) {
  if (FEvenements)
    FEvenements->Ajouter(TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TTacheClotureBase::Recevoir));
}

TTacheClotureBase::~TTacheClotureBase() { Desabonner(); }

void TTacheClotureBase::Desabonner() {
  if (TRef<TInvocateurEvenementNetBase> evenements = std::exchange(FEvenements, nullptr))
    evenements->Enlever(TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TTacheClotureBase::Recevoir));
}

void TTacheClotureBase::Recevoir(TNetBase*, TypeEvenementNetBase AEvenement) {
  if (AEvenement == evt_DestructionBase) {
    Desabonner();
    SetActive(false);
    return;
  }
  SurEvenementBase(AEvenement);
}

template <class F>
void TTacheClotureBase::Cloturer(const TChaineRessource& AEchec, F&& AAction) {
  if (!ClotureAutorisee()) return;
  std::string message;
  try {
    AAction();
    return;
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = e.what();
  }
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(LireChaine(TachesClotureAutomatique_RS_Categorie),
                              LireChaine(I_JournalEvenements_RS_PrioriteErreur), LireChaine(AEchec), message, 1);
}

// ---- Weeks

TTacheClotureAutomatique::TTacheClotureAutomatique(TBaseXiZK& ABaseXi, TNetBase* ABase,
                                                   TRef<IConditionClotureAutomatique> ACondition)
    : TTacheClotureBase(ABaseXi, ABase, std::move(ACondition)),
      FParametresTemps(ABaseXi.ParametresTemps),
      FPublisher(&ABaseXi.Publisher()) {
  AbonnerParametre(true);
}

TTacheClotureAutomatique::~TTacheClotureAutomatique() { AbonnerParametre(false); }

void TTacheClotureAutomatique::AbonnerParametre(bool AAbonner) {
  if (!FParametresTemps) return;
  FPublisher->GestionAbonnementParametreBase(
      AAbonner, FParametresTemps, cNotifApresModification, ParametreClotureAutomatique,
      TypeCallbackNotification(this, &TTacheClotureAutomatique::SurModificationParametre));
}

void TTacheClotureAutomatique::SurModificationParametre(TPublisher*, const TypeCheminEvenement&, void*) {
  AppliquerClotureAutomatique();
}

void TTacheClotureAutomatique::SurEvenementBase(TypeEvenementNetBase AEvenement) {
  if (AEvenement == evt_FinLectureBase) AppliquerClotureAutomatique();
}

void TTacheClotureAutomatique::AppliquerClotureAutomatique() {
  if (!FBaseXi.ParametresTemps || !FBaseXi.ParametresTemps->GetClotureAutomatique()) {
    SetActive(false);
    return;
  }
  const TDateTime maintenant = MaintenantArchivages();
  const TDateTime aujourdhui(std::floor(maintenant.Valeur()));
  const TDateTime premiere = FBaseXi.ParametresTemps->GetPremiereDate();
  int32_t semaine = TMethodesCalendrier::NumeroSemaine(aujourdhui, premiere, false) + 1;
  if (semaine <= 0) semaine = 1;
  const TDateTime candidate = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, ZK_Lundi, semaine);
  SetActive(false);
  if (candidate.Valeur() < maintenant.Valeur() - 30)
    SetDateDebut(candidate);
  else
    SetDateDebut(TJourZK::DateDuJourZKDeLaMemeSemaineQueDate(ZK_Lundi, aujourdhui) + 7.0);
  SetPeriode(TypeDuree(7.0));
  TRef<IErreur> erreur;
  Executer(erreur);
  SetActive(true);
}

void TTacheClotureAutomatique::Executer(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  Cloturer(TachesClotureAutomatique_RS_EchecSemaines, [this] {
    if (TRef<IServiceParametresTemps> service = ServiceLocal<IServiceParametresTemps>(FBaseXi))
      service->CloturerLesSemainesEcoulees();
  });
}

// ---- Grading periods

void TTacheClotureAutomatiquePeriodeNotation::SurEvenementBase(TypeEvenementNetBase AEvenement) {
  if (AEvenement != evt_FinLectureBase) return;
  SetActive(false);
  SetDateDebut(TDateTime(std::floor(MaintenantArchivages().Valeur()) + 1.0));
  SetPeriode(TypeDuree::UnJour());
  TRef<IErreur> erreur;
  Executer(erreur);
  SetActive(true);
}

void TTacheClotureAutomatiquePeriodeNotation::Executer(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  Cloturer(TachesClotureAutomatique_RS_EchecPeriodes, [this] {
    if (TRef<IServicePeriodeNotation> service = ServiceLocal<IServicePeriodeNotation>(FBaseXi))
      service->CloturerPeriodesEcoulees();
  });
}

void CreerTachesClotureAutomatique(TBaseXiZK& ABaseXi, TNetBase* ABase, TRef<IConditionClotureAutomatique> ACondition) {
  ABaseXi.AjouterObjet(Creer<TTacheClotureAutomatique>(ABaseXi, ABase, ACondition).release());
  ABaseXi.AjouterObjet(Creer<TTacheClotureAutomatiquePeriodeNotation>(ABaseXi, ABase, ACondition).release());
}

}  // namespace korvo
