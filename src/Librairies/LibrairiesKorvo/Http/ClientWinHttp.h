// The HTTP(S) client on libcurl: two process-wide sessions (synchronous and asynchronous), a client per server
// and port, and requests that send headers and a body and read the whole response into memory, blocking or
// through a waiter; HTTPS always verifies the server's certificate.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"
#include "Librairies/LibrairiesKorvo/ExceptionWinhttp.h"
#include "Librairies/LibrairiesKorvo/I_AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(ClientWinHttp, EnteteInvalide, "Entête HTTP invalide.");
KORVO_RS(ClientWinHttp, AucunProxy, "Auncun proxy n'a pu être localisé pour l'URL spécifiée.");
KORVO_RS(ClientWinHttp, CertificatSansCle,
         "Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.");
KORVO_RS(ClientWinHttp, PrivilegesCle,
         "L'application n'a pas les privilèges requis pour accéder à la clé privée associée au certificat client.");

// Codes of the web client: libcurl's result codes, and these of the platform's own.
inline constexpr uint32_t ERREUR_HTTP_ENTETE_INVALIDE = 12153;
inline constexpr uint32_t ERREUR_HTTP_AUCUN_PROXY = 12178;
inline constexpr uint32_t ERREUR_HTTP_CERTIFICAT_SANS_CLE = 12185;
inline constexpr uint32_t ERREUR_HTTP_PRIVILEGES_CLE = 12186;
// libcurl's "maximum file size exceeded": a response body above TailleReponseMaximum.
inline constexpr uint32_t ERREUR_HTTP_REPONSE_TROP_GRANDE = 63;
// The text of a code (libcurl's own text for its codes); empty when unknown.
std::string TexteErreurWinhttp(uint32_t code);
// EExceptionWinhttp with the code and its text.
EExceptionWinhttp CreerExceptionWinhttp(uint32_t code);

struct TSessionHttp;

// The sessions: each opened on first use with the executable's name as user agent.
class TSingletonSessionWinHttp : public TClasseFinalisable {
 public:
  static TSessionHttp* GetSession(bool AAsynchrone);
  // Reads the proxy configuration again for the open sessions: the machine's (ConfigurationHttpMachine.h: direct, or
  // a proxy and its bypass list) when one is stored, else https_proxy, http_proxy, all_proxy and no_proxy.
  static void Reinitialiser();
  // The certificate authorities that HTTPS servers are verified against: a PEM file, or empty for the system's
  // trust store (the default). Verification itself is never turned off.
  static void SetFichierAutorites(const std::string& chemin);
  static std::string FichierAutorites();
  // How many times a request is sent when the connection breaks (3).
  static constexpr int EnvoisMaximum = 3;
  // The largest response body a request keeps in memory; a larger one (declared or received) fails the request
  // with EExceptionWinhttp ERREUR_HTTP_REPONSE_TROP_GRANDE and leaves Reponse empty. The default holds a whole
  // installer of the program, the largest download there is.
  static constexpr int64_t TailleReponseMaximumDefaut = int64_t{512} << 20;
  static void SetTailleReponseMaximum(int64_t ATaille);
  static int64_t TailleReponseMaximum();

 private:
  static void Finaliser();
};

class TClientHttp : public TObjet {
  KORVO_CLASSE(TClientHttp, TObjet)
 public:
  // The asynchronous session when a waiter is given, else the synchronous one.
  TClientHttp(TRef<IAttenteRetourAsynchrone> AAttente, std::string AServeur, uint16_t APortTcp);
  ~TClientHttp() override = default;
  TClientHttp(const TClientHttp&) = delete;
  TClientHttp& operator=(const TClientHttp&) = delete;

  TSessionHttp* Session() const { return FSession; }
  const std::string& Serveur() const { return FServeur; }
  uint16_t PortTcp() const { return FPortTcp; }
  const TRef<IAttenteRetourAsynchrone>& Attente() const { return FAttente; }

