#include "Librairies/ComposantsTransitoires/AscenseursListe.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <algorithm>

#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

namespace {
TTailleListe LargeursGrille(const TVeskStringList* AGrille) {
  return [AGrille](int32_t i) { return AGrille->GetColWidths(i); };
}
TTailleListe HauteursGrille(const TVeskStringList* AGrille) {
  return [AGrille](int32_t i) { return AGrille->GetRowHeights(i); };
}
QFont PoliceGrasNoire(int ATaille) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(ATaille);
  f.setBold(true);
  return f;
}
}  // namespace

// ---- Base panel ----

TKvAscenseurListe::TKvAscenseurListe(TKvSkinListe* AListe, Qt::Orientation AOrientation)
    : QFrame(AListe), FListe(AListe), FBarre(new TKvbsSkinScrollBar(AOrientation, this)) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  FBarre->setFocusPolicy(Qt::NoFocus);
  FBarre->OnPageUp = [this](QWidget*) { Pas(TCodeDefilement::PageUp); };
  FBarre->OnPageDown = [this](QWidget*) { Pas(TCodeDefilement::PageDown); };
  FBarre->OnUpButtonClick = [this](QWidget*) { Pas(TCodeDefilement::LineDown); };
  FBarre->OnDownButtonClick = [this](QWidget*) { Pas(TCodeDefilement::LineUp); };
  FBarre->OnChange = [this](QWidget*) {
    if (FPression) PouceDeplace();
  };
  FBarre->GardePosition = [this](int) {
    return FListe && FListe->Grille() && !FListe->Grille()->EditionCelluleEnCours();
  };
  FBarre->installEventFilter(this);
}

TKvAscenseurListe::~TKvAscenseurListe() = default;

void TKvAscenseurListe::Pas(TCodeDefilement ACode) {
  FPression = false;
  Defiler(ACode);
  // The thumb follows the grid, not the step Qt computed.
  ActualiserPosition();
}

void TKvAscenseurListe::SetBarreVisible(bool AValeur) {
  FBarreVisible = AValeur;
  FBarre->setVisible(AValeur);
}

TKvFlatBoutonImage* TKvAscenseurListe::AjouterBouton(int32_t APosition) {
  auto* bouton = new TKvFlatBoutonImage(this);
  bouton->setToolTipDuration(-1);
  const size_t place = APosition < 0 ? 0 : std::min(static_cast<size_t>(APosition), FAjoutes.size());
  FAjoutes.insert(FAjoutes.begin() + static_cast<std::ptrdiff_t>(place), bouton);
  bouton->setVisible(true);
  Disposer();
  return bouton;
}

bool TKvAscenseurListe::ListePrete() const { return FListe && FListe->Grille() && !FListe->EnChargement(); }

void TKvAscenseurListe::Placer(QWidget* AControle, const TBornesListe& ABornes) {
  if (AControle) AControle->setGeometry(ABornes.Left, ABornes.Top, ABornes.Width, ABornes.Height);
}

void TKvAscenseurListe::resizeEvent(QResizeEvent* AEvent) {
  QFrame::resizeEvent(AEvent);
  Disposer();
}

bool TKvAscenseurListe::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (AObjet == FBarre) {
    if (AEvent->type() == QEvent::MouseButtonPress) {
      FPression = true;
      if (FListe->OnScrollBarMouseDown) FListe->OnScrollBarMouseDown(this);
    } else if (AEvent->type() == QEvent::MouseButtonRelease) {
      FPression = false;
      ActualiserPosition();
      if (FListe->OnScrollBarMouseUp) FListe->OnScrollBarMouseUp(this);
    }
  }
  return QFrame::eventFilter(AObjet, AEvent);
}

void TKvAscenseurListe::ActualiserPlage() {
  TVeskStringList* g = FListe->Grille();
  const TypeInfosDessinListe i = g->Geometrie().Infos();
  const int32_t gaucheMax = ColonneGaucheMaxListe(LargeursGrille(g), g->ColCount(), g->FixedCols(), g->RightFixedCols(),
                                                  i.LargeurLigneV, i.LargeurClient, i.LargeurFixe);
  const int32_t hautMax = LigneHautMaxListe(HauteursGrille(g), g->RowCount(), g->FixedRows(), i.LargeurLigneH,
                                            i.HauteurClient, i.HauteurFixe);
  if (g->ColonneGauche() > gaucheMax && gaucheMax >= g->FixedCols()) g->SetColonneGauche(gaucheMax);
  if (g->LigneHaut() > hautMax && hautMax >= g->FixedRows()) g->SetLigneHaut(hautMax);
}

