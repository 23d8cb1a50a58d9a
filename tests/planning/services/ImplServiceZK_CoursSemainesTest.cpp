// The changes of the weeks of courses: a course deleted when it keeps no week, weeks added and removed with its
// relations, a placed course re-placed on its new weeks except blocked and holiday weeks, a fixed course made
// cumulative for a larger count, refusals, and the family invariants over random changes of a generated planning.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CoursEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/services/ImplServiceZK_CoursExistence.h"
#include "planning/services/ResultatBase.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

struct TSemainesEssai : TCoursEssai {
  TRef<IResultat> Modifier(const std::vector<uint32_t>& ACours, const TypeParamModifExistenceCours& P) {
    Dest.clear();
    Supprimes = -1;
    return Resultat(
        [&] { return Service->ModifierDomainesTableau(ACours, P, false, 0, Dest, Supprimes, OOT_ContinuerSiErreur); });
  }
  std::vector<uint32_t> Dest;
  int32_t Supprimes = -1;
};

TEST(SemainesCours, ToutesLesSemainesEnleveesSupprimentLeCours) {
  TSemainesEssai e;
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  EXPECT_EQ(e.Modifier({n}, Requete([](auto& P) { P.DCAEnlever = S::Intervalle(1, 20); })).get(), nullptr);
  EXPECT_FALSE(e.Xi->XiCours->ArticleExiste(n));
  EXPECT_EQ(e.Supprimes, 1);
  EXPECT_TRUE(e.Dest.empty());
}

TEST(SemainesCours, SemainesAjouteesEtEnleveesAvecLesRelations) {
  TSemainesEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P"), salle = e.Ressource(Salle, "S");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {prof, salle}, {S::Intervalle(1, 10), S::Intervalle(1, 3)});
  EXPECT_EQ(e.Modifier({n}, Requete([](auto& P) {
                         P.DCAAjouter = S::Intervalle(11, 12);
                         P.DCAEnlever = S::Intervalle(1, 2);
                       }))
                .get(),
            nullptr);
  EXPECT_EQ(e.Dest, (std::vector<uint32_t>{n}));
  EXPECT_EQ(e.Supprimes, 0);
  const TypeCours& c = e.Lire(n);
  EXPECT_EQ(c.DomaineCours, S::Intervalle(3, 12));
  EXPECT_EQ(c.DomainePotentiel, S::Intervalle(3, 12));
  EXPECT_EQ(c.NombreSemaines, 10);
  EXPECT_EQ(e.Relations(n),
            (std::vector<std::pair<uint32_t, std::string>>{
                {prof, S::Intervalle(3, 12).ToString()}, {salle, (S::Semaine(3) + S::Intervalle(11, 12)).ToString()}}));
  // Moved weeks go to the relations that held removed weeks.
  EXPECT_EQ(e.Modifier({n}, Requete([](auto& P) {
                         P.DCAAjouter = S::Intervalle(13, 13);
                         P.DCAEnlever = S::Intervalle(3, 3);
                         P.DeplacementDomaineAEnleverVersDomaineAJouter = true;
                       }))
                .get(),
            nullptr);
  EXPECT_EQ(e.Lire(n).DomaineCours, S::Intervalle(4, 13));
}

