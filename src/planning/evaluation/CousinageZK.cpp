#include "planning/evaluation/CousinageZK.h"

#include <utility>

#include "planning/requetes/ProtectionCours.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo {

void TRessourceEvalueeZK::Initialiser(const TRessourceZK& ARessource, const TCardinalDynArray& ARelations,
                                      const TypeDomaine& ADomainePresenceParEcho, const TypeDomaine& ADomainePresence) {
  FNumero = ARessource.FNumero;
  FContenu = ARessource.FContenu;
  FDomainePresenceParEcho = ADomainePresenceParEcho;
  DomainePresence = ADomainePresence;
  RelationsAssociees = ARelations;
}

TypeCategorieCousinage TRessourceEvalueeZK::GetCategorie() const {
  return EstGroupeSalles() ? TypeCategorieCousinage::cParOccurrences : TypeCategorieCousinage::cParSuperposition;
}

bool TRessourceEvalueeZK::CouvertePar(const TRessourceCousine* ACousine) const {
  const auto* cousine = dynamic_cast<const TRessourceZK*>(ACousine);
  if (!cousine) return false;
  if (cousine->FNumero == FNumero) return true;
  return (FContenu.Genre == TD || FContenu.Genre == Option) && cousine->FContenu.Genre == TypeGenreRessource::Classe;
}

void TCousinageZK::Initialiser(TRessourceEvalueeZK* ARessourceEvaluee, TRessourceZK* ARessourceCousine,
                               uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeCoordGrille& ACoordCousin,
                               const TypeDomaine& ADomaineCousinageTousJours,
                               const TypeDomaine& ADomaineCousinageMemeJour, TDomaineDynArray ADomaineCousinageParJour,
                               const TypeCours& AContenuCours) {
  RessourceEvaluee = ARessourceEvaluee;
  RessourceCousine = ARessourceCousine;
  NumeroCousin = ANumeroCours;
  DureeCousin = AContenuCours.Duree;
  DomaineCousinageTousJours = ADomaineCousinageTousJours;
  DomaineCousinageMemeJour = ADomaineCousinageMemeJour;
  DomaineCousinageParJour = std::move(ADomaineCousinageParJour);
  CoordCousin = ACoordCousin;
  FContenuCours = AContenuCours;
  FNumeroRelation = ANumeroRelation;
  FCousinProtege = false;
  if (AContenuCours.Protection != AccesLibre) {
    // The question moves the course cursor: an evaluation may be inside a walk of the courses.
    TCurseurSauve<TypeCours> coursSauve(BaseZKEnCours().XiCours);
    FCousinProtege = CoursEstProtege(ANumeroCours);
  }
}

}  // namespace korvo
