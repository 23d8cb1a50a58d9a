// The automatic backup of a served planning base: TSauvegardeAutomatiqueBase holds the base's backup task (active
// while the server is in service) and its backup, applies the base's settings after each reading and puts the
// task's folder check among the application-state controls; TFabriqueTachesBaseServie installs it in each served
// base (IFabriqueTachesBaseServie). Main thread only.
#pragma once

#include "CommunProduits/ArchivagesEtSauvegardes/SauvegardeBaseCP.h"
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

class TFabriqueTachesBaseServie : public TObjetInterfacable, public virtual IFabriqueTachesBaseServie {
  KORVO_CLASSE(TFabriqueTachesBaseServie, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueTachesBaseServie)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  // None here.
  void CreerTachesClotureAutomatique(TNetBase* netBase, TBaseXiZK& baseXi) override;
  // The automatic backup of the published base (rank 0), following the registered server and controller.
  void CreerTachesAuto(TNetBase* netBase, TBaseXiZK& baseXi, TRef<IInterface> progression) override;
};

}  // namespace korvo
