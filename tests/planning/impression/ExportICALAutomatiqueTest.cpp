// The automatic iCalendar export of one kind: the base's settings and the options file beside the base, the folder
// checked, its journal entry; and run by the base's scheduled task with the export registered.
#include <gtest/gtest.h>

#include "CommunProduits/ArchivagesEtSauvegardes/I_ExportICALAutomatique.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TacheImportExportAuto.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "ExportICalEssai.h"
#include "ExtensionsEssai.h"
#include "JournauxEssai.h"
#include "planning/impression/SupExportICAL.h"
#include "planning/schema/ParametresZK_ExportICAL.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

class ExportICALAuto : public ::testing::Test {
 protected:
  ExportICALAuto() {
    Dossier = fs::temp_directory_path() / ("ical-auto-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    TParametresExportICAL& p = *Pl.p_.Base->ParametresExportICAL;
    p.SetRepertoire(ProfesseurImp, (Dossier / "sortie").string());
    p.SetFrequence(ProfesseurImp, FE_HeureFixe);
    p.SetActif(ProfesseurImp, true);
  }
  ~ExportICALAuto() override { fs::remove_all(Dossier); }

  std::vector<std::string> Lignes() const {
    std::vector<std::string> r;
    for (const tests::TEvenementJournal& e : journal.journaux->Evenements)
      r.push_back(e.Categorie + "|" + e.Priorite + "|" + e.Information + "|" + e.Detail);
    return r;
  }
  size_t Fichiers() const {
    std::error_code ec;
    if (!fs::is_directory(Dossier / "sortie", ec)) return 0;
    return static_cast<size_t>(std::distance(fs::directory_iterator(Dossier / "sortie"), fs::directory_iterator()));
  }

  tests::TPlanningICal Pl;
  tests::TJournalCapture journal;
  fs::path Dossier;
  const std::string Succes = "Export|Informations|Export des emplois du temps au format ical|Succès de l'opération";
  const std::string Echec = "Export|Anomalie|Export des emplois du temps au format ical|Echec de l'opération";
};

TEST_F(ExportICALAuto, GenresEtConditions) {
  // A partition kind: a failure entry and nothing else.
  ExporterICALAutomatique(*Pl.p_.Base, PartieImp, FE_HeureFixe, true, {});
  EXPECT_EQ(Lignes(), (std::vector<std::string>{Echec}));
  EXPECT_EQ(Fichiers(), 0u);
  // Another frequency, not forced: failure; the right one: one file per teacher.
  ExporterICALAutomatique(*Pl.p_.Base, ProfesseurImp, FE_IntervalleRegulier, false, {});
  EXPECT_EQ(Fichiers(), 0u);
  ExporterICALAutomatique(*Pl.p_.Base, ProfesseurImp, FE_HeureFixe, false, {});
  EXPECT_EQ(Lignes(), (std::vector<std::string>{Echec, Echec, Succes}));
  EXPECT_EQ(Fichiers(), 2u);
  EXPECT_TRUE(fs::exists(Dossier / "sortie" / "MRT Martin Anne.ics"));
}

TEST_F(ExportICALAuto, DossierRefuse) {
  for (const std::string& dossier : {std::string("relatif/ical"), (Dossier / ".." / "ailleurs").string()}) {
    Pl.p_.Base->ParametresExportICAL->SetRepertoire(ProfesseurImp, dossier);
    ExporterICALAutomatique(*Pl.p_.Base, ProfesseurImp, FE_HeureFixe, true, {});
    EXPECT_EQ(Lignes().back(), Echec) << dossier;
  }
  EXPECT_FALSE(fs::exists("relatif"));
  EXPECT_FALSE(fs::exists(Dossier.parent_path() / "ailleurs"));
}

// The options file: its kind's sub-tree read; another root, or a damaged file, gives the defaults.
TEST_F(ExportICALAuto, FichierDOptions) {
  const uint32_t vide = Pl.p_.Ressource(Professeur, "Sans cours");
  (void)vide;
  const fs::path reglages = Dossier / "ExportAutoIcal.xml";
  auto ecrire = [&](const std::string& ARacine, bool AIgnorer) {
    std::ofstream(reglages)
        << "<?xml version=\"1.0\"?><" << ARacine
        << "><Proprietes nom=\"ImpEnseignantAutoIcal\"><Boolean nom=\"IgnorerCalendrierVide\" val=\""
        << (AIgnorer ? "True" : "False") << "\"/></Proprietes></" << ARacine << ">";
  };
  ecrire("EXPORTICAL_ZK", true);
  ExporterICALAutomatique(*Pl.p_.Base, ProfesseurImp, FE_HeureFixe, false, reglages.string());
  // The holidays alone make no file for the teacher without course.
  EXPECT_EQ(Fichiers(), 2u);
  fs::remove_all(Dossier / "sortie");
  ecrire("AUTRE", true);
  ExporterICALAutomatique(*Pl.p_.Base, ProfesseurImp, FE_HeureFixe, false, reglages.string());
  EXPECT_EQ(Fichiers(), 3u);
  fs::remove_all(Dossier / "sortie");
  std::ofstream(reglages) << "<EXPORTICAL_ZK><pas fermé";
  ExporterICALAutomatique(*Pl.p_.Base, ProfesseurImp, FE_HeureFixe, false, reglages.string());
  EXPECT_EQ(Fichiers(), 3u);
  EXPECT_EQ(Lignes(), (std::vector<std::string>{Succes, Succes, Succes}));
}

// The base's task at its hour, with the registered export: one file per teacher and the success entry.
TEST_F(ExportICALAuto, TacheDeLaBase) {
  TDateTime horloge = EncoderDateHeure(2026, 10, 1, 19, 0, 0, 0);
  SetHorlogeArchivages([&] { return horloge; });
  EnregistrerExportICALAutomatique();
  ASSERT_TRUE(GetExportICALAutomatique());
  {
    TProprio<TTacheExportAutoICAL> tache = Creer<TTacheExportAutoICAL>(*Pl.p_.Base, nullptr, ProfesseurImp);
    TRef<IErreur> erreur;
    tache->Executer(erreur);
    EXPECT_EQ(erreur.get(), nullptr);
    tache->SetActive(false);
  }
  SetHorlogeArchivages(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IExportICALAutomatique::IID);
  EXPECT_EQ(Fichiers(), 2u);
  ASSERT_FALSE(Lignes().empty());
  EXPECT_EQ(Lignes().back(), Succes);
}

}  // namespace
}  // namespace korvo
