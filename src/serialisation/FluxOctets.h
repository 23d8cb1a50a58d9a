// TFluxOctets: a stream over a byte vector it does not own, from the vector's size at its creation on (bytes already
// there, such as headers reserved in front, stay outside the stream). What a caller serialises straight into the
// bytes it keeps or sends, without the copy out of a memory stream. One large write is given the room it needs and a
// little more, not twice the vector. Used from one thread at a time; the vector outlives the stream.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {

class TFluxOctets : public TStream {
  KORVO_CLASSE(TFluxOctets, TStream)
 public:
  explicit TFluxOctets(std::vector<uint8_t>& octets) : FOctets(octets), FOrigine(octets.size()) {}

  int64_t Read(void* tampon, int64_t count) override;
  int64_t Write(const void* tampon, int64_t count) override;
  int64_t Seek(int64_t offset, TOrigineFlux origine) override;
  int64_t GetSize() override { return static_cast<int64_t>(FOctets.size() - FOrigine); }
  void SetSize(int64_t taille) override;

 private:
  std::vector<uint8_t>& FOctets;
  size_t FOrigine;
  int64_t FPosition = 0;
};

}  // namespace korvo
