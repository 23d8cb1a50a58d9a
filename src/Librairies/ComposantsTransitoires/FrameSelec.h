// TFrameSelec: the selection list in the screens' presentation (font 9, rows 19 high, both scroll bars, the skinned
// list's CSV export button), with columns the user may move and resize when asked (their rules in
// ColonnesFrameSelec) and the skinned list's extraction, selection and free-zone labels fed by text sources after
// every selection change. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "Librairies/ComposantsTransitoires/ListeSelec.h"

namespace korvo {

using TSourceLibelleSelec = std::function<std::string()>;

class TFrameSelec : public TListeSelec {
 public:
  TFrameSelec(QWidget* AOwner, IContainerListeSelec* AHote, bool AColonnesMobiles);

  bool ColonnesMobiles() const { return FColonnesMobiles; }
  void SetAvecBoutonExportCSV(bool AValeur);
  bool AvecBoutonExportCSV() const { return FAvecBoutonExportCSV; }
  // The label is shown with a source, hidden without. A source whose text is empty now leaves the label automatic
  // (the skinned list writes its count) and is not kept; otherwise the label stops being automatic.
  void SetSourceLibelleExtraction(TSourceLibelleSelec ASource);
  void SetSourceLibelleSelection(TSourceLibelleSelec ASource);
  void SetSourceLibelleZoneLibre(TSourceLibelleSelec ASource);
  bool AvecSourceExtraction() const { return static_cast<bool>(FSourceExtraction); }
  bool AvecSourceSelection() const { return static_cast<bool>(FSourceSelection); }

  // The grid's hooks of movable columns, also reached by tests (grid column numbers).
  bool PeutDeplacerColonne(int32_t ADe, int32_t AVers) const;
  bool PeutRetaillerColonne(int32_t AColonneGrille) const;
  void ColonneDeplacee(int32_t ADebut, int32_t AFin);
  // The grid's widths after the user sized a column.
  void ColonnesRetaillees();

  void AppliquerOptions() override;
  // After each selection change: the labels from their sources.
  void SurSelectionModifiee() override;
  // With cSelecTitresDessines nothing is drawn over the title cells.
  void DessinerTitre(int32_t ALigneTitre, int32_t AColonne, const TRectControle& ARect, QPainter* ACanvas) override;

 private:
  bool FColonnesMobiles;
  bool FAvecBoutonExportCSV = true;
  bool FRetaillageEnCours = false;
  TSourceLibelleSelec FSourceExtraction;
  TSourceLibelleSelec FSourceSelection;
  TSourceLibelleSelec FSourceZoneLibre;
};

}  // namespace korvo
