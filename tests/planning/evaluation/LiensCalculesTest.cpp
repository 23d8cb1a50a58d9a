// Computed links between classes, parts and options: the rules of automatic and manual links, the questions over
// pairs, dates, weeks and lists, and a full computation that agrees with the lazy one.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "PlanningEvaluationEssai.h"
#include "planning/evaluation/LiensCalcules.h"
#include "planning/schema/TableZK_LiensPartie.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;
using D = TPlanningEvaluation;
using I = TIntervalDatetimeDynArray;

// Two classes of two parts, an option of the first class, a teacher; e1 is in C1, both its parts and the option,
// e2 in C2 and B1 all year and in A1 from week 10.
class Liens : public ::testing::Test {
 protected:
  Liens() {
    p.P.Partie(p.P.Partition(c1.Classe, "Langues"), o);
    for (uint32_t r : {c1.Classe, c1.Partie1, c1.Partie2, o}) p.P.Sejour(e1, r);
    for (uint32_t r : {c2.Classe, c2.Partie1}) p.P.Sejour(e2, r);
    p.P.Sejour(e2, c1.Partie1, D::Date(10, 1));
  }
  uint32_t Ligne(uint32_t A, uint32_t B) { return p.Base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, A, B}); }
  void Options(bool AGestion, bool ASelonEleves, bool AAutresClasses) {
    p.Base->ParametresConfiguration->SetGestionParEleves(AGestion);
    p.Base->ParametresConfiguration->SetLienSelonElevesAutresClasses(AAutresClasses);
    p.LiensSelonEleves(c1.Classe, ASelonEleves);
  }
  // A table computed lazily and one computed in full.
  std::unique_ptr<TXiLiensCalcules> Paresseux() {
    return std::unique_ptr<TXiLiensCalcules>(Creer<TXiLiensCalcules>(*p.Base).release());
  }
  std::unique_ptr<TXiLiensCalcules> Complet() {
    auto t = Paresseux();
    t->RecalculerTout();
    return t;
  }

  TPlanningEvaluation p;
  const D::TClasse c1 = p.Classe("C1");
  const D::TClasse c2 = p.Classe("C2");
  const uint32_t o = p.P.Ressource(Option, "O");
  const uint32_t prof = p.P.Ressource(Professeur, "P");
  const uint32_t e1 = p.P.Eleve("Un");
  const uint32_t e2 = p.P.Eleve("Deux");
};

TEST_F(Liens, ReglesDesLiensAutomatiques) {
  struct Cas {
    bool Gestion, SelonEleves, AutresClasses;
    bool PartiesDeC1, PartiesDeClassesDifferentes, PartieEtAutreClasse;
  };
  const Cas cas[] = {
      {true, false, false, false, false, false}, {true, true, false, true, false, false},
      {true, false, true, false, true, true},    {true, true, true, true, true, true},
      {false, true, true, false, false, false},
  };
  for (const Cas& c : cas) {
    Options(c.Gestion, c.SelonEleves, c.AutresClasses);
    for (bool complet : {false, true}) {
      auto t = complet ? Complet() : Paresseux();
      SCOPED_TRACE(::testing::Message() << "gestion " << c.Gestion << " selon " << c.SelonEleves << " autres "
                                        << c.AutresClasses << " complet " << complet);
      for (auto [a, b] : {std::pair{c1.Partie1, c1.Partie2}, std::pair{c1.Partie2, c1.Partie1}})
        EXPECT_EQ(t->IlExisteUnLienAutoEntreLesRessources(a, b), c.PartiesDeC1);
      EXPECT_EQ(t->IlExisteUnLienAutoEntreLesRessources(c2.Partie1, c1.Partie1), c.PartiesDeClassesDifferentes);
      EXPECT_EQ(t->IlExisteUnLienAutoEntreLesRessources(c1.Partie1, c2.Classe), c.PartieEtAutreClasse);
      // A class and its own part, an option, a teacher: never.
      EXPECT_FALSE(t->IlExisteUnLienAutoEntreLesRessources(c1.Classe, c1.Partie1));
      EXPECT_FALSE(t->IlExisteUnLienAutoEntreLesRessources(o, c1.Partie1));
      EXPECT_FALSE(t->IlExisteUnLienAutoEntreLesRessources(prof, c1.Partie1));
      EXPECT_EQ(t->NumerosArticlesLiensAutos().size(),
                size_t{c.PartiesDeC1} + size_t{c.PartiesDeClassesDifferentes} + size_t{c.PartieEtAutreClasse});
    }
  }
}

