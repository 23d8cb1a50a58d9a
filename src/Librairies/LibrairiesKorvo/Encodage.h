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

  // The process-wide UTF-8 encoding (no byte-order mark).
  static const TEncodage& UTF8();
};

// True when the bytes are well-formed UTF-8.
bool EstUTF8Valide(const uint8_t* octets, size_t taille);

}  // namespace korvo
