// A served planning base for the import/export tests: a stored base in a temporary folder, its entity services
// composed (the local-service registry attached to it), made the base in use, and a user base whose users the
// test connects.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "BaseServicesEssai.h"
#include "DroitsProfilEssai.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {

class PlanningServi : public DroitsProfil {
 protected:
  PlanningServi() {
    InitialiserPlanningImportExport();
    Xi = TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>());
    Net = std::make_unique<TNetBaseZK>(Xi.get());
    EXPECT_FALSE(Net->Creer((dossier / "Lycee.zek").string()));
    Net->SetEstClientServeur(true);
    Liste = std::make_unique<TProxiesServicesLocauxZK>(
        Xi.get(), Net.get(), TRef<ISourceUtilisateurs>(CreerRef<TSourceUtilisateursBaseUTI>(base.Xi.get())));
    TSetupBaseXi::SetListeProxies(Xi.get(), Liste.get());
    Net->SetListeProxies(Liste.get());
    EnCours = std::make_unique<TBaseEnCours>(*Xi);
    AppelEnTransaction(*Xi, [&] { P = std::make_unique<TConstructeurPlanning>(*Xi); });
  }
  ~PlanningServi() override {
    EnCours.reset();
    Net->SetListeProxies(nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste->Vider();
  }

  std::unique_ptr<TBaseXiZK> Xi;
  std::unique_ptr<TNetBaseZK> Net;
  std::unique_ptr<TProxiesServicesLocauxZK> Liste;
  std::unique_ptr<TBaseEnCours> EnCours;
  std::unique_ptr<TConstructeurPlanning> P;
};

}  // namespace korvo::tests
