// The resource weeks of courses: a resource added on new weeks only (within the potential weeks, not on locked ones,
// all or nothing unless partial), taken away on some weeks, a multiple room held to its number of rooms, a parent's
// children changed with its relations rebuilt, and the rights of a user from the network.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ClientOctetsEssai.h"
#include "CoursEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ResultatBase.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;
using TRelations = std::vector<std::pair<uint32_t, std::string>>;

struct TRessourcesCoursEssai : TCoursEssai {
  std::string Ajouter(uint32_t ACours, uint32_t ARessource, const S& ADomaine, bool APartiel = false) {
    return Refus([&] { Service->AjouterRessource(ACours, ARessource, ADomaine, APartiel); });
  }
  std::string Soustraire(uint32_t ACours, uint32_t ARessource, const S& ADomaine) {
    return Refus([&] { Service->SoustraireRessource(ACours, ARessource, ADomaine, DomaineAnneeComplete, false); });
  }
  void Poser(uint32_t ACours, int32_t APlace, const S& ADomaine) {
    AppelEnTransaction(*Xi, [&] {
      std::ignore = PoserCours(ACours, Pose, APlace, ADomaine, 0, false, DomaineAnneeComplete, false, true);
    });
  }
  TRef<TServiceRessource> Ressources{TServiceInvocable::CreerService<TServiceRessource>(&Liste, nullptr, Xi.get())};
};

// A teacher already in the course on the weeks asked is refused; on partly new weeks only the new ones within the
// course's potential weeks are added.
TEST(RessourcesCours, AjoutSurSemainesNouvelles) {
  TRessourcesCoursEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P"), autre = e.Ressource(Professeur, "Q");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 5)});
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Ajouter(n, prof, S::Intervalle(2, 4)), "TResultatBaseModificationElementImpossible");
  EXPECT_EQ(e.Empreinte(), avant);
  const size_t journal = e.Journal->Entrees.size();
  EXPECT_EQ(e.Ajouter(n, prof, S::Intervalle(4, 15)), "");
  EXPECT_EQ(e.Relations(n), (TRelations{{prof, S::Intervalle(1, 10).ToString()}}));
  ASSERT_EQ(e.Journal->Entrees.size(), journal + 1);
  EXPECT_EQ(e.Journal->Entrees.back().Operation, "#" + std::to_string(To_CoursAjoutRessource));
  EXPECT_EQ(e.Ajouter(n, autre, S::Intervalle(8, 12)), "");
  EXPECT_EQ(e.Relations(n).back(), std::make_pair(autre, S::Intervalle(8, 10).ToString()));
}

// A group on weeks it already has is applied again, not refused.
TEST(RessourcesCours, GroupeSurSesSemaines) {
  TRessourcesCoursEssai e;
  const uint32_t groupe = e.Ressource(Groupe, "G");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {groupe}, {S::Intervalle(1, 5)});
  EXPECT_EQ(e.Ajouter(n, groupe, S::Intervalle(1, 5)), "");
  EXPECT_EQ(e.Relations(n), (TRelations{{groupe, S::Intervalle(1, 5).ToString()}}));
}

// Locked weeks add nothing; only locked weeks: "Modification impossible".
TEST(RessourcesCours, SemainesVerrouillees) {
  TRessourcesCoursEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  AppelEnTransaction(*e.Xi, [&] { e.Xi->ParametresTemps->SetDomaineVerrouillage(S::Intervalle(6, 7)); });
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Ajouter(n, prof, S::Intervalle(6, 7)), "TResultatBaseModificationImpossible");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Ajouter(n, prof, S::Intervalle(6, 8)), "");
  EXPECT_EQ(e.Relations(n), (TRelations{{prof, S::Semaine(8).ToString()}}));
}

