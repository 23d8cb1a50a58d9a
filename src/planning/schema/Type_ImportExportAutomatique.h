// The settings of the automatic imports and exports of a planning base: when they run, the kinds of data and of
// resources they are kept per, and one settings record per kind of run (iCalendar, sibling product, SQL, text).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

// When an automatic run happens: when the base is closed, when it is saved, at a fixed hour, at a regular interval.
enum TypeFrequenceImportExport : uint8_t { FE_Fermeture, FE_Enregistrement, FE_HeureFixe, FE_IntervalleRegulier };
BOOST_DESCRIBE_ENUM(TypeFrequenceImportExport, FE_Fermeture, FE_Enregistrement, FE_HeureFixe, FE_IntervalleRegulier)

// What the export to the sibling product does with the groupings it creates once it is over.
enum TypeGestionGroupeExportVersTaviron : uint8_t { GGEP_Suppression, GGEP_ConservationDansListeGroupe };
BOOST_DESCRIBE_ENUM(TypeGestionGroupeExportVersTaviron, GGEP_Suppression, GGEP_ConservationDansListeGroupe)

enum TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle };
BOOST_DESCRIBE_ENUM(TypeFormatSpecifiqueSQL, FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle)

enum TypeEncodageFichier : uint8_t { TEF_Utf8, TEF_Unicode, TEF_ANSI };
BOOST_DESCRIBE_ENUM(TypeEncodageFichier, TEF_Utf8, TEF_Unicode, TEF_ANSI)

// The kinds of resources the iCalendar export is kept per.
enum TypeGenreRessourceImp : uint8_t {
  ProfesseurImp,
  GroupeImp,
  ClasseImp,
  TDImp,
  OptionImp,
  PartieImp,
  SalleImp,
  EleveImp,
  ParentImp,
  PersonnelImp,
  RespEntrepriseImp,
  MaitreDeStageImp,
  ParticipantConseilImp,
  ResponsableImp,
  PresidentImp,
  AutreImp,
  MatiereImp
};
BOOST_DESCRIBE_ENUM(TypeGenreRessourceImp, ProfesseurImp, GroupeImp, ClasseImp, TDImp, OptionImp, PartieImp, SalleImp,
                    EleveImp, ParentImp, PersonnelImp, RespEntrepriseImp, MaitreDeStageImp, ParticipantConseilImp,
                    ResponsableImp, PresidentImp, AutreImp, MatiereImp)
inline constexpr size_t NombreGenresRessourceImp = 17;

// The kinds of data of the automatic text exports (16) and of the automatic imports (17: the links of parts too).
enum TypeExportAsciiAutomatique : uint8_t {
  teaMatiere,
  teaEnseignant,
  teaGroupe,
  teaPromotion,
  teaSalle,
  teaEtudiant,
  teaCursus,
  teaCours,
  teaCalendrier,
  teaBaseStatutaire,
  teaMatieresPerso,
  teaParents,
  teaLogisticien,
  teaEntreprise,
  teaMaitreDeStage,
  teaStage
};
BOOST_DESCRIBE_ENUM(TypeExportAsciiAutomatique, teaMatiere, teaEnseignant, teaGroupe, teaPromotion, teaSalle,
                    teaEtudiant, teaCursus, teaCours, teaCalendrier, teaBaseStatutaire, teaMatieresPerso, teaParents,
                    teaLogisticien, teaEntreprise, teaMaitreDeStage, teaStage)
inline constexpr size_t NombreExportsAsciiAutomatiques = 16;

enum TypeImportAsciiAutomatique : uint8_t {
  tiaMatiere,
  tiaEnseignant,
  tiaGroupe,
  tiaPromotion,
  tiaSalle,
  tiaEtudiant,
  tiaCursus,
  tiaCours,
  tiaCalendrier,
  tiaBaseStatutaire,
  tiaMatieresPerso,
  tiaLienTDOptions,
  tiaParents,
  tiaLogisticien,
  tiaEntreprise,
  tiaMaitreDeStage,
  tiaStage
};
BOOST_DESCRIBE_ENUM(TypeImportAsciiAutomatique, tiaMatiere, tiaEnseignant, tiaGroupe, tiaPromotion, tiaSalle,
                    tiaEtudiant, tiaCursus, tiaCours, tiaCalendrier, tiaBaseStatutaire, tiaMatieresPerso,
                    tiaLienTDOptions, tiaParents, tiaLogisticien, tiaEntreprise, tiaMaitreDeStage, tiaStage)
