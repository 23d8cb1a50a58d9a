// TXiRelationCoutProfesseur: the hourly cost that applies to a teacher for a class (or for any class).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationCoutProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPromotion = 0;  // a class, 0 for any
  uint32_t NumeroCout = 0;       // an hourly cost
  friend bool operator==(const TypeRelationCoutProfesseur&, const TypeRelationCoutProfesseur&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationCoutProfesseur, (), (Ident, NumeroProfesseur, NumeroPromotion, NumeroCout))

class TXiCoutHoraire;
class TXiRessource;

class TXiRelationCoutProfesseur_Base : public TXiClientServeur<TypeRelationCoutProfesseur> {
  KORVO_CLASSE(TXiRelationCoutProfesseur_Base, TXiClientServeur<TypeRelationCoutProfesseur>)
 public:
  TXiRelationCoutProfesseur_Base(TXiCoutHoraire* AXiCoutHoraire, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCoutHoraire* XiCoutHoraire = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexProfesseurPromotion = nullptr;  // unique
  TIndex* IndexNumeroCout = nullptr;
  TIndex* IndexNumeroPromotion = nullptr;
};

class TXiRelationCoutProfesseur : public TXiRelationCoutProfesseur_Base {
  KORVO_CLASSE(TXiRelationCoutProfesseur, TXiRelationCoutProfesseur_Base)
 public:
  using TXiRelationCoutProfesseur_Base::TXiRelationCoutProfesseur_Base;
  ~TXiRelationCoutProfesseur() override;
  uint32_t ChercherRelation(uint32_t AProfesseur, uint32_t APromotion);
  std::vector<uint32_t> ListeRelationsDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ListeRelationsDePromotion(uint32_t APromotion);
  // The class of each relation of the teacher (0 included).
  std::vector<uint32_t> ListePromotionsDeProfesseur(uint32_t AProfesseur);
};

}  // namespace korvo
