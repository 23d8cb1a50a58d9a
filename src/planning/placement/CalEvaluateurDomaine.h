// Week evaluators: at one start coordinate, each contributes to a value of every week, the weeks are ranked by that
// value (category first, then the higher value), and each accepts or refuses the weeks in that rank, possibly
// ending the choice (saturation).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Librairies/Conteneurs/Type_DeuxIntegers.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/placement/CalDiagnostic.h"
#include "planning/placement/CalGrille.h"
#include "planning/placement/CalSemaines.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

class TEvaluation;

// The value of a week: its worst category (0 = no problem) and a value, higher being better.
struct TypeValeurSemaine {
  int32_t ValReduite = 0;
  TypeCategorieSymptome Categorie = 0;

  static TypeValeurSemaine Create(TypeCategorieSymptome ACat, int32_t AVal) { return {AVal, ACat}; }
  bool EstCategorieImpossible() const { return Categorie != 0; }
  // (category, -value): ordered as pairs, weeks come by ascending category, then descending value. Values are
  // kept within ±MaxInt, so the negation never overflows.
  TypeDeuxIntegers EnDeuxIntegers() const { return {Categorie, -ValReduite}; }
  static TypeValeurSemaine DepuisDeuxIntegers(const TypeDeuxIntegers& AValeur) {
    return Create(static_cast<TypeCategorieSymptome>(AValeur.X), -AValeur.Y);
  }
  friend bool operator==(const TypeValeurSemaine&, const TypeValeurSemaine&) = default;
};

// A value per week, entry w for week w.
using TypeValeursSemaines = std::array<TypeValeurSemaine, 64>;

enum class TypeAcceptationSemaine : uint8_t {
  cSemaineAcceptee,
  cSemaineRefusee,
  cSemaineRefuseeSaturation,  // refused, and no further week may be taken
};

class TEvaluateurDomaine : public TObjet {
  KORVO_CLASSE(TEvaluateurDomaine, TObjet)
 public:
  // Once per coordinate, with the weeks under study, before any contribution.
  virtual void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {}
  virtual void ContribuerSemaine(int32_t ASemaine, TypeValeurSemaine& AValeur) = 0;
  // ContribuerSemaine for each week of ADomaine, to the entry of that week.
  virtual void ContribuerSemaines(const TypeDomaine& ADomaine, TypeValeursSemaines& AValeurs) {
    PourChaqueSemaine(ADomaine, [&](int32_t w) { ContribuerSemaine(w, AValeurs[static_cast<size_t>(w)]); });
  }
  // ADomaineSupp: the weeks accepted so far.
  virtual TypeAcceptationSemaine AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                                 const TypeDomaine& ADomaineSupp) = 0;
  // Every week was refused in residual mode.
  virtual void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) {}
};
using TypeEvaluateursDomaines = std::vector<std::unique_ptr<TEvaluateurDomaine>>;

// The engine's own evaluator: the category of a week comes from the coordinate's diagnosis; the weeks accepted are
// those of the best forcable category present, and the first week of a worse forcable category ends the choice.
class TEvaluateurDomainePossibilite : public TEvaluateurDomaine {
  KORVO_CLASSE(TEvaluateurDomainePossibilite, TEvaluateurDomaine)
 public:
  // Its diagnosis comes from the evaluation, which it serves without owning it.
  explicit TEvaluateurDomainePossibilite(TEvaluation& AEval);
  ~TEvaluateurDomainePossibilite() override;

  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
  // A worse category wipes the value gathered so far.
  void ContribuerSemaine(int32_t ASemaine, TypeValeurSemaine& AValeur) override;
  void ContribuerSemaines(const TypeDomaine& ADomaine, TypeValeursSemaines& AValeurs) override;
  TypeAcceptationSemaine AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                         const TypeDomaine& ADomaineSupp) override;

  // The week's category: those of the coordinate's weeks are all computed by Initialiser, any other once asked.
  TypeCategorieSymptome CategorieSemaine(int32_t ASemaine);
  const TDiagnosticPlace& Diagnostic() const { return *FDiag; }

 private:
  TEvaluation& FEval;
  std::unique_ptr<TDiagnosticPlace> FDiag;
  TypeCategorieSymptome FMeilleure = CategorieNonEvaluee;
  std::array<TypeCategorieSymptome, 53> FEvalSemaine;  // by week 1..52
  TypeCategorieSymptome FCategorieNonForcable;
};

// What the best-place evaluator reads: the place value of a coordinate, estimated per week. The course evaluation
// gives it.
class TSourceValeursParSemaine {
 public:
  virtual ~TSourceValeursParSemaine() = default;
  virtual TypeIntegerParSemaine ValeursParSemaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) = 0;
};

// Adds each week's place value to its value; accepts every week.
class TEvaluateurDomaineMeilleurePlace : public TEvaluateurDomaine {
  KORVO_CLASSE(TEvaluateurDomaineMeilleurePlace, TEvaluateurDomaine)
 public:
  explicit TEvaluateurDomaineMeilleurePlace(TSourceValeursParSemaine& AEvaluation) : FEvaluation(AEvaluation) {}
  void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
  void ContribuerSemaine(int32_t ASemaine, TypeValeurSemaine& AValeur) override;
  void ContribuerSemaines(const TypeDomaine& ADomaine, TypeValeursSemaines& AValeurs) override;
  TypeAcceptationSemaine AccepterSemaine(int32_t, bool, const TypeDomaine&) override {
    return TypeAcceptationSemaine::cSemaineAcceptee;
  }

 private:
  TSourceValeursParSemaine& FEvaluation;
  TypeIntegerParSemaine FValeurParSemaine{};
};

// A mobile course takes at most FNbSemaines weeks, the best first.
class TEvaluateurDomaineMobile : public TEvaluateurDomaine {
  KORVO_CLASSE(TEvaluateurDomaineMobile, TEvaluateurDomaine)
 public:
  explicit TEvaluateurDomaineMobile(int32_t ANbSemaines) : FNbSemaines(ANbSemaines) {}
  void ContribuerSemaine(int32_t, TypeValeurSemaine&) override {}
  void ContribuerSemaines(const TypeDomaine&, TypeValeursSemaines&) override {}
  TypeAcceptationSemaine AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                         const TypeDomaine& ADomaineSupp) override;
  int32_t NbSemaines() const { return FNbSemaines; }

 private:
  int32_t FNbSemaines;
};

}  // namespace korvo
