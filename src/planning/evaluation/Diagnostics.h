// The diagnoses of a course by place and week set: the 28 causes (in the order of the symptoms), the diagnosis of
// every place of the week (tolerated, holiday and blocking weeks, and the weeks of each cause), and the diagnoses of
// one course gathered for the course itself, for its resources by (resource, relation) and cumulated, with the
// week-set questions asked of them afterwards.
//
// Main thread only: the pair lookup reads the base's tables and current-article cursors.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/placement/CalDiagnostic.h"
#include "planning/placement/TableauDomaine.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class TBaseXiZK;

// The causes, in the order and with the meaning of the symptoms (TypeSymptome).
enum TypeDiagnostic : uint8_t {
  DAucune,
  DOccupe,
  DOccupeVerrouille,
  DOccupeVerrouilleSouple,
  DOccupeProtege,
  DGroupeSature,
  DEspacementCours,
  DIndispoCours,
  DIndispoRessource,
  DVoeuCours,
  DVoeuRessource,
  DMatieresIncompatibles,
  DMaxHeureJourMatiere,
  DMaxHeureHebdoMatiere,
  DDemiPension,
  DJourFerie,
  DMaxHeureJourRessource,
  DMaxHeureHebdoRessource,
  DHorsGrille,
  DSitesHeureTransition,
  DSitesDureeTrajet,
  DSitesNbTransitions,
  DSitesInterdiction,
  DSitesIncoherence,
  DMaxJoursAnnuelsRessource,
  DMaxJoursTravailles,
  DMaxDemiJoursTravailles,
  DPauses,
};
inline constexpr int32_t NombreDiagnostics = 28;
static_assert(NombreDiagnostics == NombreSymptomes);

// The cause of the same ordinal; DAucune outside 1..27.
constexpr TypeDiagnostic DiagnosticDeSymptome(TypeSymptome ASymptome) {
  return ASymptome >= 1 && ASymptome < NombreDiagnostics ? static_cast<TypeDiagnostic>(ASymptome) : DAucune;
}

// A set of causes in 32 bits (bit n: cause n).
struct TypeDiagnostics {
  uint32_t Bits = 0;

  constexpr TypeDiagnostics() = default;
  constexpr TypeDiagnostics(std::initializer_list<TypeDiagnostic> ACauses) {
    for (TypeDiagnostic c : ACauses) Ajouter(c);
  }
  constexpr void Ajouter(TypeDiagnostic ACause) {
    if (ACause < 32) Bits |= 1u << ACause;
  }
  constexpr bool Contient(TypeDiagnostic ACause) const { return ACause < 32 && (Bits >> ACause) & 1u; }
  constexpr bool EstVide() const { return Bits == 0; }
  constexpr TypeDiagnostics operator+(TypeDiagnostics AAutres) const {
    TypeDiagnostics d;
    d.Bits = Bits | AAutres.Bits;
    return d;
  }
  friend constexpr bool operator==(TypeDiagnostics, TypeDiagnostics) = default;
};

// The classes of causes: wishes (and DAucune) belong to none.
inline constexpr TypeDiagnostics DiagnosticsToleres{DIndispoCours,
                                                    DMatieresIncompatibles,
                                                    DMaxHeureJourMatiere,
                                                    DMaxHeureHebdoMatiere,
                                                    DMaxHeureJourRessource,
                                                    DMaxHeureHebdoRessource,
                                                    DMaxJoursAnnuelsRessource,
                                                    DMaxJoursTravailles,
                                                    DMaxDemiJoursTravailles,
                                                    DPauses};
inline constexpr TypeDiagnostics DiagnosticsFeries{DJourFerie};
inline constexpr TypeDiagnostics DiagnosticsVoeux{DVoeuCours, DVoeuRessource};

enum TypeGenreDiagnostic : uint8_t { DiagnoPourCours, DiagnoPourRessource };
enum TypeGenreDomaine : uint8_t { DToutDomaine, DHorsDomaineCours, DDomaineCours, DDomainePotentiel };

