#include "planning/requetes/RequetesPersonnel.h"

#include "planning/schema/TableZK_Authentifiant.h"

namespace korvo {

uint32_t TRequetesPersonnel::ChercherAuthentifiants(uint32_t APersonnel) const {
  return XiAuthentifiant->ChercherParIndividu(APersonnel, GAut_Net, GConnex_Personnel);
}

uint32_t TRequetesPersonnel::AuthentifiantCASDePersonnel(uint32_t APersonnel) const {
  return XiAuthentifiant->ChercherParIndividu(APersonnel, GAut_CAS, GConnex_Personnel);
}

}  // namespace korvo
