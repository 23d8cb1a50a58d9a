// The iCalendar export on a built planning: the teacher's golden file, the events by week, through a class and its
// TD, the end at midnight, the labels' times, UTC conversion and its refusal of a skipped time, holidays clipped to
// the period, empty calendars, file names, the options' persistence, and every file read back by the calendar
// library and by python3-icalendar; which courses concern a grid's resource, a student's day in a class, the
// personalised subject, sites and headcount in the texts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ExportICalEssai.h"
#include "ExtensionsEssai.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "planning/impression/FuseauHoraire.h"
#include "planning/impression/SupExportICAL.h"
#include "planning/impression/SupImpressionRessourcesGrille.h"
#include "planning/impression/impZK_CibleEtOptionsICAL.h"
#include "planning/placement/TableauIndices.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_Site.h"

namespace korvo {
namespace {

using F = TypeOptionFiltreCours;
using R = TRenduCoursZK;
namespace fs = std::filesystem;

std::vector<std::string> LignesCRLF(const std::string& ATexte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t p = ATexte.find("\r\n"); p != std::string::npos; p = ATexte.find("\r\n", debut)) {
    lignes.push_back(ATexte.substr(debut, p - debut));
    debut = p + 2;
  }
  return lignes;
}

std::vector<std::string> Valeurs(const std::string& ATexte, const std::string& APrefixe) {
  std::vector<std::string> r;
  for (const std::string& l : LignesCRLF(ATexte))
    if (l.rfind(APrefixe, 0) == 0) r.push_back(l.substr(APrefixe.size()));
  return r;
}

class ExportICal : public ::testing::Test {
 protected:
  ExportICal() {
    Dossier = fs::temp_directory_path() / ("ical-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dossier);
  }
  ~ExportICal() override { fs::remove_all(Dossier); }

  std::unique_ptr<TExportIcalZK> Export(const TypeDomaine& ADomaine = TypeDomaine::Intervalle(1, 10), bool AUtc = false,
                                        bool AIgnorerVide = false) {
    auto e = std::make_unique<TExportIcalZK>(ADomaine, &Rendu, Dossier.string(), false, AUtc, false, AIgnorerVide);
    e->Horloge = [] { return tests::TPlanningICal::kHorloge; };
    return e;
  }

  // The resource's file, written alone.
  std::string Texte(TExportIcalZK& AExport, uint32_t ARessource, TypeOptionsFiltreCours AFiltre = 0) {
    fs::remove_all(Dossier);
    const uint32_t n[] = {ARessource};
    AExport.GenererICALTableauRessource(n, AFiltre, false, true);
    return tests::LireFichier(Dossier / AExport.NomFichierGenere(ARessource, " "));
  }

  tests::TPlanningICal Pl;
  TRenduCoursZK Rendu;
  fs::path Dossier;
};

// The teacher's file byte for byte.
TEST_F(ExportICal, FichierDeReference) {
  auto e = Export();
  const uint32_t prof[] = {Pl.Prof1};
  ASSERT_TRUE(e->GenererICALTableauRessource(prof, BitFiltre(F::impAvecCoursAnnules), true, true));
  const fs::path fichier = Dossier / "PRF-001_MRT Martin Anne.ics";
  ASSERT_TRUE(fs::exists(fichier)) << fs::directory_iterator(Dossier)->path();
  const std::string texte = tests::LireFichier(fichier);
  const std::vector<std::string> attendu = {
      "BEGIN:VCALENDAR",
      "VERSION:2.0",
      "PRODID:-//Korvo//Zekora//FR",
      "METHOD:PUBLISH",
      "X-CALSTART:20260831T000000Z",
      "X-CALEND:20261106T000000Z",
      "X-WR-CALNAME;LANGUAGE=fr:ZEK - MRT Martin Anne - du 31/08/2026 au ",
      " 06/11/2026",
      "X-WR-CALDESC;LANGUAGE=fr:Emploi du temps de MRT Martin Anne généré par ",
      " le logiciel ZK (©Korvo) le 01/10/2026 - Nouvel établissement - valable ",
      " sur la période du 31 août au 06 novembre 2026 - Semaines : semaine 36 - ",
      " 45",
      "BEGIN:VEVENT",
      "CATEGORIES:ZEKORA",
      "DTSTAMP:20261001T120000Z",
      "LAST-MODIFIED:20260825T071500Z",
      "UID: ©Korvo PRF-001 - Cours - 1 - 3",
      "DTSTART:20260914T083000",
      "DTEND:20260914T093000",
      "SUMMARY;LANGUAGE=fr:Mathématiques - 3A",
      "LOCATION;LANGUAGE=fr:Salle 101",
      "DESCRIPTION;LANGUAGE=fr:Matière : Mathématiques\\nEnseignant : ",
      " Martin\\nPromotion : 3A\\nSalle : Salle 101",
      "END:VEVENT",
      "BEGIN:VEVENT",
      "CATEGORIES:ZEKORA",
      "DTSTAMP:20261001T120000Z",
      "LAST-MODIFIED:20260825T071500Z",
      "UID: ©Korvo PRF-001 - Cours - 1 - 5",
      "DTSTART:20260928T083000",
      "DTEND:20260928T093000",
      "SUMMARY;LANGUAGE=fr:Mathématiques - 3A",
      "LOCATION;LANGUAGE=fr:Salle 101",
      "DESCRIPTION;LANGUAGE=fr:Matière : Mathématiques\\nEnseignant : ",
      " Martin\\nPromotion : 3A\\nSalle : Salle 101",
      "END:VEVENT",
      "BEGIN:VEVENT",
      "CATEGORIES:ZEKORA",
      "DTSTAMP:20261001T120000Z",
      "LAST-MODIFIED:20260825T071500Z",
      "UID: ©Korvo PRF-001 - Cours - 2 - 3",
      "DTSTART:20260915T100000",
      "DTEND:20260915T110000",
      "SUMMARY;LANGUAGE=fr:Histoire - Durand",
      "LOCATION;LANGUAGE=fr:Labo",
      "DESCRIPTION;LANGUAGE=fr:Matière : Histoire\\nEnseignants : Durand\\, ",
      " Martin\\nSalle : Labo",
      "END:VEVENT",
      "BEGIN:VEVENT",
      "CATEGORIES:ZEKORA",
      "DTSTAMP:20261001T120000Z",
      "LAST-MODIFIED:20260901T080000Z",
      "UID: ©Korvo PRF-001 - ANNULÉ - 1 - 4",
      "DTSTART:20260921T083000",
      "DTEND:20260921T093000",
      "SUMMARY;LANGUAGE=fr:ANNULÉ : Mathématiques",
      "DESCRIPTION;LANGUAGE=fr:Motif d'annulation : Grève\\nMatière : ",
      " Mathématiques\\nEnseignant : Martin",
      "END:VEVENT",
      "BEGIN:VEVENT",
      "CATEGORIES:ZEKORA",
      "DTSTAMP:20261001T120000Z",
      "UID: ©Korvo PRF-001 - Férié - 1",
      "DTSTART;VALUE=DATE:20260831",
      "DTEND;VALUE=DATE:20260910",
      "SUMMARY;LANGUAGE=fr:Vacances",
      "END:VEVENT",
      "BEGIN:VEVENT",
      "CATEGORIES:ZEKORA",
      "DTSTAMP:20261001T120000Z",
      "UID: ©Korvo PRF-001 - Férié - 2",
      "DTSTART;VALUE=DATE:20260929",
      "DTEND;VALUE=DATE:20260930",
      "SUMMARY;LANGUAGE=fr:Férié",
      "END:VEVENT",
      "END:VCALENDAR",
  };

  // CR LF after every line, the last one too; no byte-order mark.
  std::string octets;
  for (const std::string& l : attendu) octets += l + "\r\n";
  EXPECT_EQ(texte, octets);
  EXPECT_TRUE(tests::ErreursICal(texte).empty());
  std::istringstream lecture(tests::LectureIcalendar(fichier));
  size_t evenements = 0, longueur = 0;
  lecture >> evenements >> longueur;
  EXPECT_EQ(evenements, 6u);
  EXPECT_LE(longueur, 75u);
}

// A course in weeks 3 and 5 of 1 to 10: two events; the labels' times; the text lines.
TEST_F(ExportICal, UnEvenementParSemaine) {
  auto e = Export();
  const std::string texte = Texte(*e, Pl.Prof1);
  std::vector<std::string> uids;
  for (const std::string& u : Valeurs(texte, "UID:"))
    if (u.find(" - Cours - " + std::to_string(Pl.p_.Base->XiCours->Contenu(Pl.Cours1)->Ident) + " - ") !=
        std::string::npos)
      uids.push_back(u.substr(u.rfind(" - ")));
  EXPECT_EQ(uids, (std::vector<std::string>{" - 3", " - 5"}));
  // Monday 14 and 28 September 8h30-9h30, Tuesday 15 September 10h00-11h00, local times.
  EXPECT_EQ(Valeurs(texte, "DTSTART:"),
            (std::vector<std::string>{"20260914T083000", "20260928T083000", "20260915T100000"}));
  EXPECT_EQ(Valeurs(texte, "DTEND:"),
            (std::vector<std::string>{"20260914T093000", "20260928T093000", "20260915T110000"}));
  EXPECT_EQ(Valeurs(texte, "LOCATION;LANGUAGE=fr:"), (std::vector<std::string>{"Salle 101", "Salle 101", "Labo"}));
  EXPECT_TRUE(tests::ErreursICal(texte).empty());
}

TEST_F(ExportICal, HeuresDesLibelles) {
  struct Cas {
    const char* Debut;
    const char* Fin;
    const char* DTStart;
    const char* DTEnd;
  };
  for (const Cas& c : {Cas{"8h30", "10h15", "20260914T083000", "20260914T101500"},
                       Cas{"22h00", "0h00", "20260914T220000", "20260915T000000"},
                       Cas{" 7h05 ", "00h00", "20260914T070500", "20260915T000000"}}) {
    Pl.p_.Base->ParametresLibelleHeure->SetHoraire(H_Debut, 1, c.Debut);
    Pl.p_.Base->ParametresLibelleHeure->SetHoraire(H_Fin, 2, c.Fin);
    auto e = Export(TypeDomaine::Semaine(3));
    const std::string texte = Texte(*e, Pl.Salle1);
    EXPECT_EQ(Valeurs(texte, "DTSTART:"), (std::vector<std::string>{c.DTStart})) << c.Debut;
    EXPECT_EQ(Valeurs(texte, "DTEND:"), (std::vector<std::string>{c.DTEnd})) << c.Fin;
  }
}

// With zone management the times are UTC: one hour behind Paris in January.
TEST_F(ExportICal, FuseauHoraire) {
  TFuseauHoraire paris;
  ASSERT_TRUE(TMethodesFuseauHoraire::FuseauMachine(paris));
  EXPECT_EQ(paris.Nom, "Europe/Paris");
  TDateTime utc;
  ASSERT_TRUE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncoderDateHeure(2025, 1, 6, 8, 30, 0, 0), paris, utc));
  EXPECT_EQ(utc, EncoderDateHeure(2025, 1, 6, 7, 30, 0, 0));
  TDateTime local;
  ASSERT_TRUE(TMethodesFuseauHoraire::TryTempsUtcEnTemps(utc, paris, local));
  EXPECT_EQ(local, EncoderDateHeure(2025, 1, 6, 8, 30, 0, 0));
  // Skipped in spring, repeated in autumn.
  EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncoderDateHeure(2025, 3, 30, 2, 30, 0, 0), paris, utc));
  EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncoderDateHeure(2025, 10, 26, 2, 30, 0, 0), paris, utc));
  EXPECT_TRUE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(EncoderDateHeure(2025, 10, 26, 3, 30, 0, 0), paris, utc));
  EXPECT_EQ(tests::MessageFaute(
                [&] { TMethodesFuseauHoraire::TempsEnTempsUtc(EncoderDateHeure(2025, 3, 30, 2, 30, 0, 0), paris); }),
            "L'heure 30/03/2025 02:30:00 n'est pas valide ou est ambigüe dans le fuseau horaire \"Europe/Paris\".");
  TFuseauHoraire inconnu;
  EXPECT_FALSE(TMethodesFuseauHoraire::FuseauNomme("Pas/UneZone", inconnu));

  auto e = Export(TypeDomaine::Intervalle(1, 10), true);
  const std::string texte = Texte(*e, Pl.Prof1);
  EXPECT_EQ(Valeurs(texte, "DTSTART:"),
            (std::vector<std::string>{"20260914T063000Z", "20260928T063000Z", "20260915T080000Z"}));
  // LAST-MODIFIED is the stored local time in UTC; DTSTAMP the clock's.
  EXPECT_EQ(Valeurs(texte, "LAST-MODIFIED:").front(), "20260825T071500Z");
  EXPECT_EQ(Valeurs(texte, "DTSTAMP:").front(), "20261001T120000Z");
}

