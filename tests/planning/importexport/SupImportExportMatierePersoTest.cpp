#include "planning/importexport/SupImportExportMatierePerso.h"

#include <gtest/gtest.h>

#include "PlanningImportExportEssai.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

class MatiereARessource : public PlanningServi {
 protected:
  MatiereARessource() {
    Ligne([&] {
      Classe = P->Ressource(korvo::Classe, "6A");
      Autre = P->Ressource(korvo::Classe, "6B");
      Maths = P->Matiere("Maths");
      Perso = P->Matiere("Maths renforcées");
      return 0;
    });
  }
  uint32_t Relation(uint32_t ARessource) const {
    return Xi->XiRelationRessourceMatiere->TrouverRelation(korvo::Classe, ARessource, Maths);
  }
  uint32_t Classe = 0, Autre = 0, Maths = 0, Perso = 0;
};

// The relation created is made current; a second one for the same pair is refused by the service.
TEST_F(MatiereARessource, RelationCreeeEtCourante) {
  EXPECT_TRUE(Ligne([&] { return AjouterMatiereARessource(Classe, Maths, korvo::Classe); }));
  const uint32_t relation = Relation(Classe);
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->Contenu(relation)->NumeroMatierePerso, 0u);
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->Curseur()->NumeroCourant(), relation);
  EXPECT_FALSE(Ligne([&] { return AjouterMatiereARessource(Classe, Maths, korvo::Classe); }));

  EXPECT_TRUE(Ligne([&] { return AjouterMatierePersoARessource(Autre, Maths, korvo::Classe, Perso); }));
  ASSERT_NE(Relation(Autre), 0u);
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->Contenu(Relation(Autre))->NumeroMatierePerso, Perso);
}

// An empty list succeeds without a call; the personalised subject is set on each related resource.
TEST_F(MatiereARessource, MatierePersoDesRessources) {
  EXPECT_TRUE(Ligne([&] { return ModifierMatierePersoRessources({}, Maths, Perso, false); }));
  ASSERT_TRUE(Ligne([&] { return AjouterMatiereARessource(Classe, Maths, korvo::Classe); }));
  EXPECT_TRUE(Ligne([&] { return ModifierMatierePersoRessources({Classe}, Maths, Perso, false); }));
  EXPECT_EQ(Xi->XiRelationRessourceMatiere->Contenu(Relation(Classe))->NumeroMatierePerso, Perso);
}

}  // namespace
}  // namespace korvo::tests
