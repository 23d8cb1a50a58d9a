// THttpChaine: the text forms of the values exchanged by the web pages, XML and JSON (booleans, numbers, dates,
// colours, week sets, number sets, marks, rounding modes), read without ever raising except for colours;
// TypeHttpVariable, TypeArrondi, the resource kinds and the tabs of the web publication.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"

namespace korvo {

struct TInfoType;

enum TypeHttpVariable : uint8_t {
  TypeHttpCategorie,
  TypeHttpCardinal,
  TypeHttpBoolean,
  TypeHttpString,
  TypeHttpColor,
  TypeHttpAlignment_Inutilise,
  TypeHttpFontStyles_Inutilise,
  TypeHttpDateTime,
  TypeHttpDomaine,
  TypeHttpTraduction,
  TypeHttpNote,
  TypeHttpEnsembleCardinal,
  TypeHttpLongNote,
  TypeHttpDouble,
  TypeHttpArrondi,
  TypeHttpEnsemble,
  TypeHttpIP,
  TypeHttpUrl,
  TypeHttpSetOf,
  TypeHttpDoubleNote,
  TypeHttpInteger,
  TypeHttpHtml,
  TypeHttpJSON,
  TypeHttpChaineBrute
};
BOOST_DESCRIBE_ENUM(TypeHttpVariable, TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString,
                    TypeHttpColor, TypeHttpAlignment_Inutilise, TypeHttpFontStyles_Inutilise, TypeHttpDateTime,
                    TypeHttpDomaine, TypeHttpTraduction, TypeHttpNote, TypeHttpEnsembleCardinal, TypeHttpLongNote,
                    TypeHttpDouble, TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpSetOf,
                    TypeHttpDoubleNote, TypeHttpInteger, TypeHttpHtml, TypeHttpJSON, TypeHttpChaineBrute)
// The name text of the values that have one (0 to 4, 7 to 15, 21); false, the text unchanged, for the others.
bool NomTypeHttpVariable(TypeHttpVariable valeur, std::string& texte);

enum TypeArrondi : uint8_t {
  PasDArrondi,
  DemiPointSuperieur,
  PointSuperieur,
  DixiemePointSuperieur,
  DemiPointLePlusProche,
  PointLePlusProche,
  DixiemePointLePlusProche
};
BOOST_DESCRIBE_ENUM(TypeArrondi, PasDArrondi, DemiPointSuperieur, PointSuperieur, DixiemePointSuperieur,
                    DemiPointLePlusProche, PointLePlusProche, DixiemePointLePlusProche)
std::string LibelleTypeArrondi(TypeArrondi valeur);

// A set of the numbers 1 to 80 held in 11 bytes (bit i of the bytes taken in order is number i).
struct TypeEnsemble1a80 {
  std::array<uint8_t, 11> Octets{};
  bool Contient(int32_t i) const { return i >= 1 && i <= 80 && (Octets[static_cast<size_t>(i / 8)] >> (i % 8)) & 1; }
  void Ajouter(int32_t i) {
    if (i >= 1 && i <= 80)
      Octets[static_cast<size_t>(i / 8)] = static_cast<uint8_t>(Octets[static_cast<size_t>(i / 8)] | (1 << (i % 8)));
  }
  friend bool operator==(const TypeEnsemble1a80&, const TypeEnsemble1a80&) = default;
};

class THttpChaine {
 public:
  THttpChaine() = delete;

  static std::string BooleanToString(bool AValeur) { return AValeur ? "true" : "false"; }
  static bool StringToBoolean(std::string_view AValeur);
  static std::string CardinalToString(uint32_t AValeur, int32_t ATaille = 0);
  static std::string IntegerToString(int32_t AValeur, int32_t ATaille = 0);
  static uint32_t StringToCardinal(std::string_view AValeur);
  static int32_t StringToInteger(std::string_view AValeur);
  static std::string DoubleToString(double AValeur);
  static double StringToDouble(std::string_view AValeur);
  static std::string TypeDoubleNoteToString(double AValeur);
  static std::string FormaterNombre(std::string_view AChaine);
  static std::string TColorToString(TColor ACouleur);
  // Raises EConvertError on a malformed text.
  static TColor StringToTColor(std::string_view ACouleur);
  static std::string TDateTimeToString(TDateTime ADate, bool AAvecHeure);
  static TDateTime StringToTDateTime(std::string_view ADate, bool AAvecHeure);
  static std::string TypeDomaineToString(const TypeDomaine& ADomaine);
  static TypeDomaine StringToTypeDomaine(std::string_view AValeur);
  static std::string TypeDomaineToStringCourte(const TypeDomaine& ADomaine) { return ADomaine.ToString(); }
  static TypeDomaine StringCourteToTypeDomaine(std::string_view AValeur);
  static std::string EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble);
  static bool StringToEnsembleCardinal(std::string_view AChaine, TypeEnsembleCardinal& AEnsemble);
  static std::string TypeEnsembleToString(const TypeEnsemble1a80& AEnsemble);
  static TypeEnsemble1a80 StringToTypeEnsemble(std::string_view AChaine);
  // A set type of at most 32 elements as the decimal value of its bytes; empty for any other type.
  static std::string SetOfToString(const void* AValeur, const TInfoType* ATypeInfo);
  static std::string TypeArrondiToString(TypeArrondi AValeur) { return std::to_string(static_cast<int>(AValeur)); }
  static TypeArrondi StringToTypeArrondi(std::string_view AValeur);
  // Cut at the first separator: the part before it is consumed (the whole text without one).
  static bool DecoderCardinal(std::string& ATexteADecoder, std::string_view ASeparateur, uint32_t& ACardinal);
  static bool DecoderInteger(std::string& ATexteADecoder, std::string_view ASeparateur, int32_t& AInteger);
  static bool DecoderString(std::string& ATexteADecoder, std::string_view ASeparateur, std::string& AChaine);
  // Without the characters 0 to 31 other than TAB, LF and CR, and without DEL.
  static std::string SupprimerCaracteresInterditsXml(std::string_view AValue);

