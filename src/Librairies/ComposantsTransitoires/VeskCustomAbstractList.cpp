#include "Librairies/ComposantsTransitoires/VeskCustomAbstractList.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "Librairies/DialoguesKorvo/KvFrame.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

Qt::KeyboardModifiers& DernierEtatShiftListe() {
  static Qt::KeyboardModifiers etat;
  return etat;
}

void DessinerTexteAvecMarges(TCanvasListe& ACanvas, const QRect& ARect, int AMargeHorizontale, int AMargeHaut,
                             const QString& ATexte, int AFormat) {
  ACanvas.FillRect(ARect);
  const QRect r = ARect.adjusted(AMargeHorizontale, AMargeHaut, -AMargeHorizontale, 0);
  ACanvas.TexteTransparent(r, ATexte, AFormat);
}

void DessinerTexteCentreMultiligne(TCanvasListe& ACanvas, QRect ARect, const QString& ATexte, bool AActif) {
  ACanvas.FillRect(ARect);
  if (ATexte.isEmpty()) return;
  const int format = Qt::AlignHCenter | Qt::TextWordWrap;
  const QRect mesure = ACanvas.MesurerTexte(QRect(0, 0, ARect.width(), ARect.height()), ATexte, format);
  const int actif = AActif ? 1 : 0;
  const int libreL = ARect.width() - mesure.width() - 4;
  const int libreH = ARect.height() - mesure.height();
  if (libreL > 0) ARect.adjust((libreL - actif) / 2, 0, -((libreL - actif) / 2), 0);
  if (libreH > 0) ARect.adjust(0, (libreH - actif) / 2, 0, -((libreH - actif) / 2));
  const TColor avant = ACanvas.CouleurPolice;
  if (AActif) {
    ACanvas.TextRect(ARect, ATexte, format);
  } else {
    // The light offset copy only where pixels are painted: a recording canvas keeps the text once.
    if (ACanvas.Peintre()) {
      ACanvas.CouleurPolice = clBtnHighlight;
      ACanvas.TextRect(ARect.translated(1, 1), ATexte, format);
    }
    ACanvas.CouleurPolice = clBtnShadow;
    ACanvas.TextRect(ARect, ATexte, format);
  }
  ACanvas.CouleurPolice = avant;
}

namespace {

QRect VersQRect(const TRectControle& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

TVeskCustomAbstractList::TVeskCustomAbstractList(QWidget* AOwner) : QAbstractScrollArea(AOwner) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  // Moves without a button: the title hints and their cursor.
  viewport()->setMouseTracking(true);
  resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
  for (QObject* o = AOwner; o; o = o->parent()) {
    auto* w = qobject_cast<QWidget*>(o);
    // A form is a window; a frame is one of the program's frames (skinned or not).
    if (w && (w->isWindow() || dynamic_cast<TKvCustomFrame*>(w))) {
      FFicheProprietaire = w;
      break;
    }
  }
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int a) { ActionDefilement(Qt::Vertical, a); });
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int a) { ActionDefilement(Qt::Horizontal, a); });
}

TVeskCustomAbstractList::~TVeskCustomAbstractList() { LibererFantome(FFantome); }

QWidget* TVeskCustomAbstractList::GetFicheProprietaireListe(QObject* AObjet) {
  auto* g = dynamic_cast<TVeskCustomAbstractList*>(AObjet);
  return g ? g->FFicheProprietaire : nullptr;
}

// ---- Geometry ----

TParametresGeometrieListe TVeskCustomAbstractList::ParametresGeometrie() const {
  TParametresGeometrieListe p;
  p.ColCount = FColCount;
  p.RowCount = FRowCount;
  p.FixedCols = FFixedCols;
  p.FixedRows = FFixedRows;
  p.RightFixedCols = FRightFixedCols;
  p.DefaultColWidth = FDefaultColWidth;
  p.DefaultRowHeight = FDefaultRowHeight;
  p.ListLineWidth = FListLineWidth;
  p.Options = FOptions;
  p.Largeurs = &FLargeurs;
  p.Hauteurs = &FHauteurs;
  p.HautGauche = FHautGauche;
  p.LargeurClient = viewport()->width();
  p.HauteurClient = viewport()->height();
  p.BordureSimple = FBorderStyle == TBorderStyle::bsSingle;
  p.LargeurBarreVerticale = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
  p.LargeurControle = p.LargeurClient + p.LargeurBarreVerticale + (p.BordureSimple ? 4 : 0);
  p.AvecSkin = FAvecSkin;
  return p;
}

TGeometrieListe TVeskCustomAbstractList::Geometrie() const { return TGeometrieListe(ParametresGeometrie()); }

TGeometrieListe TVeskCustomAbstractList::GeometrieEtendue(int32_t AEtendue) const {
  TParametresGeometrieListe p = ParametresGeometrie();
  p.LargeurClient = p.HauteurClient = p.LargeurControle = AEtendue;
  p.BordureSimple = false;
  p.LargeurBarreVerticale = 0;
  p.AvecSkin = false;
  return TGeometrieListe(p);
}

void TVeskCustomAbstractList::CalculerInfosDessin(TypeInfosDessinListe& AInfos) const { AInfos = Geometrie().Infos(); }

void TVeskCustomAbstractList::RectangleCellule(int32_t ACol, int32_t ARow, QRect& ARect) const {
  ARect = VersQRect(Geometrie().RectangleCellule(ACol, ARow));
}

void TVeskCustomAbstractList::RectangleCellules(int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas,
                                                QRect& ARect) const {
  ARect = VersQRect(Geometrie().RectangleCellules(AGauche, AHaut, ADroite, ABas));
}

QRect TVeskCustomAbstractList::RectangleCelluleEcran(int32_t ACol, int32_t ARow) const {
  QRect r;
  RectangleCellule(ACol, ARow, r);
  return QRect(viewport()->mapToGlobal(r.topLeft()), r.size());
}

QRect TVeskCustomAbstractList::RectangleCellule(int AColonne, int ALigne) {
  QRect r;
  RectangleCellule(AColonne, ALigne, r);
  return r.translated(viewport()->geometry().topLeft());
}

QPoint TVeskCustomAbstractList::CelluleSousPoint(int32_t AX, int32_t AY) const {
  const TListCoord c = Geometrie().CelluleSousPoint(AX, AY);
  return QPoint(c.X, c.Y);
}

void TVeskCustomAbstractList::GetCelluleSousPoint(int32_t AX, int32_t AY, int32_t& ACol, int32_t& ARow) const {
  const QPoint p = CelluleSousPoint(AX, AY);
  ACol = p.x();
  ARow = p.y();
}

void TVeskCustomAbstractList::InvaliderLigne(int32_t ARow) { InvaliderLigne(Geometrie(), ARow); }

void TVeskCustomAbstractList::InvaliderLigne(const TGeometrieListe& AGeometrie, int32_t ARow) {
  int32_t y = 0;
  if (AGeometrie.HautLigne(ARow, y))
    viewport()->update(QRect(0, y, viewport()->width(), GetRowHeights(ARow) + AGeometrie.Infos().LargeurLigneH));
}

int32_t TVeskCustomAbstractList::VisibleColCount() const {
  const TypeInfosDessinListe i = Geometrie().Infos();
  return i.DerniereColonneEntiere - FHautGauche.X + 1;
}

int32_t TVeskCustomAbstractList::VisibleRowCount() const {
  const TypeInfosDessinListe i = Geometrie().Infos();
  return i.DerniereLigneEntiere - FHautGauche.Y + 1;
}

// ---- Counts ----

void TVeskCustomAbstractList::ChangerDimensions(int32_t ANouvellesColonnes, int32_t ANouvellesLignes) {
  VerifierChangementEtendues(0, ANouvellesColonnes, 0);
  VerifierChangementEtendues(0, ANouvellesLignes, 0);
  const int32_t anciennesColonnes = FColCount;
  const int32_t anciennesLignes = FRowCount;
  try {
    FColCount = ANouvellesColonnes;
    FRowCount = ANouvellesLignes;
    if (FFixedCols + FRightFixedCols > FColCount) {
      FFixedCols = FColCount;
      FRightFixedCols = 0;
    }
    if (FFixedRows > FRowCount) FFixedRows = FRowCount;
    FLargeurs.Redimensionner(FColCount, FDefaultColWidth);
    FTabStops.Redimensionner(FColCount, 1);
    FHauteurs.Redimensionner(FRowCount, FDefaultRowHeight);
    LibererFantome(FFantome);
    DefinirHautGauche(FHautGauche);
    FCourante.X = std::clamp(FCourante.X, 0, std::max(0, FColCount - 1));
    FCourante.Y = std::clamp(FCourante.Y, 0, std::max(0, FRowCount - 1));
    viewport()->update();
    MettreAJourBarres();
    DimensionsChangees(anciennesColonnes, anciennesLignes);
  } catch (...) {
    FColCount = anciennesColonnes;
    FRowCount = anciennesLignes;
    FLargeurs.Redimensionner(FColCount, FDefaultColWidth);
    FTabStops.Redimensionner(FColCount, 1);
    FHauteurs.Redimensionner(FRowCount, FDefaultRowHeight);
    throw;
  }
}

void TVeskCustomAbstractList::SetColCount(int32_t AValeur) {
  if (AValeur == 0) {
    FFixedCols = 0;
    FRightFixedCols = 0;
  }
  if (AValeur < 0) AValeur = 1;
  if (FFixedCols >= AValeur) FFixedCols = std::max(0, AValeur - 1);
  if (FRightFixedCols + FFixedCols >= AValeur) FRightFixedCols = 0;
  if (AValeur != FColCount) ChangerDimensions(AValeur, FRowCount);
}

void TVeskCustomAbstractList::SetRowCount(int32_t AValeur) {
  if (AValeur <= 0) AValeur = 1;
  if (FFixedRows > AValeur) FFixedRows = AValeur;
  if (AValeur != FRowCount) ChangerDimensions(FColCount, AValeur);
  NombreLignesChange();
}

void TVeskCustomAbstractList::ApresChangementFixes() {
  FHautGauche = FCourante = FAncre = TListCoord{FFixedCols, FFixedRows};
  FTampon.clear();
  FInstantTamponMs = 0;
  MettreAJourBarres();
  viewport()->update();
}

