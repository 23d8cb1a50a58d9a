// Mouse, key and hover events sent straight to a widget (offscreen tests without a real pointer).
#pragma once

#include <QtCore/QCoreApplication>
#include <QtGui/QEnterEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

namespace korvo::essai {

inline void Souris(QWidget& AWidget, QEvent::Type AType, QPoint APoint, Qt::MouseButton ABouton = Qt::LeftButton) {
  const Qt::MouseButtons tenus = AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(ABouton);
  QMouseEvent evenement(AType, APoint, AWidget.mapToGlobal(APoint), ABouton, tenus, Qt::NoModifier);
  QCoreApplication::sendEvent(&AWidget, &evenement);
}
inline void Appuyer(QWidget& AWidget, QPoint APoint = {2, 2}) { Souris(AWidget, QEvent::MouseButtonPress, APoint); }
inline void Relacher(QWidget& AWidget, QPoint APoint = {2, 2}) { Souris(AWidget, QEvent::MouseButtonRelease, APoint); }
inline void Cliquer(QWidget& AWidget) {
  Appuyer(AWidget);
  Relacher(AWidget);
}
inline void Entrer(QWidget& AWidget) {
  QEnterEvent evenement(QPointF(1, 1), QPointF(1, 1), AWidget.mapToGlobal(QPointF(1, 1)));
  QCoreApplication::sendEvent(&AWidget, &evenement);
}
inline void Sortir(QWidget& AWidget) {
  QEvent evenement(QEvent::Leave);
  QCoreApplication::sendEvent(&AWidget, &evenement);
}
inline bool Touche(QWidget& AWidget, QEvent::Type AType, int ATouche, Qt::KeyboardModifiers AModificateurs = {}) {
  QKeyEvent evenement(AType, ATouche, AModificateurs, ATouche == Qt::Key_Space ? QStringLiteral(" ") : QString());
  QCoreApplication::sendEvent(&AWidget, &evenement);
  return evenement.isAccepted();
}

}  // namespace korvo::essai
