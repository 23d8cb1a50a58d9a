#include "Librairies/DialoguesKorvo/KvHint.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

#include "Librairies/DialoguesKorvo/KvArrondi.h"

namespace korvo {
namespace {

template <class T>
THintClasse ClasseDe(const char* ANom) {
  static const TClasseHint classe{ANom, []() -> TKvHint* { return new T(); }};
  return &classe;
}

TRectHint VersRectHint(const QRect& ARect) {
  return {ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
}

QRect VersQRect(const TRectHint& ARect) { return QRect(ARect.Left, ARect.Top, ARect.Largeur(), ARect.Hauteur()); }

void DessinerContour(QPainter& ACanvas, const TRegionKorvo& ARegion) {
  const TRegionKorvo contour = TKvCustomArrondi::Contour(ARegion, 1);
  for (const auto& [y, spans] : contour.Rangees())
    for (const auto& [debut, fin] : spans) ACanvas.fillRect(QRect(debut, y, fin - debut, 1), Qt::black);
}

// The standard hiding events, the keyboard's excepted.
bool EstMessageSourisOuCommande(QEvent::Type AType) {
  switch (AType) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::ApplicationStateChange:
    case QEvent::Shortcut:
      return true;
    default:
      return false;
  }
}

bool EstMessageClavier(QEvent::Type AType) {
  return AType == QEvent::KeyPress || AType == QEvent::KeyRelease || AType == QEvent::ShortcutOverride;
}

}  // namespace

// ---- THintManager

THintManager::THintManager()
    : FAssociationObjetHint(CreerRef<TAssociationObjetHint>()),
      FAssociationClasseHint(CreerRef<TAssociationClasseHint>()) {}

THintManager::~THintManager() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void THintManager::AjouterAssociationObjetHint(const QObject* AObject, THintClasse AClasse) {
  FAssociationObjetHint->SetValeur(AObject, AClasse);
}

void THintManager::SupprimerAssociationObjetHint(const QObject* AObject) {
  FAssociationObjetHint->SetValeur(AObject, FAssociationObjetHint->ValeurNulle());
}

void THintManager::OnShowHint(QString& AHintStr, bool& ACanShow, THintInfo& AHintInfo) {
  (void)ACanShow;
  if (AHintStr.isEmpty()) return;
  THintClasse classe = FAssociationObjetHint->GetValeur(AHintInfo.HintControl);
  if (classe == nullptr && AHintInfo.HintControl != nullptr)
    classe = FAssociationClasseHint->GetValeur(&typeid(*AHintInfo.HintControl));
  AHintInfo.HintWindowClass = classe != nullptr ? classe : FDefautTypeHint;
  AHintInfo.HintData = std::make_unique<TKvHintData>(TKvHintData{FHintPropriete, AHintInfo.HintControl});
}

void THintManager::Installer() { qApp->installEventFilter(this); }

void THintManager::CacherHint() { FHintCourant.reset(); }

bool THintManager::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() != QEvent::ToolTip || !AObjet->isWidgetType()) return false;
  auto* controle = static_cast<QWidget*>(AObjet);
  const auto* aide = static_cast<QHelpEvent*>(AEvenement);
  QString texte = controle->toolTip();
  bool peutMontrer = true;
  THintInfo info;
  info.HintControl = controle;
  info.HintPos = aide->globalPos() + QPoint(0, 16);
  const QScreen* ecran = controle->screen();
  info.HintMaxWidth = ecran != nullptr ? ecran->availableGeometry().width() : 640;
  OnShowHint(texte, peutMontrer, info);
  // Qt's own tooltip for the platform's class; nothing when the text is empty or the hint refused.
  if (texte.isEmpty() || !peutMontrer || info.HintWindowClass == nullptr) {
    CacherHint();
    return texte.isEmpty() || !peutMontrer;
  }
  QToolTip::hideText();
  FHintCourant.reset(info.HintWindowClass->Creer());
  QRect rect = FHintCourant->CalcHintRect(info.HintMaxWidth, texte);
  rect.moveTopLeft(info.HintPos);
  FHintCourant->ActivateHintData(rect, texte, std::move(info.HintData));
  return true;
}

