#include "Librairies/ReseauKorvo/LienTcp.h"

#include <algorithm>
#include <deque>

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <deque>
#include <optional>

#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/TramesEnPlace.h"
#include "platform/BoucleEvenements.h"

namespace korvo {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {
// The read buffer grows while reads fill it and goes back to its small size when the link is idle.
constexpr size_t kLecturePetite = 4096;
constexpr size_t kLectureGrande = 65536;
// Output buffers above this size are given back once written.
constexpr size_t kSortieConservee = 65536;
constexpr size_t kTailleMaxFileParDefaut = size_t{256} << 20;
constexpr size_t kSeuilLectureParDefaut = size_t{4} << 20;
}  // namespace

struct TLienTcp::TImpl {
  TImpl(int descripteur, std::shared_ptr<TContexteTls> tls, bool serveur, TRappels rappels)
      : Tls(std::move(tls)), Serveur(serveur), Rappels(std::move(rappels)) {
    asio::io_context& contexte = plateforme::TBoucleEvenements::Principale().Contexte();
    tcp::socket socket(contexte, tcp::v4(), descripteur);
    error_code ignoree;
    socket.set_option(tcp::no_delay(true), ignoree);
    const tcp::endpoint distant = socket.remote_endpoint(ignoree);
    if (!ignoree && distant.address().is_v4()) {
      Adresse = distant.address().to_v4().to_uint();
      Port = distant.port();
    }
    if (Tls)
      FluxTls.emplace(std::move(socket), Tls->Natif());
    else
      Socket.emplace(std::move(socket));
    Creation = DerniereTrame = DernierEnvoi = DernierOctet = THorloge::now();
  }

  tcp::socket& Couche() { return FluxTls ? FluxTls->next_layer() : *Socket; }

  void Lire(const std::shared_ptr<TLienTcp>& soi) {
    if (Ferme) return;
    if (Lecture.size() < TailleLecture) Lecture.resize(TailleLecture);
    const size_t taille = DebitLecture > 0 ? std::min(TailleLecture, DebitLecture) : TailleLecture;
    auto suite = [this, soi](const error_code& erreur, size_t n) { SurLecture(soi, erreur, n); };
    if (FluxTls)
      FluxTls->async_read_some(asio::buffer(Lecture.data(), taille), std::move(suite));
    else
      Socket->async_read_some(asio::buffer(Lecture.data(), taille), std::move(suite));
  }

  // The next read: at once, or when a limited rate allows the `n` bytes just read.
  void LireApres(const std::shared_ptr<TLienTcp>& soi, size_t n) {
    if (DebitLecture == 0) {
      Lire(soi);
      return;
    }
    if (!Pause) Pause.emplace(plateforme::TBoucleEvenements::Principale().Contexte());
    Pause->expires_after(std::chrono::microseconds(static_cast<int64_t>(n * 1'000'000 / DebitLecture)));
    Pause->async_wait([this, soi](const error_code& erreur) {
      if (!erreur) Lire(soi);
    });
  }

  void SurLecture(const std::shared_ptr<TLienTcp>& soi, const error_code& erreur, size_t n) {
    if (Ferme) return;
    if (erreur) {
      const bool fin = erreur == asio::error::eof || erreur == asio::ssl::error::stream_truncated ||
                       erreur == asio::error::connection_reset;
      Terminer(soi,
               fin ? FL_FinDistante
                   : (erreur.category() == asio::error::get_ssl_category() ? FL_ErreurTls : FL_ErreurSocket),
               erreur.value(), erreur.message());
      return;
    }
    DernierOctet = THorloge::now();
    const bool dejaDansUneTrame = Decoupeur.DansUneTrame();
    bool trameFinie = false;
    const TypeErreurTrame erreurTrame =
        Decoupeur.Ajouter({Lecture.data(), n}, [this, &trameFinie](std::span<const uint8_t> charge) {
          DerniereTrame = THorloge::now();
          trameFinie = true;
          return Rappels.SurTrame(charge) && !Ferme;
        });
    if (Ferme) return;
    // A frame begun by these bytes (not the one already in progress).
    if (Decoupeur.DansUneTrame() && (!dejaDansUneTrame || trameFinie)) DebutTrame = THorloge::now();
    if (erreurTrame != ETR_Aucune) {
      Terminer(soi, FL_MauvaisFormat, erreurTrame, TexteErreurTrame(erreurTrame));
      return;
    }
    if (n == TailleLecture && TailleLecture < kLectureGrande) {
      TailleLecture *= 2;
    } else if (n < kLecturePetite && TailleLecture > kLecturePetite && !Decoupeur.DansUneTrame()) {
      TailleLecture = kLecturePetite;
      std::vector<uint8_t>(kLecturePetite).swap(Lecture);
    }
    if (OctetsEnAttente + OctetsEnCours > SeuilLecture) {
      LectureSuspendue = true;  // resumed by the write that drains the queue
      return;
    }
    LireApres(soi, n);
  }

