#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <algorithm>

#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExport/ImportSourceAvecSelection.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FicheImportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/GlissementColonnes.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

QString Q(const std::string& AText) { return QString::fromStdString(AText); }

// A field's marks in the menu: required by the correspondence, required and missing, already fed by a column.
struct TMarques {
  bool Requis = false;
  bool Manquant = false;
  bool Concerne = false;
  void Ajouter(const TMarques& AAutre) {
    Requis |= AAutre.Requis;
    Manquant |= AAutre.Manquant;
    Concerne |= AAutre.Concerne;
  }
};

constexpr const char* PROP_LIBELLE = "kvLibelle";

// "* " before a required entry's caption, two blanks otherwise; a missing field carries a red mark, a field already
// fed is checked.
void Marquer(QAction* AAction, const TMarques& AMarques) {
  const QString libelle = AAction->property(PROP_LIBELLE).toString();
  AAction->setText((AMarques.Requis ? QStringLiteral("* ") : QStringLiteral("  ")) + libelle);
  if (AMarques.Manquant) {
    QPixmap rouge(10, 10);
    rouge.fill(Qt::red);
    AAction->setIcon(QIcon(rouge));
  } else {
    AAction->setIcon(QIcon());
  }
  AAction->setCheckable(AMarques.Concerne);
  AAction->setChecked(AMarques.Concerne);
  AAction->setProperty("kvManquant", AMarques.Manquant);
  AAction->setProperty("kvRequis", AMarques.Requis);
  AAction->setProperty("kvConcerne", AMarques.Concerne);
}

}  // namespace

TEnteteSelectionChamps::TEnteteSelectionChamps(QWidget* AParent)
    : QHeaderView(Qt::Horizontal, AParent),
      FImage(ImageAvecTransparence(ChargerGraphicRessource(TClasseGraphique::Bitmap, "TriCurseur"))) {
  // As a table view's own header.
  setSectionsClickable(true);
  setHighlightSections(true);
}

QRect TEnteteSelectionChamps::RectangleImage(const QRect& ASection) const {
  const int haut = FDeuxLignes ? ASection.top() + ASection.height() / 2 : ASection.top();
  return QRect(ASection.right() + 1 - 25, haut + 4, FImage.width(), FImage.height());
}

void TEnteteSelectionChamps::paintSection(QPainter* APainter, const QRect& ARectangle, int ASection) const {
  APainter->save();
  QHeaderView::paintSection(APainter, ARectangle, ASection);
  APainter->restore();
  APainter->drawImage(RectangleImage(ARectangle).topLeft(), FImage);
}

TFrameImportSelectionChamps::TFrameImportSelectionChamps(QWidget* AOwner)
    : TKvSkinFrame(AOwner),
      FGrille(new QTableWidget(this)),
      FEntete(new TEnteteSelectionChamps(FGrille)),
      FMessage(new QLabel(this)),
      FLegende(new QLabel(Q(LireChaine(FrameImportSelectionChamps_RS_AuMoinsUn)), this)),
      FMenu(new QMenu(this)),
      FBoutonClef(new TKvFlatBoutonImage(this)),
      FGlissement(nullptr) {
  FGrille->setHorizontalHeader(FEntete);
  FGlissement = new TGlissementColonnes(*FGrille);
  FBoutonClef->ChargerImageBitmap("ClefPourListe");
  FBoutonClef->OnClick = [this](QWidget*) { OuvrirSelectionColonnes(); };
  FBoutonClef->hide();
  FGrille->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FGrille->setSelectionMode(QAbstractItemView::NoSelection);
  FGrille->verticalHeader()->hide();
  FGrille->installEventFilter(this);
  QFont gras = FGrille->horizontalHeader()->font();
  gras.setBold(true);
  FGrille->horizontalHeader()->setFont(gras);
  QObject::connect(FGrille, &QTableWidget::cellPressed, FGrille, [this](int, int AColonne) {
    if (FCorrespondance && FSource) SelectionnerColonne(AColonne);
  });
  FGrille->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  // With two header rows a press on the first drags the column; on the last one it opens the field menu.
  FGlissement->APresser = [this](int AColonne, QPoint APoint) {
    if (!FCorrespondance || !FSource) return false;
    if (FSuppression && FSourceSelection && APoint.y() < FGrille->horizontalHeader()->height() / 2) return true;
    OuvrirMenu(AColonne);
    return false;
  };
  FGlissement->TexteFantome = [this](int AColonne) { return Q(ColonneSource(AColonne)); };
  FGlissement->Echanger = [this](int AColonne, int ACible) { EchangerColonnes(AColonne, ACible); };
  QObject::connect(FGrille->horizontalHeader(), &QHeaderView::sectionResized, FGrille,
                   [this](int AColonne, int, int ATaille) {
                     if (!FReconstruction && AColonne >= 0 && AColonne < static_cast<int>(FColonnes.size()))
                       FLargeurs[FColonnes[static_cast<size_t>(AColonne)]] = ATaille;
                   });
  FMessage->hide();
  resize(600, 260);
}

