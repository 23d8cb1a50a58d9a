// TFicheGlobales: the components shared by the server's screens (the colour dialog and an owner-drawn pop-up menu),
// one instance from the data server's main window to its tear-down, and the unit's flag telling that it exists;
// ViderMenu; BaseAfficheeModifiee, asked before the displayed base is closed or replaced. Main thread only.
#pragma once

#include <QtCore/QObject>
#include <memory>

class QMenu;

namespace korvo {

class TKvbsSkinColorDialog;
class TKvPopupMenu;

class TFicheGlobales : public QObject {
 public:
  explicit TFicheGlobales(QObject* AOwner = nullptr);
  ~TFicheGlobales() override;

  TKvbsSkinColorDialog* ColorDialog() const { return FColorDialog; }
  TKvPopupMenu* PopUpListe() const { return FPopUpListe.get(); }
  // The menu handlers of the form; they do nothing.
  void MenuFamilleClick(QObject*) {}
  void MenuOccupationClick(QObject*) {}
  void MenuAffichageCFAClick(QObject*) {}

 private:
  TKvbsSkinColorDialog* FColorDialog = nullptr;
  std::unique_ptr<TKvPopupMenu> FPopUpListe;
};

// True from the construction of a TFicheGlobales to its destruction.
bool FicheGlobalesExiste();
// The unit's start-up: the flag back to False.
void InitialiserEcrGlobale();

// Removes every item of the menu, the first first, until it is empty, freeing those the menu owns (its own items
// and sub-menus).
void ViderMenu(QMenu* AMenu);
// A base usable at the current rank of the registered list of bases, with unsaved changes; False otherwise.
bool BaseAfficheeModifiee();

}  // namespace korvo
