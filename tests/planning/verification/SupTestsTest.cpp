// The course and resource repair routines: detection without change, the per-course check of the services, the
// resource name repairs through the real resource service, and the availability overlaps (fixed cases and a
// randomised cross-check of the repair).
#include "planning/verification/SupTests.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "CoursEssai.h"
#include "EntitesTempsEssai.h"
#include "JournauxEssai.h"
#include "RessourcesEssai.h"
#include "SourceUtilisateursEssai.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/services/GardeAppelsDistants.h"
#include "planning/services/ImplServiceZK_ParametresTemps.h"
#include "planning/services/ServiceZK_DemiPension.h"
#include "planning/verification/FabriqueVerificationZK.h"
#include "planning/verification/Verification.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {
namespace {

TypeDomaine S(int32_t premiere, int32_t derniere) { return TypeDomaine::Intervalle(premiere, derniere); }

// A user copy of the base, to own courses.
uint32_t Copie(TBaseXiZK& base) {
  uint32_t n = 0;
  AppelEnTransaction(base, [&] {
    n = base.XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Autre", "", 0});
  });
  return n;
}

// The run context for one test, put back afterwards.
struct TModes {
  TModes(bool corriger, bool tout) {
    Sauve = ContexteTests();
    ContexteTests() = TContexteTests{};
    ContexteTests().Corriger = corriger;
    ContexteTests().Tout = tout;
  }
  ~TModes() { ContexteTests() = Sauve; }
  TContexteTests Sauve;
};

// The course base under the real per-course check, with the time-parameters service and the doubles of the entity
// services it calls when the year moves.
struct TTempsVerifie : TCoursEssai {
  TTempsVerifie() {
    Entites.Inscrire(Liste);
    DefinirVerificationCours(*Xi, std::make_unique<TVerificationCoursTests>(*Xi));
  }
  // The year moved by `decalage` weeks, the first date unchanged; the refusal's text, empty on success.
  std::string Changer(int32_t decalage) {
    return TexteRefus(
        *Xi, [&] { Temps->ModifierPremiereDate(Xi->ParametresTemps->GetPremiereDate(), decalage, false, false); });
  }
  TJournalEntites JE;
  TEntitesTempsEssai Entites{*Xi, JE};
  TRef<TSourceUtilisateursEssai> Source{TSourceUtilisateursEssai::Standard()};
  TRef<TServiceParametresTemps> Temps{TServiceInvocable::CreerService<TServiceParametresTemps>(
      &Liste, nullptr, Xi.get(),
      TRef<TGardeAppelsDistants>(CreerRef<TGardeAppelsDistants>(TRef<ISourceUtilisateurs>(Source), true)))};
};

struct TCoursControles : TCoursEssai {
  uint32_t Ecrit(int32_t duree, int32_t place, const TypeDomaine& semaines) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { n = Constructeur->Cours(Pose, place, duree, semaines); });
    return n;
  }
};

// In detection mode a damaged course keeps every field but its causes; the check names the cause.
TEST(SupTests, DetectionSansModification) {
  struct Cas {
    const char* Nom;
    std::function<void(TypeCours&)> Abimer;
    TypeCauseReparation Cause;
  };
  const std::vector<Cas> cas = {
      {"durée nulle", [](TypeCours& c) { c.Duree = 0; }, DureeInvalide},
      {"durée au-delà du jour", [](TypeCours& c) { c.Duree = 11; }, DureeInvalide},
      {"place au-delà de la grille", [](TypeCours& c) { c.Place = 60; }, PlaceInvalide},
      {"fin après la fin du jour", [](TypeCours& c) { c.Place = 9; }, PlaceInvalide},
      {"semaines hors potentiel", [](TypeCours& c) { c.DomainePotentiel = TypeDomaine::Intervalle(1, 2); },
       DomainePotentielInvalide},
      {"nombre de semaines nul", [](TypeCours& c) { c.NombreSemaines = 0; }, NombreSeancesInvalide},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TCoursControles e;
    const uint32_t sain = e.Ecrit(2, 0, TypeDomaine::Intervalle(1, 4));
    e.Ecrire(sain, [](TypeCours& c) { c.NombreSemaines = 4; });
    EXPECT_TRUE(CoursEstCoherent(*e.Xi, sain));
    const uint32_t abime = e.Ecrit(2, 0, TypeDomaine::Intervalle(1, 4));
    e.Ecrire(abime, [&](TypeCours& c) {
      c.NombreSemaines = 4;
      k.Abimer(c);
    });
    const TypeCours avant = e.Lire(abime);
    TModes modes(false, true);
    EXPECT_FALSE(CoursEstCoherent(*e.Xi, abime));
    TypeCours apres = e.Lire(abime);
    EXPECT_TRUE(ContientCause(apres.CauseReparation, k.Cause)) << apres.CauseReparation;
    apres.CauseReparation = avant.CauseReparation;
    EXPECT_TRUE(apres == avant);
    // A whole-base detection changes nothing else either.
    VerifierBaseComplete(*e.Xi);
    EXPECT_TRUE(ContientCause(ContexteTests().Causes, k.Cause));
    apres = e.Lire(abime);
    apres.CauseReparation = avant.CauseReparation;
    EXPECT_TRUE(apres == avant);
  }
}

// Under Corriger the whole-base check repairs what detection found; a missing course passes.
TEST(SupTests, CorrectionDuCours) {
  TCoursControles e;
  const uint32_t nul = e.Ecrit(0, 0, TypeDomaine::Intervalle(1, 4));
  const uint32_t long_ = e.Ecrit(2, 9, TypeDomaine::Intervalle(1, 4));
  TModes modes(true, true);
  VerifierBaseComplete(*e.Xi);
  EXPECT_EQ(e.Lire(nul).Duree, e.Xi->ParametresTemps->PlacesParHeure());
  EXPECT_EQ(e.Lire(long_).Place, e.Xi->ParametresTemps->GetPlacesParSemaine());
  EXPECT_EQ(e.Lire(long_).Etat, EnEchec);
  EXPECT_TRUE(CoursEstCoherent(*e.Xi, nul));
  EXPECT_TRUE(CoursEstCoherent(*e.Xi, long_));
  EXPECT_TRUE(CoursEstCoherent(*e.Xi, 9999));
}

