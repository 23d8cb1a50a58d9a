// The skinned edit (its own French context menu on a TKvSkinPopupMenu, back to the start of its text on leaving),
// numeric edit (OnAutoCorrectionMinMax for a value out of its bounds on leaving, "." typed as the application
// locale's decimal separator) and combo box (a drop-down list sized to its items, changes without events, the
// cut-corner mask when skinned). Each 17 high, attached to its ancestors' skin. Main thread only.
#pragma once

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <functional>
#include <memory>

#include "Librairies/DialoguesKorvo/KvBSWidgetSkinnable.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TKvPopupMenu;
class TKvSkinPopupMenu;

KORVO_RS(KvbsUtils, Annuler, "Annuler");
KORVO_RS(KvbsUtils, Couper, "Couper");
KORVO_RS(KvbsUtils, Copier, "Copier");
KORVO_RS(KvbsUtils, Coller, "Coller");
KORVO_RS(KvbsUtils, Supprimer, "Supprimer");
KORVO_RS(KvbsUtils, SelectionnerTout, "Sélectionner tout");

// The enabled states of the edit's menu items, computed when the menu is built.
struct TEtatMenuEdition {
  bool Annuler = false;
  bool Couper = false;
  bool Copier = false;
  bool Coller = false;
  bool Supprimer = false;
  bool SelectionnerTout = false;
};
// The selection [ADebut, AFin) of a text of ALongueur characters.
TEtatMenuEdition EtatMenuEdition(bool APeutAnnuler, bool ALectureSeule, bool APressePapiersTexte, int ADebut, int AFin,
                                 int ALongueur);

// What the edit menu's items do.
struct TActionsMenuEdition {
  std::function<void()> Annuler, Couper, Copier, Coller, Supprimer, SelectionnerTout;
};
// The edit menu of an edit or memo: "Annuler" | "Couper", "Copier", "Coller", "Supprimer" | "Sélectionner tout", each
// enabled as AEtat says.
void RemplirMenuEdition(TKvSkinPopupMenu& AMenu, const TEtatMenuEdition& AEtat, TActionsMenuEdition AActions);
// The same menu for a multi-line text, its states from the text (undo, read-only, selection) and the clipboard;
// "Coller" runs AColler (a memo's own paste rules).
void RemplirMenuEditionTexte(TKvSkinPopupMenu& AMenu, QPlainTextEdit& ATexte, std::function<void()> AColler);
// A multi-line text's context menu: at the text's centre when asked from the keyboard, else at the pointer (the point
// is kept in APoint); APopupMenu when one is set, else the menu ACreer builds, after ASurPopup saw it.
void OuvrirMenuContextuelTexte(QPlainTextEdit& ATexte, QContextMenuEvent& AEvent, QPoint& APoint,
                               TKvPopupMenu* APopupMenu, const std::function<TKvSkinPopupMenu*()>& ACreer,
                               const std::function<void(TKvSkinPopupMenu*)>& ASurPopup);

// The drop-down list's width: 0 (the combo's own) when the widest item + 20 fits, else that width plus the scroll
// bar's when the list scrolls, at most three times the combo's width.
int LargeurListeDeroulante(int ALargeurCombo, int ALargeurTexteMax, int ALargeurBarre, int ADropDownCount,
                           int ANombreItems);

class TKvbsSkinEdit : public TKvBSWidgetSkinnable<QLineEdit> {
 public:
  explicit TKvbsSkinEdit(QWidget* AOwner = nullptr);
  ~TKvbsSkinEdit() override;

  // Frees the menu held before and builds the new one (captions in this order: "Annuler", "-", "Couper", "Copier",
  // "Coller", "Supprimer", "-", "Sélectionner tout").
  virtual TKvSkinPopupMenu* CreerMenuContextuel();
  TKvSkinPopupMenu* MenuContextuel() const { return FMenu.get(); }

 protected:
  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  // Home down and up: a long text is shown from its beginning.
  void RetourDebut();

 private:
  std::unique_ptr<TKvSkinPopupMenu> FMenu;
};

enum class TValueType { vtInteger, vtFloat };

class TKvbsSkinNumericEdit : public TKvbsSkinEdit {
 public:
  explicit TKvbsSkinNumericEdit(QWidget* AOwner = nullptr);

  double MinValue = 0;
  double MaxValue = 0;
  TValueType ValueType = TValueType::vtInteger;
  double Value() const { return FValue; }
  void SetValue(double AValue);
  // On leaving, for a typed number out of the bounds (before the value is corrected to them).
  std::function<void(TKvbsSkinNumericEdit* ASender)> OnAutoCorrectionMinMax;

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

 private:
  // The text as a number under the application locale; the current value when it does not read.
  double NombreDuTexte() const;
  QString TexteDe(double AValue) const;

  double FValue = 0;
};

class TKvbsSkinComboBox : public TKvBSWidgetSkinnable<QComboBox> {
 public:
  explicit TKvbsSkinComboBox(QWidget* AOwner = nullptr);

  bool AutoListSize = true;
  // 0: the combo's own width.
  int ListBoxWidth = 0;
  int DropDownCount() const { return maxVisibleItems(); }
  // Fired by a change of the current item and by the user's choice of an item.
  std::function<void(TKvbsSkinComboBox* ASender)> OnChange;
  std::function<void(TKvbsSkinComboBox* ASender)> OnClick;

  // No selection, then no items (firing what these changes fire).
  void Vider();
  // The same with OnChange and OnClick detached, restored afterwards also on a throw.
  void ViderSansEvenement();
  void AjouterSansEvenement(const QString& ATexte);
  void SelectionnerSansEvenement(int APosition);
  // The list's width by the rule, set into ListBoxWidth when AutoListSize (before each drop-down).
  void CalculerLargeurListe();
  void showPopup() override;

 protected:
  void ChangementSkinData() override { AppliquerCoinsCoupes(); }
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void AppliquerCoinsCoupes();
  template <class TFonction>
  void SansEvenement(TFonction&& AFonction);
};

}  // namespace korvo
