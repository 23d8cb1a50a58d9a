#include "Librairies/ReseauKorvo/CustomCodage.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

// Random bytes from the kernel, drawn in blocks.
class TSourceAleatoire {
 public:
  uint8_t Octet() {
    if (FPosition == FFin) Remplir();
    return FOctets[FPosition++];
  }
  // Uniform in [0, n) by rejection of the bytes past the largest multiple of n.
  uint32_t Tirer(uint32_t n) {
    const uint32_t limite = 256 - 256 % n;
    for (;;) {
      const uint32_t o = Octet();
      if (o < limite) return o % n;
    }
  }

 private:
  void Remplir() {
    size_t lus = 0;
    while (lus < sizeof(FOctets)) {
      const ssize_t n = getrandom(FOctets + lus, sizeof(FOctets) - lus, 0);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw EOSError(std::string("getrandom : ") + std::strerror(errno));
      }
      lus += static_cast<size_t>(n);
    }
    FPosition = 0;
    FFin = sizeof(FOctets);
  }
  uint8_t FOctets[64];
  size_t FPosition = 0, FFin = 0;
};

}  // namespace

std::string TCustomCodage::GetRandomString(int32_t nombre, bool sansRepetition, bool avecMinuscules,
                                           bool avecChiffres) {
  std::string alphabet = AlphabetMajuscules;
  if (avecChiffres) alphabet += AlphabetChiffres;
  if (avecMinuscules) alphabet += AlphabetMinuscules;
  std::string code;
  if (nombre <= 0 || alphabet.empty()) return code;
  const bool unique = sansRepetition && static_cast<size_t>(nombre) < alphabet.size();
  TSourceAleatoire source;
  code.reserve(static_cast<size_t>(nombre));
  while (code.size() < static_cast<size_t>(nombre)) {
    const char c = alphabet[source.Tirer(static_cast<uint32_t>(alphabet.size()))];
    if (unique && code.find(c) != std::string::npos) continue;
    code.push_back(c);
  }
  return code;
}

}  // namespace korvo
