// Student queries: resources of a student, students of a resource, students in common, presence in a course, the
// colour of a resource among a list, credentials.
#include <gtest/gtest.h>

#include <vector>

#include "PlanningRequetesEssai.h"
#include "TransactionsEssai.h"
#include "planning/requetes/ElevesAuxDates.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesElevesCours.h"
#include "planning/requetes/RequetesRessourcesEleves.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;
using D = TPlanningRequetes;

class Eleves : public ::testing::Test {
 protected:
  Eleves() {
    p.P.Lien(g, a);
    p.P.Lien(g, b);
  }
  TPlanningRequetes p;
  const uint32_t a = p.P.Ressource(TypeGenreRessource::Classe, "A", 0x0000AA);
  const uint32_t b = p.P.Ressource(TypeGenreRessource::Classe, "B", 0x0000AA);
  const uint32_t td = p.P.Ressource(TD, "TD", 0x00BB00);
  const uint32_t opt = p.P.Ressource(Option, "Opt");
  const uint32_t g = p.P.Ressource(Groupe, "G");
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t e1 = p.P.Eleve("Un", "un@ecole.fr");
  const uint32_t e2 = p.P.Eleve("Deux");
};

TEST_F(Eleves, SejoursEnCommun) {
  // e1 leaves A on the day it enters B (week 5, Wednesday); e2 is in A until week 3 and in B from week 4.
  p.P.Sejour(e1, a, {}, D::Date(5, 3));
  p.P.Sejour(e1, b, D::Date(5, 3));
  p.P.Sejour(e2, a, {}, D::Date(3, 5));
  p.P.Sejour(e2, b, D::Date(4, 1));
  EXPECT_TRUE(p.R.Eleves->ExisteEleveEnCommun(a, b, 0));    // stays touching on one day
  EXPECT_FALSE(p.R.Eleves->ExisteEleveEnCommun(a, b, e1));  // the only shared student excluded
  EXPECT_EQ(p.R.Eleves->ElevesEnCommun(a, b), (V{e1}));
  EXPECT_EQ(p.R.Eleves->ElevesEnCommunSurDomaine(a, b, Semaines(5, 5)), (V{e1}));
  EXPECT_TRUE(p.R.Eleves->ElevesEnCommunSurDomaine(a, b, Semaines(10, 20)).empty());
  // A stay with no date overlaps every other.
  p.P.Sejour(e2, td);
  p.P.Sejour(e2, opt);
  EXPECT_EQ(p.R.Eleves->ElevesEnCommun(td, b), (V{e2}));
  EXPECT_EQ(p.R.Eleves->GetIntervallesDatePresenceEnCommunDeLEtudiant(e1, a, b),
            (TIntervalDatetimeDynArray{TypeIntervalDateTime::Creer(D::Date(5, 3), D::Date(5, 3))}));
  // Shared students, but an option on one side.
  EXPECT_TRUE(p.R.Eleves->ElevesEnCommunAuxDates(td, ZK_Lundi, 10, b, ZK_Lundi, 10));
  EXPECT_FALSE(p.R.Eleves->ElevesEnCommunAuxDates(opt, ZK_Lundi, 10, td, ZK_Lundi, 10));
  EXPECT_FALSE(p.R.Eleves->ElevesEnCommunAuxDates(td, ZK_Lundi, 10, opt, ZK_Lundi, 10));
}

