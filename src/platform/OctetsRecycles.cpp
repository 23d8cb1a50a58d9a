#include "platform/OctetsRecycles.h"

#include <mutex>
#include <utility>

namespace korvo {

namespace {

constexpr size_t kPlafondOctets = kPlafondOctetsRecycles;
constexpr size_t kNombreMax = kNombreMaxOctetsRecycles;
constexpr size_t kPage = 4096;

struct TGardes {
  std::mutex Verrou;
  std::vector<std::vector<uint8_t>> Vecteurs;  // the latest given back last
  size_t Octets = 0;
};

TGardes& Gardes() {
  static auto* gardes = new TGardes();  // never destroyed: vectors may be given back during exit
  return *gardes;
}

}  // namespace

std::vector<uint8_t> PrendreOctets(size_t minimum, size_t maximum) {
  if (maximum < minimum) maximum = minimum;
  std::vector<uint8_t> octets;
  if (minimum >= kSeuilOctetsRecycles) {
    TGardes& gardes = Gardes();
    std::lock_guard<std::mutex> verrou(gardes.Verrou);
    auto meilleur = gardes.Vecteurs.end();
    for (auto it = gardes.Vecteurs.begin(); it != gardes.Vecteurs.end(); ++it) {
      const size_t c = it->capacity();
      if (c >= minimum && c <= maximum && (meilleur == gardes.Vecteurs.end() || c < meilleur->capacity()))
        meilleur = it;
    }
    if (meilleur != gardes.Vecteurs.end()) {
      gardes.Octets -= meilleur->capacity();
      octets.swap(*meilleur);
      gardes.Vecteurs.erase(meilleur);
      return octets;
    }
  }
  const size_t arrondi = (minimum + kPage - 1) / kPage * kPage;
  octets.reserve(arrondi <= maximum ? arrondi : minimum);
  return octets;
}

void RendreOctets(std::vector<uint8_t>& octets) noexcept {
  std::vector<uint8_t> rendu;
  rendu.swap(octets);
  const size_t capacite = rendu.capacity();
  if (capacite < kSeuilOctetsRecycles || capacite > kPlafondOctets) return;
  rendu.clear();
  std::vector<std::vector<uint8_t>> liberes;
  TGardes& gardes = Gardes();
  std::lock_guard<std::mutex> verrou(gardes.Verrou);
  try {
    if (gardes.Vecteurs.capacity() < kNombreMax) gardes.Vecteurs.reserve(kNombreMax);
    liberes.reserve(kNombreMax);
  } catch (...) {
    return;
  }
  size_t n = 0;
  while (n < gardes.Vecteurs.size() &&
         (gardes.Octets + capacite > kPlafondOctets || gardes.Vecteurs.size() - n >= kNombreMax)) {
    gardes.Octets -= gardes.Vecteurs[n].capacity();
    liberes.push_back(std::move(gardes.Vecteurs[n]));
    ++n;
  }
  gardes.Vecteurs.erase(gardes.Vecteurs.begin(), gardes.Vecteurs.begin() + static_cast<std::ptrdiff_t>(n));
  gardes.Octets += capacite;
  gardes.Vecteurs.push_back(std::move(rendu));
}

void ViderOctetsRecycles() noexcept {
  std::vector<std::vector<uint8_t>> liberes;
  TGardes& gardes = Gardes();
  std::lock_guard<std::mutex> verrou(gardes.Verrou);
  liberes.swap(gardes.Vecteurs);
  gardes.Octets = 0;
}

size_t NombreOctetsRecycles() {
  TGardes& gardes = Gardes();
  std::lock_guard<std::mutex> verrou(gardes.Verrou);
  return gardes.Vecteurs.size();
}

size_t TailleOctetsRecycles() {
  TGardes& gardes = Gardes();
  std::lock_guard<std::mutex> verrou(gardes.Verrou);
  return gardes.Octets;
}

}  // namespace korvo
