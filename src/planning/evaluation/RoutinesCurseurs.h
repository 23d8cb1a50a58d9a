// Cursor routines over the relations of courses with resources, on the planning base in use (GetBaseXiZK): each
// routine that makes an article current says so; the others leave the cursors where they were. Main thread only.
#pragma once

#include <cstdint>

namespace korvo {

// The relation between the resource and the course of rank N (1-based, in article-number order) made the
// course-relation cursor's current article; false (cursor unchanged) when N is 0 or beyond.
bool AccederNiemeRelationRessourceCours(uint32_t ACours, uint32_t ARessource, int32_t AN);
// The 1-based rank of the relation among the relations between its resource and its course; 0 when not found.
int32_t RangRelationRessourceCours(uint32_t ARelation);
// With the course-relation cursor on a relation of another course: makes current the relation of ACours with the
// same resource and the same rank; false (cursor unchanged) when there is none.
bool AccederRelationHomologue(uint32_t ACours);
// The first relation (in article-number order) of that resource in that course; 0 when none.
uint32_t ChercherRelationRessourceCours(uint32_t ARessource, uint32_t ACours);

}  // namespace korvo
