// Rounded outlines: the corners that are rounded, the region of a rectangle with those corners rounded at a radius,
// the rounding object a widget owns and drives from its paint and resize, and IArrondissable, by which settings pass
// from a rounded widget to the rounded widgets inside it (walking Qt's parents and children). CalculerRegion is safe
// from any thread; the rest, main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Librairies/DialoguesKorvo/KvCouleurActive.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

class QPainter;
class QRect;
class QRegion;
class QWidget;

namespace korvo {

enum class TCoinsArrondisKind : uint8_t { akHautGauche, akBasGauche, akHautDroit, akBasDroit };

// A set of corners, one bit each (1, 2, 4, 8 in the order of the kinds).
class TCoinsArrondis {
 public:
  constexpr TCoinsArrondis() = default;
  constexpr TCoinsArrondis(std::initializer_list<TCoinsArrondisKind> ACoins) {
    for (TCoinsArrondisKind c : ACoins) FBits |= Bit(c);
  }
  constexpr bool Contient(TCoinsArrondisKind ACoin) const { return (FBits & Bit(ACoin)) != 0; }
  constexpr uint8_t Bits() const { return FBits; }
  constexpr bool operator==(const TCoinsArrondis&) const = default;

 private:
  static constexpr uint8_t Bit(TCoinsArrondisKind ACoin) { return static_cast<uint8_t>(1u << static_cast<int>(ACoin)); }
  uint8_t FBits = 0;
};

inline constexpr TCoinsArrondis kCoinsArrondisDefaut{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                                                     TCoinsArrondisKind::akBasDroit};

// Not counted: a widget answers it by dynamic_cast and forwards each call to its rounding object.
class IArrondissable {
  KORVO_INTERFACE(IArrondissable, "{33838319-8E15-4EB8-9ACA-FBD15856A78E}")
 public:
  virtual int GetRayonCourbure() = 0;
  virtual void SetRayonCourbure(int ARayonCourbure) = 0;
  virtual bool GetParentRayonCourbure() = 0;
  virtual void SetParentRayonCourbure(bool AParentRayonCourbure) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis) = 0;
  virtual bool GetParentCoinsArrondis() = 0;
  virtual void SetParentCoinsArrondis(bool AParentCoinsArrondis) = 0;
  virtual bool GetBordure() = 0;
  virtual void SetBordure(bool ABordure) = 0;
  virtual uint32_t GetLargeurBordure() = 0;
  virtual void SetLargeurBordure(uint32_t ALargeurBordure) = 0;
  virtual TKvCouleurActive* GetCouleurBordure() = 0;
  virtual void SetCouleurBordure(TKvCouleurActive* ACouleurBordure) = 0;
  virtual bool GetMAJRegion() = 0;
  virtual void SetMAJRegion(bool AMAJRegion) = 0;
  virtual void AppliquerArrondis(bool APourContour, QPainter* ACanvas, TRegionKorvo& ARegion, const QRect& ARect,
                                 bool APaint) = 0;
  virtual void InvalidateNC() = 0;

 protected:
  ~IArrondissable() = default;
};

class TKvCustomArrondi {
 public:
  // Radius 8, the default corners, both following the ancestor, no border of width 2, border colours $B3B3B3.
  explicit TKvCustomArrondi(QWidget* AParent);
  virtual ~TKvCustomArrondi() = default;
  TKvCustomArrondi(const TKvCustomArrondi&) = delete;
  TKvCustomArrondi& operator=(const TKvCustomArrondi&) = delete;

  int RayonCourbure() const { return FRayonCourbure; }
  void SetRayonCourbure(int ARayonCourbure);
  bool ParentRayonCourbure() const { return FParentRayonCourbure; }
  void SetParentRayonCourbure(bool AParentRayonCourbure);
  TCoinsArrondis CoinsArrondis() const { return FCoinsArrondis; }
  void SetCoinsArrondis(TCoinsArrondis ACoinsArrondis);
  bool ParentCoinsArrondis() const { return FParentCoinsArrondis; }
  void SetParentCoinsArrondis(bool AParentCoinsArrondis);
  bool Bordure() const { return FBordure; }
  void SetBordure(bool ABordure);
  uint32_t LargeurBordure() const { return FLargeurBordure; }
  void SetLargeurBordure(uint32_t ALargeurBordure);
  TKvCouleurActive& CouleurBordure() { return FCouleurBordure; }
  // Only repaints (the colours change through the colour object).
  void SetCouleurBordure();
  bool MAJRegion() const { return FMAJregion; }
  void SetMAJRegion(bool AMAJRegion) { FMAJregion = AMAJRegion; }

