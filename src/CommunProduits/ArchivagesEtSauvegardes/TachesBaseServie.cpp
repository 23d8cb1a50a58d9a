#include "CommunProduits/ArchivagesEtSauvegardes/TachesBaseServie.h"

#include "CommunProduits/ArchivagesEtSauvegardes/TachesAutoZK.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesClotureAutomatique.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo {

void TFabriqueTachesBaseServie::CreerTachesClotureAutomatique(TNetBase* netBase, TBaseXiZK& baseXi) {
  korvo::CreerTachesClotureAutomatique(baseXi, netBase);
}

void TFabriqueTachesBaseServie::CreerTachesAuto(TNetBase* netBase, TBaseXiZK& baseXi, TRef<IInterface>) {
  // The published base only (rank 0): the others are opened beside it and never served.
  if (!netBase || netBase->GetRang() != 0) return;
  if (TachesAutoDeBase(&baseXi)) return;
  auto taches = Creer<TImplTachesAutoZK>(GetInterfaceServeur().get(), GetControleurEtatApplication().get(),
                                         GetModeleSauvegardeArchivage().get(), netBase, baseXi);
  baseXi.AjouterObjet(taches.release(), TTachesAutoZK::ClasseStatique());
}

}  // namespace korvo
