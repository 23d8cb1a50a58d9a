// The platform's text encodings of text files (UTF-8 with its mark, UTF-16 LE/BE, the ANSI code page, ASCII,
// other Windows code pages) as shared references; the standard ones are shared by the whole process.
#pragma once

#include <cstdint>
#include <memory>

#include "Encodage.h"
#include "Exceptions.h"

namespace korvo {

KORVO_EXCEPTION(EEncodingError, Exception);

// A reference to an encoding: LibererEncodage (Chaine.h) drops it; the standard encodings stay alive.
using TRefEncodage = std::shared_ptr<const TEncodage>;

class TEncodagesStandard {
 public:
  TEncodagesStandard() = delete;
  static TRefEncodage UTF8();              // with the mark EF BB BF
  static TRefEncodage Unicode();           // UTF-16 little-endian, mark FF FE
  static TRefEncodage BigEndianUnicode();  // UTF-16 big-endian, mark FE FF
  static TRefEncodage ANSI();              // the ANSI code page of the product's installations: Windows-1252
  static TRefEncodage ASCII();
  static TRefEncodage Default() { return ANSI(); }
  // A new encoding of a Windows code page (65001, 1200, 1201, 20127, 28591, 28605, 1250-1258, 437, 850, 858);
  // raises EEncodingError for another one. Characters a single-byte code page lacks become "?".
  static TRefEncodage DepuisPageDeCode(uint32_t pageDeCode);
  // Whether the encoding is one of the shared ones above (or TEncodage::UTF8()).
  static bool EstStandard(const TEncodage* encodage);
};

}  // namespace korvo
