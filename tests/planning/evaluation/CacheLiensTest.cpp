// The links cache and the objects of a served base: creation order and registration, the events that recompute in
// full, and what each change of students, part links and resources invalidates.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/CacheElevesEnCommun.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/genplanning/ModificationsPubliees.h"
#include "planning/requetes/EffectifCalcule.h"
#include "planning/schema/TableZK_LiensPartie.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;
using D = TPlanningEvaluation;

// The application's events and the stored base's, and a planning with its served objects: C1 (whose students link
// its parts) and C2; e1 in C1, A1 and A2; e2 in C2 and B1, and in A1 from week 10; students link classes.
class CacheLiens : public ::testing::Test {
 protected:
  CacheLiens() {
    p.Base->ParametresConfiguration->SetLienSelonElevesAutresClasses(true);
    p.LiensSelonEleves(c1.Classe, true);
    r1 = p.P.Sejour(e1, c1.Partie1);
    p.P.Sejour(e1, c1.Partie2);
    p.P.Sejour(e2, c2.Partie1);
    r2 = p.P.Sejour(e2, c1.Partie1, D::Date(10, 1));
    objets = CreerObjetsBaseServie(evenements.get(), *p.Base, &appli);
  }
  TCacheLiens& Cache() { return *objets.CacheLiens; }
  bool Calculee(uint32_t r) { return Cache().Liens().RessourcesCalculees().Contains(r); }
  uint32_t Ligne(uint32_t A, uint32_t B) { return m.Creer(p.Base->XiLiensPartie, TypeLiensPartie{0, A, B}); }

  TGestionnaireInvocateursMultiples appli;
  TRef<TInvocateurEvenementNetBase> evenements{TInvocateurMultiple::Creer<void(TNetBase*, TypeEvenementNetBase)>()};
  TPlanningEvaluation p;
  TModificationsPubliees m{*p.Base};
  const D::TClasse c1 = p.Classe("C1");
  const D::TClasse c2 = p.Classe("C2");
  const uint32_t e1 = p.P.Eleve("Un");
  const uint32_t e2 = p.P.Eleve("Deux");
  uint32_t r1 = 0, r2 = 0;
  TObjetsBaseServie objets;
};

TEST_F(CacheLiens, ObjetsDeLaBaseServie) {
  EXPECT_EQ(CacheLiensDeBase(*p.Base), objets.CacheLiens);
  EXPECT_EQ(CacheElevesEnCommunDeBase(*p.Base), objets.CacheElevesEnCommun);
  EXPECT_EQ(CacheEffectifCalcule(*p.Base), objets.CacheEffectifCalcule);
  EXPECT_EQ(GestionDerniereOperationCoursDeBase(*p.Base), objets.GestionDerniereOperationCours);
  // Nothing is computed at creation.
  EXPECT_EQ(Cache().Liens().Nombre(), 0u);
  EXPECT_EQ(Cache().Liens().RessourcesCalculees().Count(), 0);
  auto modeExclusif = GetNotifChangementModeExclusif(appli);
  EXPECT_EQ(evenements->NombreEcouteurs(), 4);  // the last-operation manager and the three caches
  EXPECT_EQ(modeExclusif->NombreEcouteurs(), 2);
  // The stored base's destruction takes the base-event listeners off; the base's takes the others and the objects.
  evenements->Invoquer(nullptr, evt_DestructionBase);
  EXPECT_EQ(evenements->NombreEcouteurs(), 0);
  p.Base.reset();
  EXPECT_EQ(modeExclusif->NombreEcouteurs(), 0);
}

TEST_F(CacheLiens, RecalculsComplets) {
  const auto complet = [&] {
    for (uint32_t r : {c1.Classe, c1.Partie1, c1.Partie2, c2.Classe, c2.Partie1, c2.Partie2})
      if (!Calculee(r)) return false;
    return true;
  };
  evenements->Invoquer(nullptr, evt_FinLectureBase);
  EXPECT_TRUE(complet());
  EXPECT_NE(Cache().NumeroArticleLienCalculeDeRessourcesNumero(c2.Partie1, c1.Partie1, true), 0u);
  Cache().Liens().InvaliderRessource(c1.Partie1, true);
  GetNotifChangementModeExclusif(appli)->Invoquer(true);
  EXPECT_TRUE(complet());
  EXPECT_NE(Cache().NumeroArticleLienCalculeDeRessourcesNumero(c2.Partie1, c1.Partie1, true), 0u);
  // The option on links between classes: recomputed at once, the link between them gone.
  p.Base->ParametresConfiguration->SetLienSelonElevesAutresClasses(false);
  EXPECT_TRUE(complet());
  EXPECT_EQ(Cache().NumeroArticleLienCalculeDeRessourcesNumero(c2.Partie1, c1.Partie1, true), 0u);
  // A new first date moves the year of the manual links.
  Ligne(c1.Partie1, c2.Partie2);
  p.Base->ParametresTemps->SetPremiereDate(D::Date(2, 1));
  TypeLienCalcule lien;
  ASSERT_TRUE(Cache().TryGetLienCalcule(
      Cache().NumeroArticleLienCalculeDeRessourcesNumero(c1.Partie1, c2.Partie2, false), lien));
  EXPECT_EQ(lien.IntervallesDates.at(0).DateDebut, D::Date(2, 1));
  EXPECT_FALSE(Cache().TryGetLienCalcule(0, lien));
}