void TVeskCustomAbstractList::SetFixedCols(int32_t AValeur) {
  if (AValeur < 0) ErreurListe(Grilles_RS_IndiceHorsLimites);
  if (AValeur + FRightFixedCols >= FColCount) ErreurListe(Grilles_RS_ColonnesFixes);
  FFixedCols = AValeur;
  ApresChangementFixes();
}

void TVeskCustomAbstractList::SetRightFixedCols(int32_t AValeur) {
  if (AValeur < 0) ErreurListe(Grilles_RS_IndiceHorsLimites);
  if (FFixedCols + AValeur > FColCount) ErreurListe(Grilles_RS_ColonnesFixes);
  FRightFixedCols = AValeur;
  ApresChangementFixes();
}

void TVeskCustomAbstractList::SetFixedRows(int32_t AValeur) {
  if (AValeur < 0) ErreurListe(Grilles_RS_IndiceHorsLimites);
  if (AValeur > FRowCount) ErreurListe(Grilles_RS_LignesFixes);
  FFixedRows = AValeur;
  ApresChangementFixes();
}

void TVeskCustomAbstractList::SetDefaultColWidth(int32_t AValeur) {
  FLargeurs.Effacer();
  FDefaultColWidth = std::max(AValeur, FDefaultMinColWidth);
  viewport()->update();
  LargeursColonnesChangees();
}

void TVeskCustomAbstractList::SetDefaultRowHeight(int32_t AValeur) {
  FHauteurs.Effacer();
  FDefaultRowHeight = AValeur;
  viewport()->update();
  HauteursLignesChangees();
}

void TVeskCustomAbstractList::SetDefaultMinColWidth(int32_t AValeur) {
  if (FDefaultColWidth < FDefaultMinColWidth) FDefaultColWidth = FDefaultMinColWidth;
  if (!FLargeurs.Existe()) FLargeurs.Definir(0, FDefaultColWidth, FColCount, FDefaultColWidth);
  FDefaultMinColWidth = AValeur;
  for (int32_t c = 0; c < FLargeurs.Nombre(); ++c)
    if (FLargeurs.Valeur(c, FDefaultColWidth) < AValeur) FLargeurs.Definir(c, AValeur, FColCount, FDefaultColWidth);
  viewport()->update();
}

void TVeskCustomAbstractList::SetListLineWidth(int32_t AValeur) {
  if (AValeur == FListLineWidth) return;
  FListLineWidth = AValeur;
  MettreAJourBarres();
  viewport()->update();
}

void TVeskCustomAbstractList::SetColWidths(int32_t AIndex, int32_t AValeur) {
  if (AIndex < 0 || AIndex >= FColCount) ErreurListe(Grilles_RS_IndiceHorsLimites);
  FLargeurs.Definir(AIndex, std::max(AValeur, FDefaultMinColWidth), FColCount, FDefaultColWidth);
  viewport()->update();
  LargeursColonnesChangees();
}

void TVeskCustomAbstractList::SetRowHeights(int32_t AIndex, int32_t AValeur) {
  if (AIndex < 0 || AIndex >= FRowCount) ErreurListe(Grilles_RS_IndiceHorsLimites);
  FHauteurs.Definir(AIndex, AValeur, FRowCount, FDefaultRowHeight);
  viewport()->update();
  HauteursLignesChangees();
}

void TVeskCustomAbstractList::SetTabStops(int32_t AIndex, bool AValeur) {
  if (AIndex < 0 || AIndex >= FColCount) ErreurListe(Grilles_RS_IndiceHorsLimites);
  FTabStops.Definir(AIndex, AValeur ? 1 : 0, FColCount, 1);
}

void TVeskCustomAbstractList::InsererOuSupprimer(int32_t AIndex, int32_t ANombre, bool ALignes) {
  TEtenduesListe& table = ALignes ? FHauteurs : FLargeurs;
  const int32_t compte = ALignes ? FRowCount : FColCount;
  const int32_t defaut = ALignes ? FDefaultRowHeight : FDefaultColWidth;
  VerifierChangementEtendues(AIndex, ANombre, compte);
  if (table.Existe()) table.InsererOuSupprimer(AIndex, ANombre, compte, defaut);
  if (!ALignes && FTabStops.Existe()) FTabStops.InsererOuSupprimer(AIndex, ANombre, compte, 1);
  if (ALignes) {
    FRowCount += ANombre;
    if (FCourante.Y >= AIndex) FCourante.Y = std::clamp(FCourante.Y + ANombre, AIndex, std::max(0, FRowCount - 1));
  } else {
    FColCount += ANombre;
    if (FCourante.X >= AIndex) FCourante.X = std::clamp(FCourante.X + ANombre, AIndex, std::max(0, FColCount - 1));
  }
  // The part of the window from the change on moves by the extent concerned.
  const TGeometrieListe g = Geometrie();
  int32_t debut = 0;
  const bool place = ALignes ? g.HautLigne(AIndex, debut) : g.GaucheColonne(AIndex, debut);
  if (place) {
    const int32_t e = (defaut + (ALignes ? g.Infos().LargeurLigneH : g.Infos().LargeurLigneV)) * ANombre;
    const QRect zone = ALignes ? QRect(0, debut, viewport()->width(), viewport()->height() - debut)
                               : QRect(debut, 0, viewport()->width() - debut, viewport()->height());
    if (std::abs(e) < (ALignes ? zone.height() : zone.width()))
      viewport()->scroll(ALignes ? 0 : e, ALignes ? e : 0, zone);
    else
      viewport()->update(zone);
  }
  MettreAJourBarres();
}

void TVeskCustomAbstractList::DefinirNombreLignesDonnees(int32_t ANombre, int32_t AMode, int32_t ALigneHaut) {
  SetRowCount(ANombre + FFixedRows);
  if (ALigneHaut > 0) SetLigneHaut(ALigneHaut + FFixedRows - 1);
  if (AMode == 2 && FSelection.Count() > 0) {
    const int32_t premiere = static_cast<int32_t>(FSelection.GetVal(0)) + FFixedRows - 1;
    const TypeInfosDessinListe i = Geometrie().Infos();
    if (premiere < FHautGauche.Y || premiere > i.DerniereLigneEntiere) SetLigneHaut(premiere);
  }
}

// ---- Options and colours ----

void TVeskCustomAbstractList::SetOptions(TListOptions AValeur) {
  if (AValeur == FOptions) return;
  FOptions = AValeur;
  MettreAJourBarres();
  viewport()->update();
}

void TVeskCustomAbstractList::SetVeskOptions(TVeskOptions AValeur) {
  if (AValeur.Contient(TVeskOption::SansSelection)) AValeur.Exclure(TVeskOption::AvecMultiSelec);
  if (AValeur.Contient(TVeskOption::AvecCreation) && FFixedRows == 0) {
    if (FRowCount < 1) SetRowCount(1);
    SetFixedRows(1);
  }
  FVeskOptions = AValeur;
  viewport()->update();
}

