// The fixture of the constraint tests: the evaluation planning, an evaluation of a course by some generators over
// weeks 1 to 10 of a grid of 22 slots a day, and the weeks a diagnosis gives a symptom at a start coordinate.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/EvaluateurCours.h"

namespace korvo::tests {

class TEssaiContraintes : public ::testing::Test {
 protected:
  std::unique_ptr<TEvaluation> Evaluer(const std::vector<TClasse>& AGenerateurs, uint32_t ACours, int32_t ANbJours = 5,
                                       bool AValeurs = false) {
    auto master = std::make_unique<TContexteMasterZK>(*p.Base, ANbJours, 22, TypeDomaine::Intervalle(1, 10));
    if (AValeurs) master->ActiverValeursPlaces(PonderationsCalculateurParDefaut);
    TEvaluateurCours evaluateur(AGenerateurs, false, false);
    return evaluateur.CreerEvaluation(ACours, std::move(master), 0, TypeDomaine());
  }
  // The weeks of the elements of ASymptome at ACoord, diagnosed over ADomaine (every evaluated week by default).
  static TypeDomaine Semaines(TEvaluation& AEval, const TypeCoordGrille& ACoord, TypeSymptome ASymptome,
                              const TypeDomaine* ADomaine = nullptr) {
    auto diag = AEval.CreerDiagnosticPlace();
    if (ADomaine)
      AEval.GetDiagnosticPlacePourDomaine(ACoord, *diag, *ADomaine);
    else
      AEval.GetDiagnosticPlace(ACoord, *diag, false);
    TypeDomaine d;
    for (const TypeElementDiagnostic& e : diag->TousElements())
      if (e.Symptome == ASymptome) d.AjouterDomaine(e.Domaine);
    return d;
  }
  // The resource's record changed by AChanger.
  template <class F>
  void ChangerRessource(uint32_t ARessource, F&& AChanger) {
    TypeRessource r = *p.Base->XiRessource->Contenu(ARessource);
    AChanger(r);
    p.Base->XiRessource->Modifier(ARessource, r);
  }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
};

}  // namespace korvo::tests
