// The daily archive task with a test clock: its schedule, the day folder and the archive's contents, the removal of
// the oldest day folders (only folders of archives), the trace of an inactive setting, a failing folder.
#include "CommunProduits/ArchivagesEtSauvegardes/TacheArchivage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ArchiveEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "DossierTemporaire.h"
#include "ServeurDouble.h"
#include "bases/TypesServeur.h"
#include "serveur/AbonnementEvenements.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/EvenementEtatApplication.h"
#include "tables/Publisher.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class TacheArchivage : public ::testing::Test {
 protected:
  void SetUp() override {
    Regler(EncoderDateHeure(2013, 5, 3, 10, 0, 0, 0));
    Parametres.SetHeureArchivage(EncoderHeure(22, 0, 0, 0));
    Parametres.SetArchivageActif(true);
    Parametres.SetNombreArchivesMax(3);
    Parametres.SetAvecPhoto(true);
    Parametres.SetRepertoireArchivage((d / "archives").string());
    Tache.SetFichierBase(Base.Base.string());
    EcrireFichierEssai(Base.Dossier / "Lycee2013" / "LettreExp" / "courrier.pdf", "courrier");
    Ecrivain = CreerRef<TArchivageBaseZK>(&Tache);
    Ecrivain->FichierJournal = Base.Journal.string();
    Ecrivain->SourceProfils = [] { return std::string("PROFILS"); };
  }
  void TearDown() override {
    Ecrivain->Detacher();
    SetHorlogeArchivages({});
  }
  void Regler(TDateTime maintenant) {
    Maintenant = maintenant;
    SetHorlogeArchivages([this] { return Maintenant; });
  }
  std::vector<std::string> Dossiers() const {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(d / "archives")) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  DossierTemporaire d;
  TBaseEssai Base{d.Chemin()};
  TDateTime Maintenant;
  TParametresCPArchivage Parametres;
  TTacheArchivageCP Tache{nullptr, nullptr, &Parametres};
  TRef<TArchivageBaseZK> Ecrivain;
};

TEST_F(TacheArchivage, NomsDesDossiersDuJour) {
  EXPECT_EQ(NomDossierJourArchive(EncoderDate(2013, 5, 3)), "2013-5-3");
  EXPECT_EQ(NomDossierJourArchive(EncoderDate(2013, 12, 31)), "2013-12-31");
  const std::pair<const char*, bool> cas[] = {{"2013-5-3", true},   {"2013-05-03", true}, {"2013-13-40", false},
                                              {"Divers", false},    {"2013-5", false},    {"2013-5-3-1", false},
                                              {"-2013-5-3", false}, {"2013-5-3x", false}, {"2013--3", false}};
  for (const auto& [nom, lu] : cas) {
    TDateTime date;
    EXPECT_EQ(LireDossierJourArchive(nom, date), lu) << nom;
  }
}

TEST_F(TacheArchivage, Calendrier) {
  Tache.AppliquerParametres();
  EXPECT_EQ(Tache.GetDateDebut(), EncoderDateHeure(2013, 5, 3, 22, 0, 0, 0));
  EXPECT_FALSE(Tache.GetActive());
  Tache.SetActive(true);
  Regler(EncoderDateHeure(2013, 5, 3, 23, 0, 0, 0));
  Tache.AppliquerParametres();
  EXPECT_EQ(Tache.GetDateDebut(), EncoderDateHeure(2013, 5, 4, 22, 0, 0, 0));
  EXPECT_TRUE(Tache.GetActive());
  EXPECT_DOUBLE_EQ(Tache.GetPeriode().FValeur, 1.0);
  Tache.SetActive(false);
}

TEST_F(TacheArchivage, ArchiveDuJourEtContenu) {
  Regler(EncoderDateHeure(2013, 5, 3, 22, 0, 5, 0));
  Parametres.SetDateProchainArchivage(EncoderDateHeure(2013, 5, 3, 22, 0, 0, 0));
  TRef<IErreur> erreur;
  Ecrivain->Sauvegarder(erreur);
  const fs::path zip = d / "archives" / "2013-5-3" / "Lycee2013.arch.zip";
  ASSERT_TRUE(fs::exists(zip)) << Ecrivain->GetDerniereTrace();
  EXPECT_TRUE(UnzipTestPasse(zip));
  std::vector<std::string> noms;
  for (const auto& [nom, _] : EntreesArchive(zip)) noms.push_back(nom);
  EXPECT_EQ(noms,
            (std::vector<std::string>{"Lycee2013.cmp", "Lycee2013.zek", "Lycee2013/UTILISATEURS/00_00000001_04.util",
                                      "Lycee2013/PHOTO/a.jpg", "Lycee2013/PHOTO/eleves/b.jpg", "journal.html",
                                      "BaseUtilisateurs.profils", "ContenuArchive.xml"}));
  // The next date is tomorrow's archive time.
  EXPECT_EQ(Parametres.GetDateProchainArchivage(), EncoderDateHeure(2013, 5, 4, 22, 0, 0, 0));
  EXPECT_NE(Ecrivain->GetDerniereTrace().find("Succès archivage-" + zip.string()), std::string::npos);
  EXPECT_FALSE(Tache.GetEchec());

  // A next date still ahead: nothing archived, the date set to the next archive time.
  fs::remove_all(d / "archives");
  Parametres.SetDateProchainArchivage(EncoderDateHeure(2013, 5, 3, 23, 0, 0, 0));
  Ecrivain->Sauvegarder(erreur);
  EXPECT_FALSE(fs::exists(d / "archives"));
  EXPECT_EQ(Parametres.GetDateProchainArchivage(), EncoderDateHeure(2013, 5, 4, 22, 0, 0, 0));
}

