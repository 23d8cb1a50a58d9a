#include "planning/entites/ImplServiceZK_Signature.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Signature.h"

namespace korvo {

void TServiceSignature::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSignature>();
  DeclarerNumerosCP(info.get());
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroSignature", BaseZK()->XiSignature);
  RecenserProxyEntite<IServiceSignature>(this);
}

void TServiceSignature::Supprimer(uint32_t ANumeroSignature) {
  VerifierAppelant();
  SupprimerArticle(*BaseZK()->XiSignature, ANumeroSignature);
}

}  // namespace korvo