// The diagnosis of every place of the week: one flat row of 31 week sets per place (tolerated, holiday, blocking,
// then one per cause). A place outside the rows reads empty and ignores writes.
class TDiagnostic : public TObjet {
  KORVO_CLASSE(TDiagnostic, TObjet)
 public:
  static constexpr int32_t EntreeTolere = 0;
  static constexpr int32_t EntreeFerie = 1;
  static constexpr int32_t EntreeBloquant = 2;
  static constexpr int32_t PremiereEntreeCause = 3;
  static constexpr int32_t EntreesParPlace = PremiereEntreeCause + NombreDiagnostics;

  explicit TDiagnostic(int32_t ANombrePlaces);

  int32_t Nombre() const { return FNombre; }
  // Every row emptied.
  void Initialiser();
  // ADomaine added to the cause's class entry and to its own entry (nothing for DAucune).
  void Ajouter(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause);

  TypeDomaine DomaineTolere(int32_t APlace) const { return Entree(APlace, EntreeTolere); }
  TypeDomaine DomaineFerie(int32_t APlace) const { return Entree(APlace, EntreeFerie); }
  TypeDomaine DomaineBloquant(int32_t APlace) const { return Entree(APlace, EntreeBloquant); }
  // Tolerated, holiday or blocking.
  TypeDomaine DomaineProbleme(int32_t APlace) const;
  TypeDomaine DomaineCause(int32_t APlace, TypeDiagnostic ACause) const {
    return Entree(APlace, PremiereEntreeCause + ACause);
  }
  // The union over the causes of ACauses of their weeks within ADomaine.
  TypeDomaine DomaineParDiagnostics(int32_t APlace, TypeDiagnostics ACauses, const TypeDomaine& ADomaine) const;
  // The causes whose weeks meet ADomaine.
  TypeDiagnostics DiagnosticsParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const;
  // Entry p of ATableDomaine gains the problem weeks of place p (for the places both hold).
  void Fusionner(TTableauDomaine& ATableDomaine) const;

 private:
  TypeDomaine Entree(int32_t APlace, int32_t AEntree) const;

  int32_t FNombre;
  std::vector<TypeDomaine> FTable;
};

// A diagnosis of the resource table: the resource, the course relation and the diagnosis (owned by its holder).
struct TypeElementTableDiagno {
  uint32_t NumeroRessource = 0;
  uint32_t NumeroRelationCours = 0;
  TDiagnostic* ODiagnostic = nullptr;
};

// The diagnoses of one course: for the course itself, cumulated over its resources (with and without rooms),
// every cause together, and one per (resource, course relation), created when a cause first comes for the pair.
class TDiagnostics : public TObjet {
  KORVO_CLASSE(TDiagnostics, TObjet)
 public:
  TDiagnostics(TBaseXiZK& ABase, uint32_t ANombrePlaces);
  ~TDiagnostics() override;

  uint32_t NombrePlaces() const { return FNombrePlaces; }
  bool CoursContraintEstUnPere() const { return FCoursContraintEstUnPere; }
  // Before each course: the four diagnoses emptied, the pairs' diagnoses freed.
  void Initialiser(bool ACoursContraintEstUnPere);
  // The course's weeks and potential weeks, written by the caller after Initialiser.
  void SetDomaines(const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel);
  const TypeDomaine& DomaineCours() const { return FDomaineCours; }
  const TypeDomaine& DomainePotentiel() const { return FDomainePotentiel; }

  // Nothing for no week, nor for a resource cause whose number is no resource. A resource number 0 stands for the
  // resource cursor's current article, a relation 0 for the course-relation cursor's; for a parent course the
  // relation is always 0.
  void Ajouter(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
               uint32_t ANumeroRessource, uint32_t ANumeroRelationCours);

  TypeDomaine FiltreDomaine(const TypeDomaine& ADomaine, TypeGenreDomaine AGenreDomaine) const;

