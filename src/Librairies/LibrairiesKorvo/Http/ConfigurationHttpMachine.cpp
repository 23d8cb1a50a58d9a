#include "Librairies/LibrairiesKorvo/Http/ConfigurationHttpMachine.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "platform/RegistrePlateforme.h"

namespace korvo {

namespace {

using plateforme::TRacineRegistre;
using plateforme::TResultatRegistre;

constexpr const char* kValeurReservations = "ReservationsUrl";
constexpr const char* kValeurLiaisons = "LiaisonsCertificats";

bool SansBlancNiControle(std::string_view t) {
  for (unsigned char c : t)
    if (c <= ' ' || c == 0x7F) return false;
  return true;
}

bool LireEntier(std::string_view t, int64_t& v) {
  if (t.empty()) return false;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  return erreur == std::errc() && fin == t.data() + t.size();
}

std::vector<std::string_view> Decouper(std::string_view t, char separateur) {
  std::vector<std::string_view> r;
  for (;;) {
    const size_t p = t.find(separateur);
    r.push_back(t.substr(0, p));
    if (p == std::string_view::npos) return r;
    t.remove_prefix(p + 1);
  }
}

std::string LireValeur(const char* ACle, const char* ANom) {
  std::string v;
  if (plateforme::LireValeurRegistre(TRacineRegistre::Machine, ACle, ANom, v) != TResultatRegistre::Ok) v.clear();
  return v;
}

bool EcrireValeur(const char* ACle, const char* ANom, const std::string& AValeur, std::string& AErreur) {
  return plateforme::EcrireValeurRegistre(TRacineRegistre::Machine, ACle, ANom, AValeur, &AErreur) ==
         TResultatRegistre::Ok;
}

bool MasqueValide(std::string_view AMasque, int32_t AFamille) {
  const size_t p = AMasque.rfind(':');
  int64_t port = 0;
  if (p == std::string_view::npos || !LireEntier(AMasque.substr(p + 1), port) || port < 0 || port > 65535) return false;
  const std::string_view adresse = AMasque.substr(0, p);
  if (adresse.empty() || !SansBlancNiControle(adresse)) return false;
  if (AFamille == 23) return adresse.front() == '[' && adresse.back() == ']';
  return adresse.find_first_of("[]") == std::string_view::npos;
}

// The effective user's names and numbers, and those of its groups.
struct TIdentiteProcessus {
  std::vector<std::string> Utilisateur, Groupes;
};

TIdentiteProcessus IdentiteProcessus() {
  TIdentiteProcessus r;
  const uid_t uid = geteuid();
  r.Utilisateur.push_back(std::to_string(uid));
  std::vector<char> tampon(16384);
  passwd p{};
  passwd* trouve = nullptr;
  if (getpwuid_r(uid, &p, tampon.data(), tampon.size(), &trouve) == 0 && trouve) r.Utilisateur.push_back(p.pw_name);
  std::vector<gid_t> groupes(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)) + 1);
  const int n = getgroups(static_cast<int>(groupes.size()) - 1, groupes.data());
  groupes.resize(static_cast<size_t>(std::max(n, 0)));
  groupes.push_back(getegid());
  for (gid_t g : groupes) {
    r.Groupes.push_back(std::to_string(g));
    group gr{};
    group* gtrouve = nullptr;
    if (getgrgid_r(g, &gr, tampon.data(), tampon.size(), &gtrouve) == 0 && gtrouve) r.Groupes.push_back(gr.gr_name);
  }
  return r;
}

}  // namespace

bool AnalyserAclReservation(std::string_view AAcl, std::vector<TypeEntreeAclReservation>& AEntrees) {
  AEntrees.clear();
  if (AAcl.empty()) return true;
  for (std::string_view texte : Decouper(AAcl, ',')) {
    const auto champs = Decouper(texte, ':');
    if (champs.size() != 3 || (champs[0] != "u" && champs[0] != "g") || champs[1].empty() ||
        !SansBlancNiControle(champs[1]) || champs[2].empty())
      return false;
    TypeEntreeAclReservation e;
    e.Groupe = champs[0] == "g";
    e.Compte = std::string(champs[1]);
    for (char c : champs[2]) {
      bool* droit = c == 'r' ? &e.Lire : c == 'x' ? &e.Ecouter : c == 'w' ? &e.Deleguer : nullptr;
      if (!droit || *droit) return false;
      *droit = true;
    }
    AEntrees.push_back(std::move(e));
  }
  return true;
}

std::string TexteAclReservation(const std::vector<TypeEntreeAclReservation>& AEntrees) {
  std::string r;
  for (const auto& e : AEntrees) {
    if (!r.empty()) r += ',';
    r += e.Groupe ? "g:" : "u:";
    r += e.Compte + ':';
    if (e.Lire) r += 'r';
    if (e.Ecouter) r += 'x';
    if (e.Deleguer) r += 'w';
  }
  return r;
}

bool PrefixeUrlStockable(std::string_view APrefixe) { return !APrefixe.empty() && SansBlancNiControle(APrefixe); }

