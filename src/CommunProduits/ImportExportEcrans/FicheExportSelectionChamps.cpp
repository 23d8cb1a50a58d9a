#include "CommunProduits/ImportExportEcrans/FicheExportSelectionChamps.h"

#include <QtWidgets/QAbstractScrollArea>
#include <algorithm>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "CommunProduits/ImportExportEcrans/ListeACocher.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskCustomAbstractList.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

constexpr int kLargeurCoche = 17;
constexpr int kHauteurBande = 40;
constexpr int kLargeurBouton = 90;
constexpr int kLargeurFleche = 24;
constexpr const char* kColonneCoche = "Coche";
constexpr const char* kColonneLibelle = "Libelle";

QString Q(const TChaineRessource& ATexte) { return QString::fromStdString(LireChaine(ATexte)); }

}  // namespace

TFicheExportSelectionChamps::TFicheExportSelectionChamps(QWidget* AOwner)
    : TKvSkinFormArrondie(AOwner),
      FListe(new TKvSkinListe(this)),
      FBtnMonter(new TKvbsSkinButton(this)),
      FBtnDescendre(new TKvbsSkinButton(this)),
      FBtnAnnuler(new TKvbsSkinButton(this)),
      FBtnValider(new TKvbsSkinButton(this)) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(Q(FicheExportSelectionChamps_RS_Titre));
  FListe->setObjectName(QStringLiteral("ListeChampsExport"));
  FListe->SetFixedRows(1);
  FListe->SetRowCount(1);
  const auto dessinTitre = [](QString ATexte) {
    return [ATexte](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
      DessinerTexteAvecMarges(g->GetCanvas(), r, 2, 2, ATexte, Qt::AlignLeft | Qt::AlignVCenter);
    };
  };
  FListe->AjouterColonneProcedures(
      kColonneCoche, kLargeurCoche + 8,
      [this](TVeskStringList* g, int32_t, int32_t, QRect& r, TListVeskDrawState) {
        DessinerTexteAvecMarges(g->GetCanvas(), r, 2, 2, QString::fromStdString(MarqueTitre()), Qt::AlignCenter);
      },
      nullptr,
      [this](TVeskStringList* g, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
        TCanvasListe& cv = g->GetCanvas();
        cv.FillRect(r);
        DessinerTexteAvecMarges(cv, r, 2, 1, QString::fromStdString(MarqueLigne(ARow - g->FixedRows())),
                                Qt::AlignCenter);
      },
      nullptr, {});
  FListe->AjouterColonneProcedures(
      kColonneLibelle, FLargeurLibelles + 10, dessinTitre(Q(FicheExportSelectionChamps_RS_ChampsAExporter)), nullptr,
      [this](TVeskStringList* g, int32_t, int32_t ARow, QRect& r, TListVeskDrawState) {
        TCanvasListe& cv = g->GetCanvas();
        cv.FillRect(r);
        const size_t ligne = static_cast<size_t>(ARow - g->FixedRows());
        if (ligne < FLignes.size())
          DessinerTexteAvecMarges(cv, r, 4, 1, QString::fromStdString(FLignes[ligne].Libelle),
                                  Qt::AlignLeft | Qt::AlignVCenter);
      },
      nullptr, LireChaine(FicheExportSelectionChamps_RS_ChampsAExporter));
  BrancherListeACocher(
      *FListe, kColonneCoche, [this] { BasculerTous(); },
      [this](int32_t ALigne, bool ACoche) {
        FSelection = ALigne;
        if (ACoche)
          BasculerLigne(ALigne);
        else
          Remplir();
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
  // The list's side panel and borders come on top of its two columns.
  resize(FLargeurLibelles + 68 + kLargeurFleche + marges.left() + marges.right(),
         hauteurListe + kHauteurBande + 10 + marges.top() + marges.bottom());
  AjusterLibelles();
  Remplir();
}

bool TFicheExportSelectionChamps::EstChoisie(int32_t ALigne) const {
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size())) return false;
  return std::find(FChoisis.begin(), FChoisis.end(), FLignes[static_cast<size_t>(ALigne)].NomRef) != FChoisis.end();
}

std::string TFicheExportSelectionChamps::MarqueLigne(int32_t ALigne) const {
  if (ALigne < 0 || ALigne >= static_cast<int32_t>(FLignes.size())) return {};
  return EstChoisie(ALigne) ? "\u2611" : "\u2610";
}

std::string TFicheExportSelectionChamps::MarqueTitre() const {
  return FTousChoisis ? "\u2611" : FChoisis.empty() ? "\u2610" : "\u25A3";
}

void TFicheExportSelectionChamps::Remplir() {
  RemplirListeACocher(*FListe, static_cast<int32_t>(FLignes.size()), FSelection);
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
  Remplir();
}

void TFicheExportSelectionChamps::Echanger(int32_t ALigne, int32_t AAutre) {
  std::swap(FLignes[static_cast<size_t>(ALigne)], FLignes[static_cast<size_t>(AAutre)]);
  FSelection = AAutre;
  Remplir();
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

void TFicheExportSelectionChamps::AjusterLibelles() {
  // The labels take the rest of the list, and never less than the widest one.
  FListe->SetLargeurColParNom(kColonneLibelle,
                              std::max(FLargeurLibelles + 8, FListe->GetLargeurColIdealeParNom(kColonneLibelle)));
}

void TFicheExportSelectionChamps::resizeEvent(QResizeEvent* AEvent) {
  TKvSkinFormArrondie::resizeEvent(AEvent);
  const QRect client = contentsRect();
  FListe->setGeometry(client.left() + 4, client.top() + 4, client.width() - kLargeurFleche - 12,
                      client.height() - kHauteurBande - 8);
  AjusterLibelles();
  FBtnMonter->setGeometry(client.right() - kLargeurFleche - 3, client.top() + 30, kLargeurFleche, kLargeurFleche);
  FBtnDescendre->setGeometry(client.right() - kLargeurFleche - 3, client.top() + 60, kLargeurFleche, kLargeurFleche);
  const int y = client.bottom() + 1 - kHauteurBande + 8;
  FBtnValider->setGeometry(client.right() - kLargeurBouton - 6, y, kLargeurBouton, 25);
  FBtnAnnuler->setGeometry(client.right() - 2 * kLargeurBouton - 12, y, kLargeurBouton, 25);
}

}  // namespace korvo
