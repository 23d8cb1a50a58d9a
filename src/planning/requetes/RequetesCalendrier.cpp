#include "planning/requetes/RequetesCalendrier.h"

#include <algorithm>

#include "planning/schema/TableZK_Periode.h"

namespace korvo {

std::vector<uint32_t> TRequetesCalendrier::ListePeriodesDeCalendrier(uint32_t ACalendrier) const {
  std::vector<uint32_t> periodes;
  TypePeriode cle;
  cle.NumeroCalendrier = ACalendrier;
  for (uint32_t n : XiPeriode->IndexCalendrierOrdre->NumerosDeCle(cle, 1).Items()) periodes.push_back(n);
  std::sort(periodes.begin(), periodes.end());
  return periodes;
}

int32_t TRequetesCalendrier::NombrePeriodesDeCalendrier(uint32_t ACalendrier, bool AAvecVides) const {
  int32_t nombre = 0;
  for (uint32_t n : ListePeriodesDeCalendrier(ACalendrier)) {
    const TypePeriode* periode = XiPeriode->Contenu(n);
    if (periode && (AAvecVides || !periode->Domaine.EstVide())) ++nombre;
  }
  return nombre;
}

}  // namespace korvo
