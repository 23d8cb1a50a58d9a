#include "CommunProduits/CommunProduitsEcrans/MenuItemDynamique.h"

#include <QtWidgets/QMenu>

#include "CommunProduits/InfosDynamiques/GestionInfosDynamiques.h"

namespace korvo {

int32_t TMenuDynamiqueQt::NombreEntrees() const {
  return FMenu == nullptr ? 0 : static_cast<int32_t>(FMenu->actions().size());
}

bool TMenuDynamiqueQt::EstDynamique(int32_t AIndex) const {
  return FMenu != nullptr && AIndex >= 0 && AIndex < NombreEntrees() &&
         dynamic_cast<TMenuItemDynamique*>(FMenu->actions().at(AIndex)) != nullptr;
}

void TMenuDynamiqueQt::Supprimer(int32_t AIndex) {
  if (FMenu == nullptr || AIndex < 0 || AIndex >= NombreEntrees()) return;
  QAction* action = FMenu->actions().at(AIndex);
  FMenu->removeAction(action);
  // The action's sub-menu is a child of the parent menu: freed with it.
  if (QMenu* sousMenu = action->menu()) delete sousMenu;
  delete action;
}

IMenuDynamique& TMenuDynamiqueQt::Inserer(int32_t APosition, const TypeEntreeMenuDynamique& AEntree) {
  if (FMenu == nullptr) {
    FMenu = new QMenu(FAction->text(), qobject_cast<QWidget*>(FAction->parent()));
    FAction->setMenu(FMenu);
  }
  const QString caption = QString::fromStdString(AEntree.Caption);
  TMenuItemDynamique* action = nullptr;
  const bool sousMenuOuUrl = !AEntree.URL.empty() || !AEntree.OnClick;
  if (sousMenuOuUrl)
    action = new TMenuItemDynamiqueURL(caption, AEntree.URL, FMenu);
  else
    action = new TMenuItemDynamique(caption, FMenu);
  action->setEnabled(AEntree.Actif);
  if (AEntree.OnClick) QObject::connect(action, &QAction::triggered, action, [f = AEntree.OnClick] { f(); });
  const QList<QAction*> actions = FMenu->actions();
  if (APosition < 0 || APosition >= actions.size())
    FMenu->addAction(action);
  else
    FMenu->insertAction(actions.at(APosition), action);
  FSousMenus.push_back(std::make_unique<TMenuDynamiqueQt>(nullptr, action));
  return *FSousMenus.back();
}

void ConstruireMenusInfosQt(QMenu& AMenu, QAction* AItem, bool ABaseChargee, bool ASupprimer) {
  const TRef<IGestionInfosDynamiques> gestion = GetGestionInfosDynamiques();
  if (!gestion) return;
  TMenuDynamiqueQt menu(&AMenu);
  // The entries follow the item.
  const int32_t index = AItem == nullptr ? -1 : static_cast<int32_t>(AMenu.actions().indexOf(AItem));
  const int32_t position = index < 0 ? -1 : index + 1;
  gestion->ConstruireMenusInfos(menu, position, ABaseChargee, ASupprimer);
}

}  // namespace korvo
