#include "ServeurGraphique/Ecrans/FicheNombreBases.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"

namespace korvo {

TFicheNombreBases::TFicheNombreBases(QWidget* AOwner, IGestionDernieresBasesOuvertes* AListe)
    : TKvSkinFormArrondie(AOwner), FListe(AListe) {
  setObjectName(QStringLiteral("FicheNombreBases"));
  SetCaption(QString::fromStdString(LireChaine(FicheNombreBases_RS_Titre)));
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(12, 8, 12, 8);
  fiche->setSpacing(4);
  FLabel1 = new QLabel(QString::fromStdString(LireChaine(FicheNombreBases_RS_Ligne1)), this);
  FLabel2 = new QLabel(QString::fromStdString(LireChaine(FicheNombreBases_RS_Ligne2)), this);
  FCombo = new TKvbsSkinComboBox(this);
  FCombo->setObjectName(QStringLiteral("ComboNombreBases"));
  FCombo->setFixedWidth(60);
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(FLabel1);
  ligne->addWidget(FCombo);
  ligne->addStretch(1);
  fiche->addLayout(ligne);
  fiche->addWidget(FLabel2);
  fiche->addStretch(1);
  auto* boutons = new QHBoxLayout;
  FBtnAnnuler = new TKvbsSkinButton(this);
  FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  FBtnAnnuler->SetCaption(QString::fromStdString(LireChaine(FicheNombreBases_RS_Annuler)));
  FBtnAnnuler->SetCancel(true);
  FBtnAnnuler->setFixedSize(75, 25);
  FBtnValider = new TKvbsSkinButton(this);
  FBtnValider->setObjectName(QStringLiteral("BtnValider"));
  FBtnValider->SetCaption(QString::fromStdString(LireChaine(FicheNombreBases_RS_Valider)));
  FBtnValider->setFixedSize(75, 25);
  boutons->addStretch(1);
  boutons->addWidget(FBtnAnnuler);
  boutons->addWidget(FBtnValider);
  fiche->addLayout(boutons);
  FBtnValider->OnClick = [this](QWidget*) { Valider(); };
  FBtnAnnuler->OnClick = [this](QWidget*) { Annuler(); };

  FNombreCourant = FListe ? FListe->GetNbMaxBasesVisibles() : 1;
  FNombreMaximum = FListe ? std::max(1, FListe->GetNbMaxBasesMemorisees()) : 1;
  FCombo->ViderSansEvenement();
  for (int32_t i = 1; i <= FNombreMaximum; ++i) FCombo->AjouterSansEvenement(QString::number(i));
  FCombo->SelectionnerSansEvenement(std::clamp(FNombreCourant, 1, FNombreMaximum) - 1);
  FCombo->OnChange = [this](TKvbsSkinComboBox*) { ChoixChange(); };
  ChoixChange();
  resize(360, 110);
}

int32_t TFicheNombreBases::NombreChoisi() const { return FCombo->currentIndex() + 1; }

void TFicheNombreBases::ChoixChange() {
  const bool change = NombreChoisi() != FNombreCourant;
  FBtnValider->setEnabled(change);
  (change ? static_cast<QWidget*>(FBtnValider) : static_cast<QWidget*>(FBtnAnnuler))->setFocus();
}

void TFicheNombreBases::Valider() {
  if (!FBtnValider->isEnabled()) return;
  FResultat = 1;
  if (FListe) FListe->SetNbMaxBasesVisibles(NombreChoisi());
  close();
}

void TFicheNombreBases::Annuler() {
  FResultat = 2;
  close();
}

int32_t TFicheNombreBases::Executer() {
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  if (!AttendreFermeture(this, FResultat)) return 2;
  hide();
  return FResultat == 0 ? 2 : FResultat;
}

}  // namespace korvo
