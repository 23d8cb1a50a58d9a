// How a resource's courses sit on the slots of a day: the minimal spacing between two courses of a teacher, class
// or part (TContrainteEspacementCours) and the saturation of a room group (TContraintePicOccupation), with their
// generators.
//
// Main thread only: built and asked inside an evaluation.
#pragma once

#include <cstdint>
#include <memory>

#include "planning/evaluation/CousinageZK.h"
#include "planning/placement/CalContrainte.h"
#include "planning/placement/CalCumul.h"

namespace korvo {

// A course ending less than the spacing before a fixed course of the resource, or starting less than the spacing
// after one, is reported with that course.
class TContrainteEspacementCours : public TContrainteCousins {
  KORVO_CLASSE(TContrainteEspacementCours, TContrainteCousins)
 public:
  TContrainteEspacementCours(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource)
      : TContrainteCousins(AContexte, ARessource, true) {}
  TypeDependancesCousinages DependancesGerees() const override { return {TypeDependanceCousinage::cFixe}; }
  // The spacing of the teachers or of the classes, by the resource's kind.
  void Initialiser() override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
  TypeHoraire Espacement() const { return FEspacement; }

 private:
  TypeHoraire FEspacement = 0;
};

// One per teacher, class or part whose kind has a minimal spacing.
class TMetaContrainteEspacementCours : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteEspacementCours, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

// A room group holds as many courses at once as it has rooms: the fixed courses counted slot by slot, the courses
// moving with the evaluated one (itself included) on every slot.
class TContraintePicOccupation : public TContrainteCousins {
  KORVO_CLASSE(TContraintePicOccupation, TContrainteCousins)
 public:
  TContraintePicOccupation(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource);
  ~TContraintePicOccupation() override;

  bool EstPicOccupation() const override { return true; }
  bool AvecSurDiagnostic() const override { return true; }
  TypeDependancesCousinages DependancesGerees() const override {
    using enum TypeDependanceCousinage;
    return {cFixe, cSynchrone, cSynchroneSelf};
  }
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  void ContribuerCousinageSynchrone(TCousinage& ACousinage) override;
  // One element per run of slots of the course over the same saturated weeks.
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

 private:
  std::unique_ptr<TCumulParPlace> FOccupation;  // over the master grid, created on first use
  TCumuls FCumulsAux;                           // 0: the synchronous courses; 1: work area
  TCumul* FOccupationSynchrone;
};

// One per room group among the evaluated resources.
class TMetaContraintePicOccupation : public TMetaContrainte {
  KORVO_CLASSE(TMetaContraintePicOccupation, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

}  // namespace korvo
