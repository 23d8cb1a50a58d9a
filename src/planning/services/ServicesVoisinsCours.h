// The services of other entities that the deletion of a course calls, reached through the base's proxy list
// (ServiceDeBase); the roll-call service's interface is whole, the others declare only the operations called. Each
// changes the base in the caller's transaction and may raise. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// The roll calls (the record of attendance taken for a course in a week), whole.
class IServiceAppel : public virtual IInterface {
  KORVO_INTERFACE(IServiceAppel, "{D6BCE6A2-716C-4943-A2BA-90752AF622E5}")
 public:
  // A roll call made after AAppel (its identifier ignored); its course must exist.
  virtual void CreerSurModele(TypeAppel& AAppel, uint32_t& ANumeroCree) = 0;
  virtual void Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) = 0;
  virtual void Supprimer(uint32_t ANumeroAppel) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAppels,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceAppel() = default;
};
KORVO_INVOCABLE(IServiceAppel, (CreerSurModele, AAppel, out ANumeroCree),
                (Creer, ANumeroCours, ASemaine, out ANumeroCree), (Supprimer, ANumeroAppel),
                (SupprimerTableau, ATableauAppels, AOption));

inline TRef<IServiceAppel> ServiceAppel(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceAppel>();
}
inline TRef<IServiceAppel> ServiceAppel(TBaseXi& ABase) { return ServiceDeBase<IServiceAppel>(ABase); }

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
