#include "Librairies/LibrairiesKorvo/Reglages/TestOptionsParametrables.h"

#include <utility>

namespace korvo {

namespace {
const TInfoTypeEnum InfoEnumTest{"TypeEnumTest", 0, {"etUn", "etDeux", "etTrois"}};
}  // namespace

TypeTestOptionsParametrables& OptionsTestParametrables() {
  static TypeTestOptionsParametrables options;
  return options;
}

TOptionsWrapperTest::TOptionsWrapperTest(std::string ANom) { FNomOptions = std::move(ANom); }

void TOptionsWrapperTest::BindOptions(TypeModeLiaison AMode) {
  TypeTestOptionsParametrables& o = OptionsTestParametrables();
  const TypeTestOptionsParametrables d;
  Bind("NotreBool", o.NotreBool, d.NotreBool, "ce que fait ce booleen", AMode);
  Bind("NotreInt", o.NotreInt, d.NotreInt, "une valeur entière", AMode);
  if (AMode == TypeModeLiaison::mlInitWrapper) AddSubTree("MesOptions");
  Bind("MesOptions.MaChaine", o.MesOptions.MaChaine, d.MesOptions.MaChaine, "chaine pour test", AMode);
  BindEnum("MesOptions.MonEnum", reinterpret_cast<uint8_t&>(o.MesOptions.MonEnum),
           static_cast<uint8_t>(d.MesOptions.MonEnum), "enum pour test", &InfoEnumTest, AMode);
  BindSet("MesOptions.MesSemaines", o.MesOptions.MesSemaines, 7, d.MesOptions.MesSemaines, "des semaines", AMode);
  Bind("MesOptions.UnCardinal", o.MesOptions.UnCardinal, d.MesOptions.UnCardinal, "un cardinal", AMode);
  Bind("MesOptions.UnInt64", o.MesOptions.UnInt64, d.MesOptions.UnInt64, "un Int64", AMode);
  Bind("MesOptions.UnExtended", o.MesOptions.UnExtended, d.MesOptions.UnExtended, "un Extended", AMode);
  if (AMode == TypeModeLiaison::mlInitWrapper) AddSubTree("TesOptions");
  BindSet("TesOptions.TonSetOfType", o.TesOptions.TonSetOfType, 1, d.TesOptions.TonSetOfType, "set of typé", AMode,
          &InfoEnumTest);
  BindSet("TesOptions.TonSetOfNonType", o.TesOptions.TonSetOfNonType, 4, d.TesOptions.TonSetOfNonType,
          "set of non typé", AMode);
  Bind("TesOptions.UneDate", o.TesOptions.UneDate, d.TesOptions.UneDate, "une date", AMode);
}

}  // namespace korvo
