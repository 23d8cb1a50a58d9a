// The course and course-relation checks on damaged courses written directly into the course service's test base;
// the repairs go through the real course service.
#include "planning/verification/VerificationsCoursZK.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "CoursEssai.h"
#include "VerificationTableEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/verification/VerificateurBaseZK.h"
#include "planning/verification/Verification.h"

namespace korvo::tests {
namespace {

struct TCoursVerifies : TCoursEssai {
  TCoursVerifies() {
    InitialiserVerification();
    AppelEnTransaction(*Xi, [&] { Xi->ParametresTemps->SetDomaine(DomaineAnneeComplete); });
  }

  // A course written directly: placed at `place` for two places (or left unplaced), on the weeks, its resources
  // each on its weeks.
  uint32_t Ecrit(TypeEtatCours etat, int32_t place, const TypeDomaine& semaines,
                 const std::vector<std::pair<uint32_t, TypeDomaine>>& ressources,
                 TypeParenteCours parente = CoursSimple) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      n = Constructeur->Cours(etat, place, 2, semaines, parente);
      for (const auto& [r, d] : ressources) std::ignore = Constructeur->Affecter(n, r, d);
    });
    return n;
  }
  int32_t NonPlace() { return Xi->ParametresTemps->GetPlacesParSemaine(); }

  // The table's checks run once (detection, or repair with the course reports): the report text.
  std::string Verifier(TXiClientServeur_* table, bool reparer) {
    Rapports = CreerRapportsVerificationCours(*Xi);
    return tests::TexteVerificationTable(*Xi, table, reparer, Rapports);
  }
  std::vector<uint32_t> Deplaces() {
    auto* rapport = dynamic_cast<TRapportVerificationListeNumeros*>(Rapports.at(0).get());
    rapport->Finaliser();
    return rapport->Numeros();
  }
  TypeDomaine DomaineRelation(uint32_t cours, uint32_t ressource) {
    return Xi->XiRelationCours->DomaineRelations(ressource, cours);
  }

  std::vector<TRef<TRapportVerification>> Rapports;
};

const std::string kSuperposition = "Problème de superposition cours n° ";

TEST(VerificationsCoursZK, RapportDesCoursDeplaces) {
  TCoursVerifies e;
  std::vector<TRef<TRapportVerification>> rapports = CreerRapportsVerificationCours(*e.Xi);
  ASSERT_EQ(rapports.size(), 1u);
  EXPECT_EQ(rapports[0]->FNom, "Rapport_ChevauchementCours");
  auto* liste = dynamic_cast<TRapportVerificationListeNumeros*>(rapports[0].get());
  ASSERT_TRUE(liste);
  EXPECT_EQ(liste->Table(), e.Xi->XiCours);
}

// Two placed courses of one teacher at places 0-1 and 1-2: reported and repaired when their weeks meet, never when
// they are disjoint; both overlap checks (by course and by relation) agree.
TEST(VerificationsCoursZK, SuperpositionDUnProfesseur) {
  struct Cas {
    TypeDomaine Premier, Second;
    bool Superposes;
  };
  for (const Cas& cas : {Cas{TypeDomaine::Intervalle(1, 10), TypeDomaine::Intervalle(5, 15), true},
                         Cas{TypeDomaine::Intervalle(1, 5), TypeDomaine::Intervalle(6, 10), false}}) {
    for (bool parRelation : {true, false}) {
      SCOPED_TRACE(std::to_string(cas.Superposes) + (parRelation ? " relation" : " cours"));
      TCoursVerifies e;
      const uint32_t prof = e.Ressource(Professeur, "PROF");
      const uint32_t c1 = e.Ecrit(Pose, 0, cas.Premier, {{prof, cas.Premier}});
      const uint32_t c2 = e.Ecrit(Pose, 1, cas.Second, {{prof, cas.Second}});
      TXiClientServeur_* table = parRelation ? static_cast<TXiClientServeur_*>(e.Xi->XiRelationCours)
                                             : static_cast<TXiClientServeur_*>(e.Xi->XiCours);
      const std::string constat = e.Verifier(table, false);
      if (!cas.Superposes) {
        EXPECT_EQ(constat.find(kSuperposition), std::string::npos) << constat;
        EXPECT_EQ(e.Verifier(table, true).find(kSuperposition), std::string::npos);
        EXPECT_EQ(e.Lire(c1).Place, 0);
        continue;
      }
      EXPECT_NE(constat.find(kSuperposition + std::to_string(c1)), std::string::npos) << constat;
      const std::string reparation = e.Verifier(table, true);
      EXPECT_NE(reparation.find(kSuperposition + std::to_string(c1)), std::string::npos) << reparation;
      // The first course checked is taken off the grid; the second is then alone.
      EXPECT_EQ(e.Lire(c1).Place, e.NonPlace());
      EXPECT_EQ(e.Lire(c1).Etat, EnEchec);
      EXPECT_EQ(e.Lire(c2).Place, 1);
      EXPECT_EQ(e.Deplaces(), std::vector<uint32_t>{c1});
      EXPECT_EQ(e.Verifier(table, false).find(kSuperposition), std::string::npos);
    }
  }
}