TEST(SemainesCours, RefusEtChangementsSansEffet) {
  struct TCas {
    const char* Nom;
    std::function<void(TypeParamModifExistenceCours&)> Requete;
    const char* Texte;
  };
  const TCas cas[] = {
      {"semaines deja tenues", [](auto& P) { P.DCAAjouter = S::Intervalle(1, 3); },
       "Erreur sur traitement comptabilisée dans les Echecs"},
      {"semaines que le cours n'a pas", [](auto& P) { P.DCAEnlever = S::Intervalle(20, 22); },
       "Erreur sur traitement comptabilisée dans les Echecs"},
      {"semaines potentielles d'un cours fixe", [](auto& P) { P.DPAAjouter = S::Intervalle(20, 22); },
       "Erreur sur traitement comptabilisée dans les Echecs"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TSemainesEssai e;
    const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
    const uint64_t avant = e.Empreinte();
    const auto [echecs, textes] = Echecs(e.Modifier({n}, Requete(c.Requete)));
    EXPECT_EQ(echecs, (std::vector<uint32_t>{n}));
    EXPECT_EQ(textes, (std::vector<std::string>{c.Texte}));
    EXPECT_EQ(e.Empreinte(), avant);
  }
}

// Weeks beyond the year, or a count above 999: refused before anything, the base as it was.
TEST(SemainesCours, RequeteHorsLimitesRefusee) {
  TSemainesEssai e;
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  const uint64_t avant = e.Empreinte();
  const TypeDomaine horsAnnee = TypeDomaine::DepuisValeur(~MasqueSemainesValides);
  for (const auto& P :
       {Requete([&](auto& P) { P.DCAAjouter = horsAnnee; }), Requete([](auto& P) { P.NouvNbSeances = 1000; })}) {
    std::vector<uint32_t> dest;
    int32_t supprimes = 0;
    EXPECT_EQ(e.Refus([&] {
      std::ignore = e.Service->ModifierDomainesTableau({n}, P, false, 0, dest, supprimes, OOT_ContinuerSiErreur);
    }),
              "TResultatBaseModificationImpossible");
    EXPECT_EQ(e.Empreinte(), avant);
  }
}

TEST(SemainesCours, PlusDeSeancesQuUnCoursFixeLeRendCumulable) {
  TSemainesEssai e;
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  EXPECT_EQ(e.Modifier({n}, Requete([](auto& P) { P.NouvNbSeances = 12; })).get(), nullptr);
  ASSERT_EQ(e.Dest, (std::vector<uint32_t>{n}));
  EXPECT_TRUE(e.Lire(n).CoursMobile);
  EXPECT_EQ(e.Lire(n).Fractionnement, Superposable);
  EXPECT_EQ(e.Lire(n).NombreSemaines, 12);
  EXPECT_EQ(e.Lire(n).DomainePotentiel, S::Intervalle(1, 10));
}

TEST(SemainesCours, MoinsDeSeancesQuUnCoursFixeLeRendMobile) {
  TSemainesEssai e;
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  EXPECT_EQ(e.Modifier({n}, Requete([](auto& P) { P.NouvNbSeances = 4; })).get(), nullptr);
  EXPECT_TRUE(e.Lire(n).CoursMobile);
  EXPECT_EQ(e.Lire(n).NombreSemaines, 4);
  EXPECT_EQ(e.Lire(n).DomainePotentiel, S::Intervalle(1, 10));
}

// Weeks added to a placed course are placed at its place, except a week where the place is blocked for it (its
// teacher is taken by a locked course) and a week with a public holiday at that place.
TEST(SemainesCours, SemainesAjouteesAUnCoursPlace) {
  TSemainesEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)});
  const uint32_t gene = e.Cours(S::Intervalle(12, 12), {prof}, {S::Intervalle(12, 12)});
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore = PoserCours(n, Pose, 0, S::Intervalle(1, 10), 0, false, DomaineAnneeComplete, false, true);
    std::ignore = PoserCours(gene, Impose, 0, S::Intervalle(12, 12), 0, false, DomaineAnneeComplete, false, true);
    const TDateTime semaine13 = e.Xi->ParametresTemps->GetPremiereDate() + 7.0 * 12;
    e.Xi->XiJourFerie->CreerArticle(TypeJourFerie{0, semaine13, semaine13});
  });
  ASSERT_EQ(e.Lire(n).Etat, Pose);
  EXPECT_EQ(e.Modifier({n}, Requete([](auto& P) {
                         P.DCAAjouter = S::Intervalle(11, 13);
                         P.PlaceFutur = -1;
                       }))
                .get(),
            nullptr);
  ASSERT_EQ(e.Dest.size(), 1u);
  const TypeCours& place = e.Lire(e.Dest[0]);
  EXPECT_EQ(place.Etat, Pose);
  EXPECT_EQ(place.Place, 0);
  EXPECT_EQ(place.DomaineCours, S::Intervalle(1, 11));
  // Weeks 12 and 13 stay with the course, not placed.
  TypeDomaine toutes;
  for (uint32_t c : e.Xi->XiCours->Numeros().Items())
    if (c != gene && e.Lire(c).ParenteCours != CoursPere) toutes = toutes + e.Lire(c).DomaineCours;
  EXPECT_EQ(toutes, S::Intervalle(1, 13));
}

