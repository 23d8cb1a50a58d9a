// TXiRelationCours: the resources of each course (teachers, classes, groups, rooms) with the weeks in which each
// takes part.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "planning/schema/Type_Cours.h"
#include "planning/schema/Type_EnsembleCardinalDomaine.h"
#include "planning/schema/Type_Ressource.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationCours {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroCours = 0;
  TypeGenreRessource Genre = Professeur;
  TypeDomaine DomaineRelation;  // the weeks in which the resource takes part
  TypePersistance Persistance = epBase;
  friend bool operator==(const TypeRelationCours&, const TypeRelationCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationCours, (), (Ident, NumeroRessource, NumeroCours, Genre, DomaineRelation, Persistance))

class TXiCours;
class TXiRessource;

class TXiRelationCours_Base : public TXiClientServeur<TypeRelationCours> {
  KORVO_CLASSE(TXiRelationCours_Base, TXiClientServeur<TypeRelationCours>)
 public:
  TXiRelationCours_Base(TXiCours* AXiCours, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCours* XiCours = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexRessourceCours = nullptr;       // non-unique
  TIndex* IndexCoursGenreRessource = nullptr;  // non-unique
};

class TXiRelationCours : public TXiRelationCours_Base {
  KORVO_CLASSE(TXiRelationCours, TXiRelationCours_Base)
 public:
  using TXiRelationCours_Base::TXiRelationCours_Base;
  ~TXiRelationCours() override;
  void InitialiserArticle(TypeRelationCours& article) override;

  // Every list in index order.
  std::vector<uint32_t> ChercherParNumeroCours(uint32_t ACours);
  std::vector<uint32_t> ChercherParNumeroCoursEtGenre(uint32_t ACours, TypeGenreRessource AGenre);
  std::vector<uint32_t> ChercherParNumeroRessource(uint32_t ARessource);
  std::vector<uint32_t> ChercherParNumeroRessourceEtNumeroCours(uint32_t ARessource, uint32_t ACours);
  // The relation when exactly one links them, else 0.
  uint32_t RelationUnique(uint32_t ARessource, uint32_t ACours);
  // The union of the weeks of the relations linking them.
  TypeDomaine DomaineRelations(uint32_t ARessource, uint32_t ACours);
  // The (relation, weeks) pairs of the relations linking them, sorted.
  std::vector<TypeCardinalDomaine> RelationsEtDomaines(uint32_t ARessource, uint32_t ACours);
  // The relations of the resource whose weeks meet ADomaine (the whole year for RelationsDeRessource).
  std::vector<uint32_t> RelationsDeRessourceSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine);
  std::vector<uint32_t> RelationsDeRessource(uint32_t ARessource);
  // The relations of the course whose genre is in AGenres and whose weeks meet ADomaine.
  std::vector<uint32_t> RelationsDeCoursParGenres(uint32_t ACours, TypeListeGenreRessource AGenres,
                                                  const TypeDomaine& ADomaine);
  // The course of each relation of the resource whose course is not a parent, one entry per relation.
  std::vector<uint32_t> CoursNonPeresDeRessource(uint32_t ARessource);
};

}  // namespace korvo
