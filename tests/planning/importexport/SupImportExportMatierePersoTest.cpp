#include "planning/importexport/SupImportExportMatierePerso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupImportExportMatiere.h"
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

class ImportMatierePerso : public MatiereARessource {
 protected:
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes) {
    TImportMatierePerso import;
    return ImporterTexte(import, AChamps, ALignes);
  }
  uint32_t PersoDe(uint32_t ARessource) const {
    const uint32_t relation = Relation(ARessource);
    return relation ? Xi->XiRelationRessourceMatiere->Contenu(relation)->NumeroMatierePerso : 0;
  }
};

// The relation is created with the personalised subject; the same line again counts nothing; another label
// modifies it once the class has a course of the subject (the service changes nothing otherwise, and nothing is
// counted).
TEST_F(ImportMatierePerso, CreeePuisInchangeePuisModifiee) {
  const std::vector<std::string> champs = {"CLANOM", "MATLIBELLE", "LIBELLE"};
  TResultatImport r = Importer(champs, {{"6A", "Maths", "Maths renforcées"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(PersoDe(Classe), Perso);
  EXPECT_NE(r.Rapport.find("Une personnalisation de matière a été ajoutée"), std::string::npos) << r.Rapport;

  r = Importer(champs, {{"6A", "Maths", "Maths renforcées"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport.find("personnalisation"), std::string::npos) << r.Rapport;

  r = Importer(champs, {{"6A", "Maths", "Maths expertes"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport.find("personnalisation de matière a été modifiée"), std::string::npos) << r.Rapport;
  EXPECT_EQ(PersoDe(Classe), Perso);

  Ligne([&] {
    P->Affecter(P->Cours(Pose, 0, 2, TypeDomaine::Semaine(1), CoursSimple, Maths), Classe);
    return 0;
  });
  r = Importer(champs, {{"6A", "Maths", "Maths expertes"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_NE(r.Rapport.find("Une personnalisation de matière a été modifiée"), std::string::npos) << r.Rapport;
  EXPECT_NE(PersoDe(Classe), Perso);
  EXPECT_EQ(Xi->XiMatiere->GetLibelle(PersoDe(Classe)), "Maths expertes");
}

// An identifier that names no class, TD or option, without a name to fall back on, refuses the line with 190; an
// identifier whose class has another name and code too.
TEST_F(ImportMatierePerso, ClasseIntrouvable) {
  Ligne([&] {
    TypeRessource r = *Xi->XiRessource->Contenu(Classe);
    r.Identifiant = "UID-6A";
    Xi->XiRessource->ModifierArticle(Classe, r);
    return 0;
  });
  const std::vector<std::string> champs = {"CLAID_EXT", "CLANOM", "CLACODE", "MATLIBELLE", "LIBELLE"};
  for (const auto& ligne : std::vector<std::vector<std::string>>{{"UID-INCONNU", "", "", "Maths", "Maths renforcées"},
                                                                 {"UID-6A", "5C", "5C", "Maths", "Maths renforcées"}}) {
    const TResultatImport r = Importer(champs, {ligne});
    EXPECT_EQ(r.Acceptees, 0) << ligne[0];
    ASSERT_FALSE(r.Codes.empty());
    EXPECT_EQ(r.Codes.front(), CVIE_PromotionIntrouvable);
  }
  EXPECT_EQ(Relation(Classe), 0u);
  // The identifier with the class's own name is found.
  EXPECT_EQ(Importer(champs, {{"UID-6A", "6A", "", "Maths", "Maths renforcées"}}).Acceptees, 1);
  EXPECT_EQ(PersoDe(Classe), Perso);
}

}  // namespace
}  // namespace korvo::tests
