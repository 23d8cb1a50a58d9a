#include "planning/requetes/RequetesAuthentifiants.h"

namespace korvo {

uint32_t IndividuDeLogin(TXiAuthentifiant& AXi, std::string_view ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                         TypeGenreConnexion AGenreConnexion) {
  TypeLoginChiffre login;
  login.Affecter(ALogin);
  const TypeAuthentifiant* a = AXi.Contenu(AXi.ChercherParLogin(login, AGenreAuthentifiant, AGenreConnexion));
  return a ? a->NumeroIndividu : 0;
}

std::string MotDePasseNetEnClair(TXiAuthentifiant& AXi, uint32_t AIndividu, TypeGenreConnexion AGenreConnexion) {
  const TypeAuthentifiant* a = AXi.Contenu(AXi.ChercherParIndividu(AIndividu, GAut_Net, AGenreConnexion));
  return a ? a->MotDePasse.ValeurEnClair() : std::string();
}

}  // namespace korvo