  // For the outline: a marked region is computed from ARect and installed as the widget's mask; a border is framed
  // along it on ACanvas (nothing without a canvas). Nothing while a mask is being installed.
  void AppliquerArrondis(bool APourContour, QPainter* ACanvas, TRegionKorvo& ARegion, const QRect& ARect, bool APaint);
  // Qt widgets have no frame of their own to recompute: the widget is repainted.
  void InvalidateNC();

  // The first ancestor answering IArrondissable; nil when none.
  static IArrondissable* AncetreArrondi(QWidget* AControl);
  // True while the mask is being installed.
  bool EnInstallation() const { return FWindowRgn; }
  // The region's pixels that have a pixel outside it within ALargeur in both directions (a closed band).
  static TRegionKorvo Contour(const TRegionKorvo& ARegion, int ALargeur);
  // The rounded-rectangle region from (ALeft, ATop) to (ARight + 1, ABottom + 1) with an ellipse of 2r + 1, r the
  // radius or, when the rectangle is narrower or lower than 2 × the radius, the smaller of its width and height;
  // each corner not in ACoinsArrondis squared by an r × r rectangle inside (ALeft, ATop, ARight, ABottom).
  static TRegionKorvo CalculerRegion(int ALeft, int ATop, int ARight, int ABottom, TCoinsArrondis ACoinsArrondis,
                                     int ARayonCourbure);
  // The radius CalculerRegion uses for that size.
  static int RayonEffectif(int ALargeur, int AHauteur, int ARayonCourbure);

 protected:
  // Sets AMasque as the widget's mask; called with the re-entry guard raised, so that the widget's paints from
  // within it draw nothing.
  virtual void InstallerMasque(const QRegion& AMasque);

 private:
  void TransmettreRayon(QWidget* AControl);
  void TransmettreCoins(QWidget* AControl);
  void Recalculer();

  int FRayonCourbure = 8;
  TCoinsArrondis FCoinsArrondis = kCoinsArrondisDefaut;
  bool FBordure = false;
  uint32_t FLargeurBordure = 2;
  TKvCouleurActive FCouleurBordure;
  bool FParentRayonCourbure = true;
  bool FParentCoinsArrondis = true;
  bool FMAJregion = true;
  bool FWindowRgn = false;
  QWidget* FParent;
};

// IArrondissable answered by a rounding object: what a rounded control declares once.
class TArrondissableParObjet : public IArrondissable {
 public:
  int GetRayonCourbure() override { return ObjetArrondi().RayonCourbure(); }
  void SetRayonCourbure(int ARayonCourbure) override { ObjetArrondi().SetRayonCourbure(ARayonCourbure); }
  bool GetParentRayonCourbure() override { return ObjetArrondi().ParentRayonCourbure(); }
  void SetParentRayonCourbure(bool AParent) override { ObjetArrondi().SetParentRayonCourbure(AParent); }
  TCoinsArrondis GetCoinsArrondis() override { return ObjetArrondi().CoinsArrondis(); }
  void SetCoinsArrondis(TCoinsArrondis ACoins) override { ObjetArrondi().SetCoinsArrondis(ACoins); }
  bool GetParentCoinsArrondis() override { return ObjetArrondi().ParentCoinsArrondis(); }
  void SetParentCoinsArrondis(bool AParent) override { ObjetArrondi().SetParentCoinsArrondis(AParent); }
  bool GetBordure() override { return ObjetArrondi().Bordure(); }
  void SetBordure(bool ABordure) override { ObjetArrondi().SetBordure(ABordure); }
  uint32_t GetLargeurBordure() override { return ObjetArrondi().LargeurBordure(); }
  void SetLargeurBordure(uint32_t ALargeur) override { ObjetArrondi().SetLargeurBordure(ALargeur); }
  TKvCouleurActive* GetCouleurBordure() override { return &ObjetArrondi().CouleurBordure(); }
  // The colours are changed through the colour object; this only repaints.
  void SetCouleurBordure(TKvCouleurActive*) override { ObjetArrondi().SetCouleurBordure(); }
  bool GetMAJRegion() override { return ObjetArrondi().MAJRegion(); }
  void SetMAJRegion(bool AMAJRegion) override { ObjetArrondi().SetMAJRegion(AMAJRegion); }
  void AppliquerArrondis(bool APourContour, QPainter* ACanvas, TRegionKorvo& ARegion, const QRect& ARect,
                         bool APaint) override {
    ObjetArrondi().AppliquerArrondis(APourContour, ACanvas, ARegion, ARect, APaint);
  }
  void InvalidateNC() override { ObjetArrondi().InvalidateNC(); }

 protected:
  ~TArrondissableParObjet() = default;
  // The control's rounding object.
  virtual TKvCustomArrondi& ObjetArrondi() = 0;
};

}  // namespace korvo
