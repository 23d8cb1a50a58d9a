// What the course services, the placement of courses and the base checks share: the process-wide counter of
// placements in progress (while above 0 the compaction of courses is not run), the comparison of two courses for
// compaction, and guarded calls of the course, partition and resource services of the planning base in use
// (GetBaseXiZK): each turns a raised exception into its neutral answer and writes it, or a failure answered, to the
// journal (category "Base": the routine, the course and the exception's or the failure's text).
//
// Main thread only: the counter is a plain integer, and the routines move the base's shared cursors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_Cours.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/I_Disponibilites.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(ServiceCoursProtege, AppelEchoue, "%s : échec sur le cours %u");

// ---- Placements in progress ----

void DebutPlacementEnCours();
// At 0 the counter stays 0.
void FinPlacementEnCours();
bool PlacementEnCours();

// A placement in progress while the object lives.
class TPlacementEnCoursGarde {
 public:
  TPlacementEnCoursGarde() { DebutPlacementEnCours(); }
  ~TPlacementEnCoursGarde() { FinPlacementEnCours(); }
  TPlacementEnCoursGarde(const TPlacementEnCoursGarde&) = delete;
  TPlacementEnCoursGarde& operator=(const TPlacementEnCoursGarde&) = delete;
};

// ---- Course comparison ----

// The criteria of ComparerCours: bit i selects criterion i.
enum : uint16_t {
  CritereDuree = 1u << 0,
  CritereMatiere = 1u << 1,
  CritereTypologie = 1u << 2,
  CriterePonderation = 1u << 3,
  CriterePonderationT2 = 1u << 4,
  CritereProtection = 1u << 5,
  CritereProprietaire = 1u << 6,
  CritereMemo = 1u << 7,
  CritereEtat = 1u << 8,
  CritereMobile = 1u << 9,
  CritereFractionnement = 1u << 10,
  CriterePlace = 1u << 11,
  CritereDomaine = 1u << 12,
  CritereRessources = 1u << 13,
  CritereSite = 1u << 14
};
inline constexpr uint16_t CriteresTous = 0x7FFF;
// Every criterion but the state, the place and the weeks.
inline constexpr uint16_t CriteresSansPlacement = 0x66FF;

inline constexpr TypeEnsembleCompactabilite EnsembleCompactabilite(std::initializer_list<TypeGenreCompactabilite> A) {
  TypeEnsembleCompactabilite e = 0;
  for (TypeGenreCompactabilite g : A) e = static_cast<TypeEnsembleCompactabilite>(e | (1u << g));
  return e;
}

// Empty: the courses can be compacted together (also when either course is missing). The first difference among
// the criteria decides; the resources (bit 13, looked at only for a mobile course 2 still evaluable) add
// {NonCompactable, NonEvaluable} when their relations differ. The course cursor is put back on every path.
TypeEnsembleCompactabilite ComparerCours(uint32_t ACours1, uint32_t ACours2, uint16_t ACriteres);

// ---- Guarded service calls ----

// A created course becomes the course cursor's current article; false when none was created or the service raised.
bool CreerCoursMobile(uint32_t AMatiere, int32_t ADuree, const std::vector<TypeRessourceEtDomaine>& ARessources,
                      bool AEstVariable, bool AEstCumulable, int32_t ANombreSemaine,
                      const TypeDomaine& ADomainePotentiel);
bool CreerCoursSurDomaine(uint32_t AMatiere, int32_t ADuree, const std::vector<TypeRessourceEtDomaine>& ARessources,
                          bool AEstVariable, const TypeDomaine& ADomaine);
