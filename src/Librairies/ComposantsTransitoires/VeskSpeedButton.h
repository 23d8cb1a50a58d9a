// TVeskSpeedButton: a flat-drawn button showing a glyph (up to four state images side by side) and a caption, each
// aligned on its own, a toggle within a group of its parent's buttons, with its own border and bevels; Default and
// Cancel answer Enter and Escape, the caption's accelerator (Alt + its & letter) clicks it; an action gives its text,
// its enabled state, its trigger and, when the button has none, its icon as the glyph. TGlyphList: the state images of
// one size, slots reused; TGlyphCache: one list per size shared by every button, freed with the last glyph;
// TButtonGlyph: a button's glyph and its state images, made on first use. Main thread only.
#pragma once

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Librairies/ComposantsTransitoires/DispositionBouton.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

class TGlyphList {
 public:
  TGlyphList(int32_t ALargeur, int32_t AHauteur) : Largeur(ALargeur), Hauteur(AHauteur) {}
  // Into the first free slot; its index.
  int32_t Ajouter(const QImage& AImage);
  void Supprimer(int32_t AIndex);
  const QImage& Image(int32_t AIndex) const { return FImages.at(static_cast<size_t>(AIndex)); }
  int32_t NombreUtilises() const;
  const int32_t Largeur;
  const int32_t Hauteur;

 private:
  std::vector<QImage> FImages;
  std::vector<bool> FUtilises;
};

class TGlyphCache {
 public:
  // The shared cache, created with the first glyph; nil when none exists.
  static TGlyphCache* Instance();
  static TGlyphCache& Obtenir();
  // The list of that size (made when missing), counted once per caller.
  TGlyphList* GetList(int32_t ALargeur, int32_t AHauteur);
  // A caller gives its list back; an unused list is freed.
  void ReturnList(TGlyphList* AListe);
  bool Empty() const { return FListes.empty(); }
  // The glyph count that keeps the cache alive.
  static void GlypheCree();
  static void GlypheDetruit();

 private:
  std::map<std::pair<int32_t, int32_t>, std::pair<std::unique_ptr<TGlyphList>, int32_t>> FListes;
};

class TButtonGlyph {
 public:
  TButtonGlyph();
  ~TButtonGlyph();
  TButtonGlyph(const TButtonGlyph&) = delete;
  TButtonGlyph& operator=(const TButtonGlyph&) = delete;

  const QImage& Glyph() const { return FOriginal; }
  // NumGlyphs follows the picture (NombreGlyphesImage).
  void SetGlyph(const QImage& AImage);
  int32_t NumGlyphs() const { return FNumGlyphs; }
  // 1..4; 0 is ignored, above 4 capped.
  void SetNumGlyphs(int32_t AValeur);
  TColor TransparentColor() const { return FTransparent; }
  void SetTransparentColor(TColor AValeur);
  // The image of a state (made and kept in the shared list at first use); null without a glyph.
  QImage ImageEtat(TVeskButtonState AEtat);
  // The images made are dropped (system colours changed).
  void Invalider();
  TGlyphList* Liste() const { return FListe; }
  int32_t IndexEtat(TVeskButtonState AEtat) const { return FIndex[static_cast<size_t>(AEtat)]; }
  TTailleBouton TailleGlyphe() const;

 private:
  QImage Decouper(int32_t ARang) const;
  QImage Embosser(const QImage& AImage) const;

  QImage FOriginal;
  int32_t FNumGlyphs = 1;
  TColor FTransparent = 0x00008080;
  std::array<int32_t, 4> FIndex{-1, -1, -1, -1};
  TGlyphList* FListe = nullptr;
};

// Sent to a button's window when its Default changes, so that the window's default-button display follows.
class TEvenementChangementFocus : public QEvent {
 public:
  explicit TEvenementChangementFocus(QWidget* AControleActif) : QEvent(Type()), ControleActif(AControleActif) {}
  static QEvent::Type Type();
  // The window's focused control, or nil.
  QWidget* const ControleActif;
};

class TVeskSpeedButton : public QWidget {
 public:
  explicit TVeskSpeedButton(QWidget* AOwner = nullptr);
  ~TVeskSpeedButton() override;

  TButtonGlyph& GlypheBouton() { return FGlyphe; }
  void SetGlyph(const QImage& AImage);
  int32_t NumGlyphs() const { return FGlyphe.NumGlyphs(); }
  void SetNumGlyphs(int32_t AValeur);
  void SetGlyphTransparentColor(TColor AValeur);
  // An & marks the accelerator letter (&& a plain &).
  QString Caption;
  void SetCaption(const QString& ACaption);
  TVeskButtonLayout Layout = TVeskButtonLayout::blGlyphLeft;
  TVeskButtonAlign GlyphAlign = TVeskButtonAlign::baCenter;
  TVeskButtonAlign CaptionAlign = TVeskButtonAlign::baCenter;
  // Qt's horizontal alignment flags (left by default).
  int CaptionAlignment = Qt::AlignLeft;
  int32_t GlyphHorizMargin = -1;
  int32_t GlyphVertMargin = -1;
  int32_t CaptionHorizMargin = -1;
  int32_t CaptionVertMargin = -1;
  // Values below -1 are ignored.
  void SetMarges(int32_t AGlypheH, int32_t AGlypheV, int32_t ATexteH, int32_t ATexteV);
  int32_t Spacing = 4;
  bool WordWrap = false;
  std::array<TColor, 4> ColorBtn;
  bool Transparent = true;
  bool Flat = false;
  bool BordureSimple = true;
  int32_t BevelOuterWidth = 1;
  int32_t BevelInnerWidth = 0;
  TColor BevelOuterLightColor, BevelInnerLightColor, BevelOuterShadowColor, BevelInnerShadowColor;
  bool WithFontDisabled = true;
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t AValeur);
  bool Down() const { return FDown; }
  // Only with a group; a down button stays down without AllowAllUp; putting one down puts the others up.
  void SetDown(bool AValeur);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValeur);
  bool Default() const { return FDefault; }
  // A change repaints and sends TEvenementChangementFocus to the window.
  void SetDefault(bool AValeur);
  bool Cancel = false;
  int ModalResult = 0;
  QAction* Action() const { return FAction; }
  // The action's text, enabled state and, without a glyph, its icon (on magenta, the transparent colour then); a
  // click without OnClick triggers it. Followed while it changes; nil detaches.
  void SetAction(QAction* AAction);
  std::function<void(TVeskSpeedButton* Sender)> OnClick;
  std::function<void(TVeskSpeedButton* Sender)> OnDblClick;

  TVeskButtonState Etat() const { return FEtat; }
  // Enter (Default) or Escape (Cancel) without Shift, Ctrl or Alt on an enabled button clicks it; true when taken.
  bool ToucheDialogue(int ATouche, Qt::KeyboardModifiers AShift);
  void Click();
  TDispositionBouton Disposition() const;
  // The number of buttons existing.
  static int32_t NombreBoutons();

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  bool event(QEvent* AEvent) override;

 private:
  void SuivreAction();
  void MettreAJourGroupe();
  void ActualiserEtat();

  TButtonGlyph FGlyphe;
  TVeskButtonState FEtat = TVeskButtonState::bsUp;
  int32_t FGroupIndex = 0;
  bool FDown = false;
  bool FAllowAllUp = false;
  bool FAppuye = false;
  bool FSouris = false;
  bool FDefault = false;
  QPointer<QAction> FAction;
  QMetaObject::Connection FConnexionAction;
  int FRaccourci = 0;
};

}  // namespace korvo
