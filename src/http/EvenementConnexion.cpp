#include "http/EvenementConnexion.h"

namespace korvo {

TReceptionDonneesRequeteHttp::TReceptionDonneesRequeteHttp(IConnexionHttp* aConnexion)
    : TEvenementConnexion(GEH_DonneesRequete, aConnexion),
      FPostedDataBuffer(aConnexion ? aConnexion->GetDonneesPostees() : std::vector<uint8_t>()) {}

}  // namespace korvo
