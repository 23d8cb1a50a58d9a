// The time-grid conversion double: a grid being converted of a given week, whose place ranges convert by a table
// (a range absent from it cannot be converted); records the ranges asked. Registered in a base with
// InscrireConversionGrilleHoraire.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "planning/schema/ConversionGrilleHoraire.h"

namespace korvo::tests {

class TConversionGrilleEssai : public TConversionGrilleHoraire {
  KORVO_CLASSE(TConversionGrilleEssai, TConversionGrilleHoraire)
 public:
  using TypePlages = std::pair<int32_t, int32_t>;
  TConversionGrilleEssai(int32_t APlacesSemaine, std::map<TypePlages, TypePlages> AConversions)
      : FPlacesSemaine(APlacesSemaine), FConversions(std::move(AConversions)) {}

  int32_t PlacesSemaineAConvertir() const override { return FPlacesSemaine; }
  bool ConvertirPlaceDebutEtPlaceFin(int32_t& APlaceDebut, int32_t& APlaceFin) const override {
    Demandes.emplace_back(APlaceDebut, APlaceFin);
    auto it = FConversions.find({APlaceDebut, APlaceFin});
    if (it == FConversions.end()) return false;
    APlaceDebut = it->second.first;
    APlaceFin = it->second.second;
    return true;
  }

  mutable std::vector<TypePlages> Demandes;

 private:
  int32_t FPlacesSemaine;
  std::map<TypePlages, TypePlages> FConversions;
};

}  // namespace korvo::tests
