#include "ServeurGraphique/Ecrans/EcrMotDePasse.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <memory>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvLabelVerrMaj.h"
#include "Librairies/DialoguesKorvo/KvbsSkinBoxCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

namespace korvo {

namespace {

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }
QString Libelle(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine) + " :"); }

void Erreur(const TChaineRessource& AChaine) {
  AfficherMessageSimple(true, LireChaine(AChaine), LireChaine(EcrMotDePasse_RS_Titre), GenreMessageInformation,
                        BoutonFermer);
}

}  // namespace

TEcranMotDePasse::TEcranMotDePasse(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("EcranMotDePasse"));
  SetCaption(Q(EcrMotDePasse_RS_Titre));
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(10, 8, 10, 8);
  auto* grille = new QGridLayout;
  grille->setHorizontalSpacing(8);
  grille->setVerticalSpacing(4);
  const auto ligne = [&](int ARang, QLabel*& ALabel, const TChaineRessource& ATexte, QLineEdit* AEdit,
                         const char* ANom) {
    ALabel = new QLabel(Libelle(ATexte), this);
    AEdit->setObjectName(QString::fromLatin1(ANom));
    AEdit->setFixedWidth(160);
    grille->addWidget(ALabel, ARang, 0);
    grille->addWidget(AEdit, ARang, 1);
    AEdit->installEventFilter(this);
  };
  FUserName = new TKvbsSkinEdit(this);
  FOldPassword = new TKvbsSkinPasswordEdit(this);
  FNewPassword = new TKvbsSkinPasswordEdit(this);
  FConfirmation = new TKvbsSkinPasswordEdit(this);
  ligne(0, FLabelCode, EcrMotDePasse_RS_CodeUtilisateur, FUserName, "PUserName");
  ligne(1, FLabelAncien, EcrMotDePasse_RS_AncienMotDePasse, FOldPassword, "POldPassword");
  ligne(2, FLabelNouveau, EcrMotDePasse_RS_NouveauMotDePasse, FNewPassword, "PNewPassword");
  ligne(3, FLabelConfirmation, EcrMotDePasse_RS_Confirmation, FConfirmation, "PConfirmation");
  fiche->addLayout(grille);
  FVerrMaj = new TKvLabelVerrMaj(this);
  FVerrMaj->setObjectName(QStringLiteral("LabelVerrMaj"));
  FVerrMaj->Dimensionner();
  FVerrMaj->setFixedHeight(FVerrMaj->height());
  QSizePolicy politique = FVerrMaj->sizePolicy();
  politique.setRetainSizeWhenHidden(true);
  FVerrMaj->setSizePolicy(politique);
  fiche->addWidget(FVerrMaj);
  auto* boutons = new QHBoxLayout;
  FAnnuler = new TKvbsSkinButton(this);
  FAnnuler->setObjectName(QStringLiteral("BAnnuler"));
  FAnnuler->SetCaption(Q(EcrMotDePasse_RS_Annuler));
  FAnnuler->SetCancel(true);
  FAnnuler->setFixedSize(75, 25);
  FValider = new TKvbsSkinButton(this);
  FValider->setObjectName(QStringLiteral("BValider"));
  FValider->SetCaption(Q(EcrMotDePasse_RS_Valider));
  FValider->setFixedSize(75, 25);
  FValider->setEnabled(false);
  boutons->addStretch(1);
  boutons->addWidget(FAnnuler);
  boutons->addWidget(FValider);
  fiche->addLayout(boutons);
  FAnnuler->OnClick = [this](QWidget*) { Fermer(mrCancel); };
  FValider->OnClick = [this](QWidget*) { BValiderClick(); };
  for (QLineEdit* e : {static_cast<QLineEdit*>(FUserName), static_cast<QLineEdit*>(FOldPassword),
                       static_cast<QLineEdit*>(FNewPassword), static_cast<QLineEdit*>(FConfirmation)})
    QObject::connect(e, &QLineEdit::textChanged, this, [this] { MettreAJourBoutons(); });
  resize(300, 170);
}

int32_t TEcranMotDePasse::Executer() {
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  if (!AttendreFermeture(this, FResultat)) return mrCancel;
  hide();
  return FResultat == 0 ? mrCancel : FResultat;
}

void TEcranMotDePasse::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  close();
}

