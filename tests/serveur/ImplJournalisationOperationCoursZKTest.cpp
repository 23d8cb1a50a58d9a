// The course-operation journal with a test clock: the file of a new day, a second journal the same day, a deleted
// course, the retention, the midnight rollover, a file held elsewhere, the stored base's events, the list of files.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "JournauxEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/ImplJournalisationOperationCoursZK.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEnTete =
    "DATE_DE_LA_MODIF\tHEURE_DE_LA_MODIF\tOPERATION\tUTILISATEUR\tMATIERE\tDUREE\tENSEIGNANT\tPROMOTION\tSALLE\t"
    "DATES_DU_COURS\tNOMBRE_DE_SEANCE\tPONDERATION\r\n";

struct TJournalEssai {
  DossierTemporaire Dossier;
  TGestionnaireInvocateursMultiples App;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TProprio<TNetBaseZK> Net{CreerProprio<TNetBaseZK>(Xi.get())};
  TDateTime Horloge = EncoderDateHeure(2026, 12, 10, 9, 15, 30, 0);
  TJournalCapture Capture;

  explicit TJournalEssai(uint32_t jours = 3) {
    EXPECT_FALSE(Net->Creer((Dossier.Chemin() / "Lycee.zek").string()));
    TRef<ITransactionBase> t = Xi->CreerTransaction(false);
    Xi->ParametresConfiguration->SetConserverTrace(true);
    Xi->ParametresConfiguration->SetJoursConservationJournaux(jours);
    // The year begins on a fixed Monday (not the one nearest today): the course dates shown stay those expected.
    Xi->ParametresTemps->SetPremiereDate(EncoderDateHeure(2026, 12, 14, 0, 0, 0, 0));
    t->Commit();
  }
  ~TJournalEssai() {
    // Its files are left writable for the folder's removal.
    for (const auto& e : fs::recursive_directory_iterator(Dossier.Chemin()))
      if (e.is_regular_file()) fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
  }
  std::unique_ptr<TJournalisationOperationCoursZK> Journal() {
    return std::make_unique<TJournalisationOperationCoursZK>(*Xi, TRef<IConsultationEtatModeExclusif>(), App, Net.get(),
                                                             TRef<IColonnesJournalCours>(), [this] { return Horloge; });
  }
  fs::path Dossierjournaux() const { return Dossier.Chemin() / "Lycee" / "Journaux"; }
  void Creer(const char* nom) { std::ofstream(Dossierjournaux() / nom) << "ancien\r\n"; }
};

