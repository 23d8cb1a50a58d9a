// The accessor of a service by proxy list (by base: ServiceDeBase, beside the course services), and the wrappers
// that call a family service of the planning base in use (GetBaseXiZK) from the server's own code: each answers
// true, or false when anything raised (or the result is a failure), and runs in the caller's transaction. Main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/Type_GenresReferences.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

// The service I of the proxy list: raises "Service non recensé {GUID}" when no proxy is registered for I; nil
// when the registered implementation does not support I.
template <class I>
TRef<I> ServiceDeListe(const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<I>();
}

// The family wrappers: the created relation's number in ANumeroCree (true when one was created).
bool FamilleAjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                       uint32_t ANumeroArticle, uint32_t& ANumeroCree);
// Every relation deleted (going on after a failure); an empty array calls nothing.
bool FamilleSupprimerRelations(const std::vector<uint32_t>& ARelations);

}  // namespace korvo