TFrameImportSelectionChamps::~TFrameImportSelectionChamps() = default;

void TFrameImportSelectionChamps::LibererPropres() {
  FSource = nullptr;
  FCorrespondance = nullptr;
  FSourcePropre.reset();
  FCorrespondancePropre.reset();
}

void TFrameImportSelectionChamps::Afficher(TViewImportSimulation* AViewSimulation, TViewImportExportTable* AViewTable,
                                           bool AReload, TCorrespondanceImport* ACorrespondanceSauvee,
                                           TImport* AImport) {
  FViewSimulation = AViewSimulation;
  FViewTable = AViewTable;
  FImport = AImport;
  FCorrespondanceSauvee = ACorrespondanceSauvee;
  FSourceSelection = nullptr;
  // Only a column-choosing source hides its unmapped columns.
  FMasquerIgnores = false;
  if (FViewSimulation) FViewSimulation->SetViewTable(FViewTable);
  if (AReload) {
    LibererPropres();
    if (FViewSimulation) {
      FSourcePropre = FViewSimulation->InitSourceImport(true);
      FSource = FSourcePropre.get();
    }
    if (FSource) {
      FCorrespondancePropre = std::make_unique<TCorrespondanceImport>();
      FSource->InitialiserCorrespondance(*FCorrespondancePropre);
      FCorrespondance = FCorrespondancePropre.get();
    }
  }
  Reconstruire(AReload);
}

void TFrameImportSelectionChamps::AfficherAvecSelection(TViewImportSimulation* AViewSimulation,
                                                        TViewImportExportTable* AViewTable,
                                                        TCorrespondanceImport* ACorrespondanceSauvee,
                                                        TCorrespondanceImport* ACorrespondance, TImport* AImport,
                                                        TSourceImportAvecSelection* ASource) {
  LibererPropres();
  FViewSimulation = AViewSimulation;
  FViewTable = AViewTable;
  FImport = AImport;
  FCorrespondanceSauvee = ACorrespondanceSauvee;
  FCorrespondance = ACorrespondance;
  FSource = ASource;
  FSourceSelection = ASource;
  if (FViewSimulation) FViewSimulation->SetViewTable(FViewTable);
  const TypeSourceImport genre = FViewSimulation ? FViewSimulation->FormatImport() : TypeSourceImport{};
  FMasquerIgnores = FViewSimulation && FViewSimulation->ViewSource() &&
                    (genre == TypeSourceImport::tsiLDAP || genre == TypeSourceImport::tsiSQL) &&
                    FViewSimulation->ViewSource()->MasquerChampsIgnores();
  if (FSource && FCorrespondance) FSource->InitialiserCorrespondance(*FCorrespondance);
  Reconstruire(true);
}

void TFrameImportSelectionChamps::Placer(QWidget* AParent) {
  setParent(AParent);
  if (AParent) setGeometry(AParent->rect());
  show();
}

void TFrameImportSelectionChamps::Liberer() { deleteLater(); }

