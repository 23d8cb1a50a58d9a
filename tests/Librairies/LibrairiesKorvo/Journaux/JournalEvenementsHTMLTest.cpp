#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Journaux/EnteteJournalHTML.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "ProcessusEnfant.h"
#include "platform/FichiersTemporaires.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string LireJournalHTML(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(texte.substr(debut, fin - debut));
  if (debut < texte.size()) lignes.push_back(texte.substr(debut));
  return lignes;
}

bool EstLigneEvenement(const std::string& ligne) {
  return ligne.starts_with("<SCRIPT>AjouterEvenement (\"") && ligne.ends_with("\");</SCRIPT>");
}

TRef<TJournalEvenementsHTML> NouveauJournal(const tests::DossierTemporaire& d) {
  auto journal = CreerRef<TJournalEvenementsHTML>(d.Chemin().string(), "JournalEvenements");
  journal->DeclarerCategorie("Application", "Application", "", 10, true, 1, 1);
  return journal;
}

// Reverses EchapperTexte on a script string's content.
std::string Desechapper(std::string_view s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      r += s[i];
      continue;
    }
    const char c = s[++i];
    if (c == 'n')
      r += '\n';
    else if (c == 'r')
      r += '\r';
    else if (c == 'x') {
      r += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else
      r += c;
  }
  return r;
}

TEST(JournalEvenementsHTML, FirstEventCreatesFolderHeadAndLine) {
  tests::DossierTemporaire d;
  auto journal = NouveauJournal(d);
  EXPECT_EQ(journal->GetNomFichier(), (d / "JournalEvenements" / "Journal.log").string());
  journal->EcrireEvenement("Application", "Informations", "Démarrage", "détail", 1);
  const std::string texte = LireJournalHTML(journal->GetNomFichier());
  ASSERT_TRUE(texte.starts_with(EnteteJournalHTML() + "\r\n"));
  EXPECT_TRUE(texte.starts_with("\xEF\xBB\xBF<HTML>\r\n"));
  const auto lignes = Lignes(texte.substr(EnteteJournalHTML().size() + 2));
  ASSERT_EQ(lignes.size(), 1u);
  ASSERT_TRUE(EstLigneEvenement(lignes[0])) << lignes[0];
  EXPECT_NE(lignes[0].find("(\"" + std::to_string(getpid()) +
                           "\", \"Application\", \"Informations\", "
                           "\"Démarrage\", \"détail\", \""),
            std::string::npos);
}

TEST(JournalEvenementsHTML, LevelsAndUndeclaredCategories) {
  tests::DossierTemporaire d;
  auto journal = NouveauJournal(d);
  journal->EcrireEvenement("Archivage", "Informations", "non déclarée", "", 1);
  journal->EcrireEvenement("Application", "Informations", "détaillé", "", 2);
  EXPECT_FALSE(fs::exists(journal->GetNomFichier()));
  journal->EcrireEvenement("Application", "Informations", "ordinaire", "", 1);
  EXPECT_EQ(journal->SetNiveauActivation("Inconnue", 2), nullptr);
  ASSERT_NE(journal->SetNiveauActivation("Application", 2), nullptr);
  journal->EcrireEvenement("Application", "Informations", "détaillé", "", 2);
  const std::string texte = LireJournalHTML(journal->GetNomFichier());
  EXPECT_NE(texte.find("ordinaire"), std::string::npos);
  EXPECT_NE(texte.find("\"détaillé\""), std::string::npos);
  EXPECT_EQ(texte.find("non déclarée"), std::string::npos);
}