void TVeskCustomAbstractList::SetBorderStyle(TBorderStyle AValeur) {
  FBorderStyle = AValeur;
  setFrameStyle(AValeur == TBorderStyle::bsSingle ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  setLineWidth(AValeur == TBorderStyle::bsSingle ? 2 : 0);
  MettreAJourBarres();
}

void TVeskCustomAbstractList::SetScrollBars(TScrollStyle AValeur) {
  FScrollBars = AValeur;
  const bool v = AValeur == TScrollStyle::ssVertical || AValeur == TScrollStyle::ssBoth;
  const bool h = AValeur == TScrollStyle::ssHorizontal || AValeur == TScrollStyle::ssBoth;
  setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  MettreAJourBarres();
}

void TVeskCustomAbstractList::SetColor(TColor AValeur) {
  FColor = AValeur;
  viewport()->update();
}

void TVeskCustomAbstractList::SetFixedColor(TColor AValeur) {
  if (AValeur == FFixedColor) return;
  FFixedColor = AValeur;
  viewport()->update();
}

void TVeskCustomAbstractList::SetCreateColor(TColor AValeur) {
  if (AValeur == FCreateColor) return;
  FCreateColor = AValeur;
  viewport()->update();
}

void TVeskCustomAbstractList::SetCouleurPolice(TColor AValeur) {
  FCouleurPolice = AValeur;
  viewport()->update();
}

void TVeskCustomAbstractList::SetAvecSkin(bool AValeur) {
  FAvecSkin = AValeur;
  MettreAJourBarres();
  viewport()->update();
}

TColor TVeskCustomAbstractList::GetCouleurSelection() const { return FAvecSkin ? FSkinSelection : clHighlight; }
TColor TVeskCustomAbstractList::GetCouleurFond() const { return FAvecSkin ? FSkinFond : FColor; }
TColor TVeskCustomAbstractList::GetCouleurLignes() const {
  if (FAvecSkin) return FSkinLignes;
  return FColor == clGris ? clGrisFonce : clGris;
}
TColor TVeskCustomAbstractList::GetCouleurLignesFixes() const { return FAvecSkin ? FSkinLignesFixes : clBlack; }
TColor TVeskCustomAbstractList::GetCouleurTexteFixe() const { return FAvecSkin ? FSkinTexteFixe : FCouleurPolice; }
TColor TVeskCustomAbstractList::GetCouleurTexteCreation() const {
  return FAvecSkin ? FSkinTexteCreation : FCouleurPolice;
}
void TVeskCustomAbstractList::SetCouleurSelection(TColor AValeur) {
  if (FAvecSkin) FSkinSelection = AValeur;
}
void TVeskCustomAbstractList::SetCouleurFond(TColor AValeur) {
  if (FAvecSkin) FSkinFond = AValeur;
}
void TVeskCustomAbstractList::SetCouleurLignes(TColor AValeur) {
  if (FAvecSkin) FSkinLignes = AValeur;
}
void TVeskCustomAbstractList::SetCouleurLignesFixes(TColor AValeur) {
  if (FAvecSkin) FSkinLignesFixes = AValeur;
}
void TVeskCustomAbstractList::SetCouleurTexteFixe(TColor AValeur) {
  if (FAvecSkin) FSkinTexteFixe = AValeur;
}
void TVeskCustomAbstractList::SetCouleurTexteCreation(TColor AValeur) {
  if (FAvecSkin) FSkinTexteCreation = AValeur;
}

// ---- Selection ----

void TVeskCustomAbstractList::SelectionnerLigneDonnees(uint32_t ANumero, bool ASelectionnee) {
  if (FVeskOptions.Contient(TVeskOption::SansSelection) && ASelectionnee) return;
  const bool change = ASelectionnee ? FSelection.Add(ANumero) : FSelection.Remove(ANumero);
  if (!change) return;
  InvaliderLigne(static_cast<int32_t>(ANumero) + FFixedRows - 1);
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

void TVeskCustomAbstractList::ViderSelection() {
  const TypeEnsembleCardinal avant = FSelection;
  FSelection.Clear();
  for (uint32_t n : avant) InvaliderLigne(static_cast<int32_t>(n) + FFixedRows - 1);
  SignalerSelection();
}

uint32_t TVeskCustomAbstractList::GetLigneSelectionnee(int32_t AIndex) const {
  if (AIndex <= 0 || AIndex > FSelection.Count()) return 0;
  return FSelection[AIndex - 1];
}

void TVeskCustomAbstractList::SelectionnerLignes(const std::vector<int32_t>& ALignes) {
  FSelection.Clear();
  for (int32_t l : ALignes) FSelection.Add(static_cast<uint32_t>(l + FFixedRows));
  viewport()->update();
}

void TVeskCustomAbstractList::SelectionnerLigne(const TListCoord& ACellule) {
  if (ACellule.Y < FFixedRows || !RequeteSelection(ACellule)) return;
  const TypeEnsembleCardinal avant = FSelection;
  FSelection.Clear();
  FSelection.Add(static_cast<uint32_t>(ACellule.Y - FFixedRows + 1));
  for (uint32_t n : avant) InvaliderLigne(static_cast<int32_t>(n) + FFixedRows - 1);
  InvaliderLigne(ACellule.Y);
  SignalerSelection();
}

void TVeskCustomAbstractList::DefinirSelection(const TypeEnsembleCardinal& AEnsemble) {
  const TypeEnsembleCardinal avant = FSelection;
  FSelection = AEnsemble;
  // Only the rows on the screen are repainted: the sets may hold every row of a large list.
  const TGeometrieListe g = Geometrie();
  const TypeInfosDessinListe& i = g.Infos();
  const int32_t premier = std::max(FFixedRows, FHautGauche.Y);
  for (int32_t r = premier; r <= std::min(FRowCount - 1, i.DerniereLigneEntiere + 1); ++r) {
    const uint32_t n = static_cast<uint32_t>(r - FFixedRows + 1);
    if (avant.Contains(n) != FSelection.Contains(n)) InvaliderLigne(g, r);
  }
}

void TVeskCustomAbstractList::MontrerSelection() {
  if (FSelection.Count() == 0) return;
  const TypeInfosDessinListe i = Geometrie().Infos();
  for (uint32_t n : FSelection) {
    const int32_t r = static_cast<int32_t>(n) + FFixedRows - 1;
    if (r >= FHautGauche.Y && r <= i.DerniereLigneEntiere) return;
  }
  MontrerCellule({FHautGauche.X, static_cast<int32_t>(FSelection[0]) + FFixedRows - 1});
}

void TVeskCustomAbstractList::SignalerSelection() {
  if (SurSelection) SurSelection(this);
  if (SurAfficherInfos) SurAfficherInfos(this);
}

void TVeskCustomAbstractList::DeplacerCourante(int32_t ACol, int32_t ARow, bool AAvecAncre) {
  if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount) ErreurListe(Grilles_RS_IndiceHorsLimites);
  if (!SelectionnerCellule(ACol, ARow)) return;
  const TListCoord ancienne = FCourante;
  FCourante = {ACol, ARow};
  if (AAvecAncre || !FOptions.Contient(TListOption::goRangeSelect)) FAncre = FCourante;
  if (ancienne.Y != ARow) InvaliderLigne(ancienne.Y);
  InvaliderLigne(ARow);
}

void TVeskCustomAbstractList::MontrerCellule(const TListCoord& ACellule) {
  const TypeInfosDessinListe i = Geometrie().Infos();
  TListCoord n = FHautGauche;
  if (ACellule.X >= FFixedCols && ACellule.X < FColCount - FRightFixedCols) {
    if (ACellule.X < FHautGauche.X) {
      n.X = ACellule.X;
    } else if (ACellule.X > i.DerniereColonneEntiere) {
      // The left column that ends the view on the cell.
      int64_t reste = static_cast<int64_t>(i.LimiteDroite) - i.LargeurFixe;
      int32_t gauche = ACellule.X;
      for (int32_t c = ACellule.X; c >= FFixedCols; --c) {
        reste -= GetColWidths(c) + i.LargeurLigneV;
        if (reste < 0) break;
        gauche = c;
      }
      n.X = gauche;
    }
  }
  const int32_t haut = FHautGauche.Y - (FVeskOptions.Contient(TVeskOption::AvecCreation) ? 1 : 0);
  if (ACellule.Y >= FFixedRows) {
    if (ACellule.Y < haut || ACellule.Y < FHautGauche.Y) {
      n.Y = ACellule.Y;
    } else if (ACellule.Y > i.DerniereLigneEntiere) {
      int64_t reste = static_cast<int64_t>(i.HauteurClient) - i.HauteurFixe;
      int32_t top = ACellule.Y;
      for (int32_t r = ACellule.Y; r >= FFixedRows; --r) {
        reste -= GetRowHeights(r) + i.LargeurLigneH;
        if (reste < 0) break;
        top = r;
        if (!FHauteurs.Existe()) {
          top = std::max(FFixedRows, static_cast<int32_t>(ACellule.Y + 1 -
                                                          (static_cast<int64_t>(i.HauteurClient) - i.HauteurFixe) /
                                                              (FDefaultRowHeight + i.LargeurLigneH)));
          break;
        }
      }
      n.Y = top;
    }
  }
  DefinirHautGauche(n);
}

// ---- Virtual operations ----

bool TVeskCustomAbstractList::AvecEdition() {
  return FVeskOptions.Contient(TVeskOption::AvecCreation) || FVeskOptions.Contient(TVeskOption::AvecModification);
}
bool TVeskCustomAbstractList::Creer() { return SurCreation ? SurCreation(this) : false; }
void TVeskCustomAbstractList::Modifier() {
  if (SurModification) SurModification(this);
}
void TVeskCustomAbstractList::Supprimer() {
  if (SurSuppression) SurSuppression(this);
}
void TVeskCustomAbstractList::Deplacer(Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, int AX, int AY) {
  if (SurDeplacement) SurDeplacement(this, AButton, AShift, AX, AY);
}
bool TVeskCustomAbstractList::RequeteSuppression(const TListCoord& ACellule) {
  if (!FVeskOptions.Contient(TVeskOption::AvecSuppression) || ACellule.Y < FFixedRows || ACellule.X < FFixedCols)
    return false;
  return !SurRequeteSuppression || SurRequeteSuppression(this, ACellule);
}
bool TVeskCustomAbstractList::RequeteDeplacement(const TListCoord& ACellule) {
  if (!FVeskOptions.Contient(TVeskOption::AvecDeplacement) || ACellule.Y < FFixedRows || ACellule.X < FFixedCols)
    return false;
  return !SurRequeteDeplacement || SurRequeteDeplacement(this, ACellule);
}
bool TVeskCustomAbstractList::RequeteSelection(const TListCoord& ACellule) {
  if (FEditionCellule) {
    TerminerSaisieEnCours(false);
    return false;
  }
  if (FVeskOptions.Contient(TVeskOption::SansSelection) || ACellule.Y < FFixedRows) return false;
  if (ACellule.X < FFixedCols && !FVeskOptions.Contient(TVeskOption::AvecSelectionFixedCol)) return false;
  return !SurRequeteSelection || SurRequeteSelection(this, ACellule);
}
bool TVeskCustomAbstractList::RequeteCreation(const TListCoord& ACellule) {
  if (!FVeskOptions.Contient(TVeskOption::AvecCreation) || ACellule.Y != FFixedRows - 1) return false;
  return !SurRequeteCreation || SurRequeteCreation(this, ACellule);
}
bool TVeskCustomAbstractList::RequeteModification(const TListCoord& ACellule) {
  if (!FVeskOptions.Contient(TVeskOption::AvecModification)) return false;
  return !SurRequeteModification || SurRequeteModification(this, ACellule);
}

void TVeskCustomAbstractList::DefilementAuto(uint8_t ADirections) {
  const int32_t finCol = std::max(FFixedCols, FColCount - FRightFixedCols - 1);
  if (ADirections & 1) FAncre.X = std::max(FFixedCols, FAncre.X - 1);
  if (ADirections & 2) FAncre.X = std::min(finCol, FAncre.X + 1);
  if (ADirections & 4) FAncre.Y = std::max(FFixedRows, FAncre.Y - 1);
  if (ADirections & 8) FAncre.Y = std::min(std::max(FFixedRows, FRowCount - 1), FAncre.Y + 1);
}

void TVeskCustomAbstractList::LargeursColonnesChangees() {
  MettreAJourBarres();
  if (OnColWidthsChanged) OnColWidthsChanged(this);
}

void TVeskCustomAbstractList::HauteursLignesChangees() {
  MettreAJourBarres();
  if (OnRowHeightsChanged) OnRowHeightsChanged(this);
}

// ---- Scrolling ----

void TVeskCustomAbstractList::SetColonneGauche(int32_t ACol) { DefinirHautGauche({ACol, FHautGauche.Y}); }
void TVeskCustomAbstractList::SetLigneHaut(int32_t ARow) { DefinirHautGauche({FHautGauche.X, ARow}); }

void TVeskCustomAbstractList::SetCelluleCourante(TListCoord ACellule) {
  ACellule.X = std::clamp(ACellule.X, 0, std::max(0, FColCount - 1));
  ACellule.Y = std::clamp(ACellule.Y, 0, std::max(0, FRowCount - 1));
  if (ACellule == FCourante) return;
  if (!SelectionnerCellule(ACellule.X, ACellule.Y)) return;
  FCourante = FAncre = ACellule;
}

void TVeskCustomAbstractList::DefinirHautGauche(TListCoord ANouveau) {
  const TGeometrieListe g = Geometrie();
  ANouveau.X = std::clamp(ANouveau.X, FFixedCols, std::max(FFixedCols, g.ColonneGaucheMax()));
  ANouveau.Y = std::clamp(ANouveau.Y, FFixedRows, std::max(FFixedRows, g.LigneHautMax()));
  if (ANouveau == FHautGauche) return;
  const TListCoord ancien = FHautGauche;
  HautGaucheVaChanger(ancien, ANouveau);
  FHautGauche = ANouveau;
  MettreAJourBarres();
  // The window's contents move by the pixel distance when it is smaller than the scrolling area.
  const TypeInfosDessinListe& i = g.Infos();
  const QRect zone(0, i.HauteurFixe, viewport()->width(), std::max(0, viewport()->height() - i.HauteurFixe));
  const bool uniforme = !FHauteurs.Existe();
  const int64_t distance = static_cast<int64_t>(ANouveau.Y - ancien.Y) * (FDefaultRowHeight + i.LargeurLigneH);
  if (ANouveau.X == ancien.X && uniforme && std::abs(distance) < zone.height() && !AvecControlesEnfants())
    viewport()->scroll(0, static_cast<int>(-distance), zone);
  else
    viewport()->update();
  HautGaucheChange();
}

bool TVeskCustomAbstractList::AvecControlesEnfants() const {
  // The scroll area's own parts (viewport, scroll bars and their containers) do not count.
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w != viewport() && !w->objectName().startsWith(QLatin1String("qt_scrollarea"))) return true;
  }
  return !viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

