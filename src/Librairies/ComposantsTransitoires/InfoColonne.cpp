#include "Librairies/ComposantsTransitoires/InfoColonne.h"

#include "Librairies/ComposantsTransitoires/VeskStringList.h"

namespace korvo {

TCanvasListe& TInfoColonne::GetCanvas() { return VeskStringList->GetCanvas(); }

void TInfoColonneCallbacks::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) {
  if (ProcedureDrawCell) ProcedureDrawCell(VeskStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListVeskDrawState AState) {
  if (ProcedureDrawCellTitre) ProcedureDrawCellTitre(VeskStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect,
                                                    TListVeskDrawState AState) {
  if (ProcedureDrawCellCreation) ProcedureDrawCellCreation(VeskStringList, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                      bool& AContinuerEdition) {
  if (ProcedureEdition) ProcedureEdition(VeskStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
}

}  // namespace korvo
