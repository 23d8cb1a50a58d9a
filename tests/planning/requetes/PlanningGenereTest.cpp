// The generated planning of the evaluation profile: the same seed gives the same tables, no two placed courses
// clash, and the course and student queries answer what a plain scan of the records answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <unordered_map>
#include <vector>

#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesRessourcesCours.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/requetes/RequetesSites.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"
#include "tables/IndexComparaison.h"

namespace korvo::tests {
namespace {

std::unique_ptr<TBaseXiZK> NouvelleBase() {
  return TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
}

template <class X, class F>
void PourChaqueArticle(X* ATable, F&& AFaire) {
  auto parcours = ATable->ParcourirTout();
  uint32_t n;
  while (parcours.Suivant(n)) AFaire(n, parcours.Article->Contenu);
}

class PlanningGenere : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Base = NouvelleBase().release();
    Statistiques = GenererPlanning(*Base, TProfilPlanning::Evaluation());
    std::cout << "Planning d'évaluation : " << Statistiques.Texte() << "\n";
  }
  static void TearDownTestSuite() {
    delete Base;
    Base = nullptr;
  }
  static TRequetesZK& R() { return *RequetesZK(*Base); }
  static inline TBaseXiZK* Base = nullptr;
  static inline TStatistiquesPlanning Statistiques;
};

TEST_F(PlanningGenere, UneGraineDonneToujoursLesMemesTables) {
  const uint64_t empreinte = EmpreintePlanning(*Base);
  auto meme = NouvelleBase();
  GenererPlanning(*meme, TProfilPlanning::Evaluation());
  EXPECT_EQ(EmpreintePlanning(*meme), empreinte);
  TProfilPlanning autre = TProfilPlanning::Evaluation();
  ++autre.Graine;
  auto differente = NouvelleBase();
  GenererPlanning(*differente, autre);
  EXPECT_NE(EmpreintePlanning(*differente), empreinte);
}

TEST_F(PlanningGenere, LeProfilDEvaluation) {
  const TStatistiquesPlanning& s = Statistiques;
  EXPECT_EQ(s.Professeurs, 300);
  EXPECT_EQ(s.Salles, 200);
  EXPECT_EQ(s.SallesMultiples, 10);
  EXPECT_EQ(s.Eleves, 1000);
  EXPECT_EQ(s.Classes, 40);
  EXPECT_EQ(s.Parties, 160);
  EXPECT_EQ(s.Groupes, 12);
  EXPECT_EQ(s.Cours, 2000);
  EXPECT_EQ(s.Entrants + s.Sortants, 50);
  EXPECT_EQ(s.CoursPlaces + s.CoursNonPlaces, s.CoursSimples + s.CoursFils);
  // More hours than a week holds are asked of the classes: what does not fit stays unplaced.
  EXPECT_GT(s.CoursPlaces, 0);
  EXPECT_GT(s.CoursNonPlaces, 0);
  EXPECT_GT(s.CoursQuinzaine, 0);
  EXPECT_GT(s.CoursMobiles, 0);
  EXPECT_EQ(Base->ParametresTemps->GetDomaine().NombreSemaines(), 36);
  EXPECT_EQ(Base->ParametresTemps->NombrePlacesSemaine(), 110);
}

TEST_F(PlanningGenere, ChaqueCoursCompteSesSemaines) {
  // Courses are made on all their potential weeks (a parent on its children's union), but a mobile course that
  // could not be placed has no actual weeks: it still counts the weeks it asks for.
  int32_t ecarts = 0, mobilesNonPlaces = 0;
  PourChaqueArticle(Base->XiCours, [&](uint32_t n, const TypeCours& c) {
    const bool sansSemaines = c.CoursMobile && !Base->XiCours->EstPlace(n) && c.ParenteCours != CoursPere;
    mobilesNonPlaces += sansSemaines;
    ecarts += c.NombreSemaines != c.DomainePotentiel.NombreSemaines() ||
              c.DomaineCours != (sansSemaines ? TypeDomaine() : c.DomainePotentiel);
  });
  EXPECT_EQ(ecarts, 0);
  EXPECT_GT(mobilesNonPlaces, 0);
}