// ---- Horizontal panel ----

TKvAscenseurHListe::TKvAscenseurHListe(TKvSkinListe* AListe)
    : TKvAscenseurListe(AListe, Qt::Horizontal), FExtraction(new QLabel(this)), FSelection(new QLabel(this)) {
  FBarre->SetSkinDataName("hscrollbar");
  for (QLabel* l : {FExtraction, FSelection}) {
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
  }
  FExtraction->resize(50, FExtraction->height());
  FSelection->resize(20, FSelection->height());
}

void TKvAscenseurHListe::Disposer() {
  if (FListe->EnChargement()) return;
  const int32_t selection = FListe->LibelleSelection().Visible() ? FSelection->width() : -1;
  const int32_t extraction = FListe->LibelleExtraction().Visible() ? FExtraction->width() : -1;
  const TDispositionPanneauH d = DisposerPanneauHListe(width(), height(), selection, extraction,
                                                       static_cast<int32_t>(FAjoutes.size()), FBarreVisible);
  if (selection >= 0) Placer(FSelection, d.Selection);
  if (extraction >= 0) Placer(FExtraction, d.Extraction);
  for (size_t i = 0; i < FAjoutes.size(); ++i) Placer(FAjoutes[i], d.Ajoutes[i]);
  if (FBarreVisible) Placer(FBarre, d.Barre);
}

void TKvAscenseurHListe::Defiler(TCodeDefilement ACode) {
  if (!DefilementPermisListe(ACode, FBarre->value(), FBarre->pageStep(), FBarre->maximum())) return;
  TVeskStringList* g = FListe->Grille();
  if (ACode == TCodeDefilement::ThumbPosition) {
    if (g->DefilementPixels()) g->SetDecalageHorizontal(FBarre->value());
    return;
  }
  static constexpr int kActions[] = {QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderSingleStepAdd,
                                     QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderPageStepAdd};
  g->ActionDefilement(Qt::Horizontal, kActions[static_cast<int>(ACode)]);
}

void TKvAscenseurHListe::ActualiserPlage() {
  if (!ListePrete()) return;
  TKvAscenseurListe::ActualiserPlage();
  TVeskStringList* g = FListe->Grille();
  const int32_t lv = g->Geometrie().Infos().LargeurLigneV;
  const TPlageAscenseur p =
      PlageAscenseurListe(EtendueDefilanteListe(LargeursGrille(g), g->FixedCols(), g->ColCount(), lv),
                          EtendueVisibleListe(LargeursGrille(g), g->FixedCols(), lv, g->width()));
  FBarre->SetRange(1, p.Max, p.Page, FBarre->value());
  FBarre->setEnabled(p.Actif);
}

void TKvAscenseurHListe::ActualiserPosition() {
  TVeskStringList* g = FListe->Grille();
  if (FPression || !g || g->ColCount() == 1) return;
  FBarre->SetRange(FBarre->minimum(), FBarre->maximum(), FBarre->pageStep(),
                   PositionAscenseurListe(LargeursGrille(g), g->FixedCols(), g->ColonneGauche(),
                                          g->Geometrie().Infos().LargeurLigneV));
}

void TKvAscenseurHListe::PouceDeplace() {
  TVeskStringList* g = FListe->Grille();
  if (g->ColCount() == 1) {
    FPression = false;
    g->SetDecalageHorizontal(FBarre->value());
    FPression = true;
    return;
  }
  const int32_t cible =
      CibleGlissementListe(LargeursGrille(g), g->FixedCols(), g->ColCount(), g->Geometrie().Infos().LargeurLigneV,
                           FBarre->value(), FBarre->pageStep(), FBarre->maximum());
  if (g->OnBeforeScroll) g->OnBeforeScroll(g);
  g->SetColonneGauche(cible);
}

// ---- Vertical panel ----