void TFrameImportSelectionChamps::Vider() {
  FGrille->hide();
  FGrille->clear();
  FGrille->setColumnCount(0);
  FGrille->setRowCount(0);
  FColonnes.clear();
  FSelection = -1;
  FMessage->hide();
}

void TFrameImportSelectionChamps::PermettreSuppressionColonnes() {
  FSuppression = true;
  FEntete->SetDeuxLignes(true);
  FBoutonClef->show();
}

int TFrameImportSelectionChamps::OuvrirSelectionColonnes() {
  if (!FViewSimulation || !FSourceSelection || FDialogue) return 0;
  TFicheImportSelectionChamps dialogue;
  FDialogue = &dialogue;
  dialogue.InitialiserColonnes(FViewSimulation->FormatImport(), FSourceSelection, FCorrespondanceSauvee);
  dialogue.Placer(QRect(FBoutonClef->mapToGlobal(QPoint(0, 0)), QSize(10, 20)));
  AfficherModalementEcranImportExport(dialogue);
  FDialogue = nullptr;
  const int resultat = dialogue.ResultatModal();
  if (resultat == mrOk) {
    if (FCorrespondance) FSourceSelection->InitialiserCorrespondance(*FCorrespondance);
    FSelection = std::min(FSelection, static_cast<int32_t>(FSourceSelection->GetListeChamps().size()) - 1);
    Reconstruire(true);
    Changement();
  }
  return resultat;
}

void TFrameImportSelectionChamps::resizeEvent(QResizeEvent* AEvenement) {
  TKvSkinFrame::resizeEvent(AEvenement);
  FGrille->setGeometry(0, 0, width(), std::max(0, height() - 22));
  FMessage->setGeometry(4, height() - 20, width() / 2 - 8, 18);
  FLegende->setGeometry(width() / 2, height() - 20, width() / 2 - 24, 18);
  FBoutonClef->setGeometry(width() - 19, height() - 18, 15, 15);
}

std::string TFrameImportSelectionChamps::ColonneSource(int32_t AColonne) const {
  if (AColonne < 0 || AColonne >= static_cast<int32_t>(FColonnes.size())) return {};
  return FColonnes[static_cast<size_t>(AColonne)];
}

std::string TFrameImportSelectionChamps::Entete(int32_t AColonne) const {
  const std::string colonne = ColonneSource(AColonne);
  TChampImport* champ = FCorrespondance ? FCorrespondance->GetAssocie(colonne) : nullptr;
  std::string texte = LireChaine(FrameImportSelectionChamps_RS_ChampIgnore);
  if (champ) {
    const std::string libelle = FViewTable ? FViewTable->GetLibelleChampParNom(champ->GetPath(), true) : std::string();
    texte = libelle.empty() ? champ->GetPath() : libelle;
    if (champ->EstObligatoire()) texte = "* " + texte;
  }
  return FSuppression ? colonne + "\n" + texte : texte;
}

