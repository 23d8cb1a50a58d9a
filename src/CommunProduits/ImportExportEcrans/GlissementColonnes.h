// TGlissementColonnes: the dragging of the column titles of a skinned list's grid (its fixed rows). A left press on a
// title that APresser accepts, then a move of the drag distance, shows the ghost (TFantome, the text TexteFantome
// gives) beside the pointer; releasing over another column calls Echanger (the pressed column, the one under the
// pointer). A press within a column edge's sizing band is left to the grid. DefilerVersColonne: the one-column scroll
// of a grid whose newly selected column comes within 50 pixels of the visible area's edge. Main thread only.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <functional>
#include <memory>

class QWidget;

namespace korvo {

class TFantome;
class TKvSkinListe;

class TGlissementColonnes : public QObject {
 public:
  // Filters the list grid's viewport; the list outlives the object.
  explicit TGlissementColonnes(TKvSkinListe& AListe);
  ~TGlissementColonnes() override;

  // A press on that column at that point (the filtered viewport's): true starts a drag there (the press is then
  // kept from the grid), false lets the grid have it.
  std::function<bool(int AColonne, QPoint APoint)> APresser;
  std::function<QString(int AColonne)> TexteFantome;
  std::function<void(int AColonne, int AColonneCible)> Echanger;

  bool EnCours() const { return FEnCours; }
  // The ghost while a drag is under way (nil otherwise).
  TFantome* Fantome() const { return FFantome.get(); }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void Terminer();

  TKvSkinListe& FListe;
  QWidget* FVue;
  std::unique_ptr<TFantome> FFantome;
  int FColonne = -1;
  QPoint FDepart;
  bool FEnCours = false;
};

// A skinned list whose grid selects columns, not rows: no fixed column, one title row, no column yet, no row
// selection, lines everywhere, columns sized by their edges.
void PreparerListeParColonnes(TKvSkinListe& AListe);

// The title cell of a skinned list's grid under a point of its viewport: the column, -1 outside the titles or within
// a column edge's sizing band; ALigne (when given) gets the title row.
int ColonneTitreSousPoint(const TKvSkinListe& AListe, QPoint APoint, int* ALigne = nullptr);

// Scrolls the grid by one column when AColonne's left edge is within 50 pixels of the visible area's left side (to
// the left) or its right edge within 50 pixels of its right side (to the right).
void DefilerVersColonne(TKvSkinListe& AListe, int AColonne);
// The first visible column and row of a rebuilt grid put back where they still exist.
void RestaurerPremiereCellule(TKvSkinListe& AListe, int AColonne, int ALigne);

}  // namespace korvo
