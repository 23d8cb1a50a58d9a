// The walks over resources and courses: selection by weeks, multiple rooms counted once, the first true answer,
// cursors put back (also when a callback raises), the courses of a resource for a student or placed only, and the
// resources whose presence is tied to a resource; checked against plain scans on the generated planning.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"

namespace korvo::tests {
namespace {

using D = TPlanningEvaluation;
using S = TypeDomaine;
using V = std::vector<uint32_t>;

// The current article of each cursor the walks move.
struct TPositions {
  explicit TPositions(TBaseXiZK& B)
      : Ressource(B.XiRessource->Curseur()->NumeroCourant()),
        Cours(B.XiCours->Curseur()->NumeroCourant()),
        RelationCours(B.XiRelationCours->Curseur()->NumeroCourant()),
        RelationRessources(B.XiRelationRessources->Curseur()->NumeroCourant()) {}
  friend bool operator==(const TPositions&, const TPositions&) = default;
  uint32_t Ressource, Cours, RelationCours, RelationRessources;
};

class Parcours : public ::testing::Test {
 protected:
  Parcours() {
    p.P.Lien(m, a);
    p.P.Lien(m, b);
    p.P.Lien(a, b);  // two rooms related to each other
    c1 = p.P.Cours(Pose, 3, 2, S::Intervalle(1, 10));
    c2 = p.P.Cours(APoser, 110, 2, S::Intervalle(20, 30));
    c3 = p.P.Cours(Pose, 5, 2, S::Intervalle(1, 10));
    p.P.Affecter(c1, prof, S::Intervalle(1, 10));
    p.P.Affecter(c2, prof, S::Intervalle(20, 30));
    p.P.Affecter(c3, prof, S::Intervalle(5, 6));
    // c1 on the multiple room by three consecutive relations, then on the class.
    rm1 = p.P.Affecter(c1, m, S::Intervalle(1, 3));
    rm2 = p.P.Affecter(c1, m, S::Intervalle(4, 6));
    rm3 = p.P.Affecter(c1, m, S::Intervalle(7, 10));
    p.P.Affecter(c1, classe.Classe);
    p.P.Affecter(c3, a, S::Intervalle(5, 6));
  }
  V CoursVus(bool ASeparees, const S& ADomaine, bool AToutes, bool ATous) {
    V vus;
    PourChaqueCoursDeRessource(
        [&](TBaseXiZK& B, void*) {
          vus.push_back(B.XiCours->Curseur()->NumeroCourant());
          return false;
        },
        nullptr, ASeparees, ADomaine, AToutes, ATous);
    return vus;
  }
  void Courante(uint32_t ARessource) { ASSERT_TRUE(p.Base->XiRessource->Curseur()->Acceder(ARessource)); }

