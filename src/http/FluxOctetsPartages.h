// TFluxOctetsPartages: a memory stream reading, in place, bytes shared with a cache that never changes them; the
// stream keeps them alive. A write first copies them, as for any borrowed memory stream. Used on one thread at a time,
// the bytes from any.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {

class TFluxOctetsPartages : public TMemoryStream {
  KORVO_CLASSE(TFluxOctetsPartages, TMemoryStream)
 public:
  explicit TFluxOctetsPartages(std::shared_ptr<const std::vector<uint8_t>> AOctets)
      : TMemoryStream(AOctets->data(), static_cast<int64_t>(AOctets->size())), FPartages(std::move(AOctets)) {}

  // The shared bytes while the stream still reads all of them in place; null once a write or a change of size
  // made its content differ.
  std::shared_ptr<const std::vector<uint8_t>> Partages() {
    const TMemoryStream& memoire = *this;
    const bool entiers =
        EstEmprunte() && memoire.Memory() == FPartages->data() && GetSize() == static_cast<int64_t>(FPartages->size());
    return entiers ? FPartages : nullptr;
  }

 private:
  std::shared_ptr<const std::vector<uint8_t>> FPartages;
};

}  // namespace korvo
