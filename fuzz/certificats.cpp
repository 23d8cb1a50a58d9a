// Certificate and PKCS#12 files handed to the certificate layer: a malformed file raises, never crashes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::vector<uint8_t> octets(donnees, donnees + taille);
  try {
    auto certificat = korvo::ChargerCertificat(octets);
    certificat->NomSujet(korvo::CERT_X500_NAME_STR);
    certificat->Usages();
    certificat->DateFinValidite();
    certificat->Empreinte();
  } catch (const korvo::Exception&) {
  }
  if (korvo::EstUnPfx(octets)) {
    try {
      for (auto& c : korvo::ImporterPfx(octets, "")->Certificats()) c->Usages();
    } catch (const korvo::Exception&) {
    }
  }
  return 0;
}
