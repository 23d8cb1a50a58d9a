#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"

#include "planning/schema/ListeChamps.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo {

TXiRelationRessourceServiceNotation::~TXiRelationRessourceServiceNotation() = default;

uint32_t TXiRelationRessourceServiceNotation::TrouverRelation(uint32_t ARessource, uint32_t AService) {
  TypeRelationRessourceServiceNotation cle;
  cle.NumeroRessource = ARessource;
  cle.NumeroServiceNotation = AService;
  return IndexRessourceService->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationRessourceServiceNotation::ChercherParNumeroRessource(uint32_t ARessource) {
  TypeRelationRessourceServiceNotation cle;
  cle.NumeroRessource = ARessource;
  return IndexNumeroRessource->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiRelationRessourceServiceNotation::ListeServicesDeRessource(uint32_t ARessource) {
  TypeRelationRessourceServiceNotation cle;
  cle.NumeroRessource = ARessource;
  return ListeChamp(*this, IndexRessourceService->ChercherNumeros(cle, 1).Items(),
                    &TypeRelationRessourceServiceNotation::NumeroServiceNotation);
}

std::vector<uint32_t> TXiRelationRessourceServiceNotation::ListeRessourcesDeService(uint32_t AService) {
  TypeRelationRessourceServiceNotation cle;
  cle.NumeroServiceNotation = AService;
  return ListeChamp(*this, IndexNumeroServiceNotation->ChercherNumeros(cle).Items(),
                    &TypeRelationRessourceServiceNotation::NumeroRessource);
}

std::vector<uint32_t> TXiRelationRessourceServiceNotation::EnsembleRessourcesDeServiceParGenres(
    uint32_t AService, TypeListeGenreRessource AGenres) {
  TypeEnsembleCardinal r;
  if (!XiRessource) return r.Items();
  for (uint32_t ressource : ListeRessourcesDeService(AService))
    if ((AGenres >> XiRessource->GetGenre(ressource)) & 1u) r.Add(ressource);
  return r.Items();
}

}  // namespace korvo
