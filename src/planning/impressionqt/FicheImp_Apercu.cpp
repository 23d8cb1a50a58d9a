#include "planning/impressionqt/FicheImp_Apercu.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>
#include <memory>

#include "Librairies/ComposantsTransitoires/AttenteModale.h"
#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "planning/impression/ConvertisseurUnitesImp.h"
#include "planning/impression/ImpressionUtil.h"
#include "planning/impression/SupOptionsApplicationImpression.h"
#include "planning/impressionqt/ConvertisseurUnitesQt.h"
#include "planning/impressionqt/FicheImp_ApercuConfiguration.h"
#include "planning/impressionqt/ImpressionCible.h"
#include "planning/impressionqt/ImpressionMecanisme.h"
#include "planning/impressionqt/ImpressionPDF.h"

namespace korvo {

namespace {

QString Q(const TChaineRessource& AChaine) { return QString::fromStdString(LireChaine(AChaine)); }

constexpr int kHauteurPalette = 30;
constexpr int kHauteurBas = 36;
constexpr int kLargeurMiniatures = 150;
constexpr int kHauteurEtat = 36;
constexpr int kBouton = 24;

TypeRectangle Rectangle(const QRect& ARect) {
  return {ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
}

// A window as the placement routines see it.
class TPlacementWidget : public IFenetrePlacable {
 public:
  explicit TPlacementWidget(QWidget& AFenetre) : FFenetre(AFenetre) {}
  std::string NomClasse() const override { return "TFicheApercuImp"; }
  bool LirePlacement(TypePlacementFenetre& APlacement) const override {
    APlacement.Maximisee = FFenetre.isMaximized();
    APlacement.Normal = Rectangle(FFenetre.isMaximized() ? FFenetre.normalGeometry() : FFenetre.geometry());
    return true;
  }
  void AppliquerPlacement(const TypePlacementFenetre& APlacement) override {
    const TypeRectangle& r = APlacement.Normal;
    FFenetre.setGeometry(r.Gauche, r.Haut, r.Largeur(), r.Hauteur());
    if (APlacement.Maximisee) FFenetre.setWindowState(FFenetre.windowState() | Qt::WindowMaximized);
  }
  int32_t Largeur() const override { return FFenetre.width(); }
  int32_t Hauteur() const override { return FFenetre.height(); }
  void Deplacer(int32_t AGauche, int32_t AHaut) override { FFenetre.move(AGauche, AHaut); }
  TypeRectangle EcranPrincipal() const override {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? Rectangle(ecran->availableGeometry()) : TypeRectangle{0, 0, 1024, 768};
  }
  TypeRectangle Bureau() const override {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran != nullptr ? Rectangle(ecran->availableVirtualGeometry()) : TypeRectangle{0, 0, 1024, 768};
  }
  std::optional<TypeRectangle> FenetrePrincipale() const override { return FenetreProprietaire(); }
  std::optional<TypeRectangle> FenetreProprietaire() const override {
    if (const QWidget* p = FFenetre.parentWidget()) return Rectangle(p->window()->geometry());
    return std::nullopt;
  }

 private:
  QWidget& FFenetre;
};

// The size of the window the preview is measured on: its owner's, else the screen's.
QSize TailleFenetrePrincipale(const QWidget& AFenetre) {
  if (const QWidget* p = AFenetre.parentWidget()) return p->window()->size();
  const QScreen* ecran = QGuiApplication::primaryScreen();
  return ecran != nullptr ? ecran->availableGeometry().size() : QSize(1280, 1024);
}

// Plays a page recording into ARect, stretched.
void DessinerPageDans(QPainter& APeintre, const TMetafileImp& APage, const QRectF& ARect) {
  if (APage.Taille.width() <= 0 || APage.Taille.height() <= 0) return;
  APeintre.save();
  APeintre.translate(ARect.topLeft());
  APeintre.scale(ARect.width() / APage.Taille.width(), ARect.height() / APage.Taille.height());
  JouerEnregistrement(APeintre, APage.Enregistrement);
  APeintre.restore();
}

int32_t Borner(int32_t AZoom) { return std::clamp<int32_t>(AZoom, kZoomApercuMin, kZoomApercuMax); }

}  // namespace

// ---- TImageApercu ----

void TImageApercu::SetImage(QImage AImage) {
  FImage = std::move(AImage);
  resize(FImage.size());
  update();
}

void TImageApercu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!FImage.isNull()) p.drawImage(0, 0, FImage);
}

void TImageApercu::mousePressEvent(QMouseEvent* AEvent) {
  if (SurSourisBas) SurSourisBas(AEvent);
}
void TImageApercu::mouseMoveEvent(QMouseEvent* AEvent) {
  if (SurSourisDeplacee) SurSourisDeplacee(AEvent);
}
void TImageApercu::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (SurSourisHaut) SurSourisHaut(AEvent);
}

// ---- TFicheApercuImp ----