inline constexpr size_t NombreImportsAsciiAutomatiques = 17;

// The key of a kind of data: its name in the stored settings and the end of its default export file name
// ("Enseignants"; "MatieresPerso." keeps its final point).
std::string_view CleExportAsciiAutomatique(TypeExportAsciiAutomatique AType);
std::string_view CleImportAsciiAutomatique(TypeImportAsciiAutomatique AType);

// 18:00, the default hour of every automatic run.
inline constexpr TDateTime HeureImportExportParDefaut{0.75};

struct TParametresExportAutoICAL {
  std::string Repertoire;
  std::string NomFichier;
  std::string Extension;
  bool Actif = false;
  TypeFrequenceImportExport Frequence = FE_Fermeture;
  TDateTime Heure;
  int32_t Intervalle = 0;
  bool NomFichierAvecUID = false;
  bool NomFichierAvecCleUnique = false;
  friend bool operator==(const TParametresExportAutoICAL&, const TParametresExportAutoICAL&) = default;
};
BOOST_DESCRIBE_STRUCT(TParametresExportAutoICAL, (),
                      (Repertoire, NomFichier, Extension, Actif, Frequence, Heure, Intervalle, NomFichierAvecUID,
                       NomFichierAvecCleUnique))

struct TParametresExportAutoTaviron {
  std::string Repertoire;
  bool Actif = false;
  TypeFrequenceImportExport Frequence = FE_Fermeture;
  TDateTime Heure;
  int32_t Intervalle = 0;
  TypeGestionGroupeExportVersTaviron GestionGroupe = GGEP_Suppression;
  friend bool operator==(const TParametresExportAutoTaviron&, const TParametresExportAutoTaviron&) = default;
};
BOOST_DESCRIBE_STRUCT(TParametresExportAutoTaviron, (),
                      (Repertoire, Actif, Frequence, Heure, Intervalle, GestionGroupe))

struct TParametresExportAutoSQL {
  std::string Repertoire;
  bool Actif = false;
  TypeFrequenceImportExport Frequence = FE_Fermeture;
  TDateTime Heure;
  int32_t Intervalle = 0;
  TypeFormatSpecifiqueSQL Format = FSSQL_Aucun;
  std::string NomFichier;
  TypeEncodageFichier Encodage = TEF_Utf8;
  friend bool operator==(const TParametresExportAutoSQL&, const TParametresExportAutoSQL&) = default;
};
BOOST_DESCRIBE_STRUCT(TParametresExportAutoSQL, (),
                      (Repertoire, Actif, Frequence, Heure, Intervalle, Format, NomFichier, Encodage))

struct TParametresExportAutoASCII {
  std::string NomFormat;
  std::string Repertoire;
  std::string NomFichier;
  std::string Extension;
  bool Actif = false;
  TypeFrequenceImportExport Frequence = FE_Fermeture;
  TDateTime Heure;
  int32_t Intervalle = 0;
  friend bool operator==(const TParametresExportAutoASCII&, const TParametresExportAutoASCII&) = default;
};
BOOST_DESCRIBE_STRUCT(TParametresExportAutoASCII, (),
                      (NomFormat, Repertoire, NomFichier, Extension, Actif, Frequence, Heure, Intervalle))

struct TParametresImportAutoSQL {
  std::string NomFormat;
  bool Actif = false;
  TypeFrequenceImportExport Frequence = FE_Fermeture;
  TDateTime Heure;
  int32_t Intervalle = 0;
  friend bool operator==(const TParametresImportAutoSQL&, const TParametresImportAutoSQL&) = default;
};
BOOST_DESCRIBE_STRUCT(TParametresImportAutoSQL, (), (NomFormat, Actif, Frequence, Heure, Intervalle))

// Repertoire: the file to import.
struct TParametresImportAutoASCII {
  std::string NomFormat;
  std::string Repertoire;
  bool Actif = false;
  TypeFrequenceImportExport Frequence = FE_Fermeture;
  TDateTime Heure;
  int32_t Intervalle = 0;
  friend bool operator==(const TParametresImportAutoASCII&, const TParametresImportAutoASCII&) = default;
};
BOOST_DESCRIBE_STRUCT(TParametresImportAutoASCII, (), (NomFormat, Repertoire, Actif, Frequence, Heure, Intervalle))

}  // namespace korvo
