// The re-placement services of a time-grid conversion over the course service: the parent courses compacted and the
// course-batch event, also when the base is not the one in use; a course in the way found by the superposition
// evaluator; the course service's failures journaled, not raised; nothing compacted while a placement runs.
#include <gtest/gtest.h>

#include "CoursEssai.h"
#include "JournauxEssai.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/services/ServicesReplacementCoursZK.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

struct TReplacementEssai : TCoursEssai {
  TRef<TServicesReplacementCoursZK> Services{CreerRef<TServicesReplacementCoursZK>(*Xi)};
  // The planning base in use set to nil (as while another base is read).
  void AucuneBaseEnUsage() { CreerRef<TMajGlobalesTablesXiZK>()->MettreAJour(0, nullptr); }
};

// Two children that differ only in their weeks become one course again, though the base is not the one in use (it
// is made so for the call, then put back); the course-batch event reaches its subscribers.
TEST(ServicesReplacementCours, PeresCompactesEtLot) {
  TReplacementEssai e;
  const std::vector<uint32_t> f = e.Famille();
  int lots = 0;
  const int identite = 0;
  GetEvenementBatchCours(*e.Xi)->Ajouter(
      TMethode<void(const TEvenementBatchCours&)>(&identite, [&lots](const TEvenementBatchCours&) { ++lots; }));
  e.AucuneBaseEnUsage();
  EXPECT_FALSE(e.Services->ServiceCoursSuspendu());
  e.Services->NotifierBatchCours();
  e.Services->CompacterTableau({f[0]});
  EXPECT_EQ(lots, 1);
  EXPECT_EQ(GetBaseXiZK(), nullptr);
  ASSERT_TRUE(e.Xi->XiCours->ArticleExiste(f[0]));
  EXPECT_EQ(e.Lire(f[0]).ParenteCours, CoursSimple);
  EXPECT_EQ(e.Lire(f[0]).DomaineCours.ToString(), S::Intervalle(1, 10).ToString());
  EXPECT_FALSE(e.Xi->XiCours->ArticleExiste(f[1]));
  EXPECT_FALSE(e.Xi->XiCours->ArticleExiste(f[2]));
}

// The course in the way: the same teacher placed on common weeks over the place looked at. Each course is looked at
// over its own weeks, as the re-placement does. Place 12 of ten a day: day column 1, place 2 of the day.
TEST(ServicesReplacementCours, SuperpositionParLEvaluateur) {
  TReplacementEssai e;
  const uint32_t prof = e.Ressource(Professeur, "Prof");
  const uint32_t genant = e.Cours(S::Intervalle(5, 6), {prof}, {S::Intervalle(5, 6)});
  e.Ecrire(genant, [](TypeCours& c) {
    c.Etat = Pose;
    c.Place = 12;
  });
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {prof}, {S::Intervalle(1, 10)});
  const uint32_t autresSemaines = e.Cours(S::Intervalle(11, 14), {prof}, {S::Intervalle(11, 14)});
  e.AucuneBaseEnUsage();
  struct Cas {
    uint32_t cours;
    int32_t jour, horaire;
    bool superpose;
  };
  for (const Cas& c : {Cas{cours, 1, 2, true}, Cas{cours, 1, 1, true},  // 2 places from place 11 reach 12
                       Cas{cours, 1, 5, false}, Cas{cours, 0, 2, false}, Cas{autresSemaines, 1, 2, false}})
    EXPECT_EQ(e.Services->EstSuperpose(c.cours, c.jour, c.horaire, e.Lire(c.cours).DomaineCours), c.superpose)
        << c.cours << " " << c.jour << " " << c.horaire;
  EXPECT_EQ(GetBaseXiZK(), nullptr);
}

// Without the course service, the compaction and the unplacement leave the courses as they are, with one journal
// line each; while a placement runs the service counts as suspended.
TEST(ServicesReplacementCours, EchecsDuServiceJournalises) {
  TReplacementEssai e;
  const std::vector<uint32_t> f = e.Famille();
  TJournalCapture journal;
  const uint64_t avant = e.Empreinte();
  TSetupBaseXi::SetListeProxies(e.Xi.get(), nullptr);
  EXPECT_NO_THROW(e.Services->CompacterTableau({f[0]}));
  EXPECT_NO_THROW(e.Services->TenterModifierPlaceCours(f[1], 50, S()));
  TSetupBaseXi::SetListeProxies(e.Xi.get(), &e.Liste);
  EXPECT_EQ(e.Empreinte(), avant);
  ASSERT_EQ(journal.journaux->Evenements.size(), 2u);
  EXPECT_NE(journal.journaux->Evenements[0].Information.find("CompacterTableau du cours " + std::to_string(f[0])),
            std::string::npos)
      << journal.journaux->Evenements[0].Information;
  EXPECT_NE(journal.journaux->Evenements[1].Information.find("ModifierPlace du cours " + std::to_string(f[1])),
            std::string::npos);
  TPlacementEnCoursGarde placement;
  EXPECT_TRUE(e.Services->ServiceCoursSuspendu());
}

}  // namespace
}  // namespace korvo::tests
