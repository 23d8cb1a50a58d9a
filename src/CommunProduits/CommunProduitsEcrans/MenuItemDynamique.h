// The news feed's entries in a QMenu: TMenuItemDynamique marks every action the feed adds, TMenuItemDynamiqueURL
// also holds the URL it opens; TMenuDynamiqueQt adapts a QMenu to the menu contract of the feed's entries (a
// sub-menu's QMenu is made at its first entry and freed with its action). ConstruireMenusInfosQt builds or removes
// the entries next to an item through the registered news component. Main thread only.
#pragma once

#include <QtGui/QAction>

#include <deque>
#include <memory>
#include <string>

#include "CommunProduits/InfosDynamiques/MenusInfosDynamiques.h"

class QMenu;

namespace korvo {

class TMenuItemDynamique : public QAction {
 public:
  explicit TMenuItemDynamique(const QString& ACaption, QObject* AParent) : QAction(ACaption, AParent) {}
};

class TMenuItemDynamiqueURL : public TMenuItemDynamique {
 public:
  TMenuItemDynamiqueURL(const QString& ACaption, std::string AURL, QObject* AParent)
      : TMenuItemDynamique(ACaption, AParent), FURL(std::move(AURL)) {}
  const std::string& URL() const { return FURL; }

 private:
  std::string FURL;
};

class TMenuDynamiqueQt final : public IMenuDynamique {
 public:
  // AMenu nil: a sub-menu made on AAction at its first entry.
  explicit TMenuDynamiqueQt(QMenu* AMenu, QAction* AAction = nullptr) : FMenu(AMenu), FAction(AAction) {}
  int32_t NombreEntrees() const override;
  bool EstDynamique(int32_t AIndex) const override;
  void Supprimer(int32_t AIndex) override;
  IMenuDynamique& Inserer(int32_t APosition, const TypeEntreeMenuDynamique& AEntree) override;
  QMenu* Menu() const { return FMenu; }

 private:
  QMenu* FMenu;
  QAction* FAction;
  std::deque<std::unique_ptr<TMenuDynamiqueQt>> FSousMenus;
};

// The item's menu and the place after it given to the registered component (nothing when none is registered).
void ConstruireMenusInfosQt(QMenu& AMenu, QAction* AItem, bool ABaseChargee, bool ASupprimer);

}  // namespace korvo
