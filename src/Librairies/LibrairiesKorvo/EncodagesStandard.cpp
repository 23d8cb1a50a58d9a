#include "EncodagesStandard.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <string>

#include "Format.h"

namespace korvo {

KORVO_RS(EncodagesStandard, PageDeCodeInconnue, "Page de code inconnue : %d");
KORVO_RS(EncodagesStandard, ErreurConversion, "Erreur de conversion du texte (%s) : %s");

namespace {

class TConvertisseur {
 public:
  explicit TConvertisseur(const std::string& nom) {
    UErrorCode err = U_ZERO_ERROR;
    FConv = ucnv_open(nom.c_str(), &err);
    if (U_FAILURE(err)) throw EEncodingError(Format(EncodagesStandard_RS_ErreurConversion, {nom, u_errorName(err)}));
    err = U_ZERO_ERROR;
    if (ucnv_getMaxCharSize(FConv) == 1) ucnv_setSubstChars(FConv, "?", 1, &err);
  }
  ~TConvertisseur() { ucnv_close(FConv); }
  TConvertisseur(const TConvertisseur&) = delete;
  TConvertisseur& operator=(const TConvertisseur&) = delete;
  UConverter* operator*() const { return FConv; }

 private:
  UConverter* FConv = nullptr;
};

class TEncodageIcu final : public TEncodage {
 public:
  TEncodageIcu(std::string nomIcu, std::string nom, std::string preambule)
      : FNomIcu(std::move(nomIcu)), FNom(std::move(nom)), FPreambule(std::move(preambule)) {}
  std::string_view Nom() const override { return FNom; }
  std::string_view Preambule() const override { return FPreambule; }

  void Encoder(std::string_view texte, std::string& octets) const override {
    if (texte.empty()) return;
    if (FNomIcu == "UTF-8") {
      octets.append(texte);
      return;
    }
    const icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
    TConvertisseur conv(FNomIcu);
    std::string tampon(static_cast<size_t>(UCNV_GET_MAX_BYTES_FOR_STRING(u.length(), ucnv_getMaxCharSize(*conv))),
                       '\0');
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n =
        ucnv_fromUChars(*conv, tampon.data(), static_cast<int32_t>(tampon.size()), u.getBuffer(), u.length(), &err);
    if (U_FAILURE(err)) throw EEncodingError(Format(EncodagesStandard_RS_ErreurConversion, {FNom, u_errorName(err)}));
    octets.append(tampon.data(), static_cast<size_t>(n));
  }

  std::string Decoder(const uint8_t* octets, size_t taille) const override {
    if (taille == 0) return {};
    if (FNomIcu == "UTF-8") return TEncodage::UTF8().Decoder(octets, taille);
    TConvertisseur conv(FNomIcu);
    std::u16string u(taille + 2, u'\0');  // at most one UTF-16 unit per byte for the supported encodings
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(*conv, u.data(), static_cast<int32_t>(u.size()),
                                    reinterpret_cast<const char*>(octets), static_cast<int32_t>(taille), &err);
    if (U_FAILURE(err)) throw EEncodingError(Format(EncodagesStandard_RS_ErreurConversion, {FNom, u_errorName(err)}));
    std::string texte;
    icu::UnicodeString(false, u.data(), n).toUTF8String(texte);
    return texte;
  }

 private:
  std::string FNomIcu, FNom, FPreambule;
};

TRefEncodage Nouveau(uint32_t page) {
  switch (page) {
    case 65001: return std::make_shared<TEncodageIcu>("UTF-8", "utf-8", "\xEF\xBB\xBF");
    case 1200: return std::make_shared<TEncodageIcu>("UTF-16LE", "utf-16", "\xFF\xFE");
    case 1201: return std::make_shared<TEncodageIcu>("UTF-16BE", "unicodeFFFE", "\xFE\xFF");
    case 20127: return std::make_shared<TEncodageIcu>("US-ASCII", "us-ascii", "");
    case 28591: return std::make_shared<TEncodageIcu>("ISO-8859-1", "iso-8859-1", "");
    case 28605: return std::make_shared<TEncodageIcu>("ISO-8859-15", "iso-8859-15", "");
    case 437:
    case 850:
    case 858:
      return std::make_shared<TEncodageIcu>("ibm-" + std::to_string(page), "ibm" + std::to_string(page), "");
    default: break;
  }
  if (page >= 1250 && page <= 1258)
    return std::make_shared<TEncodageIcu>("windows-" + std::to_string(page), "windows-" + std::to_string(page), "");
  throw EEncodingError(Format(EncodagesStandard_RS_PageDeCodeInconnue, {page}));
}

}  // namespace

TRefEncodage TEncodagesStandard::UTF8() {
  static const TRefEncodage e = Nouveau(65001);
  return e;
}
TRefEncodage TEncodagesStandard::Unicode() {
  static const TRefEncodage e = Nouveau(1200);
  return e;
}
TRefEncodage TEncodagesStandard::BigEndianUnicode() {
  static const TRefEncodage e = Nouveau(1201);
  return e;
}
TRefEncodage TEncodagesStandard::ANSI() {
  static const TRefEncodage e = Nouveau(1252);
  return e;
}
TRefEncodage TEncodagesStandard::ASCII() {
  static const TRefEncodage e = Nouveau(20127);
  return e;
}

TRefEncodage TEncodagesStandard::DepuisPageDeCode(uint32_t pageDeCode) { return Nouveau(pageDeCode); }

bool TEncodagesStandard::EstStandard(const TEncodage* encodage) {
  return encodage == &TEncodage::UTF8() || encodage == UTF8().get() || encodage == Unicode().get() ||
         encodage == BigEndianUnicode().get() || encodage == ANSI().get() || encodage == ASCII().get();
}

}  // namespace korvo
