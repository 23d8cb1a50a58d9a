// The planning base's copies of a user-base user or group, created in a call transaction, for the service tests.
#pragma once

#include <cstdint>
#include <string>

#include "BaseServicesEssai.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo::tests {

template <class T, class X>
uint32_t CopieEssai(TBaseXi& ABase, X* ATable, uint32_t AOriginal) {
  T copie;
  copie.NoOriginal = AOriginal;
  copie.Nom = "C" + std::to_string(AOriginal);
  uint32_t n = 0;
  AppelEnTransaction(ABase, [&] { n = ATable->CreerArticle(copie); });
  return n;
}
inline uint32_t CopieGroupeEssai(TBaseXiZK& ABase, uint32_t AGroupe) {
  return CopieEssai<TypeCopieGroupeUtilisateur>(ABase, ABase.XiCopieGroupeUtilisateur, AGroupe);
}
inline uint32_t CopieUtilisateurEssai(TBaseXiZK& ABase, uint32_t AUtilisateur) {
  return CopieEssai<TypeCopieUtilisateur>(ABase, ABase.XiCopieUtilisateur, AUtilisateur);
}

}  // namespace korvo::tests
