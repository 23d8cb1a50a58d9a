// TStringListAccentSort: the string list that orders sort keys by UTF-16 code units, folding only the 26 ASCII
// letters when it is not case-sensitive; no locale (accented letters sort by their code values).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Fichiers/ListeChaines.h"

namespace korvo {

class TStringListAccentSort : public TStringList {
  KORVO_CLASSE(TStringListAccentSort, TStringList)
 public:
  // -1, 0 or 1; the shorter of two strings of which one begins the other comes first.
  static int32_t Comparer(std::string_view S1, std::string_view S2, bool ACaseSensitive) noexcept;
  int32_t CompareStrings(std::string_view S1, std::string_view S2) const { return Comparer(S1, S2, CaseSensitive); }
  // Sorts by CompareStrings; equal strings keep their order.
  void TrierStable();
};

}  // namespace korvo
