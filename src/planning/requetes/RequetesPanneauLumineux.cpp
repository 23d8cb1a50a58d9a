#include "planning/requetes/RequetesPanneauLumineux.h"

#include "planning/requetes/RequetesAuthentifiants.h"

namespace korvo {

uint32_t TRequetesPanneauLumineux::AuthentifiantDePanneau(uint32_t APanneau) const {
  return XiAuthentifiant->ChercherParIndividu(APanneau, GAut_Net, GConnex_PanneauLumineux);
}

uint32_t TRequetesPanneauLumineux::PanneauDeLogin(std::string_view ALogin) const {
  return IndividuDeLogin(*XiAuthentifiant, ALogin, GAut_Net, GConnex_PanneauLumineux);
}

}  // namespace korvo
