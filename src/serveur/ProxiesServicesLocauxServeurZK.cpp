#include "serveur/ProxiesServicesLocauxServeurZK.h"

#include "bases/ServiceFichierExterne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/GestionDonneesAnnexesBaseXi.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "serveur/FabriquesBaseServie.h"

namespace korvo {

TProxiesServicesLocauxZK::TProxiesServicesLocauxZK(TBaseXiZK* baseXiZK, TNetBase* netBase,
                                                   TRef<ISourceUtilisateurs> source) {
  if (!source) source = GetExtensionInterface<ISourceUtilisateurs>();
  // The base's own service when its instanciator registered one, so that every action follows its transactions.
  TRef<IServiceFichierExterne> fichiers;
  if (IRetourArriereFichierExterne* propre =
          TServicesStockageZK::DeLaBase(baseXiZK).ServiceRetourArriereFichierExterne())
    fichiers = Supports<IServiceFichierExterne>(propre);
  if (!fichiers)
    fichiers = TRef<IServiceFichierExterne>(CreerRef<TServiceFichierExterneServeur>(
        Creer<TRegistreFichiersExternesXi>(baseXiZK->XiFichierExterne, baseXiZK).release()));
  ComposerServicesPlanning(this, netBase, baseXiZK, fichiers, source);
  if (TRef<IFabriqueServicesEntites> entites = GetFabriqueServicesEntites())
    entites->CreerServicesLocaux(this, netBase, *baseXiZK);
}

TProxiesServicesLocauxServeurZK::TProxiesServicesLocauxServeurZK(TBaseXiZK* baseXiZK, TNetBase* netBase,
                                                                 TRef<ISourceUtilisateurs> source)
    : TProxiesServicesLocauxZK(baseXiZK, netBase, std::move(source)) {
  if (TRef<IFabriqueServiceClientWeb> web = GetFabriqueServiceClientWeb())
    web->CreerServiceSaisieWeb(this, netBase, *baseXiZK);
  FGestionDonneesAnnexes = TRef<IGestionDonneesAnnexes>(CreerRef<TGestionDonneesAnnexesBaseXi>(baseXiZK));
  SetGestionDonneesAnnexes(FGestionDonneesAnnexes.get());
  FGestionProxies =
      TRef<IServiceGestionProxies>(CreerRef<TServiceGestionProxies>(this, &baseXiZK->Multicast().ListeProxies()));
  AjouterProxyGestionProxies(*this, FGestionProxies.get());
  if (TRef<IFabriqueVerificationBaseServie> verification = GetFabriqueVerificationBaseServie())
    verification->CreerServiceTests(this, netBase, *baseXiZK);
}

}  // namespace korvo
