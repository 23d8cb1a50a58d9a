#include "planning/requetes/RequetesCoursProtectionDemande.h"

#include <algorithm>
#include <vector>

#include "planning/requetes/RequetesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "serialisation/Valeurs/SupVoeuxEtIndispo.h"

namespace korvo {

uint32_t TRequetesCoursProtectionDemande::VerifierFusionCours(std::span<const uint32_t> ACours,
                                                              TypeFlagsFusionCours& AFlags) const {
  constexpr uint8_t FiltreFilsEtSimples = 2 | 4;
  std::vector<uint32_t> cours = ACours.empty()
                                    ? std::vector<uint32_t>()
                                    : RequetesCours->SelectionnerCoursParParente(
                                          ACours, static_cast<int32_t>(ACours.size()) - 1, 1, FiltreFilsEtSimples);
  std::sort(cours.begin(), cours.end());
  const TypeCours* premier = cours.size() < 2 ? nullptr : XiCours->Contenu(cours.front());
  if (!premier) {
    AFlags = FusionImpossible;
    return 0;
  }
  const TypeCours reference = *premier;
  const std::vector<uint32_t> utilisateurs = XiProtectionCours->UtilisateursDeCours(cours.front());
  const std::vector<uint32_t> groupes = XiProtectionCours->GroupesDeCours(cours.front());
  auto voeux = [&](uint32_t ACours) {
    TVoeuxEtIndispoCours v(ParametresTemps, RequetesCours, XiDisponibiliteCours);
    v.RemplirVoeuxIndispoCours({ACours}, TypeDomaine::Intervalle(1, 52));
    return v;
  };
  const TVoeuxEtIndispoCours voeuxReference = voeux(cours.front());
  const bool superposable = reference.Fractionnement == Superposable;

  TypeFlagsFusionCours flags = 0;
  uint32_t perecommun = 0;
  bool simpleVu = false;
  TypeDomaine semaines, semainesPotentielles;
  int32_t nombreSemaines = 0;
  for (uint32_t n : cours) {
    const TypeCours* lu = XiCours->Contenu(n);
    if (!lu || lu->Persistance == epLocale) {
      flags |= FusionImpossible;
      continue;
    }
    TypeCours c = *lu;
    uint32_t compare = n;
    if (c.ParenteCours == CoursFils) {
      compare = XiRelationParenteCours->GetCoursPere(n);
      XiCours->LireArticleExistant(compare, c);
      if (perecommun == 0)
        perecommun = compare;
      else if (compare != perecommun)
        flags |= FusionPeresDifferents;
    } else if (c.ParenteCours == CoursSimple) {
      simpleVu = true;
    }
    if (c.CoursMobile != reference.CoursMobile || c.Fractionnement != reference.Fractionnement)
      flags |= FusionMobiliteDifferente;
    if (c.NumeroRegroupement != reference.NumeroRegroupement) flags |= FusionRegroupementDifferent;
    if (c.Proprietaire != reference.Proprietaire) flags |= FusionProprietaireDifferent;
    if (c.Protection != reference.Protection || XiProtectionCours->UtilisateursDeCours(compare) != utilisateurs ||
        XiProtectionCours->GroupesDeCours(compare) != groupes)
      flags |= FusionProtectionDifferente;
    if (c.StatusExportationTaviron != reference.StatusExportationTaviron) flags |= FusionExportationDifferente;
    if (!superposable) {
      if (!c.DomaineCours.EstDisjoint(semaines)) flags |= FusionSemainesSuperposees;
      semaines.AjouterDomaine(c.DomaineCours);
      if (reference.CoursMobile) {
        semainesPotentielles.AjouterDomaine(c.DomainePotentiel);
        if (semainesPotentielles.NombreSemaines() < c.NombreSemaines + nombreSemaines)
          flags |= FusionSemainesInsuffisantes;
        nombreSemaines += c.NombreSemaines;
      }
    }
    if (!voeux(compare).IdentiqueA(voeuxReference)) flags |= FusionVoeuxDifferents;
  }
  if (!simpleVu) flags |= FusionSansCoursSimple;
  AFlags = flags == 0 ? FusionPossible : flags;
  return perecommun;
}

}  // namespace korvo
