// TKvMenuItem: a menu item (QAction) that says whether it belongs to a context menu. Main thread only.
#pragma once

#include <QtGui/QAction>

namespace korvo {

class TKvMenuItem : public QAction {
 public:
  explicit TKvMenuItem(const QString& ATexte, QObject* AOwner = nullptr, bool AMenuContextuel = false);
  ~TKvMenuItem() override;

  bool MenuContextuel() const { return FMenuContextuel; }
  void SetMenuContextuel(bool AValeur) { FMenuContextuel = AValeur; }

 private:
  bool FMenuContextuel;
};

}  // namespace korvo
