#include "ServeurGraphique/Ecrans/ZkServeurPrincipalModeLanceur.h"

#include <QtWidgets/QLabel>

#include "Librairies/DialoguesKorvo/KvGaugeInfinie.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "ServeurGraphique/Ecrans/EcrListeServeurDonneesModeLanceur.h"
#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"

namespace korvo {

namespace {

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

// The working area's band and container below the title line.
constexpr int kBord = 6;
constexpr int kHautContainer = 48;

}  // namespace

TFormServeurPrincipalModeLanceur::TFormServeurPrincipalModeLanceur(QWidget* AOwner) : QWidget(AOwner) {
  setObjectName(QStringLiteral("FormServeurPrincipalModeLanceur"));
  setFixedSize(kLargeurFenetreLanceur, kHauteurFenetreLanceur);
  FPanelPrincipal = new QWidget(this);
  FPanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  FPanelPrincipal->setAutoFillBackground(true);
  FLabelTitre = new QLabel(FPanelPrincipal);
  FLabelTitre->setObjectName(QStringLiteral("LabelTitre"));
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(19);
  police.setBold(true);
  FLabelTitre->setFont(police);
  FBtnConnecter = new TKvbsSkinButton(FPanelPrincipal);
  FBtnConnecter->setObjectName(QStringLiteral("BtnConnecter"));
  FBtnConnecter->setFixedSize(110, 25);
  FJauge = new TKvGaugeInfinie(FPanelPrincipal);
  FJauge->setObjectName(QStringLiteral("JaugeRechercheControleur"));
  FJauge->SetStartAuto(true);
  FJauge->SetCouleur(0x0000FF);
  FJauge->SetCouleurFond(0xFFFFFF);
  FLabelEtatServeur = new QLabel(FPanelPrincipal);
  FLabelEtatServeur->setObjectName(QStringLiteral("LabelEtatServeur"));
  FLabelEtatServeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FLabelEtatServeur->setVisible(false);
  FBtnControleur = new TKvbsSkinButton(FPanelPrincipal);
  FBtnControleur->setObjectName(QStringLiteral("BtnControleur"));
  FBtnControleur->setFixedSize(20, 20);
  FBtnControleur->setToolTip(QStringLiteral("Administrer le contrôleur"));
  FPanelContainer = new TKvSkinPanelArrondi(FPanelPrincipal);
  FPanelContainer->setObjectName(QStringLiteral("PanelContainer"));
  FZoneParametres = new QWidget(FPanelContainer);
  FZoneParametres->setObjectName(QStringLiteral("ZoneParametresServeur"));
  FFrameListe = new TFrameListeServeurDonneesModeLanceur(FPanelContainer);
  FPanelVerrouille = new TKvSkinPanelArrondi(FPanelContainer);
  FPanelVerrouille->setObjectName(QStringLiteral("SkinPanelArrondi"));
  auto* verrou = new QLabel(Q(LireChaine(ReglesFenetreLanceur_RS_ServeurVerrouille)), FPanelVerrouille);
  verrou->setObjectName(QStringLiteral("LabelServeurVerrouille"));
  verrou->setAlignment(Qt::AlignCenter);
  verrou->setFont(police);
  verrou->setGeometry(0, 0, 600, 300);
  FPanelVerrouille->setVisible(false);
  FFrameListe->setVisible(false);
  Rafraichir({}, nullptr, 0);
}

void TFormServeurPrincipalModeLanceur::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  FPanelPrincipal->setGeometry(0, 0, width(), height());
  FLabelTitre->setGeometry(kBord + 4, kBord + 4, 480, 28);
  FBtnConnecter->move(width() - kBord - 4 - FBtnConnecter->width(), kBord + 6);
  FJauge->setGeometry(FBtnConnecter->x() - 130, kBord + 12, 120, 14);
  FBtnControleur->move(FJauge->x() - 28, kBord + 9);
  FLabelEtatServeur->setGeometry(FBtnControleur->x() - 8 - 200, kBord + 8, 200, 20);
  FPanelContainer->setGeometry(kBord, kHautContainer, width() - 2 * kBord, height() - kHautContainer - kBord);
  const QRect interieur(0, 0, FPanelContainer->width(), FPanelContainer->height());
  FZoneParametres->setGeometry(interieur);
  FFrameListe->setGeometry(interieur.adjusted(4, 4, -4, -4));
  PlacerPanelVerrouille();
}

void TFormServeurPrincipalModeLanceur::PlacerPanelVerrouille() {
  // Top 0, left 8, the container's width less 16 and its height less 8.
  FPanelVerrouille->setGeometry(8, 0, FPanelContainer->width() - 16, FPanelContainer->height() - 8);
  if (auto* l = FPanelVerrouille->findChild<QLabel*>(QStringLiteral("LabelServeurVerrouille")))
    l->setGeometry(0, 0, FPanelVerrouille->width(), FPanelVerrouille->height());
}

void TFormServeurPrincipalModeLanceur::Rafraichir(const TEntreesFenetreLanceur& AEntrees, TBaseXiUTI* ABase,
                                                  uint32_t AUtilisateur) {
  FEtat = EtatFenetreLanceur(AEntrees);
  FBtnControleur->setEnabled(FEtat.BtnControleurActif);
  FJauge->setVisible(FEtat.JaugeVisible);
  FBtnConnecter->SetCaption(Q(FEtat.LibelleConnecter));
  FLabelTitre->setText(Q(FEtat.Titre));
  QPalette palette = FLabelTitre->palette();
  palette.setColor(QPalette::WindowText, FEtat.TitreNoir ? QColor(Qt::black) : QColor(0x2E, 0x6E, 0x9E));
  FLabelTitre->setPalette(palette);
  FLabelEtatServeur->setText(Q(NomEtatZkServeur(AEntrees.Etat)));
  FPanelVerrouille->setVisible(FEtat.Zone == TypeZoneFenetreLanceur::Verrouillee);
  FZoneParametres->setVisible(FEtat.Zone == TypeZoneFenetreLanceur::Parametres);
  FFrameListe->setVisible(FEtat.Zone == TypeZoneFenetreLanceur::Liste);
  if (FEtat.Zone == TypeZoneFenetreLanceur::Liste) FFrameListe->Actualiser(ABase, AUtilisateur);
}

void TFormServeurPrincipalModeLanceur::MaJBarreTitre(const std::string& ATexteVersion,
                                                     const std::string& AUtilisateur) {
  setWindowTitle(Q(BarreTitreLanceur(ATexteVersion, AUtilisateur)));
}

}  // namespace korvo
