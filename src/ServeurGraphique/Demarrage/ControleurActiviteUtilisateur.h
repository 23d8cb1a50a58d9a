// The inactivity watcher of the administration windows: IControleurActiviteUtilisateur, TControleurActiviteUtilisateur
// (a countdown restarted by keyboard and mouse activity, that calls SurInactivite once it runs out; its delay kept in
// the application parameters' "ControleurActiviteUtilisateur"/"Delai") and its lock's descendant, which fires
// TNotificationVerrouillageIU. Activity reaches the one current watcher through SignalerMessage, which the windows'
// event filter calls with the message numbers it stands for (keys 0x100-0x109, mouse 0x200-0x20E). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "ServeurGraphique/Demarrage/MinuterieDemarrage.h"

namespace korvo {

inline constexpr uint32_t kDelaiVerrouillageParDefaut = 180;
inline constexpr const char* ElementControleurActivite = "ControleurActiviteUtilisateur";
inline constexpr const char* ElementDelaiActivite = "Delai";
// The message numbers of activity.
inline constexpr uint32_t kMessageClavierPremier = 0x100, kMessageClavierDernier = 0x109;
inline constexpr uint32_t kMessageSourisPremier = 0x200, kMessageSourisDernier = 0x20E;
inline constexpr uint32_t kMessageMouvementSouris = 0x200;

// The lock watcher's delay ran out.
struct TNotificationVerrouillageIU {
  TObjet* Emetteur;
};
// The lock closed (true) or opened (false).
struct TNotificationChangementVerrouillageIU {
  TObjet* Emetteur;
  bool AVerrouille;
};

class IControleurActiviteUtilisateur : public virtual IInterface {
  KORVO_INTERFACE(IControleurActiviteUtilisateur, "{E3015F1B-D0FC-4F3A-9553-DC21C5733C7C}")
 public:
  virtual void Arreter() = 0;
  // A delay of 0 stops instead; else the countdown restarts unless it runs. Whether it runs.
  virtual bool Demarrer() = 0;
  // Stored in the parameters file.
  virtual void SetDelai(uint32_t secondes) = 0;
  virtual bool EstActif() = 0;
  virtual uint32_t GetDelai() = 0;
  virtual void DelaiParDefaut() = 0;
  virtual TDateTime GetHeureVerrouillage() = 0;

 protected:
  ~IControleurActiviteUtilisateur() = default;
};

class TControleurActiviteUtilisateur : public TObjetInterfacable, public virtual IControleurActiviteUtilisateur {
  KORVO_CLASSE(TControleurActiviteUtilisateur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IControleurActiviteUtilisateur)
 public:
  using THorloge = std::function<TDateTime()>;
  // Becomes the current watcher (raises when there is one). The delay: the parameters file's valid "Delai", else
  // `delai`, else 180 s. Not started. `minuterie` (nil: the main loop's) and `horloge` (none: the local time) for
  // tests.
  TControleurActiviteUtilisateur(IPersistanceParametresApplicatif* parametres, uint32_t delai = 0,
                                 IMinuterieDemarrage* minuterie = nullptr, THorloge horloge = {},
                                 bool libererAZero = true);
  ~TControleurActiviteUtilisateur() override;

  void Arreter() override;
  bool Demarrer() override;
  void SetDelai(uint32_t secondes) override;
  bool EstActif() override { return FIdMinuterie != 0; }
  uint32_t GetDelai() override { return FDelai; }
  void DelaiParDefaut() override { FDelai = kDelaiVerrouillageParDefaut; }
  TDateTime GetHeureVerrouillage() override { return FHeureVerrouillage; }

  // A message of the main thread (code 0): keys and mouse buttons restart a running countdown; a mouse move only
  // while the application is active and at another position than the last one seen.
  static void SignalerMessage(uint32_t message, int16_t x, int16_t y, bool applicationActive);
  static TControleurActiviteUtilisateur* Courant();

 protected:
  // The delay ran out (the countdown is then stopped).
  virtual void SurInactivite() = 0;

 private:
  void RelancerDecompte();
  void SurMinuterie();
  void Sauver();

  IPersistanceParametresApplicatif* FParametres;
  std::unique_ptr<IMinuterieDemarrage> FMinuterieBoucle;
  IMinuterieDemarrage* FMinuterie;
  THorloge FHorloge;
  uint32_t FDelai = kDelaiVerrouillageParDefaut;
  uint64_t FIdMinuterie = 0;
  TDateTime FHeureVerrouillage;
};

class TControleurActiviteUtilisateurVerrouillageIU : public TControleurActiviteUtilisateur {
  KORVO_CLASSE(TControleurActiviteUtilisateurVerrouillageIU, TControleurActiviteUtilisateur)
 public:
  // The manager outlives the watcher.
  TControleurActiviteUtilisateurVerrouillageIU(TGestionnaireInvocateursMultiples& gestionnaire,
                                               IPersistanceParametresApplicatif* parametres, uint32_t delai = 0,
                                               IMinuterieDemarrage* minuterie = nullptr, THorloge horloge = {});

 protected:
  void SurInactivite() override;

 private:
  TGestionnaireInvocateursMultiples& FGestionnaire;
};

}  // namespace korvo
