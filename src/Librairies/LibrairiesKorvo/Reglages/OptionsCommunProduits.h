// TypeOptionsCommunProduits: the process-wide developer options shared by the products ("Options CommunProduits"):
// debug and security switches, the automatic tasks' traces, the test endpoints of the export requests, of the
// software update and of the dynamic information, the SMS gateway, the internal-use menu check, the network
// notifier and the hosted export, with their defaults. Described for the option set of OptionsWrapperRTTI.h, each
// field named by its option path. Read and set on the main thread.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Reglages/DeclOption.h"

namespace korvo {

inline constexpr const char* NomOptionsCommunProduits = "Options CommunProduits";

struct TypeOptionsCommunProduits {
  bool Debug = false;                              // debug
  bool AutoriserMdpSPRVide = false;                // autoriser_mdpSPR_vide (never from a file)
  bool TraceTacheAutoCompactageBase = false;       // tracetacheauto.compactagebase
  int32_t TraceTacheAutoNiveauArchivageBase = 1;   // tracetacheauto.niveauarchivagebase
  int32_t TraceTacheAutoNiveauSauvegardeBase = 1;  // tracetacheauto.niveausauvegardebase
  bool AutoriserMotDePasseAdminVide = false;       // autoriser_motdepasseadminvide (never from a file)
  bool DemandeExportSTSUrlTestActive = false;      // demandeexportsts.urltestactive
  std::string DemandeExportSTSUrlTest = "https://test.korvo.invalid/demandeexportsts.php";
  bool DemandeExportENTUrlTestActive = false;  // demandeexportent.urltestactive
  std::string DemandeExportENTUrlTest = "https://test.korvo.invalid/demandeexportent.php";
  bool MajAutoServiceWebActif = true;            // majautoserviceweb.actif
  bool MajAutoServiceWebTestServeurMaj = false;  // majautoserviceweb.testserveurmaj
  bool MajAutoServiceWebUrlTestActive = false;   // majautoserviceweb.urltestactive
  std::string MajAutoServiceWebUrlTest = "https://test.korvo.invalid/soapInfos.php";  // majautoserviceweb.urltest
  uint32_t MajAutoServiceWebTimerSleep = 0;                                           // majautoserviceweb.timersleep
  bool InfosDynServiceWebUrlTestActive = false;  // infosdynserviceweb.urltestactive
  std::string InfosDynServiceWebUrlTest = "https://test.korvo.invalid/infosdyn.php";  // infosdynserviceweb.urltest
  bool SMSEnvoyer = true;                                                             // SMS.Envoyer
  bool SMSTracerEnvoi = false;                                                        // SMS.TracerEnvoi
  bool SMSTracerReponse = false;                                                      // SMS.TracerReponse
  bool SMSModeTest = false;                                                           // SMS.ModeTest
  std::string SMSNomServeurTest = "sms-test.korvo.invalid";                           // SMS.NomServeurTest
  // SMS.PortServeurTest: the gateway is reached over HTTPS only, so the test port defaults to 443.
  int32_t SMSPortServeurTest = 443;
  int32_t SMSVersionGestionnaireSMS = 30;       // SMS.VersionGestionnaireSMS
  bool VerifRegistreMenuKorvo = true;           // VerifRegistreMenuKorvo
  int32_t NotifiantReseauSeuil = 20;            // NotifiantReseau.Seuil
  int32_t NotifiantReseauNbNotifications = 10;  // NotifiantReseau.NbNotifications
  bool ServeurHttpTracesThreadEcoute = false;   // serveurhttp.TracesThreadEcoute
  // serveurhttp.SddlListeReservationsUrl: the configuration tool's reservations list shows each one's rights text too.
  bool ServeurHttpSddlListeReservationsUrl = false;
  bool SauvegardeServeurChangementInterdit = false;  // sauvegardeserveur.changementinterdit
  bool SauvegardeServeurEnMinutes = false;           // sauvegardeserveur.enminutes
  // UrlExportAutoHebergement: the test address of the automatic export to the hosted service (empty: production).
  std::string UrlExportAutoHebergement;
};

BOOST_DESCRIBE_STRUCT(TypeOptionsCommunProduits, (),
                      (Debug, AutoriserMdpSPRVide, TraceTacheAutoCompactageBase, TraceTacheAutoNiveauArchivageBase,
                       TraceTacheAutoNiveauSauvegardeBase, AutoriserMotDePasseAdminVide, DemandeExportSTSUrlTestActive,
                       DemandeExportSTSUrlTest, DemandeExportENTUrlTestActive, DemandeExportENTUrlTest,
                       MajAutoServiceWebActif, MajAutoServiceWebTestServeurMaj, MajAutoServiceWebUrlTestActive,
                       MajAutoServiceWebUrlTest, MajAutoServiceWebTimerSleep, InfosDynServiceWebUrlTestActive,
                       InfosDynServiceWebUrlTest, SMSEnvoyer, SMSTracerEnvoi, SMSTracerReponse, SMSModeTest,
                       SMSNomServeurTest, SMSPortServeurTest, SMSVersionGestionnaireSMS, VerifRegistreMenuKorvo,
                       NotifiantReseauSeuil, NotifiantReseauNbNotifications, ServeurHttpTracesThreadEcoute,
                       ServeurHttpSddlListeReservationsUrl, SauvegardeServeurChangementInterdit,
                       SauvegardeServeurEnMinutes, UrlExportAutoHebergement))

constexpr std::string_view DeclNomOptions(const TypeOptionsCommunProduits*) { return NomOptionsCommunProduits; }
std::span<const TDeclOption> DeclOptions(const TypeOptionsCommunProduits*);

// The one process-wide instance, initialised from the defaults above.
TypeOptionsCommunProduits& OptionsCommunProduits();
// Puts every option back to its default.
void ReinitialiserOptionsCommunProduits();

}  // namespace korvo