// A parent course on the teacher's places is not looked at by either overlap check.
TEST(VerificationsCoursZK, CoursPereJamaisTeste) {
  TCoursVerifies e;
  const uint32_t prof = e.Ressource(Professeur, "PROF");
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 10);
  const uint32_t pere = e.Ecrit(Pose, 0, annee, {{prof, annee}}, CoursPere);
  const uint32_t simple = e.Ecrit(Pose, 0, annee, {{prof, annee}});
  const uint32_t relationPere = e.Xi->XiRelationCours->RelationUnique(prof, pere);
  const uint32_t relationSimple = e.Xi->XiRelationCours->RelationUnique(prof, simple);
  TVerificateurChevauchementMethode1 parCours;
  parCours.Init(e.Xi.get(), CreerAccesArticles(e.Xi->XiCours));
  TVerificateurChevauchementMethode2 parRelation;
  parRelation.Init(e.Xi.get(), CreerAccesArticles(e.Xi->XiRelationCours));
  EXPECT_FALSE(parCours.Tester(pere, nullptr));
  EXPECT_FALSE(parRelation.Tester(relationPere, nullptr));
  EXPECT_FALSE(parCours.Tester(simple, nullptr));
  EXPECT_FALSE(parRelation.Tester(relationSimple, nullptr));
  // A second simple course at that place is seen by both.
  const uint32_t second = e.Ecrit(Pose, 0, annee, {{prof, annee}});
  EXPECT_TRUE(parCours.Tester(simple, nullptr));
  EXPECT_TRUE(parRelation.Tester(e.Xi->XiRelationCours->RelationUnique(prof, second), nullptr));
}

