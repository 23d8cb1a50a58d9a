#include "Librairies/ReseauKorvo/ServiceJetonServeurDonnees.h"

#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

void DeclarerProxyServiceJetonServeurDonnees() { DeclarerProxyGenerique<IServiceJetonServeurDonnees>(); }

TRef<IServiceJetonServeurDonnees> ServiceJetonServeurDonnees() {
  DeclarerProxyServiceJetonServeurDonnees();
  TListeProxiesServicesInvocables* liste = ListeProxiesDeLInterlocuteur(kInterlocuteurControleur);
  if (!liste || !liste->ProxyRecense(IServiceJetonServeurDonnees::IID)) return {};
  return liste->GetService<IServiceJetonServeurDonnees>();
}

}  // namespace korvo
