#include "CommunProduits/ImportExportEcrans/FrameParametresAutomatique.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>

#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/Saisies.h"

namespace korvo {

namespace {

constexpr int kMarge = 8;
constexpr int kHauteurLigne = 22;
constexpr int kPremierIntervalle = 2;
constexpr int kDernierIntervalle = 12;
// The hours and minutes of the time part of a date-time.
QString TexteHeure(TDateTime AHeure) {
  const double jour = AHeure.Valeur() - std::floor(AHeure.Valeur());
  const int minutes = static_cast<int>(std::lround(jour * 1440.0)) % 1440;
  return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

}  // namespace

TFrameParametresAuto::TFrameParametresAuto(QWidget* AOwner)
    : TKvSkinFrame(AOwner),
      FCaseActiver(new TKvSkinCheckBox(this)),
      FBoutonTester(new TKvbsSkinButton(this)),
      FChoixFermeture(new TKvSkinRadioButton(this)),
      FChoixEnregistrement(new TKvSkinRadioButton(this)),
      FChoixHeureFixe(new TKvSkinRadioButton(this)),
      FChoixIntervalle(new TKvSkinRadioButton(this)),
      FChampHeure(new TKvbsSkinPanelEdit(this)),
      FTexteHeure(new QLabel(FChampHeure)),
      FListeIntervalles(new TKvbsSkinComboBox(this)) {
  for (TKvSkinRadioButton* choix : {FChoixFermeture, FChoixEnregistrement}) choix->SetGroupeIndex(1);
  for (TKvSkinRadioButton* choix : {FChoixHeureFixe, FChoixIntervalle}) choix->SetGroupeIndex(2);
  auto surChoix = [this](QWidget*) { SurChoix(); };
  for (TKvCustomCBRB* c : std::initializer_list<TKvCustomCBRB*>{FCaseActiver, FChoixFermeture, FChoixEnregistrement,
                                                                FChoixHeureFixe, FChoixIntervalle})
    c->OnClick = surChoix;
  FListeIntervalles->OnClick = [this](TKvbsSkinComboBox*) { SurChoix(); };
  FBoutonTester->OnClick = [this](QWidget* ASender) {
    if (FOnTester) FOnTester(ASender);
  };
  FTexteHeure->setAlignment(Qt::AlignCenter);
  FChampHeure->installEventFilter(this);
  FTexteHeure->installEventFilter(this);
  resize(420, 4 * kHauteurLigne + 3 * kMarge);
}

void TFrameParametresAuto::Initialiser(bool AModeEvenement, bool AEnLigne, TNotifyEventCase AOnTester,
                                       std::function<void()> AOnChangement) {
  FModeEvenement = AModeEvenement;
  FEnLigne = AEnLigne;
  FOnTester = std::move(AOnTester);
  FOnChangement = std::move(AOnChangement);
  FCaseActiver->SetCaption(QString::fromStdString(LireChaine(FrameParametresAutomatique_RS_ActiverExport)));
  FBoutonTester->SetCaption(QString::fromStdString(LireChaine(FrameParametresAutomatique_RS_TesterMaintenant)));
  FBoutonTester->setVisible(static_cast<bool>(FOnTester));
  FChoixFermeture->SetCaption(QString::fromStdString(LireChaine(FrameParametresAutomatique_RS_AChaqueFermeture)));
  FChoixEnregistrement->SetCaption(
      QString::fromStdString(LireChaine(FrameParametresAutomatique_RS_AChaqueEnregistrement)));
  FChoixHeureFixe->SetCaption(QString::fromStdString(LireChaine(FrameParametresAutomatique_RS_AHeureFixe)));
  FChoixIntervalle->SetCaption(QString::fromStdString(LireChaine(FrameParametresAutomatique_RS_ToutesLes)));
  for (QWidget* w : std::initializer_list<QWidget*>{FChoixFermeture, FChoixEnregistrement})
    w->setVisible(AModeEvenement);
  for (QWidget* w : std::initializer_list<QWidget*>{FChoixHeureFixe, FChoixIntervalle, FChampHeure, FListeIntervalles})
    w->setVisible(!AModeEvenement);
  FListeIntervalles->ViderSansEvenement();
  if (!AModeEvenement) {
    const QString heures = QString::fromStdString(LireChaine(FrameParametresAutomatique_RS_Heures));
    for (int h = kPremierIntervalle; h <= kDernierIntervalle; ++h)
      FListeIntervalles->addItem(QStringLiteral("%1 %2").arg(h).arg(heures));
    FListeIntervalles->setCurrentIndex(-1);
  }
  Disposer();
  AppliquerActivation();
}

void TFrameParametresAuto::Disposer() {
  const int largeurChoix = 150;
  int y = kMarge;
  FCaseActiver->setGeometry(kMarge, y, 260, kHauteurLigne);
  FBoutonTester->setGeometry(width() - kMarge - 130, y, 130, kHauteurLigne + 2);
  y += kHauteurLigne + kMarge;
  const int x = kMarge + 16;
  if (FModeEvenement) {
    FChoixFermeture->setGeometry(x, y, 220, kHauteurLigne);
    FChoixEnregistrement->setGeometry(x, y + kHauteurLigne + 4, 220, kHauteurLigne);
    return;
  }
  FChoixHeureFixe->setGeometry(x, y, 110, kHauteurLigne);
  FChampHeure->setGeometry(x + 112, y, 60, kHauteurLigne);
  FTexteHeure->setGeometry(0, 0, 60, kHauteurLigne);
  if (FEnLigne) {
    FChoixIntervalle->setGeometry(x + 190, y, 90, kHauteurLigne);
    FListeIntervalles->setGeometry(x + 282, y, 100, kHauteurLigne);
  } else {
    y += kHauteurLigne + 4;
    FChoixIntervalle->setGeometry(x, y, 110, kHauteurLigne);
    FListeIntervalles->setGeometry(x + 112, y, largeurChoix - 40, kHauteurLigne);
  }
}

void TFrameParametresAuto::SetLibelleActiver(const std::string& ATexte) {
  FCaseActiver->SetCaption(QString::fromStdString(ATexte));
}

void TFrameParametresAuto::SetLibelleTester(const std::string& ATexte) {
  FBoutonTester->SetCaption(QString::fromStdString(ATexte));
}

void TFrameParametresAuto::SetActif(bool AValeur) {
  FCaseActiver->SetCheckedSansEvenement(AValeur);
  FActif = AValeur;
  AppliquerActivation();
}

void TFrameParametresAuto::SetFermeture(bool AValeur) {
  if (!FModeEvenement) return;
  (AValeur ? FChoixFermeture : FChoixEnregistrement)->SetCheckedSansEvenement(true);
  (AValeur ? FChoixEnregistrement : FChoixFermeture)->SetCheckedSansEvenement(false);
  FFermeture = AValeur;
}

void TFrameParametresAuto::SetHeureFixe(bool AValeur) {
  if (FModeEvenement) return;
  (AValeur ? FChoixHeureFixe : FChoixIntervalle)->SetCheckedSansEvenement(true);
  (AValeur ? FChoixIntervalle : FChoixHeureFixe)->SetCheckedSansEvenement(false);
  FHeureFixe = AValeur;
  AppliquerActivation();
}

void TFrameParametresAuto::SetHeure(TDateTime AValeur) {
  if (FModeEvenement) return;
  FTexteHeure->setText(TexteHeure(AValeur).trimmed());
  FHeure = AValeur;
}

void TFrameParametresAuto::AppliquerActivation() {
  const bool actif = FCaseActiver->Checked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{FChoixFermeture, FChoixEnregistrement, FChoixHeureFixe, FChoixIntervalle})
    w->setEnabled(actif);
  FChampHeure->setEnabled(actif && FChoixHeureFixe->Checked());
  FListeIntervalles->setEnabled(actif && FChoixIntervalle->Checked());
}

void TFrameParametresAuto::SurChoix() {
  AppliquerActivation();
  FActif = FCaseActiver->Checked();
  FFermeture = FChoixFermeture->Checked() && FModeEvenement;
  FHeureFixe = FChoixHeureFixe->Checked() && !FModeEvenement;
  // No position chosen (-1) gives one hour.
  if (!FModeEvenement && !FChoixHeureFixe->Checked())
    FIntervalle = TypeDuree::DepuisEntier(FListeIntervalles->currentIndex() + kPremierIntervalle, 24);
  if (FOnChangement) FOnChangement();
}

void TFrameParametresAuto::SaisirHeure() {
  QString texte = FTexteHeure->text();
  double heure = FHeure.Valeur() - std::floor(FHeure.Valeur());
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (SaisirHeureDansFacade(FChampHeure, QChar(':'), true, texte, heure, touche, nullptr, false)) {
    FHeure = TDateTime(heure);
    FTexteHeure->setText(TexteHeure(FHeure));
  }
}

bool TFrameParametresAuto::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if ((AObjet == FChampHeure || AObjet == FTexteHeure) && AEvenement->type() == QEvent::MouseButtonPress &&
      FChampHeure->isEnabled()) {
    SaisirHeure();
    return true;
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvenement);
}

}  // namespace korvo