TKvAscenseurVListe::TKvAscenseurVListe(TKvSkinListe* AListe) : TKvAscenseurListe(AListe, Qt::Vertical) {
  FBarre->SetSkinDataName("vscrollbar");
}

const char* TKvAscenseurVListe::NomImage(TBoutonListe ABouton) {
  static constexpr const char* kNoms[] = {"ClefPourListe",     "CrayonPourListe", "PlusPourListe",  "PoubellePourListe",
                                          "DeployerPourListe", "BtnListeVide",    "CopierPourListe"};
  return kNoms[static_cast<int>(ABouton)];
}

const char* TKvAscenseurVListe::NomImageNiveau(int AEmplacement) {
  static constexpr const char* kNoms[] = {"CumulLight", "CumulClair",  "CumulMoyen",
                                          "CumulFonce", "CumulSombre", "CumulSans"};
  return kNoms[AEmplacement];
}

void TKvAscenseurVListe::SetBouton(TBoutonListe ABouton, bool AAvec) {
  TKvFlatBoutonImage*& b = FBoutons[static_cast<size_t>(ABouton)];
  if (!AAvec) {
    delete b;
    b = nullptr;
    return;
  }
  if (b) return;
  b = new TKvFlatBoutonImage(this);
  const QImage image = FListe->ImageAdaptee(NomImage(ABouton));
  b->SetImage(&image);
  b->setToolTipDuration(-1);
  switch (ABouton) {
    case TBoutonListe::Crayon:
      b->SetGroupIndex(1);
      break;
    case TBoutonListe::Deploiement:
      b->SetGroupIndex(2);
      b->SetAllowAllUp(true);
      break;
    case TBoutonListe::Stat:
      b->SetGroupIndex(3);
      b->SetAllowAllUp(true);
      b->SetPolice(PoliceGrasNoire(9));
      b->SetCaption(QStringLiteral("%"));
      break;
    case TBoutonListe::Copier:
      b->setToolTip(QString::fromStdString(LireChaine(SkinListe_RS_CopierListe)));
      b->SetPolice(PoliceGrasNoire(8));
      break;
    default:
      break;
  }
  b->OnClick = [this, ABouton](QWidget*) { Cliquer(ABouton); };
  b->setVisible(true);
}

void TKvAscenseurVListe::Cliquer(TBoutonListe ABouton) {
  TKvSkinListe* l = FListe;
  switch (ABouton) {
    case TBoutonListe::Cle:
      if (l->OnBoutonCleClick) l->OnBoutonCleClick(l);
      break;
    case TBoutonListe::Crayon:
      if (TerminerSaisieEnCours(false)) return;
      if (l->OnBoutonCrayonClick) l->OnBoutonCrayonClick(l);
      if (TKvFlatBoutonImage* b = Bouton(TBoutonListe::Crayon)) b->SetDown(false);
      break;
    case TBoutonListe::Plus:
      if (l->OnBoutonPlusClick) l->OnBoutonPlusClick(l);
      break;
    case TBoutonListe::Poubelle:
      if (l->OnBoutonPoubelleClick) l->OnBoutonPoubelleClick(l);
      break;
    case TBoutonListe::Deploiement:
      if (l->OnBoutonDeploiementClick) {
        (void)TerminerSaisieEnCours(false);
        l->OnBoutonDeploiementClick(l);
      }
      break;
    case TBoutonListe::Stat:
      if (l->OnBoutonStatClick) l->OnBoutonStatClick(l);
      break;
    case TBoutonListe::Copier:
      if (l->OnBoutonCopierClick) {
        l->OnBoutonCopierClick(l);
      } else {
        try {
          l->CopierListe(nullptr);
        } catch (const std::exception& e) {
          IgnorerException(e, "copie de la liste par son bouton");
        }
      }
      break;
  }
}

void TKvAscenseurVListe::SetNiveau(int AEmplacement, TKvFlatBoutonImage* ABouton) {
  FNiveaux[static_cast<size_t>(AEmplacement)] = ABouton;
}

void TKvAscenseurVListe::LibererNiveau(int AEmplacement) {
  delete FNiveaux[static_cast<size_t>(AEmplacement)];
  FNiveaux[static_cast<size_t>(AEmplacement)] = nullptr;
}

