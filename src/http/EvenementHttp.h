// TEvenementHttp: what happens to the HTTP server or to a request, handed to the journals
// (TGestionnaireJournauxHttp) for one call.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

enum TypeGenreEvenementHttp : uint8_t {
  GEH_Activation = 0,
  GEH_ErreurActivation = 1,
  GEH_Desativation = 2,
  GEH_LigneEnteteLue = 3,
  GEH_EnteteRequete = 4,
  GEH_DonneesRequete = 5,
  GEH_Reponse = 6,
  GEH_LogICS = 7,
};

class TEvenementHttp : public TObjet {
  KORVO_CLASSE(TEvenementHttp, TObjet)
 public:
  TEvenementHttp() = default;
  explicit TEvenementHttp(TypeGenreEvenementHttp aGenre) : FGenre(aGenre) {}
  TypeGenreEvenementHttp Genre() const { return FGenre; }

 private:
  TypeGenreEvenementHttp FGenre = GEH_Activation;
};

}  // namespace korvo
