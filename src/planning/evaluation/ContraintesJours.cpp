#include "planning/evaluation/ContraintesJours.h"

#include <algorithm>

#include "Librairies/Conteneurs/CompteBits.h"
#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/evaluation/ContrainteDemiPension.h"
#include "planning/placement/CalSemaines.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_DemiPension.h"

namespace korvo {

namespace {
bool DansMasque(int32_t AJour) { return AJour >= 0 && AJour < NombreJoursMasqueDJT; }
}  // namespace

// ---- Working days and half-days per week ----

TContrainteDJT::TContrainteDJT(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource, int32_t ASeuilJour,
                               int32_t ASeuilDemiJour)
    : TContrainteCousins(AContexte, ARessource, false), FSeuilJour(ASeuilJour), FSeuilDemiJour(ASeuilDemiJour) {
  const TBaseXiZK& base = ContexteEvalCours(AContexte).MasterZK().Base();
  const TParametresDemiPension& dp = *base.ParametresDemiPension;
  if (DemiPensionConcerne(base, ARessource->FContenu.Genre)) {
    FDebutMidi = static_cast<TypeHoraire>(dp.GetDebut());
    FApresFinMidi = static_cast<TypeHoraire>(dp.GetFin());
  } else {
    FDebutMidi = FApresFinMidi = dp.GetPlaceDemiJournee();
  }
}

TContrainteDJT::~TContrainteDJT() = default;

int32_t TContrainteDJT::Masque(int32_t AJour, TypeHoraire AHoraire, TypeHoraire ADuree) const {
  if (!DansMasque(AJour)) return 0;
  int32_t m = 4;
  if (AHoraire < FDebutMidi) m |= 2;
  if (int64_t{AHoraire} + ADuree > FApresFinMidi) m |= 1;
  return m << (3 * AJour);
}

void TContrainteDJT::Compter(int32_t AMasque, int32_t ANbJours, int32_t& AJours, int32_t& ADemiJours) {
  constexpr uint32_t kTravailles = 0x24924924u;  // bit 3J + 2 of every day
  constexpr uint32_t kDemiJours = 0x1B6DB6DBu;   // bits 3J and 3J + 1
  const int32_t n = std::clamp(ANbJours, 0, NombreJoursMasqueDJT);
  const uint32_t x = static_cast<uint32_t>(AMasque) & ((1u << (3 * n)) - 1);
  const uint32_t travailles = x & kTravailles;
  // Worked, neither in the morning nor in the afternoon: inside the lunch break.
  const uint32_t midi = travailles & ~(x << 1) & ~(x << 2);
  AJours = CompterBits(travailles);
  ADemiJours = CompterBits(x & kDemiJours) + CompterBits(midi);
}

void TContrainteDJT::Initialiser() {
  FPresenceParPlace =
      std::make_unique<TCumulParPlace>(FContexte->GrilleEval(), FRessource, false, FContexte->Recycleur());
}

void TContrainteDJT::ContribuerCousinageFixe(TCousinage& ACousinage) { FCousinsFixes.push_back(&ACousinage); }

bool TContrainteDJT::Finaliser() {
  // Every cousin counts at every place of the evaluation grid.
  const std::vector<TypeGrille> zones(FCousinsFixes.size(), FContexte->GrilleEval());
  const auto masque = [&](const TCousinage& c) {
    return Masque(c.CoordCousin.Jour, c.CoordCousin.Horaire, c.DureeCousin);
  };
  CumulerParJour(
      *FPresenceParPlace, FCousinsFixes, zones,
      [&](TCumul& ACumul, TCousinage& ACousinage, const TypeDomaine& ADomaine) {
        FPresenceParPlace->DisjonctionCumul(ACumul, &ACousinage, masque(ACousinage), ADomaine);
      },
      [&](const TypeCoordGrille& ACoord, TCousinage& ACousinage, const TypeDomaine& ADomaine) {
        FPresenceParPlace->DisjonctionCumul(ACoord, &ACousinage, masque(ACousinage), ADomaine);
      });
  return true;
}

void TContrainteDJT::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  // No cumul: nothing worked yet in any week, the course's own day still counts.
  const TCumul* cumul = FPresenceParPlace ? FPresenceParPlace->GetCumul(ACoord) : nullptr;
  const int32_t s = Masque(ACoord.Jour, ACoord.Horaire, FContexte->DureeEvaluee());
  const int32_t N = FContexte->GrilleMaster().FNbJours;
  // The places of a day share their cumul: the same cumul, mask and weeks give the same answer.
  const TypeDomaine& diag = ADiagCible.DomaineDiag();
  TReponse* reponse = nullptr;
  for (TReponse& r : FReponses)
    if (r.Valide && r.Cumul == cumul && r.Masque == s && r.Diag == diag) reponse = &r;
  if (!reponse) {
    reponse = &FReponses[FProchaineReponse];
    FProchaineReponse = (FProchaineReponse + 1) % FReponses.size();
    *reponse = {true, cumul, s, diag, {}, {}};
    SemainesAuDela(cumul, s, N, diag, reponse->Jours, reponse->DemiJours);
  }
  TypeElementDiagnostic e;
  if (!reponse->Jours.EstVide()) {
    e.InitPourRessource(_DMaxJoursTravailles, FRessource, reponse->Jours);
    ADiagCible.Ajouter(e);
  }
  if (!reponse->DemiJours.EstVide()) {
    e.InitPourRessource(_DMaxDemiJoursTravailles, FRessource, reponse->DemiJours);
    ADiagCible.Ajouter(e);
  }
}

