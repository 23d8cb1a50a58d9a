#include "Librairies/ReseauKorvo/ServeurTcp.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <cerrno>
#include <limits>
#include <optional>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/ErreursActivationDesactivationServeur.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using plateforme::TBoucleEvenements;

uint32_t NouvelIdentConnexion() {
  static uint32_t dernier = 0;
  if (dernier == std::numeric_limits<uint32_t>::max()) return 0;
  return ++dernier;
}

struct TServeurTcp::TConnexion {
  TypeClientIP Client;
  std::shared_ptr<TLienTcp> Lien;
  TypeEtatConnexionTcp Etat = ECT_Securisation;
};

// What the asynchronous handlers reach: the owner is cleared when the server goes, so late handlers do nothing.
struct TServeurTcp::TImpl {
  TServeurTcp* Proprietaire = nullptr;
  std::optional<tcp::acceptor> Accepteur;
};

namespace {

TypeInfosConnexion Infos(const TypeClientIP& client) {
  TypeInfosConnexion infos;
  infos.IdentConnexion = client.IdentConnexion;
  infos.GenreClient = client.GenreClient;
  return infos;
}

// The TLS reason of an alert received from the peer (OpenSSL numbers them from 1000 by alert code).
bool EstAlerteDistante(int32_t code) {
  const int raison = ERR_GET_REASON(static_cast<unsigned long>(static_cast<uint32_t>(code)));
  return raison >= SSL_AD_REASON_OFFSET && raison < SSL_AD_REASON_OFFSET + 256;
}

[[noreturn]] void ErreurActivation(std::string message) {
  throw EErreurActivationDesactivationServeur(
      LireChaine(ErreursActivationDesactivationServeur_RS_MiseEnServiceImpossible), std::move(message), false);
}

}  // namespace

TServeurTcp::TServeurTcp(TGestionnaireInvocateursMultiples& evenements, TObjet* emetteur)
    : FEvenements(evenements), FEmetteur(emetteur), FImpl(std::make_shared<TImpl>()) {}

TServeurTcp::~TServeurTcp() {
  FImpl->Proprietaire = nullptr;
  if (FMinuterie) TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterie);
  error_code ignoree;
  if (FImpl->Accepteur) FImpl->Accepteur->close(ignoree);
  for (auto& [ident, connexion] : FConnexions) connexion.Lien->Fermer();
}

TypeEmpreinteSha256 TServeurTcp::EmpreinteCertificat() const {
  return FTls ? FTls->EmpreinteCertificat() : TypeEmpreinteSha256{};
}

void TServeurTcp::Activer(const std::string& adresse, const std::string& port) {
  plateforme::VerifierThreadPrincipal();
  if (FActif) return;
  int32_t numero = 0;
  if (port != "0") {
    const TypeVerificationPort verdict = VerifierPortTcpUdp(port, TypeDefinitionProtocole::TCP, numero);
    if (verdict == VP_Invalide || verdict == VP_ServiceInconnu)
      ErreurActivation(Format(ErreursActivationDesactivationServeur_RS_PortInvalide, {port}));
  }
  const std::string texteAdresse = adresse.empty() ? "0.0.0.0" : adresse;
  if (!EstAdresseIPValide(texteAdresse))
    ErreurActivation(Format(ErreursActivationDesactivationServeur_RS_AdresseInvalide, {adresse}));
  const auto ip = asio::ip::make_address_v4(texteAdresse);
  FEnClair = FParametres.EnClairSurBoucleLocale && ip.is_loopback();
  if (!FEnClair) {
    try {
      if (!FTls) FTls = TContexteTls::Serveur(FParametres.DossierCertificat);
    } catch (const Exception& e) {
      ErreurActivation(Format(ErreursActivationDesactivationServeur_RS_CertificatIndisponible, {e.Message()}));
    }
  }
  auto& contexte = TBoucleEvenements::Principale().Contexte();
  tcp::acceptor accepteur(contexte);
  error_code erreur;
  const tcp::endpoint point(ip, static_cast<uint16_t>(numero));
  accepteur.open(point.protocol(), erreur);
  if (!erreur) accepteur.set_option(tcp::acceptor::reuse_address(true), erreur);
  if (!erreur) accepteur.bind(point, erreur);
  if (!erreur) accepteur.listen(asio::socket_base::max_listen_connections, erreur);
  if (erreur)
    ErreurActivation(Format(ErreursActivationDesactivationServeur_RS_EcouteImpossible, {port, erreur.message()}));
  FPortEcoute = accepteur.local_endpoint(erreur).port();
  FImpl = std::make_shared<TImpl>();
  FImpl->Proprietaire = this;
  FImpl->Accepteur.emplace(std::move(accepteur));
  FActif = true;
  const auto plusCourt = std::min({FParametres.DelaiSilence, FParametres.DelaiSecurisation, FParametres.DelaiTrame});
  const auto intervalle = std::clamp(plusCourt / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(1000));
  FMinuterie = TBoucleEvenements::Principale().ProgrammerMinuterie(intervalle, [this] { Surveiller(); });
  Accepter();
  Signaler(GCCC_Initialisation, {});
  InvocateurEvenement<TEvenementChangementActivationTcp>(FEvenements)->Invoquer({FEmetteur, true});
}

