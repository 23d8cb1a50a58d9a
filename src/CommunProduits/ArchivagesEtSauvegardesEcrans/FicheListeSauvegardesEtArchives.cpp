#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheListeSauvegardesEtArchives.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeWidget>
#include <cstdio>
#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/RepriseServeur.h"
#include "CommunProduits/ArchivagesEtSauvegardes/RestaurationArchive.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "bases/I_Serveur.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/stockage/CarteIdentiteZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/I_GestionTraitementDiffere.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

struct TDefinitionColonne {
  const char* Nom;
  int32_t Largeur;
  const char* Titre;
};
constexpr TDefinitionColonne kColonnes[] = {{"Type", 80, "Type"},
                                            {"Date", 120, "Date"},
                                            {"DonneesCours", 70, "Cours"},
                                            {"DonneesModules", 70, "Modules"},
                                            {"DonneesCursus", 70, "Cursus"},
                                            {"DonneesDevoirs", 70, "Devoirs"},
                                            {"DonneesNotes", 70, "Notes"},
                                            {"DonneesAppreciations", 70, "Appréciations"},
                                            {"DonneesAbsences", 70, "Absences"}};
constexpr int kHauteurLigne = 19;

std::string TexteDate(TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0, h = 0, mi = 0, s = 0, ms = 0;
  DecoderDate(ADate, a, m, j);
  DecoderHeure(ADate, h, mi, s, ms);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%02d  %02d:%02d", j, m, a % 100, h, mi);
  return texte;
}

}  // namespace

TInfoColonneZKListeSauvegardesEtArchives::TInfoColonneZKListeSauvegardesEtArchives(const TXiAffichageListeArchi* ATable,
                                                                                   std::string ATitre, int32_t ALargeur,
                                                                                   std::string ANom)
    : TInfoColonne(std::move(ANom), ALargeur, ATitre), FTableAffichage(ATable), FTitre(std::move(ATitre)) {
  FEditable = false;
}

std::string TInfoColonneZKListeSauvegardesEtArchives::Texte(int32_t ARow) const {
  if (!FTableAffichage || ARow < 1 || static_cast<size_t>(ARow) > FTableAffichage->Nombre()) return {};
  const TypeAffichageListeArchi& e = FTableAffichage->EntreeParDate(static_cast<size_t>(ARow));
  if (Nom == "Type") {
    switch (e.TypeArchi) {
      case TypeEnumereTypeArchi::Archive:
        return LireChaine(FicheListeSauvegardesEtArchives_RS_Archive);
      case TypeEnumereTypeArchi::Sauvegarde:
        return LireChaine(FicheListeSauvegardesEtArchives_RS_Sauvegarde);
      case TypeEnumereTypeArchi::BaseCourante:
        return LireChaine(FicheListeSauvegardesEtArchives_RS_BaseActuelle);
    }
    return {};
  }
  if (Nom == "Date") return TexteDate(e.DateArchi);
  const TypeIdentite& i = e.Identite;
  if (Nom == "DonneesCours") return std::to_string(i.NbCours);
  if (Nom == "DonneesModules") return std::to_string(i.NbModules);
  if (Nom == "DonneesCursus") return std::to_string(i.NbCursus);
  if (Nom == "DonneesDevoirs") return std::to_string(i.NbDevoirs);
  if (Nom == "DonneesNotes") return std::to_string(i.NbNotes);
  if (Nom == "DonneesAppreciations") return std::to_string(i.NbAppreciations);
  if (Nom == "DonneesAbsences") return std::to_string(i.NbAbsencesEleves);
  return {};
}

TFicheListeSauvegardesEtArchives::TFicheListeSauvegardesEtArchives(QWidget* AOwner)
    : TFicheModaleArchivage(AOwner),
      FInventaire(std::make_unique<TXiAffichageListeArchi>()),
      FBaseActuelle(std::make_unique<TXiAffichageListeArchi>()),
      FBandeDonnees(new QLabel(this)),
      FListeArchives(new QTreeWidget(this)),
      FListeBaseActuelle(new QTreeWidget(this)),
      FPanelBouton(new QFrame(this)),
      FBtnClose(new TKvbsSkinButton(FPanelBouton)) {
  SetCaption(Q(FicheListeSauvegardesEtArchives_RS_Titre));
  FBtnClose->SetCaption(Q(FicheListeSauvegardesEtArchives_RS_Fermer));
  FBtnClose->SetModalResult(mrCancel);
  FBtnClose->OnClick = [this](QWidget*) { Fermer(mrCancel); };
  FBandeDonnees->setText(Q(FicheListeSauvegardesEtArchives_RS_Donnees));
  FBandeDonnees->setAlignment(Qt::AlignCenter);
  FBandeDonnees->setStyleSheet(QStringLiteral("font-weight: bold; border: 1px solid #a0a0a0; background: #e8e8e8;"));
  for (QTreeWidget* liste : {FListeArchives, FListeBaseActuelle}) {
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->header()->setSectionResizeMode(QHeaderView::Fixed);
    liste->header()->setStretchLastSection(false);
    QFont gras = liste->header()->font();
    gras.setBold(true);
    liste->header()->setFont(gras);
  }
  FListeBaseActuelle->setHeaderHidden(true);
  FListeBaseActuelle->setSelectionMode(QAbstractItemView::NoSelection);
  FListeBaseActuelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FListeArchives->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FListeArchives->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(FListeArchives, &QWidget::customContextMenuRequested, FListeArchives, [this](const QPoint& APoint) {
    QMenu* menu = ConstruireMenu();
    menu->exec(FListeArchives->viewport()->mapToGlobal(APoint));
    menu->deleteLater();
  });
}

