// The server windows' support commands that other libraries carry out: the mail to the support, the mail profiles,
// the software update to a given version, the automatic-update switch and the event journal. Both main windows reach
// them here, after their own access checks; each entry can be replaced (tests install doubles). The configuration
// tool's proxy page goes through the configuration role's launcher (ConfigAdminServicesWindows). Main thread only.
#pragma once

#include <functional>

#include "Librairies/LibrairiesKorvo/TypeVersion.h"

namespace korvo {

struct TCommandesAssistanceServeur {
  // The support request (form, test of the mail settings, mail); whether it was sent.
  std::function<bool()> EnvoyerCourrierAssistance;
  // The mail-profiles form; whether it was validated.
  std::function<bool(bool AModifiable)> GererProfilsMessagerie;
  // The registered software update to exactly that version; whether an update ran (the window then closes).
  std::function<bool(const TypeVersion& AVersion)> MettreAJour;
  // Switches the session's automatic update; its new value.
  std::function<bool()> BasculerMAJAutomatique;
  // The server's event journal (the HTML one) opened.
  std::function<void()> AfficherJournalEvenements;
};

// The installed entries, an empty one replaced by its default.
TCommandesAssistanceServeur CommandesAssistanceServeur();
// Replaces the entries (an empty table: the defaults again).
void InstallerCommandesAssistanceServeur(TCommandesAssistanceServeur ACommandes);

// The screens these commands and the configuration tool show, registered once (the support form, the mail settings
// dialog, the update window and the configuration tool's form), by the windows module.
void InstallerEcransAssistanceServeur();

}  // namespace korvo
