// TKvCustomCBRB: the common base of our owner-drawn check boxes and radio buttons (state, focus, keys, mouse,
// caption and its accelerator, colours of the grey set, automatic size); TKvCustomCheckBox: the three-state check box
// and its painting (a flat framed square, a filled or hatched mark, the caption, the focus frame; mirrored right to
// left; the parent's background behind when Transparent). Main thread only.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QKeySequence>
#include <QtWidgets/QWidget>
#include <functional>

#include "Librairies/DialoguesKorvo/KvReglesControles.h"

class QPainter;

namespace korvo {

using TNotifyEventCase = std::function<void(QWidget* ASender)>;

class TKvCustomCBRB : public QWidget {
 public:
  explicit TKvCustomCBRB(QWidget* AOwner = nullptr);
  ~TKvCustomCBRB() override;

  bool Checked() const { return FChecked; }
  // A change (or any value on a grey box) stores the state, repaints and runs Changer.
  void SetChecked(bool AValeur);
  // The same without Changer: no click event (forms set boxes from their data with it).
  void SetCheckedSansEvenement(bool AValeur);
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState AValeur);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool AValeur) { FAllowGrayed = AValeur; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValeur);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AValeur);
  const QString& Caption() const { return FCaption; }
  // "&" marks the accelerator.
  void SetCaption(const QString& AValeur);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  // The background when not transparent: the parent's while ParentColor, else Color.
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool AValeur);
  QColor Color() const { return FColor; }
  void SetColor(const QColor& AValeur);
  QColor CouleurPolice() const { return FCouleurPolice; }
  void SetCouleurPolice(const QColor& AValeur);
  QColor CouleurMarque() const { return FCouleurMarque; }
  void SetCouleurMarque(const QColor& AValeur);
  QColor CouleurCasePressee() const { return FCouleurCasePressee; }
  void SetCouleurCasePressee(const QColor& AValeur);
  QColor CouleurCadre() const { return FCouleurCadre; }
  QColor CouleurInactif() const { return FCouleurInactif; }
  bool SourisEnfoncee() const { return FSourisEnfoncee; }
  // While loading a form the size is not recomputed and Changer fires no click event; Loaded ends it.
  void SetEnChargement(bool AValeur) { FEnChargement = AValeur; }
  bool EnChargement() const { return FEnChargement; }
  void Loaded();

  // The click: Basculer.
  void Click();

  TNotifyEventCase OnClick;

 protected:
  virtual bool DoitDessinerFocus() const;
  // After every change of state.
  virtual void Changer() = 0;
  // The click's change of state.
  virtual void Basculer() = 0;
  // Whether Space and Enter click.
  virtual bool AccepteClavier() const = 0;
  virtual void RecalculerTaille() {}

  // The height of "W" and the caption's width in the control's font.
  int HauteurW() const;
  int LargeurLegende() const;
  // The caption's height laid out with word breaks in ALargeur.
  int HauteurLegendeCoupee(int ALargeur) const;
  bool DroiteAGauche() const { return layoutDirection() == Qt::RightToLeft; }
  bool EnCreation() const { return FEnCreation; }
  void FinCreation() { FEnCreation = false; }
  // The background into APeintre: the parent's (transparent) or the colour.
  void PeindreFond(QPainter& APeintre);
  void StockerEtat(TCheckBoxState AEtat);

  bool event(QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

 private:
  void ReprendreRaccourci();

  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FChecked = false;
  bool FAllowGrayed = false;
  TCheckBoxState FState = TCheckBoxState::cbUnchecked;
  QColor FCouleurMarque;
  QColor FCouleurCadre;
  QColor FCouleurCase = Qt::white;
  QColor FCouleurInactif;
  QColor FCouleurCasePressee;
  QColor FColor;
  QColor FCouleurPolice = Qt::black;
  bool FParentColor = true;
  bool FEnCreation = true;
  bool FEnChargement = false;
  bool FTransparent = false;
  bool FSourisEnfoncee = false;
  bool FDestruction = false;
  bool FClicEnCours = false;
  QString FCaption;
  int FRaccourci = 0;
};

class TKvCustomCheckBox : public TKvCustomCBRB {
 public:
  explicit TKvCustomCheckBox(QWidget* AOwner = nullptr);

  // The painting geometry of the box (frame, inside and mark) for the control's font and width.
  TGeometrieCase Geometrie() const;
  // The focus frame's rectangle (right and bottom excluded).
  TRectControle RectangleFocus() const;

 protected:
  void Changer() override;
  void Basculer() override;
  bool AccepteClavier() const override { return true; }
  void RecalculerTaille() override;
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  // W' and H' of the focus frame.
  TTailleControle TailleContenu(int ALargeurCoupure) const;
  bool FPeintureEnCours = false;
};

}  // namespace korvo
