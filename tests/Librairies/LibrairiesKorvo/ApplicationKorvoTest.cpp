#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/GestionAssertions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/ServicesApplication.h"
#include "ProcessusEnfant.h"
#include "platform/BoucleEvenements.h"
#include "platform/FichiersTemporaires.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {
namespace {

using namespace std::chrono_literals;
using Genre = TServicesApplication::TypeGenreService;
using Priorite = TServicesApplication::TypePriorite;

// Records what the simple-message call shows.
class TAfficheurEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TAfficheurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TAfficheurEssai() : TObjetInterfacable(true) {}
  int32_t AfficherMessage(bool, const std::string& message, const std::string& titre, uint8_t genre,
                          TypeBoutonsMessage boutons, TObjet*, bool, bool) override {
    Messages.push_back(message);
    Titres.push_back(titre);
    Genres.push_back(genre);
    Boutons.push_back(boutons);
    return mrOk;
  }
  int32_t AfficherMessageAvecDelai(const std::string&, const std::string&, int32_t, uint8_t, TypeBoutonsMessage,
                                   bool) override {
    return mrOk;
  }
  bool EstActif() override { return true; }
  std::vector<std::string> Messages, Titres;
  std::vector<uint8_t> Genres, Boutons;
};

class TApplicationEssai : public TApplicationKorvo {
  KORVO_CLASSE(TApplicationEssai, TApplicationKorvo)
 public:
  std::function<void()> SurInitialiser, SurDemarrer, SurTerminer;
  bool PasDExecution = false;
  int Initialisations = 0, Terminaisons = 0, PremiersMessages = 0;
  std::vector<std::string> Exceptions;
  std::vector<std::string>* Journal = nullptr;

  TApplicationEssai() {
    int jeton = 0;
    GetEvenementPremierMessage()->Ajouter(TMethode<TNotifyEvent>(&jeton, [this](TObjet* emetteur) {
      EXPECT_EQ(emetteur, this);
      ++PremiersMessages;
    }));
  }
  bool NePasExecuter() override { return PasDExecution; }
  void Initialiser() override {
    TApplicationKorvo::Initialiser();
    ++Initialisations;
    if (SurInitialiser) SurInitialiser();
  }
  void Demarrer() override {
    if (SurDemarrer) SurDemarrer();
  }
  void Terminer() override {
    ++Terminaisons;
    TApplicationKorvo::Terminer();
    if (SurTerminer) SurTerminer();
  }
  void GererException(const std::exception* e) override {
    Exceptions.push_back(e ? e->what() : "?");
    TApplicationKorvo::GererException(e);
  }
};