TEST(JournalEvenementsHTML, EscapesForScriptStringsAndMarkup) {
  const struct {
    const char* texte;
    const char* attendu;
  } cas[] = {
      {"a\\b", "a\\\\b"},
      {"l1\r\nl2", "l1\\nl2"},
      {"l1\nl2\rl3", "l1\\nl2\\rl3"},
      {"dit \"oui\" l'a", "dit \\\"oui\\\" l\\'a"},
      {"</SCRIPT>", "\\x3C/SCRIPT\\x3E"},
      {"a & b", "a \\x26 b"},
      {"tab\there", "tab\\x09here"},
      {"\xE2\x80\xA8", "\\u2028"},
      {"é", "é"},
  };
  for (const auto& c : cas) EXPECT_EQ(EchapperTexte(c.texte), c.attendu) << c.texte;
  const std::string ligne = LigneEvenement(12, "Caté\"gorie", "<b>", "i", "d", "01/02/2024", "3:4:5:6");
  EXPECT_EQ(ligne,
            "<SCRIPT>AjouterEvenement (\"12\", \"Caté\\\"gorie\", \"\\x3Cb\\x3E\", \"i\", \"d\", "
            "\"01/02/2024\", \"3:4:5:6\");</SCRIPT>\r\n");
}

TEST(JournalEvenementsHTML, ScriptInjectionShowsAsTextInTheParsedPage) {
  tests::DossierTemporaire d;
  auto journal = NouveauJournal(d);
  const std::string infos = "</SCRIPT><script>alert('x')</script> \"cité\" & <b>gras</b>\r\nfin\nlf";
  journal->EcrireEvenement("Application", "Anomalie", infos, "</script>", 1);
  auto page = TDocumentXml::ChargerHtml(LireJournalHTML(journal->GetNomFichier()));
  const auto scripts = page->Noeud().Selectionner("//script");
  const auto scriptsEntete = TDocumentXml::ChargerHtml(EnteteJournalHTML())->Noeud().Selectionner("//script");
  ASSERT_EQ(scripts.size(), scriptsEntete.size() + 1);
  EXPECT_TRUE(page->Noeud().Selectionner("//b").empty());
  const std::string code = scripts.back().Texte();
  ASSERT_TRUE(code.starts_with("AjouterEvenement (")) << code;
  EXPECT_EQ(code.find('<'), std::string::npos);
  // The fourth value, unescaped, is the information as written (CR LF written as one line break).
  size_t debut = 0;
  for (int i = 0; i < 3; ++i) debut = code.find("\", \"", debut) + 4;
  size_t fin = debut;
  while (!(code[fin] == '"' && code[fin - 1] != '\\')) ++fin;
  std::string attendu = infos;
  attendu.erase(attendu.find('\r'), 1);
  EXPECT_EQ(Desechapper(code.substr(debut, fin - debut)), attendu);
}

TEST(JournalEvenementsHTML, HeadIsAPageWithTheViewerAndTheTable) {
  auto page = TDocumentXml::ChargerHtml(EnteteJournalHTML());
  auto un = [&](std::string_view xpath) { return page->Noeud().SelectionnerUn(xpath); };
  EXPECT_TRUE(un("//style[@id='Style']"));
  EXPECT_EQ(un("//body").Attribut("onload"), "Initialisation ()");
  for (const char* id : {"DescriptionFiltres", "TabReq", "DescriptionAffichage", "Page"})
    EXPECT_TRUE(un(std::string("//body/div[@id='") + id + "']")) << id;
  EXPECT_NE(un("//noscript").Texte().find("vous devez activer le Javascript."), std::string::npos);
  std::string scripts;
  for (const auto& s : page->Noeud().Selectionner("//head/script")) scripts += s.Texte();
  for (const char* nom : {"function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, "
                          "AStringDate, AStringTime)",
                          "function CreerEvenement", "function Initialisation", "function getBeforeLength",
                          "function toUnicode", "\"Requete\"", "ChoixProcessID", "ChoixCategorie", "ChoixPriorite",
                          "\"Valider\"", "Choisissez les filtres à appliquer sur les évènements du journal :",
                          "Liste des évènements correspondants aux filtres appliqués :", "createTextNode"})
    EXPECT_NE(scripts.find(nom), std::string::npos) << nom;
  EXPECT_EQ(scripts.find("innerHTML"), std::string::npos);
  EXPECT_TRUE(EnteteJournalHTML().ends_with("</NOSCRIPT>\r\n"));
}

