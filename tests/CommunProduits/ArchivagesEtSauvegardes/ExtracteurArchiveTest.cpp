// Extracting archives: a base archive restored under a new name byte for byte, archives without descriptor (names
// with "\"), tar and gzip, the descriptor's root checked, failures answered with the folder's name and nothing
// written, and hostile archives refused before anything is written.
#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ArchiveEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardes/ConstructeurArchive.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "serveur/ExtracteurArchiveBase.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

// Every file below the folder, relative, "/"-separated, sorted.
std::vector<std::string> Fichiers(const fs::path& dossier) {
  std::vector<std::string> fichiers;
  std::error_code ec;
  if (!fs::exists(dossier, ec)) return fichiers;
  for (const auto& e : fs::recursive_directory_iterator(dossier))
    if (!e.is_directory()) fichiers.push_back(fs::relative(e.path(), dossier).generic_string());
  std::sort(fichiers.begin(), fichiers.end());
  return fichiers;
}

fs::path ArchiveDeLaBase(const DossierTemporaire& d, const TBaseEssai& base) {
  const fs::path zip = d / "Lycee2013.arch.zip";
  TConstructeurArchiveBaseComplete constructeur(base.Base.string(), TypeChoixRecuperation{}, base.Journal.string(),
                                                [] { return std::string("PROFILS"); });
  constructeur.LancerConstruction(zip.string());
  return zip;
}

TEST(ExtracteurArchive, AllerRetourSousUnNouveauNom) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  const fs::path zip = ArchiveDeLaBase(d, base);
  const fs::path cible = d / "restauree";
  std::string nom = "Lycee2014";
  std::string message;
  ASSERT_TRUE(DecompacterArchive(zip.string(), cible.string(), false, nom, ".zek", false, &message)) << message;
  EXPECT_EQ(Fichiers(cible),
            (std::vector<std::string>{"Lycee2014.cmp", "Lycee2014.zek", "Lycee2014/PHOTO/a.jpg",
                                      "Lycee2014/PHOTO/eleves/b.jpg", "Lycee2014/UTILISATEURS/00_00000001_04.util"}));
  const std::pair<const char*, fs::path> paires[] = {
      {"Lycee2014.zek", base.Base},
      {"Lycee2014.cmp", base.Dossier / "Lycee2013.cmp"},
      {"Lycee2014/PHOTO/a.jpg", base.Dossier / "Lycee2013" / "PHOTO" / "a.jpg"},
      {"Lycee2014/PHOTO/eleves/b.jpg", base.Dossier / "Lycee2013" / "PHOTO" / "eleves" / "b.jpg"},
      {"Lycee2014/UTILISATEURS/00_00000001_04.util",
       base.Dossier / "Lycee2013" / "UTILISATEURS" / "00_00000001_04.util"}};
  for (const auto& [extrait, original] : paires)
    EXPECT_EQ(LireFichierEssai(cible / extrait), LireFichierEssai(original));

  // Without a new name the base's name is handed back and the names are kept.
  std::string garde;
  ASSERT_TRUE(DecompacterArchive(zip.string(), (d / "meme").string(), false, garde));
  EXPECT_EQ(garde, "Lycee2013.zek");
  EXPECT_TRUE(fs::exists(d / "meme" / "Lycee2013" / "PHOTO" / "a.jpg"));
}

TEST(ExtracteurArchive, ChoixEtComptage) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  const fs::path zip = ArchiveDeLaBase(d, base);
  TypeChoixRecuperation choix;
  choix.AvecPhotos = false;
  TExtracteurArchiveBaseComplete extracteur(false, "", choix, (d / "x").string());
  extracteur.Extraire(zip.string());
  EXPECT_TRUE(extracteur.GetDescriptifValide());
  EXPECT_EQ(extracteur.NomBaseExtraite(), "Lycee2013.zek");
  EXPECT_EQ(Fichiers(d / "x"),
            (std::vector<std::string>{"Lycee2013.cmp", "Lycee2013.zek", "Lycee2013/UTILISATEURS/00_00000001_04.util"}));
  EXPECT_EQ(extracteur.GetNombreExtraits(), 3);
}

