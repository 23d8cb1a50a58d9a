#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

#include <charconv>
#include <cstdio>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

KORVO_RS(ConversionChaine, EntierIncorrect, "'%s' n'est pas une valeur entière correcte");

namespace {

std::string Zeros(int64_t valeur, int32_t largeur) {
  std::string s = std::to_string(valeur);
  if (static_cast<int32_t>(s.size()) < largeur) s.insert(0, static_cast<size_t>(largeur) - s.size(), '0');
  return s;
}

bool EstHexa(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

bool EssayerChaineEnInt64(std::string_view texte, int64_t& valeur) {
  size_t i = 0;
  while (i < texte.size() && texte[i] == ' ') ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) negatif = texte[i++] == '-';
  int base = 10;
  if (i < texte.size() && texte[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < texte.size() && texte[i] == '0' && (texte[i + 1] == 'x' || texte[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  const char* debut = texte.data() + i;
  const char* fin = texte.data() + texte.size();
  if (debut == fin || (base == 10 ? (*debut < '0' || *debut > '9') : !EstHexa(*debut))) return false;
  uint64_t absolu = 0;
  const auto r = std::from_chars(debut, fin, absolu, base);
  if (r.ec != std::errc() || r.ptr != fin) return false;
  if (negatif) {
    if (absolu > 0x8000000000000000ull) return false;
    valeur = static_cast<int64_t>(0 - absolu);
  } else {
    if (base == 10 && absolu > 0x7FFFFFFFFFFFFFFFull) return false;
    valeur = static_cast<int64_t>(absolu);  // hexadecimal texts give the bit pattern
  }
  return true;
}

int64_t ChaineEnInt64(std::string_view texte) {
  int64_t v = 0;
  if (!EssayerChaineEnInt64(texte, v)) throw EConvertError(Format(ConversionChaine_RS_EntierIncorrect, {texte}));
  return v;
}

bool EssayerChaineEnEntier(std::string_view texte, int32_t& valeur) {
  int64_t v = 0;
  if (!EssayerChaineEnInt64(texte, v)) return false;
  const bool hexa = texte.find_first_of("$xX") != std::string_view::npos;
  if (hexa && v >= 0 && v <= 0xFFFFFFFFll) v = static_cast<int32_t>(static_cast<uint32_t>(v));
  if (v < INT32_MIN || v > INT32_MAX) return false;
  valeur = static_cast<int32_t>(v);
  return true;
}

int32_t ChaineEnEntier(std::string_view texte) {
  int32_t v = 0;
  if (!EssayerChaineEnEntier(texte, v)) throw EConvertError(Format(ConversionChaine_RS_EntierIncorrect, {texte}));
  return v;
}

std::string TMethodesConversionChaine::StrBoolean(bool AValeur) { return AValeur ? "vrai" : "faux"; }

bool TMethodesConversionChaine::StringToBoolean(std::string_view AValeur) {
  return AValeur == "1" || EgalesSansCasse(AValeur, "TRUE") || EgalesSansCasse(AValeur, "VRAI");
}

std::string TMethodesConversionChaine::StrCardinal(uint32_t AValeur, int32_t ALongueur) {
  return Zeros(AValeur, ALongueur);
}

uint32_t TMethodesConversionChaine::StringToCardinal(std::string_view AValeur) {
  int64_t v = 0;
  if (!EssayerChaineEnInt64(AValeur, v) || v < 0 || v > 0xFFFFFFFFll) return 0;
  return static_cast<uint32_t>(v);
}

std::string TMethodesConversionChaine::TDateTimeToString(TDateTime AValeur, bool AAvecHeure) {
  int32_t a, m, j, h, n, s, ms;
  DecoderDate(AValeur, a, m, j);
  DecoderHeure(AValeur, h, n, s, ms);
  std::string texte = Zeros(j, 2) + "/" + Zeros(m, 2) + "/" + Zeros(a, 2);
  if (AAvecHeure && h + n + s != 0) texte += " " + Zeros(h, 2) + ":" + Zeros(n, 2) + ":" + Zeros(s, 2);
  return texte;
}

TDateTime TMethodesConversionChaine::StringToTDateTime(std::string_view AValeur, bool AAvecHeure) {
  std::string date(AValeur), heure;
  const size_t espace = date.find(' ');
  if (espace != std::string::npos) {
    heure = date.substr(espace + 1);
    date.resize(espace);
  }
  // The date separator of the fixed French settings is "/".
  for (char& c : date)
    if (c == '.') c = '/';
  uint32_t j = 0, m = 0, a = 0, h = 0, n = 0, s = 0;
  DecodeCardinal(date, "/", j);
  DecodeCardinal(date, "/", m);
  DecodeCardinal(date, "/", a);
  if (AAvecHeure && !heure.empty()) {
    DecodeCardinal(heure, ":", h);
    DecodeCardinal(heure, ":", n);
    DecodeCardinal(heure, ":", s);
  }
  const auto borne = [](uint32_t v) { return static_cast<int32_t>(v > 100000 ? 100000 : v); };
  return EncoderDateHeure(borne(a), borne(m), borne(j), borne(h), borne(n), borne(s), 0);
}

std::string TMethodesConversionChaine::TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur) {
  std::string texte;
  texte.reserve(AValeur.size());
  for (const uint8_t b : AValeur) texte += b != 0 ? '1' : '0';
  return texte;
}

TAlignment TMethodesConversionChaine::StringToTAlignment(std::string_view AValeur) {
  if (AValeur == "taCenter") return taCenter;
  if (AValeur == "taRightJustify") return taRightJustify;
  return taLeftJustify;
}

std::string TMethodesConversionChaine::TAlignmentToString(TAlignment AValeur) {
  if (AValeur == taCenter) return "taCenter";
  if (AValeur == taRightJustify) return "taRightJustify";
  return "taLeftJustify";
}

TFontStyles TMethodesConversionChaine::StringToTFontStyles(std::string_view AValeur) {
  TFontStyles styles = 0;
  if (AValeur.find("fsBold") != std::string_view::npos) styles |= fsBold;
  if (AValeur.find("fsItalic") != std::string_view::npos) styles |= fsItalic;
  if (AValeur.find("fsUnderline") != std::string_view::npos) styles |= fsUnderline;
  if (AValeur.find("fsStrikeOut") != std::string_view::npos) styles |= fsStrikeOut;
  return styles;
}

std::string TMethodesConversionChaine::TFontStylesToString(TFontStyles AValeur) {
  std::string texte;
  if (AValeur & fsBold) texte += "fsBold";
  if (AValeur & fsItalic) texte += "fsItalic";
  if (AValeur & fsUnderline) texte += "fsUnderline";
  if (AValeur & fsStrikeOut) texte += "fsStrikeOut";
  return texte;
}

TColor TMethodesConversionChaine::StringToTColor(std::string_view AValeur) {
  std::string s(AValeur);
  const size_t diese = s.find('#');
  if (diese != std::string::npos) s.erase(diese, 1);
  const auto paire = [&](size_t p) { return p < s.size() ? s.substr(p, 2) : std::string(); };
  const std::string hexa = "$00" + paire(4) + paire(2) + paire(0);
  return ChaineEnEntier(hexa);
}

std::string TMethodesConversionChaine::TColorToString(TColor AValeur) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%06X", static_cast<uint32_t>(AValeur));
  const std::string s = tampon;
  return "#" + s.substr(4, 2) + s.substr(2, 2) + s.substr(0, 2);
}

std::string TMethodesConversionChaine::DecodeTexte(std::string& ATexteADecoder, std::string_view ASeparateur) {
  if (ASeparateur.empty()) return ATexteADecoder;
  std::string resultat;
  const size_t p = ATexteADecoder.find(ASeparateur);
  if (p == std::string::npos) {
    resultat = std::move(ATexteADecoder);
    ATexteADecoder.clear();
  } else {
    resultat = ATexteADecoder.substr(0, p);
    ATexteADecoder.erase(0, p + ASeparateur.size());
  }
  return resultat;
}

bool TMethodesConversionChaine::DecodeString(std::string& ATexteADecoder, std::string_view ASeparateur,
                                             std::string& AString) {
  AString = DecodeTexte(ATexteADecoder, ASeparateur);
  return true;
}

bool TMethodesConversionChaine::DecodeInteger(std::string& ATexteADecoder, std::string_view ASeparateur,
                                              int32_t& AInteger) {
  return EssayerChaineEnEntier(DecodeTexte(ATexteADecoder, ASeparateur), AInteger);
}

bool TMethodesConversionChaine::DecodeCardinal(std::string& ATexteADecoder, std::string_view ASeparateur,
                                               uint32_t& ACardinal) {
  int32_t v = 0;
  if (!DecodeInteger(ATexteADecoder, ASeparateur, v) || v < 0) return false;
  ACardinal = static_cast<uint32_t>(v);
  return true;
}

bool TMethodesConversionChaine::DecodeBoolean(std::string& ATexteADecoder, std::string_view ASeparateur,
                                              bool& ABoolean) {
  const std::string champ = DecodeTexte(ATexteADecoder, ASeparateur);
  if (champ == "1" || EgalesSansCasse(champ, "true"))
    ABoolean = true;
  else if (champ == "0" || EgalesSansCasse(champ, "false"))
    ABoolean = false;
  else
    return false;
  return true;
}

}  // namespace korvo
