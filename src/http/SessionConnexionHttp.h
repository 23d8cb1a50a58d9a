// TSessionConnexionHttp: one client connection of the HTTP server on any Beast stream: requests read in turn with
// the bounds of TParametresServeurHttp, each handed to the main thread for its headers phase and its compose phase,
// the body read between them unless the first phase answered, the replies written in order. The host (the listener
// thread, or a test) carries the calls to the phases and back. For .cpp files only (the network layer, tests, fuzz).
#pragma once

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "http/ParametresServeurHttp.h"
#include "http/RequeteHttpBeast.h"
#include "http/ServeurHttp.h"

namespace korvo {

struct TypeParamAppelThreadPrincServeurHttp {
  TypeGenreAppelThreadPrincServeurHttp Genre = TypeGenreAppelThreadPrincServeurHttp::atpVerifierEntetes;
  // Created, used and freed by the main thread only; the listener carries the pointer.
  TEchangeServeurHttp* Echange = nullptr;
  // Listener to main thread: the request's header (phase 1), then its body (phase 2), and the connection's ends.
  TMessageRequeteHttp Requete;
  std::vector<uint8_t> Corps;
  bool CorpsTransmis = false;
  // The header says there is no body, or the whole body came with it (in Corps, within the default limit): the main
  // thread may run both phases in one visit.
  bool SansCorps = false;
  bool CorpsLu = false;
  sockaddr_storage AdresseLocale{};
  socklen_t LongueurLocale = 0;
  sockaddr_storage AdresseDistante{};
  socklen_t LongueurDistante = 0;
  // Main thread to listener: the body limit set by phase 1, whether phase 1 answered, the reply to write.
  uint64_t TailleMaxCorps = 0;
  bool StatutPose = false;
  TMessageReponseHttp Reponse;
  // Resumes the session; the host runs it on the session's context once the main thread has given the call back.
  std::function<void()> Reprise;
};

// The headers every reply carries, whoever made it.
inline void AjouterEntetesSecuriteHttp(TMessageReponseHttp& aReponse) {
  namespace http = boost::beast::http;
  aReponse.set(http::field::strict_transport_security, "max-age=31536000");
  aReponse.set("X-Content-Type-Options", "nosniff");
  aReponse.set("X-Frame-Options", "DENY");
  aReponse.set("Referrer-Policy", "no-referrer");
}

// A reply the listener makes itself (bounds, overload): a status, its text as body, the connection closed.
inline TMessageReponseHttp ReponseListenerHttp(unsigned aStatut, std::string_view aTexte, const std::string& aServeur) {
  namespace http = boost::beast::http;
  TMessageReponseHttp reponse(static_cast<http::status>(aStatut), 11);
  if (!aServeur.empty()) reponse.set(http::field::server, aServeur);
  reponse.set(http::field::content_type, "text/plain");
  reponse.body().assign(aTexte.begin(), aTexte.end());
  reponse.prepare_payload();
  reponse.keep_alive(false);
  AjouterEntetesSecuriteHttp(reponse);
  return reponse;
}

// What a session needs from its owner; called on the session's context only.
class IHoteSessionHttp {
 public:
  virtual const TParametresServeurHttp& ParametresSession() const = 0;
  virtual const std::string& NomServeurSession() const = 0;
  // Whether the target is served here (the prefix's root).
  virtual bool CibleAcceptee(std::string_view aCible) const = 0;
  // Hands the call to the main thread. A new request (phase 1) is refused, false, when too many wait already.
  virtual bool Soumettre(const TypePtrParamAppelThreadPrincServeurHttp& aAppel, bool aNouvelle) = 0;
  // The main thread gave a call back.
  virtual void Repris() = 0;
  // The call is over (replied or dropped): its exchange can go.
  virtual void Terminer(const TypePtrParamAppelThreadPrincServeurHttp& aAppel) = 0;
  virtual bool EnArret() const = 0;
  // Whether Tracer keeps anything: when not, callers build no text.
  virtual bool TracesActives() const = 0;
  virtual void Tracer(const std::string& aTexte) = 0;
  virtual void CompterOctets(size_t aNombre) = 0;

