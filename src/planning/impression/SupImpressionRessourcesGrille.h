// The grids of a timetable export: for each grid, the resource whose timetable it is and the useful resources whose
// courses go into it, chosen by the course filter (a class with its parts and options, a part with its class, a
// group with its components, recursively), several parts of one class grouped into one grid on demand, and the
// useful resources of a student over a period. They work on the planning base in use and its current-article
// cursors; each routine puts back the cursors it moves, also when an exception passes. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "planning/impression/ImpressionOptions.h"
#include "planning/requetes/RelationParenteCours.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class TTableauIndices;

// Export numbers above this offset name partitions.
inline constexpr uint32_t kDecalagePartitionExport = 100000;

struct TypeRessourceGrille {
  // The rank, in the display order of the resource relations, of the relation the grid was chosen by; 0 for a
  // partition or a plain resource.
  uint32_t RangRelationRessource = 0;
  // For a partition: the export number itself.
  uint32_t NumeroRessourcePrincipale = 0;
  // In the order gathered, duplicates kept; none for a grid left empty.
  std::unique_ptr<TTableauIndices> RessourcesUtiles;
};
using TypeRessourcesParGrille = std::vector<TypeRessourceGrille>;

// The queries the grids are built from, on the planning base in use; tests derive from it.
class TRequetesRessourcesGrille {
 public:
  virtual ~TRequetesRessourcesGrille() = default;
  // The components of a group, in relation order.
  virtual std::vector<uint32_t> ComposantesDeGroupe(uint32_t AGroupe) const;
  // The TDs and options of a class.
  virtual std::vector<uint32_t> PartiesDeClasse(uint32_t AClasse) const;
  // The class of a part's partition, 0 when none.
  virtual uint32_t ClasseDePartie(uint32_t APartie) const;
  // The resources linked to R inside its class, or outside it (the base's links cache; none without one).
  virtual std::vector<uint32_t> RessourcesLiees(uint32_t ARessource, bool ADansClasse) const;
  // Whether one of the relations from the class to its parts is extracted.
  virtual bool ClasseAvecSousRelationExtraite(uint32_t AClasse) const;
  // Whether the resource has a course whose relation weeks meet the weeks, or a cancellation in them.
  virtual bool CoursDansDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const;
  virtual bool AnnulationDansDomaine(uint32_t ARessource, const TypeDomaine& ADomaine) const;
};

// A cursor callback appending the current resource to the list; it never stops the walk.
TRappelCurseurs AjouterRessourceCourante(TTableauIndices& AListe);
// Appends the useful resources of the current resource R under the filter: R itself for a teacher, a room, a TD,
// an option or a group (a class only with impAvecClassePourClasse), then what the filter adds; a group's components,
// once appended, are each treated in turn by the same rule. Duplicates are kept. ARequetes: null for those of the
// base.
void AjouterRessourcesUtiles(TTableauIndices& AListe, TypeOptionsFiltreCours AFiltre,
                             const TRequetesRessourcesGrille* ARequetes = nullptr);
// One grid per export number (a relation rank, or a partition as kDecalagePartitionExport + its number); with
// impRegrouperRessourcesMemeClasse one grid per class (partitions) or per parent of the relation (ranks). A rank
// without relation, a relation to no resource or a partition without class leaves its grid empty. With
// AElargirClasses, a class none of whose relations to its parts is extracted also brings its TDs and options.
void ConstruireRessourcesParGrille(std::span<const uint32_t> ANumeros, TypeOptionsFiltreCours AFiltre,
                                   TypeRessourcesParGrille& AGrilles, bool AElargirClasses,
                                   const TRequetesRessourcesGrille* ARequetes = nullptr);
// One grid per resource number; a missing resource leaves its grid empty.
void ConstruireRessourcesParGrilleDeRessources(std::span<const uint32_t> ARessources, TypeOptionsFiltreCours AFiltre,
                                               TypeRessourcesParGrille& AGrilles, bool AElargirClasses,
                                               const TRequetesRessourcesGrille* ARequetes = nullptr);
// The resources of the current student that have a course or a cancellation in the weeks, sorted; owned by the
// caller.
std::unique_ptr<TTableauIndices> RessourcesUtilesEleve(const TypeDomaine& ADomaine,
                                                       const TRequetesRessourcesGrille* ARequetes = nullptr);
// The partition an export number names (kDecalagePartitionExport + an existing partition), else 0.
uint32_t PartitionDeNumero(uint32_t ANumero);

// Whether a placed course (or, with AAnnulation, a cancellation) concerns the grid's main resource AM through one of
// its useful resources attending it over ASemaines: AM itself, a part of AM or AM's class, any useful resource of a
// teacher, room, group or partition; a class or part linked to AM (another part of its class, a linked class) only
// when a student is in both on the day of the course's place in one of those weeks. AVia: a useful resource known to
// attend it over those weeks, tried before the others are read (0: none).
bool ConcerneRessourcePrincipale(uint32_t ANumero, bool AAnnulation, uint32_t AM, const TTableauIndices& AUtiles,
                                 const TypeDomaine& ASemaines, uint32_t AVia = 0,
                                 const TRequetesRessourcesGrille* ARequetes = nullptr);

}  // namespace korvo
