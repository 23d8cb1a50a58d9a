// The deletion of courses on some of their weeks: a course deleted with its dependents or reduced to the weeks left,
// locked weeks and locked courses kept, failures recorded under the family with their journal texts, a parent
// without children deleted, and the remote deletion of one course held to its right.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ClientOctetsEssai.h"
#include "CoursEssai.h"
#include "JournauxEssai.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/services/ResultatBase.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

struct TSuppressionEssai : TCoursEssai {
  TRef<IResultat> Supprimer(const std::vector<uint32_t>& ACours, const S& ADomaine, bool AVerrouillage = false,
                            bool AHistorique = false, uint32_t AMotif = 0,
                            TypeOptionOperationTableau AOption = OOT_ContinuerSiErreur) {
    return Resultat([&] {
      return Service->SupprimerTableau(ACours, ADomaine, false, AVerrouillage, AHistorique, AMotif, AOption);
    });
  }
  // The journal's texts for the course, in order.
  std::vector<std::string> Textes(uint32_t ACours) {
    std::vector<std::string> r;
    for (const auto& entree : Journal->Entrees)
      if (entree.Article == ACours && entree.Operation[0] != '#') r.push_back(entree.Operation);
    return r;
  }
};

TEST(SuppressionCours, CoursSimpleSurToutesSesSemainesAvecHistorique) {
  TSuppressionEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)});
  const uint32_t copie = e.Cours(S::Intervalle(1, 10), {}, {});
  e.Ecrire(copie, [&](TypeCours& c) { c.NumeroCoursCopie = n; });
  uint32_t motif = 0;
  const uint32_t proprietaire = CopieUtilisateurEssai(*e.Xi, 1);
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore = e.Service->AjouterDisponibiliteCours(n, 3, 5, GRDisponibilite, S::Intervalle(1, 10));
    e.Xi->XiProtectionCours->CreerArticle(TypeProtectionCours{0, n, {User, proprietaire}});
    e.Service->AffecterMemoCours(n, "mémo");
    TypeMotifAnnulation m;
    e.Xi->XiMotifAnnulation->InitialiserArticle(m);
    motif = e.Xi->XiMotifAnnulation->CreerArticle(m);
  });
  const size_t memos = e.Xi->XiMemoCours->Numeros().Items().size();
  EXPECT_EQ(e.Supprimer({n}, DomaineAnneeComplete, false, true, motif).get(), nullptr);
  EXPECT_FALSE(e.Existe(n));
  EXPECT_TRUE(e.Xi->XiRelationCours->ChercherParNumeroCours(n).empty());
  EXPECT_TRUE(e.Xi->XiDisponibiliteCours->ChercherParNumeroCours(n).empty());
  EXPECT_TRUE(e.Xi->XiProtectionCours->ChercherParNumeroCours(n).empty());
  EXPECT_EQ(e.Xi->XiMemoCours->Numeros().Items().size(), memos - 1);
  // The cancelled lesson came first, on the treated weeks the course held; the deletion unlinked it.
  const std::vector<uint32_t> annulations = e.Xi->XiAnnulationCours->Numeros().Items();
  ASSERT_EQ(annulations.size(), 1u);
  const TypeAnnulationCours& a = *e.Xi->XiAnnulationCours->Contenu(annulations[0]);
  EXPECT_EQ(a.DomaineAnnulation, S::Intervalle(1, 10));
  EXPECT_EQ(a.NumeroCours, 0u);
  EXPECT_EQ(a.NumeroMotifAnnulation, motif);
  // The course that named it as its copy only loses the link.
  ASSERT_TRUE(e.Existe(copie));
  EXPECT_EQ(e.Lire(copie).NumeroCoursCopie, 0u);
  EXPECT_EQ(e.Lire(copie).DomaineCours, S::Intervalle(1, 10));
  EXPECT_EQ(e.Textes(n), (std::vector<std::string>{"Succès de la suppression"}));
}