TFicheApercuImp::TFicheApercuImp(QWidget* AOwner) : TKvSkinFormArrondie(AOwner) {
  setObjectName("FicheApercuImp");
  SetResizeable(true);
  setMinimumSize(100, 100);
  AllouerImage = [](QSize ATaille) { return QImage(ATaille, QImage::Format_RGB32); };

  PaletteOutil = new TKvSkinPanel(this);
  PaletteOutil->setObjectName("PaletteOutil");
  auto bouton = [this](const char* ANom, const char* AImage, const TChaineRessource& AHint, auto AClic) {
    auto* b = new TKvFlatBoutonImage(PaletteOutil);
    b->setObjectName(ANom);
    b->SetTransparent(true);
    b->ChargerImageBitmap(AImage);
    b->setToolTip(Q(AHint));
    b->resize(kBouton, kBouton);
    b->OnClick = [this, AClic](QWidget*) { (this->*AClic)(); };
    return b;
  };
  BoutonPremierePage = bouton("BoutonPremierePage", "ImpPagePremiere", FicheImp_Apercu_RS_PremierePage,
                              &TFicheApercuImp::BoutonPremierePageClick);
  BoutonPagePrec = bouton("BoutonPagePrec", "ImpPagePrecedente", FicheImp_Apercu_RS_PagePrecedente,
                          &TFicheApercuImp::BoutonPagePrecClick);
  EditPage = new TKvbsSkinEdit(PaletteOutil);
  EditPage->setObjectName("EditPage");
  BoutonPageSuiv = bouton("BoutonPageSuiv", "ImpPageSuivante", FicheImp_Apercu_RS_PageSuivante,
                          &TFicheApercuImp::BoutonPageSuivClick);
  BoutonDernierePage = bouton("BoutonDernierePage", "ImpPageDerniere", FicheImp_Apercu_RS_DernierePage,
                              &TFicheApercuImp::BoutonDernierePageClick);
  BoutonZoomAjuste =
      bouton("BoutonZoomAjuste", "ImpAjuster", FicheImp_Apercu_RS_Ajuster, &TFicheApercuImp::BoutonZoomAjusteClick);
  BoutonZoom100 =
      bouton("BoutonZoom100", "Imp100%", FicheImp_Apercu_RS_TailleReelle, &TFicheApercuImp::BoutonZoom100Click);
  BoutonZoomLargeur = bouton("BoutonZoomLargeur", "ImpZoomLargeur", FicheImp_Apercu_RS_AjusterLargeur,
                             &TFicheApercuImp::BoutonZoomLargeurClick);
  for (TKvFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoom100, BoutonZoomLargeur}) b->SetGroupIndex(1);
  BoutonZoomMoins =
      bouton("BoutonZoomMoins", "ImpZoom-", FicheImp_Apercu_RS_ZoomMoins, &TFicheApercuImp::BoutonZoomMoinsClick);
  EditZoom = new TKvbsSkinEdit(PaletteOutil);
  EditZoom->setObjectName("EditZoom");
  BoutonZoomPlus =
      bouton("BoutonZoomPlus", "ImpZoom+", FicheImp_Apercu_RS_ZoomPlus, &TFicheApercuImp::BoutonZoomPlusClick);
  QObject::connect(EditZoom, &QLineEdit::editingFinished, this, [this] { EditZoomExit(); });
  QObject::connect(EditPage, &QLineEdit::editingFinished, this, [this] { EditPageExit(); });

  PanelImagesMiniatures = new TKvSkinPanel(this);
  PanelImagesMiniatures->setObjectName("PanelImagesMiniatures");
  ListeMiniatures = new TKvSkinListe(PanelImagesMiniatures);
  ListeMiniatures->setObjectName("ListeMiniatures");
  ListeMiniatures->SetScrollBars(TScrollStyle::ssVertical);
  ListeMiniatures->SetAvecBoutonExportCSV(false);
  ListeMiniatures->AjouterColonneProcedures(
      "Page", kLargeurMiniatures - 24, nullptr, nullptr,
      [this](TVeskStringList*, int32_t, int32_t ARow, QRect& ARect, TListVeskDrawState) {
        ListeMiniaturesDrawCell(ARow - ListeMiniatures->FixedRows(), ARect);
      },
      nullptr, "");
  ListeMiniatures->SetFixedRows(0);
  ListeMiniatures->SurAccederAuPremier = [this](TKvSkinListe*, const TListCoord& c) {
    return FRapport != nullptr && c.Y - ListeMiniatures->FixedRows() < FRapport->NombrePagesApercu();
  };
  ListeMiniatures->SurAvancer = [](TKvSkinListe*, const TListCoord&) { return true; };
  ListeMiniatures->SurSelection = [this](TKvSkinListe*) {
    if (FMajMiniaturesEnCours || ListeMiniatures->GetNombreLignesSelectionnees() == 0) return;
    const int32_t page =
        static_cast<int32_t>(ListeMiniatures->GetLigneSelectionnee(1)) - ListeMiniatures->FixedRows() + 1;
    if (page == FNumeroPage) return;
    FNumeroPage = page;
    AfficherPage(false);
  };
  ListeMiniatures->OnMouseDown = [this](TKvSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    FLigneMiniature = ListeMiniatures->GetNombreLignesSelectionnees() > 0
                          ? static_cast<int32_t>(ListeMiniatures->GetLigneSelectionnee(1))
                          : -1;
  };
  ListeMiniatures->OnMouseUp = [this](TKvSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (FLigneMiniature >= 0) {
      FMajMiniaturesEnCours = true;
      ListeMiniatures->ViderSelection();
      ListeMiniatures->AjouterLigneSelectionnee(static_cast<uint32_t>(FLigneMiniature));
      ListeMiniatures->update();
      FMajMiniaturesEnCours = false;
    }
    ScrollBox1->setFocus();
  };
  BarreEtat = new TKvSkinPanel(PanelImagesMiniatures);
  BarreEtat->setObjectName("BarreEtat");
  PanelZoom = new QLabel(BarreEtat);
  PanelZoom->setObjectName("PanelZoom");
  PanelPage = new QLabel(BarreEtat);
  PanelPage->setObjectName("PanelPage");

  PanelScroll = new TKvSkinPanel(this);
  PanelScroll->setObjectName("PanelScroll");
  ScrollBox1 = new TKvbsSkinScrollBox(PanelScroll);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->setFocusPolicy(Qt::StrongFocus);
  Image1 = new TImageApercu;
  Image1->setObjectName("Image1");
  ScrollBox1->setWidget(Image1);
  Image1->SurSourisBas = [this](QMouseEvent* AEvent) {
    FDeplacementEnCours = true;
    FPointDeplacement = AEvent->globalPosition().toPoint();
  };
  Image1->SurSourisDeplacee = [this](QMouseEvent* AEvent) {
    RafraichirCurseur();
    if (!FDeplacementEnCours) return;
    const QPoint p = AEvent->globalPosition().toPoint();
    const QPoint d = p - FPointDeplacement;
    FPointDeplacement = p;
    QScrollBar* h = ScrollBox1->horizontalScrollBar();
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    h->setValue(h->value() - d.x());
    v->setValue(std::clamp(v->value() - d.y(), v->minimum(), v->maximum()));
  };
  Image1->SurSourisHaut = [this](QMouseEvent*) { FDeplacementEnCours = false; };

  PanelImpression = new TKvSkinPanel(this);
  PanelImpression->setObjectName("PanelImpression");
  BoutonImprimer = new TKvbsSkinButton(PanelImpression);
  BoutonImprimer->setObjectName("BoutonImprimer");
  BoutonOutilImpression = new TKvFlatBoutonImage(PanelImpression);
  BoutonOutilImpression->setObjectName("BoutonOutilImpression");
  BoutonOutilImpression->SetTransparent(true);
  BoutonOutilImpression->ChargerImageBitmap("ImpParametres");
  BoutonOutilImpression->setToolTip(Q(FicheImp_Apercu_RS_Configurer));
  BoutonOutilImpression->resize(kBouton, kBouton);
  BoutonOutilImpression->OnClick = [this](QWidget*) { BoutonOutilImpressionClick(); };
  BoutonFermer = new TKvbsSkinButton(this);
  BoutonFermer->setObjectName("BoutonFermer");
  BoutonFermer->SetCaption(Q(FicheImp_Apercu_RS_Fermer));
  QObject::connect(BoutonImprimer, &QAbstractButton::clicked, this, [this] { BoutonApercuOuImprimerClick(); });
  QObject::connect(BoutonFermer, &QAbstractButton::clicked, this, [this] {
    FModalResult = mrCancel;
    close();
  });
  resize(800, 600);
  InstallerFiltres();
}

