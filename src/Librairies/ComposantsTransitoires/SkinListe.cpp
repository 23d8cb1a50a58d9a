#include "Librairies/ComposantsTransitoires/SkinListe.h"

#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QToolTip>

#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {

namespace {
IFournisseurTexteRemplacementImage* GFournisseurTexteImage = nullptr;

void Colorier(QWidget* AControle, TColor AFond) {
  QPalette p = AControle->palette();
  p.setColor(QPalette::Window, TKvbsSkinData::VersQColor(AFond));
  AControle->setPalette(p);
  AControle->setAutoFillBackground(true);
  AControle->update();
}

void ColorierLabel(QLabel* ALabel, TColor AFond, TColor ATexte) {
  QPalette p = ALabel->palette();
  p.setColor(QPalette::Window, TKvbsSkinData::VersQColor(AFond));
  p.setColor(QPalette::WindowText, TKvbsSkinData::VersQColor(ATexte));
  ALabel->setPalette(p);
  ALabel->setAutoFillBackground(true);
}

QFont PoliceNiveau() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(8);
  f.setBold(true);
  return f;
}

bool ToucheNavigation(int ATouche) {
  switch (ATouche) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

int MulDiv(int AValeur, int AM, int AD) {
  if (AD == 0) return -1;
  const int64_t p = static_cast<int64_t>(AValeur) * AM;
  const int64_t r = (p >= 0) == (AD > 0) ? (p + (AD > 0 ? AD : -AD) / 2) / AD : (p - (AD > 0 ? AD : -AD) / 2) / AD;
  return static_cast<int>(r);
}
}  // namespace

void SetFournisseurTexteImageListes(IFournisseurTexteRemplacementImage* AFournisseur) {
  GFournisseurTexteImage = AFournisseur;
}
IFournisseurTexteRemplacementImage* GetFournisseurTexteImageListes() { return GFournisseurTexteImage; }

// ---- Construction ----

TKvSkinListe::TKvSkinListe(QWidget* AOwner, std::function<TVeskStringList*(QWidget* AOwner)> AFabriqueGrille)
    : TKvPanelArrondi(AOwner), FSkinnable(this) {
  FSkinnable.SetOnInitialiseSkinData([this](TKvbsSkinData* s) { AppliquerSkin(s); });
  Arrondi().SetParentCoinsArrondis(false);
  Arrondi().SetParentRayonCourbure(false);
  Arrondi().SetCoinsArrondis({TCoinsArrondisKind::akBasDroit});
  Arrondi().SetRayonCourbure(8);

  FBarreTri = new QFrame(this);
  FBarreTri->setFrameShape(QFrame::NoFrame);
  FBarreTri->installEventFilter(this);

  FGrille = AFabriqueGrille ? AFabriqueGrille(this) : CreerGrille(this);
  FGrille->setParent(this);
  FGrille->SetScrollBars(TScrollStyle::ssNone);
  FGrille->SetAvecSkin(true);

  FPanneauV = new TKvAscenseurVListe(this);
  FPanneauH = new TKvAscenseurHListe(this);
  FLibelleExtraction = std::make_unique<TInfosLibelle>(this, FPanneauH->LabelExtraction());
  FLibelleSelection = std::make_unique<TInfosLibelle>(this, FPanneauH->LabelSelection());
  FZoneLibre = std::make_unique<TInfosZoneLibre>(this);

  SetScrollBars(TScrollStyle::ssBoth);
  SetAvecBoutonCle(false);
  SetAvecBoutonDeploiement(false);
  SetAvecBoutonStat(false);
  SetEstStatistique(false);
  SetNombreNiveaux(0);
  FNiveauCourant = 0;
  SetAvecBoutonSansCumul(false);
  ActualiserLibellesNiveaux();
  SetAvecBoutonExportCSV(true);
  SetNombreTris(0);

  resize(FGrille->ColCount() * FGrille->DefaultColWidth(), FGrille->RowCount() * FGrille->DefaultRowHeight());

  FGrille->SetBorderStyle(TBorderStyle::bsNone);
  FGrille->setFocusPolicy(Qt::ClickFocus);
  FGrille->PopupMenu = nullptr;
  CablerGrille();
  FCelluleHint = {-1, -1};
  Colorer(JeuCouleursOlive(), true);
  setAcceptDrops(true);
  RedirigerGlisserDeposer(this);
  FEnChargement = false;
  ActualiserPanneaux();
  ActualiserPlages();
}

TKvSkinListe::~TKvSkinListe() {
  FEnDestruction = true;
  // The grid's events reach the list: they stop before its parts go.
  TVeskStringList* grille = FGrille;
  FGrille = nullptr;
  grille->removeEventFilter(this);
  grille->viewport()->removeEventFilter(this);
  delete grille;
}

TVeskStringList* TKvSkinListe::CreerGrille(QWidget* AOwner) { return new TVeskStringList(AOwner); }