// The base's files and the photos are extracted by two locations: the files are flushed once, when the extraction
// closes the archive; the simulation before it flushes nothing.
TEST(ExtracteurArchive, UneExtractionSynchroniseUneFois) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  const fs::path zip = ArchiveDeLaBase(d, base);
  const fs::path cible = d / "x";
  TExtracteurArchiveBaseComplete extracteur(false, "Lycee2014", TypeChoixRecuperation{}, cible.string());
  int synchronisations = 0;
  extracteur.GetUnZipper().Synchroniseur = [&](const std::string& dossier) {
    ++synchronisations;
    SynchroniserSystemeDeFichiers(dossier);
  };
  extracteur.SimulerExtraction(zip.string());
  EXPECT_EQ(synchronisations, 0);
  extracteur.Extraire(zip.string());
  EXPECT_EQ(synchronisations, 1);
  EXPECT_EQ(Fichiers(cible),
            (std::vector<std::string>{"Lycee2014.cmp", "Lycee2014.zek", "Lycee2014/PHOTO/a.jpg",
                                      "Lycee2014/PHOTO/eleves/b.jpg", "Lycee2014/UTILISATEURS/00_00000001_04.util"}));
}

// An item that cannot be written (a folder stands at its place) is journalled once, taken off the count, and the
// extraction goes on with the next items; nothing of it is left beside the folder.
TEST(ExtracteurArchive, UnElementEnEchecEstJournaliseEtLaSuiteExtraite) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  const fs::path zip = ArchiveDeLaBase(d, base);
  const fs::path cible = d / "x";
  EcrireFichierEssai(cible / "Lycee2013" / "PHOTO" / "a.jpg" / "occupe.txt", "occupe");
  TJournalCapture journal;
  TExtracteurArchiveBaseComplete extracteur(false, "", TypeChoixRecuperation{}, cible.string());
  extracteur.Extraire(zip.string());
  EXPECT_EQ(extracteur.GetNombreExtraits(), 4);
  std::vector<std::string> lignes;
  for (const TEvenementJournal& e : journal.journaux->Evenements)
    lignes.push_back(e.Categorie + "|" + e.Priorite + "|" + e.Information + "|" + e.Detail);
  EXPECT_EQ(lignes, std::vector<std::string>{"Base|Informations|Extraction d'archive|Echec de l'extraction de "
                                             "Lycee2013/PHOTO/a.jpg dans " +
                                             cible.string()});
  EXPECT_EQ(Fichiers(cible),
            (std::vector<std::string>{"Lycee2013.cmp", "Lycee2013.zek", "Lycee2013/PHOTO/a.jpg/occupe.txt",
                                      "Lycee2013/PHOTO/eleves/b.jpg", "Lycee2013/UTILISATEURS/00_00000001_04.util"}));
  EXPECT_EQ(LireFichierEssai(cible / "Lycee2013" / "PHOTO" / "eleves" / "b.jpg"), "photo b");
}

// Archives written without descriptor (or whose descriptor's root is another), tar and gzip: entry by entry, the
// base's stem replaced by the new name.
TEST(ExtracteurArchive, SansDescriptifTarEtGzip) {
  DossierTemporaire d;
  const std::vector<TEntreeEssai> entrees = {{"Lycee2013.zek", "base", ""}, {"Lycee2013.HPhotos\\a.jpg", "photo", ""}};
  struct TCas {
    std::string Fichier;
    TFormatEssai Format;
    std::vector<TEntreeEssai> Entrees;
  };
  std::vector<TEntreeEssai> autreRacine = entrees;
  autreRacine.push_back(
      {"ContenuArchive.xml", "<?xml version=\"1.0\"?><Autre><Base Emplacement=\"Zut\"/></Autre>", ""});
  const TCas cas[] = {{"ancienne.zip", TFormatEssai::Zip, entrees},
                      {"autre_racine.zip", TFormatEssai::Zip, autreRacine},
                      {"archive.tar", TFormatEssai::Tar, entrees},
                      {"archive.tar.gz", TFormatEssai::TarGz, entrees}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Fichier);
    EcrireArchiveEssai(d / c.Fichier, c.Entrees, c.Format);
    const fs::path cible = d / ("x_" + c.Fichier);
    TExtracteurArchiveBaseComplete extracteur(false, "Lycee2014", TypeChoixRecuperation{}, cible.string());
    extracteur.Extraire((d / c.Fichier).string());
    EXPECT_FALSE(extracteur.GetDescriptifValide());
    EXPECT_EQ(extracteur.NomBaseExtraite(), "Lycee2013.zek");
    const std::vector<std::string> fichiers = Fichiers(cible);
    EXPECT_TRUE(std::find(fichiers.begin(), fichiers.end(), "Lycee2014.zek") != fichiers.end());
    EXPECT_TRUE(std::find(fichiers.begin(), fichiers.end(), "Lycee2014.HPhotos/a.jpg") != fichiers.end());
    EXPECT_EQ(LireFichierEssai(cible / "Lycee2014.HPhotos" / "a.jpg"), "photo");
  }
  // A plain gzip file: its one entry is the file without ".gz".
  {
    ASSERT_EQ(std::system(("printf 'contenu' > '" + (d / "Lycee2013.zek").string() + "' && gzip -k '" +
                           (d / "Lycee2013.zek").string() + "'")
                              .c_str()),
              0);
    fs::remove(d / "Lycee2013.zek");
    std::string nom;
    ASSERT_TRUE(DecompacterArchive((d / "Lycee2013.zek.gz").string(), (d / "gz").string(), false, nom));
    EXPECT_EQ(nom, "Lycee2013.zek");
    EXPECT_EQ(LireFichierEssai(d / "gz" / "Lycee2013.zek"), "contenu");
  }
  // The plain extractor refuses an archive without descriptor.
  class TExtracteurSimple : public TExtracteurArchive {
   protected:
    void TraiterDescriptif(TNoeudXml) override {}
  } simple;
  EXPECT_THROW(simple.Extraire((d / "ancienne.zip").string()), Exception);
}

