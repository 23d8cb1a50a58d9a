// TEchangeServeurHttp: one request/response exchange: the request as the HTTP parser read it, its body, and the
// reply as it will be sent (status, reason, headers by number, body, close flag, deferral), turned into the response
// to write by PreparerReponse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/I_ConnexionHttp.h"

namespace korvo {

KORVO_RS(EchangeServeurHttp, ValeurEnteteInvalide,
         "La valeur de l'en-tête HTTP %s contient un caractère interdit (retour à la ligne ou caractère non ASCII).");

// Known request headers by number (0 to 40) and known reply headers by number (0 to 29); the numbers used by name.
inline constexpr int32_t NombreEntetesRequeteConnus = 41;
inline constexpr int32_t NombreEntetesReponseConnus = 30;
inline constexpr int32_t EnteteCacheControl = 0;
inline constexpr int32_t EnteteConnection = 1;
inline constexpr int32_t EntetePragma = 4;
inline constexpr int32_t EnteteTransferEncoding = 6;
inline constexpr int32_t EnteteContentLength = 11;
inline constexpr int32_t EnteteContentType = 12;
inline constexpr int32_t EnteteContentEncoding = 13;
inline constexpr int32_t EnteteExpires = 18;
inline constexpr int32_t EnteteLastModified = 19;
inline constexpr int32_t EnteteRequeteAccept = 20;
inline constexpr int32_t EnteteRequeteAcceptEncoding = 22;
inline constexpr int32_t EnteteRequeteIfModifiedSince = 30;
inline constexpr int32_t EnteteRequeteUserAgent = 40;
inline constexpr int32_t EnteteReponseETag = 22;
inline constexpr int32_t EnteteReponseLocation = 23;
inline constexpr int32_t EnteteReponseServer = 26;
inline constexpr int32_t EnteteReponseVary = 28;
inline constexpr int32_t EnteteReponseWWWAuthenticate = 29;

// The header names of the numbers; empty out of range.
std::string_view NomEnteteRequete(int32_t numero);
std::string_view NomEnteteReponse(int32_t numero);

enum class TypeAutreEnteteReponseHttp : uint8_t {
  erhProxyConnection,
  erhContentDisposition,
  erhSetCookie,
  erhContentSecurityPolicy,
  erhXContentTypeOptions,
  erhReferrerPolicy,
  erhXFrameOptions,
};
inline constexpr size_t kNombreAutresEntetesReponse = 7;

enum class TypeResultatLectureRequete : uint8_t {
  Complete,    // the exchange holds the request
  Incomplete,  // the bytes stop before the end of the request
  Refusee,     // malformed, or beyond a limit
};

// The parsed request and the response to write (defined where the parser's types are: RequeteHttpBeast.h).
struct TRequeteHttpServeur;
struct TReponseHttpServeur;

class TEchangeServeurHttp : public TObjetInterfacable {
  KORVO_CLASSE(TEchangeServeurHttp, TObjetInterfacable)
 public:
  // Limits of a request: the whole header block (request line included) and its number of fields.
  static constexpr size_t TailleMaxBlocEntetes = 64 * 1024;
  static constexpr size_t NombreMaxChampsEntete = 100;
  static constexpr uint32_t DelaiDifferementParDefaut = 300000;
  static constexpr int32_t TailleTamponCorpsLecture = 16384;

  TEchangeServeurHttp();
  ~TEchangeServeurHttp() override;

  // Reads one whole request from bytes with the limits above and a body limit (bytes after it are ignored).
  TypeResultatLectureRequete LireRequete(const uint8_t* octets, size_t taille, uint64_t tailleMaxCorps,
                                         std::string* raison = nullptr);
  TRequeteHttpServeur& GetRequete() { return *FRequete; }
  uint64_t GetIdRequete() const { return FIdRequete; }
  void SetIdRequete(uint64_t id) { FIdRequete = id; }

  TypeVerbeHttp GetVerbeRequete() const;
  // The request target as received ("/path?query").
  std::string GetCibleRequete() const;
  uint32_t GetVersionMajeure() const;
  uint32_t GetVersionMineure() const;
  // A known request header (several fields of the name are joined by ", "); empty when absent or out of range.
  std::string GetEnteteRequete(int32_t numero) const;
  // The first request field outside the known headers whose name equals nom, the case ignored.
  std::string GetEnteteRequeteParNom(std::string_view nom) const;

  const std::vector<uint8_t>& GetCorpsRequete() const;
  // The buffer a body chunk is read into; n = 0 frees it.
  void SetTailleTamponCorps(int32_t n);
  uint8_t* GetTamponCorps() { return FTamponCorps.data(); }
  int32_t GetTailleTamponCorps() const { return static_cast<int32_t>(FTamponCorps.size()); }
  // Appends the first n bytes of the chunk buffer to the request body.
  void AjouterCorps(int32_t n);

  uint16_t GetStatutReponse() const { return FStatut; }
  const std::string& GetRaison() const { return FRaison; }
  // Raise EArgumentException on a reason or header value holding CR, LF or a byte outside visible ASCII.
  void SetStatutEtRaison(uint16_t code, std::string_view raison);
  const std::string& GetEnteteReponse(int32_t numero) const;
  void SetEnteteReponse(int32_t numero, std::string_view valeur);
  const std::string& GetAutreEnteteReponse(TypeAutreEnteteReponseHttp genre) const;
  void SetAutreEnteteReponse(TypeAutreEnteteReponseHttp genre, std::string_view valeur);
  void SetDateModification(TDateTime date);
  void SetExpiration(TDateTime date);
  void SetContenu(std::string corps, std::string_view typeContenu);
  void SetContenu(const std::vector<uint8_t>& octets, std::string_view typeContenu) {
    SetContenu(std::string(octets.begin(), octets.end()), typeContenu);
  }
  const std::string& GetCorpsReponse() const { return FCorpsReponse; }
  bool GetFermerConnexion() const { return FFermerConnexion; }
  void SetFermerConnexion(bool fermer) { FFermerConnexion = fermer; }

  bool GetDiffere() const { return FDiffere; }
  void SetDiffere(bool differe);
  // Milliseconds of the monotonic clock when first deferred.
  uint32_t GetDebutDifferement() const { return FDebutDifferement; }
  // 0: no limit.
  uint32_t GetDelaiDifferement() const { return FDelaiDifferement; }
  void SetDelaiDifferement(uint32_t delai) { FDelaiDifferement = delai; }

  // Status 500 with the escaped message in a small XHTML page.
  void RepondreErreurInterne(std::string_view message);
  // The response to write, built from the stored reply.
  TReponseHttpServeur& PreparerReponse();

 private:
  std::unique_ptr<TRequeteHttpServeur> FRequete;
  uint64_t FIdRequete = 0;
  std::vector<uint8_t> FTamponCorps;
  std::unique_ptr<TReponseHttpServeur> FReponse;
  std::string FCorpsReponse;
  uint16_t FStatut = 0;
  std::string FRaison;
  std::string FEntetesReponse[NombreEntetesReponseConnus];
  std::string FAutresEntetesReponse[kNombreAutresEntetesReponse];
  bool FFermerConnexion = false;
  bool FDiffere = false;
  uint32_t FDebutDifferement = 0;
  uint32_t FDelaiDifferement = DelaiDifferementParDefaut;
};

}  // namespace korvo
