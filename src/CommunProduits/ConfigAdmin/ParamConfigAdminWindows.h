// TypeParamConfigAdminWindows: the request to the configuration role (pages, title, folder, URL prefix and filter,
// service action) and its "CAW1" line, an escaped list of sixteen fields handed over as one argv element.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ParamConfigAdminWindows, ParametreIncorrect, "Paramètre incorrect");
KORVO_RS(ParamConfigAdminWindows, PasBooleen, "'%s' n'est pas une valeur booléenne");
KORVO_RS(ParamConfigAdminWindows, PasEntier, "'%s' n'est pas une valeur entière valide");
KORVO_RS(ParamConfigAdminWindows, GuillemetInterdit, "Le champ « %s » ne peut pas contenir de guillemet double.");

inline constexpr const char* EnteteConfigAdminWindows = "CAW1";
inline constexpr const char* ArgumentConfigAdminWindows = "CONFIG_ADMIN_WINDOWS";

enum class TypeAffichageConfigAdminWindows : uint8_t { cawServeurHttp = 0, cawProxyWinhttp = 1, cawServices = 2 };
// A set of pages: bit n for the page of value n.
using TypeAffichagesConfigAdminWindows = uint8_t;
inline constexpr TypeAffichagesConfigAdminWindows AffichageConfigAdmin(TypeAffichageConfigAdminWindows a) {
  return static_cast<TypeAffichagesConfigAdminWindows>(1u << static_cast<uint8_t>(a));
}
inline constexpr TypeAffichagesConfigAdminWindows TousAffichagesConfigAdminWindows = 0x07;

enum class TypeGenreActionServiceWindows : uint8_t {
  GASW_Aucune = 0,
  GASW_Creation = 1,
  GASW_Suppression = 2,
  GASW_SuppressionServicesWindowsKorvo = 3,
  GASW_Demarrage = 4,
  GASW_Arret = 5,
  // An action name that names no value: nothing is performed.
  GASW_Inconnue = 255,
};

// The value's name ("GASW_Creation"); empty for the unknown action.
std::string NomGenreActionServiceWindows(TypeGenreActionServiceWindows AAction);
// GASW_Inconnue when the name is no value's name (exact case).
TypeGenreActionServiceWindows GenreActionServiceWindowsDepuisNom(std::string_view ANom);

struct TypeParamGestionServiceWindows {
  TypeGenreActionServiceWindows Action = TypeGenreActionServiceWindows::GASW_Aucune;
  std::string NomApplication;
  std::string Identifiant;
  std::string Titre;
  std::string Description;
  std::string LigneDeCommande;
  std::string Groupe;
  std::string CritereTitre;
  std::vector<std::string> Dependances;
  bool operator==(const TypeParamGestionServiceWindows&) const = default;
};

struct TypeParamConfigAdminWindows {
  bool ModeSilencieux = false;
  TypeAffichagesConfigAdminWindows Affichages = 0;
  std::string Titre;
  std::string DossierConfig;
  std::string UrlAReserver;
  std::string FiltreReservations;
  TypeParamGestionServiceWindows ServiceWindows;
  bool operator==(const TypeParamConfigAdminWindows&) const = default;
};

// The "CAW1" line. Raises EArgumentException when a field holds a double quote: the line travels as one argument
// and is never given to a shell, but the callers' contract keeps quotes out of it.
std::string EcrireParamConfigAdminWindows(const TypeParamConfigAdminWindows& AParam);
// Raises "Paramètre incorrect" (field count, tag, display set above 7), "Chaîne de caractères tronquée" (escape),
// "'%s' n'est pas une valeur booléenne" (field 2), "'%s' n'est pas une valeur entière valide" (field 3).
void LireParamConfigAdminWindows(std::string_view ALigne, TypeParamConfigAdminWindows& AParam);

// Shared by both helper roles' lines: a Boolean field (an integer, non-zero true, or "True"/"False" in any case).
bool LireBooleenLigneRole(const std::string& AChamp);
// Refuses a field that holds a double quote (EArgumentException naming the field).
void VerifierChampLigneRole(std::string_view ANomChamp, const std::string& AValeur);

}  // namespace korvo
