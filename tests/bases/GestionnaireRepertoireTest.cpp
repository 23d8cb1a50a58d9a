// The directory manager: entries kept in "REPERTOIRES" of the parameters file, relative forms confined to their
// folder, the listing of bases by category.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "bases/GestionnaireRepertoire.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class Repertoires : public ::testing::Test {
 protected:
  TRef<TPersistanceParametresApplicatif> Parametres() {
    return TRef<TPersistanceParametresApplicatif>(korvo::CreerRef<TPersistanceParametresApplicatif>(
        dossier.Chemin().string(), nullptr, TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), "Serveur.xcfg"));
  }
  DossierTemporaire dossier;
};

TEST_F(Repertoires, EntreesEcritesPuisRelues) {
  const std::string bases = (dossier / "Bases").string();
  {
    auto g = korvo::CreerRef<TGestionnaireRepertoire>(Parametres().get());
    g->DefinirRepertoire(CleRepertoireBaseCourante, "CATBASES", false, bases + "/");
    g->DefinirRepertoire(CleRepertoireSauvegarde, "CATSAUVEGARDES", true, "/srv/sauvegardes");
    g->DefinirRepertoire("ANCIENNE", CategorieAnciennesBasesDeTravail, false, "/srv/anciennes");
    EXPECT_EQ(g->GetRepertoire(CleRepertoireBaseCourante), bases);  // trailing separator dropped
    EXPECT_EQ(g->GetRepertoire("INCONNUE"), "");
  }
  // The file holds one REPERTOIRE per entry with its three fields.
  std::unique_ptr<TDocumentXml> doc = TDocumentXml::ChargerFichier((dossier / "Serveur.xcfg").string());
  std::vector<TNoeudXml> entrees = SelectionnerNoeuds(doc->Racine(), "REPERTOIRES/REPERTOIRE");
  ASSERT_EQ(entrees.size(), 3u);
  EXPECT_EQ(LireValeurNoeud(doc->Racine(), "REPERTOIRES/REPERTOIRE[CODE='BASECOURANTE']/CHEMIN/text()"), bases);
  EXPECT_EQ(LireValeurNoeud(doc->Racine(), "REPERTOIRES/REPERTOIRE[CODE='ANCIENNE']/CATEGORIE/text()"),
            "CATANCIENNESBASESDETRAVAIL");
  auto relu = korvo::CreerRef<TGestionnaireRepertoire>(Parametres().get());
  EXPECT_EQ(relu->GetRepertoire(CleRepertoireSauvegarde), "/srv/sauvegardes");
  EXPECT_EQ(relu->PremierRepertoireCategorie(CategorieAnciennesBasesDeTravail), "/srv/anciennes");
  relu->SupprimerRepertoire("ANCIENNE");
  auto encore = korvo::CreerRef<TGestionnaireRepertoire>(Parametres().get());
  EXPECT_EQ(encore->GetRepertoire("ANCIENNE"), "");
  EXPECT_EQ(encore->PremierRepertoireCategorie(CategorieAnciennesBasesDeTravail), "");
}

// A settings file that cannot be written (its folder is a file) refuses the change instead of keeping it in memory
// only.
TEST_F(Repertoires, EnregistrementImpossibleSignale) {
  std::ofstream(dossier / "fichier") << "x";
  auto parametres = korvo::CreerRef<TPersistanceParametresApplicatif>(
      (dossier / "fichier").string(), nullptr, TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), "Serveur.xcfg");
  auto g = korvo::CreerRef<TGestionnaireRepertoire>(parametres.get());
  EXPECT_THROW(g->DefinirRepertoire(CleRepertoireSauvegarde, "CATSAUVEGARDES", false, "/srv/sauvegardes"), Exception);
  EXPECT_NO_THROW(g->DefinirRepertoire(CleRepertoireArchivage, "A", true, "/srv/archives"));
}

