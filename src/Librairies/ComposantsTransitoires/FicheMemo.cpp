#include "Librairies/ComposantsTransitoires/FicheMemo.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <memory>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

namespace {

constexpr int kBordure = 8;
constexpr int kHauteurBoutonsMemo = 47;

QSize& Retenue() {
  static QSize taille(539, 155);
  return taille;
}

QFont ArialGras() {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(9);
  police.setBold(true);
  return police;
}

}  // namespace

QSize TFicheMemo::TailleRetenue() { return Retenue(); }

TFicheMemo::TFicheMemo(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("FicheMemo"));
  SetCaption(QString::fromStdString(LireChaine(FicheMemo_RS_Titre)));
  SetResizeable(true);
  SetAide(false);
  SetConfiguration(false);
  SetMaximiser(false);
  SetFermer(true);
  setFont(ArialGras());
  auto* fiche = new QVBoxLayout(this);
  fiche->setContentsMargins(0, 0, 0, 0);
  fiche->setSpacing(0);
  auto* titreEtMemo = new QWidget(this);
  titreEtMemo->setObjectName(QStringLiteral("PanelTitreEtMemo"));
  auto* colonne = new QVBoxLayout(titreEtMemo);
  colonne->setContentsMargins(kBordure, kBordure, kBordure, 0);
  colonne->setSpacing(4);
  FLabelMemo = new QLabel(QString::fromStdString(LireChaine(FicheMemo_RS_Libelle)), titreEtMemo);
  FLabelMemo->setObjectName(QStringLiteral("LabelMemo"));
  colonne->addWidget(FLabelMemo);
  auto* texte = new QHBoxLayout;
  texte->setSpacing(0);
  FMemo = new TKvSkinMemo(titreEtMemo);
  FMemo->setObjectName(QStringLiteral("MemoTexte"));
  FBarre = new TKvbsSkinScrollBar(Qt::Vertical, titreEtMemo);
  FBarre->setObjectName(QStringLiteral("SkinScrollBarMemo"));
  FBarre->SetSkinDataName("vscrollbar");
  FBarre->setFixedWidth(16);
  FBarre->hide();
  FMemo->SetVScrollBar(FBarre);
  texte->addWidget(FMemo, 1);
  texte->addWidget(FBarre);
  colonne->addLayout(texte, 1);
  fiche->addWidget(titreEtMemo, 1);
  FPanelBoutons = new QWidget(this);
  FPanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  FPanelBoutons->setFixedHeight(kHauteurBoutonsMemo);
  auto* rangee = new QHBoxLayout(FPanelBoutons);
  rangee->setContentsMargins(kBordure, kBordure, kBordure, kBordure);
  FLabelRetour = new QLabel(QString::fromStdString(LireChaine(FicheMemo_RS_RetourALaLigne)), FPanelBoutons);
  FLabelRetour->setObjectName(QStringLiteral("LabelRetourALaLigne"));
  FBtnAnnule = new TKvbsSkinButton(FPanelBoutons);
  FBtnAnnule->setObjectName(QStringLiteral("BtnAnnule"));
  FBtnAnnule->SetCaption(QString::fromStdString(LireChaine(FicheMemo_RS_Annuler)));
  FBtnAnnule->SetCancel(true);
  FBtnAnnule->setFixedSize(75, 25);
  FBtnValider = new TKvbsSkinButton(FPanelBoutons);
  FBtnValider->setObjectName(QStringLiteral("BtnValider"));
  FBtnValider->SetCaption(QString::fromStdString(LireChaine(FicheMemo_RS_Valider)));
  FBtnValider->SetDefault(true);
  FBtnValider->setFixedSize(75, 25);
  rangee->addWidget(FLabelRetour);
  rangee->addStretch(1);
  rangee->addWidget(FBtnAnnule);
  rangee->addWidget(FBtnValider);
  fiche->addWidget(FPanelBoutons);
  FBtnValider->OnClick = [this](QWidget*) { Fermer(1); };
  FBtnAnnule->OnClick = [this](QWidget*) { Fermer(2); };
  FMemo->installEventFilter(this);
  QObject::connect(FMemo, &QPlainTextEdit::textChanged, this, [this] { Borner(); });
}