void TKvAscenseurVListe::Disposer() {
  if (FListe->EnChargement()) return;
  auto montre = [](const QWidget* w) { return w && !w->isHidden(); };
  TElementsPanneauV e;
  e.Cle = montre(Bouton(TBoutonListe::Cle));
  e.Crayon = montre(Bouton(TBoutonListe::Crayon));
  e.Plus = montre(Bouton(TBoutonListe::Plus));
  e.Poubelle = montre(Bouton(TBoutonListe::Poubelle));
  e.Deploiement = montre(Bouton(TBoutonListe::Deploiement));
  e.Stat = montre(Bouton(TBoutonListe::Stat));
  for (int i = 0; i < 6; ++i) e.Niveaux[i] = montre(FNiveaux[static_cast<size_t>(i)]);
  e.NombreAjoutes = static_cast<int32_t>(FAjoutes.size());
  e.Copier = montre(Bouton(TBoutonListe::Copier));
  e.Barre = FBarreVisible;
  const TDispositionPanneauV d = DisposerPanneauVListe(width(), height(), e);
  Placer(Bouton(TBoutonListe::Cle), d.Cle);
  Placer(Bouton(TBoutonListe::Crayon), d.Crayon);
  Placer(Bouton(TBoutonListe::Plus), d.Plus);
  Placer(Bouton(TBoutonListe::Poubelle), d.Poubelle);
  Placer(Bouton(TBoutonListe::Deploiement), d.Deploiement);
  Placer(Bouton(TBoutonListe::Stat), d.Stat);
  for (int i = 0; i < 6; ++i)
    if (e.Niveaux[i]) Placer(FNiveaux[static_cast<size_t>(i)], d.Niveaux[i]);
  for (size_t i = 0; i < FAjoutes.size(); ++i) Placer(FAjoutes[i], d.Ajoutes[i]);
  Placer(Bouton(TBoutonListe::Copier), d.Copier);
  if (FBarreVisible) Placer(FBarre, d.Barre);
}

void TKvAscenseurVListe::Defiler(TCodeDefilement ACode) {
  if (!DefilementPermisListe(ACode, FBarre->value(), FBarre->pageStep(), FBarre->maximum())) return;
  if (ACode == TCodeDefilement::ThumbPosition) return;
  static constexpr int kActions[] = {QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderSingleStepAdd,
                                     QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderPageStepAdd};
  FListe->Grille()->ActionDefilement(Qt::Vertical, kActions[static_cast<int>(ACode)]);
}

void TKvAscenseurVListe::ActualiserPlage() {
  if (!ListePrete()) return;
  TKvAscenseurListe::ActualiserPlage();
  TVeskStringList* g = FListe->Grille();
  const int32_t lh = g->Geometrie().Infos().LargeurLigneH;
  const TPlageAscenseur p =
      PlageAscenseurListe(EtendueDefilanteListe(HauteursGrille(g), g->FixedRows(), g->RowCount(), lh),
                          EtendueVisibleListe(HauteursGrille(g), g->FixedRows(), lh, g->height()));
  FBarre->SetRange(1, p.Max, p.Page, FBarre->value());
  FBarre->setEnabled(p.Actif);
}

void TKvAscenseurVListe::ActualiserPosition() {
  TVeskStringList* g = FListe->Grille();
  if (FPression || !g) return;
  FBarre->SetRange(
      FBarre->minimum(), FBarre->maximum(), FBarre->pageStep(),
      PositionAscenseurListe(HauteursGrille(g), g->FixedRows(), g->LigneHaut(), g->Geometrie().Infos().LargeurLigneH));
}

void TKvAscenseurVListe::PouceDeplace() {
  TVeskStringList* g = FListe->Grille();
  const int32_t cible =
      CibleGlissementListe(HauteursGrille(g), g->FixedRows(), g->RowCount(), g->Geometrie().Infos().LargeurLigneH,
                           FBarre->value(), FBarre->pageStep(), FBarre->maximum());
  if (g->OnBeforeScroll) g->OnBeforeScroll(g);
  g->SetLigneHaut(cible);
}

// ---- Labels ----

TInfosLibelle::TInfosLibelle(TKvSkinListe* AListe, QLabel* ALabel) : FListeMere(AListe), FLabel(ALabel) {}

