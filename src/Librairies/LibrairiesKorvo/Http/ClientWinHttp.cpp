#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"

#include "Librairies/LibrairiesKorvo/Http/ConfigurationHttpMachine.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace korvo {

// ---- errors

std::string TexteErreurWinhttp(uint32_t code) {
  switch (code) {
    case ERREUR_HTTP_ENTETE_INVALIDE:
      return LireChaine(ClientWinHttp_RS_EnteteInvalide);
    case ERREUR_HTTP_AUCUN_PROXY:
      return LireChaine(ClientWinHttp_RS_AucunProxy);
    case ERREUR_HTTP_CERTIFICAT_SANS_CLE:
      return LireChaine(ClientWinHttp_RS_CertificatSansCle);
    case ERREUR_HTTP_PRIVILEGES_CLE:
      return LireChaine(ClientWinHttp_RS_PrivilegesCle);
    default:
      break;
  }
  if (code > 0 && code < CURL_LAST) return curl_easy_strerror(static_cast<CURLcode>(code));
  return {};
}

EExceptionWinhttp CreerExceptionWinhttp(uint32_t code) { return EExceptionWinhttp(code, TexteErreurWinhttp(code)); }

// ---- sessions

struct TSessionHttp {
  bool Asynchrone = false;
  std::string AgentUtilisateur;
  std::string Proxy;  // empty: libcurl's own reading of the environment
  std::string SansProxy;
  bool Direct = false;        // the machine setting says no proxy, whatever the environment
  CURLSH* Partage = nullptr;  // DNS cache, TLS sessions and connections shared by the session's requests
  std::array<std::mutex, CURL_LOCK_DATA_LAST> Verrous;
};

namespace {

std::mutex gVerrouSessions;
std::unique_ptr<TSessionHttp> gSessions[2];
std::string gFichierAutorites;
std::atomic<int64_t> gTailleReponseMaximum = TSingletonSessionWinHttp::TailleReponseMaximumDefaut;
bool gInscrit = false;
bool gCurlInitialise = false;

void Verrouiller(CURL*, curl_lock_data donnee, curl_lock_access, void* session) {
  static_cast<TSessionHttp*>(session)->Verrous[donnee].lock();
}
void Deverrouiller(CURL*, curl_lock_data donnee, void* session) {
  static_cast<TSessionHttp*>(session)->Verrous[donnee].unlock();
}

std::string NomExecutable() {
  std::error_code ec;
  const auto chemin = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("korvo") : chemin.stem().string();
}

std::string Variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v ? std::string(v) : std::string();
}

// The machine setting when there is one, else the environment (at the session's opening, libcurl's own reading
// of it, per scheme).
void LireProxy(TSessionHttp& session, bool ouverture = false) {
  const TypeProxyHttpMachine machine = LireProxyHttpMachine();
  session.Direct = machine.TypeAcces == AccesProxyDirect;
  if (machine.TypeAcces == AccesProxyNomme) {
    session.Proxy = "http://" + machine.Proxy;
    session.SansProxy = machine.Contournement;
    std::replace(session.SansProxy.begin(), session.SansProxy.end(), ';', ',');
    return;
  }
  session.Proxy.clear();
  session.SansProxy.clear();
  if (session.Direct || ouverture) return;
  session.Proxy = Variable("https_proxy");
  if (session.Proxy.empty()) session.Proxy = Variable("http_proxy");
  if (session.Proxy.empty()) session.Proxy = Variable("all_proxy");
  session.SansProxy = Variable("no_proxy");
}

}  // namespace

