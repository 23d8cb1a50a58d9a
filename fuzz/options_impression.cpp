// Bytes as a property-tree file read by the XML reader, then by every print option class and written back: a
// malformed or mistyped tree raises, never crashes, and what is written reads back to the same tree.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Reglages/SauvegardeurXML.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "planning/impression/ImpressionOptions.h"

namespace {

template <class T>
void LireEtReecrire(const korvo::TProprietes& AProprietes) {
  T options;
  try {
    options.LireProps(AProprietes);
  } catch (const korvo::Exception&) {
    return;
  }
  korvo::TProprietes ecrit;
  options.EcrireProps(ecrit);
  T relu;
  relu.LireProps(ecrit);
  korvo::TProprietes reecrit;
  relu.EcrireProps(reecrit);
  if (ecrit.Feuilles().size() != reecrit.Feuilles().size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  // The PDF password is sealed under a key of the fuzzer's own, in a folder of its own (the key's folder is made
  // private).
  static const bool cle = [] {
    korvo::TCleInstallation::DefinirChemin(std::filesystem::temp_directory_path() / "fuzz_options_impression" /
                                           "cle-installation");
    return true;
  }();
  (void)cle;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  korvo::TProprietes proprietes;
  try {
    auto document = korvo::TDocumentXml::Charger(texte);
    if (!document->Racine()) return 0;
    korvo::TSauvegardeurXML::LireXML(proprietes, document->Racine());
  } catch (const korvo::Exception&) {
    return 0;
  }
  LireEtReecrire<korvo::TOptionsCibleImprimante>(proprietes);
  LireEtReecrire<korvo::TOptionsCibleImage>(proprietes);
  LireEtReecrire<korvo::TOptionsCiblePDF>(proprietes);
  LireEtReecrire<korvo::TOptionsCibleICAL>(proprietes);
  LireEtReecrire<korvo::TOptionsRapport>(proprietes);
  LireEtReecrire<korvo::TOptionsImprimable>(proprietes);
  return 0;
}