TFicheApercuImp::~TFicheApercuImp() {
  // The edits lose the focus while the window's base destroys them: nothing of this class may answer then.
  for (QWidget* w : std::initializer_list<QWidget*>{EditZoom, EditPage, ScrollBox1}) w->disconnect(this);
  removeEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->removeEventFilter(this);
  Image1->SurSourisBas = Image1->SurSourisDeplacee = Image1->SurSourisHaut = nullptr;
  ListeMiniatures->SurSelection = nullptr;
  ListeMiniatures->OnMouseDown = ListeMiniatures->OnMouseUp = nullptr;
}

std::string TFicheApercuImp::SuffixePlacement(TPrinterOrientation AOrientation) {
  return AOrientation == TPrinterOrientation::poLandscape ? "poLandscape" : "poPortrait";
}

void TFicheApercuImp::InstallerFiltres() {
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void TFicheApercuImp::SetRapport(TRapport* ARapport) {
  if (ARapport == nullptr || ARapport->NombrePagesApercu() < 1) return;
  FRapport = ARapport;
  FDernierePage = ARapport->NombrePagesApercu();
}

int32_t TFicheApercuImp::ShowModal() {
  FModalResult = 0;
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose, false);
  show();
  AttendreFermeture(this, FModalResult);
  if (isVisible()) close();
  return FModalResult == mrOk ? mrOk : mrCancel;
}

