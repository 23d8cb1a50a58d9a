// Fuzz target of the import field kinds: the first bytes pick a kind and its options (mandatory flags, a group
// above, lengths and bounds, the locale), the rest is the source value, given with and without auto-correction.
// Only errors of the import/export family may leave SetFrom; with auto-correction a string never exceeds its maximum.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace {

using namespace korvo;

std::unique_ptr<TChampImport> Creer(uint8_t AType, bool AObligatoire, int32_t AMax, int32_t AMin) {
  switch (AType % 7) {
    case 0:
      return std::make_unique<TChampImportInteger>("N", AObligatoire, AMin - 100, AMax * 10, 0);
    case 1:
      return std::make_unique<TChampImportString>("S", AObligatoire, AMax, AMin);
    case 2:
      return std::make_unique<TChampImportDouble>("R", AObligatoire, AMax, 0);
    case 3:
      return std::make_unique<TChampImportBoolean>("B", AObligatoire);
    case 4: {
      auto champ = std::make_unique<TChampImportEnumere>("E", AObligatoire, AMax, AMin);
      std::vector<TChampImportEnumere::TValeurAcceptee> valeurs;
      for (int i = 0; i < AMin % 25; ++i) valeurs.push_back({"v" + std::to_string(i), nullptr});
      champ->SetListeValeurs(std::move(valeurs));
      return champ;
    }
    case 5:
      return std::make_unique<TChampImportSexe>("X", AObligatoire);
    default:
      return std::make_unique<TChampImportTelephone>("T", AObligatoire, AMax, AMin);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 4) return 0;
  const uint8_t type = donnees[0], options = donnees[1];
  const int32_t max = static_cast<int8_t>(donnees[2]), min = static_cast<int8_t>(donnees[3]);
  const std::string valeur(reinterpret_cast<const char*>(donnees + 4), taille - 4);
  SetLocaleUtilisateur(options & 0x10 ? "en_US" : "fr_FR");
  TChampImportExport::SetLocaleMode(1024);
  for (bool autoCorrection : {false, true}) {
    auto champ = Creer(type, options & 1, max, min);
    TChampImport* cible = champ.get();
    std::unique_ptr<TChampImportExport> racine;
    if (options & 2) {
      std::vector<std::unique_ptr<TChampImportExport>> sous;
      sous.push_back(std::move(champ));
      racine = TChampImportExport::CreateComposite("G", options & 4, std::move(sous));
    } else {
      racine = std::move(champ);
    }
    racine->InitialiserValeur();
    try {
      cible->SetFrom(valeur, TypeFormatImportExport::ieFormatString, autoCorrection);
      (void)cible->StrValeur();
      (void)cible->ValeurEstRenseignee();
      if (autoCorrection && (type % 7 == 1 || type % 7 == 6) && max > 0 &&
          LongueurUtf16(static_cast<TChampImportString*>(cible)->Val()) > max)
        __builtin_trap();
    } catch (const EExceptionImportExport&) {
    }
  }
  return 0;
}
