#include "CommunProduits/ImportExportEcrans/FicheExportSelectionChamps.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>
#include <algorithm>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

constexpr int kColonneCoche = 17;
constexpr int kHauteurBande = 40;
constexpr int kLargeurBouton = 90;
constexpr int kLargeurFleche = 24;

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

}  // namespace

TFicheExportSelectionChamps::TFicheExportSelectionChamps(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FListe(new QTreeWidget(this)),
      FBtnMonter(new TKvbsSkinButton(this)),
      FBtnDescendre(new TKvbsSkinButton(this)),
      FBtnAnnuler(new TKvbsSkinButton(this)),
      FBtnValider(new TKvbsSkinButton(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Q(FicheExportSelectionChamps_RS_Titre));
  FListe->setColumnCount(2);
  FListe->setHeaderLabels({QString(), Q(FicheExportSelectionChamps_RS_ChampsAExporter)});
  FListe->setRootIsDecorated(false);
  FListe->header()->setSectionsClickable(true);
  FListe->header()->setSectionResizeMode(QHeaderView::Fixed);
  QObject::connect(FListe->header(), &QHeaderView::sectionClicked, FListe, [this](int ASection) {
    if (ASection == 0) BasculerTous();
  });
  QObject::connect(FListe, &QTreeWidget::itemClicked, FListe, [this](QTreeWidgetItem* AItem, int AColonne) {
    const int ligne = FListe->indexOfTopLevelItem(AItem);
    if (AColonne == 0) BasculerLigne(ligne);
    SelectionnerLigne(ligne);
  });
  FBtnMonter->SetCaption(QStringLiteral("\u25B2"));
  FBtnDescendre->SetCaption(QStringLiteral("\u25BC"));
  FBtnMonter->OnClick = [this](QWidget*) { Monter(); };
  FBtnDescendre->OnClick = [this](QWidget*) { Descendre(); };
  FBtnAnnuler->SetCaption(Q(FicheExportSelectionChamps_RS_Annuler));
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->OnClick = [this](QWidget*) {
    FResultat = mrCancel;
    close();
  };
  FBtnValider->SetCaption(Q(FicheExportSelectionChamps_RS_Valider));
  FBtnValider->SetModalResult(mrOk);
  FBtnValider->OnClick = [this](QWidget*) {
    Valider();
    close();
  };
}

void TFicheExportSelectionChamps::InitialiserChamps(TViewImportExportTable* AVueTable) {
  FVueTable = AVueTable;
  FLignes.clear();
  FChoisis.clear();
  FSelection = -1;
  if (AVueTable) {
    for (int32_t i = 0; i < AVueTable->GetNombreChamps(); ++i)
      FLignes.push_back({AVueTable->GetNomChampParPosition(i), AVueTable->GetLibelleChampParPosition(i, true)});
    for (int32_t i = 0; i < AVueTable->GetNombreChampsAExporter(); ++i)
      FChoisis.push_back(AVueTable->GetNomChampParPositionExport(i));
  }
  FTousChoisis = !FLignes.empty() && FChoisis.size() == FLignes.size();
  FLargeurLibelles = 190;
  for (const TypeInfoChamps& l : FLignes)
    FLargeurLibelles =
        std::max(FLargeurLibelles, FListe->fontMetrics().horizontalAdvance(QString::fromStdString(l.Libelle)));
  const QMargins marges = contentsMargins();
  const int hauteurListe = FLignes.size() < 5 ? 150 : 397 - kHauteurBande - 50;
  resize(FLargeurLibelles + 52 + kLargeurFleche + marges.left() + marges.right(),
         hauteurListe + kHauteurBande + 10 + marges.top() + marges.bottom());
  FListe->setColumnWidth(0, kColonneCoche + 8);
  FListe->setColumnWidth(1, FLargeurLibelles + 10);
  Remplir();
}

bool TFicheExportSelectionChamps::EstChoisie(int32_t ALigne) const {
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size())) return false;
  return std::find(FChoisis.begin(), FChoisis.end(), FLignes[static_cast<size_t>(ALigne)].NomRef) != FChoisis.end();
}

