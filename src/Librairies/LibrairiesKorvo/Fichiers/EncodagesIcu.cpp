// The text-file encodings other than plain UTF-8, on ICU converters.
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <memory>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

class TEncodageUtf8Bom final : public TEncodage {
 public:
  std::string_view Nom() const override { return "utf-8"; }
  std::string_view Preambule() const override { return "\xEF\xBB\xBF"; }
  void Encoder(std::string_view texte, std::string& octets) const override { UTF8().Encoder(texte, octets); }
  std::string Decoder(const uint8_t* octets, size_t taille) const override { return UTF8().Decoder(octets, taille); }
};

// One converter per call: ICU converters are not shared between threads.
class TEncodageIcu final : public TEncodage {
 public:
  TEncodageIcu(const char* nomIcu, std::string_view preambule) : FNomIcu(nomIcu), FPreambule(preambule) {}
  std::string_view Nom() const override { return FNomIcu; }
  std::string_view Preambule() const override { return FPreambule; }

  void Encoder(std::string_view texte, std::string& octets) const override {
    auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
    auto conv = Ouvrir();
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setSubstChars(conv.get(), "?", 1, &err);
    err = U_ZERO_ERROR;
    int32_t n = ucnv_fromUChars(conv.get(), nullptr, 0, u.getBuffer(), u.length(), &err);
    const size_t debut = octets.size();
    octets.resize(debut + static_cast<size_t>(n));
    err = U_ZERO_ERROR;
    ucnv_fromUChars(conv.get(), octets.data() + debut, n, u.getBuffer(), u.length(), &err);
    if (U_FAILURE(err)) throw EConvertError(std::string("Conversion impossible vers ") + FNomIcu);
  }

  std::string Decoder(const uint8_t* octets, size_t taille) const override {
    auto conv = Ouvrir();
    UErrorCode err = U_ZERO_ERROR;
    icu::UnicodeString u(reinterpret_cast<const char*>(octets), static_cast<int32_t>(taille), conv.get(), err);
    std::string r;
    u.toUTF8String(r);
    return r;
  }

 private:
  struct Fermer {
    void operator()(UConverter* c) const { ucnv_close(c); }
  };
  std::unique_ptr<UConverter, Fermer> Ouvrir() const {
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<UConverter, Fermer> c(ucnv_open(FNomIcu, &err));
    if (U_FAILURE(err) || !c) throw EConvertError(std::string("Encodage inconnu : ") + FNomIcu);
    return c;
  }
  const char* FNomIcu;
  std::string_view FPreambule;
};

}  // namespace

const TEncodage& TEncodage::UTF8AvecBom() {
  static const TEncodageUtf8Bom e;
  return e;
}
const TEncodage& TEncodage::Unicode() {
  static const TEncodageIcu e("UTF-16LE", std::string_view("\xFF\xFE", 2));
  return e;
}
const TEncodage& TEncodage::BigEndianUnicode() {
  static const TEncodageIcu e("UTF-16BE", std::string_view("\xFE\xFF", 2));
  return e;
}
const TEncodage& TEncodage::Ansi() {
  static const TEncodageIcu e("windows-1252", "");
  return e;
}

size_t DetecterEncodage(std::string_view octets, const TEncodage*& encodage, const TEncodage& parDefaut) {
  if (octets.starts_with("\xEF\xBB\xBF")) {
    encodage = &TEncodage::UTF8AvecBom();
    return 3;
  }
  if (octets.starts_with(std::string_view("\xFF\xFE", 2))) {
    encodage = &TEncodage::Unicode();
    return 2;
  }
  if (octets.starts_with(std::string_view("\xFE\xFF", 2))) {
    encodage = &TEncodage::BigEndianUnicode();
    return 2;
  }
  encodage = &parDefaut;
  return 0;
}

}  // namespace korvo
