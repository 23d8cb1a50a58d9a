// TParametresLibelleHeure: the hour labels of the grid's places, one at the start and one at the end of each place
// of the day (145 of each), with where each is shown; their defaults follow the time grid.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"
#include "planning/schema/Type_LibelleHeure.h"
#include "serialisation/Valeurs/I_ParametresTemps.h"

namespace korvo {

class TParametresTemps;

struct TypeParametresLibelleHeure {
  std::array<TypeLibelleHeure, NombreLibellesHeureParPosition> Debut;
  std::array<TypeLibelleHeure, NombreLibellesHeureParPosition> Fin;
  friend bool operator==(const TypeParametresLibelleHeure&, const TypeParametresLibelleHeure&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresLibelleHeure, (), (Debut, Fin))

class TParametresLibelleHeure : public TParametresEnregistrement<TypeParametresLibelleHeure>,
                                public IParametresLibelleHeure {
  using TEnregistrement = TParametresEnregistrement<TypeParametresLibelleHeure>;
  KORVO_CLASSE(TParametresLibelleHeure, TEnregistrement)
 public:
  // The time parameters are not owned and outlive the labels.
  explicit TParametresLibelleHeure(TParametresTemps* AParametresTemps);

  // The label of a place of the day; empty for a place outside 0..144.
  std::string GetHoraire(TypePositionPlage APosition, int32_t APlace) const override;
  bool GetVisibleEcranVesk(TypePositionPlage APosition, int32_t APlace) const;
  bool GetVisibleImpressionVesk(TypePositionPlage APosition, int32_t APlace) const;
  bool GetVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace) const;
  bool GetVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace) const;
  // The whole label; the empty label outside 0..144.
  TypeLibelleHeure GetLibelle(TypePositionPlage APosition, int32_t APlace) const;

  // A place outside 0..144 is ignored.
  void SetHoraire(TypePositionPlage APosition, int32_t APlace, const std::string& AHoraire);
  void SetVisibleEcranVesk(TypePositionPlage APosition, int32_t APlace, bool AVisible);
  void SetVisibleImpressionVesk(TypePositionPlage APosition, int32_t APlace, bool AVisible);
  void SetVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible);
  void SetVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible);

  // From the grid: the day starts at 08h00 and each place lasts 60 / places per hour minutes; the labels of the
  // places that start (or end) an hour are shown; the places past the day are "00h00" and hidden.
  void Reinitialiser() override;

 protected:
  void AppliquerIndexes(const TDictionnaireParametres& parametres) override;

 private:
  TypeLibelleHeure* Libelle(TypePositionPlage APosition, int32_t APlace);
  const TypeLibelleHeure* Libelle(TypePositionPlage APosition, int32_t APlace) const;
  template <class V>
  void ChangerLibelle(TypePositionPlage APosition, int32_t APlace, V TypeLibelleHeure::*AChamp, const V& AValeur,
                      std::string_view ANom);

  TParametresTemps* FParametresTemps;
};

}  // namespace korvo
