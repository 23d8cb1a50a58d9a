#include "Librairies/LibrairiesKorvo/BoutonsMessageSimple.h"

namespace korvo {

uint8_t GenreMessageNormalise(uint8_t AGenre) {
  return AGenre <= GenreMessageTexteAvecTitre ? AGenre : GenreMessageAvecTitre;
}

int32_t ReponseParDefautMessage(uint8_t AGenre) {
  const uint8_t genre = GenreMessageNormalise(AGenre);
  return genre == GenreMessageInformation2 || genre == GenreMessageTexteAvecTitre ? mrOk : mrYes;
}

TKvBDBoutons TraduireBoutonsMessage(TypeBoutonsMessage ABoutons) {
  using K = TKvBDBouton;
  TKvBDBoutons boutons;
  if (ABoutons & BoutonOui) boutons.Inclure(K::KvBYes);
  if (ABoutons & BoutonNon) boutons.Inclure(K::KvBNo);
  if (ABoutons & BoutonAnnuler) boutons.Inclure(K::KvBCancel);
  if (ABoutons & BoutonFermer) boutons.Inclure(ABoutons == (BoutonAnnuler | BoutonFermer) ? K::KvBOK : K::KvBFermer);
  if (ABoutons & BoutonRecommencer) boutons.Inclure(K::KvBRetry);
  if (ABoutons & BoutonOuiPourTous) boutons.Inclure(K::KvBYesToAll);
  if (ABoutons & BoutonNonPourTous) boutons.Inclure(K::KvBNoToAll);
  return boutons;
}

}  // namespace korvo