void TFrameImportSelectionChamps::Reconstruire(bool AReload) {
  FReconstruction = true;
  if (AReload) {
    FLargeurs.clear();
    if (FCorrespondance && FCorrespondanceSauvee)
      for (int32_t i = 0; i < FCorrespondance->NbChampsSources(); ++i) {
        const std::string colonne = FCorrespondance->GetChampSource(i);
        if (TChampImport* champ = FCorrespondanceSauvee->GetAssocie(colonne)) FCorrespondance->Associer(colonne, champ);
      }
  }
  ConstruireMenu();
  FGrille->setGeometry(0, 0, width(), std::max(0, height() - 22));
  const int defilement = FGrille->horizontalScrollBar()->value();
  const int premiereLigne = FGrille->verticalScrollBar()->value();
  FGrille->hide();
  FGrille->clear();
  FGrille->setColumnCount(0);
  FGrille->setRowCount(0);
  FColonnes.clear();
  if (FCorrespondance)
    for (int32_t i = 0; i < FCorrespondance->NbChampsSources(); ++i) {
      const std::string colonne = FCorrespondance->GetChampSource(i);
      if (FMasquerIgnores && !FCorrespondance->GetAssocie(i)) continue;
      FColonnes.push_back(colonne);
    }
  // The source's order, not the correspondence's sorted one.
  if (FSourceSelection) {
    std::vector<std::string> ordre;
    for (const std::string& colonne : FSourceSelection->GetListeChamps())
      if (std::find(FColonnes.begin(), FColonnes.end(), colonne) != FColonnes.end()) ordre.push_back(colonne);
    FColonnes = std::move(ordre);
  }
  FGrille->setColumnCount(static_cast<int>(FColonnes.size()));
  for (int c = 0; c < FGrille->columnCount(); ++c) FGrille->setColumnWidth(c, 50);
  if (FSelection >= static_cast<int32_t>(FColonnes.size())) FSelection = static_cast<int32_t>(FColonnes.size()) - 1;
  Simuler();
  FReconstruction = true;
  Largeurs();
  RestaurerPremiereCellule(*FGrille, defilement, premiereLigne);
  FGrille->show();
  FGrille->setFocus();
  FMessage->show();
  FReconstruction = false;
}

void TFrameImportSelectionChamps::Simuler() {
  if (FViewSimulation) {
    if (FCorrespondance && FImport && FSource) {
      TPatience patience({});
      FSource->SetProgression(patience.Fenetre());
      try {
        SimulerImport(*FImport, *FCorrespondance, *FSource, *FViewSimulation);
      } catch (...) {
        FSource->SetProgression(nullptr);
        throw;
      }
      FSource->SetProgression(nullptr);
    } else {
      FViewSimulation->InitSimulation(nullptr);
    }
  }
  const int lignes = FColonnes.empty() || !FViewSimulation ? 0 : FViewSimulation->GetNbLignes();
  FGrille->setRowCount(lignes);
  const QColor grise = FGrille->palette().color(QPalette::Disabled, QPalette::Base).darker(110);
  for (int c = 0; c < FGrille->columnCount(); ++c) {
    const std::string colonne = FColonnes[static_cast<size_t>(c)];
    auto* entete = new QTableWidgetItem(Q(Entete(c)));
    FGrille->setHorizontalHeaderItem(c, entete);
    const bool ignore = !FCorrespondance || !FCorrespondance->GetAssocie(colonne);
    for (int r = 0; r < lignes; ++r) {
      std::string valeur, message;
      TypeSolutionErreurImportation solution = TypeSolutionErreurImportation::SEI_OK;
      FViewSimulation->GetInfosChamp(colonne, r + 1, valeur, solution, &message);
      auto* cellule = new QTableWidgetItem(Q(valeur.empty() ? LireChaine(FrameImportSelectionChamps_RS_Vide) : valeur));
      cellule->setData(Qt::UserRole, static_cast<int>(solution));
      if (ignore) cellule->setBackground(grise);
      if (c == FSelection) {
        cellule->setBackground(FGrille->palette().color(QPalette::Highlight));
        cellule->setForeground(FGrille->palette().color(QPalette::HighlightedText));
      }
      if (solution != TypeSolutionErreurImportation::SEI_OK) {
        using enum TypeSolutionErreurImportation;
        if (c != FSelection) cellule->setForeground(Qt::red);
        QFont police = cellule->font();
        if (solution == SEI_PasDeSolution || solution == SEI_ImportImpossible)
          police.setBold(true);
        else
          police.setItalic(true);
        cellule->setFont(police);
        const TChaineRessource* verdict =
            solution == SEI_Modification       ? &FrameImportSelectionChamps_RS_SeraModifie
            : solution == SEI_PasDeSolution    ? &FrameImportSelectionChamps_RS_LigneNonImportee
            : solution == SEI_ImportImpossible ? &FrameImportSelectionChamps_RS_ImportImpossible
                                               : &FrameImportSelectionChamps_RS_NeSeraPasImporte;
        cellule->setToolTip(Q(LireChaine(*verdict) + "\n" + message));
      }
      FGrille->setItem(r, c, cellule);
    }
  }
  FMessage->setText(Q(MessageManquants()));
}