TEST_F(Liens, LiensManuels) {
  Ligne(o, c1.Partie1);
  Ligne(c1.Partie2, c2.Partie2);  // parts of different classes
  Ligne(prof, c1.Partie1);
  for (bool gestion : {true, false}) {
    Options(gestion, true, false);
    for (bool complet : {false, true}) {
      auto t = complet ? Complet() : Paresseux();
      SCOPED_TRACE(::testing::Message() << "gestion " << gestion << " complet " << complet);
      EXPECT_TRUE(t->IlExisteUnLienManuelEntreLesRessources(c1.Partie1, o));
      // Without student management, a row joins only resources of one parent.
      EXPECT_EQ(t->IlExisteUnLienManuelEntreLesRessources(c1.Partie1, prof), gestion);
      EXPECT_EQ(t->IlExisteUnLienManuelEntreLesRessources(c2.Partie2, c1.Partie2), gestion);
      EXPECT_EQ(t->LesRessourcesSuivantesSontLiees(c2.Partie2, c1.Partie2), gestion);
      EXPECT_EQ(t->GetIntervallesPartiesLiees(o, c1.Partie1),
                (I{TypeIntervalDateTime::Creer(PremiereDateEssai(), p.Base->ParametresTemps->DerniereDate())}));
      // Teachers, groups and rooms are never computed themselves.
      EXPECT_FALSE(t->RessourcesCalculees().Contains(prof));
      EXPECT_TRUE(t->RessourcesCalculees().Contains(o));
    }
  }
}

TEST_F(Liens, LienObligatoireEtGenreDuPremierLien) {
  Options(true, true, true);
  Ligne(c1.Partie1, c1.Partie2);
  Ligne(o, c1.Partie2);
  auto t = Paresseux();
  struct Cas {
    uint32_t A, B;
    bool Liees, Obligatoire;
  } cas[] = {{c1.Partie2, c1.Partie1, true, false},    // both kinds: the manual link comes first
             {c2.Partie1, c1.Partie1, true, true},     // automatic only
             {c1.Partie2, o, true, false},             // manual only
             {c2.Partie2, c1.Partie1, false, false}};  // none
  for (const Cas& c : cas) {
    bool obligatoire = !c.Obligatoire;
    EXPECT_EQ(t->LesRessourcesSuivantesSontLiees(c.A, c.B, obligatoire), c.Liees);
    EXPECT_EQ(obligatoire, c.Obligatoire);
    EXPECT_EQ(t->LesRessourcesSuivantesSontLiees(c.B, c.A, obligatoire), c.Liees);
    EXPECT_EQ(obligatoire, c.Obligatoire);
  }
  EXPECT_EQ(t->ListeRessourcesIntervallesDatesLiensDeRessource(
                 c1.Partie2, {p.Base->ParametresTemps->GetIntervalleAnnee()}, false, false)
                .Count(),
            3);  // manual and automatic to A1, manual to the option
}