// A start in the spring gap ends the export with the message; the files already written stay.
TEST_F(ExportICal, HeureSauteeArreteLExport) {
  // Sundays worked: Sunday 28 March 2027 (week 30) skips 2h00 to 3h00 in Paris.
  Pl.p_.Base->ParametresTemps->AppliquerParametresInitiaux(EncoderDate(2026, 8, 31), 254, 2, 11);
  const int32_t dimanche = 6 * tests::TPlanningICal::kPlacesJour;
  Pl.p_.Base->ParametresLibelleHeure->SetHoraire(H_Debut, 5, "2h30");
  const uint32_t cours = Pl.Cours(dimanche + 5, 1, {30}, Pl.Maths);
  Pl.p_.P.Affecter(cours, Pl.Prof2);
  auto e = Export(TypeDomaine::Intervalle(1, 40), true);
  const uint32_t profs[] = {Pl.Prof1, Pl.Prof2};
  EXPECT_EQ(tests::MessageFaute([&] { e->GenererICALTableauRessource(profs, 0, false, true); }),
            "L'heure 28/03/2027 02:30:00 n'est pas valide ou est ambigüe dans le fuseau horaire \"Europe/Paris\".");
  EXPECT_TRUE(fs::exists(Dossier / "MRT Martin Anne.ics"));
  EXPECT_FALSE(fs::exists(Dossier / "DRD Durand Paul.ics"));
}

