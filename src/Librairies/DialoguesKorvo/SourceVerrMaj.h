// The Caps Lock state of the keyboard as the controls read it: ISourceVerrMaj (doubled in tests), the program's
// source TSourceVerrMajClavier (the key events seen by the application: on X11 the lock state they carry, the first
// state read once from XKB; elsewhere the Caps Lock presses counted from off), and the source installed for the
// controls. Reading is a look at the last state seen: it never waits. Main thread only.
#pragma once

#include <QtCore/QObject>
#include <optional>

namespace korvo {

struct TEtatVerrMaj {
  bool Verrouille = false;
  bool ToucheEnfoncee = false;
  bool operator==(const TEtatVerrMaj&) const = default;
};

class ISourceVerrMaj {
 public:
  virtual ~ISourceVerrMaj() = default;
  // Unknown: nullopt.
  virtual std::optional<TEtatVerrMaj> Etat() const = 0;
};

// Shown when locked and the key not held down.
inline bool VerrMajActive(const std::optional<TEtatVerrMaj>& AEtat) {
  return AEtat && AEtat->Verrouille && !AEtat->ToucheEnfoncee;
}

// The source the warning labels use by default (nil: none, the labels stay hidden). Not owned.
ISourceVerrMaj* SourceVerrMajInstallee();
void InstallerSourceVerrMaj(ISourceVerrMaj* ASource);

// Watches the application's key events (an event filter on the QApplication, made after it).
class TSourceVerrMajClavier : public QObject, public ISourceVerrMaj {
 public:
  TSourceVerrMajClavier();
  ~TSourceVerrMajClavier() override;
  std::optional<TEtatVerrMaj> Etat() const override { return FEtat; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  bool FX11 = false;
  TEtatVerrMaj FEtat;
};

}  // namespace korvo
