// TXiRelationRessourceEleve: the students of classes and parts, each relation with its entry and exit dates
// (0 for always), and the date rules that tell which relations are in force.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/TableZK_RelationRessourceEleve_Genere.h"
#include "planning/schema/Type_Ressource.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
  KORVO_CLASSE(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)
 public:
  using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;
  ~TXiRelationRessourceEleve() override;
  // A class.
  void InitialiserArticle(TypeRelationRessourceEleve& article) override;

  std::vector<uint32_t> ListeRelationsDeEleve(uint32_t AEleve);
  std::vector<uint32_t> ListeRelationsDeRessource(uint32_t ARessource);
  std::vector<uint32_t> ChercherParNumeroEleveEtNumeroRessource(uint32_t AEleve, uint32_t ARessource);
  // The resources of the student's relations whose genre is in the set, in relation order, each once.
  std::vector<uint32_t> ListeRessourcesDeEleve(uint32_t AEleve, TypeListeGenreRessource AGenres);
  std::vector<uint32_t> ListeToutesRessourcesDeEleve(uint32_t AEleve);
  // The students of the resource (the genre from the resource table), sorted.
  std::vector<uint32_t> EnsembleElevesDeRessource(uint32_t ARessource);
  std::vector<uint32_t> EnsembleClassesDeEleve(uint32_t AEleve) {
    return EnsembleDeGenre(AEleve, TypeGenreRessource::Classe);
  }
  std::vector<uint32_t> EnsembleTDDeEleve(uint32_t AEleve) { return EnsembleDeGenre(AEleve, TD); }
  std::vector<uint32_t> EnsembleOptionsDeEleve(uint32_t AEleve) { return EnsembleDeGenre(AEleve, Option); }
  // The latest entry date of the student's relations with the resource (0 when none or all 0).
  TDateTime DerniereDateEntree(uint32_t AEleve, uint32_t ARessource, bool& ATrouve);
  TDateTime DerniereDateSortie(uint32_t AEleve, uint32_t ARessource);
  // The first relation in force on the date (entry 0 or <= date, exit 0 or >= date); 0 when none.
  uint32_t RelationALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate);
  // The relation with the earliest entry strictly after the date; 0 when none.
  uint32_t ProchaineRelationApresDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate);
  // The relations of the student with the resource, or the resources of all the student's relations, that meet
  // the period [ADu, AAu] (0 open).
  std::vector<uint32_t> EnsembleRelationsSurPeriode(uint32_t AEleve, uint32_t ARessource, TDateTime ADu, TDateTime AAu);
  std::vector<uint32_t> EnsembleRessourcesDeEleveSurPeriode(uint32_t AEleve, TDateTime ADu, TDateTime AAu);

  // The period test: both open starts, in force on ADu, or begun within the period.
  static bool SurPeriode(const TypeRelationRessourceEleve& ARelation, TDateTime ADu, TDateTime AAu);

 private:
  std::vector<uint32_t> EnsembleDeGenre(uint32_t AEleve, TypeGenreRessource AGenre);
};

}  // namespace korvo
