#include "planning/schema/TableZK_LettreEnvoyee.h"

#include <bit>
#include <memory>

namespace korvo {

TXiLettreEnvoyee::~TXiLettreEnvoyee() = default;

// The genre fields are Integers: the reference by genre reads their low byte (their first, little-endian).
void TXiLettreEnvoyee::DeclarerReferencementParGenreEntier(std::string_view AChamp, std::string_view AChampGenre) {
  const auto champs = TInfosChamps::De<TypeLettreEnvoyeeCP>();
  AjouterReferencement(std::make_unique<TReferencementParGenre<TypeLettreEnvoyeeCP>>(
      this, InfoType<TypeGenreIndividu>(), champs->GetInfoChamp(AChampGenre), champs->GetInfoChamp(AChamp), true));
}

void TXiLettreEnvoyee::DeclarerReferencements() {
  TXiLettreEnvoyeeCP::DeclarerReferencements();
  static_assert(std::endian::native == std::endian::little);
  DeclarerReferencementParGenreEntier("NumeroDestinataire", "_GenreDestinataire");
  DeclarerReferencementParGenreEntier("NumeroCible", "_GenreCible");
}

std::vector<uint32_t> TXiLettreEnvoyee::ChercherParDestinataire(uint32_t ADestinataire, TypeGenreIndividu AGenre) {
  return TXiLettreEnvoyeeCP::ChercherParDestinataire(ADestinataire, GenreIndividuVersEntier(AGenre));
}

std::vector<uint32_t> TXiLettreEnvoyee::ChercherParCible(uint32_t ACible, TypeGenreIndividu AGenre) {
  return TXiLettreEnvoyeeCP::ChercherParCible(ACible, GenreIndividuVersEntier(AGenre));
}

}  // namespace korvo