void TServeurTcp::Desactiver(TypeModeDeconnexionApplicatif motif) {
  plateforme::VerifierThreadPrincipal();
  if (!FActif) return;
  FActif = false;
  TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterie);
  FMinuterie = 0;
  error_code ignoree;
  FImpl->Accepteur->close(ignoree);
  // A new owner block: the handlers of the closed acceptor and links find no owner.
  FImpl->Proprietaire = nullptr;
  FImpl = std::make_shared<TImpl>();
  std::vector<TypeInfosConnexion> infos;
  const std::vector<uint8_t> corps = EcrireDeconnexion({motif, 0});
  for (auto& [ident, connexion] : FConnexions) {
    infos.push_back(Infos(connexion.Client));
    if (connexion.Etat >= ECT_Presentee)
      connexion.Lien->Envoyer(EcrireEnregistrement({OT_Deconnexion, GEN_Commande, 0, 0}, corps));
    connexion.Lien->Fermer(FL_Fermeture, true);
  }
  FConnexions.clear();
  Signaler(GCCC_Finalisation, infos);
  InvocateurEvenement<TEvenementChangementActivationTcp>(FEvenements)->Invoquer({FEmetteur, false});
}

void TServeurTcp::Accepter() {
  std::shared_ptr<TImpl> impl = FImpl;
  if (!impl->Accepteur) return;
  impl->Accepteur->async_accept([impl, this](const error_code& erreur, tcp::socket socket) {
    if (impl->Proprietaire != this) return;
    if (!erreur) {
      error_code ignoree;
      const tcp::endpoint distant = socket.remote_endpoint(ignoree);
      const uint32_t adresse = distant.address().is_v4() ? distant.address().to_v4().to_uint() : 0;
      SurAcceptation(socket.release(ignoree), adresse, distant.port());
      if (impl->Proprietaire != this) return;
    } else if (erreur == asio::error::operation_aborted) {
      return;
    }
    Accepter();
  });
}