class ApplicationKorvo : public testing::Test {
 protected:
  void SetUp() override {
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
    FAfficheur = Creer<TAfficheurEssai>().release();
    FPile = TRef<IPileGestionMessageSimple>(CreerRef<TPileGestionMessageSimple>(FAfficheur.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    FApplication = Creer<TApplicationEssai>();
  }
  void TearDown() override {
    FApplication.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
  }
  TRef<TAfficheurEssai> FAfficheur;
  TRef<IPileGestionMessageSimple> FPile;
  TProprio<TApplicationEssai> FApplication;
};

TEST_F(ApplicationKorvo, ExceptionDansDemarrerAfficheeUneFois) {
  FApplication->SurDemarrer = [] { throw EInvalidOperation("Démarrage impossible"); };
  FApplication->Run();
  EXPECT_EQ(FAfficheur->Messages, (std::vector<std::string>{"Démarrage impossible"}));
  EXPECT_EQ(FAfficheur->Titres, (std::vector<std::string>{""}));
  EXPECT_EQ(FAfficheur->Genres, (std::vector<uint8_t>{GenreMessageInformation}));
  EXPECT_EQ(FAfficheur->Boutons, (std::vector<uint8_t>{BoutonFermer}));
  EXPECT_EQ(FApplication->PremiersMessages, 1) << "the loop still handles its one message";
  EXPECT_EQ(FApplication->Terminaisons, 1);
  EXPECT_EQ(FApplication->NiveauImbrication(), 0);
  EXPECT_FALSE(FApplication->EnCours());
}

TEST_F(ApplicationKorvo, AbandonDansInitialiserSansMessage) {
  FApplication->SurInitialiser = [] { Abort(); };
  FApplication->Run();
  EXPECT_TRUE(FAfficheur->Messages.empty());
  EXPECT_EQ(FApplication->PremiersMessages, 1);
  EXPECT_EQ(FApplication->Terminaisons, 1);
}

TEST_F(ApplicationKorvo, RunNeLeveJamais) {
  FApplication->SurDemarrer = [] { throw std::runtime_error("hors hiérarchie"); };
  FApplication->SurTerminer = [] { throw EInvalidOperation("démontage"); };
  EXPECT_NO_THROW(FApplication->Run());
  EXPECT_TRUE(FAfficheur->Messages.empty()) << "an exception outside the hierarchy is not shown";
  EXPECT_EQ(FApplication->PremiersMessages, 0) << "and skips the loop";
  EXPECT_EQ(FApplication->Terminaisons, 1);
  EXPECT_EQ(FApplication->NiveauImbrication(), 0);
  EXPECT_FALSE(GestionAssertionsInstallee()) << "the tear-down completes after a failing handler";
}

TEST_F(ApplicationKorvo, NePasExecuter) {
  FApplication->PasDExecution = true;
  FApplication->Run();
  EXPECT_EQ(FApplication->Initialisations, 0);
  EXPECT_EQ(FApplication->Terminaisons, 0);
}

class TServiceTrace : public TServiceKorvo {
 public:
  TServiceTrace(std::string nom, std::vector<std::string>* journal)
      : TServiceKorvo(std::move(nom), nullptr), FJournal(journal) {}

 protected:
  TRef<IInterface> Traiter() override {
    EXPECT_TRUE(plateforme::EstThreadPrincipal());
    if (FJournal->empty() || FJournal->back() != GetNom()) FJournal->push_back(GetNom());
    return {};
  }

 private:
  std::vector<std::string>* FJournal;
};

TEST_F(ApplicationKorvo, BouclePrincipaleMessagesServicesInactiviteMinuterie) {
  std::vector<std::string> journal;
  auto noter = [&](const std::string& quoi) {
    EXPECT_TRUE(plateforme::EstThreadPrincipal());
    if (journal.empty() || journal.back() != quoi) journal.push_back(quoi);
  };
  auto defaut = CreerProprio<TServiceTrace>("defaut", &journal);
  auto inactif = CreerProprio<TServiceTrace>("service-inactif", &journal);
  TServicesApplication::Ajouter(defaut.get(), Genre::S_Defaut, Priorite::PS_1, true);
  TServicesApplication::Ajouter(inactif.get(), Genre::S_OnIdle, Priorite::PS_1, true);
  int jeton = 0;
  FApplication->OnIdle = TMethode<TNotifInactivite>(&jeton, [&](TObjet*, bool&) { noter("inactif"); });
  FApplication->SurDemarrer = [&] {
    auto& boucle = FApplication->Boucle();
    boucle.Poster([&] { noter("message"); });
    boucle.ProgrammerMinuterie(
        20ms,
        [&] {
          noter("minuterie");
          boucle.DemanderTerminaison();
        },
        false);
  };
  FApplication->Run();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"message", "defaut", "inactif", "service-inactif", "minuterie", "defaut"}));
  EXPECT_FALSE(defaut->GetServiceActif()) << "the services are stopped at the end of the loop";
  EXPECT_FALSE(inactif->GetServiceActif());
  TServicesApplication::Enlever(defaut.get());
  TServicesApplication::Enlever(inactif.get());
}

TEST_F(ApplicationKorvo, ExceptionDansLaBoucleNeLArretePas) {
  bool suite = false;
  FApplication->SurDemarrer = [&] {
    auto& boucle = FApplication->Boucle();
    boucle.Poster([] { throw EInvalidOperation("panne"); });
    boucle.Poster([&] { suite = true; });
    boucle.DemanderTerminaison();
  };
  FApplication->Run();
  EXPECT_EQ(FApplication->Exceptions, (std::vector<std::string>{"panne"}));
  EXPECT_TRUE(suite);
  EXPECT_EQ(FApplication->PremiersMessages, 1);
  EXPECT_TRUE(FAfficheur->Messages.empty()) << "loop exceptions go to the exception handling, not the message call";
}

TEST_F(ApplicationKorvo, InactiviteDesactivee) {
  int appels = 0;
  int jeton = 0;
  FApplication->OnIdle = TMethode<TNotifInactivite>(&jeton, [&](TObjet*, bool& fini) {
    ++appels;
    fini = false;
  });
  FApplication->Initialiser();
  auto& boucle = FApplication->Boucle();
  FApplication->SetInactiviteActive(false);
  EXPECT_TRUE(boucle.Inactivite()) << "done stays as it was";
  EXPECT_EQ(appels, 0);
  FApplication->SetInactiviteActive(true);
  EXPECT_FALSE(boucle.Inactivite());
  EXPECT_EQ(appels, 1);
  FApplication->Terminer();
  EXPECT_TRUE(boucle.Inactivite()) << "the idle handler is cleared by the last tear-down";
  EXPECT_EQ(appels, 1);
}

