#include "serveur/FournisseurInstanciateurBaseAuxiliaireZK.h"

#include "bases/ListeNetBases.h"
#include "serveur/SupInstanciateurBaseAuxiliaire.h"

namespace korvo {

TRef<IInstanciateurBase> TFournisseurInstanciateurBaseAuxiliaireZK::CreerInstanciateurBaseAuxiliaire() {
  return TRef<IInstanciateurBase>(Creer<TInstanciateurBaseAuxiliaire>());
}

void TFournisseurInstanciateurBaseAuxiliaireZK::Enregistrer(TListeNetBases& liste) {
  TRef<IFournisseurInstanciateurBaseAuxiliaire> fournisseur(Creer<TFournisseurInstanciateurBaseAuxiliaireZK>());
  liste.SetFabriqueInstanciateurAuxiliaire([fournisseur]() { return fournisseur->CreerInstanciateurBaseAuxiliaire(); });
}

}  // namespace korvo
