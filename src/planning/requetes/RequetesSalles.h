// TRequetesSalles: rooms, multiple rooms (a room whose NombreSalles is above 1, made of other rooms) and capacities.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/BaseXi.h"

namespace korvo {

class TXiAuthentifiant;
class TXiRelationRessources;
class TXiRessource;

// Main thread only, as the base that owns it. Sets come out ascending without repeats.
class TRequetesSalles : public TRequetesXi {
  KORVO_CLASSE(TRequetesSalles, TRequetesXi)
 public:
  TRequetesSalles(TXiRessource* AXiRessource, TXiAuthentifiant* AXiAuthentifiant,
                  TXiRelationRessources* AXiRelationRessources)
      : XiRessource(AXiRessource), XiAuthentifiant(AXiAuthentifiant), XiRelationRessources(AXiRelationRessources) {}

  bool EstSalleMultiple(uint32_t ARessource) const;
  // 0 when the resource is missing or not a room.
  int32_t NombreSallesDeSalle(uint32_t ARessource) const;
  // The multiple room that contains the room, the smallest-numbered when several do; never the room itself (a
  // room related to itself is not its own multiple room); 0 when none.
  uint32_t SalleMultipleDeSalle(uint32_t ASalle) const;
  // The rooms related to the room (multiple or not), less the room itself.
  std::vector<uint32_t> ListeSallesDeSalleMultiple(uint32_t ASalle) const;
  // The relations of that walk.
  std::vector<uint32_t> RelationsDeSalleMultiple(uint32_t ASalle) const;
  // The entered head count; CapaciteIllimitee when none was entered; 0 when the resource is missing.
  int32_t CapaciteSalle(uint32_t ARessource) const;

  TXiRessource* const XiRessource;
  TXiAuthentifiant* const XiAuthentifiant;
  TXiRelationRessources* const XiRelationRessources;

 private:
  std::vector<uint32_t> ParcoursSalles(uint32_t ASalle, bool ARelations) const;
};

}  // namespace korvo
