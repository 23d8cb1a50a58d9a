// What the fuzz targets of a served planning base's remote calls share: the connected user of the calls, registered in
// the extension registry, and the methods of the services of a proxy list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "tables/ListeProxiesServicesInvocables.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::fuzz {

// The connected user of the calls, over that source of users, as the process's IGestionUtilisateurConnecte.
inline TRef<TGestionUtilisateurConnecte> InscrireUtilisateurConnecte(TRef<ISourceUtilisateurs> source) {
  TRef<TGestionUtilisateurConnecte> utilisateur(CreerRef<TGestionUtilisateurConnecte>(std::move(source)));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                     static_cast<IGestionUtilisateurConnecte*>(utilisateur.get()));
  return utilisateur;
}

// The calls from now on are made by that user, on connection 1.
inline void Connecter(TGestionUtilisateurConnecte& gestion, uint32_t utilisateur) {
  TypeContexteUtilisateurConnecte c;
  c.IdentConnexion = 1;
  c.IdentUtilisateur = utilisateur;
  gestion.SetContexte(c);
}

// The methods (3 and up) of the services of the list that `retenir` keeps (by GUID), as (service, method number).
template <class F>
std::vector<std::pair<TGUID, int32_t>> MethodesDesServices(TListeProxiesServicesInvocables& liste, F retenir) {
  std::vector<std::pair<TGUID, int32_t>> methodes;
  for (const TRef<IProxyServiceInvocable>& proxy : liste.TableauProxies(-1)) {
    if (!retenir(proxy->GetGuidService())) continue;
    TRef<IAvecInfoServiceInvocable> avec = Supports<IAvecInfoServiceInvocable>(proxy);
    TRef<IInfoServiceInvocable> info = avec ? avec->GetInfoServiceInvocable() : TRef<IInfoServiceInvocable>();
    if (!info) continue;
    for (int32_t m = 3; m < info->GetNombreMethodes(); ++m) methodes.emplace_back(proxy->GetGuidService(), m);
  }
  return methodes;
}

// The method the first two bytes pick (little-endian, modulo the count); the list is not empty.
inline const std::pair<TGUID, int32_t>& MethodeChoisie(const std::vector<std::pair<TGUID, int32_t>>& methodes,
                                                       const uint8_t* donnees) {
  const size_t choix = static_cast<size_t>(donnees[0]) | static_cast<size_t>(donnees[1]) << 8;
  return methodes[choix % methodes.size()];
}

}  // namespace korvo::fuzz
