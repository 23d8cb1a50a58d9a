// The states of a room-booking request, of the place wanted when it was made and of a room asked for, with the
// names of their values (and of the requester kinds) as the SQL rows write them.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "serialisation/Valeurs/Type_DemandeurDemandeReservation.h"

namespace korvo {

enum TypeEtatDemandeReservation : uint8_t {
  tdrDemandeAttente,
  tdrDemandeAnnulee,
  tdrDemandeValidee,
  tdrDemandeRefusee
};
BOOST_DESCRIBE_ENUM(TypeEtatDemandeReservation, tdrDemandeAttente, tdrDemandeAnnulee, tdrDemandeValidee,
                    tdrDemandeRefusee)

enum TypeEtatLorsDemande : uint8_t { eld_Libre, eld_Problemes };
BOOST_DESCRIBE_ENUM(TypeEtatLorsDemande, eld_Libre, eld_Problemes)

enum TypeEtatRessourceDemande : uint8_t { erd_InitialLibre, erd_InitialProblemes, erd_Affectes };
BOOST_DESCRIBE_ENUM(TypeEtatRessourceDemande, erd_InitialLibre, erd_InitialProblemes, erd_Affectes)

// The identifier of the value ("ddrProfesseur", "tdrDemandeRefusee" ...); empty outside the enumeration.
std::string NomDemandeurDemandeReservation(uint8_t AValeur);
std::string NomEtatDemandeReservation(uint8_t AValeur);
std::string NomEtatLorsDemande(uint8_t AValeur);
std::string NomEtatRessourceDemande(uint8_t AValeur);

}  // namespace korvo
