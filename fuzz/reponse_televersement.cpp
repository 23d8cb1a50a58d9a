// The hosted upload service's answers and the file "BaseZK.ini" as the client meets them: byte 0 picks the reader
// (even: an answer, odd: the INI text); for an answer byte 1 gives its HTTP status (200, 500, 404 or 401) and byte 2
// the operation, the rest is the body. A malformed answer or text raises one of the client's exceptions, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/importexport/FichierIniSimple.h"
#include "planning/importexport/SvcWbDBFTransfert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 3) return 0;
  const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
  if (donnees[0] % 2 == 1) {
    try {
      korvo::TFichierIniSimple ini;
      ini.Analyser(octets.substr(1));
      (void)ini.Lire("SectionTaviron", "NomCompletBase", "NoInfo");
      ini.Ecrire("SectionTaviron", "NomCompletBase", "/srv/base.zek");
      korvo::TFichierIniSimple relu;
      relu.Analyser(ini.Texte());
      // What was written is read back.
      if (relu.Lire("SectionTaviron", "NomCompletBase", "NoInfo") != "/srv/base.zek") __builtin_trap();
    } catch (const korvo::Exception&) {
    }
    return 0;
  }
  static constexpr int32_t statuts[] = {200, 500, 404, 401};
  static constexpr std::string_view operations[] = {"Echo", "Upload",
                                                    "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent"};
  const int32_t statut = statuts[donnees[1] % 4];
  const std::string_view operation = operations[donnees[2] % 3];
  try {
    korvo::LireReponseTransfertDBF(statut, "Statut", octets.substr(3), operation, donnees[2] % 3 == 2);
  } catch (const korvo::Exception&) {
  }
  return 0;
}
