// TTacheSauvegardeCP: the backup task of a stored base, its series taken from the base's backup settings
// (AppliquerParametres, run after each change of the settings), and the check of the backup folder before the
// server goes in service (IControleEtatApplication). TTacheSauvegardeZK: the same, active only while the server is
// in service. Main thread only: the settings, the timers and the server's events belong to the main loop.
#pragma once

#include <string>

#include "CommunProduits/ArchivagesEtSauvegardes/TacheSauvegarde.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "bases/I_Serveur.h"
#include "planning/schema/ParametresCP_Sauvegarde.h"
#include "serveur/I_ControleurEtatApplication.h"
#include "tables/Publisher.h"

namespace korvo {

class TBaseXi;
class TNetBase;

KORVO_RS(TacheSauvegardeCP, Categorie, "Sauvegarde");

class TTacheSauvegardeCP : public TTacheSauvegarde, public virtual IControleEtatApplication {
  KORVO_CLASSE(TTacheSauvegardeCP, TTacheSauvegarde)
  KORVO_INTERFACES(TTacheSauvegarde, IControleEtatApplication)
 public:
  // Own-timer mode, inactive. The base, the planning base and the settings block outlive the task (the base may go
  // first: OublierBase). Follows the changes of the settings block.
  TTacheSauvegardeCP(TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase* ABase, TBaseXi* ABaseXi,
                     TParametresCPSauvegarde* AParametres);
  ~TTacheSauvegardeCP() override;

  // The series from the settings (period, first date after the last backup, counter); the active state is kept.
  virtual void AppliquerParametres();
  // The backup folder (the default one when the settings name none), made when missing, must be writable when
  // backups are on; otherwise EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule.
  void VerifierActivation(TContexteActivation& AContexte) override;

  // The folder backups go to: the settings', else the default folder of the settings block (empty when none).
  std::string RepertoireSauvegarde();
  TNetBase* GetBase() const { return FBase; }
  TBaseXi* GetBaseXi() const { return FBaseXi; }
  TParametresCPSauvegarde* GetParametres() const { return FParametres; }
  // A backup or a run failed since the task was made.
  bool GetEchec() const { return FEchec; }
  void SetEchec() { FEchec = true; }
  TDateTime GetDecalageDebutJournee() const { return FDecalageDebutJournee; }
  void SetDecalageDebutJournee(TDateTime ADecalage) { FDecalageDebutJournee = ADecalage; }
  // The stored base is going: the task stops and no longer reaches it.
  void OublierBase();

 protected:
  // Not locked, active, the base loaded.
  bool PeutSauvegarder() override;
  // A run's exception: the failure flag and an "Anomalie" line of the journal.
  void TraiterException(const Exception& E) override;

 private:
  void SurModificationParametres(TPublisher*, const TypeCheminEvenement&, void*);
  void AbonnerParametres(bool AAbonner);

  TNetBase* FBase;
  TBaseXi* FBaseXi;
  TParametresCPSauvegarde* FParametres;
  bool FEchec = false;
  TypeDuree FDureeJournee = TypeDuree::UnJour();
  TDateTime FDecalageDebutJournee;
};

class TTacheSauvegardeZK : public TTacheSauvegardeCP {
  KORVO_CLASSE(TTacheSauvegardeZK, TTacheSauvegardeCP)
 public:
  // Follows the server's TCP side going up and down (nil server: never active).
  TTacheSauvegardeZK(TGestionnaireInvocateursMultiples* AGestionnaire, IServeur* AServeur, TNetBase* ABase,
                     TBaseXi* ABaseXi, TParametresCPSauvegarde* AParametres);
  ~TTacheSauvegardeZK() override;

  // Then active exactly when the server is in service and backups are on.
  void AppliquerParametres() override;

 private:
  void SurChangementActivationTcp(const TEvenementChangementActivationTcp& AEvenement);

  TRef<IServeur> FServeur;
};

}  // namespace korvo