TEST(JournalEvenementsHTML, RotatesPastTheMaximumSize) {
  tests::DossierTemporaire d;
  auto journal = NouveauJournal(d);
  journal->EcrireEvenement("Application", "Informations", "premier", "", 1);
  const std::string nom = journal->GetNomFichier();
  fs::resize_file(nom, 1000000);
  journal->EcrireEvenement("Application", "Informations", "à la limite", "", 1);
  EXPECT_GT(fs::file_size(nom), 1000000u);
  EXPECT_EQ(fs::directory_iterator(journal->Repertoire()) == fs::directory_iterator(), false);
  int fichiers = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(journal->Repertoire())) ++fichiers;
  EXPECT_EQ(fichiers, 1) << "no rotation at exactly the maximum";

  fs::resize_file(nom, 1000001);
  const std::string avant = LireJournalHTML(nom);
  journal->EcrireEvenement("Application", "Informations", "après", "", 1);
  std::string sauvegarde;
  for (const auto& e : fs::directory_iterator(journal->Repertoire()))
    if (e.path().filename().string().starts_with("Backup_")) sauvegarde = e.path().filename().string();
  ASSERT_FALSE(sauvegarde.empty());
  EXPECT_EQ(sauvegarde.size(), std::string("Backup_05_03_24__14_07_09_042.log").size());
  EXPECT_TRUE(sauvegarde.ends_with(".log"));
  EXPECT_EQ(LireJournalHTML(journal->Repertoire() + sauvegarde), avant);
  const std::string texte = LireJournalHTML(nom);
  ASSERT_TRUE(texte.starts_with(EnteteJournalHTML() + "\r\n"));
  const auto lignes = Lignes(texte.substr(EnteteJournalHTML().size() + 2));
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_NE(lignes[0].find("\", \"Interne\", \"Informations\", \"Taille maximale atteinte\", "
                           "\"Sauvegarde dans le fichier : " +
                           sauvegarde + "\""),
            std::string::npos)
      << lignes[0];
  EXPECT_NE(lignes[1].find("\"après\""), std::string::npos);
}

TEST(JournalEvenementsHTML, KeepsAtMostTenBackupsRemovingTheOldest) {
  tests::DossierTemporaire d;
  auto journal = NouveauJournal(d);
  journal->SetTailleMax(1);
  std::vector<std::string> sauvegardes;
  journal->EcrireEvenement("Application", "Informations", "x", "", 1);
  for (int i = 0; i < 11; ++i) {
    std::this_thread::sleep_for(3ms);  // one backup name per millisecond
    journal->EcrireEvenement("Application", "Informations", "x", "", 1);
    std::vector<std::string> presentes;
    for (const auto& e : fs::directory_iterator(journal->Repertoire()))
      if (e.path().filename().string().starts_with("Backup")) presentes.push_back(e.path().filename().string());
    for (const auto& p : presentes)
      if (std::find(sauvegardes.begin(), sauvegardes.end(), p) == sauvegardes.end()) sauvegardes.push_back(p);
    EXPECT_EQ(presentes.size(), std::min<size_t>(i + 1, 10));
  }
  ASSERT_EQ(sauvegardes.size(), 11u);
  EXPECT_FALSE(fs::exists(journal->Repertoire() + sauvegardes.front()));
  for (size_t i = 1; i < sauvegardes.size(); ++i) EXPECT_TRUE(fs::exists(journal->Repertoire() + sauvegardes[i]));
}

