// The base-file search in a temporary tree: the patterns typed, breadth-first order and counts, the size texts, the
// size order on sparse files of 1 and 3 GiB, a loop of links that ends, a stop after the folder in progress, and
// the deletion that refuses folders, links and names outside the patterns.
#include "CommunProduits/ArchivagesEtSauvegardes/RechercheFichiersBase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ArchiveEssai.h"
#include "DossierTemporaire.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

TEST(RechercheFichiersBase, MotifsTaillesEtChemins) {
  EXPECT_EQ(MotifsParDefautRecherche(), "*.zek;*.sauv;*.bak;*.arch.zip");
  EXPECT_EQ(DecouperMotifs("*.zek ; Lycee"), (std::vector<std::string>{"*.zek", "Lycee*.*"}));
  EXPECT_EQ(DecouperMotifs("\"Mon Lycee.zek\";a*"), (std::vector<std::string>{"Mon Lycee.zek", "a*"}));
  EXPECT_TRUE(CorrespondAuxMotifs("LYCEE.ZEK", {"*.zek"}));
  EXPECT_TRUE(CorrespondAuxMotifs("Lycee2013.bak", {"Lycee*.*"}));
  EXPECT_FALSE(CorrespondAuxMotifs("Autre.zek", {"Lycee*.*"}));
  EXPECT_EQ(TexteTaille(1023, false), "1023");
  EXPECT_EQ(TexteTaille(1024, false), "2Ko");
  EXPECT_EQ(TexteTaille(1024, true), "2 Ko");
  EXPECT_EQ(NormaliserDossier("/bases//2013/"), "/bases/2013");
  EXPECT_EQ(NormaliserDossier("/"), "/");
  EXPECT_TRUE(CheminBaseOuvrable("/a/Lycee.ARCH.ZIP"));
  EXPECT_TRUE(CheminBaseOuvrable("/a/b.Sauv"));
  EXPECT_FALSE(CheminBaseOuvrable("/a/b.txt"));
  EXPECT_TRUE(ExtensionZipExacte("/a/b.zip"));
  EXPECT_FALSE(ExtensionZipExacte("/a/a.ZIP"));
}

// root/Lycee.zek, root/a/Lycee01.sauv, root/a/b/Lycee.arch.zip, root/c/notes.txt, root/c/x.zek (a folder), a link
// root/a/b/boucle -> root.
class Recherche : public ::testing::Test {
 protected:
  Recherche() {
    EcrireFichierEssai(d / "Lycee.zek", "base");
    EcrireFichierEssai(d / "a" / "Lycee01.sauv", std::string(1024, 's'));
    EcrireFichierEssai(d / "a" / "b" / "Lycee.arch.zip", "zip");
    EcrireFichierEssai(d / "c" / "notes.txt", "texte");
    fs::create_directories(d / "c" / "x.zek");
    fs::create_directory_symlink(d.Chemin(), d / "a" / "b" / "boucle");
  }
  DossierTemporaire d;
};

TEST_F(Recherche, LargeurDAbordSansSuivreLesLiens) {
  TRechercheFichiersBase recherche(d.Chemin().string(), DecouperMotifs(MotifsParDefautRecherche()));
  int etapes = 0;
  while (recherche.Etape()) ASSERT_LT(++etapes, 20);
  std::vector<std::string> trouves;
  for (size_t i = 0; i < recherche.Resultats().Nombre(); ++i) trouves.push_back(recherche.Resultats().Ligne(i).Nom);
  EXPECT_EQ(trouves, (std::vector<std::string>{"Lycee.zek", "Lycee01.sauv", "Lycee.arch.zip"}));
  EXPECT_EQ(recherche.Resultats().Ligne(2).Dossier, NormaliserDossier((d / "a" / "b").string()));
  EXPECT_EQ(recherche.Resultats().Ligne(1).Taille, 1024);
  // The root, a, c, a/b, c/x.zek: each once.
  EXPECT_EQ(recherche.NombreDossiers(), 5);
  EXPECT_EQ(recherche.TexteStatut(), "3 fichier(s) trouvé(s) sur 5 dossiers parcourus.");
}

TEST_F(Recherche, ArretApresLeDossierEnCours) {
  TRechercheFichiersBase recherche(d.Chemin().string(), {"*.zek"});
  ASSERT_TRUE(recherche.Etape());
  recherche.Arreter();
  EXPECT_FALSE(recherche.Etape());
  EXPECT_EQ(recherche.NombreDossiers(), 1);
  EXPECT_EQ(recherche.TexteStatut(), "1 fichier(s) trouvé(s) sur 1 dossiers parcourus (recherche stoppée...)");
}

TEST_F(Recherche, TriParTailleSurFichiersCreux) {
  for (const auto& [nom, gio] : {std::pair{"Trois.zek", 3}, std::pair{"Un.zek", 1}}) {
    std::ofstream(d / "c" / nom).close();
    ASSERT_EQ(::truncate((d / "c" / nom).c_str(), static_cast<off_t>(gio) << 30), 0);
  }
  TRechercheFichiersBase recherche((d / "c").string(), {"*.zek"});
  while (recherche.Etape()) {
  }
  const TXiLigne& lignes = recherche.Resultats();
  ASSERT_EQ(lignes.Nombre(), 2u);
  const std::vector<size_t> ordre = lignes.Ordre(TypeOrdreLigne::Taille);
  EXPECT_EQ(lignes.Ligne(ordre[0]).Nom, "Un.zek");
  EXPECT_EQ(lignes.Ligne(ordre[1]).Nom, "Trois.zek");
  EXPECT_EQ(lignes.Ligne(ordre[1]).Taille, int64_t{3} << 30);
  EXPECT_EQ(TexteTaille(lignes.Ligne(ordre[1]).Taille, true), "3145729 Ko");
  EXPECT_EQ(lignes.Ligne(lignes.Ordre(TypeOrdreLigne::Nom)[0]).Nom, "Trois.zek");
}

TEST_F(Recherche, SuppressionLimiteeAuxFichiersDesMotifs) {
  const std::vector<std::string> motifs = DecouperMotifs(MotifsParDefautRecherche());
  EXPECT_FALSE(SupprimerFichierTrouve((d / "c" / "x.zek").string(), motifs));
  EXPECT_TRUE(fs::is_directory(d / "c" / "x.zek"));
  EXPECT_FALSE(SupprimerFichierTrouve((d / "c" / "notes.txt").string(), motifs));
  EXPECT_TRUE(fs::exists(d / "c" / "notes.txt"));
  fs::create_symlink(d / "Lycee.zek", d / "c" / "lien.zek");
  EXPECT_FALSE(SupprimerFichierTrouve((d / "c" / "lien.zek").string(), motifs));
  EXPECT_TRUE(SupprimerFichierTrouve((d / "a" / "Lycee01.sauv").string(), motifs));
  EXPECT_FALSE(fs::exists(d / "a" / "Lycee01.sauv"));
  EXPECT_TRUE(fs::exists(d / "Lycee.zek"));
}

}  // namespace
}  // namespace korvo::tests
