#include "CommunProduits/ImportExportEcrans/FrameExportSelectionChamps.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <algorithm>

#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FicheExportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/GlissementColonnes.h"
#include "CommunProduits/ImportExportEcrans/PlacementAuRectangle.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

TFrameExportSelectionChamps::TFrameExportSelectionChamps(QWidget* AOwner)
    : TKvSkinFrame(AOwner),
      FGrille(new QTableWidget(this)),
      FBoutonClef(new TKvFlatBoutonImage(this)),
      FGlissement(new TGlissementColonnes(*FGrille)) {
  FBoutonClef->ChargerImageBitmap("ClefPourListe");
  FBoutonClef->OnClick = [this](QWidget*) { OuvrirSelectionChamps(); };
  FBoutonClef->setEnabled(false);
  FGrille->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  FGrille->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  FGlissement->APresser = [this](int, QPoint) { return FVue && FVue->ViewTable() && FSimulation; };
  FGlissement->TexteFantome = [this](int AColonne) {
    QTableWidgetItem* titre = FGrille->horizontalHeaderItem(AColonne);
    return titre ? titre->text() : QString();
  };
  FGlissement->Echanger = [this](int AColonne, int ACible) { EchangerColonnes(AColonne, ACible); };
  FGrille->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FGrille->setSelectionMode(QAbstractItemView::NoSelection);
  FGrille->verticalHeader()->hide();
  FGrille->installEventFilter(this);
  QObject::connect(FGrille, &QTableWidget::cellPressed, FGrille,
                   [this](int, int AColonne) { SelectionnerColonne(AColonne); });
  QObject::connect(FGrille->horizontalHeader(), &QHeaderView::sectionResized, FGrille,
                   [this](int AColonne, int, int ATaille) {
                     if (!FReconstruction) Retenir(AColonne, ATaille);
                   });
  resize(600, 260);
}

TFrameExportSelectionChamps::~TFrameExportSelectionChamps() = default;

void TFrameExportSelectionChamps::Initialiser(TViewExportBase* AVue, TViewExportCible* ACible,
                                              std::function<void()> AOnChangement) {
  FVue = AVue;
  FCible = ACible;
  FOnChangement = std::move(AOnChangement);
}

void TFrameExportSelectionChamps::Actualiser() {
  FReconstruction = true;
  const int premiereColonne = FGrille->horizontalScrollBar()->value();
  const int premiereLigne = FGrille->verticalScrollBar()->value();
  FGrille->setGeometry(0, 0, width(), std::max(0, height() - 18));
  FBoutonClef->setGeometry(width() - 19, height() - 17, 15, 15);
  FGrille->clear();
  FGrille->setColumnCount(0);
  FGrille->setRowCount(0);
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
      FReconstruction = false;
      throw;
    }
    FCible->SetFormatExport(format);
  }
  if (FSimulation) {
    const int colonnes = FSimulation->GetNombreColonne();
    FGrille->setColumnCount(colonnes);
    FGrille->setRowCount(std::max(0, FSimulation->GetNombreLigne() - 1));
    const QFontMetrics mesure = FGrille->fontMetrics();
    for (int c = 0; c < colonnes; ++c) {
      const std::string nom = FSimulation->GetValue(0, c);
      std::string libelle = table->GetLibelleChampParNom(nom, true);
      if (libelle.empty()) libelle = nom;
      auto* titre = new QTableWidgetItem(QString::fromStdString(libelle));
      QFont gras = titre->font();
      gras.setBold(true);
      titre->setFont(gras);
      FGrille->setHorizontalHeaderItem(c, titre);
      int largeur = mesure.horizontalAdvance(QString::fromStdString(libelle)) + 50;
      for (int l = 1; l < FSimulation->GetNombreLigne(); ++l) {
        const QString valeur = QString::fromStdString(FSimulation->GetValue(l, c));
        FGrille->setItem(l - 1, c, new QTableWidgetItem(valeur));
        largeur = std::max(largeur, mesure.horizontalAdvance(valeur) + 15);
      }
      largeur = std::min(largeur, std::max(50, FGrille->width() - 100));
      if (const int32_t retenue = TailleRetenue(nom)) largeur = retenue;
      FGrille->setColumnWidth(c, largeur);
    }
  }
  // From the second run on, the first visible column and row where they were.
  if (!FPremiereExecution) RestaurerPremiereCellule(*FGrille, premiereColonne, premiereLigne);
  FPremiereExecution = false;
  FBoutonClef->setEnabled(table != nullptr);
  FReconstruction = false;
  SelectionnerColonne(std::min(FSelection, FGrille->columnCount() - 1));
}

