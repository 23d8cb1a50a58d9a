#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsWindows.h"

#include <atomic>

#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/JournalSysteme.h"
#include "platform/RegistrePlateforme.h"
#include "platform/SourceEvenementsSysteme.h"

namespace korvo {

KORVO_RS(JournalEvenementsWindows, SourceNonDeclaree, "Source d'événements %s non déclarée (%s)");
KORVO_RS(JournalEvenementsWindows, MessageNonEcrit, "Événement %s non écrit (%s) : %s");

namespace {

void RapporterAuSysteme(const std::string& source, uint16_t type, uint32_t identifiant, const std::string& message) {
  plateforme::RapporterEvenementSysteme(source, type, identifiant, message);
}

std::atomic<TEventLogger::TRapporteur> gRapporteur{&RapporterAuSysteme};

std::string CheminProgramme() {
  std::error_code erreur;
  const auto chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::string() : chemin.string();
}

}  // namespace

TEventLogger::TEventLogger(std::string ANomSource) : FNomSource(std::move(ANomSource)) { AjouterClesDeRegistre(); }

void TEventLogger::SetRapporteur(TRapporteur ARapporteur) {
  gRapporteur.store(ARapporteur ? ARapporteur : &RapporterAuSysteme);
}

void TEventLogger::AjouterClesDeRegistre(const std::string& AFichierMessage) {
  try {
    const std::string cle = "SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\" + FNomSource;
    const std::string fichier = AFichierMessage.empty() ? CheminProgramme() : AFichierMessage;
    using plateforme::TRacineRegistre;
    if (plateforme::EcrireValeurRegistre(TRacineRegistre::Machine, cle, "EventMessageFile", fichier) ==
        plateforme::TResultatRegistre::Ok)
      plateforme::EcrireValeurRegistre(TRacineRegistre::Machine, cle, "TypesSupported", "7");
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement,
                                     Format(JournalEvenementsWindows_RS_SourceNonDeclaree, {FNomSource, e.what()}));
  }
}

void TEventLogger::LogMessage(const std::string& AMessage, uint16_t AEventType, uint32_t AMessageID,
                              uint16_t /*ACategorie*/) {
  try {
    gRapporteur.load()(FNomSource, AEventType, AMessageID, AMessage);
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(
        plateforme::TNiveauJournalSysteme::Erreur,
        Format(JournalEvenementsWindows_RS_MessageNonEcrit, {FNomSource, e.what(), AMessage}));
  }
}

void TEventLogger::EcrireMessageErreur(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, plateforme::EVENTLOG_ERROR_TYPE, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageAvertissement(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, plateforme::EVENTLOG_WARNING_TYPE, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageInformation(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, plateforme::EVENTLOG_INFORMATION_TYPE, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageSuccesSecurite(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, plateforme::EVENTLOG_AUDIT_SUCCESS, AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageEchecSecurite(const std::string& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, plateforme::EVENTLOG_AUDIT_FAILURE, AMessageID, ACategorie);
}

uint16_t TypeEvenementDePriorite(const std::string& APriorite) {
  if (APriorite == LireChaine(I_JournalEvenements_RS_PrioriteInfo)) return plateforme::EVENTLOG_INFORMATION_TYPE;
  if (APriorite == LireChaine(I_JournalEvenements_RS_PrioriteWarning)) return plateforme::EVENTLOG_WARNING_TYPE;
  if (APriorite == LireChaine(I_JournalEvenements_RS_PrioriteSuccesSecurite)) return plateforme::EVENTLOG_AUDIT_SUCCESS;
  if (APriorite == LireChaine(I_JournalEvenements_RS_PrioriteEchecSecurite)) return plateforme::EVENTLOG_AUDIT_FAILURE;
  return plateforme::EVENTLOG_ERROR_TYPE;
}

TJournalEvenementsWindows::TJournalEvenementsWindows()
    : FLogger(ChangeFileExt(ExtractFileName(CheminProgramme()), " ")) {}

void TJournalEvenementsWindows::EcrireEvenement(const std::string& ACategorie, const std::string& APriorite,
                                                const std::string& AInfos, const std::string& ADetail,
                                                uint32_t ANiveau) {
  try {
    std::string nom;
    int32_t idMessages = 1;
    if (!EstCategorieActive(ACategorie, ANiveau) || !InfosCategorie(ACategorie, nom, idMessages)) return;
    FLogger.LogMessage(ACategorie + "\r\n" + AInfos + "\r\n" + ADetail + "\r\n", TypeEvenementDePriorite(APriorite),
                       static_cast<uint32_t>(idMessages), 0);
  } catch (const std::exception& e) {
    plateforme::EcrireJournalSysteme(
        plateforme::TNiveauJournalSysteme::Erreur,
        Format(JournalEvenementsWindows_RS_MessageNonEcrit, {ACategorie, e.what(), AInfos + " - " + ADetail}));
  }
}

}  // namespace korvo
