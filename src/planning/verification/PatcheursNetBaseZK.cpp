#include "planning/verification/PatcheursNetBaseZK.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/verification/VerificateurBaseZK.h"

namespace korvo {

TRef<IResultat> TListePatcheursNetBaseZK::Appliquer(TNetBase*) {
  // The table verifiers hold the correctors; a verifier of its own, neither automatic nor run after reading.
  TRef<TVerificateurBaseZK> verificateur(Creer<TVerificateurBaseZK>(&FBase, uint8_t{0}, false).release());
  TRef<IResultat> resultat;
  for (int32_t i = 0; i < FBase.NombreTables(); ++i) {
    const auto& tables = verificateur->VerificateursTables();
    auto it = tables.find(FBase.GetTableFromIndex(i)->NomTable());
    if (it == tables.end()) continue;
    if (TRef<IErreur> constats = it->second->ReparerReferencesSansPerte(!FRapportSeul)) {
      if (!resultat) resultat = CreerErreur(LireChaine(PatcheursNetBaseZK_RS_Titre));
      resultat->AjouterResultat(constats.get());
    }
  }
  return resultat;
}

}  // namespace korvo
