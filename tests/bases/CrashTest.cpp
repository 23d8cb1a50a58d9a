// Crash safety: a child process commits in a loop and is killed with SIGKILL at random moments, between writes
// and inside large appends; every commit it reported stays in the base, which always opens.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "BaseTransEssai.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "ProcessusEnfant.h"
#include "ResultatsEssai.h"
#include "platform/SystemeFichiers.h"

namespace korvo::tests {
namespace {

// What a child is given: the base's path and the pipe on which it reports each commit once it returned.
bool ParametresEnfant(std::string& chemin, int& tube) {
  const char* parametre = std::getenv("KORVO_ESSAI_CRASH");
  if (!parametre) return false;
  std::string texte(parametre);
  const size_t separateur = texte.rfind(':');
  chemin = texte.substr(0, separateur);
  tube = std::stoi(texte.substr(separateur + 1));
  return true;
}

bool Signaler(int tube, int32_t valeur) { return write(tube, &valeur, sizeof valeur) == sizeof valeur; }

// What a child reports instead of a commit when it starts writing a large append.
constexpr int32_t kDebutAjout = -1;

// Starts `enfant` (a test of this binary) on the base `tours` times and kills it with SIGKILL a random delay after
// its first report, or, every other round when `viserAjouts`, a few milliseconds after it next announces a large
// append (kDebutAjout), so that the kill lands inside it. `verifier` reads the base after each kill, given the last
// value the child reported, and answers the number of commits it found; the child must have reported one more
// than the round before found.
void TuerAuHasard(const char* enfant, const std::string& chemin, uint32_t graine, int tours, int delaiMax,
                  const std::function<int32_t(int tour, int32_t dernier)>& verifier, bool viserAjouts = false) {
  std::mt19937 hasard(graine);
  std::uniform_int_distribution<int> delai(1, delaiMax);
  int32_t total = 0;
  for (int tour = 0; tour < tours; ++tour) {
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    std::string variable = "KORVO_ESSAI_CRASH=" + chemin + ":" + std::to_string(tube[1]);
    const pid_t pid = tests::RelancerTest(enfant, variable);
    ASSERT_GT(pid, 0);
    close(tube[1]);
    // Wait for the first report (and, when aiming at an append, for the next one announced), then kill.
    int32_t dernier = 0, lu = 0;
    auto lire = [&] {
      if (read(tube[0], &lu, sizeof lu) != sizeof lu) return false;
      if (lu != kDebutAjout) dernier = lu;
      return true;
    };
    while (lire() && dernier == 0) {
    }
    if (viserAjouts && tour % 2 == 1) {
      while (lire() && lu != kDebutAjout) {
      }
      std::this_thread::sleep_for(std::chrono::microseconds(delai(hasard) * 200));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(delai(hasard)));
    }
    kill(pid, SIGKILL);
    const tests::TFinEnfant fin = tests::AttendreEnfant(pid);
    ASSERT_TRUE(fin.Fini) << fin.Message;
    while (lire()) {
    }
    close(tube[0]);
    ASSERT_GT(dernier, total) << "tour " << tour << ": the child reported no commit";
    total = verifier(tour, dernier);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Run by TuesAuHasard: opens or creates the base, then appends one command per commit and reports each value
// once it is durable; a full write every 25 commits.
TEST(ResistanceCrash, EnfantQuiCommite) {
  std::string chemin;
  int tube = -1;
  if (!ParametresEnfant(chemin, tube)) GTEST_SKIP() << "run by ResistanceCrash.TuesAuHasard";
  TBaseCompteurs base;
  if (std::filesystem::exists(chemin)) {
    EXPECT_TRUE(SansErreur(base.LireFichier(chemin, GOF_LectureEcritureExclusive)));
  } else {
    EXPECT_TRUE(SansErreur(base.Creer(chemin)));
  }
  int32_t valeur = static_cast<int32_t>(base.Un->Valeurs.size());
  for (;;) {
    ++valeur;
    base.Ajouter(base.Un, valeur);
    if (!Signaler(tube, valeur)) return;
    if (valeur % 25 == 0) {
      EXPECT_TRUE(SansErreur(base.Ecrire()));
    }
  }
}

TEST(ResistanceCrash, TuesAuHasard) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Crash.zek").string();
  int32_t total = 0;
  int finsIncompletes = 0;
  TuerAuHasard("ResistanceCrash.EnfantQuiCommite", chemin, 20261212, 20, 120, [&](int tour, int32_t dernier) {
    TBaseCompteurs relue;
    TRef<IResultat> erreurs = relue.LireFichier(chemin, GOF_LectureSeule);
    EXPECT_FALSE(erreurs) << "tour " << tour << ": " << erreurs->GetTexte();
    const std::vector<int32_t>& valeurs = relue.Un->Valeurs;
    // Every reported commit, in order, and at most the one that was durable but not yet reported.
    EXPECT_GE(static_cast<int32_t>(valeurs.size()), dernier) << "tour " << tour;
    EXPECT_LE(static_cast<int32_t>(valeurs.size()), dernier + 1) << "tour " << tour;
    for (size_t i = 0; i < valeurs.size(); ++i)
      if (valeurs[i] != static_cast<int32_t>(i + 1)) {
        ADD_FAILURE() << "tour " << tour << ": value " << i << " is " << valeurs[i];
        break;
      }
    EXPECT_TRUE(relue.Deux->Valeurs.empty());
    finsIncompletes += relue.GetFichier()->TailleValide() >= 0;
    return total = static_cast<int32_t>(valeurs.size());
  });
  RecordProperty("commits", total);
  RecordProperty("fins_incompletes", finsIncompletes);
  std::cout << "commits: " << total << ", torn tails dropped: " << finsIncompletes << "\n";
}

// Large commands, so that kills often land inside an append: each commit creates a class named after its number
// and renames the first class to a text of many pages that carries that number.
constexpr size_t kTailleGrandNom = 512 * 1024;

std::string GrandNom(int32_t numero) {
  const std::string marque = "<" + std::to_string(numero) + ">";
  std::string nom(kTailleGrandNom, static_cast<char>('a' + numero % 26));
  nom.replace(0, marque.size(), marque);
  nom.replace(nom.size() - marque.size(), marque.size(), marque);
  return nom;
}

// The served base of a child or of a check, with the broadcasting double its commits need.
struct TEcoleServie {
  TEcoleServie() {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(reseau.get()));
  }
  ~TEcoleServie() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID); }
  TProprio<TInterlocuteurEssai> reseau = korvo::CreerProprio<TInterlocuteurEssai>();
  TBaseEcoleTrans base;
};