// A teacher busy at the course's place on some weeks: not added at all without partial assignment, added on his
// free weeks with it.
TEST(RessourcesCours, AffectationPartielle) {
  TRessourcesCoursEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P"), occupe = e.Ressource(Professeur, "Q");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)});
  const uint32_t ailleurs = e.Cours(S::Intervalle(1, 3), {occupe}, {S::Intervalle(1, 3)});
  e.Poser(n, 5, S::Intervalle(1, 10));
  e.Poser(ailleurs, 5, S::Intervalle(1, 3));
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Ajouter(n, occupe, S::Intervalle(1, 10)), "TResultatBaseModificationImpossible");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Ajouter(n, occupe, S::Intervalle(1, 10), true), "");
  EXPECT_EQ(e.Relations(n).back(), std::make_pair(occupe, S::Intervalle(4, 10).ToString()));
}

// A multiple room of two rooms already twice in the course: its relations take the weeks, no third one is made.
TEST(RessourcesCours, SalleMultipleLimiteeASesSalles) {
  TRessourcesCoursEssai e;
  const uint32_t multiple = e.SalleMultiple("M");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  for (int i = 0; i < 2; ++i)
    AppelEnTransaction(*e.Xi, [&] { e.Service->AjouterGroupeDeSalles(n, multiple, S::Intervalle(1, 5)); });
  ASSERT_EQ(e.Relations(n).size(), 2u);
  // Both rooms are taken on 1-5: without partial assignment the room is not added at all.
  EXPECT_EQ(e.Ajouter(n, multiple, S::Intervalle(1, 10)), "TResultatBaseModificationImpossible");
  EXPECT_EQ(e.Ajouter(n, multiple, S::Intervalle(1, 10), true), "");
  const TRelations r = e.Relations(n);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], std::make_pair(multiple, S::Intervalle(1, 10).ToString()));
}

// After a change a multiple room's relations are laid out again: the first holds every week with one of its rooms,
// the second the weeks with both. No room-week is lost, and a relation left without weeks goes.
TEST(RessourcesCours, SalleMultipleRepartieEnCouches) {
  TRessourcesCoursEssai e;
  const uint32_t multiple = e.SalleMultiple("M");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  for (int i = 0; i < 2; ++i)
    AppelEnTransaction(*e.Xi, [&] { e.Service->AjouterGroupeDeSalles(n, multiple, S::Intervalle(1, 5)); });
  // Side by side, as other changes of a relation's weeks can leave them: one room on 1 and 4-5, both on 2-3.
  const std::vector<uint32_t> numeros = e.Xi->XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(multiple, n);
  ASSERT_EQ(numeros.size(), 2u);
  AppelEnTransaction(*e.Xi, [&] {
    for (const auto& [numero, semaines] :
         {std::pair{numeros[0], S::Intervalle(1, 3)}, {numeros[1], S::Intervalle(2, 5)}}) {
      TypeRelationCours r = *e.Xi->XiRelationCours->Contenu(numero);
      r.DomaineRelation = semaines;
      e.Xi->XiRelationCours->ModifierArticle(numero, r);
    }
  });
  EXPECT_EQ(e.Ajouter(n, multiple, S::Semaine(8)), "");
  EXPECT_EQ(e.Relations(n), (TRelations{{multiple, (S::Intervalle(1, 5) + S::Semaine(8)).ToString()},
                                        {multiple, S::Intervalle(2, 3).ToString()}}));
  // The second room taken away on 2-3: the emptied relation is deleted, the first keeps its weeks.
  EXPECT_EQ(e.Soustraire(n, multiple, S::Intervalle(2, 3)), "");
  EXPECT_EQ(e.Relations(n), (TRelations{{multiple, (S::Intervalle(1, 5) + S::Semaine(8)).ToString()}}));
}

TEST(RessourcesCours, RetraitSurQuelquesSemaines) {
  TRessourcesCoursEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P"), salle = e.Ressource(Salle, "S");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {prof, salle}, {S::Intervalle(1, 10), S::Intervalle(1, 10)});
  EXPECT_EQ(e.Soustraire(n, prof, S::Intervalle(3, 5)), "");
  EXPECT_EQ(e.Relations(n)[0], std::make_pair(prof, (S::Intervalle(1, 2) + S::Intervalle(6, 10)).ToString()));
  EXPECT_EQ(e.Journal->Entrees.back().Operation, "#" + std::to_string(TO_CoursRetraitRessources));
}

