// A stored planning base served by the test server: its file created, its composed services and the digest service
// in one list, and the client-side proxies a test makes of them on network invokers.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "CompositionServicesEssai.h"
#include "EmpreinteBaseEssai.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {

// Creates the base's file at `AChemin` as a served base (with its network notifier when asked), gives it a server
// external-file service under that name and composes the planning services and the digest service into `AServie`.
// The list is not published: the caller adds its own doubles, then registers it.
inline void ServirBasePlanning(TNetBaseZK& ANet, TBaseXiZK& AXi, TListeProxiesServicesInvocables& AServie,
                               const std::string& AChemin, TRef<ISourceUtilisateurs> ASource, bool ANotifiant = false) {
  EXPECT_FALSE(ANet.Creer(AChemin));
  ANet.SetEstClientServeur(true);
  if (ANotifiant) ANet.CreerNotifiantReseau(0);
  AXi.XiFichierExterne->SetInstanciateurConfiguration(
      Creer<TInstanciateurConfigurationFichierExterneZK>(&AXi).release());
  AXi.XiFichierExterne->SetNomBase(AChemin);
  TRef<IServiceFichierExterne> fichiers(
      CreerRef<TServiceFichierExterneServeur>(Creer<TRegistreFichiersExternesXi>(AXi.XiFichierExterne).release()));
  ComposerServicesPlanningEssai(&AServie, &ANet, &AXi, fichiers, ASource);
  std::ignore = TServiceInvocable::CreerService<TServiceEmpreinteBase>(&AServie, &ANet, &AXi);
}

// Client-side proxies of a served list (planning client kind), kept alive with their invokers for the test.
struct TProxiesDistants {
  template <class I>
  TRef<I> Proxy(IInterlocuteur* AVers, const TGUID& AIdentifiantReseau, TypeOctets AAnnexes = {}) {
    auto invocateur =
        TRef<TNetInvocateurService>(CreerRef<TNetInvocateurService>(AVers, kClientPlanning, AIdentifiantReseau));
    if (!AAnnexes.empty()) invocateur->SetFournisseurAnnexes([AAnnexes] { return AAnnexes; });
    TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceInvocableGenerique<I>>());
    invocateur->Lier(proxy.get());
    Invocateurs.push_back(invocateur);
    Proxies.push_back(proxy);
    return Supports<I>(proxy);
  }

  std::vector<TRef<TNetInvocateurService>> Invocateurs;
  std::vector<TRef<IProxyServiceInvocable>> Proxies;
};

}  // namespace korvo::tests