void TFicheApercuImp::showEvent(QShowEvent* AEvent) {
  TKvSkinFormArrondie::showEvent(AEvent);
  if (!FAffiche) {
    FAffiche = true;
    FormShow();
  }
}

void TFicheApercuImp::closeEvent(QCloseEvent* AEvent) {
  if (FRapport != nullptr) {
    TPlacementWidget placement(*this);
    SauverPositionFenetre(placement, {"Print"}, SuffixePlacement(FRapport->Options().Orientation));
  }
  FAffiche = false;
  TKvSkinFormArrondie::closeEvent(AEvent);
}

void TFicheApercuImp::FormShow() {
  const bool sortie = FRapport == nullptr || !FRapport->Options().InterdireSortie;
  BoutonImprimer->setEnabled(sortie);
  BoutonOutilImpression->setEnabled(sortie);
  const bool impression =
      TypeCible == TypeCibleRapport::impCibleImprimante || TypeCible == TypeCibleRapport::impCibleMail;
  SetCaption(Q(impression ? FicheImp_Apercu_RS_ApercuImpression : FicheImp_Apercu_RS_ApercuGeneration));

  const TPrinterOrientation orientation =
      FRapport != nullptr ? FRapport->Options().Orientation : TPrinterOrientation::poLandscape;
  const QSize principale = TailleFenetrePrincipale(*this);
  if (orientation == TPrinterOrientation::poLandscape)
    resize(std::min(static_cast<int>(std::floor(principale.width() * 0.85)), 1098),
           std::min(static_cast<int>(std::floor(principale.height() * 0.85)), 739));
  else
    resize(std::min(static_cast<int>(std::floor(principale.width() * 0.95)), 839),
           std::min(static_cast<int>(std::floor(principale.height() * 0.95)), 889));
  TPlacementWidget placement(*this);
  if (!RestaurerPositionFenetre(placement, poMainFormCenter, {"Print"}, SuffixePlacement(orientation))) {
    // No settings root: centred all the same.
    const TypeRectangle r = placement.FenetrePrincipale().value_or(placement.EcranPrincipal());
    move(r.Gauche + (r.Largeur() - width()) / 2, r.Haut + (r.Hauteur() - height()) / 2);
  }

  TCibleRapport* cible = FRapport != nullptr ? FRapport->CibleRapport() : nullptr;
  const bool parRessource = cible != nullptr && cible->Options().UnDocumentParRessource;
  BoutonOutilImpression->setVisible(TypeCible == TypeCibleRapport::impCibleImprimante && !parRessource);
  switch (TypeCible) {
    case TypeCibleRapport::impCibleImprimante:
      BoutonImprimer->SetCaption(Q(FicheImp_Apercu_RS_Imprimer));
      BoutonImprimer->setToolTip(Q(FicheImp_Apercu_RS_Imprimer));
      break;
    case TypeCibleRapport::impCibleMail:
      BoutonImprimer->SetCaption(Q(FicheImp_Apercu_RS_ImprimerMailer));
      break;
    default:
      BoutonImprimer->SetCaption(Q(FicheImp_Apercu_RS_Generer));
      break;
  }
  const TJeuxCouleurs jeu = ListeMiniatures->JeuCourant();
  QPalette palette = ScrollBox1->palette();
  palette.setColor(QPalette::Window, CouleurQt(jeu.CouleurLight));
  ScrollBox1->setPalette(palette);
  ScrollBox1->viewport()->setPalette(palette);
  ScrollBox1->viewport()->setAutoFillBackground(true);
  Disposer();
  BoutonFermer->setFocus();
  BoutonZoomAjuste->SetDown(true);
  FZoom = CalculerZoomAjuste();
  AfficherPage(true);
}

