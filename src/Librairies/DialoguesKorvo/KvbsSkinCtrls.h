// The skin-attached controls: TKvbsSkinButton, the push button of every window (the graphic charter's width, the
// alignment groups that keep a row of buttons packed against an edge, default and cancel buttons, the modal result,
// speed-button grouping with Down, a glyph strip, the caption's accelerator; painted from the skin's button pictures
// or with a plain look of its own); and the thin wrappers of Qt's controls that attach them to the skin: scroll bar
// (range at once, a position guard, page and button events; the skin's picture when disabled), gauge (its progress
// in KvCouleur, on a private copy of the skin's picture), panel, panel with the edit font (the face of an in-place
// entry), list view and slider. Skinned, the rounded ones are masked to 5 x 5 corners. Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QFrame>
#include <QtWidgets/QListView>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Librairies/DialoguesKorvo/I_ControleFacadeEdition.h"
#include "Librairies/DialoguesKorvo/KvBSWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/KvReglesControles.h"

namespace korvo {

using TNotifyEventControle = std::function<void(QWidget* ASender)>;

class TKvbsSkinButton : public TKvBSWidgetSkinnable<QAbstractButton> {
 public:
  explicit TKvbsSkinButton(QWidget* AOwner = nullptr);
  ~TKvbsSkinButton() override;

  const QString& Caption() const { return FCaption; }
  // Qt's mnemonic ("&") and the charter's width.
  void SetCaption(const QString& ACaption);
  // The font that measures the caption for the charter (Arial 8); a change applies the rule again.
  const QFont& Police() const { return FPolice; }
  void SetPolice(const QFont& APolice);
  // The caption's font when the skin's is not used.
  QFont DefaultFont;

  bool UseSkinSize() const { return FUseSkinSize; }
  void SetUseSkinSize(bool AValeur) { FUseSkinSize = AValeur; }
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValeur) { FAllowAllUp = AValeur; }
  bool CanFocused() const { return FCanFocused; }
  // Also the tab stop.
  void SetCanFocused(bool AValeur);
  bool Down() const { return FDown; }
  // Repaints; a down grouped button without AllowAllUp releases the other down buttons of its group.
  void SetDown(bool AValeur);
  int32_t GroupIndex() const { return FGroupIndex; }
  // A non-zero group turns CanFocused off.
  void SetGroupIndex(int32_t AValeur);
  const QImage& Glyph() const { return FGlyph; }
  void SetGlyph(const QImage& AGlyph);
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int AValeur);
  int Margin() const { return FMargin; }
  // Values below -1 are ignored.
  void SetMargin(int AValeur);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int AValeur);
  TbsButtonLayout Layout() const { return FLayout; }
  void SetLayout(TbsButtonLayout AValeur);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool AValeur) { FCancel = AValeur; }
  bool Default() const { return FDefault; }
  // The window's focus is evaluated again at once.
  void SetDefault(bool AValeur);
  // Whether the button answers Enter now (the focused button, or the default one when no button has the focus).
  bool DefautActif() const { return FDefautActif; }
  int32_t ModalResult() const { return FModalResult; }
  void SetModalResult(int32_t AValeur) { FModalResult = AValeur; }
  bool CharteGraphique() const { return FCharteGraphique; }
  void SetCharteGraphique(bool AValeur);
  TLeftRight GroupeAlignement() const { return FGroupeAlignement; }
  // Copied to the rest of the alignment group, without re-aligning.
  void SetGroupeAlignement(TLeftRight AValeur);
  int32_t GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
  // Any value but -1 re-aligns the group.
  void SetGroupeAlignementIndex(int32_t AValeur);
  // While loading the charter is not applied.
  void SetEnChargement(bool AValeur) { FEnChargement = AValeur; }

  bool Survole() const { return FSurvole; }
  // The state's look: pressed, hot or normal.
  bool AspectEnfonce() const;

  // The click: a focusable button gives its modal result to the enclosing dialog (a non-zero one ends it), then
  // OnClick.
  virtual void ExecuterClic();
  // One state picture: the skin's picture APicture stretched to the button, the glyph and the caption.
  virtual void DessinerEtat(QImage& AImage, const QImage& APicture, bool AEnfonce, bool ASurvole);

  TNotifyEventControle OnClick;

 protected:
  bool event(QEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  void AppliquerCharte();
  void Realigner(std::optional<int> AAncienLeft = std::nullopt);
  std::vector<TKvbsSkinButton*> GroupeAlignementTrie(std::optional<int> AAncienLeft = std::nullopt) const;
  void SuivreFenetre();
  void SurFocusChange(QWidget* ANouveau);
  bool PeutPrendreFocus() const;
  void PeindreSkinne(QPainter& APeintre, const QImage& APicture);
  void PeindreSimple(QPainter& APeintre);

  QString FCaption;
  QFont FPolice;
  bool FUseSkinSize = true;
  bool FAllowAllUp = false;
  bool FCanFocused = true;
  bool FDown = false;
  int32_t FGroupIndex = 0;
  QImage FGlyph;
  int FNumGlyphs = 1;
  int FMargin = -1;
  int FSpacing = 0;
  TbsButtonLayout FLayout = TbsButtonLayout::blGlyphLeft;
  bool FCancel = false;
  bool FDefault = false;
  int32_t FModalResult = 0;
  bool FCharteGraphique = true;
  TLeftRight FGroupeAlignement = TLeftRight::taRightJustify;
  int32_t FGroupeAlignementIndex = -1;
  bool FEnChargement = false;
  bool FSurvole = false;
  bool FPression = false;
  bool FDefautActif = false;
  bool FRelachementPermis = false;
  bool FPriseFocus = false;
  QPointer<QWidget> FFenetreSuivie;
};

