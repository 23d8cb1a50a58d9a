// Adding a resource to a course or removing it: whether the connected user may touch that resource in that course
// (protection of the course and of the room, and the profile right consulted for rooms of protected courses), and
// over which weeks the resource is free to join the course at its place (its unavailabilities, its other courses,
// the capacity of a multiple room). They work on the planning base in use (BaseZKEnCours) and its current-article
// cursors; routines taking numbers put back every cursor they move.
//
// The free-week computation keeps a process-wide working state (the relations left out of every count, the rooms
// needed), set for one computation and restored on every path, exceptions included; a computation started inside
// another is refused. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(EditionRessourceCours, CalculEnCours, "Le calcul des semaines libres d'une ressource est déjà en cours");

// For a resource that is not a room: the course is not protected. For a room: the room is not protected, nor the
// course unless the user has the right on rooms of protected courses.
bool RessourceCouranteModifiableDansCoursCourant();
// The same by number (false for a missing resource or course).
bool RessourceModifiableDansCoursCourant(uint32_t ARessource);
bool RessourceModifiableDansCours(uint32_t ARessource, uint32_t ACours);
// For a resource that is not a room: the course is not protected. For a room: refused only when the course is
// protected and either the room is protected or the user lacks the right on rooms of protected courses.
bool RessourceCouranteRetirableDuCoursCourant();
bool RessourceRetirableDuCoursCourant(uint32_t ARessource);
bool RessourceRetirableDuCours(uint32_t ARessource, uint32_t ACours);

// The weeks of the course's relations with the resource (relations left out by the computation in progress not
// counted); empty for a missing resource or a multiple room.
TypeDomaine DomaineRelationsCoursRessource(TBaseXiZK& ABase, uint32_t ACours, uint32_t ARessource);
// The same over the resources whose presence is tied to the resource, united.
TypeDomaine DomaineRelationsCoursRessourcesConcernees(uint32_t ARessource, uint32_t ACours);
// Over the current course's relations (left-out ones not counted) with the room or a room related to it, the
// number of such relations in the busiest of the weeks.
int32_t NombreSallesUtiliseesParCoursCourant(uint32_t ASalle, const TypeDomaine& ADomaine);
// The weeks of ADomaine over which the current resource is free to join the current course (each child of a parent
// course) at its place: ATesterIndisponibilites counts the resource's unavailabilities; ANombreSallesNecessaires the
// rooms of a multiple room the course needs; ARelationIgnoree (0: none) a course relation left out of every count.
// Raises when a computation is already in progress.
TypeDomaine DomaineLibreRessourcePourCours(bool ATesterIndisponibilites, const TypeDomaine& ADomaine,
                                           int32_t ANombreSallesNecessaires, uint32_t ARelationIgnoree);
// False when the resource attends the course over some week and the course has at most one resource (those whose
// relation meets the course's weeks, all of them for a mobile course); else true.
bool RessourceRetirableSansViderCours(uint32_t ARessource, uint32_t ACours);

}  // namespace korvo