// ---- TKvHint

TKvHint::TKvHint() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  FCouleur = QToolTip::palette().color(QPalette::ToolTipBase);
}

TKvHint::~TKvHint() { ReleaseHandle(); }

THintClasse TKvHint::Classe() { return ClasseDe<TKvHint>("TKvHint"); }

void TKvHint::SetCouleur(const QColor& ACouleur) {
  FCouleur = ACouleur;
  update();
}

QRect TKvHint::RectStandard(const QWidget& AFenetre, int AMaxWidth, const QString& AHint) {
  const QRect texte =
      AFenetre.fontMetrics().boundingRect(QRect(0, 0, std::max(1, AMaxWidth), 0), Qt::TextWordWrap, AHint);
  return QRect(0, 0, texte.width() + 6, texte.height() + 2);
}

QRect TKvHint::CalcHintRect(int AMaxWidth, const QString& AHint) const { return RectStandard(*this, AMaxWidth, AHint); }

void TKvHint::ActivateHint(const QRect& ARect, const QString& AHint) {
  FTexte = AHint;
  setGeometry(ARect);
  if (!FSurveille && qApp != nullptr) {
    qApp->installEventFilter(this);
    FSurveille = true;
  }
  show();
  update();
}

void TKvHint::ActivateHintData(const QRect& ARect, const QString& AHint, std::unique_ptr<TKvHintData> AData) {
  ActivateHint(ARect, AHint);
  if (AData) FProprietes = AData->Proprietes;
}

bool TKvHint::IsHintMsg(const QEvent& AEvenement) const {
  const QEvent::Type type = AEvenement.type();
  if (!FProprietes || FProprietes->SensibleClavier) return EstMessageClavier(type) || EstMessageSourisOuCommande(type);
  return EstMessageSourisOuCommande(type);
}

bool TKvHint::ShouldHideHint() const {
  return QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void TKvHint::ReleaseHandle() {
  if (FSurveille && qApp != nullptr) qApp->removeEventFilter(this);
  FSurveille = false;
  hide();
}

bool TKvHint::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  (void)AObjet;
  if (isVisible() && IsHintMsg(*AEvenement) && ShouldHideHint()) ReleaseHandle();
  return false;
}

void TKvHint::paintEvent(QPaintEvent* AEvent) {
  (void)AEvent;
  QPainter p(this);
  p.fillRect(rect(), FCouleur);
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setPen(QToolTip::palette().color(QPalette::ToolTipText));
  p.drawText(rect().adjusted(3, 1, -3, -1), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, FTexte);
}

// ---- TKvHintSansAnimation

THintClasse TKvHintSansAnimation::Classe() { return ClasseDe<TKvHintSansAnimation>("TKvHintSansAnimation"); }

void TKvHintSansAnimation::ActivateHint(const QRect& ARect, const QString& AHint) {
  const bool animation = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
  if (animation) QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
  TKvHint::ActivateHint(ARect, AHint);
  if (animation) QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
}

// ---- TKvHintBulle

TKvHintBulle::TKvHintBulle() = default;

THintClasse TKvHintBulle::Classe() { return ClasseDe<TKvHintBulle>("TKvHintBulle"); }

QRect TKvHintBulle::CalcHintRect(int AMaxWidth, const QString& AHint) const {
  (void)AMaxWidth;
  const QRect standard = RectStandard(*this, kLargeurMaxBulle, AHint);
  TRectHint r = VersRectHint(standard);
  FRayon = AgrandirRectBulle(r);
  return VersQRect(r);
}

void TKvHintBulle::SetOrientation(int AOrientation) {
  FOrientation = AOrientation;
  FMAJRegion = true;
  update();
}

