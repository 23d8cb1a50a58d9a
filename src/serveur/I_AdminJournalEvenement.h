// IAdminJournalEvenement: the administration journal of the web console (history shown to administrators, technical
// traces, traces of commands and their rollback). The console's journal (TAdminServeurJournalEvenement) implements
// it; the administration workers write to it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

// The codes of the entries.
inline constexpr const char* kJournalHistorique = "HIST";  // history shown to administrators
inline constexpr const char* kJournalTrace = "TRACE";      // technical trace
inline constexpr const char* kJournalRollback = "RlBC";    // a command and its rollback

// The statuses of the entries in use (the journal takes any integer): success, a rollback step, failure.
enum TypeNiveauAdminJournal : uint8_t { NAJ_Normal, NAJ_Information, NAJ_Erreur };

class IAdminJournalEvenement : public virtual IInterface {
  KORVO_INTERFACE(IAdminJournalEvenement, "{24A6FF4A-5EB8-4B68-8A9A-7972CABB2CAF}")
 public:
  // One event: its category (code), its status and its text, dated now. Never raises.
  virtual void AjouterEvenement(const std::string& code, int32_t niveau, const std::string& texte) = 0;
  // Page `index` of the journal (0 the current one, then the archives from the newest) with only the events of the
  // categories: <ROOT><JOURNALPRECEDENT/><JOURNALSUIVANT/><EVENTS>...</EVENTS></ROOT>; empty when there is no such
  // page, for an empty list, or on any failure.
  virtual std::string GetJournal(const std::vector<std::string>& categories, uint32_t index) = 0;
  // How a path is shown in a text of the journal: the path between "<*" and "*>".
  virtual std::string FormeAffichageChemin(const std::string& chemin) = 0;

 protected:
  ~IAdminJournalEvenement() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetAdminJournalEvenement, IAdminJournalEvenement)

}  // namespace korvo
