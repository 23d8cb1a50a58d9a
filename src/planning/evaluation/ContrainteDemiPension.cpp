#include "planning/evaluation/ContrainteDemiPension.h"

#include <algorithm>
#include <utility>

#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_DemiPension.h"

namespace korvo {

namespace {
TypeHoraire Horaire(uint32_t AValeur) { return static_cast<TypeHoraire>(std::min<uint32_t>(AValeur, INT32_MAX)); }
}  // namespace

bool DemiPensionConcerne(const TBaseXiZK& ABase, TypeGenreRessource AGenre) {
  const TParametresDemiPension* dp = ABase.ParametresDemiPension;
  if (!dp || !dp->GetActivation() || dp->GetDebut() >= dp->GetFin()) return false;
  const TypeGenreRessourceEx ex = TXiRessource::GenreVersGenreEx(AGenre);
  return ex < 16 && (dp->GetGenresRessources() & GenreEnEnsemble(ex)) != 0;
}

TContrainteDemiPension::TContrainteDemiPension(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource)
    : TContrainteCousins(AContexte, ARessource, true) {}

TContrainteDemiPension::~TContrainteDemiPension() = default;

TypeDomaine TContrainteDemiPension::DomaineRessource() const {
  return ContexteEvalCours(FContexte).GetDomaineRessource(FRessource->DomainePresence);
}

TypeHoraire TContrainteDemiPension::PremierDebut() const {
  return std::max<TypeHoraire>(FContexte->GrilleMaster().FCoordDebut.Horaire,
                               FDebutDemiPension - FContexte->DureeEvaluee() + 1);
}

bool TContrainteDemiPension::Applicable() {
  FGrilleDP.InitVide();
  const TParametresDemiPension& dp = *ContexteEvalCours(FContexte).MasterZK().Base().ParametresDemiPension;
  FDebutDemiPension = Horaire(dp.GetDebut());
  FFinDemiPension = Horaire(dp.GetFin());
  FDureeService = Horaire(dp.GetDuree());
  const TypeGrille& master = FContexte->GrilleMaster();
  const TypeHoraire a = PremierDebut();
  const TypeHoraire b = std::min(master.FCoordFin.Horaire, FFinDemiPension);
  if (a > b) return false;
  const TypeGrille& eval = FContexte->GrilleEval();
  FGrilleDP.Init({eval.FCoordDebut.Jour, a}, {eval.FCoordFin.Jour, b});
  const int64_t besoin = int64_t{FContexte->DureeEvaluee()} + FDureeService;
  return besoin <= FFinDemiPension || besoin <= int64_t{master.FCoordFin.Horaire} - FDebutDemiPension;
}

bool TContrainteDemiPension::Appliquer() { return Applicable() && TContrainteCousins::Appliquer(); }

void TContrainteDemiPension::Initialiser() {
  FOccupationDP = std::make_unique<TOccupationDP>(FGrilleDP, FContexte->Recycleur());
  const TypeDomaine semaines = DomaineRessource();
  const TypeHoraire D = FContexte->DureeEvaluee();
  for (const TypeCoordGrille& c : TIterateurGrille(FGrilleDP))
    FOccupationDP->Initialiser(c, semaines, std::max(0, c.Horaire - FDebutDemiPension + 1),
                               std::max(0, FFinDemiPension - c.Horaire - D + 1));
}

bool TContrainteDemiPension::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
  if (!TContrainteCousins::AccepterCousinage(ACousinage, ADependance)) return false;
  const TypeHoraire hc = ACousinage.CoordCousin.Horaire;
  if (hc >= FFinDemiPension || FDebutDemiPension >= hc + ACousinage.DureeCousin) return false;
  return FGrilleDP.ContientJour(ACousinage.CoordCousin.Jour);
}

void TContrainteDemiPension::ContribuerCousinageFixe(TCousinage& ACousinage) { FCousinsFixes.push_back(&ACousinage); }

// The places after the cousin, up to the slot right after the period: their stretch before is at most the longer of
// the one between, and the one before the cousin.
void TContrainteDemiPension::RaccourcirApres(const TCousinage& ACousinage) {
  const int32_t J = ACousinage.CoordCousin.Jour;
  const TypeHoraire hc = ACousinage.CoordCousin.Horaire, dc = ACousinage.DureeCousin;
  const TypeIntegerParSemaine avant = FOccupationDP->GetDureeAvant({J, hc});
  for (TypeHoraire f = hc + dc; f <= FFinDemiPension; ++f)
    FOccupationDP->SetCumulMax({J, f}, ACousinage.DomaineCousinageMemeJour, f - hc - dc + 1, avant, true);
}

// The places before the cousin: their stretch after is at most the longer of the one between, and the one after
// the cousin (read at the course that ends with it).
void TContrainteDemiPension::RaccourcirAvant(const TCousinage& ACousinage) {
  const int32_t J = ACousinage.CoordCousin.Jour;
  const TypeHoraire hc = ACousinage.CoordCousin.Horaire, dc = ACousinage.DureeCousin;
  const TypeHoraire D = FContexte->DureeEvaluee();
  const TypeIntegerParSemaine apres = FOccupationDP->GetDureeApres({J, hc + dc - D});
  for (TypeHoraire e = PremierDebut(); e <= hc - D; ++e)
    if (FGrilleDP.Contient({J, e}))
      FOccupationDP->SetCumulMax({J, e}, ACousinage.DomaineCousinageMemeJour, hc - e - D + 1, apres, false);
}

bool TContrainteDemiPension::Finaliser() {
  const auto debut = [](const TCousinage* c) { return std::make_pair(c->CoordCousin.Jour, c->CoordCousin.Horaire); };
  const auto fin = [](const TCousinage* c) {
    return std::make_pair(c->CoordCousin.Jour, c->CoordCousin.Horaire + c->DureeCousin);
  };
  std::stable_sort(FCousinsFixes.begin(), FCousinsFixes.end(),
                   [&](const TCousinage* a, const TCousinage* b) { return debut(a) < debut(b); });
  for (const TCousinage* c : FCousinsFixes) RaccourcirApres(*c);
  std::stable_sort(FCousinsFixes.begin(), FCousinsFixes.end(),
                   [&](const TCousinage* a, const TCousinage* b) { return fin(b) < fin(a); });
  for (const TCousinage* c : FCousinsFixes) RaccourcirAvant(*c);
  FCousinsFixes.clear();
  return true;
}

void TContrainteDemiPension::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (!FOccupationDP || !FGrilleDP.Contient(ACoord)) return;
  TypeDomaine avant, apres;
  FOccupationDP->GetDomainesDansSeuil(ACoord, ADiagCible.DomaineDiag(), FDureeService,
                                      ACoord.Horaire <= FDebutDemiPension, ACoord.Horaire >= FFinDemiPension - 1, avant,
                                      apres);
  const TypeDomaine semaines = avant * apres * DomaineRessource();
  if (semaines.EstVide()) return;
  TypeElementDiagnostic e;
  e.InitPourRessource(_DDemiPension, FRessource, semaines);
  ADiagCible.Ajouter(e);
}

TypeListeContraintes TMetaContrainteDemiPension::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  const TBaseXiZK& base = ContexteEvalCours(&AContexte).MasterZK().Base();
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees()) {
    auto* ressource = static_cast<TRessourceEvalueeZK*>(r);
    if (DemiPensionConcerne(base, ressource->FContenu.Genre))
      AjouterContrainte(liste, std::make_unique<TContrainteDemiPension>(&AContexte, ressource));
  }
  return liste;
}

}  // namespace korvo
