#include "Librairies/LibrairiesKorvo/Textes/UrlDecomposee.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <cctype>
#include <memory>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/ExceptionWinhttp.h"
#include "Librairies/LibrairiesKorvo/Fichiers/ListeChaines.h"

namespace korvo {

namespace {

struct LibererUrl {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using TUrl = std::unique_ptr<CURLU, LibererUrl>;

thread_local CURLUcode GDerniereErreur = CURLUE_OK;

bool Partie(CURLU* u, CURLUPart partie, std::string& valeur, unsigned drapeaux = 0) {
  char* texte = nullptr;
  CURLUcode rc = curl_url_get(u, partie, &texte, drapeaux);
  valeur = rc == CURLUE_OK && texte ? texte : "";
  curl_free(texte);
  return rc == CURLUE_OK;
}

}  // namespace

bool TypeUrlDecomposee::TrySetUrlComplete(std::string_view url) {
  Protocole.clear();
  std::string aAnalyser(url);
  size_t k = 0;
  while (k < url.size() && std::isalnum(static_cast<unsigned char>(url[k]))) ++k;
  if (k > 0 && k < url.size() && url[k] == ':') {
    Protocole = std::string(url.substr(0, k));
    if (!EgalesSansCasseAscii(Protocole, "https")) aAnalyser = "http" + std::string(url.substr(k));
  }
  TUrl u(curl_url());
  GDerniereErreur = curl_url_set(u.get(), CURLUPART_URL, aAnalyser.c_str(), 0);
  if (GDerniereErreur != CURLUE_OK) return false;
  std::string schema, port, requete, fragment;
  Partie(u.get(), CURLUPART_SCHEME, schema);
  if (EgalesSansCasseAscii(schema, "http"))
    Https = false;
  else if (EgalesSansCasseAscii(schema, "https"))
    Https = true;
  Partie(u.get(), CURLUPART_HOST, NomServeur);
  Partie(u.get(), CURLUPART_PORT, port, CURLU_DEFAULT_PORT);
  PortTcp = static_cast<uint16_t>(port.empty() ? 0 : std::stoul(port));
  Partie(u.get(), CURLUPART_USER, Identifiant);
  Partie(u.get(), CURLUPART_PASSWORD, MotDePasse);
  Partie(u.get(), CURLUPART_PATH, ParamUrl);
  bool avecRequete = Partie(u.get(), CURLUPART_QUERY, requete);
  bool avecFragment = Partie(u.get(), CURLUPART_FRAGMENT, fragment);
  ExtraInfo = (avecRequete ? "?" + requete : "") + (avecFragment ? "#" + fragment : "");
  return true;
}

bool TypeUrlDecomposee::TryGetUrlComplete(std::string& url) const {
  url.clear();
  TUrl u(curl_url());
  auto poser = [&](CURLUPart partie, const std::string& valeur) {
    if (valeur.empty()) return true;
    GDerniereErreur = curl_url_set(u.get(), partie, valeur.c_str(), 0);
    return GDerniereErreur == CURLUE_OK;
  };
  std::string requete, fragment;
  if (!ExtraInfo.empty()) {
    size_t diese = ExtraInfo.find('#');
    if (ExtraInfo[0] == '?') requete = ExtraInfo.substr(1, diese == std::string::npos ? std::string::npos : diese - 1);
    if (diese != std::string::npos) fragment = ExtraInfo.substr(diese + 1);
  }
  bool ok = poser(CURLUPART_SCHEME, Https ? "https" : "http") && poser(CURLUPART_HOST, NomServeur) &&
            poser(CURLUPART_PORT, PortTcp ? std::to_string(PortTcp) : "") && poser(CURLUPART_USER, Identifiant) &&
            poser(CURLUPART_PASSWORD, MotDePasse) && poser(CURLUPART_PATH, ParamUrl) &&
            poser(CURLUPART_QUERY, requete) && poser(CURLUPART_FRAGMENT, fragment);
  if (!ok) return false;
  char* texte = nullptr;
  GDerniereErreur = curl_url_get(u.get(), CURLUPART_URL, &texte, CURLU_NO_DEFAULT_PORT);
  if (GDerniereErreur != CURLUE_OK) {
    curl_free(texte);
    return false;
  }
  url = texte;
  curl_free(texte);
  if (!Protocole.empty()) url = Protocole + url.substr(url.find(':'));
  return true;
}

void TypeUrlDecomposee::SetUrlComplete(std::string_view url) {
  if (!TrySetUrlComplete(url))
    throw EExceptionWinhttp(static_cast<uint32_t>(GDerniereErreur), curl_url_strerror(GDerniereErreur));
}

std::string TypeUrlDecomposee::GetUrlComplete() const {
  std::string url;
  if (!TryGetUrlComplete(url))
    throw EExceptionWinhttp(static_cast<uint32_t>(GDerniereErreur), curl_url_strerror(GDerniereErreur));
  return url;
}

std::string TypeUrlDecomposee::AutentificationBasique() const {
  if (Identifiant.empty()) return {};
  std::string octets;
  TEncodage::Ansi().Encoder(Identifiant + ":" + MotDePasse, octets);
  std::string base64(4 * ((octets.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                          reinterpret_cast<const unsigned char*>(octets.data()), static_cast<int>(octets.size()));
  base64.resize(static_cast<size_t>(n));
  return "Authorization: Basic " + base64;
}

int32_t TypeUrlDecomposee::ExtraireListeParametres(TStringList* liste) const {
  if (liste) liste->Clear();
  if (ExtraInfo.empty() || ExtraInfo[0] != '?') return 0;
  std::string_view requete(ExtraInfo);
  requete =
      requete.substr(1, requete.find('#') == std::string_view::npos ? std::string_view::npos : requete.find('#') - 1);
  int32_t n = 0;
  size_t i = 0;
  while (true) {
    size_t fin = requete.find('&', i);
    std::string_view piece = requete.substr(i, fin == std::string_view::npos ? std::string_view::npos : fin - i);
    if (liste) liste->Add(std::string(piece));
    ++n;
    if (fin == std::string_view::npos) break;
    i = fin + 1;
  }
  return n;
}

}  // namespace korvo
