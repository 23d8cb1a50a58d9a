// Ordinal comparison of UTF-8 texts in the order of their UTF-16 code units (the order of sorted text containers).
#pragma once

#include <string_view>

namespace korvo {

// -1, 0 or 1 as `a` sorts before, equal to or after `b` when both are compared as sequences of UTF-16 code
// units. It differs from byte order only where a character above U+FFFF (a surrogate pair, D800-DFFF) meets one
// in U+E000-U+FFFF: the former sorts first. Malformed UTF-8 at the first difference falls back to byte order.
int ComparerOrdinalUtf16(std::string_view a, std::string_view b) noexcept;

}  // namespace korvo
