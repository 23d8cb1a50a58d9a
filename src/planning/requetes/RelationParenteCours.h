// The family of the current course: its parent, the weeks and week counts of its parent, of its placed children and
// of its placed siblings, the number of its children, walks of its siblings and of its parent-course relation rows,
// and the rows to delete with a course. They work on the planning base in use (GetBaseXiZK) and its current-article
// cursors; every cursor a routine moves is put back on every path, exceptions included. None raises for a missing
// course or relation row: the answer is then empty, 0 or false.
//
// Main thread only: they move the base's shared cursors and rely on the caller's transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class TBaseXiZK;

// A callback of the cursor walks (here and in the traversal routines): receives the base and the caller's data;
// true ends the walk.
using TRappelCurseurs = std::function<bool(TBaseXiZK& ABase, void* AData)>;

class TRelationParenteCours {
 public:
  TRelationParenteCours() = delete;
  // The relation rows of the course (row numbers): those where it is the parent, in the order of the parent's
  // index, then the one where it is the child.
  static std::vector<uint32_t> Liste(uint32_t ANumeroCours);
};

// True when the current course has a child: the course cursor is then on its first child (the first relation row
// in index order) and stays there; false leaves it unchanged.
bool AccederPremierCoursFilsDuCoursCourant();
// For a child, its parent's number from its relation row (0 without a row); else the course's own number.
uint32_t NumeroCoursPereDuCoursCourant();
// Of the parent of a child, of the course itself for a parent; empty (0) for a simple course or a child without row.
TypeDomaine DomaineCoursPereDuCoursCourant();
TypeDomaine DomainePotentielCoursPereDuCoursCourant();
int32_t NombreSemainesCoursPereDuCoursCourant();
// The union of the placed children's weeks (the course itself not included).
TypeDomaine DomaineCoursFilsPlacesDuCoursCourant();
TypeDomaine DomaineCoursFilsPlaces(uint32_t ANumeroCours);
// The union of the placed siblings' weeks of a child (itself not included); empty for a course that is not a child.
TypeDomaine DomaineCoursFreresPlacesDuCoursCourant();
TypeDomaine DomaineCoursFreresPlaces(uint32_t ANumeroCours);
// The sum of the siblings' week counts of a child; 0 for a course that is not a child.
int32_t NombreSemainesCoursFreresDuCoursCourant();
int32_t NombreCoursFilsDuCoursCourant();
int32_t NombreCoursFilsPlacesDuCoursCourant();
int32_t NombreCoursFilsNonPlacesDuCoursCourant();

// The siblings of the current child course (the course itself too with AAvecCoursCourant), in the order of the
// parent's index, each made current with its relation row; false at once for a course that is not a child.
bool PourCoursFreresDuCoursCourant(const TRappelCurseurs& ARappel, void* AData, bool AAvecCoursCourant);
// The relation rows of the current course by ascending number, each made current.
bool PourRelationsParenteCoursCourant(const TRappelCurseurs& ARappel, void* AData);

}  // namespace korvo
