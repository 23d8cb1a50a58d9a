// The backup and archive worker on a served planning base and without base: the special archive's name, contents
// and folder checks, the folders to use (a read-only folder gives the default one), the backup period in hours, the
// writes through the settings services with their folder check, the resets, the manual backup and archive.
#include "CommunProduits/ArchivagesEtSauvegardes/AdminServeurGestionArchivageSauvegarde.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesAutoZK.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "ListeBasesEssai.h"
#include "bases/GestionnaireRepertoire.h"
#include "planning/entites/ProxiesServicesLocauxZK.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/services/ServicesParametresCP.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

// The folders "SAUVEGARDE", "ARCHIVAGE" and, when asked, "ARCHIVESPECIALE" of a directory manager over a parameters
// file of the temporary folder.
class Repertoires {
 public:
  Repertoires(const fs::path& racine, bool speciale) {
    Parametres = CreerRef<TPersistanceParametresApplicatif>(
        racine.string(), nullptr, TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), "Serveur.xcfg");
    Gestionnaire = CreerRef<TGestionnaireRepertoire>(Parametres.get());
    Gestionnaire->DefinirRepertoire(CleRepertoireSauvegarde, "", true, (racine / "Sauvegardes").string());
    Gestionnaire->DefinirRepertoire(CleRepertoireArchivage, "", true, (racine / "Archives").string());
    if (speciale) {
      fs::create_directories(racine / "speciales");
      Gestionnaire->DefinirRepertoire(CleRepertoireArchiveSpeciale, "", true, (racine / "speciales").string());
    }
    Enregistrement = std::make_unique<tests::TEnregistrementsEssai>(
        IGestionnaireRepertoire::IID, static_cast<IGestionnaireRepertoire*>(Gestionnaire.get()));
  }
  TRef<TPersistanceParametresApplicatif> Parametres;
  TRef<TGestionnaireRepertoire> Gestionnaire;
  std::unique_ptr<tests::TEnregistrementsEssai> Enregistrement;
};

// A generated planning saved as bases/Lycee.zek with an archived letter, its local services and its automatic tasks;
// the clock on 3 May 2013 at 14:07.
class AdminArchivageSauvegarde : public testing::Test {
 protected:
  static void SetUpTestSuite() { InitialiserRequetesPlanning(); }
  AdminArchivageSauvegarde() {
    SetHorlogeArchivages([this] { return Horloge; });
    Xi = TBaseXiZK::Construire("Lycee", TRef<IGestionUtilisateurConnecte>());
    Net = std::make_unique<TNetBaseZK>(Xi.get());
    Xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*Xi, TProfilPlanning::Echelle(20));
    fs::create_directories(dossier / "bases");
    tests::EcrireFichierEssai(dossier / "bases" / "Lycee" / "LettreExp" / "courrier.pdf", "courrier");
    std::ignore = Net->Creer((dossier / "bases" / "Lycee.zek").string());
    Net->EntrerEtat(ENB_Chargee);
    Liste = std::make_unique<TProxiesServicesLocauxZK>(Xi.get(), Net.get());
    TSetupBaseXi::SetListeProxies(Xi.get(), Liste.get());
    Net->SetListeProxies(Liste.get());
    Xi->AjouterObjet(Creer<TImplTachesAutoZK>(nullptr, nullptr, nullptr, Net.get(), *Xi).release(),
                     TTachesAutoZK::ClasseStatique());
    // As after the reading of a served base: the tasks follow its settings.
    Taches().ApresLecture();
    Admin = CreerRef<TAdminServeurGestionArchivageSauvegarde>(
        static_cast<IListeNetBases*>(CreerRef<tests::TListeBasesEssai>(Net.get()).get()));
  }
  ~AdminArchivageSauvegarde() override {
    Xi->RetirerObjet(TTachesAutoZK::ClasseStatique());
    Net->SetListeProxies(nullptr);
    TSetupBaseXi::SetListeProxies(Xi.get(), nullptr);
    Liste->Vider();
    SetHorlogeArchivages(nullptr);
  }
  TImplTachesAutoZK& Taches() { return *dynamic_cast<TImplTachesAutoZK*>(TachesAutoDeBase(Xi.get())); }
  static TRef<TAdminServeurGestionArchivageSauvegarde> SansBase() {
    return CreerRef<TAdminServeurGestionArchivageSauvegarde>(
        static_cast<IListeNetBases*>(CreerRef<tests::TListeBasesEssai>(nullptr).get()));
  }

  tests::DossierTemporaire dossier;
  tests::TJournalCapture journal;
  TDateTime Horloge = EncoderDateHeure(2013, 5, 3, 14, 7, 31, 0);
  std::unique_ptr<TBaseXiZK> Xi;
  std::unique_ptr<TNetBaseZK> Net;
  std::unique_ptr<TProxiesServicesLocauxZK> Liste;
  TRef<TAdminServeurGestionArchivageSauvegarde> Admin;
};

