#include "http/EchangeServeurHttp.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <chrono>
#include <iterator>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"
#include "http/RequeteHttpBeast.h"
#include "http/UtilitaireConnexionHttp.h"

namespace korvo {

namespace http = boost::beast::http;

namespace {

constexpr std::string_view kEntetesRequete[NombreEntetesRequeteConnus] = {"Cache-Control",
                                                                          "Connection",
                                                                          "Date",
                                                                          "Keep-Alive",
                                                                          "Pragma",
                                                                          "Trailer",
                                                                          "Transfer-Encoding",
                                                                          "Upgrade",
                                                                          "Via",
                                                                          "Warning",
                                                                          "Allow",
                                                                          "Content-Length",
                                                                          "Content-Type",
                                                                          "Content-Encoding",
                                                                          "Content-Language",
                                                                          "Content-Location",
                                                                          "Content-MD5",
                                                                          "Content-Range",
                                                                          "Expires",
                                                                          "Last-Modified",
                                                                          "Accept",
                                                                          "Accept-Charset",
                                                                          "Accept-Encoding",
                                                                          "Accept-Language",
                                                                          "Authorization",
                                                                          "Cookie",
                                                                          "Expect",
                                                                          "From",
                                                                          "Host",
                                                                          "If-Match",
                                                                          "If-Modified-Since",
                                                                          "If-None-Match",
                                                                          "If-Range",
                                                                          "If-Unmodified-Since",
                                                                          "Max-Forwards",
                                                                          "Proxy-Authorization",
                                                                          "Referer",
                                                                          "Range",
                                                                          "TE",
                                                                          "Translate",
                                                                          "User-Agent"};

constexpr std::string_view kEntetesReponse[NombreEntetesReponseConnus] = {"Cache-Control",
                                                                          "Connection",
                                                                          "Date",
                                                                          "Keep-Alive",
                                                                          "Pragma",
                                                                          "Trailer",
                                                                          "Transfer-Encoding",
                                                                          "Upgrade",
                                                                          "Via",
                                                                          "Warning",
                                                                          "Allow",
                                                                          "Content-Length",
                                                                          "Content-Type",
                                                                          "Content-Encoding",
                                                                          "Content-Language",
                                                                          "Content-Location",
                                                                          "Content-MD5",
                                                                          "Content-Range",
                                                                          "Expires",
                                                                          "Last-Modified",
                                                                          "Accept-Ranges",
                                                                          "Age",
                                                                          "ETag",
                                                                          "Location",
                                                                          "Proxy-Authenticate",
                                                                          "Retry-After",
                                                                          "Server",
                                                                          "Set-Cookie",
                                                                          "Vary",
                                                                          "WWW-Authenticate"};

constexpr std::string_view kAutresEntetesReponse[kNombreAutresEntetesReponse] = {
    "Proxy-Connection",       "Content-Disposition", "Set-Cookie",     "Content-Security-Policy",
    "X-Content-Type-Options", "Referrer-Policy",     "X-Frame-Options"};

constexpr int32_t kEnteteDate = 2;

const std::string kVide;

bool EgalesSansCasseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool EstEnteteRequeteConnu(std::string_view nom) {
  for (const std::string_view connu : kEntetesRequete)
    if (EgalesSansCasseAscii(connu, nom)) return true;
  return false;
}

// Header bytes are read as the ANSI code page, as the platform handed them over.
std::string TexteEntete(std::string_view valeur) {
  for (const char c : valeur)
    if (static_cast<unsigned char>(c) >= 0x80)
      return TEncodage::Ansi().Decoder(reinterpret_cast<const uint8_t*>(valeur.data()), valeur.size());
  return std::string(valeur);
}

// A reply line must stay one line of visible ASCII (blanks and tabs allowed).
void VerifierValeurEntete(std::string_view nom, std::string_view valeur) {
  for (const char c : valeur) {
    const auto octet = static_cast<unsigned char>(c);
    if (octet != '\t' && (octet < 0x20 || octet > 0x7E))
      throw EArgumentException(Format(EchangeServeurHttp_RS_ValeurEnteteInvalide, {std::string(nom)}));
  }
}

uint32_t TicksMillisecondes() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

}  // namespace

std::string_view NomEnteteRequete(int32_t numero) {
  return numero >= 0 && numero < NombreEntetesRequeteConnus ? kEntetesRequete[numero] : std::string_view();
}

std::string_view NomEnteteReponse(int32_t numero) {
  return numero >= 0 && numero < NombreEntetesReponseConnus ? kEntetesReponse[numero] : std::string_view();
}

TEchangeServeurHttp::TEchangeServeurHttp()
    : FRequete(std::make_unique<TRequeteHttpServeur>()), FReponse(std::make_unique<TReponseHttpServeur>()) {}

TEchangeServeurHttp::~TEchangeServeurHttp() = default;

TypeResultatLectureRequete TEchangeServeurHttp::LireRequete(const uint8_t* octets, size_t taille,
                                                            uint64_t tailleMaxCorps, std::string* raison) {
  http::request_parser<http::vector_body<uint8_t>> parseur;
  parseur.header_limit(static_cast<std::uint32_t>(TailleMaxBlocEntetes));
  parseur.body_limit(tailleMaxCorps);
  parseur.eager(true);
  boost::asio::const_buffer tampon(octets, taille);
  bool champsVerifies = false;
  auto refuser = [&](std::string texte) {
    if (raison) *raison = std::move(texte);
    return TypeResultatLectureRequete::Refusee;
  };
  while (!parseur.is_done()) {
    if (tampon.size() == 0) return TypeResultatLectureRequete::Incomplete;
    boost::beast::error_code erreur;
    const size_t lus = parseur.put(tampon, erreur);
    tampon += lus;
    if (erreur == http::error::need_more) {
      if (lus == 0) return TypeResultatLectureRequete::Incomplete;
      continue;
    }
    if (erreur) return refuser(erreur.message());
    if (parseur.is_header_done() && !champsVerifies) {
      champsVerifies = true;
      const auto& entete = parseur.get().base();
      if (static_cast<size_t>(std::distance(entete.begin(), entete.end())) > NombreMaxChampsEntete)
        return refuser("too many header fields");
    }
    if (lus == 0) return refuser("no progress");
  }
  FRequete->Message = parseur.release();
  return TypeResultatLectureRequete::Complete;
}

TypeVerbeHttp TEchangeServeurHttp::GetVerbeRequete() const {
  switch (FRequete->Message.method()) {
    case http::verb::options:
      return TypeVerbeHttp::OPTIONS;
    case http::verb::get:
      return TypeVerbeHttp::GET;
    case http::verb::head:
      return TypeVerbeHttp::HEAD;
    case http::verb::post:
      return TypeVerbeHttp::POST;
    case http::verb::put:
      return TypeVerbeHttp::PUT;
    case http::verb::delete_:
      return TypeVerbeHttp::DELETE;
    case http::verb::trace:
      return TypeVerbeHttp::TRACE;
    case http::verb::connect:
      return TypeVerbeHttp::CONNECT;
    case http::verb::move:
      return TypeVerbeHttp::MOVE;
    case http::verb::copy:
      return TypeVerbeHttp::COPY;
    case http::verb::propfind:
      return TypeVerbeHttp::PROPFIND;
    case http::verb::proppatch:
      return TypeVerbeHttp::PROPPATCH;
    case http::verb::mkcol:
      return TypeVerbeHttp::MKCOL;
    case http::verb::lock:
      return TypeVerbeHttp::LOCK;
    case http::verb::unlock:
      return TypeVerbeHttp::UNLOCK;
    case http::verb::search:
      return TypeVerbeHttp::SEARCH;
    default:
      return FRequete->Message.method_string() == "TRACK" ? TypeVerbeHttp::TRACK : TypeVerbeHttp::Unknown;
  }
}

std::string TEchangeServeurHttp::GetCibleRequete() const { return std::string(FRequete->Message.target()); }

uint32_t TEchangeServeurHttp::GetVersionMajeure() const { return FRequete->Message.version() / 10; }

uint32_t TEchangeServeurHttp::GetVersionMineure() const { return FRequete->Message.version() % 10; }

std::string TEchangeServeurHttp::GetEnteteRequete(int32_t numero) const {
  const std::string_view nom = NomEnteteRequete(numero);
  if (nom.empty()) return {};
  std::string valeur;
  bool premier = true;
  for (auto [it, fin] = FRequete->Message.base().equal_range(nom); it != fin; ++it) {
    if (!premier) valeur += ", ";
    valeur += it->value();
    premier = false;
  }
  return TexteEntete(valeur);
}

std::string TEchangeServeurHttp::GetEnteteRequeteParNom(std::string_view nom) const {
  for (const auto& champ : FRequete->Message.base()) {
    const std::string_view nomChamp = champ.name_string();
    if (EgalesSansCasseAscii(nomChamp, nom) && !EstEnteteRequeteConnu(nomChamp)) return TexteEntete(champ.value());
  }
  return {};
}

const std::vector<uint8_t>& TEchangeServeurHttp::GetCorpsRequete() const { return FRequete->Message.body(); }

void TEchangeServeurHttp::SetTailleTamponCorps(int32_t n) {
  if (n <= 0) {
    std::vector<uint8_t>().swap(FTamponCorps);
    return;
  }
  FTamponCorps.resize(static_cast<size_t>(n), 0);
}

void TEchangeServeurHttp::AjouterCorps(int32_t n) {
  if (n <= 0) return;
  const size_t nombre = std::min(static_cast<size_t>(n), FTamponCorps.size());
  auto& corps = FRequete->Message.body();
  corps.insert(corps.end(), FTamponCorps.begin(), FTamponCorps.begin() + static_cast<std::ptrdiff_t>(nombre));
}

void TEchangeServeurHttp::SetStatutEtRaison(uint16_t code, std::string_view raison) {
  VerifierValeurEntete("(raison)", raison);
  FStatut = code;
  FRaison = std::string(raison);
}

const std::string& TEchangeServeurHttp::GetEnteteReponse(int32_t numero) const {
  return numero >= 0 && numero < NombreEntetesReponseConnus ? FEntetesReponse[numero] : kVide;
}

void TEchangeServeurHttp::SetEnteteReponse(int32_t numero, std::string_view valeur) {
  if (numero < 0 || numero >= NombreEntetesReponseConnus) return;
  VerifierValeurEntete(kEntetesReponse[numero], valeur);
  FEntetesReponse[numero] = std::string(valeur);
}

const std::string& TEchangeServeurHttp::GetAutreEnteteReponse(TypeAutreEnteteReponseHttp genre) const {
  return FAutresEntetesReponse[static_cast<size_t>(genre) % kNombreAutresEntetesReponse];
}

void TEchangeServeurHttp::SetAutreEnteteReponse(TypeAutreEnteteReponseHttp genre, std::string_view valeur) {
  const size_t i = static_cast<size_t>(genre) % kNombreAutresEntetesReponse;
  VerifierValeurEntete(kAutresEntetesReponse[i], valeur);
  FAutresEntetesReponse[i] = std::string(valeur);
}

void TEchangeServeurHttp::SetDateModification(TDateTime date) {
  SetEnteteReponse(EnteteLastModified, TUtilitaireConnexionHttp::RFC1123_Date(date));
}

void TEchangeServeurHttp::SetExpiration(TDateTime date) {
  SetEnteteReponse(EnteteExpires, TUtilitaireConnexionHttp::RFC1123_Date(date));
}

void TEchangeServeurHttp::SetContenu(std::string corps, std::string_view typeContenu) {
  VerifierValeurEntete(kEntetesReponse[EnteteContentType], typeContenu);
  FCorpsReponse = std::move(corps);
  FEntetesReponse[EnteteContentLength] = std::to_string(FCorpsReponse.size());
  FEntetesReponse[EnteteContentType] = std::string(typeContenu);
}

void TEchangeServeurHttp::SetDiffere(bool differe) {
  if (differe && !FDiffere) FDebutDifferement = TicksMillisecondes();
  FDiffere = differe;
}

void TEchangeServeurHttp::RepondreErreurInterne(std::string_view message) {
  FStatut = 500;
  FRaison = "Internal Server Error";
  std::string page;
  page +=
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";
  page += "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n";
  page += "<head>\r\n";
  page += "<meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\" />\r\n";
  page += "<title>Internal Server Error</title>\r\n";
  page += "</head>\r\n";
  page += "<body>\r\n";
  page += "<p>" + EncoderEntitesXml(message, false) + "</p>\r\n";
  page += "</body>\r\n";
  page += "</html>\r\n";
  SetContenu(std::move(page), "text/html; charset=utf-8");
}

TReponseHttpServeur& TEchangeServeurHttp::PreparerReponse() {
  TMessageReponseHttp& reponse = FReponse->Message;
  reponse = TMessageReponseHttp();
  reponse.version(11);
  if (FStatut < 100 || FStatut > 999) {
    // No status chosen, or none a status line can carry: nothing valid can be sent but an error.
    reponse.result(http::status::internal_server_error);
  } else {
    reponse.result(FStatut);
    if (!FRaison.empty()) reponse.reason(FRaison);
  }
  for (int32_t i = 0; i < NombreEntetesReponseConnus; ++i) {
    // The framing is the body's own: a stored length or transfer coding could disagree with it.
    if (i == EnteteContentLength || i == EnteteTransferEncoding || FEntetesReponse[i].empty()) continue;
    reponse.set(kEntetesReponse[i], FEntetesReponse[i]);
  }
  for (size_t i = 0; i < kNombreAutresEntetesReponse; ++i)
    if (!FAutresEntetesReponse[i].empty()) reponse.set(kAutresEntetesReponse[i], FAutresEntetesReponse[i]);
  if (FEntetesReponse[kEnteteDate].empty())
    reponse.set(http::field::date, TUtilitaireConnexionHttp::RFC1123_Maintenant());
  const unsigned code = reponse.result_int();
  const bool sansEntite = (code >= 100 && code < 200) || code == 204 || code == 304;
  if (!sansEntite) {
    reponse.content_length(FCorpsReponse.size());
    // The answer to HEAD announces the entity's length without sending it.
    // Moved: the answer is prepared once its body is set (an internal error sets a new one before preparing again).
    if (FRequete->Message.method() != http::verb::head) reponse.body() = std::move(FCorpsReponse);
  }
  if (FFermerConnexion || !FRequete->Message.keep_alive()) reponse.keep_alive(false);
  return *FReponse;
}

}  // namespace korvo
