// TInfoColonneZKCommun: the column of the server screens' lists (the planning-server list, the base-conflict list,
// the backup and archive list) and the cell drawings they share: a text 3 pixels from the left (optionally on the
// list's light colour, optionally in a colour of its own), the green tick centred at the top, and a planning row's
// fold mark that moves the text right. Skin pictures come from the list's skin data, else from the resources. Main
// thread only, inside a cell's drawing.
#pragma once

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <string>

#include "Librairies/ComposantsTransitoires/InfoColonne.h"
#include "Librairies/DialoguesKorvo/KvGraphicType.h"

namespace korvo {

class TVeskStringList;

// The picture of that name for the grid: its skinned list's, else the resource's (PNG, else bitmap; magenta
// transparent without an alpha channel); null when neither has it.
QImage ImageSkinGrille(const TVeskStringList* AGrille, const std::string& ANom);

// On AGrille's canvas. AFondClair: the list's light colour painted first when the row is not selected.
void DessinerTexteCellule(TVeskStringList* AGrille, const QRect& ARect, const std::string& ATexte,
                          TListVeskDrawState AState, bool AFondClair, int AFormat);
void DessinerTexteCelluleCouleur(TVeskStringList* AGrille, const QRect& ARect, const std::string& ATexte,
                                 TListVeskDrawState AState, bool AFondClair, int AFormat, bool AAvecCouleur,
                                 TColor ACouleur);
// The cell filled; with ACoche the picture "CocheVerte" centred horizontally at the cell's top.
void DessinerCocheCellule(TVeskStringList* AGrille, const QRect& ARect, bool ACoche);
// The cell filled; with AAfficher the picture "DeployerDetailLigneOuvert" (ADeploye) or "DeployerDetailLigneFerme"
// 3 pixels from the left, centred vertically, and ARect's left moved by its width + 5.
void DessinerMarqueDeploiement(TVeskStringList* AGrille, QRect& ARect, bool AAfficher, bool ADeploye);

inline constexpr const char* ImageCocheVerte = "CocheVerte";
inline constexpr const char* ImageDeploye = "DeployerDetailLigneOuvert";
inline constexpr const char* ImageReplie = "DeployerDetailLigneFerme";

class TInfoColonneZKCommun : public TInfoColonneCallbacks {
 public:
  using TInfoColonneCallbacks::TInfoColonneCallbacks;

  void DessinerTexteCellule(const QRect& ARect, const std::string& ATexte, TListVeskDrawState AState, bool AFondClair,
                            int AFormat) {
    ::korvo::DessinerTexteCellule(VeskStringList, ARect, ATexte, AState, AFondClair, AFormat);
  }
  void DessinerTexteCelluleCouleur(const QRect& ARect, const std::string& ATexte, TListVeskDrawState AState,
                                   bool AFondClair, int AFormat, bool AAvecCouleur, TColor ACouleur) {
    ::korvo::DessinerTexteCelluleCouleur(VeskStringList, ARect, ATexte, AState, AFondClair, AFormat, AAvecCouleur,
                                         ACouleur);
  }
  void DessinerCocheCellule(const QRect& ARect, bool ACoche) {
    ::korvo::DessinerCocheCellule(VeskStringList, ARect, ACoche);
  }
  void DessinerMarqueDeploiement(QRect& ARect, bool AAfficher, bool ADeploye) {
    ::korvo::DessinerMarqueDeploiement(VeskStringList, ARect, AAfficher, ADeploye);
  }
};

}  // namespace korvo