 protected:
  ~IHoteSessionHttp() = default;
};

namespace detail {
inline bool EgalSansCasseHttp(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
}  // namespace detail

template <class TFlux>
class TSessionConnexionHttp : public std::enable_shared_from_this<TSessionConnexionHttp<TFlux>> {
 public:
  using TFermeture = std::function<void(TFlux&)>;
  using TFermetureEnDouceur = std::function<void(TFlux&, std::function<void()>)>;

  // aFermer closes the stream at once (time-out, stop, end); aFermerEnDouceur ends it after a reply that left bytes
  // unread, so that the client reads the reply before the connection goes, then calls its continuation. aSurFin is
  // called once when the session is over.
  TSessionConnexionHttp(TFlux aFlux, IHoteSessionHttp& aHote, TFermeture aFermer, TFermetureEnDouceur aFermerEnDouceur,
                        std::function<void(TSessionConnexionHttp*)> aSurFin)
      : FFlux(std::move(aFlux)),
        FHote(aHote),
        FFermer(std::move(aFermer)),
        FFermerEnDouceur(std::move(aFermerEnDouceur)),
        FSurFin(std::move(aSurFin)),
        FChien(FFlux.get_executor()) {}

  TFlux& Flux() { return FFlux; }
  void SetAdresses(const sockaddr* aLocale, socklen_t aLongueurLocale, const sockaddr* aDistante,
                   socklen_t aLongueurDistante) {
    FLongueurLocale = std::min<socklen_t>(aLongueurLocale, sizeof FLocale);
    std::memcpy(&FLocale, aLocale, FLongueurLocale);
    FLongueurDistante = std::min<socklen_t>(aLongueurDistante, sizeof FDistante);
    std::memcpy(&FDistante, aDistante, FLongueurDistante);
  }

  // A time-out for the next operations; the connection is closed when it passes.
  void Armer(std::chrono::milliseconds aDelai) {
    FChien.expires_after(aDelai);
    FChien.async_wait([faible = this->weak_from_this()](const boost::system::error_code& erreur) {
      if (erreur) return;
      if (auto soi = faible.lock()) {
        soi->FExpiree = true;
        soi->FFermer(soi->FFlux);
      }
    });
  }
  void Desarmer() { FChien.cancel(); }

  // Serves requests until the connection ends (after the handshake, for a secure stream).
  void Demarrer() { LireSuivante(); }

  // Closes the connection and leaves any wait (stop of the server).
  void Interrompre() {
    FInterrompue = true;
    FFermer(FFlux);
    // Waiting for the main thread, nothing else would end the session.
    if (FEnPhase) Finir();
  }

  // Ends the session: the stream closed, the owner told (once).
  void Finir() {
    if (FFinie) return;
    FFinie = true;
    auto garde = this->shared_from_this();
    Desarmer();
    FFermer(FFlux);
    if (FSurFin) FSurFin(this);
  }

 private:
  using TSoi = std::shared_ptr<TSessionConnexionHttp>;

  void LireSuivante() {
    if (FInterrompue) return Finir();
    if (FTampon.size() != 0) return LireEntete();
    // Waiting for the next request: the idle time-out until its first byte.
    Armer(FHote.ParametresSession().DelaiInactivite);
    FFlux.async_read_some(FTampon.prepare(16384), [soi = Soi()](const boost::system::error_code& erreur, size_t n) {
      soi->FTampon.commit(n);
      soi->FHote.CompterOctets(n);
      if (erreur) return soi->Finir();
      soi->LireEntete();
    });
  }

  void LireEntete() {
    const TParametresServeurHttp& parametres = FHote.ParametresSession();
    FParseur.emplace();
    FParseur->header_limit(static_cast<std::uint32_t>(std::min<size_t>(parametres.TailleMaxEntetes, UINT32_MAX)));
    FParseur->body_limit(boost::none);
    Armer(parametres.DelaiEntetes);
    const size_t avant = FTampon.size();
    boost::beast::http::async_read_header(FFlux, FTampon, *FParseur,
                                          [soi = Soi(), avant](const boost::system::error_code& erreur, size_t n) {
                                            soi->Compter(avant, n);
                                            soi->SurEntete(erreur);
                                          });
  }