void TVeskCustomAbstractList::DefilerPage(bool AVersLeBas) {
  ActionDefilement(Qt::Vertical, AVersLeBas ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
}

bool TVeskCustomAbstractList::DefilementPixels() const { return FColCount == 1; }

int32_t TVeskCustomAbstractList::DecalageHorizontalMax() const {
  return std::max(0, GetColWidths(0) - viewport()->width());
}

void TVeskCustomAbstractList::SetDecalageHorizontal(int32_t AValeur) {
  AValeur = std::clamp(AValeur, 0, DecalageHorizontalMax());
  if (AValeur == FDecalageHorizontal) return;
  const int32_t ancien = FDecalageHorizontal;
  FDecalageHorizontal = AValeur;
  if (SurDecalageHorizontal) SurDecalageHorizontal(this, ancien, AValeur);
  MettreAJourBarres();
  // The window's contents and the title rows with them.
  viewport()->update();
}

void TVeskCustomAbstractList::ActionDefilement(Qt::Orientation AOrientation, int AAction) {
  if (FEditionCellule) return;
  if (OnBeforeScroll) OnBeforeScroll(this);
  if (focusPolicy() & Qt::TabFocus && isEnabled() && !FVeskOptions.Contient(TVeskOption::AvecModification))
    setFocus(Qt::OtherFocusReason);
  if (AOrientation == Qt::Horizontal && DefilementPixels()) {
    const int32_t ligne = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    switch (AAction) {
      case QAbstractSlider::SliderSingleStepAdd:
        SetDecalageHorizontal(FDecalageHorizontal + ligne);
        break;
      case QAbstractSlider::SliderSingleStepSub:
        SetDecalageHorizontal(FDecalageHorizontal - ligne);
        break;
      case QAbstractSlider::SliderPageStepAdd:
        SetDecalageHorizontal(FDecalageHorizontal + viewport()->width());
        break;
      case QAbstractSlider::SliderPageStepSub:
        SetDecalageHorizontal(FDecalageHorizontal - viewport()->width());
        break;
      case QAbstractSlider::SliderToMinimum:
        SetDecalageHorizontal(0);
        break;
      case QAbstractSlider::SliderToMaximum:
        SetDecalageHorizontal(DecalageHorizontalMax());
        break;
      default:
        return;
    }
    horizontalScrollBar()->setSliderPosition(FDecalageHorizontal);
    return;
  }
  const TGeometrieListe g = Geometrie();
  const TypeInfosDessinListe& i = g.Infos();
  const bool vertical = AOrientation == Qt::Vertical;
  const int32_t actuel = vertical ? FHautGauche.Y : FHautGauche.X;
  const int32_t min = vertical ? FFixedRows : FFixedCols;
  const int32_t max = std::max(min, vertical ? g.LigneHautMax() : g.ColonneGaucheMax());
  int32_t nouveau = actuel;
  switch (AAction) {
    case QAbstractSlider::SliderSingleStepAdd:
      nouveau = actuel + 1;
      break;
    case QAbstractSlider::SliderSingleStepSub:
      nouveau = actuel - 1;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      nouveau = actuel + std::max(1, (vertical ? i.DerniereLigneEntiere : i.DerniereColonneEntiere) - actuel + 1);
      break;
    case QAbstractSlider::SliderPageStepSub: {
      // The rows (columns) that fit before the current top in one screen.
      int64_t reste = vertical ? static_cast<int64_t>(i.HauteurClient) - i.HauteurFixe
                               : static_cast<int64_t>(i.LimiteDroite) - i.LargeurFixe;
      int32_t n = 0;
      for (int32_t k = actuel - 1; k >= min; --k) {
        reste -= (vertical ? GetRowHeights(k) + i.LargeurLigneH : GetColWidths(k) + i.LargeurLigneV);
        if (reste < 0) break;
        ++n;
        if (vertical && !FHauteurs.Existe()) {
          n = static_cast<int32_t>(std::min<int64_t>(
              actuel - min, (reste + GetRowHeights(k) + i.LargeurLigneH) / (FDefaultRowHeight + i.LargeurLigneH)));
          break;
        }
      }
      nouveau = actuel - std::max(1, n);
      break;
    }
    case QAbstractSlider::SliderToMinimum:
      nouveau = min;
      break;
    case QAbstractSlider::SliderToMaximum:
      nouveau = max;
      break;
    default:
      return;  // thumb moves: scrollContentsBy
  }
  nouveau = std::clamp(nouveau, min, max);
  if (vertical)
    SetLigneHaut(nouveau);
  else
    SetColonneGauche(nouveau);
  QScrollBar* barre = vertical ? verticalScrollBar() : horizontalScrollBar();
  barre->setSliderPosition(PositionDefilement(nouveau, min, max));
}

void TVeskCustomAbstractList::scrollContentsBy(int, int) {
  if (FBarresEnCours) return;
  const TGeometrieListe g = Geometrie();
  const int32_t maxY = std::max(FFixedRows, g.LigneHautMax());
  const int32_t maxX = std::max(FFixedCols, g.ColonneGaucheMax());
  TListCoord n = FHautGauche;
  const int pv = verticalScrollBar()->value();
  const int ph = horizontalScrollBar()->value();
  if (pv != PositionDefilement(FHautGauche.Y, FFixedRows, maxY)) n.Y = ValeurDefilement(pv, FFixedRows, maxY);
  if (DefilementPixels()) {
    if (!FEditionCellule) SetDecalageHorizontal(ph);
  } else if (ph != PositionDefilement(FHautGauche.X, FFixedCols, maxX)) {
    n.X = ValeurDefilement(ph, FFixedCols, maxX);
  }
  if (FEditionCellule) return;
  DefinirHautGauche(n);
}

void TVeskCustomAbstractList::MettreAJourBarres() {
  if (FBarresEnCours) return;
  FBarresEnCours = true;
  const TGeometrieListe g = Geometrie();
  const int32_t maxY = g.LigneHautMax();
  const int32_t maxX = g.ColonneGaucheMax();
  QScrollBar* v = verticalScrollBar();
  QScrollBar* h = horizontalScrollBar();
  v->setRange(0, maxY > FFixedRows ? kPositionDefilementMax : 0);
  v->setValue(PositionDefilement(FHautGauche.Y, FFixedRows, maxY));
  if (DefilementPixels()) {
    FDecalageHorizontal = std::clamp(FDecalageHorizontal, 0, DecalageHorizontalMax());
    h->setRange(0, DecalageHorizontalMax());
    h->setPageStep(std::max(1, viewport()->width()));
    h->setValue(FDecalageHorizontal);
  } else {
    FDecalageHorizontal = 0;
    h->setRange(0, maxX > FFixedCols ? kPositionDefilementMax : 0);
    h->setValue(PositionDefilement(FHautGauche.X, FFixedCols, maxX));
  }
  FBarresEnCours = false;
}

void TVeskCustomAbstractList::resizeEvent(QResizeEvent* AEvent) {
  QAbstractScrollArea::resizeEvent(AEvent);
  MettreAJourBarres();
}

// ---- Keyboard ----

int64_t TVeskCustomAbstractList::MaintenantMs() const {
  if (Horloge) return Horloge();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int32_t TVeskCustomAbstractList::LigneReference() const {
  return FSelection.Count() != 0 ? static_cast<int32_t>(FSelection[0]) + FFixedRows - 1 : FCourante.Y;
}

void TVeskCustomAbstractList::QueueClavier(int32_t ANouvelleLigne, Qt::KeyboardModifiers AShift) {
  if (FRowCount > FFixedRows) {
    FTampon.clear();
    ANouvelleLigne = std::clamp(ANouvelleLigne, FFixedRows, FRowCount - 1);
    SelectionnerLigne({FCourante.X, ANouvelleLigne});
    MontrerCellule({FHautGauche.X, ANouvelleLigne});
    const TListCoord n{std::clamp(FCourante.X, 0, std::max(0, FColCount - 1)), ANouvelleLigne};
    if (n.X != FCourante.X || (n.Y != FCourante.Y && !AvecEdition())) {
      DeplacerCourante(n.X, n.Y, !(AShift & Qt::ShiftModifier));
      if (OnClick) OnClick(this);
    }
  }
  if (focusPolicy() != Qt::NoFocus && isEnabled()) setFocus(Qt::OtherFocusReason);
}

void TVeskCustomAbstractList::keyPressEvent(QKeyEvent* AEvent) {
  DernierEtatShiftListe() = AEvent->modifiers();
  if (OnKeyDown) OnKeyDown(this, AEvent);
  if (!AccepterTouche(AEvent->key(), AEvent->modifiers())) return;
  const Qt::KeyboardModifiers m = AEvent->modifiers();
  const int touche = AEvent->key();
  const TypeInfosDessinListe i = Geometrie().Infos();
  if (m & Qt::ControlModifier) {
    switch (touche) {
      case Qt::Key_PageUp:
        DeplacerCourante(FCourante.X, FHautGauche.Y, true);
        return;
      case Qt::Key_PageDown:
        DeplacerCourante(FCourante.X, std::clamp(i.DerniereLigneEntiere, 0, FRowCount - 1), true);
        return;
      case Qt::Key_End:
        DeplacerCourante(FColCount - 1, FRowCount - 1, true);
        return;
      case Qt::Key_Home:
        DeplacerCourante(std::min(FFixedCols, FColCount - 1), std::min(FFixedRows, FRowCount - 1), true);
        return;
      case Qt::Key_Up:
        SetLigneHaut(FHautGauche.Y - 1);
        return;
      case Qt::Key_Down:
        SetLigneHaut(FHautGauche.Y + 1);
        return;
      default:
        break;
    }
  }
  const int32_t ref = LigneReference();
  const int32_t page = std::max(1, i.DerniereLigneEntiere - FHautGauche.Y + 1);
  int32_t nouvelle = ref;
  switch (touche) {
    case Qt::Key_Escape:
      if (AvecEdition() && FEtatEdition == 2) SignalerSelection();
      break;
    case Qt::Key_PageUp:
      nouvelle = std::max(FFixedRows, ref - page);
      break;
    case Qt::Key_PageDown:
      nouvelle = std::min(FRowCount - 1, ref + page);
      break;
    case Qt::Key_End:
      nouvelle = FRowCount - 1;
      break;
    case Qt::Key_Home:
      nouvelle = FFixedRows;
      break;
    case Qt::Key_Up:
      nouvelle = ref > FFixedRows ? ref - 1 : ref;
      break;
    case Qt::Key_Down:
      nouvelle = (FSelection.Count() != 0 && ref < FRowCount - 1) ? ref + 1 : ref;
      break;
    case Qt::Key_Delete:
      if (FSelection.Count() != 0) {
        const TListCoord c{FFixedCols, static_cast<int32_t>(FSelection[0]) + FFixedRows - 1};
        if (RequeteSuppression(c)) Supprimer();
      }
      return;
    default:
      if (!AEvent->text().isEmpty()) TraiterCaractere(AEvent);
      return;
  }
  switch (touche) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
      QueueClavier(nouvelle, m);
      break;
    default:
      break;
  }
}

void TVeskCustomAbstractList::TraiterCaractere(QKeyEvent* AEvent) {
  const QString texte = AEvent->text();
  if (OnKeyPress) OnKeyPress(this, AEvent);
  const QChar c = texte.at(0);
  if ((c == QChar('\r') || c == QChar('\n')) && AvecEdition()) return;
  if (!SurParseur) return;
  const bool retour = c == QChar('\b');
  if (!(c.isLetterOrNumber() || c.isPunct() || c.isSymbol() || retour || c == QChar(' '))) return;
  const int64_t maintenant = MaintenantMs();
  if (maintenant - FInstantTamponMs > 1000) FTampon.clear();
  if (retour) {
    // The last character, not the last byte.
    QString t = QString::fromStdString(FTampon);
    if (!t.isEmpty()) t.chop(1);
    FTampon = t.toStdString();
  } else {
    FTampon += QString(c).toStdString();
  }
  FInstantTamponMs = maintenant;
  const std::string tampon = FTampon;
  const int32_t r = SurParseur(this, tampon);
  if (r < 0 || FRowCount <= FFixedRows) return;
  const int32_t cible = std::clamp(r + FFixedRows - 1, FFixedRows, FRowCount - 1);
  const int32_t ref = LigneReference();
  if (cible != ref || FSelection.Count() == 0) {
    QueueClavier(cible, AEvent->modifiers());
    FTampon = tampon;  // the tail empties it for the moving keys only
  }
}

// ---- Mouse ----

void TVeskCustomAbstractList::ArmerMinuterie(int AIntervalle, QPoint AEcran, TListCoord ACellule) {
  ArreterMinuterie();
  FMinuterie = std::make_unique<TListTimer>(this, AEcran, ACellule, [this] { DebuterGlissement(); });
  FMinuterie->setSingleShot(true);
  FMinuterie->start(AIntervalle);
}

void TVeskCustomAbstractList::ArreterMinuterie() {
  if (!FMinuterie) return;
  FMinuterie->stop();
  // The timer may be the one running this call.
  FMinuterie.release()->deleteLater();
}

void TVeskCustomAbstractList::CouleursFantome(QPoint AClient, TColor& AFond, TColor& ATexte) const {
  ATexte = 0x00FFFFFF;
  if (FEtatEdition == 64)
    AFond = 0x00008000;
  else
    AFond = viewport()->rect().contains(AClient) ? 0x00800000 : 0x000000FF;
  if (SurAccederCouleursFantome) SurAccederCouleursFantome(const_cast<TVeskCustomAbstractList*>(this), AFond, ATexte);
}

namespace {

QString TexteFantome(const std::string& ATexte) {
  return ATexte.empty() ? QString(12, QChar(' ')) : QString::fromStdString(ATexte);
}

}  // namespace

void TVeskCustomAbstractList::DebuterGlissement() {
  if (!FMinuterie) return;
  const QPoint ecran = FMinuterie->Point;
  const TListCoord cellule = FMinuterie->Cellule;
  ArreterMinuterie();
  const bool accepte =
      (FEtatEdition == 4 && RequeteSuppression(cellule)) || (FEtatEdition == 64 && RequeteDeplacement(cellule));
  if (!accepte) return;
  FShowHintSauve = !toolTip().isEmpty();
  QToolTip::hideText();
  LibererFantome(FFantome);
  FHintTitreAffiche = false;
  FFantome = std::make_unique<TFantome>();
  FFantome->setWindowTitle(QStringLiteral("Sélection"));
  FFantome->setFont(font());
  const std::string texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, cellule.X, cellule.Y) : std::string();
  FFantome->SetCaption(TexteFantome(texte));
  FFantome->resize(FDefaultColWidth + (FAvecSkin ? 16 : 0), FDefaultRowHeight);
  FFantomeLigne = ShowVeskLigne && static_cast<bool>(SurAccederInfoFantome);
  FGlissement = true;
  const QPoint client = viewport()->mapFromGlobal(ecran);
  if (FFantomeLigne) {
    FCelluleFantome = cellule;
    AfficherFantomeCouleur(*FFantome, ecran, client, viewport()->height(), viewport()->width());
  } else {
    TColor fond = 0, texteCouleur = 0;
    CouleursFantome(client, fond, texteCouleur);
    FFantome->SetCouleurs(CouleurQt(fond), CouleurQt(texteCouleur));
    PositionnerFantome(*FFantome, ecran, false);
  }
  FFantome->show();
  FFantome->raise();
}

