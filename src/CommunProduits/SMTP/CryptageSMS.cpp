#include "CommunProduits/SMTP/CryptageSMS.h"

#include <cstring>

namespace korvo {

namespace {

constexpr char kMarque[] = "xml=";
constexpr size_t kTailleMarque = 4;

uint16_t Suivante(uint16_t cle, uint8_t crypte, const TypeCleCryptageSMS& c) {
  return static_cast<uint16_t>((crypte + cle) * c.Multiplicateur + c.Increment);
}

}  // namespace

void CrypterFlux(std::vector<uint8_t>& AFlux, const TypeCleCryptageSMS& ACle) {
  std::vector<uint8_t> sortie;
  sortie.reserve(AFlux.size() + kTailleMarque);
  sortie.insert(sortie.end(), kMarque, kMarque + kTailleMarque);
  uint16_t cle = ACle.Depart;
  for (const uint8_t octet : AFlux) {
    const auto crypte = static_cast<uint8_t>(octet ^ (cle >> 8));
    sortie.push_back(crypte);
    cle = Suivante(cle, crypte, ACle);
  }
  AFlux = std::move(sortie);
}

void DecrypterFlux(std::vector<uint8_t>& AFlux, const TypeCleCryptageSMS& ACle) {
  if (AFlux.size() < kTailleMarque || std::memcmp(AFlux.data(), kMarque, kTailleMarque) != 0)
    throw EMauvaisFormat(LireChaine(CryptageSMS_RS_MauvaisFormatFlux));
  uint16_t cle = ACle.Depart;
  std::vector<uint8_t> sortie;
  sortie.reserve(AFlux.size() - kTailleMarque);
  for (size_t i = kTailleMarque; i < AFlux.size(); ++i) {
    const uint8_t crypte = AFlux[i];
    sortie.push_back(static_cast<uint8_t>(crypte ^ (cle >> 8)));
    cle = Suivante(cle, crypte, ACle);
  }
  AFlux = std::move(sortie);
}

}  // namespace korvo
