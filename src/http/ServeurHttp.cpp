#include "http/ServeurHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <chrono>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Http/ConfigurationHttpMachine.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "Librairies/LibrairiesKorvo/Traces/Traceur.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "http/SessionConnexionHttp.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

namespace {

uint32_t TicksMillisecondes() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

using TFluxTls = asio::ssl::stream<tcp::socket>;

// The certificate of a binding, with its private key, from its store of the machine.
std::shared_ptr<TContexteTls> ContexteDeLaLiaison(const TypeLiaisonCertificatMachine& ALiaison) {
  const std::string magasin = ALiaison.NomMagasin.empty() ? "MY" : ALiaison.NomMagasin;
  TRef<ICertificat> certificat =
      OuvrirMagasinSysteme(magasin, true)->ChercherParEmpreinte(ALiaison.Sha1Certificat.Valeur);
  const std::string pemCle = certificat ? PemClePrivee(certificat->GetContexte()) : std::string();
  if (pemCle.empty())
    throw EExceptionServeurHttp(ENOENT, Format(ServeurHttp_RS_CertificatLiaisonIntrouvable,
                                               {EmpreinteSha1EnHexa(ALiaison.Sha1Certificat), magasin}));
  const std::string origine = DossierMagasinSysteme(magasin, true).string();
  return TContexteTls::ServeurPem(PemCertificat(certificat->GetContexte()), pemCle, origine, origine);
}

void FermerFluxTls(TFluxTls& flux) {
  boost::system::error_code erreur;
  flux.lowest_layer().close(erreur);
}

// After a reply that left request bytes unread: no more sending, the client's bytes read and dropped until it closes
// (or the session's time-out passes), so that closing does not reset the connection before the reply is read.
struct TVidange : std::enable_shared_from_this<TVidange> {
  TFluxTls& Flux;
  std::function<void()> Suite;
  std::array<uint8_t, 16384> Poubelle{};
  size_t Total = 0;
  TVidange(TFluxTls& flux, std::function<void()> suite) : Flux(flux), Suite(std::move(suite)) {}
  void Lire() {
    Flux.next_layer().async_read_some(asio::buffer(Poubelle),
                                      [soi = shared_from_this()](const boost::system::error_code& erreur, size_t n) {
                                        soi->Total += n;
                                        if (erreur || soi->Total > 4 * 1024 * 1024) return soi->Suite();
                                        soi->Lire();
                                      });
  }
};

void FermerFluxTlsEnDouceur(TFluxTls& flux, std::function<void()> suite) {
  boost::system::error_code erreur;
  flux.lowest_layer().shutdown(tcp::socket::shutdown_send, erreur);
  std::make_shared<TVidange>(flux, std::move(suite))->Lire();
}

}  // namespace

// ---- EExceptionServeurHttp ----

EExceptionServeurHttp::EExceptionServeurHttp(uint32_t ACode, const std::string& AMessageComplementaire)
    : Exception(Format(ServeurHttp_RS_ArretServeur, {ACode, std::system_category().message(static_cast<int>(ACode))})),
      FCode(ACode) {
  if (!AMessageComplementaire.empty()) SetMessage(Message() + "\r\n" + AMessageComplementaire);
}

// ---- TypePrefixeUrlServeurHttp ----

