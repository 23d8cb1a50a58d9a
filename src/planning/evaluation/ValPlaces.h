// The place values of a course over the week, as a user placing it by hand sees them: for every place of the week,
// its value week by week, its impossible weeks, the causes met in each week, its best weeks and whether the course
// can go there. Also the evaluation built for a placement, and the filling of the table from an evaluation.
//
// Main thread only: the evaluation and the filling read the planning base.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/evaluation/Diagnostics.h"
#include "planning/placement/CalDiagnostic.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class TBaseXiZK;
class TEvaluationCours;

// The causes met in each week (entry w - 1 for week w).
using TypeDiagnosticsHebdo = std::array<TypeDiagnostics, 52>;

struct TypeValPlace {
  TypeIntegerParSemaine ValInt{};  // entry w - 1 for week w
  TypeDomaine Impossible;
  TypeDiagnosticsHebdo Diagnostics{};
  TypeDomaine MeilleurDomaine;
  bool PlacePossible = false;
  TypeCategorieSymptome CategorieMeilleurDomaine = 0;
};

// One entry per place of the week. A place outside the table reads as the zeroed entry and ignores writes.
class TValPlaces : public TObjet {
  KORVO_CLASSE(TValPlaces, TObjet)
 public:
  explicit TValPlaces(int32_t ANombrePlaces);

  int32_t Nombre() const { return static_cast<int32_t>(FTable.size()); }
  // Every entry zeroed, the evaluation weeks back to the whole year.
  void Init();
  const TypeDomaine& DomaineEvaluation() const { return FDomaineEvaluation; }
  void SetDomaineEvaluation(const TypeDomaine& ADomaine) { FDomaineEvaluation = ADomaine; }
  const TypeValPlace& Element(int32_t APlace) const;

  // 0 for a week outside 1..52.
  int32_t ValeurPlace(int32_t APlace, int32_t ASemaine) const;
  // The impossible weeks within the evaluation weeks.
  TypeDomaine DomaineImpossible(int32_t APlace) const { return Element(APlace).Impossible * FDomaineEvaluation; }
  TypeDomaine MeilleurDomaine(int32_t APlace) const { return Element(APlace).MeilleurDomaine; }
  TypeCategorieSymptome CategorieMeilleurDomaine(int32_t APlace) const {
    return Element(APlace).CategorieMeilleurDomaine;
  }
  bool PlacePossible(int32_t APlace) const { return Element(APlace).PlacePossible; }
  // The causes met in any week of ADomaine.
  TypeDiagnostics DiagnosticsALaPlace(int32_t APlace, const TypeDomaine& ADomaine) const;

  // The cause recorded in every week of ADomaine (and given to ADiagnostics when there are); the weeks become
  // impossible unless the cause is DAucune or a wish.
  void Interdire(int32_t APlace, const TypeDomaine& ADomaine, TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
                 TDiagnostics* ADiagnostics, uint32_t ANumeroRessource, uint32_t ANumeroRelationCours);
  // Each week of ADomaine gains its value, saturating at the Integer bounds.
  void IntegrerNouvelleValeur(int32_t APlace, const TypeIntegerParSemaine& AValeurs, const TypeDomaine& ADomaine);
  // The best and impossible weeks kept within the evaluation weeks; possible when the best weeks are not empty,
  // meet no impossible week and number at least ANbSemainesRequises.
  void SetMeilleurDomaine(int32_t APlace, int32_t ANbSemainesRequises, const TypeDomaine& AMeilleurDomaine,
                          const TypeDomaine& ADomaineImpossible, TypeCategorieSymptome ACategorieMeilleurDomaine);

  // Declares the place-value coefficients from the weightings, then for every cell of the master grid: outside
  // the evaluation grid every evaluated week is impossible (DHorsGrille); inside, each element of the place's
  // diagnosis is recorded (a resource element once per relation of its resource) and the place's estimated value
  // added over the evaluated weeks.
  void RemplirDepuisEvaluation(TEvaluationCours& AEvaluation, TDiagnostics* ADiagnostics, bool APourPlacementManuel,
                               const TypePonderationsCalculateur& APonderations);

 private:
  TypeValPlace* Ecriture(int32_t APlace);

  std::vector<TypeValPlace> FTable;
  TypeDomaine FDomaineEvaluation = DomaineAnneeComplete;
};

// The evaluation of a course for a placement: a complete evaluator without the AExclues generators, a master over
// ANbJours × ANbHoraires studying ADomaine with place values at the weightings, the copy ANumeroCoursCopie (when it
// exists) taken off the master over ADomaine (less ADomaineSelfGenantFixe for a superposable course of which it is
// the copy), and the course evaluated at ADuree (0: its own) with its fixed weeks.
std::unique_ptr<TEvaluationCours> CreerEvaluationPlacement(
    TBaseXiZK& ABase, uint32_t ACours, int32_t ANbJours, int32_t ANbHoraires, bool APourPlacementManuel,
    bool AProtegerFilsVerrouilles, const TypePonderationsCalculateur& APonderations,
    const TypeDomaine& ADomaineSelfGenantFixe, uint32_t ANumeroCoursCopie, const std::vector<TClasse>& AExclues,
    TypeHoraire ADuree, const TypeDomaine& ADomaine);

}  // namespace korvo
