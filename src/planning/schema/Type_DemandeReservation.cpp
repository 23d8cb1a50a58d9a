#include "planning/schema/Type_DemandeReservation.h"

#include <boost/describe/enum_to_string.hpp>

namespace korvo {

namespace {

template <class E>
std::string NomValeur(uint8_t AValeur) {
  const char* nom = boost::describe::enum_to_string(static_cast<E>(AValeur), nullptr);
  return nom ? nom : "";
}

}  // namespace

std::string NomDemandeurDemandeReservation(uint8_t AValeur) {
  return NomValeur<TypeDemandeurDemandeReservation>(AValeur);
}
std::string NomEtatDemandeReservation(uint8_t AValeur) { return NomValeur<TypeEtatDemandeReservation>(AValeur); }
std::string NomEtatLorsDemande(uint8_t AValeur) { return NomValeur<TypeEtatLorsDemande>(AValeur); }
std::string NomEtatRessourceDemande(uint8_t AValeur) { return NomValeur<TypeEtatRessourceDemande>(AValeur); }

}  // namespace korvo
