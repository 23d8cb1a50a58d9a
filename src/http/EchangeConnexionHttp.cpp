#include "http/EchangeConnexionHttp.h"

#include <netdb.h>
#include <netinet/in.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Fichiers/FluxTexte.h"
#include "http/AiguilleurHttp.h"
#include "http/UtilitaireConnexionHttp.h"

namespace korvo {

namespace {

std::atomic<uint32_t> gNumeroEchange{0};

constexpr int32_t kEnteteRequeteHost = 28;

char MinusculeAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

size_t ChercherSansCasse(std::string_view texte, std::string_view motif) {
  if (motif.size() > texte.size()) return std::string_view::npos;
  for (size_t i = 0; i + motif.size() <= texte.size(); ++i) {
    size_t k = 0;
    while (k < motif.size() && MinusculeAscii(texte[i + k]) == MinusculeAscii(motif[k])) ++k;
    if (k == motif.size()) return i;
  }
  return std::string_view::npos;
}

std::string_view RognerVue(std::string_view texte) {
  while (!texte.empty() && static_cast<unsigned char>(texte.front()) <= ' ') texte.remove_prefix(1);
  while (!texte.empty() && static_cast<unsigned char>(texte.back()) <= ' ') texte.remove_suffix(1);
  return texte;
}

bool EstHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The path of the request decoded, control bytes left escaped (a NUL must not reach a file name), "\" read as "/",
// and its "." and ".." segments resolved without going above the root.
std::string CheminDecode(std::string_view brut) {
  std::string protege;
  protege.reserve(brut.size());
  for (size_t i = 0; i < brut.size(); ++i) {
    if (brut[i] == '%' && i + 2 < brut.size() && EstHex(brut[i + 1]) && EstHex(brut[i + 2])) {
      const int valeur = std::stoi(std::string(brut.substr(i + 1, 2)), nullptr, 16);
      if (valeur < 0x20 || valeur == 0x7F) {
        protege += "%25";
        continue;
      }
    }
    protege += brut[i];
  }
  std::string chemin = UrlDecoder(protege);
  std::replace(chemin.begin(), chemin.end(), '\\', '/');
  if (chemin.empty() || chemin[0] != '/') return chemin;
  std::vector<std::string_view> segments;
  std::string_view reste = std::string_view(chemin).substr(1);
  for (;;) {
    const size_t barre = reste.find('/');
    const std::string_view segment = reste.substr(0, barre);
    const bool dernier = barre == std::string_view::npos;
    if (segment == "." || segment == "..") {
      if (segment == ".." && !segments.empty()) segments.pop_back();
      if (dernier) segments.emplace_back();
    } else {
      segments.push_back(segment);
    }
    if (dernier) break;
    reste.remove_prefix(barre + 1);
  }
  std::string resultat;
  for (const std::string_view segment : segments) {
    resultat += '/';
    resultat += segment;
  }
  return resultat.empty() ? std::string("/") : resultat;
}

}  // namespace

struct TEchangeConnexionHttp::TObjetsAttaches {
  std::unordered_map<TClasse, TObjet*> Objets;
  std::vector<TObjetPossede> Possedes;
};

TEchangeConnexionHttp::TEchangeConnexionHttp(std::string racineServeur)
    : FSuivi(Creer<TSuiviConnexionHttp>()),
      FNumero(gNumeroEchange.fetch_add(1, std::memory_order_relaxed) + 1),
      FRacineServeur(std::move(racineServeur)) {}

TEchangeConnexionHttp::~TEchangeConnexionHttp() = default;

TypeAdresseIP TEchangeConnexionHttp::DecoderAdresse(const sockaddr* adresse, socklen_t longueur) {
  TypeAdresseIP resultat;
  if (adresse == nullptr) return resultat;
  if (adresse->sa_family == AF_INET6 && longueur >= static_cast<socklen_t>(sizeof(sockaddr_in6))) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(adresse);
    if (IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr)) {
      sockaddr_in v4{};
      v4.sin_family = AF_INET;
      v4.sin_port = v6->sin6_port;
      std::memcpy(&v4.sin_addr, v6->sin6_addr.s6_addr + 12, 4);
      return DecoderAdresse(reinterpret_cast<const sockaddr*>(&v4), sizeof v4);
    }
  }
  if (adresse->sa_family != AF_INET && adresse->sa_family != AF_INET6) return resultat;
  char hote[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (getnameinfo(adresse, longueur, hote, sizeof hote, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return resultat;
  resultat.IP = hote;
  resultat.Port = service;
  resultat.IPV4 = adresse->sa_family == AF_INET;
  return resultat;
}

void TEchangeConnexionHttp::SetAdresses(const sockaddr* locale, socklen_t longueurLocale, const sockaddr* distante,
                                        socklen_t longueurDistante) {
  FAdresseLocale = DecoderAdresse(locale, longueurLocale);
  FAdresseDistante = DecoderAdresse(distante, longueurDistante);
}

void TEchangeConnexionHttp::DecoderRequete(bool https) {
  TypeUrlDecomposee url;
  url.Https = https;
  url.Protocole = https ? "https" : "http";
  const std::string texteCible = GetCibleRequete();
  std::string_view cible = texteCible;
  std::string autorite = GetEnteteRequete(kEnteteRequeteHost);
  // The absolute form a proxy sends carries the server itself.
  for (const std::string_view schema : {"http://", "https://"}) {
    if (cible.size() >= schema.size() && ChercherSansCasse(cible.substr(0, schema.size()), schema) == 0) {
      cible.remove_prefix(schema.size());
      const size_t fin = cible.find_first_of("/?#");
      autorite = std::string(cible.substr(0, fin));
      cible = fin == std::string_view::npos ? std::string_view("/") : cible.substr(fin);
      break;
    }
  }
  std::string_view hote = RognerVue(autorite);
  std::string_view port;
  if (!hote.empty() && hote.front() == '[') {
    const size_t fermant = hote.find(']');
    if (fermant != std::string_view::npos) {
      if (fermant + 1 < hote.size() && hote[fermant + 1] == ':') port = hote.substr(fermant + 2);
      hote = hote.substr(1, fermant - 1);
    }
  } else if (const size_t deuxPoints = hote.rfind(':'); deuxPoints != std::string_view::npos) {
    port = hote.substr(deuxPoints + 1);
    hote = hote.substr(0, deuxPoints);
  }
  url.NomServeur = hote.empty() ? FAdresseLocale.IP : std::string(hote);
  if (port.empty()) port = FAdresseLocale.Port;
  uint32_t numeroPort = 0;
  for (const char c : port) {
    if (c < '0' || c > '9' || numeroPort > 65535) {
      numeroPort = 0;
      break;
    }
    numeroPort = numeroPort * 10 + static_cast<uint32_t>(c - '0');
  }
  url.PortTcp = static_cast<uint16_t>(numeroPort <= 65535 ? numeroPort : 0);
  if (url.PortTcp == 0) url.PortTcp = https ? 443 : 80;
  const size_t finChemin = cible.find_first_of("?#");
  url.ParamUrl = CheminDecode(cible.substr(0, finChemin));
  if (finChemin != std::string_view::npos) url.ExtraInfo = std::string(cible.substr(finChemin));
  FUrlDecomposee = std::move(url);
}

std::string TEchangeConnexionHttp::GetNomVerbe() {
  switch (GetVerbe()) {
    case TypeVerbeHttp::GET:
      return "GET";
    case TypeVerbeHttp::HEAD:
      return "HEAD";
    case TypeVerbeHttp::POST:
      return "POST";
    default:
      return NomEnumereVerbeHttp(GetVerbe());
  }
}

std::string TEchangeConnexionHttp::GetUrlRelative() {
  const std::string& chemin = FUrlDecomposee.ParamUrl;
  if (FRacineServeur.empty()) return chemin;
  const size_t p = ChercherSansCasse(chemin, FRacineServeur);
  if (p == std::string::npos) return {};
  return chemin.substr(p + FRacineServeur.size());
}

void TEchangeConnexionHttp::SetUrl(const std::string& url) {
  FUrl = url;
  FUrlForcee = true;
}

std::unique_ptr<TListeFormatsCompressionHttp> TEchangeConnexionHttp::GetFormatsCompressionAcceptes() {
  return TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(GetEnteteRequete(EnteteRequeteAcceptEncoding));
}

bool TEchangeConnexionHttp::EstMultiPartie(std::string& frontiere) {
  frontiere.clear();
  if (GetVerbe() != TypeVerbeHttp::POST) return false;
  const std::string typeContenu = GetEnteteRequete(EnteteContentType);
  if (ChercherSansCasse(typeContenu, "multipart/form-data") == std::string::npos) return false;
  const size_t p = ChercherSansCasse(typeContenu, "boundary=");
  if (p != std::string::npos) {
    std::string_view valeur = std::string_view(typeContenu).substr(p + 9);
    valeur = RognerVue(valeur.substr(0, valeur.find(';')));
    if (valeur.size() >= 2 && valeur.front() == '"' && valeur.back() == '"')
      valeur = valeur.substr(1, valeur.size() - 2);
    frontiere = std::string(valeur);
  }
  return true;
}

std::string TEchangeConnexionHttp::GetParametre(const std::string& nom) {
  std::string valeur;
  if (GetVerbe() != TypeVerbeHttp::POST) {
    std::string requete = FUrlDecomposee.ExtraInfo;
    if (!requete.empty()) ExtraireParametreUrl(nom, requete, true, valeur);
    return valeur;
  }
  std::string frontiere;
  if (EstMultiPartie(frontiere)) {
    std::vector<uint8_t> donnees;
    std::string nomFichier;
    const auto& corps = GetCorpsRequete();
    if (!frontiere.empty() && TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(
                                  nom, frontiere, donnees, nomFichier,
                                  std::string_view(reinterpret_cast<const char*>(corps.data()), corps.size())))
      return TEncodage::UTF8().Decoder(donnees.data(), donnees.size());
    return {};
  }
  if (TUtilitaireConnexionHttp::ExtraireParametreHttp(GetDonneesPosteesTexte(), nom, valeur)) return UrlDecoder(valeur);
  return {};
}

std::unique_ptr<TFluxSerialisable> TEchangeConnexionHttp::GetFichierPoste(const std::string& nom,
                                                                          std::string& nomFichier) {
  nomFichier.clear();
  auto flux = Creer<TFluxSerialisable>();
  std::string frontiere;
  if (EstMultiPartie(frontiere) && !frontiere.empty()) {
    std::vector<uint8_t> donnees;
    std::string nomBrut;
    const auto& corps = GetCorpsRequete();
    if (TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(
            nom, frontiere, donnees, nomBrut,
            std::string_view(reinterpret_cast<const char*>(corps.data()), corps.size()))) {
      if (!donnees.empty()) flux->WriteBuffer(donnees.data(), static_cast<int64_t>(donnees.size()));
      nomFichier = TEncodage::UTF8().Decoder(reinterpret_cast<const uint8_t*>(nomBrut.data()), nomBrut.size());
    }
  }
  return flux;
}

std::string TEchangeConnexionHttp::GetDonneesPosteesTexte() {
  const auto& corps = GetCorpsRequete();
  if (corps.empty()) return {};
  TMemoryStream flux(corps.data(), static_cast<int64_t>(corps.size()));
  std::string texte;
  LireContenuFlux(flux, texte, TEncodage::UTF8());
  return texte;
}

std::string TEchangeConnexionHttp::GetChaineProxy() {
  return TUtilitaireConnexionHttp::ExtraireChaineProxy(GetAdresseIPClient(), GetXForwardedFor());
}

std::string TEchangeConnexionHttp::GetVersionHttp() {
  return "HTTP/" + std::to_string(GetVersionMajeure()) + "." + std::to_string(GetVersionMineure());
}

void TEchangeConnexionHttp::SetTypeContenu(const std::string& typeContenu) {
  const std::string ancien = FTypeContenu;
  FTypeContenu = typeContenu;
  try {
    EcrireTypeContenu();
  } catch (...) {
    FTypeContenu = ancien;
    throw;
  }
}

void TEchangeConnexionHttp::SetCharset(const std::string& charset) {
  const std::string ancien = FCharset;
  FCharset = charset;
  try {
    EcrireTypeContenu();
  } catch (...) {
    FCharset = ancien;
    throw;
  }
}

void TEchangeConnexionHttp::EcrireTypeContenu() {
  SetEnteteReponse(EnteteContentType, FCharset.empty() ? FTypeContenu : FTypeContenu + "; charset=" + FCharset);
}

void TEchangeConnexionHttp::PageStandard(uint16_t code) {
  const std::string description = TUtilitaireConnexionHttp::DescriptionStatut(code);
  TEchangeServeurHttp::SetStatutEtRaison(code, description);
  FFluxContenu.reset();
  FTexteDansCorps = false;
  const std::string message = TUtilitaireConnexionHttp::MessageStatut(code);
  if (!message.empty())
    FTexteReponse = "<HTML><HEAD><TITLE>" + description + "</TITLE></HEAD><BODY><H1>" + description + "</H1>" +
                    message + "<P></BODY></HTML>";
}

void TEchangeConnexionHttp::RepondreNonAutorise(const std::string& wwwAuthenticate) {
  PageStandard(401);
  SetEnteteReponse(EnteteReponseWWWAuthenticate, wwwAuthenticate);
}

void TEchangeConnexionHttp::RedirigerDefinitivement(const std::string& url) {
  PageStandard(301);
  SetLocation(url);
}

void TEchangeConnexionHttp::RedirigerTemporairement(const std::string& url) {
  PageStandard(302);
  SetLocation(url);
}

void TEchangeConnexionHttp::InterdireCache() {
  SetEnteteReponse(EntetePragma, "no-cache");
  SetEnteteReponse(EnteteCacheControl, "no-cache");
}

void TEchangeConnexionHttp::InterdireCacheEtStockage() {
  SetEnteteReponse(EntetePragma, "no-cache");
  SetEnteteReponse(EnteteCacheControl, "no-store, no-cache, must-revalidate");
  SetExpiration(EncoderDateHeure(2001, 1, 1, 11, 11, 11, 11));
}

void TEchangeConnexionHttp::AutoriserCache() {
  SetEnteteReponse(EntetePragma, "");
  SetEnteteReponse(EnteteCacheControl, "");
}

void TEchangeConnexionHttp::AutoriserCacheJusquA(TDateTime date) {
  AutoriserCache();
  SetExpiration(date);
}

TObjet* TEchangeConnexionHttp::GetObjetAttache(TClasse classe) {
  if (!FObjetsAttaches) return nullptr;
  const auto it = FObjetsAttaches->Objets.find(classe);
  return it == FObjetsAttaches->Objets.end() ? nullptr : it->second;
}

void TEchangeConnexionHttp::AttacherObjet(TClasse classe, TObjet* objet, bool possede) {
  if (!FObjetsAttaches) FObjetsAttaches = std::make_unique<TObjetsAttaches>();
  if (possede && objet) {
    auto& possedes = FObjetsAttaches->Possedes;
    if (std::none_of(possedes.begin(), possedes.end(), [&](const TObjetPossede& p) { return p.get() == objet; }))
      possedes.emplace_back(objet);
  }
  FObjetsAttaches->Objets[classe] = objet;
}

void TEchangeConnexionHttp::DetacherObjet(TClasse classe, TObjet* objet) {
  if (!FObjetsAttaches) return;
  FObjetsAttaches->Objets.erase(classe);
  auto& possedes = FObjetsAttaches->Possedes;
  const auto it =
      std::find_if(possedes.begin(), possedes.end(), [&](const TObjetPossede& p) { return p.get() == objet; });
  if (it == possedes.end()) return;
  // The object dies now: no other class may keep answering it.
  std::erase_if(FObjetsAttaches->Objets, [&](const auto& entree) { return entree.second == objet; });
  possedes.erase(it);
}

bool TEchangeConnexionHttp::GetDateSiModifieDepuis(TDateTime& date) {
  const std::string texte = GetEnteteRequete(EnteteRequeteIfModifiedSince);
  return !texte.empty() && TUtilitaireConnexionHttp::EssayerRFC1123_StrToDate(texte, date);
}

}  // namespace korvo