  // Hue, luminance and saturation on 0..240 (the classic colour-dialog conversion).
  static void CouleurEnTSL(TColor ACouleur, int32_t& ATeinte, int32_t& ALuminance, int32_t& ASaturation);
  // White on dark backgrounds, black otherwise.
  static TColor CouleurTexteContrastee(TColor ACouleur);

  // The decimal and date separators of the user's settings (French).
  static constexpr char SeparateurDecimal = ',';
  static constexpr char SeparateurDate = '/';
};

enum TypeHttpRessourceInternet : uint8_t {
  RessourceInternetEnseignants,
  RessourceInternetDiplomes,
  RessourceInternetEtudiants,
  RessourceInternetSalles,
  RessourceInternetTD,
  RessourceInternetOption,
  RessourceInternetAdministratifs,
  RessourceInternetMatiere,
  RessourceInternetPersonnel,
  RessourceInternetAucune,
  RessourceInternetDocumentJoint,
  RessourceInternetCalendrierNotation,
  RessourceInternetPeriodeNotation,
  RessourceInternetServiceNotation,
  RessourceInternetPartition,
  RessourceInternetGroupe
};

// The tabs of the web client (names starting with an underscore are withdrawn tabs whose numbers stay taken).
enum TypeHttpOngletInternet : uint8_t {
  OngletInternetMesDonnees,
  OngletInternetCompte,
  OngletInternetEnseignants,
  OngletInternetDiplomes,
  OngletInternetEtudiants,
  OngletInternetSalles,
  OngletInternetSaisieIndisponibilites,
  _OngletInternetMesDemandes,
  _OngletInternetSaisieReserverSalle,
  OngletInternetDemandesEnCours,
  OngletInternetSaisieProgramme,
  OngletInternetDebutDesCours,
  OngletInternetSallesLibres,
  OngletInternetSaisieAbsence,
  OngletInternetReleveAbsence,
  OngletInternetAucun,
  OngletInternetListeEtudiants,
  OngletInternetListeIntervenants,
  OngletAccueil,
  OngletInternetInformationsPersonnelles,
  OngletScolarite,
  OngletInternetMatiere,
  OngletSallesAOuvrir,
  OngletIndisponibilitesEnGrille,
  OngletInternetCoursAnnules,
  OngletInternetAbsences,
  OngletInternetSallesAttitrees,
  OngletInternetSallesLibresMaintenant,
  OngletInternetNotation,
  OngletInternetServicesDeNotation,
  OngletInternetSaisieDesNotes,
  OngletInternetReleveDeNotes,
  OngletInternetBulletin,
  OngletInternetSaisieAppreciationsBulletin,
  OngletInternetResultats,
  OngletInternetPanneauInformations,
  OngletSallesAOuvrirDetail
};
// A set of tabs: tab n at bit n.
using TypeHttpOngletsInternet = uint64_t;
constexpr TypeHttpOngletsInternet OngletsInternet(std::initializer_list<TypeHttpOngletInternet> AOnglets) {
  TypeHttpOngletsInternet r = 0;
  for (TypeHttpOngletInternet o : AOnglets) r |= TypeHttpOngletsInternet{1} << o;
  return r;
}

// The spaces of the web publication (4 and 10 are the timetable spaces).
enum TypeHttpEspace : uint8_t {
  HttpEspace_Enseignants,
  HttpEspace_Etudiants,
  HttpEspace_Invites,
  HttpEspace_Accueil,
  HttpEspace_Vesk,
  HttpMobile_Enseignants,
  HttpMobile_Etudiants,
  HttpEspace_Secretariat,
  HttpEspace_Appariteur,
  HttpMobile_Appariteur,
  HttpMobile_Vesk,
  HttpEspace_PanneauInformations,
  HttpMobile_Accueil
};

// The genres of the planning's resources.
enum TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, TD, Option, Salle };
BOOST_DESCRIBE_ENUM(TypeGenreRessource, Professeur, Groupe, Classe, TD, Option, Salle)

// Conversions between the resource kinds of the web publication and the program's other resource kinds.
class THttpRessourceInternet {
 public:
  THttpRessourceInternet() = delete;
  static TypeHttpRessourceInternet GenreRessourceInternetToGenreRessourceOnglet(TypeHttpRessourceInternet AGenre);
  static TypeHttpRessourceInternet GenreRessourceInternetDEspace(TypeHttpEspace AEspace);
  static TypeGenreRessourceEx GetGenreRessourceEx(TypeHttpRessourceInternet AGenre);
  static TypeHttpRessourceInternet GetGenreRessourceExToHttp(TypeGenreRessourceEx AGenre);
  static TypeGenreRessource GenreRessourceInternetToGenreRessource(TypeHttpRessourceInternet AGenre);
  static constexpr int32_t GetNombreRessourcesOngletSansMatiere() { return 4; }
};

}  // namespace korvo
