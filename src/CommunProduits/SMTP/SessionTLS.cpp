#include "CommunProduits/SMTP/SessionTLS.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

std::string NomX509(const X509_NAME* nom) {
  if (!nom) return {};
  BIO* bio = BIO_new(BIO_s_mem());
  X509_NAME_print_ex(bio, nom, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
  char* donnees = nullptr;
  const long taille = BIO_get_mem_data(bio, &donnees);
  std::string r(donnees, static_cast<size_t>(taille));
  BIO_free(bio);
  return r;
}

TSessionTLSClient* Session(const SSL* ssl) {
  return static_cast<TSessionTLSClient*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)));
}

}  // namespace

struct TRappelsTLS {
  // The first certificate of the folder with client-authentication usage and a private key whose issuer is one of
  // the authorities the server accepts (any, when it names none).
  static int CertificatClient(SSL* ssl, X509** certificat, EVP_PKEY** cle) {
    TSessionTLSClient* s = Session(ssl);
    if (!s) return 0;
    const STACK_OF(X509_NAME)* autorites = SSL_get_client_CA_list(ssl);
    const int nombre = autorites ? sk_X509_NAME_num(autorites) : 0;
    try {
      for (const TRef<ICertificat>& c : OuvrirMagasinSysteme(s->FNomMagasin, false)->Certificats()) {
        if (!(c->Usages() & UsageAuthentificationClient)) continue;
        bool present = false;
        if (!c->PossedeClePrivee(present) || !present) continue;
        const TOctets der = c->Serialiser();
        const unsigned char* p = der.data();
        X509* x = d2i_X509(nullptr, &p, static_cast<long>(der.size()));
        if (!x) continue;
        bool accepte = nombre == 0;
        for (int i = 0; i < nombre && !accepte; ++i)
          accepte = X509_NAME_cmp(sk_X509_NAME_value(autorites, i), X509_get_issuer_name(x)) == 0;
        const std::string pem = accepte ? PemClePrivee(c->GetContexte()) : std::string();
        BIO* bio = pem.empty() ? nullptr : BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
        EVP_PKEY* k = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
        if (bio) BIO_free(bio);
        if (!k) {
          X509_free(x);
          continue;
        }
        *certificat = x;
        *cle = k;
        if (s->FTrace) s->FTrace("Certificat client : " + NomX509(X509_get_subject_name(x)));
        return 1;
      }
    } catch (const std::exception& e) {
      if (s->FTrace) s->FTrace(std::string("Exception ignorée : ") + e.what());
    }
    s->FSansCertificat = true;
    s->FAutorite = nombre > 0 ? NomX509(sk_X509_NAME_value(autorites, 0)) : std::string();
    return 0;
  }

  static void Information(const SSL* ssl, int ou, int) {
    if (!(ou & SSL_CB_HANDSHAKE_DONE)) return;
    TSessionTLSClient* s = Session(ssl);
    // TLS 1.3 reports a handshake again for each session ticket: one report per connection.
    if (!s || s->FConnexionSignalee == ssl) return;
    s->FConnexionSignalee = ssl;
    const SSL_CIPHER* chiffre = SSL_get_current_cipher(ssl);
    s->FInfoTLS = std::string("Protocole : ") + SSL_get_version(ssl);
    if (chiffre)
      s->FInfoTLS += std::string(" / ") + SSL_CIPHER_get_name(chiffre) + " [" +
                     std::to_string(SSL_CIPHER_get_bits(chiffre, nullptr)) + "]";
    if (s->FTrace) s->FTrace("Info TLS : " + s->FInfoTLS);
  }
};

TSessionTLSClient::TSessionTLSClient(TTraceTLS ATrace, std::string ANomMagasin)
    : FTrace(std::move(ATrace)), FNomMagasin(std::move(ANomMagasin)) {}

void TSessionTLSClient::PreparerContexte(void* AContexteSsl) {
  auto* ctx = static_cast<SSL_CTX*>(AContexteSsl);
  FConnexionSignalee = nullptr;
  if (FTrace) FTrace("(Négociation TLS)");
  SSL_CTX_set_app_data(ctx, this);
  SSL_CTX_set_client_cert_cb(ctx, &TRappelsTLS::CertificatClient);
  SSL_CTX_set_info_callback(ctx, &TRappelsTLS::Information);
}

void TSessionTLSClient::Reinitialiser() {
  FSansCertificat = false;
  FAutorite.clear();
}

}  // namespace korvo
