// The half-board constraint: a resource of a half-board kind needs, inside the lunch period of every day it works,
// a free stretch long enough for one lunch service, before or after the course, between its fixed courses.
//
// Main thread only: built and asked inside an evaluation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "planning/evaluation/CousinageZK.h"
#include "planning/placement/CalContrainte.h"
#include "planning/placement/CalOccupationDP.h"

namespace korvo {

class TBaseXiZK;

class TContrainteDemiPension : public TContrainteCousins {
  KORVO_CLASSE(TContrainteDemiPension, TContrainteCousins)
 public:
  TContrainteDemiPension(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource);
  ~TContrainteDemiPension() override;

  // Reads the period and the service, and the start places that touch it; false when there is none or when the
  // course leaves no room for a service around the period.
  bool Applicable();
  // False at once when not Applicable.
  bool Appliquer() override;
  // The free stretches of each place with no fixed course in the way.
  void Initialiser() override;
  // The default acceptance for the same day, the cousin overlapping the period on a day of the start places.
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
  // Kept until Finaliser.
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  // Shortens the stretches of the places before and after each fixed cousin: the stretches after the cousins in
  // order of their starts, those before in reverse order of their ends, so that each cousin reads the stretch
  // beyond it with every cousin further out already counted.
  bool Finaliser() override;
  // The weeks of the resource with no room for the service on either side.
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

  const TypeGrille& GrilleDP() const { return FGrilleDP; }
  const TOccupationDP* OccupationDP() const { return FOccupationDP.get(); }

 private:
  TypeDomaine DomaineRessource() const;
  void RaccourcirApres(const TCousinage& ACousinage);
  void RaccourcirAvant(const TCousinage& ACousinage);
  TypeHoraire PremierDebut() const;

  TypeHoraire FDebutDemiPension = 0;
  TypeHoraire FFinDemiPension = 0;
  TypeHoraire FDureeService = 0;
  TypeGrille FGrilleDP;
  std::unique_ptr<TOccupationDP> FOccupationDP;
  std::vector<const TCousinage*> FCousinsFixes;
};

// One per evaluated resource of a half-board kind, when the half-board is on and its period not empty.
class TMetaContrainteDemiPension : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteDemiPension, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

// The half-board applies to the resource's kind: on, a period not empty, the kind among its kinds.
bool DemiPensionConcerne(const TBaseXiZK& ABase, TypeGenreRessource AGenre);

}  // namespace korvo
