// The web files built into the program: a table (resource name -> bytes) generated at build time from the console's
// folder (obfuscated, sealed by their keyed checksums) and compiled into this library. Tests may lay a table of their
// own over it. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

struct TypeRessourceWeb {
  const char* Nom;
  const uint8_t* Octets;
  size_t Taille;
};

// The generated table, sorted by name (defined by the build step's output).
std::span<const TypeRessourceWeb> TableRessourcesWebIntegrees();

class TRessourcesWeb {
 public:
  // The bytes of the resource of that name; false when there is none.
  static bool Trouver(std::string_view ANom, std::span<const uint8_t>& AOctets);
  // The same; AIntegree: the bytes are the program's own (read-only for the process's life), not a test's.
  static bool Trouver(std::string_view ANom, std::span<const uint8_t>& AOctets, bool& AIntegree);
  static bool Existe(std::string_view ANom) {
    std::span<const uint8_t> octets;
    return Trouver(ANom, octets);
  }

  // Test hook: resources laid over the built-in table (same name: replaced); with AMasquerIntegrees, the built-in
  // table is hidden. Until ReinitialiserRessourcesEssai.
  static void DefinirRessourcesEssai(std::map<std::string, std::vector<uint8_t>, std::less<>> ARessources,
                                     bool AMasquerIntegrees);
  static void ReinitialiserRessourcesEssai();
  // Changes whenever the test hook lays or removes resources: what was read before may no longer be what is read.
  static uint64_t Generation();
};

}  // namespace korvo
