#include "CommunProduits/ImportExportEcrans/GlissementColonnes.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <algorithm>

#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/VclFanto.h"

namespace korvo {

namespace {

constexpr int kMargeDefilement = 50;
// Either side of a column's right edge, where a press sizes the column (the grid's band for a one-pixel line).
constexpr int kBandeRetaillage = 4;

// The column whose cells span that abscissa of the grid's viewport, -1 when none.
int ColonneSousAbscisse(const TKvSkinListe& AListe, int AX) {
  TVeskStringList* grille = AListe.Grille();
  for (int32_t c = 0; c < grille->ColCount(); ++c) {
    QRect r;
    grille->RectangleCellule(c, 0, r);
    if (!r.isEmpty() && AX >= r.left() && AX <= r.right() + grille->ListLineWidth()) return c;
  }
  return -1;
}

}  // namespace

TGlissementColonnes::TGlissementColonnes(TKvSkinListe& AListe)
    : QObject(&AListe), FListe(AListe), FVue(AListe.Grille()->viewport()) {
  FVue->installEventFilter(this);
}

TGlissementColonnes::~TGlissementColonnes() { LibererFantome(FFantome); }

void TGlissementColonnes::Terminer() {
  FEnCours = false;
  FColonne = -1;
  LibererFantome(FFantome);
}

bool TGlissementColonnes::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // Only the mouse: other events also come while the grid is being destroyed.
  const QEvent::Type type = AEvenement->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return QObject::eventFilter(AObjet, AEvenement);
  if (AObjet != FVue) return QObject::eventFilter(AObjet, AEvenement);
  switch (type) {
    case QEvent::MouseButtonPress: {
      auto* souris = static_cast<QMouseEvent*>(AEvenement);
      if (souris->button() != Qt::LeftButton) break;
      const QPoint point = souris->position().toPoint();
      const int colonne = ColonneTitreSousPoint(FListe, point);
      Terminer();
      if (colonne < 0 || !APresser || !APresser(colonne, point)) break;
      FColonne = colonne;
      FDepart = point;
      return true;
    }
    case QEvent::MouseMove: {
      if (FColonne < 0) break;
      auto* souris = static_cast<QMouseEvent*>(AEvenement);
      const QPoint point = souris->position().toPoint();
      if (!FEnCours && (point - FDepart).manhattanLength() < QApplication::startDragDistance()) return true;
      if (!FEnCours) {
        FEnCours = true;
        FFantome = std::make_unique<TFantome>();
        FFantome->Encadre = true;
        FFantome->SetCaption(TexteFantome ? TexteFantome(FColonne) : QString());
        FFantome->Ajuster();
      }
      FFantome->move(FVue->mapToGlobal(point) + QPoint(12, 12));
      FFantome->show();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (FColonne < 0) break;
      auto* souris = static_cast<QMouseEvent*>(AEvenement);
      const int cible = ColonneSousAbscisse(FListe, souris->position().toPoint().x());
      const int colonne = FColonne;
      const bool enCours = FEnCours;
      Terminer();
      if (enCours && cible >= 0 && cible != colonne && Echanger) Echanger(colonne, cible);
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(AObjet, AEvenement);
}

void PreparerListeParColonnes(TKvSkinListe& AListe) {
  AListe.SetFixedCols(0);
  AListe.SetFixedRows(1);
  AListe.SetRowCount(1);
  AListe.SetColCount(0);
  AListe.SetVeskOptions(TVeskOptions{TVeskOption::SansSelection});
  AListe.SetOptions(TListOptions{TListOption::goFixedVertLine, TListOption::goFixedHorzLine, TListOption::goVertLine,
                                 TListOption::goHorzLine, TListOption::goColSizing});
}

int ColonneTitreSousPoint(const TKvSkinListe& AListe, QPoint APoint, int* ALigne) {
  int32_t colonne = -1, ligne = -1;
  AListe.GetCelluleSousPoint(APoint.x(), APoint.y(), colonne, ligne);
  if (colonne < 0 || ligne < 0 || ligne >= AListe.FixedRows()) return -1;
  QRect r;
  AListe.RectangleCellule(colonne, ligne, r);
  if (AListe.Options().Contient(TListOption::goColSizing) &&
      (APoint.x() > r.right() - kBandeRetaillage || (colonne > 0 && APoint.x() < r.left() + kBandeRetaillage)))
    return -1;
  if (ALigne) *ALigne = ligne;
  return colonne;
}

void DefilerVersColonne(TKvSkinListe& AListe, int AColonne) {
  if (AColonne < 0 || AColonne >= AListe.ColCount()) return;
  const int32_t premiere = AListe.GetColonneGauche();
  QRect r;
  AListe.RectangleCellule(AColonne, 0, r);
  // A column out of sight lies before the first visible one or after the last.
  const bool cachee = r.isEmpty();
  const int largeur = AListe.Grille()->viewport()->width();
  if ((cachee && AColonne < premiere) || (!cachee && r.left() < kMargeDefilement))
    AListe.SetColonneGauche(std::max(AListe.FixedCols(), premiere - 1));
  else if (cachee || r.right() + 1 > largeur - kMargeDefilement)
    AListe.SetColonneGauche(premiere + 1);
}

void RestaurerPremiereCellule(TKvSkinListe& AListe, int AColonne, int ALigne) {
  // The grid clamps to its last full page.
  if (AColonne >= AListe.FixedCols() && AColonne < AListe.ColCount()) AListe.SetColonneGauche(AColonne);
  if (ALigne >= AListe.FixedRows() && ALigne < AListe.RowCount()) AListe.SetLigneHaut(ALigne);
}

}  // namespace korvo
