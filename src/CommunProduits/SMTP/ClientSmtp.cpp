#include "CommunProduits/SMTP/ClientSmtp.h"

#include <curl/curl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CommunProduits/SMTP/ReponsesSmtp.h"
#include "CommunProduits/SMTP/SessionTLS.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Traces/Traceur.h"

namespace korvo {

namespace {

// The buttons OK and Cancel of the confirmation.
constexpr TypeBoutonsMessage kBoutonOk = 1u << 2;
constexpr TypeBoutonsMessage kBoutonAnnuler = 1u << 4;

std::vector<std::string>& Domaines() {
  static std::vector<std::string> domaines;
  return domaines;
}

std::string Visible(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return r;
}

void VerifierAdresse(std::string_view adresse) {
  if (adresse.find_first_of(std::string_view("\r\n\0<>", 5)) != std::string_view::npos)
    throw EArgumentException(Format(ClientSmtp_RS_AdresseInvalide, {Visible(adresse)}));
}

bool EstInterne(std::string_view adresse) {
  for (const std::string& d : Domaines())
    if (!d.empty() && adresse.find("@" + d) != std::string_view::npos) return true;
  return false;
}

std::string NomMachineLocale() {
  char nom[256] = {};
  if (gethostname(nom, sizeof nom - 1) != 0 || nom[0] == '\0') return "localhost";
  return nom;
}

bool EstCodeTLS(CURLcode code) {
  switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
      return true;
    default:
      return false;
  }
}

template <class T>
void Option(CURL* curl, CURLoption option, T valeur) {
  if (const CURLcode r = curl_easy_setopt(curl, option, valeur); r != CURLE_OK)
    throw Exception(Format(ClientSmtp_RS_EchecEchange, {curl_easy_strerror(r)}));
}

}  // namespace

struct TEchangeSmtp {
  explicit TEchangeSmtp(TClientSmtp& client) : TLS([&client](const std::string& ligne) { client.Tracer(ligne); }) {}
  ~TEchangeSmtp() {
    if (Curl) curl_easy_cleanup(Curl);
    if (Destinataires) curl_slist_free_all(Destinataires);
  }

  CURL* Curl = nullptr;
  TSessionTLSClient TLS;
  TCollecteurReponsesSmtp Reponses;
  size_t ErreursAuDebut = 0;
  std::string Url, Identifiant, MotDePasse, Expediteur, Commande;
  curl_slist* Destinataires = nullptr;
  std::string_view Donnees;
  size_t Lus = 0;
  char Erreur[CURL_ERROR_SIZE] = {};
  // Trace: lines waiting for the main thread, the credentials' exchange in progress, body bytes not yet traced.
  std::mutex Verrou;
  std::vector<std::string> Traces;
  bool DansAuthentification = false;
  uint64_t OctetsCorps = 0;
  // The worker's end.
  std::condition_variable Fin;
  bool Fini = false;
  std::atomic<bool> SurTravailleur{false};
};

struct TRappelsSmtp {
  static void TracerCorps(TClientSmtp& c) {
    TEchangeSmtp& e = *c.FEchange;
    if (e.OctetsCorps == 0) return;
    c.Tracer(">> (message : " + std::to_string(e.OctetsCorps) + " octets)");
    e.OctetsCorps = 0;
  }

  static void TracerLignes(TClientSmtp& c, std::string_view texte, bool sortant) {
    TEchangeSmtp& e = *c.FEchange;
    while (!texte.empty()) {
      size_t fin = texte.find('\n');
      std::string_view ligne = texte.substr(0, fin);
      texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
      if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
      if (!sortant) {
        // The credentials' exchange ends with the first final reply that is not a challenge.
        if (e.DansAuthentification && ligne.size() >= 4 && ligne[3] == ' ' && !ligne.starts_with("334"))
          e.DansAuthentification = false;
        c.Tracer("<< " + std::string(ligne));
        continue;
      }
      if (ligne.size() >= 5 && (ligne.substr(0, 5) == "AUTH " || ligne.substr(0, 5) == "auth ")) {
        // The mechanism is shown, never its arguments.
        const size_t espace = ligne.find(' ', 5);
        c.Tracer(">> " + std::string(ligne.substr(0, espace)) + (espace == std::string_view::npos ? "" : " ***"));
        e.DansAuthentification = true;
      } else if (e.DansAuthentification) {
        c.Tracer(">> ***");
      } else {
        c.Tracer(">> " + std::string(ligne));
      }
    }
  }

