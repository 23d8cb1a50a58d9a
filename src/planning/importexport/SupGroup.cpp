#include "planning/importexport/SupGroup.h"

#include <algorithm>
#include <limits>

#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo {

bool CoursEstPlace(const TypeCours& ACours) {
  return ACours.Etat == Impose || ACours.Etat == TjsPose || ACours.Etat == Pose;
}

TypeDomaine DomaineCoursExport(const TypeCours& ACours) {
  return (CoursEstPlace(ACours) ? ACours.DomaineCours : ACours.DomainePotentiel) * DomaineAnneeComplete;
}

namespace {

constexpr TypeListeGenreRessource MasqueParties = MasqueClassesEtParties;

// The smallest and largest count of the current course's resources of the genres per week of the course.
void CompterParSemaine(TBaseXiZK& ABase, TypeListeGenreRessource AMasque, uint32_t& AMin, uint32_t& AMax) {
  AMax = 0;
  AMin = std::numeric_limits<uint32_t>::max();
  const auto* curseur = ABase.XiCours->Curseur();
  const uint32_t cours = curseur->NumeroCourant();
  if (cours == 0) return;
  const TypeCours& c = curseur->Contenu;
  if (c.ParenteCours == CoursPere) return;
  const TypeDomaine semaines = DomaineCoursExport(c);
  const TRequetesCours& requetes = *RequetesZK(ABase)->Cours;
  for (int32_t semaine = 1; semaine <= 55; ++semaine) {
    if (!semaines.Contient(semaine)) continue;
    const auto n = static_cast<uint32_t>(
        requetes.RessourcesDeCoursSurDomaine(cours, TypeDomaine::Semaine(semaine), AMasque).size());
    AMax = std::max(AMax, n);
    AMin = std::min(AMin, n);
  }
}

}  // namespace

uint32_t MaxPartiesParSemaine(TBaseXiZK& ABase) {
  uint32_t min = 0, max = 0;
  CompterParSemaine(ABase, MasqueParties, min, max);
  return max;
}

uint32_t MinPartiesParSemaine(TBaseXiZK& ABase) {
  uint32_t min = 0, max = 0;
  CompterParSemaine(ABase, MasqueParties, min, max);
  return min;
}

uint32_t MaxProfesseursParSemaine(TBaseXiZK& ABase) {
  uint32_t min = 0, max = 0;
  CompterParSemaine(ABase, MasqueProfesseurs, min, max);
  return max;
}

uint32_t MinProfesseursParSemaine(TBaseXiZK& ABase) {
  uint32_t min = 0, max = 0;
  CompterParSemaine(ABase, MasqueProfesseurs, min, max);
  return min;
}

uint16_t StatutExportCoursCourant(TBaseXiZK& ABase) {
  const auto* curseur = ABase.XiCours->Curseur();
  if (curseur->NumeroCourant() == 0) return 0;
  const TypeCours& c = curseur->Contenu;
  uint16_t code = 0;
  if (c.ParenteCours == CoursPere) {
    code = SEC_CoursPere;
  } else {
    const bool notation = c.StatusExportationTaviron == STV_ExporterNotation;
    if (!CoursEstPlace(c)) {
      code = notation ? SEC_NonPlaceNotation : SEC_NonPlace;
    } else {
      uint16_t e = 0;
      if (notation) {
        if (MaxPartiesParSemaine(ABase) == 0)
          e = SEC_SansPartie;
        else if (MinPartiesParSemaine(ABase) == 0)
          e = SEC_PartieIncomplete;
      }
      if (MaxProfesseursParSemaine(ABase) == 0)
        code = e | SEC_SansProfesseur;
      else if (MinProfesseursParSemaine(ABase) == 0)
        code = e | SEC_ProfesseurIncomplet;
      else
        code = e;
    }
    if (!(code & (SEC_NonPlaceNotation | SEC_NonPlace))) code |= SEC_Place;
  }
  if (code & 1023)
    code &= static_cast<uint16_t>(~SEC_SansAnomalie);
  else
    code |= SEC_SansAnomalie;
  return code;
}

uint16_t StatutExportCours(TBaseXiZK& ABase, uint32_t ACours) {
  auto* curseur = ABase.XiCours->Curseur();
  curseur->Sauver();
  uint16_t code = 0;
  try {
    if (curseur->Acceder(ACours)) code = StatutExportCoursCourant(ABase);
  } catch (...) {
    curseur->Restaurer();
    throw;
  }
  curseur->Restaurer();
  return code;
}

}  // namespace korvo