void TFrameExportSelectionChamps::EchangerColonnes(int32_t AColonne, int32_t AColonneCible) {
  TViewImportExportTable* table = FVue ? FVue->ViewTable() : nullptr;
  if (!table || AColonne == AColonneCible || AColonne < 0 || AColonneCible < 0 || AColonne >= FGrille->columnCount() ||
      AColonneCible >= FGrille->columnCount())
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
  PlacerAuRectangle(dialogue, QRect(FBoutonClef->mapToGlobal(QPoint(0, 0)), QSize(10, 20)));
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
  FSelection = AColonne >= 0 && AColonne < FGrille->columnCount() ? AColonne : -1;
  const QPalette palette = FGrille->palette();
  for (int c = 0; c < FGrille->columnCount(); ++c)
    for (int l = 0; l < FGrille->rowCount(); ++l)
      if (QTableWidgetItem* item = FGrille->item(l, c)) {
        item->setBackground(c == FSelection ? palette.highlight() : palette.base());
        item->setForeground(c == FSelection ? palette.highlightedText() : palette.text());
      }
}

void TFrameExportSelectionChamps::SupprimerSelection() {
  TViewImportExportTable* table = FVue ? FVue->ViewTable() : nullptr;
  if (!table || FSelection < 0) return;
  const int32_t position = FSelection;
  table->SetNotExportChampParPositionExport(position);
  if (FOnChangement) FOnChangement();
  Actualiser();
  SelectionnerColonne(std::min(position, FGrille->columnCount() - 1));
}

void TFrameExportSelectionChamps::DeplacerSelection(bool AVersLaGauche) {
  TViewImportExportTable* table = FVue ? FVue->ViewTable() : nullptr;
  if (!table || FSelection < 0) return;
  const int32_t cible = FSelection + (AVersLaGauche ? -1 : 1);
  if (cible < 0 || cible >= FGrille->columnCount()) return;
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
  if (!FSimulation) return;
  const std::string nom = FSimulation->GetValue(0, AColonne);
  for (TypeSimulTailleColonne& t : FTailles)
    if (t.NomColonne == nom) {
      t.Taille = ATaille;
      return;
    }
  FTailles.push_back({nom, ATaille});
}

bool TFrameExportSelectionChamps::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FGrille && AEvenement->type() == QEvent::KeyPress) {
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
        DefilerVersColonne(*FGrille, FSelection);
        return true;
      case Qt::Key_Right:
        if (maj)
          DeplacerSelection(false);
        else if (FSelection + 1 < FGrille->columnCount())
          SelectionnerColonne(FSelection + 1);
        DefilerVersColonne(*FGrille, FSelection);
        return true;
      case Qt::Key_Tab:
        if (FSelection + 1 < FGrille->columnCount()) SelectionnerColonne(FSelection + 1);
        DefilerVersColonne(*FGrille, FSelection);
        return true;
      case Qt::Key_Backtab:
        if (FSelection > 0) SelectionnerColonne(FSelection - 1);
        DefilerVersColonne(*FGrille, FSelection);
        return true;
      default:
        break;
    }
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvenement);
}

}  // namespace korvo
