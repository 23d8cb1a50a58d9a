// Any header line through the MIME encoding: the encoded line and the whole node are 7-bit, hold CR only before LF
// and LF only after CR, have no line over 998 bytes, and the encoded words decode back to the input. A line holding
// CR, LF or NUL is refused by the node.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "CommunProduits/SMTP/ObjetMime.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace {

void Verifier(bool condition) {
  if (!condition) __builtin_trap();
}

// 7-bit, CR LF pairs only, lines of at most 998 bytes.
void VerifierTexte(std::string_view s) {
  size_t debut = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto o = static_cast<unsigned char>(s[i]);
    Verifier(o < 128);
    if (o == '\r') Verifier(i + 1 < s.size() && s[i + 1] == '\n');
    if (o == '\n') {
      Verifier(i > 0 && s[i - 1] == '\r');
      Verifier(i - 1 - debut <= 998);
      debut = i + 1;
    }
  }
  Verifier(s.size() - debut <= 998);
}

int Hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Unfolds, then decodes the encoded words, dropping the blanks between two adjacent ones.
std::string Decoder(std::string_view s) {
  std::string deplie;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      ++i;
      continue;
    }
    deplie += s[i];
  }
  std::string r;
  size_t i = 0;
  // Where the blanks after the last encoded word begin in r; npos when other text came after it.
  size_t blancs = std::string::npos;
  while (i < deplie.size()) {
    if (deplie.compare(i, 10, "=?utf-8?Q?") == 0) {
      const size_t fin = deplie.find("?=", i + 10);
      Verifier(fin != std::string::npos);
      // Blanks between two encoded words are not text.
      if (blancs != std::string::npos) r.resize(blancs);
      for (size_t k = i + 10; k < fin; ++k) {
        if (deplie[k] == '=') {
          Verifier(k + 2 < fin && Hexa(deplie[k + 1]) >= 0 && Hexa(deplie[k + 2]) >= 0);
          r += static_cast<char>(Hexa(deplie[k + 1]) * 16 + Hexa(deplie[k + 2]));
          k += 2;
        } else {
          r += deplie[k];
        }
      }
      i = fin + 2;
      blancs = r.size();
      continue;
    }
    if (deplie[i] != ' ' && deplie[i] != '\t') blancs = std::string::npos;
    r += deplie[i++];
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string ligne(reinterpret_cast<const char*>(donnees), taille);
  const std::string encodee = korvo::TObjetMime::EncoderEntete(ligne);
  VerifierTexte(encodee);
  Verifier(Decoder(encodee) == ligne);
  korvo::TObjetMime noeud("text/plain", "7bit");
  try {
    noeud.AjouterEntete(ligne);
  } catch (const korvo::EArgumentException&) {
    Verifier(ligne.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos);
    return 0;
  }
  noeud.SetContenu("corps");
  VerifierTexte(noeud.EnChaine({"Subject: " + ligne}, true));
  return 0;
}
