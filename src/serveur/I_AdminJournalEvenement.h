// IAdminJournalEvenement: the administration journal of the web console (history shown to administrators, technical
// traces, traces of commands and their rollback). The console registers it; the base-file worker writes to it.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

// The codes of the entries.
inline constexpr const char* kJournalHistorique = "HIST";  // history shown to administrators
inline constexpr const char* kJournalTrace = "TRACE";      // technical trace
inline constexpr const char* kJournalRollback = "RlBC";    // a command and its rollback

// The levels of the entries.
enum TypeNiveauAdminJournal : uint8_t { NAJ_Normal, NAJ_Information, NAJ_Erreur };

class IAdminJournalEvenement : public virtual IInterface {
  KORVO_INTERFACE(IAdminJournalEvenement, "{6E2B9D41-7C35-4A80-9F1E-3D58C2A7B604}")
 public:
  virtual void AjouterEvenement(const std::string& code, TypeNiveauAdminJournal niveau, const std::string& texte) = 0;
  // How a path is shown in a text of the journal: the path between "<*" and "*>".
  virtual std::string FormeAffichageChemin(const std::string& chemin) = 0;

 protected:
  ~IAdminJournalEvenement() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetAdminJournalEvenement, IAdminJournalEvenement)

}  // namespace korvo