// A course reached through a class and its TD in one week is one event.
TEST_F(ExportICal, ClasseEtTDUnSeulEvenement) {
  const uint32_t cours = Pl.Cours(3 * tests::TPlanningICal::kPlacesJour, 2, {3}, Pl.Maths);
  Pl.p_.P.Affecter(cours, Pl.Classe3A);
  Pl.p_.P.Affecter(cours, Pl.Td);
  auto e = Export(TypeDomaine::Semaine(3));
  const std::string texte =
      Texte(*e, Pl.Classe3A, BitFiltre(F::impAvecClassePourClasse) | BitFiltre(F::impAvecPartiePourClasse));
  const std::string cle = " - Cours - " + std::to_string(Pl.p_.Base->XiCours->Contenu(cours)->Ident) + " - 3";
  int32_t n = 0;
  for (const std::string& u : Valeurs(texte, "UID:")) n += u.find(cle) != std::string::npos;
  EXPECT_EQ(n, 1) << texte;
  // Cours1 (the class) and Cours2 (the TD) are there too.
  EXPECT_EQ(Valeurs(texte, "BEGIN:VEVENT").size(), 3u + 0u) << texte;
}

// Holidays: a vacation from before the first working day starts on it; a single day is "Férié" to the next day.
TEST_F(ExportICal, FeriesEtVacances) {
  auto e = Export();
  const std::string texte = Texte(*e, Pl.Prof2);
  EXPECT_EQ(Valeurs(texte, "DTSTART;VALUE=DATE:"), (std::vector<std::string>{"20260831", "20260929"}));
  EXPECT_EQ(Valeurs(texte, "DTEND;VALUE=DATE:"), (std::vector<std::string>{"20260910", "20260930"}));
  const std::vector<std::string> resumes = Valeurs(texte, "SUMMARY;LANGUAGE=fr:");
  EXPECT_EQ(std::count(resumes.begin(), resumes.end(), "Vacances"), 1);
  EXPECT_EQ(std::count(resumes.begin(), resumes.end(), "Férié"), 1);
  // Outside the period: none.
  auto apres = Export(TypeDomaine::Intervalle(20, 30));
  EXPECT_TRUE(Valeurs(Texte(*apres, Pl.Prof2), "DTSTART;VALUE=DATE:").empty());
}

