#include "Librairies/DialoguesKorvo/KvFormArrondie.h"

#include <QtCore/QMetaObject>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <cmath>

#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/I_MonsieurFiche.h"

namespace korvo {
namespace {

constexpr int kBandeRedimension = 8;
constexpr int kMargeTitre = 4;

TKvCustomPanelTitre* TitreParDefaut(QWidget* AForm) {
  auto* titre = new TKvPanelTitre(AForm);
  QFont police(QStringLiteral("Arial"), 9);
  police.setBold(true);
  titre->setFont(police);
  QPalette palette = titre->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  titre->setPalette(palette);
  titre->SetCouleur(JeuCouleursSouris().CouleurFoncee);
  return titre;
}

}  // namespace

TKvCustomFormArrondie::TKvCustomFormArrondie(QWidget* AOwner, const TCreateurTitre& ACreerPanelTitre)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint), FArrondi(this) {
  SetRayonCourbure(8);
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetMAJRegion(true);
  SetBordure(true);
  SetLargeurBordure(2);
  GetCouleurBordure()->SetCouleurActive(JeuCouleursSouris().CouleurFoncee);
  setAttribute(Qt::WA_TranslucentBackground, false);
  setMouseTracking(true);

  FTitre = ACreerPanelTitre ? ACreerPanelTitre(this) : TitreParDefaut(this);
  FTitre->setParent(this);
  FTitre->setObjectName(QStringLiteral("_BarreDeTitre"));
  FTitre->SetInterne(true);
  FTitre->SetBoutonAide(false);
  FTitre->SetBoutonFermer(true);
  FTitre->SetBoutonMaximiser(false);
  FTitre->SetBoutonConfiguration(false);
  FTitre->SetVertAutoSize(true);
  FTitre->SetVerticalAlignment(TAlignementVertical::taVerticalCenter);
  FTitre->SetBasculeCours(false);
  FTitre->SetParentRayonCourbure(false);
  FTitre->SetParentCoinsArrondis(false);
  FTitre->OnAideClick = [this](QWidget*) { AideTitre(); };
  FTitre->OnFermerClick = [this](QWidget*) { FermerTitre(); };
  FTitre->OnMaximiserClick = [this](QWidget*) { MaximiserTitre(); };
  FTitre->OnConfigurationClick = [this](QWidget*) { ConfigurationTitre(); };
  FTitre->SurHauteurChange = [this](QWidget*, int AAncienne, int ANouvelle) {
    SetMAJRegion(true);
    resize(width(), height() + ANouvelle - AAncienne);
    DisposerTitre();
  };
  FTitre->installEventFilter(this);
  FTitre->show();

  SetCouleur(TKvbsSkinData::VersQColor(JeuCouleursSouris().CouleurLight));
  SetBorderWidth(4);
  resize(424, 211);
  DisposerTitre();
}

TKvCustomFormArrondie::~TKvCustomFormArrondie() = default;

void TKvCustomFormArrondie::SetCouleur(const QColor& ACouleur) {
  FCouleur = ACouleur;
  update();
}

void TKvCustomFormArrondie::SetBorderWidth(int ALargeur) {
  const int plancher =
      static_cast<int>(FArrondi.LargeurBordure()) + static_cast<int>(std::lround(FArrondi.RayonCourbure() * 0.3));
  FBorderWidth = std::max(ALargeur, plancher);
  DisposerTitre();
}

int TKvCustomFormArrondie::HauteurBandeTitre() const {
  return FAvecTitre && FTitre != nullptr ? FTitre->height() + kMargeTitre : 0;
}

void TKvCustomFormArrondie::SetAvecTitre(bool AAvecTitre) {
  if (AAvecTitre == FAvecTitre) return;
  const int client = contentsRect().height();
  FAvecTitre = AAvecTitre;
  FTitre->setVisible(AAvecTitre);
  DisposerTitre();
  resize(width(), client + contentsMargins().top() + contentsMargins().bottom());
  update();
}