// A typology that does not exist becomes the default one; a child follows its parent's pauses rule.
TEST(VerificationsCoursZK, TypologieEtPausesDuPere) {
  TCoursVerifies e;
  const uint32_t sansTypologie = e.Ecrit(APoser, e.NonPlace(), TypeDomaine::Intervalle(1, 5), {});
  AppelEnTransaction(*e.Xi, [&] {
    TypeCours c = e.Lire(sansTypologie);
    c.NumeroTypologie = 0;
    e.Xi->XiCours->EcrireArticle(sansTypologie, c);
  });
  const uint32_t pere = e.Ecrit(APoser, e.NonPlace(), TypeDomaine::Intervalle(1, 10), {}, CoursPere);
  e.Ecrire(pere, [](TypeCours& c) { c.RespecterPauses = true; });
  std::vector<uint32_t> fils;
  for (const TypeDomaine& d : {TypeDomaine::Intervalle(1, 5), TypeDomaine::Intervalle(6, 10)}) {
    fils.push_back(e.Ecrit(APoser, e.NonPlace(), d, {}, CoursFils));
    AppelEnTransaction(*e.Xi, [&] { std::ignore = e.Constructeur->Parente(pere, fils.back()); });
  }
  e.Ecrire(fils[1], [](TypeCours& c) {
    c.RespecterPauses = true;
    c.Duree = 3;
  });
  const std::string constat = e.Verifier(e.Xi->XiCours, false);
  EXPECT_NE(constat.find("TVerificateurTypologieCours>TXiCours>" + std::to_string(sansTypologie) +
                         "> NumeroTypologie incorrect"),
            std::string::npos)
      << constat;
  EXPECT_NE(constat.find("TVerificateurRespecterPausesCours>TXiCours>" + std::to_string(fils[0]) +
                         "> Problème avec du RespecterPauses différent du père"),
            std::string::npos)
      << constat;
  EXPECT_EQ(constat.find(">" + std::to_string(fils[1]) + "> Problème avec du RespecterPauses"), std::string::npos);
  const size_t avant = e.Xi->XiCours->Nombre();
  std::ignore = e.Verifier(e.Xi->XiCours, true);
  // The service may put a new course in place of the one it changed: none is left without a typology.
  EXPECT_EQ(e.Xi->XiCours->Nombre(), avant);
  for (uint32_t c : *e.Xi->XiCours)
    EXPECT_EQ(e.Lire(c).NumeroTypologie, e.Xi->XiTypologieCours->NumeroTypologieParDefaut) << c;
  EXPECT_TRUE(e.Lire(fils[0]).RespecterPauses);
}

// Two children alike on every criterion are compacted through the course service.
TEST(VerificationsCoursZK, FreresACompacter) {
  TCoursVerifies e;
  const uint32_t prof = e.Ressource(Professeur, "PROF");
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 10);
  const uint32_t pere = e.Ecrit(APoser, e.NonPlace(), annee, {{prof, annee}}, CoursPere);
  std::vector<uint32_t> fils;
  for (int i = 0; i < 2; ++i) {
    fils.push_back(e.Ecrit(APoser, e.NonPlace(), annee, {{prof, annee}}, CoursFils));
    AppelEnTransaction(*e.Xi, [&] { std::ignore = e.Constructeur->Parente(pere, fils.back()); });
  }
  const std::string constat = e.Verifier(e.Xi->XiCours, false);
  EXPECT_NE(constat.find("Le cours n°" + std::to_string(fils[0]) + " doit être recompacté avec un des ses frères."),
            std::string::npos)
      << constat;
  std::ignore = e.Verifier(e.Xi->XiCours, true);
  EXPECT_EQ(e.Verifier(e.Xi->XiCours, false).find("recompacté"), std::string::npos);
  EXPECT_LT(e.Xi->XiCours->Nombre(), 3u);
}

// A state out of range: "à poser" without a place, "posé" with one.
TEST(VerificationsCoursZK, EtatHorsLimites) {
  for (bool place : {false, true}) {
    TCoursVerifies e;
    const uint32_t c = e.Ecrit(APoser, place ? 3 : e.NonPlace(), TypeDomaine::Intervalle(1, 5), {});
    e.Ecrire(c, [](TypeCours& cours) { cours.Etat = static_cast<TypeEtatCours>(9); });
    const std::string texte = e.Verifier(e.Xi->XiCours, true);
    EXPECT_NE(texte.find("Etat du cours incorrect"), std::string::npos) << texte;
    ASSERT_TRUE(e.Existe(c));
    EXPECT_EQ(e.Lire(c).Etat, place ? Pose : APoser);
  }
}

