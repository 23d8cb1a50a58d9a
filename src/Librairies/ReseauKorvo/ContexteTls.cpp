#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <fcntl.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/verify_context.hpp>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <utility>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/FichiersTemporaires.h"

namespace korvo {

namespace ssl = boost::asio::ssl;
namespace fs = std::filesystem;

namespace {

std::string ErreurOpenSsl() {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "erreur inconnue";
  char texte[256];
  ERR_error_string_n(code, texte, sizeof(texte));
  return texte;
}

struct TLibererCle {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct TLibererCertificat {
  void operator()(X509* p) const { X509_free(p); }
};
using PCle = std::unique_ptr<EVP_PKEY, TLibererCle>;
using PCertificat = std::unique_ptr<X509, TLibererCertificat>;

TypeEmpreinteSha256 Empreinte(X509* certificat) {
  TypeEmpreinteSha256 empreinte{};
  unsigned int taille = 0;
  if (!X509_digest(certificat, EVP_sha256(), empreinte.data(), &taille) || taille != empreinte.size())
    throw EErreurTls("SHA-256 : " + ErreurOpenSsl());
  return empreinte;
}

std::string LireFichier(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw EErreurTls(Format(ContexteTls_RS_FichierIllisible, {chemin.string(), std::strerror(errno)}));
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Writes a file of mode 0600 through a temporary one of the same folder, created exclusively under a random
// name (a planted link is never followed), synced, then renamed.
void EcrireFichierPrive(const fs::path& chemin, const std::string& contenu) {
  const plateforme::TFichierTemporaire fichier = plateforme::CreerFichierTemporaire(
      chemin.has_parent_path() ? chemin.parent_path() : fs::path("."), "." + chemin.filename().string() + ".", ".tmp");
  const fs::path& temporaire = fichier.Chemin;
  const int fd = fichier.Descripteur;
  if (fd < 0) throw EErreurTls(Format(ContexteTls_RS_CreationImpossible, {chemin.string(), std::strerror(errno)}));
  size_t ecrits = 0;
  while (ecrits < contenu.size()) {
    const ssize_t n = ::write(fd, contenu.data() + ecrits, contenu.size() - ecrits);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int erreur = errno;
      ::close(fd);
      ::unlink(temporaire.c_str());
      throw EErreurTls(Format(ContexteTls_RS_CreationImpossible, {chemin.string(), std::strerror(erreur)}));
    }
    ecrits += static_cast<size_t>(n);
  }
  const bool synchronise = ::fsync(fd) == 0;
  ::close(fd);
  if (!synchronise || ::rename(temporaire.c_str(), chemin.c_str()) != 0) {
    const int erreur = errno;
    ::unlink(temporaire.c_str());
    throw EErreurTls(Format(ContexteTls_RS_CreationImpossible, {chemin.string(), std::strerror(erreur)}));
  }
}

std::string EnPem(bool cle, EVP_PKEY* pkey, X509* certificat) {
  BIO* bio = BIO_new(BIO_s_mem());
  const int ok = cle ? PEM_write_bio_PrivateKey(bio, pkey, nullptr, nullptr, 0, nullptr, nullptr)
                     : PEM_write_bio_X509(bio, certificat);
  char* donnees = nullptr;
  const long taille = BIO_get_mem_data(bio, &donnees);
  std::string texte = ok && taille > 0 ? std::string(donnees, static_cast<size_t>(taille)) : std::string();
  BIO_free(bio);
  if (texte.empty()) throw EErreurTls("PEM : " + ErreurOpenSsl());
  return texte;
}

// The names a client checks: localhost, 127.0.0.1 and the host name (when it is another plain ASCII name).
void AjouterNomsAlternatifs(X509* certificat, const std::string& hote) {
  GENERAL_NAMES* noms = sk_GENERAL_NAME_new_null();
  auto ajouterDns = [noms](const std::string& dns) {
    GENERAL_NAME* nom = GENERAL_NAME_new();
    ASN1_IA5STRING* texte = ASN1_IA5STRING_new();
    ASN1_STRING_set(texte, dns.data(), static_cast<int>(dns.size()));
    GENERAL_NAME_set0_value(nom, GEN_DNS, texte);
    sk_GENERAL_NAME_push(noms, nom);
  };
  ajouterDns("localhost");
  GENERAL_NAME* ip = GENERAL_NAME_new();
  GENERAL_NAME_set0_value(ip, GEN_IPADD, a2i_IPADDRESS("127.0.0.1"));
  sk_GENERAL_NAME_push(noms, ip);
  bool ascii = !hote.empty();
  for (const char c : hote) ascii = ascii && c > 0x20 && c < 0x7F && c != ',';
  std::string minuscules = hote;
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ascii && minuscules != "localhost") ajouterDns(hote);
  const int ok = X509_add1_ext_i2d(certificat, NID_subject_alt_name, noms, 0, X509V3_ADD_DEFAULT);
  GENERAL_NAMES_free(noms);
  if (ok != 1) throw EErreurTls("subjectAltName : " + ErreurOpenSsl());
}

// A P-256 key and a self-signed certificate for it (ten years, subject CN = the host name, with the names of
// AjouterNomsAlternatifs).
void CreerCertificat(const fs::path& dossier) {
  PCle cle(EVP_EC_gen("P-256"));
  PCertificat certificat(X509_new());
  if (!cle || !certificat)
    throw EErreurTls(Format(ContexteTls_RS_CreationImpossible, {dossier.string(), ErreurOpenSsl()}));
  X509_set_version(certificat.get(), 2);
  uint8_t serie[16];
  RAND_bytes(serie, sizeof(serie));
  serie[0] &= 0x7F;
  BIGNUM* bn = BN_bin2bn(serie, sizeof(serie), nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(certificat.get()));
  BN_free(bn);
  X509_gmtime_adj(X509_getm_notBefore(certificat.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificat.get()), 10L * 365 * 24 * 3600);
  X509_set_pubkey(certificat.get(), cle.get());
  char hote[256] = "localhost";
  gethostname(hote, sizeof(hote) - 1);
  X509_NAME* nom = X509_get_subject_name(certificat.get());
  X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(hote), -1, -1, 0);
  X509_set_issuer_name(certificat.get(), nom);
  AjouterNomsAlternatifs(certificat.get(), hote);
  if (!X509_sign(certificat.get(), cle.get(), EVP_sha256()))
    throw EErreurTls(Format(ContexteTls_RS_CreationImpossible, {dossier.string(), ErreurOpenSsl()}));
  // The key first: a certificate without its key is never left behind.
  EcrireFichierPrive(dossier / kNomFichierCleServeur, EnPem(true, cle.get(), nullptr));
  EcrireFichierPrive(dossier / kNomFichierCertificatServeur, EnPem(false, nullptr, certificat.get()));
}

void ParametrerTls13(ssl::context& contexte) {
  SSL_CTX* natif = contexte.native_handle();
  SSL_CTX_set_min_proto_version(natif, TLS1_3_VERSION);
  SSL_CTX_set_max_proto_version(natif, TLS1_3_VERSION);
  SSL_CTX_set_max_early_data(natif, 0);
  SSL_CTX_set_num_tickets(natif, 0);
  SSL_CTX_set_session_cache_mode(natif, SSL_SESS_CACHE_OFF);
  SSL_CTX_set_mode(natif, SSL_MODE_RELEASE_BUFFERS);
}

// ---- Resumption (server) ----

struct TCleTicket {
  std::array<unsigned char, 16> Nom{};
  std::array<unsigned char, 32> Chiffrement{};
  std::array<unsigned char, 32> Hmac{};
  std::chrono::steady_clock::time_point Naissance;
};

// Owned by the SSL_CTX (its ex_data, freed with it): the callbacks may run as long as any connection holds the context.
struct TReprise {
  TypeEmpreinteSha256 Empreinte{};
  std::atomic<int64_t> Duree{0};
  std::mutex Verrou;
  std::optional<TCleTicket> Courante;
  std::optional<TCleTicket> Precedente;
};

int IndexReprise() {
  static const int index = SSL_CTX_get_ex_new_index(
      0, nullptr, nullptr, nullptr,
      [](void*, void* donnees, CRYPTO_EX_DATA*, int, long, void*) { delete static_cast<TReprise*>(donnees); });
  return index;
}

TReprise* RepriseDe(SSL* ssl) {
  return static_cast<TReprise*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), IndexReprise()));
}

