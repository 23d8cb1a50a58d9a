// Building a base archive: the zip's name, entries and order, the descriptor's bytes, the ignored extensions, the
// choices, the count of disk files, a base loaded in the list of bases written before its files are added; a failed
// or interrupted build leaves the previous archive whole.
#include "CommunProduits/ArchivagesEtSauvegardes/ConstructeurArchive.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "ArchiveEssai.h"
#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "ResultatsEssai.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Noms(const std::vector<std::pair<std::string, std::string>>& entrees) {
  std::vector<std::string> noms;
  for (const auto& [nom, _] : entrees) noms.push_back(nom);
  return noms;
}

TEST(ConstructeurArchive, NomDuFichierZip) {
  DossierTemporaire d;
  struct TCas {
    std::string Nom;
    bool Forcer;
    std::string Attendu;
  };
  const TCas cas[] = {{"a.arch.zip", true, "a.arch.zip"}, {"a.ZIP", true, "a.ZIP"},
                      {"a.bak", true, "a.bak.zip"},       {"a", true, "a.zip"},
                      {"a.bak", false, "a.bak"},          {"a", false, "a.zip"}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TKvAbZipper zipper;
    std::unique_ptr<TCompresseurAbZipper> compresseur(
        Creer<TCompresseurAbZipper>(&zipper, (d / c.Nom).string(), c.Forcer));
    EXPECT_EQ(fs::path(compresseur->GetFichier()).filename(), c.Attendu);
  }
}

TEST(ConstructeurArchive, BaseCompleteEntreesEtDescriptif) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  TConstructeurArchiveBaseComplete constructeur(base.Base.string(), TypeChoixRecuperation{}, base.Journal.string(),
                                                [] { return std::string("PROFILS"); });
  const fs::path zip = d / "sortie" / "Lycee2013.arch.zip";
  fs::create_directories(zip.parent_path());
  constructeur.LancerConstruction(zip.string());
  ASSERT_TRUE(fs::exists(zip));
  EXPECT_TRUE(UnzipTestPasse(zip));
  EXPECT_EQ(fs::status(zip).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const auto entrees = EntreesArchive(zip);
  EXPECT_EQ(Noms(entrees),
            (std::vector<std::string>{"Lycee2013.cmp", "Lycee2013.zek", "Lycee2013/UTILISATEURS/00_00000001_04.util",
                                      "Lycee2013/PHOTO/a.jpg", "Lycee2013/PHOTO/eleves/b.jpg", "journal.html",
                                      "BaseUtilisateurs.profils", "ContenuArchive.xml"}));
  EXPECT_EQ(entrees[1].second, LireFichierEssai(base.Base));
  EXPECT_EQ(entrees[6].second, "PROFILS");
  EXPECT_EQ(entrees.back().second,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<InfosArchive>\n"
            "    <Base Emplacement=\"Lycee2013\"/>\n"
            "    <Photos Emplacement=\"Lycee2013\\PHOTO\"/>\n"
            "    <JournalEvenement Emplacement=\"journal.html\"/>\n"
            "    <Profils Emplacement=\"BaseUtilisateurs.profils\"/>\n"
            "</InfosArchive>\n");
  // Disk files only: two base files, one user's file, two photos.
  EXPECT_EQ(constructeur.GetNombreFichiersArchives(), 5);
  // No file left beside the archive.
  EXPECT_EQ(std::distance(fs::directory_iterator(zip.parent_path()), fs::directory_iterator()), 1);
}

