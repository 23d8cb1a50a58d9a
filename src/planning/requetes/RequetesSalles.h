// TRequetesSalles: rooms, multiple rooms (a room whose NombreSalles is above 1, made of other rooms) and capacities.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/BaseXi.h"

namespace korvo {

class TBaseXiZK;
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
  // Every room related to the room as its container, ascending, never the room itself; empty for another genre.
  std::vector<uint32_t> SallesMultiplesDeSalle(uint32_t ASalle) const;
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

// For each course of the room, once: the largest count, over a week of the year, of its relations with the room.
int32_t OccupationMaxCoursDeSalle(TBaseXiZK& ABase, uint32_t ASalle);
// Two placed courses of the room that are not parent courses hold it at one place of the week in a common week.
bool SalleOccupeeDeuxFoisDans(TBaseXiZK& ABase, uint32_t ASalle);
// The rooms the room needs: the largest of its member rooms, of the relations of one of its courses with it or its
// members, and (a group) of its occupation at one place of one week.
int32_t NombreSallesRequisesDeSalle(TBaseXiZK& ABase, uint32_t ASalle);
// The verdict on giving the room ANombre rooms: 0 no change of kind, 1 a single room becomes a group, 2 a group
// gets more rooms, 3 a group gets fewer rooms (still enough for its courses), 4 a group becomes a single room;
// the refusals: 5 the room belongs to a group, 6 not a room (or missing), 7 fewer rooms than its courses use at
// once, 8 its courses use more than one room, 9 one room but twice at once, 10 the group still contains rooms,
// 11 logisticians are attached to the room. Reads the base only (no cursor moves).
int32_t VerdictNombreSalles(TBaseXiZK& ABase, uint32_t ASalle, int32_t ANombre);

}  // namespace korvo
