// The services of other entities that the deletion of a course calls, reached through the base's proxy list
// (ServiceDeBase); the roll-call and cancelled-lesson services' interfaces are whole. Each changes the base in the
// caller's transaction and may raise. Main thread only.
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

// The whole cancelled-lesson service, in the order of the wire (methods 3 to 7): the reason changed (nothing written
// when it is the same), the link to the course cut, and the cancellation taken off the given weeks, never the
// locked ones (deleted with its resource relations when no week is left).
class IServiceAnnulationCours : public virtual IInterface {
  KORVO_INTERFACE(IServiceAnnulationCours, "{AF93A5AB-E19B-4D96-BC15-DC98FAA87924}")
 public:
  virtual void ModifierMotif(uint32_t ANumeroAnnulationCours, uint32_t ANumeroMotif) = 0;
  // The cancelled lesson no longer names its course.
  virtual void SupprimerLienCours(uint32_t ANumeroAnnulationCours) = 0;
  // Failures are journaled, not answered; under OOT_AnnulerSiErreur the first one raises the batch result.
  virtual void ModifierMotifTableau(const std::vector<uint32_t>& ATableauAnnulations, uint32_t ANumeroMotif,
                                    TypeOptionOperationTableau AOption) = 0;
  // The cancellation taken away on the weeks (the cancelled lesson keeps its other weeks).
  virtual void Supprimer(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaine) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAnnulations,
                                                         const TypeDomaine& ADomaine,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceAnnulationCours() = default;
};
KORVO_INVOCABLE(IServiceAnnulationCours, (ModifierMotif, ANumeroAnnulationCours, ANumeroMotif),
                (SupprimerLienCours, ANumeroAnnulationCours),
                (ModifierMotifTableau, ATableauAnnulations, ANumeroMotif, AOption),
                (Supprimer, ANumeroAnnulationCours, ADomaine),
                (SupprimerTableau, ATableauAnnulations, ADomaine, AOption));

inline TRef<IServiceAnnulationCours> ServiceAnnulationCours(const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceAnnulationCours>();
}
inline TRef<IServiceAnnulationCours> ServiceAnnulationCours(TBaseXi& ABase) {
  return ServiceDeBase<IServiceAnnulationCours>(ABase);
}

}  // namespace korvo
