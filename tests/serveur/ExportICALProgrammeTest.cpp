// The data-server program runs the teachers' automatic iCalendar export when the base's task for it comes: one
// ".ics" per teacher in the folder of the base's settings and the journal's success entry; a file that cannot be
// replaced (its place taken by a folder) stops the export there and leaves that place as it was, the files before it
// replaced, those after it untouched, the task's failure in the journal and no second success.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "ProgrammeServeurEssai.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_ExportICAL.h"

namespace korvo::tests {
namespace {

// The events journal's lines, on the program's standard error (kept over both runs).
constexpr const char* kSucces = "Export : Export des emplois du temps au format ical : Succès de l'opération";
constexpr const char* kEchec = "ExportICAL : Exception levée lors de l'export auto ICAL : ";

// The teachers' export at a fixed time of day 20 s from now, into the folder; the number of teachers.
size_t ProgrammerExportEnseignants(const fs::path& base, const fs::path& dossier) {
  InitialiserRequetesPlanning();
  size_t enseignants = 0;
  EXPECT_TRUE(LireBaseDuFichier(base, true, [&](TBaseXiZK& xi) {
    TParametresExportICAL& p = *xi.ParametresExportICAL;
    p.SetRepertoire(ProfesseurImp, dossier.string());
    p.SetFrequence(ProfesseurImp, FE_HeureFixe);
    p.SetHeure(ProfesseurImp, Maintenant() + 20.0 / 86400.0);
    p.SetActif(ProfesseurImp, true);
    for (uint32_t n : xi.XiRessource->Numeros().Items()) enseignants += xi.XiRessource->GetGenre(n) == Professeur;
  }));
  return enseignants;
}

std::vector<fs::path> Calendriers(const fs::path& dossier) {
  std::vector<fs::path> r;
  std::error_code e;
  if (!fs::is_directory(dossier, e)) return r;
  for (const auto& f : fs::directory_iterator(dossier)) r.push_back(f.path());
  std::sort(r.begin(), r.end());
  return r;
}

std::string LireTout(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

size_t Occurrences(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
  return n;
}

bool Attendre(const std::function<bool()>& condition, std::chrono::seconds delai) {
  const auto fin = std::chrono::steady_clock::now() + delai;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

TEST(ExportICALProgramme, LaTacheDeLaBaseExporteLesEnseignants) {
  TProgrammeServeur p;
  const fs::path sortie = p.Dossier / "ical";
  const size_t enseignants = ProgrammerExportEnseignants(p.Base(), sortie);
  ASSERT_GE(enseignants, 4u);
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  EXPECT_TRUE(Attendre([&] { return Occurrences(p.Journal(), kSucces) == 1; }, std::chrono::seconds(60)))
      << p.Journal();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  std::vector<fs::path> fichiers = Calendriers(sortie);
  ASSERT_EQ(fichiers.size(), enseignants);
  size_t evenements = 0;
  for (const fs::path& f : fichiers) {
    EXPECT_EQ(f.extension(), ".ics") << f;
    const std::string texte = LireTout(f);
    evenements += Occurrences(texte, "BEGIN:VEVENT\r\n");
    EXPECT_EQ(texte.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvo//Zekora//FR\r\n", 0), 0u) << f;
    EXPECT_NE(texte.find("END:VCALENDAR\r\n"), std::string::npos) << f;
  }
  EXPECT_GT(evenements, enseignants);

  // The files in the order they were written; the third one's place taken by a folder.
  std::sort(fichiers.begin(), fichiers.end(),
            [](const fs::path& a, const fs::path& b) { return fs::last_write_time(a) < fs::last_write_time(b); });
  std::map<fs::path, fs::file_time_type> dates;
  for (const fs::path& f : fichiers) dates[f] = fs::last_write_time(f);
  const fs::path troisieme = fichiers[2];
  fs::remove(troisieme);
  fs::create_directories(troisieme);
  std::ofstream(troisieme / "ancien") << "ancien";
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ProgrammerExportEnseignants(p.Base(), sortie);
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  EXPECT_TRUE(Attendre([&] { return p.Journal().find(kEchec) != std::string::npos; }, std::chrono::seconds(60)))
      << p.Journal();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_NE(fs::last_write_time(fichiers[0]), dates[fichiers[0]]);
  ASSERT_TRUE(fs::is_directory(troisieme));
  EXPECT_EQ(LireTout(troisieme / "ancien"), "ancien");
  EXPECT_EQ(std::distance(fs::directory_iterator(troisieme), fs::directory_iterator()), 1);
  for (size_t i = 3; i < fichiers.size(); ++i) EXPECT_EQ(fs::last_write_time(fichiers[i]), dates[fichiers[i]]);
  // No temporary file left, no second success.
  EXPECT_EQ(Calendriers(sortie).size(), enseignants);
  EXPECT_EQ(Occurrences(p.Journal(), kSucces), 1u) << p.Journal();
}

}  // namespace
}  // namespace korvo::tests
