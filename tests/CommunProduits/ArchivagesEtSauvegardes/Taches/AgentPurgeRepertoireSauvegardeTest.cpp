#include "CommunProduits/ArchivagesEtSauvegardes/Taches/AgentPurgeRepertoireSauvegarde.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

void Dater(const fs::path& chemin, double ageJours) {
  struct timespec temps[2];
  temps[0].tv_sec = temps[1].tv_sec = std::time(nullptr) - static_cast<time_t>(ageJours * 86400);
  temps[0].tv_nsec = temps[1].tv_nsec = 0;
  ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), temps, AT_SYMLINK_NOFOLLOW), 0) << chemin;
}

void Fichier(const fs::path& chemin, double ageJours) {
  std::ofstream(chemin) << "sauvegarde";
  Dater(chemin, ageJours);
}

std::vector<std::string> Contenu(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(dossier)) noms.push_back(entree.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

struct TFichierCas {
  std::string nom;
  double age;  // days
};

struct TCasPurge {
  const char* titre;
  std::vector<TFichierCas> fichiers;
  std::vector<std::string> dossiers;  // folders created with a file inside
  std::string protege;
  std::vector<std::string> restants;
};

class AgentPurge : public testing::Test {
 protected:
  void Purger(const fs::path& dossier, const std::string& protege) {
    auto agent = Creer<TAgentPurgeRepertoireSauvegarde>(false);
    agent->SetRepertoire(dossier.string());
    agent->SetNomSauvegarde(protege);
    agent->Demarrer();
    agent->Attendre();
    EXPECT_FALSE(agent->EnCours());
    plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
  }
  tests::TJournalCapture Journal;
};

TEST_F(AgentPurge, TableDesCas) {
  const std::vector<TCasPurge> cas = {
      {"plus ancien supprime avec son dossier",
       {{"Cours01.sauv", 3}, {"Cours02.sauv", 2}},
       {"Cours01"},
       "Autre",
       {"Cours02.sauv"}},
      {"radical protege intact",
       {{"Cours01.sauv", 3}, {"Cours02.sauv", 2}},
       {"Cours01"},
       "Cours",
       {"Cours01", "Cours01.sauv", "Cours02.sauv"}},
      {"meme date : un seul reste", {{"Cours01.sauv", 3}, {"Cours02.sauv", 3}}, {}, "Autre", {"?"}},
      {"casse ignoree", {{"COURS01.sauv", 3}, {"cours02.sauv", 2}}, {}, "Autre", {"cours02.sauv"}},
      {"radical vide protege par le nom moins un caractere",
       {{"X1.sauv", 2}, {"Y1.sauv", 4}, {"Z1.sauv", 3}},
       {},
       "X",
       {"X1.sauv", "Z1.sauv"}},
      {"dossier vide", {}, {}, "Autre", {}},
      {"sans sauvegarde", {{"Cours01.txt", 3}, {"Cours02.txt", 2}}, {}, "Autre", {"Cours01.txt", "Cours02.txt"}},
      {"autre base encore active : rien",
       {{"Cours01.sauv", 3}, {"Cours02.sauv", 0.05}},
       {},
       "Autre",
       {"Cours01.sauv", "Cours02.sauv"}},
      {"un dossier .sauv n'est pas une sauvegarde",
       {{"Cours02.sauv", 2}},
       {"Cours01.sauv"},
       "Autre",
       {"Cours01.sauv", "Cours02.sauv"}},
      {"deux radicaux",
       {{"A01.sauv", 5}, {"A02.sauv", 4}, {"B01.sauv", 3}, {"B02.sauv", 6}, {"B03.sauv", 2}},
       {},
       "C",
       {"A02.sauv", "B03.sauv"}},
  };
  for (const TCasPurge& c : cas) {
    SCOPED_TRACE(c.titre);
    tests::DossierTemporaire dossier;
    for (const std::string& d : c.dossiers) {
      fs::create_directory(dossier / d);
      std::ofstream(dossier / d / "contenu") << "x";
    }
    for (const TFichierCas& f : c.fichiers) Fichier(dossier / f.nom, f.age);
    Purger(dossier.Chemin(), c.protege);
    const std::vector<std::string> restants = Contenu(dossier.Chemin());
    if (c.restants == std::vector<std::string>{"?"}) {
      ASSERT_EQ(restants.size(), 1u);
      EXPECT_TRUE(restants[0] == "Cours01.sauv" || restants[0] == "Cours02.sauv");
    } else {
      EXPECT_EQ(restants, c.restants);
    }
  }
}

TEST_F(AgentPurge, LiensJamaisSuivisEtSuppressionsJournalisees) {
  tests::DossierTemporaire dossier, dehors;
  fs::create_directory(dossier / "sauv");
  const fs::path sauv = dossier / "sauv";
  std::ofstream(dehors / "precieux") << "x";
  Fichier(dehors / "cible.sauv", 5);
  // An old backup whose same-named "folder" is a link out of the backup folder, and an old "backup" that is a link.
  Fichier(sauv / "Cours01.sauv", 4);
  fs::create_directory_symlink(dehors.Chemin(), sauv / "Cours01");
  fs::create_symlink(dehors / "cible.sauv", sauv / "Cours00.sauv");
  Dater(sauv / "Cours00.sauv", 5);
  Fichier(sauv / "Cours02.sauv", 2);
  Purger(sauv, "Autre");
  EXPECT_EQ(Contenu(sauv), (std::vector<std::string>{"Cours00.sauv", "Cours01", "Cours02.sauv"}));
  EXPECT_TRUE(fs::exists(dehors / "precieux"));
  EXPECT_TRUE(fs::exists(dehors / "cible.sauv"));
  ASSERT_EQ(Journal.journaux->Evenements.size(), 1u);
  const tests::TEvenementJournal& e = Journal.journaux->Evenements[0];
  EXPECT_EQ(e.Categorie, "Sauvegarde");
  EXPECT_EQ(e.Priorite, "Informations");
  EXPECT_EQ(e.Detail, (sauv / "Cours01.sauv").string());
}

// An agent whose deletion of one chosen file fails (as a file the system refuses to remove).
class TAgentPurgeDefaillant : public TAgentPurgeRepertoireSauvegarde {
 public:
  TAgentPurgeDefaillant() : TAgentPurgeRepertoireSauvegarde(false) {}
  std::string Refuse;

 protected:
  std::string SupprimerFichier(const std::string& AChemin) override {
    if (fs::path(AChemin).filename() == Refuse) return "Permission non accordée";
    return TAgentPurgeRepertoireSauvegarde::SupprimerFichier(AChemin);
  }
};

TEST_F(AgentPurge, EchecDeSuppressionJournaliseEtPurgeContinue) {
  tests::DossierTemporaire dossier;
  Fichier(dossier / "Cours01.sauv", 5);
  Fichier(dossier / "Cours02.sauv", 4);
  Fichier(dossier / "Cours03.sauv", 2);
  auto agent = Creer<TAgentPurgeDefaillant>();
  agent->Refuse = "Cours01.sauv";
  agent->SetRepertoire(dossier.Chemin().string());
  agent->SetNomSauvegarde("Autre");
  agent->Demarrer();
  agent->Attendre();
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
  EXPECT_EQ(Contenu(dossier.Chemin()), (std::vector<std::string>{"Cours01.sauv", "Cours03.sauv"}));
  std::vector<std::string> lignes;
  for (const auto& e : Journal.journaux->Evenements)
    lignes.push_back(e.Priorite + "|" + e.Information + "|" + e.Detail);
  std::sort(lignes.begin(), lignes.end());
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "Anomalie|Purge : échec de la suppression|" + (dossier / "Cours01.sauv").string() +
                            " : Permission non accordée",
                        "Informations|Purge : sauvegarde supprimée|" + (dossier / "Cours02.sauv").string()}));
}

