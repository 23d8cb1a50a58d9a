// Cursor routines over resources, the relations of courses with resources, rooms and students, on the planning base in
// use (GetBaseXiZK): each routine that makes an article current says so; the others leave the cursors where they were.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "planning/requetes/RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"

namespace korvo {

class TBaseXiZK;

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

// ---- Resources ----

// The parent of the current resource made current; false (cursor unchanged) when it has none.
bool AccederRessourceMereDeRessourceCourante();
// N made current, then its parent; when either step fails the previous current resource is current again.
bool AccederRessourceMere(uint32_t ARessource);

// The components of the current resource or of N (TRequetesRessources.NombreComposantes).
int32_t NombreComposantesRessourceCourante();
int32_t NombreComposantesRessource(uint32_t ARessource);
// Each component of the group that is not itself a group made current in turn (relation order), the callback
// called with the base and the data; the first true ends the walk. Resource and relation cursors put back.
bool PourChaqueComposanteDeGroupe(uint32_t AGroupe, const TRappelCurseurs& ARappel, void* AData);
// The classes, TDs and options a group is related to; empty when the resource is not a group.
class TGroupe {
 public:
  // Their numbers, ascending.
  static std::vector<uint32_t> ListeComposantesDeGroupeNumero(uint32_t AGroupe);
  static TypeEnsembleRessourceEx ListeComposantesExDeGroupeEx(const TypeRessourceEx& AGroupe);
};
// The resources of a genre in the genre index's order, each made current; the first true ends the walk. The
// resource cursor is put back.
bool PourChaqueRessourceDeGenre(TypeGenreRessource AGenre, const TRappelCurseurs& ARappel, void* AData);
int32_t NombreRessourcesDeGenre(TypeGenreRessource AGenre);
// Each false (cursor unchanged) when nothing matches; otherwise the article found is made current.
bool AccederRessourceParGenreNomPrenom(TypeGenreRessource AGenre, const std::string& ANom, const std::string& APrenom);
bool AccederPartitionParClasseEtNom(uint32_t AClasse, const std::string& ANom);
bool AccederRelationMatiere(uint32_t AMatiere, TypeGenreRessource AGenre, uint32_t ARessource);
bool AccederRelationMatierePerso(uint32_t AMatierePerso, TypeGenreRessource AGenre, uint32_t ARessource);
// Whether the resource has a subject relation with that personal subject; the relation cursor is put back.
bool RessourceAMatierePerso(uint32_t AMatierePerso, uint32_t ARessource);
// The name of the user copy that owns the resource; empty when none.
std::string NomProprietaireRessource(uint32_t ARessource);

// ---- Relations between resources ----

// The relation R1 → R2 (with their genres); 0 when none. The cursor does not move.
uint32_t ChercherRelationEntreRessources(uint32_t ARessource1, uint32_t ARessource2);
// That relation made current; false (cursor unchanged) when none.
bool AccederRelationEntreRessources(uint32_t ARessource1, uint32_t ARessource2);
// Both directions (0 when absent); true when either exists.
bool RelationsEntreRessources(uint32_t ARessource1, uint32_t ARessource2, uint32_t& A1Vers2, uint32_t& A2Vers1);
// A relation either way, else the base's links cache (false without one).
bool RessourcesSontLiees(uint32_t ARessource1, uint32_t ARessource2);
// When R has the genre: the only X ≠ R of that genre with a relation X → R (false when none or several).
bool RessourceLieeUnique(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t& ARessourceLiee);
// For a class or a resource of the genre: every R2 of the relations R → R2 whose second resource has the genre,
// except those in the partition left out (0 = none); empty otherwise.
std::vector<uint32_t> ListeRessourcesLieesDeGenre(uint32_t ARessource, TypeGenreRessource AGenre,
                                                  uint32_t APartitionExclue);

// The n-th relation (n ≥ 1) in display order counted from the first whose first resource has the genre, made
// current: mode 0 over all relations, 1 over the visible ones, 2 over the visible extracted ones; false (cursor
// unchanged) when that rank does not exist or the mode is another.
bool AccederNiemeRelationDeGenre(TypeGenreRessource AGenre, int32_t AMode, int32_t AN);
// The visible relations with that extracted flag from resources of the genre, in display order, whose second
// resource exists: a resource related to itself first (a room of a multiple room with the others), then the
// second resources of the other relations.
std::vector<uint32_t> ListeRessourcesAffichees(TypeGenreRessource AGenre, bool AExtrait);
// The rows of the resource tree listed under resources of the genre (a resource's own row, then those of what is
// listed under it), in the sort order of the walking mode: 0 every row, 1 the visible ones, 2 the visible extracted
// ones (the user's extraction). No cursor moves.
std::vector<uint32_t> ArbreRessources(TypeGenreRessource AGenre, int32_t AMode);
// For the current resource C, a class or of the genre: each X of the genre with a relation C → X, made current
// with its partition, called back unless its partition is APartitionExclue (0 = none); a TD or option C with a TD
// or option genre: C itself, then the parts linked to C either way (same rule). The first true ends the walk;
// every cursor moved is put back.
bool PourChaqueRessourceLiee(TypeGenreRessource AGenre, uint32_t APartitionExclue, const TRappelCurseurs& ARappel,
                             void* AData);

// ---- Courses and their resources ----

// Whether the resource (not a group) takes part in the course during some of the weeks: its first relation's
// weeks, cut to the course's weeks unless the course is mobile, then to ADomaine; with AAvecDomaineCours, a
// group, class or TD relation is cut to the course's weeks once more. False when either is missing or unrelated.
bool RessourcePresenteDansCours(uint32_t ARessource, uint32_t ACours, const TypeDomaine& ADomaine,
                                bool AAvecDomaineCours);
// What R brings along under those options (as DomaineRessourcesDansCours counts them; 0 for a missing parent), R
// itself left out.
std::vector<uint32_t> RessourcesAmenees(TBaseXiZK& ABase, uint32_t R, bool AHors, bool ADans, bool AParentes);
// The weeks in which the resources, or those they bring along, take part in the course: their relations' weeks,
// with the resources each brings: with ALiensHorsDiplome / ALiensDansDiplome the resources linked to a class, TD or
// option outside / inside its diploma (links cache; none without one), with AParentes a class's TDs and options, a
// part's class, a multiple room's rooms, a group's components (classes replaced by their TDs and options, parts by
// their class, and with ALiensDansDiplome the resources linked inside to the TDs and options gathered). Cut to
// the course's weeks when ADomaineCours, else to its potential weeks; a missing course raises
// EExceptionArticleInexistant.
TypeDomaine DomaineRessourcesDansCours(const std::vector<uint32_t>& ARessources, uint32_t ACours,
                                       bool ALiensHorsDiplome, bool ALiensDansDiplome, bool AParentes,
                                       bool ADomaineCours);
// Per week (index 0 for week 1), the room relations of the course with the room or one of its member rooms.
std::array<int32_t, NombreSemainesAnnee> OccupationHebdomadaireSalle(uint32_t ASalle, uint32_t ACours);
// The resources of the current course, a multiple room once; for a course that is not mobile only those whose
// relation weeks meet its weeks.
int32_t NombreRessourcesEffectivesCoursCourant();
// Adds every resource of the current course whose relation weeks meet ADomaine.
void RessourcesDuCoursCourantSurDomaine(const TypeDomaine& ADomaine, TypeEnsembleCardinal& ARessources);
// DomainePotentiel := (AAjout − ARetrait) ∪ DomaineCours, written (checked path) only when it changes; raises
// EExceptionArticleInexistant for a missing course.
void MettreAJourDomainePotentielCours(uint32_t ACours, const TypeDomaine& AAjout, const TypeDomaine& ARetrait);
// For a mobile course (a child stands for its parent): each child of the parent gets
// MettreAJourDomainePotentielCours(child, the parent's potential weeks, the weeks of the parent's placed
// children). The course cursor is put back on every path.
void MettreAJourDomainesPotentielsFils(uint32_t ACours);
// The subjects of the resource's courses that are not parent courses, ascending.
std::vector<uint32_t> MatieresDesCoursDeRessource(uint32_t ARessource);
// The classes, TDs and options of the resource's courses, ascending.
std::vector<uint32_t> ClassesEtPartiesDesCoursDeRessource(uint32_t ARessource);

// ---- Rooms ----

bool EstSalleSimpleCourante();
// A single room that belongs to a multiple room.
bool EstSalleMembreDeSalleMultiple(uint32_t ASalle);
// The rooms related to the room, less itself.
int32_t NombreSallesMembres(uint32_t ASalle);
// The largest count, over the weeks given, of the current course's relations with the current room in one week.
int32_t OccupationMaxSalleCoursCourant(const TypeDomaine& ADomaine);
// The room relations of the current course with the room or a room related to it.
int32_t NombreRelationsSalleDansCoursCourant(uint32_t ASalle);
// For the current room: the largest of its member rooms, of its relations in one of its courses, and of the
// occupation of the multiple room at one place of one week.
int32_t NombreSallesRequises();
// For the current room: the largest OccupationMaxSalleCoursCourant over the year among its courses.
int32_t OccupationMaxSalleSurCours();
// For the current room: whether two placed courses that are not parent courses use it on one place of the week in
// a common week.
bool SalleOccupeeDeuxFois();
// What asking ANombre rooms of room R means (VerdictNombreSalles on the base in use); no cursor moves.
int32_t DiagnosticNombreSalles(uint32_t ASalle, int32_t ANombre);

// ---- Students ----

// In the order of the students' name index.
std::vector<uint32_t> ListeEleves();
// Each empty for a missing student (or a missing civility, place, admission modality).
std::string IdentifiantEleve(uint32_t AEleve);
std::string IdentifiantEleve();  // of the current student
std::string CiviliteEleve(uint32_t AEleve);
// "dd/mm/yyyy", with "-" in place of "/" when ATirets; empty for no date.
std::string DateNaissanceEleve(uint32_t AEleve, bool ATirets);
std::string LieuNaissanceEleve(uint32_t AEleve);
std::string ModaliteAdmissionEleve(uint32_t AEleve);

}  // namespace korvo