void TFicheApercuImp::Disposer() {
  const QRect c = contentsRect();
  PaletteOutil->setGeometry(c.left(), c.top(), c.width(), kHauteurPalette);
  int x = 4;
  const int y = (kHauteurPalette - kBouton) / 2;
  auto placer = [&](QWidget* w, int ALargeur, int AEcart = 2) {
    w->setGeometry(x, w == EditPage || w == EditZoom ? (kHauteurPalette - 17) / 2 : y, ALargeur,
                   w == EditPage || w == EditZoom ? 17 : kBouton);
    x += ALargeur + AEcart;
  };
  placer(BoutonPremierePage, kBouton);
  placer(BoutonPagePrec, kBouton);
  placer(EditPage, 70);
  placer(BoutonPageSuiv, kBouton);
  placer(BoutonDernierePage, kBouton, 16);
  placer(BoutonZoomAjuste, kBouton);
  placer(BoutonZoom100, kBouton);
  placer(BoutonZoomLargeur, kBouton, 16);
  placer(BoutonZoomMoins, kBouton);
  placer(EditZoom, 48);
  placer(BoutonZoomPlus, kBouton);

  const int haut = c.top() + kHauteurPalette;
  const int hauteur = c.height() - kHauteurPalette - kHauteurBas;
  PanelImagesMiniatures->setGeometry(c.left(), haut, kLargeurMiniatures, hauteur);
  ListeMiniatures->setGeometry(2, 2, kLargeurMiniatures - 4, hauteur - kHauteurEtat - 4);
  BarreEtat->setGeometry(2, hauteur - kHauteurEtat, kLargeurMiniatures - 4, kHauteurEtat);
  PanelZoom->setGeometry(2, 2, kLargeurMiniatures - 8, 15);
  PanelPage->setGeometry(2, 19, kLargeurMiniatures - 8, 15);
  PanelScroll->setGeometry(c.left() + kLargeurMiniatures, haut, c.width() - kLargeurMiniatures, hauteur);
  ScrollBox1->setGeometry(0, 0, PanelScroll->width(), PanelScroll->height());

  const int bas = c.top() + c.height() - kHauteurBas;
  const int largeurBouton = BoutonImprimer->width();
  int largeurImpression = largeurBouton + 12;
  if (BoutonOutilImpression->isVisibleTo(this)) largeurImpression += BoutonOutilImpression->width() + 12;
  PanelImpression->setGeometry(c.left(), bas, largeurImpression + 12, kHauteurBas);
  BoutonImprimer->move(12, (kHauteurBas - BoutonImprimer->height()) / 2);
  BoutonOutilImpression->move(12 + largeurBouton + 12, (kHauteurBas - BoutonOutilImpression->height()) / 2);
  BoutonFermer->move(c.left() + c.width() - BoutonFermer->width() - 12,
                     bas + (kHauteurBas - BoutonFermer->height()) / 2);
  // The thumbnails as high as their column is wide.
  const int colonne = ListeMiniatures->Grille()->viewport()->width();
  if (colonne > 0) {
    ListeMiniatures->SetColWidths(0, colonne);
    ListeMiniatures->SetDefaultRowHeight(colonne);
  }
}

void TFicheApercuImp::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  if (PaletteOutil == nullptr) return;
  Disposer();
  if (!FAffiche) return;
  if (BoutonZoomAjuste->GetDown())
    FZoom = CalculerZoomAjuste();
  else if (BoutonZoom100->GetDown())
    FZoom = 100;
  else if (BoutonZoomLargeur->GetDown())
    FZoom = CalculerZoomLargeur();
  else
    return;
  AfficherPage(false);
}

const TConvertisseurUnitesImp& TFicheApercuImp::Convertisseur() const {
  if (ConvertisseurUnitesCourant != nullptr) return *ConvertisseurUnitesCourant;
  if (FConvertisseurPropre == nullptr) {
    TCibleRapport* cible = FRapport != nullptr ? FRapport->CibleRapport() : nullptr;
    FConvertisseurPropre = cible != nullptr ? cible->CreerConvertisseur() : CreerConvertisseurUnites(nullptr);
  }
  return *FConvertisseurPropre;
}

QPoint TFicheApercuImp::MargesEcran() const {
  TCibleRapport* cible = FRapport != nullptr ? FRapport->CibleRapport() : nullptr;
  if (cible == nullptr) return {};
  const TMarges& m = cible->Options().MargesNonImprimable;
  const TConvertisseurUnitesImp& conv = Convertisseur();
  TConvertisseurUnitesImp* precedent = ConvertisseurUnitesCourant;
  ConvertisseurUnitesCourant = const_cast<TConvertisseurUnitesImp*>(&conv);
  const QPoint r(conv.PixelsEnPixelsEcranX(m.GaucheEnPixels()), conv.PixelsEnPixelsEcranY(m.HautEnPixels()));
  ConvertisseurUnitesCourant = precedent;
  return r;
}

QSizeF TFicheApercuImp::TaillePhysique(const TMetafileImp& APage) const {
  const TConvertisseurUnitesImp& conv = Convertisseur();
  // Tenths of a millimetre to hundredths.
  return QSizeF(static_cast<double>(conv.PixelsEnMillimetresX(APage.Taille.width()) * 10),
                static_cast<double>(conv.PixelsEnMillimetresY(APage.Taille.height()) * 10));
}

uint8_t TFicheApercuImp::CalculerZoomAjuste() const {
  const TMetafileImp* page = FRapport != nullptr ? FRapport->GetPageApercu(FNumeroPage) : nullptr;
  if (page == nullptr) return FZoom;
  const TConvertisseurUnitesImp& conv = Convertisseur();
  const QPoint m = MargesEcran();
  const QSizeF p = TaillePhysique(*page);
  if (p.width() <= 0 || p.height() <= 0) return FZoom;
  const long double h = conv.PixelsEcranYEnMillimetres(ScrollBox1->height() - 2 * m.y() - 1);
  const long double l = conv.PixelsEcranXEnMillimetres(ScrollBox1->width() - 2 * m.x() - 1);
  const long double z = std::floor(std::min(h * 100 / p.height(), l * 100 / p.width()) * 100);
  return static_cast<uint8_t>(Borner(static_cast<int32_t>(z) - 1));
}

