#include "CommunProduits/ImportExportEcrans/FrameExportSelectionChamps.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <algorithm>

#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FicheExportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/GlissementColonnes.h"
#include "CommunProduits/ImportExportEcrans/PlacementAuRectangle.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskCustomAbstractList.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

}  // namespace

TFrameExportSelectionChamps::TFrameExportSelectionChamps(QWidget* AOwner)
    : TKvSkinFrame(AOwner), FListe(new TKvSkinListe(this)), FGlissement(nullptr) {
  FListe->setObjectName(QStringLiteral("GrilleExport"));
  PreparerListeParColonnes(*FListe);
  FListe->SetAvecBoutonCle(true);
  FListe->OnBoutonCleClick = [this](TKvSkinListe*) { OuvrirSelectionChamps(); };
  BoutonClef()->setEnabled(false);
  FGlissement = new TGlissementColonnes(*FListe);
  FGlissement->APresser = [this](int, QPoint) { return FVue && FVue->ViewTable() && FSimulation; };
  FGlissement->TexteFantome = [this](int AColonne) { return Q(Titre(AColonne)); };
  FGlissement->Echanger = [this](int AColonne, int ACible) { EchangerColonnes(AColonne, ACible); };
  FListe->Grille()->installEventFilter(this);
  FListe->OnMouseDown = [this](TKvSkinListe* AListe, Qt::MouseButton, Qt::KeyboardModifiers, int AX, int AY) {
    int32_t colonne = -1, ligne = -1;
    AListe->GetCelluleSousPoint(AX, AY, colonne, ligne);
    if (colonne >= 0 && ligne >= AListe->FixedRows()) SelectionnerColonne(colonne);
  };
  FListe->SurTailleColonneChangee = [this](TKvSkinListe* AListe, int32_t ANumero) {
    if (!FReconstruction) Retenir(AListe->GetRangAfficheColParNum(ANumero) - 1, AListe->GetLargeurColParNum(ANumero));
  };
  resize(600, 260);
}

TFrameExportSelectionChamps::~TFrameExportSelectionChamps() = default;

TKvFlatBoutonImage* TFrameExportSelectionChamps::BoutonClef() const {
  return FListe->PanneauV()->Bouton(TBoutonListe::Cle);
}

void TFrameExportSelectionChamps::resizeEvent(QResizeEvent* AEvenement) {
  TKvSkinFrame::resizeEvent(AEvenement);
  FListe->setGeometry(rect());
}

void TFrameExportSelectionChamps::Initialiser(TViewExportBase* AVue, TViewExportCible* ACible,
                                              std::function<void()> AOnChangement) {
  FVue = AVue;
  FCible = ACible;
  FOnChangement = std::move(AOnChangement);
}

int32_t TFrameExportSelectionChamps::NombreColonnes() const { return static_cast<int32_t>(FTitres.size()); }

int32_t TFrameExportSelectionChamps::NombreLignes() const {
  return FSimulation && !FTitres.empty() ? std::max(0, FSimulation->GetNombreLigne() - 1) : 0;
}

std::string TFrameExportSelectionChamps::Titre(int32_t AColonne) const {
  return AColonne >= 0 && AColonne < NombreColonnes() ? FTitres[static_cast<size_t>(AColonne)] : std::string();
}

std::string TFrameExportSelectionChamps::Valeur(int32_t ALigne, int32_t AColonne) const {
  if (ALigne < 0 || ALigne >= NombreLignes() || AColonne < 0 || AColonne >= NombreColonnes()) return {};
  return FSimulation->GetValue(ALigne + 1, AColonne);
}

