#include "Librairies/ComposantsTransitoires/ListeSelec.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "Librairies/ComposantsTransitoires/I_ContainerListeSelec.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/ApplicationQt.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvHint.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/VclFanto.h"
#include "Librairies/DialoguesKorvo/vclpanel.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"

namespace korvo {

namespace {

constexpr int kHauteurPanelTri = 17;
constexpr int kLargeurCoche = 20;
constexpr int kHauteurLigne = 18;
constexpr int kDelaiDefilement = 500;
const char* const kNomColonneCoche = "Check";

TRectControle VersRect(const QRect& ARect) {
  return {ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
}
QRect DeRect(const TRectControle& ARect) {
  return QRect(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top);
}
TColor DeQColor(const QColor& ACouleur) {
  return static_cast<TColor>(ACouleur.red() | (ACouleur.green() << 8) | (ACouleur.blue() << 16));
}

}  // namespace

QImage ImageCocheSelec(int AIcone) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const bool cadre = AIcone == 1 || AIcone == 3 || AIcone == 4;
  if (cadre) {
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
  }
  if (AIcone != 4) {
    const QColor couleur = AIcone <= 1 ? QColor(0x1E, 0x9E, 0x32) : QColor(0x9A, 0x9A, 0x9A);
    QPainterPath chemin;
    chemin.moveTo(3.5, 8.5);
    chemin.lineTo(6.5, 11.5);
    chemin.lineTo(12.5, 4.0);
    p.setPen(QPen(couleur, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chemin);
  }
  return image;
}

TListeSelec::TListeSelec(QWidget* AOwner, IContainerListeSelec* AHote)
    : TKvSkinFrame(AOwner), TModeleListeSelec(AHote) {
  FPanelTri = new TVeskPanel(this);
  FPanelTri->setObjectName("PanelTri");
  FBoutonTri = new TKvFlatBoutonImage(FPanelTri);
  FBoutonTri->setObjectName("imgBtnPopupTri");
  FBoutonTri->setGeometry(2, 1, 15, 15);
  FBoutonTri->OnClick = [this](QWidget*) { Proteger([this] { OuvrirMenuTri(); }); };
  FLabelPar = new QLabel(FPanelTri);
  FLabelPar->setObjectName("LabelPar");
  FLabelTri = new QLabel(FPanelTri);
  FLabelTri->setObjectName("LabelTri");
  FMenuTri = new TKvSkinPopupMenu(this);
  FMenuTri->SetDegrade(false);
  FMenuTri->SetBarWidth(10);
  FListeChoix = new TKvSkinListe(this);
  FListeChoix->setObjectName("ListeChoix");
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  FListeChoix->setFont(police);
  FListeChoix->Grille()->setFont(police);
  FListeChoix->SetDefaultRowHeight(kHauteurLigne);
  FListeChoix->SetScrollBars(TScrollStyle::ssVertical);
  FListeChoix->SetFixedCols(0);
  FListeChoix->SetAvecBoutonExportCSV(false);
  FMinuterie = new QTimer(this);
  FMinuterie->setInterval(kDelaiDefilement);
  FMinuterie->setSingleShot(true);
  QObject::connect(FMinuterie, &QTimer::timeout, this, [this] { FinDefilement(); });

  TKvSkinListe& l = *FListeChoix;
  l.SurAccederAuPremier = [this](TKvSkinListe*, const TListCoord& c) {
    const int32_t ligne = LigneContenu(c.Y);
    return ligne >= 0 && ligne < FNbLignes;
  };
  l.SurAvancer = [this](TKvSkinListe*, const TListCoord& c) {
    const int32_t ligne = LigneContenu(c.Y) + 1;
    return ligne >= 0 && ligne < FNbLignes;
  };
  l.OnMouseDown = [this](TKvSkinListe*, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    Proteger([&] { SourisBas(b, m, x, y, false); });
  };
  l.OnMouseUp = [this](TKvSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { AfficherBulle({}); };
  l.OnDblClick = [this](TKvSkinListe*) { Proteger([this] { DoubleClic(); }); };
  l.OnKeyDown = [this](TKvSkinListe*, QKeyEvent* e) { Proteger([&] { ToucheBas(e->key()); }); };
  l.OnMouseMove = [this](TKvSkinListe*, Qt::KeyboardModifiers, int x, int y) {
    if (!FournisseurCurseur) return;
    int32_t col = -1, row = -1;
    FListeChoix->GetCelluleSousPoint(x, y, col, row);
    const Qt::CursorShape c =
        FournisseurCurseur(this, LigneContenu(row), ColonneContenu(col), FListeChoix->Grille()->cursor().shape());
    FListeChoix->Grille()->setCursor(c);
  };
  l.SurParseur = [this](TKvSkinListe*, const std::string& t) {
    int32_t r = -1;
    Proteger([&] { r = Rechercher(t); });
    return r;
  };
  l.SurRequeteCreation = [this](TKvSkinListe*, const TListCoord&) {
    Proteger([this] { LancerCreation(); });
    return false;
  };
  l.SurRequeteSelection = [this](TKvSkinListe*, const TListCoord& c) {
    bool r = false;
    Proteger([&] { r = RequeteSelection(c.X, c.Y); });
    return r;
  };
  l.SurRequeteSuppression = [this](TKvSkinListe*, const TListCoord&) { return RequeteGlisser(false); };
  l.SurRequeteDeplacement = [this](TKvSkinListe*, const TListCoord&) { return RequeteGlisser(true); };
  l.SurAccederInfoFantome = [this](TKvSkinListe*, int32_t, int32_t) { return FTexteFantome; };
  l.SurAccederCouleursFantome = [this](TKvSkinListe*, TColor& AFond, TColor& AForme) {
    Proteger([&] { CouleursFantome(QCursor::pos(), AFond, AForme); });
  };
  l.SurSuppression = [this](TKvSkinListe*) { Proteger([this] { SupprimerSelection(); }); };
  l.SurDeplacement = [this](TKvSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    Proteger([&] { Deposer(FListeChoix->Grille()->viewport()->mapToGlobal(QPoint(x, y))); });
  };
  // Cell hints from the content (display rank and data row count from 1).
  l.SurAccederHint = [this](TKvSkinListe*, int32_t ARang, int32_t ALigne, std::string&, int32_t&) {
    std::string texte;
    const int32_t col = ColonneContenu(ARang - 1);
    if (!AvecOption(cSelecHints) || !FContenu || col == -2) return texte;
    bool forcer = false;
    Proteger([&] { FContenu->Hint(this, col, ALigne - 1, forcer, texte); });
    return texte;
  };
  l.SurAutoriserHint = [this](TKvSkinListe*, int32_t ALigne, const std::string& ANom) {
    const int32_t num = FListeChoix->GetNumColParNom(ANom);
    const int32_t rang = num > 0 ? FListeChoix->GetRangAfficheColParNum(num) : 0;
    const int32_t col = rang > 0 ? ColonneContenu(rang - 1) : -2;
    if (!AvecOption(cSelecHints) || !FContenu || col == -2) return false;
    bool forcer = false;
    std::string texte;
    Proteger([&] { FContenu->Hint(this, col, ALigne - 1, forcer, texte); });
    return forcer;
  };
  // With a provider, the context menu is the provider's for the current ticked and unticked rows.
  l.OnContextPopup = [this](TKvSkinListe*, QPoint APoint) {
    if (!FournisseurMenu) return false;
    QMenu* menu = nullptr;
    Proteger([&] { menu = FournisseurMenu(this, FCoches.Items(), FDecoches.Items()); });
    if (!menu) return false;
    menu->popup(FListeChoix->mapToGlobal(APoint));
    return true;
  };
  l.OnBoutonCrayonClick = [this](TKvSkinListe*) { Proteger([this] { ClicCrayon(); }); };
  l.OnBoutonPoubelleClick = [this](TKvSkinListe*) { Proteger([this] { ClicPoubelle(); }); };
  l.OnTopLeftChanged = [this](TKvSkinListe*) { PasDefilement(); };
  l.OnScrollBarMouseUp = [this](QWidget*) { FinDefilement(); };
  l.SurTrierColonnes = [this](TKvSkinListe*, TypeTrisChanges ATris) {
    Proteger([&] {
      for (int n = 1; n <= 2; ++n) {
        if (!ATris.Contient(n)) continue;
        const int32_t num = FListeChoix->GetNumColParNom(FListeChoix->GetNomColParNumTri(n));
        const int32_t rang = num > 0 ? FListeChoix->GetRangAfficheColParNum(num) : 0;
        const int32_t contenu = rang > 0 ? ColonneContenu(rang - 1) : -2;
        if (contenu < 0) continue;
        (n == 1 ? FTri1 : FTri2) = contenu;
      }
      PasserNomsTri();
      if (FContenu) {
        FContenu->Trier(this, FTri1, FTri2);
        ActualiserContenu(true);
      }
    });
  };
  l.SurSelection = [this](TKvSkinListe*) {
    if (AvecOption(cSelecSansSelection)) return;
    Proteger([this] {
      TypeEnsembleCardinal sel;
      FListeChoix->GetLignesSelectionnees(sel);
      const size_t avant = static_cast<size_t>(FCoches.Count());
      TIntegerDynArray lignes;
      bool retiree = false;
      for (uint32_t n : sel.Items()) {
        if (n < 1) continue;
        const int32_t ligne = static_cast<int32_t>(n) - 1;
        // A row that cannot go with the last clicked one leaves the grid's selection.
        if (FContenu && FDerniereLigne >= 0 && ligne != FDerniereLigne &&
            !FContenu->Compatibles(this, ligne, FDerniereLigne)) {
          FListeChoix->Grille()->RetirerLigneSelectionnee(n);
          retiree = true;
          continue;
        }
        lignes.push_back(ligne);
      }
      if (retiree) FListeChoix->Grille()->viewport()->update();
      bool croit = lignes.size() >= avant;
      if (lignes.size() == 1) croit = !FCoches.Contains(lignes[0]);
      RemplacerEnsembles(lignes, {}, FNbLignes);
      if (EtapeSelectionModifiee(croit)) ActualiserContenu(true);
    });
  };

  TIntegerDynArray premiere{0};
  FLargeurs = {-(std::max(10, width() - kLargeurCoche))};
  SetColonnesAffichees(premiere);
  SetLibellePar(LireChaine(ListeSelec_RS_CumulPar));
  FPanelTri->setVisible(false);
  ConstruireColonnes();
  DisposerParties();
}

TListeSelec::~TListeSelec() { AfficherBulle({}); }

void TListeSelec::Proteger(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    JournaliserExceptionEvenement(&e);
    const auto* ex = dynamic_cast<const Exception*>(&e);
    const std::string texte = ex ? ex->Message() : std::string(e.what());
    if (AfficheurErreur)
      AfficheurErreur(texte);
    else
      QMessageBox::warning(this, QString(), QString::fromStdString(texte));
  }
}

int32_t TListeSelec::LigneContenu(int32_t ALigneGrille) const {
  const int32_t fixes = FListeChoix->FixedRows();
  if (ALigneGrille >= fixes) return ALigneGrille - fixes;
  return ALigneGrille - fixes;  // -1 is the row just above the data: the creation row, or title number 0
}

int32_t TListeSelec::LigneGrille(int32_t ALigneContenu) const { return ALigneContenu + FListeChoix->FixedRows(); }

int32_t TListeSelec::ColonneContenu(int32_t AColonneGrille) const {
  int32_t rang = AColonneGrille;
  if (AvecCoches()) {
    if (rang == 0) return -1;
    --rang;
  }
  if (rang < 0 || rang >= static_cast<int32_t>(FColonnesAffichees.size())) return -2;
  return FColonnesAffichees[static_cast<size_t>(rang)];
}

void TListeSelec::ConstruireColonnes() {
  TRef<IRestaurationVisibilite> jeton;
  FListeChoix->SupprimerColonnes(false, jeton);
  const auto titre = [this](TVeskStringList* g, int32_t c, int32_t r, QRect& rect, TListVeskDrawState) {
    const int32_t col = ColonneContenu(c);
    if (col == -1) {
      DessinerCoche(g, r, rect);
      return;
    }
    TCanvasListe& cv = g->GetCanvas();
    const int32_t numero =
        NumeroTitreSelec(r, static_cast<int32_t>(FFacteursTitres.size()), AvecOption(cSelecCreation));
    std::string texte;
    if (!AvecOption(cSelecTitresDessines) && numero == 0 && FContenu) FContenu->TexteTitre(this, col, texte);
    QFont police = cv.Police;
    if (AvecOption(cSelecTitresGras)) police.setBold(true);
    QBrush brosse(TKvbsSkinData::VersQColor(cv.CouleurBrosse));
    TRectControle rc = VersRect(rect);
    int32_t format = Qt::AlignHCenter | Qt::AlignVCenter;
    if (FContenu) FContenu->CouleursTitre(this, numero, col, &police, &brosse, texte, rc, format);
    cv.Police = police;
    cv.CouleurBrosse = DeQColor(brosse.color());
    DessinerTexteAvecMarges(cv, DeRect(rc), 2, 2, QString::fromStdString(texte), format);
    DessinerTitre(numero, col, VersRect(rect), cv.Peintre());
  };
  const auto cellule = [this](TVeskStringList* g, int32_t c, int32_t r, QRect& rect, TListVeskDrawState e) {
    const int32_t col = ColonneContenu(c);
    if (col == -1)
      DessinerCoche(g, r, rect);
    else
      DessinerCellule(col, g, r, rect, e.Contient(TListVeskDrawStateItem::gdSelected));
  };
  // With cSelecModification every shown column answers the grid's edit request (one cell per request).
  TVeskEditCellProc edition;
  if (AvecOption(cSelecModification))
    edition = [this](TVeskStringList*, int32_t c, int32_t r, TypeToucheDeValidation&, bool& AContinuer) {
      AContinuer = false;
      Proteger([&] { EditionDemandee(c, r); });
    };
  // The content's header hints.
  const auto hintColonne = [this](int32_t AColonne) {
    std::string texte;
    if (FContenu) FContenu->HintColonne(this, AColonne, texte);
    return texte;
  };
  if (AvecCoches())
    FListeChoix->AjouterColonneProcedures(kNomColonneCoche, kLargeurCoche, titre, cellule, cellule, nullptr,
                                          hintColonne(-1));
  for (size_t i = 0; i < FColonnesAffichees.size(); ++i) {
    const int32_t col = FColonnesAffichees[i];
    std::string nom;
    if (FContenu) FContenu->NomColonne(col, nom);
    if (nom.empty()) nom = "TListeSelec" + std::to_string(col);
    const int32_t largeur = i < FLargeurs.size() ? std::abs(FLargeurs[i]) : 64;
    FListeChoix->AjouterColonneProcedures(nom, largeur, titre, cellule, cellule, edition, hintColonne(col));
  }
  if (FContenu) FContenu->ColonnesDefinies(this);
  PasserNomsTri();
}

void TListeSelec::PasserNomsTri() {
  if (FListeChoix->NombreTris() <= 0) return;
  auto garde = std::move(FListeChoix->SurTrierColonnes);
  const auto nom = [this](int32_t col) {
    std::string n;
    if (FContenu) FContenu->NomColonne(col, n);
    return n.empty() ? "TListeSelec" + std::to_string(col) : n;
  };
  if (FTri1 >= 0) FListeChoix->SetNomColParNumTri(1, nom(FTri1));
  if (FTri2 >= 0 && FListeChoix->NombreTris() > 1) FListeChoix->SetNomColParNumTri(2, nom(FTri2));
  FListeChoix->SurTrierColonnes = std::move(garde);
}

void TListeSelec::DessinerCellule(int32_t AColonne, TVeskStringList* AGrille, int32_t ARow, QRect& ARect,
                                  bool ASelection) {
  if (!FContenu || AColonne < 0) return;
  const int32_t ligne = LigneContenu(ARow);
  if (ligne >= FNbLignes || ligne < -1 || (ligne == -1 && !AvecOption(cSelecCreation))) return;
  TCanvasListe& cv = AGrille->GetCanvas();
  const QFont policeAvant = cv.Police;
  const TColor brosseAvant = cv.CouleurBrosse;
  const bool selection = ASelection && !AvecCoches();
  TypeFondCellule fond = FContenu->LigneNonEditable(this, ligne) ? cFondNonEditableCellule : cFondInchangeCellule;
  std::string texte;
  FContenu->GetTexte(this, AColonne, ligne, fond, texte);
  if (fond == cFondRecouvertCellule) return;
  QRect rect = ARect;
  if (fond == cFondNonEditableLigne && ligne >= 0) rect = DeRect(GetRectLigne(ligne));
  if (!selection && ligne >= 0 &&
      (fond != cFondInchangeCellule || !(AvecOption(cSelecModification) || AvecOption(cSelecBoutonCrayon)) ||
       !ColonneModification(AColonne)))
    cv.CouleurBrosse = FListeChoix->GetCouleurLegere();
  int32_t format = (AvecOption(cSelecCentre) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
  TRectControle rc = VersRect(rect);
  if (ligne >= 0) {
    QFont police = cv.Police;
    QBrush brosse(TKvbsSkinData::VersQColor(cv.CouleurBrosse));
    FContenu->Couleurs(this, AColonne, ligne, selection, &police, &brosse, texte, rc, format);
    cv.Police = police;
    cv.CouleurBrosse = DeQColor(brosse.color());
  }
  DessinerTexteAvecMarges(cv, DeRect(rc), 2, 2, QString::fromStdString(texte), format);
  FContenu->DessinerCellule(this, AColonne, ligne, selection, cv.Peintre(), rc);
  cv.Police = policeAvant;
  cv.CouleurBrosse = brosseAvant;
}

void TListeSelec::DessinerCoche(TVeskStringList* AGrille, int32_t ARow, QRect& ARect) {
  TCanvasListe& cv = AGrille->GetCanvas();
  cv.FillRect(ARect);
  const int32_t ligne = LigneContenu(ARow);
  const bool titre = ligne < 0;
  if (ligne >= FNbLignes || (ligne == -1 && AvecOption(cSelecCreation))) return;
  if (titre) FLigneCocheTitre = ARow;
  const TypeEtatCoche etat = titre ? FEtatGlobal : GetEtatLigne(ligne);
  if (FContenu && !FContenu->DessinerCoche(this, ligne, VersRect(ARect), etat, cv.Peintre())) return;
  int icone = -1;
  if (titre)
    icone = etat == cEtatDecoche ? 4 : etat == cEtatMixte ? 3 : 1;
  else if (etat != cEtatDecoche)
    icone = etat == cEtatMixte ? 2 : 0;
  if (icone < 0 || !cv.Peintre()) return;
  const QImage image = ImageCocheSelec(icone);
  cv.Peintre()->drawImage(ARect.left() + (ARect.width() - image.width()) / 2,
                          ARect.top() + (ARect.height() - image.height()) / 2, image);
}

void TListeSelec::DessinerTitre(int32_t ALigneTitre, int32_t AColonne, const TRectControle& ARect, QPainter* ACanvas) {
  if (FContenu) FContenu->DessinerTitre(this, ALigneTitre, AColonne, ACanvas, ARect);
}

void TListeSelec::DessinerCelluleDansCoche(int32_t ALigne, const TRectControle& ARect, QPainter* ACanvas) {
  if (!FContenu || !ACanvas) return;
  TypeFondCellule fond = cFondInchangeCellule;
  std::string texte;
  FContenu->GetTexte(this, -1, ALigne, fond, texte);
  ACanvas->drawText(DeRect(ARect).adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    QString::fromStdString(texte));
  FContenu->DessinerCellule(this, -1, ALigne, false, ACanvas, ARect);
}

void TListeSelec::PeindreFondNonEditable(const TRectControle& ARect, QPainter* ACanvas) {
  if (ACanvas) ACanvas->fillRect(DeRect(ARect), TKvbsSkinData::VersQColor(FListeChoix->GetCouleurLegere()));
}

TRectControle TListeSelec::RectCellule(int32_t ALigne, int32_t AColonne) {
  const auto it = std::find(FColonnesAffichees.begin(), FColonnesAffichees.end(), AColonne);
  if (it == FColonnesAffichees.end()) return {};
  const int32_t col = static_cast<int32_t>(it - FColonnesAffichees.begin()) + (AvecCoches() ? 1 : 0);
  QRect r;
  FListeChoix->RectangleCellule(col, LigneGrille(ALigne), r);
  return VersRect(r);
}

TRectControle TListeSelec::GetRectLigne(int32_t ALigne) {
  const bool avecCoche = AvecCoches() && FContenu && FContenu->CaseCocheReutilisee(ALigne);
  QRect premiere, derniere;
  FListeChoix->RectangleCellule(AvecCoches() && !avecCoche ? 1 : 0, LigneGrille(ALigne), premiere);
  FListeChoix->RectangleCellule(FListeChoix->ColCount() - 1, LigneGrille(ALigne), derniere);
  return VersRect(premiere.united(derniere));
}

TColor TListeSelec::GetCouleurNiveau(int32_t ANiveau) const {
  return CouleurNiveauSelec(FListeChoix->JeuCourant(), ANiveau);
}

void TListeSelec::AppliquerOptions() {
  const TOptionsGrilleSelec o = OptionsGrilleSelec(FOptions, static_cast<int32_t>(FFacteursTitres.size()));
  TVeskOptions v;
  if (o.SansSelection)
    v.Inclure(TVeskOption::SansSelection);
  else if (o.AvecMultiSelec)
    v.Inclure(TVeskOption::AvecMultiSelec);
  if (o.AvecModification) v.Inclure(TVeskOption::AvecModification);
  if (o.AvecSuppression) v.Inclure(TVeskOption::AvecSuppression);
  if (o.AvecDeplacement) v.Inclure(TVeskOption::AvecDeplacement);
  if (o.AvecCreation) {
    v.Inclure(TVeskOption::AvecCreation);
    FListeChoix->SetLibelleCreationCourt(LibelleCreationCourt);
    FListeChoix->SetLibelleCreationLong(LibelleCreationLong);
  }
  FListeChoix->SetVeskOptions(v);
  TListOptions lo = FListeChoix->Options();
  for (TListOption t : {TListOption::goFixedVertLine, TListOption::goVertLine})
    o.TraitsVerticaux ? lo.Inclure(t) : lo.Exclure(t);
  FListeChoix->SetOptions(lo);
  FListeChoix->SetAvecBoutonExportCSV(false);
  FListeChoix->SetAvecBoutonCrayon(o.BoutonCrayon);
  FListeChoix->SetAvecBoutonPoubelle(o.BoutonPoubelle);
  ConstruireColonnes();
  Reagencer();
  // The frame fitted to its rows (the host applies the size), the first selected row in view.
  Ajuster(0, false);
  if (!AvecOption(cSelecSansSelection)) FListeChoix->MontrerSelection();
}

void TListeSelec::Reagencer() {
  FListeChoix->DefinirNombreLignesDonnees(FNbLignes, 0, FListeChoix->GetLigneHaut());
  const int32_t fixes = OptionsGrilleSelec(FOptions, static_cast<int32_t>(FFacteursTitres.size())).LignesFixes;
  // An empty content with a creation row has more fixed rows than the grid holds yet.
  if (FListeChoix->RowCount() < fixes + FNbLignes) FListeChoix->SetRowCount(fixes + FNbLignes);
  FListeChoix->SetFixedRows(fixes);
  FListeChoix->SetRowCount(fixes + FNbLignes);
  for (size_t i = 0; i < FFacteursTitres.size(); ++i)
    FListeChoix->SetRowHeights(static_cast<int32_t>(i),
                               HauteurLigneTitreSelec(FListeChoix->DefaultRowHeight(), FFacteursTitres[i]));
  MettreAJourSelectionGrille();
  if (AvecCoches()) FListeChoix->LibelleSelection().SetCaption(std::to_string(FCoches.Count()));
  FListeChoix->update();
  FListeChoix->Grille()->update();
}

void TListeSelec::Repeindre(int32_t ALigne) {
  if (ALigne < 0)
    FListeChoix->Grille()->update();
  else
    FListeChoix->InvaliderLigne(LigneGrille(ALigne));
  if (AvecCoches()) FListeChoix->LibelleSelection().SetCaption(std::to_string(FCoches.Count()));
}

void TListeSelec::MettreAJourSelectionGrille() {
  if (AvecCoches() || AvecOption(cSelecSansSelection)) return;
  FListeChoix->ViderSelection();
  for (int32_t r : FCoches.Items())
    if (r >= 0 && r < FNbLignes) FListeChoix->AjouterLigneSelectionnee(static_cast<uint32_t>(r) + 1);
  FListeChoix->Grille()->update();
}

void TListeSelec::CacherControlesIncrustes() {
  for (const QPointer<QWidget>& c : FIncrustes)
    if (c) c->hide();
}

bool TListeSelec::ToucheMultipleEnfoncee() const {
  return (QGuiApplication::queryKeyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
}

void TListeSelec::AfficherBulle(const std::string& ATexte) {
  delete FBulle;
  FBulle = nullptr;
  if (ATexte.empty()) return;
  auto* bulle = new TKvHintArrondiBlanc();
  FBulle = bulle;
  const QString texte = QString::fromStdString(ATexte);
  QRect r = bulle->CalcHintRect(2 * width(), texte);
  r.moveTopLeft(QCursor::pos());
  bulle->ActivateHint(r, texte);
}

void TListeSelec::SourisBas(Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift, int AX, int AY, bool ADouble) {
  int32_t gcol = -1, grow = -1;
  FListeChoix->GetCelluleSousPoint(AX, AY, gcol, grow);
  const int32_t ligne = LigneContenu(grow);
  const int32_t col = ColonneContenu(gcol);
  FDerniereColonne = gcol;
  FDerniereLigne = ligne;
  if (ABouton == Qt::RightButton && SurClicDroit) {
    SurClicDroit(this, ligne, col);
    return;
  }
  if (!FContenu || col == -2 || grow < 0) return;
  const int32_t nbTitres = static_cast<int32_t>(FFacteursTitres.size());
  const bool titre = ligne < (AvecOption(cSelecCreation) ? -1 : 0);
  const int32_t numero = NumeroTitreSelec(grow, nbTitres, AvecOption(cSelecCreation));
  if (!AvecCoches() && titre) {
    FContenu->ClicTitre(this, numero, col);
    return;
  }
  if (!AvecOption(cSelecSansSelection)) return;
  if (!AvecCoches()) {
    if (ligne >= 0 && ligne < FNbLignes) FContenu->Clic(this, ligne, col, false);
    return;
  }
  const bool editable = AvecOption(cSelecModification) && ColonneModification(col);
  if (ADouble && ligne >= 0 && ligne < FNbLignes) {
    if (editable) {
      EditerCellule(ligne, col, RectCellule(ligne, col));
    } else if (FPremierClic != 0 && FCocheUnique && FCoches.Count() == 1 && FDecoches.Count() == 0 &&
               QDateTime::currentMSecsSinceEpoch() - static_cast<int64_t>(FPremierClic) <=
                   QApplication::doubleClickInterval() &&
               PeutValider()) {
      Valider();
    }
    FPremierClic = 0;
    return;
  }
  if (ligne >= 0 && ligne < FNbLignes && FContenu->Clic(this, ligne, col, false)) {
    FPremierClic = static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch());
    if (!editable) {
      FCocheUnique = FCoches.Count() == 0 && FDecoches.Count() == 0 && !AvecOption(cSelecSansNotification);
      BasculerLigne(ligne, 0);
    }
    return;
  }
  FPremierClic = 0;
  FCocheUnique = false;
  if (titre && col == -1 && grow == FLigneCocheTitre) {
    TIntegerDynArray selection;
    if (FContenu->ClicCocheTitre(this, FEtatGlobal, selection)) {
      SetSelection(selection);
      ActualiserContenu(true);
    }
  } else if (titre) {
    FContenu->ClicTitre(this, numero, col);
  }
}

void TListeSelec::DoubleClic() {
  if (AvecCoches()) {
    const QPoint p = FListeChoix->Grille()->mapFromGlobal(QCursor::pos());
    SourisBas(Qt::LeftButton, {}, p.x(), p.y(), true);
    return;
  }
  const int32_t col = ColonneContenu(FDerniereColonne);
  if (FPremierClic == 0 && PeutValider() && FDernierClicNonEdition && !ToucheMultipleEnfoncee() &&
      (!AvecOption(cSelecModification) || !ColonneModification(col)))
    Valider();
}

void TListeSelec::ToucheBas(int ATouche) {
  if (ATouche == Qt::Key_Delete && AvecOption(cSelecSuppressionParTouche) && !AvecOption(cSelecSuppression))
    SupprimerSelection();
  else if (ATouche == Qt::Key_F2)
    ClicCrayon();
}

void TListeSelec::ClicCrayon() {
  const TIntegerDynArray sel = GetSelection();
  if (sel.size() != 1) return;
  if (EditerLigne(sel[0])) ActualiserContenu(true);
}

void TListeSelec::LancerCreation() {
  struct TLegendes {
    TKvSkinListe* Liste;
    std::string Court, Long;
    ~TLegendes() {
      Liste->SetLibelleCreationCourt(Court);
      Liste->SetLibelleCreationLong(Long);
      Liste->Grille()->update();
    }
  } legendes{FListeChoix, FListeChoix->LibelleCreationCourt(), FListeChoix->LibelleCreationLong()};
  FListeChoix->SetLibelleCreationCourt({});
  FListeChoix->SetLibelleCreationLong({});
  CreerEnChaine();
}

void TListeSelec::ClicPoubelle() { SupprimerSelection(); }

bool TListeSelec::RequeteSelection(int32_t AColonneGrille, int32_t ALigneGrille) {
  FDerniereColonne = AColonneGrille;
  FDerniereLigne = LigneContenu(ALigneGrille);
  if (!FContenu) return true;
  const bool extension =
      AvecOption(cSelecMultiple) && !AvecCoches() && (DernierEtatShiftListe() & Qt::ShiftModifier) != 0;
  return FContenu->Clic(this, FDerniereLigne, ColonneContenu(AColonneGrille), extension);
}

void TListeSelec::EditionDemandee(int32_t AColonneGrille, int32_t ALigneGrille) {
  const int32_t ligne = LigneContenu(ALigneGrille);
  const int32_t colonne = ColonneContenu(AColonneGrille);
  if (ligne < 0 || ligne >= FNbLignes || colonne < 0) return;
  bool editee = false;
  // The flag and the step follow also when the edit raises.
  const auto apres = [&] {
    FDernierClicNonEdition = !(editee || AvecOption(cSelecSansSelection));
    EtapeSelectionModifiee(true);
  };
  try {
    editee = EditerCellule(ligne, colonne, RectCellule(ligne, colonne));
  } catch (...) {
    apres();
    throw;
  }
  apres();
}

bool TListeSelec::RequeteGlisser(bool ADeplacement) {
  FTexteFantome.clear();
  if (!FContenu) return false;
  Proteger([&] {
    const TIntegerDynArray selection = GetSelection();
    if (ADeplacement)
      FContenu->RequeteDeplacement(this, selection, FTexteFantome);
    else
      FContenu->RequeteSuppression(this, selection, FTexteFantome);
  });
  return !FTexteFantome.empty();
}

TCibleGlisser TListeSelec::CibleSous(QPoint AEcran) const {
  TCibleGlisser r;
  QWidget* w = QApplication::widgetAt(AEcran);
  for (QWidget* p = w; p; p = p->parentWidget())
    if (dynamic_cast<TFantome*>(p)) {
      r.Annule = true;
      return r;
    }
  if (!w) return r;
  if (w != FListeChoix && !FListeChoix->isAncestorOf(w)) {
    r.Cible = w;
    const QPoint p = w->mapFromGlobal(AEcran);
    r.Point = {p.x(), p.y()};
    return r;
  }
  r.Cible = const_cast<TListeSelec*>(this);
  r.SurListe = true;
  const QPoint p = FListeChoix->Grille()->viewport()->mapFromGlobal(AEcran);
  int32_t gcol = -1, grow = -1;
  FListeChoix->GetCelluleSousPoint(p.x(), p.y(), gcol, grow);
  const int32_t ligne = grow >= 0 ? LigneContenu(grow) : -1;
  r.Point.X = gcol >= 0 ? gcol - (AvecCoches() ? 1 : 0) : 0;
  r.Point.Y = ligne >= 0 && ligne < FNbLignes ? ligne : FNbLignes;
  return r;
}

void TListeSelec::CouleursFantome(QPoint AEcran, TColor& AFond, TColor& AForme) {
  if (!FContenu) return;
  const TCibleGlisser c = CibleSous(AEcran);
  if (c.Annule) return;
  FContenu->CouleursFantome(this, c.Cible, c.Point, c.SurListe, AFond, AForme);
}

void TListeSelec::Deposer(QPoint AEcran) {
  if (!FContenu) return;
  const TCibleGlisser c = CibleSous(AEcran);
  if (c.Annule) return;
  FContenu->Deposer(this, GetSelection(), c.Cible, c.Point, c.SurListe);
}

void TListeSelec::DefinirLignesTitre(const std::vector<double>& AHauteurs) {
  FFacteursTitres = AHauteurs;
  Reagencer();
}

void TListeSelec::DefinirColonnes(const std::vector<int32_t>& AColonnes, const std::vector<int32_t>& ALargeurs) {
  std::vector<int32_t> anciennes(AColonnes.size(), 0);
  for (size_t i = 0; i < AColonnes.size() && i < FLargeurs.size(); ++i) anciennes[i] = FLargeurs[i];
  anciennes.resize(std::min(AColonnes.size(), FLargeurs.size()));
  const int32_t fixe = AvecCoches() ? kLargeurCoche : 0;
  FLargeurs = LargeursColonnesSelec(anciennes, ALargeurs, 10, fixe, minimumWidth());
  SetColonnesAffichees(AColonnes);
  RemplacerColonnesTriSelec(FColonnesAffichees, FTri1, FTri2);
  ConstruireColonnes();
  int32_t total = fixe;
  for (int32_t l : FLargeurs) total += std::abs(l);
  resize(std::max(total, FListeChoix->GetLargeurTotaleColonnes()), height());
}

bool TListeSelec::RepartirLargeur(int32_t ALargeur) {
  TParametresRepartition p;
  p.PartieFixe = AvecCoches() ? kLargeurCoche : 0;
  p.LargeurMinimaleCadre = minimumWidth();
  if (!RepartirLargeurColonnes(FLargeurs, ALargeur, false, 0, p)) return false;
  AppliquerLargeursGrille();
  return true;
}

void TListeSelec::InitialiserSimple(TContenuSelecSimple* AContenu, int32_t ANbLignes,
                                    TTableauOuvert<int32_t> ASelectionInitiale, uint32_t AOptions, int32_t ALargeur) {
  TModeleListeSelec::InitialiserSimple(AContenu, ANbLignes, ASelectionInitiale, AOptions);
  const int32_t fixe = (AvecCoches() ? kLargeurCoche : 0) + BordsGrille();
  DefinirColonnes({0}, {std::max(10, ALargeur - fixe)});
}

void TListeSelec::AppliquerLargeursGrille() {
  const int decalage = AvecCoches() ? 1 : 0;
  for (size_t i = 0; i < FLargeurs.size(); ++i)
    if (static_cast<int32_t>(i) + decalage < FListeChoix->ColCount())
      FListeChoix->SetColWidths(static_cast<int32_t>(i) + decalage, std::abs(FLargeurs[i]));
}

void TListeSelec::RedistribuerLargeur() {
  if (AvecOption(cSelecLargeurLibre) || FLargeurs.empty()) return;
  RepartirLargeur(width() - BordsGrille());
}

int32_t TListeSelec::HauteurFixe() const {
  int32_t fixe = FPanelTri->isVisibleTo(this) ? kHauteurPanelTri : 0;
  // The rounded panel's border around the grid.
  fixe += 4;
  const int32_t trait = FListeChoix->ListLineWidth();
  for (int32_t i = 0; i < FListeChoix->FixedRows(); ++i) fixe += FListeChoix->GetRowHeights(i) + trait;
  // The skinned list's bottom panel (horizontal scroll bar and count labels) when it shows.
  if (FListeChoix->PanneauHVisible()) fixe += FListeChoix->PanneauH()->height();
  return fixe;
}

int32_t TListeSelec::HauteurVoulue() const {
  return HauteurVoulueSelec(FNbLignes, FLignesVisiblesVoulues, FLignesVisiblesMinimum, FListeChoix->DefaultRowHeight(),
                            FListeChoix->ListLineWidth(), HauteurFixe());
}

int32_t TListeSelec::LargeurTotale() const {
  int32_t total = AvecCoches() ? kLargeurCoche : 0;
  for (int32_t l : FLargeurs) total += std::abs(l);
  return std::max(total, FListeChoix->GetLargeurTotaleColonnes());
}

void TListeSelec::Ajuster(int32_t AHauteur, bool ARecalculerLignes) {
  // The frame's own resize handling waits until the step is over.
  const bool avant = std::exchange(FAjustement, true);
  TGardeSortie fin([&] { FAjustement = avant; });
  DisposerParties();
  Reagencer();
  int32_t hauteur = AHauteur > 0 ? AHauteur : HauteurVoulue();
  hauteur = std::min(std::max(hauteur, FHauteurMinimale), FHauteurMaximale);
  const int32_t largeur = std::min(LargeurTotale(), FLargeurMaximale);
  if (FHote)
    FHote->SurRedimensionnement(this, largeur, hauteur);
  else
    resize(largeur, hauteur);
  DisposerParties();
  RedistribuerLargeur();
  const int32_t pas = FListeChoix->DefaultRowHeight() + FListeChoix->ListLineWidth();
  if (ARecalculerLignes && pas > 0)
    FLignesVisiblesVoulues = std::max(FLignesVisiblesMinimum, (height() - HauteurFixe()) / pas);
  FListeChoix->Grille()->update();
}

void TListeSelec::Placer(QWidget* APanel, int32_t AGauche, int32_t AHaut) {
  setParent(nullptr);
  if (FHote && APanel) setSizePolicy(APanel->sizePolicy());
  setParent(APanel);
  move(AGauche, AHaut);
  if (APanel) show();
}

void TListeSelec::AppliquerPresentationStandard(bool AAvecDeuxBarres) {
  setMinimumWidth(0);
  QFont police = FListeChoix->font();
  police.setPointSize(9);
  setFont(police);
  FListeChoix->setFont(police);
  FListeChoix->Grille()->setFont(police);
  FListeChoix->SetDefaultRowHeight(19);
  if (AAvecDeuxBarres) FListeChoix->SetScrollBars(TScrollStyle::ssBoth);
}

void TListeSelec::DefinirMenuTri(const std::vector<std::string>& ALibelles, int32_t ACourant,
                                 std::function<void(TListeSelec*, int32_t)> AGestionnaire,
                                 const std::string& ALibellePar) {
  FGestionnaireTri = std::move(AGestionnaire);
  FMenuTri->clear();
  FLabelTri->clear();
  if (!ALibellePar.empty()) SetLibellePar(ALibellePar);
  for (size_t i = 0; i < ALibelles.size(); ++i) {
    QAction* a = FMenuTri->addAction(QString::fromStdString(ALibelles[i]));
    a->setData(static_cast<int>(i));
    const int32_t position = static_cast<int32_t>(i);
    TKvPopupMenu::SetOnClick(a, [this, position] { Proteger([this, position] { ChoisirTri(position); }); });
    if (position == ACourant) FLabelTri->setText(a->text());
  }
  FLabelTri->adjustSize();
  FPanelTri->setVisible(!ALibelles.empty());
  DisposerParties();
}

void TListeSelec::ChoisirTri(int32_t APosition) {
  const auto actions = FMenuTri->actions();
  if (APosition < 0 || APosition >= actions.size()) return;
  FLabelTri->setText(actions[APosition]->text());
  FLabelTri->adjustSize();
  if (FGestionnaireTri) FGestionnaireTri(this, APosition);
}

void TListeSelec::SetLibellePar(const std::string& ATexte) {
  FLabelPar->setText(QString::fromStdString(ATexte));
  FLabelPar->adjustSize();
  FLabelPar->move(20, (kHauteurPanelTri - FLabelPar->height()) / 2);
  FLabelTri->adjustSize();
  FLabelTri->move(FLabelPar->x() + FLabelPar->width() + 3, FLabelPar->y());
}

void TListeSelec::OuvrirMenuTri() {
  const QPoint p = FListeChoix->mapToGlobal(QPoint(0, 0));
  FMenuTri->Popup(p.x(), p.y());
}

void TListeSelec::PlacerControleIncruste(TControleIncruste& AControle, int32_t ANumero) {
  if (AControle.Rect.isEmpty()) return;
  QWidget* grille = FListeChoix->Grille();
  QWidget* c = AControle.Fabrique ? AControle.Fabrique(grille) : AControle.Controle.data();
  AControle.Controle = c;
  const QRect rect = AControle.Rect;
  AControle.Rect = QRect();
  if (!c) return;
  c->setParent(grille);
  c->setGeometry(rect);
  if (ANumero >= 0)
    c->setObjectName(QStringLiteral("_%1_%2").arg(ANumero).arg(QString::fromLatin1(c->metaObject()->className())));
  c->setVisible(!FDefilement);
  FIncrustes.erase(std::remove_if(FIncrustes.begin(), FIncrustes.end(), [](const auto& p) { return p.isNull(); }),
                   FIncrustes.end());
  FIncrustes.emplace_back(c);
}

void TListeSelec::ReplacerControleIncruste(TControleIncruste& AControle) {
  if (AControle.Rect.isEmpty()) return;
  const QRect rect = AControle.Rect;
  AControle.Rect = QRect();
  QWidget* c = AControle.Controle.data();
  if (!c) return;
  if (c->geometry() != rect) c->setGeometry(rect);
  if (!FDefilement && c->isHidden()) {
    c->show();
    c->raise();
  }
}

void TListeSelec::PasDefilement() {
  if (!FDefilement) {
    CacherControlesIncrustes();
    FDefilement = true;
  }
  FMinuterie->start(kDelaiDefilement);
}

void TListeSelec::FinDefilement() {
  FMinuterie->stop();
  FDefilement = false;
  FListeChoix->Grille()->update();
}

void TListeSelec::DisposerParties() {
  const int haut = FPanelTri->isVisibleTo(this) ? kHauteurPanelTri : 0;
  FPanelTri->setGeometry(0, 0, width(), kHauteurPanelTri);
  FListeChoix->setGeometry(0, haut, width(), std::max(0, height() - haut));
}

void TListeSelec::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFrame::resizeEvent(AEvent);
  DisposerParties();
  if (!FAjustement) RedistribuerLargeur();
}

int32_t TListeSelec::BordsGrille() const {
  int32_t colonnes = 0;
  for (int32_t i = 0; i < FListeChoix->ColCount(); ++i) colonnes += FListeChoix->GetColWidths(i);
  return FListeChoix->GetLargeurTotaleColonnes() - colonnes;
}

void TListeSelec::SurSkinData(TKvbsSkinData* ASkinData) {
  TKvSkinFrame::SurSkinData(ASkinData);
  AppliquerSkinParties(ASkinData);
}

void TListeSelec::AppliquerSkinParties(TKvbsSkinData* ASkinData) {
  if (!ASkinData) return;
  if (const QImage* image = ASkinData->GetImagePng("ChoixFamille")) FBoutonTri->SetImage(image);
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  FMenuTri->SetColor(jeu.CouleurMoyen1);
  FMenuTri->SetBarColor(jeu.CouleurMoyen1);
  FMenuTri->SetSelectedColor(jeu.CouleurFoncee);
  FMenuTri->SetSelectedBorderColor(jeu.CouleurMoyen1);
  FPanelTri->SetColor(TKvbsSkinData::VersQColor(jeu.CouleurLight));
  FPanelTri->SetBevelOuterLightColor(TKvbsSkinData::VersQColor(jeu.CouleurClaire));
  FPanelTri->SetBevelOuterShadowColor(TKvbsSkinData::VersQColor(jeu.CouleurFoncee));
  FPanelTri->SetBevelInnerLightColor(TKvbsSkinData::VersQColor(jeu.CouleurLight));
  FPanelTri->SetBevelInnerShadowColor(TKvbsSkinData::VersQColor(jeu.CouleurMoyen2));
  const QPalette texte = [&] {
    QPalette p = FLabelPar->palette();
    p.setColor(QPalette::WindowText, TKvbsSkinData::VersQColor(jeu.CouleurSombre));
    return p;
  }();
  FLabelPar->setPalette(texte);
  FLabelTri->setPalette(texte);
  FPanelTri->update();
}

}  // namespace korvo
