// TVerrouillageAdmin: the lock of the administration windows (IVerrouillageAdministrationAuthentification): closed
// by hand, or once the activity watcher's delay ran out and no data entry is in progress
// (TTraitementVerrouillageDiffere through the deferred processing); opened by a new identification. The delays offered
// (DelaisVerrouillage), the menu they make (ElementsMenuDelais, ChoisirDelai) and the countdown's text (TexteDecompte)
// are the lock button's; the button itself belongs to the windows. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Demarrage/ControleurActiviteUtilisateur.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/TraitementDiffereApresSortieSaisie.h"

namespace korvo {

KORVO_RS(VerrouillageAdmin, DelaiAvantVerrouillage, "Délai avant verrouillage");
KORVO_RS(VerrouillageAdmin, Deverrouiller, "Déverrouiller l'accès à l'application.");
KORVO_RS(VerrouillageAdmin, Verrouiller, "Verrouiller l'accès à l'application.");
KORVO_RS(VerrouillageAdmin, ParametrerDelai, "Clic droit pour paramétrer le délais de verrouillage automatique.");

// The delays offered (seconds → caption), in ascending order; none switches the lock off.
const std::map<uint32_t, std::string>& DelaisVerrouillage();

// The countdown: "off" while locked or not counting down; else the time left as 04'59'' under one hour, "hh:nn"
// from one hour.
std::string TexteDecompte(bool verrouille, bool decompteActif, TDateTime heureVerrouillage, TDateTime maintenant);

// One item of the delay menu.
struct TElementMenuDelai {
  std::string Libelle;
  uint32_t Delai = 0;
  bool Coche = false;
  friend bool operator==(const TElementMenuDelai&, const TElementMenuDelai&) = default;
};

class TVerrouillageAdmin : public TObjetInterfacable, public virtual IVerrouillageAdministrationAuthentification {
  KORVO_CLASSE(TVerrouillageAdmin, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IVerrouillageAdministrationAuthentification)
 public:
  // Without a watcher, a TControleurActiviteUtilisateurVerrouillageIU on the manager, the default delay and the
  // parameters file (the minuterie and clock are then its). Subscribes to TNotificationVerrouillageIU. Unlocked.
  TVerrouillageAdmin(TGestionnaireInvocateursMultiples& gestionnaire, TRef<IControleurActiviteUtilisateur> controleur,
                     IPersistanceParametresApplicatif* parametres, IMinuterieDemarrage* minuterie = nullptr,
                     TControleurActiviteUtilisateur::THorloge horloge = {}, bool libererAZero = true);
  ~TVerrouillageAdmin() override;

  bool EstVerrouille() override { return FVerrouille; }
  // Locking stops the watcher, unlocking starts it; TNotificationChangementVerrouillageIU then. Nothing for the
  // current state.
  void SetVerrouille(bool verrouille) override;
  uint32_t GetDelai() override { return FControleur->GetDelai(); }
  bool SetDelai(uint32_t secondes) override;
  void ControlerDecompte(bool actif) override;
  TDateTime GetHeureVerrouillage() override { return FControleur->GetHeureVerrouillage(); }

  IControleurActiviteUtilisateur& Controleur() { return *FControleur; }
  // The delay menu, the current delay checked.
  std::vector<TElementMenuDelai> ElementsMenuDelais();
  // A menu item chosen: another delay is set (saved, countdown restarted); true when it changed.
  bool ChoisirDelai(uint32_t secondes);
  // The countdown's text now.
  std::string TexteDecompteCourant();
  // The button's image and hint.
  std::string ImageBouton() const;
  std::string BulleBouton() const;

  // The watcher's delay ran out: the lock closes once no data entry is in progress.
  void SurNotificationVerrouillage(const TNotificationVerrouillageIU& notification);

 private:
  TGestionnaireInvocateursMultiples& FGestionnaire;
  TRef<IControleurActiviteUtilisateur> FControleur;
  TControleurActiviteUtilisateur::THorloge FHorloge;
  bool FVerrouille = false;
};

// Closes the lock once it may run.
class TTraitementVerrouillageDiffere : public TTraitementDiffereApresSortieSaisieEtFermetureFiches {
  KORVO_CLASSE(TTraitementVerrouillageDiffere, TTraitementDiffereApresSortieSaisieEtFermetureFiches)
 public:
  explicit TTraitementVerrouillageDiffere(TRef<IVerrouillageAdministrationAuthentification> verrouillage)
      : FVerrouillage(std::move(verrouillage)) {}

 protected:
  bool ExecuterTraitement() override;

 private:
  TRef<IVerrouillageAdministrationAuthentification> FVerrouillage;
};

}  // namespace korvo
