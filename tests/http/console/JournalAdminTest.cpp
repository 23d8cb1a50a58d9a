// The console's administration journal on disk: a new journal, the rotation at the 1000th event, reading pages by
// category, a damaged counter recounted, an unreadable file set aside, and saves that fail or are cut off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "http/console/ImplAdminServeurJournalEvenement.h"
#include "platform/RemplacementFichier.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

void Ecrire(const fs::path& chemin, const std::string& texte) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << texte;
}

std::string Evenement(const std::string& categorie, const std::string& message) {
  return "<EVENT><CATEGORIE>" + categorie + "</CATEGORIE><STATUT>0</STATUT><MESSAGE>" + message +
         "</MESSAGE><DATE>2026-03-09T08:05:00</DATE></EVENT>";
}

// A journal file: the counter, the listed archives, `nombre` events "e0", "e1"... alternately "HIST" and "TRACE".
std::string Journal(const std::string& compte, int nombre, const std::vector<std::string>& archives = {}) {
  std::string r = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><NBEVENTS>" + compte + "</NBEVENTS>";
  r += "<JOURNAUXPRECEDENTS>";
  for (const std::string& a : archives) r += "<JOURNAL>" + a + "</JOURNAL>";
  r += "</JOURNAUXPRECEDENTS><EVENTS>";
  for (int i = 0; i < nombre; ++i) r += Evenement(i % 2 ? "TRACE" : "HIST", "e" + std::to_string(i));
  return r + "</EVENTS></ROOT>\n";
}

std::vector<std::string> Messages(const TDocumentXml& doc) {
  std::vector<std::string> r;
  for (const TNoeudXml& n : doc.Noeud().Selectionner("//EVENT/MESSAGE")) r.push_back(n.Texte());
  return r;
}

std::string Texte(const TDocumentXml& doc, const char* xpath) {
  const TNoeudXml n = doc.Noeud().SelectionnerUn(xpath);
  return n ? n.Texte() : "(absent)";
}

class JournalAdmin : public ::testing::Test {
 protected:
  fs::path Fichier() const { return dossier / kDossierJournauxAdmin / kFichierJournalAdmin; }
  std::unique_ptr<TDocumentXml> Fichier(const fs::path& chemin) const {
    return TDocumentXml::ChargerFichier(chemin.string());
  }
  DossierTemporaire dossier;
  TJournalCapture capture;
};

