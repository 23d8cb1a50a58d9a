// A constraint on a threshold: per start place of the evaluation grid, the fixed cousins of a resource add up a
// quantity (hours, course counts) with the details of who contributed; a place is reported for the weeks in which
// the sum is over the threshold, naming each contributing course with its contribution.
//
// Main thread only: built and asked inside an evaluation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "planning/placement/CalContrainte.h"
#include "planning/placement/CalCumul.h"

namespace korvo {

class TContrainteSeuilStd : public TContrainteCousins {
  KORVO_CLASSE(TContrainteSeuilStd, TContrainteCousins)
 public:
  using TContrainteCousins::TContrainteCousins;
  ~TContrainteSeuilStd() override;

  // The diagnosis names the contributions of the cumuls, not the cousinages per place.
  bool GarderGenantsParPlace() const override { return false; }
  // A new cumul over the evaluation grid, with details; the threshold read once.
  void Initialiser() override;
  // The default acceptance, and the cousin's zone holds a place.
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
  // Kept for Finaliser.
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  // At every place of each cousin's zone, in the order the cousins came: registered, and its contribution added over
  // the weeks registered. False when no cousin contributed anywhere.
  bool Finaliser() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

  // Adds the cousin's contribution at ACoord. Where cousins take whole days, Finaliser builds most places from the
  // day's cumul instead, as if this had been called for each cousin.
  virtual void ContribuerPlace(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, TCousinage& ACousinage);
  // The places a cousin adds to: its day within the evaluation grid (empty when the grid lacks that day).
  virtual TypeGrille GetZoneCousin(const TCousinage& ACousinage) const;
  // The cousin's duration.
  virtual int32_t GetContribution(const TCousinage& ACousinage) const { return ACousinage.DureeCousin; }
  // The largest sum allowed without the evaluated course; a negative one counts as 0.
  virtual int32_t GetSeuil() const = 0;
  virtual TypeSymptome GetSymptome() const = 0;

  int32_t Seuil() const { return FSeuil; }
  const TCumulParPlace* CumulParPlace() const { return FCumulParPlace.get(); }

 protected:
  // The whole evaluation grid: the zone of the weekly members.
  TypeGrille ZoneSemaine() const { return FContexte->GrilleEval(); }

  int32_t FSeuil = 0;
  std::unique_ptr<TCumulParPlace> FCumulParPlace;

 private:
  std::vector<TCousinage*> FCousinsFixes;
};

}  // namespace korvo
