// TypeDemandeurDemandeReservation: who made a reservation request, a teacher or a user.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

namespace korvo {

enum TypeDemandeurDemandeReservation : uint8_t { ddrProfesseur, ddrUtilisateur };
BOOST_DESCRIBE_ENUM(TypeDemandeurDemandeReservation, ddrProfesseur, ddrUtilisateur)

}  // namespace korvo
