#include "planning/schema/TableZK_RelationRessourceMatiere.h"

#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationRessourceMatiere::~TXiRelationRessourceMatiere() = default;

void TXiRelationRessourceMatiere::InitialiserArticle(TypeRelationRessourceMatiere& article) {
  TXiRelationRessourceMatiere_Base::InitialiserArticle(article);
  article.GenreRessource = Professeur;
}

uint32_t TXiRelationRessourceMatiere::TrouverRelation(TypeGenreRessource AGenre, uint32_t ARessource,
                                                      uint32_t AMatiere) {
  TypeRelationRessourceMatiere cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  cle.NumeroMatiere = AMatiere;
  return IndexGenreRessourceMatiere->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationRessourceMatiere::ListeRelationsDeMatiere(uint32_t AMatiere) {
  TypeRelationRessourceMatiere cle;
  cle.NumeroMatiere = AMatiere;
  return IndexMatiereGenreRessource->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationRessourceMatiere::ListeRelationsDeRessource(uint32_t ARessource) {
  TypeRelationRessourceMatiere cle;
  cle.NumeroRessource = ARessource;
  return IndexNumeroRessource->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiRelationRessourceMatiere::ListeMatieresDeRessource(uint32_t ARessource) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListeRelationsDeRessource(ARessource)) r.push_back(Contenu(n)->NumeroMatiere);
  return r;
}

}  // namespace korvo