 private:
  TRef<IAttenteRetourAsynchrone> FAttente;
  TSessionHttp* FSession;
  std::string FServeur;
  uint16_t FPortTcp;
};

// Notifications of the status callback.
enum class TypeNotificationHttp { EnvoiTermine, EntetesDisponibles, LectureTerminee, ErreurRequete };
// The failing step and the error code of an asynchronous failure.
struct TResultatAsynchroneHttp {
  uint32_t Appel = 0;
  uint32_t Erreur = 0;
};

class TRequeteHttp : public TObjet {
  KORVO_CLASSE(TRequeteHttp, TObjet)
 public:
  TRequeteHttp(TClientHttp& AClientHttp, std::string_view AMethode, std::string_view AParamUrl, bool AHttps);
  ~TRequeteHttp() override;
  TRequeteHttp(const TRequeteHttp&) = delete;
  TRequeteHttp& operator=(const TRequeteHttp&) = delete;

  // Sends the header lines (CR LF separated, may be empty) and the body, and reads the whole response into
  // Reponse; raises EExceptionWinhttp on failure, EAbort when the waiter is interrupted.
  void Executer(const std::vector<uint8_t>& ACorps, std::string_view AEntetes);
  // The certificate and its private key are presented to the server.
  void AjouterCertificatClient(ICertificat* ACertificat);
  // A bound of this request's response body below the session's (0, the default: the session's bound); past it
  // Executer fails as past the session's.
  void SetTailleMaximum(int64_t ATaille) { FTailleDemandee = ATaille; }
  // The response body to a sink instead of Reponse: called with (nullptr, 0) when a transfer starts (again after a
  // broken connection), then with each part; false stops the transfer (a write error). Runs on the transfer's thread.
  using TDestination = std::function<bool(const uint8_t* AOctets, size_t ALongueur)>;
  void SetDestination(TDestination ADestination) { FDestination = std::move(ADestination); }
  // Bytes received and expected (0 while unknown), on the transfer's thread, many times a second; false stops the
  // transfer (EExceptionWinhttp 42, aborted by the callback, never sent again).
  using TProgression = std::function<bool(int64_t ARecus, int64_t ATotal)>;
  void SetProgression(TProgression AProgression) { FProgression = std::move(AProgression); }

  const std::vector<uint8_t>& Reponse() const { return FReponse; }
  std::string StatutReponse() const;
  std::string StrStatutReponse() const;
  std::string TypeMimeReponse() const;

  // The status callback: runs on the transfer's thread; acts only for this request's own handle.
  static void RappelStatut(void* AContexte, void* AHandle, TypeNotificationHttp ANotification, const void* AInfo,
                           size_t ALongueur);

 private:
  friend struct TRappelsCurl;
  uint32_t Transferer();
  void ExecuterSynchrone();
  void ExecuterAsynchrone();
  void ArreterTransfert();

  void* FRequete = nullptr;  // the CURL easy handle
  TSessionHttp* FSession;
  TRef<IAttenteRetourAsynchrone> FAttente;
  std::string FMethode;
  std::vector<uint8_t> FReponse;
  int64_t FTailleMaximum = 0;  // of this transfer
  int64_t FTailleDemandee = 0;
  bool FTropGrande = false;
  int64_t FRecus = 0;  // body bytes of this transfer
  TDestination FDestination;
  TProgression FProgression;
  std::string FTexteStatut;
  bool FPremiereLigne = true;
  // Shared with the transfer's thread under FSectionCritique.
  std::mutex FSectionCritique;
  std::condition_variable FSignal;
  bool FTraitee = false;
  bool FErreur = false;
  TResultatAsynchroneHttp FCodeErreur;
  std::atomic<bool> FAnnule = false;
  std::thread FTransfert;
  std::string FPemCertificat, FPemCle;
};

}  // namespace korvo
