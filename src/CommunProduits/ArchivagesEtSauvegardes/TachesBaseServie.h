// The automatic backup and archive of a served planning base: TSauvegardeAutomatiqueBase holds the base's backup
// task (active while the server is in service) and its backup, TArchivageAutomatiqueBase its daily archive task and
// archive writer; each applies the base's settings after each reading and puts its task's folder check among the
// application-state controls; TFabriqueTachesBaseServie installs both in each served base
// (IFabriqueTachesBaseServie). Main thread only.
#pragma once

#include "CommunProduits/ArchivagesEtSauvegardes/SauvegardeBaseCP.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TacheArchivage.h"
#include "serveur/FabriquesBaseServie.h"
#include "serveur/ObservateursBaseServie.h"

namespace korvo {

class TBaseXiZK;

class TSauvegardeAutomatiqueBase : public TObservateurNetBase {
  KORVO_CLASSE(TSauvegardeAutomatiqueBase, TObservateurNetBase)
 public:
  // `serveur`: the server whose service the task follows; `controleur` nil: no folder check at activation.
  TSauvegardeAutomatiqueBase(TBaseXi& baseXi, TNetBase* netBase, TParametresCPSauvegarde* parametres, IServeur* serveur,
                             IControleurEtatApplication* controleur);
  ~TSauvegardeAutomatiqueBase() override;

  TTacheSauvegardeZK& Tache() { return *FTache; }
  TSauvegardeBaseCP& Sauvegarde() { return *FSauvegarde; }

 protected:
  void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement) override;

 private:
  TProprio<TTacheSauvegardeZK> FTache;
  TProprio<TSauvegardeBaseCP> FSauvegarde;
  TRef<IControleurEtatApplication> FControleur;
};

class TArchivageAutomatiqueBase : public TObservateurNetBase {
  KORVO_CLASSE(TArchivageAutomatiqueBase, TObservateurNetBase)
 public:
  // The next date of a run is recorded through the base's archive settings service (with its transaction and its
  // notifications), the block's setters when the base has no such service. `controleur` nil: no folder check.
  TArchivageAutomatiqueBase(TBaseXi& baseXi, TNetBase* netBase, TParametresCPArchivage* parametres, IServeur* serveur,
                            IControleurEtatApplication* controleur);
  ~TArchivageAutomatiqueBase() override;

  TTacheArchivageZK& Tache() { return *FTache; }
  TArchivageBaseZK& Archivage() { return *FArchivage; }

 protected:
  // After a reading: the archive folder made when missing (errors ignored), the schedule applied.
  void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement) override;

 private:
  TProprio<TTacheArchivageZK> FTache;
  TRef<TArchivageBaseZK> FArchivage;
  TRef<IControleurEtatApplication> FControleur;
};

class TFabriqueTachesBaseServie : public TObjetInterfacable, public virtual IFabriqueTachesBaseServie {
  KORVO_CLASSE(TFabriqueTachesBaseServie, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueTachesBaseServie)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  // None here.
  void CreerTachesClotureAutomatique(TNetBase* netBase, TBaseXiZK& baseXi) override;
  // The automatic backup and the daily archive of the published base (rank 0), following the registered server and
  // controller.
  void CreerTachesAuto(TNetBase* netBase, TBaseXiZK& baseXi, TRef<IInterface> progression) override;
};

}  // namespace korvo