void TKvCustomFormArrondie::DisposerTitre() {
  // The contents margins stand for the non-client area: the border on each side, the title band on top.
  setContentsMargins(FBorderWidth, FBorderWidth + HauteurBandeTitre(), FBorderWidth, FBorderWidth);
  if (FTitre == nullptr) return;
  if (FAvecTitre) {
    FTitre->setGeometry(kMargeTitre, kMargeTitre, std::max(0, width() - 2 * kMargeTitre), FTitre->height());
    FTitre->DisposerElements();
  } else {
    FTitre->setGeometry(0, 0, 0, FTitre->height());
  }
  PosterRedessinTitre();
}

QString TKvCustomFormArrondie::Caption() const { return FTitre->Caption(); }

void TKvCustomFormArrondie::SetCaption(const QString& ACaption) {
  FTitre->SetCaption(ACaption);
  setWindowTitle(ACaption);
  PosterRedessinTitre();
}

void TKvCustomFormArrondie::SetAide(bool AValeur) {
  FTitre->SetBoutonAide(AValeur);
  PosterRedessinTitre();
}
void TKvCustomFormArrondie::SetConfiguration(bool AValeur) {
  FTitre->SetBoutonConfiguration(AValeur);
  PosterRedessinTitre();
}
void TKvCustomFormArrondie::SetMaximiser(bool AValeur) {
  FTitre->SetBoutonMaximiser(AValeur);
  PosterRedessinTitre();
}
void TKvCustomFormArrondie::SetFermer(bool AValeur) {
  FTitre->SetBoutonFermer(AValeur);
  PosterRedessinTitre();
}
void TKvCustomFormArrondie::SetImage(const QImage& AImage) {
  FTitre->SetImage(AImage);
  PosterRedessinTitre();
}

TKvFlatBoutonImage* TKvCustomFormArrondie::AjouterBoutonPersoTitre(int APosition, const std::string& ANom) {
  TKvFlatBoutonImage* bouton = FTitre->AjouterBoutonPerso(APosition, ANom);
  PosterRedessinTitre();
  return bouton;
}

void TKvCustomFormArrondie::SupprimerBoutonPersoTitre(const std::string& ANom) {
  FTitre->SupprimerBoutonPerso(ANom);
  PosterRedessinTitre();
}

TKvFlatBoutonImage* TKvCustomFormArrondie::GetBoutonPersoTitre(const std::string& ANom) const {
  return FTitre != nullptr ? FTitre->GetBoutonPerso(ANom) : nullptr;
}

void TKvCustomFormArrondie::SetIdentifiantAide(const std::string& AIdentifiant) {
  FIdentifiantAide = AIdentifiant;
  std::string titre;
  const TRef<IMonsieurFiche> fiche = GetMonsieurFiche();
  if (!AIdentifiant.empty() && fiche) fiche->GetTitreAide(AIdentifiant, titre);
  FTitre->SetHintBoutonAide(QString::fromStdString(titre));
}

bool TKvCustomFormArrondie::DblClickTitreMaximiser() const { return static_cast<bool>(FTitre->OnDblClick); }

void TKvCustomFormArrondie::SetDblClickTitreMaximiser(bool AValeur) {
  if (AValeur)
    FTitre->OnDblClick = [this](QWidget*) { MaximiserTitre(); };
  else
    FTitre->OnDblClick = nullptr;
}

void TKvCustomFormArrondie::AideTitre() {
  const TRef<IMonsieurFiche> fiche = GetMonsieurFiche();
  if (FTitre->BoutonAide() && !FIdentifiantAide.empty() && fiche)
    fiche->AfficherAide(FIdentifiantAide);
  else if (OnBoutonAideTitreClick)
    OnBoutonAideTitreClick(this);
  PosterRedessinTitre();
}

void TKvCustomFormArrondie::FermerTitre() {
  if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
  close();
}

void TKvCustomFormArrondie::MaximiserTitre() {
  if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick(this);
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  else
    setWindowState(windowState() | Qt::WindowMaximized);
  FTitre->AfficherBoutonMaximiser(!(windowState() & Qt::WindowMaximized));
}

void TKvCustomFormArrondie::ConfigurationTitre() {
  if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(this);
  PosterRedessinTitre();
}