void TInfosLibelle::SetCaption(const std::string& AValeur) {
  const QString texte = QString::fromStdString(AValeur);
  FLabel->setText(texte);
  if (!FAutosize) return;
  FLabel->resize(TKvRetaillageObjet::LargeurTexteSelonPolice(FLabel->font(), texte) + 10, FLabel->height());
  FListeMere->PanneauH()->Disposer();
}

void TInfosLibelle::SetAutosize(bool AValeur) {
  FAutosize = AValeur;
  if (!AValeur) return;
  FLabel->resize(TKvRetaillageObjet::LargeurTexteSelonPolice(FLabel->font(), FLabel->text()), FLabel->height());
  FListeMere->PanneauH()->Disposer();
}

void TInfosLibelle::SetWidth(int32_t AValeur) {
  if (FAutosize) return;
  FLabel->resize(AValeur, FLabel->height());
  FListeMere->PanneauH()->Disposer();
}

void TInfosLibelle::SetVisible(bool AValeur) {
  FVisible = AValeur;
  FLabel->setVisible(AValeur);
  FListeMere->ActualiserPanneaux();
}

// ---- Free zone ----

namespace {
// A press on the zone goes to the entry field in progress.
class TFiltreZoneLibre : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
    if (AEvent->type() == QEvent::MouseButtonPress)
      if (IControleDynamiqueSaisie* c = GetControleDynamiqueSaisie()) c->TerminerSaisie(true);
    return QObject::eventFilter(AObjet, AEvent);
  }
};
}  // namespace

TInfosZoneLibre::TInfosZoneLibre(TKvSkinListe* AListe)
    : FListeMere(AListe), FPanel(new QFrame(AListe)), FLabel(new QLabel(FPanel)) {
  FPanel->setFrameShape(QFrame::NoFrame);
  FPanel->setAutoFillBackground(true);
  FPanel->hide();
  FLabel->setWordWrap(true);
  FLabel->setAlignment(Qt::AlignCenter);
  FLabel->setFont(PoliceGrasNoire(9));
  auto* filtre = new TFiltreZoneLibre(FPanel);
  FPanel->installEventFilter(filtre);
  FLabel->installEventFilter(filtre);
  SetCouleurFond(FCouleurFond);
}

void TInfosZoneLibre::SetAlignment(Qt::Alignment AValeur) {
  FLabel->setAlignment((AValeur & Qt::AlignHorizontal_Mask) | Layout());
}

void TInfosZoneLibre::SetLayout(Qt::Alignment AValeur) {
  FLabel->setAlignment(Alignment() | (AValeur & Qt::AlignVertical_Mask));
}

void TInfosZoneLibre::SetCaption(const std::string& AValeur) {
  if (AValeur == Caption()) return;
  FLabel->setText(QString::fromStdString(AValeur));
  Actualiser();
}

void TInfosZoneLibre::SetVisible(bool AValeur) {
  if (AValeur == FVisible) return;
  FVisible = AValeur;
  Actualiser();
}

void TInfosZoneLibre::SetCouleurFond(TColor AValeur) {
  FCouleurFond = AValeur;
  QPalette p = FPanel->palette();
  p.setColor(QPalette::Window, TKvbsSkinData::VersQColor(AValeur));
  FPanel->setPalette(p);
}

void TInfosZoneLibre::Actualiser() {
  if (FListeMere->EnChargement()) return;
  FPanel->hide();
  FAffichee = false;
  if (!FVisible || FLabel->text().isEmpty()) return;
  QRect zone;
  FListeMere->GetZoneLibreGrille(zone);
  TVeskStringList* g = FListeMere->Grille();
  if (zone.height() < 0 || g->LigneHaut() != g->FixedRows()) return;
  if (zone.height() < TKvRetaillageObjet::HauteurTexteSelonPolice(FLabel->font(), FLabel->text()) + 4) return;
  FPanel->setGeometry(zone.translated(g->pos()));
  FLabel->setGeometry(2, 2, std::max(0, zone.width() - 4), std::max(0, zone.height() - 4));
  FPanel->show();
  FPanel->raise();
  FAffichee = true;
}

}  // namespace korvo
