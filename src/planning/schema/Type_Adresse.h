// The postal address and the mobile telephone shared by the records of people and companies.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace korvo {

// Ville, NumeroPays, NumeroProvince: articles of the place, country and province tables (0 = none).
struct TypeAdresse {
  std::string Adresse1;
  std::string Adresse2;
  std::string Adresse3;
  std::string Adresse4;
  std::string CodePostal;
  uint32_t Ville = 0;
  uint32_t NumeroPays = 0;
  uint32_t NumeroProvince = 0;
  friend bool operator==(const TypeAdresse&, const TypeAdresse&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAdresse, (),
                      (Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, NumeroPays, NumeroProvince))

// Indicatif: the country code, without "+".
struct TypeTelephonePortable {
  std::string Indicatif;
  std::string Numero;
  friend bool operator==(const TypeTelephonePortable&, const TypeTelephonePortable&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeTelephonePortable, (), (Indicatif, Numero))

}  // namespace korvo