// The factory gives each served base the real check: the course service then refuses an incoherent course.
TEST(SupTests, LeServiceDeCoursRefuseUnCoursIncoherent) {
  TCoursEssai e;
  InitialiserVerification();
  TFabriqueVerificationBaseServieZK fabrique;
  std::ignore = fabrique.CreerVerificateur(*e.Xi);
  TVerificationCours* verification = VerificationCours(*e.Xi);
  ASSERT_TRUE(verification);
  EXPECT_TRUE(dynamic_cast<TVerificationCoursTests*>(verification));
  const uint32_t prof = e.Ressource(Professeur, "P");
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 10);
  uint32_t n = 0;
  EXPECT_EQ(
      e.Refus([&] { e.Service->Creer(e.Matiere, 0, {prof}, {annee}, false, annee, annee, 10, false, false, 0, n); }),
      "TResultatBaseContexteIncorrect");
  EXPECT_EQ(
      e.Refus([&] { e.Service->Creer(e.Matiere, 2, {prof}, {annee}, false, annee, annee, 10, false, false, 0, n); }),
      "");
  EXPECT_NE(n, 0u);
  EXPECT_EQ(verification->CausesCours(n), 0u);
}

// A parent left with one child: detection names it and changes nothing; the repair folds it with its child through
// the course service's compaction (the parent stays, as a simple course; the child is gone).
TEST(SupTests, PereAvecUnSeulFilsReplie) {
  TCoursEssai e;
  const std::vector<uint32_t> famille = e.Famille();
  AppelEnTransaction(*e.Xi, [&] {
    for (uint32_t n : *e.Xi->XiRelationParenteCours)
      if (e.Xi->XiRelationParenteCours->Contenu(n)->NumeroCoursFils == famille[2]) {
        e.Xi->XiRelationParenteCours->Supprimer(n);
        break;
      }
    e.Xi->XiCours->Supprimer(famille[2]);
  });
  {
    TModes modes(false, true);
    EXPECT_FALSE(CoursEstCoherent(*e.Xi, famille[0]));
    EXPECT_TRUE(ContientCause(e.Lire(famille[0]).CauseReparation, CoursPereMonoFils));
    EXPECT_TRUE(ContientCause(e.Lire(famille[0]).CauseReparation, CompactageInvalide));
    EXPECT_EQ(e.Lire(famille[0]).ParenteCours, CoursPere);
    EXPECT_TRUE(e.Existe(famille[1]));
  }
  TModes modes(true, true);
  AppelEnTransaction(*e.Xi, [&] { VerifierBaseComplete(*e.Xi); });
  ASSERT_TRUE(e.Existe(famille[0]));
  EXPECT_EQ(e.Lire(famille[0]).ParenteCours, CoursSimple);
  EXPECT_FALSE(e.Existe(famille[1]));
  EXPECT_TRUE(ContientCause(ContexteTests().Causes, CompactageInvalide));
}

// A room held by one course more often in a week than it has rooms: the later relations lose those weeks, a
// relation left without weeks is deleted; detection names the cause and changes nothing.
TEST(SupTests, DoublonsDeSalles) {
  struct Cas {
    const char* Nom;
    int32_t NombreSalles;
    std::vector<std::pair<int32_t, int32_t>> Avant;
    std::vector<std::string> Apres;  // the weeks of the relations that remain, in order
  };
  const auto semaines = [](int32_t a, int32_t b) { return TypeDomaine::Intervalle(a, b).ToString(); };
  const std::vector<Cas> cas = {
      {"chevauchement", 1, {{1, 6}, {4, 10}}, {semaines(1, 6), semaines(7, 10)}},
      {"doublon entier", 1, {{1, 6}, {2, 3}}, {semaines(1, 6)}},
      {"semaines disjointes", 1, {{1, 3}, {4, 10}}, {semaines(1, 3), semaines(4, 10)}},
      {"groupe de deux salles", 2, {{1, 10}, {1, 10}, {1, 4}}, {semaines(1, 10), semaines(1, 10)}},
      {"groupe, troisième en partie libre",
       2,
       {{1, 10}, {1, 5}, {1, 8}},
       {semaines(1, 10), semaines(1, 5), semaines(6, 8)}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TCoursEssai e;
    const uint32_t salle = e.Ressource(Salle, "SALLE", k.NombreSalles);
    uint32_t cours = 0;
    AppelEnTransaction(*e.Xi, [&] {
      cours = e.Constructeur->Cours(Pose, 0, 2, TypeDomaine::Intervalle(1, 10));
      for (const auto& [a, b] : k.Avant)
        std::ignore = e.Constructeur->Affecter(cours, salle, TypeDomaine::Intervalle(a, b));
    });
    e.Ecrire(cours, [](TypeCours& c) { c.NombreSemaines = 10; });
    const auto avant = e.Relations(cours);
    const bool doublon = k.Apres.size() != k.Avant.size() || k.Apres.back() != avant.back().second;
    {
      TModes modes(false, true);
      EXPECT_EQ(CoursEstCoherent(*e.Xi, cours), !doublon);
      EXPECT_EQ(ContientCause(e.Lire(cours).CauseReparation, DoublonRelationCours), doublon);
      EXPECT_EQ(e.Relations(cours), avant);
    }
    TModes modes(true, true);
    AppelEnTransaction(*e.Xi, [&] { VerifierBaseComplete(*e.Xi); });
    std::vector<std::string> apres;
    for (const auto& [r, d] : e.Relations(cours)) apres.push_back(d);
    EXPECT_EQ(apres, k.Apres);
  }
}

// A family as a school's planning holds them: two children alike but for their places and weeks, the compactability
// empty as the course service computes it. Each course is coherent, and the year moved one week under the real
// check goes through and leaves the family as it was.
TEST(SupTests, FamilleAuxFilsSurDesPlacesDifferentesCoherente) {
  TTempsVerifie e;
  const std::vector<uint32_t> famille = e.Famille();  // parent on 1-10, children on 1-5 and 6-10
  for (const auto& [fils, place] : {std::pair(famille[1], 0), std::pair(famille[2], 4)})
    e.Ecrire(fils, [place = place](TypeCours& c) {
      c.Etat = Pose;
      c.Place = place;
    });
  // The parent in the state its placed children give it, as the placement writes it.
  e.Ecrire(famille[0], [](TypeCours& c) { c.Etat = Pose; });
  ASSERT_EQ(ComparerCours(famille[1], famille[2], CriteresSansPlacement), 0);
  ASSERT_NE(ComparerCours(famille[1], famille[2], CriteresTous), 0);
  for (uint32_t n : famille) EXPECT_EQ(e.Lire(n).Compactabilite, 0) << n;
  for (uint32_t n : famille) {
    EXPECT_TRUE(CoursEstCoherent(*e.Xi, n)) << n;
    EXPECT_EQ(e.Lire(n).CauseReparation, 0u) << n;
  }
  EXPECT_EQ(e.Changer(-1), "");
  ASSERT_TRUE(e.Existe(famille[0]) && e.Existe(famille[1]) && e.Existe(famille[2]));
  EXPECT_EQ(e.Lire(famille[0]).ParenteCours, CoursPere);
  EXPECT_EQ(e.Lire(famille[2]).DomaineCours.ToString(), TypeDomaine::Intervalle(7, 11).ToString());
  for (uint32_t n : famille) EXPECT_TRUE(CoursEstCoherent(*e.Xi, n)) << n;
  // An incoherent course still makes the shift refused and the base unchanged.
  e.Ecrire(famille[1], [](TypeCours& c) { c.Duree = 0; });
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Changer(-1), "Erreur sur traitement comptabilisée dans les Echecs");
  EXPECT_EQ(e.Empreinte(), avant);
}

