// TKvSkinMemoScrollBars: the multi-line entry: a rounded skinned panel holding a memo (TMemoArrondi) and two skinned
// scroll bars in place of the memo's own, with a maximum number of lines and of characters per line enforced on
// typing, deleting and pasting (refusals reported as information messages through the simple-message call), its
// own context menu, and GetTexte / SetTexte. Lines are the memo's paragraphs. Main thread only.
#pragma once

#include <QtCore/QPoint>
#include <QtWidgets/QPlainTextEdit>
#include <functional>
#include <memory>
#include <string>

#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"
#include "Librairies/DialoguesKorvo/ReglesMemo.h"

namespace korvo {

class TKvbsSkinScrollBar;
class TKvSkinPopupMenu;
class TKvPopupMenu;

enum class TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

using TNotifyEventMemo = std::function<void(QWidget* ASender)>;
using TKeyEventMemo = std::function<void(QWidget* ASender, int AKey, Qt::KeyboardModifiers AShift)>;
using TMouseEventMemo =
    std::function<void(QWidget* ASender, Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, QPoint APoint)>;

class TMemoArrondi : public QPlainTextEdit, public TArrondissableParObjet {
 public:
  explicit TMemoArrondi(QWidget* AOwner = nullptr);
  ~TMemoArrondi() override;

  TKvCustomArrondi& Arrondi() { return FArrondi; }
  // The bars it drives (reset to 0..0, their moves scroll the memo), then synchronised.
  void AttacherBarres(TKvbsSkinScrollBar* AVertical, TKvbsSkinScrollBar* AHorizontal);

  TLimitesMemo Limites;
  bool InterdireEvenementColler = false;
  bool WantReturns = true;
  // The total length limit (0: none), on typing and pasting.
  int MaxLength = 0;
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle AStyle);
  bool ScrollBarsTjsVisible() const { return FTjsVisible; }
  void SetScrollBarsTjsVisible(bool AValeur);

  // The lines as a list of strings counts them: a line break ending the text opens no line.
  int NombreLignes() const;
  TPositionMemo PositionCourante() const;
  // The paste: the clipboard's text through CollerTexte (nothing when pasting is forbidden).
  void Coller();
  void CollerTexte(QString ATexte);
  // Frees the previous menu, builds the new one ("Annuler", "-", "Couper", "Copier", "Coller", "Supprimer", "-",
  // "Sélectionner tout"); its "Coller" pastes through Coller.
  TKvSkinPopupMenu* CreerMenuContextuel();
  TKvSkinPopupMenu* MenuContextuel() const { return FMenu.get(); }
  QPoint PointDernierMenu() const { return FPointMenu; }
  TKvPopupMenu* PopupMenu = nullptr;
  void SynchroniserBarres();

  // Set by the panel: the menu before it shows, the layout after a synchronisation, the text's changes.
  std::function<void(TKvSkinPopupMenu* AMenu)> SurPopup;
  std::function<void()> SurDisposition;
  std::function<void()> SurChangement;

 protected:
  TKvCustomArrondi& ObjetArrondi() override { return FArrondi; }
  bool event(QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void insertFromMimeData(const QMimeData* ASource) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;

 private:
  void ApresChangement();
  void Informer(const std::string& AMessage);
  void Deplacer(int APosition);

  TKvCustomArrondi FArrondi;
  TRegionKorvo FRegion;
  TKvbsSkinScrollBar* FVScroll = nullptr;
  TKvbsSkinScrollBar* FHScroll = nullptr;
  TScrollStyle FScrollBars = TScrollStyle::ssNone;
  bool FTjsVisible = false;
  bool FEnMAJ = false;
  bool FEnChangement = false;
  std::unique_ptr<TKvSkinPopupMenu> FMenu;
  QPoint FPointMenu;
};

class TKvSkinMemoScrollBars : public TKvWidgetSkinnable<TKvPanelArrondi> {
 public:
  explicit TKvSkinMemoScrollBars(QWidget* AOwner = nullptr);
  ~TKvSkinMemoScrollBars() override;

  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }
  TMemoArrondi* Memo() const { return FMemo; }
  TKvbsSkinScrollBar* VScroll() const { return FVScroll; }
  TKvbsSkinScrollBar* HScroll() const { return FHScroll; }

