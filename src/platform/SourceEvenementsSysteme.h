// The system event log in place of the Windows event log: events of a named source sent to syslog(3) with a
// priority and facility chosen from the Windows event type.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo::plateforme {

// Windows event types.
inline constexpr uint16_t EVENTLOG_ERROR_TYPE = 1;
inline constexpr uint16_t EVENTLOG_WARNING_TYPE = 2;
inline constexpr uint16_t EVENTLOG_INFORMATION_TYPE = 4;
inline constexpr uint16_t EVENTLOG_AUDIT_SUCCESS = 8;
inline constexpr uint16_t EVENTLOG_AUDIT_FAILURE = 16;

// The syslog priority of an event type: errors LOG_ERR, warnings LOG_WARNING, information LOG_INFO; audit
// events go to the authorisation facility (LOG_AUTHPRIV) with LOG_NOTICE (success) or LOG_WARNING (failure).
int PrioriteSyslog(uint16_t typeEvenement);

// One event: "<source>[<pid>]: (<identifier>) <message>" with the message's line breaks made blanks, so that
// a message never forges a second log line. Never raises.
void RapporterEvenementSysteme(std::string_view source, uint16_t typeEvenement, uint32_t identifiant,
                               std::string_view message) noexcept;

}  // namespace korvo::plateforme