TypePrefixeUrlServeurHttp TypePrefixeUrlServeurHttp::Lire(std::string_view APrefixe) {
  auto invalide = [&] { return EExceptionServeurHttp(EINVAL, Format(ServeurHttp_RS_PrefixeInvalide, {APrefixe})); };
  TypePrefixeUrlServeurHttp resultat;
  std::string_view reste = APrefixe;
  const size_t schema = reste.find("://");
  if (schema == std::string_view::npos) throw invalide();
  reste.remove_prefix(schema + 3);
  const size_t barre = reste.find('/');
  std::string_view hote = reste.substr(0, barre);
  resultat.Racine = barre == std::string_view::npos ? "/" : std::string(reste.substr(barre));
  if (resultat.Racine.back() != '/') resultat.Racine += '/';
  std::string_view port;
  if (!hote.empty() && hote.front() == '[') {
    const size_t fin = hote.find(']');
    if (fin == std::string_view::npos) throw invalide();
    resultat.Adresse = std::string(hote.substr(1, fin - 1));
    if (fin + 1 < hote.size()) {
      if (hote[fin + 1] != ':') throw invalide();
      port = hote.substr(fin + 2);
    }
  } else {
    const size_t deuxPoints = hote.rfind(':');
    resultat.Adresse = std::string(hote.substr(0, deuxPoints));
    if (deuxPoints != std::string_view::npos) port = hote.substr(deuxPoints + 1);
  }
  if (resultat.Adresse == "+" || resultat.Adresse == "*") resultat.Adresse.clear();
  if (port.empty()) {
    resultat.Port = 443;
  } else {
    uint32_t valeur = 0;
    for (const char c : port) {
      if (c < '0' || c > '9') throw invalide();
      valeur = valeur * 10 + static_cast<uint32_t>(c - '0');
      if (valeur > 65535) throw invalide();
    }
    resultat.Port = static_cast<uint16_t>(valeur);
  }
  return resultat;
}