void TKvSkinListe::CablerGrille() {
  TVeskStringList* g = FGrille;
  g->OnClick = [this](TVeskCustomAbstractList*) {
    if (OnClick) OnClick(this);
  };
  g->OnDblClick = [this](TVeskCustomAbstractList*) {
    if (OnDblClick) OnDblClick(this);
  };
  g->OnKeyDown = [this](TVeskCustomAbstractList*, QKeyEvent* e) {
    if (OnKeyDown) OnKeyDown(this, e);
    if (ToucheNavigation(e->key()) && OnScrollBarMouseDown) OnScrollBarMouseDown(this);
  };
  g->OnMouseDown = [this](TVeskCustomAbstractList*, Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
  };
  g->OnMouseUp = [this](TVeskCustomAbstractList*, Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
  };
  g->OnMouseMove = [this](TVeskCustomAbstractList*, Qt::KeyboardModifiers s, int x, int y) {
    SuivreHint(x, y);
    if (OnMouseMove) OnMouseMove(this, s, x, y);
  };
  g->OnMouseEnter = [this](TVeskCustomAbstractList*) {
    if (OnMouseEnter) OnMouseEnter(this);
    EffacerHint();
  };
  g->OnMouseLeave = [this](TVeskCustomAbstractList*) {
    if (OnMouseLeave) OnMouseLeave(this);
  };
  g->OnColumnMoved = [this](TVeskDrawAbstractList*, int32_t de, int32_t vers) {
    Disposer();
    if (OnColumnMoved) OnColumnMoved(this, de, vers);
  };
  g->OnRowMoved = [this](TVeskDrawAbstractList*, int32_t de, int32_t vers) {
    if (OnRowMoved) OnRowMoved(this, de, vers);
  };
  g->OnColWidthsChanged = [this](TVeskCustomAbstractList*) {
    Disposer();
    FPanneauH->ActualiserPlage();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
  };
  g->SurTailleColonneChangee = [this](TVeskStringList*, int32_t n) {
    Disposer();
    FPanneauH->ActualiserPlage();
    if (SurTailleColonneChangee) SurTailleColonneChangee(this, n);
  };
  g->OnRowHeightsChanged = [this](TVeskCustomAbstractList*) {
    Disposer();
    FPanneauV->ActualiserPlage();
    if (OnRowHeightsChanged) OnRowHeightsChanged(this);
  };
  g->OnRowCountChanged = [this](TVeskDrawAbstractList*) {
    FPanneauV->ActualiserPlage();
    if (OnRowCountChanged) OnRowCountChanged(this);
    FZoneLibre->Actualiser();
  };
  g->OnTopLeftChanged = [this](TVeskDrawAbstractList*) {
    FGrille->viewport()->update();
    Disposer();
    ActualiserPositions();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  };
  g->OnPreTopLeftChanged = [this](TVeskDrawAbstractList*, const TListCoord& a, const TListCoord& n) {
    if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, a, n);
  };
  g->OnDrawCell = [this](TVeskDrawAbstractList*, int32_t c, int32_t r, QRect& rect, TListVeskDrawState e) {
    if (OnDrawCell) OnDrawCell(this, c, r, rect, e);
  };
  g->OnSelectCell = [this](TVeskDrawAbstractList*, int32_t c, int32_t r, bool& peut) {
    if (OnSelectCell) OnSelectCell(this, c, r, peut);
  };
  g->OnVeskHint = [this](TVeskCustomAbstractList*, int32_t c, int32_t r) {
    return OnVeskHint ? OnVeskHint(this, c, r) : std::string();
  };
  g->SurAccederAuPremier = [this](TVeskCustomAbstractList*, const TListCoord& c) {
    return SurAccederAuPremier && SurAccederAuPremier(this, c);
  };
  g->SurAvancer = [this](TVeskCustomAbstractList*, const TListCoord& c) { return SurAvancer && SurAvancer(this, c); };
  g->SurAccederCouleursFantome = [this](TVeskCustomAbstractList*, TColor& fond, TColor& forme) {
    if (SurAccederCouleursFantome) return SurAccederCouleursFantome(this, fond, forme);
    forme = 0x00FFFFFF;
    const QRect client(FGrille->mapToGlobal(QPoint(0, 0)), FGrille->size());
    if (client.contains(QCursor::pos()))
      fond = FGrille->GetCouleurSelection();
    else
      fond = FGrille->EtatEdition() == 4 ? 0x000000FF : 0x00008000;
  };
  g->SurAccederInfoFantome = [this](TVeskCustomAbstractList*, int32_t c, int32_t r) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(this, c, r) : std::string();
  };
  g->SurAfficherInfos = [this](TVeskCustomAbstractList*) {
    if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique())
      FLibelleExtraction->SetCaption(std::to_string(FGrille->RowCount() - FGrille->FixedRows()));
    if (FLibelleSelection->Visible() && FLibelleSelection->Automatique() &&
        !FGrille->VeskOptions().Contient(TVeskOption::SansSelection))
      FLibelleSelection->SetCaption(std::to_string(FGrille->NombreLignesSelectionnees()));
    if (SurAfficherInfos) SurAfficherInfos(this);
  };
  g->SurCreation = [this](TVeskCustomAbstractList*) { return SurCreation && SurCreation(this); };
  g->SurDeplacement = [this](TVeskCustomAbstractList*, Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    if (SurDeplacement) SurDeplacement(this, b, s, x, y);
  };
  g->SurModification = [this](TVeskCustomAbstractList*) {
    if (SurModification) SurModification(this);
  };
  g->SurSuppression = [this](TVeskCustomAbstractList*) {
    if (SurSuppression) SurSuppression(this);
  };
  g->SurSelection = [this](TVeskCustomAbstractList*) {
    if (SurSelection) SurSelection(this);
  };
  g->SurRestaurerPointeurs = [this](TVeskCustomAbstractList*) {
    if (SurRestaurerPointeurs) SurRestaurerPointeurs(this);
  };
  g->SurSauverPointeurs = [this](TVeskCustomAbstractList*) {
    if (SurSauverPointeurs) SurSauverPointeurs(this);
  };
  g->SurParseur = [this](TVeskCustomAbstractList*, const std::string& t) {
    return SurParseur ? SurParseur(this, t) : -1;
  };
  g->SurContinuerEdition = [this](TVeskStringList* s, const TListCoord& c, TypeToucheDeValidation t, TListCoord& o) {
    if (SurContinuerEdition)
      SurContinuerEdition(s, c, t, o);
    else
      o = DecalageEditionParDefaut(t, s->EtatEdition() == 2);
  };
  g->SurTerminerEdition = [this](TVeskStringList* s) {
    if (SurTerminerEdition) SurTerminerEdition(s);
  };
  g->SurTerminerCreation = [this](TVeskStringList* s) { return !SurTerminerCreation || SurTerminerCreation(s); };
  g->SurRequeteSelection = [this](TVeskCustomAbstractList*, const TListCoord& c) {
    return !SurRequeteSelection || SurRequeteSelection(this, c);
  };
  g->SurRequeteSuppression = [this](TVeskCustomAbstractList*, const TListCoord& c) {
    return !SurRequeteSuppression || SurRequeteSuppression(this, c);
  };
  g->SurRequeteDeplacement = [this](TVeskCustomAbstractList*, const TListCoord& c) {
    if (FEnDestruction || !ParentsVisibles()) return false;
    return !SurRequeteDeplacement || SurRequeteDeplacement(this, c);
  };
  g->SurRequeteModification = [this](TVeskCustomAbstractList*, const TListCoord& c) {
    return !SurRequeteModification || SurRequeteModification(this, c);
  };
  g->SurRequeteCreation = [this](TVeskCustomAbstractList*, const TListCoord& c) {
    return !SurRequeteCreation || SurRequeteCreation(this, c);
  };
  g->SurDecalageHorizontal = [this](TVeskCustomAbstractList*, int32_t, int32_t nouveau) {
    if (!FPanneauH->Pression()) {
      TKvbsSkinScrollBar* b = FPanneauH->Barre();
      b->SetRange(b->minimum(), b->maximum(), b->pageStep(), nouveau);
    }
  };
  g->installEventFilter(this);
  g->viewport()->installEventFilter(this);
}

