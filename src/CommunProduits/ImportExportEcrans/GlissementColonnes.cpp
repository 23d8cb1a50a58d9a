#include "CommunProduits/ImportExportEcrans/GlissementColonnes.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <algorithm>

#include "Librairies/DialoguesKorvo/VclFanto.h"

namespace korvo {

namespace {

constexpr int kMargeDefilement = 50;

}  // namespace

TGlissementColonnes::TGlissementColonnes(QTableWidget& AGrille) : QObject(&AGrille), FGrille(AGrille) {
  FGrille.horizontalHeader()->viewport()->installEventFilter(this);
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
  QHeaderView* entete = FGrille.horizontalHeader();
  if (AObjet != entete->viewport()) return QObject::eventFilter(AObjet, AEvenement);
  switch (type) {
    case QEvent::MouseButtonPress: {
      auto* souris = static_cast<QMouseEvent*>(AEvenement);
      if (souris->button() != Qt::LeftButton) break;
      const QPoint point = souris->position().toPoint();
      const int colonne = entete->logicalIndexAt(point.x());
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
      FFantome->move(entete->viewport()->mapToGlobal(point) + QPoint(12, 12));
      FFantome->show();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (FColonne < 0) break;
      auto* souris = static_cast<QMouseEvent*>(AEvenement);
      const int cible = entete->logicalIndexAt(souris->position().toPoint().x());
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

void DefilerVersColonne(QTableWidget& AGrille, int AColonne) {
  if (AColonne < 0 || AColonne >= AGrille.columnCount()) return;
  QScrollBar* barre = AGrille.horizontalScrollBar();
  if (!barre) return;
  const int gauche = AGrille.columnViewportPosition(AColonne);
  const int droite = gauche + AGrille.columnWidth(AColonne);
  const int largeur = AGrille.viewport()->width();
  // Per column in item mode, per pixel (a column's width) otherwise.
  const int pas =
      AGrille.horizontalScrollMode() == QAbstractItemView::ScrollPerItem ? 1 : AGrille.columnWidth(AColonne);
  if (gauche < kMargeDefilement)
    barre->setValue(barre->value() - pas);
  else if (droite > largeur - kMargeDefilement)
    barre->setValue(barre->value() + pas);
}

void RestaurerPremiereCellule(QTableWidget& AGrille, int AColonne, int ALigne) {
  // The scroll bars' ranges follow the new rows and columns only once the view lays them out.
  QMetaObject::invokeMethod(&AGrille, "updateGeometries", Qt::DirectConnection);
  if (QScrollBar* barre = AGrille.horizontalScrollBar(); barre && AColonne < AGrille.columnCount())
    barre->setValue(std::min(AColonne, barre->maximum()));
  if (QScrollBar* barre = AGrille.verticalScrollBar(); barre && ALigne < AGrille.rowCount())
    barre->setValue(std::min(ALigne, barre->maximum()));
}

}  // namespace korvo
