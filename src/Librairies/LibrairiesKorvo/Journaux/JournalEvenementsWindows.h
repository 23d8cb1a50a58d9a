// TEventLogger and TJournalEvenementsWindows: the journal of the system event log (syslog here), under the
// program's source name.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenements.h"

namespace korvo {

// The event source of the system log. The registration of the source is recorded in the machine registry
// tree when the process may write it.
class TEventLogger {
 public:
  explicit TEventLogger(std::string ANomSource);
  TEventLogger(const TEventLogger&) = delete;
  TEventLogger& operator=(const TEventLogger&) = delete;

  // "SYSTEM\CurrentControlSet\Services\EventLog\Application\<source>": "EventMessageFile" (the program when
  // empty) and "TypesSupported" = 7; a refusal is ignored.
  void AjouterClesDeRegistre(const std::string& AFichierMessage = {});
  void LogMessage(const std::string& AMessage, uint16_t AEventType, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageErreur(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageAvertissement(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageInformation(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageSuccesSecurite(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);
  void EcrireMessageEchecSecurite(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie);

  const std::string& NomSource() const { return FNomSource; }

  // Where the events go (the system log by default); tests replace it.
  using TRapporteur = void (*)(const std::string& source, uint16_t type, uint32_t identifiant,
                               const std::string& message);
  static void SetRapporteur(TRapporteur ARapporteur);

 private:
  std::string FNomSource;
};

// The event type of a priority text: the current texts of information, warning, audit success and audit
// failure, compared exactly; any other text is an error.
uint16_t TypeEvenementDePriorite(const std::string& APriorite);

class TJournalEvenementsWindows : public TCustomJournalEvenements {
  KORVO_CLASSE(TJournalEvenementsWindows, TCustomJournalEvenements)
 public:
  // The source is the program's file name with its extension replaced by one blank.
  TJournalEvenementsWindows();

  // Message: category key, information and detail, each followed by CR LF; identifier: the category's.
  void EcrireEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& AInfos,
                       const std::string& ADetail, uint32_t ANiveau) override;
  // The system log has no viewer to open here: does nothing.
  void Afficher() override {}

  TEventLogger& Logger() { return FLogger; }

 private:
  TEventLogger FLogger;
};

}  // namespace korvo
