#include "serialisation/FluxOctets.h"

#include <algorithm>
#include <cstring>

#include "platform/OctetsRecycles.h"

namespace korvo {

namespace {
// Room left after a large write for the small values that usually follow it.
constexpr size_t kMargeGrandeEcriture = 4096;
constexpr int64_t kGrandeEcriture = 65536;
}  // namespace

int64_t TFluxOctets::Read(void* tampon, int64_t count) {
  const int64_t taille = GetSize();
  if (count <= 0 || FPosition >= taille) return 0;
  const int64_t n = std::min(count, taille - FPosition);
  std::memcpy(tampon, FOctets.data() + FOrigine + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TFluxOctets::Write(const void* tampon, int64_t count) {
  if (count <= 0) return 0;
  const size_t debut = FOrigine + static_cast<size_t>(FPosition);
  const size_t fin = debut + static_cast<size_t>(count);
  if (fin > FOctets.capacity() && count >= kGrandeEcriture) {
    const size_t voulu = std::max(fin + kMargeGrandeEcriture, FOctets.size());
    if (voulu >= kSeuilOctetsRecycles) {
      // Storage already faulted in when a large vector was given back.
      std::vector<uint8_t> plus = PrendreOctets(voulu, voulu + kMargeGrandeEcriture);
      plus.assign(FOctets.begin(), FOctets.end());
      RendreOctets(FOctets);
      FOctets.swap(plus);
    } else {
      FOctets.reserve(voulu);
    }
  }
  if (fin > FOctets.size()) {
    // Past the end: the gap (a seek beyond it) reads as zeros, the rest is appended without being cleared first.
    if (debut > FOctets.size()) FOctets.resize(debut, 0);
    const size_t recouvre = FOctets.size() - debut;
    const auto* octets = static_cast<const uint8_t*>(tampon);
    if (recouvre) std::memcpy(FOctets.data() + debut, octets, recouvre);
    FOctets.insert(FOctets.end(), octets + recouvre, octets + count);
  } else {
    std::memcpy(FOctets.data() + debut, tampon, static_cast<size_t>(count));
  }
  FPosition += count;
  return count;
}

int64_t TFluxOctets::Seek(int64_t offset, TOrigineFlux origine) {
  switch (origine) {
    case TOrigineFlux::Debut:
      FPosition = offset;
      break;
    case TOrigineFlux::Courant:
      FPosition += offset;
      break;
    case TOrigineFlux::Fin:
      FPosition = GetSize() + offset;
      break;
  }
  if (FPosition < 0) FPosition = 0;
  return FPosition;
}

void TFluxOctets::SetSize(int64_t taille) {
  if (taille < 0) throw EStreamError(Flux_RS_ErreurTailleFlux);
  FOctets.resize(FOrigine + static_cast<size_t>(taille), 0);
  if (FPosition > taille) FPosition = taille;
}

}  // namespace korvo
