// The planning of the query tests: a base whose year starts on Monday 31 August 2026, Monday to Friday with 22
// places a day, its query objects and a builder of articles.
#pragma once

#include <memory>

#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"

namespace korvo::tests {

inline constexpr int32_t PlacesParJourEssai = 22;

inline TDateTime PremiereDateEssai() { return EncoderDate(2026, 8, 31); }

// Weeks ADebut to AFin.
inline TypeDomaine Semaines(int32_t ADebut, int32_t AFin) { return TypeDomaine::Intervalle(ADebut, AFin); }

struct TPlanningRequetes {
  // AUtilisateurConnecte: the connected-user service of the base (none by default).
  explicit TPlanningRequetes(TypeEnsembleJoursZK AJours = JoursLundiAVendredi(),
                             IGestionUtilisateurConnecte* AUtilisateurConnecte = nullptr)
      : Base(TBaseXiZK::Construire("Requetes", TRef<IGestionUtilisateurConnecte>(AUtilisateurConnecte))) {
    Base->ParametresTemps->AppliquerParametresInitiaux(PremiereDateEssai(), AJours, 2, PlacesParJourEssai / 2);
  }
  static constexpr TypeEnsembleJoursZK JoursLundiAVendredi() { return 62; }
  // The date of day AJour (1 Monday) of week ASemaine.
  static TDateTime Date(int32_t ASemaine, int32_t AJour) {
    return PremiereDateEssai() + 7.0 * (ASemaine - 1) + AJour - 1;
  }

  std::unique_ptr<TBaseXiZK> Base;
  TConstructeurPlanning P{*Base};
  TRequetesZK& R{*RequetesZK(*Base)};
};

}  // namespace korvo::tests
