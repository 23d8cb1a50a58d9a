#include "Librairies/DialoguesKorvo/KvCheckBox.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QTabWidget>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/KvbsUtils.h"

namespace korvo {

TKvCustomCBRB::TKvCustomCBRB(QWidget* AOwner) : QWidget(AOwner) {
  const TJeuxCouleurs& gris = JeuCouleurs(kJeuCouleursGris);
  FCouleurMarque = TKvbsSkinData::VersQColor(gris.CouleurFoncee);
  FCouleurCadre = TKvbsSkinData::VersQColor(gris.CouleurMoyen1);
  FCouleurInactif = FCouleurCadre;
  FCouleurCasePressee = FCouleurCadre;
  FColor = TKvbsSkinData::VersQColor(gris.CouleurLight);
  resize(93, 17);
  setFocusPolicy(Qt::StrongFocus);
  setFont(QFont(QStringLiteral("Arial"), 8));
}

TKvCustomCBRB::~TKvCustomCBRB() { FDestruction = true; }

void TKvCustomCBRB::StockerEtat(TCheckBoxState AEtat) {
  FState = AEtat;
  FChecked = AEtat == TCheckBoxState::cbChecked;
}

void TKvCustomCBRB::SetChecked(bool AValeur) {
  if (AValeur == FChecked && FState != TCheckBoxState::cbGrayed) return;
  StockerEtat(AValeur ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
  update();
  Changer();
}

void TKvCustomCBRB::SetCheckedSansEvenement(bool AValeur) {
  if (AValeur == FChecked && FState != TCheckBoxState::cbGrayed) return;
  StockerEtat(AValeur ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
  update();
}

void TKvCustomCBRB::SetState(TCheckBoxState AValeur) {
  if (FDestruction) return;
  StockerEtat(AValeur);
  update();
  Changer();
}

void TKvCustomCBRB::SetAutoSize(bool AValeur) {
  FAutoSize = AValeur;
  if (!FEnChargement && !FEnCreation) RecalculerTaille();
}

void TKvCustomCBRB::SetWordWrap(bool AValeur) {
  if (AValeur == FWordWrap) return;
  FWordWrap = AValeur;
  if (!FEnChargement && !FEnCreation) RecalculerTaille();
}

void TKvCustomCBRB::SetCaption(const QString& AValeur) {
  if (FDestruction) return;
  FCaption = AValeur;
  ReprendreRaccourci();
  if (!FEnChargement && !FEnCreation) RecalculerTaille();
  update();
}

void TKvCustomCBRB::ReprendreRaccourci() {
  if (FRaccourci != 0) releaseShortcut(FRaccourci);
  FRaccourci = 0;
  const QKeySequence mnemonique = QKeySequence::mnemonic(FCaption);
  if (!mnemonique.isEmpty()) FRaccourci = grabShortcut(mnemonique);
}

void TKvCustomCBRB::SetTransparent(bool AValeur) {
  FTransparent = AValeur;
  update();
}

void TKvCustomCBRB::SetParentColor(bool AValeur) {
  FParentColor = AValeur;
  update();
}

void TKvCustomCBRB::SetColor(const QColor& AValeur) {
  FColor = AValeur;
  FParentColor = false;
  update();
}

void TKvCustomCBRB::SetCouleurPolice(const QColor& AValeur) {
  FCouleurPolice = AValeur;
  update();
}

void TKvCustomCBRB::SetCouleurMarque(const QColor& AValeur) {
  FCouleurMarque = AValeur;
  update();
}

void TKvCustomCBRB::SetCouleurCasePressee(const QColor& AValeur) {
  FCouleurCasePressee = AValeur;
  update();
}

void TKvCustomCBRB::Loaded() {
  FEnChargement = false;
  RecalculerTaille();
}

void TKvCustomCBRB::Click() { Basculer(); }

bool TKvCustomCBRB::DoitDessinerFocus() const { return focusPolicy() & Qt::TabFocus && hasFocus(); }

int TKvCustomCBRB::HauteurW() const { return QFontMetrics(font()).height(); }

int TKvCustomCBRB::LargeurLegende() const {
  return FCaption.isEmpty() ? 0 : QFontMetrics(font()).horizontalAdvance(QString(FCaption).remove('&'));
}

int TKvCustomCBRB::HauteurLegendeCoupee(int ALargeur) const {
  return QFontMetrics(font())
      .boundingRect(QRect(0, 0, std::max(1, ALargeur), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic, FCaption)
      .height();
}

void TKvCustomCBRB::PeindreFond(QPainter& APeintre) {
  if (FTransparent) {
    // The parent's background and drawing (a tab page's own), whatever holds the control.
    CopierFondParent(APeintre, *this, true);
    return;
  }
  QColor fond = FColor;
  if (FParentColor && parentWidget()) fond = parentWidget()->palette().color(parentWidget()->backgroundRole());
  APeintre.fillRect(rect(), fond);
}

bool TKvCustomCBRB::event(QEvent* AEvent) {
  if (AEvent->type() == QEvent::Shortcut) {
    // The caption's accelerator.
    if (!isEnabled()) return false;
    if (focusPolicy() != Qt::NoFocus && isVisible()) setFocus(Qt::ShortcutFocusReason);
    Click();
    return true;
  }
  return QWidget::event(AEvent);
}

void TKvCustomCBRB::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (FDestruction) return;
  if (AEvent->type() == QEvent::FontChange && !FEnChargement && !FEnCreation) RecalculerTaille();
  if (AEvent->type() == QEvent::EnabledChange || AEvent->type() == QEvent::LayoutDirectionChange) update();
}

void TKvCustomCBRB::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Space || AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) return;
  QWidget::keyPressEvent(AEvent);
}

void TKvCustomCBRB::keyReleaseEvent(QKeyEvent* AEvent) {
  const bool touche =
      AEvent->key() == Qt::Key_Space || AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter;
  if (touche && !AEvent->isAutoRepeat() && AccepteClavier() && hasFocus() && isEnabled()) {
    update();
    Click();
    return;
  }
  QWidget::keyReleaseEvent(AEvent);
}

void TKvCustomCBRB::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton) return QWidget::mousePressEvent(AEvent);
  FSourisEnfoncee = true;
  FClicEnCours = true;
  if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::MouseFocusReason);
  update();
}

