#include "Librairies/DialoguesKorvo/Patience.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include <utility>

#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {

TPatienter::TPatienter(QWidget* AOwner, const std::string& AText)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Patientez"));
  resize(172, 203);
  FPanel1 = new QFrame(this);
  FPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  FPanel1->setLineWidth(2);
  FPanel1->setAutoFillBackground(true);
  QPalette blanc = FPanel1->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  FPanel1->setPalette(blanc);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(FPanel1);
  auto* interne = new QVBoxLayout(FPanel1);
  interne->setContentsMargins(2, 2, 2, 2);
  interne->setSpacing(0);
  FImage1 = new QLabel(FPanel1);
  FImage1->setAlignment(Qt::AlignCenter);
  FImage1->setPixmap(QPixmap::fromImage(TKvPngImage::AvecTransparence(
      ChargerGraphicRessource(TClasseGraphique::PngImage, "LogoKorvoFairePatienter"), 0xFF00FF)));
  interne->addWidget(FImage1, 1);
  FTexte = new TGraphicPanel(FPanel1);
  FTexte->setFixedHeight(31);
  FTexte->setAutoFillBackground(true);
  QPalette marine = FTexte->palette();
  marine.setColor(QPalette::Window, QColor(0, 0, 128));
  marine.setColor(QPalette::WindowText, Qt::white);
  FTexte->setPalette(marine);
  interne->addWidget(FTexte);
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(10);
  police.setBold(true);
  FTexte->setFont(police);
  const QString texte = QString::fromStdString(AText);
  const int largeur = QFontMetrics(police).horizontalAdvance(texte);
  if (width() - 8 < largeur + 4) resize(largeur + 16, height());
  FTexte->SetCaption(texte);
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    move(ecran->availableGeometry().center() - rect().center());
}

TPatienter::~TPatienter() { FDesactivees.Reactiver(); }

void TPatienter::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  FDesactivees.Desactiver(this);
}

void TPatienter::hideEvent(QHideEvent* AEvent) {
  QWidget::hideEvent(AEvent);
  FDesactivees.Reactiver();
}

void FairePatienterStandard(const std::string& AText, const std::function<void()>& AProc) {
  auto fenetre = std::make_unique<TPatienter>(nullptr, AText);
  fenetre->show();
  fenetre->repaint();
  struct TFin {
    TPatienter& Fenetre;
    ~TFin() {
      Fenetre.hide();
      Fenetre.Image1()->clear();
    }
  } fin{*fenetre};
  if (AProc) AProc();
}

}  // namespace korvo