// The journal keeps its file open between events; a journal renamed, removed, or removed with its folder by
// someone else is made again at its name by the next event, head first, and the moved file gets nothing more.
TEST(JournalEvenementsHTML, FollowsAJournalRenamedOrRemoved) {
  tests::DossierTemporaire d;
  auto journal = NouveauJournal(d);
  const fs::path nom = journal->GetNomFichier();
  const auto lignesDe = [](const fs::path& chemin) {
    const std::string texte = LireJournalHTML(chemin);
    EXPECT_TRUE(texte.starts_with(EnteteJournalHTML() + "\r\n")) << chemin;
    return Lignes(texte.substr(std::min(texte.size(), EnteteJournalHTML().size() + 2)));
  };
  journal->EcrireEvenement("Application", "Informations", "avant", "", 1);
  fs::rename(nom, d / "renomme.log");
  journal->EcrireEvenement("Application", "Informations", "après le renommage", "", 1);
  fs::remove(nom);
  journal->EcrireEvenement("Application", "Informations", "après la suppression", "", 1);
  fs::remove_all(journal->Repertoire());
  journal->EcrireEvenement("Application", "Informations", "après le dossier", "", 1);
  journal->EcrireEvenement("Application", "Informations", "ensuite", "", 1);

  const auto deplace = lignesDe(d / "renomme.log");
  ASSERT_EQ(deplace.size(), 1u);
  EXPECT_NE(deplace[0].find("\"avant\""), std::string::npos);
  const auto lignes = lignesDe(nom);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_NE(lignes[0].find("\"après le dossier\""), std::string::npos);
  EXPECT_NE(lignes[1].find("\"ensuite\""), std::string::npos);
}

// A forked child's events carry its own process identifier, not its parent's.
TEST(JournalEvenementsHTML, ForkedChildWritesItsOwnProcess) {
  tests::DossierTemporaire d;
  auto journal = NouveauJournal(d);
  journal->EcrireEvenement("Application", "Informations", "parent", "", 1);
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    journal->EcrireEvenement("Application", "Informations", "enfant", "", 1);
    _exit(0);
  }
  int statut = 0;
  ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
  ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  const auto lignes = Lignes(LireJournalHTML(journal->GetNomFichier()).substr(EnteteJournalHTML().size() + 2));
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_TRUE(lignes[0].starts_with("<SCRIPT>AjouterEvenement (\"" + std::to_string(getpid()) + "\", ")) << lignes[0];
  EXPECT_TRUE(lignes[1].starts_with("<SCRIPT>AjouterEvenement (\"" + std::to_string(enfant) + "\", ")) << lignes[1];
}

TEST(JournalEvenementsHTML, BackupNameAndTexts) {
  const double date = 45356 + (14 * 3600 + 7 * 60 + 9 + 0.042) / 86400.0;  // 05/03/2024 14:07:09.042
  EXPECT_EQ(NomSauvegardeJournal("Backup", date, ".log"), "Backup_05_03_24__14_07_09_042.log");
  EXPECT_EQ(TexteDateJournal(date), "05/03/2024");
  EXPECT_EQ(TexteHeureJournal(45356 + (3600 + 2 * 60 + 3 + 0.004) / 86400.0), "1:2:3:4");
}

