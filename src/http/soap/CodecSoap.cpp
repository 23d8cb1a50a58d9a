#include "http/soap/CodecSoap.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "http/soap/TypesSoap.h"

namespace korvo::soap {

namespace {

bool EstNom(const TInfoType* t, std::string_view nom) { return t->Nom == nom; }

// Days of TDateTime that DecoderDate reads (years 1 to 9999).
constexpr double kDateMin = -693593.0;
constexpr double kDateMax = 2958466.0;

std::string_view Rogner(std::string_view s) {
  const auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
  return s;
}

template <class T>
bool LireNombre(std::string_view s, T& valeur) {
  s = Rogner(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), valeur);
  return ec == std::errc() && fin == s.data() + s.size();
}

bool LireEntier(const TInfoType* t, std::string_view s, void* v) {
  if (t->Signe) {
    int64_t x = 0;
    if (!LireNombre(s, x)) return false;
    switch (t->Taille) {
      case 1:
        if (x < INT8_MIN || x > INT8_MAX) return false;
        *static_cast<int8_t*>(v) = static_cast<int8_t>(x);
        return true;
      case 2:
        if (x < INT16_MIN || x > INT16_MAX) return false;
        *static_cast<int16_t*>(v) = static_cast<int16_t>(x);
        return true;
      case 4:
        if (x < INT32_MIN || x > INT32_MAX) return false;
        *static_cast<int32_t*>(v) = static_cast<int32_t>(x);
        return true;
      case 8:
        *static_cast<int64_t*>(v) = x;
        return true;
      default:
        return false;
    }
  }
  uint64_t x = 0;
  if (!LireNombre(s, x)) return false;
  switch (t->Taille) {
    case 1:
      if (x > UINT8_MAX) return false;
      *static_cast<uint8_t*>(v) = static_cast<uint8_t>(x);
      return true;
    case 2:
      if (x > UINT16_MAX) return false;
      *static_cast<uint16_t*>(v) = static_cast<uint16_t>(x);
      return true;
    case 4:
      if (x > UINT32_MAX) return false;
      *static_cast<uint32_t*>(v) = static_cast<uint32_t>(x);
      return true;
    case 8:
      *static_cast<uint64_t*>(v) = x;
      return true;
    default:
      return false;
  }
}

std::string TexteEntier(const TInfoType* t, const void* v) {
  char tampon[32];
  char* fin = tampon;
  if (t->Signe) {
    int64_t x = 0;
    switch (t->Taille) {
      case 1:
        x = *static_cast<const int8_t*>(v);
        break;
      case 2:
        x = *static_cast<const int16_t*>(v);
        break;
      case 4:
        x = *static_cast<const int32_t*>(v);
        break;
      default:
        x = *static_cast<const int64_t*>(v);
        break;
    }
    fin = std::to_chars(tampon, tampon + sizeof tampon, x).ptr;
  } else {
    uint64_t x = 0;
    switch (t->Taille) {
      case 1:
        x = *static_cast<const uint8_t*>(v);
        break;
      case 2:
        x = *static_cast<const uint16_t*>(v);
        break;
      case 4:
        x = *static_cast<const uint32_t*>(v);
        break;
      default:
        x = *static_cast<const uint64_t*>(v);
        break;
    }
    fin = std::to_chars(tampon, tampon + sizeof tampon, x).ptr;
  }
  return std::string(tampon, fin);
}

bool LireFlottant(std::string_view s, double& x) {
  s = Rogner(s);
  if (s == "INF") {
    x = std::numeric_limits<double>::infinity();
    return true;
  }
  if (s == "-INF") {
    x = -std::numeric_limits<double>::infinity();
    return true;
  }
  if (s == "NaN") {
    x = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  return LireNombre(s, x);
}

std::string TexteFlottant(double x, bool simple) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  char tampon[64];
  const auto r = simple ? std::to_chars(tampon, tampon + sizeof tampon, static_cast<float>(x))
                        : std::to_chars(tampon, tampon + sizeof tampon, x);
  return std::string(tampon, r.ptr);
}

// Two digits, or four.
bool Chiffres(std::string_view s, size_t pos, size_t n, int32_t& valeur) {
  if (pos + n > s.size()) return false;
  valeur = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    valeur = valeur * 10 + (s[i] - '0');
  }
  return true;
}

