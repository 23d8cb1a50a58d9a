// TRegistre: the string-only registry accessor (failures recorded, never raised), and the process-wide
// settings of the product root key: the "Session" values and the window placements.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/TypeVersion.h"

namespace korvo {

class TRegistre {
 public:
  TRegistre() = default;

  // Under the machine's tree.
  void EcrireClef(std::string_view Path, std::string_view Key, std::string_view Value);
  std::string LireClef(std::string_view Path, std::string_view Key);
  // Under the current user's tree.
  void EcrireUserClef(std::string_view Path, std::string_view Key, std::string_view Value);
  std::string LireUserClef(std::string_view Path, std::string_view Key);

  bool fWasError = false;
  std::string fErrorMessage;

 private:
  void EcrireValeurRegistre(bool AUtilisateur, std::string_view Path, std::string_view Key, std::string_view Value);
  std::string LireValeurRegistre(bool AUtilisateur, std::string_view Path, std::string_view Key);
};

// A rectangle in screen coordinates.
struct TypeRectangle {
  int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  int32_t Largeur() const { return Droite - Gauche; }
  int32_t Hauteur() const { return Bas - Haut; }
  bool Contient(const TypeRectangle& r) const {
    return r.Gauche >= Gauche && r.Haut >= Haut && r.Droite <= Droite && r.Bas <= Bas;
  }
  friend bool operator==(const TypeRectangle&, const TypeRectangle&) = default;
};

// A window's placement: maximised or not, and its normal (restored) rectangle.
struct TypePlacementFenetre {
  bool Maximisee = false;
  TypeRectangle Normal;
};

// What the placement operations need of a window and of the screens; the windowing layer implements it.
class IFenetrePlacable {
 public:
  virtual std::string NomClasse() const = 0;
  virtual bool LirePlacement(TypePlacementFenetre& APlacement) const = 0;
  // Applies the normal rectangle and shows the window maximised or normal.
  virtual void AppliquerPlacement(const TypePlacementFenetre& APlacement) = 0;
  virtual int32_t Largeur() const = 0;
  virtual int32_t Hauteur() const = 0;
  // Moves the window, keeping its size.
  virtual void Deplacer(int32_t AGauche, int32_t AHaut) = 0;
  virtual TypeRectangle EcranPrincipal() const = 0;
  // The union of the monitors.
  virtual TypeRectangle Bureau() const = 0;
  virtual std::optional<TypeRectangle> FenetrePrincipale() const = 0;
  // The owner when it is a window.
  virtual std::optional<TypeRectangle> FenetreProprietaire() const = 0;

 protected:
  ~IFenetrePlacable() = default;
};

// The form positions of the windowing layer.
inline constexpr int32_t poScreenCenter = 4, poDesktopCenter = 5, poMainFormCenter = 6, poOwnerFormCenter = 7;

// Creates the process-wide accessor and the root "Software\Korvo\<application>\<major.minor>\".
void InitialiserRegistre(const TypeVersion& AVersion);
// The process-wide accessor, null before InitialiserRegistre.
TRegistre* RegistreProcessus();
// "Software\Korvo\<application>\<major.minor>\", empty before InitialiserRegistre.
std::string CleRacineProduit();

void EcrireValeurSession(std::string_view Key, std::string_view Value);
// Empty when the read failed.
std::string LireValeurSession(std::string_view Key);

// Stores "m;top;left;bottom;right" under root + "Windows\<sub-keys...>", value name class name + suffix.
void SauverPositionFenetre(const IFenetrePlacable& AForme, const std::vector<std::string>& ASousCles,
                           std::string_view ASuffixe = {});
// True when a stored placement was applied; otherwise the window is placed by APosition.
bool RestaurerPositionFenetre(IFenetrePlacable& AForme, int32_t APosition, const std::vector<std::string>& ASousCles,
                              std::string_view ASuffixe = {});

}  // namespace korvo