TEST_F(PlanningGenere, AucunConflitEntreCoursPlaces) {
  // (resource, week, place) -> course; a class also meets its parts.
  std::unordered_map<uint64_t, uint32_t> occupe;
  int32_t conflits = 0;
  const auto cle = [](uint32_t r, int32_t w, int32_t p) {
    return (static_cast<uint64_t>(r) << 24) | (static_cast<uint64_t>(w) << 12) | static_cast<uint64_t>(p);
  };
  PourChaqueArticle(Base->XiCours, [&](uint32_t n, const TypeCours& c) {
    if (c.ParenteCours == TypeParenteCours::CoursPere || !Base->XiCours->EstPlace(n)) return;
    for (uint32_t r : R().Cours->RessourcesDeCours(n)) {
      const TypeRessource* ressource = Base->XiRessource->Contenu(r);
      std::vector<uint32_t> voisins;
      if (ressource->Genre == TypeGenreRessource::Classe) voisins = R().Classes->PartiesDeClasse(r);
      if (ressource->Genre == TD) voisins = {R().Ressources->RessourceMere(r)};
      for (int32_t w : c.DomaineCours.ToDynArray())
        for (int32_t p = c.Place; p < c.Place + c.Duree; ++p) {
          if (!occupe.emplace(cle(r, w, p), n).second) ++conflits;
          for (uint32_t v : voisins)
            if (occupe.contains(cle(v, w, p)) && occupe[cle(v, w, p)] != n) ++conflits;
        }
    }
  });
  EXPECT_EQ(conflits, 0);
  EXPECT_GT(occupe.size(), 50000u);
}

TEST_F(PlanningGenere, CoursDeChaqueRessourceCommeUnParcoursDesRelations) {
  // The scan: every course relation in number order, kept by resource.
  std::unordered_map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>> parRessource;  // (course, relation)
  PourChaqueArticle(Base->XiRelationCours, [&](uint32_t n, const TypeRelationCours& r) {
    parRessource[r.NumeroRessource].emplace_back(r.NumeroCours, n);
  });
  int32_t ressources = 0;
  PourChaqueArticle(Base->XiRessource, [&](uint32_t r, const TypeRessource&) {
    ++ressources;
    std::vector<std::pair<uint32_t, uint32_t>> relations = parRessource[r];
    std::sort(relations.begin(), relations.end());
    std::vector<uint32_t> cours;
    for (auto [c, n] : relations) cours.push_back(c);
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    ASSERT_EQ(R().Cours->CoursDeRessource(r), cours) << r;
    for (TypeMasqueEtatsCours masque : {MasqueTousEtats, MasqueEtatsPlaces}) {
      std::vector<TypeCardinalDomaine> attendu;
      for (auto [c, n] : relations) {
        const TypeCours& cours_ = *Base->XiCours->Contenu(c);
        if (!EtatDansMasque(cours_.Etat, masque)) continue;
        TypeDomaine d = Base->XiRelationCours->Contenu(n)->DomaineRelation;
        if (EtatPlace(cours_.Etat)) d = d * cours_.DomaineCours;
        if (!d.EstVide()) attendu.push_back({c, d});
      }
      ASSERT_EQ(R().Cours->ListeCoursEtDomainesDeRessource(r, masque, true).Items(), attendu) << r;
    }
  });
  EXPECT_EQ(ressources, 300 + 200 + 40 + 160 + 12);
}