// The base file loaded at the current rank of the registered list writes itself first (its changes folded into a
// whole image) and gives its file through its open handle; when the rank holds another base the file is archived as
// it is on the disk, untouched.
TEST(ConstructeurArchive, BaseChargeeEcriteAvantDEtreArchivee) {
  for (const bool dansLaListe : {true, false}) {
    SCOPED_TRACE(dansLaListe);
    DossierTemporaire d;
    TBaseEssai base(d.Chemin());
    const std::string zek = base.Base.string(), copie = (base.Dossier / "Copie.zek").string();
    {
      TBaseCompteurs compteurs;
      compteurs.Un->Valeurs = {1, 2, 3};
      ASSERT_TRUE(SansErreur(compteurs.Creer(zek)));
      ASSERT_TRUE(SansErreur(compteurs.Creer(copie)));
    }
    TBaseCompteurs* chargee = Creer<TBaseCompteurs>().release();
    TRef<TListeNetBases> liste(CreerRef<TListeNetBases>(2, nullptr));
    liste->AjouterNetBaseAuRang(0, TProprio<TNetBase>(chargee), nullptr);
    TEnregistrementsEssai enregistrement(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
    ASSERT_TRUE(SansErreur(chargee->LireFichier(dansLaListe ? zek : copie, GOF_LectureEcritureExclusive)));
    ASSERT_TRUE(liste->BaseDuRangUtilisable(RangBaseCourante()));
    // A change appended to the file, not yet folded in.
    chargee->Ajouter(chargee->Un, 42);
    chargee->SetModifiee(true);
    const std::string avant = LireFichierEssai(dansLaListe ? zek : copie);

    TypeChoixRecuperation choix;
    choix.AvecPhotos = false;
    TConstructeurArchiveBaseComplete constructeur(zek, choix, base.Journal.string(), [] { return std::string(); });
    const fs::path zip = d / "Lycee2013.arch.zip";
    constructeur.LancerConstruction(zip.string());
    EXPECT_TRUE(UnzipTestPasse(zip));
    const auto entrees = EntreesArchive(zip);
    // The loaded base's own file comes first, then the folder's files.
    std::vector<std::string> attendus = dansLaListe ? std::vector<std::string>{"Lycee2013.zek", "Lycee2013.cmp"}
                                                    : std::vector<std::string>{"Lycee2013.cmp", "Lycee2013.zek"};
    for (const char* nom : {"Lycee2013/UTILISATEURS/00_00000001_04.util", "journal.html", "ContenuArchive.xml"})
      attendus.push_back(nom);
    EXPECT_EQ(Noms(entrees), attendus);
    ASSERT_EQ(entrees.size(), 5u);
    const std::string octetsBase = entrees[dansLaListe ? 0 : 1].second;
    // The archived base file is the one on the disk now.
    EXPECT_EQ(octetsBase, LireFichierEssai(zek));
    // Written only when it is the loaded base, the change then in the archived image.
    EXPECT_EQ(LireFichierEssai(dansLaListe ? zek : copie) != avant, dansLaListe);
    EXPECT_EQ(chargee->EstModifiee(), !dansLaListe);
    EcrireFichierEssai(d / "relue.zek", octetsBase);
    TBaseCompteurs relue;
    ASSERT_TRUE(SansErreur(relue.LireFichier((d / "relue.zek").string(), GOF_LectureSeule)));
    EXPECT_EQ(relue.Un->Valeurs, dansLaListe ? (std::vector<int32_t>{1, 2, 3, 42}) : (std::vector<int32_t>{1, 2, 3}));
    // The open file of the loaded base is not counted among the disk files.
    EXPECT_EQ(constructeur.GetNombreFichiersArchives(), dansLaListe ? 2 : 3);
    liste->DechargerToutesLesBases();
  }
}

TEST(ConstructeurArchive, SeulementInternetCategorie) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  TypeChoixRecuperation choix{false, false, false, false, true, false, false};
  TConstructeurArchiveBaseComplete constructeur(base.Base.string(), choix, base.Journal.string(),
                                                [] { return std::string("PROFILS"); });
  const fs::path zip = d / "seul.zip";
  constructeur.LancerConstruction(zip.string());
  EXPECT_TRUE(UnzipTestPasse(zip));
  EXPECT_EQ(Noms(EntreesArchive(zip)),
            (std::vector<std::string>{"Lycee2013.cmp", "Lycee2013.zek", "Lycee2013/UTILISATEURS/00_00000001_04.util",
                                      "ContenuArchive.xml"}));
  EXPECT_EQ(constructeur.GetNombreFichiersArchives(), 3);
}

TEST(ConstructeurArchive, DossierVideEtAbsentsSansElement) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  fs::remove_all(base.Dossier / "Lycee2013" / "PHOTO");
  // No journal, no profiles: those locations stay out.
  TConstructeurArchiveBaseComplete constructeur(base.Base.string(), TypeChoixRecuperation{},
                                                (d / "absent.html").string(), [] { return std::string(); });
  const fs::path zip = d / "a.zip";
  constructeur.LancerConstruction(zip.string());
  EXPECT_EQ(constructeur.GetDescriptif(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<InfosArchive>\n    <Base Emplacement=\"Lycee2013\"/>\n"
            "</InfosArchive>\n");
}

