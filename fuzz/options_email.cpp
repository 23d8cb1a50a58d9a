// Bytes as a property-tree file read by the XML reader, then as the mail options of a print definition: a
// malformed or mistyped tree raises, never crashes; the recipients read keep their rules and write back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "CommunProduits/SMTP/EmailOptionsCommun.h"
#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  try {
    auto document = korvo::TDocumentXml::Charger(texte);
    if (!document->Racine()) return 0;
    korvo::TProprietes proprietes;
    korvo::TSauvegardeurXML::LireXML(proprietes, document->Racine());
    korvo::TOptionsEmailCommun options;
    options.LireOptions(proprietes);
    const korvo::TTableEmailDestinataires& table = options.ListeDestinataire();
    for (int32_t i = 0; i < table.Count(); ++i)
      if (table.EmailDeElement(i).empty() || table.NomDeEmail(table.EmailDeElement(i)) != table.NomDeElement(i))
        __builtin_trap();
    korvo::TProprietes ecrit;
    options.EcrireOptions(ecrit);
    korvo::TOptionsEmailCommun relu;
    relu.LireOptions(ecrit);
    if (relu.ListeDestinataire().Count() != table.Count()) __builtin_trap();
  } catch (const korvo::Exception&) {
  }
  return 0;
}
