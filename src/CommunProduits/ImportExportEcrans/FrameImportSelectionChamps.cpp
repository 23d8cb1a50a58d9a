#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <algorithm>

#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "CommunProduits/ImportExport/ImportSourceAvecSelection.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FicheImportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/GlissementColonnes.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskCustomAbstractList.h"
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
// Red, and the grey of a column feeding no field (blue, green, red from the high byte down).
constexpr TColor kRouge = 0x0000FF;
constexpr TColor kGris = 0xE0E0E0;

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

TFrameImportSelectionChamps::TFrameImportSelectionChamps(QWidget* AOwner)
    : TKvSkinFrame(AOwner),
      FImage(ImageAvecTransparence(ChargerGraphicRessource(TClasseGraphique::Bitmap, "TriCurseur"))),
      FListe(new TKvSkinListe(this)),
      FMessage(new QLabel(this)),
      FLegende(new QLabel(Q(LireChaine(FrameImportSelectionChamps_RS_AuMoinsUn)), this)),
      FMenu(new QMenu(this)),
      FGlissement(nullptr) {
  FListe->setObjectName(QStringLiteral("GrilleCorrespondance"));
  PreparerListeParColonnes(*FListe);
  FListe->OnBoutonCleClick = [this](TKvSkinListe*) { OuvrirSelectionColonnes(); };
  FListe->Grille()->installEventFilter(this);
  FListe->OnMouseDown = [this](TKvSkinListe* AListe, Qt::MouseButton, Qt::KeyboardModifiers, int AX, int AY) {
    int32_t colonne = -1, ligne = -1;
    AListe->GetCelluleSousPoint(AX, AY, colonne, ligne);
    if (colonne >= 0 && ligne >= AListe->FixedRows() && FCorrespondance && FSource) SelectionnerColonne(colonne);
  };
  FListe->SurTailleColonneChangee = [this](TKvSkinListe* AListe, int32_t ANumero) {
    const int32_t colonne = AListe->GetRangAfficheColParNum(ANumero) - 1;
    if (!FReconstruction && colonne >= 0 && colonne < NombreColonnes())
      FLargeurs[FColonnes[static_cast<size_t>(colonne)]] = AListe->GetLargeurColParNum(ANumero);
  };
  // A verdict's hint on its cell; a value too wide for its column shows in full.
  FListe->SurAccederHint = [this](TKvSkinListe*, int32_t ARang, int32_t ALigne, std::string&, int32_t&) {
    const std::string indication = IndicationCellule(ALigne - 1, ARang - 1);
    return indication.empty() ? TexteCellule(ALigne - 1, ARang - 1) : indication;
  };
  FListe->SurAutoriserHint = [this](TKvSkinListe* AListe, int32_t ALigne, const std::string& ANomCol) {
    return !IndicationCellule(ALigne - 1, AListe->GetRangAfficheColParNum(AListe->GetNumColParNom(ANomCol)) - 1)
                .empty();
  };
  FGlissement = new TGlissementColonnes(*FListe);
  // With two title rows a press on the first drags the column; on the last one it opens the field menu.
  FGlissement->APresser = [this](int AColonne, QPoint APoint) {
    if (!FCorrespondance || !FSource) return false;
    int ligne = -1;
    ColonneTitreSousPoint(*FListe, APoint, &ligne);
    if (FSuppression && FSourceSelection && ligne == 0) return true;
    OuvrirMenu(AColonne);
    return false;
  };
  FGlissement->TexteFantome = [this](int AColonne) { return Q(ColonneSource(AColonne)); };
  FGlissement->Echanger = [this](int AColonne, int ACible) { EchangerColonnes(AColonne, ACible); };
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
  FListe->hide();
  FColonnes.clear();
  FCellules.clear();
  FSelection = -1;
  ConstruireColonnes();
  FMessage->hide();
}

void TFrameImportSelectionChamps::PermettreSuppressionColonnes() {
  FSuppression = true;
  // The rows first: the grid never has more fixed rows than rows.
  FListe->SetRowCount(std::max(FListe->RowCount(), 2));
  FListe->SetFixedRows(2);
  FListe->SetAvecBoutonCle(true);
}

TKvFlatBoutonImage* TFrameImportSelectionChamps::BoutonClef() const {
  return FListe->PanneauV()->Bouton(TBoutonListe::Cle);
}

