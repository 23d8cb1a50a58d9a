// The contexts of an evaluation over the planning base: the course master context (the calculator's weightings, the
// base's links and students-in-common caches, a course's placements read from the course table and corrected by the
// temporary placements) and the course evaluation context (the evaluated course's record, its evaluated resources
// built from its relations, the resources and cousinages it allocates in blocks taken from the master's recycler).
//
// Main thread only: both read the base's tables and caches inside the caller's operation.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "planning/evaluation/CousinageZK.h"
#include "planning/placement/CalContexte.h"
#include "serialisation/Valeurs/SupJour.h"
#include "tables/AllocateurParBloc.h"

namespace korvo {

class TBaseXiZK;
class TCacheElevesEnCommun;
class TCacheLiens;

enum class TypeGenrePonderationCalculateur : uint8_t {
  Esthetique,
  Regroupement,
  TrouProf,
  TrouClasse,
  JourneeLibre,
  DemiHeureStupide,
  VoeuRessource,
  VoeuCours,
  RegroupementMatiere
};
inline constexpr int32_t NombrePonderationsCalculateur = 9;

// One weighting per TypeGenrePonderationCalculateur, in its order.
struct TypePonderationsCalculateur {
  std::array<int32_t, NombrePonderationsCalculateur> Valeurs{};

  int32_t operator[](TypeGenrePonderationCalculateur AGenre) const { return Valeurs[static_cast<size_t>(AGenre)]; }
  int32_t& operator[](TypeGenrePonderationCalculateur AGenre) { return Valeurs[static_cast<size_t>(AGenre)]; }
  friend bool operator==(const TypePonderationsCalculateur&, const TypePonderationsCalculateur&) = default;
};

// The weightings of callers that have none of their own.
inline constexpr TypePonderationsCalculateur PonderationsCalculateurParDefaut{{10, 30, -10, -10, 50, 0, 15, 50, -10}};

// Options of the product's constraints: oeAvecValeursPlaces, place values are computed.
enum class TypeOptionContrainteZK : uint8_t { oeAvecValeursPlaces };
using TypeOptionsContrainteZK = uint8_t;  // bit n: value n

class TContexteMasterZK : public TContexteMaster {
  KORVO_CLASSE(TContexteMasterZK, TContexteMaster)
 public:
  // The master grid of ANbJours days of ANbHoraires slots; the default weightings; the base's two caches (none
  // when the base has not registered them); the base's zone recycler (created at the first master), so that the
  // evaluations of the base reuse the zones of their per-place tables and blocks one after the other.
  TContexteMasterZK(TBaseXiZK& ABase, int32_t ANbJours, int32_t ANbHoraires, const TypeDomaine& ADomaineEvaluation);

  // Place values are computed with these weightings.
  void ActiverValeursPlaces(const TypePonderationsCalculateur& APonderationsCalculateur);

  // From the course table, corrected by the temporary placements: for a placed course, its place over its weeks
  // within ADomaine that no temporary operation touched, and the temporary places; for a course not placed, no
  // place and its potential weeks within ADomaine as not placed. EExceptionArticleInexistant for a missing course.
  TypeNumerosEtDomaines GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                      TypeDomaine& ADomaineNonPlace) override;

  // Whether the two resources are linked: the same, one the parent of the other (the class of a TD or option), or
  // joined by a manual link.
  bool RessourcesLiees(uint32_t ARess1, uint32_t ARess2);
  // ADomaine for linked resources; else the weeks of ADomaine in which a student is in ARess1 on day AJour1 and in
  // ARess2 on day AJour2 (days from 0 in the grid).
  TypeDomaine DomaineLien(uint32_t ARess1, int32_t AJour1, uint32_t ARess2, int32_t AJour2,
                          const TypeDomaine& ADomaine);
  // Linked, or a student of ARess1 on (AJour1, ASemaine1) is in ARess2 on (AJour2, ASemaine2).
  bool SontLiees(uint32_t ARess1, int32_t AJour1, int32_t ASemaine1, uint32_t ARess2, int32_t AJour2,
                 int32_t ASemaine2);
  // The second half of SontLiees, for a caller that knows the resources are not linked.
  bool ElevesEnCommun(uint32_t ARess1, int32_t AJour1, int32_t ASemaine1, uint32_t ARess2, int32_t AJour2,
                      int32_t ASemaine2);