bool InitialiserHmac(EVP_MAC_CTX* mac, const TCleTicket& cle) {
  char digest[] = "sha256";
  OSSL_PARAM parametres[] = {OSSL_PARAM_construct_octet_string(
                                 OSSL_MAC_PARAM_KEY, const_cast<unsigned char*>(cle.Hmac.data()), cle.Hmac.size()),
                             OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                             OSSL_PARAM_construct_end()};
  return EVP_MAC_CTX_set_params(mac, parametres) == 1;
}

// The ticket keys: a new one every Duree, the previous one still read for one more Duree (the tickets it sealed live
// that long), none kept beyond nor written anywhere. Answers 1 (or 2: read with the previous key, seal a new ticket),
// 0 for a ticket that no key here opens (a full handshake follows), -1 on failure.
int CleTicket(SSL* ssl, unsigned char nom[16], unsigned char* iv, EVP_CIPHER_CTX* chiffre, EVP_MAC_CTX* mac,
              int chiffrer) {
  TReprise* reprise = RepriseDe(ssl);
  if (!reprise) return 0;
  const std::chrono::seconds duree(reprise->Duree.load());
  if (duree.count() <= 0) return 0;
  const auto maintenant = std::chrono::steady_clock::now();
  std::lock_guard garde(reprise->Verrou);
  if (chiffrer) {
    if (!reprise->Courante || maintenant - reprise->Courante->Naissance >= duree) {
      TCleTicket cle;
      cle.Naissance = maintenant;
      if (RAND_bytes(cle.Nom.data(), cle.Nom.size()) != 1 ||
          RAND_priv_bytes(cle.Chiffrement.data(), cle.Chiffrement.size()) != 1 ||
          RAND_priv_bytes(cle.Hmac.data(), cle.Hmac.size()) != 1)
        return -1;
      reprise->Precedente = std::exchange(reprise->Courante, cle);
    }
    const TCleTicket& cle = *reprise->Courante;
    const int tailleIv = EVP_CIPHER_get_iv_length(EVP_aes_256_cbc());
    if (RAND_bytes(iv, tailleIv) != 1) return -1;
    std::memcpy(nom, cle.Nom.data(), cle.Nom.size());
    if (EVP_EncryptInit_ex(chiffre, EVP_aes_256_cbc(), nullptr, cle.Chiffrement.data(), iv) != 1) return -1;
    return InitialiserHmac(mac, cle) ? 1 : -1;
  }
  for (const std::optional<TCleTicket>* candidate : {&reprise->Courante, &reprise->Precedente}) {
    if (!*candidate || CRYPTO_memcmp(nom, (*candidate)->Nom.data(), (*candidate)->Nom.size()) != 0) continue;
    const TCleTicket& cle = **candidate;
    if (maintenant - cle.Naissance >= 2 * duree) return 0;
    if (EVP_DecryptInit_ex(chiffre, EVP_aes_256_cbc(), nullptr, cle.Chiffrement.data(), iv) != 1 ||
        !InitialiserHmac(mac, cle))
      return -1;
    return candidate == &reprise->Courante ? 1 : 2;
  }
  return 0;
}

