#include "ServeurGraphique/Ecrans/LoggerComposant.h"

#include <QtWidgets/QScrollBar>
#include <memory>

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

void TMemoStorage::flush(const std::string& ALigne) {
  if (!FMemo) return;
  FMemo->appendPlainText(QString::fromStdString(ALigne));
  if (QScrollBar* barre = FMemo->verticalScrollBar()) barre->setValue(barre->maximum());
}

void TDialogStorage::flush(const std::string& ALigne) {
  AfficherMessageSimple(true, ALigne, TitreDialogueDebugLog, GenreMessageInformation, BoutonFermer);
}

void ToDialog(TBaseDbgLogger& ALogger) { ALogger.ChangerMiroir(std::make_unique<TDialogStorage>()); }

void ToMemo(TBaseDbgLogger& ALogger, QPlainTextEdit* AMemo) {
  ALogger.ChangerMiroir(std::make_unique<TMemoStorage>(AMemo));
}

}  // namespace korvo
