// The iCalendar export's common part: the abstract list of what to export and export (TListeExportIcal,
// TExportIcal), a calendar as data (TypeCalendrierICal: its header texts and its events), its RFC 5545 text through
// the calendar library (TEXT values escaped, lines folded at 75 octets between UTF-8 sequences, CR LF), and the file
// write beside the target renamed over it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "planning/impression/ImpressionOptions.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

KORVO_RS(ChainesImpression, LangueExportIcal, "fr");

// The list of what to export.
class TListeExportIcal {
 public:
  virtual ~TListeExportIcal() = default;
};

class TExportIcal {
 public:
  TExportIcal(const TypeDomaine& ADomaine, const std::string& ARepertoire, bool AAvecDateCreation,
              bool AGestionFuseauHoraire)
      : FAvecDateCreation(AAvecDateCreation),
        FDomaine(ADomaine),
        FRepertoire(ARepertoire),
        FGestionFuseauHoraire(AGestionFuseauHoraire) {}
  virtual ~TExportIcal() = default;
  TExportIcal(const TExportIcal&) = delete;
  TExportIcal& operator=(const TExportIcal&) = delete;

  virtual bool GenererICAL(const TListeExportIcal& AListeAExporter, TypeOptionsFiltreCours AFiltreCours,
                           bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) = 0;

 protected:
  bool FAvecDateCreation;
  TypeDomaine FDomaine;
  std::string FRepertoire;
  bool FGestionFuseauHoraire;
  std::string FNomFuseauHoraire;
};

// One event. Times are iCalendar texts: "yyyymmddThhnnss" (local), with "Z" (UTC), or "yyyymmdd" (a whole day).
struct TypeEvenementICal {
  std::string Horodatage;    // DTSTAMP, UTC
  std::string Modification;  // LAST-MODIFIED, UTC; none when empty
  std::string UID;
  std::string Debut;
  std::string Fin;
  bool JourEntier = false;
  // None when empty.
  std::string Resume;
  std::string Lieu;
  std::string Description;
};

struct TypeCalendrierICal {
  std::string Debut;  // X-CALSTART
  std::string Fin;    // X-CALEND
  std::string Nom;
  std::string Description;
  std::vector<TypeEvenementICal> Evenements;
};

// The calendar's text: BEGIN:VCALENDAR, VERSION, PRODID "-//Korvo//Zekora//FR", METHOD:PUBLISH, X-CALSTART,
// X-CALEND, X-WR-CALNAME and X-WR-CALDESC (language "fr"), the events, END:VCALENDAR; every line ends with CR LF.
// A line break inside a text is written as the escape "\n".
std::string TexteCalendrierICal(const TypeCalendrierICal& ACalendrier);

// Writes the bytes to a temporary file beside ACible, flushes it, gives it mode 0644 and renames it over ACible, so
// a reader sees the previous file or the new one whole. AApresEcriture (tests) runs once the bytes are written,
// before the rename; whatever it or the system raises removes the temporary file and leaves ACible as it was.
// Raises EExceptionImpression on a system failure.
void EcrireFichierICal(const std::string& ACible, const std::string& ATexte,
                       const std::function<void(const std::string&)>& AApresEcriture = {});

}  // namespace korvo
