#include "planning/evaluation/ContraintesOccupation.h"

#include <memory>

#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

// ---- Occupation ----

void TContrainteSuperposition::ContribuerCousinageFixe(TCousinage& ACousinage) {
  const TypeGrille touchees =
      FContexte->GrilleEval().PlageTouchee(ACousinage.CoordCousin, ACousinage.DureeCousin, FContexte->DureeEvaluee());
  for (const TypeCoordGrille& c : TIterateurGrille(touchees)) {
    FContexte->AjouterGenantDirect(c, ACousinage.NumeroCousin, ACousinage.DomaineCousinageMemeJour);
    AjouterGenantCousinage(c, ACousinage);
  }
}

void TContrainteSuperposition::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (!FContexte->GenantsDirects() || ADiagCible.DomaineDiag().EstVide() || !FGenantsParPlace) return;
  for (TInfoPlace* i = FGenantsParPlace->GetInfo(ACoord); i; i = i->FInfoSuivante) {
    const TCousinage& cousin = *CousinageDe(*i);
    if (i->Concerne(ADiagCible.DomaineDiag()) && !cousin.DomaineCousinageMemeJour.EstVide())
      ADiagCible.AjouterCousinageMemeJour(GetSymptomeCousin(cousin), cousin);
  }
}

TypeSymptome TContrainteSuperpositionCours::GetSymptomeCousin(const TCousinage& ACousinage) const {
  const auto& cousin = static_cast<const TCousinageZK&>(ACousinage);
  switch (cousin.FContenuCours.Etat) {
    case Impose:
      return _DOccupeVerrouille;
    case TjsPose:
      return _DOccupeVerrouilleSouple;
    default:
      return cousin.FCousinProtege ? _DOccupeProtege : _DOccupe;
  }
}

TypeListeContraintes TMetaContrainteSuperposition::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees())
    if (r->GetCategorie() == TypeCategorieCousinage::cParSuperposition)
      AjouterContrainte(liste, std::make_unique<TContrainteSuperpositionCours>(&AContexte, r));
  return liste;
}

// ---- Public holidays ----

bool TContrainteJourFerie::Appliquer() {
  FDomaineOuFerie = {};
  TBaseXiZK& base = ContexteEvalCours(FContexte).MasterZK().Base();
  const TDateTime premiere = base.ParametresTemps->GetPremiereDate();
  const int32_t joursOuvres = FContexte->GrilleMaster().FNbJours;
  bool ajout = false;
  for (uint32_t n : base.XiJourFerie->Numeros().Items()) {
    const TypeJourFerie* ferie = base.XiJourFerie->Contenu(n);
    if (!ferie) continue;
    for (int32_t d = ferie->DateDebut.Jour(); d <= ferie->DateFin.Jour(); ++d) {
      int32_t semaine = 0, jour = 0;
      TMethodesCalendrier::DateEnSemaineEtJour(TDateTime(d), premiere, semaine, jour);
      if (jour < 0 || jour >= joursOuvres || jour >= 7 || !FContexte->DomaineEvalue().Contient(semaine)) continue;
      FDomaineOuFerie[static_cast<size_t>(jour)].AjouterSemaine(semaine);
      ajout = true;
    }
  }
  return ajout;
}

void TContrainteJourFerie::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (ACoord.Jour < 0 || ACoord.Jour >= 7) return;
  const TypeDomaine w =
      FContexte->DomaineEvalue() * FDomaineOuFerie[static_cast<size_t>(ACoord.Jour)] * ADiagCible.DomaineDiag();
  if (w.EstVide()) return;
  TypeElementDiagnostic e;
  e.InitPourCours(_DJourFerie, w);
  ADiagCible.Ajouter(e);
}

TypeListeContraintes TMetaContrainteJourFerie::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  AjouterContrainte(liste, std::make_unique<TContrainteJourFerie>(&AContexte));
  return liste;
}

// ---- Pauses ----

bool TContrainteRecreation::Appliquer() {
  FRecres.clear();
  const TParametresDemiPension* dp = ContexteEvalCours(FContexte).MasterZK().Base().ParametresDemiPension;
  if (!dp) return false;
  for (int32_t p = 1; p <= 4; ++p)
    if (dp->GetPauseActive(static_cast<TypePause>(p))) FRecres.push_back(dp->GetPausePlace(static_cast<TypePause>(p)));
  return !FRecres.empty();
}

void TContrainteRecreation::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (ADiagCible.DomaineDiag().EstVide()) return;
  const int64_t fin = int64_t{ACoord.Horaire} + FContexte->DureeEvaluee() - 1;
  for (TypeHoraire r : FRecres)
    if (ACoord.Horaire < r && r <= fin) {
      TypeElementDiagnostic e;
      e.InitPourCours(_DPauses, ADiagCible.DomaineDiag());
      ADiagCible.Ajouter(e);
      return;
    }
}

TypeListeContraintes TMetaContrainteRecreation::GenererContraintes(TContexteEval& AContexte) {
  TypeListeContraintes liste;
  if (ContexteEvalCours(&AContexte).ContenuCoursEvalue().RespecterPauses)
    AjouterContrainte(liste, std::make_unique<TContrainteRecreation>(&AContexte));
  return liste;
}

}  // namespace korvo
