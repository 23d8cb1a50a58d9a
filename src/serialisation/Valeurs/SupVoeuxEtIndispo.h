// TVoeuxEtIndispoCours and TVoeuxEtIndispoRessource: place selections filled from the availability records of
// courses and of resources: colour 1 shows availabilities (GRDisponibilite), colour 2 wishes (GRVoeu).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "serialisation/Valeurs/I_Disponibilites.h"
#include "serialisation/Valeurs/I_RequetesPlanning.h"
#include "serialisation/Valeurs/SupSelectionPlace.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"

namespace korvo {

class TVoeuxEtIndispoCours : public TVoeuxEtIndispo {
 public:
  // The queries and the table are not owned.
  TVoeuxEtIndispoCours(const IParametresTemps* AParametresTemps, const IRequetesCours* ARequetesCours,
                       const IXiDisponibiliteCours* AXiDisponibiliteCours);
  void Assign(const TSelectionPlace& AVoeuxEtIndispo) override;
  std::unique_ptr<TSelectionPlace> Cloner() const override;
  // One table per course from its records (the first course replaces the cells, the others merge); the week
  // set then becomes the whole year (ADomaine is not used).
  void RemplirVoeuxIndispoCours(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);

 private:
  const IRequetesCours* FRequetesCours;
  const IXiDisponibiliteCours* FXiDisponibiliteCours;
};

class TVoeuxEtIndispoRessource : public TVoeuxEtIndispo {
 public:
  TVoeuxEtIndispoRessource(const IParametresTemps* AParametresTemps, const IRequetesRessources* ARequetesRessources,
                           const IXiDisponibiliteRessource* AXiDisponibiliteRessource);
  void Assign(const TSelectionPlace& AVoeuxEtIndispo) override;
  std::unique_ptr<TSelectionPlace> Cloner() const override;
  // One table per resource over the weeks of ADomaine, up to the first resource without number; a kind without
  // availabilities (pupil, parent, staff, subject, partition, invalid) ends the filling. The week set becomes
  // ADomaine.
  void RemplirVoeuxIndispoRessources(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine);

 private:
  const IRequetesRessources* FRequetesRessources;
  const IXiDisponibiliteRessource* FXiDisponibiliteRessource;
};

}  // namespace korvo
