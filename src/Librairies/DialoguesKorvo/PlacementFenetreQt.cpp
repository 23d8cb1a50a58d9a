#include "Librairies/DialoguesKorvo/PlacementFenetreQt.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

namespace korvo {

namespace {

TypeRectangle Rectangle(const QRect& ARect) {
  return {ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
}

}  // namespace

TPlacementFenetreQt::TPlacementFenetreQt(QWidget& AFenetre, std::string ANomClasse)
    : FFenetre(AFenetre), FNomClasse(std::move(ANomClasse)) {}

bool TPlacementFenetreQt::LirePlacement(TypePlacementFenetre& APlacement) const {
  APlacement.Maximisee = FFenetre.isMaximized();
  const QRect normal = FFenetre.isMaximized() ? FFenetre.normalGeometry() : FFenetre.geometry();
  if (!normal.isValid()) return false;
  APlacement.Normal = Rectangle(normal);
  return true;
}

void TPlacementFenetreQt::AppliquerPlacement(const TypePlacementFenetre& APlacement) {
  FFenetre.setGeometry(APlacement.Normal.Gauche, APlacement.Normal.Haut, APlacement.Normal.Largeur(),
                       APlacement.Normal.Hauteur());
  if (APlacement.Maximisee) FFenetre.setWindowState(FFenetre.windowState() | Qt::WindowMaximized);
}

int32_t TPlacementFenetreQt::Largeur() const { return FFenetre.width(); }

int32_t TPlacementFenetreQt::Hauteur() const { return FFenetre.height(); }

void TPlacementFenetreQt::Deplacer(int32_t AGauche, int32_t AHaut) { FFenetre.move(AGauche, AHaut); }

TypeRectangle TPlacementFenetreQt::EcranPrincipal() const {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  return ecran ? Rectangle(ecran->availableGeometry()) : TypeRectangle{};
}

TypeRectangle TPlacementFenetreQt::Bureau() const {
  QRect bureau;
  for (const QScreen* ecran : QGuiApplication::screens()) bureau = bureau.united(ecran->availableGeometry());
  return Rectangle(bureau);
}

std::optional<TypeRectangle> TPlacementFenetreQt::FenetreProprietaire() const {
  const QWidget* parent = FFenetre.parentWidget();
  if (!parent) return std::nullopt;
  return Rectangle(parent->window()->geometry());
}

void RestaurerPlacement(QWidget& AFenetre, const std::string& ANomClasse) {
  TPlacementFenetreQt placement(AFenetre, ANomClasse);
  RestaurerPositionFenetre(placement, poScreenCenter, {});
}

void SauverPlacement(QWidget& AFenetre, const std::string& ANomClasse) {
  TPlacementFenetreQt placement(AFenetre, ANomClasse);
  SauverPositionFenetre(placement, {});
}

}  // namespace korvo