TFicheListeSauvegardesEtArchives::~TFicheListeSauvegardesEtArchives() = default;

QMenu* TFicheListeSauvegardesEtArchives::ConstruireMenu() {
  auto* menu = new QMenu(this);
  if (FOptions & OFL_Ouvrir)
    QObject::connect(menu->addAction(Q(FicheListeSauvegardesEtArchives_RS_Ouvrir)), &QAction::triggered, menu,
                     [this] { BtnRestauBaseClick(); });
  if (FOptions & OFL_Consulter)
    QObject::connect(menu->addAction(Q(FicheListeSauvegardesEtArchives_RS_Consulter)), &QAction::triggered, menu,
                     [this] { BtnConsultClick(); });
  return menu;
}

void TFicheListeSauvegardesEtArchives::ActualiserListes() {
  FInventaire = std::make_unique<TXiAffichageListeArchi>();
  if (FOptions & OFL_InventaireLocal) {
    TArrayOfTypeAffichageListeArchi entrees;
    RechercherSauvegardesEtArchives(FSauvegarde, FArchivage, entrees);
    for (TypeAffichageListeArchi& e : entrees) FInventaire->Ajouter(std::move(e));
  }
  FBaseActuelle = std::make_unique<TXiAffichageListeArchi>();
  TypeAffichageListeArchi courante;
  courante.TypeArchi = TypeEnumereTypeArchi::BaseCourante;
  courante.DateArchi = Maintenant();
  TRef<IListeNetBases> liste = GetListeNetBases();
  if (auto* net = dynamic_cast<TNetBaseZK*>(liste ? liste->NetBaseEnService() : nullptr)) {
    TCarteIdentiteZK carte;
    TCarteIdentiteBaseZK::Remplir(carte, net->GetBaseXiZK(), fs::path(net->GetChemin()).stem().string());
    courante.Identite = TypeIdentite::DeCarte(carte);
  }
  FBaseActuelle->Ajouter(std::move(courante));
}

void TFicheListeSauvegardesEtArchives::Remplir(QTreeWidget* AListe, const TXiAffichageListeArchi& ATable,
                                               bool ATitres) {
  AListe->clear();
  AListe->setColumnCount(static_cast<int>(std::size(kColonnes)));
  QStringList titres;
  int largeur = 0;
  std::vector<std::unique_ptr<TInfoColonneZKListeSauvegardesEtArchives>> colonnes;
  for (const TDefinitionColonne& c : kColonnes) {
    colonnes.push_back(std::make_unique<TInfoColonneZKListeSauvegardesEtArchives>(&ATable, c.Titre, c.Largeur, c.Nom));
    titres << QString::fromUtf8(c.Titre);
  }
  if (ATitres) AListe->setHeaderLabels(titres);
  for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
    AListe->setColumnWidth(c, colonnes[static_cast<size_t>(c)]->Largeur);
    largeur += colonnes[static_cast<size_t>(c)]->Largeur;
  }
  for (size_t r = 1; r <= ATable.Nombre(); ++r) {
    auto* item = new QTreeWidgetItem(AListe);
    for (int c = 0; c < static_cast<int>(colonnes.size()); ++c) {
      const auto& colonne = *colonnes[static_cast<size_t>(c)];
      item->setText(c, QString::fromStdString(colonne.Texte(static_cast<int32_t>(r))));
      item->setTextAlignment(c, colonne.Centree() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
      item->setSizeHint(c, QSize(colonne.Largeur, kHauteurLigne));
    }
  }
  AListe->setFixedWidth(largeur + (ATitres ? 20 : 4));
}