TEST_F(AdminArchivageSauvegarde, ArchiveSpecialeNommeeALaMinuteSansProfils) {
  Repertoires repertoires(dossier.Chemin(), true);
  Admin->LancerArchivageSpecial();
  const fs::path zip = dossier / "speciales" / "2013_05_03_14_07.zip";
  ASSERT_TRUE(fs::exists(zip));
  EXPECT_TRUE(tests::UnzipTestPasse(zip));
  std::vector<std::string> noms;
  for (const auto& [nom, _] : tests::EntreesArchive(zip)) noms.push_back(nom);
  EXPECT_NE(std::find(noms.begin(), noms.end(), "Lycee.zek"), noms.end());
  EXPECT_NE(std::find(noms.begin(), noms.end(), "Lycee/LettreExp/courrier.pdf"), noms.end());
  for (const std::string& nom : noms) EXPECT_EQ(nom.find(".profils"), std::string::npos) << nom;
  EXPECT_EQ(noms.back(), "ContenuArchive.xml");
  EXPECT_EQ(NomArchiveSpeciale(EncoderDateHeure(2013, 12, 31, 9, 5, 59, 999)), "2013_12_31_09_05.zip");
}

TEST_F(AdminArchivageSauvegarde, ArchiveSpecialeRefusee) {
  // No folder: the configuration first, with or without base.
  EXPECT_EQ(tests::MessageFaute([&] { Admin->LancerArchivageSpecial(); }), "Configuration erronée : répertoire");
  EXPECT_EQ(tests::MessageFaute([&] { SansBase()->LancerArchivageSpecial(); }), "Configuration erronée : répertoire");
  {
    Repertoires repertoires(dossier.Chemin(), false);
    EXPECT_EQ(tests::MessageFaute([&] { SansBase()->LancerArchivageSpecial(); }), "Configuration erronée : répertoire");
  }
  Repertoires repertoires(dossier.Chemin(), true);
  EXPECT_EQ(tests::MessageFaute([&] { SansBase()->LancerArchivageSpecial(); }), "Opération invalide sans base chargée");
  // A folder named but gone.
  fs::remove_all(dossier / "speciales");
  EXPECT_EQ(tests::MessageFaute([&] { Admin->LancerArchivageSpecial(); }), "Configuration erronée : répertoire");
}