TEST_F(JournalAdmin, NouveauJournal) {
  TRef<TAdminServeurJournalEvenement> journal = CreerRef<TAdminServeurJournalEvenement>(dossier.Chemin());
  const std::string texte = Lire(Fichier());
  EXPECT_TRUE(
      texte.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><NBEVENTS>1</NBEVENTS>"
                        "<JOURNAUXPRECEDENTS/><EVENTS><EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT>"
                        "<MESSAGE>Redémarrage du serveur</MESSAGE><DATE>"))
      << texte;
  EXPECT_TRUE(std::regex_search(texte, std::regex("<DATE>\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d</DATE>")));
  EXPECT_EQ(journal->FormeAffichageChemin("|BASES|a.zek"), "<*|BASES|a.zek*>");
  EXPECT_EQ(fs::status(Fichier()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// The event that brings the count to 1000 archives the 501 oldest under the first free number, listed first.
TEST_F(JournalAdmin, RotationAuMillieme) {
  Ecrire(dossier / kDossierJournauxAdmin / "JournalAdmin_1.xml", "<ROOT><EVENTS/></ROOT>");
  Ecrire(Fichier(), Journal("998", 998, {"JournalAdmin_1.xml"}));
  TRef<TAdminServeurJournalEvenement> journal = CreerRef<TAdminServeurJournalEvenement>(dossier.Chemin());
  EXPECT_EQ(Texte(*Fichier(Fichier()), "/ROOT/NBEVENTS"), "999");
  journal->AjouterEvenement("HIST", 0, "millième");

  auto courant = Fichier(Fichier());
  EXPECT_EQ(Texte(*courant, "/ROOT/NBEVENTS"), "499");
  const auto listes = courant->Noeud().Selectionner("/ROOT/JOURNAUXPRECEDENTS/JOURNAL");
  ASSERT_EQ(listes.size(), 2u);
  EXPECT_EQ(listes[0].Texte(), "JournalAdmin_2.xml");
  EXPECT_EQ(listes[1].Texte(), "JournalAdmin_1.xml");
  const std::vector<std::string> gardes = Messages(*courant);
  ASSERT_EQ(gardes.size(), 499u);
  EXPECT_EQ(gardes.front(), "e501");
  EXPECT_EQ(gardes.back(), "millième");

  auto archive = Fichier(dossier / kDossierJournauxAdmin / "JournalAdmin_2.xml");
  EXPECT_EQ(archive->Racine().Xml().substr(0, 14), "<ROOT><EVENTS>");
  EXPECT_EQ(archive->Noeud().Selectionner("/ROOT/*").size(), 1u);
  const std::vector<std::string> archives = Messages(*archive);
  ASSERT_EQ(archives.size(), 501u);
  EXPECT_EQ(archives.front(), "e0");
  EXPECT_EQ(archives.back(), "e500");
}

// Pages by category: the filter, and the flags pointing to the newer (previous) and older (next) pages.
TEST_F(JournalAdmin, LecturePages) {
  Ecrire(dossier / kDossierJournauxAdmin / "JournalAdmin_1.xml",
         "<?xml version=\"1.0\"?><ROOT><EVENTS>" + Evenement("HIST", "ancien") + "</EVENTS></ROOT>");
  Ecrire(Fichier(), Journal("4", 4, {"JournalAdmin_1.xml", "../JournalAdmin.xml"}));
  TRef<TAdminServeurJournalEvenement> journal = CreerRef<TAdminServeurJournalEvenement>(dossier.Chemin());
  const std::string hist0 = "<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>e0</MESSAGE>";
  const struct {
    std::vector<std::string> categories;
    uint32_t index;
    std::string debut;  // empty: the empty answer
    std::vector<std::string> messages;
  } cas[] = {
      // An empty list is no filter expression.
      {{}, 0, "", {}},
      {{"HIST"},
       0,
       "<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT><JOURNALSUIVANT>true</JOURNALSUIVANT><EVENTS>" + hist0,
       {"e0", "e2", "Redémarrage du serveur"}},
      // Slashes, dots and double quotes are taken out of a category.
      {{"T.R/A\"CE"}, 0, "<ROOT>", {"e1", "e3"}},
      {{"TRACE", "HIST"}, 0, "<ROOT>", {"e0", "e1", "e2", "e3", "Redémarrage du serveur"}},
      {{"RlBC"},
       0,
       "<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT><JOURNALSUIVANT>true</JOURNALSUIVANT><EVENTS/>",
       {}},
      {{"HIST"},
       1,
       "<ROOT><JOURNALPRECEDENT>true</JOURNALPRECEDENT><JOURNALSUIVANT>false</JOURNALSUIVANT><EVENTS>",
       {"ancien"}},
      // The second entry names a file out of the archives' form: no such page.
      {{"HIST"}, 2, "", {}},
      {{"HIST"}, 3, "", {}},
  };
  for (const auto& c : cas) {
    const std::string page = journal->GetJournal(c.categories, c.index);
    SCOPED_TRACE(page);
    if (c.debut.empty()) {
      EXPECT_EQ(page, "");
      continue;
    }
    EXPECT_TRUE(page.starts_with(c.debut));
    EXPECT_EQ(Messages(*TDocumentXml::Charger(page)), c.messages);
  }
}

// A counter that is no number is recounted from the events, with a TRACE line, and the file is written again.
TEST_F(JournalAdmin, CompteurIllisibleRecompte) {
  Ecrire(Fichier(), Journal("douze", 3));
  TRef<TAdminServeurJournalEvenement> journal = CreerRef<TAdminServeurJournalEvenement>(dossier.Chemin());
  auto doc = Fichier(Fichier());
  EXPECT_EQ(Texte(*doc, "/ROOT/NBEVENTS"), "5");
  EXPECT_EQ(Messages(*doc),
            (std::vector<std::string>{"e0", "e1", "e2",
                                      "Le nombre d'événements du journal (\"douze\") n'était pas lisible : recompté, 3 "
                                      "événements",
                                      "Redémarrage du serveur"}));
  EXPECT_EQ(Texte(*doc, "/ROOT/EVENTS/EVENT[4]/CATEGORIE"), "TRACE");
  journal->AjouterEvenement("HIST", 0, "suite");
  EXPECT_EQ(Texte(*Fichier(Fichier()), "/ROOT/NBEVENTS"), "6");
}

// An unreadable journal is set aside whole and a new one begins.
TEST_F(JournalAdmin, FichierIllisibleMisDeCote) {
  for (const char* contenu : {"<ROOT><EVENTS>", "<AUTRE/>"}) {
    Ecrire(Fichier(), contenu);
    CreerRef<TAdminServeurJournalEvenement>(dossier.Chemin());
    EXPECT_EQ(Messages(*Fichier(Fichier())), std::vector<std::string>{"Redémarrage du serveur"});
  }
  EXPECT_EQ(Lire(dossier / kDossierJournauxAdmin / "JournalAdmin.illisible_1.xml"), "<ROOT><EVENTS>");
  EXPECT_EQ(Lire(dossier / kDossierJournauxAdmin / "JournalAdmin.illisible_2.xml"), "<AUTRE/>");
}

int gSautsRestants = 0;
bool Interrompre(const fs::path&) { return gSautsRestants-- > 0; }

// A save cut off after the new file is written (as a kill would) leaves the old file whole; the failure is
// journalled once, the events stay in memory and go out with the next save that succeeds.
TEST_F(JournalAdmin, EnregistrementInterrompu) {
  TRef<TAdminServeurJournalEvenement> journal = CreerRef<TAdminServeurJournalEvenement>(dossier.Chemin());
  const std::string avant = Lire(Fichier());
  const size_t lignesAvant = capture.journaux->Evenements.size();
  gSautsRestants = 2;
  plateforme::DefinirInterruptionRemplacement(&Interrompre);
  journal->AjouterEvenement("HIST", 0, "premier");
  journal->AjouterEvenement("HIST", 2, "second");
  EXPECT_EQ(Lire(Fichier()), avant);
  ASSERT_EQ(capture.journaux->Evenements.size(), lignesAvant + 1);
  EXPECT_EQ(capture.journaux->Evenements.back().Information,
            "Enregistrement du journal d'administration " + Fichier().string());
  journal->AjouterEvenement("HIST", 0, "troisième");
  plateforme::DefinirInterruptionRemplacement(nullptr);
  EXPECT_EQ(capture.journaux->Evenements.size(), lignesAvant + 1);
  auto doc = Fichier(Fichier());
  EXPECT_EQ(Messages(*doc), (std::vector<std::string>{"Redémarrage du serveur", "premier", "second", "troisième"}));
  EXPECT_EQ(Texte(*doc, "/ROOT/NBEVENTS"), "4");
  // A new failure after a success is journalled again.
  gSautsRestants = 1;
  plateforme::DefinirInterruptionRemplacement(&Interrompre);
  journal->AjouterEvenement("HIST", 0, "quatrième");
  plateforme::DefinirInterruptionRemplacement(nullptr);
  EXPECT_EQ(capture.journaux->Evenements.size(), lignesAvant + 2);
}

// A rotation whose archive cannot be written keeps every event in the journal and tries again at the next event.
TEST_F(JournalAdmin, ArchiveNonEcriteRienNeSePerd) {
  Ecrire(Fichier(), Journal("998", 998));
  TRef<TAdminServeurJournalEvenement> journal = CreerRef<TAdminServeurJournalEvenement>(dossier.Chemin());
  gSautsRestants = 1;  // the archive's replacement is the first one of the event
  plateforme::DefinirInterruptionRemplacement(&Interrompre);
  journal->AjouterEvenement("HIST", 0, "millième");
  plateforme::DefinirInterruptionRemplacement(nullptr);
  EXPECT_FALSE(fs::exists(dossier / kDossierJournauxAdmin / "JournalAdmin_1.xml"));
  auto doc = Fichier(Fichier());
  EXPECT_EQ(Messages(*doc).size(), 1000u);
  EXPECT_EQ(Texte(*doc, "/ROOT/NBEVENTS"), "1000");
  journal->AjouterEvenement("HIST", 0, "suivant");
  doc = Fichier(Fichier());
  EXPECT_EQ(Messages(*doc).size(), 500u);
  EXPECT_EQ(Texte(*doc, "/ROOT/NBEVENTS"), "499");
  EXPECT_EQ(Messages(*Fichier(dossier / kDossierJournauxAdmin / "JournalAdmin_1.xml")).size(), 501u);
}

}  // namespace
}  // namespace korvo::tests