uint8_t TFicheApercuImp::CalculerZoomLargeur() const {
  const TMetafileImp* page = FRapport != nullptr ? FRapport->GetPageApercu(FNumeroPage) : nullptr;
  if (page == nullptr) return FZoom;
  const QPoint m = MargesEcran();
  const QSizeF p = TaillePhysique(*page);
  if (p.width() <= 0) return FZoom;
  const long double l = Convertisseur().PixelsEcranXEnMillimetres(ScrollBox1->width() - 2 * m.x() - 1);
  const long double z = std::floor(l * 100 / p.width() * 100);
  return static_cast<uint8_t>(Borner(static_cast<int32_t>(z) - 1));
}

void TFicheApercuImp::AfficherPage(bool AMajMiniatures, int32_t APasse) {
  if (FRapport == nullptr) return;
  if (const TMetafileImp* page = FRapport->GetPageApercu(FNumeroPage)) {
    const TConvertisseurUnitesImp& conv = Convertisseur();
    const QSizeF p = TaillePhysique(*page);
    const QPoint m = MargesEcran();
    // Left, top, right, bottom: from (10, 10) to the page's size at the zoom, then past the unprintable margins.
    QRect rectPage(QPoint(10, 10), QPoint(conv.MillimetresEnPixelsEcranX(p.width() / 10000 * FZoom) - 1,
                                          conv.MillimetresEnPixelsEcranY(p.height() / 10000 * FZoom) - 1));
    rectPage.translate(m);
    const QRect papier = rectPage.adjusted(-m.x(), -m.y(), m.x(), m.y());
    const QSize image(papier.right() + 1 + 10, papier.bottom() + 1 + 10);
    if (Image1->Image().size() != image || FRectPage != rectPage || APasse == 1) {
      QImage bitmap = AllouerImage(image);
      if (bitmap.isNull()) {
        if (!FReessaiEnCours) {
          FReessaiEnCours = true;
          FZoom = static_cast<uint8_t>(std::max<int32_t>(kZoomApercuMin, FZoom - 20));
          AfficherPage(AMajMiniatures, 3);
          FReessaiEnCours = false;
        }
        return;
      }
      {
        QPainter peintre(&bitmap);
        peintre.fillRect(bitmap.rect(), CouleurQt(ListeMiniatures->JeuCourant().CouleurLight));
        const bool trace = TracerCadresImpression(FRapport->Options().DebugTrace);
        if (trace) {
          peintre.setPen(QColor(0xC0, 0xC0, 0xC0));
          peintre.drawRect(bitmap.rect().adjusted(0, 0, -1, -1));
        }
        peintre.fillRect(papier, Qt::white);
        DessinerPageDans(peintre, *page, QRectF(rectPage));
        if (trace) {
          peintre.setPen(Qt::black);
          peintre.setBrush(Qt::NoBrush);
          peintre.drawRect(rectPage.adjusted(0, 0, -1, -1));
        }
      }
      Image1->SetImage(std::move(bitmap));
      FRectPage = rectPage;
    }
  }
  if (AMajMiniatures && APasse == 1) {
    FMajMiniaturesEnCours = true;
    Disposer();
    ListeMiniatures->DefinirNombreLignesDonnees(FRapport->NombrePagesApercu(), 0, 0);
    ListeMiniatures->ViderSelection();
    ListeMiniatures->AjouterLigneSelectionnee(static_cast<uint32_t>(FNumeroPage - 1 + ListeMiniatures->FixedRows()));
    ListeMiniatures->MontrerSelection();
    ListeMiniatures->update();
    FMajMiniaturesEnCours = false;
  }
  RafraichirCurseur();
  const int32_t derniere = FRapport->NombrePagesApercu();
  BoutonPageSuiv->setEnabled(FNumeroPage < derniere);
  BoutonDernierePage->setEnabled(FNumeroPage < derniere);
  BoutonPagePrec->setEnabled(FNumeroPage > 1);
  BoutonPremierePage->setEnabled(FNumeroPage > 1);
  const QString page = Q(FicheImp_Apercu_RS_Page);
  EditZoom->setText(QString::number(FZoom) + "%");
  EditPage->setText(page + " " + QString::number(FNumeroPage));
  PanelZoom->setText(" " + QString::number(FZoom) + "%");
  PanelPage->setText(" " + page + " " + QString::number(FNumeroPage) + " " + Q(FicheImp_Apercu_RS_Sur) + " " +
                     QString::number(derniere));
  BoutonZoomPlus->setEnabled(FZoom < 221);
  BoutonZoomMoins->setEnabled(FZoom > 39);
  BoutonZoomPlus->SetDown(false);
  BoutonZoomMoins->SetDown(false);
  if (APasse < 3) AfficherPage(AMajMiniatures, APasse + 1);
}

