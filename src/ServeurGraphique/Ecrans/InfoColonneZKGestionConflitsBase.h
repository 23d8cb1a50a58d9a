// TInfoColonneGestionConflitsBase: a column of the base users list ("Nom", "CocheReseau", "CocheProprietaire",
// "CocheModifiant") over the screen's display table: two title rows ("Dans la base" over the owner and modifier
// columns), the name (users indented on the light colour, groups bold, grey off the network) and check marks. Main
// thread only, inside a cell's drawing.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Ecrans/InfoColonneZKCommun.h"

namespace korvo {

class TAffichageGestionConflitsBase;

KORVO_RS(InfoColonneGestionConflitsBase, Nom, "Nom");
KORVO_RS(InfoColonneGestionConflitsBase, SurReseau, "Sur le réseau");
KORVO_RS(InfoColonneGestionConflitsBase, DansLaBase, "Dans la base");
KORVO_RS(InfoColonneGestionConflitsBase, Proprietaire, "Propriétaire");
KORVO_RS(InfoColonneGestionConflitsBase, HintProprietaire, "\"Propriétaire\" de données de la base");
KORVO_RS(InfoColonneGestionConflitsBase, Modifiant, "Modifiant");
KORVO_RS(InfoColonneGestionConflitsBase, HintModifiant,
         "Utilisateur étant recensé comme créateur ou modifiant de certaines donneés de la base");

inline constexpr int32_t kRetraitUtilisateurConflit = 15;
inline constexpr TColor kCouleurHorsReseau = 8421504;

class TInfoColonneGestionConflitsBase : public TInfoColonneZKCommun {
 public:
  // ANom: one of the four columns; the table outlives the column.
  TInfoColonneGestionConflitsBase(const std::string& ANom, TAffichageGestionConflitsBase* ATable);

  void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) override;
  // The title of a title row (0 or 1).
  std::string Titre(int32_t ARangTitre) const;

 private:
  TAffichageGestionConflitsBase* FTable;
};

}  // namespace korvo
