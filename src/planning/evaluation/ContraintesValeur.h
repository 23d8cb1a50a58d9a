// The constraints that only add to place values, when the master evaluates them: the attraction between the parts
// of one partition (TContrainteSuperposerTD) and the quality of a resource's day (TContrainteValeurPlace).
//
// Main thread only: built and asked inside an evaluation.
#pragma once

#include <cstdint>
#include <memory>

#include "planning/evaluation/CousinageZK.h"
#include "planning/evaluation/EvalRess.h"
#include "planning/placement/CalContrainte.h"
#include "planning/placement/CalParPlace.h"

namespace korvo {

// A part is drawn to the places where the other parts of its partition have courses of the same duration.
class TContrainteSuperposerTD : public TContrainte {
  KORVO_CLASSE(TContrainteSuperposerTD, TContrainte)
 public:
  TContrainteSuperposerTD(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource);
  ~TContrainteSuperposerTD() override;
  // The placements of the sibling parts' courses per place; false when there is none.
  bool Appliquer() override;
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) override;

 private:
  TRessourceEvalueeZK* FRessource;
  uint32_t FNumeroRelation;
  std::unique_ptr<TIntegerParSemaineParPlace> FCumulCousinsAttracteurs;
};

class TMetaContrainteSuperposerTD : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteSuperposerTD, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

// The quality of the resource's day at each place and week, from its unavailabilities and its fixed courses.
class TContrainteValeurPlace : public TContrainteCousins {
  KORVO_CLASSE(TContrainteValeurPlace, TContrainteCousins)
 public:
  TContrainteValeurPlace(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource);
  ~TContrainteValeurPlace() override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}
  void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeurCible) override;
  const TEvalRess& EvalRess() const { return *FEvalRess; }

 private:
  std::unique_ptr<TEvalRess> FEvalRess;
};

class TMetaContrainteValeurPlace : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteValeurPlace, TMetaContrainte)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

}  // namespace korvo