// Under the real check, a shift that empties one child of a family of two is accepted: the parent is folded with the
// child left and is a coherent simple course on its weeks.
TEST(SupTests, DecalageQuiVideUnFilsAccepte) {
  TTempsVerifie e;
  const std::vector<uint32_t> famille = e.Famille();  // parent on 1-10, children on 1-5 and 6-10
  EXPECT_EQ(e.Changer(6), "");
  EXPECT_FALSE(e.Existe(famille[1]) || e.Existe(famille[2]));
  ASSERT_TRUE(e.Existe(famille[0]));
  EXPECT_EQ(e.Lire(famille[0]).ParenteCours, CoursSimple);
  EXPECT_EQ(e.Lire(famille[0]).DomaineCours.ToString(), TypeDomaine::Intervalle(1, 4).ToString());
  EXPECT_TRUE(CoursEstCoherent(*e.Xi, famille[0]));
}

// Every course of a generated planning is coherent course by course.
TEST(SupTests, PlanningGenereCoherent) {
  InitialiserRequetesPlanning();
  std::unique_ptr<TBaseXiZK> base = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
  const TStatistiquesPlanning statistiques = GenererPlanning(*base, TProfilPlanning::Echelle(600));
  ASSERT_GT(statistiques.CoursPeres, 10);
  TBaseEnCours enCours{*base};
  TModes modes(false, true);
  size_t incoherents = 0;
  for (uint32_t n : *base->XiCours) {
    if (CoursEstCoherent(*base, n)) continue;
    ++incoherents;
    ADD_FAILURE() << "cours " << n << " : causes " << base->XiCours->Contenu(n)->CauseReparation;
    if (incoherents > 5) break;
  }
}

