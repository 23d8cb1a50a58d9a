#include "http/offuscation/ProtectionCRCFichierRessource.h"

#include <algorithm>
#include <cctype>

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"

namespace korvo {

namespace {

TypeEmpreinteSha256 EmpreinteProtegee(uint32_t ACRC32) {
  std::string texte = std::to_string(ACRC32);
  texte += TProtectionCRCFichierRessource::CleProtection;
  return CalculerEmpreinteSha256Texte(texte);
}

}  // namespace

std::string TProtectionCRCFichierRessource::CalculerCRC32Protege(uint32_t ACRC32) {
  return EmpreinteSha256EnHexa(EmpreinteProtegee(ACRC32));
}

std::string TProtectionCRCFichierRessource::CalculerCRC32ProtegeOctets(const void* AOctets, size_t ATaille) {
  return CalculerCRC32Protege(TMethodesMathematique::Crc32(AOctets, ATaille));
}

bool TProtectionCRCFichierRessource::ComparerCRC32Protege(std::string_view ATexte, uint32_t ACRC32) {
  std::string majuscules(ATexte);
  std::transform(majuscules.begin(), majuscules.end(), majuscules.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const TypeEmpreinteSha256 attendue = HexaEnEmpreinteSha256(majuscules);
  return EmpreintesSha256Egales(attendue, EmpreinteProtegee(ACRC32));
}

}  // namespace korvo
