#include "serveur/ImplServiceBasePubliee.h"

#include "bases/NetBase.h"

namespace korvo {

TGUID TServiceBasePublieeDonnees::IdentifiantReseauBasePubliee() {
  TRef<IInstanciateurBase> instanciateur = FListe ? FListe->GetInstanciateurParDefaut() : nullptr;
  TNetBase* base = instanciateur ? instanciateur->GetBasePubliee() : nullptr;
  if (!base) throw Exception(LireChaine(ImplServiceBasePubliee_RS_BasePublieeIntrouvable));
  return base->GetIdentifiantReseau();
}

TRef<IServiceBasePubliee> InscrireServiceBasePubliee(TListeProxiesServicesInvocables& liste, IListeNetBases* bases) {
  TRef<IServiceBasePubliee> service(CreerRef<TServiceBasePublieeDonnees>(bases));
  AjouterServicesAmorce(liste, service.get(), nullptr);
  return service;
}

}  // namespace korvo