  TPlanningEvaluation p;
  TBaseEnCours enCours{*p.Base};
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t a = p.P.Ressource(Salle, "A", 0, 1);
  const uint32_t b = p.P.Ressource(Salle, "B", 0, 1);
  const uint32_t m = p.P.Ressource(Salle, "M", 0, 2);
  const D::TClasse classe = p.Classe("C");
  uint32_t c1 = 0, c2 = 0, c3 = 0, rm1 = 0, rm2 = 0, rm3 = 0;
};

TEST_F(Parcours, CoursDeRessourceSelonLesSemaines) {
  Courante(prof);
  struct Cas {
    S Domaine;
    bool Toutes, Tous;
    V Attendus;
  } cas[] = {
      {S::Intervalle(1, 10), false, false, {c1, c3}},
      {S::Intervalle(7, 25), false, false, {c1, c2}},
      {S::Semaine(6), false, false, {c1, c3}},
      {S(), false, false, {}},           // no week: nothing
      {S(), true, false, {c1, c2, c3}},  // any relation with weeks
      {S(), false, true, {c1, c2, c3}},  // all
      {S::Intervalle(40, 50), false, false, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Domaine.ToString());
    EXPECT_EQ(CoursVus(false, k.Domaine, k.Toutes, k.Tous), k.Attendus);
  }
  // A multiple room's consecutive relations with one course count once, unless kept separate.
  Courante(m);
  EXPECT_EQ(CoursVus(false, DomaineAnneeComplete, false, false), (V{c1}));
  EXPECT_EQ(CoursVus(true, DomaineAnneeComplete, false, false), (V{c1, c1, c1}));
  EXPECT_EQ(CoursVus(true, S::Intervalle(4, 5), false, false), (V{c1}));
  // The room and the rooms whose multiple room it is.
  V vus;
  EXPECT_FALSE(PourChaqueCoursDeSalleEtSallesRattachees(
      [&](TBaseXiZK& B, void*) {
        vus.push_back(B.XiRessource->Curseur()->NumeroCourant());
        return false;
      },
      nullptr, false, DomaineAnneeComplete, false, false));
  EXPECT_EQ(vus, (V{a, m}));
  EXPECT_EQ(p.Base->XiRessource->Curseur()->NumeroCourant(), m);
}

TEST_F(Parcours, PremiereReponseVraieEtCurseursRemis) {
  Courante(prof);
  p.Base->XiCours->Curseur()->Acceder(c2);
  const TPositions avant(*p.Base);
  int32_t appels = 0;
  EXPECT_TRUE(PourChaqueCoursDeRessource(
      [&](TBaseXiZK& B, void*) {
        ++appels;
        EXPECT_EQ(B.XiCours->Curseur()->NumeroCourant(), c1);
        EXPECT_EQ(B.XiRelationCours->Curseur()->Contenu.NumeroCours, c1);
        return true;
      },
      nullptr, false, DomaineAnneeComplete, false, false));
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(TPositions(*p.Base) == avant);

  // A callback that raises after moving every cursor.
  const auto lever = [](TBaseXiZK& B, void*) -> bool {
    B.XiRessource->Curseur()->Acceder(1);
    B.XiCours->Curseur()->Acceder(1);
    B.XiRelationCours->Curseur()->Acceder(1);
    B.XiRelationRessources->Curseur()->Acceder(1);
    throw std::runtime_error("rappel");
  };
  EXPECT_THROW(PourChaqueCoursDeRessource(lever, nullptr, false, DomaineAnneeComplete, false, false),
               std::runtime_error);
  EXPECT_TRUE(TPositions(*p.Base) == avant);
  p.Base->XiCours->Curseur()->Acceder(c1);
  const TPositions surC1(*p.Base);
  EXPECT_THROW(PourChaqueRessourceDuCoursCourant(lever, nullptr, false, DomaineAnneeComplete, false),
               std::runtime_error);
  EXPECT_TRUE(TPositions(*p.Base) == surC1);
  Courante(m);
  const TPositions surM(*p.Base);
  EXPECT_THROW(PourChaqueSalleLieeASalleCourante(lever, nullptr), std::runtime_error);
  EXPECT_TRUE(TPositions(*p.Base) == surM);
}

// A callback that deletes rows still to come: they are not visited, and nothing read before is trusted blindly.
TEST_F(Parcours, LignesSupprimeesPendantLeParcours) {
  Courante(prof);
  const uint32_t relationC2 = p.Base->XiRelationCours->RelationUnique(prof, c2);
  V vus;
  PourChaqueCoursDeRessource(
      [&](TBaseXiZK& B, void*) {
        vus.push_back(B.XiCours->Curseur()->NumeroCourant());
        if (vus.size() == 1) B.XiRelationCours->SupprimerArticleLocal(relationC2);
        return false;
      },
      nullptr, false, S(), false, true);
  EXPECT_EQ(vus, (V{c1, c3}));
  p.Base->XiCours->Curseur()->Acceder(c1);
  vus.clear();
  PourChaqueRessourceDuCoursCourant(
      [&](TBaseXiZK& B, void*) {
        vus.push_back(B.XiRessource->Curseur()->NumeroCourant());
        for (uint32_t n : B.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(m, c1))
          B.XiRelationCours->SupprimerArticleLocal(n);
        return false;
      },
      nullptr, true, DomaineAnneeComplete, false);
  EXPECT_EQ(vus, (V{prof, classe.Classe}));
}

TEST_F(Parcours, RessourcesDuCoursCourant) {
  p.Base->XiCours->Curseur()->Acceder(c1);
  auto ressources = [&](bool AToutesRelations, const S& ADomaine, bool ATous) {
    V vus;
    PourChaqueRessourceDuCoursCourant(
        [&](TBaseXiZK& B, void*) {
          EXPECT_EQ(B.XiRelationCours->Curseur()->Contenu.NumeroRessource, B.XiRessource->Curseur()->NumeroCourant());
          vus.push_back(B.XiRessource->Curseur()->NumeroCourant());
          return false;
        },
        nullptr, AToutesRelations, ADomaine, ATous);
    return vus;
  };
  EXPECT_EQ(ressources(false, DomaineAnneeComplete, false), (V{prof, classe.Classe, m}));
  EXPECT_EQ(ressources(true, DomaineAnneeComplete, false), (V{prof, classe.Classe, m, m, m}));
  EXPECT_EQ(ressources(false, S::Intervalle(11, 20), false), (V{classe.Classe}));
  EXPECT_EQ(ressources(false, S(), true), (V{prof, classe.Classe, m}));

  // Of a genre: a multiple room once, through the last of its relations that meet the weeks.
  V relations;
  PourChaqueRessourceDeGenreDuCoursCourant(Salle, nullptr, false, S::Intervalle(1, 5), [&](TBaseXiZK& B, void*) {
    relations.push_back(B.XiRelationCours->Curseur()->NumeroCourant());
    return false;
  });
  EXPECT_EQ(relations, (V{rm2}));
  relations.clear();
  PourChaqueRessourceDeGenreDuCoursCourant(Salle, nullptr, true, S(), [&](TBaseXiZK& B, void*) {
    relations.push_back(B.XiRelationCours->Curseur()->NumeroCourant());
    return false;
  });
  EXPECT_EQ(relations, (V{rm3}));
  EXPECT_EQ(NombreRessourcesDeCours(c1), 5);
  EXPECT_EQ(NombreRessourcesDeCours(9999), 0);
}

TEST_F(Parcours, SallesEtContenants) {
  TypeEnsembleCardinal ensemble;
  Courante(m);
  PourChaqueSalleLieeASalleCourante(AjouterRessourceCourante, &ensemble);
  EXPECT_EQ(ensemble.GetItems({}), (V{a, b}));
  ensemble = {};
  Courante(a);
  PourChaqueRessourceContenant(Salle, &ensemble, AjouterRessourceCourante);
  EXPECT_EQ(ensemble.GetItems({}), (V{m}));
  ensemble = {};
  Courante(classe.Partie1);
  PourChaqueRessourceContenant(TypeGenreRessource::Classe, &ensemble, AjouterRessourceCourante);
  EXPECT_EQ(ensemble.GetItems({}), (V{classe.Classe}));
  EXPECT_EQ(p.Base->XiRessource->Curseur()->NumeroCourant(), classe.Partie1);
  EXPECT_TRUE(ChercherPremiereRessourceDeGenre(Salle));
  EXPECT_EQ(p.Base->XiRessource->Curseur()->NumeroCourant(), a);
  EXPECT_FALSE(ChercherPremiereRessourceDeGenre(Option));
}

TEST_F(Parcours, ListeCoursDeRessource) {
  EXPECT_EQ(ListeCoursDeRessource(prof, false, true, false, 0, false, S(), false), (V{c1, c2, c3}));
  EXPECT_EQ(ListeCoursDeRessource(prof, false, true, false, 0, true, S(), false), (V{c1, c3}));  // placed
  EXPECT_TRUE(ListeCoursDeRessource(9999, false, true, false, 0, false, S(), false).empty());
  // A student in the part until week 4: only the weeks he attends count.
  const uint32_t eleve = p.P.Eleve("E");
  p.P.Sejour(eleve, classe.Partie1, {}, D::Date(4, 5));
  const uint32_t c4 = p.P.Cours(APoser, 110, 2, S::Intervalle(1, 10));
  const uint32_t c5 = p.P.Cours(APoser, 110, 2, S::Intervalle(6, 10));
  p.P.Affecter(c4, classe.Partie1, S::Intervalle(1, 10));
  p.P.Affecter(c5, classe.Partie1, S::Intervalle(6, 10));
  EXPECT_EQ(ListeCoursDeRessource(classe.Partie1, false, false, false, 0, false, DomaineAnneeComplete, false),
            (V{c4, c5}));
  EXPECT_EQ(ListeCoursDeRessource(classe.Partie1, false, false, true, eleve, false, DomaineAnneeComplete, false),
            (V{c4}));
}

TEST_F(Parcours, PresenceDesRessources) {
  TGestionnaireInvocateursMultiples appli;
  CreerObjetsBaseServie(nullptr, *p.Base, &appli);
  const uint32_t groupe = p.P.Ressource(Groupe, "G");
  const D::TClasse autre = p.Classe("K");
  p.P.Lien(groupe, classe.Classe);
  p.P.Lien(groupe, autre.Partie2);
  auto presence = [](uint32_t R, uint32_t ARelations) { return IntervallesPresenceRessource(R, ARelations); };
  auto trie = [](V v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(presence(prof, RelationsCousinages), (V{prof}));
  EXPECT_EQ(presence(classe.Classe, RelationsCousinages), trie({classe.Classe, classe.Partie1, classe.Partie2}));
  EXPECT_EQ(presence(classe.Partie1, RelationsCousinages), trie({classe.Partie1, classe.Classe}));
  EXPECT_EQ(presence(m, RelationsCousinages), trie({m, a, b}));
  EXPECT_EQ(presence(a, RelationsCousinages), (V{a}));
  EXPECT_EQ(presence(a, RelationsSallesDeSalle), trie({a, b}));  // a is the first member of (a, b) only
  EXPECT_EQ(presence(m, RelationsSallesDeSalle), (V{m}));
  EXPECT_EQ(presence(groupe, RelationsCousinages),
            trie({groupe, classe.Classe, classe.Partie1, classe.Partie2, autre.Partie2, autre.Classe}));
  EXPECT_EQ(presence(groupe, RelationsLiensDansDiplome), (V{groupe}));
  EXPECT_TRUE(presence(9999, RelationsCousinages).empty());
  const TypeListeCardinalArrayOfInterval liste = CalculerIntervallesRessourceSurDomaine(
      classe.Partie1, RelationsCousinages, {p.Base->ParametresTemps->GetIntervalleAnnee()});
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.Items()[0].Numero, classe.Partie1);
  EXPECT_EQ(liste.Items()[1].Numero, classe.Classe);
}

TEST_F(Parcours, NombresDeRelationsDeGenre) {
  auto marquer = [&](uint32_t R1, uint32_t R2, bool AVisible, bool AExtrait) {
    const uint32_t n = p.Base->XiRelationRessources->TrouverRelation(R1, R2);
    TypeRelationRessources r = *p.Base->XiRelationRessources->Contenu(n);
    r.EstVisualisable = AVisible;
    r.EstExtrait = AExtrait;
    p.Base->XiRelationRessources->ModifierArticle(n, r);
  };
  marquer(classe.Classe, classe.Partie1, true, true);
  marquer(classe.Classe, classe.Partie2, true, false);
  marquer(m, a, true, true);
  marquer(m, b, false, true);
  marquer(a, b, false, false);
  EXPECT_EQ(NombreRelationsRessourcesDeGenre(Salle, 0, false), 3);
  EXPECT_EQ(NombreRelationsRessourcesDeGenre(TD, 1, true), 1);
  EXPECT_EQ(NombreRelationsRessourcesDeGenre(TD, 1, false), 1);
  EXPECT_EQ(NombreRelationsRessourcesDeGenre(Salle, 1, true), 1);
  EXPECT_EQ(NombreRelationsRessourcesDeGenre(Salle, 2, true), 1);  // the class's extracted part only
  EXPECT_EQ(NombreRelationsRessourcesDeGenre(Salle, 3, true), 0);
}

// Two parts of different classes linked by a student from week 3 to week 6.
TEST_F(Parcours, CoursPartageUneRessource) {
  p.Base->ParametresConfiguration->SetLienSelonElevesAutresClasses(true);
  TGestionnaireInvocateursMultiples appli;
  CreerObjetsBaseServie(nullptr, *p.Base, &appli);
  const D::TClasse x = p.Classe("X", true);
  const D::TClasse y = p.Classe("Y", true);
  const uint32_t eleve = p.P.Eleve("E");
  p.P.Sejour(eleve, x.Partie1, D::Date(3, 1), D::Date(6, 5));
  p.P.Sejour(eleve, y.Partie1, D::Date(3, 1), D::Date(6, 5));
  const uint32_t cours = p.P.Cours(Pose, 3, 2, S::Intervalle(1, 10));
  p.P.Affecter(cours, x.Partie1, S::Intervalle(1, 10));
  p.P.Affecter(cours, prof, S::Intervalle(1, 10));
  const auto partage = [&](uint32_t R2, const V& ARessources, const S& ADomaine) {
    return CoursPartageUneRessource(TypeCoursPartage::Cours, cours, R2, ARessources, ADomaine);
  };
  EXPECT_FALSE(partage(y.Partie1, {x.Partie1}, S::Intervalle(1, 2)));  // linked, outside the link's weeks
  EXPECT_TRUE(partage(y.Partie1, {x.Partie1}, S::Intervalle(1, 4)));
  EXPECT_TRUE(partage(y.Partie2, {x.Partie1}, S::Intervalle(1, 2)));  // not linked
  EXPECT_TRUE(partage(y.Partie1, {prof}, S::Intervalle(1, 2)));       // a teacher
  EXPECT_FALSE(partage(y.Partie1, {x.Partie1, prof}, S::Intervalle(11, 20)));
  EXPECT_FALSE(partage(y.Partie1, {y.Partie2}, S::Intervalle(1, 10)));  // not a resource of the course
}

// The generated planning, built once for the suite, with its caches.
class ParcoursPlanningGenere : public ::testing::Test {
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
  static inline std::unique_ptr<TBaseXiZK> Base;
  static inline std::unique_ptr<TGestionnaireInvocateursMultiples> Appli;
};

TEST_F(ParcoursPlanningGenere, PresenceEtCoursEgauxAUnParcoursSimple) {
  TBaseXiZK& B = *Base;
  TBaseEnCours enCours(B);
  TCacheLiens& liens = *CacheLiensDeBase(B);
  // Plain scans of the structure tables.
  std::vector<std::pair<uint32_t, uint32_t>> paires;  // resource-resource relations
  for (uint32_t n : *B.XiRelationRessources) {
    const TypeRelationRessources& r = *B.XiRelationRessources->Contenu(n);
    if (r.NumeroRessource1 != r.NumeroRessource2) paires.emplace_back(r.NumeroRessource1, r.NumeroRessource2);
  }
  auto seconds = [&](uint32_t R) {
    V v;
    for (auto [r1, r2] : paires)
      if (r1 == R) v.push_back(r2);
    return v;
  };
  auto parties = [&](uint32_t AClasse) {
    V v;
    for (uint32_t n : *B.XiRelationRessourcePartition) {
      const TypeRelationRessourcePartition& rp = *B.XiRelationRessourcePartition->Contenu(n);
      if (B.XiPartition->Contenu(rp.NumeroPartition)->NumeroClasse == AClasse) v.push_back(rp.NumeroRessource);
    }
    return v;
  };
  auto classeDePartie = [&](uint32_t APartie) -> uint32_t {
    for (uint32_t n : *B.XiRelationRessourcePartition) {
      const TypeRelationRessourcePartition& rp = *B.XiRelationRessourcePartition->Contenu(n);
      if (rp.NumeroRessource == APartie) return B.XiPartition->Contenu(rp.NumeroPartition)->NumeroClasse;
    }
    return 0;
  };
  auto mere = [&](uint32_t R) -> uint32_t {
    switch (B.XiRessource->GetGenre(R)) {
      case TD:
      case Option:
        return classeDePartie(R);
      case Salle:
        for (auto [r1, r2] : paires)
          if (r2 == R && B.XiRessource->GetGenre(r1) == Salle) return r1;
        return R;
      default:
        return R;
    }
  };
  int32_t avecLiens = 0;
  auto liees = [&](uint32_t R, bool ADans) {
    V v = liens.ListeRessourcesLieesDeRessourceNumero(R, ADans, !ADans);
    avecLiens += !v.empty();
    return v;
  };

  int32_t verifiees = 0;
  for (uint32_t R : *B.XiRessource) {
    const TypeRessource& r = *B.XiRessource->Contenu(R);
    std::set<uint32_t> attendu{R};
    auto ajouter = [&](const V& v) { attendu.insert(v.begin(), v.end()); };
    switch (r.Genre) {
      case Groupe:
        for (uint32_t composante : seconds(R)) {
          attendu.insert(composante);
          if (B.XiRessource->GetGenre(composante) == TypeGenreRessource::Classe) {
            ajouter(parties(composante));
          } else {
            if (const uint32_t m = mere(composante)) attendu.insert(m);
            ajouter(liees(composante, false));
          }
          ajouter(liees(composante, true));
        }
        break;
      case TypeGenreRessource::Classe:
        ajouter(parties(R));
        ajouter(liees(R, true));
        break;
      case Salle:
        if (r.NombreSalles > 1) ajouter(seconds(R));
        break;
      case TD:
      case Option:
        if (const uint32_t m = mere(R)) attendu.insert(m);
        ajouter(liees(R, false));
        ajouter(liees(R, true));
        break;
      default:
        break;
    }
    ASSERT_EQ(IntervallesPresenceRessource(R, RelationsCousinages), V(attendu.begin(), attendu.end())) << R;

    // The courses of the resource: every relation once when kept separate, every course once when merged.
    V scan;
    for (uint32_t n : *B.XiRelationCours) {
      const TypeRelationCours& rc = *B.XiRelationCours->Contenu(n);
      if (rc.NumeroRessource == R && B.XiCours->ArticleExiste(rc.NumeroCours)) scan.push_back(rc.NumeroCours);
    }
    std::sort(scan.begin(), scan.end());
    ASSERT_TRUE(B.XiRessource->Curseur()->Acceder(R));
    V separes;
    std::set<uint32_t> fusionnes;
    PourChaqueCoursDeRessource(
        [&](TBaseXiZK& AB, void*) {
          separes.push_back(AB.XiCours->Curseur()->NumeroCourant());
          return false;
        },
        nullptr, true, TypeDomaine(), false, true);
    PourChaqueCoursDeRessource(
        [&](TBaseXiZK& AB, void*) {
          EXPECT_TRUE(fusionnes.insert(AB.XiCours->Curseur()->NumeroCourant()).second || r.NombreSalles <= 1);
          return false;
        },
        nullptr, false, TypeDomaine(), false, true);
    std::sort(separes.begin(), separes.end());
    ASSERT_EQ(separes, scan) << R;
    const std::set<uint32_t> distincts(scan.begin(), scan.end());
    ASSERT_EQ(fusionnes, distincts) << R;
    ++verifiees;
  }
  EXPECT_EQ(verifiees, 712);  // every resource
  EXPECT_GT(avecLiens, 0);
}

}  // namespace
}  // namespace korvo::tests
