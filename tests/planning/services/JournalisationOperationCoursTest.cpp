// The services' access to a base's course-operation journal: found when the base keeps one, the operations
// reaching it with their genre flag, nothing done without one.
#include <gtest/gtest.h>

#include "BaseServicesEssai.h"
#include "JournalOperationsCoursEssai.h"

namespace korvo::tests {
namespace {

TEST(JournalisationOperationCours, OperationsVersLeJournalDeLaBase) {
  TBaseServicesEssai e;
  EXPECT_EQ(JournalOperationsCours(*e.Xi), nullptr);
  // Without a journal nothing happens.
  JournaliserOperationCours(*e.Xi, static_cast<TypeOperationUtilisateur>(3), kJournalArticleCours, 7);
  auto journal = std::make_unique<TJournalOperationsCoursEssai>();
  TJournalOperationsCoursEssai* j = journal.get();
  DefinirJournalOperationsCours(*e.Xi, std::move(journal));
  ASSERT_EQ(JournalOperationsCours(*e.Xi), j);
  JournaliserOperationCours(*e.Xi, static_cast<TypeOperationUtilisateur>(3), kJournalArticleCours, 7);
  JournaliserOperationCoursTexte(*e.Xi, "Déplacement", kJournalArticleRelationCours, 9);
  ASSERT_EQ(j->Entrees.size(), 2u);
  EXPECT_EQ(j->Entrees[0].Operation, "#3");
  EXPECT_EQ(j->Entrees[0].Genre, 1);
  EXPECT_EQ(j->Entrees[0].Article, 7u);
  EXPECT_EQ(j->Entrees[1].Operation, "Déplacement");
  EXPECT_EQ(j->Entrees[1].Genre, 2);
  DefinirJournalOperationsCours(*e.Xi, nullptr);
  EXPECT_EQ(JournalOperationsCours(*e.Xi), nullptr);
  // A journal that registers itself among the base's objects under the class TJournalisationOperationCours.
  auto* propre = new TJournalOperationsCoursEssai();
  e.Xi->AjouterObjet(propre, TJournalisationOperationCours::ClasseStatique());
  EXPECT_EQ(JournalOperationsCours(*e.Xi), propre);
}

}  // namespace
}  // namespace korvo::tests
