// TXiLettreEnvoyee: the sent-letter table of a planning base: the recipient and the person the letter is about
// refer, by their genre, to the table of that kind of person (0 accepted).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "planning/schema/TableCP_LettreEnvoyee.h"
#include "planning/schema/Type_GenreIndividu.h"

namespace korvo {

class TXiLettreEnvoyee : public TXiLettreEnvoyeeCP {
  KORVO_CLASSE(TXiLettreEnvoyee, TXiLettreEnvoyeeCP)
 public:
  using TXiLettreEnvoyeeCP::TXiLettreEnvoyeeCP;
  ~TXiLettreEnvoyee() override;
  void DeclarerReferencements() override;

  using TXiLettreEnvoyeeCP::ChercherParCible;
  using TXiLettreEnvoyeeCP::ChercherParDestinataire;
  // ERangeError for a genre outside TypeGenreIndividu.
  std::vector<uint32_t> ChercherParDestinataire(uint32_t ADestinataire, TypeGenreIndividu AGenre);
  std::vector<uint32_t> ChercherParCible(uint32_t ACible, TypeGenreIndividu AGenre);
  // The low byte of the record's genre field.
  static TypeGenreIndividu GenreDestinataire(const TypeLettreEnvoyeeCP& ALettre) {
    return static_cast<TypeGenreIndividu>(ALettre._GenreDestinataire & 0xFF);
  }
  static TypeGenreIndividu GenreCible(const TypeLettreEnvoyeeCP& ALettre) {
    return static_cast<TypeGenreIndividu>(ALettre._GenreCible & 0xFF);
  }

 private:
  void DeclarerReferencementParGenreEntier(std::string_view AChamp, std::string_view AChampGenre);
};

}  // namespace korvo