void TFrameExportSelectionChamps::Actualiser() {
  FReconstruction = true;
  // The widths' cap follows the list's width: laid out first.
  FListe->setGeometry(rect());
  const int32_t premiereColonne = FListe->GetColonneGauche();
  const int32_t premiereLigne = FListe->GetLigneHaut();
  FSimulation.reset();
  TViewImportExportTable* table = FVue ? FVue->ViewTable() : nullptr;
  TExport* export_ = FVue ? dynamic_cast<TExport*>(FVue->Table()) : nullptr;
  if (table && export_ && FCible && table->GetNombreChampsAExporter() > 0) {
    TPatience patience({});
    const TypeCibleExport format = FCible->FormatExport();
    FCible->SetFormatExport(TypeCibleExport::tceSimulation);
    try {
      TMemoryStream sansFlux;
      std::unique_ptr<TCibleExport> cible = FCible->InitCibleExport(sansFlux, *table, false);
      if (auto* simulation = dynamic_cast<TCibleExportSimul*>(cible.get())) {
        cible.release();
        FSimulation.reset(simulation);
        std::unique_ptr<TCorrespondanceExport> correspondance = FVue->CreerCorrespondanceExport();
        if (correspondance) export_->LancerExport(*FSimulation, *correspondance, {}, patience.Fenetre());
      }
    } catch (...) {
      FCible->SetFormatExport(format);
      Construire(nullptr);
      FReconstruction = false;
      throw;
    }
    FCible->SetFormatExport(format);
  }
  Construire(table);
  // From the second run on, the first visible column and row where they were.
  if (!FPremiereExecution) RestaurerPremiereCellule(*FListe, premiereColonne, premiereLigne);
  FPremiereExecution = false;
  BoutonClef()->setEnabled(table != nullptr);
  FReconstruction = false;
  SelectionnerColonne(std::min(FSelection, NombreColonnes() - 1));
}

void TFrameExportSelectionChamps::Construire(TViewImportExportTable* ATable) {
  TRef<IRestaurationVisibilite> restauration;
  FListe->SupprimerColonnes(false, restauration);
  FListe->SetColCount(0);
  FTitres.clear();
  const int colonnes = FSimulation && ATable ? FSimulation->GetNombreColonne() : 0;
  for (int c = 0; c < colonnes; ++c) {
    const std::string nom = FSimulation->GetValue(0, c);
    std::string libelle = ATable->GetLibelleChampParNom(nom, true);
    FTitres.push_back(libelle.empty() ? nom : libelle);
  }
  FListe->SetRowCount(FListe->FixedRows() + NombreLignes());
  QFont gras = FListe->Grille()->font();
  gras.setBold(true);
  const QFontMetrics mesureTitre(gras);
  const QFontMetrics mesure(FListe->Grille()->font());
  const int plafond = std::max(50, FListe->width() - 100);
  for (int c = 0; c < colonnes; ++c) {
    int largeur = mesureTitre.horizontalAdvance(Q(FTitres[static_cast<size_t>(c)])) + 50;
    for (int32_t l = 0; l < NombreLignes(); ++l)
      largeur = std::max(largeur, mesure.horizontalAdvance(Q(Valeur(l, c))) + 15);
    largeur = std::min(largeur, plafond);
    if (const int32_t retenue = TailleRetenue(FSimulation->GetValue(0, c))) largeur = retenue;
    // Named by position: field names need not suit the grid's column names.
    FListe->AjouterColonneProcedures(
        std::to_string(c + 1), largeur,
        [this, c](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
          TCanvasListe& cv = g->GetCanvas();
          cv.Police.setBold(true);
          DessinerTexteAvecMarges(cv, r, 4, 2, Q(Titre(c)), Qt::AlignLeft | Qt::AlignVCenter);
        },
        nullptr,
        [this, c](TVeskStringList* g, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
          TCanvasListe& cv = g->GetCanvas();
          if (c == FSelection) {
            cv.CouleurBrosse = g->GetCouleurSelection();
            cv.CouleurPolice = clHighlightText;
          }
          DessinerTexteAvecMarges(cv, r, 4, 2, Q(Valeur(ARow - g->FixedRows(), c)), Qt::AlignLeft | Qt::AlignVCenter);
        },
        nullptr, {});
  }
  FListe->Grille()->viewport()->update();
}

void TFrameExportSelectionChamps::EchangerColonnes(int32_t AColonne, int32_t AColonneCible) {
  TViewImportExportTable* table = FVue ? FVue->ViewTable() : nullptr;
  if (!table || AColonne == AColonneCible || AColonne < 0 || AColonneCible < 0 || AColonne >= NombreColonnes() ||
      AColonneCible >= NombreColonnes())
    return;
  table->ExchangeExport(AColonne, AColonneCible);
  if (FOnChangement) FOnChangement();
  FSelection = AColonneCible;
  Actualiser();
}