void TVeskCustomAbstractList::SuivreFantome(QPoint AEcran, QPoint AClient) {
  if (!FFantome) return;
  if (FFantomeLigne) {
    const QPoint c = CelluleSousPoint(AClient.x(), AClient.y());
    const TListCoord cellule{c.x(), c.y()};
    if (!(cellule == FCelluleFantome)) {
      FCelluleFantome = cellule;
      FFantome->hide();
      FFantome->SetCaption(TexteFantome(SurAccederInfoFantome(this, cellule.X, cellule.Y)));
      FFantome->show();
    }
    AfficherFantomeCouleur(*FFantome, AEcran, AClient, viewport()->height(), viewport()->width());
    return;
  }
  TColor fond = 0, texte = 0;
  CouleursFantome(AClient, fond, texte);
  FFantome->SetCouleurs(CouleurQt(fond), CouleurQt(texte));
  PositionnerFantome(*FFantome, AEcran, false);
}

void TVeskCustomAbstractList::FermerFantome() {
  LibererFantome(FFantome);
  FHintTitreAffiche = false;
  FGlissement = false;
  FFantomeLigne = false;
}

void TVeskCustomAbstractList::SelectionPlage(uint32_t AClique) {
  if (FSelection.Count() == 0 || FSelection.Contains(AClique)) return;
  const uint32_t f = FSelection[0];
  const uint32_t l = FSelection[FSelection.Count() - 1];
  const uint32_t debut = AClique > l ? f : AClique;
  const uint32_t fin = AClique > l ? AClique : l;
  TypeEnsembleCardinal n;
  n.Grow(static_cast<int32_t>(fin - debut + 1));
  const int32_t x = FCourante.X;
  // Ascending: each accepted number is appended.
  for (uint32_t k = debut; k <= fin; ++k)
    if (RequeteSelection({x, static_cast<int32_t>(k) + FFixedRows - 1})) n.Add(k);
  DefinirSelection(n);
  SignalerSelection();
}

void TVeskCustomAbstractList::SelectionBascule(uint32_t AClique) {
  TypeEnsembleCardinal n = FSelection;
  if (!n.Remove(AClique)) {
    if (!RequeteSelection({FCourante.X, static_cast<int32_t>(AClique) + FFixedRows - 1})) return;
    n.Add(AClique);
  }
  DefinirSelection(n);
  SignalerSelection();
}

void TVeskCustomAbstractList::InclureOption(TListOption AOption, bool AValeur) {
  if (AValeur)
    FOptions.Inclure(AOption);
  else
    FOptions.Exclure(AOption);
}

