// The enumerations of courses and their relations: kinship, placement state, splitting, compaction, failure
// reasons, access protection, persistence, the export status towards the grading product, the repaired causes, what
// colours a course.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

namespace korvo {

enum TypeParenteCours : uint8_t { CoursPere, CoursFils, CoursSimple };
BOOST_DESCRIBE_ENUM(TypeParenteCours, CoursPere, CoursFils, CoursSimple)

// Impose, TjsPose and Pose are the placed states.
enum TypeEtatCours : uint8_t { EnEchec, Impose, TjsPose, Pose, APoser, NonPlacable };
BOOST_DESCRIBE_ENUM(TypeEtatCours, EnEchec, Impose, TjsPose, Pose, APoser, NonPlacable)

enum TypeGenreFractionnement : uint8_t { NonFractionnable, SansSuperposition, Superposable };
BOOST_DESCRIBE_ENUM(TypeGenreFractionnement, NonFractionnable, SansSuperposition, Superposable)

enum TypeGenreCompactabilite : uint8_t { NonIdentique, NonCompactable, NonEvaluable };
BOOST_DESCRIBE_ENUM(TypeGenreCompactabilite, NonIdentique, NonCompactable, NonEvaluable)
// A set of TypeGenreCompactabilite: value n at bit n.
using TypeEnsembleCompactabilite = uint8_t;

enum TypeRaisonEchec : uint8_t {
  Indetermine,
  AucuneSolution,
  TropDIndisponibilites,
  PasAssezPlacesDisponibles,
  DebordementMHH,
  DebordementMHJ,
  DebordementMMH,
  DebordementMMJ,
  TropDeCoursMemeMatiere
};
BOOST_DESCRIBE_ENUM(TypeRaisonEchec, Indetermine, AucuneSolution, TropDIndisponibilites, PasAssezPlacesDisponibles,
                    DebordementMHH, DebordementMHJ, DebordementMMH, DebordementMMJ, TropDeCoursMemeMatiere)

// What a course is drawn in the colour of: its subject, its typology, its class, its site.
enum TypeGenreAffichageCouleurCours : uint8_t { ACP_Matiere, ACP_Typologie, ACP_Classe, ACP_Site };
BOOST_DESCRIBE_ENUM(TypeGenreAffichageCouleurCours, ACP_Matiere, ACP_Typologie, ACP_Classe, ACP_Site)

enum TypeProtectionAcces : uint8_t { AccesLibre, AccesProtege };
BOOST_DESCRIBE_ENUM(TypeProtectionAcces, AccesLibre, AccesProtege)

// A base article or one local to a client.
enum TypePersistance : uint8_t { epBase, epLocale };
BOOST_DESCRIBE_ENUM(TypePersistance, epBase, epLocale)

enum TypeStatusExportationTaviron : uint8_t {
  STV_ExporterNotation,
  STV_ExporterVesk,
  STV_NonExporte,
  STV_ExporterSeulementNotation
};
BOOST_DESCRIBE_ENUM(TypeStatusExportationTaviron, STV_ExporterNotation, STV_ExporterVesk, STV_NonExporte,
                    STV_ExporterSeulementNotation)

// The inconsistencies found and repaired on a course or a resource.
enum TypeCauseReparation : uint8_t {
  ParenteInvalide,
  PlaceInvalide,
  PlacePereInvalide,
  DureeInvalide,
  EtatInvalide,
  EtatPereInvalide,
  CompactageInvalide,
  CompactabiliteInvalide,
  DomaineHorsPlein,
  DomaineCoursInvalide,
  DomainePotentielInvalide,
  MobiliteInvalide,
  FractionnementInvalide,
  NombreSeancesInvalide,
  MatiereCoursInvalide,
  ProtectionInvalide,
  CoursSansRessource,
  CoursPereMonoFils,
  Superposition,
  DomaineRelationInvalide,
  DomaineRelationFilsInvalide,
  RelationFilsManquante,
  RelationRessourceInvalide,
  RelationParenteInvalide,
  DoublonRelationCours,
  NumeroPartitionInvalide,
  NomRessourceVide,
  PrenomInvalide,
  RelationCoursInvalide,
  NumeroCoursPereNul,
  NumeroCoursPereInvalide,
  PartitionOptionManquante,
  GenreInvalide,
  LiensPartieInvalide,
  IndisponibiliteInvalide,
  ProctectionCoursSurCoursFils,
  ProtectionCoursSansCours
};
BOOST_DESCRIBE_ENUM(TypeCauseReparation, ParenteInvalide, PlaceInvalide, PlacePereInvalide, DureeInvalide, EtatInvalide,
                    EtatPereInvalide, CompactageInvalide, CompactabiliteInvalide, DomaineHorsPlein,
                    DomaineCoursInvalide, DomainePotentielInvalide, MobiliteInvalide, FractionnementInvalide,
                    NombreSeancesInvalide, MatiereCoursInvalide, ProtectionInvalide, CoursSansRessource,
                    CoursPereMonoFils, Superposition, DomaineRelationInvalide, DomaineRelationFilsInvalide,
                    RelationFilsManquante, RelationRessourceInvalide, RelationParenteInvalide, DoublonRelationCours,
                    NumeroPartitionInvalide, NomRessourceVide, PrenomInvalide, RelationCoursInvalide,
                    NumeroCoursPereNul, NumeroCoursPereInvalide, PartitionOptionManquante, GenreInvalide,
                    LiensPartieInvalide, IndisponibiliteInvalide, ProctectionCoursSurCoursFils,
                    ProtectionCoursSansCours)
inline constexpr int32_t NombreCausesReparation = 37;

// A set of TypeCauseReparation: value n at bit n (37 bits used).
using TypeCausesReparation = uint64_t;
constexpr TypeCausesReparation CauseReparation(TypeCauseReparation ACause) {
  return TypeCausesReparation{1} << static_cast<unsigned>(ACause);
}
constexpr bool ContientCause(TypeCausesReparation ACauses, TypeCauseReparation ACause) {
  return (ACauses & CauseReparation(ACause)) != 0;
}

// A set of 0..7 in one byte (value n at bit n).
using TypeSmallSet = uint8_t;

}  // namespace korvo
