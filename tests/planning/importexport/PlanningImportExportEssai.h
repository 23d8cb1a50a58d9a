// A served planning base (PlanningServiEssai) for the import/export tests, made the base in use.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "BaseServicesEssai.h"
#include "DroitsProfilEssai.h"
#include "PlanningServiEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo::tests {

class PlanningServi : public PlanningServiEssai {
 protected:
  PlanningServi() {
    InitialiserPlanningImportExport();
    EnCours = std::make_unique<TBaseEnCours>(*Xi);
  }
  ~PlanningServi() override { EnCours.reset(); }

  // The work in one transaction of the base, as an imported line runs.
  template <class F>
  auto Ligne(F&& AAppel) {
    decltype(AAppel()) resultat{};
    AppelEnTransaction(*Xi, [&] { resultat = AAppel(); });
    return resultat;
  }

  std::unique_ptr<TBaseEnCours> EnCours;
};

}  // namespace korvo::tests