TEST_F(AdminArchivageSauvegarde, RepertoiresAUtiliser) {
  Repertoires repertoires(dossier.Chemin(), false);
  // A read-only stored folder: the base's default folder, created; the settings unchanged.
  Xi->ParametresSauvegarde->SetRepertoireSauvegarde("/proc");
  const fs::path defaut = dossier / "Sauvegardes" / "Sauvegardes_Lycee";
  EXPECT_FALSE(fs::exists(defaut));
  EXPECT_EQ(Admin->VerifierRepertoireSauvegarde(), defaut.string());
  EXPECT_TRUE(fs::is_directory(defaut));
  EXPECT_EQ(Xi->ParametresSauvegarde->GetRepertoireSauvegarde(), "/proc");
  EXPECT_FALSE(Admin->RepertoireSauvegardeOK());
  // A missing stored folder is made and kept.
  const fs::path archives = dossier / "ailleurs" / "archives";
  Xi->ParametresArchivage->SetRepertoireArchivage(archives.string());
  EXPECT_FALSE(Admin->RepertoireArchivageOK());
  EXPECT_EQ(Admin->VerifierRepertoireArchivage(), archives.string());
  EXPECT_TRUE(Admin->RepertoireArchivageOK());
  // The default folder unwritable too: an empty answer.
  Xi->ParametresArchivage->SetRepertoireArchivage("/proc");
  repertoires.Gestionnaire->DefinirRepertoire(CleRepertoireArchivage, "", true, "/proc");
  EXPECT_EQ(Admin->VerifierRepertoireArchivage(), "");
}

TEST_F(AdminArchivageSauvegarde, PeriodeDeSauvegardeEnHeures) {
  // Backups counted per day (the debug switch counts them per hour).
  bool& enMinutes = OptionsDebugZK().SauvegardeServeurEnMinutes;
  const bool avant = enMinutes;
  enMinutes = false;
  const std::pair<int32_t, int32_t> cas[] = {{24, 1}, {3, 8}, {0, 1}, {1, 24}};
  for (const auto& [frequence, heures] : cas) {
    SCOPED_TRACE(frequence);
    TypeParametresSauvegarde p = Admin->GetParametresSauvegarde();
    p.FrequenceSauvegarde = frequence;
    Admin->SetParametresSauvegarde(p);
    EXPECT_EQ(Xi->ParametresSauvegarde->GetFrequenceSauvegarde(), frequence);
    EXPECT_EQ(Admin->GetPeriodeSauvegardeEnHeures(), heures);
  }
  enMinutes = avant;
}

TEST_F(AdminArchivageSauvegarde, SansBase) {
  TRef<TAdminServeurGestionArchivageSauvegarde> admin = SansBase();
  EXPECT_EQ(admin->GetParametresArchivage(), TypeParametresArchivage{});
  EXPECT_EQ(admin->GetParametresSauvegarde(), TypeParametresSauvegarde{});
  EXPECT_EQ(admin->GetPeriodeSauvegardeEnHeures(), -1);
  EXPECT_EQ(admin->VerifierRepertoireArchivage(), "");
  EXPECT_EQ(admin->VerifierRepertoireSauvegarde(), "");
  EXPECT_FALSE(admin->RepertoireArchivageOK());
  EXPECT_FALSE(admin->RepertoireSauvegardeOK());
  TypeParametresSauvegarde p;
  p.RepertoireSauvegarde = "relatif";
  EXPECT_NO_THROW(admin->SetParametresSauvegarde(p));
  EXPECT_NO_THROW(admin->Reinitialiser(true));
  EXPECT_NO_THROW(admin->LancerSauvegardeManuelle());
  EXPECT_NO_THROW(admin->LancerArchivageManuel());
  // A base not loaded is no base in service.
  Net->SortirEtat(ENB_Chargee);
  EXPECT_EQ(Admin->GetPeriodeSauvegardeEnHeures(), -1);
  EXPECT_EQ(Admin->GetParametresSauvegarde(), TypeParametresSauvegarde{});
  Net->EntrerEtat(ENB_Chargee);
}