  void Ecrire(const std::shared_ptr<TLienTcp>& soi) {
    if (Ecriture || !Securise || Ferme || EnAttente.empty()) return;
    // Everything waiting leaves in one write: the connection's own bytes and the shared frames, in order.
    EnCours.assign(std::make_move_iterator(EnAttente.begin()), std::make_move_iterator(EnAttente.end()));
    EnAttente.clear();
    OctetsEnCours = OctetsEnAttente;
    OctetsEnAttente = 0;
    Tampons.clear();
    for (const TSegment& segment : EnCours) Tampons.push_back(asio::buffer(segment.Donnees(), segment.Taille()));
    Ecriture = true;
    auto suite = [this, soi](const error_code& erreur, size_t) {
      Ecriture = false;
      if (Ferme) return;
      if (erreur) {
        Terminer(soi, FL_ErreurSocket, erreur.value(), erreur.message());
        return;
      }
      DernierEnvoi = THorloge::now();
      // A small own buffer is kept for the next bytes; shared frames are released.
      for (TSegment& segment : EnCours)
        if (!segment.Partage && segment.Propre.capacity() <= kSortieConservee &&
            segment.Propre.capacity() > Reserve.capacity()) {
          segment.Propre.clear();
          Reserve.swap(segment.Propre);
        }
      EnCours.clear();
      OctetsEnCours = 0;
      if (LectureSuspendue && OctetsEnAttente <= SeuilLecture / 2) {
        LectureSuspendue = false;
        Lire(soi);
      }
      if (!EnAttente.empty())
        Ecrire(soi);
      else if (FermerApresEnvoi)
        Terminer(soi, FinDemandee, CodeDemande, DetailDemande);
    };
    if (FluxTls)
      asio::async_write(*FluxTls, Tampons, std::move(suite));
    else
      asio::async_write(*Socket, Tampons, std::move(suite));
  }

  // The connection's own bytes (a frame made of them when `trame`), after what waits.
  void Ajouter(const std::shared_ptr<TLienTcp>& soi, std::span<const uint8_t> octets, bool trame) {
    Ajouter(soi, [&](std::vector<uint8_t>& propre) {
      if (trame)
        AjouterTrame(propre, octets, SeuilCompression);
      else
        propre.insert(propre.end(), octets.begin(), octets.end());
    });
  }

  // The bytes that `ecrire` appends to the connection's own, after what waits.
  template <class F>
  void Ajouter(const std::shared_ptr<TLienTcp>& soi, const F& ecrire) {
    if (Ferme || FermerApresEnvoi) return;
    if (EnAttente.empty() || EnAttente.back().Partage) {
      EnAttente.emplace_back();
      EnAttente.back().Propre.swap(Reserve);
    }
    std::vector<uint8_t>& propre = EnAttente.back().Propre;
    const size_t avant = propre.size();
    ecrire(propre);
    OctetsEnAttente += propre.size() - avant;
    if (OctetsEnAttente + OctetsEnCours > TailleMaxFile) {
      OctetsEnAttente -= propre.size() - avant;
      propre.resize(avant);
      Terminer(soi, FL_FileSaturee, 0, "file d'envoi saturée");
      return;
    }
    Ecrire(soi);
  }

  // Bytes shared with other links (a broadcast frame): queued without a copy.
  void AjouterPartage(const std::shared_ptr<TLienTcp>& soi, std::shared_ptr<const std::vector<uint8_t>> octets) {
    if (Ferme || FermerApresEnvoi || !octets || octets->empty()) return;
    if (OctetsEnAttente + OctetsEnCours + octets->size() > TailleMaxFile) {
      Terminer(soi, FL_FileSaturee, 0, "file d'envoi saturée");
      return;
    }
    OctetsEnAttente += octets->size();
    EnAttente.push_back({std::move(octets), {}});
    Ecrire(soi);
  }

