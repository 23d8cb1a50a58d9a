// The built-in index of a table by article number: ranks map to the existing numbers around the holes.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/HookXi.h"

namespace korvo {

template <class T>
class TIndexCreation_ : public TIndexXi<T> {
  KORVO_CLASSE(TIndexCreation_, TIndexXi<T>)

 public:
  explicit TIndexCreation_(TCustomXi<T>* xi) : TIndexXi<T>(xi, TComparaisonXi<T>(&ToujoursEgal, nullptr), false) {}
  ~TIndexCreation_() override { this->DetacherDeLaTable(); }

  uint32_t NumeroDeRang(int32_t rang) override {
    const auto& trous = this->FXi->Trous();
    if (rang <= 0 || static_cast<uint32_t>(rang) > this->FXi->Nombre()) return 0;
    uint32_t r = static_cast<uint32_t>(rang);
    int32_t k = trous.Count();
    if (k == 0) return r;
    if (r >= trous.GetVal(k - 1)) return r + static_cast<uint32_t>(k);
    if (k <= 7) {
      uint32_t n = r;
      for (int32_t i = 0; i < k && trous.GetVal(i) <= n; ++i) ++n;
      return n;
    }
    // The i-th hole (from 0) lies below the answer exactly when hole - i <= rank.
    int32_t bas = 0, haut = k;
    while (bas < haut) {
      int32_t milieu = (bas + haut) / 2;
      if (trous.GetVal(milieu) - static_cast<uint32_t>(milieu) <= r)
        bas = milieu + 1;
      else
        haut = milieu;
    }
    return r + static_cast<uint32_t>(bas);
  }
  int32_t RangDeNumero(uint32_t numero) override {
    int32_t p;
    if (this->FXi->Trous().Chercher(numero, p)) return 0;
    return static_cast<int32_t>(numero - static_cast<uint32_t>(p));
  }
  void Suivant(int32_t& rang, uint32_t& numero) override {
    ++rang;
    numero = NumeroDeRang(rang);
  }
  TypeListeCardinal Numeros() override { return this->FXi->Numeros(); }
  uint32_t Nombre() override { return this->FXi->Nombre(); }
  void Rollback(TObjetTransHook*) override {}
  void Commit(TObjetTransHook*) override {}

 private:
  static int32_t ToujoursEgal(const void*, const T&, const T&, int32_t) { return 0; }
};

}  // namespace korvo