  std::string GetTexte() const;
  void SetTexte(const std::string& ATexte);
  void Clear();

  int NombreMaxLignes() const { return FMemo->Limites.NombreMaxLignes; }
  void SetNombreMaxLignes(int AValeur) { FMemo->Limites.NombreMaxLignes = AValeur; }
  int NombreMaxCaracteresParLigne() const { return FMemo->Limites.NombreMaxCaracteresParLigne; }
  void SetNombreMaxCaracteresParLigne(int AValeur) { FMemo->Limites.NombreMaxCaracteresParLigne = AValeur; }
  bool InterdireEvenementColler() const { return FMemo->InterdireEvenementColler; }
  void SetInterdireEvenementColler(bool AValeur) { FMemo->InterdireEvenementColler = AValeur; }
  int MaxLength() const { return FMemo->MaxLength; }
  void SetMaxLength(int AValeur) { FMemo->MaxLength = AValeur; }
  bool WantReturns() const { return FMemo->WantReturns; }
  void SetWantReturns(bool AValeur) { FMemo->WantReturns = AValeur; }
  bool WantTabs() const { return !FMemo->tabChangesFocus(); }
  void SetWantTabs(bool AValeur) { FMemo->setTabChangesFocus(!AValeur); }
  bool WordWrap() const { return FMemo->lineWrapMode() != QPlainTextEdit::NoWrap; }
  void SetWordWrap(bool AValeur);
  QColor CouleurMemo() const;
  void SetCouleurMemo(const QColor& ACouleur);
  Qt::Alignment Alignment() const { return FAlignement; }
  void SetAlignment(Qt::Alignment AAlignement);
  TScrollStyle ScrollBars() const { return FMemo->ScrollBars(); }
  void SetScrollBars(TScrollStyle AStyle) { FMemo->SetScrollBars(AStyle); }
  bool ScrollBarsTjsVisible() const { return FMemo->ScrollBarsTjsVisible(); }
  void SetScrollBarsTjsVisible(bool AValeur) { FMemo->SetScrollBarsTjsVisible(AValeur); }
  bool ReadOnly() const { return FMemo->isReadOnly(); }
  void SetReadOnly(bool AValeur) { FMemo->setReadOnly(AValeur); }
  // The memo's name; setting names the panel and the memo alike.
  QString Name() const { return FMemo->objectName(); }
  void SetName(const QString& ANom);
  bool Enabled() const { return FMemo->isEnabled(); }
  void SetEnabled(bool AValeur) { FMemo->setEnabled(AValeur); }
  bool Focused() const { return FMemo->hasFocus(); }
  void SetFocus() { FMemo->setFocus(); }

  TNotifyEventMemo OnChange, OnClick, OnDblClick, OnEnter, OnExit, OnMouseEnter, OnMouseLeave;
  TKeyEventMemo OnKeyDown, OnKeyUp;
  TMouseEventMemo OnMouseDown, OnMouseUp, OnMouseMove;
  // Fired with the freshly built context menu as sender, before it shows.
  TNotifyEventMemo OnPopup;

  // Horizontal bar along the bottom, vertical bar along the right, the memo in the rest, 1 pixel inside.
  void Disposer();

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  TMemoArrondi* FMemo = nullptr;
  TKvbsSkinScrollBar* FVScroll = nullptr;
  TKvbsSkinScrollBar* FHScroll = nullptr;
  Qt::Alignment FAlignement = Qt::AlignLeft;
};

}  // namespace korvo
