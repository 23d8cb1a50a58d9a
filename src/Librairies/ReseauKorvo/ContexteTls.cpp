#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <fcntl.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/verify_context.hpp>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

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
  const std::string pemCertificat = LireFichier(fichierCertificat);
  const std::string pemCle = LireFichier(fichierCle);
  auto impl = std::make_unique<TImpl>(true);
  ParametrerTls13(impl->Contexte);
  SSL_CTX* natif = impl->Contexte.native_handle();
  BIO* bio = BIO_new_mem_buf(pemCertificat.data(), static_cast<int>(pemCertificat.size()));
  PCertificat certificat(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr));
  BIO_free(bio);
  bio = BIO_new_mem_buf(pemCle.data(), static_cast<int>(pemCle.size()));
  PCle cle(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr));
  BIO_free(bio);
  if (!certificat)
    throw EErreurTls(Format(ContexteTls_RS_FichierIllisible, {fichierCertificat.string(), ErreurOpenSsl()}));
  if (!cle) throw EErreurTls(Format(ContexteTls_RS_FichierIllisible, {fichierCle.string(), ErreurOpenSsl()}));
  if (SSL_CTX_use_certificate(natif, certificat.get()) != 1 || SSL_CTX_use_PrivateKey(natif, cle.get()) != 1 ||
      SSL_CTX_check_private_key(natif) != 1)
    throw EErreurTls(Format(ContexteTls_RS_FichierIllisible, {fichierCle.string(), ErreurOpenSsl()}));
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
