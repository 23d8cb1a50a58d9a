// Text encodings of streams: texts are UTF-8 in memory; an encoding turns them into the bytes of a stream
// and back (UTF-8 by default; the bases that chose another encoding install theirs).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

class TEncodage {
 public:
  virtual ~TEncodage() = default;
  virtual std::string_view Nom() const = 0;
  // Appends the encoded bytes of a UTF-8 text.
  virtual void Encoder(std::string_view texte, std::string& octets) const = 0;
  // The UTF-8 text of bytes; invalid sequences become U+FFFD.
  virtual std::string Decoder(const uint8_t* octets, size_t taille) const = 0;
  // The byte-order mark written in front of a whole text (text streams); empty for most encodings.
  virtual std::string_view Preambule() const { return {}; }

  // The process-wide UTF-8 encoding (no byte-order mark).
  static const TEncodage& UTF8();
  // Shared encodings of text files (Fichiers/EncodagesIcu.cpp): UTF-8 with its mark EF BB BF, UTF-16
  // little-endian (FF FE) and big-endian (FE FF), Windows-1252 (the ANSI code page of the product; a
  // character it cannot hold is written "?").
  static const TEncodage& UTF8AvecBom();
  static const TEncodage& Unicode();
  static const TEncodage& BigEndianUnicode();
  static const TEncodage& Ansi();
};

// Detects the encoding from a byte-order mark at the start of the bytes (UTF-8, UTF-16 LE, UTF-16 BE);
// without one, the default. Answers the length of the mark.
size_t DetecterEncodage(std::string_view octets, const TEncodage*& encodage, const TEncodage& parDefaut);
// Clears the reference; the standard encodings are shared and never freed.
inline void LibererEncodage(const TEncodage*& encodage) { encodage = nullptr; }

// True when the bytes are well-formed UTF-8.
bool EstUTF8Valide(const uint8_t* octets, size_t taille);

}  // namespace korvo
