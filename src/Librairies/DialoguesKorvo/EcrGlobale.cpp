#include "Librairies/DialoguesKorvo/EcrGlobale.h"

#include <QtWidgets/QMenu>

#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsColorCtrls.h"
#include "bases/ListeNetBases.h"

namespace korvo {

namespace {

bool gFicheGlobalesExiste = false;

}  // namespace

TFicheGlobales::TFicheGlobales(QObject* AOwner) : QObject(AOwner) {
  setObjectName(QStringLiteral("FicheGlobales"));
  FColorDialog = new TKvbsSkinColorDialog(this);
  FColorDialog->setObjectName(QStringLiteral("ColorDialog"));
  FColorDialog->SetColor(Qt::black);
  FPopUpListe = std::make_unique<TKvPopupMenu>();
  FPopUpListe->setObjectName(QStringLiteral("PopUpListe"));
  FPopUpListe->addAction(QString());
  FPopUpListe->SetMenuItemHeight(21);
  FPopUpListe->SetSeparatorHeight(21);
  FPopUpListe->SetBarWidth(20);
  FPopUpListe->SetRayonCourbure(8);
  FPopUpListe->SetFlatMenu(true);
  FPopUpListe->SetFontName("Arial");
  FPopUpListe->SetFontSize(9);
  FPopUpListe->SetUseSystemFont(true);
  // The form's design colours (BGR): bar button face, background green, gradient end black, separators blue, check
  // marks black, selection red with a fuchsia border and white text, text black.
  FPopUpListe->SetBarColor(0xF0F0F0);
  FPopUpListe->SetColor(0x008000);
  FPopUpListe->SetEndGradientColor(0x000000);
  FPopUpListe->SetSeparatorColor(0xFF0000);
  FPopUpListe->SetCheckedColor(0x000000);
  FPopUpListe->SetSelectedColor(0x0000FF);
  FPopUpListe->SetSelectedBorderColor(0xFF00FF);
  FPopUpListe->SetSelectedFontColor(0xFFFFFF);
  FPopUpListe->SetFontColor(0x000000);
  gFicheGlobalesExiste = true;
}

TFicheGlobales::~TFicheGlobales() { gFicheGlobalesExiste = false; }

bool FicheGlobalesExiste() { return gFicheGlobalesExiste; }

void InitialiserEcrGlobale() {
  TracerChargementModule("Initialisation du module EcrGlobale.");
  gFicheGlobalesExiste = false;
}

void ViderMenu(QMenu* AMenu) {
  if (AMenu == nullptr) return;
  while (!AMenu->actions().isEmpty()) {
    QAction* item = AMenu->actions().constFirst();
    AMenu->removeAction(item);
    // The menu's own items and sub-menus are freed; an action owned elsewhere only leaves it.
    if (QMenu* sousMenu = item->menu(); sousMenu != nullptr && sousMenu->parent() == AMenu)
      delete sousMenu;
    else if (item->parent() == AMenu)
      delete item;
  }
}

bool BaseAfficheeModifiee() {
  const int32_t rang = RangBaseCourante();
  TRef<IListeNetBases> liste = GetListeNetBases();
  return liste && liste->BaseDuRangUtilisable(rang) && liste->BaseDuRangModifiee(rang);
}

}  // namespace korvo
