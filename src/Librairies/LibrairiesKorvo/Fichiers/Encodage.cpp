#include "Fichiers/Encodage.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

#include "Exceptions.h"

namespace korvo {

namespace {

class TEncodageUtf8 final : public TEncodage {
 public:
  explicit TEncodageUtf8(bool bom) : FBom(bom) {}
  std::string_view Nom() const override { return "utf-8"; }
  std::string_view Preambule() const override { return FBom ? std::string_view("\xEF\xBB\xBF", 3) : ""; }
  std::string Encoder(std::string_view texte) const override { return Valide(texte); }
  std::string Decoder(std::string_view octets) const override { return Valide(octets); }

 private:
  // Replaces malformed sequences by U+FFFD, so a text in memory is always valid UTF-8.
  static std::string Valide(std::string_view s) {
    std::string r;
    icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size()))).toUTF8String(r);
    return r;
  }
  bool FBom;
};

// Any other encoding through an ICU converter (one per call: converters are not shared between threads).
class TEncodageIcu final : public TEncodage {
 public:
  TEncodageIcu(const char* nomIcu, std::string_view preambule) : FNomIcu(nomIcu), FPreambule(preambule) {}
  std::string_view Nom() const override { return FNomIcu; }
  std::string_view Preambule() const override { return FPreambule; }

  std::string Encoder(std::string_view texte) const override {
    auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
    auto conv = Ouvrir();
    UErrorCode err = U_ZERO_ERROR;
    ucnv_setSubstChars(conv.get(), "?", 1, &err);
    err = U_ZERO_ERROR;
    int32_t n = ucnv_fromUChars(conv.get(), nullptr, 0, u.getBuffer(), u.length(), &err);
    std::string r(static_cast<size_t>(n), '\0');
    err = U_ZERO_ERROR;
    ucnv_fromUChars(conv.get(), r.data(), n, u.getBuffer(), u.length(), &err);
    if (U_FAILURE(err)) throw EConvertError(std::string("Conversion impossible vers ") + FNomIcu);
    return r;
  }

  std::string Decoder(std::string_view octets) const override {
    auto conv = Ouvrir();
    UErrorCode err = U_ZERO_ERROR;
    icu::UnicodeString u(octets.data(), static_cast<int32_t>(octets.size()), conv.get(), err);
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

const TEncodage& TEncodage::UTF8() {
  static const TEncodageUtf8 e(true);
  return e;
}
const TEncodage& TEncodage::UTF8SansBom() {
  static const TEncodageUtf8 e(false);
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
  encodage = nullptr;
  if (octets.starts_with("\xEF\xBB\xBF")) {
    encodage = &TEncodage::UTF8();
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