TEST(SuppressionCours, SurLaMoitieDeSesSemainesLeCoursGardeLAutreMoitie) {
  TSuppressionEssai e;
  const uint32_t prof = e.Ressource(Professeur, "P");
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)});
  EXPECT_EQ(e.Supprimer({n}, S::Intervalle(1, 5)).get(), nullptr);
  ASSERT_TRUE(e.Existe(n));
  EXPECT_EQ(e.Lire(n).ParenteCours, CoursSimple);
  EXPECT_EQ(e.Lire(n).DomaineCours, S::Intervalle(6, 10));
  EXPECT_EQ(e.Lire(n).DomainePotentiel, S::Intervalle(6, 10));
  EXPECT_EQ(e.Lire(n).NombreSemaines, 5);
  EXPECT_EQ(e.Relations(n), (std::vector<std::pair<uint32_t, std::string>>{{prof, S::Intervalle(6, 10).ToString()}}));
  EXPECT_EQ(e.Xi->XiCours->Numeros().Items().size(), 1u);
}

TEST(SuppressionCours, UnCoursPlaceGardeSesSemainesVerrouillees) {
  TSuppressionEssai e;
  const uint32_t n = e.Cours(S::Intervalle(1, 10), {}, {});
  e.Ecrire(n, Placer);
  e.Verrouiller(S::Intervalle(1, 3));
  EXPECT_EQ(e.Supprimer({n}, DomaineAnneeComplete).get(), nullptr);
  ASSERT_TRUE(e.Existe(n));
  EXPECT_EQ(e.Lire(n).DomaineCours, S::Intervalle(1, 3));
  EXPECT_EQ(e.Lire(n).NombreSemaines, 3);
}

