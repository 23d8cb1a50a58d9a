// TFrameExportSelectionChamps: the first rows of an export as it would be written, on a skinned list: one title row
// and one grid column per exported column, on which the user selects, moves (Shift + arrows), removes (Delete) and
// resizes the exported fields; the widths given by the user are kept by column name for the frame's life; a column's
// title dragged onto another exchanges their fields, and the list's key button opens the field selection dialog.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"

namespace korvo {

class TCibleExportSimul;
class TFicheExportSelectionChamps;
class TGlissementColonnes;
class TKvFlatBoutonImage;
class TKvSkinListe;
class TViewExportBase;
class TViewExportCible;
class TViewImportExportTable;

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

  // The skinned list: a title row, then a row per exported row.
  TKvSkinListe* Liste() const { return FListe; }
  int32_t NombreColonnes() const;
  int32_t NombreLignes() const;
  // A column's title (the field's label) and a cell's text (rows from 0); empty outside.
  std::string Titre(int32_t AColonne) const;
  std::string Valeur(int32_t ALigne, int32_t AColonne) const;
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
  // The list's key button.
  TKvFlatBoutonImage* BoutonClef() const;
  // The dialog while it runs (nil otherwise).
  TFicheExportSelectionChamps* DialogueChamps() const { return FDialogue; }
  TGlissementColonnes* Glissement() const { return FGlissement; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void Retenir(int32_t AColonne, int32_t ATaille);
  void Construire(TViewImportExportTable* ATable);

  TViewExportBase* FVue = nullptr;
  TViewExportCible* FCible = nullptr;
  std::function<void()> FOnChangement;
  std::unique_ptr<TCibleExportSimul> FSimulation;
  std::vector<TypeSimulTailleColonne> FTailles;
  int32_t FSelection = -1;
  bool FReconstruction = false;
  bool FPremiereExecution = true;
  std::vector<std::string> FTitres;
  TKvSkinListe* FListe;
  TGlissementColonnes* FGlissement;
  TFicheExportSelectionChamps* FDialogue = nullptr;
};

}  // namespace korvo
