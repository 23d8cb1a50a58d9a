#include "Librairies/LibrairiesKorvo/Fichiers/FluxTexte.h"

namespace korvo {

int64_t LireContenuFlux(TStream& flux, std::string& contenu, const TEncodage& parDefaut, const TEncodage** effectif) {
  contenu.clear();
  flux.SetPosition(0);
  int64_t taille = flux.GetSize();
  if (effectif) *effectif = &parDefaut;
  if (taille <= 0) return 0;
  std::string octets(static_cast<size_t>(taille), '\0');
  flux.ReadBuffer(octets.data(), taille);
  const TEncodage* encodage = nullptr;
  size_t bom = DetecterEncodage(octets, encodage, parDefaut);
  contenu = encodage->Decoder(reinterpret_cast<const uint8_t*>(octets.data()) + bom, octets.size() - bom);
  if (effectif) *effectif = encodage;
  return taille;
}

int64_t EcrireContenuFlux(TStream& flux, std::string_view contenu, const TEncodage& encodage) {
  flux.SetSize(0);
  flux.SetPosition(0);
  if (contenu.empty()) return 0;
  std::string octets(encodage.Preambule());
  encodage.Encoder(contenu, octets);
  flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return static_cast<int64_t>(octets.size());
}

TRessourceTexte::TRessourceTexte(std::string_view octets) {
  DesactiverAccesDirect();  // writing transfers nothing
  TMemoryStream::Write(octets.data(), static_cast<int64_t>(octets.size()));
  SetPosition(0);
}

}  // namespace korvo