// Courses the batch cannot touch: each failed under its family, the base unchanged, the journal's failure text
// only for a course whose item raised.
TEST(SuppressionCours, CoursIntouchablesEnEchec) {
  struct TCas {
    const char* Nom;
    bool Fils;
    TypeEtatCours Etat;
    S Verrou;
    bool Verrouillage;
    const char* Texte;
    const char* Journal;
  };
  const TCas cas[] = {
      {"fils place dans des semaines verrouillees", true, Pose, S::Intervalle(1, 52), false,
       "Erreur sur traitement comptabilisée dans les Echecs", "Echec de la suppression"},
      {"cours simple place dans des semaines verrouillees", false, Pose, S::Intervalle(1, 52), false,
       "Erreur(s) lors de la suppression d'un article", "Succès de la suppression"},
      {"cours impose avec le verrouillage",
       false,
       Impose,
       {},
       true,
       "Erreur(s) lors de la suppression d'un article",
       "Succès de la suppression"},
      {"cours impose sans le verrouillage",
       false,
       Impose,
       {},
       false,
       "Erreur(s) lors de la suppression d'un article",
       "Succès de la suppression"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TSuppressionEssai e;
    uint32_t cours = 0, famille = 0;
    if (c.Fils) {
      const std::vector<uint32_t> f = e.Famille();
      famille = f[0];
      cours = f[1];
    } else {
      cours = famille = e.Cours(S::Intervalle(1, 5), {}, {});
    }
    e.Ecrire(cours, [&](TypeCours& x) {
      x.Etat = c.Etat;
      x.Place = 0;
    });
    e.Verrouiller(c.Verrou);
    // The family's compactability computed first: the batch compacts each family at its end.
    AppelEnTransaction(*e.Xi, [&] { std::ignore = e.Service->CompacterCours(famille); });
    const uint64_t avant = e.Empreinte();
    const TRef<IResultat> r = e.Supprimer({cours}, DomaineAnneeComplete, c.Verrouillage);
    EXPECT_EQ(e.Empreinte(), avant);
    const auto [echecs, textes] = Echecs(r);
    EXPECT_EQ(echecs, (std::vector<uint32_t>{famille}));
    EXPECT_EQ(textes, (std::vector<std::string>{c.Texte}));
    EXPECT_EQ(e.Textes(cours), (std::vector<std::string>{c.Journal}));
  }
}

TEST(SuppressionCours, LEchecArreteLeLotSousAnnulerSiErreur) {
  TSuppressionEssai e;
  const uint32_t libre = e.Cours(S::Intervalle(1, 5), {}, {}), impose = e.Cours(S::Intervalle(1, 5), {}, {});
  e.Ecrire(impose, [](TypeCours& c) { c.Etat = Impose; });
  const uint64_t avant = e.Empreinte();
  EXPECT_NE(e.Refus([&] {
    std::ignore =
        e.Service->SupprimerTableau({libre, impose}, DomaineAnneeComplete, false, true, false, 0, OOT_AnnulerSiErreur);
  }),
            "");
  EXPECT_EQ(e.Empreinte(), avant);
}

TEST(SuppressionCours, LeDernierFilsEmporteLePere) {
  TSuppressionEssai e;
  const std::vector<uint32_t> f = e.Famille();
  EXPECT_EQ(e.Supprimer({f[1], f[2]}, DomaineAnneeComplete).get(), nullptr);
  for (uint32_t n : f) EXPECT_FALSE(e.Existe(n)) << n;
  EXPECT_TRUE(e.Xi->XiRelationParenteCours->Numeros().Items().empty());
}

TEST(SuppressionCours, UnFilsSupprimeLaFamilleEstCompactee) {
  TSuppressionEssai e;
  const std::vector<uint32_t> f = e.Famille();
  EXPECT_EQ(e.Supprimer({f[2]}, DomaineAnneeComplete).get(), nullptr);
  EXPECT_FALSE(e.Existe(f[2]));
  // The parent holds the last child's weeks, as a simple course once compacted.
  ASSERT_TRUE(e.Existe(f[0]));
  EXPECT_EQ(e.Lire(f[0]).ParenteCours, CoursSimple);
  EXPECT_EQ(e.Lire(f[0]).DomaineCours, S::Intervalle(1, 5));
  EXPECT_EQ(e.Lire(f[0]).NombreSemaines, 5);
}

// A family that cannot be compacted after the batch (a child that has lost its parent link): its item failed, the
// course kept, and the compaction's failure in the journal with the course's number.
TEST(SuppressionCours, CompactageImpossibleJournalise) {
  TSuppressionEssai e;
  TJournalCapture capture;
  const uint32_t n = e.Cours(S::Intervalle(1, 5), {}, {});
  e.Ecrire(n, [](TypeCours& c) { c.ParenteCours = CoursFils; });
  const auto [echecs, textes] = Echecs(e.Supprimer({n}, S::Intervalle(20, 21)));
  EXPECT_EQ(echecs, (std::vector<uint32_t>{n}));
  EXPECT_TRUE(e.Existe(n));
  ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
  EXPECT_EQ(capture.journaux->Evenements[0].Categorie, "Base");
  EXPECT_EQ(capture.journaux->Evenements[0].Information,
            "Compactage de la famille du cours " + std::to_string(n) + " après la suppression");
  EXPECT_EQ(capture.journaux->Evenements[0].Detail, "Contexte d'appel incorrect");
}

// The remote deletion of one course: the deletion right, the course not protected, a user operation of its own.
TEST_F(ServiceCoursDroits, SuppressionDistanteDUnCours) {
  const uint32_t lecteur = UtilisateurTousDroits(GA_Consult);
  const uint32_t redacteur = UtilisateurTousDroits(GA_Modif);
  std::ignore = CopieUtilisateur(lecteur);
  std::ignore = CopieUtilisateur(redacteur);
  const uint32_t autre = CopieUtilisateur(Utilisateur(Groupe(GA_Modif, {})));
  const uint32_t prof = e.Ressource(Professeur, "P");
  const uint32_t libre = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)}),
                 protege = e.Cours(S::Intervalle(1, 10), {}, {});
  AppelEnTransaction(*e.Xi, [&] { e.Service->ModifierProtection(protege, AccesProtege, autre); });
  TRef<IServiceCours> distant = ClientOctets<IServiceCours>(&e.Liste);
  Connecter(lecteur);
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { std::ignore = distant->Supprimer(libre); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
  Connecter(redacteur);
  EXPECT_EQ(e.Refus([&] { std::ignore = distant->Supprimer(protege); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(e.Empreinte(), avant);
  const size_t journal = e.Journal->Entrees.size();
  EXPECT_EQ(e.Refus([&] { std::ignore = distant->Supprimer(libre); }), "");
  EXPECT_FALSE(e.Xi->XiCours->ArticleExiste(libre));
  EXPECT_TRUE(e.Xi->XiRelationCours->ChercherParNumeroCours(libre).empty());
  ASSERT_EQ(e.Journal->Entrees.size(), journal + 1);
  EXPECT_EQ(e.Journal->Entrees.back().Operation, "#" + std::to_string(TO_CoursSuppression));
  EXPECT_EQ(e.Journal->Entrees.back().Article, libre);
  // In process the core stays unchecked.
  EXPECT_EQ(e.Refus([&] { std::ignore = e.Service->Supprimer(protege); }), "");
  EXPECT_FALSE(e.Xi->XiCours->ArticleExiste(protege));
}

}  // namespace
}  // namespace korvo::tests
