// Language modules and resource listings read from files: the translation document, the "#define" listing
// with its string table, and the journal's escaping of event texts (never markup, never a line break).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"
#include "Librairies/LibrairiesKorvo/Traductions/ModulesRessources.h"
#include "Librairies/LibrairiesKorvo/Traductions/TableTraductions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  EstDocumentTraductions(texte);
  TTableTraductions table;
  table.ChargerDocument(texte);
  try {
    table.AnalyserDRC(texte, ModuleExecutable);
  } catch (const Exception&) {
  }
  const std::string echappe = EchapperTexte(texte);
  if (echappe.find_first_of("<>&\r\n") != std::string::npos) __builtin_trap();
  return 0;
}