void TFicheListeSauvegardesEtArchives::showEvent(QShowEvent* AEvent) {
  ActualiserListes();
  Remplir(FListeArchives, *FInventaire, true);
  Remplir(FListeBaseActuelle, *FBaseActuelle, false);
  const int marge = 10;
  const int haut = HauteurBandeTitre() + 8;
  const int largeurBande = FListeArchives->width() - 20 - 200;
  FBandeDonnees->setGeometry(marge + 200, haut, largeurBande, 18);
  const int lignes = std::max<int>(4, static_cast<int>(std::min<size_t>(FInventaire->Nombre(), 12)));
  FListeArchives->setGeometry(marge, haut + 18, FListeArchives->width(), 24 + kHauteurLigne * lignes + 6);
  FListeBaseActuelle->setGeometry(marge, FListeArchives->geometry().bottom() + 6, FListeBaseActuelle->width(),
                                  kHauteurLigne + 6);
  const int largeur = 2 * marge + FListeArchives->width() + 25;
  FPanelBouton->setGeometry(largeur - 110, FListeBaseActuelle->geometry().bottom() + 8, 100, 34);
  FBtnClose->setGeometry(0, 4, 90, 26);
  resize(largeur, FPanelBouton->geometry().bottom() + 8);
  TFicheModaleArchivage::showEvent(AEvent);
}

const TypeAffichageListeArchi* TFicheListeSauvegardesEtArchives::EntreeSelectionnee() const {
  const QTreeWidgetItem* item = FListeArchives->currentItem();
  if (!item || !item->isSelected()) return nullptr;
  const int ligne = FListeArchives->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
  if (ligne < 0 || static_cast<size_t>(ligne) >= FInventaire->Nombre()) return nullptr;
  return &FInventaire->EntreeParDate(static_cast<size_t>(ligne) + 1);
}

void TFicheListeSauvegardesEtArchives::SelectionnerLigne(int32_t ALigne) {
  if (QTreeWidgetItem* item = FListeArchives->topLevelItem(ALigne)) {
    FListeArchives->setCurrentItem(item);
    item->setSelected(true);
  }
}

void TFicheListeSauvegardesEtArchives::BtnRestauBaseClick() {
  const TypeAffichageListeArchi* entree = EntreeSelectionnee();
  if (!entree) return;
  const TypeAffichageListeArchi copie = *entree;
  std::string message;
  const std::string chemin = FichierARestaurer(copie, &message);
  if (chemin.empty()) {
    AfficherMessageSimple(true, message, LireChaine(ExtracteurArchive_RS_TitreEchecDecompactage),
                          GenreMessageInformation, BoutonFermer);
    return;
  }
  if (RestaurerBase(chemin, DescriptionRestauration(copie))) Fermer(mrOk);
}

void TFicheListeSauvegardesEtArchives::BtnConsultClick() {
  if (!(FOptions & OFL_Consulter)) return;
  if (const TypeAffichageListeArchi* entree = EntreeSelectionnee())
    std::ignore = ConsulterArchive(entree->CheminCompletBase, entree->TypeArchi == TypeEnumereTypeArchi::Archive);
}

TFicheListeSauvegardesEtArchivesServeur::TFicheListeSauvegardesEtArchivesServeur(QWidget* AOwner)
    : TFicheListeSauvegardesEtArchives(AOwner) {
  FOptions = OFL_InventaireLocal | OFL_Ouvrir;
  TRef<IListeNetBases> liste = GetListeNetBases();
  if (auto* net = dynamic_cast<TNetBaseZK*>(liste ? liste->NetBaseEnService() : nullptr))
    if (TBaseXiZK* xi = net->GetBaseXiZK()) {
      if (xi->ParametresSauvegarde) FSauvegarde = xi->ParametresSauvegarde->Valeurs();
      if (xi->ParametresArchivage) FArchivage = xi->ParametresArchivage->Valeurs();
    }
}

bool TFicheListeSauvegardesEtArchivesServeur::RestaurerBase(const std::string& AChemin,
                                                            const std::string& ADescription) {
  if (!DesactiverServeurAvecReprise(GetInterfaceServeur().get(), false)) return false;
  TRef<IListeNetBases> liste = GetListeNetBases();
  TNetBase* net = liste ? liste->NetBaseEnService() : nullptr;
  TRef<IGestionTraitementDiffere> differe = GetGestionTraitementDiffere();
  if (!net || !differe) return false;
  const std::string courante = net->GetChemin();
  return differe->Ajouter(TRef<ITraitementDiffere>(
      CreerRef<TTraitementDiffereRestaurationArchive>(AChemin, courante, NomBaseRestauree(courante, ADescription))));
}

bool AfficherListeSauvegardesEtArchives() {
  if (!AffichagePossible(LireChaine(FicheListeSauvegardesEtArchives_RS_Titre))) return false;
  TFicheListeSauvegardesEtArchivesServeur fiche;
  return fiche.ShowModal() == mrOk;
}

}  // namespace korvo
