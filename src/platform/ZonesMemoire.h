// Large zones of memory: mapped on their own and backed by transparent huge pages, so that filling a big
// table or reading a big file takes a fault per 2 MiB instead of one per page. Small zones come from malloc.
#pragma once

#include <cstddef>

namespace korvo {

// Zones of at least this size are mapped on their own.
inline constexpr size_t SeuilGrandeZone = size_t{1} << 20;

// Uninitialised bytes, aligned on 16 bytes; raises std::bad_alloc.
void* AllouerZone(size_t taille);
// Resizes a zone of this module keeping its first min(ancienne, nouvelle) bytes; raises std::bad_alloc and
// leaves the zone as it was.
void* ReallouerZone(void* zone, size_t ancienne, size_t nouvelle);
// Gives back a zone with the size it was allocated (or reallocated) with; nullptr is ignored.
void LibererZone(void* zone, size_t taille) noexcept;

}  // namespace korvo
