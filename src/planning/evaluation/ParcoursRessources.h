// Walks over the planning base along its relations: the courses of a resource, the resources of a course, the rooms
// of a multiple room, the resources containing a resource; counts of relations; and the resources whose presence is
// tied to a resource (through students, partitions, groups, rooms or links) with their date intervals.
//
// The walks work on the planning base in use (GetBaseXiZK) and its current-article cursors: each makes the visited
// article current before calling back (callbacks receive the base and the caller's data; the first true answer ends
// the walk and is the routine's answer) and puts every cursor it moved back on the article that was current on
// entry, on every path, exceptions included. Main thread only, inside the caller's operation.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/requetes/RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_CardinalArrayOfTInterval.h"

namespace korvo {

// The courses of the current resource through its course relations (in the order of the relations by resource
// then course), each made current with its relation, whose course exists and, unless ATous, whose relation weeks
// meet ADomaine (any relation with weeks with AToutesSemaines) and whose course weeks meet those weeks. For a
// multiple room, consecutive relations of one course count once with their weeks united, unless
// ARelationsSeparees. Nothing for an empty ADomaine unless ATous or AToutesSemaines.
bool PourChaqueCoursDeRessource(const TRappelCurseurs& ARappel, void* AData, bool ARelationsSeparees,
                                const TypeDomaine& ADomaine, bool AToutesSemaines, bool ATous);
// The same for the current room and every room whose multiple room it is (in the order of the rooms' genre
// index), each room made current during its walk.
bool PourChaqueCoursDeSalleEtSallesRattachees(const TRappelCurseurs& ARappel, void* AData, bool ARelationsSeparees,
                                              const TypeDomaine& ADomaine, bool AToutesSemaines, bool ATous);
// The courses PourChaqueCoursDeRessource visits for the resource (none for a missing resource); with AAvecEleve,
// each relation's weeks are first cut to those the student attends the course through the resource; with
// APlacesSeulement, only courses with a place.
std::vector<uint32_t> ListeCoursDeRessource(uint32_t ARessource, bool ARelationsSeparees, bool ATous, bool AAvecEleve,
                                            uint32_t AEleve, bool APlacesSeulement, const TypeDomaine& ADomaine,
                                            bool AToutesSemaines);

// The resources of the current course (in the order of its relations by genre then resource), unless ATous only
// through relations whose weeks meet ADomaine; a multiple room bound by consecutive relations counts once (its
// first such relation made current) unless AToutesRelations. The relation and its resource are made current.
bool PourChaqueRessourceDuCoursCourant(const TRappelCurseurs& ARappel, void* AData, bool AToutesRelations,
                                       const TypeDomaine& ADomaine, bool ATous);
// The relations of the current course with resources of that genre, unless ATous only those meeting ADomaine; a
// multiple room counts once, with the last of its consecutive relations made current.
bool PourChaqueRessourceDeGenreDuCoursCourant(TypeGenreRessource AGenre, void* AData, bool ATous,
                                              const TypeDomaine& ADomaine, const TRappelCurseurs& ARappel);
// The rooms related to the current room (other than itself), each made current.
bool PourChaqueSalleLieeASalleCourante(const TRappelCurseurs& ARappel, void* AData);
// The resources of that genre related to the current resource as the first member of the relation, each current.
bool PourChaqueRessourceContenant(TypeGenreRessource AGenre, void* AData, const TRappelCurseurs& ARappel);
// A callback collecting the current resource's number into a TypeEnsembleCardinal (the data); never stops.
bool AjouterRessourceCourante(TBaseXiZK& ABase, void* AData);

int32_t NombreRessourcesDeCours(uint32_t ACours);

// Mode 0: the resources of the genre. Mode 1: the visible resource-resource relations from a resource of the genre
// (a class for a TD or option) to one of the genre, extracted ones with AExtraits, the others without. Mode 2: the
// visible extracted relations of classes, TDs and options (the genre is not used). 0 for any other mode.
int32_t NombreRelationsRessourcesDeGenre(TypeGenreRessource AGenre, int32_t AMode, bool AExtraits);

// What CoursPartageUneRessource looks at: a course's relations, or a cancelled course's.
enum class TypeCoursPartage : uint8_t { Cours, Annulation };
// Whether one of ARessources is a resource of the course within ADomaine and stands against ARessource2: always
// when either is not a class, TD or option or the two are not linked; when linked, only within the weeks of
// their linked parts.
bool CoursPartageUneRessource(TypeCoursPartage AGenre, uint32_t ACours, uint32_t ARessource2,
                              const std::vector<uint32_t>& ARessources, const TypeDomaine& ADomaine);
// The resources of a genre in the order of the genre index.
std::vector<uint32_t> RessourcesDeGenre(TBaseXiZK& ABase, TypeGenreRessource AGenre);
// The resource cursor on the first resource of the genre in the genre index (left there); false when none.
bool ChercherPremiereRessourceDeGenre(TypeGenreRessource AGenre);

// The bits of a relation set of the presence routines.
inline constexpr uint32_t RelationsLiensHorsDiplome = 1;  // groups' components, links outside the diploma
inline constexpr uint32_t RelationsLiensDansDiplome = 2;  // links inside the diploma
inline constexpr uint32_t RelationsSallesDeSalle = 4;     // the rooms related to a room that is not multiple
inline constexpr uint32_t RelationsSallesMultiples = 8;   // the rooms of a multiple room
// The set the course evaluator uses (bits 1, 2 and 8).
inline constexpr uint32_t RelationsCousinages = 11;

// The resource itself over the year, then the resources its presence is tied to, each with its intervals (the
// given intervals for links, the year otherwise). Empty for a missing resource.
TypeListeCardinalArrayOfInterval CalculerIntervallesRessourceSurDomaine(uint32_t ARessource, uint32_t ARelations,
                                                                        const TIntervalDatetimeDynArray& AIntervalles);
// The numbers of that list over the whole year, ascending, each once.
std::vector<uint32_t> IntervallesPresenceRessource(uint32_t ARessource, uint32_t ARelations);

}  // namespace korvo
