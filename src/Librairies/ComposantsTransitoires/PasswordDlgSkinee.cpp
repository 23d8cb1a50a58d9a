#include "Librairies/ComposantsTransitoires/PasswordDlgSkinee.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <memory>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/ComposantsTransitoires/Identification.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvLabelVerrMaj.h"
#include "Librairies/DialoguesKorvo/KvbsSkinBoxCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/Utilisateurs/GestionnaireArticlesInitiauxUTI.h"

namespace korvo {

namespace {

constexpr int kLargeur = 208;
constexpr int kHauteur = 127;

bool AvecAffichage(std::string_view AAction) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
  JournaliserEchec("Application", AAction, "aucun affichage", TGraviteEchec::Avertissement);
  return false;
}

bool AutoLogin() {
  std::string valeur;
  return TCmdLine::ValeurParam("autologin", valeur);
}

std::string TitreConnexion() {
  TRef<IInformationApplication> infos = GetInformationApplication();
  const std::string nom = infos ? infos->GetNomAffichage() : NomAffichageApplication();
  const std::string version = infos ? infos->GetVersion().EnChaine(".") : std::string();
  return Format(Identification_RS_TitreConnexion, {nom, version});
}

}  // namespace

TPasswordDlgSkinee::TPasswordDlgSkinee(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("PasswordDlgSkinee"));
  SetCaption(QString::fromStdString(LireChaine(PasswordDlgSkinee_RS_Titre)));
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(10, 8, 10, 8);
  fiche->setSpacing(2);
  FLabel2 = new QLabel(this);
  FLabel2->setObjectName(QStringLiteral("Label2"));
  FEditLogin = new TKvbsSkinEdit(this);
  FEditLogin->setObjectName(QStringLiteral("EditLogin"));
  QFont gras = FEditLogin->font();
  gras.setBold(true);
  FEditLogin->setFont(gras);
  FLabel1 = new QLabel(this);
  FLabel1->setObjectName(QStringLiteral("Label1"));
  FEditMotDePasse = new TKvbsSkinPasswordEdit(this);
  FEditMotDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
  FVerrMaj = new TKvLabelVerrMaj(this);
  FVerrMaj->setObjectName(QStringLiteral("KvLabelVerrMaj1"));
  // Its place is kept while it is hidden: the dialog does not jump when Caps Lock changes.
  FVerrMaj->Dimensionner();
  FVerrMaj->setFixedHeight(FVerrMaj->height());
  QSizePolicy politique = FVerrMaj->sizePolicy();
  politique.setRetainSizeWhenHidden(true);
  FVerrMaj->setSizePolicy(politique);
  fiche->addWidget(FLabel2);
  fiche->addWidget(FEditLogin);
  fiche->addWidget(FLabel1);
  fiche->addWidget(FEditMotDePasse);
  fiche->addWidget(FVerrMaj);
  fiche->addStretch(1);
  auto* boutons = new QHBoxLayout;
  FCancelBtn = new TKvbsSkinButton(this);
  FCancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  FCancelBtn->SetCancel(true);
  FCancelBtn->setFixedSize(75, 25);
  FOKBtn = new TKvbsSkinButton(this);
  FOKBtn->setObjectName(QStringLiteral("OKBtn"));
  FOKBtn->setFixedSize(75, 25);
  boutons->addStretch(1);
  boutons->addWidget(FCancelBtn);
  boutons->addWidget(FOKBtn);
  fiche->addLayout(boutons);
  FOKBtn->OnClick = [this](QWidget*) { Fermer(1); };
  FCancelBtn->OnClick = [this](QWidget*) { Fermer(2); };
  for (QObject* o : {static_cast<QObject*>(FEditLogin), static_cast<QObject*>(FEditMotDePasse),
                     static_cast<QObject*>(FOKBtn), static_cast<QObject*>(FCancelBtn)})
    o->installEventFilter(this);
  resize(kLargeur, kHauteur);
}

int32_t TPasswordDlgSkinee::Executer() {
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  if (!AttendreFermeture(this, FResultat)) return 2;
  hide();
  return FResultat == 0 ? 2 : FResultat;
}

void TPasswordDlgSkinee::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  close();
}