TEST_F(CacheLiens, EleveDeplaceDUneRessourceAUneAutre) {
  EXPECT_TRUE(Cache().IlExisteUnLienAutoEntreLesRessources(c1.Partie1, c2.Partie1));
  EXPECT_TRUE(Cache().IlExisteUnLienAutoEntreLesRessources(c1.Partie2, c1.Partie1));
  // e2's stay moves from A1 to A2: both forget their links at once.
  m.ChangerSejour(r2, c1.Partie2, D::Date(10, 1));
  EXPECT_FALSE(Calculee(c1.Partie1));
  EXPECT_FALSE(Calculee(c1.Partie2));
  EXPECT_TRUE(Cache().Liens().LiensDeRessource(c1.Partie1).empty());
  EXPECT_TRUE(Cache().Liens().LiensDeRessource(c1.Partie2).empty());
  EXPECT_FALSE(Cache().IlExisteUnLienAutoEntreLesRessources(c1.Partie1, c2.Partie1));
  EXPECT_TRUE(Cache().IlExisteUnLienAutoEntreLesRessources(c2.Partie1, c1.Partie2));
  EXPECT_EQ(Cache().ListeRessourcesLieesDeRessourceNumero(c2.Partie1, false, false), (V{c1.Partie2}));
}

TEST_F(CacheLiens, RessourceModifiee) {
  EXPECT_TRUE(Cache().IlExisteUnLienAutoEntreLesRessources(c1.Partie1, c1.Partie2));
  const uint32_t lien = Cache().NumeroArticleLienCalculeDeRessourcesNumero(c1.Partie1, c1.Partie2, true);
  m.LiensSelonEleves(c1.Classe, false);
  // The class and its parts are computed again at their next question; their links stay until then.
  for (uint32_t r : {c1.Classe, c1.Partie1, c1.Partie2}) EXPECT_FALSE(Calculee(r));
  TypeLienCalcule l;
  EXPECT_TRUE(Cache().TryGetLienCalcule(lien, l));
  EXPECT_FALSE(Cache().IlExisteUnLienAutoEntreLesRessources(c1.Partie2, c1.Partie1));
}

TEST_F(CacheLiens, LignesDeLiensEntreParties) {
  const auto manuel = [&](uint32_t A, uint32_t B) {
    return Cache().NumeroArticleLienCalculeDeRessourcesNumero(A, B, false) != 0 &&
           !Cache().Liens().Contenu(Cache().NumeroArticleLienCalculeDeRessourcesNumero(A, B, false))->EstLienAuto;
  };
  const uint32_t ligne = Ligne(c1.Partie1, c2.Partie2);
  EXPECT_TRUE(manuel(c2.Partie2, c1.Partie1));  // at once, without a question
  // The row now names another pair: the former pair's link goes.
  m.Modifier(p.Base->XiLiensPartie, ligne,
             TypeLiensPartie{p.Base->XiLiensPartie->Contenu(ligne)->Ident, c1.Partie2, c2.Partie2});
  EXPECT_FALSE(manuel(c1.Partie1, c2.Partie2));
  EXPECT_TRUE(manuel(c1.Partie2, c2.Partie2));
  // While another row names the pair, deleting one keeps the link.
  const uint32_t inverse = Ligne(c2.Partie2, c1.Partie2);
  m.Supprimer(p.Base->XiLiensPartie, ligne);
  EXPECT_TRUE(manuel(c1.Partie2, c2.Partie2));
  m.Supprimer(p.Base->XiLiensPartie, inverse);
  EXPECT_FALSE(manuel(c1.Partie2, c2.Partie2));
  EXPECT_FALSE(Cache().IlExisteUnLienManuelEntreLesRessources(c1.Partie2, c2.Partie2));
}

TEST_F(CacheLiens, RessourceSupprimee) {
  EXPECT_TRUE(Cache().IlExisteUnLienAutoEntreLesRessources(c1.Partie1, c2.Partie1));
  const uint32_t lien = Cache().NumeroArticleLienCalculeDeRessourcesNumero(c1.Partie1, c2.Partie1, true);
  m.Supprimer(p.Base->XiRessource, c2.Partie1);
  TypeLienCalcule l;
  EXPECT_FALSE(Cache().TryGetLienCalcule(lien, l));
  EXPECT_EQ(Cache().ListeRessourcesLieesDeRessourceNumero(c1.Partie1, false, true), (V{}));
}

TEST_F(CacheLiens, NouveauLienVuDesDeuxCotes) {
  // B2 computed with no link; a student joins A2 and B2: a question about B2 alone sees the new link.
  EXPECT_TRUE(Cache().ListeRessourcesLieesDeRessourceNumero(c2.Partie2, false, false).empty());
  const uint32_t e3 = p.P.Eleve("Trois");
  m.Sejour(e3, c2.Partie2);
  EXPECT_EQ(Cache().ListeRessourcesLieesDeRessourceNumero(c2.Partie2, false, false), (V{}));
  m.Sejour(e3, c1.Partie2);
  EXPECT_EQ(Cache().ListeRessourcesLieesDeRessourceNumero(c2.Partie2, false, false), (V{c1.Partie2}));
  // And from A2's side.
  EXPECT_EQ(Cache().ListeRessourcesLieesDeRessourceNumero(c1.Partie2, false, true), (V{c2.Partie2}));
}

}  // namespace
}  // namespace korvo::tests
