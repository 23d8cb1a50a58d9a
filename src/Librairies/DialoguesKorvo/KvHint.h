// The program's own hint windows and the hint manager. The manager, an event filter on Qt's tooltip events, chooses
// the hint window class of each hint: the one associated with the control itself, else with the control's exact
// class, else its default (nil: Qt's own tooltip). Hint windows are frameless tooltip widgets: TKvHint (keeps the
// hint's properties: with SensibleClavier False the keyboard leaves it shown), TKvHintSansAnimation (shown without
// Qt's tooltip effect), TKvHintBulle (a speech bubble pointing at its control), TKvHintArrondi (a rounded rectangle),
// TKvHintArrondiBlanc (white). Main thread only; ShouldHideHint answers False on any other thread.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>
#include <typeinfo>

#include "Librairies/Conteneurs/Association.h"
#include "Librairies/DialoguesKorvo/KvHintGeometrie.h"

namespace korvo {

struct TKvHintProprietes {
  bool SensibleClavier = true;  // the keyboard hides the hint
};

// Handed by the manager (or a title panel) to the hint window it shows.
struct TKvHintData {
  TKvHintProprietes Proprietes;
  QWidget* HintControl = nullptr;
};

class TKvHint;

// A hint window class: its name and its construction.
struct TClasseHint {
  const char* Nom;
  TKvHint* (*Creer)();
};
using THintClasse = const TClasseHint*;

// Class keys by type identity (equal type_info objects are one class, whichever library emitted them).
struct TOrdreTypeInfo {
  static int Comparer(const std::type_info* AA, const std::type_info* AB) noexcept {
    if (*AA == *AB) return 0;
    return AA->before(*AB) ? -1 : 1;
  }
  static bool Egal(const std::type_info* AA, const std::type_info* AB) noexcept { return *AA == *AB; }
};

// Control object → hint class and control class → hint class; the null value (nil) counts as no association.
class TAssociationObjetHint : public TAssociation<const QObject*, THintClasse> {
 public:
  TAssociationObjetHint() : TAssociation(nullptr, true, false, false) {}
};
class TAssociationClasseHint : public TAssociation<const std::type_info*, THintClasse, TOrdreTypeInfo> {
 public:
  TAssociationClasseHint() : TAssociation(nullptr, true, false, false) {}
};

// What the manager's show-hint event may change before a hint is shown.
struct THintInfo {
  QWidget* HintControl = nullptr;
  THintClasse HintWindowClass = nullptr;  // nil: Qt's own tooltip
  std::unique_ptr<TKvHintData> HintData;
  QPoint HintPos;        // screen position of the hint's top-left corner
  int HintMaxWidth = 0;  // pixels
};

class THintManager : public QObject {
 public:
  THintManager();
  ~THintManager() override;

  void AjouterAssociationObjetHint(const QObject* AObject, THintClasse AClasse);
  // Back to the associations' null value, which counts as no association.
  void SupprimerAssociationObjetHint(const QObject* AObject);
  TAssociationClasseHint& AssociationClasseHint() { return *FAssociationClasseHint; }
  THintClasse DefautTypeHint() const { return FDefautTypeHint; }
  void SetDefautTypeHint(THintClasse AClasse) { FDefautTypeHint = AClasse; }
  const TKvHintProprietes& HintPropriete() const { return FHintPropriete; }
  TKvHintProprietes& HintPropriete() { return FHintPropriete; }

  // The show-hint event: nothing for an empty text; else the hint class and a new hint data. ACanShow unchanged.
  void OnShowHint(QString& AHintStr, bool& ACanShow, THintInfo& AHintInfo);
  // Qt's tooltip events of the whole application come through the manager from now on.
  void Installer();
  // The hint window on screen, nil when none (or when Qt's own tooltip shows).
  TKvHint* HintCourant() const { return FHintCourant.get(); }
  void CacherHint();

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  TRef<TAssociationObjetHint> FAssociationObjetHint;
  TRef<TAssociationClasseHint> FAssociationClasseHint;
  THintClasse FDefautTypeHint = nullptr;
  TKvHintProprietes FHintPropriete;
  std::unique_ptr<TKvHint> FHintCourant;
};

class TKvHint : public QWidget {
 public:
  TKvHint();
  ~TKvHint() override;
  static THintClasse Classe();

  // Shows the window over ARect (screen coordinates) with the text.
  virtual void ActivateHint(const QRect& ARect, const QString& AHint);
  // As ActivateHint; then the window keeps the data's properties and frees the data.
  virtual void ActivateHintData(const QRect& ARect, const QString& AHint, std::unique_ptr<TKvHintData> AData);
  // Does this event hide the hint?
  virtual bool IsHintMsg(const QEvent& AEvenement) const;
  // The standard answer on the main thread, False on any other.
  virtual bool ShouldHideHint() const;
  // The rectangle at (0, 0) the text needs, wrapped at AMaxWidth.
  virtual QRect CalcHintRect(int AMaxWidth, const QString& AHint) const;
  // Hides the window and stops watching the application's events.
  void ReleaseHandle();

  const std::optional<TKvHintProprietes>& Proprietes() const { return FProprietes; }
  const QString& Texte() const { return FTexte; }
  QColor Couleur() const { return FCouleur; }
  void SetCouleur(const QColor& ACouleur);

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvent) override;
  static QRect RectStandard(const QWidget& AFenetre, int AMaxWidth, const QString& AHint);

  QString FTexte;
  QColor FCouleur;

 private:
  std::optional<TKvHintProprietes> FProprietes;
  bool FSurveille = false;
};

class TKvHintSansAnimation : public TKvHint {
 public:
  static THintClasse Classe();
  // Qt's tooltip effect is off for the time of the standard activation.
  void ActivateHint(const QRect& ARect, const QString& AHint) override;
};

class TKvHintBulle : public TKvHintSansAnimation {
 public:
  TKvHintBulle();
  static THintClasse Classe();

  // Placed beside the data's control before the activation.
  void ActivateHintData(const QRect& ARect, const QString& AHint, std::unique_ptr<TKvHintData> AData) override;
  void ActivateHint(const QRect& ARect, const QString& AHint) override;
  // Wrapped at 200 pixels whatever the width asked; room for the radius and the tail.
  QRect CalcHintRect(int AMaxWidth, const QString& AHint) const override;

  int Rayon() const { return FRayon; }
  int Orientation() const { return FOrientation; }
  void SetOrientation(int AOrientation);
  bool MAJRegion() const { return FMAJRegion; }

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void ConstruireRegion();
  mutable int FRayon = kRayonHintMax;
  int FOrientation = 0;
  bool FMAJRegion = false;
  TRegionKorvo FRegion;
};

class TKvHintArrondi : public TKvHintSansAnimation {
 public:
  TKvHintArrondi();
  static THintClasse Classe();

  void ActivateHint(const QRect& ARect, const QString& AHint) override;
  QRect CalcHintRect(int AMaxWidth, const QString& AHint) const override;
  // The text word-wrapped and centred in ARect.
  virtual void DessinerTexte(QPainter& ACanvas, const QRect& ARect);

  int Rayon() const { return FRayon; }
  bool MAJRegion() const { return FMAJRegion; }

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void ConstruireRegion();
  mutable int FRayon = kRayonHintMax;
  bool FMAJRegion = false;
  TRegionKorvo FRegion;
};

class TKvHintArrondiBlanc : public TKvHintArrondi {
 public:
  static THintClasse Classe();

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
};

}  // namespace korvo
