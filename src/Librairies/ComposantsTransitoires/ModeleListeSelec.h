// The selection list without Qt: its options and what they give the grid, the ticked and unticked sets with the
// toggle, tick and compatibility rules, the selection-change and row-changed steps, filling from the content,
// validation, the default keyboard search, the editing, creation and deletion cycles with their exception codes,
// and the width and height rules. The widget (TListeSelec) derives from it and fills in the hooks. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/ContenuSelec.h"
#include "Librairies/Conteneurs/Ensemble.h"
#include "Librairies/DialoguesKorvo/KvGraphicType.h"

namespace korvo {

class IContainerListeSelec;

using TypeEnsembleIntegerSelec = TypeEnsemble<int32_t>;

inline constexpr uint32_t cSelecMultiple = 1u << 0;
inline constexpr uint32_t cSelecCoches = 1u << 1;
inline constexpr uint32_t cSelecCreation = 1u << 2;
inline constexpr uint32_t cSelecCentre = 1u << 3;
inline constexpr uint32_t cSelecSansTraitsVerticaux = 1u << 4;
inline constexpr uint32_t cSelecSansRecherche = 1u << 5;
inline constexpr uint32_t cSelecModification = 1u << 6;
inline constexpr uint32_t cSelecBoutonCrayon = 1u << 7;
inline constexpr uint32_t cSelecSansNotification = 1u << 8;
inline constexpr uint32_t cSelecBoutonPoubelle = 1u << 9;
inline constexpr uint32_t cSelecSuppression = 1u << 10;
inline constexpr uint32_t cSelecSuppressionParTouche = 1u << 11;
inline constexpr uint32_t cSelecDeplacement = 1u << 12;
inline constexpr uint32_t cSelecSansSelection = 1u << 13;
inline constexpr uint32_t cSelecValidationLibre = 1u << 14;
inline constexpr uint32_t cSelecHints = 1u << 15;
inline constexpr uint32_t cSelecTitresGras = 1u << 16;
inline constexpr uint32_t cSelecTitresDessines = 1u << 17;
inline constexpr uint32_t cSelecCreationEnChaine = 1u << 18;
inline constexpr uint32_t cSelecLargeurLibre = 1u << 19;

// Tick boxes force the grid to keep no selection and clear multiple selection; deletion clears moving.
uint32_t NormaliserOptionsSelec(uint32_t AOptions);

// What a set of (normalised) options gives the grid.
struct TOptionsGrilleSelec {
  bool SansSelection = false;
  bool AvecMultiSelec = false;
  bool AvecModification = false;
  bool AvecSuppression = false;
  bool AvecDeplacement = false;
  bool AvecCreation = false;
  bool BoutonCrayon = false;
  bool BoutonPoubelle = false;
  bool ColonneCoche = false;
  bool TraitsVerticaux = true;
  int32_t LignesFixes = 0;
  bool operator==(const TOptionsGrilleSelec&) const = default;
};
TOptionsGrilleSelec OptionsGrilleSelec(uint32_t AOptions, int32_t ANbLignesTitre);

// Shares the frame width over the stretchable columns (positive widths; negative ones are fixed, of their absolute
// value): false, with the widths unchanged, when a stretchable column would fall below the minimum column width.
struct TParametresRepartition {
  int32_t PartieFixe = 0;
  int32_t LargeurMinimaleCadre = 0;
  int32_t LargeurMinimaleColonne = 10;
};
bool RepartirLargeurColonnes(std::vector<int32_t>& ALargeurs, int32_t ALargeur, bool AEstLargeurColonnes,
                             int32_t AMinimum, const TParametresRepartition& AParametres);
// The wanted height: never below the minimum visible rows, also with no row.
int32_t HauteurVoulueSelec(int32_t ANbLignes, int32_t ALignesVisiblesVoulues, int32_t ALignesVisiblesMinimum,
                           int32_t AHauteurLigne, int32_t AEpaisseurTrait, int32_t AHauteurFixe);
// The content row (>= 0 data, -1 creation row when there is one) of a grid fixed row counted from the top (0), and
// the title number (0 nearest the data) of a fixed row, -1 for the creation row.
int32_t NumeroTitreSelec(int32_t ALigneFixe, int32_t ANbLignesTitre, bool AAvecCreation);

// The widths of newly defined columns: a non-zero width, or any width of a new column, below the minimum in absolute
// value becomes sign x minimum (0 stays 0); a zero width of a column already there keeps its previous width. When
// the total (fixed part included) is below the frame's minimum width, the last stretchable column takes the rest.
std::vector<int32_t> LargeursColonnesSelec(const std::vector<int32_t>& AAnciennes,
                                           const std::vector<int32_t>& ALargeurs, int32_t ALargeurMinimaleColonne,
                                           int32_t APartieFixe, int32_t ALargeurMinimaleCadre);
// The sort columns after the shown columns changed: one no longer shown is replaced, the first by the first shown
// column, the second by the first shown column or by the second when that is the first sort column (-1 when only
// one column is shown).
void RemplacerColonnesTriSelec(const TIntegerDynArray& AColonnes, int32_t& ATri1, int32_t& ATri2);
// A title row's height: floor(default x factor + 1.4E-45) for a factor from 1.4E-45 on, else the default height.
int32_t HauteurLigneTitreSelec(int32_t AHauteurDefaut, double AFacteur);
// The colour of a nesting level: |level| 0 light, 1 claire, 2 moyen 2, 3 foncee, 4 and more sombre.
TColor CouleurNiveauSelec(const TJeuxCouleurs& AJeu, int32_t ANiveau);

class TModeleListeSelec {
 public:
  explicit TModeleListeSelec(IContainerListeSelec* AHote = nullptr) : FHote(AHote) {}
  virtual ~TModeleListeSelec() = default;
  TModeleListeSelec(const TModeleListeSelec&) = delete;
  TModeleListeSelec& operator=(const TModeleListeSelec&) = delete;