void TContrainteDJT::SemainesAuDela(const TCumul* ACumul, int32_t AMasque, int32_t ANbJours,
                                    const TypeDomaine& ADomaine, TypeDomaine& AJours, TypeDomaine& ADemiJours) const {
  // The answer depends on the week's mask only: counted again only when it differs from the previous week's.
  bool compte = false, jours = false, demiJours = false;
  int32_t precedent = 0;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    const int32_t avant = ACumul ? ACumul->CumulParSemaine[static_cast<size_t>(w - 1)] : 0;
    if (!compte || avant != precedent) {
      int32_t j0, h0, j1, h1;
      Compter(avant, ANbJours, j0, h0);
      Compter(avant | AMasque, ANbJours, j1, h1);
      jours = FSeuilJour > 0 && j1 > FSeuilJour && j0 < j1;
      demiJours = FSeuilDemiJour > 0 && h1 > FSeuilDemiJour && h0 < h1;
      precedent = avant;
      compte = true;
    }
    if (jours) AJours.AjouterSemaine(w);
    if (demiJours) ADemiJours.AjouterSemaine(w);
  });
}

TypeListeContraintes TMetaContrainteDJT::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees()) {
    auto* ressource = static_cast<TRessourceEvalueeZK*>(r);
    const TypeRessource& c = ressource->FContenu;
    if (c.Genre == Professeur && (c.JoursParSemaineMaximum != 0 || c.DemiJoursParSemaineMaximum != 0))
      AjouterContrainte(liste, std::make_unique<TContrainteDJT>(&AContexte, ressource, c.JoursParSemaineMaximum,
                                                                c.DemiJoursParSemaineMaximum));
  }
  return liste;
}

// ---- Working days in the year ----

TContrainteMaxPresenceAnnuelle::TContrainteMaxPresenceAnnuelle(TContexteEval* AContexte,
                                                               TRessourceEvalueeZK* ARessource, int32_t ASeuilJours)
    : TContrainteCousins(AContexte, ARessource, false),
      FSeuilJours(ASeuilJours),
      FPresenceJours(1, ARessource, false),
      FPresenceSeancesSoiMeme(1, ARessource, false) {}

TContrainteMaxPresenceAnnuelle::~TContrainteMaxPresenceAnnuelle() = default;

