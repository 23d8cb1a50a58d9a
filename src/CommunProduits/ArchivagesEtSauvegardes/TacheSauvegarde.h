// ISauvegardable (an object that a backup-like task saves), ITachePlanifieeSauvegarde and TTacheSauvegarde: a
// scheduled task with a list of objects to save, a lock count with a 10-second retry timer, a run counter and
// hooks for its descendants (backup, archive, compaction). Main thread only: the lock count, the list and the
// timers belong to the main loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/Taches/TachePlanifiee.h"

namespace korvo {

KORVO_RS(TacheSauvegarde, ErreurSauvegarde, "Erreur de Sauvegarde");

class ISauvegardable : public virtual IInterface {
  KORVO_INTERFACE(ISauvegardable, "{4387CE47-7CEF-4FB0-A376-91D92DF5A671}")
 public:
  // Reports a failure to the administrators.
  virtual void SignalerErreur(const std::string& AMessage) = 0;
  virtual void Sauvegarder(TRef<IErreur>& AErreur) = 0;

 protected:
  ~ISauvegardable() = default;
};

class ITachePlanifieeSauvegarde : public virtual ITachePlanifiee {
  KORVO_INTERFACE(ITachePlanifieeSauvegarde, "{8A85139F-A79C-44A6-822C-35EC495268D9}")
 public:
  // The task has at least one object to save.
  virtual bool ASauvegardables() = 0;

 protected:
  ~ITachePlanifieeSauvegarde() = default;
};

class TTacheSauvegarde : public TCustomTachePlanifiee, public virtual ITachePlanifieeSauvegarde {
  KORVO_CLASSE(TTacheSauvegarde, TCustomTachePlanifiee)
  KORVO_INTERFACES(TCustomTachePlanifiee, ITachePlanifieeSauvegarde)
 public:
  static constexpr int32_t IntervalleReessai = 10000;  // ms

  // Not freed by its last reference: its owner frees it.
  TTacheSauvegarde(TGestionnaireInvocateursMultiples* AGestionnaire, bool AGereParService);
  ~TTacheSauvegarde() override;

  // Deactivation also stops the retry timer.
  void SetActive(bool AActive) override;
  // Clears the error, then Sauvegarder.
  void Executer(TRef<IErreur>& AErreur) override;
  bool ASauvegardables() override { return !FSauvegardables.empty(); }

  // True adds a lock, false takes one off (never below 0); SurChangementVerrou when the locked state changes.
  void Verrouiller(bool AVerrouiller);
  bool EstVerrouillee() const { return FVerrous != 0; }
  // One run: when the task cannot save, the retry timer runs it every 10 s (own-timer mode); otherwise the
  // counter goes up and every object saves, in order. An Exception of an object is reported to that object's
  // SignalerErreur and passes on.
  void Sauvegarder();
  // A due run now, for a lock holder: only while locked.
  virtual void ExecuterEnAttente();
  bool AjouterSauvegardable(ISauvegardable* ASauvegardable);
  bool EnleverSauvegardable(ISauvegardable* ASauvegardable);
  int32_t GetCompteur() const { return FCompteur; }
  void SetCompteur(int32_t ACompteur) { FCompteur = ACompteur; }
  bool GetReessaiArme() const { return FMinuterieReessai != 0; }
  // The retry timer's tick (a run whose Exception goes to TraiterException, as a scheduled run's).
  void SurReessai();

 protected:
  // The errors the objects returned, gathered under "Erreur de Sauvegarde".
  virtual void TraiterErreurs(IErreur* AErreur);
  virtual void SurChangementVerrou();
  virtual bool PeutSauvegarder();

 private:
  void ArreterReessai();

  int32_t FVerrous = 0;
  std::vector<TRef<ISauvegardable>> FSauvegardables;
  int32_t FCompteur = 0;
  uint64_t FMinuterieReessai = 0;
};

}  // namespace korvo