TEST_F(Liens, DatesEtSemainesDuLienAutomatique) {
  Options(true, false, true);
  auto t = Paresseux();
  const TDateTime derniere = p.Base->ParametresTemps->DerniereDate();
  EXPECT_EQ(t->DatesValiditeDuLienAuto(c1.Partie1, c2.Partie1),
            (I{TypeIntervalDateTime::Creer(D::Date(10, 1), derniere)}));
  EXPECT_FALSE(t->IlExisteUnLienAutoEntreLesRessourcesALaDate(c1.Partie1, c2.Partie1, D::Date(9, 5) + 0.75));
  EXPECT_TRUE(t->IlExisteUnLienAutoEntreLesRessourcesALaDate(c2.Partie1, c1.Partie1, D::Date(10, 1) + 0.75));
  EXPECT_FALSE(
      t->IlExisteUnLienAutoEntreLesRessourcesDansDomaine(c1.Partie1, c2.Partie1, TypeDomaine::Intervalle(5, 9)));
  EXPECT_TRUE(
      t->IlExisteUnLienAutoEntreLesRessourcesDansDomaine(c1.Partie1, c2.Partie1, TypeDomaine::Intervalle(9, 10)));
  EXPECT_EQ(t->GetDomainePartiesLiees(c1.Partie1, c2.Partie1), TypeDomaine::Intervalle(10, 52));
  EXPECT_TRUE(t->GetDomainePartiesLiees(c1.Partie1, c1.Partie2).EstVide());
  EXPECT_TRUE(t->DatesValiditeDuLienAuto(c1.Partie1, c1.Partie2).empty());
}

TEST_F(Liens, SejourCommenceAvantLAnnee) {
  // A link that began before the year holds over every week of the year, not none.
  Options(true, false, true);
  const uint32_t e3 = p.P.Eleve("Trois");
  p.P.Sejour(e3, c1.Partie2, D::Date(-3, 1));
  p.P.Sejour(e3, c2.Partie2, D::Date(-2, 1));
  auto t = Paresseux();
  EXPECT_EQ(t->GetDomainePartiesLiees(c1.Partie2, c2.Partie2), TypeDomaine::Intervalle(1, 52));
  EXPECT_TRUE(
      t->IlExisteUnLienAutoEntreLesRessourcesDansDomaine(c1.Partie2, c2.Partie2, TypeDomaine::Intervalle(1, 1)));
}

TEST_F(Liens, ListesDeRessourcesLiees) {
  Options(true, true, true);
  auto t = Paresseux();
  // Linked to A1: A2 in its diploma, B1 and C2 outside it; B1's link starts in week 10.
  struct Cas {
    bool Dans, Hors;
    V Attendu;
  } cas[] = {{false, false, V{c1.Partie2, c2.Classe, c2.Partie1}},
             {true, false, V{c1.Partie2}},
             {false, true, V{c2.Classe, c2.Partie1}},
             {true, true, V{}}};
  for (const Cas& c : cas) EXPECT_EQ(t->ListeRessourcesLieesDeRessourceNumero(c1.Partie1, c.Dans, c.Hors), c.Attendu);
  // An asked interval that ends when the link starts meets it; one that ends the day before does not.
  const I touche{TypeIntervalDateTime::Creer(D::Date(5, 1), D::Date(10, 1))};
  const I avant{TypeIntervalDateTime::Creer(D::Date(5, 1), D::Date(9, 7))};
  EXPECT_EQ(t->ListeRessourcesLieesDeRessourceDansIntervalles(c1.Partie1, touche, false, true),
            (V{c2.Classe, c2.Partie1}));
  EXPECT_TRUE(t->ListeRessourcesLieesDeRessourceDansIntervalles(c1.Partie1, avant, false, true).empty());
  const TypeListeCardinalArrayOfInterval entrees =
      t->ListeRessourcesIntervallesDatesLiensDeRessource(c1.Partie1, touche, false, true);
  ASSERT_EQ(entrees.Count(), 2);
  for (const TypeCardinalArrayOfTInterval& e : entrees.Items())
    EXPECT_EQ(e.Intervals, (I{TypeIntervalDateTime::Creer(D::Date(10, 1), D::Date(10, 1))}));
  EXPECT_EQ(t->NumerosArticlesLiensCalculesDeRessourceNumero({c1.Partie2}, true).size(), 1u);
}