// The record fixes: weeks out of the year and a simple course's compactability.
TEST(VerificationsCoursZK, CorrectionsDeLArticle) {
  TCoursVerifies e;
  const uint32_t domaines = e.Ecrit(APoser, e.NonPlace(), TypeDomaine::Intervalle(1, 5), {});
  e.Ecrire(domaines, [](TypeCours& c) {
    c.DomaineCours = TypeDomaine::DepuisValeur(c.DomaineCours.Valeur() | 1ull);
    c.DomainePotentiel = TypeDomaine::DepuisValeur(TypeDomaine::Intervalle(1, 8).Valeur() | 1ull);
  });
  const uint32_t compactable = e.Ecrit(APoser, e.NonPlace(), TypeDomaine::Intervalle(1, 5), {});
  e.Ecrire(compactable, [](TypeCours& c) { c.Compactabilite = 4; });
  const std::string texte = e.Verifier(e.Xi->XiCours, true);
  EXPECT_NE(texte.find("Domaines du cours incorrects"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Cours Simple avec Compactabilité Non Vide"), std::string::npos) << texte;
  EXPECT_TRUE(e.Lire(domaines).DomaineCours == TypeDomaine::Intervalle(1, 5));
  EXPECT_TRUE(e.Lire(domaines).DomainePotentiel == TypeDomaine::Intervalle(1, 8));
  EXPECT_EQ(e.Lire(compactable).Compactabilite, 0);
  EXPECT_EQ(e.Verifier(e.Xi->XiCours, false), "");
}

// A group on weeks 1-10 whose members are on 1-5 and 3-10 keeps 3-5; a member absent from the course is named.
TEST(VerificationsCoursZK, GroupeEtSesComposantes) {
  TCoursVerifies e;
  const uint32_t a = e.Ressource(Classe, "A");
  const uint32_t b = e.Ressource(Classe, "B");
  const uint32_t groupe = e.Ressource(Groupe, "G");
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore = e.Constructeur->Lien(groupe, a);
    std::ignore = e.Constructeur->Lien(groupe, b);
  });
  const TypeDomaine annee = TypeDomaine::Intervalle(1, 10);
  const uint32_t c =
      e.Ecrit(APoser, e.NonPlace(), annee,
              {{groupe, annee}, {a, TypeDomaine::Intervalle(1, 5)}, {b, TypeDomaine::Intervalle(3, 10)}});
  const uint32_t sansB = e.Ecrit(APoser, e.NonPlace(), annee, {{groupe, annee}, {a, annee}});
  const std::string constat = e.Verifier(e.Xi->XiRelationCours, false);
  EXPECT_NE(constat.find("Dans le cours n°" + std::to_string(c) + ", le regroupement n°" + std::to_string(groupe) +
                         " a un domaine de présence plus important que la composante n°" + std::to_string(a)),
            std::string::npos)
      << constat;
  EXPECT_NE(constat.find("Dans le cours n°" + std::to_string(sansB) + ", on a le regroupement n°" +
                         std::to_string(groupe) + " mais pas la composante n°" + std::to_string(b)),
            std::string::npos)
      << constat;
  std::ignore = e.Verifier(e.Xi->XiRelationCours, true);
  EXPECT_EQ(e.DomaineRelation(c, groupe).ToString(), TypeDomaine::Intervalle(3, 5).ToString());
  // Without its member the group relation has no week left: deleted.
  EXPECT_TRUE(e.DomaineRelation(sansB, groupe).EstVide());
  EXPECT_EQ(e.Verifier(e.Xi->XiRelationCours, false), "");
}

// A class and one of its TDs in one course: the first relation checked loses the weeks they share.
TEST(VerificationsCoursZK, ClasseEtSonTDDansLeMemeCours) {
  TCoursVerifies e;
  const uint32_t classe = e.Ressource(Classe, "4A");
  const uint32_t td = e.Ressource(TD, "4A1");
  AppelEnTransaction(*e.Xi, [&] {
    const uint32_t partition = e.Constructeur->Partition(classe, "Langues");
    std::ignore = e.Constructeur->Partie(partition, td);
  });
  const uint32_t c = e.Ecrit(APoser, e.NonPlace(), TypeDomaine::Intervalle(1, 10),
                             {{classe, TypeDomaine::Intervalle(1, 6)}, {td, TypeDomaine::Intervalle(4, 10)}});
  const std::string constat = e.Verifier(e.Xi->XiRelationCours, false);
  EXPECT_NE(
      constat.find("Problème présence simultanée d'une classe et d'un de ses TD dans le cours n° " + std::to_string(c)),
      std::string::npos)
      << constat;
  std::ignore = e.Verifier(e.Xi->XiRelationCours, true);
  EXPECT_EQ(e.DomaineRelation(c, classe).ToString(), TypeDomaine::Intervalle(1, 3).ToString());
  EXPECT_EQ(e.DomaineRelation(c, td).ToString(), TypeDomaine::Intervalle(4, 10).ToString());
  EXPECT_EQ(e.Verifier(e.Xi->XiRelationCours, false), "");
}