// Every ticket carries the fingerprint of the certificate it was sealed under.
int GenererTicket(SSL* ssl, void* argument) {
  const auto* reprise = static_cast<const TReprise*>(argument);
  SSL_SESSION* session = SSL_get0_session(ssl);
  return session && SSL_SESSION_set1_ticket_appdata(session, reprise->Empreinte.data(), reprise->Empreinte.size());
}

// A ticket resumes only when it was opened, names this certificate and is not older than Duree; otherwise the
// handshake is a full one (and gives a new ticket).
SSL_TICKET_RETURN LireTicket(SSL*, SSL_SESSION* session, const unsigned char*, size_t, SSL_TICKET_STATUS etat,
                             void* argument) {
  const auto* reprise = static_cast<const TReprise*>(argument);
  if (etat == SSL_TICKET_FATAL_ERR_MALLOC || etat == SSL_TICKET_FATAL_ERR_OTHER) return SSL_TICKET_RETURN_ABORT;
  if (etat != SSL_TICKET_SUCCESS && etat != SSL_TICKET_SUCCESS_RENEW) return SSL_TICKET_RETURN_IGNORE_RENEW;
  void* donnees = nullptr;
  size_t taille = 0;
  if (SSL_SESSION_get0_ticket_appdata(session, &donnees, &taille) != 1 || taille != reprise->Empreinte.size() ||
      CRYPTO_memcmp(donnees, reprise->Empreinte.data(), taille) != 0)
    return SSL_TICKET_RETURN_IGNORE_RENEW;
  const int64_t age = static_cast<int64_t>(std::time(nullptr)) - static_cast<int64_t>(SSL_SESSION_get_time(session));
  if (age < 0 || age > reprise->Duree.load()) return SSL_TICKET_RETURN_IGNORE_RENEW;
  return etat == SSL_TICKET_SUCCESS_RENEW ? SSL_TICKET_RETURN_USE_RENEW : SSL_TICKET_RETURN_USE;
}

}  // namespace