void TContrainteMaxPresenceAnnuelle::Initialiser() {
  FDiagSpecial.InitPourCours(_DAucune, TypeDomaine());
  FCoordDiagSpecial = CoordHorsGrille();
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageFixe(TCousinage& ACousinage) {
  const int32_t J = ACousinage.CoordCousin.Jour;
  if (!DansMasque(J)) return;
  FPresenceJours.DisjonctionCumul(0, &ACousinage, 1 << J, ACousinage.DomaineCousinageMemeJour);
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf) {
  const int32_t J = ACousinage.CoordCousin.Jour;
  if (!DansMasque(J)) return;
  const TypeDomaine& E = FContexte->DomaineEvalue();
  FPresenceJours.DisjonctionCumul(0, &ACousinage, 1 << J, ACousinage.DomaineCousinageTousJours);
  if (AEstSelf)
    FPresenceSeancesSoiMeme.DisjonctionCumul(
        0, &ACousinage, 1 << J, E * static_cast<const TCousinageZK&>(ACousinage).FContenuCours.DomaineCours);
}

namespace {
int32_t Somme(const TypeDomainesParJour& AJours) {
  int32_t n = 0;
  for (const TypeDomaine& d : AJours) n += d.NombreSemaines();
  return n;
}
}  // namespace

void TJoursAvecResidu::Preparer(const TypeDomainesParJour& AJours, const TypeDomainesParJour& ASoiMeme) {
  // |Jours[k] + (SoiMeme[k] - X)| = |Jours[k]| + |R[k]| - |R[k] * X| with R[k] = SoiMeme[k] - Jours[k].
  FSomme = 0;
  FParSemaine.fill(0);
  for (size_t k = 0; k < AJours.size(); ++k) {
    FSomme += AJours[k].NombreSemaines();
    if (k >= ASoiMeme.size()) continue;
    const TypeDomaine residu = ASoiMeme[k] - AJours[k];
    FSomme += residu.NombreSemaines();
    PourChaqueSemaine(residu, [&](int32_t w) { ++FParSemaine[static_cast<size_t>(w)]; });
  }
}

int32_t TJoursAvecResidu::Compter(const TypeDomaine& AX) const {
  int32_t n = FSomme;
  PourChaqueSemaine(AX, [&](int32_t w) { n -= FParSemaine[static_cast<size_t>(w)]; });
  return n;
}

bool TContrainteMaxPresenceAnnuelle::Finaliser() {
  const size_t N = static_cast<size_t>(FContexte->GrilleMaster().FNbJours);
  FJours = PresenceJours() ? DomainesParJour(*PresenceJours(), DomaineAnneeComplete) : TypeDomainesParJour(N);
  const TCumul* soiMeme = FPresenceSeancesSoiMeme.GetCumul(0);
  FJoursSoiMeme = soiMeme ? DomainesParJour(*soiMeme, DomaineAnneeComplete) : TypeDomainesParJour(N);
  FSommeJours = Somme(FJours);
  FJoursAvecResidu.Preparer(FJours, FJoursSoiMeme);
  return true;
}

TypeDomainesParJour TContrainteMaxPresenceAnnuelle::DomainesParJour(const TCumul& ACumul,
                                                                    const TypeDomaine& ADomaine) const {
  const size_t N = static_cast<size_t>(FContexte->GrilleMaster().FNbJours);
  std::vector<uint64_t> bits(N, 0);
  PourChaqueSemaine(ADomaine * ACumul.Domaine, [&](int32_t w) {
    const auto masque = static_cast<uint32_t>(ACumul.CumulParSemaine[static_cast<size_t>(w - 1)]);
    for (size_t k = 0; k < N && DansMasque(static_cast<int32_t>(k)); ++k)
      if ((masque >> k) & 1u) bits[k] |= uint64_t{1} << w;
  });
  TypeDomainesParJour jours(N);
  for (size_t k = 0; k < N; ++k) jours[k] = TypeDomaine::DepuisValeur(bits[k]);
  return jours;
}

bool TContrainteMaxPresenceAnnuelle::PlaceSuivie(const TypeCoordGrille& ACoord) const {
  return PresenceJours() && FContexte->GrilleEval().Contient(ACoord) && DansMasque(ACoord.Jour) &&
         static_cast<size_t>(ACoord.Jour) < FJours.size();
}

void TContrainteMaxPresenceAnnuelle::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (!PlaceSuivie(ACoord)) return;
  if (FSommeJours >= FSeuilJours) {
    const TypeDomaine& E = FContexte->DomaineEvalue();
    const TypeDomaine presence =
        FRessource->DomainePresence + (E - ContexteEvalCours(FContexte).ContenuCoursEvalue().DomainePotentiel);
    const TypeDomaine semaines = (ADiagCible.DomaineDiag() * presence) - FJours[static_cast<size_t>(ACoord.Jour)];
    if (semaines.EstVide()) return;
    TypeElementDiagnostic e;
    e.InitPourRessource(_DMaxJoursAnnuelsRessource, FRessource, semaines);
    ADiagCible.Ajouter(e);
  }
  if (FDiagSpecial.Symptome == _DMaxJoursAnnuelsRessource && ACoord == FCoordDiagSpecial) {
    TypeElementDiagnostic e = FDiagSpecial;
    e.Domaine = FDiagSpecial.Domaine * ADiagCible.DomaineDiag();
    if (!e.Domaine.EstVide()) ADiagCible.Ajouter(e);
  }
}

