// TOptionsWrapperTest: the example option set that the option form offers as a demonstration, one option of
// every kind bound explicitly to the process-wide record TypeTestOptionsParametrables.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"

namespace korvo {

enum class TypeEnumTest : uint8_t { etUn, etDeux, etTrois };

struct TypeMesOptionsTest {
  std::string MaChaine = "chaine";
  TypeEnumTest MonEnum = TypeEnumTest::etDeux;
  TypeSetOfByte MesSemaines;  // 7 bytes
  uint32_t UnCardinal = 7;
  int64_t UnInt64 = 1234567890123;
  long double UnExtended = 3.5L;
};

struct TypeTesOptionsTest {
  TypeSetOfByte TonSetOfType;     // 1 byte, of TypeEnumTest
  TypeSetOfByte TonSetOfNonType;  // 4 bytes
  TDateTime UneDate = TDateTime(45000.5);
};

struct TypeTestOptionsParametrables {
  bool NotreBool = true;
  int32_t NotreInt = 12;
  TypeMesOptionsTest MesOptions;
  TypeTesOptionsTest TesOptions;
};

// The process-wide record, a copy of the constants above until a form or a file changes it.
TypeTestOptionsParametrables& OptionsTestParametrables();

class TOptionsWrapperTest : public TOptionsWrapper {
  KORVO_CLASSE(TOptionsWrapperTest, TOptionsWrapper)
 public:
  // The set's name is the caller's ("Test" from the form's example button).
  explicit TOptionsWrapperTest(std::string ANom = "Test");
  void BindOptions(TypeModeLiaison AMode) override;
};

}  // namespace korvo
