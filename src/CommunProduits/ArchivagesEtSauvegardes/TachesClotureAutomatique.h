// The two closing tasks of a served base, each registered in the base's per-class dictionary (owned there):
// TTacheClotureAutomatique closes the past weeks at once and then every Monday at 0:00 while the time parameter of
// automatic closing is on; TTacheClotureAutomatiquePeriodeNotation closes the ended grading periods at the base's
// reading and then every day at 0:00. A closing that fails is journalled; the series goes on. Main thread only
// (their timers, the base's events and parameter notifications).
#pragma once

#include "CommunProduits/ArchivagesEtSauvegardes/Taches/TachePlanifiee.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/NetBase.h"
#include "tables/Publisher.h"

namespace korvo {

class TBaseXiZK;
class TParametresBase;

KORVO_RS(TachesClotureAutomatique, Categorie, "Base");
KORVO_RS(TachesClotureAutomatique, EchecSemaines, "Echec de la clôture automatique des semaines écoulées");
KORVO_RS(TachesClotureAutomatique, EchecPeriodes, "Echec de la clôture automatique des périodes de notation");

// Whether a closing may run now (nil: always).
class IConditionClotureAutomatique : public virtual IInterface {
  KORVO_INTERFACE(IConditionClotureAutomatique, "{B1D7E3C2-5A48-4F96-8E0B-7C2A19D64F35}")
 public:
  virtual bool PeutCloturer() = 0;

 protected:
  ~IConditionClotureAutomatique() = default;
};

class TTacheClotureBase : public TCustomTachePlanifiee {
  KORVO_CLASSE(TTacheClotureBase, TCustomTachePlanifiee)
 public:
  // Own-timer mode, inactive; follows the stored base's events (nil: none).
  TTacheClotureBase(TBaseXiZK& ABaseXi, TNetBase* ABase, TRef<IConditionClotureAutomatique> ACondition);
  ~TTacheClotureBase() override;

 protected:
  virtual void SurEvenementBase(TypeEvenementNetBase AEvenement) = 0;
  bool ClotureAutorisee() { return !FCondition || FCondition->PeutCloturer(); }
  // Runs the closing; an exception goes to the journal under `AEchec`.
  template <class F>
  void Cloturer(const TChaineRessource& AEchec, F&& AAction);

  TBaseXiZK& FBaseXi;

 private:
  void Recevoir(TNetBase* ABase, TypeEvenementNetBase AEvenement);
  void Desabonner();
  TRef<TInvocateurEvenementNetBase> FEvenements;
  TRef<IConditionClotureAutomatique> FCondition;
};

class TTacheClotureAutomatique : public TTacheClotureBase {
  KORVO_CLASSE(TTacheClotureAutomatique, TTacheClotureBase)
 public:
  // Also follows the time parameter of automatic closing.
  TTacheClotureAutomatique(TBaseXiZK& ABaseXi, TNetBase* ABase, TRef<IConditionClotureAutomatique> ACondition);
  ~TTacheClotureAutomatique() override;

  // On: the past weeks closed now, then every Monday at 0:00; off: inactive.
  void AppliquerClotureAutomatique();
  // The base's time service closes the past weeks.
  void Executer(TRef<IErreur>& AErreur) override;

 protected:
  void SurEvenementBase(TypeEvenementNetBase AEvenement) override;

 private:
  void SurModificationParametre(TPublisher*, const TypeCheminEvenement&, void*);
  void AbonnerParametre(bool AAbonner);
  // Kept apart: the task may go while the base is being destroyed.
  TParametresBase* FParametresTemps;
  TPublisherParametresBase* FPublisher;
};

class TTacheClotureAutomatiquePeriodeNotation : public TTacheClotureBase {
  KORVO_CLASSE(TTacheClotureAutomatiquePeriodeNotation, TTacheClotureBase)
 public:
  using TTacheClotureBase::TTacheClotureBase;
  // The base's grading-period service closes the ended periods.
  void Executer(TRef<IErreur>& AErreur) override;

 protected:
  // After the reading: now, then every day at 0:00.
  void SurEvenementBase(TypeEvenementNetBase AEvenement) override;
};

// Creates both closing tasks in the base's dictionary.
void CreerTachesClotureAutomatique(TBaseXiZK& ABaseXi, TNetBase* ABase,
                                   TRef<IConditionClotureAutomatique> ACondition = nullptr);

}  // namespace korvo