int TFrameImportSelectionChamps::OuvrirSelectionColonnes() {
  if (!FViewSimulation || !FSourceSelection || FDialogue) return 0;
  TFicheImportSelectionChamps dialogue;
  FDialogue = &dialogue;
  dialogue.InitialiserColonnes(FViewSimulation->FormatImport(), FSourceSelection, FCorrespondanceSauvee);
  const TKvFlatBoutonImage* bouton = BoutonClef();
  dialogue.Placer(QRect(bouton ? bouton->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint(0, 0)), QSize(10, 20)));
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
  FListe->setGeometry(0, 0, width(), std::max(0, height() - 22));
  FMessage->setGeometry(4, height() - 20, width() / 2 - 8, 18);
  FLegende->setGeometry(width() / 2, height() - 20, width() / 2 - 4, 18);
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
  // The widths' cap follows the list's width: laid out first.
  FListe->setGeometry(0, 0, width(), std::max(0, height() - 22));
  const int32_t premiereColonne = FListe->GetColonneGauche();
  const int32_t premiereLigne = FListe->GetLigneHaut();
  FListe->hide();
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
  if (FSelection >= static_cast<int32_t>(FColonnes.size())) FSelection = static_cast<int32_t>(FColonnes.size()) - 1;
  try {
    Simuler();
  } catch (...) {
    FCellules.clear();
    ConstruireColonnes();
    FReconstruction = false;
    throw;
  }
  FReconstruction = true;
  ConstruireColonnes();
  RestaurerPremiereCellule(*FListe, premiereColonne, premiereLigne);
  FListe->show();
  FListe->Grille()->setFocus();
  FMessage->show();
  FReconstruction = false;
}

void TFrameImportSelectionChamps::Simuler() {
  FCellules.clear();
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
  const int32_t lignes = FColonnes.empty() || !FViewSimulation ? 0 : FViewSimulation->GetNbLignes();
  for (const std::string& colonne : FColonnes) {
    std::vector<TypeCellule>& cellules = FCellules.emplace_back();
    for (int32_t r = 0; r < lignes; ++r) {
      TypeCellule& cellule = cellules.emplace_back();
      std::string message;
      FViewSimulation->GetInfosChamp(colonne, r + 1, cellule.Texte, cellule.Solution, &message);
      if (cellule.Texte.empty()) cellule.Texte = LireChaine(FrameImportSelectionChamps_RS_Vide);
      if (cellule.Solution != TypeSolutionErreurImportation::SEI_OK) {
        using enum TypeSolutionErreurImportation;
        const TChaineRessource* verdict =
            cellule.Solution == SEI_Modification       ? &FrameImportSelectionChamps_RS_SeraModifie
            : cellule.Solution == SEI_PasDeSolution    ? &FrameImportSelectionChamps_RS_LigneNonImportee
            : cellule.Solution == SEI_ImportImpossible ? &FrameImportSelectionChamps_RS_ImportImpossible
                                                       : &FrameImportSelectionChamps_RS_NeSeraPasImporte;
        cellule.Indication = LireChaine(*verdict) + "\n" + message;
      }
    }
  }
  FMessage->setText(Q(MessageManquants()));
}

std::string TFrameImportSelectionChamps::MessageManquants() const {
  const int32_t manquants =
      FViewSimulation && FCorrespondance ? FViewSimulation->NombresChampsObligatoiresManquants() : 0;
  return manquants > 0 ? Format(FrameImportSelectionChamps_RS_ChampsManquants, {manquants}) : std::string();
}

int32_t TFrameImportSelectionChamps::NombreLignes() const {
  return FCellules.empty() ? 0 : static_cast<int32_t>(FCellules.front().size());
}

const TFrameImportSelectionChamps::TypeCellule* TFrameImportSelectionChamps::Cellule(int32_t ALigne,
                                                                                     int32_t AColonne) const {
  if (AColonne < 0 || AColonne >= static_cast<int32_t>(FCellules.size())) return nullptr;
  const std::vector<TypeCellule>& cellules = FCellules[static_cast<size_t>(AColonne)];
  return ALigne >= 0 && ALigne < static_cast<int32_t>(cellules.size()) ? &cellules[static_cast<size_t>(ALigne)]
                                                                       : nullptr;
}

std::string TFrameImportSelectionChamps::TexteCellule(int32_t ALigne, int32_t AColonne) const {
  const TypeCellule* c = Cellule(ALigne, AColonne);
  return c ? c->Texte : std::string();
}

std::string TFrameImportSelectionChamps::IndicationCellule(int32_t ALigne, int32_t AColonne) const {
  const TypeCellule* c = Cellule(ALigne, AColonne);
  return c ? c->Indication : std::string();
}

bool TFrameImportSelectionChamps::Ignoree(int32_t AColonne) const {
  return !FCorrespondance || !FCorrespondance->GetAssocie(ColonneSource(AColonne));
}

TColor TFrameImportSelectionChamps::CouleurFond(int32_t ALigne, int32_t AColonne) const {
  if (AColonne == FSelection) return FListe->Grille()->GetCouleurSelection();
  if (Ignoree(AColonne)) return kGris;
  return FListe->Grille()->GetCouleurFond();
}

