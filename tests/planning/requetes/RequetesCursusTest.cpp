// Curriculum queries: the subjects a resource's curriculum brings through itself and its modules, the modules that
// bring a subject, elective labels, and whether a label text is used by curricula or a module.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/requetes/RequetesCursus.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

// Curriculum L1 with modules M1 and M2, curriculum L2 with module M3 (and M1 shared). L1 brings maths (compulsory,
// label "Tronc commun") and "Langue vivante" as two electives (English, Spanish); M1 brings physics, M2 maths and
// German (elective, label "Langue vivante 2"), M3 history under "Langue vivante" as a compulsory entry.
class Cursus : public ::testing::Test {
 protected:
  Cursus() {
    for (const auto& [c, m] : {std::pair{l1, m1}, std::pair{l1, m2}, std::pair{l2, m1}, std::pair{l2, m3}})
      p.Base->XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, c, m});
    maths1 = Entree(maths, ApportCursus, l1, NA_Obligatoire, tronc);
    anglais1 = Entree(anglais, ApportCursus, l1, NA_AuChoix, langue);
    espagnol1 = Entree(espagnol, ApportCursus, l1, NA_AuChoix, langue);
    physique1 = Entree(physique, ApportModule, m1, NA_Obligatoire, 0);
    maths2 = Entree(maths, ApportModule, m2, NA_Obligatoire, 0);
    allemand2 = Entree(allemand, ApportModule, m2, NA_AuChoix, langue2);
    histoire3 = Entree(histoire, ApportModule, m3, NA_Obligatoire, langue);
  }
  uint32_t Entree(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement, TypeNatureApport ANature,
                  uint32_t ALibelle) {
    return p.Base->XiMatiereCursus->CreerArticle(
        TypeMatiereCursus{0, AMatiere, AGenre, AElement, ANature, ALibelle, 0});
  }
  uint32_t Libelle(const std::string& ATexte) {
    return p.Base->XiLibelleMatiereCursus->CreerArticle(TypeLibelleMatiereCursus{0, ATexte, 0});
  }

  TPlanningRequetes p;
  TRequetesCursus& R = *p.R.Cursus;
  const uint32_t l1 = p.Base->XiCursus->CreerArticle(TypeCursus{0, "Licence 1", "L1", 0});
  const uint32_t l2 = p.Base->XiCursus->CreerArticle(TypeCursus{0, "Licence 2", "L2", 0});
  const uint32_t m1 = p.Base->XiModule->CreerArticle(TypeModule{0, "Sciences", "M1", 0});
  const uint32_t m2 = p.Base->XiModule->CreerArticle(TypeModule{0, "Langues", "M2", 0});
  const uint32_t m3 = p.Base->XiModule->CreerArticle(TypeModule{0, "Humanités", "M3", 0});
  const uint32_t maths = p.P.Matiere("Maths");
  const uint32_t physique = p.P.Matiere("Physique");
  const uint32_t anglais = p.P.Matiere("Anglais");
  const uint32_t espagnol = p.P.Matiere("Espagnol");
  const uint32_t allemand = p.P.Matiere("Allemand");
  const uint32_t histoire = p.P.Matiere("Histoire");
  const uint32_t tronc = Libelle("Tronc commun");
  const uint32_t langue = Libelle("Langue vivante");
  const uint32_t langue2 = Libelle("Langue vivante 2");
  const uint32_t inutilise = Libelle("Option libre");
  uint32_t maths1 = 0, anglais1 = 0, espagnol1 = 0, physique1 = 0, maths2 = 0, allemand2 = 0, histoire3 = 0;
};