bool ProxyHttpValide(std::string_view AProxy) {
  if (AProxy.empty() || !SansBlancNiControle(AProxy)) return false;
  std::string_view hote = AProxy;
  if (hote.front() == '[') {
    const size_t fin = hote.find(']');
    if (fin == std::string_view::npos || fin == 1) return false;
    const std::string_view reste = hote.substr(fin + 1);
    if (reste.empty()) return true;
    hote = reste;
    if (hote.front() != ':') return false;
  } else {
    const size_t p = hote.find(':');
    if (p == 0 || hote.find_first_of("/@?#[]", 0) != std::string_view::npos) return false;
    if (p == std::string_view::npos) return true;
    hote = hote.substr(p);
  }
  int64_t port = 0;
  return LireEntier(hote.substr(1), port) && port >= 1 && port <= 65535;
}

std::vector<TypeReservationUrlMachine> AnalyserReservationsUrl(std::string_view ATexte) {
  std::vector<TypeReservationUrlMachine> r;
  std::vector<TypeEntreeAclReservation> entrees;
  for (std::string_view ligne : Decouper(ATexte, '\n')) {
    const auto champs = Decouper(ligne, '\t');
    if (champs.size() != 2 || !PrefixeUrlStockable(champs[0]) || !AnalyserAclReservation(champs[1], entrees)) continue;
    r.push_back({std::string(champs[0]), std::string(champs[1])});
  }
  return r;
}

std::string SerialiserReservationsUrl(const std::vector<TypeReservationUrlMachine>& AReservations) {
  std::string r;
  for (const auto& e : AReservations) r += e.PrefixeUrl + '\t' + e.Acl + '\n';
  return r;
}

std::vector<TypeLiaisonCertificatMachine> AnalyserLiaisonsCertificats(std::string_view ATexte) {
  std::vector<TypeLiaisonCertificatMachine> r;
  for (std::string_view ligne : Decouper(ATexte, '\n')) {
    const auto champs = Decouper(ligne, '\t');
    int64_t famille = 0;
    TypeLiaisonCertificatMachine l;
    if (champs.size() != 5 || !LireEntier(champs[1], famille) || (famille != 2 && famille != 23) ||
        !MasqueValide(champs[0], static_cast<int32_t>(famille)) ||
        !TryHexaEnOctets(champs[2], l.Sha1Certificat.Valeur.data(), l.Sha1Certificat.Valeur.size()) ||
        !TGUID::Essayer(champs[3], l.AppId) || !SansBlancNiControle(champs[4]) ||
        champs[4].find('/') != std::string_view::npos || champs[4] == "." || champs[4] == "..")
      continue;
    l.MasqueReseau = std::string(champs[0]);
    l.TypeAdresse = static_cast<int32_t>(famille);
    l.NomMagasin = std::string(champs[4]);
    r.push_back(std::move(l));
  }
  return r;
}

std::string SerialiserLiaisonsCertificats(const std::vector<TypeLiaisonCertificatMachine>& ALiaisons) {
  std::string r;
  for (const auto& l : ALiaisons)
    r += l.MasqueReseau + '\t' + std::to_string(l.TypeAdresse) + '\t' + EmpreinteSha1EnHexa(l.Sha1Certificat) + '\t' +
         l.AppId.EnChaine() + '\t' + l.NomMagasin + '\n';
  return r;
}

std::vector<TypeReservationUrlMachine> LireReservationsUrlMachine() {
  return AnalyserReservationsUrl(LireValeur(CleConfigurationHttp, kValeurReservations));
}

bool EcrireReservationsUrlMachine(const std::vector<TypeReservationUrlMachine>& AReservations, std::string& AErreur) {
  std::vector<TypeEntreeAclReservation> entrees;
  for (const auto& e : AReservations)
    if (!PrefixeUrlStockable(e.PrefixeUrl) || !AnalyserAclReservation(e.Acl, entrees)) {
      AErreur = "réservation invalide : " + e.PrefixeUrl;
      return false;
    }
  return EcrireValeur(CleConfigurationHttp, kValeurReservations, SerialiserReservationsUrl(AReservations), AErreur);
}

std::vector<TypeLiaisonCertificatMachine> LireLiaisonsCertificatsMachine() {
  return AnalyserLiaisonsCertificats(LireValeur(CleConfigurationHttp, kValeurLiaisons));
}

bool EcrireLiaisonsCertificatsMachine(const std::vector<TypeLiaisonCertificatMachine>& ALiaisons,
                                      std::string& AErreur) {
  const std::string texte = SerialiserLiaisonsCertificats(ALiaisons);
  if (AnalyserLiaisonsCertificats(texte).size() != ALiaisons.size()) {
    AErreur = "liaison invalide";
    return false;
  }
  return EcrireValeur(CleConfigurationHttp, kValeurLiaisons, texte, AErreur);
}

