// TParametresCPSite: the multi-site settings of a base: whether site changes are managed (never, at any moment, in
// pauses only), the three pauses of the day in which they may happen, and the most site changes a day for a
// teacher and for a student.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>

#include "planning/schema/ParametresEnregistrement.h"

namespace korvo {

enum TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };
BOOST_DESCRIBE_ENUM(TypeGenreActivation, Aucune, ToutMoment, SurPauses)
enum TypeGenrePauseSite : uint8_t { gpsPause1, gpsPause2, gpsPause3 };
BOOST_DESCRIBE_ENUM(TypeGenrePauseSite, gpsPause1, gpsPause2, gpsPause3)
enum TypeGenreRessourceSite : uint8_t { grsProfesseur, grsEleve };
BOOST_DESCRIBE_ENUM(TypeGenreRessourceSite, grsProfesseur, grsEleve)

struct TypeParametresSite {
  TypeGenreActivation GenreActivation = Aucune;
  std::array<bool, 3> ActivationPause{};
  std::array<int32_t, 3> PositionPause{};
  std::array<int32_t, 2> MaxChangements{};
  friend bool operator==(const TypeParametresSite&, const TypeParametresSite&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresSite, (), (GenreActivation, ActivationPause, PositionPause, MaxChangements))

class TParametresCPSite : public TParametresEnregistrement<TypeParametresSite> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresSite>;
  KORVO_CLASSE(TParametresCPSite, TEnregistrement)
 public:
  TypeGenreActivation GetGenreActivation() const { return FValeurs.GenreActivation; }
  // Whether site changes are managed: the kind is not Aucune.
  bool GestionSitesActive() const { return FValeurs.GenreActivation != Aucune; }
  // Out-of-range values answer false and 0.
  bool GetActivationPause(TypeGenrePauseSite AGenre) const;
  int32_t GetPositionPause(TypeGenrePauseSite AGenre) const;
  int32_t GetMaxChangements(TypeGenreRessourceSite AGenre) const;

  void SetGenreActivation(TypeGenreActivation AGenreActivation) {
    Changer(FValeurs.GenreActivation, AGenreActivation, "AGenreActivation");
  }
  // Out-of-range kinds are ignored.
  void SetActivationPause(TypeGenrePauseSite AGenre, bool AActivation);
  void SetPositionPause(TypeGenrePauseSite AGenre, int32_t APosition);
  void SetMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement);

 protected:
  void AppliquerIndexes(const TDictionnaireParametres& parametres) override;
};

}  // namespace korvo
