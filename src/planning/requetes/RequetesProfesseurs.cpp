#include "planning/requetes/RequetesProfesseurs.h"

#include "planning/requetes/RequetesAuthentifiants.h"

namespace korvo {

uint32_t TRequetesProfesseurs::AuthentifiantNetDeProfesseur(uint32_t AProfesseur) const {
  return XiAuthentifiant->ChercherParIndividu(AProfesseur, GAut_Net, GConnex_Professeur);
}

uint32_t TRequetesProfesseurs::AuthentifiantCASDeProfesseur(uint32_t AProfesseur) const {
  return XiAuthentifiant->ChercherParIndividu(AProfesseur, GAut_CAS, GConnex_Professeur);
}

uint32_t TRequetesProfesseurs::ProfesseurDeLoginCAS(std::string_view ALogin) const {
  return IndividuDeLogin(*XiAuthentifiant, ALogin, GAut_CAS, GConnex_Professeur);
}

std::string TRequetesProfesseurs::MotDePasseProfesseur(uint32_t AProfesseur) const {
  return MotDePasseNetEnClair(*XiAuthentifiant, AProfesseur, GConnex_Professeur);
}

}  // namespace korvo