void TKvHintBulle::ActivateHintData(const QRect& ARect, const QString& AHint, std::unique_ptr<TKvHintData> AData) {
  QRect rect = ARect;
  if (AData && AData->HintControl != nullptr) {
    const QWidget* controle = AData->HintControl;
    const QRect ecranControle(controle->mapToGlobal(QPoint(0, 0)), controle->size());
    const QScreen* ecran = QGuiApplication::screenAt(ARect.topLeft());
    if (ecran == nullptr) ecran = controle->screen();
    TRectHint r = VersRectHint(ARect);
    FOrientation = PlacerBulle(VersRectHint(ecranControle), VersRectHint(ecran->availableGeometry()), r);
    rect = VersQRect(r);
  }
  TKvHint::ActivateHintData(rect, AHint, std::move(AData));
}

void TKvHintBulle::ActivateHint(const QRect& ARect, const QString& AHint) {
  FMAJRegion = true;
  TKvHintSansAnimation::ActivateHint(ARect, AHint);
  ConstruireRegion();
}

void TKvHintBulle::ConstruireRegion() {
  if (!FMAJRegion) return;
  FRegion = RegionBulle(width(), height(), FRayon, FOrientation);
  setMask(FRegion.VersQRegion());
  FMAJRegion = false;
}

void TKvHintBulle::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  FMAJRegion = true;
}

void TKvHintBulle::paintEvent(QPaintEvent* AEvent) {
  (void)AEvent;
  ConstruireRegion();
  QPainter p(this);
  p.fillRect(rect(), FCouleur);
  DessinerContour(p, FRegion);
  const TRectHint t = RectTexteBulle(width(), height(), FRayon, FOrientation);
  p.setPen(QToolTip::palette().color(QPalette::ToolTipText));
  p.drawText(VersQRect(t), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, FTexte);
}

// ---- TKvHintArrondi

TKvHintArrondi::TKvHintArrondi() = default;

THintClasse TKvHintArrondi::Classe() { return ClasseDe<TKvHintArrondi>("TKvHintArrondi"); }

QRect TKvHintArrondi::CalcHintRect(int AMaxWidth, const QString& AHint) const {
  TRectHint r = VersRectHint(RectStandard(*this, AMaxWidth, AHint));
  FRayon = AgrandirRectArrondi(r);
  return VersQRect(r);
}

void TKvHintArrondi::ActivateHint(const QRect& ARect, const QString& AHint) {
  FMAJRegion = true;
  TKvHintSansAnimation::ActivateHint(ARect, AHint);
  ConstruireRegion();
}

void TKvHintArrondi::ConstruireRegion() {
  if (!FMAJRegion) return;
  FRegion = TRegionKorvo::RectangleArrondi(0, 0, width(), height(), 2 * FRayon, 2 * FRayon);
  setMask(FRegion.VersQRegion());
  FMAJRegion = false;
}

void TKvHintArrondi::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  FMAJRegion = true;
}

void TKvHintArrondi::DessinerTexte(QPainter& ACanvas, const QRect& ARect) {
  ACanvas.setPen(QToolTip::palette().color(QPalette::ToolTipText));
  ACanvas.drawText(ARect, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, FTexte);
}

void TKvHintArrondi::paintEvent(QPaintEvent* AEvent) {
  (void)AEvent;
  ConstruireRegion();
  QPainter p(this);
  p.fillRect(rect(), FCouleur);
  DessinerContour(p, FRegion);
  DessinerTexte(p, rect().adjusted(FRayon, 2, -FRayon, -1));
}

// ---- TKvHintArrondiBlanc

THintClasse TKvHintArrondiBlanc::Classe() { return ClasseDe<TKvHintArrondiBlanc>("TKvHintArrondiBlanc"); }

void TKvHintArrondiBlanc::paintEvent(QPaintEvent* AEvent) {
  FCouleur = Qt::white;
  TKvHintArrondi::paintEvent(AEvent);
}

}  // namespace korvo
