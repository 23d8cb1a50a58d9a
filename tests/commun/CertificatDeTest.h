// Self-signed certificates and PKCS#12 files made with OpenSSL for the tests of certificates and HTTPS.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvo::tests {

struct TCertificatDeTest {
  std::string PemCertificat;
  std::string PemCle;
  std::vector<uint8_t> Der;
  std::vector<uint8_t> Pfx;  // certificate and key, protected by the password given
};

// A 2048-bit RSA key and a self-signed certificate for the common name, valid from yesterday for 30 days (or
// between those days from now), with the extended key usages server and client authentication when usages is
// true, and the alternative names given (localhost and 127.0.0.1 by default).
TCertificatDeTest CreerCertificatDeTest(const std::string& nomCommun, bool usages, const std::string& motDePasse,
                                        const std::string& nomsAlternatifs = "DNS:localhost,IP:127.0.0.1",
                                        int32_t debutJours = -1, int32_t finJours = 30);

// True when the SHA-1 RSA signature of the data verifies with the certificate's public key.
bool VerifierSignature(const std::string& pemCertificat, const std::vector<uint8_t>& donnees,
                       const std::vector<uint8_t>& signature);

}  // namespace korvo::tests
