#include "planning/services/CompositionServicesPlanning.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "planning/services/ArrayOfCardinal.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/GestionDonneesAnnexesBaseXi.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

void InitialiserServicesPlanning() {
  UneSeuleFois([] {
    InitialiserResultatBaseZK();
    InitialiserResultatDebug();
    InitialiserArrayOfCardinal();
    InitialiserGestionDonneesAnnexesBaseXi();
  });
}

void PreparerListeServicesPlanning(TListeProxiesServicesInvocables* AListe, TBaseXiZK* ABase) {
  InitialiserServicesPlanning();
  InscrireDroitsUtilisateur();
  AListe->SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesBaseXi>(ABase).release());
}

}  // namespace korvo
