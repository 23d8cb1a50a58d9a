#include "tables/RecycleurZones.h"

#include <cstddef>
#include <iterator>

#include "platform/ZonesMemoire.h"
#include "tables/BaseXi.h"

#if defined(__SANITIZE_ADDRESS__)
#define KORVO_RECYCLEUR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVO_RECYCLEUR_ASAN 1
#endif
#endif
#ifdef KORVO_RECYCLEUR_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace korvo {

namespace {

// A kept zone must not be read or written until handed out again.
void Empoisonner(void* AZone, size_t ATaille) {
#ifdef KORVO_RECYCLEUR_ASAN
  __asan_poison_memory_region(AZone, ATaille);
#else
  (void)AZone;
  (void)ATaille;
#endif
}

void Desempoisonner(void* AZone, size_t ATaille) {
#ifdef KORVO_RECYCLEUR_ASAN
  __asan_unpoison_memory_region(AZone, ATaille);
#else
  (void)AZone;
  (void)ATaille;
#endif
}

}  // namespace

TRecycleurZones::~TRecycleurZones() { Vider(); }

void* TRecycleurZones::Prendre(size_t ATaille) {
  for (auto it = FGardees.rbegin(); it != FGardees.rend(); ++it)
    if (it->Taille == ATaille) {
      void* zone = it->Adresse;
      FGardees.erase(std::next(it).base());
      FOctetsGardes -= ATaille;
      Desempoisonner(zone, ATaille);
      return zone;
    }
  return AllouerZone(ATaille);
}

void TRecycleurZones::Rendre(void* AZone, size_t ATaille) noexcept {
  if (!AZone) return;
  if (ATaille > FPlafond) {
    LibererZone(AZone, ATaille);
    return;
  }
  size_t liberees = 0;
  while (FOctetsGardes + ATaille > FPlafond) {
    const TZone& ancienne = FGardees[liberees++];
    Desempoisonner(ancienne.Adresse, ancienne.Taille);
    LibererZone(ancienne.Adresse, ancienne.Taille);
    FOctetsGardes -= ancienne.Taille;
  }
  FGardees.erase(FGardees.begin(), FGardees.begin() + static_cast<std::ptrdiff_t>(liberees));
  try {
    FGardees.push_back({AZone, ATaille});
  } catch (...) {
    LibererZone(AZone, ATaille);
    return;
  }
  FOctetsGardes += ATaille;
  Empoisonner(AZone, ATaille);
}

void TRecycleurZones::Vider() noexcept {
  for (const TZone& z : FGardees) {
    Desempoisonner(z.Adresse, z.Taille);
    LibererZone(z.Adresse, z.Taille);
  }
  FGardees.clear();
  FOctetsGardes = 0;
}

TRecycleurZones& RecycleurZonesDeBase(TBaseXi& ABase) {
  if (auto* r = dynamic_cast<TRecycleurZones*>(ABase.GetObjet(TRecycleurZones::ClasseStatique()))) return *r;
  // The base owns it from the call on, even when the call fails.
  auto* recycleur = new TRecycleurZones();
  ABase.AjouterObjet(recycleur);
  return *recycleur;
}

}  // namespace korvo
