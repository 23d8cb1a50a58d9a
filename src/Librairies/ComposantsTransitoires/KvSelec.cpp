#include "Librairies/ComposantsTransitoires/KvSelec.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>
#include <algorithm>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/ComposantsTransitoires/I_ContainerListeSelec.h"
#include "Librairies/ComposantsTransitoires/PlacementSelec.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"

namespace korvo {

// The list's host: the dialog's operations behind the list's interface (the dialog itself is a widget).
class THoteKvSelec : public TObjetInterfacable, public virtual IContainerListeSelec {
 public:
  explicit THoteKvSelec(TKvSelec* ADialogue) : FDialogue(ADialogue) {}
  void SurSelectionModifiee(TModeleListeSelec*) override { FDialogue->SurSelectionModifiee(); }
  void SurValidation(TModeleListeSelec*, TypeEtatValidation AEtat) override { FDialogue->SurValidation(AEtat); }
  void SurModification(TModeleListeSelec*, int32_t, int32_t) override {}
  void SurEdition(TModeleListeSelec*, bool AEnCours) override { FDialogue->SurEdition(AEnCours); }
  void SurRedimensionnement(TModeleListeSelec*, int32_t ALargeur, int32_t AHauteur) override {
    FDialogue->SurRedimensionnement(ALargeur, AHauteur);
  }