bool TContrainteMaxPresenceAnnuelle::PresenceAcceptable(const TypeCoordGrille& ACoord, bool AAvecResidu,
                                                        const TypeDomaine& ADomaine) const {
  const TypeDomaine X = ADomaine * FRessource->DomainePresence;
  if (X.EstVide() || !PlaceSuivie(ACoord)) return true;
  // The new day-weeks: the weeks of X not yet worked on that day (the course's own other lessons, which count
  // outside X only, never hold one).
  const TypeDomaine nouveaux = X - FJours[static_cast<size_t>(ACoord.Jour)];
  if (nouveaux.EstVide()) return true;
  // With the residue, the course's own other lessons outside X count as worked.
  const int32_t avant = AAvecResidu && FPresenceSeancesSoiMeme.GetCumul(0) ? FJoursAvecResidu.Compter(X) : FSommeJours;
  return avant + nouveaux.NombreSemaines() <= FSeuilJours;
}

void TContrainteMaxPresenceAnnuelle::PreparerDiagnosticSpecial(const TypeCoordGrille& ACoord,
                                                               const TypeDomaine& ADomaine) {
  FDiagSpecial.InitPourRessource(_DMaxJoursAnnuelsRessource, FRessource, ADomaine);
  FCoordDiagSpecial = ACoord;
}

std::unique_ptr<TEvaluateurDomaine> TContrainteMaxPresenceAnnuelle::GetEvaluateurDomaine() {
  return std::make_unique<TEvaluateurDomaineMaxPresenceAnnuelle>(*this);
}

void TEvaluateurDomaineMaxPresenceAnnuelle::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine&) {
  FCoord = ACoord;
  FSemainesRefusees.Vider();
  FToutRefuse = true;
}

TypeAcceptationSemaine TEvaluateurDomaineMaxPresenceAnnuelle::AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                                                              const TypeDomaine& ADomaineSupp) {
  TypeDomaine d = ADomaineSupp;
  d.AjouterSemaine(ASemaine);
  if (FContrainte.PresenceAcceptable(FCoord, AAvecDomaineResidu, d)) {
    FToutRefuse = false;
    return TypeAcceptationSemaine::cSemaineAcceptee;
  }
  FSemainesRefusees.AjouterSemaine(ASemaine);
  return TypeAcceptationSemaine::cSemaineRefusee;
}

void TEvaluateurDomaineMaxPresenceAnnuelle::CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) {
  const TypeDomaine d = ADomaineTeste * FSemainesRefusees;
  if (FToutRefuse && !d.EstVide()) FContrainte.PreparerDiagnosticSpecial(FCoord, d);
}

TypeListeContraintes TMetaContrainteMaxPresenceAnnuelle::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees()) {
    auto* ressource = static_cast<TRessourceEvalueeZK*>(r);
    if (ressource->FContenu.Genre != Professeur || ressource->FContenu.JoursParAnMaximum <= 0) continue;
    r->AjouterDependanceCousinage(TypeDependanceCousinage::cHorsDomaine);
    r->AjouterDependanceCousinage(TypeDependanceCousinage::cHorsDomaineSelf);
    AjouterContrainte(liste, std::make_unique<TContrainteMaxPresenceAnnuelle>(&AContexte, ressource,
                                                                              ressource->FContenu.JoursParAnMaximum));
  }
  return liste;
}

}  // namespace korvo
