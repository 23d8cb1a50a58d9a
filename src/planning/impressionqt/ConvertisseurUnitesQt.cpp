#include "planning/impressionqt/ConvertisseurUnitesQt.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPaintDevice>
#include <QtGui/QScreen>

namespace korvo {

TTailleResolution PixelsPerInchScreen() {
  const QScreen* ecran = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                             ? QGuiApplication::primaryScreen()
                             : nullptr;
  if (ecran == nullptr) return {96, 96};
  return {qRound(ecran->logicalDotsPerInchX()), qRound(ecran->logicalDotsPerInchY())};
}

std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseurUnites(const QPaintDevice* ASortie) {
  const TTailleResolution ecran = PixelsPerInchScreen();
  const TTailleResolution sortie =
      ASortie != nullptr ? TTailleResolution{ASortie->logicalDpiX(), ASortie->logicalDpiY()} : ecran;
  return std::make_unique<TConvertisseurUnitesImp>(sortie, ecran);
}

}  // namespace korvo
