#include "Librairies/DialoguesKorvo/KvMerePatience.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvGaugeInfinie.h"
#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {

namespace {
constexpr int kLargeurTextes = 316;
constexpr int kEcart = 4;
constexpr int kClientMinL = 400;
constexpr int kClientMinH = 80;

int HauteurTexte(const QLabel* ALabel) {
  return ALabel->text().isEmpty() ? ALabel->fontMetrics().height() : ALabel->heightForWidth(kLargeurTextes);
}
}  // namespace

TKvMerePatience::TKvMerePatience()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), TObjetInterfacable(true) {}

TKvMerePatience::~TKvMerePatience() {
  // Dropped while shown: hidden first, so that the windows it disabled are enabled again.
  if (isVisible()) hide();
  FDesactivees.Reactiver();
  LacherHorloge();
  if (FLogo) FLogo->clear();
}

void TKvMerePatience::Initialiser(const std::string& AText, TypeOptionsProgression AOptions) {
  PreparerApparence();
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(9);
  setFont(police);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  FInterrompu = false;
  FClient = new QWidget(this);
  FClient->setGeometry(kBordurePatience, kBordurePatience, kClientMinL, kClientMinH);
  FValeurs = TValeursProgression{};
  FValeurs.Options = AOptions;
  FLimiteur.SetDernier(0);
  auto creerTexte = [this](const QString& ATexte) {
    auto* label = new QLabel(ATexte, FClient);
    label->setWordWrap(true);
    label->setFixedWidth(kLargeurTextes);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
  };
  FTitre = creerTexte(QString::fromStdString(AText));
  FInfo = creerTexte({});
  FPatienter = new QLabel(QString::fromStdString(LireChaine(KvMerePatience_RS_VeuillezPatienter)), FClient);
  FPatienter->adjustSize();
  FJauge = CreerJauge();
  FJaugeInfinie = CreerJaugeInfinie();
  FLogo = new QLabel(FClient);
  FLogo->setScaledContents(true);
  FLogo->setPixmap(QPixmap::fromImage(TKvPngImage::AvecTransparence(
      ChargerGraphicRessource(TClasseGraphique::PngImage, "LogoKorvoFairePatienter"), 0xFF00FF)));
  FBouton = CreerBoutonInterrompre();
  AppliquerOptions();
  RafraichirProgression();
  CalculerTaille();
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    move(ecran->availableGeometry().center() - rect().center());
}

void TKvMerePatience::AppliquerOptions() {
  const bool infinie = (FValeurs.Options & OP_JaugeInfinie) != 0;
  if (infinie) {
    FJaugeInfinie->SetStartAuto(true);
    FJaugeInfinie->setVisible(true);
  } else {
    FJaugeInfinie->setVisible(false);
    FJaugeInfinie->SetStartAuto(false);
  }
  FJauge->setVisible(!infinie);
  FInfo->setVisible((FValeurs.Options & OP_TexteInfo) != 0);
  FBouton->setVisible((FValeurs.Options & OP_Interruptible) != 0);
}

void TKvMerePatience::CalculerTaille() {
  int pile = HauteurTexte(FTitre);
  if (!FInfo->isHidden()) pile += HauteurTexte(FInfo) + kEcart;
  if (!FJaugeInfinie->isHidden()) pile += FJaugeInfinie->height() + kEcart;
  if (!FJauge->isHidden()) pile += FJauge->height() + kEcart;
  int rang = FPatienter->height();
  if (!FBouton->isHidden()) rang = std::max(rang, FBouton->height());
  const int h = rang + pile + kEcart;
  int w = std::max(FTitre->width(), FInfo->width());
  int largeurRang = FPatienter->width();
  if (!FBouton->isHidden()) largeurRang += FBouton->width() + kEcart;
  w = std::max(w, largeurRang);
  const int clientH = std::max(h, kClientMinH);
  const int clientL = std::max(w + clientH + kEcart, kClientMinL);
  resize(clientL + 2 * kBordurePatience, clientH + 2 * kBordurePatience);
  Disposer();
}

void TKvMerePatience::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  if (FClient == nullptr) return;
  FClient->setGeometry(kBordurePatience, kBordurePatience, ClientWidth(), ClientHeight());
  Disposer();
}

void TKvMerePatience::SetTitre(const std::string& ATitre) {
  FTitre->setText(QString::fromStdString(ATitre));
  setWindowTitle(FTitre->text());
  CalculerTaille();
  repaint();
}

void TKvMerePatience::SetTexteInfoProgression(const std::string& ATexte) {
  FInfo->setText(QString::fromStdString(ATexte));
  CalculerTaille();
  repaint();
}

void TKvMerePatience::Progresser(uint32_t APas) {
  Rafraichir(FValeurs.Progresser(APas));
  if (FJaugeInfinie != nullptr && FJaugeInfinie->Anime()) FJaugeInfinie->PeindreSiOccupe();
}

void TKvMerePatience::RafraichirAutorise(TypeRafraichissementProgression AQuand) {
  switch (AQuand) {
    case TypeRafraichissementProgression::Aucun:
      return;
    case TypeRafraichissementProgression::Immediat:
      RafraichirMaintenant();
      return;
    case TypeRafraichissementProgression::Limite:
      RafraichirMaintenant();
      if (FValeurs.Options & OP_Interruptible) QCoreApplication::processEvents();
      return;
  }
}

void TKvMerePatience::RafraichirMaintenant() {
  ++FRafraichissements;
  RafraichirProgression();
}

void TKvMerePatience::SetOptions(TypeOptionsProgression AOptions) {
  FValeurs.Options = AOptions;
  AppliquerOptions();
  Disposer();
  if (isVisible()) repaint();
}

void TKvMerePatience::Afficher() {
  show();
  raise();
  repaint();
}

void TKvMerePatience::Masquer() { hide(); }

void TKvMerePatience::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  FDesactivees.Desactiver(this);
  // The steps of the operation shown read the shared tick, not the clock.
  if (!FHorlogeRetenue) RetenirHorlogeProgression();
  FHorlogeRetenue = true;
}

void TKvMerePatience::hideEvent(QHideEvent* AEvent) {
  QWidget::hideEvent(AEvent);
  FDesactivees.Reactiver();
  LacherHorloge();
}

void TKvMerePatience::LacherHorloge() {
  if (FHorlogeRetenue) RelacherHorlogeProgression();
  FHorlogeRetenue = false;
}

void TKvMerePatience::closeEvent(QCloseEvent* AEvent) { AEvent->ignore(); }

void TKvMerePatience::mousePressEvent(QMouseEvent* AEvent) {
  // Dragged from any point.
  if (QWindow* w = windowHandle()) w->startSystemMove();
  QWidget::mousePressEvent(AEvent);
}

}  // namespace korvo