void TKvCustomFormArrondie::PosterRedessinTitre() {
  if (FRedessinPoste) return;
  FRedessinPoste = true;
  QMetaObject::invokeMethod(
      this, [this] { DessinerTitre(); }, Qt::QueuedConnection);
}

void TKvCustomFormArrondie::DessinerTitre() {
  FRedessinPoste = false;
  if (!FAvecTitre || FTitre == nullptr) return;
  ++FRedessinsTitre;
  FTitre->AfficherBoutonMaximiser(!(windowState() & Qt::WindowMaximized));
  FTitre->update();
}

QRect TKvCustomFormArrondie::RectPoignee() const {
  const int l = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return QRect(width() - l, height() - l, l, l);
}

int TKvCustomFormArrondie::TestZone(const QPoint& APoint) const {
  if (!rect().contains(APoint)) return kHtNulle;
  int zone = kHtClient;
  if (FAvecTitre && FTitre != nullptr && FTitre->geometry().contains(APoint)) {
    const QWidget* sous = FTitre->childAt(APoint - FTitre->pos());
    zone = sous != nullptr && typeid(*sous) == typeid(TKvFlatBoutonImage) && sous->isVisible() ? kHtBordure : kHtObjet;
  }
  if (!FResizeable) return zone;
  if (RectPoignee().contains(APoint)) return kHtBasDroite;
  // Client coordinates, as the window's frame would give them.
  const int x = APoint.x() - contentsMargins().left();
  const int y = APoint.y() - contentsMargins().top();
  const int v = FAvecTitre && FTitre != nullptr && !FTitre->isHidden() ? 1 : 0;
  const int hTitre = FTitre != nullptr ? FTitre->height() : 0;
  if (std::abs(v * (hTitre + 4) + y - height()) < kBandeRedimension) return kHtBas;
  if (std::abs(x - width()) < kBandeRedimension) return kHtDroite;
  if (std::abs(v * (hTitre + 8) + y) < kBandeRedimension) return kHtHaut;
  if (std::abs(x) < kBandeRedimension) return kHtGauche;
  return zone;
}

void TKvCustomFormArrondie::DemanderSysteme(int AZone) {
  if (SurDemandeSysteme) SurDemandeSysteme(AZone);
  QWindow* fenetre = windowHandle();
  if (fenetre == nullptr) return;
  switch (AZone) {
    case kHtObjet:
      fenetre->startSystemMove();
      break;
    case kHtBasDroite:
      fenetre->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
      break;
    case kHtBas:
      fenetre->startSystemResize(Qt::BottomEdge);
      break;
    case kHtDroite:
      fenetre->startSystemResize(Qt::RightEdge);
      break;
    case kHtHaut:
      fenetre->startSystemResize(Qt::TopEdge);
      break;
    case kHtGauche:
      fenetre->startSystemResize(Qt::LeftEdge);
      break;
    default:
      break;
  }
}

void TKvCustomFormArrondie::mousePressEvent(QMouseEvent* AEvent) {
  const int zone = TestZone(AEvent->position().toPoint());
  if (AEvent->button() == Qt::LeftButton && zone != kHtClient && zone != kHtNulle && zone != kHtBordure) {
    DemanderSysteme(zone);
    return;
  }
  QWidget::mousePressEvent(AEvent);
}

void TKvCustomFormArrondie::mouseMoveEvent(QMouseEvent* AEvent) {
  switch (TestZone(AEvent->position().toPoint())) {
    case kHtBasDroite:
      setCursor(Qt::SizeFDiagCursor);
      break;
    case kHtBas:
    case kHtHaut:
      setCursor(Qt::SizeVerCursor);
      break;
    case kHtDroite:
    case kHtGauche:
      setCursor(Qt::SizeHorCursor);
      break;
    default:
      unsetCursor();
      break;
  }
  QWidget::mouseMoveEvent(AEvent);
}

bool TKvCustomFormArrondie::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // A press on the title's empty part reaches the form as its own (the title lies in its non-client band).
  if (AObjet == FTitre && AEvenement->type() == QEvent::MouseButtonPress) {
    auto* souris = static_cast<QMouseEvent*>(AEvenement);
    const QPoint p = FTitre->mapTo(this, souris->position().toPoint());
    const int zone = TestZone(p);
    if (souris->button() == Qt::LeftButton && zone != kHtBordure && zone != kHtClient) {
      DemanderSysteme(zone);
      return true;
    }
  }
  return QWidget::eventFilter(AObjet, AEvenement);
}

