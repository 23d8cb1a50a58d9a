#include "CommunProduits/ImportExportEcrans/FicheImportSelectionChamps.h"

#include <QtWidgets/QAbstractScrollArea>
#include <algorithm>

#include "CommunProduits/ImportExport/ImportExport.h"
#include "CommunProduits/ImportExport/ImportSourceAvecSelection.h"
#include "CommunProduits/ImportExportEcrans/ListeACocher.h"
#include "CommunProduits/ImportExportEcrans/PlacementAuRectangle.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskCustomAbstractList.h"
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
constexpr const char* kNomCoche = "Coche";
constexpr const char* kNomColonne = "Colonne";

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

}  // namespace

TFicheImportSelectionChamps::TFicheImportSelectionChamps(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FListe(new TKvSkinListe(this)),
      FBtnAnnuler(new TKvbsSkinButton(this)),
      FBtnValider(new TKvbsSkinButton(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Q(FicheImportSelectionChamps_RS_Titre));
  FListe->setObjectName(QStringLiteral("ListeColonnesImport"));
  FListe->SetFixedRows(1);
  FListe->SetRowCount(1);
  FListe->AjouterColonneProcedures(
      kNomCoche, kColonneCoche + 8,
      [this](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
        DessinerTexteAvecMarges(g->GetCanvas(), r, 2, 2, QString::fromStdString(MarqueTitre()), Qt::AlignCenter);
      },
      nullptr,
      [this](TVeskStringList* g, int32_t, int32_t ARow, QRect& r, TListVeskDrawState AEtat) {
        TCanvasListe& cv = g->GetCanvas();
        const size_t ligne = static_cast<size_t>(ARow - g->FixedRows());
        if (ligne < FLignes.size() && FLignes[ligne].EstGroupe && !AEtat.Contient(TListVeskDrawStateItem::gdSelected))
          cv.CouleurBrosse = CouleurLigne(ligne);
        cv.FillRect(r);
        DessinerTexteAvecMarges(cv, r, 2, 1, QString::fromStdString(MarqueLigne(static_cast<int32_t>(ligne))),
                                Qt::AlignCenter);
      },
      nullptr, {});
  FListe->AjouterColonneProcedures(
      kNomColonne, kColonneNom,
      [](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
        TCanvasListe& cv = g->GetCanvas();
        cv.Police.setBold(true);
        DessinerTexteAvecMarges(cv, r, 4, 2, Q(FicheImportSelectionChamps_RS_ChampsAImporter),
                                Qt::AlignLeft | Qt::AlignVCenter);
      },
      nullptr,
      [this](TVeskStringList* g, int32_t, int32_t ARow, QRect& r, TListVeskDrawState AEtat) {
        TCanvasListe& cv = g->GetCanvas();
        const size_t ligne = static_cast<size_t>(ARow - g->FixedRows());
        if (ligne >= FLignes.size()) return cv.FillRect(r);
        if (!AEtat.Contient(TListVeskDrawStateItem::gdSelected)) cv.CouleurBrosse = CouleurLigne(ligne);
        if (FLignes[ligne].EstGroupe) cv.Police.setBold(true);
        cv.FillRect(r);
        DessinerTexteAvecMarges(cv, r, 4, 1, QString::fromStdString(FLignes[ligne].Nom),
                                Qt::AlignLeft | Qt::AlignVCenter);
      },
      nullptr, LireChaine(FicheImportSelectionChamps_RS_ChampsAImporter));
  BrancherListeACocher(
      *FListe, kNomCoche, [this] { BasculerTous(); },
      [this](int32_t ALigne, bool ACoche) {
        FSelection = ALigne < static_cast<int32_t>(FLignes.size()) ? ALigne : -1;
        if (ACoche)
          BasculerLigne(ALigne);
        else
          Remplir();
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

TColor TFicheImportSelectionChamps::CouleurLigne(size_t ALigne) {
  // Headings in the skin's light colour, columns the correspondence does not feed in its lightest one.
  const TKvbsSkinData* skin = KvSkinInformations().GetKvSkinData();
  const TypeChampAffiche& ligne = FLignes[ALigne];
  if (ligne.EstGroupe) return skin ? skin->SkinJeuxCouleurs().CouleurClaire : TColor(0xD8D8D8);
  if (!ligne.EstImporte) return skin ? skin->SkinJeuxCouleurs().CouleurLight : TColor(0xF0F0F0);
  return TColor(0xFFFFFF);
}

std::string TFicheImportSelectionChamps::MarqueLigne(int32_t ALigne) const {
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size())) return {};
  return FLignes[static_cast<size_t>(ALigne)].Selectionne ? "\u2611" : "\u2610";
}

std::string TFicheImportSelectionChamps::MarqueTitre() const {
  return FTousCoches ? "\u2611" : FAucunCoche ? "\u2610" : "\u25A3";
}

void TFicheImportSelectionChamps::Remplir() {
  RemplirListeACocher(*FListe, static_cast<int32_t>(FLignes.size()), FSelection);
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
  Remplir();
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
  // The names take the rest of the list: no horizontal scrolling.
  FListe->SetLargeurColParNom(kNomColonne, std::max(50, FListe->GetLargeurColIdealeParNom(kNomColonne)));
}

void TFicheImportSelectionChamps::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  Disposer();
}

}  // namespace korvo
