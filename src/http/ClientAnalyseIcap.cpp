#include "http/ClientAnalyseIcap.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

constexpr std::string_view kEnteteReponseEncapsulee = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
constexpr std::string_view kFinCorps = "\r\n0\r\n\r\n";
constexpr std::string_view kStatutSansMenace = "ICAP/1.0 204 ";
constexpr std::string_view kStatutMenace = "ICAP/1.0 200 ";
constexpr std::string_view kMenace = "Threat=";

// The test file, seventeen little-endian words each combined with the mask.
constexpr uint32_t kFichierTestMasque[17] = {0x7B73A3B9, 0x1B7CB3B1, 0x0608CDB1, 0x6F64CCB1, 0x046CBED5, 0x197FA1C8,
                                             0x7E41A1C8, 0x1B7FDFA4, 0x0E6FBBB3, 0x1B78D8A0, 0x1B11D2B3, 0x0C75C2AF,
                                             0x0969C4A8, 0x0979C2CC, 0x137ABBB5, 0x7E1DD3AD, 0x7074BDA9};
// Read at run time, so that the unmasked bytes are never computed when the program is built.
volatile uint32_t MasqueFichierTest = 0x5A3C96E1;

// A UTF-8 text in 7-bit ASCII: each character outside it, and each control character, becomes "?".
std::string EnAscii(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    const auto c = static_cast<unsigned char>(texte[i]);
    size_t longueur = 1;
    if (c >= 0xC0) {
      longueur = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      size_t suite = 1;
      while (suite < longueur && i + suite < texte.size() &&
             (static_cast<unsigned char>(texte[i + suite]) & 0xC0) == 0x80)
        ++suite;
      longueur = suite;
    }
    r += (c < 0x20 || c >= 0x7F) ? '?' : static_cast<char>(c);
    i += longueur;
  }
  return r;
}

// Answer bytes as text: 7-bit ASCII, every other byte and every control character but CR, LF and tab as "?".
std::string DecoderAscii(std::span<const uint8_t> octets) {
  std::string r;
  r.reserve(octets.size());
  for (uint8_t c : octets)
    r += (c >= 0x7F || (c < 0x20 && c != '\r' && c != '\n' && c != '\t')) ? '?' : static_cast<char>(c);
  return r;
}

std::string TexteAdresse(in_addr adresse) {
  char texte[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &adresse, texte, sizeof texte);
  return texte;
}

class TSocketIcap {
 public:
  TSocketIcap() : FSocket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  ~TSocketIcap() {
    if (FSocket >= 0) close(FSocket);
  }
  TSocketIcap(const TSocketIcap&) = delete;
  TSocketIcap& operator=(const TSocketIcap&) = delete;
  int Descripteur() const { return FSocket; }

 private:
  int FSocket;
};

TRef<IResultatSse> Echec(TRef<IResultatSse> resultat, TypeNatureResultatSse nature, int32_t code) {
  resultat->SetNature(nature);
  resultat->SetCodeErreur(code);
  return resultat;
}

}  // namespace

const TypeParametresSse& ParametresSseParDefaut() {
  static const TypeParametresSse defauts;
  return defauts;
}

void AffecterServeurSse(TypeParametresSse& parametres, const std::string& nom) {
  parametres.FNomServeur = nom;
  addrinfo indications{};
  indications.ai_family = AF_INET;
  indications.ai_socktype = SOCK_STREAM;
  addrinfo* adresses = nullptr;
  if (nom.empty() || getaddrinfo(nom.c_str(), nullptr, &indications, &adresses) != 0) return;
  for (const addrinfo* a = adresses; a; a = a->ai_next)
    if (a->ai_family == AF_INET && a->ai_addr) {
      parametres.FAdresseIpServeur = reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr;
      break;
    }
  freeaddrinfo(adresses);
}

std::string AdresseServeurSse(const TypeParametresSse& parametres) {
  std::string texte = TexteAdresse(parametres.FAdresseIpServeur);
  if (parametres.FPortTcpServeur != kPortIcapParDefaut) texte += ":" + std::to_string(parametres.FPortTcpServeur);
  return texte;
}

std::string DescriptionServeurSse(const TypeParametresSse& parametres) {
  const std::string adresse = AdresseServeurSse(parametres);
  if (parametres.FNomServeur.empty()) return adresse;
  if (parametres.FNomServeur.find(adresse) != std::string::npos) return parametres.FNomServeur;
  return parametres.FNomServeur + " (" + adresse + ")";
}

std::vector<uint8_t> RequeteSse(std::span<const uint8_t> donnees, std::string_view nomFichier,
                                const TypeParametresSse& parametres) {
  std::string cible = EnAscii(nomFichier);
  std::replace(cible.begin(), cible.end(), ' ', '_');
  if (cible.empty()) cible = "/";
  const std::string requeteEncapsulee = "GET " + cible + " HTTP/1.1\r\n\r\n";
  const size_t l = requeteEncapsulee.size();
  const std::string adresse = AdresseServeurSse(parametres);
  char taille[24];
  std::snprintf(taille, sizeof taille, "%zX", donnees.size());
  const std::string entete =
      "RESPMOD icap://" + adresse + "/AVSCAN?action=scan ICAP/1.0\r\nHost: " + adresse +
      "\r\nUser-Agent: " + EnAscii(parametres.FTypeDeClient) +
      "\r\nAllow: 204\r\nConnection: close\r\nEncapsulated: req-hdr=0, res-hdr=" + std::to_string(l) +
      ", res-body=" + std::to_string(l + kEnteteReponseEncapsulee.size()) + "\r\n\r\n" + requeteEncapsulee +
      std::string(kEnteteReponseEncapsulee) + taille + "\r\n";
  std::vector<uint8_t> message;
  message.reserve(entete.size() + donnees.size() + kFinCorps.size() + kTailleReponseIcap);
  message.insert(message.end(), entete.begin(), entete.end());
  message.insert(message.end(), donnees.begin(), donnees.end());
  message.insert(message.end(), kFinCorps.begin(), kFinCorps.end());
  return message;
}

