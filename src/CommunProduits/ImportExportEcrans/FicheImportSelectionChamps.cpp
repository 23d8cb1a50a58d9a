#include "CommunProduits/ImportExportEcrans/FicheImportSelectionChamps.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>
#include <algorithm>

#include "CommunProduits/ImportExport/ImportExport.h"
#include "CommunProduits/ImportExport/ImportSourceAvecSelection.h"
#include "CommunProduits/ImportExportEcrans/PlacementAuRectangle.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

constexpr int kLargeur = 250;
constexpr int kHauteur = 397;
constexpr int kColonneCoche = 17;
constexpr int kColonneNom = 184;
constexpr int kHauteurBande = 40;
constexpr int kLargeurBouton = 90;

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

}  // namespace

TFicheImportSelectionChamps::TFicheImportSelectionChamps(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FListe(new QTreeWidget(this)),
      FBtnAnnuler(new TKvbsSkinButton(this)),
      FBtnValider(new TKvbsSkinButton(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Q(FicheImportSelectionChamps_RS_Titre));
  FListe->setColumnCount(2);
  FListe->setHeaderLabels({QString(), Q(FicheImportSelectionChamps_RS_ChampsAImporter)});
  QFont gras = FListe->header()->font();
  gras.setBold(true);
  FListe->headerItem()->setFont(1, gras);
  FListe->setRootIsDecorated(false);
  FListe->header()->setSectionsClickable(true);
  FListe->header()->setSectionResizeMode(QHeaderView::Fixed);
  FListe->setColumnWidth(0, kColonneCoche + 8);
  FListe->setColumnWidth(1, kColonneNom);
  QObject::connect(FListe->header(), &QHeaderView::sectionClicked, FListe, [this](int ASection) {
    if (ASection == 0) BasculerTous();
  });
  QObject::connect(FListe, &QTreeWidget::itemClicked, FListe, [this](QTreeWidgetItem* AItem, int AColonne) {
    const int ligne = FListe->indexOfTopLevelItem(AItem);
    if (AColonne == 0) BasculerLigne(ligne);
    SelectionnerLigne(ligne);
  });
  FBtnAnnuler->SetCaption(Q(FicheImportSelectionChamps_RS_Annuler));
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->OnClick = [this](QWidget*) {
    FResultat = mrCancel;
    close();
  };
  FBtnValider->SetCaption(Q(FicheImportSelectionChamps_RS_Valider));
  FBtnValider->SetModalResult(mrOk);
  FBtnValider->OnClick = [this](QWidget*) {
    Valider();
    close();
  };
  resize(kLargeur, kHauteur);
}

void TFicheImportSelectionChamps::InitialiserColonnes(TypeSourceImport AGenre, TSourceImportAvecSelection* ASource,
                                                      const TCorrespondanceImport* ACorrespondance) {
  FGenre = AGenre;
  FSource = ASource;
  FLignes.clear();
  FSelection = -1;
  FTousCoches = true;
  FAucunCoche = true;
  if (ASource) {
    const std::vector<std::string>& choisis = ASource->GetListeChamps();
    const bool avecGroupes = AGenre == TypeSourceImport::tsiLDAP;
    int32_t entete = -1;
    for (const TypeChampSelection& offre : ASource->TousChampsSource()) {
      if (avecGroupes && (entete < 0 || FLignes[static_cast<size_t>(entete)].Nom != offre.Table)) {
        entete = static_cast<int32_t>(FLignes.size());
        FLignes.push_back({true, true, true, offre.Table, offre.Table});
      }
      TypeChampAffiche ligne;
      ligne.Selectionne = std::find(choisis.begin(), choisis.end(), offre.Champs) != choisis.end();
      ligne.EstImporte = !ACorrespondance || ACorrespondance->GetAssocie(offre.Champs) != nullptr;
      ligne.Nom = offre.Champs;
      ligne.Groupe = avecGroupes ? offre.Table : std::string();
      if (!ligne.Selectionne) {
        FTousCoches = false;
        if (entete >= 0) FLignes[static_cast<size_t>(entete)].Selectionne = false;
      } else {
        FAucunCoche = false;
      }
      FLignes.push_back(std::move(ligne));
    }
  }
  resize(kLargeur, kHauteur);
  Remplir();
}

void TFicheImportSelectionChamps::Recalculer() {
  // A heading is ticked when every column of its group is; the flags follow the column rows.
  FTousCoches = true;
  FAucunCoche = true;
  int32_t entete = -1;
  for (size_t i = 0; i < FLignes.size(); ++i) {
    TypeChampAffiche& ligne = FLignes[i];
    if (ligne.EstGroupe) {
      entete = static_cast<int32_t>(i);
      ligne.Selectionne = true;
      continue;
    }
    if (ligne.Selectionne) {
      FAucunCoche = false;
    } else {
      FTousCoches = false;
      if (entete >= 0) FLignes[static_cast<size_t>(entete)].Selectionne = false;
    }
  }
}

void TFicheImportSelectionChamps::Remplir() {
  FListe->clear();
  const TKvbsSkinData* skin = KvSkinInformations().GetKvSkinData();
  const QColor claire = skin ? TKvbsSkinData::VersQColor(skin->SkinJeuxCouleurs().CouleurClaire) : QColor(0xD8D8D8);
  const QColor light = skin ? TKvbsSkinData::VersQColor(skin->SkinJeuxCouleurs().CouleurLight) : QColor(0xF0F0F0);
  for (const TypeChampAffiche& ligne : FLignes) {
    auto* item = new QTreeWidgetItem(FListe);
    item->setCheckState(0, ligne.Selectionne ? Qt::Checked : Qt::Unchecked);
    item->setText(1, QString::fromStdString(ligne.Nom));
    if (ligne.EstGroupe) {
      QFont gras = item->font(1);
      gras.setBold(true);
      item->setFont(1, gras);
      item->setBackground(0, claire);
      item->setBackground(1, claire);
    } else {
      item->setBackground(0, Qt::white);
      item->setBackground(1, ligne.EstImporte ? QColor(Qt::white) : light);
    }
  }
  FListe->headerItem()->setText(0, FTousCoches   ? QStringLiteral("\u2611")
                                   : FAucunCoche ? QStringLiteral("\u2610")
                                                 : QStringLiteral("\u25A3"));
  if (FSelection >= 0) FListe->setCurrentItem(FListe->topLevelItem(FSelection));
  Disposer();
}

void TFicheImportSelectionChamps::BasculerLigne(int32_t ALigne) {
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size())) return;
  TypeChampAffiche& ligne = FLignes[static_cast<size_t>(ALigne)];
  ligne.Selectionne = !ligne.Selectionne;
  if (ligne.EstGroupe)
    for (size_t i = static_cast<size_t>(ALigne) + 1; i < FLignes.size() && !FLignes[i].EstGroupe; ++i)
      if (FLignes[i].Groupe == ligne.Groupe) FLignes[i].Selectionne = ligne.Selectionne;
  Recalculer();
  Remplir();
}