bool TenterAffecterCursus(uint32_t ACours, uint32_t ACursus, uint32_t AModule);
// Each answers the first course the service changed, else the given course.
uint32_t TenterModifierPonderationCours(uint32_t ACours, uint32_t APonderation, const TypeDomaine& ADomaine);
uint32_t TenterModifierTypologieCours(uint32_t ACours, uint32_t ATypologie, const TypeDomaine& ADomaine);
uint32_t TenterModifierSiteCours(uint32_t ACours, uint32_t ASite, const TypeDomaine& ADomaine);
uint32_t TenterModifierMemoCours(uint32_t ACours, const std::string& ATexte, const TypeDomaine& ADomaine);
bool TenterModifierProtectionCours(uint32_t ACours, TypeProtectionAcces AProtection, uint32_t ACopieUtilisateur);
void TenterMAJRelationsCoursPourPere(uint32_t ACours);
// The course that holds the place; 0 when the service raised.
uint32_t TenterModifierPlaceCours(uint32_t ACours, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                                  bool AForcerSurBleu, bool AForcerSurRouge, bool APlacerSurFerie,
                                  bool AVerrouillageActif, const TypeDomaine& ADomaineTraite,
                                  bool AAbandonnerHorsFractionnement);
uint32_t TenterDepositionnerCours(uint32_t ACours, bool AVerrouillageActif, const TypeDomaine& ADomaine,
                                  uint32_t AMotifAnnulation);
// True (and no call) for no course.
bool TenterRemplacerRessourcesCours(const TypeTableauCours& ACours, TypeTableauCours& ACoursDest,
                                    uint32_t AAncienneRessource, const std::vector<uint32_t>& ANouvellesRessources,
                                    const TypeDomaine& ADomaine, bool AAffectationPartielle);
bool TenterModifierEffectifCours(uint32_t ACours, int32_t AEffectif);
// The places are places of the week, sent as (day, place within the day).
bool TenterAjouterDisponibiliteCours(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                     int32_t APremierePlace, int32_t ADernierePlace);
bool TenterEnleverDisponibiliteCours(uint32_t ACours, TypeGenreDisponibilite AGenre, const TypeDomaine& ADomaine,
                                     int32_t APremierePlace, int32_t ADernierePlace);
bool TenterSupprimerDisponibilitesCours(uint32_t ACours, TypeGenreDisponibilite AGenre);
bool TenterSupprimerCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AVerrouillageActif, bool AAvecHistorique,
                          uint32_t AMotifAnnulation);
// The course that remains; the given course while a placement is in progress (no call) or when the service raised.
uint32_t CompacterCours(uint32_t ACours);
// The service's courses; the given ones sorted and without repeats while a placement is in progress (no call) or
// when the service raised; nothing for no course.
void CompacterCoursTableau(TBaseXiZK& ABase, const TypeTableauCours& ACours, TypeTableauCours& ACoursDest);
// Fires the base's course-batch event, then compacts every course of the base.
void FinTraitementLotCours(TBaseXiZK& ABase);
bool TenterFractionnerCours(uint32_t ACours, const TypeDomaine& ADomaineFraction, int32_t ANombreSemaines,
                            uint32_t& ACoursDedans, uint32_t& ACoursDehors);
// A created relation becomes the course-relation cursor's current article.
bool TenterCreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine);
bool TenterModifierRelationCours(uint32_t ARelation, const TypeDomaine& ADomaine);
bool TenterSupprimerRelationCours(uint32_t ARelation, bool AAvecFils);
bool TenterModifierAppelOblig(uint32_t ACours, bool AAppelOblig);
// A created partition becomes the partition cursor's current article.
bool TenterCreerPartition(const std::string& ANom, uint32_t AClasse);
bool TenterEnleverProtectionsRessources(const std::vector<uint32_t>& ARessources, const std::vector<uint32_t>& AGroupes,
                                        const std::vector<uint32_t>& AUtilisateurs);
bool TenterSupprimerLien(uint32_t ARessource1, uint32_t ARessource2);
// The student taken out of the resource with its grades there.
bool TenterRetirerEleveDeRessource(uint32_t AEleve, uint32_t ARessource);

}  // namespace korvo
