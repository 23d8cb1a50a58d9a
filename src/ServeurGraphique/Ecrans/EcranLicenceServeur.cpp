#include "ServeurGraphique/Ecrans/EcranLicenceServeur.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"

namespace korvo {

namespace {

QString Texte(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

TKvbsSkinButton* Bouton(QWidget* AParent, const char* ANom, const TChaineRessource& ACaption) {
  auto* bouton = new TKvbsSkinButton(AParent);
  bouton->setObjectName(QString::fromLatin1(ANom));
  bouton->SetCaption(Texte(ACaption));
  bouton->setFixedSize(75, 25);
  return bouton;
}

}  // namespace

TEcranLicenceServeur::TEcranLicenceServeur(QWidget* AOwner, IInformationsMachineAEtats& AInformations,
                                           IMachineAEtatsServeurZK& AMachine)
    : TKvSkinFormArrondie(AOwner), FInformations(AInformations), FMachine(AMachine) {
  setObjectName(QStringLiteral("EcranLicenceServeur"));
  SetCaption(Texte(EcranLicenceServeur_RS_Titre));
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(16, 12, 16, 10);
  fiche->setSpacing(8);
  auto* grille = new QGridLayout;
  grille->setHorizontalSpacing(10);
  FLabelCode = new QLabel(Texte(EcranLicenceServeur_RS_Code), this);
  FLabelMotDePasse = new QLabel(Texte(EcranLicenceServeur_RS_MotDePasse), this);
  FEditCode = new TKvbsSkinEdit(this);
  FEditCode->setObjectName(QStringLiteral("EditCode"));
  FEditMotDePasse = new TKvbsSkinEdit(this);
  FEditMotDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
  FEditMotDePasse->setEchoMode(QLineEdit::Password);
  grille->addWidget(FLabelCode, 0, 0);
  grille->addWidget(FEditCode, 0, 1);
  grille->addWidget(FLabelMotDePasse, 1, 0);
  grille->addWidget(FEditMotDePasse, 1, 1);
  fiche->addLayout(grille);
  fiche->addStretch(1);
  auto* boutons = new QHBoxLayout;
  FBtnAnnuler = Bouton(this, "BtnAnnuler", EcranLicenceServeur_RS_Annuler);
  FBtnAnnuler->SetCancel(true);
  FBtnValider = Bouton(this, "BtnValider", EcranLicenceServeur_RS_Valider);
  FBtnValider->SetDefault(true);
  boutons->addStretch(1);
  boutons->addWidget(FBtnValider);
  boutons->addWidget(FBtnAnnuler);
  fiche->addLayout(boutons);
  FBtnValider->OnClick = [this](QWidget*) { Valider(); };
  FBtnAnnuler->OnClick = [this](QWidget*) { Annuler(); };
  resize(340, 130);
}

void TEcranLicenceServeur::Afficher() {
  FValidee = false;
  FEditCode->clear();
  FEditMotDePasse->clear();
  show();
  raise();
  FEditCode->setFocus();
}

void TEcranLicenceServeur::SetActif(bool AActif) {
  setEnabled(AActif);
  FBtnValider->setEnabled(AActif);
}

void TEcranLicenceServeur::Valider() {
  if (!FBtnValider->isEnabled()) return;
  FInformations.SetLogin2(TypeLoginChiffre::De(FEditCode->text().toStdString()));
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Affecter(FEditMotDePasse->text().toStdString());
  FInformations.SetMotDePasse2(motDePasse);
  FEditMotDePasse->clear();
  FValidee = true;
  FMachine.SetEtat(EHS_LoginSaisi);
  hide();
}

void TEcranLicenceServeur::Annuler() { hide(); }

void TEcranLicenceServeur::hideEvent(QHideEvent* AEvent) {
  TKvSkinFormArrondie::hideEvent(AEvent);
  // Closed or hidden while the identification is awaited: the search suspended.
  if (!FValidee && FMachine.GetEtat() == EHS_EnCoursDeSaisieDuLogin) FMachine.SetEtat(EHS_SuspendreRecherche);
  FValidee = false;
}

}  // namespace korvo
