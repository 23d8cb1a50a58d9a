#include "Librairies/ReseauKorvo/ServicesEssai.h"

#include "serialisation/Erreur.h"

namespace korvo {

int32_t TServiceEssai::Additionner(int32_t a, int32_t b) {
  ++Appels;
  return a + b;
}

void TServiceEssai::Mesurer(const std::string& texte, int32_t& longueur) {
  ++Appels;
  longueur = static_cast<int32_t>(texte.size());
}

void TServiceEssai::Refuser(const std::string& message) {
  ++Appels;
  TRef<IResultat> resultat(CreerRef<TErreur>(message));
  resultat->AjouterResultat(TRef<IResultat>(CreerRef<TErreur>("détail")).get());
  throw EResultat(resultat);
}

TServeurServicesEssai::TServeurServicesEssai() : Service(CreerRef<TServiceEssai>()) {
  InitialiserProxiesDistants();
  Publiee.AjouterProxy(TRef<IProxyServiceInvocable>(CreerRef<TProxyServiceInvocableGenerique<IServiceEssai>>(
                                                        Service.get(), false, kClientPlanning))
                           .get());
  AjouterProxyGestionProxies(
      Publiee, TRef<IServiceGestionProxies>(CreerRef<TServiceGestionProxiesEssai>(&Publiee, &Notifications)).get());
  AjouterServicesAmorce(
      Amorce, TRef<IServiceBasePubliee>(CreerRef<TServiceBasePublieeEssai>(Publiee.IdentifiantReseau())).get(),
      TRef<IServiceGestionProxies>(CreerRef<TServiceGestionProxiesEssai>(&Amorce, nullptr)).get());
  TTableListesProxies::Inscrire(&Amorce);
  TTableListesProxies::Inscrire(&Publiee);
}

TServeurServicesEssai::~TServeurServicesEssai() {
  TTableListesProxies::Retirer(&Publiee);
  TTableListesProxies::Retirer(&Amorce);
}

}  // namespace korvo
