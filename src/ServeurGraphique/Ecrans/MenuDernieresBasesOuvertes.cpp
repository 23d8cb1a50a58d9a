#include "ServeurGraphique/Ecrans/MenuDernieresBasesOuvertes.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <memory>

#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "ServeurGraphique/Ecrans/EntreesDernieresBases.h"
#include "ServeurGraphique/Ecrans/FicheNombreBases.h"

namespace korvo {

namespace {
constexpr const char* kProprieteTag = "Tag";
}

TGestionMenuDernieresBasesOuvertes::TGestionMenuDernieresBasesOuvertes(IGestionDernieresBasesOuvertes* AListe,
                                                                       TOnClickReouvrir AOnClickReouvrir,
                                                                       std::vector<QMenu*> AMenusContextuels,
                                                                       std::vector<QMenu*> AMenusReouvrir)
    : FGestionDernieresBasesOuvertes(AListe),
      FOnClickReouvrir(std::move(AOnClickReouvrir)),
      FContexte(std::make_unique<QObject>()) {
  for (QMenu* m : AMenusContextuels) FMenusContextuels.emplace_back(m);
  for (QMenu* m : AMenusReouvrir) FMenusReouvrir.emplace_back(m);
  OnParametrage = [this] { OuvrirParametrage(); };
  if (FGestionDernieresBasesOuvertes) {
    FEcouteur =
        TMethode<TEvenementBasesOuvertes>(this, [this](TypeEvenementBasesOuvertes) { ActualiserMenusPlusTard(); });
    FGestionDernieresBasesOuvertes->GetEvenementBasesOuvertes()->Ajouter(FEcouteur);
  }
}

TGestionMenuDernieresBasesOuvertes::~TGestionMenuDernieresBasesOuvertes() {
  if (FGestionDernieresBasesOuvertes) FGestionDernieresBasesOuvertes->GetEvenementBasesOuvertes()->Enlever(FEcouteur);
}

void TGestionMenuDernieresBasesOuvertes::Remplir(QMenu* AMenu, const TEntreesDernieresBases& AEntrees) {
  AMenu->clear();
  for (const TEntreeDerniereBase& e : AEntrees.Bases) {
    QAction* item = AMenu->addAction(QString::fromStdString(e.Libelle));
    item->setProperty(kProprieteTag, e.Tag);
    item->setVisible(e.Visible);
    TKvPopupMenu::SetOnClick(item, [this, item] { Cliquer(item); });
  }
  AMenu->addSeparator()->setVisible(AEntrees.SeparateurVisible);
  QAction* parametrage =
      AMenu->addAction(QString::fromStdString(LireChaine(MenuDernieresBasesOuvertes_RS_Parametrage) + "..."));
  TKvPopupMenu::SetOnClick(parametrage, [this] {
    if (OnParametrage) OnParametrage();
  });
}

void TGestionMenuDernieresBasesOuvertes::ActualiserMenus() {
  ++FNombreActualisations;
  const TEntreesDernieresBases entrees = FGestionDernieresBasesOuvertes
                                             ? EntreesDernieresBases(*FGestionDernieresBasesOuvertes, Maintenant())
                                             : TEntreesDernieresBases{};
  for (const QPointer<QMenu>& m : FMenusReouvrir)
    if (m) Remplir(m, entrees);
  for (const QPointer<QMenu>& m : FMenusContextuels)
    if (m) Remplir(m, entrees);
}

void TGestionMenuDernieresBasesOuvertes::ActualiserMenusPlusTard() {
  QMetaObject::invokeMethod(
      FContexte.get(), [this] { ActualiserMenus(); }, Qt::QueuedConnection);
}

std::string TGestionMenuDernieresBasesOuvertes::GetBaseDuMenuReouvrir(const QAction* AMenu) const {
  if (!AMenu || !FGestionDernieresBasesOuvertes) return {};
  return FGestionDernieresBasesOuvertes->GetBaseMemorisee(AMenu->property(kProprieteTag).toInt());
}

void TGestionMenuDernieresBasesOuvertes::Cliquer(QAction* AMenu) {
  const std::string chemin = GetBaseDuMenuReouvrir(AMenu);
  if (!EstFichierOrdinaire(chemin)) {
    JournaliserEchec("Application", "Rouvrir " + chemin, "le chemin n'est plus un fichier",
                     TGraviteEchec::Avertissement);
    ActualiserMenusPlusTard();
    return;
  }
  if (FOnClickReouvrir) FOnClickReouvrir(AMenu);
}

void TGestionMenuDernieresBasesOuvertes::OuvrirParametrage() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    JournaliserEchec("Application", LireChaine(MenuDernieresBasesOuvertes_RS_Parametrage), "aucun affichage",
                     TGraviteEchec::Avertissement);
    return;
  }
  // Made by the skin manager with the server windows' skin data.
  std::unique_ptr<TFicheNombreBases> fiche = CreerFicheSkinneeDe<TFicheNombreBases>(
      nullptr, 0,
      [this](QWidget* AOwner) { return new TFicheNombreBases(AOwner, FGestionDernieresBasesOuvertes.get()); });
  if (fiche) fiche->Executer();
}

}  // namespace korvo
