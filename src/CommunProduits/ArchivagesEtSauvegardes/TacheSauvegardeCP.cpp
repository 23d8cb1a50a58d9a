#include "CommunProduits/ArchivagesEtSauvegardes/TacheSauvegardeCP.h"

#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/PlanificationSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "bases/NetBase.h"
#include "serveur/AbonnementEvenements.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "tables/BaseXi.h"

namespace korvo {

TTacheSauvegardeCP::TTacheSauvegardeCP(TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase* ABase,
                                       TBaseXi* ABaseXi, TParametresCPSauvegarde* AParametres)
    : TTacheSauvegarde(AGestionnaire, false), FBase(ABase), FBaseXi(ABaseXi), FParametres(AParametres) {
  SetActive(false);
  AbonnerParametres(true);
}

TTacheSauvegardeCP::~TTacheSauvegardeCP() { AbonnerParametres(false); }

void TTacheSauvegardeCP::AbonnerParametres(bool AAbonner) {
  if (!FBaseXi || !FParametres) return;
  FBaseXi->Publisher().GestionAbonnementParametreBase(
      AAbonner, FParametres, cNotifGenerique, "",
      TypeCallbackNotification(this, &TTacheSauvegardeCP::SurModificationParametres));
}

void TTacheSauvegardeCP::SurModificationParametres(TPublisher*, const TypeCheminEvenement&, void*) {
  AppliquerParametres();
}

void TTacheSauvegardeCP::AppliquerParametres() {
  const bool active = GetActive();
  SetActive(false);
  if (!FParametres) return;
  const TypePlanificationSauvegarde p =
      PlanifierSauvegarde(FParametres->Valeurs(), MaintenantArchivages(), FDecalageDebutJournee,
                          OptionsDebugZK().SauvegardeServeurEnMinutes);
  SetPeriode(p.Periode);
  SetCompteur(p.Compteur);
  SetDateDebut(p.DateDebut);
  if (active) SetActive(true);
}

std::string TTacheSauvegardeCP::RepertoireSauvegarde() {
  if (!FParametres) return {};
  const std::string& repertoire = FParametres->GetRepertoireSauvegarde();
  return repertoire.empty() ? FParametres->RepertoireParDefaut() : repertoire;
}

void TTacheSauvegardeCP::VerifierActivation(TContexteActivation&) {
  if (!FParametres || !FParametres->GetSauvegardeActive()) return;
  const std::string repertoire = RepertoireSauvegarde();
  // A missing folder is made, as a backup would (the default one when the settings name none).
  if (!repertoire.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(repertoire, ec);
  }
  if (repertoire.empty() || !TFile::DroitReelDEcrireDansRepertoire(repertoire))
    throw EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule(
        "", LireChaine(ErreursActivationDesactivationZKServeur_RS_SauvegardeEnLectureSeule));
}

void TTacheSauvegardeCP::OublierBase() {
  SetActive(false);
  FBase = nullptr;
}

bool TTacheSauvegardeCP::PeutSauvegarder() {
  return TTacheSauvegarde::PeutSauvegarder() && GetActive() && FBase && FBase->EstChargee();
}

void TTacheSauvegardeCP::TraiterException(const Exception& E) {
  FEchec = true;
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(LireChaine(TacheSauvegardeCP_RS_Categorie),
                              LireChaine(I_JournalEvenements_RS_PrioriteErreur), E.Message(), "", 1);
}

// ---- TTacheSauvegardeZK

TTacheSauvegardeZK::TTacheSauvegardeZK(TGestionnaireInvocateursMultiples* AGestionnaire, IServeur* AServeur,
                                       TNetBase* ABase, TBaseXi* ABaseXi, TParametresCPSauvegarde* AParametres)
    : TTacheSauvegardeCP(AGestionnaire, ABase, ABaseXi, AParametres), FServeur(AServeur) {
  if (FServeur)
    AbonnerEvenement<TEvenementChangementActivationTcp>(FServeur->GetGestionnaireEvenements(), true, this,
                                                        &TTacheSauvegardeZK::SurChangementActivationTcp);
}

TTacheSauvegardeZK::~TTacheSauvegardeZK() {
  if (FServeur)
    AbonnerEvenement<TEvenementChangementActivationTcp>(FServeur->GetGestionnaireEvenements(), false, this,
                                                        &TTacheSauvegardeZK::SurChangementActivationTcp);
}

void TTacheSauvegardeZK::AppliquerParametres() {
  TTacheSauvegardeCP::AppliquerParametres();
  SetActive(FServeur && FServeur->EstActif() && GetBase() && GetParametres() && GetParametres()->GetSauvegardeActive());
}

void TTacheSauvegardeZK::SurChangementActivationTcp(const TEvenementChangementActivationTcp&) { AppliquerParametres(); }

}  // namespace korvo
