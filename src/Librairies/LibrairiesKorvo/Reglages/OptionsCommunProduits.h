// TypeOptionsCommunProduits: the process-wide developer options shared by the products ("Options CommunProduits"):
// here the rows of the software update, the dynamic information, the SMS gateway and the hosted export, with their
// defaults. Read
// and set on the main thread.
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

inline constexpr const char* NomOptionsCommunProduits = "Options CommunProduits";

struct TypeOptionsCommunProduits {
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
  int32_t SMSVersionGestionnaireSMS = 30;  // SMS.VersionGestionnaireSMS
  // UrlExportAutoHebergement: the test address of the automatic export to the hosted service (empty: production).
  std::string UrlExportAutoHebergement;
  // serveurhttp.SddlListeReservationsUrl: the configuration tool's reservations list shows each one's rights text too.
  bool ServeurHttpSddlListeReservationsUrl = false;
};

// The one process-wide instance, initialised from the defaults above.
TypeOptionsCommunProduits& OptionsCommunProduits();
// Puts every option back to its default.
void ReinitialiserOptionsCommunProduits();

}  // namespace korvo