  void Terminer(const std::shared_ptr<TLienTcp>& soi, TypeFinLien fin, int32_t code, const std::string& detail) {
    if (Ferme) return;
    Ferme = true;
    error_code ignoree;
    Couche().shutdown(tcp::socket::shutdown_both, ignoree);
    Couche().close(ignoree);
    if (Pause) Pause->cancel();
    EnAttente.clear();
    OctetsEnAttente = 0;
    std::vector<uint8_t>().swap(Lecture);
    auto surFin = std::move(Rappels.SurFin);
    Rappels.SurTrame = nullptr;
    Rappels.SurSecurise = nullptr;
    if (!surFin) return;
    // Deferred: the owner may drop the link from its tables without re-entering the caller.
    asio::post(plateforme::TBoucleEvenements::Principale().Contexte(),
               [soi, surFin = std::move(surFin), fin, code, detail] { surFin(fin, code, detail); });
  }

  std::shared_ptr<TContexteTls> Tls;
  bool Serveur;
  TRappels Rappels;
  std::optional<asio::ssl::stream<tcp::socket>> FluxTls;
  std::optional<tcp::socket> Socket;
  TDecoupeurTrames Decoupeur;
  std::vector<uint8_t> Lecture;
  size_t TailleLecture = kLecturePetite;
  // Bytes per second read at most (0: as fast as they come), and the wait between reads it imposes.
  size_t DebitLecture = 0;
  std::optional<asio::steady_timer> Pause;
  // The output queue: the connection's own bytes, coalesced, between the shared frames.
  struct TSegment {
    std::shared_ptr<const std::vector<uint8_t>> Partage;
    std::vector<uint8_t> Propre;
    const uint8_t* Donnees() const { return Partage ? Partage->data() : Propre.data(); }
    size_t Taille() const { return Partage ? Partage->size() : Propre.size(); }
  };
  std::deque<TSegment> EnAttente;
  std::vector<TSegment> EnCours;
  std::vector<asio::const_buffer> Tampons;
  std::vector<uint8_t> Reserve;
  size_t OctetsEnAttente = 0, OctetsEnCours = 0;
  size_t TailleMaxFile = kTailleMaxFileParDefaut;
  size_t SeuilCompression = kSeuilCompressionTrame;
  size_t SeuilLecture = kSeuilLectureParDefaut;
  bool LectureSuspendue = false;
  bool Ecriture = false, Securise = false, Ferme = false, FermerApresEnvoi = false;
  TypeFinLien FinDemandee = FL_Fermeture;
  int32_t CodeDemande = 0;
  std::string DetailDemande;
  THorloge::time_point Creation, DerniereTrame, DernierEnvoi, DebutTrame, DernierOctet;
  uint32_t Adresse = 0;
  uint16_t Port = 0;
};

TLienTcp::TLienTcp(std::unique_ptr<TImpl> impl) : FImpl(std::move(impl)) {}

TLienTcp::~TLienTcp() {
  if (!FImpl->Ferme) {
    error_code ignoree;
    FImpl->Couche().close(ignoree);
  }
}

std::shared_ptr<TLienTcp> TLienTcp::Creer(int descripteur, std::shared_ptr<TContexteTls> tls, bool cote_serveur,
                                          TRappels rappels, const std::string& hoteVerifie) {
  auto impl = std::make_unique<TImpl>(descripteur, std::move(tls), cote_serveur, std::move(rappels));
  if (impl->FluxTls && !cote_serveur && !hoteVerifie.empty()) {
    SSL_set_tlsext_host_name(impl->FluxTls->native_handle(), hoteVerifie.c_str());
    if (!impl->Tls->EstEpingle()) impl->FluxTls->set_verify_callback(asio::ssl::host_name_verification(hoteVerifie));
  }
  return std::shared_ptr<TLienTcp>(new TLienTcp(std::move(impl)));
}

void TLienTcp::Demarrer() {
  auto soi = shared_from_this();
  TImpl& impl = *FImpl;
  if (!impl.FluxTls) {
    impl.Securise = true;
    if (impl.Rappels.SurSecurise) impl.Rappels.SurSecurise();
    impl.Lire(soi);
    impl.Ecrire(soi);
    return;
  }
  impl.FluxTls->async_handshake(impl.Serveur ? asio::ssl::stream_base::server : asio::ssl::stream_base::client,
                                [&impl, soi](const error_code& erreur) {
                                  if (impl.Ferme) return;
                                  if (erreur) {
                                    impl.Terminer(soi, erreur == asio::error::eof ? FL_FinDistante : FL_ErreurTls,
                                                  erreur.value(), erreur.message());
                                    return;
                                  }
                                  impl.Securise = true;
                                  if (impl.Rappels.SurSecurise) impl.Rappels.SurSecurise();
                                  impl.Lire(soi);
                                  impl.Ecrire(soi);
                                });
}

void TLienTcp::Envoyer(std::span<const uint8_t> charge) { FImpl->Ajouter(shared_from_this(), charge, true); }

void TLienTcp::EnvoyerEnregistrement(const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
  FImpl->Ajouter(shared_from_this(), [&](std::vector<uint8_t>& propre) {
    AjouterTrameEnregistrement(propre, entete, corps, FImpl->SeuilCompression);
  });
}

void TLienTcp::EnvoyerOctets(std::span<const uint8_t> octets) { FImpl->Ajouter(shared_from_this(), octets, false); }

void TLienTcp::EnvoyerPartage(std::shared_ptr<const std::vector<uint8_t>> octets) {
  FImpl->AjouterPartage(shared_from_this(), std::move(octets));
}

void TLienTcp::Fermer(TypeFinLien fin, bool apresEnvoi, int32_t code, const std::string& detail) {
  TImpl& impl = *FImpl;
  if (impl.Ferme || impl.FermerApresEnvoi) return;
  if (apresEnvoi && impl.Securise && (impl.Ecriture || !impl.EnAttente.empty())) {
    impl.FermerApresEnvoi = true;
    impl.FinDemandee = fin;
    impl.CodeDemande = code;
    impl.DetailDemande = detail;
    return;
  }
  impl.Terminer(shared_from_this(), fin, code, detail);
}

void TLienTcp::SetTailleMaxTrame(uint32_t taille) { FImpl->Decoupeur.SetTailleMax(taille); }
void TLienTcp::SetTailleMaxFile(size_t taille) { FImpl->TailleMaxFile = taille; }
void TLienTcp::SetSeuilCompression(size_t seuil) { FImpl->SeuilCompression = seuil; }

void TLienTcp::SetSeuilLecture(size_t taille) { FImpl->SeuilLecture = taille; }
void TLienTcp::SetDebitLecture(size_t octetsParSeconde) { FImpl->DebitLecture = octetsParSeconde; }

bool TLienTcp::LectureSuspendue() const { return FImpl->LectureSuspendue; }
void TLienTcp::SetMaintienSysteme(bool actif) {
  error_code ignoree;
  FImpl->Couche().set_option(asio::socket_base::keep_alive(actif), ignoree);
}

bool TLienTcp::EstSecurise() const { return FImpl->Securise; }
bool TLienTcp::EstFerme() const { return FImpl->Ferme; }
bool TLienTcp::DansUneTrame() const { return FImpl->Decoupeur.DansUneTrame(); }
size_t TLienTcp::OctetsEnFile() const { return FImpl->OctetsEnAttente + FImpl->OctetsEnCours; }
TLienTcp::THorloge::time_point TLienTcp::Creation() const { return FImpl->Creation; }
TLienTcp::THorloge::time_point TLienTcp::DerniereTrame() const { return FImpl->DerniereTrame; }
TLienTcp::THorloge::time_point TLienTcp::DebutTrame() const { return FImpl->DebutTrame; }
TLienTcp::THorloge::time_point TLienTcp::DernierEnvoi() const { return FImpl->DernierEnvoi; }
size_t TLienTcp::OctetsTrameEnCours() const { return FImpl->Decoupeur.OctetsTrameEnCours(); }
TLienTcp::THorloge::time_point TLienTcp::DernierOctet() const { return FImpl->DernierOctet; }
uint32_t TLienTcp::AdresseDistante() const { return FImpl->Adresse; }
uint16_t TLienTcp::PortDistant() const { return FImpl->Port; }

}  // namespace korvo