// What a father takes from its children (its state, its protection when it is protected, its weeks, potential weeks
// and week count) and what they take from it (mobility, splitting), a child's relation weeks held by its father's
// relations, a locked family without resources whose father's potential weeks miss its children's. Detection names
// the cause on the course given and changes nothing else; the repair gives what the children give, and the family
// is then coherent. The states the grouping of simple courses gives, a free father with an owner of its own and a
// mobile father without weeks are coherent as they stand.
TEST(SupTests, PereSelonSesFils) {
  using F = std::function<void(TCoursEssai&, const std::vector<uint32_t>&)>;
  const auto placer = [](TCoursEssai& e, const std::vector<uint32_t>& f, TypeEtatCours etat) {
    for (size_t i = 1; i < f.size(); ++i)
      e.Ecrire(f[i], [&](TypeCours& c) {
        c.Etat = etat;
        c.Place = static_cast<int32_t>(4 * (i - 1));
      });
  };
  struct Cas {
    const char* Nom;
    F Abimer;
    TypeCauseReparation Cause;
    size_t Porteur;  // the member of the family that carries the cause
    F Verifier;      // after the repair
  };
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 10);
  const std::vector<Cas> cas = {
      {"état laissé par les fils", [&](TCoursEssai& e, const auto& f) { placer(e, f, Pose); }, EtatPereInvalide, 0,
       [](TCoursEssai& e, const auto& f) { EXPECT_EQ(e.Lire(f[0]).Etat, Pose); }},
      {"père verrouillé sur des fils posés",
       [&](TCoursEssai& e, const auto& f) {
         placer(e, f, Pose);
         e.Ecrire(f[0], [](TypeCours& c) { c.Etat = Impose; });
       },
       EtatPereInvalide, 0, [](TCoursEssai& e, const auto& f) { EXPECT_EQ(e.Lire(f[0]).Etat, Pose); }},
      {"père protégé pour un autre propriétaire",
       [](TCoursEssai& e, const auto& f) {
         const uint32_t autre = Copie(*e.Xi);
         e.Ecrire(f[0], [&](TypeCours& c) {
           c.Protection = AccesProtege;
           c.Proprietaire = autre;
         });
       },
       ProtectionInvalide, 0,
       [](TCoursEssai& e, const auto& f) {
         EXPECT_EQ(e.Lire(f[0]).Protection, AccesLibre);
         EXPECT_EQ(e.Lire(f[0]).Proprietaire, 0u);
       }},
      {"semaines du père",
       [](TCoursEssai& e, const auto& f) { e.Ecrire(f[0], [](TypeCours& c) { c.DomaineCours = S(1, 8); }); },
       DomaineCoursInvalide, 0, [&](TCoursEssai& e, const auto& f) { EXPECT_EQ(e.Lire(f[0]).DomaineCours, annee); }},
      {"semaines potentielles du père",
       [](TCoursEssai& e, const auto& f) { e.Ecrire(f[0], [](TypeCours& c) { c.DomainePotentiel = S(1, 8); }); },
       DomainePotentielInvalide, 0,
       [&](TCoursEssai& e, const auto& f) { EXPECT_EQ(e.Lire(f[0]).DomainePotentiel, annee); }},
      {"nombre de semaines du père",
       [](TCoursEssai& e, const auto& f) { e.Ecrire(f[0], [](TypeCours& c) { c.NombreSemaines = 7; }); },
       NombreSeancesInvalide, 0, [](TCoursEssai& e, const auto& f) { EXPECT_EQ(e.Lire(f[0]).NombreSemaines, 10); }},
      {"mobilité d'un fils",
       [](TCoursEssai& e, const auto& f) { e.Ecrire(f[2], [](TypeCours& c) { c.CoursMobile = true; }); },
       MobiliteInvalide, 2, [](TCoursEssai& e, const auto& f) { EXPECT_FALSE(e.Lire(f[2]).CoursMobile); }},
      {"fractionnement d'un fils",
       [](TCoursEssai& e, const auto& f) {
         e.Ecrire(f[1], [](TypeCours& c) {
           c.Fractionnement = c.Fractionnement == Superposable ? SansSuperposition : Superposable;
         });
       },
       FractionnementInvalide, 1,
       [](TCoursEssai& e, const auto& f) { EXPECT_EQ(e.Lire(f[1]).Fractionnement, e.Lire(f[0]).Fractionnement); }},
      {"relation d'un fils au-delà de celles du père",
       [](TCoursEssai& e, const auto& f) {
         const uint32_t prof = e.Ressource(Professeur, "P");
         AppelEnTransaction(*e.Xi, [&] {
           std::ignore = e.Constructeur->Affecter(f[0], prof, S(1, 3));
           std::ignore = e.Constructeur->Affecter(f[1], prof, S(1, 5));
           std::ignore = e.Constructeur->Affecter(f[2], prof, S(6, 10));
         });
       },
       DomaineRelationFilsInvalide, 1,
       [&](TCoursEssai& e, const auto& f) {
         ASSERT_EQ(e.Relations(f[0]).size(), 1u);
         EXPECT_EQ(e.Relations(f[0])[0].second, annee.ToString());
       }},
      {"famille verrouillée sans ressource hors de ses semaines",
       [&](TCoursEssai& e, const auto& f) {
         placer(e, f, Impose);
         e.Ecrire(f[0], [](TypeCours& c) {
           c.Etat = Impose;
           c.DomainePotentiel = S(1, 8);
           c.DomaineCours = S(1, 10);
         });
       },
       CoursSansRessource, 0,
       [&](TCoursEssai& e, const auto& f) {
         for (uint32_t n : f) EXPECT_EQ(e.Lire(n).Etat, Pose) << n;
         EXPECT_EQ(e.Lire(f[0]).DomainePotentiel, annee);
       }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TCoursEssai e;
    const std::vector<uint32_t> famille = e.Famille();  // parent on 1-10, children on 1-5 and 6-10
    for (uint32_t n : famille) ASSERT_TRUE(CoursEstCoherent(*e.Xi, n)) << n;
    k.Abimer(e, famille);
    std::vector<TypeCours> avant;
    for (uint32_t n : famille) avant.push_back(e.Lire(n));
    {
      TModes modes(false, true);
      EXPECT_FALSE(CoursEstCoherent(*e.Xi, famille[k.Porteur]));
      AppelEnTransaction(*e.Xi, [&] { VerifierBaseComplete(*e.Xi); });
      EXPECT_TRUE(ContientCause(e.Lire(famille[k.Porteur]).CauseReparation, k.Cause))
          << e.Lire(famille[k.Porteur]).CauseReparation;
      for (size_t i = 0; i < famille.size(); ++i) {
        TypeCours apres = e.Lire(famille[i]);
        apres.CauseReparation = avant[i].CauseReparation;
        EXPECT_TRUE(apres == avant[i]) << i;
      }
    }
    TModes modes(true, true);
    AppelEnTransaction(*e.Xi, [&] { VerifierBaseComplete(*e.Xi); });
    EXPECT_TRUE(ContientCause(ContexteTests().Causes, k.Cause));
    for (uint32_t n : famille) ASSERT_TRUE(e.Existe(n)) << n;
    k.Verifier(e, famille);
    for (uint32_t n : famille) EXPECT_TRUE(CoursEstCoherent(*e.Xi, n)) << n;
  }
  const std::vector<std::pair<const char*, F>> sains = {
      {"état du regroupement",
       [&](TCoursEssai& e, const auto& f) {
         placer(e, f, Pose);
         e.Ecrire(f[1], [](TypeCours& c) { c.Etat = TjsPose; });
       }},
      {"état du moteur de placement",
       [&](TCoursEssai& e, const auto& f) {
         placer(e, f, Pose);
         e.Ecrire(f[1], [](TypeCours& c) { c.Etat = TjsPose; });
         e.Ecrire(f[0], [](TypeCours& c) { c.Etat = Pose; });
       }},
      {"père libre à son propre propriétaire",
       [](TCoursEssai& e, const auto& f) {
         const uint32_t autre = Copie(*e.Xi);
         e.Ecrire(f[0], [&](TypeCours& c) { c.Proprietaire = autre; });
       }},
      {"père mobile sans semaines",
       [](TCoursEssai& e, const auto& f) {
         for (uint32_t n : f) e.Ecrire(n, [](TypeCours& c) { c.CoursMobile = true; });
         e.Ecrire(f[0], [](TypeCours& c) { c.DomaineCours = TypeDomaine(); });
       }},
  };
  for (const auto& [nom, preparer] : sains) {
    SCOPED_TRACE(nom);
    TCoursEssai e;
    const std::vector<uint32_t> famille = e.Famille();
    preparer(e, famille);
    TModes modes(false, true);
    for (uint32_t n : famille) EXPECT_TRUE(CoursEstCoherent(*e.Xi, n)) << n << " : " << e.Lire(n).CauseReparation;
  }
}

