#include "CommunProduits/ArchivagesEtSauvegardes/Taches/TachePlanifiee.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "AttenteBoucle.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"

namespace korvo {
namespace {

constexpr double Seconde = 1.0 / 86400, Minute = 1.0 / 1440, Heure = 1.0 / 24;

// A task that counts its runs; its work may move the test clock, raise or report an error.
class TTacheEssai : public TCustomTachePlanifiee {
 public:
  explicit TTacheEssai(bool parService = false) : TCustomTachePlanifiee(nullptr, parService, false) {}
  void Executer(TRef<IErreur>& AErreur) override {
    ++Executions;
    if (Travail) Travail(AErreur);
  }
  int Executions = 0;
  int Exceptions = 0;
  std::function<void(TRef<IErreur>&)> Travail;

 protected:
  void TraiterException(const Exception&) override { ++Exceptions; }
};

class TachePlanifiee : public testing::Test {
 protected:
  void SetUp() override {
    Horloge = EncoderDateHeure(2026, 3, 2, 10, 0, 0, 0);
    SetHorlogeArchivages([this] { return Horloge; });
  }
  void TearDown() override { SetHorlogeArchivages(nullptr); }
  TDateTime Horloge;
};

TEST_F(TachePlanifiee, IntervallesDArmementAvecMarge) {
  struct Cas {
    double attente;
    int64_t intervalle;
  };
  // 5 % of margin, capped at 60 s from a wait of 1,200,100 ms.
  for (const Cas& c :
       {Cas{30 * Minute, 1860000}, Cas{10 * Minute, 630000}, Cas{20 * Minute, 1260000}, Cas{2 * Seconde, 2100}}) {
    auto tache = Creer<TTacheEssai>();
    tache->SetPeriode(TypeDuree::UnJour());
    tache->SetDateDebut(Horloge + c.attente);
    tache->SetActive(true);
    EXPECT_TRUE(tache->GetMinuterieArmee());
    EXPECT_EQ(tache->GetIntervalleMinuterie(), c.intervalle) << c.attente;
    tache->SetActive(false);
    EXPECT_FALSE(tache->GetMinuterieArmee());
  }
}

TEST_F(TachePlanifiee, PremiereDatePasseeTireAuPointSuivantDeLaSerie) {
  auto tache = Creer<TTacheEssai>();
  const TDateTime debut = Horloge - 3.5 * Heure;
  tache->SetPeriode(TypeDuree::DepuisEntier(1, 24));
  tache->SetDateDebut(debut);
  tache->SetActive(true);
  // Half an hour to debut + 4 periods, plus the capped margin.
  EXPECT_EQ(tache->GetIntervalleMinuterie(), 1800000 + 60000);
  EXPECT_EQ(tache->Executions, 0);
  Horloge = debut + 4 * Heure + Minute;
  tache->SurTimer();
  EXPECT_EQ(tache->Executions, 1);
  EXPECT_NEAR(tache->GetDateProchaine().Valeur(), (debut + 5 * Heure).Valeur(), 1e-9);
  // The next tick arms for debut + 5 periods.
  EXPECT_EQ(tache->GetIntervalleMinuterie(), 3540000 + 60000);
}

TEST_F(TachePlanifiee, TickEnAvanceNExecuteRienEtReArme) {
  auto tache = Creer<TTacheEssai>();
  const TDateTime echeance = Horloge + 50 * Seconde / 1000;
  tache->SetPeriode(TypeDuree::DepuisEntier(1, 24));
  tache->SetDateDebut(echeance);
  tache->SetActive(true);
  EXPECT_EQ(tache->GetIntervalleMinuterie(), 50);  // no margin below 100 ms
  tache->SurTimer();
  EXPECT_EQ(tache->Executions, 0);
  EXPECT_EQ(tache->GetIntervalleMinuterie(), 50);
  // A tick that comes within the tolerance after the due time runs nothing either, and the occurrence is kept
  // (a short wait), not skipped for the next period.
  Horloge = echeance + 20 * Seconde / 1000;
  tache->SurTimer();
  EXPECT_EQ(tache->Executions, 0);
  EXPECT_EQ(tache->GetIntervalleMinuterie(), 105);
  Horloge = echeance + 120 * Seconde / 1000;
  tache->SurTimer();
  EXPECT_EQ(tache->Executions, 1);
  EXPECT_NEAR(tache->GetDateProchaine().Valeur(), (echeance + Heure).Valeur(), 1e-9);
}

TEST_F(TachePlanifiee, ExecutionPlusLongueQueLaPeriodeSansRafale) {
  auto tache = Creer<TTacheEssai>();
  const TDateTime debut = Horloge;
  tache->SetPeriode(TypeDuree::DepuisEntier(1, 1440));
  tache->SetDateDebut(debut);
  tache->Travail = [this](TRef<IErreur>&) { Horloge += 3.5 * Minute; };
  tache->SetActive(true);
  Horloge = debut + Seconde;
  tache->SurTimer();
  EXPECT_EQ(tache->Executions, 1);
  // The first point after the end of the run, not the four it covered.
  EXPECT_NEAR(tache->GetDateProchaine().Valeur(), (debut + 4 * Minute).Valeur(), 1e-9);
  tache->Travail = nullptr;
  for (int i = 0; i < 3; ++i) tache->SurTimer();
  EXPECT_EQ(tache->Executions, 1);
  EXPECT_EQ(tache->GetIntervalleMinuterie(), 29000 + 1450);
}

TEST_F(TachePlanifiee, ExceptionTraiteeEtErreurAuxEcouteurs) {
  auto tache = Creer<TTacheEssai>();
  std::vector<std::string> recues;
  struct TEcouteur {
    std::vector<std::string>* Recues;
    ITachePlanifiee* Attendue;
    void Sur(ITachePlanifiee* t, IErreur* e) { Recues->push_back((t == Attendue ? "" : "autre:") + e->GetTexte()); }
  } ecouteur{&recues, tache.get()};
  tache->GetSurErreur()->Ajouter(TMethode<TErreurTachePlanifiee>(&ecouteur, &TEcouteur::Sur));
  tache->SetPeriode(TypeDuree::DepuisEntier(1, 24));
  tache->SetDateDebut(Horloge);
  tache->SetActive(true);
  tache->Travail = [](TRef<IErreur>&) { throw Exception("panne"); };
  Horloge += Minute;
  tache->SurTimer();
  EXPECT_EQ(tache->Exceptions, 1);
  EXPECT_TRUE(recues.empty());
  // The schedule went on as after a success.
  EXPECT_NEAR(tache->GetDateProchaine().Valeur(), (Horloge - Minute + Heure).Valeur(), 1e-9);
  tache->Travail = [](TRef<IErreur>& e) { e = CreerRef<TErreur>("refus"); };
  Horloge += Heure;
  tache->SurTimer();
  EXPECT_EQ(recues, std::vector<std::string>{"refus"});
  EXPECT_TRUE(tache->GetActive());
}

TEST_F(TachePlanifiee, UneSeuleFoisEtDesactivation) {
  auto tache = Creer<TTacheEssai>();
  tache->SetPeriode(TypeDuree::DepuisEntier(1, 24));
  tache->SetDateDebut(Horloge + Minute);
  tache->SetUneSeuleFois(true);
  EXPECT_TRUE(tache->GetActive());
  EXPECT_TRUE(tache->GetPeriode() == TypeDuree::Zero());
  // A one-shot task polls every 1,050 ms until its date.
  EXPECT_EQ(tache->GetIntervalleMinuterie(), 1050);
  tache->SurTimer();
  EXPECT_EQ(tache->Executions, 0);
  Horloge += 2 * Minute;
  tache->SurTimer();
  EXPECT_EQ(tache->Executions, 1);
  EXPECT_FALSE(tache->GetActive());
  EXPECT_FALSE(tache->GetMinuterieArmee());
  // Reactivation resumes from the stored first date.
  tache->SetActive(true);
  EXPECT_TRUE(tache->GetMinuterieArmee());
}

// On the real clock and the main loop: a task never scheduled runs once about 1.05 s later and ends inactive.
TEST(TachePlanifieeBoucle, ExecutionImmediateSurLaBoucle) {
  SetHorlogeArchivages(nullptr);
  auto tache = Creer<TTacheEssai>();
  tache->SetPeriode(TypeDuree::DepuisEntier(1, 24));
  const auto debut = std::chrono::steady_clock::now();
  tache->SetExecutionImmediate(true);
  EXPECT_TRUE(tache->GetExecutionImmediate());
  EXPECT_EQ(tache->GetIntervalleMinuterie(), 1050);
  ASSERT_TRUE(tests::AttendreQue([&] { return tache->Executions > 0; }, std::chrono::seconds(5)));
  const auto duree = std::chrono::steady_clock::now() - debut;
  EXPECT_GE(duree, std::chrono::milliseconds(1000));
  tests::AttendreQue([] { return false; }, std::chrono::milliseconds(1200));
  EXPECT_EQ(tache->Executions, 1);
  EXPECT_FALSE(tache->GetActive());
  EXPECT_TRUE(tache->GetPeriode() == TypeDuree::Zero());
}

TEST_F(TachePlanifiee, ServiceSignaleLesObjetsSansTacheEtExecuteLesAutres) {
  auto avant = Creer<TTacheEssai>(true);
  auto intrus = Creer<TListeObjets>();
  auto apres = Creer<TTacheEssai>(true);
  TServiceTachesPlanifiees* service = TSingletonTachesPlanifiees::GetService(true);
  EXPECT_FALSE(service->Ajouter(intrus.get()));
  // Only the base list takes it: two such objects between the tasks.
  EXPECT_TRUE(service->Enlever(apres.get()));
  ASSERT_TRUE(service->TServiceObjets::Ajouter(intrus.get()));
  auto intrus2 = Creer<TListeObjets>();
  ASSERT_TRUE(service->TServiceObjets::Ajouter(intrus2.get()));
  ASSERT_TRUE(service->Ajouter(apres.get()));
  EXPECT_FALSE(service->Ajouter(apres.get()));
  for (TTacheEssai* t : {avant.get(), apres.get()}) {
    t->SetPeriode(TypeDuree::DepuisEntier(1, 24));
    t->SetDateDebut(Horloge - Minute);
    t->SetActive(true);
    EXPECT_FALSE(t->GetMinuterieArmee());
  }
  TRef<IErreur> erreur;
  service->Executer(erreur);
  EXPECT_EQ(avant->Executions, 1);
  EXPECT_EQ(apres->Executions, 1);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetTexte(), "Erreur de TServiceTachesPlanifiees");
  ASSERT_EQ(erreur->NombreResultats(), 2);
  for (const auto& enfant : erreur->GetResultats())
    EXPECT_EQ(enfant->GetTexte(), "Tâche n'implémentant pas ITachePlanifiee");
  // Without the intruders and nothing due: no error, no run.
  service->TServiceObjets::Enlever(intrus.get());
  service->TServiceObjets::Enlever(intrus2.get());
  service->Executer(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(avant->Executions, 1);
  // Freed tasks leave the list.
  TObjet* const anciens[] = {avant.get(), apres.get()};
  avant.reset();
  apres.reset();
  for (TObjet* ancien : anciens) EXPECT_EQ(service->Chercher(ancien), -1);
}

}  // namespace
}  // namespace korvo
