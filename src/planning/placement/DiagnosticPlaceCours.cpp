#include "planning/placement/DiagnosticPlaceCours.h"

namespace korvo {

namespace {
constexpr TypeSymptomes kNonForcables{_DOccupeVerrouille, _DOccupeProtege, _DGroupeSature};
constexpr TypeSymptomes kBloquants{_DOccupe,
                                   _DOccupeVerrouille,
                                   _DOccupeVerrouilleSouple,
                                   _DOccupeProtege,
                                   _DGroupeSature,
                                   _DEspacementCours,
                                   _DIndispoRessource,
                                   _DDemiPension,
                                   _DHorsGrille,
                                   _DSitesHeureTransition,
                                   _DSitesDureeTrajet,
                                   _DSitesNbTransitions,
                                   _DSitesInterdiction,
                                   _DSitesIncoherence};
constexpr TypeSymptomes kToleres{_DIndispoCours,
                                 _DMatieresIncompatibles,
                                 _DMaxHeureJourMatiere,
                                 _DMaxHeureHebdoMatiere,
                                 _DMaxHeureJourRessource,
                                 _DMaxHeureHebdoRessource,
                                 _DMaxJoursAnnuelsRessource,
                                 _DMaxJoursTravailles,
                                 _DMaxDemiJoursTravailles,
                                 _DPauses};
}  // namespace

TypeCategorieSymptome TDiagnosticPlaceCours::CategoriserSymptomes(TypeSymptomes ASymptomes) const {
  if (ASymptomes.ContientUnDe(kNonForcables) || (FPourPlacementManuel && ASymptomes.Contient(_DOccupeVerrouilleSouple)))
    return CategorieNonForcee;
  if (ASymptomes.Contient(_DJourFerie)) return CategorieJourFerie;
  if (ASymptomes.ContientUnDe(kBloquants)) return CategorieBloquante;
  if (ASymptomes.ContientUnDe(kToleres)) return CategorieToleree;
  return CategorieRien;
}

}  // namespace korvo
