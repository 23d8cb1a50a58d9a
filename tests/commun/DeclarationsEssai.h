// The check of a service description's article-number declarations: for each (method, parameter, table), the
// parameter's serialiser is an article-number serialiser naming the table's stored name.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>

#include "bases/ResultatOperationTableau.h"
#include "bases/SerialisateurNumeroArticle.h"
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

}  // namespace korvo::tests