void TFicheApercuImp::RafraichirCurseur() {
  // A range to scroll: the bar is (or is about to be) shown.
  const bool defile =
      ScrollBox1->horizontalScrollBar()->maximum() > 0 || ScrollBox1->verticalScrollBar()->maximum() > 0;
  Image1->setCursor(defile ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void TFicheApercuImp::ListeMiniaturesDrawCell(int32_t ARow, const QRect& ARect) {
  QPainter* p = ListeMiniatures->GetCanvas().Peintre();
  if (p == nullptr || FRapport == nullptr) return;
  const TJeuxCouleurs jeu = ListeMiniatures->JeuCourant();
  p->fillRect(ARect, CouleurQt(jeu.CouleurLight));
  const int32_t numero = ARow + 1;
  const QFontMetrics mesure(p->font());
  if (const TMetafileImp* page = FRapport->GetPageApercu(numero)) {
    const int mw = page->Taille.width(), mh = page->Taille.height();
    if (mw > 0 && mh > 0) {
      const QRect cadre(ARect.left() + 5, ARect.top() + mesure.height(), ARect.width() - 10,
                        ARect.height() - 5 - mesure.height());
      const double echelle =
          std::min(static_cast<double>(cadre.height()) / mh, static_cast<double>(cadre.width()) / mw);
      const int w = static_cast<int>(mw * echelle), h = static_cast<int>(mh * echelle);
      QRect papier(cadre.left() + (cadre.width() - w) / 2, cadre.top() + (cadre.height() - h) / 2, w, h);
      p->fillRect(papier, Qt::white);
      QPoint marges;
      if (TCibleRapport* cible = FRapport->CibleRapport()) {
        const TMarges& m = cible->Options().MargesNonImprimable;
        TConvertisseurUnitesImp* precedent = ConvertisseurUnitesCourant;
        ConvertisseurUnitesCourant = const_cast<TConvertisseurUnitesImp*>(&Convertisseur());
        marges = QPoint(static_cast<int>(m.GaucheEnPixels() * (static_cast<double>(w) / mw)),
                        static_cast<int>(m.HautEnPixels() * (static_cast<double>(h) / mh)));
        ConvertisseurUnitesCourant = precedent;
      }
      QRect contenu = papier.adjusted(marges.x(), marges.y(), -marges.x(), -marges.y());
      contenu.setBottom(contenu.bottom() - (marges.x() / 2 + marges.y() / 2));
      p->save();
      p->setClipRect(ARect);
      DessinerPageDans(*p, *page, QRectF(contenu));
      p->restore();
    }
  }
  p->save();
  p->setPen(CouleurQt(numero == FNumeroPage ? jeu.CouleurFoncee : jeu.CouleurMoyen2));
  p->drawText(ARect.left() + 2, ARect.top() + mesure.ascent(), QString::number(numero));
  p->restore();
}

// ---- Zoom ----

void TFicheApercuImp::ChangerZoom(int32_t AZoom) {
  FZoom = static_cast<uint8_t>(Borner(AZoom));
  AfficherPage(false);
}

void TFicheApercuImp::BoutonZoomMoinsClick() { ChangerZoom(FZoom >= 40 ? FZoom - 20 : kZoomApercuMin); }
void TFicheApercuImp::BoutonZoomPlusClick() { ChangerZoom(FZoom <= 220 ? FZoom + 20 : kZoomApercuMax); }
void TFicheApercuImp::BoutonZoom100Click() { ChangerZoom(100); }
void TFicheApercuImp::BoutonZoomAjusteClick() { ChangerZoom(CalculerZoomAjuste()); }
void TFicheApercuImp::BoutonZoomLargeurClick() { ChangerZoom(CalculerZoomLargeur()); }

void TFicheApercuImp::SaisieInvalide(TKvbsSkinEdit& AEdit) {
  AfficherMessageImpression(LireChaine(FicheImp_Apercu_RS_SaisieInvalide),
                            AEdit.text().toStdString() + " : " + LireChaine(FicheImp_Apercu_RS_EntierAttendu));
  AEdit.setFocus();
}

void TFicheApercuImp::EditZoomExit() {
  QString texte = EditZoom->text();
  const qsizetype pourcent = texte.indexOf('%');
  if (pourcent >= 0) texte.truncate(pourcent);
  int32_t v = 0;
  if (!LireEntier(texte, v)) {
    SaisieInvalide(*EditZoom);
    EditZoom->setText(QString::number(FZoom) + "%");
    return;
  }
  ChangerZoom(v);
}

// ---- Pages ----

void TFicheApercuImp::AllerALaPage(int32_t APage) {
  if (FRapport == nullptr) return;
  FNumeroPage = std::clamp(APage, 1, std::max(1, FRapport->NombrePagesApercu()));
  AfficherPage(true);
}

void TFicheApercuImp::BoutonPremierePageClick() { AllerALaPage(1); }
void TFicheApercuImp::BoutonPagePrecClick() {
  if (FNumeroPage > 1) AllerALaPage(FNumeroPage - 1);
}
void TFicheApercuImp::BoutonPageSuivClick() {
  if (FRapport != nullptr && FNumeroPage < FRapport->NombrePagesApercu()) AllerALaPage(FNumeroPage + 1);
}
void TFicheApercuImp::BoutonDernierePageClick() {
  if (FRapport != nullptr) AllerALaPage(FRapport->NombrePagesApercu());
}

void TFicheApercuImp::EditPageExit() {
  QString texte = EditPage->text().trimmed();
  const QString mot = Q(FicheImp_Apercu_RS_Page);
  if (texte.startsWith(mot)) texte = texte.mid(mot.size());
  int32_t v = 0;
  if (!LireEntier(texte, v)) {
    SaisieInvalide(*EditPage);
    EditPage->setText(mot + " " + QString::number(FNumeroPage));
    return;
  }
  AllerALaPage(v);
}

bool TFicheApercuImp::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AEvent->type() == QEvent::ChildAdded) {
    auto* ajout = static_cast<QChildEvent*>(AEvent);
    if (ajout->child()->isWidgetType()) ajout->child()->installEventFilter(this);
  }
  if (AEvent->type() == QEvent::KeyPress && isVisible()) {
    // The window sees the keys first.
    const int touche = static_cast<QKeyEvent*>(AEvent)->key();
    const bool precedente = touche == Qt::Key_PageUp || touche == Qt::Key_Left || touche == Qt::Key_Up;
    const bool suivante = touche == Qt::Key_PageDown || touche == Qt::Key_Right || touche == Qt::Key_Down;
    if (precedente || suivante) {
      if (precedente)
        BoutonPagePrecClick();
      else
        BoutonPageSuivClick();
      // A caret still moves in an edit.
      return qobject_cast<QLineEdit*>(AObjet) == nullptr;
    }
  }
  if (AEvent->type() == QEvent::Wheel) {
    const bool haut = static_cast<QWheelEvent*>(AEvent)->angleDelta().y() > 0;
    const auto* w = qobject_cast<QWidget*>(AObjet);
    const bool surListe = w != nullptr && (w == PanelImagesMiniatures || PanelImagesMiniatures->isAncestorOf(w));
    const bool surPage = w != nullptr && (w == PanelScroll || PanelScroll->isAncestorOf(w));
    if (surListe) {
      if (haut)
        BoutonPagePrecClick();
      else
        BoutonPageSuivClick();
    } else if (surPage) {
      if (haut)
        BoutonZoomMoinsClick();
      else
        BoutonZoomPlusClick();
    }
    return true;
  }
  return TKvSkinFormArrondie::eventFilter(AObjet, AEvent);
}

