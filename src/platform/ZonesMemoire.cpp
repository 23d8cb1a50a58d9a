#include "platform/ZonesMemoire.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KORVO_ZONES_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVO_ZONES_ASAN 1
#endif
#endif
#ifdef KORVO_ZONES_ASAN
#include <sanitizer/asan_interface.h>
#endif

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

// Large zones given back are kept, within a bound, for the next ones they can hold: a run of similar large buffers
// (a document read, serialised, sent, then the next) reuses pages already faulted in instead of mapping and faulting
// fresh ones each time. The zones kept longest go first; a kept zone is poisoned for AddressSanitizer.
constexpr size_t kPlafondGardees = size_t{32} << 20;
constexpr size_t kNombreMaxGardees = 8;

struct TZoneGardee {
  void* Zone;
  size_t Taille;  // whole pages
};

struct TZonesGardees {
  std::mutex Verrou;
  std::vector<TZoneGardee> Zones;
  size_t Octets = 0;
};

TZonesGardees& Gardees() {
  static auto* gardees = new TZonesGardees();  // never destroyed: zones may be given back during exit
  return *gardees;
}

void Empoisonner([[maybe_unused]] void* zone, [[maybe_unused]] size_t taille) {
#ifdef KORVO_ZONES_ASAN
  __asan_poison_memory_region(zone, taille);
#endif
}

void Desempoisonner([[maybe_unused]] void* zone, [[maybe_unused]] size_t taille) {
#ifdef KORVO_ZONES_ASAN
  __asan_unpoison_memory_region(zone, taille);
#endif
}

// The smallest kept zone of at least `utile` bytes (whole pages), cut to that size; nullptr when none. A cut-off rest
// that is still a large zone stays kept, its pages faulted in, for the next zone or for this one's growth in place.
void* ReprendreGardee(size_t utile) {
  TZonesGardees& gardees = Gardees();
  TZoneGardee prise{nullptr, 0};
  bool resteGarde = false;
  {
    std::lock_guard<std::mutex> verrou(gardees.Verrou);
    auto meilleure = gardees.Zones.end();
    for (auto it = gardees.Zones.begin(); it != gardees.Zones.end(); ++it)
      if (it->Taille >= utile && (meilleure == gardees.Zones.end() || it->Taille < meilleure->Taille)) meilleure = it;
    if (meilleure == gardees.Zones.end()) return nullptr;
    prise = *meilleure;
    if (EstGrande(prise.Taille - utile)) {
      // The rest takes the zone's place in the list: same count, fewer bytes.
      meilleure->Zone = static_cast<uint8_t*>(prise.Zone) + utile;
      meilleure->Taille = prise.Taille - utile;
      gardees.Octets -= utile;
      resteGarde = true;
    } else {
      gardees.Zones.erase(meilleure);
      gardees.Octets -= prise.Taille;
    }
  }
  auto* octets = static_cast<uint8_t*>(prise.Zone);
  Desempoisonner(octets, utile);
  if (!resteGarde && prise.Taille > utile) {
    Desempoisonner(octets + utile, prise.Taille - utile);
    munmap(octets + utile, prise.Taille - utile);
  }
  return octets;
}

// Grows a large zone of `ancienne` bytes (whole pages) to `nouvelle` (whole pages) in place when a kept zone starts
// right after it and holds the difference; false otherwise. The growth then takes pages already faulted in, without
// a move; the kept zone's rest stays kept when it is still a large zone, and is unmapped otherwise.
bool EtendreDansGardee(void* zone, size_t ancienne, size_t nouvelle) {
  auto* suite = static_cast<uint8_t*>(zone) + ancienne;
  const size_t manque = nouvelle - ancienne;
  size_t resteLibere = 0;
  TZonesGardees& gardees = Gardees();
  {
    std::lock_guard<std::mutex> verrou(gardees.Verrou);
    auto it = gardees.Zones.begin();
    while (it != gardees.Zones.end() && it->Zone != suite) ++it;
    if (it == gardees.Zones.end() || it->Taille < manque) return false;
    const size_t reste = it->Taille - manque;
    if (EstGrande(reste)) {
      it->Zone = suite + manque;
      it->Taille = reste;
      gardees.Octets -= manque;
    } else {
      resteLibere = reste;
      gardees.Octets -= it->Taille;
      gardees.Zones.erase(it);
    }
  }
  Desempoisonner(suite, manque + resteLibere);
  if (resteLibere > 0) munmap(suite + manque, resteLibere);
  return true;
}

// Keeps a large zone given back; false when it does not fit within the bound (the caller unmaps it).
bool Garder(void* zone, size_t utile) noexcept {
  if (utile > kPlafondGardees) return false;
  std::vector<TZoneGardee> liberees;
  TZonesGardees& gardees = Gardees();
  {
    std::lock_guard<std::mutex> verrou(gardees.Verrou);
    try {
      if (gardees.Zones.capacity() < kNombreMaxGardees) gardees.Zones.reserve(kNombreMaxGardees);
      liberees.reserve(kNombreMaxGardees);
    } catch (...) {
      return false;
    }
    size_t n = 0;
    while (n < gardees.Zones.size() &&
           (gardees.Octets + utile > kPlafondGardees || gardees.Zones.size() - n >= kNombreMaxGardees)) {
      liberees.push_back(gardees.Zones[n]);
      gardees.Octets -= gardees.Zones[n].Taille;
      ++n;
    }
    gardees.Zones.erase(gardees.Zones.begin(), gardees.Zones.begin() + static_cast<std::ptrdiff_t>(n));
    gardees.Zones.push_back({zone, utile});
    gardees.Octets += utile;
    Empoisonner(zone, utile);
  }
  for (const TZoneGardee& z : liberees) {
    Desempoisonner(z.Zone, z.Taille);
    munmap(z.Zone, z.Taille);
  }
  return true;
}

}  // namespace

void* AllouerZone(size_t taille) {
  if (EstGrande(taille)) {
    if (void* gardee = ReprendreGardee(ArrondiPage(taille))) return gardee;
    return Mapper(taille);
  }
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
    const size_t avant = ArrondiPage(ancienne), apres = ArrondiPage(nouvelle);
    if (apres > avant && EtendreDansGardee(zone, avant, apres)) return zone;
    // Pages move without being copied. A zone made of several mappings (grown into a kept zone that was mapped
    // apart) cannot be remapped as one: it is copied below instead.
    void* p = mremap(zone, avant, apres, MREMAP_MAYMOVE);
    if (p != MAP_FAILED) {
      madvise(p, apres, MADV_HUGEPAGE);
      return p;
    }
  }
  void* p = AllouerZone(nouvelle);
  std::memcpy(p, zone, ancienne < nouvelle ? ancienne : nouvelle);
  LibererZone(zone, ancienne);
  return p;
}

void LibererZone(void* zone, size_t taille) noexcept {
  if (!zone) return;
  if (EstGrande(taille)) {
    if (!Garder(zone, ArrondiPage(taille))) munmap(zone, ArrondiPage(taille));
  } else
    std::free(zone);
}

}  // namespace korvo
