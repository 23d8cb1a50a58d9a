#include "CommunProduits/ArchivagesEtSauvegardes/TacheCompactage.h"

#include <cmath>

#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "bases/NetBase.h"
#include "bases/moteur/CompactageNetBase.h"
#include "serveur/AbonnementEvenements.h"

namespace korvo {

namespace {

// What the task's list holds in its place (the task is freed by its owner, not by a reference of its own).
class TRelaisCompactage : public TObjetInterfacable, public virtual ISauvegardable {
  KORVO_CLASSE(TRelaisCompactage, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISauvegardable)
 public:
  explicit TRelaisCompactage(TTacheCompactage* ATache) : TObjetInterfacable(true), FTache(ATache) {}
  void SignalerErreur(const std::string& AMessage) override { FTache->SignalerErreur(AMessage); }
  void Sauvegarder(TRef<IErreur>& AErreur) override { FTache->Sauvegarder(AErreur); }

 private:
  TTacheCompactage* FTache;
};

}  // namespace

TTacheCompactage::TTacheCompactage(TNetBase* ABase, IServeur* AServeur, int32_t AMinutes, int32_t APourcentage,
                                   int32_t AOctets)
    : TTacheSauvegarde(nullptr, false),
      FPourcentage(APourcentage),
      FOctets(AOctets),
      FBase(ABase),
      FMinutes(AMinutes),
      FServeur(AServeur) {
  SetPeriode(TypeDuree::DepuisEntier(AMinutes, 24 * 60));
  SetDateDebut(MaintenantArchivages() + TypeDuree::DepuisEntier(AMinutes, 24 * 60).FValeur);
  FRelais = CreerRef<TRelaisCompactage>(this);
  AjouterSauvegardable(FRelais.get());
  if (FServeur)
    AbonnerEvenement<TEvenementChangementActivationTcp>(FServeur->GetGestionnaireEvenements(), true, this,
                                                        &TTacheCompactage::SurChangementActivationTcp);
}

TTacheCompactage::~TTacheCompactage() {
  if (FServeur)
    AbonnerEvenement<TEvenementChangementActivationTcp>(FServeur->GetGestionnaireEvenements(), false, this,
                                                        &TTacheCompactage::SurChangementActivationTcp);
  EnleverSauvegardable(FRelais.get());
}

void TTacheCompactage::SurChangementActivationTcp(const TEvenementChangementActivationTcp& AEvenement) {
  SetActive(AEvenement.AActive);
}

void TTacheCompactage::SetActive(bool AActive) {
  if (AActive) {
    SetDateDebut(MaintenantArchivages() + TypeDuree::DepuisEntier(FMinutes, 24 * 60).FValeur);
    FTailleReference = TailleCourante();
  } else {
    FTailleReference = 0;
  }
  TTacheSauvegarde::SetActive(AActive && FBase);
}

void TTacheCompactage::OublierBase() {
  SetActive(false);
  FBase = nullptr;
}

bool TTacheCompactage::PeutSauvegarder() {
  return TTacheSauvegarde::PeutSauvegarder() && GetActive() && FBase && FBase->EstChargee();
}

int64_t TTacheCompactage::TailleCourante() {
  if (!FBase) return 0;
  try {
    if (TCompactageNetBase* compactage = FBase->GetCompactage()) return compactage->TailleCourante();
    return TCompactageNetBase(FBase).TailleCourante();
  } catch (...) {
    return 0;
  }
}

bool TTacheCompactage::Compacter() {
  if (!FBase) return false;
  if (TCompactageNetBase* compactage = FBase->GetCompactage()) return compactage->Compacter();
  return TCompactageNetBase(FBase).Compacter();
}

void TTacheCompactage::Sauvegarder(TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const int64_t courante = TailleCourante();
  if (courante == 0) return;
  if (FTailleReference == 0) FTailleReference = courante;
  const TDateTime aujourdhui(std::floor(MaintenantArchivages().Valeur()));
  const bool force = aujourdhui.Valeur() > FJourDernierForce.Valeur() && courante != FTailleReference;
  if (!force && courante <= FTailleReference * FPourcentage / 100 && courante <= FTailleReference + FOctets) return;
  const int64_t reference = FTailleReference;
  const bool reussi = Compacter();
  if (force && reussi) FJourDernierForce = aujourdhui;
  FTailleReference = TailleCourante();
  if (!OptionsDebugZK().TraceTacheAutoCompactageBase) return;
  std::string detail = force ? LireChaine(TacheCompactage_RS_Force) : std::string();
  detail += Format(TacheCompactage_RS_TailleInitiale, {static_cast<int64_t>(reference / 1024)});
  detail += Format(TacheCompactage_RS_TailleDeclenchement, {static_cast<int64_t>(courante / 1024)});
  detail += Format(TacheCompactage_RS_TailleCompactee, {static_cast<int64_t>(FTailleReference / 1024)});
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement("Base", LireChaine(I_JournalEvenements_RS_PrioriteInfo),
                              LireChaine(TacheCompactage_RS_Titre), detail, 1);
}

}  // namespace korvo
