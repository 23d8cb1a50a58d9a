#include "Librairies/DialoguesKorvo/KvEcranPatience.h"

#include <QtCore/QEventLoop>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <utility>

#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"

namespace korvo {

namespace {
constexpr int kBordurePere = 10;

QFont Arial(int APixels, bool AGras) {
  QFont police(QStringLiteral("Arial"));
  police.setPixelSize(APixels);
  police.setBold(AGras);
  return police;
}

QFrame* Panneau(QWidget* AParent, int ABordure) {
  auto* panneau = new QFrame(AParent);
  panneau->setFrameStyle(QFrame::NoFrame);
  panneau->setContentsMargins(ABordure, ABordure, ABordure, ABordure);
  return panneau;
}
}  // namespace

TFichePatience::TFichePatience(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetCaption(QStringLiteral("Patientez"));
  SetResizeable(true);
  setMinimumSize(100, 100);
  setFont(Arial(16, true));
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);

  FPanelPere = Panneau(this, kBordurePere);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(FPanelPere);
  auto* pere = new QVBoxLayout(FPanelPere);
  pere->setContentsMargins(kBordurePere, kBordurePere, kBordurePere, kBordurePere);
  pere->setSpacing(0);

  FPanelTexte = new QLabel(QStringLiteral("Chargement..."), FPanelPere);
  FPanelTexte->setFont(Arial(11, true));
  FPanelTexte->setFixedHeight(41);
  FPanelTexte->setAlignment(Qt::AlignCenter);
  pere->addWidget(FPanelTexte);

  FPanelTrace = Panneau(FPanelPere, 4);
  auto* trace = new QHBoxLayout(FPanelTrace);
  trace->setContentsMargins(4, 4, 4, 4);
  trace->setSpacing(0);
  FMemo = new TKvSkinMemo(FPanelTrace);
  FMemo->setFont(Arial(11, false));
  FMemo->setReadOnly(true);
  FBarre = new TKvbsSkinScrollBar(Qt::Vertical, FPanelTrace);
  FBarre->SetSkinDataName("vscrollbar");
  FBarre->setFixedWidth(16);
  FBarre->hide();
  trace->addWidget(FMemo, 1);
  trace->addWidget(FBarre);
  FMemo->SetVScrollBar(FBarre);
  pere->addWidget(FPanelTrace, 1);

  FPanelGauge = Panneau(FPanelPere, 4);
  FPanelGauge->setFixedHeight(44);
  auto* gauge = new QHBoxLayout(FPanelGauge);
  gauge->setContentsMargins(4, 4, 4, 4);
  FPanelPourcent = new QLabel(QStringLiteral("0%"), FPanelGauge);
  FJauge = new TKvbsSkinGauge(FPanelGauge);
  FJauge->setValue(0);
  gauge->addWidget(FPanelPourcent);
  gauge->addWidget(FJauge, 1);
  pere->addWidget(FPanelGauge);

  FPanelBouton = Panneau(FPanelPere, 0);
  FPanelBouton->setFixedHeight(45);
  auto* bouton = new QHBoxLayout(FPanelBouton);
  bouton->setContentsMargins(0, 0, 0, 0);
  FBouton = new TKvbsSkinButton(FPanelBouton);
  FBouton->SetSkinDataName("button");
  FBouton->SetCaption(QString::fromStdString(LireChaine(KvEcranPatience_RS_Interrompre)));
  FBouton->OnClick = [this](QWidget*) { InterrompreClick(); };
  FBouton->setFixedSize(std::max(FBouton->width(), 100), 25);
  bouton->addStretch();
  bouton->addWidget(FBouton);
  bouton->addStretch();
  pere->addWidget(FPanelBouton);
}

TFichePatience::~TFichePatience() { FDesactivees.Reactiver(); }

void TFichePatience::AjouterTrace(const std::string& ATexte) {
  QString texte = QString::fromStdString(ATexte);
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
  QTextCursor curseur(FMemo->document());
  curseur.movePosition(FOrdreInverse ? QTextCursor::Start : QTextCursor::End);
  curseur.insertText(texte);
  FMemo->MAJBarre();
  FMemo->viewport()->repaint();
}

void TFichePatience::TerminerTraitement() {
  FTermine = true;
  FInterrompu = false;
  FBouton->setEnabled(true);
  FBouton->SetCaption(QString::fromStdString(LireChaine(KvEcranPatience_RS_Fermer)));
  AjouterTrace(LireChaine(KvEcranPatience_RS_FinDeTraitement) + "\r\n");
  QEventLoop boucle;
  FBoucle = &boucle;
  while (!FInterrompu) boucle.exec();
  FBoucle = nullptr;
}

void TFichePatience::InterrompreClick() {
  FInterrompu = true;
  if (FBoucle != nullptr) FBoucle->quit();
  if (FTermine) close();
}

void TFichePatience::showEvent(QShowEvent* AEvent) {
  TKvSkinFormArrondie::showEvent(AEvent);
  FDesactivees.Desactiver(this);
  const int hauteur =
      (FBouton->isEnabled() ? 45 : 0) + (!FPanelGauge->isHidden() ? 44 : 0) + (!FPanelTrace->isHidden() ? 300 : 0) + 51;
  const int texte = QFontMetrics(FPanelTexte->font()).horizontalAdvance(FPanelTexte->text());
  const int largeur = std::max(texte + 2 * kBordurePere + 10, !FPanelTrace->isHidden() ? 590 : 250);
  const QMargins marges = contentsMargins();
  resize(largeur + marges.left() + marges.right(), hauteur + marges.top() + marges.bottom());
}

void TFichePatience::hideEvent(QHideEvent* AEvent) {
  TKvSkinFormArrondie::hideEvent(AEvent);
  FDesactivees.Reactiver();
  FInterrompu = true;
  if (FBoucle != nullptr) FBoucle->quit();
}

TFichePatience* CreerFichePatience(TKvbsSkinData* ASkinData, const std::string& ACaption, const std::string& ATexte,
                                   bool AAvecJauge, bool AInterruptible, bool AAvecTrace, bool AOrdreInverse) {
  auto* fiche = new TFichePatience(nullptr);
  if (ASkinData != nullptr) fiche->SetKvSkinData(ASkinData);
  fiche->SetCaption(QString::fromStdString(ACaption));
  fiche->FPanelTexte->setText(QString::fromStdString(ATexte));
  fiche->FPanelGauge->setVisible(AAvecJauge);
  fiche->FBouton->setEnabled(AInterruptible);
  fiche->FPanelBouton->setVisible(AAvecTrace || AInterruptible);
  fiche->FTermine = !AInterruptible;
  fiche->FPanelTrace->setVisible(AAvecTrace);
  fiche->FOrdreInverse = AOrdreInverse;
  if (fiche->FTermine) fiche->FBouton->SetCaption(QString::fromStdString(LireChaine(KvEcranPatience_RS_Fermer)));
  return fiche;
}

}  // namespace korvo