TColor TFrameImportSelectionChamps::CouleurTexte(int32_t ALigne, int32_t AColonne) const {
  if (AColonne == FSelection) return clHighlightText;
  const TypeCellule* c = Cellule(ALigne, AColonne);
  if (c && c->Solution != TypeSolutionErreurImportation::SEI_OK) return kRouge;
  return FListe->Grille()->CouleurPolice();
}

QRect TFrameImportSelectionChamps::RectangleImage(const QRect& ACellule) const {
  return QRect(ACellule.right() + 1 - 25, ACellule.top() + 4, FImage.width(), FImage.height());
}

int32_t TFrameImportSelectionChamps::Largeur(int32_t AColonne) const {
  if (auto retenue = FLargeurs.find(ColonneSource(AColonne)); retenue != FLargeurs.end()) return retenue->second;
  QFont gras = FListe->Grille()->font();
  gras.setBold(true);
  const QFontMetrics entete(gras);
  const QFontMetrics valeurs(FListe->Grille()->font());
  int largeur = 0;
  for (const QString& ligne : Q(Entete(AColonne)).split('\n'))
    largeur = std::max(largeur, entete.horizontalAdvance(ligne) + 50);
  for (int32_t r = 0; r < NombreLignes(); ++r)
    largeur = std::max(largeur, valeurs.horizontalAdvance(Q(TexteCellule(r, AColonne))) + 15);
  return std::min(largeur, std::max(50, FListe->width() - 100));
}

void TFrameImportSelectionChamps::ConstruireColonnes() {
  TRef<IRestaurationVisibilite> restauration;
  FListe->SupprimerColonnes(false, restauration);
  FListe->SetColCount(0);
  const int32_t titres = FSuppression ? 2 : 1;
  FListe->SetRowCount(titres + (FColonnes.empty() ? 0 : NombreLignes()));
  for (int32_t c = 0; c < NombreColonnes(); ++c) {
    const int32_t largeur = Largeur(c);
    FLargeurs[FColonnes[static_cast<size_t>(c)]] = largeur;
    // Named by position: source column names need not suit the grid's column names.
    FListe->AjouterColonneProcedures(
        std::to_string(c + 1), largeur,
        [this, c](TVeskStringList* g, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
          TCanvasListe& cv = g->GetCanvas();
          cv.Police.setBold(true);
          const QStringList lignes = Q(Entete(c)).split('\n');
          const bool derniere = ARow == g->FixedRows() - 1;
          const QString texte = derniere ? lignes.back() : lignes.front();
          DessinerTexteAvecMarges(cv, r, 4, 2, texte, Qt::AlignLeft | Qt::AlignVCenter);
          if (derniere && FCorrespondance && FSource)
            cv.Draw(RectangleImage(r).left(), RectangleImage(r).top(), FImage);
        },
        nullptr,
        [this, c](TVeskStringList* g, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
          TCanvasListe& cv = g->GetCanvas();
          const int32_t ligne = ARow - g->FixedRows();
          cv.CouleurBrosse = CouleurFond(ligne, c);
          cv.CouleurPolice = CouleurTexte(ligne, c);
          if (const TypeCellule* cellule = Cellule(ligne, c);
              cellule && cellule->Solution != TypeSolutionErreurImportation::SEI_OK) {
            using enum TypeSolutionErreurImportation;
            if (cellule->Solution == SEI_PasDeSolution || cellule->Solution == SEI_ImportImpossible)
              cv.Police.setBold(true);
            else
              cv.Police.setItalic(true);
          }
          DessinerTexteAvecMarges(cv, r, 4, 2, Q(TexteCellule(ligne, c)), Qt::AlignLeft | Qt::AlignVCenter);
        },
        nullptr, {});
  }
  FListe->Grille()->viewport()->update();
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
    // Under the column's last title cell.
    QRect r;
    FListe->RectangleCellule(AColonne, FListe->FixedRows() - 1, r);
    FMenu->popup(FListe->Grille()->viewport()->mapToGlobal(QPoint(r.left(), r.bottom() + 1)));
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
  if (AColonne < 0 || AColonne >= NombreColonnes()) return;
  FSelection = AColonne;
  FListe->Grille()->viewport()->update();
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
  if (AObjet == FListe->Grille() && AEvenement->type() == QEvent::KeyPress && FSelection >= 0) {
    auto* touche = static_cast<QKeyEvent*>(AEvenement);
    switch (touche->key()) {
      case Qt::Key_Delete:
        SupprimerSelection();
        return true;
      case Qt::Key_Left:
      case Qt::Key_Backtab:
        SelectionnerColonne(FSelection - 1);
        DefilerVersColonne(*FListe, FSelection);
        return true;
      case Qt::Key_Right:
      case Qt::Key_Tab:
        SelectionnerColonne(FSelection + 1);
        DefilerVersColonne(*FListe, FSelection);
        return true;
      default:
        break;
    }
  }
  return TKvSkinFrame::eventFilter(AObjet, AEvenement);
}

}  // namespace korvo