  // Content.
  bool InitialiserContenu(TContenuSelec* AContenu, uint32_t AOptions);
  void InitialiserSimple(TContenuSelecSimple* AContenu, int32_t ANbLignes, TTableauOuvert<int32_t> ASelectionInitiale,
                         uint32_t AOptions);
  TContenuSelec* DetacherContenu();
  bool ActualiserContenu(bool AConserver);
  TContenuSelec* Contenu() const { return FContenu; }

  // Options and state.
  void SetOptions(uint32_t AOptions) { FOptions = NormaliserOptionsSelec(AOptions); }
  uint32_t Options() const { return FOptions; }
  bool AvecOption(uint32_t AOption) const { return (FOptions & AOption) != 0; }
  bool AvecCoches() const { return AvecOption(cSelecCoches); }
  int32_t NbLignes() const { return FNbLignes; }
  const TypeEnsembleIntegerSelec& Coches() const { return FCoches; }
  const TypeEnsembleIntegerSelec& Decoches() const { return FDecoches; }
  TypeEtatCoche EtatGlobal() const { return FEtatGlobal; }

  // Selection and ticks.
  TIntegerDynArray GetSelection() const;
  void SetSelection(TTableauOuvert<int32_t> ALignes);
  TypeEtatCoche GetEtatLigne(int32_t ALigne) const;
  // Mode 0 user click, 1 programmatic, 2 bulk.
  void BasculerLigne(int32_t ALigne, int32_t AMode);
  // 0 untick, 1 tick, 2 back to the initial state.
  void SetEtatLigne(int32_t ALigne, int32_t AEtat);
  bool PeutValider();
  TypeEtatValidation Valider();
  // The row-changed step: the selection-change step, then a refresh or a repaint.
  void EtapeLigneModifiee(int32_t ALigne, bool AAjout);
  // The selection-change step; the answer of the content's Propager.
  bool EtapeSelectionModifiee(bool AAjout);

