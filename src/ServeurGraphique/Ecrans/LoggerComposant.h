// The debug text storages that need the display: each line added to a memo control (scrolled to its end), or shown
// in a message box titled "Debug log"; and the debug loggers' mirrors to them. Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QPlainTextEdit>
#include <string>

#include "Librairies/LibrairiesKorvo/Traces/DbgLogger.h"

namespace korvo {

inline constexpr const char* TitreDialogueDebugLog = "Debug log";

// The memo is not owned; a line written after it is gone is dropped.
class TMemoStorage : public TStringBuffer {
 public:
  explicit TMemoStorage(QPlainTextEdit* AMemo) : FMemo(AMemo) {}
  ~TMemoStorage() override { FlushEnAttente(); }

 protected:
  void flush(const std::string& ALigne) override;

 private:
  QPointer<QPlainTextEdit> FMemo;
};

// Each line in an information message box (through the simple-message handler, so that a role without a display
// only journals it).
class TDialogStorage : public TStringBuffer {
 public:
  ~TDialogStorage() override { FlushEnAttente(); }

 protected:
  void flush(const std::string& ALigne) override;
};

// The logger's mirror becomes a message box or the memo, the previous mirror freed.
void ToDialog(TBaseDbgLogger& ALogger);
void ToMemo(TBaseDbgLogger& ALogger, QPlainTextEdit* AMemo);

}  // namespace korvo