  static int Debug(CURL*, curl_infotype type, char* donnees, size_t taille, void* p) {
    auto& c = *static_cast<TClientSmtp*>(p);
    const std::string_view texte(donnees, taille);
    switch (type) {
      case CURLINFO_HEADER_OUT:
        TracerCorps(c);
        TracerLignes(c, texte, true);
        break;
      case CURLINFO_HEADER_IN:
        TracerCorps(c);
        c.FEchange->Reponses.Ajouter(texte);
        TracerLignes(c, texte, false);
        break;
      case CURLINFO_DATA_OUT:
        c.FEchange->OctetsCorps += taille;
        break;
      default:
        break;
    }
    return 0;
  }

  static size_t Lecture(char* tampon, size_t taille, size_t nombre, void* p) {
    TEchangeSmtp& e = *static_cast<TEchangeSmtp*>(p);
    const size_t n = std::min(taille * nombre, e.Donnees.size() - e.Lus);
    std::copy_n(e.Donnees.data() + e.Lus, n, tampon);
    e.Lus += n;
    return n;
  }

  static size_t Ecriture(char*, size_t taille, size_t nombre, void*) { return taille * nombre; }

  static int Progression(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<TClientSmtp*>(p)->FInterrompu.load() ? 1 : 0;
  }

  static CURLcode ContexteTLS(CURL*, void* contexte, void* p) {
    static_cast<TEchangeSmtp*>(p)->TLS.PreparerContexte(contexte);
    return CURLE_OK;
  }
};

TClientSmtp::TClientSmtp(const TypeParametresSmtp& AParametres, TRef<IAttenteRetourAsynchrone> AAttente,
                         TCustomTraceur* ATraceur)
    : FTraceur(ATraceur), FParametres(AParametres), FAttente(std::move(AAttente)) {
  bool incomplets = true;
  try {
    incomplets = FParametres.SontIncomplets();
  } catch (const Exception&) {
    incomplets = true;  // a secret that cannot be opened
  }
  if (incomplets) throw Exception(ClientSmtp_RS_ParametresIncomplets);
  VerifierAdresse(FParametres.AdresseExpediteur);
  FEchange = std::make_unique<TEchangeSmtp>(*this);
}

TClientSmtp::~TClientSmtp() { FinSessionSmtp(); }

void TClientSmtp::Tracer(std::string ALigne) {
  if (!FTraceur) return;
  bool premiere = false;
  {
    std::lock_guard verrou(FEchange->Verrou);
    premiere = FEchange->Traces.empty();
    FEchange->Traces.push_back(std::move(ALigne));
  }
  // From the worker: the waiting main thread wakes up and writes the lines.
  if (premiere && FAttente && FEchange->SurTravailleur.load()) FAttente->Reveiller();
}

void TClientSmtp::ViderTraces() {
  if (!FTraceur) return;
  std::vector<std::string> lignes;
  {
    std::lock_guard verrou(FEchange->Verrou);
    lignes.swap(FEchange->Traces);
  }
  for (const std::string& l : lignes) FTraceur->TracerChaine(l);
}

void TClientSmtp::SetDomainesInternes(std::vector<std::string> ADomaines) { Domaines() = std::move(ADomaines); }

const std::vector<std::string>& TClientSmtp::DomainesInternes() { return Domaines(); }

std::string TClientSmtp::InfoTLS() const { return FEchange->TLS.InfoTLS(); }

void TClientSmtp::Interrompre() {
  FInterrompu = true;
  if (FAttente) FAttente->Interrompre();
}

