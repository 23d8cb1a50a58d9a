// TRequetesCours: the resources a course binds over which weeks, its audience, the courses of a resource, parent
// and child courses, and the dates on which a resource meets a course.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "planning/requetes/RequetesCommun.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/I_RequetesPlanning.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"
#include "serialisation/Valeurs/Type_RessourceExDomaine.h"
#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesParametresTemps;
class TRequetesRessources;
class TXiCours;
class TXiDemandeReservation;
class TXiDisponibiliteCours;
class TXiJourFerie;
class TXiRegroupementCours;
class TXiRelationCours;
class TXiRelationParenteCours;
class TXiRessource;

// Main thread only, as the base that owns it. Sets come out ascending without repeats, lists in the order of the
// index walked.
class TRequetesCours : public TRequetesXi, public IRequetesCours {
  KORVO_CLASSE(TRequetesCours, TRequetesXi)
 public:
  TRequetesCours(TXiCours* AXiCours, TParametresTemps* AParametresTemps, TXiDisponibiliteCours* AXiDisponibiliteCours,
                 TRequetesParametresTemps* ARequetesParametresTemps, TRequetesRessources* ARequetesRessources,
                 TXiJourFerie* AXiJourFerie, TXiDemandeReservation* AXiDemandeReservation, TXiRessource* AXiRessource,
                 TXiRelationCours* AXiRelationCours, TXiRegroupementCours* AXiRegroupementCours,
                 TXiRelationParenteCours* AXiRelationParenteCours)
      : XiCours(AXiCours),
        ParametresTemps(AParametresTemps),
        XiDisponibiliteCours(AXiDisponibiliteCours),
        RequetesParametresTemps(ARequetesParametresTemps),
        RequetesRessources(ARequetesRessources),
        XiJourFerie(AXiJourFerie),
        XiDemandeReservation(AXiDemandeReservation),
        XiRessource(AXiRessource),
        XiRelationCours(AXiRelationCours),
        XiRegroupementCours(AXiRegroupementCours),
        XiRelationParenteCours(AXiRelationParenteCours) {}

