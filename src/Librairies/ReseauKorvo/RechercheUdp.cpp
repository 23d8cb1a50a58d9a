#include "Librairies/ReseauKorvo/RechercheUdp.h"

#include <arpa/inet.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <boost/asio/ip/udp.hpp>
#include <cerrno>
#include <cstring>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace asio = boost::asio;
using asio::ip::udp;
using boost::system::error_code;
using plateforme::TBoucleEvenements;

namespace {

constexpr int kLecturesParReveil = 64;

uint64_t Cle(uint32_t adresse, uint16_t port) { return static_cast<uint64_t>(adresse) << 16 | port; }

TypeNoncePresence NouveauNonce() {
  TypeNoncePresence nonce;
  size_t lus = 0;
  while (lus < nonce.size()) {
    const ssize_t n = getrandom(nonce.data() + lus, nonce.size() - lus, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EOSError(std::string("getrandom : ") + std::strerror(errno));
    }
    lus += static_cast<size_t>(n);
  }
  return nonce;
}

}  // namespace

struct TRechercheUdp::TImpl {
  explicit TImpl(asio::io_context& contexte) : Socket(contexte), Resolveur(contexte) {}
  TRechercheUdp* Proprietaire = nullptr;
  udp::socket Socket;
  udp::resolver Resolveur;
  std::array<uint8_t, 2048> Tampon{};
};

TRechercheUdp::TRechercheUdp(TGestionnaireInvocateursMultiples& evenements, TObjet* emetteur)
    : FEvenements(evenements), FEmetteur(emetteur) {}

TRechercheUdp::~TRechercheUdp() {
  if (plateforme::EstThreadPrincipal()) {
    if (FMinuterieEmission) TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterieEmission);
    if (FMinuterieOubli) TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterieOubli);
  }
  if (FImpl) {
    FImpl->Proprietaire = nullptr;
    FImpl->Resolveur.cancel();
    error_code ignoree;
    FImpl->Socket.close(ignoree);
  }
}

void TRechercheUdp::Activer() {
  plateforme::VerifierThreadPrincipal();
  if (FActif) return;
  int32_t numero = 0;
  const TypeVerificationPort verdict = VerifierPortTcpUdp(FParametres.Port, TypeDefinitionProtocole::UDP, numero);
  if (verdict == VP_Invalide || verdict == VP_ServiceInconnu)
    throw EOSError(Format(RechercheUdp_RS_PortInvalide, {FParametres.Port}));
  auto impl = std::make_shared<TImpl>(TBoucleEvenements::Principale().Contexte());
  error_code erreur;
  impl->Socket.open(udp::v4(), erreur);
  if (!erreur) impl->Socket.bind(udp::endpoint(udp::v4(), 0), erreur);
  if (!erreur) impl->Socket.non_blocking(true, erreur);
  if (!erreur && FParametres.Diffusion) impl->Socket.set_option(asio::socket_base::broadcast(true), erreur);
  if (erreur) throw EOSError(Format(RechercheUdp_RS_OuvertureImpossible, {erreur.message()}));
  FPort = static_cast<uint16_t>(numero);
  FPortLocal = impl->Socket.local_endpoint(erreur).port();
  impl->Proprietaire = this;
  FImpl = std::move(impl);
  FActif = true;
  FNonces.clear();
  auto& boucle = TBoucleEvenements::Principale();
  FMinuterieEmission =
      boucle.ProgrammerMinuterie(std::max(FParametres.Periode, std::chrono::milliseconds(10)), [this] { Relancer(); });
  const auto intervalle = std::clamp(std::min(FParametres.Periode, FParametres.DelaiOubli) / 4,
                                     std::chrono::milliseconds(10), std::chrono::milliseconds(1000));
  FMinuterieOubli = boucle.ProgrammerMinuterie(intervalle, [this] { Surveiller(); });
  Recevoir();
  Signaler(GCCC_Initialisation, {});
  if (!FActif) return;
  InvocateurEvenement<TEvenementChangementActivationUdp>(FEvenements)->Invoquer({FEmetteur, true});
  if (FActif) Relancer();
}

void TRechercheUdp::Desactiver() {
  plateforme::VerifierThreadPrincipal();
  if (!FActif) return;
  FActif = false;
  auto& boucle = TBoucleEvenements::Principale();
  boucle.AnnulerMinuterie(FMinuterieEmission);
  boucle.AnnulerMinuterie(FMinuterieOubli);
  FMinuterieEmission = FMinuterieOubli = 0;
  FImpl->Proprietaire = nullptr;
  FImpl->Resolveur.cancel();
  error_code ignoree;
  FImpl->Socket.close(ignoree);
  FImpl.reset();
  FPortLocal = 0;
  std::vector<TypeClientIP> clients;
  for (const auto& [cle, pair] : FPairs) clients.push_back(pair.Pair.Client);
  FPairs.clear();
  FNonces.clear();
  Signaler(GCCC_Finalisation, clients);
  InvocateurEvenement<TEvenementChangementActivationUdp>(FEvenements)->Invoquer({FEmetteur, false});
}