struct TContexteTls::TImpl {
  explicit TImpl(bool serveur)
      : Contexte(serveur ? ssl::context::tls_server : ssl::context::tls_client), Serveur(serveur) {}
  ssl::context Contexte;
  bool Serveur;
  bool Epingle = false;
  TypeEmpreinteSha256 Empreinte{};
};

TContexteTls::TContexteTls(std::unique_ptr<TImpl> impl) : FImpl(std::move(impl)) {}
TContexteTls::~TContexteTls() = default;

bool TContexteTls::EstServeur() const { return FImpl->Serveur; }
bool TContexteTls::EstEpingle() const { return FImpl->Epingle; }
const TypeEmpreinteSha256& TContexteTls::EmpreinteCertificat() const { return FImpl->Empreinte; }
ssl::context& TContexteTls::Natif() { return FImpl->Contexte; }

void TContexteTls::DefinirDureeReprise(std::chrono::seconds duree) {
  if (!FImpl->Serveur) return;
  SSL_CTX* natif = FImpl->Contexte.native_handle();
  auto* reprise = static_cast<TReprise*>(SSL_CTX_get_ex_data(natif, IndexReprise()));
  if (!reprise) {
    if (duree.count() <= 0) return;
    reprise = new TReprise;
    reprise->Empreinte = FImpl->Empreinte;
    if (SSL_CTX_set_ex_data(natif, IndexReprise(), reprise) != 1) {
      delete reprise;
      throw EErreurTls("ex_data : " + ErreurOpenSsl());
    }
    SSL_CTX_set_session_id_context(natif, FImpl->Empreinte.data(), static_cast<unsigned int>(FImpl->Empreinte.size()));
    SSL_CTX_set_tlsext_ticket_key_evp_cb(natif, CleTicket);
    SSL_CTX_set_session_ticket_cb(natif, GenererTicket, LireTicket, reprise);
  }
  const int64_t secondes = std::max<int64_t>(duree.count(), 0);
  reprise->Duree.store(secondes);
  SSL_CTX_set_timeout(natif, static_cast<long>(secondes));
  SSL_CTX_set_num_tickets(natif, secondes > 0 ? 1 : 0);
}

std::chrono::seconds TContexteTls::DureeReprise() const {
  const auto* reprise =
      static_cast<const TReprise*>(SSL_CTX_get_ex_data(FImpl->Contexte.native_handle(), IndexReprise()));
  return std::chrono::seconds(reprise ? reprise->Duree.load() : 0);
}

std::shared_ptr<TContexteTls> TContexteTls::Serveur(const fs::path& dossier) {
  const fs::path fichierCertificat = dossier / kNomFichierCertificatServeur;
  const fs::path fichierCle = dossier / kNomFichierCleServeur;
  std::error_code erreur;
  const bool certificatPresent = fs::exists(fichierCertificat, erreur);
  const bool clePresente = fs::exists(fichierCle, erreur);
  if (!certificatPresent && !clePresente) {
    fs::create_directories(dossier, erreur);
    CreerCertificat(dossier);
  }
  return ServeurPem(LireFichier(fichierCertificat), LireFichier(fichierCle), fichierCertificat.string(),
                    fichierCle.string());
}