void TVeskCustomAbstractList::TraiterClic(QMouseEvent* AEvent, bool ADouble) {
  // 1. The in-place entry takes the click first.
  if (IControleDynamiqueSaisie* s = GetControleDynamiqueSaisie(); s && s->EstVisible()) {
    s->TerminerSaisie(true);
    return;
  }
  if (FEditionCellule) {
    setFocus(Qt::MouseFocusReason);
    return;
  }
  const Qt::KeyboardModifiers m = AEvent->modifiers();
  DernierEtatShiftListe() = m;
  const Qt::MouseButton bouton = AEvent->button();
  const QPoint p = AEvent->position().toPoint();
  // 2.
  if (bouton == Qt::LeftButton && FHintTitreAffiche) return;
  FTampon.clear();
  if (focusPolicy() != Qt::NoFocus && isEnabled()) setFocus(Qt::MouseFocusReason);
  if (QWidget* f = QApplication::focusWidget(); f && f != this && window()->isAncestorOf(f)) return;
  const auto reprendreFocus = [this] {
    if (window()->isVisible() && focusPolicy() != Qt::NoFocus && !FHintTitreAffiche) setFocus(Qt::MouseFocusReason);
  };
  // 3.
  if (bouton == Qt::RightButton) {
    OuvrirHintTitre(p);
    reprendreFocus();
    AppelerOnMouseDown(bouton, m, p);
    return;
  }
  if (bouton != Qt::LeftButton) return;
  const TGeometrieListe g = Geometrie();
  // 4. Sizing bands.
  int32_t colonneBande = -1, bord = 0;
  if (BandeRetaillage(p, colonneBande, bord)) {
    FEtatSouris = 3;
    FColonneRetaillee = colonneBande;
    FDecalageRetaillage = bord - p.x();
    FPositionRetaillage = bord;
    viewport()->update();
    return;
  }
  // 5.
  const TListCoord cellule = g.CelluleSousPoint(p.x(), p.y());
  if (cellule.X < 0 || cellule.Y < 0 || p.y() >= g.Infos().LimiteGrilleV) return;
  const bool ligneDonnees = cellule.Y >= FFixedRows;
  const uint32_t numero = static_cast<uint32_t>(cellule.Y - FFixedRows + 1);
  const bool modificateurs = m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool colonneFixe = cellule.X < FFixedCols && !FVeskOptions.Contient(TVeskOption::AvecSelectionFixedCol);
  if (ADouble && !modificateurs && ligneDonnees && FVeskOptions.Contient(TVeskOption::AvecModification) && Editable) {
    // 6.
    if (!EstLigneSelectionnee(numero)) SelectionnerLigne(cellule);
    LancerModification(cellule);
  } else if (colonneFixe || !ligneDonnees) {
    // 7.
    if (LigneCreation(cellule.Y) && Editable) {
      LancerCreation(cellule);
    } else if (cellule.X < FFixedCols && ligneDonnees && FOptions.Contient(TListOption::goRowMoving)) {
      FEtatSouris = 4;
      FDeplacementDe = FDeplacementVers = cellule.Y;
      viewport()->update();
    } else if (!ligneDonnees && cellule.X >= FFixedCols && FOptions.Contient(TListOption::goColMoving) &&
               (!SurPeutDeplacerColonne || SurPeutDeplacerColonne(this, cellule.X, cellule.X))) {
      FEtatSouris = 5;
      FDeplacementDe = FDeplacementVers = cellule.X;
      viewport()->update();
    }
  } else {
    // 8.
    FEtatEdition = 0;
    InclureOption(TListOption::goRangeSelect, true);
    InclureOption(TListOption::goEditing, false);
    const QPoint ecran = AEvent->globalPosition().toPoint();
    if ((m & Qt::ControlModifier) && (m & Qt::ShiftModifier) && FVeskOptions.Contient(TVeskOption::AvecDeplacement)) {
      FEtatEdition = 64;
      ArmerMinuterie(10, ecran, cellule);
    } else if ((m & Qt::ShiftModifier) && FVeskOptions.Contient(TVeskOption::AvecMultiSelec)) {
      SelectionPlage(numero);
    } else if (((m & Qt::ControlModifier) || FVeskOptions.Contient(TVeskOption::AvecToggle)) &&
               (FVeskOptions.Contient(TVeskOption::AvecMultiSelec) || EstLigneSelectionnee(numero))) {
      SelectionBascule(numero);
    } else {
      SelectionnerLigne(cellule);
      if (Editable && FVeskOptions.Contient(TVeskOption::AvecSuppression))
        FEtatEdition = 4;
      else if (FVeskOptions.Contient(TVeskOption::AvecDeplacement))
        FEtatEdition = 64;
      if (FEtatEdition != 0) ArmerMinuterie(400, ecran, cellule);
    }
    if (OnClick) OnClick(this);
  }
  // 9.
  reprendreFocus();
  AppelerOnMouseDown(bouton, m, p);
}

void TVeskCustomAbstractList::AppelerOnMouseDown(Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift, QPoint APoint) {
  if (!OnMouseDown) return;
  std::string erreur;
  try {
    OnMouseDown(this, ABouton, AShift, APoint.x(), APoint.y());
    return;
  } catch (const std::exception& e) {
    erreur = e.what();
  } catch (...) {
    erreur = "exception inconnue";
  }
  // A row or column move just started is given up with its drop marker.
  if (FEtatSouris == 4 || FEtatSouris == 5) {
    FEtatSouris = 0;
    viewport()->update();
  }
  JournaliserEchec("Application", "Clic dans une liste", erreur);
}

void TVeskCustomAbstractList::mousePressEvent(QMouseEvent* AEvent) {
  TraiterClic(AEvent, false);
  AEvent->accept();
}

void TVeskCustomAbstractList::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  TraiterClic(AEvent, true);
  if (OnDblClick) OnDblClick(this);
  AEvent->accept();
}

void TVeskCustomAbstractList::mouseMoveEvent(QMouseEvent* AEvent) {
  DernierEtatShiftListe() = AEvent->modifiers();
  const QPoint p = AEvent->position().toPoint();
  const QPoint ecran = AEvent->globalPosition().toPoint();
  if (FMinuterie) {
    const QPoint d = ecran - FMinuterie->Point;
    if (std::abs(d.x()) > 5 || std::abs(d.y()) > 5) DebuterGlissement();
  }
  if (FGlissement) {
    SuivreFantome(ecran, p);
  } else if (FEtatSouris == 3) {
    FPositionRetaillage = p.x() + FDecalageRetaillage;
    viewport()->update();
  } else if (FEtatSouris == 4 || FEtatSouris == 5) {
    const QPoint q(std::clamp(p.x(), 0, std::max(0, viewport()->width() - 1)),
                   std::clamp(p.y(), 0, std::max(0, viewport()->height() - 1)));
    const QPoint c = CelluleSousPoint(q.x(), q.y());
    const int32_t cible = FEtatSouris == 4 ? c.y() : c.x();
    const int32_t minimum = FEtatSouris == 4 ? FFixedRows : FFixedCols;
    if (cible >= minimum && (!SurPeutDeplacerColonne || SurPeutDeplacerColonne(this, FDeplacementDe, c.x()))) {
      FDeplacementVers = cible;
      viewport()->update();
    }
  } else {
    SuivreHintTitre(p, ecran);
  }
  if (OnMouseMove) OnMouseMove(this, AEvent->modifiers(), p.x(), p.y());
}

void TVeskCustomAbstractList::mouseReleaseEvent(QMouseEvent* AEvent) {
  // A form made inactive by what the release ran (a screen's dialog) is made active again.
  QWidget* const forme = window();
  const bool formeActive = forme->isActiveWindow();
  TraiterRelachement(AEvent);
  if (formeActive && !forme->isActiveWindow()) {
    // The window system is asked, and the application's active window set at once as the release ends.
    forme->activateWindow();
    QApplication::setActiveWindow(forme);
  }
}

void TVeskCustomAbstractList::TraiterRelachement(QMouseEvent* AEvent) {
  const Qt::KeyboardModifiers m = AEvent->modifiers();
  DernierEtatShiftListe() = m;
  const QPoint p = AEvent->position().toPoint();
  ArreterMinuterie();
  if (AEvent->button() == Qt::RightButton && FHintTitreAffiche) {
    releaseMouse();
    FermerFantome();
    return;
  }
  if (!FGlissement) {
    if (FEtatSouris == 3) {
      const int32_t largeur = FPositionRetaillage - BordGaucheColonne(FColonneRetaillee);
      if (largeur > 1) SetColWidths(FColonneRetaillee, largeur);
      viewport()->update();
    } else if (FEtatSouris == 5 && FDeplacementVers != FDeplacementDe) {
      DeplacerColonneSouris(FDeplacementDe, FDeplacementVers);
    } else if (FEtatSouris == 4 && FDeplacementVers != FDeplacementDe) {
      DeplacerLigneSouris(FDeplacementDe, FDeplacementVers);
    }
    if (FEtatSouris != 0) viewport()->update();
    FEtatSouris = 0;
  } else {
    FermerFantome();
    // The control's rectangle, in the viewport's coordinates.
    const QRect controle(viewport()->mapFrom(this, QPoint(0, 0)), size());
    if (FEtatEdition == 4) {
      if (!controle.contains(p)) Supprimer();
    } else if (FEtatEdition == 64) {
      Deplacer(AEvent->button(), m, p.x(), p.y());
    }
    FEtatEdition = 0;
    if (FShowHintSauve) QToolTip::hideText();
  }
  if (FEtatEdition == 4 || FEtatEdition == 64) FEtatEdition = 0;
  if (OnMouseUp) OnMouseUp(this, AEvent->button(), m, p.x(), p.y());
}

int32_t TVeskCustomAbstractList::BordGaucheColonne(int32_t ACol) const {
  const TRectControle r = Geometrie().RectangleCellule(ACol, 0);
  return r.Left;
}

bool TVeskCustomAbstractList::BandeRetaillage(QPoint APoint, int32_t& ACol, int32_t& ABord) const {
  if (!FOptions.Contient(TListOption::goColSizing)) return false;
  const TGeometrieListe g = Geometrie();
  const TypeInfosDessinListe& i = g.Infos();
  if (APoint.y() >= i.HauteurFixe || APoint.x() < i.LargeurFixe || APoint.x() >= i.LimiteDroite) return false;
  const int32_t lw = FListLineWidth;
  const int32_t avant = (7 - lw) / 2;
  const int32_t bande = lw > 6 ? lw : 7;
  for (int32_t c = FHautGauche.X; c < FColCount - FRightFixedCols; ++c) {
    const TRectControle r = g.RectangleCellule(c, 0);
    if (r.Right <= r.Left && r.Left >= i.LimiteDroite) break;
    const int32_t b = r.Right;
    if (APoint.x() >= b - avant && APoint.x() < b - avant + bande) {
      if (SurPeutRetaillerColonne && !SurPeutRetaillerColonne(const_cast<TVeskCustomAbstractList*>(this), c))
        return false;
      ACol = c;
      ABord = b;
      return true;
    }
    if (b > i.LimiteDroite) break;
  }
  return false;
}

