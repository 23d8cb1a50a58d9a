// The occupation grid of a resource over a week set (which places of each week are unavailable or wished off, and
// how many courses or which course occupy them), read by the free-week computation of the course services; and a
// course's availabilities of one genre as a set of places of the week (TypeOccupation), read and rewritten as one
// block through the guarded course-service calls.
//
// The grid is one process-wide object: take it through TUsageGrilleOccupation, which prepares it, refuses a second
// use while one is in progress and frees it on every path. Main thread only, on the planning base in use.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/I_Disponibilites.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(OccupationRessource, GrilleEnUsage, "La grille d'occupation est déjà utilisée");
KORVO_RS(OccupationRessource, GrilleAbsente, "Aucune grille d'occupation");

// Bits 0-25: count of courses at the place, or the number of the course there; bits 26 and 31 always 0.
using TypeCelluleOccupation = uint32_t;
inline constexpr TypeCelluleOccupation MasqueNombreOccupation = (1u << 26) - 1;
inline constexpr TypeCelluleOccupation BitVoeuToutesSemaines = 1u << 27;  // only with BitVoeu
inline constexpr TypeCelluleOccupation BitVoeu = 1u << 28;
inline constexpr TypeCelluleOccupation BitIndispoToutesSemaines = 1u << 29;  // only with BitIndisponible
inline constexpr TypeCelluleOccupation BitIndisponible = 1u << 30;

// The count masked to 26 bits; bit 29 only with bit 30, bit 27 only with bit 28.
void EncoderCelluleOccupation(bool AIndisponible, bool AIndispoToutesSemaines, bool AVoeu, bool AVoeuToutesSemaines,
                              uint32_t ANombre, TypeCelluleOccupation& ACellule);
// The count and flags of a cell (bit 29 read only with bit 30, bit 27 only with bit 28); answers AVoeuToutesSemaines.
bool DecoderCelluleOccupation(TypeCelluleOccupation ACellule, uint32_t& ANombre, bool& AIndisponible,
                              bool& AIndispoToutesSemaines, bool& AVoeu, bool& AVoeuToutesSemaines);

inline constexpr int32_t NombreLignesOccupation = NombreSemainesAnnee + 1;

// Row 0 the aggregate, rows 1 to 52 the weeks; one cell per place of the week.
struct TGrilleOccupation {
  TypeDomaine Semaines;
  int32_t PlacesSemaine = 0;
  std::array<std::vector<TypeCelluleOccupation>, NombreLignesOccupation> Lignes;
  TypeCelluleOccupation& Cellule(int32_t ALigne, int32_t APlace) { return Lignes[ALigne][APlace]; }
};

// The process-wide grid; raises when none exists.
TGrilleOccupation& GrilleOccupation();
// Creates the grid (cells zeroed, as many places as the base in use has in a week), replacing a previous one.
void CreerGrilleOccupation();
// Creates it over all weeks when absent, else zeroes it.
void PreparerGrilleOccupation();
void ViderGrilleOccupation();
void LibererGrilleOccupation();
// Frees the grid when present.
void LibererOccupation();

// The grid prepared for one operation and freed on every path; raises while another use is in progress.
class TUsageGrilleOccupation {
 public:
  TUsageGrilleOccupation();
  ~TUsageGrilleOccupation();
  TUsageGrilleOccupation(const TUsageGrilleOccupation&) = delete;
  TUsageGrilleOccupation& operator=(const TUsageGrilleOccupation&) = delete;
  TGrilleOccupation& Grille() { return GrilleOccupation(); }
};

// Writes the current course (through the current course relation) into the grid: a multiple room's cells count it,
// another resource's hold its number. Parents, courses without duration or off the grid and local courses are left
// out.
void CompterCoursCourant(TBaseXiZK& ABase, TGrilleOccupation& AGrille, bool AEstSalleMultiple);

// Called instead of the walk of the courses; receives whether the resource is a multiple room.
using TRappelOccupation = std::function<void(bool AEstSalleMultiple)>;
// Fills the grid (taken by the caller) for the current resource over ASemaines: with AAvecIndisponibilites its
// unavailabilities and wishes (added to a cell's flags), then the callback when given, else its placed courses
// (not parents, with a duration, stored in the base): a multiple room counts them (with the courses of its rooms)
// and its aggregate row holds each place's highest count; another resource stores the course's number.
void CalculerOccupationRessourceCourante(bool AAvecIndisponibilites, const TypeDomaine& ASemaines,
                                         const TRappelOccupation& ARappel = {});

// One bit per place of the week (bit n of word n / 32).
using TypeOccupation = std::vector<uint32_t>;
// (places per week / 32) + 1 words, cleared.
void InitialiserOccupation(TypeOccupation& AOccupation);
void EffacerOccupation(TypeOccupation& AOccupation);
bool PlaceOccupee(const TypeOccupation& AOccupation, int32_t APlace);
void OccuperPlace(TypeOccupation& AOccupation, int32_t APlace);
// The places of the course's availabilities of that genre.
void OccupationDisponibilitesCours(uint32_t ACours, TypeOccupation& AOccupation, TypeGenreDisponibilite AGenre);
// Replaces the course's availabilities of that genre over ASemaines (all of them when ASemaines is the whole
// year) by one availability per run of places of AOccupation, through the guarded course-service calls. While the
// base's time grid is being converted (ConversionGrilleEnCours), AOccupation holds places of the grid being
// converted: each run is converted into the base's grid first, and a run that the new grid cannot hold is left out.
// A run across days is written as the end of its first day, its whole days and the start of its last day (the
// course service would read it as a rectangle of days × places).
void EcrireDisponibilitesCours(TBaseXiZK& ABase, uint32_t ACours, const TypeOccupation& AOccupation,
                               TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines);

}  // namespace korvo
