// The iCalendar export of the planning: one calendar per teacher, class, group, room or student, with an event per
// course and week in which the course takes place for it, cancelled occurrences on request and the holidays as
// whole days, the texts composed by two course renderings, times local or in UTC; files in a folder or texts. And
// the automatic export of one resource kind from the base's settings and the options file beside the base. On the
// planning base in use; every routine puts back the cursors it moves. Main thread only.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/impression/FuseauHoraire.h"
#include "planning/impression/ImpressionICAL.h"
#include "planning/impression/SupImpressionUtilCommun.h"
#include "planning/requetes/ParametresAffichage.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TTableauIndices;
class TBaseXiZK;

KORVO_RS(SupExportICAL, Cours, "Cours");
KORVO_RS(SupExportICAL, Annule, "ANNULÉ");
KORVO_RS(SupExportICAL, Ferie, "Férié");
KORVO_RS(SupExportICAL, Vacances, "Vacances");
KORVO_RS(SupExportICAL, EmploiDuTemps, "Emploi du temps de");
KORVO_RS(SupExportICAL, GenerePar, "généré par le logiciel ZK (©Korvo) le");
KORVO_RS(SupExportICAL, ValiditePeriode, "valable sur la période");
KORVO_RS(SupExportICAL, Semaines, "Semaines");
KORVO_RS(SupExportICAL, MotifAnnulation, "Motif d'annulation");
KORVO_RS(SupExportICAL, ExportAutoICAL, "Export des emplois du temps au format ical");
KORVO_RS(SupExportICAL, Categorie, "Export");
KORVO_RS(SupExportICAL, Succes, "Succès de l'opération");
KORVO_RS(SupExportICAL, Echec, "Echec de l'opération");
KORVO_RS(SupExportICAL, PartitionImpossible,
         "Impossible de générer l'emploi du temps au format ICAL pour une partition");

// The numbers to export: students for a student export, else export numbers of the grids (a relation rank, or a
// partition as kDecalagePartitionExport + its number).
class TListeExportIcalZK : public TListeExportIcal {
 public:
  explicit TListeExportIcalZK(std::span<const uint32_t> ANumeros);
  ~TListeExportIcalZK() override;
  std::unique_ptr<TTableauIndices> FListeAExporter;
};

// A key of the events already written in a file.
struct TypeCoursExport {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;  // a course, or a cancellation
  uint32_t NumeroSemaine = 0;
  uint32_t NumeroRessourcePrincipale = 0;
};
BOOST_DESCRIBE_STRUCT(TypeCoursExport, (), (Ident, NumeroCours, NumeroSemaine, NumeroRessourcePrincipale))

// The resources of an event by kind.
enum TypeInfosDansICal : uint8_t {
  imprimerProfs,
  imprimerGroupes,
  imprimerDiplomes,
  imprimerTds,
  imprimerOptions,
  imprimerSalles,
  imprimerSites
};
using TypeRessourcesParInfo = std::array<std::vector<uint32_t>, 7>;

class TExportIcalZK : public TExportIcal {
 public:
  // One unique key on (course, week, main resource).
  class TXiCoursExport : public TXiClientServeur<TypeCoursExport> {
    KORVO_CLASSE(TXiCoursExport, TXiClientServeur<TypeCoursExport>)
   public:
    TXiCoursExport();
    // False when the key is already there.
    bool Ajouter(uint32_t ANumeroCours, uint32_t ANumeroSemaine, uint32_t ANumeroRessourcePrincipale);
    TIndex* IndexCle = nullptr;
  };

  // The same rendering for SUMMARY, LOCATION and DESCRIPTION; the renderings are not owned.
  TExportIcalZK(const TypeDomaine& ADomaine, const TRenduCoursZK* ARenduCours, const std::string& ARepertoire,
                bool AAvecDateCreation, bool AGestionFuseauHoraire, bool AEstEleve, bool AIgnorerCalendrierVide);
  TExportIcalZK(const TypeDomaine& ADomaine, const TRenduCoursZK* ARenduEvenement, const TRenduCoursZK* ARenduCours,
                const std::string& ARepertoire, bool AAvecDateCreation, bool AGestionFuseauHoraire, bool AEstEleve,
                bool AIgnorerCalendrierVide);
  ~TExportIcalZK() override;