  // The weekday of a grid day (grid days are the working days only, from 0).
  TypeJourZK JourZK(int32_t AJour) const;

  TBaseXiZK& Base() const { return FBase; }
  TCacheElevesEnCommun* CacheElevesEnCommun() const { return FCacheElevesEnCommun; }
  TCacheLiens* CacheLiens() const { return FCacheLiens; }

  TypePonderationsCalculateur PonderationsCalculateur = PonderationsCalculateurParDefaut;

 private:
  TBaseXiZK& FBase;
  TCacheElevesEnCommun* FCacheElevesEnCommun;
  TCacheLiens* FCacheLiens;
};

class TContexteEvalCours : public TContexteEval {
  KORVO_CLASSE(TContexteEvalCours, TContexteEval)
 public:
  // AContexteMaster must be a TContexteMasterZK. Reads the course (EExceptionArticleInexistant when missing) and
  // builds its evaluated resources from its relations: one per resource bound directly, in the order of the
  // course's relations (room groups and the rooms of a multiple room apart), then one per room group or multiple
  // room gathering its relations, by ascending number.
  TContexteEvalCours(TContexteMasterTenu AContexteMaster, uint32_t ACours, TypeHoraire ADureeEvaluee,
                     const TypeDomaine& ADomaineSelfGenantFixe);
  ~TContexteEvalCours() override;

  TContexteMasterZK& MasterZK() const { return static_cast<TContexteMasterZK&>(*ContexteMaster()); }
  const TypeCours& ContenuCoursEvalue() const { return FContenuCoursEvalue; }
  const TypeDomaine& DomaineSelfGenantFixe() const { return FDomaineSelfGenantFixe; }
  const TypeDomaine& DomaineModeleRessource() const { return FDomaineModeleRessource; }

  // The resource read once per context; none for a missing resource.
  TRessourceZK* GetRessourceZK(uint32_t ANumeroRessource);
  // None for no week. The cousin sits at its place when placed. For a class, TD or option evaluated against a
  // placed cousin (cFixe, cHorsDomaine), the weeks are computed day by day through DomaineLien. The cousinage is
  // declared on the evaluated resource, which may drop it; it lives as long as the context.
  TCousinageZK* CreerCousinage(TRessourceEvalueeZK* ARessourceEvaluee, TRessourceZK* ARessourceCousine,
                               uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeDomaine& ADomaineCousinage,
                               const TypeCours& AContenuCours, TypeDependanceCousinage ADependance);
  // The weeks over which resources are considered: outside the course's potential weeks all of them, inside only
  // those of ADomaine.
  TypeDomaine GetDomaineRessource(const TypeDomaine& ADomaine) const;

 private:
  void ConstruireRessourcesEvaluees();
  // Per (evaluated resource, cousin resource, cousin's day): whether they are linked, else for each day of the
  // master grid the weeks with students in common, asked of the students-in-common cache once per context. None
  // without that cache.
  struct TypeLiensParJour {
    bool Liees = false;
    TDomaineDynArray Domaines;
  };
  using TypeCleLiens = std::tuple<uint32_t, uint32_t, int32_t>;
  const TypeLiensParJour* LiensParJour(uint32_t AEvaluee, uint32_t ACousine, int32_t AJourCousin);

  TypeDomaine FDomaineModeleRessource;
  TypeDomaine FDomaineSelfGenantFixe;
  TypeCours FContenuCoursEvalue;
  TAllocateurObjets<TRessourceZK> FAllocateurRessources{50};
  TAllocateurObjets<TCousinageZK> FAllocateurCousinages{50};
  TAllocateurObjets<TRessourceEvalueeZK> FAllocateurRessourcesEvaluees{50};
  std::unordered_map<uint32_t, TRessourceZK*> FMappingRessources;
  TRessourceZK* FCacheRessource = nullptr;
  std::map<TypeCleLiens, TypeLiensParJour> FLiensParJour;
};

// The course context a course constraint is evaluated in (the placement engine's context of a course evaluation).
inline TContexteEvalCours& ContexteEvalCours(TContexteEval& AContexte) {
  return static_cast<TContexteEvalCours&>(AContexte);
}
inline TContexteEvalCours& ContexteEvalCours(TContexteEval* AContexte) { return ContexteEvalCours(*AContexte); }

}  // namespace korvo
