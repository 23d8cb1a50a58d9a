#include "serveur/FournisseurInstanciateurBaseAuxiliaireZK.h"

#include "bases/ListeNetBases.h"
#include "serveur/SupInstanciateurBaseAuxiliaire.h"

namespace korvo {

TRef<IInstanciateurBase> TFournisseurInstanciateurBaseAuxiliaireZK::CreerInstanciateurBaseAuxiliaire() {
  return TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseAuxiliaire>());
}

void TFournisseurInstanciateurBaseAuxiliaireZK::Enregistrer(TListeNetBases& liste) {
  TRef<IFournisseurInstanciateurBaseAuxiliaire> fournisseur(CreerRef<TFournisseurInstanciateurBaseAuxiliaireZK>());
  liste.SetFabriqueInstanciateurAuxiliaire([fournisseur]() { return fournisseur->CreerInstanciateurBaseAuxiliaire(); });
}

}  // namespace korvo
