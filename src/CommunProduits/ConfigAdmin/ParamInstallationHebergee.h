// TypeParamInstallationHebergee: the request of the hosted-installation role ("INSTALLATION_HB <CIHB1 line>"):
// install or remove a data server's service, and the port of its web console. The line is an escaped list of five
// fields, handed over as one argv element.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

inline constexpr const char* EnteteInstallationHebergee = "CIHB1";
inline constexpr const char* ArgumentInstallationHebergee = "INSTALLATION_HB";

enum class TypeGenreActionInstallationHebergee : uint8_t {
  GAIH_Aucune = 0,
  GAIH_Installation = 1,
  GAIH_Desinstallation = 2,
};

struct TypeConfigInstallationServiceNT {
  TypeGenreActionInstallationHebergee Action = TypeGenreActionInstallationHebergee::GAIH_Aucune;
  // The data server's key: empty or a braced GUID.
  std::string GUID;
  bool operator==(const TypeConfigInstallationServiceNT&) const = default;
};

struct TypeConfigAdministrationDistance {
  std::string AdresseEcoute;  // carried, not used by the role
  std::string PortEcoute;
  bool operator==(const TypeConfigAdministrationDistance&) const = default;
};

struct TypeParamInstallationHebergee {
  TypeConfigInstallationServiceNT ConfigInstallationServiceNT;
  TypeConfigAdministrationDistance ConfigAdministrationDistance;
  bool operator==(const TypeParamInstallationHebergee&) const = default;
};

// Raises EArgumentException for a double quote in a field or a key that is no braced GUID.
std::string EcrireParamInstallationHebergee(const TypeParamInstallationHebergee& AParam);
// Raises "Paramètre incorrect" (five fields, the tag, an action that names no value), "Chaîne de caractères
// tronquée" (escape), and EArgumentException for a key that is neither empty nor a braced GUID.
void LireParamInstallationHebergee(std::string_view ALigne, TypeParamInstallationHebergee& AParam);

}  // namespace korvo
