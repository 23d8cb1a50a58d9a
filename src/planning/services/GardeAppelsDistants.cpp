#include "planning/services/GardeAppelsDistants.h"

#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/services/ResultatBase.h"

namespace korvo {

void TGardeAppelsDistants::Verifier(const uint32_t* ANumeroNomme) const {
  TRef<IGestionUtilisateurConnecte> gestion = GetGestionUtilisateurConnecte();
  const uint32_t numero = gestion ? gestion->GetNumeroUtilisateur() : 0;
  if (numero != 0) {
    if (FSource && FSource->EstAdministrateur(numero)) return;
    if (FSource && FModificationSuffit && FSource->StatutAutorise(numero) == AutoriseModif) return;
    if (ANumeroNomme && *ANumeroNomme == numero) return;
  }
  TRef<IResultat>(CreerRef<TResultatBaseDroitsInsuffisants>())->Declencher();
}

}  // namespace korvo