// "hh:mm:ss[.fff…][Z|±hh:mm]" from pos to the end; the zone is read and left aside.
bool LireHeure(std::string_view s, size_t pos, int32_t& h, int32_t& mi, int32_t& se, int32_t& ms) {
  if (!Chiffres(s, pos, 2, h) || pos + 2 >= s.size() || s[pos + 2] != ':' || !Chiffres(s, pos + 3, 2, mi) ||
      pos + 5 >= s.size() || s[pos + 5] != ':' || !Chiffres(s, pos + 6, 2, se))
    return false;
  pos += 8;
  ms = 0;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    int32_t chiffres = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
      if (chiffres < 3) ms = ms * 10 + (s[pos] - '0');
      ++chiffres;
      ++pos;
    }
    if (chiffres == 0) return false;
    for (int32_t i = chiffres; i < 3; ++i) ms *= 10;
  }
  if (pos < s.size()) {
    if (s[pos] == 'Z') {
      ++pos;
    } else if (s[pos] == '+' || s[pos] == '-') {
      int32_t zh = 0, zm = 0;
      if (!Chiffres(s, pos + 1, 2, zh) || pos + 3 >= s.size() || s[pos + 3] != ':' || !Chiffres(s, pos + 4, 2, zm) ||
          zh > 14 || zm > 59)
        return false;
      pos += 6;
    }
  }
  if (pos != s.size()) return false;
  if (h == 24 && mi == 0 && se == 0 && ms == 0) return true;
  return h < 24 && mi < 60 && se < 60;
}

bool LireDateHeure(std::string_view s, TDateTime& d) {
  s = Rogner(s);
  int32_t a = 0, mo = 0, j = 0, h = 0, mi = 0, se = 0, ms = 0;
  if (!Chiffres(s, 0, 4, a) || s.size() < 10 || s[4] != '-' || !Chiffres(s, 5, 2, mo) || s[7] != '-' ||
      !Chiffres(s, 8, 2, j))
    return false;
  if (s.size() > 10) {
    if (s[10] != 'T' || !LireHeure(s, 11, h, mi, se, ms)) return false;
  }
  if (a < 1) return false;
  return EssayerEncoderDateHeure(a, mo, j, h, mi, se, ms, d);
}

std::string TexteDateHeure(TDateTime d) {
  if (!std::isfinite(d.Valeur()) || d.Valeur() < kDateMin || d.Valeur() >= kDateMax)
    throw ERangeError("Date hors limites");
  int32_t a = 0, mo = 0, j = 0, h = 0, mi = 0, se = 0, ms = 0;
  DecoderDate(d, a, mo, j);
  DecoderHeure(d, h, mi, se, ms);
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", a, mo, j, h, mi, se, ms);
  return tampon;
}

std::string TexteHeure(TDateTime d) {
  if (!std::isfinite(d.Valeur()) || d.Valeur() < kDateMin || d.Valeur() >= kDateMax)
    throw ERangeError("Heure hors limites");
  int32_t h = 0, mi = 0, se = 0, ms = 0;
  DecoderHeure(d, h, mi, se, ms);
  char tampon[20];
  std::snprintf(tampon, sizeof tampon, "%02d:%02d:%02d.%03d", h, mi, se, ms);
  return tampon;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each byte's value in base64, -1 for a byte outside the alphabet.
constexpr std::array<int8_t, 256> kValeursBase64 = [] {
  std::array<int8_t, 256> t{};
  t.fill(-1);
  for (int8_t i = 0; i < 64; ++i) t[static_cast<uint8_t>(kBase64[i])] = i;
  return t;
}();

// Appends the base64 text of the bytes to `s`, sized once with room for the end of the answer (the closing tags do
// not move a large text again). Encoded through a small buffer appended as it fills: the text is written once, not
// zero-filled first.
void AjouterBase64(std::string& s, const std::vector<uint8_t>& octets) {
  const size_t n = octets.size(), taille = (n + 2) / 3 * 4;
  if (s.capacity() < s.size() + taille + 1024) s.reserve(s.size() + taille + 1024);
  const uint8_t* o = octets.data();
  char tampon[16384];
  char* d = tampon;
  size_t i = 0;
  for (; i + 2 < n; i += 3, d += 4) {
    if (d == tampon + sizeof tampon) {
      s.append(tampon, sizeof tampon);
      d = tampon;
    }
    const uint32_t v = uint32_t{o[i]} << 16 | uint32_t{o[i + 1]} << 8 | o[i + 2];
    d[0] = kBase64[v >> 18];
    d[1] = kBase64[(v >> 12) & 63];
    d[2] = kBase64[(v >> 6) & 63];
    d[3] = kBase64[v & 63];
  }
  if (d + 4 > tampon + sizeof tampon) {
    s.append(tampon, static_cast<size_t>(d - tampon));
    d = tampon;
  }
  if (i < n) {
    const uint32_t v = uint32_t{o[i]} << 16 | (i + 1 < n ? uint32_t{o[i + 1]} << 8 : 0);
    d[0] = kBase64[v >> 18];
    d[1] = kBase64[(v >> 12) & 63];
    d[2] = i + 1 < n ? kBase64[(v >> 6) & 63] : '=';
    d[3] = '=';
    d += 4;
  }
  s.append(tampon, static_cast<size_t>(d - tampon));
}

}  // namespace

