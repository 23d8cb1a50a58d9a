// The rules of the skinned tree control, without Qt: the node kinds, the node data, the check rules and the enabled
// state over an abstract tree (IArbreNoeuds), the hit zones of a row and the drop target of a dragged node. Main thread
// only (the control's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/OrdresNodeTreeControl.h"

namespace korvo {

enum class TypeControlNoeud : uint8_t { cCaseCocherLier, cCaseCocherPropager, cCaseCocher, cRadioBouton, cLibelle };

// The node pictures, in the order of the node image list.
enum TIndexImageNoeud : int32_t {
  kBoutonRadioNonCocheActif,
  kBoutonRadioCocheActif,
  kBoutonRadioNonCocheInactif,
  kBoutonRadioCocheInactif,
  kBoutonRadioNonCocheEnfonce,
  kBoutonRadioCocheEnfonce,
  kBoiteNonCocheeActive,
  kBoiteCocheeActive,
  kBoiteNonCocheeInactive,
  kBoiteCocheeInactive,
  kBoiteNonCocheeEnfoncee,
  kBoiteCocheeEnfoncee,
  kDeploiementIcone,
  kNombreImagesNoeud
};
inline constexpr const char* kNomsImagesNoeud[kNombreImagesNoeud] = {
    "BoutonRadioNonCocheActif", "BoutonRadioCocheActif",      "BoutonRadioNonCocheInactif",
    "BoutonRadioCocheInactif",  "BoutonRadioNonCocheEnfonce", "BoutonRadioCocheEnfonce",
    "BoiteNonCocheeActive",     "BoiteCocheeActive",          "BoiteNonCocheeInactive",
    "BoiteCocheeInactive",      "BoiteNonCocheeEnfoncee",     "BoiteCocheeEnfoncee",
    "DeploiementIcone"};

// The state pictures (0 shows nothing).
enum TIndexImageEtat : int32_t {
  kEtatAucun,
  kDeploiementArbreVide,
  kDeploiementArbreFerme,
  kDeploiementArbreOuvert,
  kDeploiementArbreOuvertGonfle,
  kDeploiementArbreFermeGonfle,
  kNombreImagesEtat
};
inline constexpr const char* kNomsImagesEtat[kNombreImagesEtat] = {"",
                                                                   "DeploiementArbreVide",
                                                                   "DeploiementArbreFerme",
                                                                   "DeploiementArbreOuvert",
                                                                   "DeploiementArbreOuvertGonfle",
                                                                   "DeploiementArbreFermeGonfle"};

class TKvSkinDataNoeud {
 public:
  TKvSkinDataNoeud(TypeControlNoeud ATypeControl, int32_t AIdent, TOrdresNodeTreeControl* AOrdresNoeud,
                   int32_t AElementOrdonne);

  TOrdresNodeTreeControl* OrdresNoeud() const { return FOrdresNoeud; }
  int32_t ElementOrdonne() const { return FElementOrdonne; }
  TypeControlNoeud NodeTypeControl() const { return FTypeControl; }
  int32_t Ident() const { return FIdent; }
  // The position in the order table, or -1 without one.
  int32_t GetOrdre() const;
  // The node picture; APresse: the control's pressed flag.
  int32_t ImageIndex(bool APresse) const;

  bool ReductionPossible = true;
  std::string FontName = "Arial";
  // Qt's font weight and italic, for the node's text.
  bool FontGras = false;
  bool FontItalique = false;
  bool AvecHint = false;
  std::string TexteHint;
  bool FCheck = false;
  bool FValide = true;
  bool FManuel = false;
  TColor FFontColorValide = 0x000000;
  // The system's grey text.
  TColor FFontColorNonValide = 0x808080;

 private:
  TOrdresNodeTreeControl* FOrdresNoeud;
  int32_t FElementOrdonne;
  TypeControlNoeud FTypeControl;
  int32_t FIdent;
};

// The tree the rules walk: the control answers it from its tree view, tests from a plain tree.
class IArbreNoeuds {
 public:
  virtual TKvSkinDataNoeud* Parent(const TKvSkinDataNoeud* ANoeud) = 0;
  // In child order; nil: the root nodes.
  virtual std::vector<TKvSkinDataNoeud*> Enfants(const TKvSkinDataNoeud* AParent) = 0;
  virtual bool AvecChoixReduction() = 0;
  // Expands the node (not its children).
  virtual void Deployer(TKvSkinDataNoeud* ANoeud) = 0;
  // The node's check or enabled state changed: its picture is refreshed.
  virtual void ImageChangee(TKvSkinDataNoeud* ANoeud) = 0;
  virtual void Repeindre() = 0;

 protected:
  ~IArbreNoeuds() = default;
};

// Modes of a check change.
inline constexpr int kModeVersLeHaut = 0;
inline constexpr int kModeUtilisateur = 1;
inline constexpr int kModeVersLeBas = 2;

// The check rules of the node's kind.
void CocherNoeudSelonRegle(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud, bool AValeur, int AMode);
// A node with a parent is enabled when the parent is and (the parent is checked, the node propagates, or the
// parent is a label); roots and manual propagating boxes keep their state.
void ValiditeDepuisParent(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud);
// The node from its parent, each child's branch, then the node and its ancestors from their children.
void RafraichirBranche(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud);
// A click or Space/Enter: an enabled node other than a label takes the opposite check; whether it was toggled.
bool BasculerNoeud(IArbreNoeuds& AArbre, TKvSkinDataNoeud* ANoeud);

// Where a point falls on a row, X counted from the row's left edge (indentation x (level - 1) less the horizontal
// scroll).
struct TZonesNoeud {
  bool Marge = true;
  bool Deploiement = false;
  bool Poignee = false;
  bool Coche = false;
};
TZonesNoeud ZonesAuPoint(bool ANoeud, int AX, bool AImagesDeploiement, bool AAvecEnfants, bool ALibelle,
                         bool AGlisserAutomatique);

// The node on which a dragged node may land from the node under the pointer (itself or an ancestor with the same
// parent as the dragged node), or nil: over the dragged node, a descendant or an ancestor of it, another order
// table, or an absent element.
TKvSkinDataNoeud* CibleDeplacement(IArbreNoeuds& AArbre, TKvSkinDataNoeud* AGlisse, TKvSkinDataNoeud* ASousPoint);
bool EstAncetre(IArbreNoeuds& AArbre, const TKvSkinDataNoeud* AAncetre, const TKvSkinDataNoeud* ANoeud);
// Both in the same existing order table, both present, different.
bool DeplacementPossible(const TKvSkinDataNoeud* AOrigine, const TKvSkinDataNoeud* ACible);

}  // namespace korvo
