// Random sequences of changes (fixed seeds) on small random plannings and on the generated planning: after every
// step, sampled answers of the three caches equal those of fresh caches built over the same base.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/CacheElevesEnCommun.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/ObjetsBaseServie.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/genplanning/ModificationsPubliees.h"
#include "planning/requetes/EffectifCalcule.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_LiensPartie.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;
using D = TPlanningEvaluation;

// splitmix64: the same sequence on every platform.
struct TAlea {
  uint64_t Etat;
  uint64_t Suivant() {
    uint64_t z = (Etat += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  uint32_t Entier(size_t n) { return n == 0 ? 0 : static_cast<uint32_t>(Suivant() % n); }
  template <class C>
  auto Un(const C& c) {
    return c[Entier(c.size())];
  }
  bool Pile() { return Suivant() & 1; }
};

// Random changes published as the stored base publishes them, and the comparison of the served caches with fresh
// ones.
class TCoherence {
 public:
  TCoherence(TBaseXiZK& ABase, uint64_t AGraine) : Base(ABase), Alea{AGraine}, M(ABase) {
    Objets = CreerObjetsBaseServie(Evenements.get(), Base, &Appli);
    Evenements->Invoquer(nullptr, evt_FinLectureBase);
  }
  // The served objects leave the base (last created first).
  ~TCoherence() {
    Base.RetirerObjet(TCacheEffectifCalcule::ClasseStatique());
    Base.RetirerObjet(TCacheElevesEnCommun::ClasseStatique());
    Base.RetirerObjet(TCacheLiens::ClasseStatique());
  }

  std::vector<uint32_t> Ressources(std::initializer_list<TypeGenreRessource> AGenres) const {
    std::vector<uint32_t> r;
    for (uint32_t n : *Base.XiRessource)
      if (std::find(AGenres.begin(), AGenres.end(), Base.XiRessource->GetGenre(n)) != AGenres.end()) r.push_back(n);
    return r;
  }

  TDateTime DateAuHasard() {
    return PremiereDateEssai() + 7.0 * (static_cast<int32_t>(Alea.Entier(60)) - 4) + Alea.Entier(7);
  }
  void DatesAuHasard(TDateTime& AEntree, TDateTime& ASortie) {
    AEntree = Alea.Entier(3) == 0 ? DateAuHasard() : TDateTime();
    ASortie = Alea.Entier(3) == 0 ? DateAuHasard() : TDateTime();
    if (AEntree != TDateTime() && ASortie != TDateTime() && ASortie < AEntree) std::swap(AEntree, ASortie);
  }

  // One random change; answers its name.
  std::string Etape() {
    const std::vector<uint32_t> parties = Ressources({TypeGenreRessource::Classe, TD, Option});
    const std::vector<uint32_t> relations = Base.XiRelationRessourceEleve->Numeros().Items();
    const std::vector<uint32_t> lignes = Base.XiLiensPartie->Numeros().Items();
    const std::vector<uint32_t> eleves = Base.XiEleve->Numeros().Items();
    switch (Alea.Entier(11)) {
      case 0:
      case 1: {
        TDateTime entree, sortie;
        DatesAuHasard(entree, sortie);
        M.Sejour(Alea.Un(eleves), Alea.Un(parties), entree, sortie);
        return "séjour créé";
      }
      case 2:
        if (relations.empty()) return "rien";
        {
          const uint32_t r = Alea.Un(relations);
          const TypeRelationRessourceEleve& actuel = *Base.XiRelationRessourceEleve->Contenu(r);
          M.ChangerSejour(r, Alea.Un(parties), actuel.DateEntree, actuel.DateSortie);
        }
        return "séjour déplacé";
      case 3:
        if (relations.empty()) return "rien";
        {
          const uint32_t r = Alea.Un(relations);
          TDateTime entree, sortie;
          DatesAuHasard(entree, sortie);
          M.ChangerSejour(r, Base.XiRelationRessourceEleve->Contenu(r)->NumeroRessource, entree, sortie);
        }
        return "séjour redaté";
      case 4:
        if (relations.empty()) return "rien";
        M.Supprimer(Base.XiRelationRessourceEleve, Alea.Un(relations));
        return "séjour supprimé";
      case 5: {
        const std::vector<uint32_t> tous = Ressources({TypeGenreRessource::Classe, TD, Option, Professeur});
        const uint32_t a = Alea.Un(tous), b = Alea.Un(tous);
        if (a == b || Base.XiLiensPartie->Chercher(a, b) != 0) return "rien";
        M.Creer(Base.XiLiensPartie, TypeLiensPartie{0, a, b});
        return "ligne créée";
      }
      case 6:
        if (lignes.empty()) return "rien";
        {
          const uint32_t l = Alea.Un(lignes);
          TypeLiensPartie ligne = *Base.XiLiensPartie->Contenu(l);
          ligne.NumeroRessource2 = Alea.Un(parties);
          if (ligne.NumeroRessource2 == ligne.NumeroRessource1 ||
              Base.XiLiensPartie->Chercher(ligne.NumeroRessource1, ligne.NumeroRessource2) != 0)
            return "rien";
          M.Modifier(Base.XiLiensPartie, l, ligne);
        }
        return "ligne modifiée";
      case 7:
        if (lignes.empty()) return "rien";
        M.Supprimer(Base.XiLiensPartie, Alea.Un(lignes));
        return "ligne supprimée";
      case 8: {
        const uint32_t r = Alea.Un(parties);
        TypeRessource ressource = *Base.XiRessource->Contenu(r);
        ressource.LiensSelonEleves = !ressource.LiensSelonEleves;
        ressource.EffectifSaisi = static_cast<int32_t>(Alea.Entier(3)) * 10;
        M.Modifier(Base.XiRessource, r, ressource);
        return "ressource modifiée";
      }
      case 9: {
        // A part goes with its stays and its rows, as the services delete them first.
        const std::vector<uint32_t> tds = Ressources({TD});
        if (tds.size() < 2) return "rien";
        const uint32_t r = Alea.Un(tds);
        for (uint32_t n : Base.XiRelationRessourceEleve->ListeRelationsDeRessource(r))
          M.Supprimer(Base.XiRelationRessourceEleve, n);
        for (uint32_t n : Base.XiLiensPartie->LiensDeRessource(r)) M.Supprimer(Base.XiLiensPartie, n);
        M.Supprimer(Base.XiRessource, r);
        return "ressource supprimée";
      }
      default:
        if (Alea.Pile()) {
          Base.ParametresConfiguration->SetLienSelonElevesAutresClasses(
              !Base.ParametresConfiguration->GetLienSelonElevesAutresClasses());
          return "option liens autres classes";
        }
        Base.ParametresConfiguration->SetGestionParEleves(!Base.ParametresConfiguration->GetGestionParEleves());
        return "option gestion par élèves";
    }
  }

  // Compares sampled answers of the served caches with fresh ones.
  void Comparer(size_t APaires) {
    const std::vector<uint32_t> parties = Ressources({TypeGenreRessource::Classe, TD, Option});
    const std::vector<uint32_t> autres = Ressources({Professeur, Groupe});
    std::unique_ptr<TXiLiensCalcules> liens(korvo::Creer<TXiLiensCalcules>(Base).release());
    std::unique_ptr<TCacheElevesEnCommun> eleves(korvo::Creer<TCacheElevesEnCommun>(nullptr, Base, nullptr));
    std::unique_ptr<TXiEffectifCalcule> effectifs(korvo::Creer<TXiEffectifCalcule>(Base).release());
    effectifs->RecalculerTout(Base.XiRelationRessourceEleve->Numeros().Items());
    TCacheLiens& cache = *Objets.CacheLiens;
    for (size_t i = 0; i < APaires; ++i) {
      const uint32_t a = Alea.Un(parties);
      const uint32_t b = Alea.Pile() || autres.empty() ? Alea.Un(parties) : Alea.Un(autres);
      SCOPED_TRACE(::testing::Message() << "paire " << a << ", " << b);
      bool o1 = false, o2 = false;
      ASSERT_EQ(cache.LesRessourcesSuivantesSontLiees(a, b, o1), liens->LesRessourcesSuivantesSontLiees(a, b, o2));
      ASSERT_EQ(o1, o2);
      ASSERT_EQ(cache.DatesValiditeDuLienAuto(b, a), liens->DatesValiditeDuLienAuto(a, b));
      ASSERT_EQ(cache.GetDomainePartiesLiees(a, b), liens->GetDomainePartiesLiees(a, b));
      ASSERT_EQ(cache.IlExisteUnLienManuelEntreLesRessources(a, b),
                liens->IlExisteUnLienManuelEntreLesRessources(a, b));
      ASSERT_EQ(cache.ListeRessourcesLieesDeRessourceNumero(a, false, false),
                liens->ListeRessourcesLieesDeRessourceNumero(a, false, false));
      const auto j1 = static_cast<TypeJourZK>(1 + Alea.Entier(5)), j2 = static_cast<TypeJourZK>(1 + Alea.Entier(5));
      ASSERT_EQ(Objets.CacheElevesEnCommun->GetDomaineAvecEtudiantsEnCommun(a, j1, b, j2),
                eleves->GetDomaineAvecEtudiantsEnCommun(b, j2, a, j1));
      const TDateTime date = DateAuHasard();
      const int32_t debut = 1 + static_cast<int32_t>(Alea.Entier(52));
      const TypeDomaine semaines =
          TypeDomaine::Intervalle(debut, std::min(52, debut + static_cast<int32_t>(Alea.Entier(8))));
      for (uint32_t r : {a, b}) {
        ASSERT_EQ(Objets.CacheEffectifCalcule->Get(r, date), effectifs->EffectifALaDate(r, date));
        ASSERT_EQ(Objets.CacheEffectifCalcule->Get(r, semaines), effectifs->EffectifSurDomaine(r, semaines));
        ASSERT_EQ(Objets.CacheEffectifCalcule->EffectifRessourceSelonGestionEffectif(r, semaines),
                  effectifs->EffectifSelonGestionSurDomaine(r, semaines));
      }
    }
  }

  void Executer(int32_t AEtapes, size_t APaires) {
    for (int32_t i = 0; i < AEtapes; ++i) {
      const std::string etape = Etape();
      SCOPED_TRACE(::testing::Message() << "étape " << i << " : " << etape);
      Comparer(APaires);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

  TBaseXiZK& Base;
  TAlea Alea;
  TModificationsPubliees M;
  TGestionnaireInvocateursMultiples Appli;
  TRef<TInvocateurEvenementNetBase> Evenements{TInvocateurMultiple::Creer<void(TNetBase*, TypeEvenementNetBase)>()};
  TObjetsBaseServie Objets;
};

// Three classes of two parts, an option, a teacher, a group, twelve students with random stays and a few rows.
void PlanningAuHasard(TPlanningEvaluation& p, TAlea& AAlea) {
  std::vector<uint32_t> parties;
  for (int32_t i = 0; i < 3; ++i) {
    const D::TClasse c = p.Classe("C" + std::to_string(i), AAlea.Pile());
    parties.insert(parties.end(), {c.Classe, c.Partie1, c.Partie2});
  }
  const uint32_t option = p.P.Ressource(Option, "O");
  p.P.Partie(p.P.Partition(parties[0], "Langues"), option);
  parties.push_back(option);
  const uint32_t groupe = p.P.Ressource(Groupe, "G");
  p.P.Lien(groupe, parties[0]);
  p.P.Lien(groupe, parties[3]);
  p.P.Ressource(Professeur, "P");
  for (int32_t i = 0; i < 12; ++i) {
    const uint32_t e = p.P.Eleve("E" + std::to_string(i));
    for (int32_t j = 0; j < 3; ++j) {
      const TDateTime entree =
          AAlea.Entier(4) == 0 ? D::Date(static_cast<int32_t>(AAlea.Entier(50)) - 2, 3) : TDateTime();
      p.P.Sejour(e, AAlea.Un(parties), entree);
    }
  }
  p.Base->ParametresConfiguration->SetLienSelonElevesAutresClasses(AAlea.Pile());
  p.Base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, parties[1], parties[5]});
}

TEST(CoherenceCaches, PetitsPlanningsAuHasard) {
  for (uint64_t graine : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(::testing::Message() << "graine " << graine);
    TPlanningEvaluation p;
    TAlea alea{graine * 7919};
    PlanningAuHasard(p, alea);
    TCoherence coherence(*p.Base, graine);
    coherence.Executer(60, 12);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// The generated planning, built once for the suite.
class CoherenceCachesPlanningGenere : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Base = PlanningGenereEvaluation(); }
  static void TearDownTestSuite() { Base.reset(); }
  static inline std::unique_ptr<TBaseXiZK> Base;
};

TEST_F(CoherenceCachesPlanningGenere, ChangementsAuHasard) {
  TCoherence coherence(*Base, 20261213);
  coherence.Executer(25, 15);
}

}  // namespace
}  // namespace korvo::tests