TEST_F(TacheArchivage, AnciensDossiersSupprimes) {
  for (int jour = 1; jour <= 4; ++jour)
    EcrireFichierEssai(d / "archives" / ("2013-5-" + std::to_string(jour)) / "Lycee2013.arch.zip", "ancienne");
  EcrireFichierEssai(d / "archives" / "Divers" / "notes.txt", "a garder");
  EcrireFichierEssai(d / "archives" / "2013-13-40" / "x.arch.zip", "a garder");
  Regler(EncoderDateHeure(2013, 5, 5, 22, 0, 0, 0));
  std::vector<std::string> traces;
  EXPECT_TRUE(Ecrivain->Archiver(traces));
  EXPECT_EQ(Dossiers(), (std::vector<std::string>{"2013-13-40", "2013-5-3", "2013-5-4", "2013-5-5", "Divers"}));
  // A lower maximum removes the surplus at once, without an archive.
  Parametres.SetNombreArchivesMax(1);
  Ecrivain->DetruireAnciennesArchivesSiBesoin();
  EXPECT_EQ(Dossiers(), (std::vector<std::string>{"2013-13-40", "2013-5-5", "Divers"}));
}

// A day folder holding anything else than archive files, or a link, is left as it is.
TEST_F(TacheArchivage, DossierAutreQueDesArchivesLaisse) {
  EcrireFichierEssai(d / "archives" / "2013-4-1" / "Lycee2013.arch.zip", "ancienne");
  EcrireFichierEssai(d / "archives" / "2013-4-1" / "important.txt", "autre chose");
  EcrireFichierEssai(d / "ailleurs" / "precieux.arch.zip", "ailleurs");
  fs::create_directory_symlink(d / "ailleurs", d / "archives" / "2013-4-2");
  EcrireFichierEssai(d / "archives" / "2013-4-3" / "sous" / "x.arch.zip", "dossier dedans");
  Parametres.SetNombreArchivesMax(0);
  Ecrivain->DetruireAnciennesArchivesSiBesoin();
  EXPECT_TRUE(fs::exists(d / "archives" / "2013-4-1" / "important.txt"));
  EXPECT_TRUE(fs::exists(d / "ailleurs" / "precieux.arch.zip"));
  EXPECT_TRUE(fs::exists(d / "archives" / "2013-4-3" / "sous" / "x.arch.zip"));
}

// With a publisher on the block: a change of the archive time schedules again, a lower maximum removes at once.
TEST_F(TacheArchivage, SuitLesParametres) {
  class TPublisherEssai : public TPublisherParametresBase {
   public:
    bool EstBloque() override { return false; }
  } publisher;
  TParametresCPArchivage parametres;
  parametres.SetPublisher(&publisher);
  parametres.SetRepertoireArchivage((d / "archives").string());
  parametres.SetNombreArchivesMax(5);
  parametres.SetHeureArchivage(EncoderHeure(22, 0, 0, 0));
  for (int jour = 1; jour <= 4; ++jour)
    EcrireFichierEssai(d / "archives" / ("2013-5-" + std::to_string(jour)) / "Lycee2013.arch.zip", "ancienne");
  {
    TTacheArchivageCP tache(nullptr, nullptr, &parametres);
    TRef<TArchivageBaseZK> ecrivain = CreerRef<TArchivageBaseZK>(&tache);
    parametres.SetHeureArchivage(EncoderHeure(8, 30, 0, 0));
    EXPECT_EQ(tache.GetDateDebut(), EncoderDateHeure(2013, 5, 4, 8, 30, 0, 0));
    parametres.SetNombreArchivesMax(2);
    EXPECT_EQ(Dossiers(), (std::vector<std::string>{"2013-5-3", "2013-5-4"}));
    ecrivain->Detacher();
  }
  // Once the task is gone, a change reaches nobody.
  parametres.SetNombreArchivesMax(1);
  EXPECT_EQ(Dossiers().size(), 2u);
}

