// The product's occupation and calendar constraints: the occupation of a resource by the fixed courses in the way
// (TContrainteSuperpositionCours), public holidays (TContrainteJourFerie) and the pauses a course must not straddle
// (TContrainteRecreation), with their generators.
//
// Main thread only: they are built and asked inside an evaluation.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "planning/evaluation/CousinageZK.h"
#include "planning/placement/CalContrainte.h"
#include "planning/placement/CalDiagnostic.h"

namespace korvo {

// A resource occupied by its fixed cousins: every start place where the course would overlap one is blocked, with
// the cousin as a direct obstruction, for all its weeks of that day.
class TContrainteSuperposition : public TContrainteCousins {
  KORVO_CLASSE(TContrainteSuperposition, TContrainteCousins)
 public:
  TContrainteSuperposition(TContexteEval* AContexte, TRessourceEvaluee* ARessource)
      : TContrainteCousins(AContexte, ARessource, true) {}
  bool AvecSurDiagnostic() const override { return true; }
  TypeDependancesCousinages DependancesGerees() const override { return {TypeDependanceCousinage::cFixe}; }
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  virtual TypeSymptome GetSymptomeCousin(const TCousinage& ACousinage) const = 0;
};

// The symptom by the cousin's state: imposed, always placed, protected, or an ordinary overlap.
class TContrainteSuperpositionCours : public TContrainteSuperposition {
  KORVO_CLASSE(TContrainteSuperpositionCours, TContrainteSuperposition)
 public:
  using TContrainteSuperposition::TContrainteSuperposition;
  TypeSymptome GetSymptomeCousin(const TCousinage& ACousinage) const override;
};

// One per evaluated resource counted by superposition.
class TMetaContrainteSuperposition : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteSuperposition, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

// The evaluated weeks in which a weekday is a public holiday.
class TContrainteJourFerie : public TContrainte {
  KORVO_CLASSE(TContrainteJourFerie, TContrainte)
 public:
  using TypeDomaineParJour = std::array<TypeDomaine, 7>;
  using TContrainte::TContrainte;
  // Every date of every holiday, counted from the year's first date, on an evaluated week and a working day of
  // the grid; false when none is.
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  const TypeDomaineParJour& DomaineOuFerie() const { return FDomaineOuFerie; }

 private:
  TypeDomaineParJour FDomaineOuFerie;
};

class TMetaContrainteJourFerie : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteJourFerie, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

// A course that respects the pauses must not run over an active pause slot it started before.
class TContrainteRecreation : public TContrainte {
  KORVO_CLASSE(TContrainteRecreation, TContrainte)
 public:
  using TContrainte::TContrainte;
  // The slots of the active pauses, in pause order; false when none is active.
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

 private:
  std::vector<TypeHoraire> FRecres;
};

// One for a course that respects the pauses.
class TMetaContrainteRecreation : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteRecreation, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

}  // namespace korvo