  // The course's queries, each filtered by AGenreDomaine: course and resources together unless said otherwise.
  TypeDomaine DomaineTolereCours(int32_t APlace, TypeGenreDomaine AGenreDomaine) const;
  TypeDomaine DomaineTolereCoursSeul(int32_t APlace, TypeGenreDomaine AGenreDomaine) const;
  TypeDomaine DomaineFerieCours(int32_t APlace, TypeGenreDomaine AGenreDomaine) const;
  TypeDomaine DomaineBloquantCours(int32_t APlace, TypeGenreDomaine AGenreDomaine) const;
  // The same within AFiltreDomaine.
  TypeDomaine DomaineBloquantCours(int32_t APlace, const TypeDomaine& AFiltreDomaine) const;
  // The course's own problem weeks.
  TypeDomaine DomaineProblemeCours(int32_t APlace, TypeGenreDomaine AGenreDomaine) const;

  // One pair's; empty when the pair never received a cause.
  TypeDomaine DomaineTolere(int32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                            TypeGenreDomaine AGenreDomaine) const;
  TypeDomaine DomaineBloquant(int32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                              TypeGenreDomaine AGenreDomaine) const;
  TypeDomaine DomaineProbleme(int32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                              TypeGenreDomaine AGenreDomaine) const;

  // The weeks of ADomaineFiltre in which at least one place of the week is neither blocking nor a holiday for the
  // course or for its resources other than rooms; then filtered.
  TypeDomaine DomaineUnePlaceLibre(const TypeDomaine& ADomaineFiltre, TypeGenreDomaine AGenreDomaine) const;

  // By cause: the course's diagnosis, every cause together, the resources, one pair.
  TypeDomaine DomaineParDiagnosticsCours(int32_t APlace, TypeDiagnostics ACauses, const TypeDomaine& ADomaine) const;
  TypeDiagnostics DiagnosticsCoursParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const;
  TypeDomaine DomaineParDiagnosticsCumulSurDomainePlace(int32_t APlace, TypeDiagnostics ACauses,
                                                        const TypeDomaine& ADomaine) const;
  TypeDiagnostics DiagnosticsCumulSurDomainePlaceParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const;
  TypeDomaine DomaineParDiagnosticsCumulRessources(int32_t APlace, TypeDiagnostics ACauses,
                                                   const TypeDomaine& ADomaine) const;
  TypeDiagnostics DiagnosticsCumulRessourcesParDomaine(int32_t APlace, const TypeDomaine& ADomaine) const;
  TypeDomaine DomaineParDiagnosticsRessource(int32_t APlace, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours,
                                             TypeDiagnostics ACauses, const TypeDomaine& ADomaine) const;
  TypeDiagnostics DiagnosticsRessourceParDomaine(int32_t APlace, uint32_t ANumeroRessource,
                                                 uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) const;

  const TDiagnostic& DiagnosticCours() const { return *FDiagnosticCours.ODiagnostic; }
  const TDiagnostic& CumulRessources() const { return *FCumulDiagnosticsRessources.ODiagnostic; }
  const TDiagnostic& CumulRessourcesSansSalle() const { return *FCumulDiagnosticsRessourcesSansSalle.ODiagnostic; }
  const TDiagnostic& CumulTous() const { return *FCumulTousDiagnoSurDomaineCours.ODiagnostic; }
  // The pairs in key order.
  std::vector<TypeElementTableDiagno> ElementsRessources() const;

 private:
  using TypeCle = std::pair<uint32_t, uint32_t>;
  TypeCle Cle(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const;
  const TDiagnostic* DiagnosticPaire(uint32_t ANumeroRessource, uint32_t ANumeroRelationCours) const;

  TBaseXiZK& FBase;
  uint32_t FNombrePlaces;
  bool FCoursContraintEstUnPere = false;
  std::vector<std::unique_ptr<TDiagnostic>> FDiagnostics;  // the four below
  TypeElementTableDiagno FDiagnosticCours;
  TypeElementTableDiagno FCumulDiagnosticsRessources;
  TypeElementTableDiagno FCumulDiagnosticsRessourcesSansSalle;
  TypeElementTableDiagno FCumulTousDiagnoSurDomaineCours;
  std::map<TypeCle, std::unique_ptr<TDiagnostic>> FTableDiagnosticsRessources;
  TypeDomaine FDomaineCours;
  TypeDomaine FDomainePotentiel;
};

}  // namespace korvo