TEST_F(Cursus, MatieresDeRessourceEtModules) {
  const uint32_t classe = p.P.Ressource(TypeGenreRessource::Classe, "L1A");
  const uint32_t suivi = p.Base->XiRessourceCursus->CreerArticle(TypeRessourceCursus{0, classe, l1, 0});
  // The curriculum's own entries and those of both its modules; not M3's.
  EXPECT_EQ(R.MatieresCursusDeRessource(suivi), (V{maths1, anglais1, espagnol1, physique1, maths2, allemand2}));
  EXPECT_EQ(R.MatieresCursusDeRessource(suivi + 1), V{});
  // A curriculum without entries of its own still brings its modules'.
  const uint32_t suiviL2 = p.Base->XiRessourceCursus->CreerArticle(TypeRessourceCursus{0, classe, l2, 0});
  EXPECT_EQ(R.MatieresCursusDeRessource(suiviL2), (V{physique1, histoire3}));

  EXPECT_EQ(R.ModulesDeCursusAvecMatiere(l1, maths), V{m2});  // L1's own maths entry is not a module's
  EXPECT_EQ(R.ModulesDeCursusAvecMatiere(l1, histoire), V{});
  EXPECT_EQ(R.ModulesDeCursusAvecMatiere(l2, histoire), V{m3});
  Entree(histoire, ApportModule, m1, NA_AuChoix, 0);
  EXPECT_EQ(R.ModulesDeCursusAvecMatiere(l2, histoire), (V{m1, m3}));
}

TEST_F(Cursus, LibelleAuChoix) {
  const struct {
    uint32_t Element;
    TypeGenreApport Genre;
    const char* Texte;
    uint32_t Attendu;
  } cas[] = {
      {l1, ApportCursus, "Langue vivante", langue},    {l1, ApportCursus, "LANGUE VIVANTE", langue},  // case ignored
      {l1, ApportCursus, "Langue vivanté", 0},                                                        // accents are not
      {l1, ApportCursus, "Tronc commun", 0},            // a compulsory entry's label
      {m3, ApportModule, "Langue vivante", 0},          // compulsory even though the label matches
      {m2, ApportModule, "langue vivante 2", langue2},  //
      {l2, ApportCursus, "Langue vivante", 0},          // no entry of its own
  };
  for (const auto& k : cas) EXPECT_EQ(R.LibelleAuChoix(k.Element, k.Genre, k.Texte), k.Attendu) << k.Texte;
}

TEST_F(Cursus, ElementDeLibelle) {
  EXPECT_EQ(R.ElementDeLibelle(tronc), l1);
  EXPECT_EQ(R.ElementDeLibelle(langue), l1);  // the first entry that uses it (L1's English), not M3's
  EXPECT_EQ(R.ElementDeLibelle(langue2), m2);
  EXPECT_EQ(R.ElementDeLibelle(inutilise), 0u);
  // No label is no label: the entries without one (M1's physics, M2's maths) do not answer for it.
  EXPECT_EQ(R.ElementDeLibelle(0), 0u);
}

TEST_F(Cursus, LibelleUtilise) {
  const struct {
    V Cursus;
    const char* Texte;
    bool Attendu;
  } cas[] = {
      {{l1}, "Langue vivante", true},     // an entry of L1 itself
      {{l2}, "Langue vivante", true},     // through module M3 of L2
      {{l2}, "Tronc commun", false},      // L1's label only
      {{l2, l1}, "Tronc commun", true},   //
      {{l1}, "Langue vivante 2", true},   // through M2
      {{l2}, "Langue vivante 2", false},  //
      {{l1, l2}, "Option libre", false},  // a label no entry uses
      {{l1}, "Inconnu", false},           //
      {{}, "Langue vivante", false},      //
  };
  for (const auto& k : cas) EXPECT_EQ(R.LibelleUtiliseDansCursus(k.Texte, k.Cursus), k.Attendu) << k.Texte;

  EXPECT_TRUE(R.LibelleUtiliseDansModule("Langue vivante", m3));
  EXPECT_TRUE(R.LibelleUtiliseDansModule("Langue vivante 2", m2));
  EXPECT_FALSE(R.LibelleUtiliseDansModule("Langue vivante", m2));
  // L1's entry is a curriculum's: module M1, of the same number, does not use its label.
  ASSERT_EQ(m1, l1);
  EXPECT_FALSE(R.LibelleUtiliseDansModule("Tronc commun", m1));
}

}  // namespace
}  // namespace korvo::tests
