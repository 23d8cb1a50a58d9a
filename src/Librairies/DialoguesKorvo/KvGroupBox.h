// TKvCustomGroupBox: a container framing its children with a thin rounded border (square top-left corner) and a
// caption on its top line, the caption strip and the border drawn outside a client area set by the contents margins
// (BorderWidth on each side, plus the text height of "W" at the top), the caption black or, disabled, the disabled
// colour, at the right end right to left. It passes its enabled state to its descendants when GestionActivation.
// TKvSkinGroupBox takes its ancestors' skin (border colour CouleurMoyen1, skin font 4 under UseSkinFont).
// Main thread only.
#pragma once

#include <QtWidgets/QWidget>

#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/KvTransmetteurActivation.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"

namespace korvo {

class TKvbsSkinData;

// The smallest border width: the rounding's border width + radius × 0.3 rounded half to even.
int BordureMinimaleGroupBox(int ALargeurBordureArrondi, int ARayonCourbure);

class TKvCustomGroupBox : public QWidget, public TArrondissableParObjet, public ITransmetteurActivable {
 public:
  explicit TKvCustomGroupBox(QWidget* AOwner = nullptr);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  int BorderWidth() const { return FBorderWidth; }
  // At least BordureMinimaleGroupBox of the rounding.
  void SetBorderWidth(int AValeur);
  bool GestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool AValeur) { FGestionActivation = AValeur; }
  TColor CouleurTitreInactif = 0xB3B3B3;
  // The caption strip's height: the text height of "W" in the font.
  int HauteurTitre() const;
  // Where the frame runs and where the caption goes, in the widget's coordinates.
  QRect RectangleCadre() const;
  QRect RectangleTitre() const;
  TKvCustomArrondi& Arrondi() { return FArrondi; }

  TNotifyEventActivation GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
  void SetSurActivation(TNotifyEventActivation ANotifyEvent) override {
    FTransmetteur.SetSurActivationB(std::move(ANotifyEvent));
  }
  void MAJActivationDesDescandants(bool AActivation) override {
    FTransmetteur.MAJActivationDesDescandants(AActivation);
  }

  // The border's band as last computed (empty before the first paint).
  const TRegionKorvo& RegionCadre() const { return FRegion; }

 protected:
  TKvCustomArrondi& ObjetArrondi() override { return FArrondi; }
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  // The contents margins from the border width and the caption strip (a subclass may lower the top further).
  virtual void MettreAJourMarges();
  // After the frame and the caption, in the same paint.
  virtual void PeindreTitre(QPainter& ACanvas) {}

 private:
  TKvCustomArrondi FArrondi;
  TKvTransmetteurActivation FTransmetteur;
  TRegionKorvo FRegion;
  QString FCaption;
  int FBorderWidth = 10;
  bool FGestionActivation = true;
};

class TKvSkinGroupBox : public TKvWidgetSkinnable<TKvCustomGroupBox> {
 public:
  explicit TKvSkinGroupBox(QWidget* AOwner = nullptr);
  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }

 protected:
  virtual void SurSkinData(TKvbsSkinData* ASkinData);
};

}  // namespace korvo
