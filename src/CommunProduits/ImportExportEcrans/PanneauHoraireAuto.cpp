#include "CommunProduits/ImportExportEcrans/PanneauHoraireAuto.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <cmath>

#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/Saisies.h"

namespace korvo {

namespace {

constexpr int kHauteurLigne = 22;

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

}  // namespace

QString TexteHeureAuto(TDateTime AHeure) {
  const double jour = AHeure.Valeur() - std::floor(AHeure.Valeur());
  const int minutes = static_cast<int>(std::lround(jour * 1440.0)) % 1440;
  return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

TPanneauHoraireAuto::TPanneauHoraireAuto(QWidget* AOwner)
    : QWidget(AOwner),
      FCaseActiver(new TKvSkinCheckBox(this)),
      FChoixFermeture(new TKvSkinRadioButton(this)),
      FChoixEnregistrement(new TKvSkinRadioButton(this)),
      FChoixHeureFixe(new TKvSkinRadioButton(this)),
      FChoixIntervalle(new TKvSkinRadioButton(this)),
      FChampHeure(new TKvbsSkinPanelEdit(this)),
      FTexteHeure(new QLabel(FChampHeure)),
      FListeIntervalles(new TKvbsSkinComboBox(this)) {
  for (TKvSkinRadioButton* choix : {FChoixFermeture, FChoixEnregistrement, FChoixHeureFixe, FChoixIntervalle})
    choix->SetGroupeIndex(1);
  FChoixFermeture->SetCaption(Q(PanneauHoraireAuto_RS_AChaqueFermeture));
  FChoixEnregistrement->SetCaption(Q(PanneauHoraireAuto_RS_AChaqueEnregistrement));
  FChoixHeureFixe->SetCaption(Q(PanneauHoraireAuto_RS_AHeureFixe));
  FChoixIntervalle->SetCaption(Q(PanneauHoraireAuto_RS_ToutesLes));
  FChoixFermeture->hide();
  FChoixEnregistrement->hide();
  const QString heures = Q(PanneauHoraireAuto_RS_Heures);
  for (int32_t h = PremierIntervalleAuto; h <= DernierIntervalleAuto; ++h)
    FListeIntervalles->AjouterSansEvenement(QStringLiteral("%1 %2").arg(h).arg(heures));
  FListeIntervalles->SelectionnerSansEvenement(-1);
  auto clic = [this](QWidget*) {
    AppliquerRegle();
    Changement();
  };
  for (TKvCustomCBRB* c : std::initializer_list<TKvCustomCBRB*>{FCaseActiver, FChoixHeureFixe, FChoixIntervalle})
    c->OnClick = clic;
  FListeIntervalles->OnClick = [this](TKvbsSkinComboBox*) { Changement(); };
  FTexteHeure->setAlignment(Qt::AlignCenter);
  FChampHeure->installEventFilter(this);
  FTexteHeure->installEventFilter(this);
  resize(420, 3 * kHauteurLigne + 16);
}

void TPanneauHoraireAuto::resizeEvent(QResizeEvent*) {
  FCaseActiver->setGeometry(0, 0, width(), kHauteurLigne);
  const int y = kHauteurLigne + 6;
  FChoixHeureFixe->setGeometry(16, y, 100, kHauteurLigne);
  FChampHeure->setGeometry(118, y, 60, kHauteurLigne);
  FTexteHeure->setGeometry(0, 0, 60, kHauteurLigne);
  FChoixIntervalle->setGeometry(200, y, 80, kHauteurLigne);
  FListeIntervalles->setGeometry(282, y, 100, kHauteurLigne);
  FChoixFermeture->setGeometry(16, y + kHauteurLigne + 4, 160, kHauteurLigne);
  FChoixEnregistrement->setGeometry(200, y + kHauteurLigne + 4, 180, kHauteurLigne);
}

void TPanneauHoraireAuto::SetLibelleActiver(const QString& ATexte) { FCaseActiver->SetCaption(ATexte); }

void TPanneauHoraireAuto::Charger(bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                  int32_t AIntervalle) {
  FCaseActiver->SetCheckedSansEvenement(AActif);
  TKvSkinRadioButton* choix[] = {FChoixFermeture, FChoixEnregistrement, FChoixHeureFixe, FChoixIntervalle};
  for (int i = 0; i < 4; ++i) choix[i]->SetCheckedSansEvenement(static_cast<int>(AFrequence) == i);
  FHeure = AHeure;
  FIntervalleCharge = AIntervalle;
  FTexteHeure->setText(TexteHeureAuto(AHeure));
  const int32_t position = AIntervalle - PremierIntervalleAuto;
  FListeIntervalles->SelectionnerSansEvenement(
      position >= 0 && position <= DernierIntervalleAuto - PremierIntervalleAuto ? position : -1);
  AppliquerRegle();
  if (!AActif && !FChoixHeureFixe->Checked() && !FChoixIntervalle->Checked()) {
    for (TKvSkinRadioButton* autre : {FChoixFermeture, FChoixEnregistrement}) autre->SetCheckedSansEvenement(false);
    FChoixHeureFixe->SetCheckedSansEvenement(true);
    AppliquerRegle();
  }
}

bool TPanneauHoraireAuto::Actif() const { return FCaseActiver->Checked(); }

TypeFrequenceImportExport TPanneauHoraireAuto::Frequence() const {
  if (FChoixFermeture->Checked()) return FE_Fermeture;
  if (FChoixEnregistrement->Checked()) return FE_Enregistrement;
  if (FChoixHeureFixe->Checked()) return FE_HeureFixe;
  return FE_IntervalleRegulier;
}

int32_t TPanneauHoraireAuto::Intervalle() const {
  const int position = FListeIntervalles->currentIndex();
  return position < 0 ? FIntervalleCharge : position + PremierIntervalleAuto;
}

QString TPanneauHoraireAuto::TexteHeure() const { return FTexteHeure->text(); }

void TPanneauHoraireAuto::AppliquerRegle() {
  const bool actif = FCaseActiver->Checked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{FChoixFermeture, FChoixEnregistrement, FChoixHeureFixe, FChoixIntervalle})
    w->setEnabled(actif);
  FChampHeure->setEnabled(actif && FChoixHeureFixe->Checked());
  FListeIntervalles->setEnabled(actif && FChoixIntervalle->Checked());
  if (SurRegle) SurRegle();
}

void TPanneauHoraireAuto::Changement() {
  if (SurChangement) SurChangement();
}

void TPanneauHoraireAuto::SaisirHeure() {
  QString texte = FTexteHeure->text();
  double heure = FHeure.Valeur() - std::floor(FHeure.Valeur());
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (SaisirHeureDansFacade(FChampHeure, QChar(':'), true, texte, heure, touche, nullptr, false)) {
    FHeure = TDateTime(heure);
    FTexteHeure->setText(TexteHeureAuto(FHeure));
    Changement();
  }
}

bool TPanneauHoraireAuto::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if ((AObjet == FChampHeure || AObjet == FTexteHeure) && AEvenement->type() == QEvent::MouseButtonPress &&
      FChampHeure->isEnabled()) {
    SaisirHeure();
    return true;
  }
  return QWidget::eventFilter(AObjet, AEvenement);
}

}  // namespace korvo