class TApplicationServeurModeServeur : public TApplicationEssai {
  KORVO_CLASSE(TApplicationServeurModeServeur, TApplicationEssai)
 public:
  TApplicationServeurModeServeur() { SetNomExecutable("ZkServeur"); }
  TRef<IInterface> CreerInformationApplication() override {
    return TRef<IInterface>(
        Creer<TInformationApplication>(TypeVersion::Create({7, 2}, "ZkServeur"), "Zekora").release()->Inconnu());
  }
};

TEST_F(ApplicationKorvo, ConstructionDemontageEtDossierTemporaire) {
  tests::DossierTemporaire dossier;
  struct TVariable {
    explicit TVariable(const std::filesystem::path& valeur) { setenv("TMPDIR", valeur.c_str(), 1); }
    ~TVariable() { unsetenv("TMPDIR"); }
  } variable(dossier.Chemin());
  auto application = CreerProprio<TApplicationServeurModeServeur>();
  int fermetures = 0;
  application->GetNotifFermetureApplication()->Ajouter(TMethode<void()>(&fermetures, [&] { ++fermetures; }));
  application->Initialiser();
  application->Initialiser();
  EXPECT_EQ(application->NiveauImbrication(), 2);
  ASSERT_TRUE(GetInformationApplication());
  EXPECT_TRUE(GestionAssertionsInstallee());
  // Inside the program's private temporary folder, itself private.
  const std::string attendu =
      (dossier.Chemin() / ("Korvo-" + std::to_string(::geteuid())) / "ZkServeur-7-TApplicationServeurModeServeur")
          .string() +
      "/";
  EXPECT_EQ(application->GetRepertoireTemporaire(), attendu);
  EXPECT_TRUE(std::filesystem::is_directory(attendu));
  EXPECT_TRUE(plateforme::EstDossierPrive(attendu));
  application->Terminer();
  EXPECT_EQ(fermetures, 0) << "only the outermost tear-down closes";
  EXPECT_FALSE(GetInformationApplication()) << "the registration goes at every level";
  application->Terminer();
  EXPECT_EQ(fermetures, 1);
  EXPECT_FALSE(GestionAssertionsInstallee());
}

TEST(InstanceApplicationKorvo, PremiereDefinitionRetenue) {
  ASSERT_EQ(TInstanceApplicationKorvo::Instance(), nullptr);
  try {
    GetInstanceApplicationKorvo();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Korvo : Application non initialisée");
  }
  auto* premiere = Creer<TApplicationKorvo>().release();
  auto seconde = CreerProprio<TApplicationKorvo>();
  premiere->DefinirCommeInstance();
  seconde->DefinirCommeInstance();
  EXPECT_EQ(&GetInstanceApplicationKorvo(), premiere);
  TInstanceApplicationKorvo::Liberer();
  EXPECT_EQ(TInstanceApplicationKorvo::Instance(), nullptr);
}

// Run in a child process by SigtermTermineLApplication.
TEST(ApplicationKorvoSignal, Enfant) {
  const char* marque = std::getenv("KORVO_ESSAI_APPLICATION");
  if (!marque) GTEST_SKIP() << "run by SigtermTermineLApplication";
  auto* application = Creer<TApplicationEssai>().release();
  application->DefinirCommeInstance();
  application->SurDemarrer = [&] { std::ofstream(std::string(marque) + ".pret") << "pret"; };
  application->SurTerminer = [&] { std::ofstream(std::string(marque) + ".fini") << "fini"; };
  application->Run();
  EXPECT_EQ(application->Terminaisons, 1);
  EXPECT_EQ(plateforme::TBoucleEvenements::Principale().SignalRecu(), SIGTERM);
}

TEST(ApplicationKorvoSignal, SigtermTermineLApplication) {
  tests::DossierTemporaire dossier;
  const std::string marque = (dossier / "application").string();
  std::string variable = "KORVO_ESSAI_APPLICATION=" + marque;
  const pid_t pid = tests::RelancerTest("ApplicationKorvoSignal.Enfant", variable);
  ASSERT_GT(pid, 0);
  for (int i = 0; i < 2000 && !std::filesystem::exists(marque + ".pret"); ++i) std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(std::filesystem::exists(marque + ".pret"));
  kill(pid, SIGTERM);
  const tests::TFinEnfant fin = tests::AttendreEnfant(pid);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  const int statut = fin.Statut;
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  EXPECT_TRUE(std::filesystem::exists(marque + ".fini")) << "Terminer ran";
}

}  // namespace
}  // namespace korvo
