// The manual placement end to end on the generated planning, through the test course service: the evaluation and
// the refusal rule, a move to a free place stamped with the user's operation, obstructions forced off and compacted
// once the placement ends, and the rollback of the transaction restoring every table.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "ServicesCoursEssai.h"
#include "planning/evaluation/EvaluateurCours.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

template <class T, class X>
std::vector<std::pair<uint32_t, T>> Photo(X* ATable) {
  std::vector<std::pair<uint32_t, T>> photo;
  for (uint32_t n : *ATable) photo.emplace_back(n, *ATable->Contenu(n));
  return photo;
}

class PlacementCoursPlanning : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Base = PlanningGenereEvaluation();
    Appli = std::make_unique<TGestionnaireInvocateursMultiples>();
    CreerObjetsBaseServie(nullptr, *Base, Appli.get());
  }
  static void TearDownTestSuite() {
    Base.reset();
    Appli.reset();
  }

  PlacementCoursPlanning() {
    services->Inscrire();
    services->Reel = true;
  }
  ~PlacementCoursPlanning() override { services->Desinscrire(); }

  const TypeCours& C(uint32_t ACours) const { return *Base->XiCours->Contenu(ACours); }
  uint32_t Modifier(uint32_t ACours, int32_t APlace, const S& ADomaine, bool AForcerSurRouge) {
    TRef<INotifieurDebutFinOperationCours> operation =
        TOperationUtilisateur::SetOperation(TO_CoursPlacement, *Base, dmUtilisateur, utilisateur);
    return services->Placer(ACours, APlace, Pose, ADomaine, false, AForcerSurRouge, false, true, DomaineAnneeComplete,
                            S());
  }

  static inline std::unique_ptr<TBaseXiZK> Base;
  static inline std::unique_ptr<TGestionnaireInvocateursMultiples> Appli;
  TBaseEnCours enCours{*Base};
  TProprio<TServicesCoursEssai> services{korvo::Creer<TServicesCoursEssai>(*Base)};
  const uint32_t utilisateur = Base->XiCopieUtilisateur->Numeros().Count() > 0
                                   ? Base->XiCopieUtilisateur->Numeros().Items()[0]
                                   : 0;
};

TEST_F(PlacementCoursPlanning, DeplacementRefusForcageEtAnnulation) {
  TBaseXiZK& B = *Base;
  const int32_t places = B.ParametresTemps->GetPlacesParSemaine();
  // A placed simple course with a free place, a place whose asked weeks meet impossible ones, and a place whose
  // only obstructions are courses that may be taken off.
  uint32_t cours = 0;
  int32_t libre = -1, refusee = -1, forcee = -1;
  for (uint32_t c : B.XiCours->Numeros().Items()) {
    const TypeCours& k = C(c);
    if (k.ParenteCours != CoursSimple || k.Etat != Pose || k.CoursMobile || k.DomaineCours.EstVide()) continue;
    TValPlaces valeurs(places);
    TDiagnostics diagnostics(B, static_cast<uint32_t>(places));
    TypeResultatEvaluationCours r;
    EvaluerCours(B, c, DomaineAnneeComplete, &valeurs, &diagnostics, true, true, false, true, S(),
                 PonderationsCalculateurParDefaut, r);
    libre = refusee = forcee = -1;
    for (int32_t p = 0; p < places; ++p) {
      if (p == k.Place) continue;
      const bool possible = valeurs.DomaineImpossible(p).EstDisjoint(k.DomaineCours);
      if (possible && libre < 0 && valeurs.PlacePossible(p)) libre = p;
      if (possible) continue;
      if (refusee < 0) refusee = p;
      const TypeNumerosEtDomaines genants =
          GetGenantsDirects(B, c, k.DomaineCours, static_cast<uint32_t>(p), S(), true, false);
      bool deposables = !genants.empty();
      for (const TypeNumeroEtDomaine& g : genants)
        deposables = deposables && g.Numero != c && C(g.Numero).Etat == Pose && C(g.Numero).ParenteCours == CoursSimple;
      if (deposables && forcee < 0) forcee = p;
    }
    if (libre >= 0 && refusee >= 0 && forcee >= 0) {
      cours = c;
      break;
    }
  }
  ASSERT_NE(cours, 0u);
  // The generated planning leaves the weeks to place at 0: the course gets its own count.
  TypeCours k = C(cours);
  k.NombreSemaines = k.DomaineCours.NombreSemaines();
  B.XiCours->Modifier(cours, k);
  const TypeCours avant = C(cours);
  const auto photoCours = Photo<TypeCours>(B.XiCours);
  const auto photoRelations = Photo<TypeRelationCours>(B.XiRelationCours);
  auto restaure = [&] {
    EXPECT_EQ(Photo<TypeCours>(B.XiCours), photoCours);
    EXPECT_EQ(Photo<TypeRelationCours>(B.XiRelationCours), photoRelations);
  };

  // A move to a free place, in one transaction, stamped; rolled back.
  {
    TypeTransactionBaseXi t;
    TSetupBaseXi::CreerTransaction(&B, t);
    EXPECT_EQ(Modifier(cours, libre, avant.DomaineCours, false), cours);
    EXPECT_EQ(C(cours).Place, libre);
    EXPECT_EQ(C(cours).DomaineCours, avant.DomaineCours);
    EXPECT_EQ(C(cours).DerniereModif, static_cast<uint32_t>(TO_CoursPlacement));
    EXPECT_EQ(C(cours).DernierModifiant, utilisateur);
    EXPECT_FALSE(PlacementEnCours());
    TSetupBaseXi::Rollback(t);
    restaure();
  }
  // The asked weeks meet impossible ones: refused, nothing written.
  EXPECT_EQ(Modifier(cours, refusee, avant.DomaineCours, false), 0u);
  restaure();
  // Forced on red: the obstructions are taken off, then compacted once the placement has ended.
  {
    const TypeNumerosEtDomaines genants =
        GetGenantsDirects(B, cours, avant.DomaineCours, static_cast<uint32_t>(forcee), S(), true, false);
    TypeTransactionBaseXi t;
    TSetupBaseXi::CreerTransaction(&B, t);
    services->Appels.clear();
    EXPECT_EQ(Modifier(cours, forcee, avant.DomaineCours, true), cours);
    EXPECT_EQ(C(cours).Place, forcee);
    for (const TypeNumeroEtDomaine& g : genants) {
      const TypeCours& k = C(g.Numero);
      EXPECT_TRUE(k.Etat == APoser || k.DomaineCours.EstDisjoint(g.Domaine)) << g.Numero;
    }
    std::vector<std::string> compactages;
    for (const std::string& a : services->Appels)
      if (a.rfind("CompacterTableau", 0) == 0) compactages.push_back(a);
    ASSERT_EQ(compactages.size(), 2u);
    EXPECT_EQ(compactages[0].rfind("CompacterTableau " + std::to_string(genants.size()), 0), 0u) << compactages[0];
    EXPECT_TRUE(
        GetGenantsDirects(B, cours, avant.DomaineCours, static_cast<uint32_t>(forcee), S(), true, false).empty());
    TSetupBaseXi::Rollback(t);
    restaure();
  }
}

}  // namespace
}  // namespace korvo::tests
