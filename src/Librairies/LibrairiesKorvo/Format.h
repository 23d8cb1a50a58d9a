// Format: Delphi's message formatting ("%s", "%d", "%0:s", "%1:d", "%.8x", "%5d", "%-10s", "%.2f", "%%"),
// used by every resource string with placeholders.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TArgFormat {
 public:
  template <class T>
  requires std::is_integral_v<T> && std::is_signed_v<T> &&(!std::is_same_v<T, bool>)TArgFormat(T v)
      : FValeur(static_cast<int64_t>(v)) {}
  template <class T>
  requires std::is_integral_v<T> && std::is_unsigned_v<T> &&(!std::is_same_v<T, bool>)TArgFormat(T v)
      : FValeur(static_cast<uint64_t>(v)) {}
  TArgFormat(bool v) : FValeur(static_cast<int64_t>(v)) {}
  TArgFormat(double v) : FValeur(v) {}
  TArgFormat(long double v) : FValeur(static_cast<double>(v)) {}
  TArgFormat(const char* v) : FValeur(std::string_view(v)) {}
  TArgFormat(std::string_view v) : FValeur(v) {}
  TArgFormat(const std::string& v) : FValeur(std::string_view(v)) {}
  const std::variant<int64_t, uint64_t, double, std::string_view>& Valeur() const { return FValeur; }

 private:
  std::variant<int64_t, uint64_t, double, std::string_view> FValeur;
};

// Raises EConvertError ("Format '%s' incorrect ou incompatible avec l'argument") on a malformed format or
// an argument of the wrong kind, as Delphi does.
std::string Format(std::string_view format, std::initializer_list<TArgFormat> args);
inline std::string Format(const TChaineRessource& format, std::initializer_list<TArgFormat> args) {
  return Format(LireChaine(format), args);
}

}  // namespace korvo
