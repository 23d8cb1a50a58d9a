#include "CommunProduits/CommunProduitsEcrans/PositionnementControles.h"

#include <QtWidgets/QWidget>

namespace korvo {

void PositionnerADroite(QWidget& AControle, const QWidget* AAncre, int AValeur) {
  const int gauche = AAncre ? AAncre->x() + AAncre->width() + AValeur : AValeur;
  AControle.move(gauche, AControle.y());
}

void PositionnerLibelleAGauche(QWidget& ALibelle, const QWidget* ABouton, int AEcart) {
  int droite = 0;
  if (ABouton)
    droite = ABouton->x();
  else if (const QWidget* parent = ALibelle.parentWidget())
    droite = parent->contentsRect().width();
  ALibelle.move(droite - AEcart - ALibelle.width(), ALibelle.y());
}

}  // namespace korvo