  // The list must be a TListeExportIcalZK (else std::bad_cast). False when no grid results (partitions) or the
  // folder is missing and cannot be created; the errors of a file or of a time conversion leave by exception,
  // the files already written staying.
  bool GenererICAL(const TListeExportIcal& AListeAExporter, TypeOptionsFiltreCours AFiltreCours,
                   bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) override;
  // Resource (or student) numbers, the grids widened as the automatic export asks.
  bool GenererICALTableauRessource(std::span<const uint32_t> ANumeros, TypeOptionsFiltreCours AFiltreCours,
                                   bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique);
  // Resource (or student) numbers, the grids not widened: the calendar texts, sorted and each once, one event-key
  // table for the whole call (an event already written for a resource is not repeated); no file. False when empty
  // calendars are ignored and no event was.
  bool GenererFluxICAL(std::span<const uint32_t> ANumeros, TypeOptionsFiltreCours AFiltreCours,
                       std::vector<std::string>& ATextes);
  // Identifier and/or key, the creation date, "<" and ">" as "[" and "]", the characters ?*,"~/\<>:| removed,
  // ".ics".
  std::string NomFichierGenere(uint32_t ANumeroRessourcePrincipale, std::string_view ASeparateur) const;
  virtual TypeParametresAffichage ParametresAffichage() const;

  // The text of a rendering: one-line (" - " between items) or labelled ("label : text" then a line break). The
  // caller's resources by kind; AMatiere the subject shown.
  std::string TexteSelonRendu(const TRenduCoursZK& ARendu, uint32_t ANumero, bool ALibelle, bool AAnnulation,
                              const TypeRessourcesParInfo& ARessources, uint32_t AMatiere) const;

  bool FVerificationPublicationMatiere = true;
  // The clock of the stamps and of the dates in texts and names (tests).
  std::function<std::time_t()> Horloge;
  // Runs once a file's bytes are written, before it replaces the previous one (tests).
  std::function<void(const std::string&)> ApresEcritureFichier;
  // Sees each calendar built, before its text is made (benchmarks).
  std::function<void(uint32_t ANumeroRessourcePrincipale, const TypeCalendrierICal&)> ObservateurCalendrier;

 private:
  struct TContexte;
  bool Generer(std::span<const uint32_t> ANumeros, TypeOptionsFiltreCours AFiltreCours, bool AParRessources,
               bool AElargir, std::vector<std::string>* ATextes);
  std::string Calendrier(uint32_t AM, const TTableauIndices& AUtiles, TContexte& AContexte);
  void EvenementsCours(uint32_t AR, TContexte& AContexte, TypeCalendrierICal& ACalendrier);
  void EvenementsAnnulations(uint32_t AR, TContexte& AContexte, TypeCalendrierICal& ACalendrier);
  void EvenementsFeries(TContexte& AContexte, TypeCalendrierICal& ACalendrier);
  std::string TempsEvenement(TDateTime ADate, const std::string& ALibelle, bool ALendemainSiMinuit,
                             const TFuseauHoraire* AFuseau) const;
  std::string IdentifiantPrincipal(uint32_t AM) const;
  std::string Cle(uint32_t AM, std::string_view ASeparateur) const;
  bool MatierePubliee(uint32_t AMatiere) const;
  // The subject shown to the calendar's resource: the one personalised for the resource that gives the course its
  // colour (a cancellation seen from a class or part it does not name: its first class or part), a student's own.
  uint32_t MatiereAffichee(uint32_t ANumero, bool AAnnulation, const TypeDomaine& ASemaines,
                           TContexte& AContexte) const;
  // The sites shown for a course: its own, else its rooms'; seen from a room, its own when it differs from the room's.
  std::vector<uint32_t> SitesDeCours(uint32_t ACours, const TypeDomaine& ASemaines, TContexte& AContexte) const;
  TypeRessourcesParInfo RessourcesParInfo(const std::vector<uint32_t>& ARessources) const;

  TProprio<TXiCoursExport> FTableXiCours;
  bool FEstEleve;
  bool FNomFichierAvecUID = false;
  bool FNomFichierAvecCleUnique = true;
  uint32_t FNumeroRessourcePrincipale = 0;
  const TRenduCoursZK* FRenduCours;
  const TRenduCoursZK* FRenduEvenement;
  bool FIgnorerCalendrierVide;
  bool FAvecCoursAnnules = false;
};

// The automatic export of one kind with its options file (empty: none, the options' defaults): the base's
// settings decide whether it runs; one journal entry (category "Export") tells success or failure.
void ExporterICALAutomatique(TBaseXiZK& ABase, TypeGenreRessourceImp AGenre, TypeFrequenceImportExport AFrequence,
                             bool AForcer, const std::string& AFichierReglages);
class TOptionsCibleICALZK;
// The options of a kind from the text of an options file (root "EXPORTICAL_ZK", the kind's sub-tree): a text that
// does not parse, another root or a missing sub-tree leave the options as they are; property errors are ignored
// (the options read until then stay).
void LireReglagesExportICAL(std::string_view AContenuXml, TypeGenreRessourceImp AGenre, TOptionsCibleICALZK& AOptions);
// Registers the automatic export in the extension registry (the file beside the base the current stored base).
void EnregistrerExportICALAutomatique();

}  // namespace korvo