// Only holidays and empty calendars ignored: no file; kept otherwise.
TEST_F(ExportICal, CalendrierVide) {
  const uint32_t salle[] = {Pl.p_.Ressource(Salle, "Vide")};
  auto ignorer = Export(TypeDomaine::Intervalle(1, 10), false, true);
  EXPECT_TRUE(ignorer->GenererICALTableauRessource(salle, 0, false, true));
  EXPECT_TRUE(fs::is_empty(Dossier));
  auto garder = Export();
  EXPECT_TRUE(garder->GenererICALTableauRessource(salle, 0, false, true));
  EXPECT_TRUE(fs::exists(Dossier / "Vide.ics"));
  EXPECT_EQ(fs::status(Dossier / "Vide.ics").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(ExportICal, NomsDeFichiers) {
  const uint32_t drole = Pl.p_.Ressource(Salle, "A/B:C <x> ?*");
  const uint32_t sansId = Pl.p_.Ressource(Salle, "Salle 2");
  TExportIcalZK e(TypeDomaine::Semaine(1), &Rendu, Dossier.string(), false, false, false, false);
  std::vector<std::string> textes;
  const uint32_t rien[] = {drole};
  // The flags are those of the last entry; the stream keeps the defaults (key only).
  e.GenererFluxICAL(rien, 0, textes);
  EXPECT_EQ(e.NomFichierGenere(drole, " "), "ABC [x] .ics");
  e.GenererICALTableauRessource(rien, 0, true, true);
  EXPECT_EQ(e.NomFichierGenere(Pl.Prof1, " "), "PRF-001_MRT Martin Anne.ics");
  // A resource without identifier has a blank one.
  EXPECT_EQ(e.NomFichierGenere(sansId, " "), " _Salle 2.ics");
  e.GenererICALTableauRessource(rien, 0, true, false);
  EXPECT_EQ(e.NomFichierGenere(Pl.Prof1, " "), "PRF-001.ics");
  // A student without identifier: the key alone.
  const uint32_t eleve = Pl.p_.P.Eleve("Petit");
  TExportIcalZK eleves(TypeDomaine::Semaine(1), &Rendu, Dossier.string(), true, false, true, false);
  eleves.Horloge = [] { return tests::TPlanningICal::kHorloge; };
  const uint32_t lui[] = {eleve};
  eleves.GenererICALTableauRessource(lui, 0, true, false);
  EXPECT_EQ(eleves.NomFichierGenere(eleve, " "), TCleUnique::StrEleve(eleve, " ") + "_01-10-2026.ics");
  EXPECT_TRUE(fs::exists(Dossier / eleves.NomFichierGenere(eleve, " ")));
}

// Texts with the characters TEXT escapes and a line break read back equal; lines at most 75 octets; both readers.
TEST_F(ExportICal, LecteursStandard) {
  TypeMatiere m = *Pl.p_.Base->XiMatiere->Contenu(Pl.Maths);
  m.Libelle = "Maths, algèbre; \"\\\" et\nsuite — une matière au nom très long pour plier la ligne éàü";
  Pl.p_.Base->XiMatiere->Modifier(Pl.Maths, m);
  auto e = Export();
  const uint32_t profs[] = {Pl.Prof1, Pl.Prof2};
  ASSERT_TRUE(e->GenererICALTableauRessource(profs, BitFiltre(F::impAvecCoursAnnules), false, true));
  for (const auto& f : fs::directory_iterator(Dossier)) {
    const std::string texte = tests::LireFichier(f.path());
    EXPECT_TRUE(tests::ErreursICal(texte).empty()) << f.path();
    const std::string lecture = tests::LectureIcalendar(f.path());
    std::istringstream lignes(lecture);
    size_t evenements = 0, longueur = 0;
    lignes >> evenements >> longueur;
    EXPECT_EQ(evenements, Valeurs(texte, "BEGIN:VEVENT").size()) << lecture;
    EXPECT_LE(longueur, 75u) << lecture;
    EXPECT_NE(lecture.find("'Maths, algèbre; \"\\\\\" et\\nsuite"), std::string::npos) << lecture;
  }
}

// An injected failure on the third file leaves its previous version whole and stops there.
TEST_F(ExportICal, FauteDEcritureGardeLAncienFichier) {
  const uint32_t s3 = Pl.p_.Ressource(Salle, "Salle 3");
  fs::create_directories(Dossier);
  const fs::path troisieme = Dossier / "Salle 3.ics";
  { std::ofstream(troisieme) << "ancien"; }
  auto e = Export();
  int32_t n = 0;
  e->ApresEcritureFichier = [&](const std::string&) {
    if (++n == 3) throw std::runtime_error("disque plein");
  };
  const uint32_t salles[] = {Pl.Salle1, Pl.Salle2, s3};
  EXPECT_THROW(e->GenererICALTableauRessource(salles, 0, false, true), std::runtime_error);
  EXPECT_EQ(tests::LireFichier(troisieme), "ancien");
  EXPECT_TRUE(fs::exists(Dossier / "Salle 101.ics"));
  size_t fichiers = 0;
  for (const auto& f : fs::directory_iterator(Dossier)) fichiers += f.path().extension() == ".ics";
  EXPECT_EQ(fichiers, 3u);  // no temporary file left
  EXPECT_EQ(std::distance(fs::directory_iterator(Dossier), fs::directory_iterator()), 3);
}

// A student's calendars as texts: the courses of the class the student stays in; an empty one refused on demand.
TEST_F(ExportICal, FluxDEleve) {
  const uint32_t eleve = Pl.p_.P.Eleve("Petit");
  Pl.p_.P.Sejour(eleve, Pl.Classe3A);
  const uint32_t seul = Pl.p_.P.Eleve("Seul");
  TExportIcalZK e(TypeDomaine::Intervalle(1, 10), &Rendu, Dossier.string(), false, false, true, true);
  e.Horloge = [] { return tests::TPlanningICal::kHorloge; };
  std::vector<std::string> textes;
  const uint32_t eleves[] = {eleve};
  EXPECT_TRUE(e.GenererFluxICAL(eleves, 0, textes));
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(Valeurs(textes[0], "DTSTART:"), (std::vector<std::string>{"20260914T083000", "20260928T083000"}));
  EXPECT_TRUE(tests::ErreursICal(textes[0]).empty());
  EXPECT_FALSE(fs::exists(Dossier));
  const uint32_t vide[] = {seul};
  EXPECT_FALSE(e.GenererFluxICAL(vide, 0, textes));
}

// A course concerns the grid's resource through itself, its class or parts; through a linked part only on a day
// when a student is in both.
TEST_F(ExportICal, CoursConcerneRessourcePrincipale) {
  const uint32_t td2 = Pl.p_.Ressource(TD, "Groupe 2");
  Pl.p_.P.Partie(Pl.p_.P.Partition(Pl.Classe3A, "Sport"), td2);
  // Monday 8h00, weeks 3 and 5, the second TD.
  const uint32_t cours = Pl.Cours(0, 2, {3, 5}, Pl.Maths);
  Pl.p_.P.Affecter(cours, td2);
  // In both TDs until Sunday 20 September (week 3).
  const uint32_t eleve = Pl.p_.P.Eleve("Commun");
  Pl.p_.P.Sejour(eleve, Pl.Td);
  Pl.p_.P.Sejour(eleve, td2, {}, EncoderDate(2026, 9, 20));
  struct Cas {
    const char* Nom;
    uint32_t Numero;
    bool Annulation;
    uint32_t M;
    std::vector<uint32_t> Utiles;
    int32_t Semaine;
    // The useful resource that attends, given as known (0: none attends).
    uint32_t Via;
    bool Attendu;
  };
  const std::vector<Cas> cas = {
      {"partie liée, élève commun", cours, false, Pl.Td, {Pl.Td, td2}, 3, td2, true},
      {"partie liée, élève parti", cours, false, Pl.Td, {Pl.Td, td2}, 5, td2, false},
      {"partie liée hors des utiles", cours, false, Pl.Td, {Pl.Td}, 3, 0, false},
      {"partie de la classe", cours, false, Pl.Classe3A, {Pl.Classe3A, td2}, 5, td2, true},
      {"classe de la partie", Pl.Cours1, false, Pl.Td, {Pl.Td, Pl.Classe3A}, 5, Pl.Classe3A, true},
      {"la ressource elle-même", cours, false, td2, {td2}, 5, td2, true},
      {"enseignant absent du cours", cours, false, Pl.Prof1, {Pl.Prof1}, 3, 0, false},
      {"annulation de l'enseignant", Pl.Annulation, true, Pl.Prof1, {Pl.Prof1}, 4, Pl.Prof1, true},
      {"annulation d'un autre", Pl.Annulation, true, Pl.Prof2, {Pl.Prof2}, 4, 0, false},
  };
  for (const Cas& c : cas) {
    TTableauIndices utiles;
    for (uint32_t u : c.Utiles) utiles.Ajouter(u);
    const TypeDomaine semaine = TypeDomaine::Semaine(c.Semaine);
    EXPECT_EQ(ConcerneRessourcePrincipale(c.Numero, c.Annulation, c.M, utiles, semaine), c.Attendu) << c.Nom;
    EXPECT_EQ(ConcerneRessourcePrincipale(c.Numero, c.Annulation, c.M, utiles, semaine, c.Via), c.Attendu)
        << c.Nom << " (par la ressource connue)";
  }
}

// A student's course of a class on a day the student is no longer in it is left out.
TEST_F(ExportICal, EleveLeJourDuCours) {
  const uint32_t eleve = Pl.p_.P.Eleve("Parti");
  Pl.p_.P.Sejour(eleve, Pl.Classe3A, {}, EncoderDate(2026, 9, 20));
  TExportIcalZK e(TypeDomaine::Intervalle(1, 10), &Rendu, Dossier.string(), false, false, true, false);
  e.Horloge = [] { return tests::TPlanningICal::kHorloge; };
  std::vector<std::string> textes;
  const uint32_t eleves[] = {eleve};
  ASSERT_TRUE(e.GenererFluxICAL(eleves, 0, textes));
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(Valeurs(textes[0], "DTSTART:"), (std::vector<std::string>{"20260914T083000"}));
}

// The subject shown is the class's personalised one (its publication checked), the teacher's the course's own; a
// relation without a personalised subject shows the course's own.
TEST_F(ExportICal, MatierePersonnalisee) {
  const uint32_t renforcees = Pl.Matiere("Maths renforcées");
  Pl.p_.Base->XiRelationRessourceMatiere->CreerArticle(
      TypeRelationRessourceMatiere{0, Classe, Pl.Classe3A, Pl.Maths, renforcees});
  Pl.p_.Base->XiRelationRessourceMatiere->CreerArticle(TypeRelationRessourceMatiere{0, TD, Pl.Td, Pl.Histoire, 0});
  auto e = Export(TypeDomaine::Semaine(3));
  const TypeOptionsFiltreCours classe = BitFiltre(F::impAvecClassePourClasse);
  const auto resumes = [&](uint32_t ARessource, TypeOptionsFiltreCours AFiltre) {
    return Valeurs(Texte(*e, ARessource, AFiltre), "SUMMARY;LANGUAGE=fr:");
  };
  const std::vector<std::string> deClasse = resumes(Pl.Classe3A, classe);
  ASSERT_EQ(deClasse.size(), 1u);
  EXPECT_EQ(deClasse[0].rfind("Maths renforcées", 0), 0u) << deClasse[0];
  const std::vector<std::string> deProf = resumes(Pl.Prof1, 0);
  ASSERT_EQ(deProf.size(), 2u);
  EXPECT_EQ(deProf[0].rfind("Mathématiques", 0), 0u) << deProf[0];
  const std::vector<std::string> deTD = resumes(Pl.Td, 0);
  ASSERT_EQ(deTD.size(), 1u);
  EXPECT_EQ(deTD[0].rfind("Histoire", 0), 0u) << deTD[0];
  TypeMatiere m = *Pl.p_.Base->XiMatiere->Contenu(renforcees);
  m.EstPublie = false;
  Pl.p_.Base->XiMatiere->Modifier(renforcees, m);
  EXPECT_TRUE(resumes(Pl.Classe3A, classe).empty());
  EXPECT_EQ(resumes(Pl.Prof1, 0).size(), 2u);
}

// Sites (with more than one in the base) and the headcount in the labelled description.
TEST_F(ExportICal, SitesEtEffectif) {
  const uint32_t nord = Pl.p_.Base->XiSite->CreerArticle(TypeSite{0, "Nord", 0, true});
  const uint32_t sud = Pl.p_.Base->XiSite->CreerArticle(TypeSite{0, "Sud", 0, false});
  const auto placer = [&](uint32_t ASite) {
    TypeRessource r = *Pl.p_.Base->XiRessource->Contenu(Pl.Salle1);
    r.NumeroSite = ASite;
    Pl.p_.Base->XiRessource->Modifier(Pl.Salle1, r);
  };
  const auto effectif = [&](uint32_t AEffectif) {
    TypeCours c = *Pl.p_.Base->XiCours->Contenu(Pl.Cours1);
    c.EffectifCours = AEffectif;
    Pl.p_.Base->XiCours->Modifier(Pl.Cours1, c);
  };
  Rendu.FSite.Actif = true;
  Rendu.FEffectif.Actif = true;
  const auto description = [&](uint32_t ARessource) {
    auto e = Export(TypeDomaine::Semaine(5));
    std::string texte;
    e->ObservateurCalendrier = [&](uint32_t, const TypeCalendrierICal& ACalendrier) {
      for (const TypeEvenementICal& ev : ACalendrier.Evenements)
        if (!ev.JourEntier) texte += ev.Description + "\n--\n";
    };
    Texte(*e, ARessource);
    return texte;
  };
  struct Cas {
    const char* Nom;
    uint32_t Site;
    bool SaufDefaut;
    uint32_t Effectif;
    uint32_t Ressource;
    bool AvecSite;
    const char* Attendu;
  };
  const std::vector<Cas> cas = {
      {"site de la salle", sud, false, 25, Pl.Prof1, true, "Site : Sud\nÉtudiants : 25\n"},
      {"vu de la salle", sud, false, 1, Pl.Salle1, false, "Étudiant : 1\n"},
      {"site par défaut écarté", nord, true, 25, Pl.Prof1, false, "Étudiants : 25\n"},
      {"site par défaut gardé", nord, false, 25, Pl.Prof1, true, "Site : Nord\nÉtudiants : 25\n"},
  };
  for (const Cas& c : cas) {
    placer(c.Site);
    effectif(c.Effectif);
    Rendu.FRenduSite = R::TypeRenduSite{c.SaufDefaut ? R::impAffSiteTousSaufCeluiParDefaut : R::impAffSiteTous};
    const std::string texte = description(c.Ressource);
    EXPECT_NE(texte.find(c.Attendu), std::string::npos) << c.Nom << "\n" << texte;
    EXPECT_EQ(texte.find("Site"), c.AvecSite ? texte.find("Site : ") : std::string::npos) << c.Nom << "\n" << texte;
  }
  // One site in the base: no site line.
  placer(sud);
  Pl.p_.Base->XiSite->Supprimer(nord);
  EXPECT_EQ(description(Pl.Prof1).find("Site"), std::string::npos);
}

TEST(OptionsCibleICAL, Persistance) {
  TOptionsCibleICALZK neuves;
  EXPECT_EQ(neuves.FFiltreCours, BitFiltre(F::impAvecClassePourClasse) | BitFiltre(F::impAvecTDPourPartition));
  neuves.FFiltreCours = BitFiltre(F::impAvecDemandeReservation) | BitFiltre(F::impAvecCoursAnnules);
  neuves.FAvecTDOptions = true;
  neuves.FRenduCours.FMemo.Actif = true;
  neuves.FRenduEvenement.FSalle.Actif = false;
  neuves.IgnorerCalendrierVide = true;
  TProprietes arbre;
  neuves.EcrireProps(arbre);
  TOptionsCibleICALZK lues;
  lues.LireProps(arbre);
  EXPECT_EQ(lues.FFiltreCours, neuves.FFiltreCours);
  EXPECT_TRUE(lues.FAvecTDOptions);
  EXPECT_TRUE(lues.FRenduCours.FMemo.Actif);
  EXPECT_FALSE(lues.FRenduEvenement.FSalle.Actif);
  EXPECT_TRUE(lues.IgnorerCalendrierVide);
  // Without "FiltreCours": {impAvecClassePourClasse}.
  TProprietes vide;
  TOptionsCibleICALZK sansFiltre;
  sansFiltre.LireProps(vide);
  EXPECT_EQ(sansFiltre.FFiltreCours, BitFiltre(F::impAvecClassePourClasse));
  EXPECT_FALSE(sansFiltre.FAvecTDOptions);
}

}  // namespace
}  // namespace korvo