std::shared_ptr<TContexteTls> TContexteTls::ServeurPem(std::string_view pemCertificat, std::string_view pemCle,
                                                       const std::string& origineCertificat,
                                                       const std::string& origineCle) {
  auto impl = std::make_unique<TImpl>(true);
  ParametrerTls13(impl->Contexte);
  SSL_CTX* natif = impl->Contexte.native_handle();
  BIO* bio = BIO_new_mem_buf(pemCertificat.data(), static_cast<int>(pemCertificat.size()));
  PCertificat certificat(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr));
  BIO_free(bio);
  bio = BIO_new_mem_buf(pemCle.data(), static_cast<int>(pemCle.size()));
  PCle cle(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr));
  BIO_free(bio);
  if (!certificat) throw EErreurTls(Format(ContexteTls_RS_FichierIllisible, {origineCertificat, ErreurOpenSsl()}));
  if (!cle) throw EErreurTls(Format(ContexteTls_RS_FichierIllisible, {origineCle, ErreurOpenSsl()}));
  if (SSL_CTX_use_certificate(natif, certificat.get()) != 1 || SSL_CTX_use_PrivateKey(natif, cle.get()) != 1 ||
      SSL_CTX_check_private_key(natif) != 1)
    throw EErreurTls(Format(ContexteTls_RS_FichierIllisible, {origineCle, ErreurOpenSsl()}));
  impl->Empreinte = Empreinte(certificat.get());
  return std::shared_ptr<TContexteTls>(new TContexteTls(std::move(impl)));
}

std::shared_ptr<TContexteTls> TContexteTls::ClientEpingle(const TypeEmpreinteSha256& empreinte) {
  // A context costs far more to make than a handshake: the clients pinned to the same certificate share one.
  static std::mutex verrou;
  static std::map<TypeEmpreinteSha256, std::weak_ptr<TContexteTls>> partages;
  std::lock_guard garde(verrou);
  std::erase_if(partages, [](const auto& p) { return p.second.expired(); });
  if (auto existant = partages[empreinte].lock()) return existant;
  auto impl = std::make_unique<TImpl>(false);
  ParametrerTls13(impl->Contexte);
  impl->Epingle = true;
  impl->Contexte.set_verify_mode(ssl::verify_peer);
  // Only the server's own certificate (depth 0) decides: it must be the pinned one, whoever signed it.
  impl->Contexte.set_verify_callback([empreinte](bool, ssl::verify_context& contexte) {
    X509_STORE_CTX* natif = contexte.native_handle();
    if (X509_STORE_CTX_get_error_depth(natif) != 0) return true;
    X509* certificat = X509_STORE_CTX_get_current_cert(natif);
    if (!certificat) return false;
    TypeEmpreinteSha256 recue{};
    unsigned int taille = 0;
    if (!X509_digest(certificat, EVP_sha256(), recue.data(), &taille) || taille != recue.size()) return false;
    return EmpreintesSha256Egales(recue, empreinte);
  });
  std::shared_ptr<TContexteTls> contexte(new TContexteTls(std::move(impl)));
  partages[empreinte] = contexte;
  return contexte;
}

std::shared_ptr<TContexteTls> TContexteTls::ClientAutorite(const fs::path& fichierAutorite) {
  auto impl = std::make_unique<TImpl>(false);
  ParametrerTls13(impl->Contexte);
  boost::system::error_code erreur;
  impl->Contexte.load_verify_file(fichierAutorite.string(), erreur);
  if (erreur) throw EErreurTls(Format(ContexteTls_RS_AutoriteIllisible, {fichierAutorite.string(), erreur.message()}));
  impl->Contexte.set_verify_mode(ssl::verify_peer | ssl::verify_fail_if_no_peer_cert);
  return std::shared_ptr<TContexteTls>(new TContexteTls(std::move(impl)));
}

TypeEmpreinteSha256 LireEmpreinteSha256(std::string_view texte) {
  std::string chiffres;
  for (char c : texte)
    if (c != ':') chiffres.push_back(MajusculeAscii(c));
  TypeEmpreinteSha256 empreinte{};
  if (!TryHexaEnOctets(chiffres, empreinte.data(), empreinte.size()))
    throw EErreurTls(Format(ContexteTls_RS_EmpreinteInvalide, {std::string(texte)}));
  return empreinte;
}

std::string TexteEmpreinteSha256(const TypeEmpreinteSha256& empreinte) {
  const std::string hexa = OctetsEnHexa(empreinte.data(), empreinte.size());
  std::string texte;
  for (size_t i = 0; i < hexa.size(); i += 2) {
    if (i) texte.push_back(':');
    texte.append(hexa, i, 2);
  }
  return texte;
}

}  // namespace korvo
