#include "CommunProduits/CommunProduitsEcrans/FicheModale.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace korvo {

QWidget* CreerFicheSkinnee(const TClasseWidget& AClasse) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
  if (TRef<IGestionSkin> gestion = GetGestionSkin()) return gestion->CreerFicheSkinnee(AClasse, nullptr, 1);
  return AClasse(nullptr);
}

void AfficherFicheModale(QWidget& AFiche) {
  AFiche.setWindowModality(Qt::ApplicationModal);
  if (const QScreen* ecran = AFiche.screen()) AFiche.move(ecran->availableGeometry().center() - AFiche.rect().center());
  QPointer<QWidget> garde(&AFiche);
  AFiche.setAttribute(Qt::WA_DeleteOnClose, false);
  AFiche.show();
  QEventLoop boucle;
  while (garde != nullptr && garde->isVisible()) boucle.processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace korvo
