// TKvFlatBoutonImage: the small flat button drawn from a strip of six state pictures side by side (normal,
// disabled, pressed, down, hot, down and hot), taken from a bitmap or a PNG image (its alpha kept); it can stay down,
// belong to a group of its parent's buttons of which one is down, and let the whole group be up. The graphic managers
// TGestionBitmap and TGestionPngImage cut the state pictures. Main thread only.
#pragma once

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

class QMouseEvent;

namespace korvo {

class TKvPngImage;

// A graphic as the managers see it: the picture and whether it is a PNG image.
struct TGraphicBouton {
  QImage Image;
  bool Png = false;
  bool Transparent = false;
  TColor TransparentColor = 0xFF00FF;
};

class TGestionGraphic {
 public:
  virtual ~TGestionGraphic() = default;
  virtual TGraphicBouton Instancier() const = 0;
  virtual TGraphicBouton InstancierGraphicEtat(int AWidth, int AHeight, bool ATransparent,
                                               TColor ATransparentColor) const = 0;
  // The slice APlace (AWidth wide) of the strip into the state picture.
  virtual void CopierGraphicEtatDepuisGraphicComplet(TGraphicBouton& AGraphicEtat,
                                                     const TGraphicBouton& AGraphicComplet, int AWidth, int AHeight,
                                                     int APlace) const = 0;
  // ATexte centred in ARect.
  virtual void EcrireTexte(TGraphicBouton& AGraphicEtat, const QFont& AFont, const QRect& ARect,
                           const QString& ATexte) const;
  virtual bool EstPng() const = 0;
};

// Bitmaps: a 32-bit RGB state picture, the slice copied as it stands.
class TGestionBitmap : public TGestionGraphic {
 public:
  TGraphicBouton Instancier() const override;
  TGraphicBouton InstancierGraphicEtat(int AWidth, int AHeight, bool ATransparent,
                                       TColor ATransparentColor) const override;
  void CopierGraphicEtatDepuisGraphicComplet(TGraphicBouton& AGraphicEtat, const TGraphicBouton& AGraphicComplet,
                                             int AWidth, int AHeight, int APlace) const override;
  bool EstPng() const override { return false; }
};

// PNG images: the slice's pixels, and its alpha values when the strip has an alpha channel.
class TGestionPngImage : public TGestionGraphic {
 public:
  TGraphicBouton Instancier() const override;
  TGraphicBouton InstancierGraphicEtat(int AWidth, int AHeight, bool ATransparent,
                                       TColor ATransparentColor) const override;
  void CopierGraphicEtatDepuisGraphicComplet(TGraphicBouton& AGraphicEtat, const TGraphicBouton& AGraphicComplet,
                                             int AWidth, int AHeight, int APlace) const override;
  bool EstPng() const override { return true; }
};

using TNotifyEventBouton = std::function<void(QWidget* ASender)>;
using TMouseEventBouton = std::function<void(QWidget* ASender, QMouseEvent* AEvent)>;

class TKvFlatBoutonImage : public QWidget {
 public:
  explicit TKvFlatBoutonImage(QWidget* AOwner = nullptr);
  ~TKvFlatBoutonImage() override;

  // A bitmap strip (nil: the button shows nothing); the PNG form keeps the alpha channel.
  void SetImage(const QImage* AImage);
  void SetImage(const TKvPngImage* AImage);
  void ChargerImagePng(std::string_view ANom);
  void ChargerImageBitmap(std::string_view ANom);
  // SetImage with the button's own strip (sizes taken again).
  void ReappliquerImage();
  bool HasImage() const { return FGraphic.has_value(); }

  bool GetDown() const { return FBas; }
  // Only a grouped button can be down; a down button going down again does nothing.
  void SetDown(bool ADown);
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t AValeur) { FGroupIndex = AValeur; }
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValeur);
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor AValeur);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& AValeur);
  void SetRectangleLegende(const QRect& ARect) { FRectangleLegende = ARect; }
  const QFont& Police() const { return FPolice; }
  void SetPolice(const QFont& APolice);

  // The place shown now (0 to 5), -1 without strip.
  int PlaceCourante() const { return FPlace; }
  // The state picture (built when absent); null without strip.
  const QImage* ImageEtat();

  // Without a group the button goes up; in a group it goes down, or up when down and AllowAllUp; then the group is
  // told and OnClick fires.
  void Click();
  // The group notice of a sibling.
  void RecevoirNotificationGroupe(int32_t AGroupe, TKvFlatBoutonImage* AEmetteur);

  TNotifyEventBouton OnClick;
  TNotifyEventBouton OnMouseEnter;
  TNotifyEventBouton OnMouseLeave;
  TMouseEventBouton OnMouseDown;

 protected:
  void changeEvent(QEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  void SetImageGraphic(const TGraphicBouton& AImage);
  void RafraichirEtat();
  void PrevenirGroupe();

  std::unique_ptr<TGestionGraphic> FGestion;
  std::optional<TGraphicBouton> FGraphic;
  std::optional<TGraphicBouton> FGraphicEtat;
  bool FInactif = false;
  bool FPresse = false;
  bool FBas = false;
  bool FSurvole = false;
  int32_t FGroupIndex = 0;
  bool FAllowAllUp = false;
  TColor FTransparentColor = 0xFF00FF;
  bool FPressionEnCours = false;
  bool FClicEnCours = false;
  QString FCaption;
  QRect FRectangleLegende;
  QFont FPolice;
  bool FTransparent = true;
  int FPlace = -1;
};

}  // namespace korvo