void TFicheExportSelectionChamps::Remplir() {
  FListe->clear();
  for (int32_t i = 0; i < static_cast<int32_t>(FLignes.size()); ++i) {
    auto* item = new QTreeWidgetItem(FListe);
    item->setCheckState(0, EstChoisie(i) ? Qt::Checked : Qt::Unchecked);
    item->setText(1, QString::fromStdString(FLignes[static_cast<size_t>(i)].Libelle));
  }
  // The check column's title: all, none or some.
  FListe->headerItem()->setText(0, FTousChoisis       ? QStringLiteral("\u2611")
                                   : FChoisis.empty() ? QStringLiteral("\u2610")
                                                      : QStringLiteral("\u25A3"));
  if (FSelection >= 0) FListe->setCurrentItem(FListe->topLevelItem(FSelection));
  FBtnMonter->setEnabled(MonteePossible());
  FBtnDescendre->setEnabled(DescentePossible());
}

void TFicheExportSelectionChamps::BasculerLigne(int32_t ALigne) {
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size())) return;
  const std::string& nom = FLignes[static_cast<size_t>(ALigne)].NomRef;
  const auto it = std::find(FChoisis.begin(), FChoisis.end(), nom);
  if (it == FChoisis.end())
    FChoisis.push_back(nom);
  else
    FChoisis.erase(it);
  FTousChoisis = FChoisis.size() == FLignes.size();
  Remplir();
}

void TFicheExportSelectionChamps::BasculerTous() {
  if (FTousChoisis) {
    FChoisis.clear();
    FTousChoisis = false;
  } else {
    for (int32_t i = 0; i < static_cast<int32_t>(FLignes.size()); ++i)
      if (!EstChoisie(i)) FChoisis.push_back(FLignes[static_cast<size_t>(i)].NomRef);
    FTousChoisis = !FLignes.empty();
  }
  Remplir();
}

void TFicheExportSelectionChamps::SelectionnerLigne(int32_t ALigne) {
  FSelection = ALigne >= 0 && ALigne < static_cast<int32_t>(FLignes.size()) ? ALigne : -1;
  FBtnMonter->setEnabled(MonteePossible());
  FBtnDescendre->setEnabled(DescentePossible());
}

void TFicheExportSelectionChamps::Echanger(int32_t ALigne, int32_t AAutre) {
  std::swap(FLignes[static_cast<size_t>(ALigne)], FLignes[static_cast<size_t>(AAutre)]);
  FSelection = AAutre;
  Remplir();
  FListe->scrollToItem(FListe->topLevelItem(AAutre));
}

void TFicheExportSelectionChamps::Monter() {
  if (MonteePossible()) Echanger(FSelection, FSelection - 1);
}

void TFicheExportSelectionChamps::Descendre() {
  if (DescentePossible()) Echanger(FSelection, FSelection + 1);
}

void TFicheExportSelectionChamps::Valider() {
  FResultat = mrOk;
  if (!FVueTable) return;
  for (int32_t p = 0; p < static_cast<int32_t>(FLignes.size()); ++p) {
    const int32_t actuelle = FVueTable->GetPositionChampParNom(FLignes[static_cast<size_t>(p)].NomRef);
    if (actuelle >= 0 && actuelle != p) FVueTable->Exchange(actuelle, p);
  }
  if (FTousChoisis) {
    FVueTable->SetChoixTous(true);
    return;
  }
  // Added in row order, so that the export order is the rows' order of the chosen fields.
  FVueTable->SetChoixTous(false);
  for (int32_t p = 0; p < static_cast<int32_t>(FLignes.size()); ++p)
    if (EstChoisie(p)) FVueTable->SetExportChampParNom(FLignes[static_cast<size_t>(p)].NomRef);
}

void TFicheExportSelectionChamps::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  const QRect client = contentsRect();
  FListe->setGeometry(client.left() + 4, client.top() + 4, client.width() - kLargeurFleche - 12,
                      client.height() - kHauteurBande - 8);
  FBtnMonter->setGeometry(client.right() - kLargeurFleche - 3, client.top() + 30, kLargeurFleche, kLargeurFleche);
  FBtnDescendre->setGeometry(client.right() - kLargeurFleche - 3, client.top() + 60, kLargeurFleche, kLargeurFleche);
  const int y = client.bottom() + 1 - kHauteurBande + 8;
  FBtnValider->setGeometry(client.right() - kLargeurBouton - 6, y, kLargeurBouton, 25);
  FBtnAnnuler->setGeometry(client.right() - 2 * kLargeurBouton - 12, y, kLargeurBouton, 25);
}

}  // namespace korvo