// The copy shown goes to a new file of the program's private temporary folder; links planted at the names a
// copy could take (the former fixed name in the system folder, the name of the private folder) are never
// followed, and the previous copy is removed.
TEST(JournalEvenementsHTML, ShowCopiesIntoAPrivateTemporaryFile) {
  tests::DossierTemporaire d;
  const fs::path systeme = d / "tmp";
  fs::create_directory(systeme);
  struct TVariable {
    explicit TVariable(const fs::path& valeur) { setenv("TMPDIR", valeur.c_str(), 1); }
    ~TVariable() { unsetenv("TMPDIR"); }
  } variable(systeme);
  const fs::path victime = d / "victime";
  std::ofstream(victime) << "intact";
  fs::create_symlink(victime, systeme / "Journal.html");
  fs::create_directory(d / "ailleurs");
  fs::create_directory_symlink(d / "ailleurs", systeme / ("Korvo-" + std::to_string(::geteuid())));

  auto journal = NouveauJournal(d);
  static std::string ouvert;
  TJournalEvenementsHTML::SetOuvrirDocument([](const std::string& chemin) { ouvert = chemin; });
  EXPECT_EQ(journal->NomFichierAffichage(), "");
  journal->Afficher();
  const std::string premier = ouvert;
  journal->Afficher();
  TJournalEvenementsHTML::SetOuvrirDocument(nullptr);
  EXPECT_EQ(ouvert, journal->NomFichierAffichage());
  EXPECT_NE(ouvert, premier);
  EXPECT_FALSE(fs::exists(premier)) << "the previous copy is removed";
  const fs::path copie = ouvert;
  EXPECT_EQ(copie.parent_path().parent_path(), systeme);
  EXPECT_TRUE(plateforme::EstDossierPrive(copie.parent_path()));
  EXPECT_TRUE(copie.filename().string().starts_with("Journal-"));
  EXPECT_EQ(copie.extension(), ".html");
  EXPECT_EQ(LireJournalHTML(copie), EnteteJournalHTML() + "\r\n");
  EXPECT_EQ(LireJournalHTML(victime), "intact");
  EXPECT_TRUE(fs::is_empty(d / "ailleurs"));
  fs::remove(copie);
}

// Run in child processes by TwoProcessesNeverInterleaveLines.
TEST(JournalEvenementsHTMLProcessus, Enfant) {
  const char* dossier = std::getenv("KORVO_ESSAI_JOURNAL");
  if (!dossier) GTEST_SKIP() << "run by TwoProcessesNeverInterleaveLines";
  auto journal = CreerRef<TJournalEvenementsHTML>(dossier, "JournalEvenements");
  journal->DeclarerCategorie("Application", "Application", "", 10, true, 1, 1);
  const std::string long_(200, 'x');
  // Both processes start writing together.
  for (int i = 0; i < 5000 && !fs::exists(fs::path(dossier) / "go"); ++i) std::this_thread::sleep_for(1ms);
  for (int i = 0; i < 1000; ++i)
    journal->EcrireEvenement("Application", "Informations", "événement " + std::to_string(i), long_, 1);
}

TEST(JournalEvenementsHTMLProcessus, TwoProcessesNeverInterleaveLines) {
  tests::DossierTemporaire d;
  std::string variable = "KORVO_ESSAI_JOURNAL=" + d.Chemin().string();
  pid_t pids[2] = {0, 0};
  for (pid_t& pid : pids) {
    pid = tests::RelancerTest("JournalEvenementsHTMLProcessus.Enfant", variable);
    ASSERT_GT(pid, 0);
  }
  std::this_thread::sleep_for(50ms);
  std::ofstream(d / "go") << "go";
  for (pid_t pid : pids) {
    const tests::TFinEnfant fin = tests::AttendreEnfant(pid);
    ASSERT_TRUE(fin.Fini) << fin.Message;
    const int statut = fin.Statut;
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  }
  const std::string texte = LireJournalHTML(d / "JournalEvenements" / "Journal.log");
  ASSERT_TRUE(texte.starts_with(EnteteJournalHTML() + "\r\n"));
  ASSERT_TRUE(texte.ends_with("\r\n"));
  const auto lignes = Lignes(texte.substr(EnteteJournalHTML().size() + 2));
  ASSERT_EQ(lignes.size(), 2000u);
  std::map<std::string, int> parProcessus;
  for (const auto& ligne : lignes) {
    ASSERT_TRUE(EstLigneEvenement(ligne)) << ligne;
    ++parProcessus[ligne.substr(27, ligne.find('"', 27) - 27)];
  }
  ASSERT_EQ(parProcessus.size(), 2u);
  for (const auto& [pid, n] : parProcessus) EXPECT_EQ(n, 1000) << pid;
}

}  // namespace
}  // namespace korvo