void TServeurTcp::SurAcceptation(int descripteur, uint32_t adresse, uint16_t port) {
  if (descripteur < 0) return;
  if (FAutoriserConnexion && !FAutoriserConnexion(adresse)) {
    ::close(descripteur);
    return;
  }
  const uint32_t ident = NouvelIdentConnexion();
  if (ident == 0) {
    ::close(descripteur);
    JournaliserReseau(TypePrioriteJournalReseau::Anomalie, "Connexion refusée : identifiants de connexion épuisés");
    return;
  }
  TLienTcp::TRappels rappels;
  // A link may outlive the server (closing after its last bytes): its calls then find nobody.
  std::weak_ptr<bool> vivant = FVivant;
  rappels.SurSecurise = [this, vivant, ident] {
    if (vivant.lock()) SurSecurise(ident);
  };
  rappels.SurTrame = [this, vivant, ident](std::span<const uint8_t> charge) {
    return vivant.lock() && SurTrame(ident, charge);
  };
  rappels.SurFin = [this, vivant, ident](TypeFinLien fin, int32_t code, const std::string& detail) {
    if (vivant.lock()) SurFin(ident, fin, code, detail);
  };
  TConnexion connexion;
  connexion.Lien = TLienTcp::Creer(descripteur, FEnClair ? nullptr : FTls, true, std::move(rappels));
  connexion.Lien->SetTailleMaxTrame(FParametres.TailleMaxTrame[ECT_Securisation]);
  connexion.Lien->SetTailleMaxFile(FParametres.TailleMaxFileSortie);
  connexion.Lien->SetSeuilLecture(FParametres.SeuilLectureSortie);
  connexion.Lien->SetSeuilCompression(FParametres.SeuilCompressionTrame);
  connexion.Lien->SetMaintienSysteme(FParametres.MaintienSysteme);
  TypeClientIP& client = connexion.Client;
  client.Adresse.IPv4 = htonl(adresse);
  client.Adresse.Port = htons(port);
  client.Host = TIPEndPoint(adresse, port).TexteAdresse();
  client.IdentConnexion = ident;
  client.Proto = TypeDefinitionProtocole::TCP;
  client.HeureConnexion = Maintenant();
  auto lien = connexion.Lien;
  const TypeInfosConnexion infos = Infos(client);
  FConnexions.emplace(ident, std::move(connexion));
  Signaler(GCCC_Creation, {infos});
  lien->Demarrer();
}

void TServeurTcp::SurSecurise(uint32_t ident) {
  auto it = FConnexions.find(ident);
  if (it == FConnexions.end()) return;
  TypeOrdrePresentation presentation;
  presentation.VersionServeur = FParametres.Version;
  presentation.NomApplication = FParametres.NomApplication;
  presentation.GenreApplication = FParametres.GenreApplication;
  presentation.GenreProduit = FParametres.GenreProduit;
  presentation.IdentConnexion = ident;
  it->second.Lien->Envoyer(
      EcrireEnregistrement({OT_Presentation, GEN_Commande, 0, 0}, EcrirePresentation(presentation)));
  DefinirEtat(ident, ECT_Presentee);
}

bool TServeurTcp::SurTrame(uint32_t ident, std::span<const uint8_t> charge) {
  auto it = FConnexions.find(ident);
  if (it == FConnexions.end()) return false;
  TConnexion& connexion = it->second;
  TypeEnteteEnregistrement entete;
  std::span<const uint8_t> corps;
  if (!LireEnregistrement(charge, entete, corps)) {
    Rejeter(connexion, "enregistrement illisible");
    return false;
  }
  switch (entete.NumeroOrdre) {
    case OT_Maintien:
      return true;
    case OT_Presentation:
    case OT_Deconnexion:
    case OT_CommunicationPrete:
      // Orders that only a server sends.
      Rejeter(connexion, Format("ordre %d reçu d'un client", {static_cast<int32_t>(entete.NumeroOrdre)}));
      return false;
    default:
      break;
  }
  if (entete.NumeroOrdre < OT_Presentation || entete.NumeroOrdre > OT_CommunicationPrete) {
    Rejeter(connexion, Format("ordre %d inconnu", {static_cast<int32_t>(entete.NumeroOrdre)}));
    return false;
  }
  if (connexion.Etat < ECT_Logue && entete.NumeroOrdre > OT_Maintien) {
    Rejeter(connexion, Format("ordre %d avant le login", {static_cast<int32_t>(entete.NumeroOrdre)}));
    return false;
  }
  if (FSurEnregistrement) {
    FSurEnregistrement(ident, entete, corps);
    // The handler may have run the loop: the connection is looked up again.
    it = FConnexions.find(ident);
    return it != FConnexions.end() && !it->second.Lien->EstFerme();
  }
  if (entete.Genre == GEN_Requete) Envoyer(ident, {entete.NumeroOrdre, GEN_Refus, entete.IdRequete, 0}, {});
  return !connexion.Lien->EstFerme();
}

