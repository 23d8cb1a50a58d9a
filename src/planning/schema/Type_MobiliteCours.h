// The mobility of a course, the argument records of the course service's two week-change operations (fields in the
// order the service invocation serialises them, each record with a Clear giving every field its neutral value) and
// the regrouping of a list of week sets.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>

#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/ListeDomaine.h"

namespace korvo {

// Determine: fixed weeks; Mobile: weeks that may move; Cumulable: weeks that may move, several lessons in one week.
enum TypeMobiliteCours : uint8_t { Determine, Mobile, Cumulable };
BOOST_DESCRIBE_ENUM(TypeMobiliteCours, Determine, Mobile, Cumulable)
using TypeEnsembleMobiliteCours = uint8_t;  // bit n: mobility n
inline constexpr TypeEnsembleMobiliteCours EnsembleMobilites(std::initializer_list<TypeMobiliteCours> A) {
  TypeEnsembleMobiliteCours e = 0;
  for (TypeMobiliteCours m : A) e = static_cast<TypeEnsembleMobiliteCours>(e | (1u << m));
  return e;
}

// How one resource's weeks change in a set of courses (IServiceCours::ModifierDomaineRessourceTableau).
struct TypeParamModifDomaineRessource {
  TypeDomaine DRCAAjouter;
  TypeDomaine DRCAEnlever;
  bool CreerSiInexistante = false;
  bool AffecterPartiellement = false;
  bool RemplacementRessource = false;
  void Clear() { *this = TypeParamModifDomaineRessource{}; }
  friend bool operator==(const TypeParamModifDomaineRessource&, const TypeParamModifDomaineRessource&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParamModifDomaineRessource, (),
                      (DRCAAjouter, DRCAEnlever, CreerSiInexistante, AffecterPartiellement, RemplacementRessource))

// How the weeks of a set of courses change (IServiceCours::ModifierDomainesTableau).
struct TypeParamModifExistenceCours {
  TypeDomaine DPAAjouter;
  TypeDomaine DPAEnlever;
  TypeDomaine DCAAjouter;
  TypeDomaine DCAEnlever;
  bool RemplacementPeriode = false;
  int32_t NouvNbSeances = 0;
  bool LeVerrouillageEstActif = false;
  bool PlacementSurJourFerie = false;
  int32_t PlaceFutur = 0;
  bool OnForcePlacementCours = false;
  bool DeplacementDomaineAEnleverVersDomaineAJouter = false;
  TypeDomaine PeriodeAffichage;
  void Clear() { *this = TypeParamModifExistenceCours{}; }
  friend bool operator==(const TypeParamModifExistenceCours&, const TypeParamModifExistenceCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParamModifExistenceCours, (),
                      (DPAAjouter, DPAEnlever, DCAAjouter, DCAEnlever, RemplacementPeriode, NouvNbSeances,
                       LeVerrouillageEstActif, PlacementSurJourFerie, PlaceFutur, OnForcePlacementCours,
                       DeplacementDomaineAEnleverVersDomaineAJouter, PeriodeAffichage))

// Each week set of AListe in turn gives the weeks that a set already in the result lacks to that set (in the result's
// order), and what is left of it is appended. A list of at most one set is copied.
TypeListeDomaine RegrouperDomaines(const TypeListeDomaine& AListe);

}  // namespace korvo
