// The article-number serialiser a service's registration bound to a parameter of one of its methods, for the tests
// of the registrations.
#pragma once

#include <string>
#include <string_view>

#include "bases/SerialisateurNumeroArticle.h"

namespace korvo::tests {

// Nil when the method or the parameter is unknown or holds no such serialiser.
inline TSerialisateurNumeroArticle* SerialisateurNumeroDeclare(IInfoServiceInvocable* AInfo, std::string_view AMethode,
                                                               const std::string& AParametre) {
  TInfoMethodeServiceInvocable* m = AInfo->GetInfoMethodeDeNom(AMethode);
  TypeListeDescripteurs descripteurs;
  if (!m || !m->GetListeInfoParametreDeNom(AParametre, descripteurs) || descripteurs.empty()) return nullptr;
  return dynamic_cast<TSerialisateurNumeroArticle*>(descripteurs.front()->FSerialisateur.get());
}

}  // namespace korvo::tests