void TServeurTcp::Rejeter(TConnexion& connexion, const std::string& detail) {
  JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                    Format("Connexion %d (%s) fermée : échange de données invalide",
                           {connexion.Client.IdentConnexion, connexion.Client.Host}),
                    detail);
  if (FRapportSecurite) FRapportSecurite(connexion.Client, kEvenementEchangeDonnees);
  connexion.Lien->Fermer(FL_MauvaisFormat, false, 0, detail);
}

void TServeurTcp::SurFin(uint32_t ident, TypeFinLien fin, int32_t code, const std::string& detail) {
  auto it = FConnexions.find(ident);
  if (it == FConnexions.end()) return;
  const TypeClientIP client = it->second.Client;
  switch (fin) {
    case FL_MauvaisFormat:
      // A frame cut wrongly; a record refused was reported already (the link was closed by Rejeter).
      if (code != 0) {
        JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                          Format("Connexion %d (%s) fermée : trame invalide", {ident, client.Host}), detail);
        if (FRapportSecurite) FRapportSecurite(client, kEvenementEchangeDonnees);
      }
      break;
    case FL_Delai:
      // A secured connection silent or stuck inside a frame (a handshake left unfinished says nothing: it may be
      // one of thousands).
      if (!detail.empty())
        JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                          Format("Connexion %d (%s) fermée : délai dépassé", {ident, client.Host}), detail);
      break;
    case FL_FileSaturee:
      JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                        Format("Connexion %d (%s) fermée : le client ne lit pas ses données", {ident, client.Host}));
      break;
    case FL_ErreurTls:
      JournaliserReseau(TypePrioriteJournalReseau::Info,
                        Format("Connexion %d (%s) fermée : échec de la sécurisation", {ident, client.Host}), detail);
      // A peer that ends the handshake with an alert (it refused our certificate) is not hostile; bytes that
      // are not the TLS it began (garbage, a replayed exchange) are.
      if (FRapportSecurite && !EstAlerteDistante(code)) FRapportSecurite(client, kEvenementEchangeDonnees);
      break;
    default:
      break;
  }
  FConnexions.erase(it);
  Signaler(GCCC_Suppression, {Infos(client)});
}

void TServeurTcp::Surveiller() {
  const auto maintenant = TLienTcp::THorloge::now();
  std::vector<std::pair<std::shared_ptr<TLienTcp>, std::string>> aFermer;
  auto secondes = [](std::chrono::milliseconds d) { return static_cast<int32_t>(d.count() / 1000); };
  for (auto& [ident, connexion] : FConnexions) {
    const TLienTcp& lien = *connexion.Lien;
    if (lien.EstFerme()) continue;
    if (!lien.EstSecurise()) {
      if (maintenant - lien.Creation() > FParametres.DelaiSecurisation) aFermer.emplace_back(connexion.Lien, "");
    } else if (!lien.DansUneTrame()) {
      if (maintenant - lien.DerniereTrame() > FParametres.DelaiSilence)
        aFermer.emplace_back(connexion.Lien,
                             Format("aucune trame complète depuis %d s", {secondes(FParametres.DelaiSilence)}));
    } else if (!lien.LectureSuspendue()) {
      const auto duree = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant - lien.DebutTrame());
      const auto debit = static_cast<double>(lien.OctetsTrameEnCours()) * 1000.0 /
                         static_cast<double>(std::max<int64_t>(duree.count(), 1));
      if (maintenant - lien.DernierOctet() > FParametres.DelaiTrame)
        aFermer.emplace_back(connexion.Lien, Format("trame commencée et sans octet reçu depuis %d s",
                                                    {secondes(FParametres.DelaiTrame)}));
      else if (duree > FParametres.DelaiTrame && debit < static_cast<double>(FParametres.DebitMinimalTrame))
        aFermer.emplace_back(connexion.Lien,
                             Format("trame commencée et non terminée en %d s : %d octets/s reçus, moins de %d octets/s",
                                    {secondes(FParametres.DelaiTrame), static_cast<int64_t>(debit),
                                     static_cast<int64_t>(FParametres.DebitMinimalTrame)}));
    } else if (maintenant - lien.DernierOctet() > FParametres.DelaiSilence) {
      aFermer.emplace_back(connexion.Lien,
                           Format("aucune trame complète depuis %d s", {secondes(FParametres.DelaiSilence)}));
    }
  }
  for (auto& [lien, detail] : aFermer) lien->Fermer(FL_Delai, false, ETIMEDOUT, detail);
}

