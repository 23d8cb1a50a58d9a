// A connection server on loopback for the tests (its certificate in a temporary folder, a router with a few
// handlers), the main loop run while a client works on another thread, and a raw TLS client (curl for the rest).
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/ServicesApplication.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "http/AiguilleurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/EchangeServeurHttp.h"
#include "http/GestionnaireCompresseursHttp.h"
#include "http/GestionnaireJournauxHttp.h"
#include "http/ServeurConnexionHttp.h"
#include "http/TraitementRequeteHttp.h"
#include "platform/BoucleEvenements.h"

namespace korvo::tests {

// Runs the main loop (the server's idle pump included) until `fait` holds or the delay passes.
// `battement`: a tick so that the wait never blocks past the delay.
inline bool TournerJusqua(const std::function<bool()>& fait, std::chrono::milliseconds delai,
                          std::chrono::milliseconds battement = std::chrono::milliseconds(5)) {
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto fin = std::chrono::steady_clock::now() + delai;
  const auto minuterie = boucle.ProgrammerMinuterie(battement, [] {});
  bool vrai = fait();
  while (!vrai && std::chrono::steady_clock::now() < fin) {
    boucle.GererMessage();
    vrai = fait();
  }
  boucle.AnnulerMinuterie(minuterie);
  return vrai;
}

// Runs `client` on a thread while the main loop turns; answers what it gave.
template <class F>
auto PendantLaBoucle(F client, std::chrono::milliseconds delai = std::chrono::seconds(30)) {
  using R = decltype(client());
  R resultat{};
  std::atomic<bool> fini{false};
  std::thread t([&] {
    resultat = client();
    fini = true;
    plateforme::TBoucleEvenements::Principale().Reveiller();
  });
  // The client's end wakes the loop: no tick of our own, which would make the server's pump run more often.
  TournerJusqua([&] { return fini.load(); }, delai, std::chrono::seconds(1));
  t.join();
  return resultat;
}

// Runs a shell command, answers its standard output.
inline std::string Commande(const std::string& commande) {
  std::string sortie;
  if (FILE* f = ::popen(commande.c_str(), "r")) {
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) sortie.append(tampon, n);
    ::pclose(f);
  }
  return sortie;
}

// A raw TLS client with time-outs (its own context, on the calling thread).
class TClientTlsEssai {
 public:
  explicit TClientTlsEssai(uint16_t port) : FPort(port) { FSsl.set_verify_mode(boost::asio::ssl::verify_none); }
  // False when the connection or the handshake failed.
  bool Connecter(bool tls = true) {
    boost::system::error_code e;
    FFlux.lowest_layer().connect({boost::asio::ip::make_address("127.0.0.1"), FPort}, e);
    if (e || !tls) return !e;
    bool fait = false;
    FFlux.async_handshake(boost::asio::ssl::stream_base::client, [&](auto erreur) {
      e = erreur;
      fait = true;
    });
    Tourner(fait, std::chrono::seconds(10));
    return fait && !e;
  }
  bool Envoyer(const std::string& octets) {
    boost::system::error_code e;
    bool fait = false;
    boost::asio::async_write(FFlux, boost::asio::buffer(octets), [&](auto erreur, size_t) {
      e = erreur;
      fait = true;
    });
    Tourner(fait, std::chrono::seconds(10));
    return fait && !e;
  }
  // Reads until the server closes or the delay passes; true when it closed.
  bool LireJusquaFermeture(std::chrono::milliseconds delai) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    for (;;) {
      const auto reste = std::chrono::ceil<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
      if (reste.count() <= 0) return false;
      size_t n = 0;
      if (!LireUnPeu(reste, n)) return FFerme;
    }
  }
  // Reads until the text holds `motif` (or the delay passes).
  bool LireJusqua(const std::string& motif, std::chrono::milliseconds delai) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (Recu.find(motif) == std::string::npos) {
      const auto reste = std::chrono::ceil<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
      if (reste.count() <= 0) return false;
      size_t n = 0;
      if (!LireUnPeu(reste, n)) return false;
    }
    return true;
  }
  void Fermer() {
    boost::system::error_code e;
    FFlux.lowest_layer().close(e);
  }
  std::string Recu;

 private:
  bool LireUnPeu(std::chrono::milliseconds delai, size_t& n) {
    char tampon[16384];
    boost::system::error_code e;
    bool fait = false;
    auto lecture = [&](auto erreur, size_t lus) {
      e = erreur;
      n = lus;
      fait = true;
    };
    if (FTls)
      FFlux.async_read_some(boost::asio::buffer(tampon), lecture);
    else
      FFlux.next_layer().async_read_some(boost::asio::buffer(tampon), lecture);
    Tourner(fait, delai);
    if (!fait) {
      FFlux.lowest_layer().cancel(e);
      FContexte.restart();
      FContexte.run();
      return false;
    }
    Recu.append(tampon, n);
    if (e) FFerme = true;
    return !e;
  }
  void Tourner(bool& fait, std::chrono::milliseconds delai) {
    FContexte.restart();
    const auto fin = std::chrono::steady_clock::now() + delai;
    for (auto maintenant = std::chrono::steady_clock::now(); !fait && maintenant < fin;
         maintenant = std::chrono::steady_clock::now())
      FContexte.run_for(std::min<std::chrono::steady_clock::duration>(fin - maintenant, std::chrono::milliseconds(20)));
  }

 public:
  bool FTls = true;

 private:
  uint16_t FPort;
  bool FFerme = false;
  boost::asio::io_context FContexte;
  boost::asio::ssl::context FSsl{boost::asio::ssl::context::tls_client};
  boost::asio::ssl::stream<boost::asio::ip::tcp::socket> FFlux{FContexte, FSsl};
};

