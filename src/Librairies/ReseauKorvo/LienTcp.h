// TLienTcp: one TCP link of a server or a client on the main loop, secured by TLS 1.3 (or plain on loopback
// when its owner allows it): handshake, frames cut from the received bytes with memory bounded by what arrived,
// frames written from an output queue of bounded size, reading suspended while that queue is above its high-water mark.
// Main thread only; the owner keeps the link by a shared pointer and learns of its end through one deferred call.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"
#include "Librairies/ReseauKorvo/Trames.h"

namespace korvo {

class TContexteTls;

// Why a link ended.
enum TypeFinLien : uint8_t {
  FL_Fermeture,      // closed by its owner
  FL_FinDistante,    // the other side closed
  FL_ErreurSocket,   // reading or writing failed
  FL_ErreurTls,      // the handshake or a record failed (certificate refused, not TLS)
  FL_MauvaisFormat,  // a frame or record was malformed
  FL_FileSaturee,    // the other side does not read: the output queue passed its limit
  FL_Delai,          // handshake, silence or a frame in progress past its limit
};

class TLienTcp : public std::enable_shared_from_this<TLienTcp> {
 public:
  using THorloge = std::chrono::steady_clock;
  struct TRappels {
    // The link is secured (right away for a plain link).
    std::function<void()> SurSecurise;
    // One frame's payload; answers false to stop reading (the link is being closed).
    std::function<bool(std::span<const uint8_t> charge)> SurTrame;
    // Called once, from the loop, after the link is closed; the code is errno or the TLS reason, 0 when none.
    std::function<void(TypeFinLien fin, int32_t code, const std::string& detail)> SurFin;
  };

  // Takes the connected socket `descripteur`. Without a TLS context the link is plain. A client that checks its
  // server's host name gives it in `hoteVerifie`.
  static std::shared_ptr<TLienTcp> Creer(int descripteur, std::shared_ptr<TContexteTls> tls, bool cote_serveur,
                                         TRappels rappels, const std::string& hoteVerifie = {});
  ~TLienTcp();
  TLienTcp(const TLienTcp&) = delete;
  TLienTcp& operator=(const TLienTcp&) = delete;

  // Starts the handshake, then reading.
  void Demarrer();
  // Queues the frame of a payload; drops the link (FL_FileSaturee) when the queue passes its limit.
  void Envoyer(std::span<const uint8_t> charge);
  // Queues the frame of a record, made in the queue (the bytes of Envoyer over EcrireEnregistrement).
  void EnvoyerEnregistrement(const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps);
  // Queues bytes as they are (raw frames of tools and tests).
  void EnvoyerOctets(std::span<const uint8_t> octets);
  // Queues bytes shared with other links without copying them (a broadcast frame made once); held until written.
  void EnvoyerPartage(std::shared_ptr<const std::vector<uint8_t>> octets);
  // Closes now, or once the queue is written when `apresEnvoi`.
  void Fermer(TypeFinLien fin = FL_Fermeture, bool apresEnvoi = false, int32_t code = 0,
              const std::string& detail = {});

  void SetTailleMaxTrame(uint32_t taille);
  void SetTailleMaxFile(size_t taille);
  // The frames sent by Envoyer: payloads longer than this go compressed (kSeuilCompressionTrame by default).
  void SetSeuilCompression(size_t seuil);
  // Backpressure: while more than this many bytes wait in the output queue, the link reads nothing (the other side
  // is not reading its answers); reading resumes once the queue is below half of it.
  void SetSeuilLecture(size_t taille);
  // Reads at most this many bytes per second (0, the default: as fast as they come); a slow reader as the load
  // tools play it.
  void SetDebitLecture(size_t octetsParSeconde);
  // Reading suspended by the output queue.
  bool LectureSuspendue() const;
  void SetMaintienSysteme(bool actif);

  bool EstSecurise() const;
  bool EstFerme() const;
  bool DansUneTrame() const;
  size_t OctetsEnFile() const;
  THorloge::time_point Creation() const;
  // The last whole frame received (the creation time before the first).
  THorloge::time_point DerniereTrame() const;
  // When the frame in progress began (meaningful while DansUneTrame()).
  THorloge::time_point DebutTrame() const;
  // Bytes received of the frame in progress.
  size_t OctetsTrameEnCours() const;
  // The last bytes received (the creation time before any).
  THorloge::time_point DernierOctet() const;
  THorloge::time_point DernierEnvoi() const;
  // The other end (IPv4 and port in host order; zeros when unknown).
  uint32_t AdresseDistante() const;
  uint16_t PortDistant() const;

 private:
  struct TImpl;
  explicit TLienTcp(std::unique_ptr<TImpl> impl);
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace korvo