// Weeks given to a placed course's multiple room of two rooms: not the weeks on which both its rooms are already
// taken at the course's place, whether by one course on each room or by one course on the multiple room and one on
// a room; a week with one room left is given. A course not placed gets every week.
TEST(SemainesCours, SalleMultiplePleineNonAjoutee) {
  TSemainesEssai e;
  const uint32_t m = e.Ressource(Salle, "M", 2), s1 = e.Ressource(Salle, "M1"), s2 = e.Ressource(Salle, "M2");
  AppelEnTransaction(*e.Xi, [&] {
    for (uint32_t s : {s1, s2}) std::ignore = e.Constructeur->Lien(m, s);
  });
  // Week 6: both rooms taken; week 7: the multiple room and one room; week 8: one room.
  for (const auto& [salle, semaines] :
       {std::pair{s1, S::Intervalle(6, 8)}, std::pair{s2, S::Semaine(6)}, std::pair{m, S::Semaine(7)}})
    e.Ecrire(e.Cours(semaines, {salle}, {semaines}), Placer);
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {m}, {S::Intervalle(1, 5)});
  const uint32_t relation = e.Xi->XiRelationCours->ChercherParNumeroCours(n).front();
  const auto ajouter = [&] {
    AppelEnTransaction(*e.Xi, [&] { e.Service->ModifierDomaineRelation(relation, S::Intervalle(6, 10), {}); });
    return e.Xi->XiRelationCours->Contenu(relation)->DomaineRelation;
  };
  EXPECT_EQ(ajouter(), S::Intervalle(1, 10)) << "non place";
  AppelEnTransaction(*e.Xi, [&] { e.Service->ModifierDomaineRelation(relation, {}, S::Intervalle(6, 10)); });
  e.Ecrire(n, Placer);
  EXPECT_EQ(ajouter(), S::Intervalle(1, 5) + S::Intervalle(8, 10));
}

// A generated planning served by the course service, its user holding every right.
struct TPlanningGenere {
  explicit TPlanningGenere(uint64_t AGraine) {
    TProfilPlanning profil = TProfilPlanning::Echelle(300);
    profil.Graine = AGraine;
    GenererPlanning(*Xi, profil);
  }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>())};
};

struct TGenereEssai : TRequetesAvantBaseCours, TPlanningGenere, TVoisinsCoursEssai {
  explicit TGenereEssai(uint64_t AGraine) : TPlanningGenere(AGraine), TVoisinsCoursEssai(*Xi) {
    TSetupBaseXi::SetListeProxies(Xi.get(), &Liste);
    Inscrire(Liste);
    Service = TServiceInvocable::CreerService<TServiceCours>(&Liste, nullptr, Xi.get());
  }
  ~TGenereEssai() {
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste.Vider();
  }
  // The first broken invariant of the course, empty when none.
  std::string Invariant(uint32_t n) const {
    TBaseXiZK& b = *Xi;
    const TypeCours& c = *b.XiCours->Contenu(n);
    const std::string nom = "cours " + std::to_string(n) + ": ";
    if (!c.CoursMobile && c.ParenteCours != CoursPere) {
      if (c.DomaineCours != c.DomainePotentiel) return nom + "fixe, semaines et potentielles differentes";
      if (c.DomaineCours.NombreSemaines() != c.NombreSemaines) return nom + "fixe, nombre de semaines";
      for (uint32_t r : b.XiRelationCours->ChercherParNumeroCours(n))
        if (!(b.XiRelationCours->Contenu(r)->DomaineRelation <= c.DomaineCours)) return nom + "relation hors semaines";
    }
    // A mobile course takes actual weeks only once placed.
    if (c.CoursMobile && c.ParenteCours != CoursPere && !EtatPlace(c.Etat) && !c.DomaineCours.EstVide())
      return nom + "mobile non place avec des semaines";
    if (c.ParenteCours == CoursFils) {
      const uint32_t pere = b.XiRelationParenteCours->GetCoursPere(n);
      if (pere == 0 || !b.XiCours->ArticleExiste(pere)) return nom + "fils sans pere";
      if (!(c.DomainePotentiel <= b.XiCours->Contenu(pere)->DomainePotentiel)) return nom + "hors du pere";
    }
    if (c.ParenteCours == CoursPere) {
      TypeDomaine dc, dp;
      int32_t somme = 0;
      for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(n)) {
        const TypeCours& x = *b.XiCours->Contenu(f);
        dc = dc + x.DomaineCours;
        dp = dp + x.DomainePotentiel;
        somme += x.NombreSemaines;
      }
      if (dc != c.DomaineCours || dp != c.DomainePotentiel || somme != c.NombreSemaines)
        return nom + "pere different de ses fils";
    }
    return {};
  }
  // The first broken invariant among the courses that kept them all in the generated planning.
  std::string Invariants() const {
    for (uint32_t n : Xi->XiCours->Numeros().Items())
      if (!Exclus.contains(n))
        if (std::string e = Invariant(n); !e.empty()) return e;
    return {};
  }
  // The courses the generator left outside the invariants, set aside.
  void Exclure() {
    for (uint32_t n : Xi->XiCours->Numeros().Items())
      if (!Invariant(n).empty()) Exclus.insert(n);
  }
  TBaseTransMemoireEssai Trans{Xi.get()};  // the generated base's transactions, in memory
  TBaseEnCours EnCours{*Xi};
  TListeProxiesServicesInvocables Liste;
  std::set<uint32_t> Exclus;
  TRef<TServiceCours> Service;
};

