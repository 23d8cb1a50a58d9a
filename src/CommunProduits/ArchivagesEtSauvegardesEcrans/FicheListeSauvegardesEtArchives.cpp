#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheListeSauvegardesEtArchives.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <cstdio>
#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/RepriseServeur.h"
#include "CommunProduits/ArchivagesEtSauvegardes/RestaurationArchive.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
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
    : TKvInfoColonneSkinnee(std::move(ANom), ALargeur, ATitre), FTableAffichage(ATable), FTitre(std::move(ATitre)) {
  FEditable = false;
}

void TInfoColonneZKListeSauvegardesEtArchives::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                                                               TListVeskDrawState AState) {
  TypeInfosCellule infos;
  InitialiserParametresCellule(infos, ACol, ARow, ARect, AState);
  const int32_t ligne = ARow - (VeskStringList ? VeskStringList->FixedRows() : 0) + 1;
  AfficherChaine(infos, false, Texte(ligne), Centree() ? Qt::AlignHCenter : Qt::AlignLeft);
}

void TInfoColonneZKListeSauvegardesEtArchives::DessinerCelluleTitre(int32_t, int32_t, QRect& ARect,
                                                                    TListVeskDrawState) {
  AfficherTitre(ARect, FTitre);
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
      FListeArchives(new TKvSkinListe(this)),
      FListeBaseActuelle(new TKvSkinListe(this)),
      FPanelBouton(new QFrame(this)),
      FBtnClose(new TKvbsSkinButton(FPanelBouton)) {
  SetCaption(Q(FicheListeSauvegardesEtArchives_RS_Titre));
  FBtnClose->SetCaption(Q(FicheListeSauvegardesEtArchives_RS_Fermer));
  FBtnClose->SetModalResult(mrCancel);
  FBtnClose->OnClick = [this](QWidget*) { Fermer(mrCancel); };
  FBandeDonnees->setText(Q(FicheListeSauvegardesEtArchives_RS_Donnees));
  FBandeDonnees->setAlignment(Qt::AlignCenter);
  FBandeDonnees->setStyleSheet(QStringLiteral("font-weight: bold; border: 1px solid #a0a0a0; background: #e8e8e8;"));
  FListeArchives->setObjectName(QStringLiteral("ListeArchives"));
  FListeBaseActuelle->setObjectName(QStringLiteral("ListeBaseActuelle"));
  AjouterColonnes(FListeArchives, FInventaire.get());
  AjouterColonnes(FListeBaseActuelle, FBaseActuelle.get());
  FListeArchives->SetFixedRows(1);
  FListeBaseActuelle->SetFixedRows(0);
  FListeBaseActuelle->SetVeskOptions(TVeskOptions{TVeskOption::SansSelection});
  FListeBaseActuelle->SetScrollBars(TScrollStyle::ssNone);
  FListeArchives->SetScrollBars(TScrollStyle::ssVertical);
  // The menu on a selected line.
  FListeArchives->OnContextPopup = [this](TKvSkinListe* AListe, QPoint APoint) {
    const QPoint g = AListe->Grille()->mapFrom(AListe, APoint);
    int32_t col = -1, row = -1;
    AListe->GetCelluleSousPoint(g.x(), g.y(), col, row);
    if (row < AListe->FixedRows() ||
        !AListe->Grille()->EstLigneSelectionnee(static_cast<uint32_t>(row - AListe->FixedRows() + 1)))
      return true;
    TKvSkinPopupMenu* menu = ConstruireMenu();
    menu->SetPopupComponent(AListe);
    const QPoint ecran = AListe->mapToGlobal(APoint);
    menu->Popup(ecran.x(), ecran.y());
    menu->deleteLater();
    return true;
  };
}

TFicheListeSauvegardesEtArchives::~TFicheListeSauvegardesEtArchives() = default;

TKvSkinPopupMenu* TFicheListeSauvegardesEtArchives::ConstruireMenu() {
  auto* menu = new TKvSkinPopupMenu(this);
  if (FOptions & OFL_Ouvrir)
    QObject::connect(menu->addAction(Q(FicheListeSauvegardesEtArchives_RS_Ouvrir)), &QAction::triggered, menu,
                     [this] { BtnRestauBaseClick(); });
  if (FOptions & OFL_Consulter)
    QObject::connect(menu->addAction(Q(FicheListeSauvegardesEtArchives_RS_Consulter)), &QAction::triggered, menu,
                     [this] { BtnConsultClick(); });
  return menu;
}

void TFicheListeSauvegardesEtArchives::ActualiserListes() {
  // The lists' columns keep the tables: they are emptied in place.
  *FInventaire = TXiAffichageListeArchi();
  if (FOptions & OFL_InventaireLocal) {
    TArrayOfTypeAffichageListeArchi entrees;
    RechercherSauvegardesEtArchives(FSauvegarde, FArchivage, entrees);
    for (TypeAffichageListeArchi& e : entrees) FInventaire->Ajouter(std::move(e));
  }
  *FBaseActuelle = TXiAffichageListeArchi();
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

void TFicheListeSauvegardesEtArchives::AjouterColonnes(TKvSkinListe* AListe, const TXiAffichageListeArchi* ATable) {
  int largeur = 0;
  for (const TDefinitionColonne& c : kColonnes) {
    AListe->AjouterColonne(new TInfoColonneZKListeSauvegardesEtArchives(ATable, c.Titre, c.Largeur, c.Nom));
    largeur += c.Largeur;
  }
  AListe->SetDefaultRowHeight(kHauteurLigne);
  AListe->setFixedWidth(largeur + 40);
}

void TFicheListeSauvegardesEtArchives::Remplir(TKvSkinListe* AListe, const TXiAffichageListeArchi& ATable) {
  AListe->ViderSelection();
  AListe->SetRowCount(AListe->FixedRows() + static_cast<int32_t>(ATable.Nombre()));
  AListe->ActualiserPanneaux();
  AListe->Grille()->viewport()->update();
}

void TFicheListeSauvegardesEtArchives::showEvent(QShowEvent* AEvent) {
  ActualiserListes();
  Remplir(FListeArchives, *FInventaire);
  Remplir(FListeBaseActuelle, *FBaseActuelle);
  const int marge = 10;
  const int haut = HauteurBandeTitre() + 8;
  const int largeurBande = FListeArchives->width() - 20 - 200;
  FBandeDonnees->setGeometry(marge + 200, haut, largeurBande, 18);
  const int lignes = std::max<int>(4, static_cast<int>(std::min<size_t>(FInventaire->Nombre(), 12)));
  FListeArchives->setGeometry(marge, haut + 18, FListeArchives->width(), 24 + kHauteurLigne * lignes + 6);
  // Its row and the list's panel below it.
  FListeBaseActuelle->setGeometry(marge, FListeArchives->geometry().bottom() + 6, FListeBaseActuelle->width(),
                                  std::max(kHauteurLigne + 6, FListeBaseActuelle->GetHauteurTotaleLignes() + 4));
  const int largeur = 2 * marge + FListeArchives->width() + 25;
  FPanelBouton->setGeometry(largeur - 110, FListeBaseActuelle->geometry().bottom() + 8, 100, 34);
  FBtnClose->setGeometry(0, 4, 90, 26);
  resize(largeur, FPanelBouton->geometry().bottom() + 8);
  TFicheModaleArchivage::showEvent(AEvent);
}

const TypeAffichageListeArchi* TFicheListeSauvegardesEtArchives::EntreeSelectionnee() const {
  if (FListeArchives->GetNombreLignesSelectionnees() == 0) return nullptr;
  const uint32_t ligne = FListeArchives->GetLigneSelectionnee(1);
  if (ligne < 1 || ligne > FInventaire->Nombre()) return nullptr;
  return &FInventaire->EntreeParDate(ligne);
}

void TFicheListeSauvegardesEtArchives::SelectionnerLigne(int32_t ALigne) {
  if (ALigne < 0 || static_cast<size_t>(ALigne) >= FInventaire->Nombre()) return;
  FListeArchives->ViderSelection();
  FListeArchives->AjouterLigneSelectionnee(static_cast<uint32_t>(ALigne) + 1);
  FListeArchives->Grille()->viewport()->update();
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