std::string TFrameImportSelectionChamps::MessageManquants() const {
  const int32_t manquants =
      FViewSimulation && FCorrespondance ? FViewSimulation->NombresChampsObligatoiresManquants() : 0;
  return manquants > 0 ? Format(FrameImportSelectionChamps_RS_ChampsManquants, {manquants}) : std::string();
}

void TFrameImportSelectionChamps::Largeurs() {
  const QFontMetrics entete(FGrille->horizontalHeader()->font());
  const QFontMetrics valeurs(FGrille->font());
  const int plafond = std::max(50, FGrille->width() - 100);
  for (int c = 0; c < FGrille->columnCount(); ++c) {
    const std::string& colonne = FColonnes[static_cast<size_t>(c)];
    auto retenue = FLargeurs.find(colonne);
    if (retenue == FLargeurs.end()) {
      int largeur = 0;
      for (const QString& ligne : FGrille->horizontalHeaderItem(c)->text().split('\n'))
        largeur = std::max(largeur, entete.horizontalAdvance(ligne) + 50);
      for (int r = 0; r < FGrille->rowCount(); ++r)
        if (QTableWidgetItem* item = FGrille->item(r, c))
          largeur = std::max(largeur, valeurs.horizontalAdvance(item->text()) + 15);
      retenue = FLargeurs.emplace(colonne, std::min(largeur, plafond)).first;
    }
    FGrille->setColumnWidth(c, retenue->second);
  }
}

int32_t TFrameImportSelectionChamps::LargeurRetenue(const std::string& AColonne) const {
  auto it = FLargeurs.find(AColonne);
  return it == FLargeurs.end() ? 0 : it->second;
}

void TFrameImportSelectionChamps::ConstruireMenu() {
  FMenu->clear();
  auto ajouter = [](QMenu* AMenu, const std::string& ALibelle) {
    QAction* action = AMenu->addAction(Q("  " + ALibelle));
    action->setProperty(PROP_LIBELLE, Q(ALibelle));
    return action;
  };
  QAction* ignore = ajouter(FMenu, LireChaine(FrameImportSelectionChamps_RS_ChampIgnore));
  QObject::connect(ignore, &QAction::triggered, FMenu, [this] { ChoisirChamp(-1); });
  FMenu->addSeparator();
  if (!FViewTable) return;
  // The marks of every submenu, gathered from its fields.
  std::map<QMenu*, TMarques> marquesMenus;
  TMarques marquesTout;
  for (int32_t i = 0; i < FViewTable->GetNombreChamps(); ++i) {
    QMenu* menu = FMenu;
    std::vector<QMenu*> chemin;
    for (const std::string& categorie : FViewTable->GetCategoriesChampParPosition(i)) {
      QMenu* sous = nullptr;
      for (QAction* a : menu->actions())
        if (a->menu() &&
            a->property(PROP_LIBELLE).toString().trimmed().compare(Q(categorie).trimmed(), Qt::CaseInsensitive) == 0)
          sous = a->menu();
      if (!sous) {
        sous = menu->addMenu(Q("  " + categorie));
        sous->menuAction()->setProperty(PROP_LIBELLE, Q(categorie));
      }
      chemin.push_back(sous);
      menu = sous;
    }
    QAction* action = ajouter(menu, FViewTable->GetLibelleChampParPosition(i, false));
    TMarques marques;
    if (FImport && FCorrespondance)
      if (TChampImportExport* champ = FImport->GetChampParPath(FViewTable->GetNomChampParPosition(i))) {
        marques.Requis = FCorrespondance->RequiertChamp(champ);
        marques.Manquant = FCorrespondance->ChampEstManquant(champ);
        marques.Concerne = FCorrespondance->ConcerneChamp(champ);
      }
    Marquer(action, marques);
    for (QMenu* sous : chemin) marquesMenus[sous].Ajouter(marques);
    marquesTout.Requis |= marques.Requis;
    QObject::connect(action, &QAction::triggered, FMenu, [this, i] { ChoisirChamp(i); });
  }
  for (auto& [sous, marques] : marquesMenus) {
    Marquer(sous->menuAction(), marques);
    sous->menuAction()->setCheckable(false);
  }
  Marquer(ignore, TMarques{marquesTout.Requis, false, false});
}

