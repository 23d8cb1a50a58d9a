// TParametresLibelleSequence: the labels of the sequences (the hours) of the day, with where each is shown; their
// defaults follow the time grid.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"
#include "planning/schema/Type_LibelleHeure.h"

namespace korvo {

class TParametresTemps;

inline constexpr int32_t NombreLibellesSequence = 24;

struct TypeParametresLibelleSequence {
  std::array<TypeLibelleHeure, NombreLibellesSequence> Sequences;
  friend bool operator==(const TypeParametresLibelleSequence&, const TypeParametresLibelleSequence&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresLibelleSequence, (), (Sequences))

class TParametresLibelleSequence : public TParametresEnregistrement<TypeParametresLibelleSequence> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresLibelleSequence>;
  KORVO_CLASSE(TParametresLibelleSequence, TEnregistrement)
 public:
  // The time parameters are not owned and outlive the labels.
  explicit TParametresLibelleSequence(TParametresTemps* AParametresTemps);

  // The label of a sequence 0..23; the empty label outside.
  TypeLibelleHeure GetLibelle(int32_t ASequence) const;
  std::string GetHoraire(int32_t ASequence) const { return GetLibelle(ASequence).Libelle.Texte(); }

  // A sequence outside 0..23 is ignored.
  void SetHoraire(int32_t ASequence, const std::string& AHoraire);
  void SetVisibleEcranVesk(int32_t ASequence, bool AVisible);
  void SetVisibleImpressionVesk(int32_t ASequence, bool AVisible);
  void SetVisibleEcranPlanning(int32_t ASequence, bool AVisible);
  void SetVisibleImpressionPlanning(int32_t ASequence, bool AVisible);

  // From the grid: sequence h of the day is labelled h + 1 and shown; those past the hours of the day are empty
  // and hidden.
  void Reinitialiser() override;

 protected:
  void AppliquerIndexes(const TDictionnaireParametres& parametres) override;

 private:
  void ChangerDrapeau(int32_t ASequence, bool TypeLibelleHeure::*AChamp, bool AValeur, std::string_view ANom);

  TParametresTemps* FParametresTemps;
};

}  // namespace korvo