bool TypePrefixeUrlServeurHttp::Contient(std::string_view ACible) const {
  std::string_view chemin = ACible.substr(0, ACible.find('?'));
  // The root without its last "/" is under the prefix too (it gets the redirection of the connection server).
  const std::string_view racine(Racine);
  const size_t n = chemin.size() + 1 == racine.size() ? chemin.size() : racine.size();
  if (chemin.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (MinusculeAscii(chemin[i]) != MinusculeAscii(racine[i])) return false;
  return true;
}

// ---- TThreadEcouteServeurHttp ----

struct TThreadEcouteServeurHttp::TImpl final : IHoteSessionHttp {
  using TSession = TSessionConnexionHttp<TFluxTls>;

  std::string PrefixeUrl;
  TypePrefixeUrlServeurHttp Prefixe;
  bool Tracer_;
  std::shared_ptr<TContexteTls> ContexteTls;
  TParametresServeurHttp Parametres;
  std::string NomServeur;

  std::optional<tcp::acceptor> Accepteur;
  // Listener side only.
  std::unordered_map<TSession*, std::shared_ptr<TSession>> Sessions;
  size_t EnAttente = 0;

  std::mutex Verrou;
  std::vector<TypePtrParamAppelThreadPrincServeurHttp> AppelsEnAttente;
  std::vector<std::string> TracesEnAttente;

  std::atomic<bool> Arret{false};
  std::atomic<bool> NotifierEcoute{false};
  std::atomic<bool> Termine{false};
  std::atomic<uint16_t> Port{0};
  std::atomic<uint64_t> Octets{0};
  std::unique_ptr<Exception> ExceptionFin;
  std::thread Thread;
  // Last: destroyed first, with the coroutines it may still hold, while what they touch is still there.
  asio::io_context Contexte{1};

  ~TImpl() { Accepteur.reset(); }

  void Reveiller() { plateforme::TBoucleEvenements::Principale().Reveiller(); }

  // Listener side: a wake-up of the main loop is posted behind the handlers ready now.
  bool ReveilProgramme = false;
  // The calls queued while the ready handlers run wake the main loop once, after them: a wake-up per call would
  // hand the processor to the main thread for each request in turn.
  void ReveillerApresLesPrets() {
    if (ReveilProgramme) return;
    ReveilProgramme = true;
    asio::post(Contexte, [this] {
      ReveilProgramme = false;
      Reveiller();
    });
  }

  // ---- IHoteSessionHttp (listener thread) ----
  const TParametresServeurHttp& ParametresSession() const override { return Parametres; }
  const std::string& NomServeurSession() const override { return NomServeur; }
  bool CibleAcceptee(std::string_view aCible) const override { return Prefixe.Contient(aCible); }
  bool Soumettre(const TypePtrParamAppelThreadPrincServeurHttp& aAppel, bool aNouvelle) override {
    if (Arret.load()) return false;
    if (aNouvelle && EnAttente >= Parametres.NombreMaxEchangesEnAttente) return false;
    ++EnAttente;
    if (Tracer_) Tracer(aNouvelle ? "Requête entrante - Entêtes disponibles" : "Requête entrante - Requête complète");
    {
      std::lock_guard verrou(Verrou);
      AppelsEnAttente.push_back(aAppel);
    }
    ReveillerApresLesPrets();
    return true;
  }
  void Repris() override {
    if (EnAttente > 0) --EnAttente;
  }
  void Terminer(const TypePtrParamAppelThreadPrincServeurHttp& aAppel) override {
    aAppel->Genre = TypeGenreAppelThreadPrincServeurHttp::atpLiberer;
    aAppel->Reprise = nullptr;
    {
      std::lock_guard verrou(Verrou);
      AppelsEnAttente.push_back(aAppel);
    }
    ReveillerApresLesPrets();
  }
  bool EnArret() const override { return Arret.load(); }
  bool TracesActives() const override { return Tracer_; }
  void Tracer(const std::string& aTexte) override {
    if (!Tracer_) return;
    {
      std::lock_guard verrou(Verrou);
      TracesEnAttente.push_back(aTexte);
    }
    Reveiller();
  }
  void CompterOctets(size_t aNombre) override { Octets.fetch_add(aNombre, std::memory_order_relaxed); }

  // ---- Thread ----
  void Ouvrir() {
    Prefixe = TypePrefixeUrlServeurHttp::Lire(PrefixeUrl);
    // The machine's URL reservations: a prefix reserved for other accounts is refused, as access is.
    if (!EcouteAutorisee(PrefixeUrl)) {
      Tracer("Préfixe réservé à d'autres comptes");
      throw EExceptionServeurHttp(EACCES, Format(ServeurHttp_RS_RaisonsPossibles, {PrefixeUrl}));
    }
    // A port bound to a certificate of the machine's stores serves that one instead of the server's own.
    if (Prefixe.Port != 0)
      if (const auto liaison = LiaisonCertificatDuPort(Prefixe.Port)) {
        ContexteTls = ContexteDeLaLiaison(*liaison);
        ContexteTls->DefinirDureeReprise(Parametres.DureeRepriseTls);
      }
    boost::system::error_code erreur;
    tcp::endpoint point;
    bool doublePile = false;
    if (Prefixe.Adresse.empty()) {
      point = tcp::endpoint(tcp::v6(), Prefixe.Port);
      doublePile = true;
    } else {
      std::string adresse = Prefixe.Adresse == "localhost" ? "127.0.0.1" : Prefixe.Adresse;
      const auto ip = asio::ip::make_address(adresse, erreur);
      if (erreur) throw EExceptionServeurHttp(EINVAL, Format(ServeurHttp_RS_PrefixeInvalide, {PrefixeUrl}));
      point = tcp::endpoint(ip, Prefixe.Port);
    }
    Accepteur.emplace(Contexte);
    Accepteur->open(point.protocol(), erreur);
    if (erreur && doublePile) {
      // No IPv6 here: every IPv4 address.
      point = tcp::endpoint(tcp::v4(), Prefixe.Port);
      doublePile = false;
      erreur.clear();
      Accepteur->open(point.protocol(), erreur);
    }
    auto echec = [&](const boost::system::error_code& e, const char* appel) {
      const auto code = static_cast<uint32_t>(e.value());
      Tracer(Format("Échec de %s (%d) - %s", {appel, code, e.message()}));
      if (e.value() == EADDRINUSE || e.value() == EACCES)
        throw EExceptionServeurHttp(code, Format(ServeurHttp_RS_RaisonsPossibles, {PrefixeUrl}));
      throw EExceptionServeurHttp(code);
    };
    if (erreur) echec(erreur, "socket");
    if (doublePile) Accepteur->set_option(asio::ip::v6_only(false), erreur);
    Accepteur->set_option(tcp::acceptor::reuse_address(true), erreur);
    Accepteur->bind(point, erreur);
    if (erreur) echec(erreur, "bind");
    Accepteur->listen(asio::socket_base::max_listen_connections, erreur);
    if (erreur) echec(erreur, "listen");
    Tracer("bind OK");
    Port.store(Accepteur->local_endpoint().port());
    NotifierEcoute.store(true);
    Reveiller();
  }

  void Accepter() {
    Accepteur->async_accept([this](const boost::system::error_code& erreur, tcp::socket prise) {
      if (Arret.load() || !Accepteur->is_open()) return;
      if (erreur) {
        // Out of descriptors or a connection gone before it was taken: a short pause, then on.
        Tracer("Connexion refusée : " + erreur.message());
        auto pause = std::make_shared<asio::steady_timer>(Contexte, std::chrono::milliseconds(20));
        pause->async_wait([this, pause](const boost::system::error_code&) { Accepter(); });
        return;
      }
      Accueillir(std::move(prise));
      Accepter();
    });
  }

  void Accueillir(tcp::socket prise) {
    boost::system::error_code erreur;
    if (Sessions.size() >= Parametres.NombreMaxConnexions) {
      Tracer("Connexion refusée : trop de connexions");
      prise.close(erreur);
      return;
    }
    // Replies go out whole at once: no wait for the client's acknowledgement of the previous segment.
    prise.set_option(tcp::no_delay(true), erreur);
    sockaddr_storage locale{}, distante{};
    socklen_t longueurLocale = sizeof locale, longueurDistante = sizeof distante;
    ::getsockname(prise.native_handle(), reinterpret_cast<sockaddr*>(&locale), &longueurLocale);
    ::getpeername(prise.native_handle(), reinterpret_cast<sockaddr*>(&distante), &longueurDistante);
    auto session =
        std::make_shared<TSession>(TFluxTls(std::move(prise), ContexteTls->Natif()), *this, FermerFluxTls,
                                   FermerFluxTlsEnDouceur, [this](TSession* finie) { Sessions.erase(finie); });
    session->SetAdresses(reinterpret_cast<sockaddr*>(&locale), longueurLocale, reinterpret_cast<sockaddr*>(&distante),
                         longueurDistante);
    Sessions.emplace(session.get(), session);
    session->Armer(Parametres.DelaiEntetes);
    session->Flux().async_handshake(asio::ssl::stream_base::server,
                                    [this, session](const boost::system::error_code& e) {
                                      if (e) {
                                        // Plain text or a client that does not trust us: the connection is closed.
                                        Tracer("Échec de la négociation TLS : " + e.message());
                                        return session->Finir();
                                      }
                                      session->Demarrer();
                                    });
  }

  void Arreter() {
    boost::system::error_code erreur;
    if (Accepteur) Accepteur->close(erreur);
    std::vector<std::shared_ptr<TSession>> sessions;
    for (auto& [brut, session] : Sessions) sessions.push_back(session);
    for (auto& session : sessions) session->Interrompre();
  }

  void Executer() {
    try {
      Ouvrir();
      Accepter();
      for (;;) {
        try {
          Contexte.run();
          break;
        } catch (const std::exception& e) {
          // A failure escaping a handler is traced and the loop goes on.
          Tracer(std::string("Erreur non gérée : ") + e.what());
        }
      }
      Tracer("Arrêt du serveur");
    } catch (const Exception& e) {
      ExceptionFin = std::make_unique<Exception>(e.Message());
    } catch (const std::exception& e) {
      ExceptionFin = std::make_unique<Exception>(e.what());
    }
    boost::system::error_code erreur;
    if (Accepteur) Accepteur->close(erreur);
    Termine.store(true);
    Reveiller();
  }
};

TThreadEcouteServeurHttp::TThreadEcouteServeurHttp(const std::string& aPrefixeUrl, bool aTracer,
                                                   std::shared_ptr<TContexteTls> aContexteTls,
                                                   const TParametresServeurHttp& aParametres)
    : FImpl(std::make_unique<TImpl>()) {
  FImpl->PrefixeUrl = aPrefixeUrl;
  FImpl->Tracer_ = aTracer;
  FImpl->ContexteTls = std::move(aContexteTls);
  FImpl->Parametres = aParametres;
  FImpl->Thread = std::thread([impl = FImpl.get()] { impl->Executer(); });
}

TThreadEcouteServeurHttp::~TThreadEcouteServeurHttp() {
  if (FImpl->Thread.joinable()) {
    DemanderArret();
    FImpl->Thread.join();
  }
}

std::vector<std::string> TThreadEcouteServeurHttp::RecupererTracesEnAttente() {
  std::lock_guard verrou(FImpl->Verrou);
  return std::exchange(FImpl->TracesEnAttente, {});
}

std::vector<TypePtrParamAppelThreadPrincServeurHttp> TThreadEcouteServeurHttp::RecupererAppelsThreadPrincEnAttente() {
  std::lock_guard verrou(FImpl->Verrou);
  return std::exchange(FImpl->AppelsEnAttente, {});
}

void TThreadEcouteServeurHttp::SignalerAppelThreadPrincTermine(const TypePtrParamAppelThreadPrincServeurHttp& aAppel) {
  SignalerAppelsThreadPrincTermines({aAppel});
}

void TThreadEcouteServeurHttp::SignalerAppelsThreadPrincTermines(
    const std::vector<TypePtrParamAppelThreadPrincServeurHttp>& aAppels) {
  std::vector<std::function<void()>> reprises;
  reprises.reserve(aAppels.size());
  for (const auto& appel : aAppels)
    if (auto reprise = std::exchange(appel->Reprise, nullptr)) reprises.push_back(std::move(reprise));
  if (reprises.empty()) return;
  asio::post(FImpl->Contexte, [impl = FImpl.get(), reprises = std::move(reprises)] {
    for (const auto& reprise : reprises) {
      // One failing resumption leaves the others theirs.
      try {
        reprise();
      } catch (const std::exception& e) {
        impl->Tracer(std::string("Erreur non gérée : ") + e.what());
      }
    }
  });
}

bool TThreadEcouteServeurHttp::DemanderArret() {
  if (FImpl->Termine.load()) return false;
  FImpl->Arret.store(true);
  asio::post(FImpl->Contexte, [impl = FImpl.get()] { impl->Arreter(); });
  return true;
}

void TThreadEcouteServeurHttp::AttendreFin() {
  if (FImpl->Thread.joinable()) FImpl->Thread.join();
}

const Exception* TThreadEcouteServeurHttp::ExceptionARedeclencher() const {
  // Written by the thread before it marks its end.
  return FImpl->Termine.load() ? FImpl->ExceptionFin.get() : nullptr;
}

bool TThreadEcouteServeurHttp::NotifierEcoute() const { return FImpl->NotifierEcoute.load(); }
void TThreadEcouteServeurHttp::SetNotifierEcoute(bool aValeur) { FImpl->NotifierEcoute.store(aValeur); }
uint16_t TThreadEcouteServeurHttp::PortEcoute() const { return FImpl->Port.load(); }
uint64_t TThreadEcouteServeurHttp::OctetsRecus() const { return FImpl->Octets.load(); }

// ---- TServeurHttp ----

// The registration in the application's services: it holds a counted reference, so it is a small forwarder that
// the server removes when it goes, rather than the server itself.
class TServeurHttp::TServiceEnregistre : public TObjetInterfacable, public virtual IServiceKorvo {
  KORVO_CLASSE(TServiceEnregistre, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceKorvo)
 public:
  explicit TServiceEnregistre(TServeurHttp* serveur) : TObjetInterfacable(true), FServeur(serveur) {}
  std::string GetNom() override { return FServeur ? FServeur->GetNom() : std::string(); }
  bool GetServiceActif() override { return FServeur && FServeur->GetServiceActif(); }
  void SetServiceActif(bool actif) override {
    if (FServeur) FServeur->SetServiceActif(actif);
  }
  bool GetInvoquerUneSeuleFois() override { return false; }
  void SetInvoquerUneSeuleFois(bool) override {}
  bool Invoquer() override { return !FServeur || FServeur->Invoquer(); }
  void Oublier() { FServeur = nullptr; }

 private:
  TServeurHttp* FServeur;
};

namespace {
std::string NomServeurApplication() {
  if (TRef<IInformationApplication> information = GetInformationApplication()) {
    const TypeVersion version = information->GetVersion();
    return version.NomApplication + " " + TypeVersion::Create(version, 4).EnChaine(".");
  }
  return {};
}
}  // namespace

TServeurHttp::TServeurHttp(const std::string& APrefixeUrl, std::shared_ptr<TContexteTls> AContexteTls,
                           TCustomTraceur* ATraceur, bool AActiverService)
    : TServeurHttp(APrefixeUrl, NomServeurApplication(), TServicesApplication::TypeGenreService::S_OnIdle,
                   TServicesApplication::TypePriorite::PS_1, AActiverService,
                   OptionsLibrairies().serveurhttp.TracesThreadEcoute ? ATraceur : nullptr, std::move(AContexteTls)) {}

TServeurHttp::TServeurHttp(const std::string& APrefixeUrl, const std::string& ANomServeur,
                           TServicesApplication::TypeGenreService AGenreService,
                           TServicesApplication::TypePriorite APriorite, bool AActiverService, TCustomTraceur* ATraceur,
                           std::shared_ptr<TContexteTls> AContexteTls)
    : FTraceur(ATraceur), FNomServeur(ANomServeur), FPrefixeUrl(APrefixeUrl), FContexteTls(std::move(AContexteTls)) {
  plateforme::VerifierThreadPrincipal();
  if (!FContexteTls || !FContexteTls->EstServeur()) throw EArgumentException(ServeurHttp_RS_ContexteTlsAbsent);
  FSurException = TInvocateurMultiple::Creer<TypeProcSurExceptionServeurHttp>();
  FSurActivation = TInvocateurMultiple::Creer<TypeProcSurActivationServeurHttp>();
  FService = CreerRef<TServiceEnregistre>(this);
  TServicesApplication::Ajouter(FService.get(), AGenreService, APriorite, AActiverService);
}

TServeurHttp::~TServeurHttp() {
  Arreter();
  if (FService) {
    dynamic_cast<TServiceEnregistre*>(FService.get())->Oublier();
    TServicesApplication::Enlever(FService.get());
  }
}

TEchangeServeurHttp* TServeurHttp::CreerEchange() {
  TEchangeServeurHttp* echange = Creer<TEchangeServeurHttp>().release();
  echange->SetEnteteReponse(EnteteReponseServer, FNomServeur);
  return echange;
}

void TServeurHttp::LibererEchange(TEchangeServeurHttp* aEchange) {
  if (aEchange) aEchange->Liberer();
}

void TServeurHttp::VerifierEntetes(TEchangeServeurHttp*) {}

void TServeurHttp::SurExceptionThread(const Exception& aException) { throw Exception(aException.Message()); }

void TServeurHttp::SetServiceActif(bool Value) {
  plateforme::VerifierThreadPrincipal();
  if (Value == GetServiceActif()) return;
  if (Value)
    Demarrer();
  else
    Arreter();
}

void TServeurHttp::Demarrer() {
  // No listener uses the context yet.
  FContexteTls->DefinirDureeReprise(FParametres.DureeRepriseTls);
  FThread = std::make_unique<TThreadEcouteServeurHttp>(FPrefixeUrl, FTraceur != nullptr, FContexteTls, FParametres);
}

void TServeurHttp::Arreter() {
  AnnulerReessai();
  FAppelsDifferes.clear();
  FAppelsRendus.clear();
  if (!FThread) return;
  FThread->DemanderArret();
  FThread->AttendreFin();
  PasserTraces();
  FThread.reset();
  // The thread is gone: every exchange still alive is freed here, on the main thread.
  for (auto& appel : std::exchange(FAppelsVivants, {})) LibererEchangeAppel(appel);
}

uint16_t TServeurHttp::PortEcoute() const { return FThread ? FThread->PortEcoute() : 0; }
uint64_t TServeurHttp::OctetsRecus() const { return FThread ? FThread->OctetsRecus() : 0; }

void TServeurHttp::PasserTraces() {
  // Without a tracer the listener queues none.
  if (!FThread || !FTraceur) return;
  const std::vector<std::string> traces = FThread->RecupererTracesEnAttente();
  for (const std::string& trace : traces) FTraceur->TracerChaine(trace);
}

void TServeurHttp::AdressesAppelCourant(const sockaddr*& ALocale, socklen_t& ALongueurLocale,
                                        const sockaddr*& ADistante, socklen_t& ALongueurDistante) const {
  if (!FAppelCourant) {
    ALocale = ADistante = nullptr;
    ALongueurLocale = ALongueurDistante = 0;
    return;
  }
  ALocale = reinterpret_cast<const sockaddr*>(&FAppelCourant->AdresseLocale);
  ALongueurLocale = FAppelCourant->LongueurLocale;
  ADistante = reinterpret_cast<const sockaddr*>(&FAppelCourant->AdresseDistante);
  ALongueurDistante = FAppelCourant->LongueurDistante;
}

void TServeurHttp::LimiterCorpsAppelCourant(uint64_t ATailleMax) {
  if (FAppelCourant) FAppelCourant->TailleMaxCorps = ATailleMax;
}

bool TServeurHttp::TraiterAppelsEnAttente() {
  plateforme::VerifierThreadPrincipal();
  if (FOccupe) return false;
  FOccupe = true;
  const TGardeSortie libre([this] { FOccupe = false; });
  if (!FThread) return true;

  if (const Exception* echec = FThread->ExceptionARedeclencher()) {
    const Exception exception(echec->Message());
    Arreter();
    FSurException->Invoquer(exception.Message());
    SurExceptionThread(exception);
    return true;
  }
  if (FThread->NotifierEcoute()) {
    FThread->SetNotifierEcoute(false);
    FSurActivation->Invoquer();
    SurEcouteActivee();
  }
  PasserTraces();

  std::vector<TypePtrParamAppelThreadPrincServeurHttp> appels = FThread->RecupererAppelsThreadPrincEnAttente();
  appels.insert(appels.end(), FAppelsDifferes.begin(), FAppelsDifferes.end());
  for (const auto& appel : appels) {
    if (!FThread) break;  // stopped by a handler
    if (appel->Genre == TypeGenreAppelThreadPrincServeurHttp::atpLiberer)
      LibererEchangeAppel(appel);
    else
      TraiterAppel(appel);
  }
  RendreAppels();
  if (FAppelsDifferes.empty())
    AnnulerReessai();
  else
    ProgrammerReessai();
  return true;
}

void TServeurHttp::TraiterAppel(const TypePtrParamAppelThreadPrincServeurHttp& AAppel) {
  TEchangeServeurHttp* echange = AAppel->Echange;
  if (!echange) {
    echange = CreerEchange();
    AAppel->Echange = echange;
    FAppelsVivants.push_back(AAppel);
    echange->SetDelaiDifferement(FParametres.DelaiDifferement);
    echange->GetRequete().Message = std::move(AAppel->Requete);
  }
  if (AAppel->Genre == TypeGenreAppelThreadPrincServeurHttp::atpTraiterRequete && !AAppel->CorpsTransmis) {
    echange->GetRequete().Message.body() = std::move(AAppel->Corps);
    AAppel->CorpsTransmis = true;
  }
  if (echange->GetDiffere() &&
      !EcartDansTolerance(TicksMillisecondes(), echange->GetDebutDifferement(), echange->GetDelaiDifferement())) {
    echange->SetDiffere(false);
    echange->RepondreErreurInterne("");
  } else {
    ExecuterPhase(AAppel);
    // A request without body, or whose whole body came with its header and fits the limit phase 1 set, goes on to
    // its second phase at once, instead of a round trip through the listener.
    const bool corpsPresent = AAppel->SansCorps || (AAppel->CorpsLu && AAppel->Corps.size() <= AAppel->TailleMaxCorps);
    if (FThread && AAppel->Genre == TypeGenreAppelThreadPrincServeurHttp::atpVerifierEntetes && corpsPresent &&
        echange->GetStatutReponse() == 0 && !echange->GetDiffere()) {
      AAppel->Genre = TypeGenreAppelThreadPrincServeurHttp::atpTraiterRequete;
      if (!AAppel->SansCorps) echange->GetRequete().Message.body() = std::move(AAppel->Corps);
      AAppel->CorpsTransmis = true;
      ExecuterPhase(AAppel);
    }
  }
  if (!FThread) return;
  const auto differe = std::find(FAppelsDifferes.begin(), FAppelsDifferes.end(), AAppel);
  if (echange->GetDiffere()) {
    if (differe == FAppelsDifferes.end()) FAppelsDifferes.push_back(AAppel);
    return;
  }
  if (differe != FAppelsDifferes.end()) FAppelsDifferes.erase(differe);
  TerminerAppel(AAppel);
}

void TServeurHttp::ExecuterPhase(const TypePtrParamAppelThreadPrincServeurHttp& AAppel) {
  TEchangeServeurHttp* echange = AAppel->Echange;
  FAppelCourant = AAppel.get();
  const TGardeSortie fin([this] { FAppelCourant = nullptr; });
  try {
    if (AAppel->Genre == TypeGenreAppelThreadPrincServeurHttp::atpVerifierEntetes)
      VerifierEntetes(echange);
    else
      TraiterRequete(echange);
  } catch (const std::exception& e) {
    // Any failure of the phase is the request's: answered 500, never left without a reply.
    echange->SetDiffere(false);
    const auto* exception = dynamic_cast<const Exception*>(&e);
    echange->RepondreErreurInterne(exception ? exception->Message() : std::string(e.what()));
  }
}

void TServeurHttp::TerminerAppel(const TypePtrParamAppelThreadPrincServeurHttp& AAppel) {
  TEchangeServeurHttp* echange = AAppel->Echange;
  const bool phase1 = AAppel->Genre == TypeGenreAppelThreadPrincServeurHttp::atpVerifierEntetes;
  AAppel->StatutPose = echange->GetStatutReponse() != 0;
  if (!phase1 || AAppel->StatutPose) {
    if (!OptionsLibrairies().serveurhttp.ActiverKeepAlive) echange->SetFermerConnexion(true);
    try {
      AAppel->Reponse = std::move(echange->PreparerReponse().Message);
    } catch (const std::exception& e) {
      echange->RepondreErreurInterne(e.what());
      AAppel->Reponse = std::move(echange->PreparerReponse().Message);
    }
    AjouterEntetesSecuriteHttp(AAppel->Reponse);
  }
  FAppelsRendus.push_back(AAppel);
}

void TServeurHttp::RendreAppels() {
  if (!FThread || FAppelsRendus.empty()) return;
  FThread->SignalerAppelsThreadPrincTermines(FAppelsRendus);
  FAppelsRendus.clear();
}

void TServeurHttp::LibererEchangeAppel(const TypePtrParamAppelThreadPrincServeurHttp& AAppel) {
  if (TEchangeServeurHttp* echange = std::exchange(AAppel->Echange, nullptr)) LibererEchange(echange);
  const auto vivant = std::find(FAppelsVivants.begin(), FAppelsVivants.end(), AAppel);
  if (vivant != FAppelsVivants.end()) FAppelsVivants.erase(vivant);
  const auto differe = std::find(FAppelsDifferes.begin(), FAppelsDifferes.end(), AAppel);
  if (differe != FAppelsDifferes.end()) FAppelsDifferes.erase(differe);
}

void TServeurHttp::ProgrammerReessai() {
  if (FMinuterieReessai != 0) return;
  // The deferred replies are asked again by a timer of the main loop, not by an idle loop that never sleeps.
  FMinuterieReessai = plateforme::TBoucleEvenements::Principale().ProgrammerMinuterie(
      FParametres.IntervalleReponsesDifferees, [this] { FMinuterieReessai = 0; }, false);
}

void TServeurHttp::AnnulerReessai() {
  if (FMinuterieReessai == 0) return;
  plateforme::TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterieReessai);
  FMinuterieReessai = 0;
}

}  // namespace korvo
