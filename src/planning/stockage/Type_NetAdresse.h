// The stored forms of a postal address (TypeNetAdresse: five texts and the identifiers of its town, country and
// province; without province below 8.0.5) and of a teacher's telephones and birth information, as stored records
// nest them.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

struct TypeNetAdresse {
  std::string Adresse1;
  std::string Adresse2;
  std::string Adresse3;
  std::string Adresse4;
  std::string CodePostal;
  uint32_t IdentLieu = 0;
  uint32_t IdentPays = 0;
  uint32_t IdentProvince = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAdresse, (),
                      (Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentLieu, IdentPays, IdentProvince))

// The address of the records of bases below 8.0.5: no province.
struct TypeNetAdresseAvant_8_0_5 {
  std::string Adresse1;
  std::string Adresse2;
  std::string Adresse3;
  std::string Adresse4;
  std::string CodePostal;
  uint32_t IdentLieu = 0;
  uint32_t IdentPays = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAdresseAvant_8_0_5, (),
                      (Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentLieu, IdentPays))

struct TypeNetTelephonePortable {
  std::string Indicatif;
  std::string Numero;
};
BOOST_DESCRIBE_STRUCT(TypeNetTelephonePortable, (), (Indicatif, Numero))

struct TypeNetTelephoneProfesseur {
  std::string Fixe;
  TypeNetTelephonePortable Portable;
};
BOOST_DESCRIBE_STRUCT(TypeNetTelephoneProfesseur, (), (Fixe, Portable))

struct TypeNetInfoNaissanceProfesseur {
  TDateTime Date;
};
BOOST_DESCRIBE_STRUCT(TypeNetInfoNaissanceProfesseur, (), (Date))

}  // namespace korvo