  // Editing, creation and deletion; exceptions are offered to the content with the codes 0 to 3.
  void DefinirColonnesEdition(TTableauOuvert<int32_t> AModification, TTableauOuvert<int32_t> ACreation);
  bool EditerCellule(int32_t ALigne, int32_t AColonne, TRectControle ARect);
  bool EditerColonnes(TypeModeEditionSelec AMode, int32_t ALigne, const TIntegerDynArray& AColonnes);
  bool EditerLigne(int32_t ALigne);
  bool CreerLigne();
  // The creation row's edit: creation again and again while it succeeds with cSelecCreationEnChaine.
  void CreerEnChaine();
  bool SupprimerSelection();

  // Search: a row (+ 1 without tick boxes) or a negative answer.
  void DefinirRecherche(bool AOrdonnee, int32_t ALigneDepart, int32_t AColonne);
  void SetLigneDepartRecherche(int32_t ALigne) { FLigneDepartRecherche = ALigne; }
  int32_t Rechercher(const std::string& ATexte);

  // Columns shown (content column numbers, in display order).
  void SetColonnesAffichees(TTableauOuvert<int32_t> AColonnes) {
    FColonnesAffichees.assign(AColonnes.begin(), AColonnes.end());
  }
  const TIntegerDynArray& ColonnesAffichees() const { return FColonnesAffichees; }
  void SetTri(int32_t AColonne1, int32_t AColonne2) {
    FTri1 = AColonne1;
    FTri2 = AColonne2;
  }

  // Hooks of the widget; the model alone does nothing.
  virtual void AppliquerOptions() {}
  virtual void SurSelectionModifiee() {}
  virtual void Repeindre(int32_t /*ALigne*/) {}
  virtual void MettreAJourSelectionGrille() {}
  virtual void Reagencer() {}
  virtual void CacherControlesIncrustes() {}
  virtual bool EstVisible() const { return true; }
  virtual void AfficherBulle(const std::string& /*ATexte*/) {}
  // Shift or Ctrl held (a multiple-selection gesture).
  virtual bool ToucheMultipleEnfoncee() const { return false; }
  // Fills a cell with the skinned list's colour of non-editable cells.
  virtual void PeindreFondNonEditable(const TRectControle& /*ARect*/, QPainter* /*ACanvas*/) {}
  virtual TRectControle RectCellule(int32_t /*ALigne*/, int32_t /*AColonne*/) { return {}; }
  // A reused tick cell: the row's cell of content column -1 drawn into it.
  virtual void DessinerCelluleDansCoche(int32_t /*ALigne*/, const TRectControle& /*ARect*/, QPainter* /*ACanvas*/) {}

 protected:
  bool ColonneAffichee(int32_t AColonne) const;
  bool ColonneModification(int32_t AColonne) const;
  void RemplacerEnsembles(const TIntegerDynArray& ACoches, const TIntegerDynArray& ADecoches, int32_t ANbLignes);
  // Unticks every other ticked or mixed row that the content says cannot go with ALigne.
  void ImposerCompatibilite(int32_t ALigne);
  std::string TexteRecherche(int32_t ALigne, int32_t AColonne);

  IContainerListeSelec* FHote;
  TContenuSelec* FContenu = nullptr;
  int32_t FNbLignes = 0;
  TypeEnsembleIntegerSelec FCoches;
  TypeEnsembleIntegerSelec FDecoches;
  uint32_t FOptions = 0;
  TIntegerDynArray FColonnesModification;
  TIntegerDynArray FColonnesCreation;
  int32_t FTri1 = -1;
  int32_t FTri2 = -1;
  bool FRechercheOrdonnee = true;
  int32_t FLigneDepartRecherche = 0;
  int32_t FColonneRecherche = -1;
  TypeEtatCoche FEtatGlobal = cEtatDecoche;
  TIntegerDynArray FColonnesAffichees{0};
};

}  // namespace korvo
