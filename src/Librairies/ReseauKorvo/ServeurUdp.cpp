#include "Librairies/ReseauKorvo/ServeurUdp.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <boost/asio/ip/udp.hpp>
#include <cstring>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/ErreursActivationDesactivationServeur.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace asio = boost::asio;
using asio::ip::udp;
using boost::system::error_code;
using plateforme::TBoucleEvenements;

namespace {

// Datagrams read per wake-up before the loop's other work gets its turn.
constexpr int kLecturesParReveil = 64;

[[noreturn]] void ErreurActivation(std::string message) {
  throw EErreurActivationDesactivationServeur(
      LireChaine(ErreursActivationDesactivationServeur_RS_MiseEnServiceImpossible), std::move(message), false);
}

// No answer may go to these sources: they would reach no one, or many.
bool SourceRepondable(uint32_t adresse, uint16_t port) {
  if (port == 0 || adresse == 0 || adresse == 0xFFFFFFFFu) return false;
  return (adresse >> 28) != 0xE && (adresse >> 28) != 0xF;  // multicast and reserved
}

uint64_t Cle(uint32_t adresse, uint16_t port) { return static_cast<uint64_t>(adresse) << 16 | port; }

}  // namespace

// What the asynchronous handlers reach: the owner is cleared when the side closes, so late handlers do nothing.
struct TServeurUdp::TImpl {
  explicit TImpl(asio::io_context& contexte) : Socket(contexte) {}
  TServeurUdp* Proprietaire = nullptr;
  udp::socket Socket;
  // Larger than any request: a longer datagram is cut, and still a request when its first 512 bytes are one.
  std::array<uint8_t, 2048> Tampon{};
};

TServeurUdp::TServeurUdp(TGestionnaireInvocateursMultiples& evenements, TObjet* emetteur)
    : FEvenements(evenements), FEmetteur(emetteur) {}

TServeurUdp::~TServeurUdp() {
  if (FMinuterie) TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterie);
  if (FImpl) {
    FImpl->Proprietaire = nullptr;
    error_code ignoree;
    FImpl->Socket.close(ignoree);
  }
}

void TServeurUdp::SetLimitation(TClassLimitationDemandeDePresence* limitation) {
  FLimitation = limitation ? limitation : &FLimitationPropre;
}

void TServeurUdp::Activer(const std::string& adresse, const std::string& port) {
  plateforme::VerifierThreadPrincipal();
  if (FActif) return;
  int32_t numero = 0;
  if (port != "0") {
    const TypeVerificationPort verdict = VerifierPortTcpUdp(port, TypeDefinitionProtocole::UDP, numero);
    if (verdict == VP_Invalide || verdict == VP_ServiceInconnu)
      ErreurActivation(Format(ErreursActivationDesactivationServeur_RS_PortUdpInvalide, {port}));
  }
  const std::string texteAdresse = adresse.empty() ? "0.0.0.0" : adresse;
  if (!EstAdresseIPValide(texteAdresse))
    ErreurActivation(Format(ErreursActivationDesactivationServeur_RS_AdresseInvalide, {adresse}));
  auto impl = std::make_shared<TImpl>(TBoucleEvenements::Principale().Contexte());
  const udp::endpoint point(asio::ip::make_address_v4(texteAdresse), static_cast<uint16_t>(numero));
  // No address reuse: two servers on one UDP port would share its requests.
  error_code erreur;
  impl->Socket.open(point.protocol(), erreur);
  if (!erreur) impl->Socket.bind(point, erreur);
  if (!erreur) impl->Socket.non_blocking(true, erreur);
  if (erreur)
    ErreurActivation(Format(ErreursActivationDesactivationServeur_RS_EcouteUdpImpossible, {port, erreur.message()}));
  FPortEcoute = impl->Socket.local_endpoint(erreur).port();
  FNomsAcceptes.clear();
  if (!FParametres.NomApplication.empty()) {
    FNomsAcceptes.emplace_back(FParametres.NomApplication);
    for (const std::string& nom : FParametres.NomsCompatibles) FNomsAcceptes.emplace_back(nom);
  }
  impl->Proprietaire = this;
  FImpl = std::move(impl);
  FActif = true;
  const auto intervalle =
      std::clamp(FParametres.DelaiOubli / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(1000));
  FMinuterie = TBoucleEvenements::Principale().ProgrammerMinuterie(intervalle, [this] { Surveiller(); });
  Recevoir();
  Signaler(GCCC_Initialisation, {});
  InvocateurEvenement<TEvenementChangementActivationUdp>(FEvenements)->Invoquer({FEmetteur, true});
}

void TServeurUdp::Desactiver() {
  plateforme::VerifierThreadPrincipal();
  if (!FActif) return;
  FActif = false;
  TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterie);
  FMinuterie = 0;
  FImpl->Proprietaire = nullptr;
  error_code ignoree;
  FImpl->Socket.close(ignoree);
  FImpl.reset();
  std::vector<TypeClientIP> clients = Clients();
  FClients.clear();
  FOrdre.clear();
  Signaler(GCCC_Finalisation, clients);
  InvocateurEvenement<TEvenementChangementActivationUdp>(FEvenements)->Invoquer({FEmetteur, false});
}