TEST_F(AgentPurge, OccupeIgnoreLesReglagesEtDestructionArreteLeThread) {
  tests::DossierTemporaire dossier;
  for (int i = 0; i < 200; ++i) Fichier(dossier / ("B" + std::to_string(1000 + i) + ".sauv"), 2 + i / 100.0);
  auto agent = Creer<TAgentPurgeRepertoireSauvegarde>(false);
  agent->SetRepertoire(dossier.Chemin().string());
  agent->SetNomSauvegarde("Autre");
  agent->Demarrer();
  // While it runs, the settings are kept and a second request is dropped.
  agent->SetRepertoire("/nulle/part");
  agent->Demarrer();
  // Freed at once: the thread is told to stop and joined (no thread outlives the agent).
  agent.reset();
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
  const size_t restants = Contenu(dossier.Chemin()).size();
  EXPECT_GE(restants, 1u);
  EXPECT_LE(restants, 200u);
}

TEST(InfoSauvegarde, RadicalEtTri) {
  TypeInfoSauvegarde a;
  a.SetNom("/x/Cours17.sauv");
  EXPECT_EQ(a.FNom, "/x/Cours17.sauv");
  EXPECT_EQ(a.FRadical, "Cours");
  TypeInfoSauvegarde b;
  b.SetNom("Séance01.sauv");
  EXPECT_EQ(b.FRadical, "Séance");
  TypeInfoSauvegarde c;
  c.SetNom("X1.sauv");
  EXPECT_EQ(c.FRadical, "");
  a.FDateModification = TDateTime(2);
  TypeInfoSauvegarde d = a;
  d.FRadical = "COURS";
  d.FDateModification = TDateTime(1);
  EXPECT_GT(TComparerListInfoSauvegarde::Comparer(a, d), 0);
  EXPECT_LT(TComparerListInfoSauvegarde::Comparer(c, a), 0);
}

}  // namespace
}  // namespace korvo
