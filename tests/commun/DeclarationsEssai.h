// The checks of a service's contract: its GUID, its methods in wire order, and its article-number declarations (for
// each (method, parameter, table), the parameter's serialiser is an article-number serialiser naming the table's
// stored name).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>

#include "bases/ResultatOperationTableau.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/ServiceInvocable.h"

namespace korvo::tests {

using TypeDeclarationNumero = std::tuple<const char*, const char*, TXiClientServeur_*>;

inline void VerifierDeclarationsNumeros(IInfoServiceInvocable* AInfo,
                                        std::initializer_list<TypeDeclarationNumero> ADeclarations) {
  for (const auto& [methode, parametre, table] : ADeclarations) {
    SCOPED_TRACE(std::string(methode) + "." + parametre);
    TypeListeDescripteurs descripteurs;
    ASSERT_TRUE(AInfo->GetInfoMethodeDeNom(methode)->GetListeInfoParametreDeNom(parametre, descripteurs));
    auto* s = dynamic_cast<TSerialisateurNumeroArticle*>(descripteurs.front()->FSerialisateur.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NomTable(), NomStockageTable(table));
  }
}

// The interface's GUID, its methods in wire order from 3, and its declared article numbers.
template <class I>
void VerifierContrat(const char* AGuid, std::initializer_list<const char*> AMethodes,
                     std::initializer_list<TypeDeclarationNumero> ADeclarations = {}) {
  EXPECT_EQ(I::IID.EnChaine(), AGuid);
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<I>();
  ASSERT_EQ(info->GetNombreMethodes(), static_cast<int32_t>(3 + AMethodes.size()));
  int32_t indice = 3;
  for (const char* nom : AMethodes) EXPECT_EQ(info->GetInfoMethodeDIndice(indice++)->FNom, nom);
  VerifierDeclarationsNumeros(info.get(), ADeclarations);
}

}  // namespace korvo::tests
