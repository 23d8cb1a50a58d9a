#include "platform/SourceEvenementsSysteme.h"

#include <syslog.h>
#include <unistd.h>

namespace korvo::plateforme {

int PrioriteSyslog(uint16_t typeEvenement) {
  switch (typeEvenement) {
    case EVENTLOG_WARNING_TYPE:
      return LOG_USER | LOG_WARNING;
    case EVENTLOG_INFORMATION_TYPE:
      return LOG_USER | LOG_INFO;
    case EVENTLOG_AUDIT_SUCCESS:
      return LOG_AUTHPRIV | LOG_NOTICE;
    case EVENTLOG_AUDIT_FAILURE:
      return LOG_AUTHPRIV | LOG_WARNING;
    default:
      return LOG_USER | LOG_ERR;
  }
}

void RapporterEvenementSysteme(std::string_view source, uint16_t typeEvenement, uint32_t identifiant,
                               std::string_view message) noexcept {
  try {
    std::string texte;
    texte.reserve(message.size());
    for (char c : message) texte.push_back(c == '\r' || c == '\n' ? ' ' : c);
    while (!texte.empty() && texte.back() == ' ') texte.pop_back();
    const std::string nom(source);
    // The source is named in the line: openlog's identity belongs to the process's diagnostic lines.
    syslog(PrioriteSyslog(typeEvenement), "%s[%d]: (%u) %s", nom.c_str(), static_cast<int>(getpid()),
           static_cast<unsigned>(identifiant), texte.c_str());
  } catch (const std::exception&) {
    // No memory for the line: the system's own journal is the last resort, nothing is left to tell.
  }
}

}  // namespace korvo::plateforme