TEST(JournalOperationsCours, FichierDUnNouveauJour) {
  TJournalEssai e;
  auto journal = e.Journal();
  EXPECT_EQ(journal->DossierJournaux(), (e.Dossier.Chemin() / "Lycee" / "Journaux").string() + "/");
  journal->JournaliserOperationGenre("Création", kJournalSansArticle, 0);
  journal->FermerJournal();
  const fs::path fichier = e.Dossierjournaux() / "26-12-10.txt";
  EXPECT_EQ(tests::TexteFichier(fichier), std::string(kEnTete) + "10/12/26\t09:15:30\tCréation\t\t\t\t\t\t\t\t\t\r\n");
  struct stat s {};
  ASSERT_EQ(::stat(fichier.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0444u);
  // A second journal the same day appends, without a header; a deleted course gives its number under MATIERE.
  e.Horloge = EncoderDateHeure(2026, 12, 10, 9, 16, 0, 0);
  auto second = e.Journal();
  second->JournaliserOperationGenre(TO_CoursCreation, kJournalArticleCours, 999);
  second->JournaliserOperationGenre("ignorée", 7, 0);
  second->FermerJournal();
  EXPECT_EQ(tests::TexteFichier(fichier), std::string(kEnTete) + "10/12/26\t09:15:30\tCréation\t\t\t\t\t\t\t\t\t\r\n" +
                                              "10/12/26\t09:16:00\tCréation\t\t999\t\t\t\t\t\t\t\r\n");
}

// The pondération's text as the course export fields would give it.
class TPonderationEssai : public TObjetInterfacable, public virtual ITextePonderationCours {
  KORVO_CLASSE(TPonderationEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ITextePonderationCours)
 public:
  TPonderationEssai() : TObjetInterfacable(true) {}
  std::string TextePonderation(TBaseXiZK&, uint32_t cours) override { return "P" + std::to_string(cours); }
};

// Courses with their resources, on a base that is not the base in use: each line as the journal writes it.
TEST(JournalOperationsCours, ColonnesDesCours) {
  // Bases built from now on have their query objects.
  InitialiserRequetesPlanning();
  TJournalEssai e;
  ASSERT_NE(GetBaseXiZK(), e.Xi.get());
  TConstructeurPlanning p(*e.Xi);
  const uint32_t maths = p.Matiere("Maths");
  const uint32_t durand = p.Ressource(Professeur, "DURAND");
  const uint32_t bernard = p.Ressource(Professeur, "BERNARD");
  const uint32_t classe = p.Ressource(Classe, "6A");
  const uint32_t td = p.Ressource(TD, "6A1");
  p.Partie(p.Partition(classe, "Demi"), td);
  const uint32_t groupe = p.Ressource(Groupe, "LV2");
  const uint32_t s101 = p.Ressource(Salle, "S101");
  const uint32_t multiple = p.Ressource(Salle, "AMPHI", 0, 2);
  p.Lien(multiple, s101);
  p.Lien(multiple, p.Ressource(Salle, "S102"));

  // Two teachers (in display order), a class and its part, a room and a multiple room taken on two relations.
  const uint32_t c1 = p.Cours(Pose, 3, 2, TypeDomaine::Intervalle(2, 4), CoursSimple, maths);
  p.Affecter(c1, durand);
  p.Affecter(c1, bernard, TypeDomaine::Intervalle(40, 41));
  p.Affecter(c1, td);
  p.Affecter(c1, classe);
  p.Affecter(c1, s101);
  p.Affecter(c1, multiple, TypeDomaine::Intervalle(2, 3));
  const uint32_t relationAmphi = p.Affecter(c1, multiple, TypeDomaine::Intervalle(4, 4));
  TypeCours trois = *e.Xi->XiCours->Contenu(c1);
  trois.NombreSemaines = 3;
  e.Xi->XiCours->ModifierArticle(c1, trois);
  // A group hides the classes; a room outside the course's weeks is not shown.
  const uint32_t c2 = p.Cours(APoser, -1, 1, TypeDomaine::Intervalle(5, 6), CoursSimple, 0);
  p.Affecter(c2, groupe);
  p.Affecter(c2, classe);
  p.Affecter(c2, s101, TypeDomaine::Intervalle(10, 12));

  auto journal = std::make_unique<TJournalisationOperationCoursZK>(
      *e.Xi, TRef<IConsultationEtatModeExclusif>(), e.App, e.Net.get(),
      TRef<IColonnesJournalCours>(
          CreerRef<TColonnesJournalCoursZK>(TRef<ITextePonderationCours>(CreerRef<TPonderationEssai>()))),
      [&e] { return e.Horloge; });
  journal->JournaliserOperationGenre(TO_CoursCreation, kJournalArticleCours, c1);
  journal->JournaliserOperationGenre("Ajout", kJournalArticleRelationCours, relationAmphi);
  journal->JournaliserOperationGenre(TO_CoursCreation, kJournalArticleCours, c2);
  TRef<ITransactionBase> t = e.Xi->CreerTransaction(false);
  for (uint32_t r : e.Xi->XiRelationCours->ChercherParNumeroCours(c2)) e.Xi->XiRelationCours->Supprimer(r);
  e.Xi->XiCours->Supprimer(c2);
  t->Commit();
  journal->JournaliserOperationGenre(TO_CoursSuppression, kJournalArticleCours, c2);
  journal->FermerJournal();

  const std::string n1 = std::to_string(c1), n2 = std::to_string(c2);
  // A part is shown with its "<>" mark; the dates and the duration as the course display texts give them.
  const std::string ligne1 =
      "\tMaths\t 1h00\tBERNARD, DURAND\t6A, <>6A1\tAMPHI(2), S101\t21 déc. au 04 janv.\t3\tP" + n1 + "\r\n";
  EXPECT_EQ(tests::TexteFichier(e.Dossierjournaux() / "26-12-10.txt"),
            std::string(kEnTete) +                           //
                "10/12/26\t09:15:30\tCréation\t" + ligne1 +  //
                "10/12/26\t09:15:30\tAjout\t" + ligne1 +     //
                "10/12/26\t09:15:30\tCréation\t\t\t 0h30\t\tLV2\t\t11 au 18 janv.\t0\tP" + std::to_string(c2) + "\r\n" +
                "10/12/26\t09:15:30\tSuppression\t\t" + n2 + "\t\t\t\t\t\t\t\r\n");
}

TEST(JournalOperationsCours, ModeExclusifEtTraceCoupee) {
  TJournalEssai e;
  auto journal = e.Journal();
  GetEvenementChangementModeExclusif(e.App)->Invoquer({true, GP_Serveur, 0, false, AE_ChangementManuelMode, 0, 0});
  GetEvenementChangementModeExclusif(e.App)->Invoquer({false, GP_Serveur, 0, false, AE_ChangementManuelMode, 0, 0});
  journal->FermerJournal();
  EXPECT_EQ(
      tests::TexteFichier(e.Dossierjournaux() / "26-12-10.txt"),
      std::string(kEnTete) + "10/12/26\t09:15:30\t\t\tpasse en mode Usage Exclusif\t\t\t\t\t\t\t\r\n" +
          "10/12/26\t09:15:30\t\t\tquitte le mode Usage Exclusif\ten abandonnant ses modifications\t\t\t\t\t\t\r\n");
  TRef<ITransactionBase> t = e.Xi->CreerTransaction(false);
  e.Xi->ParametresConfiguration->SetConserverTrace(false);
  t->Commit();
  e.Horloge = e.Horloge + 1.0;
  journal->JournaliserOperationGenre("Création", kJournalSansArticle, 0);
  EXPECT_FALSE(fs::exists(e.Dossierjournaux() / "26-12-11.txt"));
}

TEST(JournalOperationsCours, RetentionDesJournaux) {
  TJournalEssai e(3);
  fs::create_directories(e.Dossierjournaux() / "dossier-a");
  for (const char* nom : {"26-12-06.txt", "26-12-07.txt", "26-12-08.txt", "26-12-09.txt", "notes-a.txt"}) e.Creer(nom);
  auto journal = e.Journal();
  journal->JournaliserOperationGenre("Création", kJournalSansArticle, 0);
  std::set<std::string> restants;
  for (const auto& f : fs::directory_iterator(e.Dossierjournaux())) restants.insert(f.path().filename().string());
  EXPECT_EQ(restants,
            (std::set<std::string>{"26-12-08.txt", "26-12-09.txt", "26-12-10.txt", "dossier-a", "notes-a.txt"}));
  // The list of the last three days: today's open file as a copy, then the files of the two days before.
  std::unique_ptr<TListeFichiers> liste = journal->GetListeStreamJounaux();
  ASSERT_EQ(liste->Count(), 3u);
  EXPECT_EQ(fs::path((*liste)[0].NomFichierComplet).filename(), "26-12-10.txt");
  EXPECT_EQ(fs::path((*liste)[2].NomFichierComplet).filename(), "26-12-08.txt");
}

TEST(JournalOperationsCours, BasculementAMinuitEtUneMinute) {
  TJournalEssai e;
  e.Horloge = EncoderDateHeure(2026, 12, 10, 23, 59, 0, 0);
  auto journal = e.Journal();
  journal->MettreAJourTimerJournal();
  EXPECT_TRUE(journal->EstOuvert());
  EXPECT_EQ(journal->DelaiProchainBasculement(), 120'000);
  e.Horloge = EncoderDateHeure(2026, 12, 11, 0, 1, 0, 0);
  journal->Basculer();
  journal->JournaliserOperationGenre("Création", kJournalSansArticle, 0);
  EXPECT_EQ(tests::TexteFichier(e.Dossierjournaux() / "26-12-10.txt"), kEnTete);
  struct stat s {};
  ASSERT_EQ(::stat((e.Dossierjournaux() / "26-12-10.txt").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0444u);
  journal->FermerJournal();
  EXPECT_EQ(tests::TexteFichier(e.Dossierjournaux() / "26-12-11.txt"),
            std::string(kEnTete) + "11/12/26\t00:01:00\tCréation\t\t\t\t\t\t\t\t\t\r\n");
}

TEST(JournalOperationsCours, FichierTenuAilleurs) {
  TJournalEssai e;
  fs::create_directories(e.Dossierjournaux());
  e.Creer("26-12-10.txt");
  const int autre = ::open((e.Dossierjournaux() / "26-12-10.txt").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(autre, LOCK_EX), 0);
  auto journal = e.Journal();
  journal->JournaliserOperationGenre("Création", kJournalSansArticle, 0);
  journal->JournaliserOperationGenre("Création", kJournalSansArticle, 0);
  EXPECT_FALSE(journal->EstOuvert());
  ::close(autre);
  EXPECT_EQ(tests::TexteFichier(e.Dossierjournaux() / "26-12-10.txt"), "ancien\r\n");
  size_t messages = 0;
  for (const TEvenementJournal& ev : e.Capture.journaux->Evenements)
    if (ev.Detail.find("Le fichier est ouvert par une autre application") != std::string::npos) ++messages;
  EXPECT_EQ(messages, 1u);
}

TEST(JournalOperationsCours, EvenementsDeLaBase) {
  TJournalEssai e;
  auto journal = e.Journal();
  e.Net->InvocateurEvenementNetBase()->Invoquer(e.Net.get(), evt_FinLectureBase);
  EXPECT_TRUE(journal->EstOuvert());
  e.Net->InvocateurEvenementNetBase()->Invoquer(e.Net.get(), evt_DebutEnregistrerSous);
  EXPECT_FALSE(journal->EstOuvert());
  e.Net->InvocateurEvenementNetBase()->Invoquer(e.Net.get(), evt_FinEnregistrerSous);
  EXPECT_TRUE(journal->EstOuvert());
  e.Net->InvocateurEvenementNetBase()->Invoquer(e.Net.get(), evt_AvantFermetureBase);
  EXPECT_FALSE(journal->EstOuvert());
}

// Saved under a new name: the old folder's file is closed (read-only), the new base's folder gets the day's file.
TEST(JournalOperationsCours, EnregistrerSousDeplaceLeDossier) {
  TJournalEssai e;
  auto journal = e.Journal();
  journal->MettreAJourTimerJournal();
  ASSERT_TRUE(journal->EstOuvert());
  EXPECT_FALSE(e.Net->EnregistrerSous((e.Dossier.Chemin() / "Copie.zek").string()));
  EXPECT_TRUE(journal->EstOuvert());
  EXPECT_EQ(journal->DossierJournaux(), (e.Dossier.Chemin() / "Copie" / "Journaux").string() + "/");
  journal->JournaliserOperationGenre("Création", kJournalSansArticle, 0);
  journal->FermerJournal();
  EXPECT_EQ(tests::TexteFichier(e.Dossierjournaux() / "26-12-10.txt"), kEnTete);
  EXPECT_EQ(tests::TexteFichier(e.Dossier.Chemin() / "Copie" / "Journaux" / "26-12-10.txt"),
            std::string(kEnTete) + "10/12/26\t09:15:30\tCréation\t\t\t\t\t\t\t\t\t\r\n");
}

}  // namespace
}  // namespace korvo::tests