// Failures: nothing written, false, the message naming the folder.
TEST(ExtracteurArchive, DecompacterEchoueSansRienEcrire) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  const fs::path zip = ArchiveDeLaBase(d, base);
  EcrireFichierEssai(d / "vide.zip", "");
  EcrireFichierEssai(d / "fichier", "un fichier");
  struct TCas {
    fs::path Archive, Cible;
  };
  std::vector<TCas> cas = {{d / "vide.zip", d / "dest_vide"}, {zip, d / "fichier" / "dessous"}};
  const fs::path lectureSeule = d / "lecture_seule";
  fs::create_directories(lectureSeule);
  fs::permissions(lectureSeule, fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() != 0) cas.push_back({zip, lectureSeule});  // root writes anywhere
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cible.string());
    std::string nom, message;
    EXPECT_FALSE(DecompacterArchive(c.Archive.string(), c.Cible.string(), false, nom, ".zek", false, &message));
    EXPECT_EQ(message,
              "Au moins un fichier de l'archive ne peut être décompacté dans le répertoire " + c.Cible.string());
    EXPECT_TRUE(Fichiers(c.Cible).empty());
  }
  fs::permissions(lectureSeule, fs::perms::owner_all);
}

// Hostile archives: refused as a whole, nothing written in the folder nor beside it.
TEST(ExtracteurArchive, ArchivesHostilesRefusees) {
  DossierTemporaire d;
  struct TCas {
    std::string Nom;
    std::function<void(const fs::path&)> Ecrire;
  };
  auto zip = [](std::vector<TEntreeEssai> entrees) {
    return [entrees](const fs::path& p) {
      std::vector<TEntreeEssai> toutes = {{"Lycee2013.zek", "base", ""}};
      toutes.insert(toutes.end(), entrees.begin(), entrees.end());
      EcrireArchiveEssai(p, toutes);
    };
  };
  const TCas cas[] = {
      {"parent", zip({{"../x", "hors", ""}})},
      {"absolu", zip({{"/etc/x", "hors", ""}})},
      {"lecteur", zip({{"C:\\x", "hors", ""}})},
      {"antislash", zip({{"a\\..\\..\\x", "hors", ""}})},
      {"lien", zip({{"Lycee2013/lien", "", "/etc/passwd"}})},
      {"taille", [](const fs::path& p) { EcrireTarTailleAnnoncee(p, uint64_t{5} << 30); }},
      {"nombre",
       [](const fs::path& p) {
         std::vector<TEntreeEssai> entrees;
         entrees.reserve(200000);
         for (int i = 0; i < 200000; ++i) entrees.push_back({"e" + std::to_string(i), "", ""});
         EcrireArchiveEssai(p, entrees);
       }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const fs::path archive = d / "archives" / (c.Nom + ".zip");
    fs::create_directories(archive.parent_path());
    c.Ecrire(archive);
    const fs::path cible = d / "racine" / c.Nom;
    std::string nom, message;
    EXPECT_FALSE(DecompacterArchive(archive.string(), cible.string(), false, nom, ".zek", false, &message));
    EXPECT_TRUE(Fichiers(d / "racine").empty());
    EXPECT_FALSE(fs::exists(d / "x"));
    EXPECT_FALSE(fs::exists(d / "archives" / "x"));
  }
}

// An entry extracted into memory (the profiles), tags of an open archive, and a folder destination that keeps no
// stream.
TEST(ExtracteurArchive, EnMemoireEtMarques) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  const fs::path zip = ArchiveDeLaBase(d, base);
  class TExtracteurSimple : public TExtracteurArchive {
   protected:
    void TraiterDescriptif(TNoeudXml) override {}
  } extracteur;
  auto profils = std::make_unique<TEmplacementAArchiver_Profils>("", nullptr, DestinationStream);
  TEmplacementAArchiver_Profils* p = profils.get();
  auto photos = std::make_unique<TEmplacementAArchiver_Photos>("", "", (d / "photos").string());
  TEmplacementAArchiver_Photos* ph = photos.get();
  extracteur.AjouterEmplacement(std::move(profils));
  extracteur.AjouterEmplacement(std::move(photos));
  extracteur.Extraire(zip.string());
  ASSERT_NE(p->GetStreamExtrait(), nullptr);
  EXPECT_EQ(p->GetNomFichierExtrait(), "BaseUtilisateurs.profils");
  const std::vector<uint8_t> octets = p->GetStreamExtrait()->Bytes();
  EXPECT_EQ(std::string(octets.begin(), octets.end()), "PROFILS");
  EXPECT_EQ(ph->GetStreamExtrait(), nullptr);
  EXPECT_EQ(LireFichierEssai(d / "photos" / "Lycee2013" / "PHOTO" / "a.jpg"),
            LireFichierEssai(base.Dossier / "Lycee2013" / "PHOTO" / "a.jpg"));
  // Tags: the archive opened from a stream stays open; the photos' own folder is tagged (not its sub-folders).
  TMemoryStream flux;
  {
    const std::string octetsZip = LireFichierEssai(zip);
    flux.WriteBuffer(octetsZip.data(), static_cast<int64_t>(octetsZip.size()));
  }
  TKvAbUnZipper unzipper;
  unzipper.OuvrirDepuisFlux(flux);
  class TMarqueur : public TExtracteurArchive {
   public:
    using TExtracteurArchive::TExtracteurArchive;

   protected:
    void TraiterDescriptif(TNoeudXml) override {}
  } marqueur(&unzipper);
  marqueur.AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(""));
  marqueur.MiseTags();
  ASSERT_EQ(unzipper.Marquees().size(), 1u);
  EXPECT_EQ(unzipper.Entrees()[unzipper.Marquees()[0]].Normalise, "Lycee2013/PHOTO/a.jpg");
  // An empty stream is no archive.
  TMemoryStream vide;
  EXPECT_THROW(unzipper.OuvrirDepuisFlux(vide), Exception);
}

// The factory registered for the console's base-file worker extracts a hosted base.
TEST(ExtracteurArchive, FabriqueEnregistree) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  const fs::path zip = ArchiveDeLaBase(d, base);
  EnregistrerFabriqueExtracteurArchiveBase();
  TRef<IFabriqueExtracteurArchiveBase> fabrique = GetFabriqueExtracteurArchiveBase();
  ASSERT_TRUE(fabrique);
  TRef<IExtracteurArchiveBaseComplete> extracteur = fabrique->CreerExtracteur(OEA_Photos, (d / "h").string());
  extracteur->Extraire(zip.string());
  EXPECT_EQ(extracteur->NomBaseExtraite(), "Lycee2013.zek");
  EXPECT_EQ(Fichiers(d / "h"),
            (std::vector<std::string>{"Lycee2013.cmp", "Lycee2013.zek", "Lycee2013/PHOTO/a.jpg",
                                      "Lycee2013/PHOTO/eleves/b.jpg", "Lycee2013/UTILISATEURS/00_00000001_04.util"}));
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueExtracteurArchiveBase::IID);
}

}  // namespace
}  // namespace korvo::tests
