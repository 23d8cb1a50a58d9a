// The services of other entities that the deletion of a course calls, reached through the base's proxy list
// (ServiceDeBase). Only the operations called are declared here; each changes the base in the caller's
// transaction and may raise. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "serialisation/Resultat.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class IServiceAppel : public virtual IInterface {
  KORVO_INTERFACE(IServiceAppel, "{D6BCE6A2-716C-4943-A2BA-90752AF622E5}")
 public:
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAppels,
                                                         TypeOptionOperationTableau AOption) = 0;
  virtual void Supprimer(uint32_t ANumeroAppel) = 0;

 protected:
  ~IServiceAppel() = default;
};

class IServiceAnnulationCours : public virtual IInterface {
  KORVO_INTERFACE(IServiceAnnulationCours, "{AF93A5AB-E19B-4D96-BC15-DC98FAA87924}")
 public:
  // The cancelled lesson no longer names its course.
  virtual void SupprimerLienCours(uint32_t ANumeroAnnulationCours) = 0;
  // The cancellation taken away on the weeks (the cancelled lesson keeps its other weeks).
  virtual void Supprimer(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaine) = 0;

 protected:
  ~IServiceAnnulationCours() = default;
};

}  // namespace korvo
