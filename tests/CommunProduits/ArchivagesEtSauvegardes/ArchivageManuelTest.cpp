// Manual archiving and recovery without dialogs: the names proposed, the archive of a base file with the four boxes
// untouched (none of their folders), a failed build that leaves the former zip whole, and the recovery of an archive
// into a new base file with its folders renamed.
#include "CommunProduits/ArchivagesEtSauvegardes/ArchivageManuel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ArchiveEssai.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

TEST(ArchivageManuel, NomsProposes) {
  EXPECT_EQ(ExtensionEntreParentheses("/bases/Lycee.zek"), "(zek)");
  EXPECT_EQ(ExtensionEntreParentheses("/bases/Lycee"), "");
  EXPECT_EQ(NomZipPropose("/bases/Lycee.zek"), "/bases/Lycee(zek).zip");
  EXPECT_EQ(NomZipPropose("/bases/Lycee.2013.zek"), "/bases/Lycee.2013(zek).zip");
  const std::pair<const char*, const char*> recuperations[] = {
      {"/archives/2013-6-3/Lycee.arch.zip", "/archives/2013-6-3/Lycee_Archive.zek"},
      {"/a/Lycee.ARCH.ZIP", "/a/Lycee_Archive.zek"},
      {"/sauve/Lycee(zek).zip", "/sauve/Lycee(zek)_Archive.zek"},
  };
  for (const auto& [archive, attendu] : recuperations) EXPECT_EQ(NomRecuperationPropose(archive), attendu) << archive;
  EXPECT_EQ(FiltreExtension(ArchivageManuel_RS_FichiersZekora, ".zek"), "Fichiers Zekora (*.zek)|*.zek");
  EXPECT_EQ(SansBlancsDeTete(" \t\x01/bases/a.zek "), "/bases/a.zek ");
  EXPECT_TRUE(MemeNomDeFichier("/bases/Lycee.zek", "/autre/Lycee.zek"));
  EXPECT_FALSE(MemeNomDeFichier("/bases/lycee.zek", "/bases/Lycee.zek"));
  const TypeChoixRecuperation choix = ChoixArchivageManuel(false, true, false, true);
  EXPECT_FALSE(choix.AvecPhotos);
  EXPECT_TRUE(choix.AvecLettresType);
  EXPECT_FALSE(choix.AvecCourriersArchives);
  EXPECT_TRUE(choix.AvecDocumentsJoints);
  EXPECT_TRUE(choix.AvecInternetCategorie);
  EXPECT_FALSE(choix.AvecJournalEvt);
  EXPECT_FALSE(choix.AvecFichierProfils);
}

TEST(ArchivageManuel, SansLesQuatreDossiersEtRecuperation) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  const fs::path zip = d / "sortie" / "Lycee2013(zek).zip";
  fs::create_directories(zip.parent_path());
  ASSERT_TRUE(
      ArchiverBaseNonChargee(base.Base.string(), zip.string(), ChoixArchivageManuel(false, false, false, false)));
  EXPECT_TRUE(UnzipTestPasse(zip));
  for (const auto& [nom, contenu] : EntreesArchive(zip)) {
    EXPECT_EQ(nom.find("PHOTO"), std::string::npos) << nom;
    EXPECT_EQ(nom.find("LettreType"), std::string::npos) << nom;
    EXPECT_EQ(nom.find("journal"), std::string::npos) << nom;
    EXPECT_EQ(nom.find(".profils"), std::string::npos) << nom;
  }
  // Recovered as another base: the base file and the users' folder under the new name.
  const fs::path nouvelle = d / "recup" / "Nouvelle.zek";
  fs::create_directories(nouvelle.parent_path());
  std::string message;
  ASSERT_TRUE(RecupererArchiveVers(zip.string(), nouvelle.string(), false, &message)) << message;
  EXPECT_EQ(LireFichierEssai(nouvelle), LireFichierEssai(base.Base));
  EXPECT_TRUE(fs::exists(d / "recup" / "Nouvelle" / "UTILISATEURS" / "00_00000001_04.util"));
  EXPECT_FALSE(fs::exists(d / "recup" / "Lycee2013.zek"));
}

TEST(ArchivageManuel, EchecGardeLAncienZipEtDitOu) {
  DossierTemporaire d;
  TJournalCapture journal;
  const fs::path zip = d / "Lycee(zek).zip";
  EcrireFichierEssai(zip, "ancienne archive");
  std::string erreur;
  EXPECT_FALSE(ArchiverBaseNonChargee((d / "absente" / "Lycee.zek").string(), zip.string(),
                                      ChoixArchivageManuel(true, true, true, true), nullptr, &erreur));
  EXPECT_EQ(LireFichierEssai(zip), "ancienne archive");
  EXPECT_NE(erreur.find((d / "absente" / "Lycee.zek").string()), std::string::npos) << erreur;
  EXPECT_NE(erreur.find(zip.string()), std::string::npos) << erreur;
  // The base file itself as the zip: refused, the base whole.
  TBaseEssai base(d.Chemin());
  const std::string octets = LireFichierEssai(base.Base);
  EXPECT_FALSE(ArchiverBaseNonChargee(base.Base.string(), base.Base.string(),
                                      ChoixArchivageManuel(false, false, false, false), nullptr, &erreur));
  EXPECT_EQ(LireFichierEssai(base.Base), octets);
  EXPECT_NE(erreur.find("est la base elle-même"), std::string::npos) << erreur;
  // A recovery that cannot be extracted: false with the extraction's message, nothing written.
  std::string message;
  EXPECT_FALSE(RecupererArchiveVers(zip.string(), (d / "x" / "Nouvelle.zek").string(), false, &message));
  EXPECT_FALSE(message.empty());
  EXPECT_FALSE(fs::exists(d / "x" / "Nouvelle.zek"));
}

}  // namespace
}  // namespace korvo::tests