void TClientSmtp::DebutSessionSmtp() {
  try {
    // Credentials go only over TLS: without it they are refused before any connection.
    if (FParametres.AvecAuthentification && !FParametres.TLSImplicite && FParametres.IgnorerStartTls)
      throw Exception(ClientSmtp_RS_AuthentificationSansTLS);
    TEchangeSmtp& e = *FEchange;
    if (!e.Curl) {
      e.Curl = curl_easy_init();
      if (!e.Curl) throw Exception(Format(ClientSmtp_RS_EchecEchange, {"curl_easy_init"}));
      CURL* c = e.Curl;
      std::string hote = FParametres.NomServeur;
      if (hote.find(':') != std::string::npos && !hote.starts_with("[")) hote = "[" + hote + "]";
      e.Url = std::string(FParametres.TLSImplicite ? "smtps://" : "smtp://") + hote + ":" +
              std::to_string(FParametres.PortTcpServeur) + "/" + NomMachineLocale();
      Option(c, CURLOPT_URL, e.Url.c_str());
      Option(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
      Option(c, CURLOPT_NOSIGNAL, 1L);
      Option(c, CURLOPT_PROXY, "");
      Option(c, CURLOPT_ERRORBUFFER, e.Erreur);
      // The server's certificate and name are always verified.
      Option(c, CURLOPT_SSL_VERIFYPEER, 1L);
      Option(c, CURLOPT_SSL_VERIFYHOST, 2L);
      const std::string autorites = TSingletonSessionWinHttp::FichierAutorites();
      if (!autorites.empty()) Option(c, CURLOPT_CAINFO, autorites.c_str());
      Option(c, CURLOPT_SSL_CTX_FUNCTION, &TRappelsSmtp::ContexteTLS);
      Option(c, CURLOPT_SSL_CTX_DATA, &e);
      long tls = CURLUSESSL_TRY;
      if (FParametres.TLSImplicite || FParametres.AvecAuthentification)
        tls = CURLUSESSL_ALL;
      else if (FParametres.IgnorerStartTls)
        tls = CURLUSESSL_NONE;
      Option(c, CURLOPT_USE_SSL, tls);
      if (FParametres.AvecAuthentification) {
        e.Identifiant = FParametres.Identifiant.ValeurEnClair();
        e.MotDePasse = FParametres.MotDePasse.ValeurEnClair();
        Option(c, CURLOPT_USERNAME, e.Identifiant.c_str());
        Option(c, CURLOPT_PASSWORD, e.MotDePasse.c_str());
        Option(c, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
      }
      const uint32_t delai = FParametres.TimeOut;
      // 0: no limit of ours; libcurl's connection limit (300 s) still holds.
      Option(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(delai));
      Option(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, delai == 0 ? 2000000L : static_cast<long>((delai + 999) / 1000));
      Option(c, CURLOPT_VERBOSE, 1L);
      Option(c, CURLOPT_DEBUGFUNCTION, &TRappelsSmtp::Debug);
      Option(c, CURLOPT_DEBUGDATA, this);
      Option(c, CURLOPT_NOPROGRESS, 0L);
      Option(c, CURLOPT_XFERINFOFUNCTION, &TRappelsSmtp::Progression);
      Option(c, CURLOPT_XFERINFODATA, this);
      Option(c, CURLOPT_WRITEFUNCTION, &TRappelsSmtp::Ecriture);
      Option(c, CURLOPT_READFUNCTION, &TRappelsSmtp::Lecture);
      Option(c, CURLOPT_READDATA, &e);
    }
    Option(e.Curl, CURLOPT_UPLOAD, 0L);
    Option(e.Curl, CURLOPT_CUSTOMREQUEST, "NOOP");
    Executer();
  } catch (const Exception& ex) {
    Tracer("Exception : " + ex.Message());
    ViderTraces();
    throw;
  }
}

void TClientSmtp::Envoyer(std::string_view ADonnees, const std::vector<std::string>& ADestinataires) {
  for (const std::string& d : ADestinataires) VerifierAdresse(d);
  std::vector<std::string> retenus;
  const bool interne = EstInterne(FParametres.AdresseExpediteur);
  for (const std::string& d : ADestinataires) {
    if (interne && !EstInterne(d) &&
        AfficherMessageSimple(true, Format(ClientSmtp_RS_ConfirmationHorsDomaine, {d}),
                              LireChaine(ClientSmtp_RS_TitreConfirmationHorsDomaine), GenreMessageConfirmation,
                              kBoutonOk | kBoutonAnnuler) != mrOk)
      continue;
    retenus.push_back(d);
  }
  if (retenus.empty()) throw Exception(ClientSmtp_RS_SansDestinataire);
  TEchangeSmtp& e = *FEchange;
  if (!e.Curl) DebutSessionSmtp();
  try {
    if (e.Destinataires) curl_slist_free_all(std::exchange(e.Destinataires, nullptr));
    for (const std::string& d : retenus) {
      curl_slist* liste = curl_slist_append(e.Destinataires, ("<" + d + ">").c_str());
      if (!liste) throw EOutOfMemory();
      e.Destinataires = liste;
    }
    e.Expediteur = "<" + FParametres.AdresseExpediteur + ">";
    e.Donnees = ADonnees;
    e.Lus = 0;
    Option(e.Curl, CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
    Option(e.Curl, CURLOPT_MAIL_FROM, e.Expediteur.c_str());
    Option(e.Curl, CURLOPT_MAIL_RCPT, e.Destinataires);
    Option(e.Curl, CURLOPT_UPLOAD, 1L);
    Option(e.Curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(ADonnees.size()));
    try {
      Executer();
    } catch (...) {
      curl_easy_setopt(e.Curl, CURLOPT_UPLOAD, 0L);
      curl_easy_setopt(e.Curl, CURLOPT_MAIL_RCPT, nullptr);
      e.Donnees = {};
      throw;
    }
    Option(e.Curl, CURLOPT_UPLOAD, 0L);
    Option(e.Curl, CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(nullptr));
    e.Donnees = {};
  } catch (EAbort& ex) {
    Tracer("Exception : " + ex.Message());
    ViderTraces();
    throw;
  } catch (Exception& ex) {
    ex.SetMessage(MessageEchecEnvoi(retenus, ex.Message()));
    Tracer("Exception : " + ex.Message());
    ViderTraces();
    throw;
  }
}

void TClientSmtp::FinSessionSmtp() noexcept {
  TEchangeSmtp& e = *FEchange;
  if (!e.Curl) return;
  try {
    curl_socket_t socket = CURL_SOCKET_BAD;
    // QUIT only on a connection still open: a failed message may have closed it.
    if (!FInterrompu && curl_easy_getinfo(e.Curl, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK &&
        socket != CURL_SOCKET_BAD) {
      curl_easy_setopt(e.Curl, CURLOPT_UPLOAD, 0L);
      curl_easy_setopt(e.Curl, CURLOPT_CUSTOMREQUEST, "QUIT");
      Executer();
    }
  } catch (const std::exception& ex) {
    Tracer(std::string("Exception ignorée : ") + ex.what());
  }
  curl_easy_cleanup(std::exchange(e.Curl, nullptr));
  try {
    ViderTraces();
  } catch (...) {
  }
}

void TClientSmtp::Tester() {
  DebutSessionSmtp();
  try {
    TEchangeSmtp& e = *FEchange;
    e.Commande = "MAIL FROM: <" + FParametres.AdresseExpediteur + ">";
    Option(e.Curl, CURLOPT_CUSTOMREQUEST, e.Commande.c_str());
    Executer();
  } catch (const Exception& ex) {
    Tracer("Exception : " + ex.Message());
    FinSessionSmtp();
    throw;
  }
  FinSessionSmtp();
}

void TClientSmtp::Executer() {
  TEchangeSmtp& e = *FEchange;
  if (FInterrompu) throw EAbort(ClientSmtp_RS_EnvoiInterrompu);
  e.TLS.Reinitialiser();
  e.Erreur[0] = '\0';
  e.ErreursAuDebut = e.Reponses.NombreErreurs();
  e.DansAuthentification = false;
  const int code = FAttente ? ExecuterSurTravailleur() : static_cast<int>(curl_easy_perform(e.Curl));
  TRappelsSmtp::TracerCorps(*this);
  ViderTraces();
  if (code != CURLE_OK) LeverEchec(code);
}

int TClientSmtp::ExecuterSurTravailleur() {
  TEchangeSmtp& e = *FEchange;
  e.Fini = false;
  CURLcode code = CURLE_OK;
  e.SurTravailleur = true;
  std::thread travailleur([this, &e, &code] {
    code = curl_easy_perform(e.Curl);
    {
      std::lock_guard verrou(e.Verrou);
      e.Fini = true;
    }
    e.Fin.notify_all();
    FAttente->Reveiller();
  });
  try {
    for (;;) {
      {
        std::lock_guard verrou(e.Verrou);
        if (e.Fini) break;
      }
      ViderTraces();
      FAttente->Attendre();
      // Attendre returns once the pending messages are handled: wait a little for the transfer before the next
      // round instead of spinning.
      std::unique_lock verrou(e.Verrou);
      e.Fin.wait_for(verrou, std::chrono::milliseconds(20), [&e] { return e.Fini; });
    }
  } catch (...) {
    // The waiter was interrupted: the transfer stops at its next progress report.
    FInterrompu = true;
    travailleur.join();
    e.SurTravailleur = false;
    ViderTraces();
    throw;
  }
  travailleur.join();
  e.SurTravailleur = false;
  return code;
}

void TClientSmtp::LeverEchec(int ACode) {
  TEchangeSmtp& e = *FEchange;
  const auto code = static_cast<CURLcode>(ACode);
  const std::string detail = e.Erreur[0] ? std::string(e.Erreur) : std::string(curl_easy_strerror(code));
  if (code == CURLE_ABORTED_BY_CALLBACK) throw EAbort(ClientSmtp_RS_EnvoiInterrompu);
  if (code == CURLE_OPERATION_TIMEDOUT) throw Exception(ClientSmtp_RS_DelaiDepasse);
  if (code == CURLE_USE_SSL_FAILED && FParametres.AvecAuthentification)
    throw Exception(ClientSmtp_RS_ServeurSansChiffrement);
  // A server that asked for a client certificate and got none ends the handshake or the first read after it.
  if (e.TLS.CertificatDemandeSansReponse() &&
      (EstCodeTLS(code) || code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR || code == CURLE_GOT_NOTHING))
    throw Exception(LireChaine(SessionTLS_RS_CertificatClientIntrouvable) + e.TLS.AutoriteDemandee());
  if (EstCodeTLS(code)) throw Exception(Format(SessionTLS_RS_EchecTLS, {static_cast<uint32_t>(code), detail}));
  // The server's refusal in this exchange, else libcurl's account of the failure.
  const bool refus = e.Reponses.NombreErreurs() > e.ErreursAuDebut;
  throw Exception(Format(ClientSmtp_RS_EchecEchange, {refus ? e.Reponses.DerniereErreur() : detail}));
}

}  // namespace korvo