TEST_F(AdminArchivageSauvegarde, EcrituresEtReinitialisations) {
  // Every field through the services; a folder neither empty nor absolute without ".." refused, nothing changed.
  TypeParametresArchivage a = Admin->GetParametresArchivage();
  a.ArchivageActif = false;
  a.NombreArchivesMax = 4;
  a.HeureArchivage = EncoderHeure(21, 30, 0, 0);
  a.RepertoireArchivage = (dossier / "archives").string();
  a.AvecPhoto = a.AvecDocJoint = a.AvecLettreType = true;
  Admin->SetParametresArchivage(a);
  EXPECT_EQ(Xi->ParametresArchivage->Valeurs(), a);
  for (const char* refuse : {"relatif/archives", "/srv/../etc", "/srv/archives/.."}) {
    SCOPED_TRACE(refuse);
    TypeParametresArchivage b = a;
    b.RepertoireArchivage = refuse;
    b.NombreArchivesMax = 9;
    EXPECT_EQ(tests::MessageFaute([&] { Admin->SetParametresArchivage(b); }),
              std::string("Répertoire refusé (chemin absolu sans \"..\" attendu) : ") + refuse);
    TypeParametresSauvegarde s = Admin->GetParametresSauvegarde();
    s.RepertoireSauvegarde = refuse;
    EXPECT_THROW(Admin->SetParametresSauvegarde(s), Exception);
  }
  EXPECT_EQ(Xi->ParametresArchivage->Valeurs(), a);
  EXPECT_EQ(Xi->ParametresSauvegarde->GetRepertoireSauvegarde().find("relatif"), std::string::npos);

  // Both blocks back to their defaults (the blocks' clock is the system's); a next archive already past is moved
  // to tomorrow.
  TypeParametresSauvegarde s = Admin->GetParametresSauvegarde();
  s.SauvegardeActive = false;
  s.FrequenceSauvegarde = 2;
  Admin->SetParametresSauvegarde(s);
  Admin->Reinitialiser(true);
  EXPECT_TRUE(Xi->ParametresArchivage->GetArchivageActif());
  EXPECT_EQ(Xi->ParametresArchivage->GetNombreArchivesMax(), 15);
  const TDateTime aujourdhui = DatePart(Maintenant()) + EncoderHeure(8, 0, 0, 0).Valeur();
  EXPECT_EQ(Xi->ParametresArchivage->GetDateProchainArchivage(),
            aujourdhui < Maintenant() ? aujourdhui + 1 : aujourdhui);
  EXPECT_GT(Xi->ParametresArchivage->GetDateProchainArchivage(), Maintenant());
  EXPECT_TRUE(Xi->ParametresSauvegarde->GetSauvegardeActive());
  EXPECT_EQ(Xi->ParametresSauvegarde->GetFrequenceSauvegarde(), 24);
  // Without the date update the next archive stays today's.
  Admin->ReinitialiserArchivage(false);
  EXPECT_EQ(Xi->ParametresArchivage->GetDateProchainArchivage(), aujourdhui);
}

TEST_F(AdminArchivageSauvegarde, SauvegardeEtArchivageManuels) {
  TypeParametresSauvegarde s = Admin->GetParametresSauvegarde();
  s.RepertoireSauvegarde = (dossier / "sauv").string();
  s.CompteurDerniereSauvegarde = 6;
  Admin->SetParametresSauvegarde(s);
  TypeParametresArchivage a = Admin->GetParametresArchivage();
  a.RepertoireArchivage = (dossier / "archives").string();
  Admin->SetParametresArchivage(a);
  const int32_t compteur = Taches().TacheSauvegarde().GetCompteur();
  Admin->LancerSauvegardeManuelle();
  std::vector<std::string> sauvegardes;
  for (const auto& e : fs::directory_iterator(dossier / "sauv")) sauvegardes.push_back(e.path().filename().string());
  ASSERT_EQ(sauvegardes.size(), 1u);
  EXPECT_EQ(sauvegardes.front().rfind("Lycee", 0), 0u);
  EXPECT_EQ(fs::path(sauvegardes.front()).extension(), ".sauv");
  EXPECT_EQ(Taches().TacheSauvegarde().GetCompteur(), compteur);
  Admin->LancerArchivageManuel();
  EXPECT_TRUE(fs::exists(dossier / "archives" / "2013-5-3" / "Lycee.arch.zip"));
}

}  // namespace
}  // namespace korvo
