// The group service of a planning base: the 61 operations of the resource service, then the creation of a group and
// the moves of its components (classes, TDs, options) in and out of it, the group's courses and grading services
// kept in step (wire methods 64 to 67). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"

namespace korvo {

class IServiceGroupe : public virtual IServiceRessource {
  KORVO_INTERFACE(IServiceGroupe, "{49E4D733-8DBF-4F74-802A-9A08FB2734DD}")
 public:
  // A new group resource; the course service names a grouping of a course's publics with it.
  virtual void Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur,
                     uint32_t& ANumeroCree) = 0;
  // A component that is not compatible with the group: TResultatBaseCreationImpossible; a wrong genre of either:
  // TResultatBaseContexteIncorrect.
  virtual void AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) = 0;
  // A wrong genre of either: TResultatBaseContexteIncorrect.
  virtual void SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) = 0;
  // Out of the first group, into the second, all or nothing.
  virtual void TransfererComposante(uint32_t ANumeroGroupeOrigine, uint32_t ANumeroComposante,
                                    uint32_t ANumeroGroupeDestinataire) = 0;

 protected:
  ~IServiceGroupe() = default;
};
KORVO_DETAIL_INVOCABLE(IServiceGroupe,
                       BOOST_PP_VARIADIC_TO_SEQ(KORVO_METHODES_SERVICE_RESSOURCE)
                           BOOST_PP_VARIADIC_TO_SEQ((Creer, ACode, ANom, AEffectif, ACouleur, out ANumeroCree),
                                                    (AjouterComposante, ANumeroRessource, ANumeroGroupe),
                                                    (SoustraireComposante, ANumeroRessource, ANumeroGroupe),
                                                    (TransfererComposante, ANumeroGroupeOrigine, ANumeroComposante,
                                                     ANumeroGroupeDestinataire)));

inline TRef<IServiceGroupe> ServiceGroupe(TBaseXi& ABase) { return ServiceDeBase<IServiceGroupe>(ABase); }

}  // namespace korvo
