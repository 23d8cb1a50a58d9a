// Property trees read from XML files (option override files, saved settings) and set texts: a malformed input
// raises, never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Reglages/EncodageSetOf.h"
#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  korvo::TypeSetOfByte ensemble;
  korvo::TEncodageSetOf::DecoderChaineEnSetOf(texte, ensemble);
  try {
    auto document = korvo::TDocumentXml::Charger(texte);
    if (!document->Racine()) return 0;
    korvo::TProprietes proprietes;
    korvo::TSauvegardeurXML::LireXML(proprietes, document->Racine());
    for (const auto& feuille : proprietes.Feuilles()) (void)feuille.PathProp.size();
  } catch (const korvo::Exception&) {
  }
  return 0;
}