void TFicheMemo::Borner() {
  if (FLongueurMax <= 0) return;
  const int trop = FMemo->document()->characterCount() - 1 - FLongueurMax;
  if (trop <= 0) return;
  // What was just typed beyond the limit goes.
  QTextCursor curseur = FMemo->textCursor();
  const int position = curseur.position();
  curseur.setPosition(std::max(0, position - trop));
  curseur.setPosition(position, QTextCursor::KeepAnchor);
  curseur.removeSelectedText();
  FMemo->setTextCursor(curseur);
}

int32_t TFicheMemo::Executer() {
  FResultat = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  if (!AttendreFermeture(this, FResultat)) return 2;
  return FResultat == 0 ? 2 : FResultat;
}

void TFicheMemo::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  close();
}

void TFicheMemo::showEvent(QShowEvent* AEvent) {
  TKvSkinFormArrondie::showEvent(AEvent);
  resize(Retenue());
  // The memo keeps 40 pixels and the reminder stays whole.
  if (QLayout* l = layout()) l->activate();
  const int hauteur = height() - FMemo->height() + 40;
  const int largeur = FLabelRetour->sizeHint().width() + width() + 2 * kBordure - FPanelBoutons->width();
  setMinimumSize(std::max(0, largeur), std::max(0, hauteur));
  if (FMemo->isEnabled())
    FMemo->setFocus(Qt::OtherFocusReason);
  else
    FBtnAnnule->setFocus(Qt::OtherFocusReason);
}

void TFicheMemo::hideEvent(QHideEvent* AEvent) {
  Retenue() = size();
  TKvSkinFormArrondie::hideEvent(AEvent);
}

void TFicheMemo::closeEvent(QCloseEvent* AEvent) {
  if (FResultat == 0) FResultat = 2;
  TKvSkinFormArrondie::closeEvent(AEvent);
}

bool TFicheMemo::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == FMemo && AEvent->type() == QEvent::KeyPress) {
    const auto* touche = static_cast<QKeyEvent*>(AEvent);
    const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    if (entree && !(touche->modifiers() & Qt::ShiftModifier)) {
      if (FBtnValider->isEnabled()) FBtnValider->ExecuterClic();
      return true;
    }
  }
  return TKvSkinFormArrondie::eventFilter(AObjet, AEvent);
}

bool SaisirMemo(const std::string& ATitre, const std::string& ALibelle, int32_t ALeft, bool AModifiable,
                std::string& ATexte, int32_t ALongueurMax, int32_t ATop) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    JournaliserEchec("Application", "Saisie d'un mémo", "aucun affichage", TGraviteEchec::Avertissement);
    return false;
  }
  QWidget* forme = nullptr;
  if (TRef<IGestionSkin> gestion = GetGestionSkin())
    gestion->CreerForm([](QWidget* AOwner) { return new TFicheMemo(AOwner); }, forme);
  std::unique_ptr<TFicheMemo> fiche(forme ? static_cast<TFicheMemo*>(forme) : new TFicheMemo());
  if (ALeft != 0 || ATop != 0) {
    fiche->move(ALeft, ATop);
  } else {
    const QWidget* principale = QApplication::activeWindow();
    const QRect autour =
        principale ? principale->frameGeometry() : (fiche->screen() ? fiche->screen()->availableGeometry() : QRect());
    const QSize taille = TFicheMemo::TailleRetenue();
    fiche->move(autour.center() - QPoint(taille.width() / 2, taille.height() / 2));
  }
  fiche->MemoTexte()->setEnabled(AModifiable);
  fiche->BtnValider()->setEnabled(AModifiable);
  fiche->SetCaption(QString::fromStdString(ATitre));
  fiche->LabelMemo()->setText(QString::fromStdString(ALibelle));
  fiche->SetLongueurMax(ALongueurMax);
  fiche->MemoTexte()->setPlainText(QString::fromStdString(ATexte));
  const bool valide = fiche->Executer() == 1 && AModifiable;
  if (valide) ATexte = fiche->MemoTexte()->toPlainText().toStdString();
  return valide;
}

}  // namespace korvo
