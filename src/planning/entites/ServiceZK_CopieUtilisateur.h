// IServiceCopieUtilisateur: the planning base's copies of the user base's users, the hand-over of what a user owns
// to another, and its accessors.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class IServiceCopieUtilisateur : public virtual IInterface {
  KORVO_INTERFACE(IServiceCopieUtilisateur, "{0C3EA7A0-D00A-45BA-92CC-E4CEFE52C2F0}")
 public:
  // AOriginal: the user's number in the user base; the first name and the group copy keep the table's defaults.
  virtual void Creer(uint32_t AOriginal, const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual void ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const std::string& ANom,
                                const std::string& APrenom) = 0;
  // Refused (TResultatBaseAnnulationElementAffecteAAutreElement) while the copy owns an article or a course or a
  // booking request names it; otherwise its course and resource protections, its recipient entries and its staff
  // records go with it, all or nothing.
  virtual void Supprimer(uint32_t ANumeroCopieUtilisateur) = 0;
  // Every subject, resource, course, student, calendar, curriculum, family, course model and module owned by the
  // copy handed to ANumeroRemplacant through their services; all or nothing: TResultatBaseModificationImpossible
  // when a service refused an element or the copy still owns anything afterwards.
  virtual void TransfererLesDonneesProprietairesA(uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroRemplacant) = 0;

 protected:
  ~IServiceCopieUtilisateur() = default;
};
KORVO_INVOCABLE(IServiceCopieUtilisateur, (Creer, AOriginal, ANom, out ANumeroCree),
                (ModifierIdentite, ANumeroCopieUtilisateur, ANom, APrenom), (Supprimer, ANumeroCopieUtilisateur),
                (TransfererLesDonneesProprietairesA, ANumeroCopieUtilisateur, ANumeroRemplacant));

inline TRef<IServiceCopieUtilisateur> ServiceCopieUtilisateur(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceCopieUtilisateur>();
}
inline TRef<IServiceCopieUtilisateur> ServiceCopieUtilisateur(TBaseXi& ABase) {
  return ServiceDeBase<IServiceCopieUtilisateur>(ABase);
}

}  // namespace korvo
