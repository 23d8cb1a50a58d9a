// The small observers a served planning base holds: each is installed in the base's per-class dictionary (owned
// there) and, when it follows the stored base's events, leaves them at evt_DestructionBase and forgets the stored
// base. TGestionChangementsModeExclusifSurBasePubliee takes the base out of service while the server is in exclusive
// mode (its product form runs the general user synchronisation when the holder gave his changes up);
// TGestionSynchronisationAdministreUtilisateur keeps the base's user copies in step with the user base (its server
// form not while the server is in exclusive mode); TNotifiantNetBasePourGestionDernieresBasesOuvertes records the
// base in the recently opened bases. Each synchronisation call is made on its own: a failure is journaled and the
// next one still runs. Main thread only: the events are raised there.
#pragma once

#include <memory>
#include <utility>

#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"
#include "bases/NetBase.h"
#include "serveur/EvenementsModeExclusif.h"
#include "tables/BaseXi.h"

namespace korvo {

class TBaseXiUTI;
class TBaseXiZK;

// Creates the observer and gives it to the base's per-class dictionary.
template <class T, class... Args>
T* InstallerDansBase(TBaseXi& base, Args&&... args) {
  auto observateur = std::make_unique<T>(base, std::forward<Args>(args)...);
  T* p = observateur.get();
  base.AjouterObjet(observateur.release());
  return p;
}

// Follows the events of a stored base until it goes.
class TObservateurNetBase : public TObjet {
  KORVO_CLASSE(TObservateurNetBase, TObjet)
 public:
  ~TObservateurNetBase() override { Desabonner(); }

 protected:
  // `evenements` nil: no stored-base event is followed.
  void Abonner(TInvocateurEvenementNetBase* evenements);
  virtual void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement) {}

 private:
  void Desabonner();
  void Recevoir(TNetBase* base, TypeEvenementNetBase evenement);
  TRef<TInvocateurEvenementNetBase> FEvenements;
};

class TGestionChangementsModeExclusifSurBasePubliee : public TObservateurNetBase {
  KORVO_CLASSE(TGestionChangementsModeExclusifSurBasePubliee, TObservateurNetBase)
 public:
  TGestionChangementsModeExclusifSurBasePubliee(TBaseXi& baseXi, TGestionnaireInvocateursMultiples& gestionnaire,
                                                TNetBase* netBase);
  ~TGestionChangementsModeExclusifSurBasePubliee() override;

 protected:
  // After each change of the server's exclusive mode.
  virtual void ApresChangementModeExclusif(bool modeExclusif, bool modificationsValidees) {}
  void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement) override;

  TBaseXi& FBaseXi;
  TNetBase* FNetBase;
  TGestionnaireInvocateursMultiples& FGestionnaireEvenements;

 private:
  void SurChangementModeExclusif(const TEvenementChangementModeExclusif& evenement);
};

class TGestionChangementsModeExclusifSurBasePublieeZK : public TGestionChangementsModeExclusifSurBasePubliee {
  KORVO_CLASSE(TGestionChangementsModeExclusifSurBasePublieeZK, TGestionChangementsModeExclusifSurBasePubliee)
 public:
  using TGestionChangementsModeExclusifSurBasePubliee::TGestionChangementsModeExclusifSurBasePubliee;

 protected:
  void ApresChangementModeExclusif(bool modeExclusif, bool modificationsValidees) override;
};

class TGestionSynchronisationAdministreUtilisateur : public TObservateurNetBase {
  KORVO_CLASSE(TGestionSynchronisationAdministreUtilisateur, TObservateurNetBase)
 public:
  // `evenements`: the stored base's events (nil: none followed).
  TGestionSynchronisationAdministreUtilisateur(TBaseXi& baseXiZK, TInvocateurEvenementNetBase* evenements);
  ~TGestionSynchronisationAdministreUtilisateur() override;

 protected:
  virtual bool SynchronisationPermise() { return true; }
  void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement) override;

 private:
  // The synchronisations the reading of the tables asked for, each in a transaction of its own.
  void SynchroniserDifferees();
  void SurUtilisateurs(TBaseXiUTI*);
  void SurGroupes(TBaseXiUTI*);
  TBaseXiZK& FBaseXiZK;
};

class TGestionSynchronisationAdministreUtilisateurServeur : public TGestionSynchronisationAdministreUtilisateur {
  KORVO_CLASSE(TGestionSynchronisationAdministreUtilisateurServeur, TGestionSynchronisationAdministreUtilisateur)
 public:
  TGestionSynchronisationAdministreUtilisateurServeur(TBaseXi& baseXiZK, TInvocateurEvenementNetBase* evenements,
                                                      TRef<IConsultationEtatModeExclusif> consultation)
      : TGestionSynchronisationAdministreUtilisateur(baseXiZK, evenements),
        FConsultationEtatModeExclusif(std::move(consultation)) {}

 protected:
  bool SynchronisationPermise() override {
    return !FConsultationEtatModeExclusif || !FConsultationEtatModeExclusif->EstEnModeExclusif();
  }

 private:
  TRef<IConsultationEtatModeExclusif> FConsultationEtatModeExclusif;
};

class TNotifiantNetBasePourGestionDernieresBasesOuvertes : public TObservateurNetBase {
  KORVO_CLASSE(TNotifiantNetBasePourGestionDernieresBasesOuvertes, TObservateurNetBase)
 public:
  TNotifiantNetBasePourGestionDernieresBasesOuvertes(TBaseXi& baseXi, TNetBase* netBase,
                                                     TRef<IGestionDernieresBasesOuvertes> dernieresBases);

 protected:
  void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement) override;

 private:
  TNetBase* FNetBase;
  TRef<IGestionDernieresBasesOuvertes> FGestionDernieresBasesOuvertes;
};

}  // namespace korvo
