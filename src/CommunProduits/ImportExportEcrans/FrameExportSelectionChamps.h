// TFrameExportSelectionChamps: the first rows of an export as it would be written, one grid column per exported
// column, on which the user selects, moves (Shift + arrows), removes (Delete) and resizes the exported fields; the
// widths given by the user are kept by column name for the frame's life; a column's title dragged onto another
// exchanges their fields, and the key button opens the field selection dialog. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"

class QTableWidget;

namespace korvo {

class TCibleExportSimul;
class TFicheExportSelectionChamps;
class TGlissementColonnes;
class TKvFlatBoutonImage;
class TViewExportBase;
class TViewExportCible;

struct TypeSimulTailleColonne {
  std::string NomColonne;
  int32_t Taille = 0;
};

class TFrameExportSelectionChamps : public TKvSkinFrame {
 public:
  explicit TFrameExportSelectionChamps(QWidget* AOwner = nullptr);
  ~TFrameExportSelectionChamps() override;

  // Not owned; AOnChangement follows every change of the choice or order made here.
  void Initialiser(TViewExportBase* AVue, TViewExportCible* ACible, std::function<void()> AOnChangement);
  // Runs the preview export again and rebuilds the grid.
  void Actualiser();

  QTableWidget* Grille() const { return FGrille; }
  // The selected column (its export position), -1 when none.
  int32_t ColonneSelectionnee() const { return FSelection; }
  void SelectionnerColonne(int32_t AColonne);
  // Removes the selected field from the export; the column now at its place is selected, or the new last one.
  void SupprimerSelection();
  // Moves the selected field one place in the export order; nothing at the ends.
  void DeplacerSelection(bool AVersLaGauche);
  // The width the user gave to a column of that name, 0 when none.
  int32_t TailleRetenue(const std::string& ANomColonne) const;
  // Exchanges the export positions of two columns' fields; the grid is rebuilt with the second selected.
  void EchangerColonnes(int32_t AColonne, int32_t AColonneCible);
  // The field selection dialog at the key button; on "Valider" the grid is rebuilt and the change event runs.
  // Answers the dialog's modal result (0 without a table).
  int OuvrirSelectionChamps();
  TKvFlatBoutonImage* BoutonClef() const { return FBoutonClef; }
  // The dialog while it runs (nil otherwise).
  TFicheExportSelectionChamps* DialogueChamps() const { return FDialogue; }
  TGlissementColonnes* Glissement() const { return FGlissement; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void Retenir(int32_t AColonne, int32_t ATaille);

  TViewExportBase* FVue = nullptr;
  TViewExportCible* FCible = nullptr;
  std::function<void()> FOnChangement;
  std::unique_ptr<TCibleExportSimul> FSimulation;
  std::vector<TypeSimulTailleColonne> FTailles;
  int32_t FSelection = -1;
  bool FReconstruction = false;
  bool FPremiereExecution = true;
  QTableWidget* FGrille;
  TKvFlatBoutonImage* FBoutonClef;
  TGlissementColonnes* FGlissement;
  TFicheExportSelectionChamps* FDialogue = nullptr;
};

}  // namespace korvo
