// The first characters of a UTF-8 text, counted as the stored texts' limits count them (UTF-16 code units), a
// surrogate pair never split. Safe from any thread.
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

// The first ACaracteres characters (not bytes) of the text; empty for 0 or less.
std::string PremiersCaracteres(const std::string& ATexte, int32_t ACaracteres);

}  // namespace korvo
