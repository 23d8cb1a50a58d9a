#include "bases/Utilisateurs/ProxiesBaseCliente.h"

#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"

namespace korvo {

TProxiesBaseCliente::TProxiesBaseCliente(IInterlocuteur* interlocuteur, int32_t typeDeBase, int32_t typeDeClient,
                                         TGestionnaireInvocateursMultiplesCS* gestionnaire) {
  TRef<IFabriqueProxiesDistants> fabrique = GetFabriqueProxiesDistants();
  if (!fabrique) throw Exception(LireChaine(ProxiesBaseCliente_RS_FabriqueAbsente));
  fabrique->RemplirProxiesDistants(this, interlocuteur, typeDeBase == 1 || typeDeBase == 2 ? typeDeBase : 0,
                                   typeDeClient, gestionnaire);
}

IInterlocuteur* TProxiesServicesDistantsClientUTI::AvecServicesConnus(IInterlocuteur* interlocuteur) {
  DeclarerProxiesGeneriquesBaseUtilisateurs();
  return interlocuteur;
}

}  // namespace korvo
