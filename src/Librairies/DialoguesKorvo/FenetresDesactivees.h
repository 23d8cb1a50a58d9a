// TFenetresDesactivees: the other visible, enabled top-level windows that a wait window disables while it is shown,
// enabled again when it hides or goes (only those it disabled, whichever still exist). Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <vector>

class QWidget;

namespace korvo {

class TFenetresDesactivees {
 public:
  // Disables every visible, enabled top-level window but AFenetre; nothing while it still holds windows.
  void Desactiver(const QWidget* AFenetre);
  void Reactiver();
  bool EstVide() const { return FFenetres.empty(); }
  const std::vector<QPointer<QWidget>>& Fenetres() const { return FFenetres; }

 private:
  std::vector<QPointer<QWidget>> FFenetres;
};

}  // namespace korvo
