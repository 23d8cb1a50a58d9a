#include "CertificatDeTest.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace korvo::tests {

namespace {

std::string Contenu(BIO* bio) {
  char* donnees = nullptr;
  const long taille = BIO_get_mem_data(bio, &donnees);
  return std::string(donnees, static_cast<size_t>(taille));
}

void AjouterExtension(X509* certificat, int nid, const char* valeur) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, certificat, certificat, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valeur);
  if (!ext) throw std::runtime_error("extension");
  X509_add_ext(certificat, ext, -1);
  X509_EXTENSION_free(ext);
}

}  // namespace

TCertificatDeTest CreerCertificatDeTest(const std::string& nomCommun, bool usages, const std::string& motDePasse,
                                        const std::string& nomsAlternatifs, int32_t debutJours, int32_t finJours) {
  EVP_PKEY* cle = EVP_RSA_gen(2048);
  X509* certificat = X509_new();
  if (!cle || !certificat) throw std::runtime_error("génération");
  X509_set_version(certificat, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificat), 4242);
  X509_gmtime_adj(X509_getm_notBefore(certificat), static_cast<long>(debutJours) * 24 * 3600);
  X509_gmtime_adj(X509_getm_notAfter(certificat), static_cast<long>(finJours) * 24 * 3600);
  X509_set_pubkey(certificat, cle);
  X509_NAME* nom = X509_get_subject_name(certificat);
  X509_NAME_add_entry_by_txt(nom, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("FR"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(nom, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Korvo Éducation"), -1, -1,
                             0);
  X509_NAME_add_entry_by_txt(nom, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(nomCommun.c_str()), -1, -1,
                             0);
  X509_set_issuer_name(certificat, nom);
  AjouterExtension(certificat, NID_subject_alt_name, nomsAlternatifs.c_str());
  if (usages) AjouterExtension(certificat, NID_ext_key_usage, "serverAuth,clientAuth");
  if (X509_sign(certificat, cle, EVP_sha256()) == 0) throw std::runtime_error("signature");

  TCertificatDeTest resultat;
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, certificat);
  resultat.PemCertificat = Contenu(bio);
  BIO_free(bio);
  bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(bio, cle, nullptr, nullptr, 0, nullptr, nullptr);
  resultat.PemCle = Contenu(bio);
  BIO_free(bio);
  unsigned char* der = nullptr;
  const int tailleDer = i2d_X509(certificat, &der);
  resultat.Der.assign(der, der + tailleDer);
  OPENSSL_free(der);

  PKCS12* p12 = PKCS12_create(motDePasse.c_str(), nomCommun.c_str(), cle, certificat, nullptr, 0, 0, 0, 0, 0);
  if (!p12) throw std::runtime_error("pkcs12");
  unsigned char* pfx = nullptr;
  const int taillePfx = i2d_PKCS12(p12, &pfx);
  resultat.Pfx.assign(pfx, pfx + taillePfx);
  OPENSSL_free(pfx);
  PKCS12_free(p12);
  X509_free(certificat);
  EVP_PKEY_free(cle);
  return resultat;
}

bool VerifierSignature(const std::string& pemCertificat, const std::vector<uint8_t>& donnees,
                       const std::vector<uint8_t>& signature) {
  BIO* bio = BIO_new_mem_buf(pemCertificat.data(), static_cast<int>(pemCertificat.size()));
  X509* certificat = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  if (!certificat) return false;
  EVP_PKEY* publique = X509_get0_pubkey(certificat);
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  const bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, publique) == 1 &&
                  EVP_DigestVerify(ctx, signature.data(), signature.size(), donnees.data(), donnees.size()) == 1;
  EVP_MD_CTX_free(ctx);
  X509_free(certificat);
  return ok;
}

}  // namespace korvo::tests
