#include "planning/schema/TableZK_SMSEnvoye.h"

namespace korvo {

TXiSMSEnvoye::~TXiSMSEnvoye() = default;

std::vector<uint32_t> TXiSMSEnvoye::ChercherParDestinataire(uint32_t ADestinataire, TypeGenreIndividu AGenre) {
  return TXiSMSEnvoyeCP::ChercherParDestinataire(ADestinataire, GenreIndividuVersEntier(AGenre));
}

std::vector<uint32_t> TXiSMSEnvoye::ChercherParCible(uint32_t ACible, TypeGenreIndividu AGenre) {
  return TXiSMSEnvoyeCP::ChercherParCible(ACible, GenreIndividuVersEntier(AGenre));
}

}  // namespace korvo