void TRechercheUdp::Relancer() {
  if (!FActif) return;
  // Late answers to the periods of the forgetting delay still count.
  const size_t gardes = std::max<size_t>(
      2, static_cast<size_t>(FParametres.DelaiOubli / std::max(FParametres.Periode, std::chrono::milliseconds(1))));
  FNonces.push_back(NouveauNonce());
  while (FNonces.size() > gardes) FNonces.pop_front();
  TypeDemandePresence demande;
  demande.GenreDemandeur = FParametres.GenreDemandeur;
  demande.Nonce = FNonces.back();
  demande.NomApplication = FParametres.NomApplication;
  auto octets = std::make_shared<const std::array<uint8_t, kTailleDemandePresence>>(EcrireDemandePresence(demande));
  std::shared_ptr<TImpl> impl = FImpl;
  const auto envoyer = [impl, octets](const udp::endpoint& destination) {
    error_code ignoree;
    impl->Socket.send_to(asio::buffer(*octets), destination, 0, ignoree);
  };
  ++FStatistiques.Demandes;
  for (const std::string& adresse : FParametres.Adresses) {
    if (EstAdresseIPValide(adresse)) {
      envoyer(udp::endpoint(asio::ip::make_address_v4(adresse), FPort));
      continue;
    }
    impl->Resolveur.async_resolve(
        udp::v4(), adresse, std::to_string(FPort),
        [impl, envoyer, this](const error_code& e, const udp::resolver::results_type& points) {
          if (e || impl->Proprietaire != this) return;
          for (const auto& point : points) envoyer(point.endpoint());
        });
  }
  if (FParametres.Diffusion) envoyer(udp::endpoint(asio::ip::address_v4::broadcast(), FPort));
}

void TRechercheUdp::Recevoir() {
  std::shared_ptr<TImpl> impl = FImpl;
  impl->Socket.async_wait(udp::socket::wait_read, [impl, this](const error_code& e) {
    if (impl->Proprietaire != this || e) return;
    for (int i = 0; i < kLecturesParReveil && impl->Proprietaire == this; ++i) {
      udp::endpoint source;
      error_code erreur;
      const size_t taille = impl->Socket.receive_from(asio::buffer(impl->Tampon), source, 0, erreur);
      if (erreur == asio::error::would_block || erreur == asio::error::try_again) break;
      if (erreur || !source.address().is_v4()) continue;
      TraiterDatagramme(std::span<const uint8_t>(impl->Tampon.data(), taille), source.address().to_v4().to_uint(),
                        source.port());
    }
    if (impl->Proprietaire == this) Recevoir();
  });
}

void TRechercheUdp::TraiterDatagramme(std::span<const uint8_t> octets, uint32_t source, uint16_t port) {
  ++FStatistiques.Recus;
  TypeSignalPresence signal;
  if (!LireSignalPresence(octets, signal) || port == 0) {
    ++FStatistiques.Invalides;
    return;
  }
  if (std::find(FNonces.begin(), FNonces.end(), signal.Nonce) == FNonces.end()) {
    ++FStatistiques.NonceInconnu;
    return;
  }
  const auto& genres = FParametres.GenresRecherches;
  if (!genres.empty() && std::find(genres.begin(), genres.end(), signal.GenreRepondant) == genres.end()) {
    ++FStatistiques.AutreGenre;
    return;
  }
  const uint64_t cle = Cle(source, port);
  if (FPairs.size() >= FParametres.NombreMaxPairs && !FPairs.contains(cle)) {
    ++FStatistiques.TablePleine;
    return;
  }
  ++FStatistiques.Signaux;
  const auto maintenant = std::chrono::steady_clock::now();
  const std::vector<uint8_t> contenu(octets.begin() + kPositionPortTcpPresence, octets.end());
  auto [it, nouveau] = FPairs.try_emplace(cle);
  TPair& pair = it->second;
  pair.DerniereVue = maintenant;
  if (!nouveau && pair.Contenu == contenu) return;
  pair.Contenu = contenu;
  pair.Pair.Signal = signal;
  TypeClientIP& client = pair.Pair.Client;
  client.Adresse.IPv4 = htonl(source);
  client.Adresse.Port = htons(port);
  client.Host = TIPEndPoint(source, port).TexteAdresse();
  client.Proto = TypeDefinitionProtocole::UDP;
  client.GenreClient = signal.GenreRepondant;
  if (signal.GenreRepondant == GP_Controleur) {
    client.Version = signal.VersionControleur;
    client.StrIdentiteClient = signal.NomControleur.Texte();
  } else {
    client.Version = signal.InfosHost.VersionBase;
    client.StrIdentiteClient = signal.InfosHost.Host.Texte();
  }
  if (nouveau) client.HeureConnexion = Maintenant();
  Signaler(nouveau ? GCCC_Creation : GCCC_Modification, {client});
}

void TRechercheUdp::Surveiller() {
  const auto limite = std::chrono::steady_clock::now() - FParametres.DelaiOubli;
  std::vector<TypeClientIP> partis;
  for (auto it = FPairs.begin(); it != FPairs.end();) {
    if (it->second.DerniereVue < limite) {
      partis.push_back(it->second.Pair.Client);
      it = FPairs.erase(it);
    } else {
      ++it;
    }
  }
  if (!partis.empty()) Signaler(GCCC_Suppression, partis);
}

std::vector<TypePairPresence> TRechercheUdp::Pairs() const {
  std::vector<TypePairPresence> pairs;
  pairs.reserve(FPairs.size());
  for (const auto& [cle, pair] : FPairs) pairs.push_back(pair.Pair);
  return pairs;
}

void TRechercheUdp::Signaler(TypeGenreChangementClientsConnectes changement, const std::vector<TypeClientIP>& clients) {
  InvocateurEvenement<TEvenementChangementClientsPresents>(FEvenements)->Invoquer({FEmetteur, changement, clients});
}

}  // namespace korvo