TEST(ConstructeurArchive, ExtensionsIgnorees) {
  TConstructeurArchiveBaseZK constructeur("x.zek");
  std::vector<std::string> extensions;
  constructeur.ExtensionsIgnorees(extensions);
  EXPECT_EQ(extensions.size(), 17u);
  EXPECT_EQ(extensions.back(), ".HDocJointEtablissement");
}

// A location that fails once the archive has entries.
class TEmplacementEnPanne : public TEmplacementAArchiver {
 public:
  std::string GetNomElement() const override { return "Panne"; }
  void Initialiser(TCompresseurAbZipper&) override {}
  void AjouterALArchive(TCompresseurAbZipper&) override { throw Exception("lecture impossible"); }

 protected:
  void ExtraireNoeud(TKvAbUnZipper&, const std::string&, TypeParcoursExtraction) override {}
};

// A failing build raises and leaves the previous archive of that name as it was, and no temporary file.
TEST(ConstructeurArchive, EchecLaisseLAncienneArchive) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  const fs::path zip = d / "Lycee2013.arch.zip";
  EcrireFichierEssai(zip, "ancienne archive");
  {
    TConstructeurArchiveBaseComplete constructeur(base.Base.string(), TypeChoixRecuperation{}, base.Journal.string(),
                                                  [] { return std::string("P"); });
    constructeur.AjouterEmplacement(std::make_unique<TEmplacementEnPanne>());
    EXPECT_THROW(constructeur.LancerConstruction(zip.string()), Exception);
  }
  // A base whose folder is missing.
  TConstructeurArchiveBaseComplete absente((d / "absent" / "Lycee2013.zek").string(), TypeChoixRecuperation{},
                                           base.Journal.string(), [] { return std::string("P"); });
  EXPECT_THROW(absente.LancerConstruction(zip.string()), EExceptionNet);
  // A target folder that does not exist.
  TConstructeurArchiveBaseComplete ailleurs(base.Base.string(), TypeChoixRecuperation{}, base.Journal.string(),
                                            [] { return std::string("P"); });
  EXPECT_THROW(ailleurs.LancerConstruction((d / "absent" / "x.zip").string()), Exception);
  EXPECT_FALSE(fs::exists(d / "absent"));
  EXPECT_EQ(LireFichierEssai(zip), "ancienne archive");
  EXPECT_EQ(std::distance(fs::directory_iterator(d.Chemin()), fs::directory_iterator()), 3);  // bases, journal, zip
  // A stream that refuses writes (a full disk).
  class TFluxPlein : public TStream {
   public:
    int64_t Read(void*, int64_t) override { return 0; }
    int64_t Write(const void*, int64_t) override { throw Exception("disque plein"); }
    int64_t Seek(int64_t, TOrigineFlux) override { return 0; }
    void SetSize(int64_t) override {}
  } plein;
  TConstructeurArchiveBaseComplete plein1(base.Base.string(), TypeChoixRecuperation{}, base.Journal.string(),
                                          [] { return std::string("P"); });
  EXPECT_THROW(plein1.LancerConstruction(plein), Exception);
}

// A child killed while it replaces an archive again and again: the archive of that name is always a whole one.
TEST(ConstructeurArchive, ProcessusTueLaisseUneArchiveEntiere) {
  DossierTemporaire d;
  TBaseEssai base(d.Chemin());
  EcrireFichierEssai(base.Dossier / "Lycee2013" / "PHOTO" / "grande.jpg", std::string(4 << 20, 'g'));
  const fs::path zip = d / "Lycee2013.arch.zip";
  {
    TConstructeurArchiveBaseComplete premier(base.Base.string(), TypeChoixRecuperation{}, base.Journal.string(),
                                             [] { return std::string("P"); });
    premier.LancerConstruction(zip.string());
  }
  for (int essai = 0; essai < 3; ++essai) {
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      for (;;) {
        TConstructeurArchiveBaseComplete constructeur(base.Base.string(), TypeChoixRecuperation{},
                                                      base.Journal.string(), [] { return std::string("P"); });
        constructeur.LancerConstruction(zip.string());
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150 + 70 * essai));
    ::kill(enfant, SIGKILL);
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    EXPECT_TRUE(UnzipTestPasse(zip));
    const auto entrees = EntreesArchive(zip);
    ASSERT_FALSE(entrees.empty());
    EXPECT_EQ(entrees.back().first, "ContenuArchive.xml");
  }
}

}  // namespace
}  // namespace korvo::tests