int TFrameExportSelectionChamps::OuvrirSelectionChamps() {
  TViewImportExportTable* table = FVue ? FVue->ViewTable() : nullptr;
  if (!table || FDialogue) return 0;
  TFicheExportSelectionChamps dialogue;
  FDialogue = &dialogue;
  dialogue.InitialiserChamps(table);
  PlacerAuRectangle(dialogue, QRect(BoutonClef()->mapToGlobal(QPoint(0, 0)), QSize(10, 20)));
  AfficherModalementEcranImportExport(dialogue);
  FDialogue = nullptr;
  const int resultat = dialogue.ResultatModal();
  if (resultat == mrOk) {
    Actualiser();
    if (FOnChangement) FOnChangement();
  }
  return resultat;
}

void TFrameExportSelectionChamps::SelectionnerColonne(int32_t AColonne) {
  FSelection = AColonne >= 0 && AColonne < NombreColonnes() ? AColonne : -1;
  FListe->Grille()->viewport()->update();
}

void TFrameExportSelectionChamps::SupprimerSelection() {
  TViewImportExportTable* table = FVue ? FVue->ViewTable() : nullptr;
  if (!table || FSelection < 0) return;
  const int32_t position = FSelection;
  table->SetNotExportChampParPositionExport(position);
  if (FOnChangement) FOnChangement();
  Actualiser();
  SelectionnerColonne(std::min(position, NombreColonnes() - 1));
}

void TFrameExportSelectionChamps::DeplacerSelection(bool AVersLaGauche) {
  TViewImportExportTable* table = FVue ? FVue->ViewTable() : nullptr;
  if (!table || FSelection < 0) return;
  const int32_t cible = FSelection + (AVersLaGauche ? -1 : 1);
  if (cible < 0 || cible >= NombreColonnes()) return;
  table->ExchangeExport(FSelection, cible);
  if (FOnChangement) FOnChangement();
  FSelection = cible;
  Actualiser();
}

int32_t TFrameExportSelectionChamps::TailleRetenue(const std::string& ANomColonne) const {
  for (const TypeSimulTailleColonne& t : FTailles)
    if (t.NomColonne == ANomColonne) return t.Taille;
  return 0;
}

void TFrameExportSelectionChamps::Retenir(int32_t AColonne, int32_t ATaille) {
  if (!FSimulation || AColonne < 0 || AColonne >= NombreColonnes()) return;
  const std::string nom = FSimulation->GetValue(0, AColonne);
  for (TypeSimulTailleColonne& t : FTailles)
    if (t.NomColonne == nom) {
      t.Taille = ATaille;
      return;
    }
  FTailles.push_back({nom, ATaille});
}

bool TFrameExportSelectionChamps::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FListe->Grille() && AEvenement->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(AEvenement);
    const bool maj = touche->modifiers() & Qt::ShiftModifier;
    switch (touche->key()) {
      case Qt::Key_Delete:
        SupprimerSelection();
        return true;
      case Qt::Key_Left:
        if (maj)
          DeplacerSelection(true);
        else if (FSelection > 0)
          SelectionnerColonne(FSelection - 1);
        DefilerVersColonne(*FListe, FSelection);
        return true;
      case Qt::Key_Right:
        if (maj)
          DeplacerSelection(false);
        else if (FSelection + 1 < NombreColonnes())
          SelectionnerColonne(FSelection + 1);
        DefilerVersColonne(*FListe, FSelection);
        return true;
      case Qt::Key_Tab:
        if (FSelection + 1 < NombreColonnes()) SelectionnerColonne(FSelection + 1);
        DefilerVersColonne(*FListe, FSelection);
        return true;
      case Qt::Key_Backtab:
        if (FSelection > 0) SelectionnerColonne(FSelection - 1);
        DefilerVersColonne(*FListe, FSelection);
        return true;
      default:
        break;
    }
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvenement);
}

}  // namespace korvo