 private:
  TKvSelec* FDialogue;
};

namespace {

constexpr int kMarge = 3;
constexpr int kHauteurBoutons = 31;
constexpr int kLargeurBouton = 75;
constexpr int kHauteurBouton = 25;

TRectControle VersRectControle(const QRect& ARect) {
  return {ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
}

TKvbsSkinButton* CreerBouton(QWidget* AParent, const char* ANom) {
  auto* b = new TKvbsSkinButton(AParent);
  b->setObjectName(QString::fromLatin1(ANom));
  b->setFixedSize(kLargeurBouton, kHauteurBouton);
  return b;
}

}  // namespace

TKvSelec::TKvSelec(QWidget* AOwner, const std::string& ATitre, TKvbsSkinData* ASkin, const QRect& AReference)
    : TKvSkinFormArrondie(AOwner), FReference(AReference) {
  if (ASkin) SetKvSkinData(ASkin);
  Construire(ATitre);
}

TKvSelec::TKvSelec(const std::string& ATitre, const QRect& AReference)
    : TKvSkinFormArrondie(nullptr), FReference(AReference) {
  if (TRef<IGestionSkin> gestion = GetGestionSkin())
    if (TKvbsSkinData* skin = gestion->GetSkinData(1)) SetKvSkinData(skin);
  Construire(ATitre);
}

void TKvSelec::Construire(const std::string& ATitre) {
  setObjectName(QStringLiteral("KvSelec"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setMinimumSize(165, 50);
  DefinirTailleClient(233, 226);
  FPanelPrincipal = new TKvSkinPanel(this);
  FPanelPrincipal->setObjectName(QStringLiteral("PanelPrincipal"));
  FTextePanel = new QLabel(FPanelPrincipal);
  FTextePanel->setAlignment(Qt::AlignCenter);
  FTextePanel->setWordWrap(true);
  FTextePanel->hide();
  FPanelBoutons = new QWidget(this);
  FPanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  auto* rangee = new QHBoxLayout(FPanelBoutons);
  rangee->setContentsMargins(0, 3, 0, 3);
  rangee->setSpacing(5);
  rangee->addStretch(1);
  FBoutonCustom = CreerBouton(FPanelBoutons, "BoutonCustom");
  FBoutonFermer = CreerBouton(FPanelBoutons, "BoutonFermer");
  FBoutonValider = CreerBouton(FPanelBoutons, "BoutonValider");
  rangee->addWidget(FBoutonCustom);
  rangee->addWidget(FBoutonFermer);
  rangee->addWidget(FBoutonValider);
  FBoutonCustom->hide();
  FBoutonFermer->SetCaption(QString::fromStdString(LireChaine(KvSelec_RS_Annuler)));
  FBoutonFermer->SetCancel(true);
  FBoutonValider->SetCaption(QString::fromStdString(LireChaine(KvSelec_RS_Valider)));
  FBoutonValider->setEnabled(false);
  FBoutonFermer->OnClick = [this](QWidget*) { BoutonFermerClick(); };
  FBoutonValider->OnClick = [this](QWidget*) { FListe->Proteger([this] { BoutonValiderClick(); }); };
  FBoutonCustom->OnClick = [this](QWidget*) { FListe->Proteger([this] { BoutonCustomClick(); }); };
  for (QWidget* w : {static_cast<QWidget*>(FBoutonCustom), static_cast<QWidget*>(FBoutonFermer),
                     static_cast<QWidget*>(FBoutonValider), static_cast<QWidget*>(FPanelBoutons)})
    w->installEventFilter(this);
  FHote = Creer<THoteKvSelec>(this).release();
  FListe = new TListeSelec(FPanelPrincipal, FHote);
  FListe->move(0, 0);
  SetCaption(QString::fromStdString(ATitre.empty() ? LireChaine(KvSelec_RS_Choix) : ATitre));
  const QRect client = contentsRect();
  FPanelPrincipal->setGeometry(client.left() + kMarge, client.top() + kMarge, client.width() - 2 * kMarge,
                               client.height() - kHauteurBoutons - 3 * kMarge);
  FPanelBoutons->setGeometry(client.left() + kMarge, client.bottom() + 1 - kHauteurBoutons - kMarge,
                             client.width() - 2 * kMarge, kHauteurBoutons);
  resize(minimumWidth(), height());
  if (!FReference.isEmpty())
    move(FReference.left() + FReference.width() + 5, FReference.top() + FReference.height() + 5);
}

TKvSelec::~TKvSelec() {
  if (FFlags & cSelecLibererContenu)
    if (TContenuSelec* c = FListe->DetacherContenu()) c->Liberer();
  delete FListe;
  FListe = nullptr;
  FHote->Liberer();
}

void TKvSelec::DefinirTailleClient(int32_t ALargeur, int32_t AHauteur) {
  const QMargins m = contentsMargins();
  resize(ALargeur + m.left() + m.right(), AHauteur + m.top() + m.bottom());
}

void TKvSelec::SetActionCustom(TypeActionCustom AAction, const std::string& ALibelle) {
  FActionCustom = std::move(AAction);
  FBoutonCustom->SetCaption(QString::fromStdString(ALibelle));
  FBoutonCustom->setVisible(static_cast<bool>(FActionCustom));
}

void TKvSelec::SetTextePanelPrincipal(const std::string& ATexte) {
  FTextePanel->setText(QString::fromStdString(ATexte));
  FTextePanel->setGeometry(FPanelPrincipal->rect());
  FTextePanel->setVisible(!ATexte.empty() && !FListe->isVisible());
}

void TKvSelec::ExecuterSimple(TContenuSelecSimple* AContenu, int32_t ANbElements,
                              TTableauOuvert<int32_t> ASelectionInitiale, int32_t& AResultat, uint8_t AFlags,
                              uint32_t AOptions, TIntegerDynArray& ASelection) {
  FFlags = AFlags & ~(cSelecResteOuverte | cSelecNonBloquante);
  const int32_t client = contentsRect().width();
  FListe->InitialiserSimple(AContenu, ANbElements, ASelectionInitiale, AOptions,
                            client - (width() - client + 2 * kMarge));
  FResultatValider = kResultatSelecOk;
  SetResizeable((FFlags & cSelecRedimensionnable) != 0);
  AResultat = Montrer();
  if (AResultat == kResultatSelecAnnule)
    ASelection.clear();
  else
    ASelection = FListe->GetSelection();
}

void TKvSelec::ExecuterSimple(TContenuSelecSimple* AContenu, int32_t ANbElements,
                              TTableauOuvert<int32_t> ASelectionInitiale, uint8_t AFlags, uint32_t AOptions,
                              TIntegerDynArray& ASelection) {
  int32_t resultat = 0;
  ExecuterSimple(AContenu, ANbElements, ASelectionInitiale, resultat, AFlags, AOptions, ASelection);
}

int32_t TKvSelec::Executer(TContenuSelec* AContenu, uint8_t AFlags, uint32_t AOptions) {
  FInitialisee = false;
  FFlags = AFlags;
  SetResizeable((FFlags & cSelecRedimensionnable) != 0);
  if (!FListe->InitialiserContenu(AContenu, AOptions)) {
    Fermer(kResultatSelecAbandon);
    return kResultatSelecAbandon;
  }
  FInitialisee = true;
  return Montrer();
}

int32_t TKvSelec::Montrer() {
  FResultat = 0;
  const bool modale = (FFlags & cSelecModale) != 0;
  setWindowModality(modale ? Qt::ApplicationModal : Qt::NonModal);
  setAttribute(Qt::WA_DeleteOnClose, !modale && (FFlags & cSelecNonBloquante));
  show();
  if (!modale && (FFlags & cSelecNonBloquante)) return 0;
  if (!AttendreFermeture(this, FResultat)) return kResultatSelecAbandon;
  if (FResultat == 0) return isVisible() ? kResultatSelecAbandon : kResultatSelecAnnule;
  return FResultat;
}

void TKvSelec::Fermer(int32_t AResultat) {
  FResultat = AResultat;
  close();
}

bool TKvSelec::FermeSurDesactivation() const { return (FFlags & (cSelecModale | cSelecResteOuverte)) == 0; }

void TKvSelec::Desactivee() {
  if (FermeSurDesactivation() && FResultat == 0) Fermer(kResultatSelecAnnule);
}

void TKvSelec::SurSelectionModifiee() {
  const bool valide = !FEnEdition && FListe->PeutValider();
  FBoutonValider->setEnabled(valide);
  if (!isVisible()) return;
  if (valide)
    FBoutonValider->setFocus(Qt::OtherFocusReason);
  else
    setFocus(Qt::OtherFocusReason);
}

void TKvSelec::SurValidation(TypeEtatValidation AEtat) {
  if (AEtat == cValidationOk)
    Fermer(kResultatSelecOk);
  else if (AEtat == cValidationAbort)
    Fermer(kResultatSelecAbandon);
}

void TKvSelec::SurEdition(bool AEnCours) {
  FEnEdition = AEnCours;
  FBoutonCustom->setEnabled(!AEnCours);
  FBoutonFermer->setEnabled(!AEnCours);
  FBoutonValider->setEnabled(!AEnCours && FListe->PeutValider());
}

void TKvSelec::SurRedimensionnement(int32_t ALargeur, int32_t AHauteur) {
  const int32_t avant = FListe->height();
  FListe->setGeometry(FListe->x(), FListe->y(), ALargeur, AHauteur);
  if (!FDisposition) Disposer(avant);
  const bool cacher = FListe->NbLignes() == 0 && !FTextePanel->text().isEmpty();
  FListe->setVisible(!cacher);
  FTextePanel->setGeometry(FPanelPrincipal->rect());
  FTextePanel->setVisible(cacher);
}

void TKvSelec::Disposer(int32_t AAncienneHauteurListe) {
  const bool avant = std::exchange(FDisposition, true);
  const auto disposer = [this] {
    const QMargins m = contentsMargins();
    FPanelPrincipal->resize(FListe->size());
    int32_t largeur = FPanelPrincipal->width() + 2 * kMarge;
    const int32_t hauteur = FPanelPrincipal->height() + kHauteurBoutons + 3 * kMarge;
    DefinirTailleClient(largeur, hauteur);
    const QRect client = contentsRect();
    // The window's minimum width wins: the list takes the rest.
    if (client.width() > largeur) {
      largeur = client.width();
      FListe->resize(largeur - 2 * kMarge, FListe->height());
      FPanelPrincipal->resize(FListe->size());
    }
    FPanelPrincipal->move(m.left() + kMarge, m.top() + kMarge);
    FPanelBoutons->setGeometry(m.left() + kMarge, client.bottom() + 1 - kHauteurBoutons - kMarge,
                               client.width() - 2 * kMarge, kHauteurBoutons);
  };
  disposer();
  if (isVisible()) {
    const QRect zone = ZoneTravail();
    int32_t d = y() + height() - (zone.top() + zone.height());
    if (d > 0 && FPlaceeUneFois && FListe->height() - d >= AAncienneHauteurListe) {
      FListe->Ajuster(FListe->height() - d, false);
      disposer();
      d = y() + height() - (zone.top() + zone.height());
    }
    if (d > 0) {
      if (FReference.isEmpty()) FReference = QRect(x() - 6, y() - d - 6, 1, 1);
      PlacerPresDeReference();
    }
    FPlaceeUneFois = true;
  }
  FDisposition = avant;
}

QRect TKvSelec::ZoneTravail() const {
  const QScreen* ecran = screen();
  if (!FReference.isEmpty()) {
    if (QScreen* s = QGuiApplication::screenAt(FReference.bottomRight()))
      ecran = s;
    else if (QScreen* t = QGuiApplication::screenAt(FReference.topLeft()))
      ecran = t;
  }
  return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TKvSelec::PlacerPresDeReference() {
  if (FReference.isEmpty()) return;
  const bool avant = std::exchange(FDisposition, true);
  const TPlacementSelec p =
      PlacerSelecPresDe(VersRectControle(FReference), VersRectControle(ZoneTravail()), width(), height());
  FReference = QRect();
  move(p.Left, p.Top);
  if (p.Hauteur != height()) resize(width(), p.Hauteur);
  FDisposition = avant;
}

void TKvSelec::RedimensionnementDemande(const QSize& ATaille) {
  if (!FInitialisee || FListe->parentWidget() != FPanelPrincipal) return;
  const QRect client = contentsRect();
  const int32_t horizontal = width() - client.width() + 2 * kMarge;
  if (!FListe->RepartirLargeurCadre(ATaille.width() - horizontal)) return;
  FListe->resize(ATaille.width() - horizontal, FListe->height());
  const int32_t hauteur = ATaille.height() + client.height() - height() - (kHauteurBoutons + 3 * kMarge);
  FListe->Ajuster(hauteur, hauteur != FListe->height());
}

void TKvSelec::BoutonFermerClick() { Fermer(kResultatSelecAnnule); }

void TKvSelec::BoutonValiderClick() {
  FListe->Valider();
  if (FResultatValider != 0 && FResultat == 0 && isVisible()) Fermer(FResultatValider);
}

void TKvSelec::BoutonCustomClick() {
  if (!FActionCustom) return;
  const uint8_t r = FActionCustom(VersRectControle(FListe->rect()));
  if ((r == 1 || r == 2) && !FListe->ActualiserContenu(r == 1)) Fermer(kResultatSelecAbandon);
}

void TKvSelec::showEvent(QShowEvent* AEvent) {
  TKvSkinFormArrondie::showEvent(AEvent);
  const bool avant = std::exchange(FDisposition, true);
  int32_t minimum = FBoutonFermer->width() + FBoutonValider->width() + 6;
  if (FBoutonCustom->isVisibleTo(this)) minimum += FBoutonCustom->width() + 9;
  const QMargins m = contentsMargins();
  setMinimumWidth(std::max(165, minimum + m.left() + m.right()));
  FDisposition = avant;
  if (width() < minimumWidth()) Disposer(FListe->height());
  FBoutonValider->setEnabled(!FEnEdition && FListe->PeutValider());
  const bool sansChoix = FListe->AvecOption(cSelecSansSelection) && !FListe->AvecCoches() &&
                         !FListe->AvecOption(cSelecModification) && !FListe->AvecOption(cSelecBoutonCrayon);
  if (sansChoix || FListe->AvecOption(cSelecSansNotification)) {
    FBoutonValider->hide();
    FBoutonFermer->SetCaption(QString::fromStdString(LireChaine(KvSelec_RS_Fermer)));
  }
  if (!FReference.isEmpty()) {
    PlacerPresDeReference();
  } else if (!FPlaceeUneFois) {
    const QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect autour = principale ? principale->frameGeometry() : ZoneTravail();
    move(autour.center() - rect().center());
  }
}

void TKvSelec::hideEvent(QHideEvent* AEvent) {
  TKvSkinFormArrondie::hideEvent(AEvent);
  Desactivee();
}

void TKvSelec::closeEvent(QCloseEvent* AEvent) {
  if (FResultat == 0) FResultat = kResultatSelecAnnule;
  TKvSkinFormArrondie::closeEvent(AEvent);
}

void TKvSelec::changeEvent(QEvent* AEvent) {
  TKvSkinFormArrondie::changeEvent(AEvent);
  if (AEvent->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) Desactivee();
}

void TKvSelec::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  if (!FDisposition && FInitialisee && Resizeable() && isVisible())
    FListe->Proteger([&] { RedimensionnementDemande(AEvent->size()); });
}

void TKvSelec::wheelEvent(QWheelEvent* AEvent) {
  QWidget* vue = FListe->ListeChoix()->Grille()->viewport();
  QWheelEvent copie(vue->mapFromGlobal(AEvent->globalPosition()), AEvent->globalPosition(), AEvent->pixelDelta(),
                    AEvent->angleDelta(), AEvent->buttons(), AEvent->modifiers(), AEvent->phase(), AEvent->inverted());
  QCoreApplication::sendEvent(vue, &copie);
  AEvent->accept();
}

bool TKvSelec::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::KeyPress && !FTransmission) {
    auto* touche = static_cast<QKeyEvent*>(AEvent);
    const QString texte = touche->text();
    QWidget* focus = QApplication::focusWidget();
    const bool saisie = qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
                        qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus);
    const bool liste = focus && (focus == FListe || FListe->isAncestorOf(focus));
    if (!texte.isEmpty() && texte.at(0).isPrint() && !saisie && !liste) {
      // Typing searches the list.
      FTransmission = true;
      QKeyEvent copie(QEvent::KeyPress, touche->key(), touche->modifiers(), texte);
      QCoreApplication::sendEvent(FListe->ListeChoix()->Grille(), &copie);
      FTransmission = false;
      return true;
    }
  }
  return TKvSkinFormArrondie::eventFilter(AObjet, AEvent);
}

}  // namespace korvo
