#include "serveur/ImplInformationsMachineAEtats.h"

#include <cmath>

namespace korvo {

int32_t MinutesEntre(TDateTime a, TDateTime b) {
  // Half a millisecond absorbs the rounding of the day fraction, as a whole minute computed from it must not fall
  // one short.
  const double minutes = std::fabs(a - b) * 24.0 * 60.0 + 0.5 / 60000.0;
  return static_cast<int32_t>(std::floor(minutes));
}

TInformationsMachineAEtats::TInformationsMachineAEtats(TypeHorloge horloge)
    : TObjetInterfacable(true), FHorloge(horloge ? std::move(horloge) : TypeHorloge(&Maintenant)) {
  FLogin1.Affecter("");
  FLogin2.Affecter("");
}

TypeMotDePasseChiffre TInformationsMachineAEtats::Garde(const TypeMotDePasseChiffre& motDePasse) {
  if (motDePasse.EstVide() || motDePasse.Forme() != FMP_Reversible) return motDePasse;
  return motDePasse.VersScelle();
}

void TInformationsMachineAEtats::DemarrerAttente(bool demarrer) {
  FAttente = demarrer;
  if (!demarrer) return;
  FIndicateur4 = true;
  FDebutAttente = FHorloge();
  FDerniereActivite = FDebutAttente;
}

void TInformationsMachineAEtats::SignalerActivite() {
  if (FAttente) FDerniereActivite = FHorloge();
}

bool TInformationsMachineAEtats::AttenteEnCours(bool relatif, int32_t minutesMaximum, int32_t minutesInactivite) {
  if (!FAttente) return false;
  const TDateTime maintenant = FHorloge();
  if (minutesMaximum > 0 && MinutesEntre(maintenant, FDebutAttente) > minutesMaximum) {
    DemarrerAttente(false);
    return false;
  }
  const int32_t activite = MinutesEntre(FDerniereActivite, FDebutAttente);
  if (activite > 0) {
    const int32_t inactivite = MinutesEntre(maintenant, FDerniereActivite);
    if (!relatif && minutesInactivite > 0 && inactivite > minutesInactivite) return false;
    if (relatif && inactivite > activite) return false;
  }
  return true;
}

}  // namespace korvo