TEST_F(Eleves, EnCommunParSejoursMultiples) {
  // e1 is in A twice (weeks 1-3, then from week 8) and in B from week 5 to 6: between its stays in A.
  p.P.Sejour(e1, a, {}, D::Date(3, 5));
  p.P.Sejour(e1, a, D::Date(8, 1));
  p.P.Sejour(e1, b, D::Date(5, 1), D::Date(6, 5));
  p.P.Sejour(e2, a);
  EXPECT_TRUE(p.R.Eleves->ElevesEnCommun(a, b).empty());
  // A second stay in B that meets A's second one, before the asked weeks or within them.
  p.P.Sejour(e1, b, D::Date(9, 1), D::Date(9, 5));
  p.P.Sejour(e2, b, D::Date(12, 1));
  EXPECT_EQ(p.R.Eleves->ElevesEnCommun(a, b), (V{e1, e2}));
  EXPECT_EQ(p.R.Eleves->ElevesEnCommun(b, a), (V{e1, e2}));
  EXPECT_EQ(p.R.Eleves->ElevesEnCommunSurDomaine(a, b, Semaines(10, 20)), (V{e2}));
  EXPECT_EQ(p.R.Eleves->ElevesEnCommunSurDomaine(a, b, Semaines(9, 9)), (V{e1}));
  EXPECT_TRUE(p.R.Eleves->ElevesEnCommunSurDomaine(a, td, DomaineAnneeComplete).empty());
  // A number no resource has, however large.
  EXPECT_TRUE(p.R.Eleves->ElevesEnCommunSurDomaine(a, 4'000'000'000u, DomaineAnneeComplete).empty());
}

TEST_F(Eleves, EnCommunApresUnRollback) {
  TBaseTransMemoireEssai trans(p.Base.get());
  p.P.Sejour(e1, a);
  p.P.Sejour(e1, b);
  TRef<ITransactionBase> t = trans.CreerTransaction(false);
  p.P.Sejour(e2, a);
  p.P.Sejour(e2, b, D::Date(12, 1));
  EXPECT_EQ(p.R.Eleves->ElevesEnCommunSurDomaine(a, b, Semaines(10, 20)), (V{e1, e2}));
  t->Rollback();
  EXPECT_EQ(p.R.Eleves->ElevesEnCommunSurDomaine(a, b, Semaines(10, 20)), (V{e1}));
  EXPECT_TRUE(p.R.Eleves->ElevesEnCommunSurDomaine(a, td, Semaines(10, 20)).empty());
}

// The stays the query reads are kept between calls: every change made after an answer shows in the next one.
TEST_F(Eleves, EnCommunSuitChaqueChangementDesSejours) {
  TXiRelationRessourceEleve& xi = *p.Base->XiRelationRessourceEleve;
  const uint32_t s1 = p.P.Sejour(e1, a);
  p.P.Sejour(e1, b);
  const uint32_t s2 = p.P.Sejour(e2, a, {}, D::Date(5, 1));
  p.P.Sejour(e2, b);
  const auto commun = [&](uint32_t AAutre) {
    return p.R.Eleves->ElevesEnCommunSurDomaine(AAutre, b, Semaines(10, 20));
  };
  EXPECT_EQ(commun(a), (V{e1}));
  EXPECT_TRUE(commun(td).empty());
  // e2's stay in A now reaches the weeks.
  TypeRelationRessourceEleve r = *xi.Contenu(s2);
  r.DateSortie = D::Date(15, 1);
  ASSERT_TRUE(xi.Modifier(s2, r));
  EXPECT_EQ(commun(a), (V{e1, e2}));
  // e1's stay moves from A to the TD: both resources' answers change.
  r = *xi.Contenu(s1);
  r.NumeroRessource = td;
  r.GenreRessource = TD;
  ASSERT_TRUE(xi.Modifier(s1, r));
  EXPECT_EQ(commun(a), (V{e2}));
  EXPECT_EQ(commun(td), (V{e1}));
  ASSERT_TRUE(xi.Supprimer(s2));
  EXPECT_TRUE(commun(a).empty());
  p.P.Sejour(e2, a, D::Date(20, 5));
  EXPECT_EQ(commun(a), (V{e2}));
  xi.Vider();
  EXPECT_TRUE(commun(a).empty());
  EXPECT_TRUE(commun(td).empty());
}

// Lists read before a transaction follow its rollback: a modified stay, a deleted one and a created one come back as
// they were.
TEST_F(Eleves, EnCommunRevientApresLeRollbackDeChangementsLus) {
  TBaseTransMemoireEssai trans(p.Base.get());
  TXiRelationRessourceEleve& xi = *p.Base->XiRelationRessourceEleve;
  const uint32_t s1 = p.P.Sejour(e1, a);
  p.P.Sejour(e1, b);
  const uint32_t s2 = p.P.Sejour(e2, a);
  p.P.Sejour(e2, b);
  EXPECT_EQ(p.R.Eleves->ElevesEnCommunSurDomaine(a, b, Semaines(10, 20)), (V{e1, e2}));
  TRef<ITransactionBase> t = trans.CreerTransaction(false);
  TypeRelationRessourceEleve r = *xi.Contenu(s1);
  r.DateSortie = D::Date(2, 1);
  ASSERT_TRUE(xi.Modifier(s1, r));
  ASSERT_TRUE(xi.Supprimer(s2));
  p.P.Sejour(e2, td);
  EXPECT_TRUE(p.R.Eleves->ElevesEnCommunSurDomaine(a, b, Semaines(10, 20)).empty());
  EXPECT_EQ(p.R.Eleves->ElevesEnCommunSurDomaine(td, b, Semaines(10, 20)), (V{e2}));
  t->Rollback();
  EXPECT_EQ(p.R.Eleves->ElevesEnCommunSurDomaine(a, b, Semaines(10, 20)), (V{e1, e2}));
  EXPECT_TRUE(p.R.Eleves->ElevesEnCommunSurDomaine(td, b, Semaines(10, 20)).empty());
}

TEST(FusionIntervalles, UnIntervalleCommunElargitCeuxQuilChevauche) {
  auto I = [](double d, double f) { return TypeIntervalDateTime::Creer(TDateTime(d), TDateTime(f)); };
  TIntervalDatetimeDynArray liste{I(1, 12), I(18, 30)};
  TRequetesEleves::FusionnerIntervalle(liste, I(10, 20));
  EXPECT_EQ(liste, (TIntervalDatetimeDynArray{I(1, 20), I(10, 30)}));
  TRequetesEleves::FusionnerIntervalle(liste, I(40, 41));
  EXPECT_EQ(liste.size(), 3u);
}

// The students at dates kept per period answer as the query itself, for every pair of resources and of (day, week):
// students who leave or enter mid-week (one with a time of day), leave and come back, move between parts; a group
// through its components; an option and a teacher.
TEST_F(Eleves, ElevesAuxDatesCommeLaRequete) {
  const uint32_t e3 = p.P.Eleve("Trois");
  p.P.Sejour(e1, a, {}, D::Date(5, 3));
  p.P.Sejour(e1, b, D::Date(5, 3));
  p.P.Sejour(e2, a, {}, D::Date(3, 5));
  p.P.Sejour(e2, a, D::Date(8, 1));
  p.P.Sejour(e2, td, D::Date(4, 4), D::Date(9, 2));
  p.P.Sejour(e2, opt);
  p.P.Sejour(e3, b, D::Date(6, 2) + 0.5, D::Date(10, 1) + 0.25);
  p.P.Sejour(e3, td);
  TElevesAuxDates aux(*p.R.Eleves);
  EXPECT_EQ(aux.Eleves(g, D::Date(5, 3)), (V{e1}));
  EXPECT_EQ(aux.Eleves(g, D::Date(6, 2)), (V{e1, e3}));
  EXPECT_EQ(aux.Eleves(td, D::Date(9, 3)), (V{e3}));
  EXPECT_EQ(aux.Eleves(b, D::Date(10, 1) + 0.75), (V{e1, e3}));
  EXPECT_EQ(aux.Eleves(b, D::Date(10, 2)), (V{e1}));
  EXPECT_EQ(aux.Eleves(a, TDateTime(), true), (V{e1, e2}));
  const uint32_t ressources[] = {a, b, td, opt, g, prof};
  const int32_t semaines[] = {1, 4, 5, 6, 8, 9, 10};
  const TypeJourZK jours[] = {ZK_Mardi, ZK_Mercredi, ZK_Jeudi};
  int32_t communs = 0, questions = 0;
  for (uint32_t x : ressources)
    for (uint32_t y : ressources)
      for (int32_t wx : semaines)
        for (TypeJourZK jx : jours)
          for (int32_t wy : semaines)
            for (TypeJourZK jy : jours) {
              const bool attendu = p.R.Eleves->ElevesEnCommunAuxDates(x, jx, wx, y, jy, wy);
              ASSERT_EQ(aux.EnCommun(x, jx, wx, y, jy, wy), attendu)
                  << x << " " << int32_t{jx} << "/" << wx << " " << y << " " << int32_t{jy} << "/" << wy;
              communs += attendu;
              ++questions;
            }
  EXPECT_GT(communs, 0);
  EXPECT_LT(communs, questions);
}

TEST_F(Eleves, RessourcesDUnEleve) {
  p.P.Sejour(e1, td, D::Date(10, 1));
  p.P.Sejour(e1, opt);
  p.P.Sejour(e1, a, {}, D::Date(8, 5));
  EXPECT_EQ(p.R.Eleves->ClassesDeEleve(e1, TDateTime()), (V{a}));
  EXPECT_TRUE(p.R.Eleves->ClassesDeEleve(e1, D::Date(9, 1)).empty());
  EXPECT_TRUE(p.R.Eleves->TDsDeEleve(e1, D::Date(9, 1)).empty());
  EXPECT_EQ(p.R.Eleves->TDsDeEleve(e1, D::Date(10, 1) + 0.5), (V{td}));  // the time of day is ignored
  EXPECT_EQ(p.R.Eleves->OptionsDeEleve(e1, D::Date(30, 1)), (V{opt}));
  EXPECT_EQ(p.R.Eleves->GroupesDeEleve(e1, D::Date(2, 1)), (V{g}));
  EXPECT_EQ(p.R.Eleves->RessourcesDeEleve(e1, MasquePublic, TDateTime()), (V{a, td, opt, g}));
  EXPECT_EQ(p.R.Eleves->RessourcesDEleve(e1, MasqueClassesEtParties, D::Date(20, 1)), (V{td, opt}));
  EXPECT_EQ(p.R.Eleves->ClassePrincipaleDeEleve(e1), a);
  // No class, two TDs: the smaller one.
  const uint32_t td0 = p.P.Ressource(TD, "TD0");
  p.P.Sejour(e2, td0);
  p.P.Sejour(e2, td);
  EXPECT_EQ(p.R.Eleves->PremiereClasseDEleve(e2), td);
  EXPECT_EQ(p.R.Eleves->ClassePrincipaleDeEleve(999), 0u);
}

TEST_F(Eleves, ElevesDUneRessource) {
  p.P.Sejour(e1, a, D::Date(3, 1), D::Date(4, 5));
  p.P.Sejour(e2, b);
  // Through the group's components.
  EXPECT_EQ(p.R.Eleves->ElevesDeRessourceALaDate(g, TDateTime()), (V{e1, e2}));
  EXPECT_EQ(p.R.Eleves->ElevesDeRessourceALaDate(g, D::Date(5, 1)), (V{e2}));
  EXPECT_TRUE(p.R.Eleves->EleveDansRessourceALaDate(e1, g, D::Date(4, 5)));
  EXPECT_FALSE(p.R.Eleves->EleveDansRessourceALaDate(e1, a, D::Date(5, 1)));
  EXPECT_EQ(p.R.Eleves->ElevesDeRessourceSurDomaine(g, Semaines(4, 6), false), (V{e1, e2}));
  EXPECT_EQ(p.R.Eleves->ElevesDeRessourceSurDomaine(g, Semaines(5, 6), false), (V{e2}));
  EXPECT_EQ(p.R.Eleves->ElevesDeRessourceSurDomaine(g, Semaines(1, 52), true), (V{e1}));  // with an e-mail
  EXPECT_TRUE(p.R.Eleves->EleveDansRessourceSurDomaine(e1, a, Semaines(4, 4)));
  EXPECT_FALSE(p.R.Eleves->EleveDansRessourceSurDomaine(e1, a, Semaines(5, 52)));
  // Within weeks 4 to 9 the stay holds week 4 only, and Friday (column 4) of week 4 is its last day; weeks 5 to 9
  // hold none of its weeks.
  EXPECT_TRUE(p.R.Eleves->EleveDansRessourceEntreJours(e1, a, 4, 4, Semaines(4, 9)));
  EXPECT_FALSE(p.R.Eleves->EleveDansRessourceEntreJours(e1, a, 4, 0, Semaines(5, 9)));
  EXPECT_TRUE(p.R.Eleves->EleveAvecEmail(e1));
  EXPECT_FALSE(p.R.Eleves->EleveAvecEmail(e2));
}

TEST_F(Eleves, DomainePresenceEstLUnionDesSejours) {
  // Leaves after week 4, comes back in week 10: present in both stays.
  p.P.Sejour(e1, a, {}, D::Date(4, 5));
  p.P.Sejour(e1, a, D::Date(10, 1), D::Date(12, 5));
  EXPECT_EQ(p.R.Eleves->DomainePresenceEleve(e1, a), Semaines(1, 4) + Semaines(10, 12));
  EXPECT_TRUE(p.R.Eleves->DomainePresenceEleve(e2, a).EstVide());
  // A stay begun before the year still covers the year's first weeks.
  p.P.Sejour(e2, b, PremiereDateEssai() - 100, D::Date(2, 3));
  EXPECT_EQ(p.R.Eleves->DomainePresenceEleve(e2, b), Semaines(1, 2));
}

TEST_F(Eleves, PresenceDansUnCoursSelonLeJourDEntreeEtDeSortie) {
  const uint32_t lundi = p.P.Cours(Pose, 0, 2, Semaines(1, 20));
  const uint32_t jeudi = p.P.Cours(Pose, 3 * PlacesParJourEssai, 2, Semaines(1, 20));
  for (uint32_t c : {lundi, jeudi}) p.P.Affecter(c, a);
  p.P.Sejour(e1, a, D::Date(5, 4));      // enters on Thursday of week 5
  p.P.Sejour(e2, a, {}, D::Date(8, 1));  // leaves on Monday of week 8
  EXPECT_EQ(p.R.ElevesCours->DomainePresenceEleveDansCours(e1, a, lundi), Semaines(6, 20));
  EXPECT_EQ(p.R.ElevesCours->DomainePresenceEleveDansCours(e1, a, jeudi), Semaines(5, 20));
  EXPECT_EQ(p.R.ElevesCours->DomainePresenceEleveDansCours(e2, a, lundi), Semaines(1, 8));
  EXPECT_EQ(p.R.ElevesCours->DomainePresenceEleveDansCours(e2, a, jeudi), Semaines(1, 7));
  EXPECT_EQ(p.R.ElevesCours->ElevesDeCours(lundi, Semaines(5, 5)), (V{e2}));
  EXPECT_EQ(p.R.ElevesCours->ElevesDeCours(jeudi, Semaines(5, 5)), (V{e1, e2}));
  EXPECT_TRUE(p.R.ElevesCours->ElevesDeCoursParGenre(lundi, Semaines(1, 52), TD).empty());
  const uint32_t pere = p.P.Cours(Pose, 0, 2, Semaines(1, 20), CoursPere);
  p.P.Affecter(pere, a);
  EXPECT_TRUE(p.R.ElevesCours->DomainePresenceEleveDansCours(e2, a, pere).EstVide());
}

TEST_F(Eleves, CouleurDUneRessourceDansUneListe) {
  p.P.Sejour(e1, td);
  const TypeRessourceEx classeA{ClasseEx, a}, professeur{ProfesseurEx, prof}, eleve1{EleveEx, e1}, eleve2{EleveEx, e2};
  const struct {
    V Liste;
    TypeRessourceEx Ressource;
    TColor Couleur;
  } cas[] = {
      {{a, td}, classeA, 0x0000AA},         // its own colour among other colours
      {{b, a, a}, professeur, 0x0000AA},    // a shared colour
      {{a, td}, professeur, CouleurGrise},  // two colours
      {{a, td, 999}, eleve1, 0x00BB00},     // kept to the student's resources
      {{a, b}, eleve2, CouleurGrise},       // none of the student's
      {{}, classeA, CouleurGrise},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(p.R.RessourcesEleves->CouleurDeRessourceDansListe(k.Liste, k.Ressource), k.Couleur);
    EXPECT_EQ(p.R.RessourcesEleves->CouleurDeRessources(k.Liste, k.Ressource), k.Couleur);
  }
}

TEST_F(Eleves, Authentifiants) {
  TypeAuthentifiant net;
  net.NumeroIndividu = e1;
  net.GenreConnexion = GConnex_Eleve;
  net.GenreAuthentifiant = GAut_Net;
  net.Login.Affecter("un.eleve");
  net.MotDePasse.Affecter("secret");
  const uint32_t n = p.Base->XiAuthentifiant->CreerArticle(net);
  TypeAuthentifiant cas = net;
  cas.GenreAuthentifiant = GAut_CAS;
  cas.Login.Affecter("cas.un");
  cas.MotDePasse.Vider();
  const uint32_t c = p.Base->XiAuthentifiant->CreerArticle(cas);
  EXPECT_EQ(p.R.Eleves->ChercherAuthentifiants(e1), n);
  EXPECT_EQ(p.R.Eleves->ChercherAuthentifiantCAS(e1), c);
  EXPECT_EQ(p.R.Eleves->ChercherAuthentifiants(e2), 0u);
  EXPECT_EQ(p.R.Eleves->MotDePasseEleve(e1), "secret");
  EXPECT_EQ(p.R.Eleves->MotDePasseEleve(e2), "");
  EXPECT_EQ(p.R.Eleves->EleveDeLoginNet("un.eleve"), e1);
  EXPECT_EQ(p.R.Eleves->EleveDeLoginCAS("cas.un"), e1);
  EXPECT_EQ(p.R.Eleves->EleveDeLoginCAS("un.eleve"), 0u);
}

}  // namespace
}  // namespace korvo::tests