void TServeurTcp::Signaler(TypeGenreChangementClientsConnectes changement,
                           const std::vector<TypeInfosConnexion>& infos) {
  InvocateurEvenement<TEvenementChangementsClientsConnectes>(FEvenements)->Invoquer({FEmetteur, changement, infos});
}

std::vector<TypeClientIP> TServeurTcp::Clients() const {
  std::vector<TypeClientIP> clients;
  clients.reserve(FConnexions.size());
  for (const auto& [ident, connexion] : FConnexions) clients.push_back(connexion.Client);
  return clients;
}

void TServeurTcp::DefinirInfosEmissionFichier(uint32_t identConnexion, const TypeInfosEmissionFichier& infos) {
  auto it = FConnexions.find(identConnexion);
  if (it != FConnexions.end()) it->second.Client.InfosEmissionFichier = infos;
}

bool TServeurTcp::LireClient(uint32_t identConnexion, TypeClientIP& client) const {
  auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end()) return false;
  client = it->second.Client;
  return true;
}

bool TServeurTcp::ModifierClient(uint32_t identConnexion, const std::function<void(TypeClientIP&)>& modification) {
  auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end()) return false;
  modification(it->second.Client);
  Signaler(GCCC_Modification, {Infos(it->second.Client)});
  return true;
}

bool TServeurTcp::Envoyer(uint32_t identConnexion, const TypeEnteteEnregistrement& entete,
                          std::span<const uint8_t> corps) {
  auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end() || it->second.Etat < ECT_Presentee) return false;
  it->second.Lien->EnvoyerEnregistrement(entete, corps);
  return true;
}

bool TServeurTcp::EnvoyerTrame(uint32_t identConnexion, std::span<const uint8_t> trame) {
  auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end() || it->second.Etat < ECT_Presentee) return false;
  it->second.Lien->EnvoyerOctets(trame);
  return true;
}

bool TServeurTcp::EnvoyerTramePartagee(uint32_t identConnexion,
                                       const std::shared_ptr<const std::vector<uint8_t>>& trame) {
  auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end() || it->second.Etat < ECT_Presentee) return false;
  it->second.Lien->EnvoyerPartage(trame);
  return true;
}

bool TServeurTcp::Fermer(uint32_t identConnexion) {
  auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end()) return false;
  it->second.Lien->Fermer(FL_Fermeture, true);
  return true;
}

bool TServeurTcp::RejeterEchange(uint32_t identConnexion, const std::string& detail) {
  auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end()) return false;
  Rejeter(it->second, detail);
  return true;
}

TypeEtatConnexionTcp TServeurTcp::Etat(uint32_t identConnexion) const {
  auto it = FConnexions.find(identConnexion);
  return it == FConnexions.end() ? ECT_Securisation : it->second.Etat;
}

bool TServeurTcp::Deconnecter(uint32_t identConnexion, TypeModeDeconnexionApplicatif mode, int32_t jours) {
  auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end()) return false;
  if (it->second.Etat >= ECT_Presentee)
    it->second.Lien->Envoyer(
        EcrireEnregistrement({OT_Deconnexion, GEN_Commande, 0, 0}, EcrireDeconnexion({mode, jours})));
  it->second.Lien->Fermer(FL_Fermeture, true);
  return true;
}

void TServeurTcp::DefinirEtat(uint32_t identConnexion, TypeEtatConnexionTcp etat) {
  auto it = FConnexions.find(identConnexion);
  if (it == FConnexions.end() || etat >= ECT_NombreEtats) return;
  it->second.Etat = etat;
  it->second.Lien->SetTailleMaxTrame(FParametres.TailleMaxTrame[etat]);
}

}  // namespace korvo
