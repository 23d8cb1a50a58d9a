// TMethode<Signature>: a handler of an event signature (Delphi's method reference): a callable with an
// identity, so that a handler added to an event can be found again and removed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

template <class Signature>
class TMethode;

template <class R, class... Args>
class TMethode<R(Args...)> {
 public:
  TMethode() = default;
  // A method of an object: the identity is (object, method).
  template <class T>
  TMethode(T* objet, R (T::*methode)(Args...))
      : FAppel([objet, methode](Args... args) -> R { return (objet->*methode)(std::forward<Args>(args)...); }),
        FObjet(objet) {
    static_assert(sizeof(methode) <= sizeof(FCode));
    std::memcpy(FCode.data(), &methode, sizeof(methode));
  }
  // A free function: the identity is the function.
  TMethode(R (*fonction)(Args...)) : FAppel(fonction) {
    static_assert(sizeof(fonction) <= sizeof(FCode));
    std::memcpy(FCode.data(), &fonction, sizeof(fonction));
  }
  // Any callable under an identity chosen by the caller (an object, a token): removal finds it by that
  // identity and the tag.
  TMethode(const void* identite, std::function<R(Args...)> appel, uintptr_t etiquette = 0)
      : FAppel(std::move(appel)), FObjet(identite) {
    std::memcpy(FCode.data(), &etiquette, sizeof(etiquette));
  }

  R operator()(Args... args) const { return FAppel(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(FAppel); }
  const void* Objet() const { return FObjet; }
  friend bool operator==(const TMethode& a, const TMethode& b) { return a.FObjet == b.FObjet && a.FCode == b.FCode; }

 private:
  std::function<R(Args...)> FAppel;
  const void* FObjet = nullptr;
  std::array<std::byte, 2 * sizeof(void*)> FCode{};
};

// Handler signatures of the system.
using TNotifyEvent = void(TObjet* sender);

}  // namespace korvo
