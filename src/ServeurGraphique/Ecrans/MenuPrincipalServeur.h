// TMenuPrincipalServeur: the data server's main menu on its window, built from the menu tree of the rules
// (MenuServeur): each item's caption and shortcut, the click handed to the window's dispatcher, the state rules
// applied (shown, hidden, enabled, captions), and the commands whose module is not installed disabled with a hint
// whatever the rules say. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "ServeurGraphique/Ecrans/ReglesMenuServeur.h"

class QAction;
class QWidget;

namespace korvo {

class TKvMainMenu;
class TKvPopupMenu;

class TMenuPrincipalServeur {
 public:
  using TExecuter = std::function<void(const TElementMenuServeur&)>;
  // The bar is a child of AFenetre (placed by it).
  TMenuPrincipalServeur(QWidget* AFenetre, TExecuter AExecuter);
  ~TMenuPrincipalServeur();
  TMenuPrincipalServeur(const TMenuPrincipalServeur&) = delete;
  TMenuPrincipalServeur& operator=(const TMenuPrincipalServeur&) = delete;

  TKvMainMenu* Barre() const { return FBarre; }
  // The item of that component name (a menu's own action for a menu); nil when unknown.
  QAction* Action(std::string_view ANom) const;
  // The menu of that component name; nil when unknown or not a menu.
  TKvPopupMenu* Menu(std::string_view ANom) const;

  void Appliquer(const TEtatsMenus& AEtats);
  // Disabled with the hint, whatever the rules.
  void SetIndisponible(std::string_view ANom, bool AIndisponible);
  bool Indisponible(std::string_view ANom) const { return FIndisponibles.count(std::string(ANom)) > 0; }

 private:
  TKvMainMenu* FBarre = nullptr;
  TExecuter FExecuter;
  std::map<std::string, QAction*, std::less<>> FActions;
  std::map<std::string, TKvPopupMenu*, std::less<>> FMenus;
  std::set<std::string> FIndisponibles;
};

}  // namespace korvo
