// TRecycleurZones: zones of memory given back by short-lived structures (block allocators, per-place tables) and
// handed out again to the next ones that ask for the same size, so that a run of similar computations does not
// give its memory back to the system and fault it in again each time. What it keeps is bounded; past the bound a
// zone is freed at once. A kept zone is poisoned for AddressSanitizer until handed out again.
//
// Not thread-safe: one per owner and thread. The one of a base (RecycleurZonesDeBase) belongs to the base's main
// thread, is freed with the base, and must therefore outlive every structure that took a zone from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "platform/ZonesMemoire.h"

namespace korvo {

class TBaseXi;

class TRecycleurZones : public TObjet {
  KORVO_CLASSE(TRecycleurZones, TObjet)
 public:
  // Default bound on the bytes kept.
  static constexpr size_t PlafondParDefaut = size_t{8} << 20;

  explicit TRecycleurZones(size_t APlafond = PlafondParDefaut) : FPlafond(APlafond) {}
  ~TRecycleurZones() override;
  TRecycleurZones(const TRecycleurZones&) = delete;
  TRecycleurZones& operator=(const TRecycleurZones&) = delete;

  // Uninitialised bytes aligned on 16 (a kept zone of exactly that size when there is one); raises std::bad_alloc.
  void* Prendre(size_t ATaille);
  // Keeps the zone (taken from here or from AllouerZone, with that size); the zones kept longest are freed first
  // to stay within the bound, and a zone larger than the bound is freed at once. nullptr is ignored.
  void Rendre(void* AZone, size_t ATaille) noexcept;
  // Frees every kept zone.
  void Vider() noexcept;

  size_t OctetsGardes() const { return FOctetsGardes; }
  int32_t ZonesGardees() const { return static_cast<int32_t>(FGardees.size()); }

 private:
  struct TZone {
    void* Adresse;
    size_t Taille;
  };
  std::vector<TZone> FGardees;  // the latest given back last
  size_t FOctetsGardes = 0;
  size_t FPlafond;
};

// The base's recycler, created and registered in the base's objects at the first call.
TRecycleurZones& RecycleurZonesDeBase(TBaseXi& ABase);

// A fixed number of plain values, value-initialised, in one zone taken from a recycler (from the system without one)
// and given back to it.
template <class T>
class TTableauRecycle {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> && alignof(T) <= 16);

 public:
  TTableauRecycle(size_t ANombre, TRecycleurZones* ARecycleur) : FNombre(ANombre), FRecycleur(ARecycleur) {
    if (FNombre == 0) return;
    void* zone = FRecycleur ? FRecycleur->Prendre(Octets()) : AllouerZone(Octets());
    FValeurs = std::uninitialized_value_construct_n(static_cast<T*>(zone), FNombre) - FNombre;
  }
  ~TTableauRecycle() {
    if (!FValeurs) return;
    if (FRecycleur)
      FRecycleur->Rendre(FValeurs, Octets());
    else
      LibererZone(FValeurs, Octets());
  }
  // The moved-from table is left empty.
  TTableauRecycle(TTableauRecycle&& AAutre) noexcept
      : FValeurs(std::exchange(AAutre.FValeurs, nullptr)),
        FNombre(std::exchange(AAutre.FNombre, 0)),
        FRecycleur(AAutre.FRecycleur) {}
  TTableauRecycle(const TTableauRecycle&) = delete;
  TTableauRecycle& operator=(const TTableauRecycle&) = delete;

  size_t size() const { return FNombre; }
  T& operator[](size_t i) { return FValeurs[i]; }
  const T& operator[](size_t i) const { return FValeurs[i]; }
  T* begin() { return FValeurs; }
  T* end() { return FValeurs + FNombre; }

 private:
  size_t Octets() const { return FNombre * sizeof(T); }

  T* FValeurs = nullptr;
  size_t FNombre;
  TRecycleurZones* FRecycleur;
};

}  // namespace korvo