// The ZK task is active exactly while the server is and archiving is set, following the server's changes.
TEST_F(TacheArchivage, ActiviteSuitLeServeur) {
  TServeurDouble serveur;
  TTacheArchivageZK tache(nullptr, &serveur, nullptr, &Parametres);
  tache.AppliquerParametres();
  EXPECT_FALSE(tache.GetActive());
  serveur.Actif = true;
  InvocateurEvenement<TEvenementChangementActivationTcp>(serveur.Evenements)->Invoquer({nullptr, true});
  EXPECT_TRUE(tache.GetActive());
  EXPECT_EQ(tache.GetDateDebut(), EncoderDateHeure(2013, 5, 3, 22, 0, 0, 0));
  Parametres.SetArchivageActif(false);
  tache.AppliquerParametres();
  EXPECT_FALSE(tache.GetActive());
}

// A failed archive warns the administrators: ["ETATAPPLICATION", "ECA_EchecArchivage"] with the day's date; an
// archive folder that cannot be written refuses the server's activation.
TEST_F(TacheArchivage, EchecSignaleEtDossierNonInscriptible) {
  class TPublisherEssai : public TPublisherStd {
   public:
    bool EstBloque() override { return false; }
  } publisher;
  std::vector<std::string> recus;
  publisher.Abonner(CheminEvenementEtatApplication(ECA_EchecArchivage),
                    TypeCallbackNotification(
                        &recus,
                        [&recus](TPublisher*, const TypeCheminEvenement&, void* argument) {
                          recus.push_back(static_cast<TArgumentsEtatApplication*>(argument)->Arguments.at(0));
                        },
                        0));
  TTacheArchivageCP tache(nullptr, nullptr, &Parametres, &publisher);
  tache.SetFichierBase((d / "absente" / "Lycee2013.zek").string());
  TRef<TArchivageBaseZK> ecrivain = CreerRef<TArchivageBaseZK>(&tache);
  std::vector<std::string> traces;
  EXPECT_TRUE(ecrivain->Archiver(traces));  // a failed construction is reported, not returned
  EXPECT_TRUE(tache.GetEchec());
  EXPECT_EQ(recus, (std::vector<std::string>{"03/05/2013"}));
  EXPECT_EQ(traces.back().rfind("Echec archivage-", 0), 0u);
  ecrivain->Detacher();

  EcrireFichierEssai(d / "fichier", "x");
  Parametres.SetRepertoireArchivage((d / "fichier" / "archives").string());
  TContexteActivation sansVerification;
  EXPECT_NO_THROW(tache.VerifierActivation(sansVerification));
  TContexteActivation contexte(0, true, false);
  EXPECT_THROW(tache.VerifierActivation(contexte), EErreurMiseEnServiceEmplacementArchivageEnLectureSeule);
  Parametres.SetArchivageActif(false);
  EXPECT_NO_THROW(tache.VerifierActivation(contexte));
}

// An archive now: written whatever the schedule, the next date untouched.
TEST_F(TacheArchivage, ArchiverManuellement) {
  const TDateTime prochain = EncoderDateHeure(2013, 5, 10, 22, 0, 0, 0);
  Parametres.SetDateProchainArchivage(prochain);
  Ecrivain->ArchiverManuellement();
  EXPECT_TRUE(UnzipTestPasse(d / "archives" / "2013-5-3" / "Lycee2013.arch.zip"));
  EXPECT_EQ(Parametres.GetDateProchainArchivage(), prochain);
  EXPECT_EQ(Ecrivain->GetDerniereTrace().rfind("SauvegarderManuellement\nSuccès archivage-", 0), 0u);
}

TEST_F(TacheArchivage, CentDossiersConsideres) {
  TDateTime jour = EncoderDate(2012, 1, 1);
  for (int i = 0; i < 150; ++i, jour += 1.0)
    EcrireFichierEssai(d / "archives" / NomDossierJourArchive(jour) / "Lycee2013.arch.zip", "z");
  Parametres.SetNombreArchivesMax(10);
  Ecrivain->DetruireAnciennesArchivesSiBesoin();
  EXPECT_EQ(Dossiers().size(), 60u);
}

TEST_F(TacheArchivage, InactifEtEchecDossier) {
  Parametres.SetArchivageActif(false);
  TRef<IErreur> erreur;
  Ecrivain->Sauvegarder(erreur);
  EXPECT_NE(Ecrivain->GetDerniereTrace().find("          ARCHIVAGE INACTIF + (--------------PARAMETRES DE L'ARCHIVAGE"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(d / "archives"));

  // An archive folder that cannot be made: false, the failure flag, the trace.
  EcrireFichierEssai(d / "fichier", "x");
  Parametres.SetRepertoireArchivage((d / "fichier" / "archives").string());
  std::vector<std::string> traces;
  EXPECT_FALSE(Ecrivain->Archiver(traces));
  EXPECT_TRUE(Tache.GetEchec());
  ASSERT_FALSE(traces.empty());
  EXPECT_EQ(traces.back(), "Impossible de créer ou d'accéder au répertoire des archives '" +
                               (d / "fichier" / "archives").string() + "'.");
}

}  // namespace
}  // namespace korvo::tests