// Under the real check the grouping of simple courses goes through for courses in states where its rule for the
// parent differs from the placement engine's, and for protected courses of another owner: its final compaction gives
// the parent the state the engine merges from the children and the first child's protection and owner, and the
// family is coherent.
TEST(SupTests, RegroupementSousLaVerification) {
  TTempsVerifie e;
  const uint32_t prof = e.Ressource(Professeur, "P");
  const uint32_t a = e.Cours(S(1, 4), {prof}, {S(1, 4)}), b = e.Cours(S(6, 9), {prof}, {S(6, 9)});
  e.Ecrire(a, [](TypeCours& c) {
    c.Etat = TjsPose;
    c.Place = 0;
  });
  e.Ecrire(b, [](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 3;
    c.Duree = 3;  // the family is kept
  });
  const uint32_t autre = Copie(*e.Xi);
  for (uint32_t n : {a, b})
    e.Ecrire(n, [&](TypeCours& c) {
      c.Protection = AccesProtege;
      c.Proprietaire = autre;
    });
  for (uint32_t n : {a, b}) ASSERT_TRUE(CoursEstCoherent(*e.Xi, n)) << n;
  uint32_t pere = 0;
  EXPECT_EQ(e.Refus([&] { e.Service->RegrouperCoursSimpleDansCoursPere({a, b}, true, false, false, pere); }), "");
  ASSERT_TRUE(e.Existe(pere));
  EXPECT_EQ(e.Lire(pere).ParenteCours, CoursPere);
  EXPECT_EQ(static_cast<int>(e.Lire(pere).Etat), static_cast<int>(Pose));
  EXPECT_EQ(static_cast<int>(e.Lire(pere).Protection), static_cast<int>(AccesProtege));
  EXPECT_EQ(e.Lire(pere).Proprietaire, autre);
  for (uint32_t n : {pere, a, b}) EXPECT_TRUE(CoursEstCoherent(*e.Xi, n)) << n;
}

// The children's compactability: a parent and its children holding a wrong one take what the course service
// computes; a parent whose children are all identical and whose compactability is to become empty is compacted.
TEST(SupTests, CompactabiliteDesFils) {
  {
    TCoursEssai e;
    const std::vector<uint32_t> famille = e.Famille();
    e.Ecrire(famille[2], [](TypeCours& c) { c.Duree = 3; });
    AppelEnTransaction(*e.Xi, [&] { std::ignore = e.Service->MettreAJourCompactabilite(famille[0]); });
    const TypeEnsembleCompactabilite attendue = e.Lire(famille[0]).Compactabilite;
    ASSERT_NE(attendue, 0);
    for (uint32_t n : famille) e.Ecrire(n, [](TypeCours& c) { c.Compactabilite = 0; });
    {
      TModes modes(false, true);
      EXPECT_FALSE(CoursEstCoherent(*e.Xi, famille[0]));
      EXPECT_TRUE(ContientCause(e.Lire(famille[0]).CauseReparation, CompactabiliteInvalide));
      EXPECT_EQ(e.Lire(famille[0]).Compactabilite, 0);
    }
    TModes modes(true, true);
    AppelEnTransaction(*e.Xi, [&] { VerifierBaseComplete(*e.Xi); });
    for (uint32_t n : famille) EXPECT_EQ(e.Lire(n).Compactabilite, attendue) << n;
  }
  TCoursEssai e;
  const std::vector<uint32_t> famille = e.Famille();
  ASSERT_EQ(ComparerCours(famille[1], famille[2], CriteresTous), 0);
  for (uint32_t n : famille) e.Ecrire(n, [](TypeCours& c) { c.Compactabilite = 1u << NonCompactable; });
  TModes modes(true, true);
  AppelEnTransaction(*e.Xi, [&] { VerifierBaseComplete(*e.Xi); });
  EXPECT_TRUE(ContientCause(ContexteTests().Causes, CompactageInvalide));
  EXPECT_LT(static_cast<int>(e.Existe(famille[1])) + static_cast<int>(e.Existe(famille[2])), 2);
}

// ---- Resources ----

struct TRessourcesControlees : TRessourcesVoisinsEssai {
  void Ecrire(uint32_t n, const std::function<void(TypeRessource&)>& changer) {
    AppelEnTransaction(*Xi, [&] {
      TypeRessource r = Lire(n);
      changer(r);
      Xi->XiRessource->EcrireArticle(n, r);
    });
  }
  // The causes the run found.
  TypeCausesReparation Verifier(bool corriger, bool tout = true) {
    TModes modes(corriger, tout);
    AppelEnTransaction(*Xi, [&] { VerifierBaseComplete(*Xi); });
    return ContexteTests().Causes;
  }
};

// A class without a name takes its code, or the recovery name when another class already holds that name.
TEST(SupTests, NomVidePrendLeCode) {
  TRessourcesControlees e;
  const uint32_t classe = e.Ressource(Classe, "TEMP", "4B");
  e.Ecrire(classe, [](TypeRessource& r) { r.Nom.clear(); });
  const uint32_t conflit = e.Ressource(Classe, "TEMP2", "3C");
  e.Ressource(Classe, "3C", "3C");
  e.Ecrire(conflit, [](TypeRessource& r) { r.Nom.clear(); });
  e.Verifier(false);
  EXPECT_TRUE(ContientCause(e.Lire(classe).CauseReparation, NomRessourceVide));
  EXPECT_EQ(e.Lire(classe).Nom, "");
  e.Verifier(true);
  EXPECT_EQ(e.Lire(classe).Nom, "4B");
  EXPECT_EQ(e.Lire(conflit).Nom, "##Récupération§§");
}

