#include "Librairies/DialoguesKorvo/KvRadioButton.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/KvbsUtils.h"

namespace korvo {

TKvCustomRadioButton::TKvCustomRadioButton(QWidget* AOwner) : TKvCustomCBRB(AOwner) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  QObject::connect(qApp, &QApplication::focusChanged, this,
                   [this](QWidget* AAncien, QWidget* ANouveau) { SurFocus(AAncien, ANouveau); });
  FinCreation();
}

void TKvCustomRadioButton::SurFocus(QWidget* AAncien, QWidget* ANouveau) {
  // Reached by the keyboard (or the mouse) from a control that is not a radio button: checked.
  if (ANouveau != this || AAncien == this || dynamic_cast<TKvCustomRadioButton*>(AAncien)) return;
  Click();
}

void TKvCustomRadioButton::Changer() {
  if (!Checked()) return;
  setFocusPolicy(Qt::StrongFocus);
  if (parentWidget())
    for (QObject* enfant : parentWidget()->children())
      if (auto* autre = dynamic_cast<TKvCustomRadioButton*>(enfant);
          autre && autre != this && autre->FGroupeIndex == FGroupeIndex) {
        autre->SetCheckedSansEvenement(false);
        autre->setFocusPolicy(Qt::ClickFocus);
      }
  if (!EnChargement() && OnClick) OnClick(this);
}

void TKvCustomRadioButton::Basculer() {
  if (!Checked()) SetChecked(true);
  update();
}

TTailleControle TKvCustomRadioButton::Mesure() const {
  if (!WordWrap()) return {LargeurLegende(), HauteurW()};
  const int largeur = width() - kDiametreCercle - 12;
  return {largeur, std::max(HauteurLegendeCoupee(largeur), HauteurW())};
}

void TKvCustomRadioButton::RecalculerTaille() {
  if (!AutoSize()) return update();
  const TTailleControle texte = Mesure();
  const TTailleControle t = TailleBoutonRadio(texte.Largeur, texte.Hauteur);
  if (t != TTailleControle{width(), height()}) resize(t.Largeur, t.Hauteur);
  update();
}

void TKvCustomRadioButton::resizeEvent(QResizeEvent* AEvent) {
  TKvCustomCBRB::resizeEvent(AEvent);
  if (!EnCreation() && !EnChargement()) RecalculerTaille();
}

TGeometrieRadio TKvCustomRadioButton::Geometrie() const { return GeometrieRadio(width(), HauteurW(), DroiteAGauche()); }

TRectControle TKvCustomRadioButton::RectangleFocus() const {
  const TTailleControle texte = Mesure();
  return CadreFocus(width(), height(), TailleBoutonRadio(texte.Largeur, texte.Hauteur), false, DroiteAGauche());
}

void TKvCustomRadioButton::paintEvent(QPaintEvent*) {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter peintre(&image);
    peintre.setFont(font());
    PeindreFond(peintre);
    const TGeometrieRadio g = Geometrie();
    const bool actif = isEnabled();
    const bool rtl = DroiteAGauche();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(actif ? CouleurCadre() : CouleurInactif());
    peintre.setBrush(actif ? QColor(Qt::white) : QColor(Qt::transparent));
    peintre.drawEllipse(QRectF(VersQRect(g.Cercle)).adjusted(0.5, 0.5, -0.5, -0.5));
    if (State() == TCheckBoxState::cbChecked) {
      const QColor marque = actif ? CouleurMarque() : CouleurInactif();
      peintre.setPen(rtl ? QPen(Qt::NoPen) : QPen(marque));
      peintre.setBrush(marque);
      peintre.drawEllipse(QRectF(VersQRect(g.Point)).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    peintre.setRenderHint(QPainter::Antialiasing, false);
    const TTailleControle texte = Mesure();
    const TRectControle legende = rtl ? RectangleLegende(width(), height(), texte.Hauteur, 6, kDiametreCercle + 6)
                                      : RectangleLegende(width(), height(), texte.Hauteur, kDiametreCercle + 6, 6);
    peintre.setPen(actif ? CouleurPolice() : CouleurInactif());
    const int format = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop | Qt::TextShowMnemonic |
                       (WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    peintre.drawText(VersQRect(legende), format, Caption());
    if (DoitDessinerFocus())
      DessinerContourPointille(peintre, VersQRect(RectangleFocus()).adjusted(0, 0, -1, -1), CouleurPolice(), true);
  }
  QPainter ecran(this);
  ecran.drawImage(0, 0, image);
}

}  // namespace korvo