bool DepuisBase64(std::string_view s, std::vector<uint8_t>& octets) {
  octets.clear();
  octets.reserve(s.size() / 4 * 3);
  uint32_t acc = 0;
  int32_t bits = 0;
  size_t egal = 0;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++egal;
      continue;
    }
    if (egal) return false;
    const int8_t valeur = kValeursBase64[static_cast<uint8_t>(c)];
    if (valeur < 0) return false;
    acc = (acc << 6) | static_cast<uint32_t>(valeur);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      octets.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
    }
  }
  return egal <= 2;
}

TGenreSoap GenreSoap(const TInfoType* t) {
  if (EstNom(t, "TXSDateTime") || EstNom(t, "TDateTime")) return TGenreSoap::DateHeure;
  if (EstNom(t, "TXSTime")) return TGenreSoap::Heure;
  switch (t->Genre) {
    case TTypeKind::tkEnumeration:
      return EstNom(t, "Boolean") ? TGenreSoap::Booleen : TGenreSoap::Enumeration;
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
      return t->Signe ? TGenreSoap::Entier : TGenreSoap::Naturel;
    case TTypeKind::tkFloat:
      if (t->Taille == 4 || t->Taille == 8) return TGenreSoap::Flottant;
      break;
    case TTypeKind::tkUString:
      return TGenreSoap::Chaine;
    case TTypeKind::tkDynArray: {
      const TInfoType* e = t->TypeElement();
      if (e->Genre == TTypeKind::tkInteger && !e->Signe && e->Taille == 1) return TGenreSoap::Octets;
      return TGenreSoap::Tableau;
    }
    case TTypeKind::tkRecord:
      if (t->ChampsDecrits) return TGenreSoap::Enregistrement;
      break;
    default:
      break;
  }
  throw EInvalidOperation("Type non transportable en SOAP : " + t->Nom);
}

void VerifierTransportable(const TInfoType* t) {
  std::vector<const TInfoType*> pile{t};
  std::vector<const TInfoType*> vus;
  while (!pile.empty()) {
    const TInfoType* x = pile.back();
    pile.pop_back();
    bool deja = false;
    for (const TInfoType* v : vus) deja = deja || v == x;
    if (deja) continue;
    vus.push_back(x);
    switch (GenreSoap(x)) {
      case TGenreSoap::Tableau:
        pile.push_back(x->TypeElement());
        break;
      case TGenreSoap::Enregistrement:
        for (const TInfoChampType& c : x->Champs) pile.push_back(c.Type());
        break;
      default:
        break;
    }
  }
}

std::string NomTypeLocal(const TInfoType* t) {
  switch (GenreSoap(t)) {
    case TGenreSoap::Tableau: {
      std::string e = NomTypeLocal(t->TypeElement());
      if (!e.empty() && e[0] >= 'a' && e[0] <= 'z') e[0] = static_cast<char>(e[0] - 'a' + 'A');
      return "ArrayOf" + e;
    }
    case TGenreSoap::Enumeration:
    case TGenreSoap::Enregistrement: {
      std::string nom = t->Nom;
      const size_t p = nom.rfind("::");
      return p == std::string::npos ? nom : nom.substr(p + 2);
    }
    default: {
      const std::string q = NomTypeQualifie(t, "", "");
      return q.substr(1);  // ":int" -> "int"
    }
  }
}

