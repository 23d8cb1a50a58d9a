// IConnexionHttp: the view of one request and its reply that every request handler, journal and HTTP event
// receives; TypeVerbeHttp, the request verbs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/FormatCompressionHttp.h"
#include "http/SuiviConnexionHttp.h"
#include "serialisation/FluxSerialisable.h"

namespace korvo {

// The request verbs, in the order of the platform's numbering.
enum class TypeVerbeHttp : uint8_t {
  Unparsed,
  Unknown,
  Invalid,
  OPTIONS,
  GET,
  HEAD,
  POST,
  PUT,
  DELETE,
  TRACE,
  CONNECT,
  TRACK,
  MOVE,
  COPY,
  PROPFIND,
  PROPPATCH,
  MKCOL,
  LOCK,
  UNLOCK,
  SEARCH,
};

// The verb's name as the journals have always written it: "HttpVerbGET", "HttpVerbUnknown" ...
std::string NomEnumereVerbeHttp(TypeVerbeHttp verbe);

// Main thread only. Unknown headers and parameters answer empty texts; nothing here raises on what the client sent.
class IConnexionHttp : public virtual IInterface {
  KORVO_INTERFACE(IConnexionHttp, "{A36D9540-AC86-48D1-8AD0-89C98F6908E6}")
 public:
  virtual std::string GetAdresseIPClient() = 0;
  virtual bool GetAdresseClientIPv6() = 0;
  virtual std::string GetAdresseIPLocale() = 0;
  virtual std::string GetPortLocal() = 0;
  virtual TypeVerbeHttp GetVerbe() = 0;
  // "GET", "HEAD", "POST", else NomEnumereVerbeHttp.
  virtual std::string GetNomVerbe() = 0;
  // The path of the request URL, percent-decoded.
  virtual std::string GetCheminUrl() = 0;
  // The path after the server root; empty when the path is not under it.
  virtual std::string GetUrlRelative() = 0;
  // The routing URL: the one given to SetUrl, else GetUrlRelative.
  virtual std::string GetUrl() = 0;
  virtual void SetUrl(const std::string& url) = 0;
  // The query with its "?", undecoded.
  virtual std::string GetParametresUrl() = 0;
  virtual std::string GetChaineReservee() = 0;
  // A known request header by its platform number (0 Cache-Control ... 40 User-Agent).
  virtual std::string GetEntete(int32_t numero) = 0;
  // A request header outside the known ones, the name compared without case.
  virtual std::string GetEnteteParNom(const std::string& nom) = 0;
  virtual std::string GetXForwardedFor() = 0;
  virtual std::string GetUserAgent() = 0;
  virtual std::string GetAccept() = 0;
  virtual std::vector<uint8_t> GetDonneesPostees() = 0;
  virtual std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes() = 0;
  // From the query (other verbs), the multipart form or the form-encoded body (POST).
  virtual std::string GetParametre(const std::string& nom) = 0;
  // Always a stream: the bytes of the multipart part of that name, empty otherwise.
  virtual std::unique_ptr<TFluxSerialisable> GetFichierPoste(const std::string& nom, std::string& nomFichier) = 0;
  virtual std::string GetDonneesPosteesTexte() = 0;
  // Owned by the exchange.
  virtual TSuiviConnexionHttp* GetSuivi() = 0;
  virtual std::string GetChaineProxy() = 0;
  virtual uint32_t GetNumero() = 0;
  virtual std::string GetVersionHttp() = 0;
  virtual bool GetHttps() = 0;
  virtual bool GetReponseDifferee() = 0;
  virtual void SetReponseDifferee(bool differee) = 0;
  virtual int32_t GetStatut() = 0;
  virtual void SetStatut(int32_t statut) = 0;
  virtual std::string GetTypeContenu() = 0;
  virtual void SetTypeContenu(const std::string& typeContenu) = 0;
  virtual std::string GetCharset() = 0;
  virtual void SetCharset(const std::string& charset) = 0;
  virtual void SetDateModification(TDateTime date) = 0;
  virtual std::string GetVary() = 0;
  virtual void SetVary(const std::string& valeur) = 0;
  virtual std::string GetETag() = 0;
  virtual void SetETag(const std::string& valeur) = 0;
  virtual std::string GetLocation() = 0;
  virtual void SetLocation(const std::string& valeur) = 0;
  // Owned by the exchange; nullptr when none.
  virtual TStream* GetFluxContenu() = 0;
  virtual void SetFluxContenu(std::unique_ptr<TStream> flux) = 0;
  virtual std::string GetTexteReponse() = 0;
  virtual void SetTexteReponse(std::string texte) = 0;
  virtual std::string GetConnection() = 0;
  virtual void SetConnection(const std::string& valeur) = 0;
  virtual std::string GetProxyConnection() = 0;
  virtual void SetProxyConnection(const std::string& valeur) = 0;
  virtual std::string GetContentDisposition() = 0;
  virtual void SetContentDisposition(const std::string& valeur) = 0;
  virtual void RepondreNonModifie() = 0;
  virtual void RepondreNonAutorise(const std::string& wwwAuthenticate) = 0;
  virtual void RepondreInterdit() = 0;
  virtual void RepondreNonTrouve() = 0;
  virtual void RepondreNonAcceptable() = 0;
  virtual void RedirigerDefinitivement(const std::string& url) = 0;
  virtual void RedirigerTemporairement(const std::string& url) = 0;
  virtual void SetStatutEtRaison(int32_t statut, const std::string& raison) = 0;
  virtual void InterdireCache() = 0;
  virtual void InterdireCacheEtStockage() = 0;
  virtual void AutoriserCache() = 0;
  virtual void AutoriserCacheJusquA(TDateTime date) = 0;
  // The object attached under the class, nullptr when none.
  virtual TObjet* GetObjetAttache(TClasse classe) = 0;
  // Stores or replaces the object under the class; with possede the exchange takes ownership and frees it with
  // itself (or at DetacherObjet).
  virtual void AttacherObjet(TClasse classe, TObjet* objet, bool possede) = 0;
  // Forgets the class's object, freeing it when the exchange owns it.
  virtual void DetacherObjet(TClasse classe, TObjet* objet) = 0;

 protected:
  ~IConnexionHttp() = default;
};

}  // namespace korvo