namespace {

// The number at position AIndice after moving ADe to AVers (the numbers between shift toward the start).
int32_t Renumeroter(int32_t AIndice, int32_t ADe, int32_t AVers) {
  if (AIndice == ADe) return AVers;
  if (ADe < AVers && AIndice > ADe && AIndice <= AVers) return AIndice - 1;
  if (ADe > AVers && AIndice >= AVers && AIndice < ADe) return AIndice + 1;
  return AIndice;
}

}  // namespace

void TVeskCustomAbstractList::DeplacerColonneSouris(int32_t ADe, int32_t AVers) {
  FLargeurs.Deplacer(ADe, AVers);
  FTabStops.Deplacer(ADe, AVers);
  FCourante.X = Renumeroter(FCourante.X, ADe, AVers);
  FAncre.X = Renumeroter(FAncre.X, ADe, AVers);
  ColonneDeplacee(ADe, AVers);
  LargeursColonnesChangees();
}

void TVeskCustomAbstractList::DeplacerLigneSouris(int32_t ADe, int32_t AVers) {
  FHauteurs.Deplacer(ADe, AVers);
  HauteursLignesChangees();
  FCourante.Y = Renumeroter(FCourante.Y, ADe, AVers);
  FAncre.Y = Renumeroter(FAncre.Y, ADe, AVers);
  LigneDeplacee(ADe, AVers);
}

void TVeskCustomAbstractList::wheelEvent(QWheelEvent* AEvent) {
  AEvent->accept();
  if (FEditionCellule) return;
  const int delta = AEvent->angleDelta().y();
  if (delta < 0 && FHautGauche.Y < Geometrie().LigneHautMax())
    SetLigneHaut(FHautGauche.Y + 1);
  else if (delta > 0 && FHautGauche.Y > FFixedRows)
    SetLigneHaut(FHautGauche.Y - 1);
}

void TVeskCustomAbstractList::contextMenuEvent(QContextMenuEvent* AEvent) {
  AEvent->accept();
  if (AEvent->reason() != QContextMenuEvent::Mouse || !PopupMenu) return;
  const QPoint c = CelluleSousPoint(AEvent->pos().x(), AEvent->pos().y());
  if (c.y() < FFixedRows || !EstLigneSelectionnee(static_cast<uint32_t>(c.y() - FFixedRows + 1))) return;
  PopupMenu->popup(AEvent->globalPos());
}

bool TVeskCustomAbstractList::focusNextPrevChild(bool ASuivant) {
  if (FOptions.Contient(TListOption::goTabs)) return false;
  return QAbstractScrollArea::focusNextPrevChild(ASuivant);
}

void TVeskCustomAbstractList::focusInEvent(QFocusEvent* AEvent) {
  QAbstractScrollArea::focusInEvent(AEvent);
  InvaliderLigne(FCourante.Y);
}

void TVeskCustomAbstractList::focusOutEvent(QFocusEvent* AEvent) {
  QAbstractScrollArea::focusOutEvent(AEvent);
  if (FFantome && FFantome->isVisible() && !FFantome->hasFocus()) {
    releaseMouse();
    FermerFantome();
  }
  InvaliderLigne(FCourante.Y);
}

void TVeskCustomAbstractList::enterEvent(QEnterEvent* AEvent) {
  QAbstractScrollArea::enterEvent(AEvent);
  if (OnMouseEnter) OnMouseEnter(this);
}

void TVeskCustomAbstractList::leaveEvent(QEvent* AEvent) {
  QAbstractScrollArea::leaveEvent(AEvent);
  if (FFantome && !FGlissement) FermerFantome();
  if (OnMouseLeave) OnMouseLeave(this);
}

// ---- Editing cycles ----

TListTimer::TListTimer(QObject* AOwner, QPoint APoint, TListCoord ACellule, std::function<void()> AEvenement)
    : QTimer(AOwner), Point(APoint), Cellule(ACellule), FEvenement(std::move(AEvenement)) {
  connect(this, &QTimer::timeout, this, [this] { Declencher(); });
}

void TVeskCustomAbstractList::LancerCreation(const TListCoord& ACellule) {
  if (!RequeteCreation(ACellule)) {
    if (OnClick) OnClick(this);
    return;
  }
  CycleCreation(ACellule);
}

void TVeskCustomAbstractList::LancerModification(const TListCoord& ACellule) {
  if (!RequeteModification(ACellule)) return;
  Modifier();
  CycleModification(ACellule);
}

void TVeskCustomAbstractList::CycleCreation(const TListCoord& ACellule) {
  ViderSelection();
  FEtatEdition = 2;
  InclureOption(TListOption::goEditing, true);
  DeplacerCourante(ACellule.X, ACellule.Y, true);
  if (OnClick) OnClick(this);
}

void TVeskCustomAbstractList::CycleModification(const TListCoord& ACellule) {
  FEtatEdition = 8;
  InclureOption(TListOption::goEditing, true);
  SelectionSeule(ACellule.Y);
  DeplacerCourante(ACellule.X, ACellule.Y, true);
  MontrerSelection();
  SignalerSelection();
}

void TVeskCustomAbstractList::SelectionSeule(int32_t ARow) {
  TypeEnsembleCardinal n;
  n.Add(static_cast<uint32_t>(ARow - FFixedRows + 1));
  DefinirSelection(n);
}

bool TVeskCustomAbstractList::EditerCelluleProtegee(int32_t AColonne, int32_t ACol, int32_t ARow,
                                                    TypeToucheDeValidation& AToucheFinale, bool& AContinuer) {
  const QString hint = toolTip();
  setToolTip(QString());
  FEditionCellule = true;
  bool ok = true;
  std::string erreur;
  try {
    EditerCellule(AColonne, ACol, ARow, AToucheFinale, AContinuer);
  } catch (const std::exception& e) {
    ok = false;
    erreur = e.what();
  } catch (...) {
    ok = false;
    erreur = "exception inconnue";
  }
  FEditionCellule = false;
  FCelluleBlanche = {-1, -1};
  setToolTip(hint);
  if (!ok) {
    AContinuer = false;
    JournaliserEchec("Application", "Édition d'une cellule de liste",
                     "colonne " + std::to_string(AColonne) + ", ligne " + std::to_string(ARow) + " : " + erreur);
    viewport()->update();
  }
  return ok;
}

void TVeskCustomAbstractList::RemplirCelluleBlanc(int32_t ACol, int32_t ARow) {
  FCelluleBlanche = {ACol, ARow};
  viewport()->repaint();
}

// ---- Painting ----

TCanvasListe& TVeskCustomAbstractList::GetCanvas() { return FCanvasSubstitut ? *FCanvasSubstitut : FCanvasPeinture; }

void TVeskCustomAbstractList::paintEvent(QPaintEvent* AEvent) {
  QPainter p(viewport());
  PeindreVue(p, AEvent->rect());
}

void TVeskCustomAbstractList::PeindreMarques(QPainter& APeintre) {
  if (FCelluleBlanche.X >= 0) {
    QRect r;
    RectangleCellule(FCelluleBlanche.X, FCelluleBlanche.Y, r);
    APeintre.fillRect(r, QColor(255, 255, 255));
  }
  if (FEtatSouris == 0) return;
  // The sizing line (dotted, one pixel) and the drop marker (dotted, five pixels), inverting what lies below.
  APeintre.save();
  APeintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  const int w = viewport()->width();
  const int h = viewport()->height();
  if (FEtatSouris == 3) {
    APeintre.setPen(QPen(Qt::white, 1, Qt::DotLine));
    APeintre.drawLine(FPositionRetaillage, 0, FPositionRetaillage, h);
  } else if (FEtatSouris == 4 || FEtatSouris == 5) {
    APeintre.setPen(QPen(Qt::white, 5, Qt::DotLine));
    QRect r;
    if (FEtatSouris == 4) {
      RectangleCellule(FFixedCols > 0 ? 0 : FHautGauche.X, FDeplacementVers, r);
      const int y = FDeplacementVers > FDeplacementDe ? r.bottom() : r.top();
      APeintre.drawLine(0, y, w, y);
    } else {
      RectangleCellule(FDeplacementVers, 0, r);
      const int x = FDeplacementVers > FDeplacementDe ? r.right() : r.left();
      APeintre.drawLine(x, 0, x, h);
    }
  }
  APeintre.restore();
}

void TVeskCustomAbstractList::PeindreVue(QPainter& APeintre, const QRect& AZone) {
  FCanvasPeinture.SetPeintre(&APeintre);
  FErreursPeinture = 0;
  try {
    if (SurAfficherInfos) SurAfficherInfos(this);
    PeindreRegions(Geometrie(), &AZone, true);
  } catch (...) {
    ++FErreursPeinture;
    FDerniereErreur = MessageExceptionCourante();
  }
  PeindreMarques(APeintre);
  FCanvasPeinture.SetPeintre(nullptr);
  if (FErreursPeinture > 0)
    JournaliserEchec("Application", "Dessin d'une liste",
                     std::to_string(FErreursPeinture) + " cellule(s) non dessinée(s) : " + FDerniereErreur);
}

void TVeskCustomAbstractList::PeindreRegions(const TGeometrieListe& AGeometrie, const QRect* AClip,
                                             bool AErreursAttrapees) {
  TCanvasListe& c = GetCanvas();
  QPainter* p = c.Peintre();
  for (int32_t n = 0; n < 6; ++n) PeindreLignes(AGeometrie, AGeometrie.Region(n));
  for (int32_t n = 0; n < 6; ++n) {
    const TRegionListe r = AGeometrie.Region(n);
    if (p) {
      p->save();
      p->setClipRect(VersQRect(r.Zone), Qt::IntersectClip);
    }
    PeindreCellules(AGeometrie, r, AClip, AErreursAttrapees);
    if (p) p->restore();
  }
  // The background right of the last column and below the last row.
  const TypeInfosDessinListe& i = AGeometrie.Infos();
  c.CouleurBrosse = GetCouleurFond();
  c.BrosseVide = false;
  if (i.LimiteGrilleH < i.LimiteDroite)
    c.FillRect(QRect(i.LimiteGrilleH, 0, i.LimiteDroite - i.LimiteGrilleH, i.HauteurClient));
  int64_t finDroite = i.LimiteDroite;
  for (int32_t col = AGeometrie.PremiereColonneFixeDroite(); col < FColCount; ++col)
    finDroite += GetColWidths(col) + i.LargeurLigneV;
  if (finDroite < i.LargeurClient)
    c.FillRect(QRect(static_cast<int>(finDroite), 0, i.LargeurClient - static_cast<int>(finDroite), i.HauteurClient));
  if (i.LimiteGrilleV < i.HauteurClient)
    c.FillRect(QRect(0, i.LimiteGrilleV, i.LargeurClient, i.HauteurClient - i.LimiteGrilleV));
  if (FAvecSkin && FVeskOptions.Contient(TVeskOption::AvecCreation) && FEtatEdition != 2)
    PeindreLegendesCreation(AGeometrie);
}

