// The check of a service registration's declared parameters: each (method, parameter path) carries the article-number
// serialiser of its table.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <tuple>

#include "bases/ResultatOperationTableau.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo::tests {

// (method, parameter path, table).
using TDeclarationNumeroArticle = std::tuple<const char*, const char*, TXiClientServeur_*>;

inline void VerifierParametresNumeroArticle(IInfoServiceInvocable* AInfo,
                                            std::span<const TDeclarationNumeroArticle> ADeclarations) {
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
