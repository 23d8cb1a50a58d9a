// TGestionMenuDernieresBasesOuvertes: fills the "reopen" menus and popup menus of a window with the recent bases
// (newest first, up to the number shown), a separator and "Paramétrage...", which opens TFicheNombreBases. The
// menus are rebuilt by ActualiserMenus and whenever the list of recent bases fires its change event. An entry opens
// its base only while its path is still a regular file: a path gone or replaced meanwhile is refused (one journal
// line) and the menus are rebuilt. The change event rebuilds them from the event loop. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"

class QAction;

namespace korvo {

KORVO_RS(MenuDernieresBasesOuvertes, Parametrage, "Paramétrage");

class TGestionMenuDernieresBasesOuvertes {
 public:
  using TOnClickReouvrir = std::function<void(QAction* AMenu)>;

  TGestionMenuDernieresBasesOuvertes(IGestionDernieresBasesOuvertes* AListe, TOnClickReouvrir AOnClickReouvrir,
                                     std::vector<QMenu*> AMenusContextuels, std::vector<QMenu*> AMenusReouvrir);
  ~TGestionMenuDernieresBasesOuvertes();
  TGestionMenuDernieresBasesOuvertes(const TGestionMenuDernieresBasesOuvertes&) = delete;
  TGestionMenuDernieresBasesOuvertes& operator=(const TGestionMenuDernieresBasesOuvertes&) = delete;

  void ActualiserMenus();
  // ActualiserMenus from the event loop (the list's change event and a refused click come while a menu's signal
  // runs: its items are not freed under it).
  void ActualiserMenusPlusTard();
  // The path of the base a clicked entry stands for (its tag is the base's position in the list).
  std::string GetBaseDuMenuReouvrir(const QAction* AMenu) const;
  // What "Paramétrage..." runs (the number dialog, modal, by default).
  std::function<void()> OnParametrage;
  int NombreActualisations() const { return FNombreActualisations; }

 private:
  void Cliquer(QAction* AMenu);
  void OuvrirParametrage();
  void Remplir(QMenu* AMenu, const struct TEntreesDernieresBases& AEntrees);

  TRef<IGestionDernieresBasesOuvertes> FGestionDernieresBasesOuvertes;
  std::vector<QPointer<QMenu>> FMenusReouvrir;
  std::vector<QPointer<QMenu>> FMenusContextuels;
  TOnClickReouvrir FOnClickReouvrir;
  TMethode<TEvenementBasesOuvertes> FEcouteur;
  // The context of the posted calls, gone with the manager.
  std::unique_ptr<QObject> FContexte;
  int FNombreActualisations = 0;
};

}  // namespace korvo
