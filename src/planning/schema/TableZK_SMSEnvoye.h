// TXiSMSEnvoye: the sent-SMS table of a planning base, with the lookups typed by the kinds of people.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableCP_SMSEnvoye.h"
#include "planning/schema/Type_GenreIndividu.h"

namespace korvo {

class TXiSMSEnvoye : public TXiSMSEnvoyeCP {
  KORVO_CLASSE(TXiSMSEnvoye, TXiSMSEnvoyeCP)
 public:
  using TXiSMSEnvoyeCP::TXiSMSEnvoyeCP;
  ~TXiSMSEnvoye() override;

  using TXiSMSEnvoyeCP::ChercherParCible;
  using TXiSMSEnvoyeCP::ChercherParDestinataire;
  // ERangeError for a genre outside TypeGenreIndividu.
  std::vector<uint32_t> ChercherParDestinataire(uint32_t ADestinataire, TypeGenreIndividu AGenre);
  std::vector<uint32_t> ChercherParCible(uint32_t ACible, TypeGenreIndividu AGenre);
  // The low byte of the record's genre field.
  static TypeGenreIndividu GenreDestinataire(const TypeSMSEnvoyeCP& ASMS) {
    return static_cast<TypeGenreIndividu>(ASMS._GenreDestinataire & 0xFF);
  }
  static TypeGenreIndividu GenreCible(const TypeSMSEnvoyeCP& ASMS) {
    return static_cast<TypeGenreIndividu>(ASMS._GenreCible & 0xFF);
  }
};

}  // namespace korvo
