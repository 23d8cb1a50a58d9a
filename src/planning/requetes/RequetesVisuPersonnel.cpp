#include "planning/requetes/RequetesVisuPersonnel.h"

#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"
#include "planning/requetes/RequetesPersonnel.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Personnel.h"

namespace korvo {

std::string TRequetesVisuPersonnel::FormaterNomUtilisateur(const TypeUtilisateur& AUtilisateur, TypeFormeNom AForme) {
  return FormaterNomSelonForme(AUtilisateur.Civilite, AUtilisateur.Nom, AUtilisateur.Prenom, AForme);
}

std::string TRequetesVisuPersonnel::Login(uint32_t AAuthentifiant) const {
  return LoginEnClair(*XiAuthentifiant, AAuthentifiant);
}

std::string TRequetesVisuPersonnel::LoginCAS(uint32_t APersonnel) const {
  return Login(RequetesPersonnel->AuthentifiantCASDePersonnel(APersonnel));
}

std::string TRequetesVisuPersonnel::LoginNet(uint32_t APersonnel) const {
  return Login(RequetesPersonnel->ChercherAuthentifiants(APersonnel));
}

bool TRequetesVisuPersonnel::LireIndividu(uint32_t APersonnel, TypeIndividuAffiche& AIndividu) const {
  const TypePersonnel* personnel = XiPersonnel->Contenu(APersonnel);
  if (!personnel) return false;
  Remplir(AIndividu, personnel->NumeroCivilite, personnel->Nom, personnel->Prenoms, nullptr);
  if (personnel->Genre != GP_CopieUtilisateur) return true;
  const TypeCopieUtilisateur* copie = XiCopieUtilisateur->Contenu(personnel->NoTableExterne);
  if (!copie) return true;
  AIndividu.Civilite.clear();
  AIndividu.Nom = copie->Nom;
  AIndividu.Prenom = copie->Prenom;
  if (const TypeUtilisateur* utilisateur = UtilisateurDeCopie(*copie, BaseUtilisateurs)) {
    AIndividu.Civilite = utilisateur->Civilite;
    AIndividu.Nom = utilisateur->Nom;
    AIndividu.Prenom = utilisateur->Prenom;
  }
  return true;
}

}  // namespace korvo
