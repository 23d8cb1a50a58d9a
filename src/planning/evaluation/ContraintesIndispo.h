// The unavailabilities and wishes of a course and of its resources (TContrainteIndispoZK): each retained range of
// places is referenced at every start place whose lesson would meet it, reported there as a symptom and valued by
// the number of slots the lesson shares with it.
//
// Main thread only: built and asked inside an evaluation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "planning/placement/CalContrainte.h"
#include "planning/placement/CalDiagnostic.h"
#include "planning/placement/CalParPlace.h"

namespace korvo {

// One retained range, inclusive in row order over days and slots, with the element it reports.
struct TypeIndispo {
  TypeCoordGrille CoordDebut;
  TypeCoordGrille CoordFin;
  TypeElementDiagnostic Diag;
};

class TContrainteIndispo : public TContrainteRessource {
  KORVO_CLASSE(TContrainteIndispo, TContrainteRessource)
 public:
  // ARessource none: the course's own.
  using TContrainteRessource::TContrainteRessource;

  // Loads the ranges; kept only when one is retained.
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) override;
  virtual void ChargerIndispos() = 0;

  int32_t NbIndispos() const { return static_cast<int32_t>(FIndispos.size()); }
  const TInfosParPlace* IndisposParPlace() const { return FIndisposParPlace.get(); }

 protected:
  // References the range at every start place of the evaluation grid whose lesson would meet it; retained when
  // one place is.
  void AjouterIndispo(const TypeIndispo& AIndispo);

 private:
  std::unique_ptr<TInfosParPlace> FIndisposParPlace;
  std::vector<TypeIndispo> FIndispos;
};

// From the course's availability records (those of its parent course) or the resource's.
class TContrainteIndispoZK : public TContrainteIndispo {
  KORVO_CLASSE(TContrainteIndispoZK, TContrainteIndispo)
 public:
  using TContrainteIndispo::TContrainteIndispo;
  void ChargerIndispos() override;
};

// One for the course, then one per evaluated resource.
class TMetaContrainteIndispo : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteIndispo, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

}  // namespace korvo
