#include "http/RessourcesWeb.h"

#include <algorithm>
#include <cstring>

namespace korvo {

namespace {

struct TSurcharge {
  std::map<std::string, std::vector<uint8_t>, std::less<>> Ressources;
  bool MasquerIntegrees = false;
};

uint64_t GGeneration = 0;

TSurcharge& Surcharge() {
  static TSurcharge surcharge;
  return surcharge;
}

}  // namespace

bool TRessourcesWeb::Trouver(std::string_view ANom, std::span<const uint8_t>& AOctets) {
  bool integree = false;
  return Trouver(ANom, AOctets, integree);
}

bool TRessourcesWeb::Trouver(std::string_view ANom, std::span<const uint8_t>& AOctets, bool& AIntegree) {
  AIntegree = false;
  const TSurcharge& surcharge = Surcharge();
  if (const auto it = surcharge.Ressources.find(ANom); it != surcharge.Ressources.end()) {
    AOctets = std::span<const uint8_t>(it->second.data(), it->second.size());
    return true;
  }
  if (surcharge.MasquerIntegrees) return false;
  const std::span<const TypeRessourceWeb> table = TableRessourcesWebIntegrees();
  const auto it =
      std::lower_bound(table.begin(), table.end(), ANom,
                       [](const TypeRessourceWeb& r, std::string_view nom) { return std::string_view(r.Nom) < nom; });
  if (it == table.end() || std::string_view(it->Nom) != ANom) return false;
  AOctets = std::span<const uint8_t>(it->Octets, it->Taille);
  AIntegree = true;
  return true;
}

void TRessourcesWeb::DefinirRessourcesEssai(std::map<std::string, std::vector<uint8_t>, std::less<>> ARessources,
                                            bool AMasquerIntegrees) {
  Surcharge().Ressources = std::move(ARessources);
  Surcharge().MasquerIntegrees = AMasquerIntegrees;
  ++GGeneration;
}

void TRessourcesWeb::ReinitialiserRessourcesEssai() {
  Surcharge() = TSurcharge{};
  ++GGeneration;
}

uint64_t TRessourcesWeb::Generation() { return GGeneration; }

}  // namespace korvo
