// Bob Jenkins' lookup3 hash of a byte string ("hashlittle"): the same value on every platform, whatever the
// alignment of the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvo {

uint32_t hashlittle(const void* ACle, size_t ALongueur, uint32_t AValeurInitiale);
inline uint32_t hashlittle(std::string_view ACle, uint32_t AValeurInitiale) {
  return hashlittle(ACle.data(), ACle.size(), AValeurInitiale);
}

}  // namespace korvo
