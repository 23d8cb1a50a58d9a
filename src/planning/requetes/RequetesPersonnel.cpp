#include "planning/requetes/RequetesPersonnel.h"

#include "planning/requetes/RequetesAuthentifiants.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Personnel.h"

namespace korvo {

std::string LibelleEspaceZadadAva(uint8_t AEspace) {
  if (AEspace == EPN_Secretariat) return LireChaine(RequetesPersonnel_RS_EspaceSecretariat);
  if (AEspace == EPN_Appariteur) return LireChaine(RequetesPersonnel_RS_EspaceAppariteur);
  return {};
}

uint32_t TRequetesPersonnel::ChercherAuthentifiants(uint32_t APersonnel) const {
  return XiAuthentifiant->ChercherParIndividu(APersonnel, GAut_Net, GConnex_Personnel);
}

uint32_t TRequetesPersonnel::AuthentifiantCASDePersonnel(uint32_t APersonnel) const {
  return XiAuthentifiant->ChercherParIndividu(APersonnel, GAut_CAS, GConnex_Personnel);
}

uint32_t TRequetesPersonnel::PersonnelDeLoginNet(std::string_view ALogin) const {
  return IndividuDeLogin(*XiAuthentifiant, ALogin, GAut_Net, GConnex_Personnel);
}

uint32_t TRequetesPersonnel::PersonnelDeLoginCAS(std::string_view ALogin) const {
  return IndividuDeLogin(*XiAuthentifiant, ALogin, GAut_CAS, GConnex_Personnel);
}

std::string TRequetesPersonnel::MotDePassePersonnel(uint32_t APersonnel) const {
  const TypePersonnel* personnel = XiPersonnel->Contenu(APersonnel);
  if (!personnel || personnel->NoTableExterne != 0) return {};
  return MotDePasseNetEnClair(*XiAuthentifiant, APersonnel, GConnex_Personnel);
}

}  // namespace korvo