void TKvCustomCBRB::mouseReleaseEvent(QMouseEvent* AEvent) {
  FSourisEnfoncee = false;
  update();
  // Qt's share of the release: a left press released inside clicks.
  if (AEvent->button() == Qt::LeftButton && FClicEnCours) {
    FClicEnCours = false;
    if (rect().contains(AEvent->position().toPoint())) Click();
  }
}

void TKvCustomCBRB::focusInEvent(QFocusEvent*) {
  if (!FDestruction) update();
}

void TKvCustomCBRB::focusOutEvent(QFocusEvent*) {
  if (!FDestruction) update();
}

TKvCustomCheckBox::TKvCustomCheckBox(QWidget* AOwner) : TKvCustomCBRB(AOwner) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  FinCreation();
}

void TKvCustomCheckBox::Changer() {
  if (!EnChargement() && OnClick) OnClick(this);
}

void TKvCustomCheckBox::Basculer() {
  if (!isEnabled()) return;
  SetState(EtatSuivant(State(), AllowGrayed()));
  update();
}

void TKvCustomCheckBox::RecalculerTaille() {
  if (!AutoSize()) return;
  const int h = HauteurW();
  const bool vide = Caption().isEmpty();
  if (!WordWrap()) {
    const TTailleControle t = TailleCaseACocher(LargeurLegende(), h, vide);
    resize(t.Largeur, t.Hauteur);
  } else {
    const int hauteurTexte = std::max(HauteurLegendeCoupee(width() - kTailleCase - 14 + (vide ? 12 : 0)), h);
    resize(width(), TailleCaseACocher(0, hauteurTexte, vide).Hauteur);
  }
  update();
}

TGeometrieCase TKvCustomCheckBox::Geometrie() const { return GeometrieCase(width(), HauteurW(), DroiteAGauche()); }

TTailleControle TKvCustomCheckBox::TailleContenu(int ALargeurCoupure) const {
  const bool vide = Caption().isEmpty();
  if (!WordWrap()) return TailleCaseACocher(LargeurLegende(), HauteurW(), vide);
  const int hauteur = std::max(HauteurLegendeCoupee(ALargeurCoupure), HauteurW());
  return TailleCaseACocher(ALargeurCoupure, hauteur, vide);
}

TRectControle TKvCustomCheckBox::RectangleFocus() const {
  return CadreFocus(width(), height(), TailleContenu(width() - kTailleCase - 12), Caption().isEmpty(), DroiteAGauche());
}

void TKvCustomCheckBox::paintEvent(QPaintEvent*) {
  if (FPeintureEnCours) return;
  FPeintureEnCours = true;
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter peintre(&image);
    peintre.setFont(font());
    PeindreFond(peintre);
    const TGeometrieCase g = Geometrie();
    const bool actif = isEnabled();
    peintre.setPen(actif ? CouleurCadre() : CouleurInactif());
    peintre.setBrush(Qt::NoBrush);
    const QRect cadre = VersQRect(g.Cadre);
    peintre.drawRect(cadre.adjusted(0, 0, -1, -1));
    if (SourisEnfoncee())
      peintre.fillRect(VersQRect(g.Interieur), CouleurCasePressee());
    else if (actif)
      peintre.fillRect(VersQRect(g.Interieur), Qt::white);
    const QColor marque = actif ? CouleurMarque() : CouleurInactif();
    if (State() == TCheckBoxState::cbChecked) {
      peintre.fillRect(VersQRect(g.Marque), marque);
    } else if (State() == TCheckBoxState::cbGrayed) {
      peintre.end();
      TKvDessinerObjet::DessinerHachures(image, VersQRect(g.Marque), 3, 1, marque);
      peintre.begin(&image);
      peintre.setFont(font());
    }
    // The caption.
    const int hauteurTexte = WordWrap() ? HauteurLegendeCoupee(width() - kTailleCase - 12) : HauteurW();
    const bool rtl = DroiteAGauche();
    const TRectControle legende = rtl ? RectangleLegende(width(), height(), hauteurTexte, 6, kTailleCase + 6)
                                      : RectangleLegende(width(), height(), hauteurTexte, kTailleCase + 6, 6);
    peintre.setPen(actif ? CouleurPolice() : CouleurInactif());
    const int format = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextShowMnemonic |
                       (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    peintre.drawText(VersQRect(legende), format, Caption());
    if (DoitDessinerFocus())
      DessinerContourPointille(peintre, VersQRect(RectangleFocus()).adjusted(0, 0, -1, -1), CouleurPolice(), true);
  }
  QPainter ecran(this);
  ecran.drawImage(0, 0, image);
  FPeintureEnCours = false;
}

}  // namespace korvo
