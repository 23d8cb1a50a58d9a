// TValeurPlaceCours: the value of a place for a course, week by week, by kind of contribution, with one estimated
// value per week that compares places; the coefficients of the estimate are shared by the whole process.
//
// The coefficients belong to the main thread: DeclarerCoefs checks it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/placement/CalDiagnostic.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

KORVO_RS(ValeurPlaceCours, TranstypageIncorrect, "Transtypage de classe incorrect");

// The kinds of value contribution, in this order; the last row holds the estimate.
enum TypeGenreValPlace : uint8_t {
  GVP_VoeuxRessource,
  GVP_VoeuxCours,
  GVP_IndisposDuresRessource,
  GVP_IndisposDuresCours,
  GVP_NbTDMemeDuree,
  GVP_RepulsionMatiere,
  GVP_AncienneValeurEvalRess,
  GVP_EstimationAncienneValeur,
};
inline constexpr int32_t NombreGenresValPlace = 8;

class TValeurPlaceCours : public TValeurPlace {
  KORVO_CLASSE(TValeurPlaceCours, TValeurPlace)
 public:
  using TypeIntParSemaineParPlace = std::array<TypeIntegerParSemaine, NombreGenresValPlace>;
  using TypeCoefs = std::array<int32_t, NombreGenresValPlace>;

  TValeurPlaceCours() { TValeurPlaceCours::Clear(); }

  // Sets the whole coefficient table (the kinds without an argument get 0, the resource-day quality 1).
  static void DeclarerCoefs(int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource, int32_t ACoefTD,
                            int32_t ACoefRepulsionMatiere);
  static const TypeCoefs& Coefs();

  // AValeur added to the kind's row on every week of ADomaine; the estimate gains AValeur × coefficient only when
  // that product is positive.
  void AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine);
  // The week's value added to the kind's row on every week of ADomaine; the estimate gains coefficient × value,
  // whatever the value's sign, when the coefficient is positive.
  void AjouterValeurs(const TypeIntegerParSemaine& AValeurs, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine);
  // The 52 estimated values (every week, whatever ADomaine).
  TypeIntegerParSemaine EstimerAncienneValeur(const TypeDomaine& ADomaine) const;
  const TypeIntegerParSemaine& Ligne(TypeGenreValPlace AGenre) const { return FValeurs[AGenre]; }

  void Clear() override { FValeurs = {}; }
  // The sum over ADomaine of AVal2's estimate less AVal1's; EInvalidCast unless both are course place values.
  int32_t Comparer(const TValeurPlace& AVal1, const TValeurPlace& AVal2, const TypeDomaine& ADomaine) const override;
  std::string Dump(const TypeDomaine& ADomaine) const override { return "todo"; }

 private:
  TypeIntParSemaineParPlace FValeurs;
};

}  // namespace korvo
