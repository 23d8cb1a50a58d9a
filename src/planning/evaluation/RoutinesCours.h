// What services, prints and exports ask about one course: its public (classes, TDs and options, a group's
// components), its colour, the lessons of the same teaching set and the number of a lesson in it, its head count,
// the resources to mark as modified when it changes, and the text of its rooms. A lesson is a pair (course, week).
// They work on the planning base in use (BaseZKEnCours); the cursors they move are put back. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/Type_Cours.h"
#include "planning/schema/Type_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"

namespace korvo {

struct TypeCours;

class TBaseXiZK;

// The start date of a lesson set that holds no lesson.
inline constexpr double DateDebutSansSeance = 4294967294.0;
inline constexpr TColor CouleurBlanche = 16777215;

class TCours {
 public:
  TCours() = delete;
  static uint32_t GetNumeroTypologie(uint32_t ANumeroCours);
  // The positions (from 1), in the resource table's display index, of the course's resources of those genres over
  // the weeks, ascending.
  static std::vector<int32_t> ListeRangRessourcesDeCoursNumero(uint32_t ANoCours, TypeListeGenreRessource AListeGenre,
                                                               const TypeDomaine& ADomaineTraitement);
  // The classes, TDs and options attending the course over the weeks (a group gives its components), as a set.
  static std::vector<uint32_t> ListePublic(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // The placed courses of the subject that are not parents, ascending.
  static std::vector<uint32_t> GetTableauCoursDeMatiere(uint32_t ANumeroMatiere);
  static TColor GetCouleur(uint32_t ANumeroCours, TypeGenreAffichageCouleurCours AAffichage,
                           const TypeDomaine& ADomaine);
  // The colour seen from one resource: with ACP_Classe its colour among the course's classes, TDs and options; with
  // ACP_Matiere the colour of the subject the course shows to that resource; otherwise GetCouleur.
  static TColor GetCouleurPersonnalisee(uint32_t ANumeroCours, const TypeRessourceEx& ARessourceEx,
                                        TypeGenreAffichageCouleurCours AAffichage, const TypeDomaine& ADomaine);
  // The resource itself, except a class, part or partition that does not attend the course over the weeks: the
  // course's first class, TD or option when it has one.
  static TypeRessourceEx GetRessourcePourCouleurPersonnalisee(const TypeRessourceEx& ARessourceEx,
                                                              uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // One lesson per week of the course's weeks (nothing for a missing course): two parallel lists.
  static void GetListeSeancesDuCours(uint32_t ANumeroCours, std::vector<uint32_t>& AListeCours,
                                     std::vector<int32_t>& AListeSemaines);
  // The lessons with the same public and teachers among the courses of the subject.
  static void GetListeSeancesDuMemeService(uint32_t ANumeroCours, int32_t ANumeroSemaine,
                                           std::vector<uint32_t>& AListeCours, std::vector<int32_t>& AListeSemaines);
  // The lessons with the same public among the courses of the subject.
  static void GetListeSeancesAvecMemeClassesEtMatiere(uint32_t ANumeroCours, int32_t ANumeroSemaine,
                                                      std::vector<uint32_t>& AListeCours,
                                                      std::vector<int32_t>& AListeSemaines);
  // The lessons with the same public and teachers among the courses of the first public member (else of the first
  // teacher, else every course).
  static void GetListeSeancesAvecMemeClassesEtProfs(uint32_t ANumeroCours, int32_t ANumeroSemaine,
                                                    std::vector<uint32_t>& AListeCours,
                                                    std::vector<int32_t>& AListeSemaines);
  // The number of lessons of the set within ADomainePublication, the earliest and latest of their dates, and the
  // number of the given lesson (lessons before it or at it: earlier week, same week and smaller place, same place and
  // Ident not greater). An unplaced course: 0 lessons, ADateDeb = DateDebutSansSeance, ADateFin = 0.
  static int32_t GetDatesEtNbrSeances(uint32_t ANumeroCours, int32_t ANumeroSemaine,
                                      TypeNumeroOrdreSeance ANumeroOrdreSeance, const TypeDomaine& ADomainePublication,
                                      double& ADateDeb, double& ADateFin, int32_t& ANumSeance);
  // The lesson's number over all weeks.
  static int32_t GetDatesEtNbrSeances(uint32_t ANumeroCours, int32_t ANumeroSemaine,
                                      TypeNumeroOrdreSeance ANumeroOrdreSeance);
  static bool ToutesLesSeancesSontDuMemeService(const std::vector<uint32_t>& ATableauCours,
                                                const TypeDomaine& ADomaine);
};

// DomaineCours of a placed course, else DomainePotentiel; empty for a missing course.
TypeDomaine DomaineDuCours(uint32_t ANumeroCours);
TypeDomaine DomaineDuCours(const TypeCours& ACours);
TypeDomaine DomaineDuCoursCourant();
// Each course, or its parent when it is a child: in array order, or as a set.
std::vector<uint32_t> ListeCoursOuPeres(const std::vector<uint32_t>& ATableauCours, bool ASansDoublon = false);
// The largest weekly count over the weeks (entered counts of groups, classes and parts plus their distinct
// students; a class or part inside a group already counted adds nothing); 0 when no public attends.
int32_t EffectifCalculeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
// The entered head count of the course when not 0, else the computed one.
int32_t EffectifCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
// The number, or "-" for 0.
std::string StrEffectifCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
// The room around the course in its day: the longest it can grow upwards (APlacesHaut) and downwards (APlacesBas),
// its duration plus the free start places next to it, evaluated over its weeks within ADomaine. A start place
// blocks when, with AOccupationSeulement, its diagnosis holds an occupation (or a saturated group), otherwise when
// its impossible weeks meet the course's. Both start at the places of a day and keep the minimum over the course
// (each placed child of a parent); an unplaced course leaves them unchanged.
void PlacesLibresAutourDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AOccupationSeulement,
                               int32_t& APlacesHaut, int32_t& APlacesBas);
int32_t DureeMaximaleCours(uint32_t ANumeroCours, bool AVersLeHaut, bool AOccupationSeulement,
                           const TypeDomaine& ADomaine);
// The first code that applies: 15 missing course, 16 no right to change courses, 14 a duration of 0 or longer than
// a day, 4 protected course, 2 not enough room (only occupations block when changes on unavailabilities are
// allowed), 1 a child course or a course whose weeks go beyond ADomaine, else 0. The service refuses from 2 on.
int32_t DureeCoursModifiable(uint32_t ANumeroCours, int32_t ANouvelleDuree, bool AVersLeHaut,
                             bool AModificationSurIndispoAutorisee, const TypeDomaine& ADomaine);

// The current course is not a parent and is Impose.
bool CoursCourantImpose();
// Whether a course of the subject has the resource over all weeks (a parent course through its own subject), and how
// many such courses the course table holds.
bool CoursDeMatiereAvecRessource(uint32_t ANumeroMatiere, uint32_t ARessource);
int32_t NombreCoursDeMatiereAvecRessource(uint32_t ANumeroMatiere, uint32_t ARessource);

// The resources concerned by the relation's resource over its weeks (all of them, or those within ADomaine) are
// marked as modified through the resource service (added weeks).
void MarquerDomaineModifieRelationCours(uint32_t ARelation, bool ATousDomaines, const TypeDomaine& ADomaine);
void MarquerDomaineModifieRelationCourante(bool ATousDomaines, const TypeDomaine& ADomaine);
// Every relation of the course meeting its weeks; only for a placed course unless AForcer.
void MarquerDomaineModifieCours(uint32_t ANumeroCours, bool AForcer);
void MarquerDomaineModifieCoursCourant(bool AForcer);
// Every relation of each course, all its weeks.
void MarquerDomaineModifieTableauCours(const std::vector<uint32_t>& ATableauCours);

// The rooms of a course over the weeks in display order, each through the room text; a room repeated consecutively
// written once followed by "(count)". Texts are joined by ", "; with AGarderVides an empty text still adds ", " after
// a non-empty text, and the first text is preceded by ", ". The resource cursor is put back. The ...Courant form reads
// the current course of the base in use and tells in AProtegee whether one of the rooms is protected.
std::string StrSallesCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AGarderVides);
std::string StrSallesCoursCourant(const TypeDomaine& ADomaine, bool AGarderVides, bool& AProtegee);
// A course's subject as code and name joined by " - "; empty for a subject number below 2.
std::string StrMatiereCours(TBaseXiZK& ABase, uint32_t ANumeroMatiere);
std::string StrMatiereCoursCourant();
// The course's teachers over the weeks in display order, each as its text, joined by ", ".
std::string StrProfesseursCours(TBaseXiZK& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
std::string StrProfesseursCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
// The groups of a course over the weeks (within its potential weeks), or else its classes, TDs and options, in
// display order, joined by ", "; AGenres receives the genres met (bit g: genre g). A missing course gives "". The
// ...Courant form reads the current course (its window's potential weeks) of the base in use.
std::string StrPublicCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                           TypeListeGenreRessource& AGenres);
std::string StrPublicCoursCourant(const TypeDomaine& ADomaine, TypeListeGenreRessource& AGenres);

}  // namespace korvo
