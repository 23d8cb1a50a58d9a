#include "CommunProduits/ImportExportEcrans/ListeACocher.h"

#include "Librairies/ComposantsTransitoires/SkinListe.h"

namespace korvo {

void BrancherListeACocher(TKvSkinListe& AListe, std::string AColonneCoche, std::function<void()> ABasculerTous,
                          std::function<void(int32_t ALigne, bool ACoche)> APresserLigne) {
  AListe.OnMouseDown = [colonneCoche = std::move(AColonneCoche), tous = std::move(ABasculerTous),
                        ligne = std::move(APresserLigne)](TKvSkinListe* ASender, Qt::MouseButton ABouton,
                                                          Qt::KeyboardModifiers, int AX, int AY) {
    int32_t col = -1, row = -1;
    ASender->GetCelluleSousPoint(AX, AY, col, row);
    if (ABouton != Qt::LeftButton || row < 0) return;
    const bool coche = ASender->GetNomColParPosition(AX) == colonneCoche;
    if (row < ASender->FixedRows()) {
      if (coche && tous) tous();
      return;
    }
    if (ligne) ligne(row - ASender->FixedRows(), coche);
  };
}

void RemplirListeACocher(TKvSkinListe& AListe, int32_t ANombre, int32_t ALigne) {
  AListe.SetRowCount(AListe.FixedRows() + ANombre);
  TVeskStringList* grille = AListe.Grille();
  grille->EffacerSelection();
  if (ALigne >= 0) {
    grille->AjouterLigneSelectionnee(static_cast<uint32_t>(ALigne + 1));
    grille->MontrerSelection();
  }
  grille->viewport()->update();
}

}  // namespace korvo
