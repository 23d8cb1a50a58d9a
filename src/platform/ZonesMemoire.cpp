#include "platform/ZonesMemoire.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace korvo {

namespace {

constexpr size_t TailleGrandePage = size_t{2} << 20;
static_assert(alignof(std::max_align_t) >= 16, "malloc must answer 16-byte aligned zones");

bool EstGrande(size_t taille) { return taille >= SeuilGrandeZone; }

size_t ArrondiPage(size_t taille) {
  const size_t page = 4096;
  return (taille + page - 1) / page * page;
}

// A mapping aligned on a huge page: mapped larger, then trimmed on both sides.
void* Mapper(size_t taille) {
  const size_t utile = ArrondiPage(taille);
  const size_t brute = utile + TailleGrandePage;
  void* p = mmap(nullptr, brute, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  auto debut = reinterpret_cast<uintptr_t>(p);
  const uintptr_t aligne = (debut + TailleGrandePage - 1) & ~(TailleGrandePage - 1);
  if (aligne > debut) munmap(p, aligne - debut);
  const uintptr_t fin = aligne + utile;
  const uintptr_t finBrute = debut + brute;
  if (finBrute > fin) munmap(reinterpret_cast<void*>(fin), finBrute - fin);
  // Only a hint: without transparent huge pages the zone is an ordinary mapping.
  madvise(reinterpret_cast<void*>(aligne), utile, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligne);
}

}  // namespace

void* AllouerZone(size_t taille) {
  if (EstGrande(taille)) return Mapper(taille);
  void* p = std::malloc(taille == 0 ? 1 : taille);
  if (!p) throw std::bad_alloc();
  return p;
}

void* ReallouerZone(void* zone, size_t ancienne, size_t nouvelle) {
  if (!zone) return AllouerZone(nouvelle);
  if (!EstGrande(ancienne) && !EstGrande(nouvelle)) {
    void* p = std::realloc(zone, nouvelle == 0 ? 1 : nouvelle);
    if (!p) throw std::bad_alloc();
    return p;
  }
  if (EstGrande(ancienne) && EstGrande(nouvelle)) {
    // Pages move without being copied.
    void* p = mremap(zone, ArrondiPage(ancienne), ArrondiPage(nouvelle), MREMAP_MAYMOVE);
    if (p == MAP_FAILED) throw std::bad_alloc();
    madvise(p, ArrondiPage(nouvelle), MADV_HUGEPAGE);
    return p;
  }
  void* p = AllouerZone(nouvelle);
  std::memcpy(p, zone, ancienne < nouvelle ? ancienne : nouvelle);
  LibererZone(zone, ancienne);
  return p;
}

void LibererZone(void* zone, size_t taille) noexcept {
  if (!zone) return;
  if (EstGrande(taille))
    munmap(zone, ArrondiPage(taille));
  else
    std::free(zone);
}

}  // namespace korvo
