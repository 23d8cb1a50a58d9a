#include "ServeurGraphique/Ecrans/BoutonVerrouillage.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageAdmin.h"
#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"

namespace korvo {

namespace {

using TGestionnaireChangement = void(const TNotificationChangementVerrouillageIU&);

constexpr int kLargeurPanneau = 40;
// The panel's border colour (BGR).
constexpr TColor kCouleurBordurePanneau = 11776947;
// A group of its own, all up allowed: the button can stay down while locked.
constexpr int32_t kGroupeBoutonVerrouillage = 0x564552;

}  // namespace

TTimerRafraichissement::TTimerRafraichissement(QObject* AOwner, QLabel* ATexte,
                                               std::function<std::string()> ATexteDecompte, int AIntervalleMs)
    : QTimer(AOwner), FTexte(ATexte), FTexteDecompte(std::move(ATexteDecompte)) {
  setInterval(AIntervalleMs);
  connect(this, &QTimer::timeout, this, [this] { Rafraichir(); });
}

void TTimerRafraichissement::Rafraichir() {
  if (FTexte && FTexteDecompte) FTexte->setText(QString::fromStdString(FTexteDecompte()));
}

TBoutonVerrouillage::TBoutonVerrouillage(TGestionnaireInvocateursMultiples& AGestionnaire,
                                         TVerrouillageAdmin& AVerrouillage, TKvFlatBoutonImage& ABouton, bool ADecompte,
                                         bool AElargirParent)
    : FGestionnaire(AGestionnaire),
      FVerrouillage(AVerrouillage),
      FBouton(ABouton),
      FMenu(std::make_unique<TKvPopupMenu>(&ABouton)) {
  FMenu->setObjectName(QStringLiteral("MenuDelaisVerrouillage"));
  ConstruireMenu();
  FBouton.SetGroupIndex(kGroupeBoutonVerrouillage);
  FBouton.SetAllowAllUp(true);
  FBouton.OnMouseDown = [this](QWidget*, QMouseEvent* AEvent) {
    if (AEvent && AEvent->button() == Qt::RightButton) OuvrirMenu();
  };
  FBouton.OnClick = [this](QWidget*) {
    if (!FVerrouillage.EstVerrouille()) FVerrouillage.SetVerrouille(true);
    Rafraichir();
  };
  FBouton.setVisible(true);
  if (ADecompte && FBouton.parentWidget()) {
    QWidget* parent = FBouton.parentWidget();
    if (AElargirParent) {
      parent->resize(parent->width() + kLargeurPanneau, parent->height());
      FBouton.move(FBouton.x() + kLargeurPanneau, FBouton.y());
    }
    FPanneau = new TKvSkinPanelArrondi(parent);
    FPanneau->setObjectName(QStringLiteral("PanelDelaiAvantVerrouillage"));
    FPanneau->setToolTip(QString::fromStdString(LireChaine(BoutonVerrouillage_RS_BulleDecompte)));
    FPanneau->Arrondi().SetRayonCourbure(8);
    FPanneau->Arrondi().SetCoinsArrondis(kCoinsArrondisDefaut);
    FPanneau->Arrondi().SetBordure(true);
    FPanneau->Arrondi().SetLargeurBordure(1);
    FPanneau->Arrondi().CouleurBordure().SetCouleurActive(kCouleurBordurePanneau);
    FPanneau->Arrondi().CouleurBordure().SetCouleurInactive(kCouleurBordurePanneau);
    FPanneau->setGeometry(FBouton.x() - kLargeurPanneau, FBouton.y(), kLargeurPanneau, FBouton.height());
    auto* disposition = new QHBoxLayout(FPanneau);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* texte = new QLabel(QStringLiteral("0:00"), FPanneau);
    texte->setObjectName(QStringLiteral("TexteDelaiAvantVerrouillage"));
    texte->setAlignment(Qt::AlignCenter);
    disposition->addWidget(texte);
    FPanneau->show();
    FTimer = new TTimerRafraichissement(FPanneau, texte, [this] { return FVerrouillage.TexteDecompteCourant(); });
    FTimer->Rafraichir();
    FTimer->start();
  }
  FGestionnaire.GetInvocateur<TGestionnaireChangement>()->Ajouter(
      TMethode<TGestionnaireChangement>(this, &TBoutonVerrouillage::SurChangement));
  Rafraichir();
}

TBoutonVerrouillage::~TBoutonVerrouillage() {
  FGestionnaire.GetInvocateur<TGestionnaireChangement>()->Enlever(
      TMethode<TGestionnaireChangement>(this, &TBoutonVerrouillage::SurChangement));
}

void TBoutonVerrouillage::Rafraichir() {
  FBouton.ChargerImagePng(FVerrouillage.ImageBouton());
  FBouton.setToolTip(QString::fromStdString(FVerrouillage.BulleBouton()));
  FBouton.SetDown(FVerrouillage.EstVerrouille());
  if (FTimer) FTimer->Rafraichir();
}

void TBoutonVerrouillage::ConstruireMenu() {
  FMenu->clear();
  for (const TElementMenuDelai& element : FVerrouillage.ElementsMenuDelais()) {
    QAction* item = FMenu->addAction(QString::fromStdString(element.Libelle));
    item->setData(static_cast<uint>(element.Delai));
    item->setCheckable(true);
    item->setChecked(element.Coche);
    const uint32_t delai = element.Delai;
    TKvPopupMenu::SetOnClick(item, [this, delai] {
      if (FVerrouillage.ChoisirDelai(delai)) ConstruireMenu();
    });
  }
}

void TBoutonVerrouillage::OuvrirMenu() {
  if (FVerrouillage.EstVerrouille()) return;
  const QPoint coin = FBouton.mapToGlobal(QPoint(0, FBouton.height()));
  FMenu->Popup(coin.x(), coin.y());
}

void TBoutonVerrouillage::SurChangement(const TNotificationChangementVerrouillageIU&) { Rafraichir(); }

}  // namespace korvo