// A slow disk: writes go down in pieces of 4 KiB with a pause between them, and the start of each large write is
// announced on the pipe, so that a kill can land inside an append and tear it, as a crash in the middle of a large
// write does.
class TDisqueLent : public plateforme::ISystemeFichiers {
 public:
  explicit TDisqueLent(int tube) : FTube(tube), FPrecedent(plateforme::DefinirSystemeFichiers(this)) {}
  ~TDisqueLent() override { plateforme::DefinirSystemeFichiers(FPrecedent); }
  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override {
    return Reel().Ouvrir(chemin, drapeaux, mode);
  }
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override {
    if (taille > kGrandeEcriture && !FAnnonce) {
      FAnnonce = true;
      Signaler(FTube, kDebutAjout);
    }
    if (taille <= kPiece) FAnnonce = false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    return Reel().Ecrire(fd, octets, std::min(taille, kPiece), position);
  }
  int Forcer(int fd, bool complet) override { return Reel().Forcer(fd, complet); }
  int Tronquer(int fd, off_t taille) override { return Reel().Tronquer(fd, taille); }
  int Renommer(const std::string& source, const std::string& cible) override { return Reel().Renommer(source, cible); }
  int ForcerDossier(const std::string& dossier) override { return Reel().ForcerDossier(dossier); }

