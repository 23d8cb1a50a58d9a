// The maker's SOAP news and update service: the port type, its request and answer carriers (whole XML documents
// carried as text) and the proxy on the HTTP client. The envelope is SOAP 1.1, one form for every operation:
//   POST <path>, Content-Type: text/xml; charset=utf-8, SOAPAction: "urn:InfosDynamiques-InfosDynamiquesPort#<op>"
//   <soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/" xmlns:ns="<EspaceDeNoms>">
//     <soap:Body><ns:<op>><Demande><Demande>request text</Demande></Demande></ns:<op>></soap:Body></soap:Envelope>
// (an operation without argument has an empty <ns:op/>); the answer's body holds <ns:<op>Response> whose first
// element child is the result: for a TReponseInfos it has a child "Reponse" with the answer text, for a Boolean
// its text is "true"/"1"; a soap:Fault raises ESoapInfosDynamiques with its faultstring. Elements are matched by
// local name. A proxy is used on one thread at a time.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/I_AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_EXCEPTION(ESoapInfosDynamiques, Exception);

inline constexpr std::string_view EspaceDeNomsInfosDynamiques = "https://www.korvo.fr/InfosDynamiques";
inline constexpr std::string_view ActionSoapInfosDynamiques = "urn:InfosDynamiques-InfosDynamiquesPort#%operationName%";
inline constexpr std::string_view PointAccesInfosDynamiques = "https://www.korvo.fr/soapInfos.php";
inline constexpr std::string_view FichierWsdlInfosDynamiques = "WSDLInfosDynamiques.wsdl";

struct TDemandeInfos {
  std::string Demande;
};
struct TReponseInfos {
  std::string Reponse;
};

class InfosDynamiquesPortType {
 public:
  virtual ~InfosDynamiquesPortType() = default;
  virtual TReponseInfos DemanderInfosDynamiques(const TDemandeInfos& Demande) = 0;
  virtual TReponseInfos DemanderURLMiseAJour(const TDemandeInfos& Demande) = 0;
  virtual bool DemanderExportEmploiDuTempsVersSTS() = 0;
  virtual bool DemanderExportEmploiDuTempsVersSTS2(const TDemandeInfos& Demande) = 0;
  virtual TReponseInfos DemanderExportVersHebergeTaviron(const TDemandeInfos& Demande) = 0;
  virtual bool DemanderExportEmploiDuTempsVersENT(const TDemandeInfos& Demande) = 0;
};

// The parts of an "http(s)://host[:port]/path" address; false for any other form.
struct TypeAdresseHttp {
  bool Https = true;
  std::string Hote;
  uint16_t Port = 443;
  std::string Chemin = "/";
};
bool AnalyserAdresseHttp(std::string_view AUrl, TypeAdresseHttp& AAdresse);

// The envelope of an operation (AArgument null: no argument) and the result element of an answer.
std::string EnveloppeSoapInfosDynamiques(std::string_view AOperation, const std::string* AArgument);
// The answer text of a TReponseInfos result, or the Boolean result's text; raises ESoapInfosDynamiques on a
// fault or an answer of another form, EXmlErreur on text that does not parse.
std::string LireResultatSoapInfosDynamiques(std::string_view AReponse, std::string_view AOperation, bool AReponseInfos);

// The proxy: with AWsdl the endpoint is the soap:address of the WSDL file AAdresse (read from disk), otherwise
// AAdresse is the endpoint; an empty address is the maker's endpoint (the file "WSDLInfosDynamiques.wsdl" with
// AWsdl). An endpoint that is not https raises ESoapInfosDynamiques. A waiter makes each call wait through it
// (it may interrupt the call); answers above ATailleMaximum bytes fail the call.
std::unique_ptr<InfosDynamiquesPortType> GetInfosDynamiquesPortType(bool AWsdl, const std::string& AAdresse,
                                                                    TRef<IAttenteRetourAsynchrone> AAttente = {},
                                                                    int64_t ATailleMaximum = int64_t{4} << 20);

}  // namespace korvo
