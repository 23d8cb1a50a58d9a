#include "Librairies/DialoguesKorvo/StyleKorvo.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>

#include "Librairies/DialoguesKorvo/KvSkinnable.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

namespace {

TKvbsSkinData* SkinDe(const QWidget* widget) {
  TKvbsSkinData* skin = nullptr;
  if (!widget || !TOutilSkinnable::ChercherSkinData(const_cast<QWidget*>(widget), skin)) return nullptr;
  return skin;
}

}  // namespace

TStyleKorvo::TStyleKorvo() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TStyleKorvo::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                                const QWidget* AWidget) const {
  TKvbsSkinData* skin = SkinDe(AWidget);
  if (!skin) return QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
  const TJeuxCouleurs& j = skin->SkinJeuxCouleurs();
  const QRectF r = QRectF(AOption->rect).adjusted(0.5, 0.5, -0.5, -0.5);
  switch (AElement) {
    case PE_PanelButtonCommand: {
      const bool enfonce = AOption->state & (State_Sunken | State_On);
      const bool actif = AOption->state & State_Enabled;
      QLinearGradient degrade(r.topLeft(), r.bottomLeft());
      degrade.setColorAt(0, TKvbsSkinData::VersQColor(enfonce ? j.CouleurMoyen1 : j.CouleurLegere));
      degrade.setColorAt(1, TKvbsSkinData::VersQColor(enfonce ? j.CouleurMoyen2 : j.CouleurClaire));
      APainter->save();
      APainter->setRenderHint(QPainter::Antialiasing, true);
      APainter->setBrush(degrade);
      APainter->setPen(TKvbsSkinData::VersQColor(actif ? j.CouleurFoncee : j.CouleurMoyen1));
      APainter->drawRoundedRect(r, 3, 3);
      APainter->restore();
      return;
    }
    case PE_FrameGroupBox:
    case PE_Frame: {
      APainter->save();
      APainter->setPen(TKvbsSkinData::VersQColor(j.CouleurMoyen1));
      APainter->setBrush(Qt::NoBrush);
      APainter->drawRoundedRect(r, 2, 2);
      APainter->restore();
      return;
    }
    default:
      return QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
  }
}

}  // namespace korvo