void TEcranMotDePasse::showEvent(QShowEvent* AEvent) {
  TKvSkinFormArrondie::showEvent(AEvent);
  FUserName->clear();
  FOldPassword->clear();
  FNewPassword->clear();
  FConfirmation->clear();
  FUtilisateur = 0;
  FEssais.Reinitialiser();
  MettreAJourBoutons();
  FVerrMaj->MettreAJourVisibilite();
  if (QLayout* l = layout()) {
    l->activate();
    resize(std::max(width(), l->minimumSize().width()), std::max(height(), l->minimumSize().height()));
  }
  if (QWidget* capture = QWidget::mouseGrabber()) capture->releaseMouse();
  FUserName->setFocus(Qt::OtherFocusReason);
}

void TEcranMotDePasse::closeEvent(QCloseEvent* AEvent) {
  if (FResultat == 0) FResultat = mrCancel;
  TKvSkinFormArrondie::closeEvent(AEvent);
}

bool TEcranMotDePasse::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(AEvent)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      if (AObjet == FUserName)
        ValiderCode();
      else if (AObjet == FOldPassword)
        ValiderAncien();
      else if (AObjet == FNewPassword)
        ValiderNouveau();
      else if (AObjet == FConfirmation)
        ValiderConfirmation();
      return true;
    }
    if (touche == Qt::Key_CapsLock) FVerrMaj->MettreAJourVisibilite();
  }
  return TKvSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void TEcranMotDePasse::MettreAJourBoutons() {
  FValider->setEnabled(ValidationMotDePassePossible(FUserName->text().toStdString(), FNewPassword->text().toStdString(),
                                                    FConfirmation->text().toStdString()));
}

bool TEcranMotDePasse::ControlerIdentite() {
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  const TVerdictIdentite verdict = utilisateurs ? VerifierIdentite(*utilisateurs, FUserName->text().toStdString(),
                                                                   FOldPassword->text().toStdString(), FUtilisateur)
                                                : TVerdictIdentite::Refuse;
  switch (verdict) {
    case TVerdictIdentite::Accepte:
      return true;
    case TVerdictIdentite::NonModifiable:
      Erreur(EcrMotDePasse_RS_NonModifiable);
      Fermer(mrCancel);
      return false;
    case TVerdictIdentite::Refuse:
      break;
  }
  FOldPassword->clear();
  Erreur(EcrMotDePasse_RS_IdentifiantIncorrect);
  if (FEssais.Echouer())
    Fermer(mrCancel);
  else
    FOldPassword->setFocus(Qt::OtherFocusReason);
  return false;
}

void TEcranMotDePasse::ValiderCode() { FOldPassword->setFocus(Qt::OtherFocusReason); }

void TEcranMotDePasse::ValiderAncien() {
  if (ControlerIdentite()) FNewPassword->setFocus(Qt::OtherFocusReason);
}

void TEcranMotDePasse::ValiderNouveau() { FConfirmation->setFocus(Qt::OtherFocusReason); }

void TEcranMotDePasse::ValiderConfirmation() {
  if (FValider->isEnabled())
    BValiderClick();
  else
    Erreur(EcrMotDePasse_RS_ConfirmationIncorrecte);
}

void TEcranMotDePasse::BValiderClick() {
  if (FNewPassword->text() != FConfirmation->text()) {
    Erreur(EcrMotDePasse_RS_ConfirmationIncorrecte);
    return;
  }
  if (!ControlerIdentite()) return;
  // Only the verifier of the new password leaves the dialog.
  TypeMotDePasseChiffre nouveau;
  nouveau.AffecterVerificateur(FNewPassword->text().toStdString());
  if (ModifierMotDePasseUtilisateur(FUtilisateur, nouveau, true)) Fermer(mrOk);
}

bool EditerMotDePasse(QWidget* AOwner) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    JournaliserEchec("Application", LireChaine(EcrMotDePasse_RS_Titre), "aucun affichage",
                     TGraviteEchec::Avertissement);
    return false;
  }
  std::unique_ptr<TEcranMotDePasse> fiche = CreerFicheSkinneeDe<TEcranMotDePasse>(
      AOwner, 1, [](QWidget* AProprietaire) { return new TEcranMotDePasse(AProprietaire); });
  return fiche && fiche->Executer() == mrOk;
}

}  // namespace korvo
