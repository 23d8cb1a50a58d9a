// TPlacementFenetreQt: a Qt window seen by the placement operations of the user's settings (SauverPositionFenetre,
// RestaurerPositionFenetre): its normal rectangle and maximised state, the primary screen's and the desktop's
// available areas, its owner's window. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "Librairies/LibrairiesKorvo/Registre.h"

class QWidget;

namespace korvo {

class TPlacementFenetreQt : public IFenetrePlacable {
 public:
  // AFenetre is not owned; ANomClasse names its stored placement.
  TPlacementFenetreQt(QWidget& AFenetre, std::string ANomClasse);

  std::string NomClasse() const override { return FNomClasse; }
  bool LirePlacement(TypePlacementFenetre& APlacement) const override;
  void AppliquerPlacement(const TypePlacementFenetre& APlacement) override;
  int32_t Largeur() const override;
  int32_t Hauteur() const override;
  void Deplacer(int32_t AGauche, int32_t AHaut) override;
  TypeRectangle EcranPrincipal() const override;
  TypeRectangle Bureau() const override;
  std::optional<TypeRectangle> FenetrePrincipale() const override { return std::nullopt; }
  std::optional<TypeRectangle> FenetreProprietaire() const override;

 private:
  QWidget& FFenetre;
  std::string FNomClasse;
};

// The stored placement of the window under its class name, else centred on the screen; and its storing.
void RestaurerPlacement(QWidget& AFenetre, const std::string& ANomClasse);
void SauverPlacement(QWidget& AFenetre, const std::string& ANomClasse);

}  // namespace korvo