// An unnamed group with a code: deleted under repair when no course holds it and it has no component, named after
// its code otherwise.
TEST(SupTests, RegroupementSansNom) {
  TRessourcesControlees e;
  const uint32_t inutile = e.Ressource(Groupe, "G1", "G1");
  const uint32_t garni = e.Ressource(Groupe, "G2", "G2");
  const uint32_t classe = e.Ressource(Classe, "4B", "4B");
  AppelEnTransaction(*e.Xi, [&] {
    TypeRelationRessources r;
    e.Xi->XiRelationRessources->InitialiserArticle(r);
    r.GenreRessource1 = Groupe;
    r.NumeroRessource1 = garni;
    r.GenreRessource2 = Classe;
    r.NumeroRessource2 = classe;
    e.Xi->XiRelationRessources->CreerArticle(r);
  });
  for (uint32_t g : {inutile, garni}) e.Ecrire(g, [](TypeRessource& r) { r.Nom.clear(); });
  EXPECT_TRUE(ContientCause(e.Verifier(false), NomRessourceVide));
  EXPECT_TRUE(e.Xi->XiRessource->ArticleExiste(inutile));
  std::ignore = e.Verifier(true);
  EXPECT_FALSE(e.Xi->XiRessource->ArticleExiste(inutile));
  ASSERT_TRUE(e.Xi->XiRessource->ArticleExiste(garni));
  EXPECT_EQ(e.Lire(garni).Nom, "G2");
}

// A TD or an option without a link to an existing partition: detection records the cause and keeps it; the repair
// deletes it through the resource service. A part in its partition is kept.
TEST(SupTests, PartieSansPartition) {
  TRessourcesControlees e;
  const uint32_t classe = e.Ressource(Classe, "4B", "4B");
  const uint32_t partition = e.Partition(classe, "Groupes");
  const uint32_t rangee = e.Ressource(TD, "4B1", "4B1");
  e.MettreDansPartition(rangee, partition);
  const uint32_t seule = e.Ressource(Option, "LATIN", "LAT");
  EXPECT_TRUE(ContientCause(e.Verifier(false), RelationRessourceInvalide));
  EXPECT_TRUE(e.Xi->XiRessource->ArticleExiste(seule));
  EXPECT_TRUE(ContientCause(e.Verifier(true), RelationRessourceInvalide));
  EXPECT_FALSE(e.Xi->XiRessource->ArticleExiste(seule));
  EXPECT_TRUE(e.Xi->XiRessource->ArticleExiste(rangee));
  EXPECT_FALSE(ContientCause(e.Verifier(false), RelationRessourceInvalide));
}

// The half-board service double: each call recorded with its value; raises every call when asked.
class TDemiPensionEssai : public TObjetInterfacable, public virtual IServiceDemiPension {
  KORVO_INTERFACES(TObjetInterfacable, IServiceDemiPension)
 public:
  TDemiPensionEssai() : TObjetInterfacable(false) {}
  void ModifierActivation(bool) override { Noter("Activation", 0); }
  void ModifierDebut(uint32_t) override { Noter("Debut", 0); }
  void ModifierFin(uint32_t) override { Noter("Fin", 0); }
  void ModifierDureeService(uint32_t) override { Noter("DureeService", 0); }
  void ModifierGenresRessources(TypeGenresRessourcesEx) override { Noter("GenresRessources", 0); }
  void ModifierRegroupementAutourDP(bool) override { Noter("RegroupementAutourDP", 0); }
  void ModifierEspacementMinimumClasse(uint32_t e) override { Noter("EspacementClasse", e); }
  void ModifierEspacementMinimumProfesseur(uint32_t e) override { Noter("EspacementProfesseur", e); }
  void ModifierPlaceDemiJournee(int32_t p) override { Noter("PlaceDemiJournee", p); }
  void ModifierPauseActive(TypePause, bool) override { Noter("PauseActive", 0); }
  void ModifierPausePlace(TypePause, int32_t) override { Noter("PausePlace", 0); }
  std::vector<std::string> Appels;
  bool Lever = false;

 private:
  void Noter(const std::string& quoi, int64_t valeur) {
    Appels.push_back(quoi + "=" + std::to_string(valeur));
    if (Lever) throw Exception("refus de la demi-pension");
  }
};

// Under repair an active half-board's half-day place goes to its start and the spacings within 0 to one hour of
// places, through the service (its refusals swallowed, every call still made); detection calls nothing, and an
// inactive half-board keeps its place.
TEST(SupTests, ParametresDeDemiPension) {
  for (bool lever : {false, true}) {
    SCOPED_TRACE(lever);
    TDemiPensionEssai demiPension;  // outlives the fixture's proxy list
    TRessourcesControlees e;
    demiPension.Lever = lever;
    TRef<IProxyServiceInvocable> proxy(
        CreerRef<TProxyServiceLocal>(IServiceDemiPension::IID, static_cast<IServiceDemiPension*>(&demiPension)));
    e.Liste.AjouterProxy(proxy.get());
    const int32_t heure = e.Xi->ParametresTemps->PlacesParHeure();
    AppelEnTransaction(*e.Xi, [&] {
      TParametresDemiPension& p = *e.Xi->ParametresDemiPension;
      p.SetActivation(true);
      p.SetDebut(8);
      p.SetPlaceDemiJournee(5);
      p.SetEspacementMinimumClasse(static_cast<uint32_t>(heure + 3));
      p.SetEspacementMinimumProfesseur(static_cast<uint32_t>(-2));
    });
    std::ignore = e.Verifier(false);
    EXPECT_TRUE(demiPension.Appels.empty());
    std::ignore = e.Verifier(true);
    EXPECT_EQ(demiPension.Appels,
              (std::vector<std::string>{"PlaceDemiJournee=8", "EspacementClasse=" + std::to_string(heure),
                                        "EspacementProfesseur=0"}));
    demiPension.Appels.clear();
    AppelEnTransaction(*e.Xi, [&] {
      TParametresDemiPension& p = *e.Xi->ParametresDemiPension;
      p.SetActivation(false);
      p.SetEspacementMinimumClasse(0);
      p.SetEspacementMinimumProfesseur(static_cast<uint32_t>(heure));
    });
    std::ignore = e.Verifier(true);
    EXPECT_TRUE(demiPension.Appels.empty());
  }
}