void TServeurUdp::Recevoir() {
  std::shared_ptr<TImpl> impl = FImpl;
  impl->Socket.async_wait(udp::socket::wait_read, [impl, this](const error_code& e) {
    if (impl->Proprietaire != this) return;
    if (e) {
      JournaliserReseau(TypePrioriteJournalReseau::Anomalie,
                        Format("Réception UDP arrêtée sur le port %d", {static_cast<int32_t>(FPortEcoute)}),
                        e.message());
      return;
    }
    for (int i = 0; i < kLecturesParReveil && impl->Proprietaire == this; ++i) {
      udp::endpoint source;
      error_code erreur;
      const size_t taille = impl->Socket.receive_from(asio::buffer(impl->Tampon), source, 0, erreur);
      if (erreur == asio::error::would_block || erreur == asio::error::try_again) break;
      if (erreur || !source.address().is_v4()) continue;
      TraiterDatagramme(std::span<const uint8_t>(impl->Tampon.data(), taille), source.address().to_v4().to_uint(),
                        source.port(), [&](std::span<const uint8_t> signal) {
                          error_code echec;
                          impl->Socket.send_to(asio::buffer(signal.data(), signal.size()), source, 0, echec);
                          if (echec) ++FStatistiques.Echecs;
                        });
    }
    if (impl->Proprietaire == this) Recevoir();
  });
}

void TServeurUdp::TraiterDatagramme(std::span<const uint8_t> octets, uint32_t source, uint16_t port,
                                    const std::function<void(std::span<const uint8_t>)>& envoyer) {
  ++FStatistiques.Recus;
  TypeDemandePresence demande;
  if (!LireDemandePresence(octets, demande) || !SourceRepondable(source, port)) {
    ++FStatistiques.Invalides;
    return;
  }
  if (FAutoriserDemande && !FAutoriserDemande(source, demande.GenreDemandeur)) {
    ++FStatistiques.Refuses;
    return;
  }
  if (!NomAccepte(demande.NomApplication)) {
    ++FStatistiques.AutreApplication;
    return;
  }
  if (!FLimitation->AutoriserSignal(source)) {
    ++FStatistiques.Limites;
    return;
  }
  TypeSignalPresence signal;
  bool pret = false;
  try {
    pret = FPreparerSignal && FPreparerSignal(demande, signal);
  } catch (const Exception& e) {
    if (FStatistiques.Echecs == 0)
      JournaliserReseau(TypePrioriteJournalReseau::Anomalie, "Signal de présence impossible à préparer", e.Message());
  }
  if (!pret) {
    ++FStatistiques.Echecs;
    return;
  }
  signal.Nonce = demande.Nonce;
  std::array<uint8_t, kTailleDemandePresence> tampon;
  const size_t taille = EcrireSignalPresence(signal, tampon);
  // Never more bytes out than in.
  if (taille > octets.size()) return;
  envoyer(std::span<const uint8_t>(tampon.data(), taille));
  ++FStatistiques.Signaux;
  Noter(demande, source, port);
}

bool TServeurUdp::NomAccepte(const TypeChaineCourte255Ansi& nom) const {
  if (FNomsAcceptes.empty()) return true;
  return std::any_of(FNomsAcceptes.begin(), FNomsAcceptes.end(), [&](const TypeChaineCourte255Ansi& accepte) {
    return accepte.FLongueur == nom.FLongueur && std::memcmp(accepte.FCaracteres, nom.FCaracteres, nom.FLongueur) == 0;
  });
}

void TServeurUdp::Noter(const TypeDemandePresence& demande, uint32_t source, uint16_t port) {
  if (!FActif) return;
  const auto maintenant = TClassLimitationDemandeDePresence::THorloge::now();
  const uint64_t cle = Cle(source, port);
  if (auto it = FClients.find(cle); it != FClients.end()) {
    it->second->DerniereVue = maintenant;
    FOrdre.splice(FOrdre.end(), FOrdre, it->second);
    return;
  }
  std::vector<TypeClientIP> partis;
  if (!FOrdre.empty() && FOrdre.size() >= FParametres.NombreMaxClients) {
    partis.push_back(std::move(FOrdre.front().Client));
    FClients.erase(FOrdre.front().Cle);
    FOrdre.pop_front();
  }
  TClientPresent& present = FOrdre.emplace_back();
  present.Cle = cle;
  present.DerniereVue = maintenant;
  TypeClientIP& client = present.Client;
  client.Adresse.IPv4 = htonl(source);
  client.Adresse.Port = htons(port);
  client.Host = TIPEndPoint(source, port).TexteAdresse();
  client.Proto = TypeDefinitionProtocole::UDP;
  client.GenreClient = demande.GenreDemandeur;
  client.StrIdentiteClient = demande.NomApplication.Texte();
  client.HeureConnexion = Maintenant();
  FClients.emplace(cle, std::prev(FOrdre.end()));
  const std::vector<TypeClientIP> nouveaux{client};
  if (!partis.empty()) Signaler(GCCC_Suppression, partis);
  if (FActif) Signaler(GCCC_Creation, nouveaux);
}

void TServeurUdp::Surveiller() {
  const auto limite = TClassLimitationDemandeDePresence::THorloge::now() - FParametres.DelaiOubli;
  std::vector<TypeClientIP> partis;
  while (!FOrdre.empty() && FOrdre.front().DerniereVue < limite) {
    partis.push_back(std::move(FOrdre.front().Client));
    FClients.erase(FOrdre.front().Cle);
    FOrdre.pop_front();
  }
  if (!partis.empty()) Signaler(GCCC_Suppression, partis);
}

std::vector<TypeClientIP> TServeurUdp::Clients() const {
  std::vector<TypeClientIP> clients;
  clients.reserve(FOrdre.size());
  for (const TClientPresent& present : FOrdre) clients.push_back(present.Client);
  return clients;
}
void TServeurUdp::Signaler(TypeGenreChangementClientsConnectes changement, const std::vector<TypeClientIP>& clients) {
  InvocateurEvenement<TEvenementChangementClientsPresents>(FEvenements)->Invoquer({FEmetteur, changement, clients});
}

}  // namespace korvo
