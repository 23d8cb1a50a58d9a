#include "planning/requetes/RequetesVisuPersonnel.h"

#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"
#include "planning/requetes/RequetesPersonnel.h"
#include "planning/schema/TableZK_Authentifiant.h"

namespace korvo {

std::string TRequetesVisuPersonnel::FormaterNomUtilisateur(const TypeUtilisateur& AUtilisateur, TypeFormeNom AForme) {
  return FormaterNomSelonForme(AUtilisateur.Civilite, AUtilisateur.Nom, AUtilisateur.Prenom, AForme);
}

std::string TRequetesVisuPersonnel::Login(uint32_t AAuthentifiant) const {
  const TypeAuthentifiant* a = XiAuthentifiant->Contenu(AAuthentifiant);
  return a ? a->Login.ValeurEnClair() : std::string();
}

std::string TRequetesVisuPersonnel::LoginCAS(uint32_t APersonnel) const {
  return Login(RequetesPersonnel->AuthentifiantCASDePersonnel(APersonnel));
}

std::string TRequetesVisuPersonnel::LoginNet(uint32_t APersonnel) const {
  return Login(RequetesPersonnel->ChercherAuthentifiants(APersonnel));
}

}  // namespace korvo