// A room without owner loses its own protection and its protection links that name another genre; detection only
// names the cause; a room with an owner keeps its protection.
TEST(SupTests, ProtectionDUneSalleSansProprietaire) {
  TRessourcesControlees e;
  const uint32_t libre = e.Ressource(Salle, "LIBRE"), possedee = e.Ressource(Salle, "POSSEDEE");
  e.Ecrire(libre, [](TypeRessource& r) { r.Protection = AccesProtege; });
  e.Ecrire(possedee, [](TypeRessource& r) {
    r.Protection = AccesProtege;
    r.Proprietaire = 1;
  });
  uint32_t juste = 0, faux = 0;
  AppelEnTransaction(*e.Xi, [&] {
    juste = e.Xi->XiProtectionRessource->CreerArticle(TypeProtectionRessource{0, Salle, libre, {}});
    TypeProtectionRessource p{0, Professeur, libre, {}};
    p.Administre.NumeroAdministre = 1;
    faux = e.Xi->XiProtectionRessource->CreerArticle(p);
  });
  const TypeCausesReparation causes = e.Verifier(false);
  EXPECT_TRUE(ContientCause(causes, ProtectionInvalide));
  EXPECT_TRUE(ContientCause(e.Lire(libre).CauseReparation, ProtectionInvalide));
  EXPECT_EQ(e.Lire(libre).Protection, AccesProtege);
  EXPECT_TRUE(e.Xi->XiProtectionRessource->ArticleExiste(faux));
  std::ignore = e.Verifier(true);
  EXPECT_EQ(e.Lire(libre).Protection, AccesLibre);
  EXPECT_TRUE(e.Xi->XiProtectionRessource->ArticleExiste(juste));
  EXPECT_FALSE(e.Xi->XiProtectionRessource->ArticleExiste(faux));
  EXPECT_EQ(e.Lire(possedee).Protection, AccesProtege);
  EXPECT_FALSE(ContientCause(e.Verifier(false), ProtectionInvalide));
}

// A room's first name is cleared; when that makes it clash with another room, its name is cut and numbered.
TEST(SupTests, PrenomDUneRessourceQuiNEstPasProfesseur) {
  TRessourcesControlees e;
  const std::string long_(50, 'S');
  const uint32_t seule = e.Ressource(Salle, "SALLE");
  e.Ecrire(seule, [](TypeRessource& r) { r.Prenom = "x"; });
  e.Ressource(Salle, long_);
  const uint32_t double_ = e.Ressource(Salle, long_ + "B");
  e.Ecrire(double_, [&](TypeRessource& r) {
    r.Nom = long_;
    r.Prenom = "y";
  });
  e.Verifier(true);
  EXPECT_EQ(e.Lire(seule).Prenom, "");
  EXPECT_EQ(e.Lire(seule).Nom, "SALLE");
  EXPECT_EQ(e.Lire(double_).Prenom, "");
  EXPECT_EQ(e.Lire(double_).Nom, std::string(46, 'S') + "_2");
}

// A class without its partition of options (the unnamed one its creation gives it): detection marks the class and
// creates nothing; a refused creation leaves one journal line naming the class and the cause recorded; the repair
// creates it through the partition service and keeps the class's named partition. A class the resource service
// created has one and is never marked.
TEST(SupTests, PartitionDOptionsManquante) {
  TRessourcesControlees e;
  const uint32_t creee = e.Creer(Classe, "4B");
  const uint32_t sans = e.Ressource(Classe, "3C", "3C");
  const uint32_t langues = e.Partition(sans, "Langues");
  const auto options = [&](uint32_t classe) {
    std::vector<uint32_t> liste;
    e.Xi->XiPartition->ListePartitionsDeClasseParGenre(classe, Option, liste);
    return liste.size();
  };
  ASSERT_EQ(options(creee), 1u);
  EXPECT_TRUE(ContientCause(e.Verifier(false), PartitionOptionManquante));
  EXPECT_TRUE(ContientCause(e.Lire(sans).CauseReparation, PartitionOptionManquante));
  EXPECT_FALSE(ContientCause(e.Lire(creee).CauseReparation, PartitionOptionManquante));
  EXPECT_EQ(options(sans), 0u);
  {
    e.Voisins.J.Lever.insert("IServicePartition.Creer");
    TJournalCapture capture;
    EXPECT_TRUE(ContientCause(e.Verifier(true), PartitionOptionManquante));
    EXPECT_EQ(options(sans), 0u);
    ASSERT_EQ(capture.journaux->Evenements.size(), 1u);
    EXPECT_NE(capture.journaux->Evenements[0].Information.find("n° " + std::to_string(sans)), std::string::npos)
        << capture.journaux->Evenements[0].Information;
    e.Voisins.J.Lever.clear();
  }
  e.Voisins.J.Appels.clear();
  std::ignore = e.Verifier(true);
  EXPECT_EQ(e.Voisins.J.Appels, std::vector<std::string>{"IServicePartition.Creer('' " + std::to_string(sans) + ")"});
  EXPECT_EQ(options(sans), 1u);
  EXPECT_TRUE(e.Xi->XiPartition->ArticleExiste(langues));
  EXPECT_FALSE(ContientCause(e.Verifier(false), PartitionOptionManquante));
}

// A generated planning stands for a sound base: the whole-base check finds no cause on it.
TEST(SupTests, PlanningGenereSain) {
  InitialiserRequetesPlanning();
  std::unique_ptr<TBaseXiZK> base = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
  const TStatistiquesPlanning statistiques = GenererPlanning(*base, TProfilPlanning::Echelle(300));
  ASSERT_GT(statistiques.Classes, 0);
  TBaseEnCours enCours{*base};
  TModes modes(false, true);
  VerifierBaseComplete(*base);
  EXPECT_EQ(ContexteTests().Causes, 0u);
  for (uint32_t n : *base->XiRessource)
    EXPECT_EQ(base->XiRessource->Contenu(n)->CauseReparation, 0u) << "ressource " << n;
}