std::string NomTypeQualifie(const TInfoType* t, std::string_view types, std::string_view xsd) {
  const auto simple = [&](std::string_view nom) { return std::string(xsd) + ":" + std::string(nom); };
  switch (GenreSoap(t)) {
    case TGenreSoap::Booleen:
      return simple("boolean");
    case TGenreSoap::Entier:
      return simple(t->Taille == 1 ? "byte" : t->Taille == 2 ? "short" : t->Taille == 4 ? "int" : "long");
    case TGenreSoap::Naturel:
      return simple(t->Taille == 1   ? "unsignedByte"
                    : t->Taille == 2 ? "unsignedShort"
                    : t->Taille == 4 ? "unsignedInt"
                                     : "unsignedLong");
    case TGenreSoap::Flottant:
      return simple(t->Taille == 4 ? "float" : "double");
    case TGenreSoap::Chaine:
      return simple("string");
    case TGenreSoap::DateHeure:
      return simple("dateTime");
    case TGenreSoap::Heure:
      return simple("time");
    case TGenreSoap::Octets:
      return simple("base64Binary");
    default:
      return std::string(types) + ":" + NomTypeLocal(t);
  }
}

void AjouterTexteXml(std::string& sortie, std::string_view texte, bool attribut) {
  const auto* p = reinterpret_cast<const unsigned char*>(texte.data());
  const auto* fin = p + texte.size();
  while (p < fin) {
    const unsigned char c = *p;
    if (c < 0x80) {
      switch (c) {
        case '&':
          sortie += "&amp;";
          break;
        case '<':
          sortie += "&lt;";
          break;
        case '>':
          sortie += "&gt;";
          break;
        case '"':
          if (attribut)
            sortie += "&quot;";
          else
            sortie += '"';
          break;
        case '\r':
          sortie += "&#13;";
          break;
        case '\n':
          if (attribut)
            sortie += "&#10;";
          else
            sortie += '\n';
          break;
        case '\t':
          if (attribut)
            sortie += "&#9;";
          else
            sortie += '\t';
          break;
        default:
          if (c < 0x20 || c == 0x7F)
            sortie += "\xEF\xBF\xBD";
          else
            sortie += static_cast<char>(c);
          break;
      }
      ++p;
      continue;
    }
    // A whole, shortest, non-surrogate UTF-8 sequence passes; anything else is one U+FFFD per byte.
    size_t n = 0;
    uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0)
      n = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0)
      n = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0)
      n = 4, cp = c & 0x07;
    bool ok = n != 0 && p + n <= fin;
    for (size_t i = 1; ok && i < n; ++i) {
      ok = (p[i] & 0xC0) == 0x80;
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (ok) {
      ok = (n == 2 && cp >= 0x80) || (n == 3 && cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) ||
           (n == 4 && cp >= 0x10000 && cp <= 0x10FFFF);
      if (ok && (cp == 0xFFFE || cp == 0xFFFF)) ok = false;
    }
    if (ok) {
      sortie.append(reinterpret_cast<const char*>(p), n);
      p += n;
    } else {
      sortie += "\xEF\xBF\xBD";
      ++p;
    }
  }
}

std::string TexteSimple(const TInfoType* t, const void* v) {
  switch (GenreSoap(t)) {
    case TGenreSoap::Booleen:
      return *static_cast<const uint8_t*>(v) ? "true" : "false";
    case TGenreSoap::Entier:
    case TGenreSoap::Naturel:
      return TexteEntier(t, v);
    case TGenreSoap::Flottant:
      return t->Taille == 4 ? TexteFlottant(*static_cast<const float*>(v), true)
                            : TexteFlottant(*static_cast<const double*>(v), false);
    case TGenreSoap::Chaine:
      return *static_cast<const std::string*>(v);
    case TGenreSoap::DateHeure:
      return TexteDateHeure(*static_cast<const TDateTime*>(v));
    case TGenreSoap::Heure:
      return TexteHeure(*static_cast<const TDateTime*>(v));
    case TGenreSoap::Enumeration: {
      uint64_t ordinal = 0;
      std::memcpy(&ordinal, v, static_cast<size_t>(t->Taille) <= sizeof ordinal ? t->Taille : sizeof ordinal);
      if (ordinal >= t->NomsEnum.size()) throw ERangeError("Valeur hors limites");
      return std::string(t->NomsEnum[ordinal]);
    }
    default:
      throw EInvalidOperation("Valeur non simple : " + t->Nom);
  }
}

