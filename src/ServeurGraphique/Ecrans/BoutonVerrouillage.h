// The lock's button on a window: TBoutonVerrouillage attaches an administration lock to a flat image button (a left
// click while open closes the lock; a right click while open pops the delay menu up under the button, the current
// delay checked; image, hint and down state follow the lock), with, on request, the countdown panel
// "PanelDelaiAvantVerrouillage" just left of the button, refreshed every 500 ms by its TTimerRafraichissement.
// Main thread only.
#pragma once

#include <QtCore/QTimer>
#include <functional>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "ServeurGraphique/Demarrage/ControleurActiviteUtilisateur.h"

class QLabel;

namespace korvo {

class TKvFlatBoutonImage;
class TKvPopupMenu;
class TKvSkinPanelArrondi;
class TVerrouillageAdmin;

KORVO_RS(BoutonVerrouillage, BulleDecompte, "Délai avant verrouillage");

// A timer that holds the countdown panel it refreshes.
class TTimerRafraichissement : public QTimer {
 public:
  // Every `intervalleMs`, the label takes `texte()`.
  TTimerRafraichissement(QObject* AOwner, QLabel* ATexte, std::function<std::string()> ATexteDecompte,
                         int AIntervalleMs = 500);
  QLabel* Texte() const { return FTexte; }
  void Rafraichir();

 private:
  QLabel* FTexte;
  std::function<std::string()> FTexteDecompte;
};

class TBoutonVerrouillage {
 public:
  // The lock and the button outlive this object; `gestionnaire` is the one the lock notifies its changes on. With
  // `decompte` the panel is created on the button's parent; with `elargirParent` the parent first grows by the
  // panel's width and the button moves right by as much.
  TBoutonVerrouillage(TGestionnaireInvocateursMultiples& AGestionnaire, TVerrouillageAdmin& AVerrouillage,
                      TKvFlatBoutonImage& ABouton, bool ADecompte, bool AElargirParent);
  ~TBoutonVerrouillage();

  // The button's image, hint and down state from the lock.
  void Rafraichir();
  // The menu rebuilt from the delays, the current one checked.
  void ConstruireMenu();
  // The delay menu at the button's bottom-left corner; nothing while locked.
  void OuvrirMenu();
  TKvPopupMenu* Menu() const { return FMenu.get(); }
  TKvSkinPanelArrondi* Panneau() const { return FPanneau; }
  TTimerRafraichissement* Timer() const { return FTimer; }

 private:
  void SurChangement(const TNotificationChangementVerrouillageIU& ANotification);

  TGestionnaireInvocateursMultiples& FGestionnaire;
  TVerrouillageAdmin& FVerrouillage;
  TKvFlatBoutonImage& FBouton;
  std::unique_ptr<TKvPopupMenu> FMenu;
  TKvSkinPanelArrondi* FPanneau = nullptr;
  TTimerRafraichissement* FTimer = nullptr;
};

}  // namespace korvo
