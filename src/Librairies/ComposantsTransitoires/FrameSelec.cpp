#include "Librairies/ComposantsTransitoires/FrameSelec.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "Librairies/ComposantsTransitoires/ColonnesFrameSelec.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"

namespace korvo {

TFrameSelec::TFrameSelec(QWidget* AOwner, IContainerListeSelec* AHote, bool AColonnesMobiles)
    : TListeSelec(AOwner, AHote), FColonnesMobiles(AColonnesMobiles) {
  AppliquerPresentationStandard(true);
  SetAvecBoutonExportCSV(true);
}

void TFrameSelec::SetAvecBoutonExportCSV(bool AValeur) {
  FAvecBoutonExportCSV = AValeur;
  ListeChoix()->SetAvecBoutonExportCSV(AValeur);
}

namespace {

// The label follows the source: shown with one; automatic unless its text is not empty now.
void AttacherSource(TInfosLibelle& ALibelle, TSourceLibelleSelec& AGardee, TSourceLibelleSelec ASource) {
  ALibelle.SetVisible(static_cast<bool>(ASource));
  const std::string texte = ASource ? ASource() : std::string();
  if (!texte.empty()) {
    ALibelle.SetAutomatique(false);
    ALibelle.SetCaption(texte);
    AGardee = std::move(ASource);
  } else {
    ALibelle.SetAutomatique(true);
    AGardee = nullptr;
  }
}

}  // namespace

void TFrameSelec::SetSourceLibelleExtraction(TSourceLibelleSelec ASource) {
  AttacherSource(ListeChoix()->LibelleExtraction(), FSourceExtraction, std::move(ASource));
  ListeChoix()->ActualiserPanneaux();
}

void TFrameSelec::SetSourceLibelleSelection(TSourceLibelleSelec ASource) {
  AttacherSource(ListeChoix()->LibelleSelection(), FSourceSelection, std::move(ASource));
  ListeChoix()->ActualiserPanneaux();
}

void TFrameSelec::SetSourceLibelleZoneLibre(TSourceLibelleSelec ASource) {
  TInfosZoneLibre& zone = ListeChoix()->LibelleZoneLibre();
  zone.SetVisible(static_cast<bool>(ASource));
  FSourceZoneLibre = std::move(ASource);
  if (FSourceZoneLibre) zone.SetCaption(FSourceZoneLibre());
  ListeChoix()->ActualiserPanneaux();
}

bool TFrameSelec::PeutDeplacerColonne(int32_t ADe, int32_t AVers) const {
  return PeutDeplacerColonneFrameSelec(AvecCoches(), ADe, AVers);
}

bool TFrameSelec::PeutRetaillerColonne(int32_t AColonneGrille) const {
  const int32_t i = AColonneGrille - (AvecCoches() ? 1 : 0);
  return i >= 0 && i < static_cast<int32_t>(FLargeurs.size()) && FLargeurs[static_cast<size_t>(i)] >= 0;
}

void TFrameSelec::ColonneDeplacee(int32_t ADebut, int32_t AFin) {
  if (!DeplacerColonneFrameSelec(FColonnesAffichees, FLargeurs, ADebut, AFin, AvecCoches())) return;
  RedistribuerLargeur();
  PasserNomsTri();
}

void TFrameSelec::ColonnesRetaillees() {
  if (FRetaillageEnCours || FLargeurs.empty()) return;
  FRetaillageEnCours = true;
  const int32_t decalage = AvecCoches() ? 1 : 0;
  std::vector<int32_t> nouvelles(FLargeurs.size());
  for (size_t i = 0; i < FLargeurs.size(); ++i)
    nouvelles[i] = ListeChoix()->GetColWidths(static_cast<int32_t>(i) + decalage);
  const TSuiteRetaillage suite = RetaillerColonnesFrameSelec(FLargeurs, nouvelles, AvecOption(cSelecLargeurLibre));
  AppliquerLargeursGrille();
  if (suite != TSuiteRetaillage::Aucune) Ajuster(0, false);
  FRetaillageEnCours = false;
}

void TFrameSelec::AppliquerOptions() {
  const bool bouton = FAvecBoutonExportCSV;
  TListeSelec::AppliquerOptions();
  SetAvecBoutonExportCSV(bouton);
  if (!FColonnesMobiles) return;
  TKvSkinListe& l = *ListeChoix();
  TVeskStringList& g = *l.Grille();
  g.SurPeutDeplacerColonne = [this](TVeskCustomAbstractList*, int32_t de, int32_t vers) {
    return PeutDeplacerColonne(de, vers);
  };
  g.SurPeutRetaillerColonne = [this](TVeskCustomAbstractList*, int32_t c) { return PeutRetaillerColonne(c); };
  l.OnColumnMoved = [this](TKvSkinListe*, int32_t de, int32_t vers) { Proteger([&] { ColonneDeplacee(de, vers); }); };
  // Only the user's sizing (the grid's sizing state): the list's own width changes pass by.
  l.OnColWidthsChanged = [this](TKvSkinListe*) {
    if (ListeChoix()->Grille()->EtatSouris() == 3) Proteger([this] { ColonnesRetaillees(); });
  };
  TListOptions o = l.Options();
  o.Inclure(TListOption::goColSizing);
  o.Inclure(TListOption::goColMoving);
  l.SetOptions(o);
}

void TFrameSelec::SurSelectionModifiee() {
  TListeSelec::SurSelectionModifiee();
  TKvSkinListe& l = *ListeChoix();
  if (FSourceExtraction) l.LibelleExtraction().SetCaption(FSourceExtraction());
  if (FSourceSelection) l.LibelleSelection().SetCaption(FSourceSelection());
  if (FSourceZoneLibre) l.LibelleZoneLibre().SetCaption(FSourceZoneLibre());
}

void TFrameSelec::DessinerTitre(int32_t ALigneTitre, int32_t AColonne, const TRectControle& ARect, QPainter* ACanvas) {
  if (!AvecOption(cSelecTitresDessines)) TListeSelec::DessinerTitre(ALigneTitre, AColonne, ARect, ACanvas);
}

}  // namespace korvo
