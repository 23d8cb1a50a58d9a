#include "planning/requetes/RequetesTypologieCours.h"

#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

namespace {

// Whether an article of the index has ATypologie in the typology field the index sorts on first.
template <class T, class Champ>
bool Reference(TIndexComparaison_<T>* AIndex, Champ T::*AChamp, uint32_t ATypologie) {
  T cle{};
  cle.*AChamp = ATypologie;
  return AIndex->PremierNumeroDeCle(cle, 1) != 0;
}

}  // namespace

bool TRequetesTypologieCours::TypologieSupprimable(uint32_t ATypologie) const {
  if (XiTypologieCours->EstAucune(ATypologie)) return false;
  return !Reference(XiCours->IndexNumeroTypologie, &TypeCours::NumeroTypologie, ATypologie) &&
         !Reference(XiApportCursus->IndexNumeroType, &TypeApportCursus::NumeroType, ATypologie) &&
         !Reference(XiModeleCours->IndexNumeroTypologie, &TypeModeleCours::NumeroTypologie, ATypologie) &&
         !Reference(XiDemandeReservationHistoriqueCours->IndexTypologie,
                    &TypeDemandeReservationHistoriqueCours::NumeroTypologie, ATypologie);
}

}  // namespace korvo
