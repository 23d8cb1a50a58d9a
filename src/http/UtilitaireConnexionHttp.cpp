#include "http/UtilitaireConnexionHttp.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

namespace korvo {

namespace {

constexpr std::string_view kJours = "MonTueWedThuFriSatSun";
constexpr std::string_view kMois = "JanFebMarAprMayJunJulAugSepOctNovDec";

std::string_view RognerVue(std::string_view texte) {
  while (!texte.empty() && static_cast<unsigned char>(texte.front()) <= ' ') texte.remove_prefix(1);
  while (!texte.empty() && static_cast<unsigned char>(texte.back()) <= ' ') texte.remove_suffix(1);
  return texte;
}

// The pieces of a text cut at a separator.
std::vector<std::string_view> Decouper(std::string_view texte, char separateur) {
  std::vector<std::string_view> pieces;
  size_t debut = 0;
  for (;;) {
    const size_t fin = texte.find(separateur, debut);
    pieces.push_back(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
    if (fin == std::string_view::npos) return pieces;
    debut = fin + 1;
  }
}

// A number of the fixed positions of a date: 0 when the piece is not a whole number.
int32_t NombreOuZero(std::string_view piece) {
  while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
  int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(piece.data(), piece.data() + piece.size(), valeur);
  return (erreur == std::errc() && fin == piece.data() + piece.size() && !piece.empty()) ? valeur : 0;
}

std::string_view Morceau(std::string_view texte, size_t position1, size_t longueur) {
  return position1 - 1 < texte.size() ? texte.substr(position1 - 1, longueur) : std::string_view();
}

}  // namespace

std::string TUtilitaireConnexionHttp::AbsolutisePath(std::string_view Path) {
  if (Path.empty() || Path == "." || Path == "..") return {};
  std::string texte(Path);
  if (texte.size() > 2 && texte.ends_with("\\.")) texte.resize(texte.size() - 2);
  size_t longueurPrefixe = 0;
  if (texte.size() >= 2 && texte.starts_with("\\\\")) {
    const size_t suivant = texte.find('\\', 2);
    longueurPrefixe = suivant == std::string::npos ? texte.size() : suivant;
  } else if (texte.size() >= 2 && texte[1] == ':') {
    longueurPrefixe = 2;
  }
  const std::string prefixe = texte.substr(0, longueurPrefixe);
  std::string reste = texte.substr(longueurPrefixe);
  if (reste == "\\" || reste == "\\.") return prefixe + "\\";
  for (size_t p; (p = reste.find("\\.\\")) != std::string::npos;) reste.replace(p, 3, "\\");
  for (size_t p; (p = reste.find("\\..")) != std::string::npos;) {
    const size_t precedent = p == 0 ? std::string::npos : reste.rfind('\\', p - 1);
    if (precedent != std::string::npos)
      reste.erase(precedent, p + 3 - precedent);
    else
      reste.erase(p + 1, 3);  // the ".." and the character after it
  }
  return prefixe + reste;
}

namespace {
// A moment of the clock as "Mon, 01 Jan 2001 10:11:11 GMT".
std::string TexteRfc1123(std::time_t aMoment) {
  std::tm utc{};
  gmtime_r(&aMoment, &utc);
  const int32_t indexJour = (utc.tm_wday + 6) % 7;  // Monday first
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.3s, %2.2d %.3s %4.4d %2.2d:%2.2d:%2.2d GMT", kJours.data() + 3 * indexJour,
                utc.tm_mday, kMois.data() + 3 * utc.tm_mon, utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return tampon;
}
}  // namespace

std::string TUtilitaireConnexionHttp::RFC1123_Date(TDateTime aDate) {
  int32_t annee, mois, jour, heures, minutes, secondes, ms;
  DecoderDate(aDate, annee, mois, jour);
  DecoderHeure(aDate, heures, minutes, secondes, ms);
  std::tm local{};
  local.tm_year = annee - 1900;
  local.tm_mon = mois - 1;
  local.tm_mday = jour;
  local.tm_hour = heures;
  local.tm_min = minutes;
  local.tm_sec = secondes;
  local.tm_isdst = -1;
  return TexteRfc1123(std::mktime(&local));
}

const std::string& TUtilitaireConnexionHttp::RFC1123_Maintenant() {
  thread_local std::time_t seconde = -1;
  thread_local std::string texte;
  const std::time_t t = std::time(nullptr);
  if (t != seconde) {
    texte = TexteRfc1123(t);
    seconde = t;
  }
  return texte;
}

TDateTime TUtilitaireConnexionHttp::RFC1123_StrToDate(std::string_view aDate) {
  const int32_t jour = NombreOuZero(Morceau(aDate, 6, 2));
  const std::string_view nomMois = Morceau(aDate, 9, 3);
  const size_t p = nomMois.empty() ? std::string_view::npos : kMois.find(nomMois);
  const int32_t mois = p == std::string_view::npos ? 0 : static_cast<int32_t>((p + 1 + 2) / 3);
  const int32_t annee = NombreOuZero(Morceau(aDate, 13, 4));
  const int32_t heures = NombreOuZero(Morceau(aDate, 18, 2));
  const int32_t minutes = NombreOuZero(Morceau(aDate, 21, 2));
  const int32_t secondes = NombreOuZero(Morceau(aDate, 24, 2));
  const TDateTime date = EncoderDate(annee, mois, jour) + EncoderHeure(heures, minutes, secondes, 0).Valeur();
  if (aDate.find("GMT") == std::string_view::npos) return date;
  std::tm utc{};
  utc.tm_year = annee - 1900;
  utc.tm_mon = mois - 1;
  utc.tm_mday = jour;
  utc.tm_hour = heures;
  utc.tm_min = minutes;
  utc.tm_sec = secondes;
  const std::time_t t = timegm(&utc);
  std::tm local{};
  localtime_r(&t, &local);
  TDateTime resultat;
  // Near the ends of the calendar the local side may fall outside it: the date then stays in UTC.
  if (!EssayerEncoderDateHeure(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec, 0, resultat))
    return date;
  return resultat;
}

bool TUtilitaireConnexionHttp::EssayerRFC1123_StrToDate(std::string_view aDate, TDateTime& resultat) {
  try {
    resultat = RFC1123_StrToDate(aDate);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

bool TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(std::string_view aNom, std::string_view aBoundary,
                                                                   std::vector<uint8_t>& aDonnees,
                                                                   std::string& aNomFichier, std::string_view aCorps) {
  aDonnees.clear();
  aNomFichier.clear();
  const std::string marqueDebut = "--" + std::string(aBoundary) + "\r\n";
  const std::string marqueFin = "\r\n--" + std::string(aBoundary);
  constexpr std::string_view kMarqueNom = " name=\"";
  constexpr std::string_view kMarqueNomFichier = " filename=\"";
  size_t position = aCorps.find(marqueDebut);
  while (position != std::string_view::npos) {
    size_t ligne = position + marqueDebut.size();
    bool trouve = false;
    for (;;) {
      const size_t finLigne = aCorps.find("\r\n", ligne);
      if (finLigne == std::string_view::npos) return false;  // headers cut short
      const std::string_view texte = aCorps.substr(ligne, finLigne - ligne);
      ligne = finLigne + 2;
      if (texte.empty()) break;
      if (trouve || !CommenceParSansCasseAscii(texte, "Content-Disposition")) continue;
      const size_t n = texte.find(kMarqueNom);
      if (n == std::string_view::npos) continue;
      const std::string_view apresNom = texte.substr(n + kMarqueNom.size());
      const size_t guillemet = apresNom.find('"');
      if (guillemet == std::string_view::npos || !EgalesSansCasseAscii(apresNom.substr(0, guillemet), aNom)) continue;
      trouve = true;
      const size_t f = texte.find(kMarqueNomFichier);
      if (f != std::string_view::npos) {
        const std::string_view apresFichier = texte.substr(f + kMarqueNomFichier.size());
        aNomFichier = std::string(apresFichier.substr(0, apresFichier.find('"')));
      }
    }
    if (trouve) {
      const size_t fin = aCorps.find(marqueFin, ligne);
      if (fin != std::string_view::npos) aDonnees.assign(aCorps.begin() + ligne, aCorps.begin() + fin);
      return true;
    }
    position = aCorps.find(marqueDebut, ligne);
  }
  return false;
}

std::unique_ptr<TListeFormatsCompressionHttp> TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(
    std::string_view ARequestAcceptEncoding) {
  auto liste = std::make_unique<TListeFormatsCompressionHttp>();
  long double plusPetitPoids = 1.0L;
  bool identiteOuTout = false;
  for (std::string_view entree : Decouper(RognerVue(ARequestAcceptEncoding), ',')) {
    entree = RognerVue(entree);
    if (entree.empty()) continue;
    const std::vector<std::string_view> morceaux = Decouper(entree, ';');
    const std::string_view nom = RognerVue(morceaux[0]);
    if (nom.empty()) continue;
    long double poids = 1.0L;
    if (morceaux.size() == 2) {
      const std::vector<std::string_view> parametre = Decouper(morceaux[1], '=');
      if (parametre.size() == 2 && EgalesSansCasseAscii(RognerVue(parametre[0]), "q")) {
        const std::string_view texte = RognerVue(parametre[1]);
        double valeur = 0;
        const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
        if (erreur == std::errc() && fin == texte.data() + texte.size() && !texte.empty() && std::isfinite(valeur))
          poids = valeur;
      }
    }
    int32_t index = 0;
    while (index < liste->Count() && (*liste)[index].Poids() >= poids) ++index;
    liste->Insert(index, std::make_unique<TFormatCompressionHttp>(std::string(nom), poids));
    if (poids > 0 && poids < plusPetitPoids) plusPetitPoids = poids;
    if (EgalesSansCasseAscii(nom, "identity") || nom == "*") identiteOuTout = true;
  }
  if (!identiteOuTout) {
    const long double poids = plusPetitPoids / 2;
    int32_t index = 0;
    while (index < liste->Count() && (*liste)[index].Poids() >= poids) ++index;
    liste->Insert(index, std::make_unique<TFormatCompressionHttp>("identity", poids));
  }
  return liste;
}

bool TUtilitaireConnexionHttp::ExtraireParametreHttp(std::string_view AParametres, std::string_view ANomParametre,
                                                     std::string& AValeurParametre) {
  AValeurParametre.clear();
  if (AParametres.empty()) return false;
  for (const std::string_view element : Decouper(AParametres, '&')) {
    const size_t egal = element.find('=');
    if (!EgalesSansCasseAscii(element.substr(0, egal), ANomParametre)) continue;
    if (egal != std::string_view::npos) AValeurParametre = std::string(element.substr(egal + 1));
    return true;
  }
  return false;
}

std::string TUtilitaireConnexionHttp::ExtraireChaineProxy(std::string_view APeerAddr, std::string_view AXForwardedFor) {
  if (AXForwardedFor.empty()) return {};
  const size_t virgule = AXForwardedFor.find(',');
  if (virgule == std::string_view::npos) return std::string(APeerAddr);
  return std::string(AXForwardedFor.substr(virgule + 1)) + ", " + std::string(APeerAddr);
}

std::string TUtilitaireConnexionHttp::DescriptionStatut(uint16_t AStatut) {
  switch (AStatut) {
    case 100:
      return "Continue";
    case 101:
      return "Switching Protocols";
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 202:
      return "Accepted";
    case 203:
      return "Non-Authoritative Information";
    case 204:
      return "No Content";
    case 205:
      return "Reset Content";
    case 206:
      return "Partial Content";
    case 300:
      return "Multiple Choices";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Moved Temporarily";
    case 303:
      return "See Other";
    case 304:
      return "Not Modified";
    case 305:
      return "Use Proxy";
    case 306:
      return "Switch Proxy";
    case 307:
      return "Temporary Redirect";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 406:
      return "Not Acceptable";
    case 407:
      return "Proxy Authentication Required";
    case 409:
      return "Conflict";
    case 411:
      return "Length Required";
    case 412:
      return "Precondition Failed";
    case 413:
      return "Request Entity Too Large";
    case 414:
      return "Request-URI Too Long";
    case 415:
      return "Unsupported Media Type";
    case 416:
      return "Requested range unsatifiable";
    case 417:
      return "Expectation failed";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 503:
      return "Service Unavailable";
    case 505:
      return "HTTP Version not supported";
    default:
      return {};
  }
}

std::string TUtilitaireConnexionHttp::MessageStatut(uint16_t AStatut) {
  switch (AStatut) {
    case 300:
      return "The requested URI refers to more than one resource.";
    case 301:
      return "The requested resource has been assigned a new permanent address (URI).";
    case 302:
      return "The requested resource resides temporarily under a different URI.";
    case 303:
      return "The requested URI can be found at a different URI (specified in the Location header) and should be "
             "retrieved by a GET on that resource.";
    case 305:
      return "The requested URI must be accessed through the proxy in the Location header.";
    case 306:
      return "Switch Proxy";
    case 307:
      return "Temporary Redirect";
    case 400:
      return "The HTTP request could not be understood by the server due to malformed syntax.";
    case 401:
      return "The request requires user authentication.";
    case 403:
      return "The HTTP server understood the request, but is refusing to fulfill it.";
    case 404:
      return "The server has not found anything matching the requested address (URI) ( not found ).";
    case 405:
      return "This code is given with the Allow header and indicates that the method used by the client is not "
             "supported for this URI.";
    case 406:
      return "The URI specified by the client exists, but not in a format preferred by the client.";
    case 407:
      return "The proxy server needs to authorize the request before forwarding it.";
    case 409:
      return "This code indicates that the request conflicts with another request or with the server's "
             "configuration.";
    case 411:
      return "The server will not accept the request without a Content-Length header supplied in the request.";
    case 412:
      return "The condition specified by one or more If... headers in the request evaluated to false.";
    case 413:
      return "The server will not process the request because its entity body is too large.";
    case 414:
      return "The server will not process the request because its request URI is too large.";
    case 415:
      return "The server will not process the request because its entity body is in an unsupported format.";
    case 416:
      return "The server will not process the request because the requested range is invalid.";
    case 417:
      return "The behavior expected for the server is not supported.";
    case 500:
      return "The HTTP server encountered an unexpected condition which prevented it from fulfilling the request.";
    case 501:
      return "The HTTP server does not support the functionality required to fulfill the request.";
    case 503:
      return "The HTTP server is currently unable to handle the request due to a temporary overloading or "
             "maintenance of the server.";
    case 505:
      return "The server will not support the HTTP protocol version used in the request.";
    default:
      return {};
  }
}

}  // namespace korvo
