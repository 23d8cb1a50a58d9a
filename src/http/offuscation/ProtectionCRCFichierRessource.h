// TProtectionCRCFichierRessource: the keyed checksum of an embedded web file. The file's CRC32 alone is easy to
// forge after an edit; the text kept in the declarations is the SHA-256 of the CRC32's decimal text followed by a
// fixed key, so that a file changed by hand no longer matches its declaration. The key guards against altered
// resources only: it is built in and is no secret.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

class TProtectionCRCFichierRessource {
 public:
  // The key appended to the decimal text of the CRC32 before hashing.
  static constexpr std::string_view CleProtection = "4a6e2c91-58db-4f07-a3e5-90c18b7d2f64";

  // 64 upper-case hexadecimal digits.
  static std::string CalculerCRC32Protege(uint32_t ACRC32);
  // The keyed checksum of bytes (their CRC32 protected as above).
  static std::string CalculerCRC32ProtegeOctets(const void* AOctets, size_t ATaille);
  // True when the text names the digest of ACRC32. Raises EConvertError "Valeur héxadécimale incorrecte" when the
  // text is not 64 hexadecimal digits (either case).
  static bool ComparerCRC32Protege(std::string_view ATexte, uint32_t ACRC32);
};

}  // namespace korvo
