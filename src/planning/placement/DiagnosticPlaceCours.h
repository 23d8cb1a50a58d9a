// TDiagnosticPlaceCours: the diagnosis of a place for a course, which ranks a week by its symptoms from 0 (nothing
// wrong) to 4 (cannot be forced): 1 tolerated, 2 blocking but forcible, 3 public holiday.
#pragma once

#include "planning/placement/CalDiagnostic.h"

namespace korvo {

class TDiagnosticPlaceCours : public TDiagnosticPlace {
  KORVO_CLASSE(TDiagnosticPlaceCours, TDiagnosticPlace)
 public:
  static constexpr TypeCategorieSymptome CategorieRien = 0;
  static constexpr TypeCategorieSymptome CategorieToleree = 1;
  static constexpr TypeCategorieSymptome CategorieBloquante = 2;
  static constexpr TypeCategorieSymptome CategorieJourFerie = 3;
  static constexpr TypeCategorieSymptome CategorieNonForcee = 4;

  // A manual placement (asked by a user) cannot force a soft lock.
  TDiagnosticPlaceCours(const TypeDomaine& ADomaineDiagInitial, bool APourPlacementManuel)
      : TDiagnosticPlace(ADomaineDiagInitial), FPourPlacementManuel(APourPlacementManuel) {}

  TypeCategorieSymptome CategoriserSymptomes(TypeSymptomes ASymptomes) const override;
  TypeCategorieSymptome CategorieNonForcable() const override { return CategorieNonForcee; }
  bool PourPlacementManuel() const { return FPourPlacementManuel; }

 private:
  bool FPourPlacementManuel;
};

}  // namespace korvo