TRef<IResultatSse> InterpreterReponseSse(std::span<const uint8_t> reponse, TRef<IResultatSse> resultat) {
  static constexpr uint8_t kFinEntete[] = {'\r', '\n', '\r', '\n'};
  const auto fin = std::search(reponse.begin(), reponse.end(), std::begin(kFinEntete), std::end(kFinEntete));
  const std::string entete = DecoderAscii(reponse.first(static_cast<size_t>(fin - reponse.begin())));
  resultat->SetReponse(entete);
  if (entete.starts_with(kStatutSansMenace)) return nullptr;
  if (!entete.starts_with(kStatutMenace)) {
    resultat->SetNature(sseEchecAnalyseReponse);
    return resultat;
  }
  resultat->SetNature(sseInfecte);
  const size_t menace = entete.find(kMenace);
  if (menace != std::string::npos) {
    const size_t debut = menace + kMenace.size();
    const size_t finMenace = entete.find(';', debut);
    resultat->SetVirus(finMenace == std::string::npos ? std::string() : entete.substr(debut, finMenace - debut));
  }
  return resultat;
}

TRef<IResultatSse> AnalyserDonneesSse(std::span<const uint8_t> donnees, const std::string& nomFichier,
                                      const TypeParametresSse& parametres) {
  if (!parametres.FInterrogerServeur) return nullptr;
  // One buffer for the request and then the answer.
  std::vector<uint8_t> tampon = RequeteSse(donnees, nomFichier, parametres);
  const size_t tailleMessage = tampon.size();
  tampon.resize(tailleMessage + kTailleReponseIcap);

  TRef<IResultatSse> resultat(CreerRef<TResultatSse>());
  resultat->SetServeur(DescriptionServeurSse(parametres));
  resultat->SetFichier(nomFichier);

  TSocketIcap prise;
  if (prise.Descripteur() < 0) return Echec(resultat, sseEchecConnexion, errno);
  const timeval delai{kDelaiIcapMs / 1000, (kDelaiIcapMs % 1000) * 1000};
  setsockopt(prise.Descripteur(), SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
  setsockopt(prise.Descripteur(), SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
  // An unresolved server stays 0.0.0.0, which the system would take for this machine.
  if (parametres.FAdresseIpServeur.s_addr == INADDR_ANY) return Echec(resultat, sseEchecConnexion, EADDRNOTAVAIL);
  sockaddr_in cible{};
  cible.sin_family = AF_INET;
  cible.sin_addr = parametres.FAdresseIpServeur;
  cible.sin_port = htons(parametres.FPortTcpServeur);
  if (connect(prise.Descripteur(), reinterpret_cast<const sockaddr*>(&cible), sizeof cible) != 0)
    return Echec(resultat, sseEchecConnexion, errno);

  errno = 0;
  const ssize_t envoye = send(prise.Descripteur(), tampon.data(), tailleMessage, MSG_NOSIGNAL);
  if (envoye < 0 || static_cast<size_t>(envoye) != tailleMessage) return Echec(resultat, sseEchecEnvoi, errno);

  // One read; what does not come with it is not waited for.
  errno = 0;
  const ssize_t recu = recv(prise.Descripteur(), tampon.data(), tampon.size(), 0);
  if (recu <= 0) return Echec(resultat, sseEchecReception, errno);
  return InterpreterReponseSse(std::span<const uint8_t>(tampon.data(), static_cast<size_t>(recu)), resultat);
}

std::vector<uint8_t> FichierTestEicar() {
  std::vector<uint8_t> fichier(sizeof kFichierTestMasque);
  const uint32_t masque = MasqueFichierTest;
  for (size_t i = 0; i < std::size(kFichierTestMasque); ++i) {
    const uint32_t mot = kFichierTestMasque[i] ^ masque;
    for (size_t k = 0; k < 4; ++k) fichier[4 * i + k] = static_cast<uint8_t>(mot >> (8 * k));
  }
  return fichier;
}

void TesterDetectionEicar(const TypeParametresSse& parametres) {
  if (!parametres.FInterrogerServeur) return;
  std::vector<uint8_t> fichier = FichierTestEicar();
  TRef<IResultatSse> resultat = AnalyserDonneesSse(fichier, "eicar.com", parametres);
  std::fill(fichier.begin(), fichier.end(), uint8_t{0});
  if (!resultat) throw Exception(Format(ClientAnalyseIcap_RS_NonDetecte, {DescriptionServeurSse(parametres)}));
  if (resultat->GetVirus() != kVirusTestEicar) resultat->Declencher();
}

}  // namespace korvo