// Three courses on a group of two rooms at the same place: the first is taken off the grid and reported.
TEST(VerificationsCoursZK, PicDeGroupeDeSalles) {
  TCoursVerifies e;
  const uint32_t groupe = e.SalleMultiple("G");
  const TypeDomaine semaines = TypeDomaine::Intervalle(1, 4);
  std::vector<uint32_t> cours;
  for (int i = 0; i < 3; ++i) cours.push_back(e.Ecrit(Pose, 2, semaines, {{groupe, semaines}}));
  const uint32_t premiere = e.Xi->XiRelationCours->RelationUnique(groupe, cours[0]);
  const std::string constat = e.Verifier(e.Xi->XiRelationCours, false);
  EXPECT_NE(constat.find("Problème de pic d'occupation supérieur au nombre de salles pour le cours n° " +
                         std::to_string(premiere)),
            std::string::npos)
      << constat;
  std::ignore = e.Verifier(e.Xi->XiRelationCours, true);
  EXPECT_EQ(e.Lire(cours[0]).Place, e.NonPlace());
  EXPECT_EQ(e.Lire(cours[1]).Place, 2);
  EXPECT_EQ(e.Lire(cours[2]).Place, 2);
  EXPECT_EQ(e.Deplaces(), std::vector<uint32_t>{cours[0]});
}

// A parent's relation takes the union of its children's relations of the same rank.
TEST(VerificationsCoursZK, RelationDuPereSuitSesFils) {
  TCoursVerifies e;
  const uint32_t prof = e.Ressource(Professeur, "PROF");
  const uint32_t pere =
      e.Ecrit(APoser, e.NonPlace(), TypeDomaine::Intervalle(1, 10), {{prof, TypeDomaine::Intervalle(1, 2)}}, CoursPere);
  for (const TypeDomaine& d : {TypeDomaine::Intervalle(1, 5), TypeDomaine::Intervalle(6, 10)}) {
    const uint32_t fils = e.Ecrit(APoser, e.NonPlace(), d, {{prof, d}}, CoursFils);
    AppelEnTransaction(*e.Xi, [&] { std::ignore = e.Constructeur->Parente(pere, fils); });
  }
  const uint32_t relation = e.Xi->XiRelationCours->RelationUnique(prof, pere);
  const std::string constat = e.Verifier(e.Xi->XiRelationCours, false);
  EXPECT_NE(constat.find("Problème de domaine avec la relation cours n°" + std::to_string(relation) +
                         " sur le cours n°" + std::to_string(pere)),
            std::string::npos)
      << constat;
  std::ignore = e.Verifier(e.Xi->XiRelationCours, true);
  EXPECT_EQ(e.DomaineRelation(pere, prof).ToString(), TypeDomaine::Intervalle(1, 10).ToString());
}