// A handler from a function.
class TTraitementEssai : public TTraitementRequeteHttp {
 public:
  explicit TTraitementEssai(std::function<void(IConnexionHttp*)> composer) : FComposer(std::move(composer)) {}
  void ComposerReponse(IConnexionHttp* connexion) override { FComposer(connexion); }

 private:
  std::function<void(IConnexionHttp*)> FComposer;
};

inline std::unique_ptr<TStream> FluxDe(const std::string& texte) {
  auto flux = std::make_unique<TMemoryStream>();
  flux->Write(texte.data(), static_cast<int64_t>(texte.size()));
  return flux;
}

class ServeurHttpEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    boucle.SetGestionnaireInactivite([](bool& fini) {
      fini = TServicesApplication::Invoquer(TServicesApplication::TypeGenreService::S_OnIdle) && fini;
    });
    Contexte = TContexteTls::Serveur(Dossier.Chemin());
    Compresseurs.AjouterCompresseur(CreerRef<TZCompresseurHttp>());
    Compresseurs.SetActif(true);
  }
  void TearDown() override {
    Serveur.reset();
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
  }

  // Starts the server on a free port of loopback with the settings; false when it did not listen.
  bool Demarrer(TAiguilleurHttp* aiguilleur, const TParametresServeurHttp& parametres = {},
                TGestionnaireJournauxHttp* journaux = nullptr) {
    Serveur = CreerProprio<TServeurConnexionHttp>("https://127.0.0.1:0/zk/", "Essai/1.0", false, Contexte, aiguilleur,
                                                  &Compresseurs, journaux);
    Serveur->RacineServeur = "/zk";
    Serveur->SetParametres(parametres);
    Serveur->SetServiceActif(true);
    return TournerJusqua([&] { return Serveur->PortEcoute() != 0; }, std::chrono::seconds(10));
  }

  std::string Certificat() const { return (Dossier.Chemin() / kNomFichierCertificatServeur).string(); }
  // curl on the server, its certificate checked (it names 127.0.0.1); the URL's path after the port.
  std::string Curl(const std::string& options, const std::string& chemin) {
    return Commande("curl -s -S --max-time 20 --cacert '" + Certificat() + "' " + options +
                    " 'https://127.0.0.1:" + std::to_string(Serveur->PortEcoute()) + chemin + "' 2>&1");
  }

  DossierTemporaire Dossier;
  std::shared_ptr<TContexteTls> Contexte;
  TGestionnaireCompresseursHttp Compresseurs;
  TProprio<TServeurConnexionHttp> Serveur;
};

}  // namespace korvo::tests