  // ---- Resources of a course ----
  // (resource, weeks of its relation within ADomaine) for each relation of the course whose genre is in AMasque
  // and whose weeks meet ADomaine, in the order (genre, resource) of the course's relations.
  std::vector<TypeRessourceExDomaine> ListeRessourcesExDomainesDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                       TypeListeGenreRessource AMasque) const;
  std::vector<TypeRessourceExDomaine> EnsembleRessourcesExDomainesDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                          TypeListeGenreRessource AMasque) const;
  std::vector<TypeRessourceEx> RessourcesExDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                   TypeListeGenreRessource AMasque) const;
  // The resource numbers of those pairs, in their order, repeats kept.
  std::vector<uint32_t> ListeRessourcesDeCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                         TypeListeGenreRessource AMasque) const;
  std::vector<uint32_t> RessourcesDeCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                    TypeListeGenreRessource AMasque) const;
  // RessourcesDeCoursSurDomaine for each mask of AMasques, in one walk of the course's relations.
  std::vector<std::vector<uint32_t>> RessourcesDeCoursSurDomaineParMasques(
      uint32_t ACours, const TypeDomaine& ADomaine, std::initializer_list<TypeListeGenreRessource> AMasques) const;
  std::vector<uint32_t> RessourcesDeCours(uint32_t ACours) const;
  // Over ADomaine for a mobile course, over ADomaine and the course's weeks otherwise; empty for a missing course.
  std::vector<uint32_t> RessourcesDeCoursDansSonDomaine(uint32_t ACours, TypeListeGenreRessource AMasque,
                                                        const TypeDomaine& ADomaine) const;
  // The classes, parts (and groups with AAvecGroupes) of the course within its potential weeks, less the components
  // of the groups listed.
  std::vector<uint32_t> PublicDeCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecGroupes) const;
  std::vector<uint32_t> ProfesseursDesCoursDeRessource(uint32_t ARessource, const TypeDomaine& ADomaine) const;

  // ---- Courses of a resource ----
  std::vector<uint32_t> CoursDeRessource(uint32_t ARessource) const;
  // (course, weeks) for each relation of the resource whose course's state is in AMasqueEtats: the relation's
  // weeks, within the course's weeks when it is placed; empty week sets left out. In relation order with AEnListe,
  // as a sorted set otherwise.
  TypeListeCardinalDomaine ListeCoursEtDomainesDeRessource(uint32_t ARessource, TypeMasqueEtatsCours AMasqueEtats,
                                                           bool AEnListe) const;
  // Whether a placed course of the resource other than ACoursExclu (and not a parent) occupies, in ADomaine, a
  // place of [APlaceMin, APlaceMax].
  bool RessourceOccupeeSurPlaces(uint32_t ARessource, const TypeDomaine& ADomaine, int32_t APlaceMin, int32_t APlaceMax,
                                 uint32_t ACoursExclu) const;

  // ---- Parent and child courses ----
  // A course that is not a child is its own parent; a child without relation gives 0. Raises for a missing course.
  uint32_t CoursPere(uint32_t ACours) const;
  std::vector<uint32_t> ListeCoursFils(uint32_t ACours) const;
  int32_t NombreCoursFils(uint32_t ACours) const;
  std::vector<uint32_t> CoursFreres(uint32_t ACours) const;
  std::vector<uint32_t> CoursFilsSurDomaine(uint32_t ACours, TypeMasqueEtatsCours AMasqueEtats,
                                            const TypeDomaine& ADomaine) const;
  // From the first ANombre + 1 courses: children (AFiltre bit 2), simple courses (bit 4), parents (bit 1), and
  // with AAvecFils 1 the children of every parent met.
  std::vector<uint32_t> SelectionnerCoursParParente(std::span<const uint32_t> ACours, int32_t ANombre,
                                                    int32_t AAvecFils, uint8_t AFiltre) const;
  // True for a missing course.
  bool FilsMemeDuree(uint32_t ACours) const;
  // Raise for a missing course.
  bool FilsMemeTypologie(uint32_t ACours) const;
  bool FilsMemePlace(uint32_t ACours) const;
  // True for a missing course.
  bool FilsMemeMatiere(uint32_t ACours) const;
  // The availability articles of the course, or of its parent for a child.
  std::vector<uint32_t> DisponibilitesDeCours(uint32_t ACours) const;
  std::vector<uint32_t> DisponibilitesCours(uint32_t ACours) const override { return DisponibilitesDeCours(ACours); }

  // ---- Dates of a course ----
  // One [day, day] interval per week in which the resource attends the placed course; empty for a parent course,
  // an unplaced one or one the resource is not related to.
  TIntervalDatetimeDynArray DatesDeCoursPourRessource(uint32_t ACours, uint32_t ARessource) const;
  TIntervalDatetimeDynArray DatesDeCoursPourRessourceSurDomaine(uint32_t ACours, uint32_t ARessource,
                                                                const TypeDomaine& ADomaine) const;
  bool CoursDateDansIntervalles(uint32_t ACours, uint32_t ARessource,
                                const TIntervalDatetimeDynArray& AIntervalles) const;

  TXiCours* const XiCours;
  TParametresTemps* const ParametresTemps;
  TXiDisponibiliteCours* const XiDisponibiliteCours;
  TRequetesParametresTemps* const RequetesParametresTemps;
  TRequetesRessources* const RequetesRessources;
  TXiJourFerie* const XiJourFerie;
  TXiDemandeReservation* const XiDemandeReservation;
  TXiRessource* const XiRessource;
  TXiRelationCours* const XiRelationCours;
  TXiRegroupementCours* const XiRegroupementCours;
  TXiRelationParenteCours* const XiRelationParenteCours;

 private:
  template <class F>
  void PourRelationsDeCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeListeGenreRessource AMasque,
                            F&& AFaire) const;
  // Whether every child of the course's parent has the parent's value.
  template <class F>
  bool FilsCommeLePere(uint32_t APere, F&& AValeur) const;
};

}  // namespace korvo
