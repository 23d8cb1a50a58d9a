// TXiRelationModeleCoursFamille: the sub-families of course models (each pair once).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationModeleCoursFamille_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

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