 private:
  static constexpr size_t kPiece = 4096, kGrandeEcriture = 64 * 1024;
  static plateforme::ISystemeFichiers& Reel() { return plateforme::SystemeFichiersReel(); }
  int FTube;
  bool FAnnonce = false;
  plateforme::ISystemeFichiers* FPrecedent;
};

// Run by GrandesCommandesTueesEnCoursDEcriture: as EnfantQuiCommite, with one large command per commit on a slow
// disk and a full write every 16 commits.
TEST(ResistanceCrash, EnfantQuiEcritDeGrandsArticles) {
  std::string chemin;
  int tube = -1;
  if (!ParametresEnfant(chemin, tube)) GTEST_SKIP() << "run by ResistanceCrash.GrandesCommandesTueesEnCoursDEcriture";
  TDisqueLent disque(tube);
  TEcoleServie ecole;
  TBaseEcoleTrans& base = ecole.base;
  if (std::filesystem::exists(chemin)) {
    ASSERT_FALSE(base.LireFichier(chemin, GOF_LectureEcritureExclusive));
  } else {
    EXPECT_TRUE(SansErreur(base.Creer(chemin)));
  }
  base.SetEstClientServeur(true);
  base.CreerNotifiantReseau(0);
  TXiClassesEcole* classes = base.BaseXi->Classes;
  if (classes->Nombre() == 0) {
    TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
    classes->Creer(TClasseEcole{0, GrandNom(0)});
    t->Commit();
  }
  const uint32_t grand = *classes->begin();
  int32_t numero = static_cast<int32_t>(classes->Nombre()) - 1;
  for (;;) {
    ++numero;
    TRef<ITransactionBase> t = base.BaseXi->CreerTransaction(false);
    classes->Creer(TClasseEcole{0, std::to_string(numero)});
    TClasseEcole renommee = *classes->Contenu(grand);
    renommee.Nom = GrandNom(numero);
    classes->Modifier(grand, renommee);
    t->Commit();
    ecole.reseau->Envois.clear();
    if (!Signaler(tube, numero)) return;
    if (numero % 16 == 0) {
      EXPECT_TRUE(SansErreur(base.Ecrire()));
    }
  }
}

TEST(ResistanceCrash, GrandesCommandesTueesEnCoursDEcriture) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Crash.zek").string();
  int finsIncompletes = 0;
  TuerAuHasard(
      "ResistanceCrash.EnfantQuiEcritDeGrandsArticles", chemin, 20261213, 20, 60,
      [&](int tour, int32_t dernier) {
        TEcoleServie relue;
        TRef<IResultat> erreurs = relue.base.LireFichier(chemin, GOF_LectureSeule);
        EXPECT_FALSE(erreurs) << "tour " << tour << ": " << erreurs->GetTexte();
        TXiClassesEcole* classes = relue.base.BaseXi->Classes;
        const int32_t dernierTrouve = static_cast<int32_t>(classes->Nombre()) - 1;
        EXPECT_GE(dernierTrouve, dernier) << "tour " << tour;
        EXPECT_LE(dernierTrouve, dernier + 1) << "tour " << tour;
        // The large article first, carrying the last commit, then one class per commit in order.
        int32_t attendu = 0;
        for (uint32_t n : *classes) {
          const std::string& nom = classes->Contenu(n)->Nom;
          if (attendu == 0 ? nom != GrandNom(dernierTrouve) : nom != std::to_string(attendu)) {
            ADD_FAILURE() << "tour " << tour << ": class " << attendu << " is " << nom.substr(0, 12) << " size "
                          << nom.size() << ", last found " << dernierTrouve << ", last reported " << dernier;
            break;
          }
          ++attendu;
        }
        EXPECT_EQ(relue.base.BaseXi->Eleves->Nombre(), 0u);
        finsIncompletes += relue.base.GetFichier()->TailleValide() >= 0;
        return dernierTrouve;
      },
      true);
  // Temporaries of full writes cut short are hidden, and the next exclusive opening removes them.
  for (const auto& e : std::filesystem::directory_iterator(dossier.Chemin()))
    EXPECT_TRUE(e.path().filename() == "Crash.zek" || e.path().filename().string().starts_with(".Crash.zek."))
        << e.path();
  {
    TEcoleServie derniere;
    EXPECT_FALSE(derniere.base.LireFichier(chemin, GOF_LectureEcritureExclusive));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {}), 1);
  RecordProperty("fins_incompletes", finsIncompletes);
  std::cout << "torn tails dropped: " << finsIncompletes << "\n";
  // Kills aimed inside appends really tore tails, and the reader dropped them.
  EXPECT_GE(finsIncompletes, 4);
}