bool DecomposerPrefixeUrl(std::string_view APrefixe, TypePrefixeUrlReserve& AResultat) {
  AResultat = {};
  const size_t schema = APrefixe.find("://");
  if (schema == std::string_view::npos) return false;
  const std::string protocole = EnMinusculesAscii(APrefixe.substr(0, schema));
  if (protocole != "http" && protocole != "https") return false;
  AResultat.Https = protocole == "https";
  std::string_view reste = APrefixe.substr(schema + 3);
  const size_t chemin = reste.find('/');
  std::string_view autorite = reste.substr(0, chemin);
  AResultat.Chemin = chemin == std::string_view::npos ? "/" : std::string(reste.substr(chemin));
  size_t deuxPoints = autorite.rfind(':');
  if (deuxPoints != std::string_view::npos && autorite.find(']', deuxPoints) != std::string_view::npos)
    deuxPoints = std::string_view::npos;
  int64_t port = AResultat.Https ? 443 : 80;
  if (deuxPoints != std::string_view::npos) {
    if (!LireEntier(autorite.substr(deuxPoints + 1), port) || port < 0 || port > 65535) return false;
    autorite = autorite.substr(0, deuxPoints);
  }
  if (autorite.empty() || !SansBlancNiControle(autorite)) return false;
  AResultat.Hote = std::string(autorite);
  AResultat.Port = static_cast<uint16_t>(port);
  return true;
}

std::optional<TypeReservationUrlMachine> ReservationDuPrefixe(std::string_view APrefixe) {
  TypePrefixeUrlReserve ecoute;
  if (!DecomposerPrefixeUrl(APrefixe, ecoute)) return std::nullopt;
  std::optional<TypeReservationUrlMachine> meilleure;
  size_t longueur = 0;
  for (auto& r : LireReservationsUrlMachine()) {
    TypePrefixeUrlReserve p;
    if (!DecomposerPrefixeUrl(r.PrefixeUrl, p) || p.Https != ecoute.Https || p.Port != ecoute.Port) continue;
    if (p.Hote != "+" && p.Hote != "*" && !EgalesSansCasseAscii(p.Hote, ecoute.Hote)) continue;
    // "/zk" governs "/zk/" and "/zk/x", not "/zkx".
    std::string chemin = EnMinusculesAscii(p.Chemin);
    if (chemin.back() != '/') chemin += '/';
    std::string cible = EnMinusculesAscii(ecoute.Chemin);
    if (cible.back() != '/') cible += '/';
    if (!cible.starts_with(chemin) || (meilleure && chemin.size() <= longueur)) continue;
    longueur = chemin.size();
    meilleure = std::move(r);
  }
  return meilleure;
}

bool EcouteAutorisee(std::string_view APrefixe) {
  const auto reservation = ReservationDuPrefixe(APrefixe);
  if (!reservation) return true;
  std::vector<TypeEntreeAclReservation> entrees;
  if (!AnalyserAclReservation(reservation->Acl, entrees)) return false;
  const TIdentiteProcessus identite = IdentiteProcessus();
  for (const auto& e : entrees) {
    const auto& noms = e.Groupe ? identite.Groupes : identite.Utilisateur;
    if (e.Ecouter && std::find(noms.begin(), noms.end(), e.Compte) != noms.end()) return true;
  }
  return false;
}

std::optional<TypeLiaisonCertificatMachine> LiaisonCertificatDuPort(uint16_t APort) {
  const auto liaisons = LireLiaisonsCertificatsMachine();
  for (const char* masque : {"[::]:", "0.0.0.0:"})
    for (const auto& l : liaisons)
      if (l.MasqueReseau == masque + std::to_string(APort)) return l;
  return std::nullopt;
}

TypeProxyHttpMachine LireProxyHttpMachine() {
  TypeProxyHttpMachine r;
  int64_t type = 0;
  if (!LireEntier(LireValeur(CleProxyHttp, "TypeAcces"), type)) return {};
  if (type == AccesProxyDirect) {
    r.TypeAcces = AccesProxyDirect;
    return r;
  }
  r.Proxy = LireValeur(CleProxyHttp, "Proxy");
  r.Contournement = LireValeur(CleProxyHttp, "ListeContournement");
  if (type != AccesProxyNomme || !ProxyHttpValide(r.Proxy) || !SansBlancNiControle(r.Contournement + "x")) return {};
  r.TypeAcces = AccesProxyNomme;
  return r;
}

bool EcrireProxyHttpMachine(const TypeProxyHttpMachine& AProxy, std::string& AErreur) {
  TypeProxyHttpMachine p = AProxy;
  if (p.TypeAcces == AccesProxyDirect) {
    p.Proxy.clear();
    p.Contournement.clear();
  } else if (p.TypeAcces != AccesProxyNomme || !ProxyHttpValide(p.Proxy) ||
             !SansBlancNiControle(p.Contournement + "x")) {
    AErreur = "proxy invalide";
    return false;
  }
  // The type last: a reader sees the former type until the lists are there.
  return EcrireValeur(CleProxyHttp, "Proxy", p.Proxy, AErreur) &&
         EcrireValeur(CleProxyHttp, "ListeContournement", p.Contournement, AErreur) &&
         EcrireValeur(CleProxyHttp, "TypeAcces", std::to_string(p.TypeAcces), AErreur);
}

}  // namespace korvo
