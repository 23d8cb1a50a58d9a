// The typed reads of the text formatters (Booleans, characters, integers of every width with their overflow,
// floats, dates, GUIDs, enumerations by name) over texts taken from the input, one per line, as a descendant
// supplies them. Byte 0 is the number of reads (at most 32), then one byte per read, then the lines. A bad
// text raises the conversion or range error, never crashes, and never stores an enumeration out of its bounds.
#include <boost/describe.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "serialisation/FormateurTexte.h"
#include "serialisation/InfoType.h"
#include "serialisation/Serialisation.h"

namespace {

enum class TCouleur : uint8_t { Rouge, Vert, Bleu };
BOOST_DESCRIBE_ENUM(TCouleur, Rouge, Vert, Bleu)

// Supplies the lines of a text, one per read.
class TLecteurLignes : public korvo::TCustomFormateurTexte {
 public:
  explicit TLecteurLignes(std::string_view texte) : TCustomFormateurTexte(nullptr, {}, false, nullptr), FTexte(texte) {}
  int32_t LireTexte(std::string& texte) override {
    const size_t fin = FTexte.find('\n');
    texte = std::string(FTexte.substr(0, fin));
    FTexte = fin == std::string_view::npos ? std::string_view() : FTexte.substr(fin + 1);
    return static_cast<int32_t>(texte.size());
  }
  int32_t EntrerSectionEcriture(std::string_view) override { return 0; }
  int32_t EntrerSectionLecture(std::string_view) override { return 0; }
  int32_t SortirSectionEcriture() override { return 0; }
  int32_t SortirSectionLecture() override { return 0; }

 private:
  std::string_view FTexte;
};

void Lire(TLecteurLignes& f, uint8_t operation) {
  using namespace korvo;
  switch (operation % 16) {
    case 0: {
      bool v;
      f.LireBoolean(v);
      break;
    }
    case 1: {
      char16_t v;
      f.LireChar(v);
      break;
    }
    case 2: {
      int8_t v;
      f.LireShortInt(v);
      break;
    }
    case 3: {
      int16_t v;
      f.LireSmallInt(v);
      break;
    }
    case 4: {
      int32_t v;
      f.LireLongInt(v);
      break;
    }
    case 5: {
      int64_t v;
      f.LireInt64(v);
      break;
    }
    case 6: {
      uint8_t v;
      f.LireByte(v);
      break;
    }
    case 7: {
      uint16_t v;
      f.LireWord(v);
      break;
    }
    case 8: {
      uint32_t v;
      f.LireLongWord(v);
      break;
    }
    case 9: {
      float v;
      f.LireSingle(v);
      break;
    }
    case 10: {
      double v;
      f.LireDouble(v);
      break;
    }
    case 11: {
      long double v;
      f.LireExtended(v);
      break;
    }
    case 12: {
      TDateTime v;
      f.LireDateTime(v);
      break;
    }
    case 13: {
      TGUID v;
      f.LireGuid(v);
      break;
    }
    case 14: {
      TCouleur c = TCouleur::Rouge;
      f.LireValeur(&c, InfoType<TCouleur>());
      if (static_cast<uint8_t>(c) > 2) __builtin_trap();
      break;
    }
    default: {
      std::string v;
      f.LireString(v);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserSerialisation();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return 0;
  const size_t nombre = std::min<size_t>(donnees[0] % 33, taille - 1);
  const std::string_view texte(reinterpret_cast<const char*>(donnees + 1 + nombre), taille - 1 - nombre);
  TLecteurLignes f(texte);
  for (size_t i = 0; i < nombre; ++i) {
    try {
      Lire(f, donnees[1 + i]);
    } catch (const korvo::Exception&) {
    }
  }
  return 0;
}