// ---- Output ----

void TFicheApercuImp::BoutonApercuOuImprimerClick() {
  if (FRapport == nullptr) return;
  try {
    FRapport->ConfigurerCible();
    FRapport->AfficherProgression();
    if (TypeCible == TypeCibleRapport::impCibleMail || TypeCible == TypeCibleRapport::impCiblePublication)
      FRapport->LibererApercu();
    else
      FRapport->SetRangePage(FPremierePage, FDernierePage);
    const bool lance = FRapport->Lancer();
    FRapport->MasquerProgression();
    if (!lance) {
      FModalResult = 0;
      return;
    }
    FModalResult = mrOk;
    close();
  } catch (const std::exception& e) {
    FRapport->MasquerProgression();
    FModalResult = mrCancel;
    if (!TExceptionImpression::Traiter(e)) {
      // Not the engine's: told to the user and journalled here (nothing may leave an event handler).
      JournaliserEchec(LireChaine(FicheImp_Apercu_RS_Categorie), LireChaine(FicheImp_Apercu_RS_Action), e.what());
      AfficherMessageImpression(LireChaine(FicheImp_Apercu_RS_Action), e.what());
    }
    close();
  }
}

void TFicheApercuImp::BoutonOutilImpressionClick() {
  if (FRapport == nullptr) return;
  auto* cible = dynamic_cast<TCibleRapportImprimante*>(FRapport->CibleRapport());
  TFicheApercuImpConfiguration dialogue(this);
  dialogue.setWindowFlag(Qt::Window, true);
  dialogue.KvSkinInformations().SetKvSkinData(KvSkinInformations().GetKvSkinData());
  TDocumentImprime& d = dialogue.DocumentImprime();
  d.SetNombrePage(FRapport->NombrePagesApercu());
  d.SetPageCourante(FNumeroPage);
  const int32_t copies = cible != nullptr ? cible->OptionsImprimante().NbCopies : 1;
  d.SetNombreCopie(copies);
  dialogue.ShowModal();
  FPremierePage = d.PremierePage();
  FDernierePage = d.DernierePage();
  if (cible != nullptr && d.NombreCopie() != copies) {
    cible->OptionsImprimante().NbCopies = d.NombreCopie();
    cible->ConfigurerCible();
  }
}

}  // namespace korvo
