#include "platform/JournalSysteme.h"

#include <syslog.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace korvo::plateforme {

namespace {
std::atomic<bool> gSyslog{false};

int Priorite(TNiveauJournalSysteme niveau) {
  switch (niveau) {
    case TNiveauJournalSysteme::Erreur:
      return LOG_ERR;
    case TNiveauJournalSysteme::Avertissement:
      return LOG_WARNING;
    case TNiveauJournalSysteme::Debug:
      return LOG_DEBUG;
    case TNiveauJournalSysteme::Information:
      break;
  }
  return LOG_INFO;
}
}  // namespace

void OuvrirJournalSysteme(const char* identite) {
  openlog(identite, LOG_PID, LOG_USER);
  gSyslog.store(true);
}

void FermerJournalSysteme() {
  if (gSyslog.exchange(false)) closelog();
}

void EcrireJournalSysteme(TNiveauJournalSysteme niveau, std::string_view texte) noexcept {
  try {
    std::string ligne(texte);
    if (niveau != TNiveauJournalSysteme::Debug)
      std::fprintf(stderr, "[korvo %d] %s\n", static_cast<int>(getpid()), ligne.c_str());
    if (gSyslog.load()) syslog(Priorite(niveau), "%s", ligne.c_str());
  } catch (const std::exception&) {
    // No memory for the line: this journal is the last resort, nothing is left to tell.
  }
}

}  // namespace korvo::plateforme