// ---- Availabilities ----

struct TDispo {
  uint32_t Ressource;
  int32_t Debut, Fin;
};

std::vector<uint32_t> Creer(TRessourcesEssai& e, const std::vector<TDispo>& dispos) {
  std::vector<uint32_t> r;
  AppelEnTransaction(*e.Xi, [&] {
    for (const TDispo& d : dispos) {
      TypeDisponibiliteRessource x;
      x.Genre = GRDisponibilite;
      x.NumeroRessource = d.Ressource;
      x.PlaceDebut = d.Debut;
      x.PlaceFin = d.Fin;
      x.DomaineDisponibilite = TypeDomaine::Intervalle(1, 4);
      r.push_back(e.Xi->XiDisponibiliteRessource->CreerArticle(x));
    }
  });
  return r;
}

std::vector<std::pair<int32_t, int32_t>> Places(TRessourcesEssai& e, uint32_t ressource) {
  std::vector<std::pair<int32_t, int32_t>> r;
  for (const auto& [genre, debut, fin, semaines] : e.Dispos(ressource)) r.emplace_back(debut, fin);
  return r;
}

TEST(SupTests, IndisponibilitesQuiSeChevauchent) {
  struct Cas {
    const char* Nom;
    std::vector<std::pair<int32_t, int32_t>> Avant, Apres;
  };
  const std::vector<Cas> cas = {
      {"fin couverte", {{3, 8}, {5, 12}}, {{3, 8}, {9, 12}}},
      {"début couvert", {{5, 12}, {3, 8}}, {{3, 4}, {5, 12}}},
      {"couvert en entier", {{3, 12}, {5, 8}}, {{3, 12}}},
      {"milieu couvert", {{5, 8}, {3, 12}}, {{3, 4}, {5, 8}, {9, 12}}},
      {"disjoints", {{3, 4}, {5, 8}}, {{3, 4}, {5, 8}}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TRessourcesControlees e;
    const uint32_t prof = e.Ressource(Professeur, "P");
    std::vector<TDispo> dispos;
    for (const auto& [d, f] : k.Avant) dispos.push_back({prof, d, f});
    std::ignore = Creer(e, dispos);
    {
      TModes modes(false, true);
      EXPECT_EQ(VerifierDisponibilites(*e.Xi, true), k.Avant != k.Apres);
      EXPECT_EQ(ContientCause(ContexteTests().Causes, IndisponibiliteInvalide), k.Avant != k.Apres);
      EXPECT_EQ(Places(e, prof).size(), k.Avant.size());
    }
    TModes modes(true, true);
    AppelEnTransaction(*e.Xi, [&] { std::ignore = VerifierDisponibilites(*e.Xi, true); });
    EXPECT_EQ(Places(e, prof), k.Apres);
  }
}

// Without Tout the walk stops after the first resource with an overlap.
TEST(SupTests, SansToutArretApresLePremierGroupe) {
  TRessourcesControlees e;
  const uint32_t p1 = e.Ressource(Professeur, "P1");
  const uint32_t p2 = e.Ressource(Professeur, "P2");
  std::ignore = Creer(e, {{p1, 3, 8}, {p1, 5, 12}, {p2, 3, 8}, {p2, 5, 12}});
  TModes modes(true, false);
  AppelEnTransaction(*e.Xi, [&] { std::ignore = VerifierDisponibilites(*e.Xi, true); });
  EXPECT_EQ(Places(e, p1), (std::vector<std::pair<int32_t, int32_t>>{{3, 8}, {9, 12}}));
  EXPECT_EQ(Places(e, p2), (std::vector<std::pair<int32_t, int32_t>>{{3, 8}, {5, 12}}));
}

// Random records per resource, repaired: no two records of a resource overlap and they cover the same places.
TEST(SupTests, IndisponibilitesAleatoires) {
  TRessourcesControlees e;
  const std::vector<uint32_t> ressources = {e.Ressource(Professeur, "A"), e.Ressource(Professeur, "B"),
                                            e.Ressource(Salle, "C")};
  std::mt19937 aleas(20261218);
  TModes modes(true, true);
  for (int essai = 0; essai < 5000; ++essai) {
    AppelEnTransaction(*e.Xi, [&] {
      std::vector<uint32_t> anciens;
      for (uint32_t n : *e.Xi->XiDisponibiliteRessource) anciens.push_back(n);
      for (uint32_t n : anciens) e.Xi->XiDisponibiliteRessource->SupprimerArticleLocal(n);
    });
    std::vector<TDispo> dispos;
    std::map<uint32_t, std::set<int32_t>> attendues;
    const int nombre = std::uniform_int_distribution<int>(1, 8)(aleas);
    for (int i = 0; i < nombre; ++i) {
      const uint32_t r = ressources[std::uniform_int_distribution<size_t>(0, ressources.size() - 1)(aleas)];
      const int32_t debut = std::uniform_int_distribution<int32_t>(0, 45)(aleas);
      const int32_t fin = debut + std::uniform_int_distribution<int32_t>(0, 8)(aleas);
      dispos.push_back({r, debut, fin});
      for (int32_t p = debut; p <= fin; ++p) attendues[r].insert(p);
    }
    std::ignore = Creer(e, dispos);
    AppelEnTransaction(*e.Xi, [&] { std::ignore = VerifierDisponibilites(*e.Xi, true); });
    for (uint32_t r : ressources) {
      std::set<int32_t> couvertes;
      size_t places = 0;
      for (const auto& [debut, fin] : Places(e, r)) {
        ASSERT_LE(debut, fin);
        for (int32_t p = debut; p <= fin; ++p) couvertes.insert(p);
        places += static_cast<size_t>(fin - debut + 1);
      }
      ASSERT_EQ(places, couvertes.size()) << "essai " << essai << " : deux indisponibilités se chevauchent";
      ASSERT_EQ(couvertes, attendues[r]) << "essai " << essai;
    }
  }
}

}  // namespace
}  // namespace korvo::tests
