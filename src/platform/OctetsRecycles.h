// Large byte vectors kept once used and handed out again: the buffers of a large answer (its result, its frame, the
// frame received, the caller's value) take storage already faulted in instead of fresh pages that malloc hands back
// to the system when they are freed. What is kept is bounded in count and bytes; past the bound the oldest vectors
// are freed. Safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvo {

// Vectors of at least this capacity are kept; smaller ones are freed as usual.
inline constexpr size_t kSeuilOctetsRecycles = size_t{1} << 20;
// The room above the bytes it needs that a reader of a large value accepts from a kept vector.
inline constexpr size_t kMargeOctetsRecycles = size_t{64} << 10;
// At most this many vectors and bytes are kept.
inline constexpr size_t kNombreMaxOctetsRecycles = 8;
inline constexpr size_t kPlafondOctetsRecycles = size_t{48} << 20;

// An empty vector whose capacity lies between `minimum` and `maximum` (at least `minimum`): a kept one when one fits,
// the one of the smallest capacity, else a fresh one of `minimum` rounded up to whole pages when `maximum` allows it.
// Raises std::bad_alloc.
std::vector<uint8_t> PrendreOctets(size_t minimum, size_t maximum);
// Takes the storage of `octets` (left empty, without capacity) to keep it when it is large, or frees it.
void RendreOctets(std::vector<uint8_t>& octets) noexcept;
// Frees every kept vector.
void ViderOctetsRecycles() noexcept;
// Kept vectors and their bytes (capacities).
size_t NombreOctetsRecycles();
size_t TailleOctetsRecycles();

}  // namespace korvo