TEST_F(Repertoires, FormesRelativesConfineesASonDossier) {
  auto g = korvo::CreerRef<TGestionnaireRepertoire>(nullptr);
  g->DefinirRepertoire(CleRepertoireArchivage, "A", false, "/srv/archives");
  g->DefinirRepertoire(CleRepertoireArchiveSpeciale, "A", false, "/srv/archives/speciales");
  struct Cas {
    const char* absolu;
    const char* relatif;
  };
  for (const Cas& c :
       {Cas{"/srv/archives/2026/a.zip", "%ARCHIVAGE%/2026/a.zip"},
        Cas{"/srv/archives/speciales/b.zip", "%ARCHIVESPECIALE%/b.zip"}, Cas{"/srv/archives", "%ARCHIVAGE%"},
        Cas{"/srv/archivesX/c.zip", "/srv/archivesX/c.zip"}, Cas{"/ailleurs/d.zek", "/ailleurs/d.zek"}}) {
    SCOPED_TRACE(c.absolu);
    EXPECT_EQ(g->CheminAbsoluVersRelatif(c.absolu), c.relatif);
    EXPECT_EQ(g->CheminRelatifVersAbsolu(c.relatif), c.absolu);
  }
  EXPECT_EQ(g->CleDuChemin("/srv/archives/speciales/x"), "ARCHIVESPECIALE");
  EXPECT_EQ(g->CheminRelatifVersAbsolu("%ARCHIVAGE%/../../etc/passwd"), "");
  EXPECT_EQ(g->CheminRelatifVersAbsolu("%ARCHIVAGE%\\2026\\e.zip"), "/srv/archives/2026/e.zip");
  EXPECT_EQ(g->CheminRelatifVersAbsolu("%INCONNUE%/f"), "%INCONNUE%/f");
}

TEST_F(Repertoires, ListeDesBasesDesCategories) {
  fs::create_directories(dossier / "Courantes");
  fs::create_directories(dossier / "Anciennes");
  for (const char* nom : {"Courantes/B.zek", "Courantes/A.ZEK", "Courantes/A.bak", "Anciennes/Vieille.zek"})
    std::ofstream(dossier / nom) << "x";
  auto g = korvo::CreerRef<TGestionnaireRepertoire>(nullptr);
  g->DefinirRepertoire(CleRepertoireBaseCourante, "COURANTES", true, (dossier / "Courantes").string());
  g->DefinirRepertoire("ANCIENNES", CategorieAnciennesBasesDeTravail, true, (dossier / "Anciennes").string());
  std::unique_ptr<TDocumentXml> doc = TDocumentXml::Charger(g->ListeBasesXML({"COURANTES"}));
  std::vector<TNoeudXml> bases = SelectionnerNoeuds(doc->Racine(), "/BASES/BASE");
  ASSERT_EQ(bases.size(), 2u);
  EXPECT_EQ(bases[0].Attribut("NOM").value_or(""), "A.ZEK");
  EXPECT_EQ(bases[1].Attribut("NOM").value_or(""), "B.zek");
  EXPECT_EQ(bases[1].Attribut("CODE").value_or(""), "BASECOURANTE");
  std::unique_ptr<TDocumentXml> toutes =
      TDocumentXml::Charger(g->ListeBasesXML({"COURANTES", CategorieAnciennesBasesDeTravail}));
  EXPECT_EQ(SelectionnerNoeuds(toutes->Racine(), "/BASES/BASE").size(), 3u);
}

// Sub-folders one level down are listed (dated uploads), deeper ones and managed sub-folders are not.
TEST_F(Repertoires, ListeDesBasesDesSousDossiers) {
  for (const char* d : {"Envois/17_12_2026 10_00/Profond", "Envois/Geree"}) fs::create_directories(dossier / d);
  for (const char* nom : {"Envois/A.zek", "Envois/17_12_2026 10_00/B.zek", "Envois/17_12_2026 10_00/B.txt",
                          "Envois/17_12_2026 10_00/Profond/C.zek", "Envois/Geree/D.zek"})
    std::ofstream(dossier / nom) << "x";
  auto g = korvo::CreerRef<TGestionnaireRepertoire>(nullptr);
  g->DefinirRepertoire("ENVOIS", "CATENVOIS", true, (dossier / "Envois").string());
  g->DefinirRepertoire("GEREE", "CATAUTRE", true, (dossier / "Envois" / "Geree").string());
  std::unique_ptr<TDocumentXml> doc = TDocumentXml::Charger(g->ListeBasesXML({"CATENVOIS"}));
  std::vector<std::string> relatifs;
  for (const TNoeudXml& b : SelectionnerNoeuds(doc->Racine(), "/BASES/BASE"))
    relatifs.push_back(b.Attribut("RELATIF").value_or("") + "|" + b.Attribut("NOM").value_or(""));
  EXPECT_EQ(relatifs, (std::vector<std::string>{"17_12_2026 10_00/B.zek|B.zek", "A.zek|A.zek"}));
}

}  // namespace
}  // namespace korvo::tests
