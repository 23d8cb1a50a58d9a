#include "ServeurGraphique/Ecrans/MenuPrincipalServeur.h"

#include <QtGui/QKeySequence>
#include <QtWidgets/QWidget>

#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "ServeurGraphique/Ecrans/KvMainMenu.h"

namespace korvo {

namespace {

QString Libelle(const TElementMenuServeur& AElement) {
  if (!AElement.Libelle) return {};
  std::string texte = LireChaine(*AElement.Libelle);
  if (AElement.Nom == "CmdDesEnregistrerLesServices") texte = Format(texte, {std::string(NomProduitMenuServeur)});
  return QString::fromStdString(texte);
}

}  // namespace

TMenuPrincipalServeur::TMenuPrincipalServeur(QWidget* AFenetre, TExecuter AExecuter)
    : FBarre(new TKvMainMenu(AFenetre)), FExecuter(std::move(AExecuter)) {
  FBarre->setObjectName(QStringLiteral("MenuServeur"));
  AppliquerReglagesFenetreServeur(*FBarre);
  for (const TElementMenuServeur& e : MenuServeur()) {
    const std::string nom(e.Nom);
    TKvPopupMenu* parent = nullptr;
    if (!e.Parent.empty()) {
      auto it = FMenus.find(e.Parent);
      if (it == FMenus.end()) continue;
      parent = it->second;
    }
    switch (e.Genre) {
      case TGenreElementMenu::Menu: {
        TKvPopupMenu* menu = parent ? FBarre->AjouterSousMenu(parent, Libelle(e)) : FBarre->AjouterMenu(Libelle(e));
        menu->setObjectName(QString::fromStdString(nom));
        menu->setToolTipsVisible(true);
        menu->menuAction()->setObjectName(QString::fromStdString(nom));
        FMenus[nom] = menu;
        FActions[nom] = menu->menuAction();
        break;
      }
      case TGenreElementMenu::Separateur:
        if (parent) {
          QAction* trait = parent->addSeparator();
          trait->setObjectName(QString::fromStdString(nom));
          FActions[nom] = trait;
        }
        break;
      case TGenreElementMenu::Commande: {
        if (!parent) break;
        QAction* action = parent->addAction(Libelle(e));
        action->setObjectName(QString::fromStdString(nom));
        if (!e.Raccourci.empty())
          action->setShortcut(QKeySequence(QString::fromLatin1(e.Raccourci.data(), int(e.Raccourci.size()))));
        const TElementMenuServeur* element = &e;
        TKvPopupMenu::SetOnClick(action, [this, element] {
          if (FExecuter) FExecuter(*element);
        });
        FActions[nom] = action;
        break;
      }
      case TGenreElementMenu::Bouton:
        break;
    }
  }
  FBarre->Loaded();
}

TMenuPrincipalServeur::~TMenuPrincipalServeur() = default;

QAction* TMenuPrincipalServeur::Action(std::string_view ANom) const {
  auto it = FActions.find(ANom);
  return it == FActions.end() ? nullptr : it->second;
}

TKvPopupMenu* TMenuPrincipalServeur::Menu(std::string_view ANom) const {
  auto it = FMenus.find(ANom);
  return it == FMenus.end() ? nullptr : it->second;
}

void TMenuPrincipalServeur::Appliquer(const TEtatsMenus& AEtats) {
  for (const auto& [nom, etat] : AEtats) {
    QAction* action = Action(nom);
    if (!action) continue;
    if (etat.Visible) action->setVisible(*etat.Visible);
    if (etat.Actif) action->setEnabled(*etat.Actif);
    if (etat.Libelle) action->setText(QString::fromStdString(*etat.Libelle));
  }
  for (const std::string& nom : FIndisponibles)
    if (QAction* action = Action(nom)) action->setEnabled(false);
}

void TMenuPrincipalServeur::SetIndisponible(std::string_view ANom, bool AIndisponible) {
  QAction* action = Action(ANom);
  if (!action) return;
  if (AIndisponible) {
    FIndisponibles.insert(std::string(ANom));
    action->setEnabled(false);
    action->setToolTip(QString::fromStdString(LireChaine(MenuServeur_RS_EnAttenteSousSysteme)));
    action->setStatusTip(action->toolTip());
  } else {
    FIndisponibles.erase(std::string(ANom));
    action->setEnabled(true);
    action->setToolTip({});
    action->setStatusTip({});
  }
}

}  // namespace korvo
