// A stack of article numbers (the saved positions of a cursor).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvo {

struct TypePile {
  std::vector<uint32_t> FItems;
  int32_t FCount = 0;

  void Init() { FCount = 0; }
  // The first push makes room for 10 entries; a full stack grows to c + c / 2 + 1.
  void Add(uint32_t numero) {
    size_t c = FItems.size();
    if (static_cast<size_t>(FCount) == c) FItems.resize(c == 0 ? 10 : c + c / 2 + 1);
    FItems[static_cast<size_t>(FCount++)] = numero;
  }
  // Called on a non-empty stack only.
  uint32_t Remove() { return FItems[static_cast<size_t>(--FCount)]; }
  uint32_t Peek() const { return FItems[static_cast<size_t>(FCount - 1)]; }
  void Assign(const TypePile& autre) {
    FItems = autre.FItems;
    FCount = autre.FCount;
  }
  int32_t Capacite() const { return static_cast<int32_t>(FItems.size()); }
};

}  // namespace korvo
