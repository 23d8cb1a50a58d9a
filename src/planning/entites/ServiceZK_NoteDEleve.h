// IServiceNoteDEleve: the marks of the students in the graded assignments (one per student and assignment), and its
// accessors.
#pragma once

#include <cstdint>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceNoteDEleve : public virtual IInterface {
  KORVO_INTERFACE(IServiceNoteDEleve, "{E8DB0E4D-215E-46CC-8063-CD37CDC96FEC}")
 public:
  // ANote: a grade, or one of the special codes. A second mark of the student in the assignment is refused.
  // AMAJDevoir (and AAvecMAJDevoir below): accepted, the assignment is left as it is.
  virtual void Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, bool AMAJDevoir,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote, bool AMAJDevoir) = 0;
  // In the caller's transaction.
  virtual void Supprimer(uint32_t ANumeroNoteDEleve, bool AAvecMAJDevoir) = 0;

 protected:
  ~IServiceNoteDEleve() = default;
};
KORVO_INVOCABLE(IServiceNoteDEleve, (Creer, ANote, ANumeroEleve, ANumeroDevoir, AMAJDevoir, out ANumeroCree),
                (ModifierValeur, ANumeroNoteDEleve, ANote, AMAJDevoir), (Supprimer, ANumeroNoteDEleve, AAvecMAJDevoir));

inline TRef<IServiceNoteDEleve> ServiceNoteDEleve(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceNoteDEleve>();
}
inline TRef<IServiceNoteDEleve> ServiceNoteDEleve(TBaseXi& ABase) { return ServiceDeBase<IServiceNoteDEleve>(ABase); }

}  // namespace korvo