TEST_F(Liens, CalculCompletEtCalculParesseuxConcordent) {
  Options(true, true, true);
  // Two rows name the pair (A1, A2), one in each order: one manual link either way.
  Ligne(c1.Partie1, c1.Partie2);
  Ligne(c1.Partie2, c1.Partie1);
  Ligne(o, prof);
  auto complet = Complet();
  auto paresseux = Paresseux();
  EXPECT_EQ(complet->NumerosArticlesLiensCalcules().size(), paresseux->NumerosArticlesLiensCalcules().size());
  const V ressources{c1.Classe, c1.Partie1, c1.Partie2, c2.Classe, c2.Partie1, c2.Partie2, o, prof};
  for (uint32_t a : ressources) {
    EXPECT_EQ(complet->ListeRessourcesLieesDeRessourceNumero(a, false, false),
              paresseux->ListeRessourcesLieesDeRessourceNumero(a, false, false));
    for (uint32_t b : ressources) {
      bool o1 = false, o2 = false;
      EXPECT_EQ(complet->LesRessourcesSuivantesSontLiees(a, b, o1),
                paresseux->LesRessourcesSuivantesSontLiees(a, b, o2));
      EXPECT_EQ(o1, o2);
      EXPECT_EQ(complet->DatesValiditeDuLienAuto(a, b), paresseux->DatesValiditeDuLienAuto(a, b));
    }
  }
}

// A wait window that fails at its first step.
class TFenetreDefaillante : public TProgressionSansAffichage {
 public:
  void Progresser(uint32_t) override { throw std::runtime_error("panne"); }
  static inline int32_t Terminees = 0;
  void Masquer() override { ++Terminees; }
};

TEST_F(Liens, CalculCompletInterrompu) {
  Options(true, true, true);
  Ligne(c1.Partie1, c2.Partie1);
  auto t = Paresseux();
  t->AssurerCalculRessource(c1.Partie1);
  std::string caption;
  const TRef<IInstanciateurProgression> precedente = DefinirInstanciateurProgression(TRef<IInstanciateurProgression>(
      CreerRef<TInstanciateurProgressionFonction>([&](const std::string& ACaption, TypeOptionsProgression) {
        caption = ACaption;
        return TRef<IProgression>(CreerRef<TFenetreDefaillante>().get());
      }).get()));
  TFenetreDefaillante::Terminees = 0;
  EXPECT_THROW(t->RecalculerTout(), std::runtime_error);
  DefinirInstanciateurProgression(precedente);
  // The window was closed, nothing is marked computed on the partial table, and the next question computes again.
  EXPECT_EQ(caption, "Calcul en cours");
  EXPECT_EQ(TFenetreDefaillante::Terminees, 1);
  EXPECT_EQ(t->RessourcesCalculees().Count(), 0);
  EXPECT_EQ(t->Nombre(), 0u);
  EXPECT_TRUE(t->IlExisteUnLienManuelEntreLesRessources(c2.Partie1, c1.Partie1));
  EXPECT_TRUE(t->IlExisteUnLienAutoEntreLesRessources(c1.Partie1, c1.Partie2));
}

TEST_F(Liens, InvaliderUneRessource) {
  Options(true, true, true);
  auto t = Complet();
  const size_t avant = t->LiensDeRessource(c1.Partie1).size();
  ASSERT_EQ(avant, 3u);  // A2, B1, C2
  t->InvaliderRessource(c1.Partie1, false);
  EXPECT_EQ(t->LiensDeRessource(c1.Partie1).size(), avant);  // kept until computed again
  for (uint32_t r : {c1.Partie1, c1.Partie2, c2.Classe, c2.Partie1}) EXPECT_FALSE(t->RessourcesCalculees().Contains(r));
  EXPECT_TRUE(t->RessourcesCalculees().Contains(c2.Partie2));
  t->InvaliderRessource(c1.Partie1, true);
  EXPECT_TRUE(t->LiensDeRessource(c1.Partie1).empty());
  // A question about B1 alone computes B1 again and finds its link to A1 back.
  EXPECT_EQ(t->ListeRessourcesLieesDeRessourceNumero(c2.Partie1, false, false), (V{c1.Partie1}));
}