// A generated planning where one placed course in five is moved onto the places of another placed course of one of
// its resources: both overlap checks answer the same for every course and relation with their pre-filter as
// without it, and they find overlaps. The same checks then run again after relations are given another resource of a
// course at the same places, and after such changes rolled back: what the pre-filters keep between calls (each
// resource's relations and related resources) follows the base.
TEST(VerificationsCoursZK, PreFiltreDesChevauchementsSansEffet) {
  InitialiserVerification();
  InitialiserRequetesPlanning();
  std::unique_ptr<TBaseXiZK> base = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
  GenererPlanning(*base, TProfilPlanning::Echelle(600));
  TBaseEnCours enCours{*base};
  std::mt19937 alea(117);
  auto deplacer = [&](uint32_t unSur) {
    for (uint32_t cours : *base->XiCours) {
      if (!CoursEstPlace(*base, cours) || alea() % unSur != 0) continue;
      const std::vector<uint32_t> relations = base->XiRelationCours->ChercherParNumeroCours(cours);
      if (relations.empty()) continue;
      const uint32_t r = base->XiRelationCours->Contenu(relations[alea() % relations.size()])->NumeroRessource;
      for (uint32_t autre : base->XiRelationCours->ChercherParNumeroRessource(r)) {
        const uint32_t cours2 = base->XiRelationCours->Contenu(autre)->NumeroCours;
        if (cours2 == cours || !CoursEstPlace(*base, cours2)) continue;
        TypeCours copie = *base->XiCours->Contenu(cours);
        copie.Place = base->XiCours->Contenu(cours2)->Place;
        ASSERT_TRUE(base->XiCours->EcrireArticle(cours, copie));
        break;
      }
    }
  };
  // Relations given the resource of the same genre of another placed course at the same place.
  auto reaffecter = [&](uint32_t unSur) {
    std::map<int32_t, std::vector<uint32_t>> parPlace;
    for (uint32_t relation : *base->XiRelationCours) {
      const uint32_t cours = base->XiRelationCours->Contenu(relation)->NumeroCours;
      if (CoursEstPlace(*base, cours)) parPlace[base->XiCours->Contenu(cours)->Place].push_back(relation);
    }
    for (const auto& [place, relations] : parPlace)
      for (uint32_t relation : relations) {
        if (alea() % unSur != 0) continue;
        TypeRelationCours copie = *base->XiRelationCours->Contenu(relation);
        for (uint32_t autre : relations) {
          const TypeRelationCours& r2 = *base->XiRelationCours->Contenu(autre);
          if (r2.NumeroCours == copie.NumeroCours || r2.Genre != copie.Genre ||
              r2.NumeroRessource == copie.NumeroRessource)
            continue;
          copie.NumeroRessource = r2.NumeroRessource;
          ASSERT_TRUE(base->XiRelationCours->EcrireArticle(relation, copie));
          break;
        }
      }
  };
  TVerificateurChevauchementMethode1 parCours, parCoursComplet;
  TVerificateurChevauchementMethode2 parRelation, parRelationComplet;
  parCours.Init(base.get(), CreerAccesArticles(base->XiCours));
  parCoursComplet.Init(base.get(), CreerAccesArticles(base->XiCours));
  parRelation.Init(base.get(), CreerAccesArticles(base->XiRelationCours));
  parRelationComplet.Init(base.get(), CreerAccesArticles(base->XiRelationCours));
  parCoursComplet.SetPreFiltre(false);
  parRelationComplet.SetPreFiltre(false);
  // The overlapping courses and relations found, the same with and without the pre-filters.
  auto comparer = [&](const char* etape) {
    std::pair<size_t, size_t> trouves{0, 0};
    for (uint32_t cours : *base->XiCours) {
      const bool trouve = parCoursComplet.Tester(cours, nullptr) != nullptr;
      EXPECT_EQ(parCours.Tester(cours, nullptr) != nullptr, trouve) << etape << ", cours " << cours;
      trouves.first += trouve;
    }
    for (uint32_t relation : *base->XiRelationCours) {
      const bool trouve = parRelationComplet.Tester(relation, nullptr) != nullptr;
      EXPECT_EQ(parRelation.Tester(relation, nullptr) != nullptr, trouve) << etape << ", relation " << relation;
      trouves.second += trouve;
    }
    return trouves;
  };
  deplacer(5);
  const auto premiers = comparer("premier passage");
  EXPECT_GT(premiers.first, 20u);
  EXPECT_GT(premiers.second, 20u);

  reaffecter(20);
  const auto seconds = comparer("après des changements de ressource");
  EXPECT_GT(seconds.first, premiers.first);

  TypeTransactionBaseXi transaction;
  TSetupBaseXi::CreerTransaction(base.get(), transaction);
  reaffecter(10);
  EXPECT_GT(comparer("dans une transaction").first, seconds.first);
  TSetupBaseXi::Rollback(transaction);
  EXPECT_EQ(comparer("après l'annulation"), seconds);
}

}  // namespace
}  // namespace korvo::tests
