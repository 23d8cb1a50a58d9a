// The hosted upload service of the grade-book data set, as the client declares it: its ten operations, the upload
// message, the base-check answer and the seven faults. SOAP 1.1, document/literal, UTF-8:
//   POST <path>, Content-Type: text/xml; charset=utf-8, SOAPAction:
//   "<EspaceDeNomsTransfertDBF>IDbfFileUploaderWcfService/<op>" <s:Envelope
//   xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><t:<op> xmlns:t="<service namespace>">
//     <t:<argument>> ... </t:<argument>></t:<op>></s:Body></s:Envelope>
// Message members are in the data-contract namespace and written only when assigned, in the contract's order. The
// answer's body holds <op>Response with <op>Result, or a s:Fault whose detail names the fault. Elements are matched
// by local name; the reader never loads an entity or anything from the network. A proxy is used on one thread at a
// time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(SvcWbDBFTransfert, AdresseRefusee, "L'adresse du service d'export vers Taviron doit être en https : %s");
KORVO_RS(SvcWbDBFTransfert, ReponseInvalide, "Réponse invalide du service d'export vers Taviron");

inline constexpr std::string_view EspaceDeNomsTransfertDBF = "http://tempuri.org/";
inline constexpr std::string_view EspaceDeNomsContratsTransfertDBF =
    "http://schemas.datacontract.org/2004/07/Korvo.Hosting.DbfFileUploader.Business.Dto";
inline constexpr std::string_view InterfaceTransfertDBF = "IDbfFileUploaderWcfService";
inline constexpr std::string_view ServiceWsdlTransfertDBF = "DbfFileUploaderWcfService";
inline constexpr std::string_view PortWsdlTransfertDBF = "BasicHttpBinding_IDbfFileUploaderWcfService";

// The upload message; a member left empty (nullopt) is not written.
struct TEnvoiFichier {
  std::optional<std::string> CheminCompletBaseTravail;
  std::optional<std::string> ExtensionXml;
  std::optional<std::vector<uint8_t>> Fichiers;
  std::optional<std::string> HashMD5;
  std::optional<uint32_t> NbFichiersDsZip;
  std::optional<std::string> NomFichierZip;
  std::optional<int32_t> TailleFichiers;
};
struct TEnvoiFichier2 : TEnvoiFichier {};

struct TReponseCheminCompletBaseCouranteServeur {
  std::string CheminCompletBaseCouranteServeur;
  bool CheminCompletBaseTravailDifferentBaseCouranteServeur = false;
  std::string ExtensionXml;
};
struct TReponseCheminCompletBaseCouranteServeur2 : TReponseCheminCompletBaseCouranteServeur {};

// The faults the service returns, raised with the fault's text.
KORVO_EXCEPTION(EFaultTransfertDBF, Exception);
KORVO_EXCEPTION(FileSizeFaultException, EFaultTransfertDBF);
KORVO_EXCEPTION(FileHashMd5FaultException, EFaultTransfertDBF);
KORVO_EXCEPTION(FileNameFaultException, EFaultTransfertDBF);
KORVO_EXCEPTION(FileNbInZipFileFaultException, EFaultTransfertDBF);
KORVO_EXCEPTION(ServerSideFaultException, EFaultTransfertDBF);
KORVO_EXCEPTION(WorkingDatabaseFullPathFaultException, EFaultTransfertDBF);
KORVO_EXCEPTION(ExtensionXmlFaultException, EFaultTransfertDBF);

// The transport's failure status: any answer other than 200 that is not a fault (a fault outside a 500 answer too).
class EHttpTransfertDBF : public Exception {
  KORVO_CLASSE(EHttpTransfertDBF, Exception)
 public:
  EHttpTransfertDBF() = default;
  EHttpTransfertDBF(int32_t AStatut, std::string_view AMessage) : Exception(std::string(AMessage)), FStatut(AStatut) {}
  int32_t Statut() const { return FStatut; }

 private:
  int32_t FStatut = 0;
};

class IDbfFileUploaderWcfService {
 public:
  virtual ~IDbfFileUploaderWcfService() = default;
  virtual std::string Echo(const std::string& value) = 0;
  virtual void RaiseFileSizeFaultException() = 0;
  virtual void RaiseFileHashMd5FaultException() = 0;
  virtual void RaiseFileNameFaultException() = 0;
  virtual void RaiseFileNbInZipFileFaultException() = 0;
  virtual void RaiseServerSideFaultException() = 0;
  virtual void RaiseWorkingDatabaseFullPathFaultException() = 0;
  virtual void RaiseExtensionXmlFaultException() = 0;
  virtual void Upload(const TEnvoiFichier& data) = 0;
  virtual TReponseCheminCompletBaseCouranteServeur WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent(
      const std::string& workingDataBaseFullPath) = 0;
};

// The SOAP action of an operation.
std::string ActionSoapTransfertDBF(std::string_view AOperation);
// The request envelopes.
std::string EnveloppeEchoTransfertDBF(std::string_view AValeur);
std::string EnveloppeUploadTransfertDBF(const TEnvoiFichier& AEnvoi);
std::string EnveloppeCheminBaseTransfertDBF(std::string_view AChemin);
std::string EnveloppeSansArgumentTransfertDBF(std::string_view AOperation);

// The result element of an answer of that HTTP status: its child <op>Result (null when absent), for the caller to
// read. Raises the fault's exception for a fault, EHttpTransfertDBF for another failure status, and
// EFaultTransfertDBF with ReponseInvalide for a 200 answer of another form.
struct TResultatTransfertDBF {
  std::string Texte;                                               // the result's text
  std::optional<TReponseCheminCompletBaseCouranteServeur> Chemin;  // its members, when asked
};
TResultatTransfertDBF LireReponseTransfertDBF(int32_t AStatut, std::string_view AStatutTexte, std::string_view AReponse,
                                              std::string_view AOperation, bool AReponseChemin);

// Called before each request is posted: extra header lines (CR LF separated), e.g. the authorization.
using TAvantEnvoiTransfertDBF = std::function<std::string()>;

// The proxy on the HTTP client: with AWsdl the endpoint is the soap:address of the WSDL file AAdresse (the service
// and port above), otherwise AAdresse itself. An endpoint that is not https raises EFaultTransfertDBF with
// AdresseRefusee.
std::unique_ptr<IDbfFileUploaderWcfService> ObtenirServiceTransfertDBF(bool AWsdl, const std::string& AAdresse,
                                                                       TAvantEnvoiTransfertDBF AAvantEnvoi = {});

}  // namespace korvo