void TFrameImportSelectionChamps::OuvrirMenu(int32_t AColonne, bool AMontrer) {
  if (AColonne < 0 || AColonne >= static_cast<int32_t>(FColonnes.size())) return;
  FColonneMenu = AColonne;
  if (AMontrer) {
    const QHeaderView* entete = FGrille->horizontalHeader();
    FMenu->popup(entete->mapToGlobal(QPoint(entete->sectionViewportPosition(AColonne), entete->height())));
  }
}

void TFrameImportSelectionChamps::ChoisirChamp(int32_t APosition) {
  const std::string colonne = ColonneSource(FColonneMenu);
  if (colonne.empty() || !FCorrespondance) return;
  TChampImportExport* champ = nullptr;
  if (APosition >= 0 && FViewTable && FImport)
    champ = FImport->GetChampParPath(FViewTable->GetNomChampParPosition(APosition));
  FCorrespondance->Associer(colonne, champ);
  if (FCorrespondanceSauvee) FCorrespondanceSauvee->Associer(colonne, champ);
  Reconstruire(false);
  Changement();
}

void TFrameImportSelectionChamps::SelectionnerColonne(int32_t AColonne) {
  if (AColonne < 0 || AColonne >= FGrille->columnCount()) return;
  FSelection = AColonne;
  Reconstruire(false);
}

void TFrameImportSelectionChamps::SupprimerSelection() {
  if (!FSuppression || !FSourceSelection || FSelection < 0) return;
  std::vector<std::string> liste = FSourceSelection->GetListeChamps();
  const std::string colonne = ColonneSource(FSelection);
  liste.erase(std::remove(liste.begin(), liste.end(), colonne), liste.end());
  FSourceSelection->SetListeChamps(liste);
  if (FCorrespondance) FSourceSelection->InitialiserCorrespondance(*FCorrespondance);
  FSelection = std::min(FSelection, static_cast<int32_t>(liste.size()) - 1);
  Reconstruire(true);
  Changement();
}

void TFrameImportSelectionChamps::EchangerColonnes(int32_t AColonne, int32_t AColonneCible) {
  if (!FSuppression || !FSourceSelection) return;
  const std::string colonne = ColonneSource(AColonne);
  const std::string cible = ColonneSource(AColonneCible);
  if (colonne.empty() || cible.empty() || colonne == cible) return;
  std::vector<std::string> liste = FSourceSelection->GetListeChamps();
  auto a = std::find(liste.begin(), liste.end(), colonne);
  auto b = std::find(liste.begin(), liste.end(), cible);
  if (a == liste.end() || b == liste.end()) return;
  std::iter_swap(a, b);
  FSourceSelection->SetListeChamps(liste);
  FSelection = AColonneCible;
  Reconstruire(false);
  Changement();
}

void TFrameImportSelectionChamps::Changement() {
  if (FOnChangement) FOnChangement();
}

bool TFrameImportSelectionChamps::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FGrille && AEvenement->type() == QEvent::KeyPress && FSelection >= 0) {
    auto* touche = static_cast<QKeyEvent*>(AEvenement);
    switch (touche->key()) {
      case Qt::Key_Delete:
        SupprimerSelection();
        return true;
      case Qt::Key_Left:
      case Qt::Key_Backtab:
        SelectionnerColonne(FSelection - 1);
        DefilerVersColonne(*FGrille, FSelection);
        return true;
      case Qt::Key_Right:
      case Qt::Key_Tab:
        SelectionnerColonne(FSelection + 1);
        DefilerVersColonne(*FGrille, FSelection);
        return true;
      default:
        break;
    }
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvenement);
}

}  // namespace korvo