bool LireSimple(const TInfoType* t, std::string_view s, void* v) {
  switch (GenreSoap(t)) {
    case TGenreSoap::Booleen: {
      const std::string_view r = Rogner(s);
      bool b = false;
      if (r == "1" || EgalesSansCasseAscii(r, "true"))
        b = true;
      else if (!(r == "0" || EgalesSansCasseAscii(r, "false")))
        return false;
      *static_cast<bool*>(v) = b;
      return true;
    }
    case TGenreSoap::Entier:
    case TGenreSoap::Naturel:
      return LireEntier(t, s, v);
    case TGenreSoap::Flottant: {
      double x = 0;
      if (!LireFlottant(s, x)) return false;
      if (t->Taille == 4)
        *static_cast<float*>(v) = static_cast<float>(x);
      else
        *static_cast<double*>(v) = x;
      return true;
    }
    case TGenreSoap::Chaine:
      *static_cast<std::string*>(v) = std::string(s);
      return true;
    case TGenreSoap::DateHeure:
      return LireDateHeure(s, *static_cast<TDateTime*>(v));
    case TGenreSoap::Heure: {
      const std::string_view r = Rogner(s);
      int32_t h = 0, mi = 0, se = 0, ms = 0;
      return LireHeure(r, 0, h, mi, se, ms) && EssayerEncoderHeure(h, mi, se, ms, *static_cast<TDateTime*>(v));
    }
    case TGenreSoap::Enumeration: {
      const std::string_view r = Rogner(s);
      size_t trouve = t->NomsEnum.size();
      for (size_t i = 0; i < t->NomsEnum.size() && trouve == t->NomsEnum.size(); ++i)
        if (t->NomsEnum[i] == r) trouve = i;
      for (size_t i = 0; i < t->NomsEnum.size() && trouve == t->NomsEnum.size(); ++i)
        if (EgalesSansCasseAscii(t->NomsEnum[i], r)) trouve = i;
      if (trouve == t->NomsEnum.size()) return false;
      const uint64_t ordinal = trouve;
      std::memset(v, 0, static_cast<size_t>(t->Taille));
      std::memcpy(v, &ordinal, static_cast<size_t>(t->Taille) <= sizeof ordinal ? t->Taille : sizeof ordinal);
      return true;
    }
    default:
      return false;
  }
}

namespace {

void OuvrirElement(std::string& s, std::string_view nom, const TInfoType* t, const TModeEcritureSoap& m) {
  s += '<';
  s += nom;
  if (m.Encode) {
    s += ' ';
    s += m.Xsi;
    s += ":type=\"";
    s += NomTypeQualifie(t, m.Types, m.Xsd);
    s += '"';
  }
}

void FermerElement(std::string& s, std::string_view nom) {
  s += "</";
  s += nom;
  s += '>';
}

}  // namespace

void EcrireValeur(std::string& s, std::string_view nom, const TInfoType* t, const void* v, const TModeEcritureSoap& m) {
  switch (GenreSoap(t)) {
    case TGenreSoap::Octets: {
      OuvrirElement(s, nom, t, m);
      s += '>';
      AjouterBase64(s, *static_cast<const std::vector<uint8_t>*>(v));
      FermerElement(s, nom);
      return;
    }
    case TGenreSoap::Tableau: {
      const TInfoType* e = t->TypeElement();
      const size_t n = t->NombreVecteur(v);
      OuvrirElement(s, nom, t, m);
      if (m.Encode) {
        const std::string qe = NomTypeQualifie(e, m.Types, m.Xsd);
        const std::string nombre = std::to_string(n);
        s += ' ';
        s += m.Enc;
        if (m.Soap12) {
          s += ":itemType=\"" + qe + "\" ";
          s += m.Enc;
          s += ":arraySize=\"" + nombre + "\"";
        } else {
          s += ":arrayType=\"" + qe + "[" + nombre + "]\"";
        }
      }
      s += '>';
      for (size_t i = 0; i < n; ++i) EcrireValeur(s, "item", e, t->ElementVecteur(const_cast<void*>(v), i), m);
      FermerElement(s, nom);
      return;
    }
    case TGenreSoap::Enregistrement: {
      OuvrirElement(s, nom, t, m);
      s += '>';
      for (const TInfoChampType& c : t->Champs)
        EcrireValeur(s, c.Nom, c.Type(), static_cast<const char*>(v) + c.Offset, m);
      FermerElement(s, nom);
      return;
    }
    default: {
      const std::string texte = TexteSimple(t, v);
      OuvrirElement(s, nom, t, m);
      s += '>';
      AjouterTexteXml(s, texte);
      FermerElement(s, nom);
      return;
    }
  }
}

}  // namespace korvo::soap