  // Bytes taken from the stream by a read: what the buffer gained plus what the parser consumed.
  void Compter(size_t aAvant, size_t aConsommes) {
    const size_t apres = FTampon.size() + aConsommes;
    if (apres > aAvant) FHote.CompterOctets(apres - aAvant);
  }

  void SurEntete(const boost::system::error_code& erreur) {
    namespace http = boost::beast::http;
    if (erreur) {
      if (FInterrompue || FExpiree) return Finir();
      if (erreur == http::error::header_limit) return RepondreEtFermer(431, "431 Request Header Fields Too Large");
      if (erreur == http::error::bad_content_length) return RepondreEtFermer(403, "403 Forbidden");
      if (erreur.category() == http::make_error_code(http::error::bad_target).category() &&
          erreur != http::error::end_of_stream && erreur != http::error::partial_message)
        return RepondreEtFermer(400, "400 Bad Request");
      return Finir();
    }
    const auto& entete = FParseur->get().base();
    if (static_cast<size_t>(std::distance(entete.begin(), entete.end())) >
        FHote.ParametresSession().NombreMaxChampsEntete)
      return RepondreEtFermer(431, "431 Request Header Fields Too Large");
    if (!FHote.CibleAcceptee(entete.target())) return RepondreEtFermer(404, "404 Not Found");

    FAppel = std::make_shared<TypeParamAppelThreadPrincServeurHttp>();
    static_cast<http::request_header<>&>(FAppel->Requete) = entete;
    std::memcpy(&FAppel->AdresseLocale, &FLocale, sizeof FLocale);
    FAppel->LongueurLocale = FLongueurLocale;
    std::memcpy(&FAppel->AdresseDistante, &FDistante, sizeof FDistante);
    FAppel->LongueurDistante = FLongueurDistante;
    FAppel->TailleMaxCorps = FHote.ParametresSession().TailleMaxCorpsParDefaut;
    FAppel->SansCorps = FParseur->is_done();
    FCorpsNonLu = false;
    if (!FAppel->SansCorps && !LireCorpsRecu()) {
      FAppel.reset();
      return Finir();
    }
    Phase(true, [](TSessionConnexionHttp& soi, bool acceptee) { soi.SurPhase1(acceptee); });
  }

  void SurPhase1(bool aAcceptee) {
    namespace http = boost::beast::http;
    namespace asio = boost::asio;
    if (!aAcceptee) {
      FAppel.reset();
      if (FHote.TracesActives()) FHote.Tracer("Requête refusée : trop de requêtes en attente");
      return RepondreEtFermer(503, "503 Service Unavailable");
    }
    // Both phases ran: the reply is ready.
    if (FAppel->Genre == TypeGenreAppelThreadPrincServeurHttp::atpTraiterRequete) return Ecrire();
    if (FAppel->StatutPose) {
      // Answered without its body: the bytes left on the line cannot be told from a next request.
      FCorpsNonLu = !FParseur->is_done();
      return Ecrire();
    }
    const auto longueur = FParseur->content_length();
    if (longueur && *longueur > FAppel->TailleMaxCorps) {
      FHote.Terminer(std::exchange(FAppel, nullptr));
      return RepondreEtFermer(403, "403 Forbidden");
    }
    if (FParseur->is_done()) return Phase2();
    if (FParseur->get().version() >= 11 &&
        detail::EgalSansCasseHttp(FParseur->get()[http::field::expect], "100-continue")) {
      // Only now that the headers phase accepted the request does the client send its body.
      static constexpr std::string_view kContinuer = "HTTP/1.1 100 Continue\r\n\r\n";
      Armer(FHote.ParametresSession().DelaiEcriture);
      asio::async_write(FFlux, asio::buffer(kContinuer.data(), kContinuer.size()),
                        [soi = Soi()](const boost::system::error_code& erreur, size_t) {
                          if (erreur) {
                            soi->FHote.Terminer(std::exchange(soi->FAppel, nullptr));
                            return soi->Finir();
                          }
                          soi->LireCorps();
                        });
      return;
    }
    LireCorps();
  }

