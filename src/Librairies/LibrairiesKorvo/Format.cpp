#include "Librairies/LibrairiesKorvo/Format.h"

#include <cstdio>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(Format, FormatIncorrect, "Format '%s' incorrect ou incompatible avec l'argument");

namespace {

[[noreturn]] void Incorrect(std::string_view format) {
  // The error text itself is formatted by hand: Format cannot call itself on a failure path.
  std::string texte = LireChaine(Format_RS_FormatIncorrect);
  const auto pos = texte.find("%s");
  if (pos != std::string::npos) texte.replace(pos, 2, format);
  throw EConvertError(texte);
}

std::string Entier(const TArgFormat& arg, char type, int precision, std::string_view format) {
  char tampon[64];
  const auto& v = arg.Valeur();
  const int prec = precision < 0 ? 1 : precision;
  if (type == 'x') {
    uint64_t u;
    if (auto* s = std::get_if<int64_t>(&v))
      u = *s < 0 && *s >= INT32_MIN ? static_cast<uint32_t>(*s) : static_cast<uint64_t>(*s);
    else if (auto* n = std::get_if<uint64_t>(&v))
      u = *n;
    else
      Incorrect(format);
    std::snprintf(tampon, sizeof tampon, "%.*llX", prec, static_cast<unsigned long long>(u));
  } else if (auto* s = std::get_if<int64_t>(&v)) {
    if (type == 'u' && *s < 0)
      std::snprintf(tampon, sizeof tampon, "%.*llu", prec, static_cast<unsigned long long>(static_cast<uint32_t>(*s)));
    else
      std::snprintf(tampon, sizeof tampon, "%.*lld", prec, static_cast<long long>(*s));
  } else if (auto* n = std::get_if<uint64_t>(&v)) {
    std::snprintf(tampon, sizeof tampon, "%.*llu", prec, static_cast<unsigned long long>(*n));
  } else {
    Incorrect(format);
  }
  return tampon;
}

std::string Reel(const TArgFormat& arg, char type, int precision, std::string_view format) {
  double d;
  const auto& v = arg.Valeur();
  if (auto* r = std::get_if<double>(&v))
    d = *r;
  else if (auto* s = std::get_if<int64_t>(&v))
    d = static_cast<double>(*s);
  else if (auto* n = std::get_if<uint64_t>(&v))
    d = static_cast<double>(*n);
  else
    Incorrect(format);
  char tampon[512];
  switch (type) {
    case 'e':
      std::snprintf(tampon, sizeof tampon, "%.*E", precision < 0 ? 15 : precision - 1, d);
      break;
    case 'g':
      std::snprintf(tampon, sizeof tampon, "%.*G", precision < 0 ? 15 : precision, d);
      break;
    case 'n': {
      // Number with thousands separated by a space, as the French locale writes it.
      std::snprintf(tampon, sizeof tampon, "%.*f", precision < 0 ? 2 : precision, d);
      std::string s = tampon;
      auto fin = s.find('.');
      if (fin == std::string::npos) fin = s.size();
      const size_t debut = (s[0] == '-') ? 1 : 0;
      for (auto i = static_cast<ptrdiff_t>(fin) - 3; i > static_cast<ptrdiff_t>(debut); i -= 3) s.insert(i, " ");
      return s;
    }
    default:
      std::snprintf(tampon, sizeof tampon, "%.*f", precision < 0 ? 2 : precision, d);
  }
  return tampon;
}

}  // namespace

std::string Format(std::string_view format, std::initializer_list<TArgFormat> args) {
  const std::vector<TArgFormat> arguments(args);
  std::string resultat;
  resultat.reserve(format.size() + 16);
  size_t suivant = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%') {
      resultat += c;
      continue;
    }
    if (++i >= format.size()) Incorrect(format);
    if (format[i] == '%') {
      resultat += '%';
      continue;
    }
    // [index ":"] ["-"] [width] ["." prec] type
    auto lireNombre = [&](int& n) {
      if (i >= format.size() || format[i] < '0' || format[i] > '9') return false;
      n = 0;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') n = n * 10 + (format[i++] - '0');
      return true;
    };
    int nombre = -1, largeur = -1, precision = -1;
    bool gauche = false;
    const bool aNombre = lireNombre(nombre);
    if (aNombre && i < format.size() && format[i] == ':') {
      suivant = static_cast<size_t>(nombre);
      ++i;
      nombre = -1;
    } else if (aNombre) {
      largeur = nombre;
    }
    if (largeur < 0) {
      if (i < format.size() && format[i] == '-') {
        gauche = true;
        ++i;
      }
      lireNombre(largeur);
    }
    if (i < format.size() && format[i] == '.') {
      ++i;
      if (!lireNombre(precision)) Incorrect(format);
    }
    if (i >= format.size()) Incorrect(format);
    const char type = static_cast<char>(format[i] | 0x20);
    if (suivant >= arguments.size()) Incorrect(format);
    const TArgFormat& arg = arguments[suivant++];
    std::string texte;
    switch (type) {
      case 'd':
      case 'u':
      case 'x':
        texte = Entier(arg, type, precision, format);
        break;
      case 'e':
      case 'f':
      case 'g':
      case 'n':
      case 'm':
        texte = Reel(arg, type, precision, format);
        break;
      case 's': {
        auto* s = std::get_if<std::string_view>(&arg.Valeur());
        if (!s) Incorrect(format);
        texte = precision >= 0 && static_cast<size_t>(precision) < s->size() ? std::string(s->substr(0, precision))
                                                                             : std::string(*s);
        break;
      }
      default:
        Incorrect(format);
    }
    if (largeur > 0 && texte.size() < static_cast<size_t>(largeur)) {
      const std::string bourrage(static_cast<size_t>(largeur) - texte.size(), ' ');
      texte = gauche ? texte + bourrage : bourrage + texte;
    }
    resultat += texte;
  }
  return resultat;
}

}  // namespace korvo