void TVeskCustomAbstractList::PeindreLignes(const TGeometrieListe& AGeometrie, const TRegionListe& ARegion) {
  const TypeInfosDessinListe& i = AGeometrie.Infos();
  const QRect z = VersQRect(ARegion.Zone);
  if (z.width() <= 0 || z.height() <= 0 || (i.LargeurLigneV == 0 && i.LargeurLigneH == 0)) return;
  TCanvasListe& c = GetCanvas();
  const bool optV = FOptions.Contient(ARegion.Fixe ? TListOption::goFixedVertLine : TListOption::goVertLine);
  const bool optH = FOptions.Contient(ARegion.Fixe ? TListOption::goFixedHorzLine : TListOption::goHorzLine);
  const TColor couleurLigne = ARegion.Fixe ? GetCouleurLignesFixes() : GetCouleurLignes();
  const TColor fond = ARegion.Fixe ? FFixedColor : GetCouleurFond();
  const bool scrolling = !ARegion.ColonnesFixes;
  const auto verticales = [&] {
    if (i.LargeurLigneV == 0) return;
    c.LargeurCrayon = i.LargeurLigneV;
    c.CouleurCrayon = optV ? couleurLigne : fond;
    int64_t x = z.left() - (scrolling ? FDecalageHorizontal : 0);
    for (int32_t col = ARegion.PremiereColonne; col < ARegion.FinColonnes && x < z.right() + 1; ++col) {
      x += GetColWidths(col);
      c.Ligne(static_cast<int>(x), z.top(), static_cast<int>(x), z.bottom());
      x += i.LargeurLigneV;
    }
  };
  const auto horizontales = [&] {
    if (i.LargeurLigneH == 0) return;
    c.LargeurCrayon = i.LargeurLigneH;
    c.CouleurCrayon = optH ? couleurLigne : fond;
    int64_t y = z.top();
    for (int32_t l = ARegion.PremiereLigne; l < ARegion.FinLignes && y < z.bottom() + 1; ++l) {
      y += GetRowHeights(l);
      c.Ligne(z.left(), static_cast<int>(y), z.right(), static_cast<int>(y));
      y += i.LargeurLigneH;
    }
  };
  if (optV) {
    horizontales();
    verticales();
  } else {
    verticales();
    horizontales();
  }
  c.LargeurCrayon = 1;
}

void TVeskCustomAbstractList::PeindreCellules(const TGeometrieListe& AGeometrie, const TRegionListe& ARegion,
                                              const QRect* AClip, bool AErreursAttrapees) {
  if (ARegion.FinColonnes <= ARegion.PremiereColonne) return;
  const TypeInfosDessinListe& i = AGeometrie.Infos();
  TCanvasListe& c = GetCanvas();
  const TColor fondRegion = ARegion.Fixe ? FFixedColor : GetCouleurFond();
  const bool sansSelection = FVeskOptions.Contient(TVeskOption::SansSelection);
  const int32_t finSelectionnables = FColCount - FRightFixedCols - 1;
  bool alimente = false;
  int64_t y = ARegion.Zone.Top;
  for (int32_t l = ARegion.PremiereLigne; l < ARegion.FinLignes && y < ARegion.Zone.Bottom; ++l) {
    const int32_t h = GetRowHeights(l);
    if (l >= FFixedRows) {
      const TListCoord cellule{ARegion.PremiereColonne, l};
      if (!alimente) {
        if (SurSauverPointeurs) SurSauverPointeurs(this);
        if (SurAccederAuPremier) SurAccederAuPremier(this, cellule);
        alimente = true;
      } else if (SurAvancer) {
        SurAvancer(this, cellule);
      }
    }
    const bool creation = LigneCreation(l);
    const bool selectionnee =
        !sansSelection && l >= FFixedRows && FSelection.Contains(static_cast<uint32_t>(l - FFixedRows + 1));
    int64_t x = ARegion.Zone.Left - (ARegion.ColonnesFixes ? 0 : FDecalageHorizontal);
    for (int32_t col = ARegion.PremiereColonne; col < ARegion.FinColonnes && x < ARegion.Zone.Right; ++col) {
      const int32_t w = GetColWidths(col);
      QRect r(static_cast<int>(x), static_cast<int>(y), w, h);
      x += w + i.LargeurLigneV;
      if (AClip && !AClip->intersects(r)) continue;
      TListVeskDrawState etat;
      if (ARegion.Fixe) etat.Inclure(TListVeskDrawStateItem::gdFixed);
      if (selectionnee) etat.Inclure(TListVeskDrawStateItem::gdSelected);
      TColor brosse = fondRegion;
      TColor police = c.CouleurPolice;
      if (DefaulTVeskDrawing) {
        c.Police = font();
        police = col >= FFixedCols && (l >= FFixedRows || creation) ? FCouleurPolice : GetCouleurTexteFixe();
        if (selectionnee && col >= FFixedCols && col <= finSelectionnables) {
          brosse = GetCouleurSelection();
          police = clHighlightText;
        } else if (creation) {
          brosse = FCreateColor;
          police = GetCouleurTexteCreation();
        }
        c.CouleurBrosse = brosse;
        c.CouleurPolice = police;
        c.BrosseVide = false;
        if (!SansFillRectImpose) c.FillRect(r);
      }
      if (AErreursAttrapees) {
        try {
          DessinerCelluleListe(col, l, r, etat);
        } catch (...) {
          ++FErreursPeinture;
          FDerniereErreur = MessageExceptionCourante();
        }
      } else {
        DessinerCelluleListe(col, l, r, etat);
      }
      if (DefaulTVeskDrawing && Ctl3D && ARegion.Fixe && !creation) {
        c.LargeurCrayon = 1;
        c.CouleurCrayon = clBtnHighlight;
        if (FOptions.Contient(TListOption::goFixedVertLine) || col == ARegion.PremiereColonne) {
          c.Ligne(r.left(), r.bottom(), r.left(), r.top());
          c.Ligne(r.left(), r.top(), r.right(), r.top());
        } else {
          c.Ligne(r.left() - 1, r.top(), r.right(), r.top());
        }
      }
      if (DefaulTVeskDrawing) {
        c.CouleurBrosse = brosse;
        c.CouleurPolice = police;
        c.BrosseVide = false;
      }
    }
    y += h + i.LargeurLigneH;
  }
  if (alimente && SurRestaurerPointeurs) SurRestaurerPointeurs(this);
}

void TVeskCustomAbstractList::PeindreLegendesCreation(const TGeometrieListe& AGeometrie) {
  if (TexteCreationCourt.empty() && TexteCreationLong.empty()) return;
  const int32_t ligne = FFixedRows - 1;
  int32_t y = 0;
  if (!AGeometrie.HautLigne(ligne, y)) return;
  const TypeInfosDessinListe& i = AGeometrie.Infos();
  int32_t droite = i.LargeurClient - 1;
  const TRectControle derniere = AGeometrie.RectangleCellule(FColCount - 1, ligne);
  if (derniere.Right > derniere.Left && derniere.Right - derniere.Left == GetColWidths(FColCount - 1))
    droite = derniere.Right - 1;
  const QRect bande(0, y, std::max(0, droite), GetRowHeights(ligne));
  TCanvasListe& c = GetCanvas();
  c.CouleurBrosse = FCreateColor;
  c.CouleurPolice = GetCouleurTexteCreation();
  c.BrosseVide = false;
  const QFont avant = c.Police;
  QFont gras = font();
  gras.setBold(true);
  c.Police = gras;
  const QString longue = QString::fromStdString("< " + TexteCreationLong + " >");
  QString texte = QString::fromStdString("< " + TexteCreationCourt + " >");
  if (!TexteCreationLong.empty() && c.LargeurTexte(longue) < bande.width()) texte = longue;
  DessinerTexteAvecMarges(c, bande, 3, 2, texte, Qt::AlignLeft);
  c.Police = avant;
}

void TVeskCustomAbstractList::ParcourirCellules(
    const TGeometrieListe& AGeometrie, const std::function<void(int32_t ACol, int32_t ARow, QRect& ARect)>& ATraiter,
    const std::function<void(int32_t ARow)>& AFinLigne) {
  const TypeInfosDessinListe& i = AGeometrie.Infos();
  bool alimente = false;
  int64_t y = 0;
  for (int32_t l = 0; l < FRowCount && y < i.HauteurClient; ++l) {
    const int32_t h = GetRowHeights(l);
    if (l >= FFixedRows) {
      const TListCoord cellule{0, l};
      if (!alimente) {
        if (SurSauverPointeurs) SurSauverPointeurs(this);
        if (SurAccederAuPremier) SurAccederAuPremier(this, cellule);
        alimente = true;
      } else if (SurAvancer) {
        SurAvancer(this, cellule);
      }
    }
    int64_t x = 0;
    for (int32_t col = 0; col < FColCount; ++col) {
      const int32_t w = GetColWidths(col);
      QRect r(static_cast<int>(x), static_cast<int>(std::min<int64_t>(y, INT32_MAX)), w, h);
      x += w + i.LargeurLigneV;
      ATraiter(col, l, r);
    }
    AFinLigne(l);
    y += h + i.LargeurLigneH;
  }
  if (alimente && SurRestaurerPointeurs) SurRestaurerPointeurs(this);
}

}  // namespace korvo
