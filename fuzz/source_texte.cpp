// Fuzz target of the delimited text source: the first byte picks the separator and the header lines to skip, the
// rest is the file (any encoding, byte-order mark or not). The text is read through the source into a simulation of
// a small table, then imported for real. Only errors of the import/export family may come out; every simulated row
// keeps one cell per source column, and the run never yields more tuples than the text has lines.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"

namespace {

using namespace korvo;

class TImportFuzz : public TImport {
 public:
  TImportFuzz() { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampImportString>("NOM", true, 8));
    AjouterChamp(std::make_unique<TChampImportInteger>("AGE", false, 0, 120, 0));
    AjouterChamp(std::make_unique<TChampImportDouble>("NOTE", false, 20.0, 0));
    AjouterChamp(std::make_unique<TChampImportBoolean>("ACTIF", false));
  }
  void InitialiserImport(TCorrespondanceImport&) override { Tuples = 0; }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  bool ValiderTuple(int32_t, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    ++Tuples;
    return true;
  }
  int32_t Tuples = 0;
};

const char16_t Separateurs[] = {u';', u'\t', u',', u'|', u'"', u'\u00a7', u'\u20ac', u'\n'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  if (ATaille == 0) return 0;
  const char16_t separateur = Separateurs[AData[0] & 7];
  const int32_t ignorees = (AData[0] >> 3) & 3;
  TMemoryStream flux(AData + 1, static_cast<int64_t>(ATaille - 1));
  try {
    TSourceImportTxt source(flux, separateur, ignorees, nullptr);
    const int32_t lignes = source.GetNbLignes();
    source.SetNombreTuplesAImporter((AData[0] >> 5) == 7 ? -1 : (AData[0] >> 5));
    TImportFuzz import;
    TCorrespondanceImport corresp;
    source.InitialiserCorrespondance(corresp);
    const char* champs[] = {"NOM", "AGE", "NOTE", "ACTIF"};
    for (int32_t i = 0; i < corresp.NbChampsSources() && i < 4; ++i)
      corresp.Associer(std::to_string(i + 1), import.ChercherChampParNomRef(champs[i]));
    TViewImportSimulation vue(TypeSourceImport::tsiTexteAvecSeparateur);
    SimulerImport(import, corresp, source, vue);
    if (vue.GetNbLignes() > lignes) __builtin_trap();
    for (const auto& ligne : vue.ListInfosVisualisation())
      if (ligne->GetNbColonnes() != corresp.NbChampsSources()) __builtin_trap();
    source.SetNombreTuplesAImporter(-1);
    import.LancerImport(source, corresp, {});
    if (import.Tuples > lignes) __builtin_trap();
  } catch (const EExceptionImportExport&) {
  }
  return 0;
}