void TFicheImportSelectionChamps::BasculerTous() {
  const bool cocher = !FTousCoches;
  for (TypeChampAffiche& ligne : FLignes) ligne.Selectionne = cocher;
  Recalculer();
  Remplir();
}

void TFicheImportSelectionChamps::SelectionnerLigne(int32_t ALigne) {
  FSelection = ALigne >= 0 && ALigne < static_cast<int32_t>(FLignes.size()) ? ALigne : -1;
}

void TFicheImportSelectionChamps::Valider() {
  FResultat = mrOk;
  if (!FSource || (FGenre != TypeSourceImport::tsiLDAP && FGenre != TypeSourceImport::tsiSQL)) return;
  std::vector<std::string> liste;
  for (const TypeChampAffiche& ligne : FLignes)
    if (!ligne.EstGroupe && ligne.Selectionne) liste.push_back(ligne.Nom);
  FSource->SetListeChamps(liste);
}

void TFicheImportSelectionChamps::Placer(const QRect& ARectangle) { PlacerAuRectangle(*this, ARectangle); }

void TFicheImportSelectionChamps::Disposer() {
  const QRect client = contentsRect();
  const int y = client.bottom() + 1 - kHauteurBande + 8;
  FBtnValider->setGeometry(client.right() - kLargeurBouton - 6, y, kLargeurBouton, 25);
  FBtnAnnuler->setGeometry(client.right() - 2 * kLargeurBouton - 12, y, kLargeurBouton, 25);
  // The dialog's height less the buttons and 43, within the client area; 150 below five rows.
  const int hauteur = FLignes.size() < 5 ? 150 : std::min(height() - 25 - 43, client.height() - kHauteurBande - 7);
  FListe->setGeometry(client.left() + 13, client.top() + 7, width() - 30, hauteur);
}

void TFicheImportSelectionChamps::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  Disposer();
}

}  // namespace korvo