TEST_F(PlanningGenere, ElevesEnCommunDe200PairesDeParties) {
  std::vector<uint32_t> parties = Base->XiRessource->ChercherParGenre(TD);
  ASSERT_EQ(parties.size(), 160u);
  std::vector<TypeRelationRessourceEleve> relations;
  PourChaqueArticle(Base->XiRelationRessourceEleve,
                    [&](uint32_t, const TypeRelationRessourceEleve& r) { relations.push_back(r); });
  const TypeDomaine domaines[] = {DomaineAnneeComplete, TypeDomaine::Intervalle(10, 20)};
  int32_t paires = 0, nonVides = 0;
  for (size_t i = 0; i < 200; ++i) {
    // Pairs of one class (parts of its two partitions) and pairs of different classes.
    const uint32_t a = parties[(i * 7) % parties.size()];
    const uint32_t b = parties[i % 2 == 0 ? ((i * 7) % parties.size()) ^ 2u : (i * 13 + 5) % parties.size()];
    for (const TypeDomaine& d : domaines) {
      std::vector<uint32_t> attendu;
      for (const TypeRelationRessourceEleve& r1 : relations) {
        if (r1.NumeroRessource != a) continue;
        for (const TypeRelationRessourceEleve& r2 : relations)
          if (r2.NumeroRessource == b && r2.NumeroEleve == r1.NumeroEleve &&
              (d == DomaineAnneeComplete ||
               (!R().Eleves->DomaineDeDates(r1.DateEntree, r1.DateSortie).EstDisjoint(d) &&
                !R().Eleves->DomaineDeDates(r2.DateEntree, r2.DateSortie).EstDisjoint(d))) &&
              SejoursSeChevauchent(r1, r2))
            attendu.push_back(r1.NumeroEleve);
      }
      EnEnsemble(attendu);
      ASSERT_EQ(R().Eleves->ElevesEnCommunSurDomaine(a, b, d), attendu) << a << " " << b;
      nonVides += !attendu.empty();
    }
    ++paires;
  }
  EXPECT_EQ(paires, 200);
  EXPECT_GT(nonVides, 50);
}

TEST_F(PlanningGenere, OccupationDeChaqueSalleMultipleCommeUnParcoursDesRelations) {
  // The scan: every course relation of the room and of its rooms, each placed course counted at its places.
  std::unordered_map<uint32_t, std::vector<TypeRelationCours>> parSalle;
  PourChaqueArticle(Base->XiRelationCours,
                    [&](uint32_t, const TypeRelationCours& r) { parSalle[r.NumeroRessource].push_back(r); });
  std::vector<uint8_t> masque(110, 0);
  for (int32_t p = 0; p < 110; p += 7) masque[static_cast<size_t>(p)] = 1;
  int32_t multiples = 0, comptes = 0;
  // One answer kept from room to room, as a caller asking each room in turn keeps it, over weeks that change from one
  // room to the next: no count and no row carried over.
  TypeOccupationSalle occupation;
  PourChaqueArticle(Base->XiRessource, [&](uint32_t salle, const TypeRessource& r) {
    if (r.Genre != Salle || r.NombreSalles < 2) return;
    const TypeDomaine domaine = multiples % 2 == 0 ? TypeDomaine::Intervalle(3, 30) : TypeDomaine::Intervalle(20, 45);
    ++multiples;
    std::vector<uint32_t> salles{salle};
    for (uint32_t s : R().Salles->ListeSallesDeSalleMultiple(salle)) salles.push_back(s);
    TypeOccupationSalle attendu(52);
    for (int32_t w : domaine.ToDynArray()) attendu[static_cast<size_t>(w - 1)].assign(110, 0);
    for (uint32_t s : salles)
      for (const TypeRelationCours& relation : parSalle[s]) {
        const TypeCours& c = *Base->XiCours->Contenu(relation.NumeroCours);
        if (!EtatPlace(c.Etat)) continue;
        for (int32_t w : (relation.DomaineRelation * c.DomaineCours * domaine).ToDynArray())
          for (int32_t p = std::max(c.Place, 2); p < std::min(c.Place + c.Duree, 101); ++p)
            if (masque[static_cast<size_t>(p)] == 0) {
              ++attendu[static_cast<size_t>(w - 1)][static_cast<size_t>(p)];
              ++comptes;
            }
      }
    ASSERT_TRUE(R().RessourcesCours->OccupationSalleMultiple(salle, domaine, masque, 100, 2, occupation));
    ASSERT_EQ(occupation, attendu) << salle;
  });
  EXPECT_EQ(multiples, 10);
  EXPECT_GT(comptes, 1000);
}

