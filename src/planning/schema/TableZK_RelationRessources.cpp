#include "planning/schema/TableZK_RelationRessources.h"

#include <algorithm>

#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationRessources::~TXiRelationRessources() = default;

void TXiRelationRessources::InitialiserArticle(TypeRelationRessources& article) {
  TXiRelationRessources_Base::InitialiserArticle(article);
  article.EstVisualisable = true;
  article.EstExtrait = true;
  article.ValeurTriRessource = article.ValeurTriRessource2 = ValeurTriRessourceParDefaut;
  article.ValeurTriRessource3 = article.ValeurTriRessource4 = ValeurTriRessourceParDefaut;
}

uint32_t TXiRelationRessources::ChercherRelation(TypeGenreRessource AGenre1, uint32_t ARessource1,
                                                 TypeGenreRessource AGenre2, uint32_t ARessource2) {
  TypeRelationRessources cle;
  cle.GenreRessource1 = AGenre1;
  cle.NumeroRessource1 = ARessource1;
  cle.GenreRessource2 = AGenre2;
  cle.NumeroRessource2 = ARessource2;
  return IndexRessource1Ressource2->ChercherPremier(cle);
}

uint32_t TXiRelationRessources::TrouverRelation(uint32_t ARessource1, uint32_t ARessource2) {
  return ChercherRelation(XiRessource->GetGenre(ARessource1), ARessource1, XiRessource->GetGenre(ARessource2),
                          ARessource2);
}

uint32_t TXiRelationRessources::GetRessource1(uint32_t ANumero) const {
  const TypeRelationRessources* r = Contenu(ANumero);
  return r ? r->NumeroRessource1 : 0;
}

uint32_t TXiRelationRessources::GetRessource2(uint32_t ANumero) const {
  const TypeRelationRessources* r = Contenu(ANumero);
  return r ? r->NumeroRessource2 : 0;
}

std::vector<uint32_t> TXiRelationRessources::RelationsDeRessource(uint32_t ARessource) {
  TypeRelationRessources cle;
  cle.NumeroRessource1 = ARessource;
  cle.NumeroRessource2 = ARessource;
  std::vector<uint32_t> numeros = IndexNumeroRessource1->NumerosDeCle(cle, 1).Items();
  for (uint32_t n : IndexNumeroRessource2->NumerosDeCle(cle, 1).Items()) numeros.push_back(n);
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

}  // namespace korvo
