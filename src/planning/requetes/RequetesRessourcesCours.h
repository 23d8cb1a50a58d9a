// TRequetesRessourcesCours: the occupation of a multiple room, counted over the room and the rooms it is made of.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "serialisation/Valeurs/Domaine.h"
#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesClasses;
class TRequetesCours;
class TRequetesRessources;
class TRequetesSalles;
class TXiCours;
class TXiRelationCours;
class TXiRessource;
struct TypeCours;
struct TypeRelationCours;
struct TypeRelationRessources;
template <class T>
class TCompteurChangementsXi;

// The occupation of a multiple room: one row per week 1 to 52 (index 0 is week 1); the row of a week of the asked
// set holds one counter per place of the week, the others are empty.
using TypeOccupationSalle = std::vector<std::vector<int32_t>>;

// Main thread only, as the base that owns it.
class TRequetesRessourcesCours : public TRequetesXi {
  KORVO_CLASSE(TRequetesRessourcesCours, TRequetesXi)
 public:
  TRequetesRessourcesCours(TXiRessource* AXiRessource, TParametresTemps* AParametresTemps,
                           TRequetesSalles* ARequetesSalles, TRequetesClasses* ARequetesClasses,
                           TRequetesRessources* ARequetesRessources, TRequetesCours* ARequetesCours,
                           TXiRelationCours* AXiRelationCours, TXiCours* AXiCours);

  // False when the room is not a multiple room. Otherwise counts, for the room and then each of its rooms, every
  // placed course at each week of ADomaine it is on and each place of [APlaceMin, APlaceMax] it covers, except the
  // places whose byte of AMasque is not 0 (an empty mask masks nothing). A course on the multiple room and on one
  // of its rooms counts twice. A relation whose course cannot be read is passed over, as
  // ListeCoursEtDomainesDeRessource passes it. AOccupation may be an answer the caller keeps between calls: its rows
  // keep their memory and are counted afresh, so a caller asking room after room allocates only once.
  // Each multiple room's counts over the whole year, every place and no mask, are kept and copied into the answer
  // while the course, course-relation and room-relation tables have not changed since (a change, an emptying or a
  // rollback of any of them makes the next call count again).
  bool OccupationSalleMultiple(uint32_t ASalle, const TypeDomaine& ADomaine, std::span<const uint8_t> AMasque,
                               int32_t APlaceMax, int32_t APlaceMin, TypeOccupationSalle& AOccupation) const;
  // The largest count of that occupation; 0 when the room is not a multiple room.
  int32_t OccupationMaxSalleMultiple(uint32_t ASalle, const TypeDomaine& ADomaine, std::span<const uint8_t> AMasque,
                                     int32_t APlaceMax, int32_t APlaceMin) const;

  TXiRessource* const XiRessource;
  TParametresTemps* const ParametresTemps;
  TRequetesSalles* const RequetesSalles;
  TRequetesClasses* const RequetesClasses;
  TRequetesRessources* const RequetesRessources;
  TRequetesCours* const RequetesCours;
  TXiRelationCours* const XiRelationCours;
  TXiCours* const XiCours;

 private:
  // A multiple room's counts at every week 1 to 52 and every place (Places a week), week 1 first.
  struct TResumeSalle {
    uint64_t Changements = 0;  // the tables' changes it was counted at; 0: none
    int32_t Places = 0;
    std::vector<int32_t> Comptes;
  };
  uint64_t Changements() const;
  // Adds each placed course of the room at the weeks of ADomaine and places [APlaceMin, APlaceMax] outside AMasque
  // to the rows of ALignes (by week number).
  void Compter(uint32_t ASalle, const TypeDomaine& ADomaine, std::span<const uint8_t> AMasque, int32_t APlaceMin,
               int32_t APlaceMax, int32_t APlaces, int32_t* const* ALignes) const;
  const TResumeSalle& Resume(uint32_t ASalle, int32_t APlaces) const;

  // Owned by their tables.
  TCompteurChangementsXi<TypeCours>* FChangementsCours = nullptr;
  TCompteurChangementsXi<TypeRelationCours>* FChangementsRelationsCours = nullptr;
  TCompteurChangementsXi<TypeRelationRessources>* FChangementsRelationsRessources = nullptr;
  mutable std::vector<TResumeSalle> FResumes;  // by room number
  // OccupationMaxSalleMultiple's answer, kept between calls.
  mutable TypeOccupationSalle FOccupationMax;
};

}  // namespace korvo
