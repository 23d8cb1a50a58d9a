// TResultatBaseAffectationMaquetteParDefaut: the refusal to take the default away from the default report-card or
// transcript layout. One class serves both layout services (a class registered by name for the wire is one class).
#pragma once

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/services/ResultatBase.h"

namespace korvo {

KORVO_RS(ResultatMaquette, AffectationMaquetteParDefaut,
         "Pour modifier la maquette par défaut, vous devez désigner la nouvelle.");

KORVO_RESULTAT(TResultatBaseAffectationMaquetteParDefaut, TResultatBase,
               ResultatMaquette_RS_AffectationMaquetteParDefaut);

// Registers the class for the wire, once.
void InitialiserResultatMaquette();

}  // namespace korvo
