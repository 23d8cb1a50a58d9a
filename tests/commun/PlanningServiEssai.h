// A planning base served as a data server holds it: a stored base in a temporary folder, its local-service registry
// (every service, the annex-data manager) attached to it, and a user base whose users the test connects
// (DroitsProfil). Calls in the process go to the service objects. The base is empty, or a generated planning.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "BaseServicesEssai.h"
#include "DroitsProfilEssai.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {

class PlanningServiEssai : public DroitsProfil {
 protected:
  PlanningServiEssai() : PlanningServiEssai(nullptr) {}
  // The base generated from that profile (over its initial rows) before its file is created.
  explicit PlanningServiEssai(const TProfilPlanning& AProfil) : PlanningServiEssai(&AProfil) {}
  ~PlanningServiEssai() override {
    Net->SetListeProxies(nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste->Vider();
  }

  std::unique_ptr<TBaseXiZK> Xi;
  std::unique_ptr<TNetBaseZK> Net;
  std::unique_ptr<TProxiesServicesLocauxZK> Liste;
  // Null for a generated base (its default subject is already there).
  std::unique_ptr<TConstructeurPlanning> P;

 private:
  explicit PlanningServiEssai(const TProfilPlanning* AProfil) {
    InitialiserRequetesPlanning();
    Xi = TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>());
    Net = std::make_unique<TNetBaseZK>(Xi.get());
    if (AProfil) {
      Xi->CreerArticlesInitiaux(nullptr, false);
      GenererPlanning(*Xi, *AProfil);
    }
    EXPECT_FALSE(Net->Creer((dossier / "Lycee.zek").string()));
    // Served: its committed changes are written to its file; its calls are the list's.
    Net->SetEstClientServeur(true);
    Liste = std::make_unique<TProxiesServicesLocauxZK>(
        Xi.get(), Net.get(), TRef<ISourceUtilisateurs>(CreerRef<TSourceUtilisateursBaseUTI>(base.Xi.get())));
    TSetupBaseXi::SetListeProxies(Xi.get(), Liste.get());
    Net->SetListeProxies(Liste.get());
    if (!AProfil) AppelEnTransaction(*Xi, [&] { P = std::make_unique<TConstructeurPlanning>(*Xi); });
  }
};

}  // namespace korvo::tests