void TKvCustomFormArrondie::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape) {
    AEvent->accept();
    close();  // the close event may refuse
    return;
  }
  QWidget::keyPressEvent(AEvent);
}

void TKvCustomFormArrondie::paintEvent(QPaintEvent* AEvent) {
  (void)AEvent;
  QPainter p(this);
  p.fillRect(rect(), FCouleur);
  if (FResizeable) {
    // The grip: three diagonal strokes in the bottom-right square, inside the border.
    const QRect grip = RectPoignee().adjusted(0, 0, -FBorderWidth, -FBorderWidth);
    p.setPen(QPen(FCouleur.darker(160), 1));
    for (int i = 1; i <= 3; ++i) p.drawLine(grip.right() - 4 * i, grip.bottom(), grip.right(), grip.bottom() - 4 * i);
  }
  AppliquerArrondis(true, &p, FRegion, rect(), true);
}

void TKvCustomFormArrondie::resizeEvent(QResizeEvent* AEvent) {
  SetMAJRegion(true);
  QWidget::resizeEvent(AEvent);
  DisposerTitre();
  InvalidateNC();
}

int TKvCustomFormArrondie::AjusterAZone(const QRect& AZone) {
  if (width() <= 0 || height() <= 0) return 100;
  const int rw = AZone.width() * 100 / width();
  const int rh = AZone.height() * 100 / height();
  const int r = std::min(rw, rh);
  if (r < 100) resize(width() * r / 100, height() * r / 100);
  return r;
}

void TKvCustomFormArrondie::showEvent(QShowEvent* AEvent) {
  QWidget::showEvent(AEvent);
  if (FAjuste) return;
  FAjuste = true;
  if (const QScreen* ecran = screen()) AjusterAZone(ecran->availableGeometry());
}

void TKvCustomFormArrondie::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() == QEvent::WindowStateChange) PosterRedessinTitre();
}

TKvCustomFormArrondie* TKvCustomFormArrondie::TrouverFicheGlobale(const QString& ANom) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* forme = dynamic_cast<TKvCustomFormArrondie*>(w);
        forme != nullptr && forme->objectName().compare(ANom, Qt::CaseInsensitive) == 0)
      return forme;
  return nullptr;
}

// ---- TKvSkinFormArrondie

TKvSkinFormArrondie::TKvSkinFormArrondie(QWidget* AOwner)
    : TKvWidgetSkinnable<TKvCustomFormArrondie>(AOwner, [](QWidget* AForm) -> TKvCustomPanelTitre* {
        auto* titre = new TKvSkinPanelTitreDlg(AForm);
        QFont police(QStringLiteral("Arial"), 9);
        police.setBold(true);
        titre->setFont(police);
        return titre;
      }) {
  Attachement().SetOnInitialiseSkinData([this](TKvbsSkinData* skin) {
    if (skin == nullptr) return;
    SetCouleur(TKvbsSkinData::VersQColor(skin->SkinJeuxCouleurs().CouleurLight));
    GetCouleurBordure()->SetCouleurActive(skin->SkinJeuxCouleurs().CouleurFoncee);
    if (auto* titre = PanelTitreDlg()) titre->SetKvSkinData(skin);
    if (OnPostInitSkinData) OnPostInitSkinData(skin);
  });
  setMinimumSize(100, 100);
}

TKvSkinPanelTitreDlg* TKvSkinFormArrondie::PanelTitreDlg() const {
  return dynamic_cast<TKvSkinPanelTitreDlg*>(PanelTitre());
}

void TKvSkinFormArrondie::changeEvent(QEvent* AEvent) {
  TKvCustomFormArrondie::changeEvent(AEvent);
  if (AEvent->type() == QEvent::ActivationChange)
    if (auto* titre = PanelTitreDlg(); titre != nullptr && titre->Active() != isActiveWindow()) {
      titre->SetActive(isActiveWindow());
      PosterRedessinTitre();
    }
}

}  // namespace korvo
