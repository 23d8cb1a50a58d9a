// TEncodage: the text encodings of files and streams (UTF-8, UTF-16 LE/BE, Windows-1252) on ICU, with
// byte-order-mark detection. Texts in memory are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvo {

class TEncodage {
 public:
  virtual ~TEncodage() = default;
  virtual std::string_view Nom() const = 0;
  // The byte-order mark written in front of a text (empty for Windows-1252 and plain UTF-8).
  virtual std::string_view Preambule() const = 0;
  // UTF-8 text to bytes; a character the encoding cannot hold becomes "?".
  virtual std::string Encoder(std::string_view texte) const = 0;
  // Bytes to UTF-8 text; a malformed sequence becomes U+FFFD.
  virtual std::string Decoder(std::string_view octets) const = 0;

  // The shared instances: never freed by their users.
  static const TEncodage& UTF8();        // preamble EF BB BF
  static const TEncodage& UTF8SansBom();  // no preamble
  static const TEncodage& Unicode();      // UTF-16 little-endian, preamble FF FE
  static const TEncodage& BigEndianUnicode();  // preamble FE FF
  static const TEncodage& Ansi();         // Windows-1252, the system's ANSI code page of the product
  static const TEncodage& Default() { return Ansi(); }
};

// Detects the encoding from a byte-order mark at the start of the bytes (UTF-8, UTF-16 LE, UTF-16 BE);
// without one, the default. Answers the length of the mark.
size_t DetecterEncodage(std::string_view octets, const TEncodage*& encodage, const TEncodage& parDefaut);
// Clears the reference; the standard encodings are shared and never freed.
inline void LibererEncodage(const TEncodage*& encodage) { encodage = nullptr; }

}  // namespace korvo