  // A body already whole in the buffer (a small POST sent with its header), no 100-continue asked and within the
  // default limit, is parsed now and goes with the header. False when the parser refuses it.
  bool LireCorpsRecu() {
    const auto longueur = FParseur->content_length();
    const uint64_t limite = FHote.ParametresSession().TailleMaxCorpsParDefaut;
    if (!longueur || *longueur > limite || FTampon.size() < *longueur || FParseur->get().version() < 11 ||
        FParseur->get().count(boost::beast::http::field::expect) != 0)
      return true;
    FParseur->body_limit(limite);
    boost::system::error_code erreur;
    for (size_t pris = 1; pris != 0 && !erreur && !FParseur->is_done();) {
      pris = FParseur->put(FTampon.data(), erreur);
      FTampon.consume(pris);
    }
    // Not all there after all: read on as usual.
    if (erreur == boost::beast::http::error::need_more) erreur = {};
    if (erreur) return false;
    if (FParseur->is_done()) {
      FAppel->Corps = std::move(FParseur->get().body());
      FAppel->CorpsLu = true;
      if (FHote.TracesActives()) FHote.Tracer("Requête entrante - Corps reçu");
    }
    return true;
  }

  void LireCorps() {
    FParseur->body_limit(FAppel->TailleMaxCorps);
    Armer(FHote.ParametresSession().DelaiCorps);
    const size_t avant = FTampon.size();
    boost::beast::http::async_read(FFlux, FTampon, *FParseur,
                                   [soi = Soi(), avant](const boost::system::error_code& erreur, size_t n) {
                                     soi->Compter(avant, n);
                                     soi->SurCorps(erreur);
                                   });
  }

  void SurCorps(const boost::system::error_code& erreur) {
    if (erreur) {
      // A body beyond the limit is refused; any other failure drops the request without a reply.
      FHote.Terminer(std::exchange(FAppel, nullptr));
      if (erreur == boost::beast::http::error::body_limit && !FInterrompue && !FExpiree)
        return RepondreEtFermer(403, "403 Forbidden");
      if (FHote.TracesActives()) FHote.Tracer("Requête entrante - Erreur non gérée : " + erreur.message());
      return Finir();
    }
    if (FHote.TracesActives()) FHote.Tracer("Requête entrante - Corps reçu");
    Phase2();
  }

  void Phase2() {
    if (!FAppel->CorpsLu) FAppel->Corps = std::move(FParseur->get().body());
    FAppel->Genre = TypeGenreAppelThreadPrincServeurHttp::atpTraiterRequete;
    Phase(false, [](TSessionConnexionHttp& soi, bool) {
      if (soi.FHote.TracesActives()) soi.FHote.Tracer("Réponse prête à être envoyée");
      soi.Ecrire();
    });
  }

  void Ecrire() {
    namespace http = boost::beast::http;
    namespace asio = boost::asio;
    if (FCorpsNonLu || FHote.EnArret()) FAppel->Reponse.keep_alive(false);
    Armer(FHote.ParametresSession().DelaiEcriture);
    const TMessageReponseHttp& reponse = FAppel->Reponse;
    auto suite = [soi = Soi()](const boost::system::error_code& erreur, size_t n) { soi->SurEcrit(erreur, n); };
    if (reponse.chunked()) return http::async_write(FFlux, FAppel->Reponse, std::move(suite));
    // The status line and headers, then as much of the body as fills a TLS record, in one buffer: written apart, the
    // headers of every reply went out as a record and a send of their own.
    FSortie.clear();
    http::response_serializer<http::string_body> serialiseur(reponse);
    serialiseur.split(true);
    boost::system::error_code erreur;
    while (!erreur && !serialiseur.is_header_done())
      serialiseur.next(erreur, [this, &serialiseur](boost::system::error_code&, const auto& tampons) {
        for (const asio::const_buffer tampon : boost::beast::buffers_range_ref(tampons))
          FSortie.append(static_cast<const char*>(tampon.data()), tampon.size());
        serialiseur.consume(asio::buffer_size(tampons));
      });
    if (erreur) return http::async_write(FFlux, FAppel->Reponse, std::move(suite));
    const std::string& corps = reponse.body();
    const size_t debut = FSortie.size() < kOctetsEnregistrementTls
                             ? std::min(corps.size(), kOctetsEnregistrementTls - FSortie.size())
                             : 0;
    FSortie.append(corps, 0, debut);
    const std::array<asio::const_buffer, 2> tampons{asio::buffer(FSortie),
                                                    asio::buffer(corps.data() + debut, corps.size() - debut)};
    asio::async_write(FFlux, tampons, std::move(suite));
  }