bool TKvSkinListe::ParentsVisibles() const {
  for (const QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (!w->isVisible()) return false;
  return true;
}

// ---- Events of the list's own parts ----

bool TKvSkinListe::event(QEvent* AEvent) {
  if (AEvent->type() == QEvent::Paint || AEvent->type() == QEvent::ParentChange) {
    if (!FSkinnable.IsInitialized()) FSkinnable.InitSiNecessaire();
  }
  return TKvPanelArrondi::event(AEvent);
}

bool TKvSkinListe::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (FEnDestruction) return false;
  if (FGrille && (AObjet == FGrille || AObjet == FGrille->viewport())) {
    if (AEvent->type() == QEvent::ContextMenu) {
      auto* e = static_cast<QContextMenuEvent*>(AEvent);
      const bool clavier = e->reason() == QContextMenuEvent::Keyboard;
      const QPoint p = clavier ? QPoint(-1, -1) : mapFromGlobal(e->globalPos());
      if (TraiterMenuContextuel(p, clavier)) {
        e->accept();
        return true;
      }
    } else if (AEvent->type() == QEvent::KeyRelease && AObjet == FGrille) {
      if (ToucheNavigation(static_cast<QKeyEvent*>(AEvent)->key()) && OnScrollBarMouseUp) OnScrollBarMouseUp(this);
    } else if (AEvent->type() == QEvent::Paint && AObjet == FGrille->viewport()) {
      // The grid is painted with its empty area left for the free zone.
    }
  } else if (AObjet == FBarreTri) {
    if (AEvent->type() == QEvent::Resize) {
      for (TCurseurTri* c : FCurseurs)
        if (c) c->setGeometry(c->x(), 1, c->width(), FBarreTri->height() - 2);
    } else if (AEvent->type() == QEvent::MouseButtonRelease) {
      auto* e = static_cast<QMouseEvent*>(AEvent);
      if (e->button() == Qt::LeftButton)
        CliquerBarreTri(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }
  }
  return TKvPanelArrondi::eventFilter(AObjet, AEvent);
}

void TKvSkinListe::resizeEvent(QResizeEvent* AEvent) {
  TKvPanelArrondi::resizeEvent(AEvent);
  Disposer();
  ActualiserPlages();
}

void TKvSkinListe::contextMenuEvent(QContextMenuEvent* AEvent) {
  const bool clavier = AEvent->reason() == QContextMenuEvent::Keyboard;
  if (TraiterMenuContextuel(clavier ? QPoint(-1, -1) : AEvent->pos(), clavier))
    AEvent->accept();
  else
    AEvent->ignore();
}

bool TKvSkinListe::TraiterMenuContextuel(QPoint APoint, bool AClavier) {
  if (!AClavier && !rect().contains(APoint)) return false;
  if (OnContextPopup && OnContextPopup(this, APoint)) return true;
  if (FPopupMenu) {
    bool ouvrir = AClavier;
    if (!AClavier) {
      const QPoint g = FGrille->mapFrom(this, APoint);
      int32_t col = -1;
      int32_t row = -1;
      FGrille->GetCelluleSousPoint(g.x(), g.y(), col, row);
      ouvrir = row >= FGrille->FixedRows() &&
               FGrille->EstLigneSelectionnee(static_cast<uint32_t>(row - FGrille->FixedRows() + 1));
    }
    if (ouvrir) {
      if (QWidget* capture = QWidget::mouseGrabber()) capture->releaseMouse();
      const QPoint ecran = mapToGlobal(AClavier ? QPoint(0, 0) : APoint);
      if (auto* menu = dynamic_cast<TKvPopupMenu*>(FPopupMenu.data())) {
        menu->SetPopupComponent(this);
        menu->Popup(ecran.x(), ecran.y());
      } else {
        FPopupMenu->popup(ecran);
      }
    }
    return true;
  }
  // No menu: the grid's ordinary handling inside it, nothing elsewhere.
  return !FGrille->geometry().contains(APoint);
}

TKvSkinPopupMenu* TKvSkinListe::MenuContextuel() {
  if (!FMenuContextuelRef) {
    FMenuContextuel = std::make_unique<TKvSkinPopupMenu>(this);
    FMenuContextuelRef = FMenuContextuel.get();
    FPopupMenu = FMenuContextuel.get();
  }
  return FMenuContextuelRef;
}

// ---- Drag and drop ----

void TKvSkinListe::RedirigerGlisserDeposer(QObject* AObjet) {
  // Qt hands a drag over a part that does not take drops to its nearest ancestor that does: the parts take none, so
  // the list receives them all in its own coordinates.
  for (QObject* enfant : AObjet->children()) {
    if (auto* w = qobject_cast<QWidget*>(enfant)) {
      w->setAcceptDrops(false);
      RedirigerGlisserDeposer(w);
    }
  }
}

namespace {
QObject* SourceVue(QObject* ASource, QWidget* AListe) {
  for (QObject* o = ASource; o; o = o->parent())
    if (o == AListe) return AListe;
  return ASource;
}
}  // namespace

void TKvSkinListe::GlisserSur(QWidget* ASender, QDragMoveEvent* AEvent) {
  const QPoint p = mapFrom(ASender, AEvent->position().toPoint());
  bool accepter = false;
  if (OnDragOver) OnDragOver(this, SourceVue(AEvent->source(), this), p.x(), p.y(), accepter);
  if (accepter)
    AEvent->acceptProposedAction();
  else
    AEvent->ignore();
}

void TKvSkinListe::Deposer(QWidget* ASender, QDropEvent* AEvent) {
  const QPoint p = mapFrom(ASender, AEvent->position().toPoint());
  if (OnDragDrop) OnDragDrop(this, SourceVue(AEvent->source(), this), p.x(), p.y());
  AEvent->acceptProposedAction();
}

void TKvSkinListe::dragEnterEvent(QDragEnterEvent* AEvent) { GlisserSur(this, AEvent); }
void TKvSkinListe::dragMoveEvent(QDragMoveEvent* AEvent) { GlisserSur(this, AEvent); }
void TKvSkinListe::dropEvent(QDropEvent* AEvent) { Deposer(this, AEvent); }

void TKvSkinListe::TerminerGlisser(QObject* ACible, int AX, int AY) {
  if (OnEndDrag) OnEndDrag(this, SourceVue(ACible, this), AX, AY);
}

// ---- Properties ----

void TKvSkinListe::SetColCount(int32_t AValeur) {
  FGrille->SetColCount(AValeur);
  FPanneauH->ActualiserPlage();
}

bool TKvSkinListe::GetEnabled() const { return FGrille->isEnabled(); }

void TKvSkinListe::SetEnabled(bool AValeur) {
  setEnabled(AValeur);
  FGrille->setEnabled(AValeur);
}

TScrollStyle TKvSkinListe::ScrollBars() const {
  const bool v = FPanneauV->BarreVisible();
  const bool h = FPanneauH->BarreVisible();
  if (v && h) return TScrollStyle::ssBoth;
  if (h) return TScrollStyle::ssHorizontal;
  if (v) return TScrollStyle::ssVertical;
  return TScrollStyle::ssNone;
}

void TKvSkinListe::SetScrollBars(TScrollStyle AValeur) {
  FPanneauV->SetBarreVisible(AValeur == TScrollStyle::ssVertical || AValeur == TScrollStyle::ssBoth);
  FPanneauH->SetBarreVisible(AValeur == TScrollStyle::ssHorizontal || AValeur == TScrollStyle::ssBoth);
  ActualiserPanneaux();
}

void TKvSkinListe::SetColVisibleParNum(int32_t ANumero, bool AValeur) {
  FGrille->SetColVisibleParNum(ANumero, AValeur);
  ActualiserCurseursTri();
}

void TKvSkinListe::SetColVisibleParNom(const std::string& ANom, bool AValeur) {
  SetColVisibleParNum(FGrille->GetNumColParNom(ANom), AValeur);
}

int32_t TKvSkinListe::AjouterColonne(TInfoColonne* AColonne) {
  const int32_t n = FGrille->AjouterColonne(AColonne);
  FPanneauH->ActualiserPlage();
  return n;
}

int32_t TKvSkinListe::AjouterColonneProcedures(const std::string& ANom, int32_t ALargeur, TVeskDrawCellProc AProcTitre,
                                               TVeskDrawCellProc AProcCreation, TVeskDrawCellProc AProcCellule,
                                               TVeskEditCellProc AProcEdition,
                                               const std::string& ADefaultHintCelluleTitre) {
  const int32_t n =
      FGrille->AjouterColonneProcedures(ANom, ALargeur, std::move(AProcTitre), std::move(AProcCreation),
                                        std::move(AProcCellule), std::move(AProcEdition), ADefaultHintCelluleTitre);
  FPanneauH->ActualiserPlage();
  return n;
}

int32_t TKvSkinListe::AjouterColonneMethodes(const std::string& ANom, int32_t ALargeur, TVeskDrawCellProc AProcTitre,
                                             TVeskDrawCellProc AProcCreation, TVeskDrawCellProc AProcCellule,
                                             TVeskEditCellProc AProcEdition,
                                             const std::string& ADefaultHintCelluleTitre) {
  const int32_t n =
      FGrille->AjouterColonneMethodes(ANom, ALargeur, std::move(AProcTitre), std::move(AProcCreation),
                                      std::move(AProcCellule), std::move(AProcEdition), ADefaultHintCelluleTitre);
  FPanneauH->ActualiserPlage();
  return n;
}

void TKvSkinListe::SupprimerColonnes(bool AMasquer, TRef<IRestaurationVisibilite>& ARestauration) {
  ARestauration = nullptr;
  if (AMasquer && isVisible()) {
    ARestauration = CreerRef<TRestaurationVisibilite>(this);
    hide();
  }
  FGrille->SupprimerColonnes();
}

int32_t TKvSkinListe::GetLargeurTotaleColonnes() const {
  const TTailleListe l = [this](int32_t i) { return FGrille->GetColWidths(i); };
  return LargeurTotaleColonnesListe(l, FGrille->ColCount(), FGrille->Geometrie().Infos().LargeurLigneV,
                                    FPanneauVVisible ? FPanneauV->width() : 0,
                                    FGrille->BorderStyle() == TBorderStyle::bsSingle);
}

int32_t TKvSkinListe::GetHauteurTotaleLignes() const {
  const TTailleListe h = [this](int32_t i) { return FGrille->GetRowHeights(i); };
  return HauteurTotaleLignesListe(h, FGrille->RowCount(), FGrille->Geometrie().Infos().LargeurLigneH,
                                  GetHauteurBarreTri(), FPanneauHVisible ? FPanneauH->height() : 0,
                                  FGrille->BorderStyle() == TBorderStyle::bsSingle);
}

int32_t TKvSkinListe::GetHauteurBarreTri() const { return FNombreTris > 0 ? FBarreTri->height() + 1 : 0; }

int32_t TKvSkinListe::GetLargeurColIdealeParNum(int32_t ANumero) const {
  return width() - GetLargeurTotaleColonnes() + GetLargeurColParNum(ANumero);
}

int32_t TKvSkinListe::GetLargeurColIdealeParNom(const std::string& ANom) const {
  const int32_t n = GetNumColParNom(ANom);
  return n == -1 ? 0 : GetLargeurColIdealeParNum(n);
}

void TKvSkinListe::GetZoneLibreGrille(QRect& ARect) const {
  const TypeInfosDessinListe i = FGrille->Geometrie().Infos();
  const int32_t haut = i.BordDerniereLigne + i.LargeurLigneH;
  ARect = QRect(i.LargeurLigneV, haut, FGrille->viewport()->width() - i.LargeurLigneV,
                FGrille->viewport()->height() - haut);
}

std::string TKvSkinListe::TexteCopieListe(std::vector<std::string>* ANomsColonnesSansTexte) {
  if (GestionExportCSVMultiListes) return GestionExportCSVMultiListes->TexteListes('\t');
  TTexteImageListe texteImage;
  if (SurAccederHint)
    texteImage = [this](QObject*, int32_t c, int32_t l, std::string& nom, int32_t& sup) {
      return SurAccederHint(this, c, l, nom, sup);
    };
  int32_t nombre = 0;
  std::vector<std::string> lignes;
  FGrille->ExporterTextesCellules(this, '\t', GFournisseurTexteImage, texteImage, nombre, ANomsColonnesSansTexte,
                                  lignes);
  std::string texte;
  for (const std::string& l : lignes) texte += l + "\r\n";
  return texte;
}

void TKvSkinListe::CopierListe(std::vector<std::string>* ANomsColonnesSansTexte) {
  QClipboard* pressePapiers = qGuiApp ? QGuiApplication::clipboard() : nullptr;
  if (!pressePapiers) throw Exception(SkinListe_RS_PressePapiersAbsent);
  pressePapiers->setText(QString::fromStdString(TexteCopieListe(ANomsColonnesSansTexte)));
}

TKvFlatBoutonImage* TKvSkinListe::AjouterBouton(bool AVertical, int32_t APosition) {
  TKvAscenseurListe* panneau = AVertical ? static_cast<TKvAscenseurListe*>(FPanneauV) : FPanneauH;
  TKvFlatBoutonImage* b = panneau->AjouterBouton(APosition);
  ActualiserPanneaux();
  return b;
}

void TKvSkinListe::ChangerEchelle(int AM, int AD) {
  for (int32_t i = 0; i < FGrille->ColCount(); ++i) FGrille->SetColWidths(i, MulDiv(FGrille->GetColWidths(i), AM, AD));
  for (int32_t i = 0; i < FGrille->RowCount(); ++i)
    FGrille->SetRowHeights(i, MulDiv(FGrille->GetRowHeights(i), AM, AD));
}

// ---- Cell hint ----

void TKvSkinListe::EffacerHint() {
  FGrille->setToolTip(QString());
  QToolTip::hideText();
  FCelluleHint = {-1, -1};
}

void TKvSkinListe::SuivreHint(int AX, int AY) {
  int32_t col = -1;
  int32_t row = -1;
  FGrille->GetCelluleSousPoint(AX, AY, col, row);
  const int32_t rang = col + 1;
  const int32_t ligne = row - FGrille->FixedRows() + 1;
  if (!ShowHint || rang <= 0 || ligne <= 0) return EffacerHint();
  if (FCelluleHint == TListCoord{rang, ligne}) return;
  std::string nom = FGrille->GetNomColParRangAffiche(rang);
  int32_t largeurSup = 0;
  if (SurAccederHint) FGrille->setToolTip(QString::fromStdString(SurAccederHint(this, rang, ligne, nom, largeurSup)));
  if (!(SurAutoriserHint && SurAutoriserHint(this, ligne, nom))) {
    const int largeur = QFontMetrics(FGrille->font()).horizontalAdvance(FGrille->toolTip());
    if (largeur + largeurSup <= FGrille->GetLargeurColParNom(nom) - 4) return EffacerHint();
  }
  QToolTip::showText(QCursor::pos(), FGrille->toolTip(), FGrille);
  FCelluleHint = {rang, ligne};
}

// ---- Colours ----

TJeuxCouleurs TKvSkinListe::JeuCourant() const {
  TKvbsSkinData* s = FSkinnable.GetKvSkinData();
  return s ? s->SkinJeuxCouleurs() : JeuCouleursOlive();
}

TColor TKvSkinListe::GetCouleurLegere() const { return CouleurLegereSkin(FSkinnable.GetKvSkinData()); }

TColor TKvSkinListe::GetCouleurLight() const {
  const TKvbsSkinData* s = FSkinnable.GetKvSkinData();
  return s ? s->SkinJeuxCouleurs().CouleurLight : clGrisFonce;
}

TKvSkinListe* TKvSkinListe::GetSkinListeDeGrille(const TVeskCustomAbstractList* AGrille) {
  auto* liste = dynamic_cast<TKvSkinListe*>(GetListeDeGrille(AGrille));
  return liste && liste->Grille() == AGrille ? liste : nullptr;
}

TColor TKvSkinListe::GetCouleurLegereListe(const TVeskCustomAbstractList* AGrille) {
  return ::korvo::GetCouleurLegereListe(AGrille);
}

TColor TKvSkinListe::GetCouleurLightListe(const TVeskCustomAbstractList* AGrille) {
  const TKvSkinListe* l = GetSkinListeDeGrille(AGrille);
  return l ? l->GetCouleurLight() : 0x00FFFFFF;
}

void TKvSkinListe::GetJeuxCouleursListe(const TVeskCustomAbstractList* AGrille, TJeuxCouleurs& AJeu) {
  const TKvSkinListe* l = GetSkinListeDeGrille(AGrille);
  const TKvbsSkinData* s = l ? l->FSkinnable.GetKvSkinData() : nullptr;
  AJeu = s ? s->SkinJeuxCouleurs() : JeuCouleursSouris();
}

TColor TKvSkinListe::GetCouleurNiveauListe(const TVeskCustomAbstractList* AGrille, int32_t ANiveauLigne,
                                           int32_t ANiveauReference) {
  const TKvSkinListe* l = GetSkinListeDeGrille(AGrille);
  if (!l) return 0x00FFFFFF;
  TJeuxCouleurs jeu;
  GetJeuxCouleursListe(AGrille, jeu);
  return CouleurNiveauListe(jeu, ANiveauLigne, ANiveauReference, l->NombreNiveaux());
}

QImage TKvSkinListe::ImageAdaptee(const char* ANom) const {
  QImage image = ChargerGraphicRessource(TClasseGraphique::Bitmap, ANom);
  if (FSkinnable.IsInitialized()) TKvbsSkinData::ChangerCouleursImage(image, JeuCouleursOlive(), true, JeuCourant());
  return image;
}

void TKvSkinListe::AppliquerSkin(TKvbsSkinData* ASkinData) {
  if (!ASkinData) return;
  Colorer(ASkinData->SkinJeuxCouleurs(), false);
  RecolorerImages();
}

void TKvSkinListe::Colorer(const TJeuxCouleurs& C, bool AConstruction) {
  Colorier(this, C.CouleurMoyen1);
  FGrille->SetFixedColor(C.CouleurLight);
  FGrille->SetColor(0x00FFFFFF);
  FGrille->SetCouleurSelection(clHighlight);
  FGrille->SetCouleurFond(C.CouleurLight);
  FGrille->SetCouleurLignes(C.CouleurMoyen1);
  FGrille->SetCouleurLignesFixes(C.CouleurMoyen1);
  FGrille->SetCouleurTexteFixe(C.CouleurFoncee);
  if (AConstruction) {
    FGrille->SetCreateColor(0x00FFFFFF);
  } else {
    FGrille->SetCouleurTexteCreation(GetCouleurTexteLigneCreation());
    FGrille->SetCreateColor(GetCouleurLigneCreation());
  }
  Colorier(FPanneauV, C.CouleurMoyen1);
  Colorier(FPanneauH, C.CouleurMoyen1);
  ColorierLabel(FPanneauH->LabelExtraction(), C.CouleurFoncee, 0x00FFFFFF);
  ColorierLabel(FPanneauH->LabelSelection(), clGrisFonce, 0x00FFFFFF);
  Colorier(FBarreTri, C.CouleurLight);
  ColorerMenuTri();
  FZoneLibre->SetCouleurFond(C.CouleurLight);
  FGrille->viewport()->update();
}

void TKvSkinListe::RecolorerImages() {
  for (int b = 0; b < kNombreBoutonsListe; ++b) {
    if (TKvFlatBoutonImage* bouton = FPanneauV->Bouton(static_cast<TBoutonListe>(b))) {
      const QImage image = ImageAdaptee(TKvAscenseurVListe::NomImage(static_cast<TBoutonListe>(b)));
      bouton->SetImage(&image);
    }
  }
  for (int i = 0; i < 6; ++i) {
    if (TKvFlatBoutonImage* bouton = FPanneauV->Niveau(i)) {
      const QImage image = ImageAdaptee(TKvAscenseurVListe::NomImageNiveau(i));
      bouton->SetImage(&image);
    }
  }
  for (TCurseurTri* c : FCurseurs)
    if (c) c->SetImage(ImageAdaptee("TriCurseur"));
}

// ---- Layout ----

void TKvSkinListe::Disposer() {
  if (FEnChargement || FDisposition || !FGrille) return;
  FDisposition = true;
  const bool t = FNombreTris > 0;
  const TDispositionSkinListe d =
      DisposerSkinListe(width(), height(), FPanneauVVisible, FPanneauHVisible, t, t ? kHauteurBarreTri + 1 : 0);
  auto placer = [](QWidget* w, const TBornesListe& b) { w->setGeometry(b.Left, b.Top, b.Width, b.Height); };
  placer(FBarreTri, d.BarreTri);
  placer(FPanneauV, d.PanneauV);
  placer(FPanneauH, d.PanneauH);
  placer(FGrille, d.Grille);
  // A hidden grid receives its resize only when shown: its viewport, from which its geometry is measured, is laid
  // out now.
  if (!FGrille->isVisible()) {
    QResizeEvent taille(FGrille->size(), FGrille->size());
    QCoreApplication::sendEvent(FGrille, &taille);
  }
  FDisposition = false;
  FZoneLibre->Actualiser();
  ActualiserCurseursTri();
}

void TKvSkinListe::ActualiserPanneaux() {
  if (FEnChargement) return;
  FPanneauHVisible = FPanneauH->BarreVisible() || FLibelleExtraction->Visible() || FLibelleSelection->Visible();
  bool v = FPanneauV->BarreVisible() || FNombreNiveaux > 0;
  for (TBoutonListe b : {TBoutonListe::Cle, TBoutonListe::Crayon, TBoutonListe::Poubelle, TBoutonListe::Plus,
                         TBoutonListe::Deploiement, TBoutonListe::Stat, TBoutonListe::Copier})
    v = v || AvecBouton(b);
  FPanneauVVisible = v;
  FPanneauH->setVisible(FPanneauHVisible);
  FPanneauV->setVisible(FPanneauVVisible);
  FPanneauH->Disposer();
  FPanneauV->Disposer();
  Arrondi().SetCoinsArrondis(FPanneauHVisible && FPanneauVVisible ? TCoinsArrondis{TCoinsArrondisKind::akBasDroit}
                                                                  : TCoinsArrondis{});
  Disposer();
}

void TKvSkinListe::ActualiserPlages() {
  FPanneauH->ActualiserPlage();
  FPanneauV->ActualiserPlage();
}

void TKvSkinListe::ActualiserPositions() {
  FPanneauH->ActualiserPosition();
  FPanneauV->ActualiserPosition();
}

// ---- Row buttons and levels ----

bool TKvSkinListe::AvecBouton(TBoutonListe ABouton) const {
  const TKvFlatBoutonImage* b = FPanneauV->Bouton(ABouton);
  return b && !b->isHidden();
}

void TKvSkinListe::SetAvecBouton(TBoutonListe ABouton, bool AValeur) {
  FPanneauV->SetBouton(ABouton, AValeur);
  ActualiserPanneaux();
}

bool TKvSkinListe::EstDeployee() const {
  const TKvFlatBoutonImage* b = FPanneauV->Bouton(TBoutonListe::Deploiement);
  return b && b->GetDown();
}

void TKvSkinListe::SetEstDeployee(bool AValeur) {
  if (TKvFlatBoutonImage* b = FPanneauV->Bouton(TBoutonListe::Deploiement)) b->SetDown(AValeur);
}

bool TKvSkinListe::EstStatistique() const {
  const TKvFlatBoutonImage* b = FPanneauV->Bouton(TBoutonListe::Stat);
  return b && b->GetDown();
}

void TKvSkinListe::SetEstStatistique(bool AValeur) {
  if (TKvFlatBoutonImage* b = FPanneauV->Bouton(TBoutonListe::Stat)) b->SetDown(AValeur);
}

void TKvSkinListe::CreerBoutonNiveau(int AEmplacement) {
  auto* b = new TKvFlatBoutonImage(FPanneauV);
  const QImage image = ImageAdaptee(TKvAscenseurVListe::NomImageNiveau(AEmplacement));
  b->SetImage(&image);
  b->resize(15, 15);
  b->setProperty("Tag", AEmplacement);
  b->setToolTipDuration(-1);
  b->OnClick = [this, AEmplacement](QWidget*) { CliquerNiveau(AEmplacement); };
  FPanneauV->SetNiveau(AEmplacement, b);
  b->setVisible(true);
}

void TKvSkinListe::SetNombreNiveaux(int32_t AValeur) {
  if (AValeur < 0 || AValeur > 5 || AValeur == FNombreNiveaux) return;
  for (int i = 0; i < 5; ++i) FPanneauV->LibererNiveau(i);
  if (AValeur == 0) FPanneauV->LibererNiveau(kEmplacementSansCumul);
  FNombreNiveaux = AValeur;
  for (int i = 0; i < AValeur; ++i) CreerBoutonNiveau(i);
  ActualiserLibellesNiveaux();
  FNiveauCourant = AValeur < 2 ? AValeur : 1;
  ActualiserPanneaux();
}

void TKvSkinListe::ActualiserLibellesNiveaux() {
  for (int i = 0; i < FNombreNiveaux; ++i) {
    if (TKvFlatBoutonImage* b = FPanneauV->Niveau(i)) {
      b->SetPolice(PoliceNiveau());
      b->SetCaption(QString::number(FNombreNiveaux - i));
    }
  }
  if (FNombreNiveaux == 0) SetAvecBoutonSansCumul(false);
}

bool TKvSkinListe::AvecBoutonSansCumul() const {
  const TKvFlatBoutonImage* b = FPanneauV->Niveau(kEmplacementSansCumul);
  return b && !b->isHidden();
}

void TKvSkinListe::SetAvecBoutonSansCumul(bool AValeur) {
  if (AValeur && FNombreNiveaux <= 0) return;
  if (TKvFlatBoutonImage* b = FPanneauV->Niveau(kEmplacementSansCumul))
    b->setVisible(AValeur);
  else if (AValeur)
    CreerBoutonNiveau(kEmplacementSansCumul);
  ActualiserPanneaux();
}

void TKvSkinListe::SetNiveauCourant(int32_t AValeur) {
  if (AValeur < 0 || AValeur > FNombreNiveaux || AValeur == FNiveauCourant) return;
  if (AValeur == 0 && !AvecBoutonSansCumul()) return;
  FNiveauCourant = AValeur;
}

void TKvSkinListe::CliquerNiveau(int AEmplacement) {
  SetNiveauCourant(AEmplacement == kEmplacementSansCumul ? 0 : FNombreNiveaux - AEmplacement);
  if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
}

std::string TKvSkinListe::HintBoutonNiveau(int32_t ANiveau) const {
  const int emplacement = ANiveau == 0 ? kEmplacementSansCumul : FNombreNiveaux - ANiveau;
  if (emplacement < 0 || emplacement > 5 || (ANiveau != 0 && ANiveau < 0)) return {};
  const TKvFlatBoutonImage* b = FPanneauV->Niveau(emplacement);
  return b ? b->toolTip().toStdString() : std::string();
}

void TKvSkinListe::SetHintBoutonNiveau(int32_t ANiveau, const std::string& ATexte) {
  if (ANiveau > FNombreNiveaux || ANiveau < 0) return;
  const int emplacement = ANiveau == 0 ? kEmplacementSansCumul : FNombreNiveaux - ANiveau;
  if (TKvFlatBoutonImage* b = FPanneauV->Niveau(emplacement)) b->setToolTip(QString::fromStdString(ATexte));
}

// ---- Sort cursors ----

TCurseurTri* TKvSkinListe::CurseurTriExistant(int32_t ANumero) const {
  return ANumero == 1 || ANumero == 2 ? FCurseurs[static_cast<size_t>(ANumero - 1)] : nullptr;
}

TCurseurTri* TKvSkinListe::GetCurseurTri(int32_t ANumero) {
  if (ANumero != 1 && ANumero != 2) return nullptr;
  TCurseurTri*& c = FCurseurs[static_cast<size_t>(ANumero - 1)];
  if (!c) {
    c = new TCurseurTri(this, ANumero, FBarreTri);
    c->setGeometry(0, 1, 1, std::max(1, FBarreTri->height() - 2));
    c->SetImage(ImageAdaptee("TriCurseur"));
  }
  return c;
}

void TKvSkinListe::SetNombreTris(int32_t AValeur) {
  AValeur = std::clamp(AValeur, 0, 2);
  if (AValeur != FNombreTris) {
    for (int32_t n = 1; n <= 2; ++n) {
      if (n > AValeur) {
        if (TCurseurTri* c = CurseurTriExistant(n)) c->hide();
      } else {
        GetCurseurTri(n)->show();
      }
    }
    FNombreTris = AValeur;
    FBarreTri->setVisible(AValeur > 0);
    Disposer();
  }
  ReconstruireMenuTri();
}

std::string TKvSkinListe::GetNomColParNumTri(int32_t ANumero) const {
  const TCurseurTri* c = CurseurTriExistant(ANumero);
  return c && c->Colonne() > 0 ? GetNomColParNum(c->Colonne()) : std::string();
}

void TKvSkinListe::SetNomColParNumTri(int32_t ANumero, const std::string& ANom) {
  if (TCurseurTri* c = GetCurseurTri(ANumero)) c->SetColonneParNom(ANom);
}

std::string TKvSkinListe::GetLibelleParNumTri(int32_t ANumero) const {
  const TCurseurTri* c = CurseurTriExistant(ANumero);
  return c ? c->Libelle() : std::string();
}

void TKvSkinListe::SetLibelleParNumTri(int32_t ANumero, const std::string& ATexte) {
  TCurseurTri* c = GetCurseurTri(ANumero);
  if (!c) return;
  c->SetLibelle(ATexte);
  ReconstruireMenuTri();
}

void TKvSkinListe::DeclencherTri(TCurseurTri* ACurseur, bool AForcer, int32_t ANouvelle, int32_t AAncienne) {
  if (FNombreTris == 0 || (ACurseur == FCurseurs[1] && FNombreTris == 1)) return;
  const bool sansChangement = !AForcer && ANouvelle == AAncienne;
  TCurseurTri* c1 = FCurseurs[0];
  TCurseurTri* c2 = FCurseurs[1];
  bool complet;
  if (FNombreTris == 2) {
    complet = c1 && c2 && c1->Colonne() > 0 && c2->Colonne() > 0;
    // The other cursor takes the column left: the two exchange with one notice, fired by its move.
    TCurseurTri* autre = ACurseur == c2 ? c1 : ACurseur == c1 ? c2 : nullptr;
    if (autre && ANouvelle == autre->Colonne()) {
      autre->SetColonneExclue(ANouvelle);
      autre->SetColonne(AAncienne);
      autre->SetColonneExclue(0);
      complet = false;
    }
  } else {
    complet = c1 && c1->Colonne() > 0;
  }
  if (!complet && !sansChangement) return;
  if (sansChangement && FGesteTri) {
    if (SurInverserTri) SurInverserTri(this, FTrisChanges);
  } else if (SurTrierColonnes) {
    SurTrierColonnes(this, FTrisChanges);
  }
  // Told: later notices carry only the keys changed since.
  FTrisChanges = TypeTrisChanges();
  FGesteTri = false;
  update();
  FBarreTri->update();
  FGrille->viewport()->update();
  FGrille->MontrerSelection();
}

void TKvSkinListe::ActualiserCurseursTri() {
  TCurseurTri* c1 = FCurseurs[0];
  TCurseurTri* c2 = FCurseurs[1];
  if (FNombreTris == 2 && c1 && c2) {
    c1->SetColonneExclue(c2->Colonne());
    c2->SetColonneExclue(c1->Colonne());
  }
  for (TCurseurTri* c : FCurseurs)
    if (c) c->SetColonne(c->Colonne());
  for (TCurseurTri* c : FCurseurs)
    if (c) c->SetColonneExclue(0);
}

int32_t TKvSkinListe::PositionVisible(int32_t AX) const {
  const TypeInfosDessinListe i = FGrille->Geometrie().Infos();
  const int32_t premiere = GetPositionColParNom(GetNomColParRangAffiche(FGrille->FixedCols() + 1));
  const int32_t gauche = GetPositionColParNom(GetNomColParRangAffiche(FGrille->ColonneGauche() + 1));
  return PositionVisibleTri(AX, i.LargeurFixe, premiere, gauche);
}

int32_t TKvSkinListe::PositionNonDefilee(int32_t AX) const {
  const TypeInfosDessinListe i = FGrille->Geometrie().Infos();
  const int32_t premiere = GetPositionColParNom(GetNomColParRangAffiche(FGrille->FixedCols() + 1));
  const int32_t gauche = GetPositionColParNom(GetNomColParRangAffiche(FGrille->ColonneGauche() + 1));
  return PositionNonDefileeTri(AX, i.LargeurFixe, premiere, gauche);
}

void TKvSkinListe::CliquerBarreTri(int AX, int AY) {
  FColonneCliquee = GetNomColParPosition(PositionNonDefilee(AX));
  if (FNombreTris == 1) {
    ChoisirTri(1);
  } else if (FNombreTris == 2 && FMenuTri) {
    const QPoint ecran = FBarreTri->mapToGlobal(QPoint(AX, AY));
    FMenuTri->Popup(ecran.x(), ecran.y());
  }
}

void TKvSkinListe::ChoisirTri(TypeTris ATri) {
  FGesteTri = true;
  GetCurseurTri(ATri)->SetColonneParNom(FColonneCliquee);
  FGesteTri = false;
}

void TKvSkinListe::ColorerMenuTri() {
  if (!FMenuTri) return;
  const TJeuxCouleurs c = JeuCourant();
  FMenuTri->SetColor(c.CouleurMoyen1);
  FMenuTri->SetBarColor(c.CouleurMoyen1);
  FMenuTri->SetSelectedColor(c.CouleurFoncee);
  FMenuTri->SetSelectedBorderColor(c.CouleurMoyen1);
}

void TKvSkinListe::ReconstruireMenuTri() {
  if (!FMenuTri && FNombreTris < 2) return;
  if (!FMenuTri) {
    FMenuTri = std::make_unique<TKvSkinPopupMenu>(this);
    FMenuTri->SetDegrade(false);
    FMenuTri->SetBarWidth(10);
    ColorerMenuTri();
    FMenuTri->Loaded();
  }
  FMenuTri->clear();
  for (int32_t n = 1; n <= FNombreTris; ++n) {
    const std::string libelle = GetLibelleParNumTri(n);
    QAction* item =
        FMenuTri->addAction(QString::fromStdString(libelle.empty() ? LireChaine(SkinListe_RS_Trier) : libelle));
    item->setData(n);
    TKvPopupMenu::SetOnClick(item, [this, n] { ChoisirTri(n); });
  }
}

}  // namespace korvo
