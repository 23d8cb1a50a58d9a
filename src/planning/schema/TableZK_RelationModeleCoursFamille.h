// TXiRelationModeleCoursFamille: the sub-families of course models (each pair once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationModeleCoursFamille {
  uint32_t Ident = 0;
  uint32_t NumeroModeleCours = 0;
  uint32_t NumeroSousFamille = 0;
  friend bool operator==(const TypeRelationModeleCoursFamille&, const TypeRelationModeleCoursFamille&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationModeleCoursFamille, (), (Ident, NumeroModeleCours, NumeroSousFamille))

class TXiModeleCours;
class TXiSousFamille;

class TXiRelationModeleCoursFamille_Base : public TXiClientServeur<TypeRelationModeleCoursFamille> {
  KORVO_CLASSE(TXiRelationModeleCoursFamille_Base, TXiClientServeur<TypeRelationModeleCoursFamille>)
 public:
  TXiRelationModeleCoursFamille_Base(TXiModeleCours* AXiModeleCours, TXiSousFamille* AXiSousFamille);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiModeleCours* XiModeleCours = nullptr;
  TXiSousFamille* XiSousFamille = nullptr;
  TIndex* IndexModeleSousFamille = nullptr;  // unique
  TIndex* IndexNumeroSousFamille = nullptr;
};

class TXiRelationModeleCoursFamille : public TXiRelationModeleCoursFamille_Base {
  KORVO_CLASSE(TXiRelationModeleCoursFamille, TXiRelationModeleCoursFamille_Base)
 public:
  using TXiRelationModeleCoursFamille_Base::TXiRelationModeleCoursFamille_Base;
  ~TXiRelationModeleCoursFamille() override;
  uint32_t Chercher(uint32_t AModele, uint32_t ASousFamille);
  std::vector<uint32_t> ChercherParNumeroModeleCours(uint32_t AModele);
  std::vector<uint32_t> ChercherParNumeroSousFamille(uint32_t ASousFamille);
};

}  // namespace korvo