// The pair lookup answers as the pair index does after every kind of change to the table.
void VerifierPaires(TXiLiensCalcules& t) {
  size_t liens = 0;
  for (const auto& [cle, p] : t.Paires->Paires()) {
    EXPECT_NE(p, TPairesLiens::TLiensPaire{});  // an empty pair is dropped
    liens += (p.Manuel != 0) + (p.Auto != 0);
  }
  EXPECT_EQ(liens, t.Nombre());
  for (uint32_t n : t.Numeros()) {
    const TypeLienCalcule& l = *t.Contenu(n);
    for (bool autoLien : {false, true}) {
      TypeLienCalcule cle = l;
      cle.EstLienAuto = autoLien;
      const uint32_t attendu = t.IndexPaire->ChercherPremier(cle);
      EXPECT_EQ(t.NumeroLien(l.NumeroRessource1, l.NumeroRessource2, autoLien), attendu);
      EXPECT_EQ(t.NumeroLien(l.NumeroRessource2, l.NumeroRessource1, autoLien), attendu);
    }
  }
}

TEST_F(Liens, RechercheParPaireSuitLaTable) {
  Options(true, true, true);
  auto t = Complet();
  ASSERT_GT(t->Nombre(), 0u);
  VerifierPaires(*t);
  // A manual link beside the automatic one: the pair's first link becomes the manual one.
  const uint32_t manuel = t->Creer(TypeLienCalcule{c1.Partie1, c2.Partie1, {}, false});
  ASSERT_NE(manuel, 0u);
  const uint32_t autoLien = t->NumeroLien(c2.Partie1, c1.Partie1, true);
  ASSERT_NE(autoLien, 0u);
  EXPECT_EQ(t->PremierLien(c2.Partie1, c1.Partie1), manuel);
  VerifierPaires(*t);
  // A refused duplicate leaves the lookup as it was.
  EXPECT_EQ(t->Creer(TypeLienCalcule{c1.Partie1, c2.Partie1, {}, false}), 0u);
  VerifierPaires(*t);
  // A modification that moves the link to another pair leaves the old pair.
  ASSERT_TRUE(t->Modifier(manuel, TypeLienCalcule{c1.Partie2, c2.Partie2, {}, false}));
  EXPECT_EQ(t->PremierLien(c1.Partie1, c2.Partie1), autoLien);
  EXPECT_EQ(t->NumeroLien(c2.Partie2, c1.Partie2, false), manuel);
  VerifierPaires(*t);
  // Deleting the pair's last link forgets the pair.
  ASSERT_TRUE(t->Supprimer(autoLien));
  EXPECT_EQ(t->PremierLien(c1.Partie1, c2.Partie1), 0u);
  VerifierPaires(*t);
  t->InvaliderRessource(c1.Partie2, true);
  VerifierPaires(*t);
  t->Vider();
  EXPECT_TRUE(t->Paires->Paires().empty());
  // Computed again lazily, then in full: the lookup follows both.
  t->NumerosArticlesLiensCalcules();
  VerifierPaires(*t);
  t->RecalculerTout();
  VerifierPaires(*t);
}

TEST_F(Liens, RechercheParPaireAnnuleeAvecLaTransaction) {
  Options(true, true, true);
  auto t = Complet();
  const auto avant = t->Paires->Paires();
  const uint32_t lien = t->NumeroLien(c1.Partie1, c2.Partie1, true);
  ASSERT_NE(lien, 0u);
  t->InitTrans();
  ASSERT_TRUE(t->Supprimer(lien));
  ASSERT_NE(t->Creer(TypeLienCalcule{c1.Partie2, c2.Partie2, {}, false}), 0u);
  EXPECT_EQ(t->NumeroLien(c1.Partie1, c2.Partie1, true), 0u);
  t->Rollback();
  EXPECT_EQ(t->Paires->Paires(), avant);
  EXPECT_EQ(t->NumeroLien(c1.Partie1, c2.Partie1, true), lien);
  VerifierPaires(*t);
}

}  // namespace
}  // namespace korvo::tests