TEST_F(PlanningGenere, SitesDeChaqueCoursCommeUnParcoursDesRelations) {
  // A copy of the planning where one course in ten has a second room on the other site over part of its weeks, and
  // one in seven a site of its own.
  auto base = NouvelleBase();
  GenererPlanning(*base, TProfilPlanning::Evaluation());
  const std::vector<uint32_t> salles = base->XiRessource->ChercherParGenre(Salle);
  uint32_t n = 0;
  for (uint32_t c : std::vector<uint32_t>(base->XiCours->NumerosOrdreIdent().Items())) {
    ++n;
    if (n % 10 == 0) {
      TypeRelationCours relation;
      base->XiRelationCours->InitialiserArticle(relation);
      relation.NumeroCours = c;
      relation.NumeroRessource = salles[n % salles.size()];
      relation.Genre = Salle;
      relation.DomaineRelation = TypeDomaine::Intervalle(static_cast<int32_t>(n % 20) + 1, 25);
      base->XiRelationCours->CreerArticle(relation);
    }
    if (n % 7 == 0) {
      TypeCours cours = *base->XiCours->Contenu(c);
      cours.NumeroSite = base->XiRessource->Contenu(salles[n % salles.size()])->NumeroSite;
      base->XiCours->ModifierArticle(c, cours);
    }
  }
  TRequetesZK& r = *RequetesZK(*base);
  // The plain walk: every course relation in number order, kept by course, with its room's site.
  std::unordered_map<uint32_t, std::vector<TypeRelationCours>> parCours;
  PourChaqueArticle(base->XiRelationCours, [&](uint32_t, const TypeRelationCours& lue) {
    if (lue.Genre == Salle) parCours[lue.NumeroCours].push_back(lue);
  });
  auto unir = [](TypeSitesEtDomaines& AListe, uint32_t ASite, const TypeDomaine& ADomaine) {
    auto p =
        std::find_if(AListe.begin(), AListe.end(), [&](const TypeCardinalDomaine& c) { return c.Numero == ASite; });
    if (p == AListe.end())
      AListe.push_back({ASite, ADomaine});
    else
      p->Domaine.AjouterDomaine(ADomaine);
  };
  auto trie = [](TypeSitesEtDomaines AListe) {
    std::sort(AListe.begin(), AListe.end());
    return AListe;
  };
  const TypeDomaine domaine = TypeDomaine::Intervalle(5, 30);
  int32_t cours = 0, surDeuxSites = 0, conflits = 0;
  PourChaqueArticle(base->XiCours, [&](uint32_t numero, const TypeCours& c) {
    ++cours;
    TypeSitesEtDomaines sites, parSalles;
    if (c.NumeroSite != 0) {
      sites.push_back({c.NumeroSite, domaine * c.DomaineCours});
      parSalles.push_back({c.NumeroSite, domaine});
    }
    for (const TypeRelationCours& relation : parCours[numero]) {
      const TypeDomaine d = relation.DomaineRelation * domaine;
      if (d.EstVide()) continue;
      const uint32_t site = base->XiRessource->Contenu(relation.NumeroRessource)->NumeroSite;
      if (c.NumeroSite == 0) unir(sites, site, d);
      if (site != 0) unir(parSalles, site, d + (domaine - c.DomainePotentiel));
    }
    bool conflitAttendu = false;
    for (size_t i = 0; i < sites.size(); ++i)
      for (size_t j = i + 1; j < sites.size(); ++j) conflitAttendu |= !sites[i].Domaine.EstDisjoint(sites[j].Domaine);
    bool conflit = false, avecSalles = false;
    uint32_t siteCours = 0;
    ASSERT_EQ(trie(r.Sites->CoursSurPlusieursSites(numero, domaine, conflit, avecSalles, siteCours)), trie(sites))
        << numero;
    ASSERT_EQ(conflit, conflitAttendu) << numero;
    TypeSitesEtDomaines resultat;
    ASSERT_EQ(r.Sites->SitesDeCoursParSalles(numero, domaine, true, resultat), !parSalles.empty()) << numero;
    ASSERT_EQ(trie(resultat), trie(parSalles)) << numero;
    surDeuxSites += sites.size() > 1;
    conflits += conflit;
  });
  EXPECT_EQ(cours, 2000);
  EXPECT_GT(surDeuxSites, 20);
  EXPECT_GT(conflits, 10);
}

}  // namespace
}  // namespace korvo::tests