void TPasswordDlgSkinee::showEvent(QShowEvent* AEvent) {
  TKvSkinFormArrondie::showEvent(AEvent);
  FLabel2->setText(QString::fromStdString(LireChaine(PasswordDlgSkinee_RS_Login) + " :"));
  FLabel1->setText(QString::fromStdString(LireChaine(PasswordDlgSkinee_RS_MotDePasse) + " :"));
  FOKBtn->SetCaption(QString::fromStdString(LireChaine(PasswordDlgSkinee_RS_Valider)));
  FCancelBtn->SetCaption(QString::fromStdString(LireChaine(PasswordDlgSkinee_RS_Annuler)));
  FEditLogin->setMaxLength(kLongueurLoginMax);
  FEditMotDePasse->clear();
  FVerrMaj->MettreAJourVisibilite();
  // The client area of 208 x 127, or what the fields and the warning need under the title.
  if (QLayout* l = layout()) {
    l->activate();
    resize(kLargeur, std::max(kHauteur, l->minimumSize().height()));
  }
  // A mouse capture left over from the click that opened the dialog is released before the focus moves.
  if (QWidget* capture = QWidget::mouseGrabber()) capture->releaseMouse();
  QWidget* cible =
      FCible ? FCible
             : (FEditLogin->isEnabled() ? static_cast<QWidget*>(FEditLogin) : static_cast<QWidget*>(FEditMotDePasse));
  cible->setFocus(Qt::OtherFocusReason);
}

void TPasswordDlgSkinee::closeEvent(QCloseEvent* AEvent) {
  if (FResultat == 0) FResultat = 2;
  TKvSkinFormArrondie::closeEvent(AEvent);
}

bool TPasswordDlgSkinee::eventFilter(QObject* AObjet, QEvent* AEvent) {
  const bool champ = AObjet == FEditLogin || AObjet == FEditMotDePasse;
  if (champ && AEvent->type() == QEvent::KeyPress) {
    const auto* touche = static_cast<QKeyEvent*>(AEvent);
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
      // Enter moves on and never closes the dialog.
      if (AObjet == FEditLogin)
        FEditMotDePasse->setFocus(Qt::TabFocusReason);
      else
        FOKBtn->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  if ((AObjet == FOKBtn || AObjet == FCancelBtn) && AEvent->type() == QEvent::MouseButtonPress)
    TerminerSaisieEnCours(false);
  return TKvSkinFormArrondie::eventFilter(AObjet, AEvent);
}

uint32_t Identifier(const std::string& ATitre, const std::string& ALogin, bool ASansControleAcces, bool AMemoriser,
                    bool ALoginFige, uint32_t& AUtilisateur, const std::string& AMotDePasse) {
  AUtilisateur = 0;
  if (!AvecAffichage("Identification d'un utilisateur")) return 0;
  QWidget* forme = nullptr;
  if (TRef<IGestionSkin> gestion = GetGestionSkin())
    gestion->CreerForm([](QWidget* AOwner) { return new TPasswordDlgSkinee(AOwner); }, forme);
  std::unique_ptr<TPasswordDlgSkinee> dialogue(forme ? static_cast<TPasswordDlgSkinee*>(forme)
                                                     : new TPasswordDlgSkinee());
  dialogue->SetCaption(QString::fromStdString(ATitre.empty() ? TitreConnexion() : ATitre));
  if (const QScreen* ecran = dialogue->screen())
    dialogue->move(ecran->availableGeometry().center() - QPoint(kLargeur / 2, kHauteur / 2));
  dialogue->EditLogin()->setEnabled(!ALoginFige);
  dialogue->SetCibleFocus(ALoginFige ? static_cast<QWidget*>(dialogue->EditMotDePasse())
                                     : static_cast<QWidget*>(dialogue->EditLogin()));
  TSaisieIdentification initiale;
  initiale.Login = ALogin.empty() ? DernierLoginUtilise().ValeurEnClair() : ALogin;
  initiale.MotDePasse = AMotDePasse;
  dialogue->EditLogin()->setText(QString::fromStdString(initiale.Login));
  TPasswordDlgSkinee* d = dialogue.get();
  const auto saisir = [d](TSaisieIdentification& ASaisie) {
    if (d->Executer() != 1) return false;
    ASaisie.Login = d->EditLogin()->text().toStdString();
    ASaisie.MotDePasse = d->EditMotDePasse()->text().toStdString();
    d->EditMotDePasse()->clear();
    return true;
  };
  const uint32_t ident =
      BoucleIdentification(std::move(initiale), ASansControleAcces, AMemoriser, AutoLogin(), saisir, AUtilisateur);
  dialogue->EditMotDePasse()->clear();
  return ident;
}

bool ConfirmerIdentite(const std::string& APlanning, uint8_t AGenre, bool AMemoriser, uint32_t& AUtilisateur) {
  AUtilisateur = 0;
  if (!AvecAffichage("Confirmation d'identité")) return false;
  const std::string login = AGenre == 0 ? kLoginSuperviseur : "";
  if (Identifier(LireChaine(Identification_RS_TitreConfirmation), login, true, AMemoriser, AGenre == 0, AUtilisateur) ==
      0)
    return false;
  return DroitsConfirmation(AUtilisateur, APlanning, AGenre);
}

}  // namespace korvo