  void SurEcrit(const boost::system::error_code& erreur, size_t aEnvoyes) {
    const bool garder = !erreur && FAppel->Reponse.keep_alive();
    if (FHote.TracesActives()) {
      if (erreur)
        FHote.Tracer("La réponse n'a pas été envoyée : " + erreur.message());
      else
        FHote.Tracer("Réponse envoyée (" + std::to_string(aEnvoyes) + " octets)");
    }
    FHote.Terminer(std::exchange(FAppel, nullptr));
    if (garder) return LireSuivante();
    if (!erreur && FCorpsNonLu) return FermerEnDouceur();
    Finir();
  }

  // Hands the call to the main thread; aSuite runs when it comes back (false: refused, too many waiting).
  void Phase(bool aNouvelle, void (*aSuite)(TSessionConnexionHttp&, bool)) {
    // No time-out while the main thread has the request.
    Desarmer();
    FSuitePhase = aSuite;
    FAppel->Reprise = [faible = this->weak_from_this()]() {
      if (auto soi = faible.lock()) soi->Reprendre();
    };
    FEnPhase = true;
    // Held by the host's queue from here: a session interrupted meanwhile never reads it again.
    if (!FHote.Soumettre(FAppel, aNouvelle)) {
      FEnPhase = false;
      FAppel->Reprise = nullptr;
      if (FInterrompue) return Finir();
      aSuite(*this, false);
    }
  }

  void Reprendre() {
    FHote.Repris();
    if (!FEnPhase || FFinie) return;
    FEnPhase = false;
    auto garde = Soi();
    if (FInterrompue) return Finir();
    FSuitePhase(*this, true);
  }

  void RepondreEtFermer(unsigned aStatut, std::string_view aTexte) {
    FReponseListener = ReponseListenerHttp(aStatut, aTexte, FHote.NomServeurSession());
    Armer(FHote.ParametresSession().DelaiEcriture);
    boost::beast::http::async_write(FFlux, FReponseListener,
                                    [soi = Soi()](const boost::system::error_code& erreur, size_t) {
                                      if (erreur) return soi->Finir();
                                      soi->FermerEnDouceur();
                                    });
  }

  void FermerEnDouceur() {
    if (!FFermerEnDouceur || FInterrompue) return Finir();
    Armer(std::chrono::milliseconds(2000));
    FFermerEnDouceur(FFlux, [soi = Soi()] { soi->Finir(); });
  }

  TSoi Soi() { return this->shared_from_this(); }

  TFlux FFlux;
  IHoteSessionHttp& FHote;
  TFermeture FFermer;
  TFermetureEnDouceur FFermerEnDouceur;
  std::function<void(TSessionConnexionHttp*)> FSurFin;
  boost::asio::steady_timer FChien;
  boost::beast::flat_buffer FTampon;
  std::optional<boost::beast::http::request_parser<boost::beast::http::vector_body<uint8_t>>> FParseur;
  TypePtrParamAppelThreadPrincServeurHttp FAppel;
  void (*FSuitePhase)(TSessionConnexionHttp&, bool) = nullptr;
  TMessageReponseHttp FReponseListener;
  // The most a TLS record carries.
  static constexpr size_t kOctetsEnregistrementTls = 16384;
  // The reply's head being written, kept from one reply to the next.
  std::string FSortie;
  sockaddr_storage FLocale{};
  socklen_t FLongueurLocale = 0;
  sockaddr_storage FDistante{};
  socklen_t FLongueurDistante = 0;
  bool FCorpsNonLu = false;
  bool FEnPhase = false;
  bool FInterrompue = false;
  bool FExpiree = false;
  bool FFinie = false;
};

}  // namespace korvo
