// The server certificate made by TContexteTls names localhost, 127.0.0.1 and the host: a client that checks the
// name (browsers, curl, Python) accepts it once it trusts the certificate.
#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

struct TLibererX509 {
  void operator()(X509* p) const { X509_free(p); }
};

// Verifies the certificate against itself as the only trusted one, for the host name or address given.
bool VerifierPour(X509* certificat, const std::string& nom, bool adresse) {
  X509_STORE* magasin = X509_STORE_new();
  X509_STORE_add_cert(magasin, certificat);
  X509_STORE_CTX* contexte = X509_STORE_CTX_new();
  X509_STORE_CTX_init(contexte, magasin, certificat, nullptr);
  X509_VERIFY_PARAM* parametres = X509_STORE_CTX_get0_param(contexte);
  if (adresse)
    X509_VERIFY_PARAM_set1_ip_asc(parametres, nom.c_str());
  else
    X509_VERIFY_PARAM_set1_host(parametres, nom.c_str(), 0);
  const bool ok = X509_verify_cert(contexte) == 1;
  X509_STORE_CTX_free(contexte);
  X509_STORE_free(magasin);
  return ok;
}

TEST(ContexteTlsNoms, CertificatNommeLocalhostAdresseEtHote) {
  tests::DossierTemporaire d;
  ASSERT_TRUE(TContexteTls::Serveur(d.Chemin()));
  FILE* f = std::fopen((d / kNomFichierCertificatServeur).c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::unique_ptr<X509, TLibererX509> certificat(PEM_read_X509(f, nullptr, nullptr, nullptr));
  std::fclose(f);
  ASSERT_TRUE(certificat);
  char hote[256] = {};
  gethostname(hote, sizeof(hote) - 1);
  struct TCas {
    std::string Nom;
    bool Adresse;
    bool Accepte;
  };
  for (const TCas& c : {TCas{"localhost", false, true}, TCas{"127.0.0.1", true, true}, TCas{hote, false, true},
                        TCas{"autre.exemple", false, false}, TCas{"10.0.0.1", true, false}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(VerifierPour(certificat.get(), c.Nom, c.Adresse), c.Accepte);
  }
}

}  // namespace
}  // namespace korvo