S SemainesAuHasard(std::mt19937& g) {
  const int32_t premiere = 1 + static_cast<int32_t>(g() % 40);
  return S::Intervalle(premiere, std::min(premiere + static_cast<int32_t>(g() % 4), 52));
}

// Random week changes keep every family sound, and a change made evaluates to no change the second time.
TEST(SemainesCours, ProprieteSurUnPlanningGenere) {
  for (uint64_t graine : {11u, 12u}) {
    SCOPED_TRACE(graine);
    TGenereEssai e(graine);
    e.Exclure();
    EXPECT_LT(e.Exclus.size(), e.Xi->XiCours->Numeros().Items().size() / 10);
    std::mt19937 g(static_cast<uint32_t>(graine));
    const std::vector<uint32_t> cours = e.Xi->XiCours->Numeros().Items();
    int32_t appliques = 0;
    for (int i = 0; i < 150; ++i) {
      const uint32_t n = cours[g() % cours.size()];
      if (!e.Xi->XiCours->ArticleExiste(n) || e.Exclus.contains(n)) continue;
      const TypeParamModifExistenceCours P = Requete([&](auto& P) {
        switch (g() % 5) {
          case 0:
            P.DCAAjouter = SemainesAuHasard(g);
            break;
          case 1:
            P.DCAEnlever = SemainesAuHasard(g);
            break;
          case 2:
            P.DPAAjouter = SemainesAuHasard(g);
            break;
          case 3:
            P.DPAEnlever = SemainesAuHasard(g);
            break;
          default:
            P.NouvNbSeances = 1 + static_cast<int32_t>(g() % 12);
            break;
        }
      });
      std::vector<uint32_t> dest;
      int32_t supprimes = 0;
      TRef<IResultat> r;
      AppelEnTransaction(*e.Xi, [&] {
        r = e.Service->ModifierDomainesTableau({n}, P, false, 0, dest, supprimes, OOT_ContinuerSiErreur);
      });
      ASSERT_EQ(e.Invariants(), "") << "appel " << i;
      if (r || dest.size() != 1) continue;
      ++appliques;
      // Once made, the same change changes nothing.
      const TypeCours& c = *e.Xi->XiCours->Contenu(dest[0]);
      if (c.ParenteCours != CoursSimple || EtatPlace(c.Etat)) continue;
      TypeParamModifExistenceCours encore = P;
      e.Xi->XiCours->Curseur()->Acceder(dest[0]);
      EXPECT_EQ(EvaluerModifExistenceCours(*e.Xi, encore, true), EME_Inchange) << "appel " << i;
    }
    EXPECT_GT(appliques, 10);
  }
}

}  // namespace
}  // namespace korvo::tests
