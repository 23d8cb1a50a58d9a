// The room service of a planning base: the 61 operations of the resource service, then the creation of a room, the
// number of rooms, the site, membership of room groups and bookability (wire methods 64 to 71). A room group is a
// room whose NombreSalles is above 1, holding its rooms through room-to-room resource relations. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/I_ServicesCours.h"
#include "planning/services/GuidsServices.h"

namespace korvo {

class IServiceSalle : public virtual IServiceRessource {
  KORVO_INTERFACE(IServiceSalle, guids::IServiceSalle)
 public:
  // A single room, grey, of that capacity (CreerRessource).
  virtual void Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierNBSalleDuTableau(const TTableau& ATableauRessources, int32_t ANbSalle,
                                                                 TypeOptionOperationTableau AOption) = 0;
  // ANombreSalles ≤ 0 is refused; above 1 the room becomes a group (its logisticians detached first).
  virtual void ModifierNombreSalles(uint32_t ANumeroRessource, int32_t ANombreSalles) = 0;
  // Also each room of a group; a room already on the site changes nothing.
  virtual void ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierSiteDuTableau(const TTableau& ATableauRessources, uint32_t ANumeroSite,
                                                              TypeOptionOperationTableau AOption) = 0;
  // All or nothing: each room detached from its group, then (ANumeroGroupe non-zero) put into that group.
  virtual void ModifierGroupeDeSalleDuTableau(const TTableau& ATableauSalles, uint32_t ANumeroGroupe,
                                              TypeOptionOperationTableau AOption) = 0;
  // The rooms of a room group set free of it; its NombreSalles stays.
  virtual void DissocierLesSallesDuGroupe(uint32_t ANumeroRessource) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierAccessibleALaReservationTableau(const TTableau& ATableauRessources,
                                                                                bool AAccessible,
                                                                                TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceSalle() = default;
};
// 69 methods: more than one variadic list holds, so the two lists are joined as sequences.
KORVO_DETAIL_INVOCABLE(IServiceSalle,
                       BOOST_PP_VARIADIC_TO_SEQ(KORVO_METHODES_SERVICE_RESSOURCE) BOOST_PP_VARIADIC_TO_SEQ(
                           (Creer, ACode, ANom, AEffectif, out ANumeroCree),
                           (ModifierNBSalleDuTableau, ATableauRessources, ANbSalle, AOption),
                           (ModifierNombreSalles, ANumeroRessource, ANombreSalles),
                           (ModifierSite, ANumeroRessource, ANumeroSite),
                           (ModifierSiteDuTableau, ATableauRessources, ANumeroSite, AOption),
                           (ModifierGroupeDeSalleDuTableau, ATableauSalles, ANumeroGroupe, AOption),
                           (DissocierLesSallesDuGroupe, ANumeroRessource),
                           (ModifierAccessibleALaReservationTableau, ATableauRessources, AAccessible, AOption)));

inline TRef<IServiceSalle> ServiceSalle(TBaseXi& ABase) { return ServiceDeBase<IServiceSalle>(ABase); }

}  // namespace korvo