// A group of two classes taken from the course: each class keeps the weeks on which the other class already takes
// part, and loses the rest of the weeks asked.
TEST(RessourcesCours, RetraitDUnGroupeGardeLesSemainesDesAutresMembres) {
  struct Cas {
    const char* nom;
    S a, b;            // the classes' weeks in the course
    S resteA, resteB;  // after the group is taken away on 1-10 (empty: the relation is gone)
  };
  const Cas cas[] = {
      {"semaines disjointes", S::Intervalle(1, 5), S::Intervalle(6, 10), S(), S()},
      {"semaines communes", S::Intervalle(1, 10), S::Intervalle(1, 5), S::Intervalle(1, 5), S::Intervalle(1, 5)}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TRessourcesCoursEssai e;
    const uint32_t a = e.Ressource(Classe, "A"), b = e.Ressource(Classe, "B"), groupe = e.Ressource(Groupe, "G");
    AppelEnTransaction(*e.Xi, [&] {
      std::ignore = e.Constructeur->Lien(groupe, a);
      std::ignore = e.Constructeur->Lien(groupe, b);
    });
    const uint32_t n = e.Cours(S::Intervalle(1, 10), {a, b}, {c.a, c.b});
    AppelEnTransaction(*e.Xi, [&] {
      TypeRelationCours relation;
      e.Xi->XiRelationCours->InitialiserArticle(relation);
      relation.NumeroCours = n;
      relation.NumeroRessource = groupe;
      relation.Genre = Groupe;
      relation.DomaineRelation = S::Intervalle(1, 10);
      e.Xi->XiRelationCours->CreerArticle(relation);
    });
    EXPECT_EQ(e.Soustraire(n, groupe, S::Intervalle(1, 10)), "");
    EXPECT_EQ(e.Xi->XiRelationCours->DomaineRelations(groupe, n), S());
    EXPECT_EQ(e.Xi->XiRelationCours->DomaineRelations(a, n), c.resteA);
    EXPECT_EQ(e.Xi->XiRelationCours->DomaineRelations(b, n), c.resteB);
  }
}

// Over a parent, each child gains the teacher and the parent's relation is their union.
TEST(RessourcesCours, TableauSurUnPere) {
  TRessourcesCoursEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P");
  const std::vector<uint32_t> f = e.Famille();
  TypeParamModifDomaineRessource P;
  P.Clear();
  P.DRCAAjouter = S::Intervalle(1, 10);
  P.CreerSiInexistante = true;
  int32_t modifies = 0;
  TRef<IResultat> r;
  AppelEnTransaction(
      *e.Xi, [&] { r = e.Service->ModifierDomaineRessourceTableau({f[0]}, prof, P, modifies, OOT_ContinuerSiErreur); });
  EXPECT_EQ(r.get(), nullptr);
  EXPECT_EQ(modifies, 2);
  for (uint32_t c : f)
    if (e.Xi->XiCours->ArticleExiste(c))
      EXPECT_EQ(e.Xi->XiRelationCours->DomaineRelations(prof, c), e.Lire(c).DomaineCours) << c;
}

// From the network, a consultation user may not add a resource; nothing is written.
TEST_F(ServiceCoursDroits, AjoutDeRessourceDistant) {
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  std::ignore = CopieUtilisateur(lecteur);
  const uint32_t prof = e.Ressource(Professeur, "P");
  const uint32_t n = e.Cours(S::Intervalle(1, 5), {}, {});
  TRef<IServiceCours> distant = ClientOctets<IServiceCours>(&e.Liste);
  Connecter(lecteur);
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { distant->AjouterRessource(n, prof, S::Intervalle(1, 5), false); }),
            "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
}

}  // namespace
}  // namespace korvo::tests