TSessionHttp* TSingletonSessionWinHttp::GetSession(bool AAsynchrone) {
  std::lock_guard verrou(gVerrouSessions);
  auto& session = gSessions[AAsynchrone ? 1 : 0];
  if (session) return session.get();
  if (!gCurlInitialise) {
    if (const CURLcode r = curl_global_init(CURL_GLOBAL_DEFAULT); r != CURLE_OK) throw CreerExceptionWinhttp(r);
    gCurlInitialise = true;
  }
  auto nouvelle = std::make_unique<TSessionHttp>();
  nouvelle->Asynchrone = AAsynchrone;
  nouvelle->AgentUtilisateur = NomExecutable();
  nouvelle->Partage = curl_share_init();
  if (!nouvelle->Partage) throw EExceptionWinhttp(0);
  curl_share_setopt(nouvelle->Partage, CURLSHOPT_LOCKFUNC, &Verrouiller);
  curl_share_setopt(nouvelle->Partage, CURLSHOPT_UNLOCKFUNC, &Deverrouiller);
  curl_share_setopt(nouvelle->Partage, CURLSHOPT_USERDATA, nouvelle.get());
  curl_share_setopt(nouvelle->Partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  curl_share_setopt(nouvelle->Partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  curl_share_setopt(nouvelle->Partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
  LireProxy(*nouvelle, true);
  session = std::move(nouvelle);
  if (!gInscrit) {
    gInscrit = true;
    InscrireFinalisation(&Finaliser);
  }
  return session.get();
}

void TSingletonSessionWinHttp::Reinitialiser() {
  std::lock_guard verrou(gVerrouSessions);
  for (auto& session : gSessions)
    if (session) LireProxy(*session);
}

void TSingletonSessionWinHttp::SetFichierAutorites(const std::string& chemin) {
  std::lock_guard verrou(gVerrouSessions);
  gFichierAutorites = chemin;
}

void TSingletonSessionWinHttp::SetTailleReponseMaximum(int64_t ATaille) {
  gTailleReponseMaximum.store(ATaille > 0 ? ATaille : TailleReponseMaximumDefaut);
}

int64_t TSingletonSessionWinHttp::TailleReponseMaximum() { return gTailleReponseMaximum.load(); }

std::string TSingletonSessionWinHttp::FichierAutorites() {
  std::lock_guard verrou(gVerrouSessions);
  return gFichierAutorites;
}

void TSingletonSessionWinHttp::Finaliser() {
  std::lock_guard verrou(gVerrouSessions);
  for (auto& session : gSessions) {
    if (session && session->Partage) curl_share_cleanup(session->Partage);
    session.reset();
  }
  gInscrit = false;
}

// ---- client

TClientHttp::TClientHttp(TRef<IAttenteRetourAsynchrone> AAttente, std::string AServeur, uint16_t APortTcp)
    : FAttente(std::move(AAttente)),
      FSession(TSingletonSessionWinHttp::GetSession(FAttente != nullptr)),
      FServeur(std::move(AServeur)),
      FPortTcp(APortTcp) {}

// ---- request

namespace {

CURL* Poignee(void* p) { return static_cast<CURL*>(p); }

bool EstRenvoyable(uint32_t code) {
  // The connection broke before an answer came (a kept-alive connection closed by the server, most often).
  return code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING;
}

template <class T>
void Option(CURL* curl, CURLoption option, T valeur) {
  if (const CURLcode r = curl_easy_setopt(curl, option, valeur); r != CURLE_OK) throw CreerExceptionWinhttp(r);
}

}  // namespace

struct TRappelsCurl {
  static size_t Ecriture(char* donnees, size_t taille, size_t nombre, void* requete) {
    auto* r = static_cast<TRequeteHttp*>(requete);
    // Past the bound the transfer stops: libcurl ends it with a write error, reported as a response too large.
    if (static_cast<int64_t>(taille * nombre) > r->FTailleMaximum - r->FRecus) {
      r->FTropGrande = true;
      return 0;
    }
    r->FRecus += static_cast<int64_t>(taille * nombre);
    if (r->FDestination)
      return r->FDestination(reinterpret_cast<const uint8_t*>(donnees), taille * nombre) ? taille * nombre : 0;
    TRequeteHttp::RappelStatut(r, r->FRequete, TypeNotificationHttp::LectureTerminee, donnees, taille * nombre);
    return taille * nombre;
  }
  static size_t Entete(char* donnees, size_t taille, size_t nombre, void* requete) {
    auto* r = static_cast<TRequeteHttp*>(requete);
    const std::string_view ligne(donnees, taille * nombre);
    if (ligne.starts_with("HTTP/")) {
      // A status line (interim answers such as 100 come first): keep the reason phrase of the last one.
      if (r->FPremiereLigne) TRequeteHttp::RappelStatut(r, r->FRequete, TypeNotificationHttp::EnvoiTermine, nullptr, 0);
      r->FPremiereLigne = false;
      std::string_view reste = ligne;
      size_t espace = reste.find(' ');
      reste = espace == std::string_view::npos ? std::string_view() : reste.substr(espace + 1);
      espace = reste.find(' ');
      reste = espace == std::string_view::npos ? std::string_view() : reste.substr(espace + 1);
      while (!reste.empty() && (reste.back() == '\r' || reste.back() == '\n')) reste.remove_suffix(1);
      r->FTexteStatut = std::string(reste);
    } else if (ligne == "\r\n" || ligne == "\n") {
      TRequeteHttp::RappelStatut(r, r->FRequete, TypeNotificationHttp::EntetesDisponibles, nullptr, 0);
    }
    return taille * nombre;
  }
  static int Progression(void* requete, curl_off_t total, curl_off_t recus, curl_off_t, curl_off_t) {
    auto* r = static_cast<TRequeteHttp*>(requete);
    if (r->FAnnule.load()) return 1;
    if (r->FProgression && !r->FProgression(recus, total)) return 1;
    return 0;
  }
};

TRequeteHttp::TRequeteHttp(TClientHttp& AClientHttp, std::string_view AMethode, std::string_view AParamUrl, bool AHttps)
    : FSession(AClientHttp.Session()), FAttente(AClientHttp.Attente()), FMethode(AMethode) {
  CURL* curl = curl_easy_init();
  if (!curl) throw EExceptionWinhttp(0);
  FRequete = curl;
  std::string hote = AClientHttp.Serveur();
  if (hote.find(':') != std::string::npos && !hote.starts_with("[")) hote = "[" + hote + "]";
  std::string url = std::string(AHttps ? "https://" : "http://") + hote + ":" + std::to_string(AClientHttp.PortTcp());
  if (!AParamUrl.starts_with("/")) url += '/';
  url += AParamUrl;
  Option(curl, CURLOPT_URL, url.c_str());
  Option(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  Option(curl, CURLOPT_NOSIGNAL, 1L);
  Option(curl, CURLOPT_USERAGENT, FSession->AgentUtilisateur.c_str());
  Option(curl, CURLOPT_SHARE, FSession->Partage);
  Option(curl, CURLOPT_CONNECTTIMEOUT, 60L);
  // No byte for 30 seconds ends the transfer, as the platform's receive time-out did.
  Option(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  Option(curl, CURLOPT_LOW_SPEED_TIME, 30L);
  // The server's certificate and name are always verified.
  Option(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  Option(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string autorites = TSingletonSessionWinHttp::FichierAutorites();
  if (!autorites.empty()) Option(curl, CURLOPT_CAINFO, autorites.c_str());
  if (FSession->Direct)
    Option(curl, CURLOPT_PROXY, "");
  else if (!FSession->Proxy.empty())
    Option(curl, CURLOPT_PROXY, FSession->Proxy.c_str());
  if (!FSession->SansProxy.empty()) Option(curl, CURLOPT_NOPROXY, FSession->SansProxy.c_str());
}

TRequeteHttp::~TRequeteHttp() {
  ArreterTransfert();
  curl_easy_cleanup(Poignee(FRequete));
}

void TRequeteHttp::ArreterTransfert() {
  if (FTransfert.joinable()) {
    FAnnule = true;
    FTransfert.join();
  }
}

void TRequeteHttp::AjouterCertificatClient(ICertificat* ACertificat) {
  const PContexteCertificat contexte = ACertificat ? ACertificat->GetContexte() : nullptr;
  FPemCertificat = PemCertificat(contexte);
  FPemCle = PemClePrivee(contexte);
  if (FPemCertificat.empty()) throw EExceptionWinhttp(0);
  if (FPemCle.empty()) throw CreerExceptionWinhttp(ERREUR_HTTP_CERTIFICAT_SANS_CLE);
  curl_blob certificat{FPemCertificat.data(), FPemCertificat.size(), CURL_BLOB_COPY};
  curl_blob cle{FPemCle.data(), FPemCle.size(), CURL_BLOB_COPY};
  CURL* curl = Poignee(FRequete);
  Option(curl, CURLOPT_SSLCERTTYPE, "PEM");
  Option(curl, CURLOPT_SSLCERT_BLOB, &certificat);
  Option(curl, CURLOPT_SSLKEYTYPE, "PEM");
  Option(curl, CURLOPT_SSLKEY_BLOB, &cle);
}

void TRequeteHttp::RappelStatut(void* AContexte, void* AHandle, TypeNotificationHttp ANotification, const void* AInfo,
                                size_t ALongueur) {
  auto* requete = static_cast<TRequeteHttp*>(AContexte);
  if (!requete || AHandle != requete->FRequete) return;
  switch (ANotification) {
    case TypeNotificationHttp::EnvoiTermine:
    case TypeNotificationHttp::EntetesDisponibles:
      break;  // libcurl receives and reads on its own
    case TypeNotificationHttp::LectureTerminee:
      if (ALongueur > 0) {
        const auto* octets = static_cast<const uint8_t*>(AInfo);
        requete->FReponse.insert(requete->FReponse.end(), octets, octets + ALongueur);
      } else {
        {
          std::lock_guard verrou(requete->FSectionCritique);
          requete->FTraitee = true;
        }
        requete->FSignal.notify_all();
        if (requete->FAttente) requete->FAttente->Reveiller();
      }
      break;
    case TypeNotificationHttp::ErreurRequete: {
      {
        std::lock_guard verrou(requete->FSectionCritique);
        requete->FErreur = true;
        requete->FCodeErreur = *static_cast<const TResultatAsynchroneHttp*>(AInfo);
      }
      requete->FSignal.notify_all();
      if (requete->FAttente) requete->FAttente->Reveiller();
      break;
    }
  }
}

// One transfer; reports its end through the status callback and answers libcurl's code.
uint32_t TRequeteHttp::Transferer() {
  FReponse.clear();
  FTexteStatut.clear();
  FPremiereLigne = true;
  FTropGrande = false;
  FRecus = 0;
  if (FDestination && !FDestination(nullptr, 0)) {
    const TResultatAsynchroneHttp resultat{1, static_cast<uint32_t>(CURLE_WRITE_ERROR)};
    RappelStatut(this, FRequete, TypeNotificationHttp::ErreurRequete, &resultat, sizeof resultat);
    return CURLE_WRITE_ERROR;
  }
  CURLcode r = curl_easy_perform(Poignee(FRequete));
  if (FTropGrande || r == CURLE_FILESIZE_EXCEEDED) {
    r = static_cast<CURLcode>(ERREUR_HTTP_REPONSE_TROP_GRANDE);
    std::vector<uint8_t>().swap(FReponse);
  }
  if (r == CURLE_OK) {
    RappelStatut(this, FRequete, TypeNotificationHttp::LectureTerminee, nullptr, 0);
  } else {
    const TResultatAsynchroneHttp resultat{1, static_cast<uint32_t>(r)};
    RappelStatut(this, FRequete, TypeNotificationHttp::ErreurRequete, &resultat, sizeof resultat);
  }
  return static_cast<uint32_t>(r);
}

void TRequeteHttp::Executer(const std::vector<uint8_t>& ACorps, std::string_view AEntetes) {
  ArreterTransfert();
  CURL* curl = Poignee(FRequete);
  curl_slist* entetes = nullptr;
  const TGardeSortie liberer([&entetes, curl] {
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(entetes);
  });
  while (!AEntetes.empty()) {
    const size_t fin = AEntetes.find('\n');
    std::string ligne(AEntetes.substr(0, fin));
    AEntetes = fin == std::string_view::npos ? std::string_view() : AEntetes.substr(fin + 1);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty()) continue;
    if (ligne.find('\r') != std::string::npos || ligne.find(':') == std::string::npos)
      throw CreerExceptionWinhttp(ERREUR_HTTP_ENTETE_INVALIDE);
    curl_slist* suite = curl_slist_append(entetes, ligne.c_str());
    if (!suite) throw EExceptionWinhttp(0);
    entetes = suite;
  }
  Option(curl, CURLOPT_HTTPHEADER, entetes);
  if (FMethode == "GET" && ACorps.empty()) {
    Option(curl, CURLOPT_HTTPGET, 1L);
  } else if (FMethode == "HEAD") {
    Option(curl, CURLOPT_NOBODY, 1L);
  } else {
    Option(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(ACorps.size()));
    Option(curl, CURLOPT_POSTFIELDS, ACorps.empty() ? "" : reinterpret_cast<const char*>(ACorps.data()));
    if (FMethode != "POST") Option(curl, CURLOPT_CUSTOMREQUEST, FMethode.c_str());
  }
  // A declared length above the bound fails before the body comes; an undeclared one is counted as it comes.
  FTailleMaximum = TSingletonSessionWinHttp::TailleReponseMaximum();
  if (FTailleDemandee > 0 && FTailleDemandee < FTailleMaximum) FTailleMaximum = FTailleDemandee;
  Option(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(FTailleMaximum));
  Option(curl, CURLOPT_WRITEFUNCTION, &TRappelsCurl::Ecriture);
  Option(curl, CURLOPT_WRITEDATA, this);
  Option(curl, CURLOPT_HEADERFUNCTION, &TRappelsCurl::Entete);
  Option(curl, CURLOPT_HEADERDATA, this);
  Option(curl, CURLOPT_NOPROGRESS, 0L);
  Option(curl, CURLOPT_XFERINFOFUNCTION, &TRappelsCurl::Progression);
  Option(curl, CURLOPT_XFERINFODATA, this);
  if (FAttente)
    ExecuterAsynchrone();
  else
    ExecuterSynchrone();
}

void TRequeteHttp::ExecuterSynchrone() {
  FAnnule = false;
  for (int envoi = 1;; ++envoi) {
    {
      std::lock_guard verrou(FSectionCritique);
      FTraitee = FErreur = false;
    }
    const uint32_t code = Transferer();
    if (code == CURLE_OK) return;
    if (!EstRenvoyable(code) || envoi >= TSingletonSessionWinHttp::EnvoisMaximum) throw CreerExceptionWinhttp(code);
  }
}

void TRequeteHttp::ExecuterAsynchrone() {
  auto demarrer = [this] {
    {
      std::lock_guard verrou(FSectionCritique);
      FTraitee = FErreur = false;
      FCodeErreur = {};
    }
    FAnnule = false;
    FTransfert = std::thread([this] { Transferer(); });
  };
  demarrer();
  int envoi = 1;
  try {
    for (;;) {
      bool traitee = false, erreur = false;
      TResultatAsynchroneHttp code;
      {
        std::lock_guard verrou(FSectionCritique);
        traitee = std::exchange(FTraitee, false);
        erreur = std::exchange(FErreur, false);
        code = std::exchange(FCodeErreur, {});
      }
      if (traitee) {
        FTransfert.join();
        return;
      }
      if (erreur) {
        FTransfert.join();
        if (!EstRenvoyable(code.Erreur) || envoi >= TSingletonSessionWinHttp::EnvoisMaximum)
          throw CreerExceptionWinhttp(code.Erreur);
        ++envoi;
        demarrer();
        continue;
      }
      FAttente->Attendre();
      // Attendre returns once the pending messages are processed: wait a little for the transfer before the
      // next round instead of spinning.
      std::unique_lock verrou(FSectionCritique);
      FSignal.wait_for(verrou, std::chrono::milliseconds(20), [this] { return FTraitee || FErreur; });
    }
  } catch (...) {
    ArreterTransfert();
    throw;
  }
}

std::string TRequeteHttp::StatutReponse() const {
  long code = 0;
  if (curl_easy_getinfo(Poignee(FRequete), CURLINFO_RESPONSE_CODE, &code) != CURLE_OK || code == 0) return {};
  return std::to_string(code);
}

std::string TRequeteHttp::StrStatutReponse() const { return FTexteStatut; }

std::string TRequeteHttp::TypeMimeReponse() const {
  char* type = nullptr;
  if (curl_easy_getinfo(Poignee(FRequete), CURLINFO_CONTENT_TYPE, &type) != CURLE_OK || !type) return {};
  return type;
}

}  // namespace korvo
