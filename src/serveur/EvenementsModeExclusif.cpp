#include "serveur/EvenementsModeExclusif.h"

namespace korvo {

TAbonneChangementModeExclusif::TAbonneChangementModeExclusif(TGestionnaireInvocateursMultiples& gestionnaire,
                                                             uint8_t typeAbonnements)
    : FGestionnaireEvenements(gestionnaire), FTypeAbonnements(typeAbonnements) {
  if (FTypeAbonnements & ACME_ModeExclusif)
    GetEvenementChangementModeExclusif(FGestionnaireEvenements)
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementModeExclusif>>(
            this, &TAbonneChangementModeExclusif::SurChangementModeExclusif));
  if (FTypeAbonnements & ACME_Verrou)
    GetEvenementChangementVerrouModeExclusif(FGestionnaireEvenements)
        ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementVerrouModeExclusif>>(
            this, &TAbonneChangementModeExclusif::SurChangementVerrouModeExclusif));
}

TAbonneChangementModeExclusif::~TAbonneChangementModeExclusif() {
  if (FTypeAbonnements & ACME_ModeExclusif)
    GetEvenementChangementModeExclusif(FGestionnaireEvenements)
        ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementModeExclusif>>(
            this, &TAbonneChangementModeExclusif::SurChangementModeExclusif));
  if (FTypeAbonnements & ACME_Verrou)
    GetEvenementChangementVerrouModeExclusif(FGestionnaireEvenements)
        ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementVerrouModeExclusif>>(
            this, &TAbonneChangementModeExclusif::SurChangementVerrouModeExclusif));
}

}  // namespace korvo