// The user base served by a child: each commit is a user created through the user service.
struct TProfilsServis {
  TProfilsServis() {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(reseau.get()));
  }
  ~TProfilsServis() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID); }
  TProprio<TInterlocuteurEssai> reseau{korvo::Creer<TInterlocuteurEssai>()};
  TBaseUTIEssai base;
};

std::string LoginCrash(int32_t numero) { return "u" + std::to_string(numero); }

// Run by ProfilsTuesAuHasard: opens or creates the user base, then creates one user per service call and reports
// it once the call returned; a full write every 20 users.
TEST(ResistanceCrash, EnfantQuiCreeDesUtilisateurs) {
  std::string chemin;
  int tube = -1;
  if (!ParametresEnfant(chemin, tube)) GTEST_SKIP() << "run by ResistanceCrash.ProfilsTuesAuHasard";
  TProfilsServis profils;
  TBaseUTIEssai& base = profils.base;
  if (std::filesystem::exists(chemin)) {
    ASSERT_FALSE(base->LireFichier(chemin, GOF_LectureEcritureExclusive));
  } else {
    base->CreerArticlesInitiaux(false);
    EXPECT_TRUE(SansErreur(base->Creer(chemin)));
  }
  base->SetEstClientServeur(true);
  base->CreerNotifiantReseau(0);
  TRef<IServiceUtilisateur> service = base.Service<IServiceUtilisateur>();
  int32_t numero = static_cast<int32_t>(base.Utilisateurs()->Nombre()) - 2;
  for (;;) {
    ++numero;
    uint32_t cree = 0;
    service->Creer("", "Nom " + std::to_string(numero), "", TypeLoginChiffre::De(LoginCrash(numero)), GU_Standard,
                   cree);
    profils.reseau->Envois.clear();
    if (!Signaler(tube, numero)) return;
    if (numero % 20 == 0) {
      EXPECT_TRUE(SansErreur(base->Ecrire()));
    }
  }
}

TEST(ResistanceCrash, ProfilsTuesAuHasard) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Crash.profils").string();
  TuerAuHasard("ResistanceCrash.EnfantQuiCreeDesUtilisateurs", chemin, 20261226, 8, 80, [&](int tour, int32_t dernier) {
    TProfilsServis relue;
    TRef<IResultat> erreurs = relue.base->LireFichier(chemin, GOF_LectureSeule);
    EXPECT_FALSE(erreurs) << "tour " << tour << ": " << erreurs->GetTexte();
    TXiUtilisateur* utilisateurs = relue.base.Utilisateurs();
    const int32_t trouves = static_cast<int32_t>(utilisateurs->Nombre()) - 2;
    EXPECT_GE(trouves, dernier) << "tour " << tour;
    EXPECT_LE(trouves, dernier + 1) << "tour " << tour;
    for (int32_t i = 1; i <= trouves; ++i)
      if (utilisateurs->NumeroDeLogin(TypeLoginChiffre::De(LoginCrash(i))) == 0) {
        ADD_FAILURE() << "tour " << tour << ": user " << i << " missing, " << trouves << " found";
        break;
      }
    EXPECT_NE(utilisateurs->NumeroSuperviseur(), 0u) << "tour " << tour;
    return trouves;
  });
}

}  // namespace
}  // namespace korvo::tests
