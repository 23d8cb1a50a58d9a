// TTacheCompactage: rewrites the file of a served base when it has grown (above 130 % of the size taken as reference,
// or above it by 2 MiB), and once on the first run of a day when the size changed at all; every 15 minutes while the
// server is in service. Main thread only (its timer, the server's events, the base's writes).
#pragma once

#include <cstdint>

#include "CommunProduits/ArchivagesEtSauvegardes/TacheSauvegarde.h"
#include "bases/I_Serveur.h"

namespace korvo {

class TNetBase;
struct TEvenementChangementActivationTcp;

KORVO_RS(TacheCompactage, Titre, "Tâche auto Compactage Base");
KORVO_RS(TacheCompactage, Force, "Compactage base forcé ->");
KORVO_RS(TacheCompactage, TailleInitiale, "Taille initiale %d ko");
KORVO_RS(TacheCompactage, TailleDeclenchement, " Taille déclenchement %d ko");
KORVO_RS(TacheCompactage, TailleCompactee, " Taille compactée %d ko");

class TTacheCompactage : public TTacheSauvegarde, public virtual ISauvegardable {
  KORVO_CLASSE(TTacheCompactage, TTacheSauvegarde)
  KORVO_INTERFACES(TTacheSauvegarde, ISauvegardable)
 public:
  static constexpr int32_t MinutesParDefaut = 15;
  static constexpr int32_t PourcentageParDefaut = 130;
  static constexpr int32_t OctetsParDefaut = 2097152;

  // Own-timer mode, inactive, every `AMinutes`. `AServeur` (may be nil): the task is active exactly while the
  // server's TCP side is up.
  TTacheCompactage(TNetBase* ABase, IServeur* AServeur, int32_t AMinutes = MinutesParDefaut,
                   int32_t APourcentage = PourcentageParDefaut, int32_t AOctets = OctetsParDefaut);
  ~TTacheCompactage() override;

  // True: first run a period from now, the current size as reference; false: no reference.
  void SetActive(bool AActive) override;
  void SignalerErreur(const std::string&) override {}
  // The task's run (the lock and the retry), which calls the one below.
  using TTacheSauvegarde::Sauvegarder;
  // One run: compacts when the base has grown enough, or on the day's first change of size.
  void Sauvegarder(TRef<IErreur>& AErreur) override;

  int64_t GetTailleReference() const { return FTailleReference; }
  TDateTime GetJourDernierCompactageForce() const { return FJourDernierForce; }
  // The stored base is going: no further run.
  void OublierBase();

 protected:
  // Not locked, active, the base loaded.
  bool PeutSauvegarder() override;
  // The size of the base file (0 when unknown).
  virtual int64_t TailleCourante();
  // A complete write of the base, tried twice; false when both failed.
  virtual bool Compacter();

 private:
  void SurChangementActivationTcp(const TEvenementChangementActivationTcp& AEvenement);

  int32_t FPourcentage;
  int32_t FOctets;
  TNetBase* FBase;
  int64_t FTailleReference = 0;
  TDateTime FJourDernierForce;
  int32_t FMinutes;
  TRef<IServeur> FServeur;
  TRef<ISauvegardable> FRelais;
};

}  // namespace korvo