// The height of most wrappers at creation.
inline constexpr int kHauteurControleSkinne = 17;

class TKvbsSkinScrollBar : public TKvBSWidgetSkinnable<QScrollBar> {
 public:
  explicit TKvbsSkinScrollBar(Qt::Orientation AKind = Qt::Horizontal, QWidget* AOwner = nullptr);

  // Minimum, maximum, page size and position together: one OnChange when the position changed.
  void SetRange(int AMin, int AMax, int APageSize, int APosition);
  // A move by the user happens only when the guard answers true for the new position.
  std::function<bool(int APosition)> GardePosition;
  TNotifyEventControle OnChange;
  TNotifyEventControle OnPageUp;
  TNotifyEventControle OnPageDown;
  // Assigned, they replace the increment and decrement buttons' step.
  TNotifyEventControle OnUpButtonClick;
  TNotifyEventControle OnDownButtonClick;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  void SurAction(int AAction);
  bool FEnPlage = false;
};

class TKvbsSkinGauge : public TKvBSWidgetSkinnable<QProgressBar> {
 public:
  explicit TKvbsSkinGauge(QWidget* AOwner = nullptr);

  TColor KvCouleur() const { return FKvCouleur; }
  // Recolours the gauge's own copy of the skin's picture from the current colour to the new one.
  void SetKvCouleur(TColor AValeur);
  // The gauge's copy of the skin's progress picture (null before the skin's first loading).
  const QImage& ImageBarre() const { return FImageBarre; }

 protected:
  void ChangementSkinData() override;
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  TColor FKvCouleur = 0x33FF33;
  QImage FImageBarre;
  bool FSkinConnu = false;
};

class TKvbsSkinPanel : public TKvBSWidgetSkinnable<QFrame> {
 public:
  explicit TKvbsSkinPanel(QWidget* AOwner = nullptr);
};

class TKvbsSkinPanelEdit : public TKvbsSkinPanel, public IControleFacadeEdition {
 public:
  explicit TKvbsSkinPanelEdit(QWidget* AOwner = nullptr);
  // The client rectangle less 2 pixels left and right and 1 top and bottom, for every kind of entry.
  QRect RectangleSaisie(int ATypeSaisie) override;
  QFont DefaultFont;
};

class TKvbsSkinListView : public TKvBSWidgetSkinnable<QListView> {
 public:
  explicit TKvbsSkinListView(QWidget* AOwner = nullptr);
};

class TKvbsSkinSlider : public TKvBSWidgetSkinnable<QSlider> {
 public:
  explicit TKvbsSkinSlider(QWidget* AOwner = nullptr);

 protected:
  // The background becomes the colour set's CouleurLight.
  virtual void SurSkinData(TKvbsSkinData* ASkinData);
};

// The skin's CouleurLight as a widget's background (nothing for nil skin data).
void AppliquerFondSkin(QWidget& AControl, TKvbsSkinData* ASkinData);

}  // namespace korvo
