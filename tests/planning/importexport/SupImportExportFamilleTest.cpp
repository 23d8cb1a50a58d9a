#include "planning/importexport/SupImportExportFamille.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_SousFamille.h"

namespace korvo::tests {
namespace {

class ImportExportFamille : public PlanningServi {
 protected:
  TResultatImport Importer(const std::vector<std::vector<std::string>>& ALignes) {
    TImportFamille import;
    return ImporterTexte(import, {"FAMILLES", "genres", "Rub"}, ALignes);
  }
  uint32_t Famille(const std::string& ANom) const { return Xi->XiFamille->ChercherParNom(ANom); }
  static std::string Liste(const std::vector<std::string>& AValeurs) {
    std::string texte;
    for (const std::string& v : AValeurs) texte += (texte.empty() ? "" : ParametresFormatChamps().SeparateurListe) + v;
    return texte;
  }
};

TEST(ListeGenres, NomsSansCasseNiAccents) {
  struct Cas {
    const char* Texte;
    bool Trouve;
    TypeGenreFamilles Genre;
  };
  for (const Cas& c : {Cas{"étudiants", true, GF_Eleves}, Cas{"Etudiants", true, GF_Eleves},
                       Cas{" MAITRES DE STAGE ", true, GF_MaitresDeStage}, Cas{"Salles", true, GF_Salles},
                       Cas{"Vélos", false, GF_Matieres}}) {
    SCOPED_TRACE(c.Texte);
    TypeGenreFamilles genre = GF_Matieres;
    EXPECT_EQ(GenreFamilleDeNom(c.Texte, genre), c.Trouve);
    if (c.Trouve) EXPECT_EQ(genre, c.Genre);
  }
}

// A text with a kind and a word naming none fails with one message, naming that word; out of range the kind is the
// teachers'.
TEST(ListeGenres, MotInconnuUnMessage) {
  TChampImportListeGenre champ("genres", true);
  const std::string sep = ParametresFormatChamps().SeparateurListe;
  try {
    champ.SetFrom("Salles" + sep + " Vélos", TypeFormatImportExport::ieFormatString, false);
    FAIL() << "no error";
  } catch (const EExceptionImportStatut& e) {
    EXPECT_EQ(std::string(e.what()), "La valeur \"Vélos\" ne correspond pas à un utilisateur de famille");
    EXPECT_EQ(e.Solution(), TypeSolutionErreurImportation::SEI_PasDeSolution);
    EXPECT_EQ(e.Valeur(), "Salles" + sep + " Vélos");
  }
  champ.SetFrom("Cours" + sep + "étudiants", TypeFormatImportExport::ieFormatString, false);
  EXPECT_EQ(champ.GetGenreFamille(0), GF_Cours);
  EXPECT_EQ(champ.GetGenreFamille(1), GF_Eleves);
  EXPECT_EQ(champ.GetGenreFamille(2), GF_Professeurs);
}

// A family used by two kinds: one line per sub-family, its kinds both named; a family without sub-family is not
// exported; exported lines imported again change nothing.
TEST_F(ImportExportFamille, DeuxGenresEtAllerRetour) {
  TResultatImport r = Importer(
      {{"Sport", Liste({"Matières", "etudiants"}), "Foot"}, {"Sport", "Cours", "Judo"}, {"Vide", "Salles", ""}});
  ASSERT_EQ(r.Acceptees, 3) << r.Rapport << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
  const uint32_t sport = Famille("Sport");
  ASSERT_NE(sport, 0u);
  const TypeFamille f = *Xi->XiFamille->Contenu(sport);
  EXPECT_EQ(f.Genres, (1u << GF_Matieres) | (1u << GF_Eleves) | (1u << GF_Cours));
  TExportFamille exporte;
  TCibleEssai cible;
  const auto tuples = ExporterTout(exporte, cible);
  std::vector<std::string> rubriques;
  for (const auto& t : tuples) {
    if (t.at("FAMILLES") != "Sport") continue;
    rubriques.push_back(t.at("Rub"));
    EXPECT_NE(t.at("genres").find("Matières"), std::string::npos) << t.at("genres");
    EXPECT_NE(t.at("genres").find("Étudiants"), std::string::npos) << t.at("genres");
    EXPECT_NE(t.at("genres").find("Cours"), std::string::npos) << t.at("genres");
  }
  std::sort(rubriques.begin(), rubriques.end());
  EXPECT_EQ(rubriques, (std::vector<std::string>{"Foot", "Judo"}));
  for (const auto& t : tuples) EXPECT_NE(t.at("FAMILLES"), "Vide");

  const size_t familles = Xi->XiFamille->Numeros().Items().size();
  const size_t sousFamilles = Xi->XiSousFamille->Numeros().Items().size();
  std::vector<std::vector<std::string>> lignes;
  for (const auto& t : tuples) lignes.push_back({t.at("FAMILLES"), t.at("genres"), t.at("Rub")});
  r = Importer(lignes);
  EXPECT_EQ(r.Acceptees, static_cast<int32_t>(lignes.size())) << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
  EXPECT_EQ(r.Rapport.find("famille"), std::string::npos) << r.Rapport;
  EXPECT_EQ(Xi->XiFamille->Numeros().Items().size(), familles);
  EXPECT_EQ(Xi->XiSousFamille->Numeros().Items().size(), sousFamilles);
  EXPECT_EQ(*Xi->XiFamille->Contenu(sport), f);
}

// A word naming no kind refuses the line through the field's error.
TEST_F(ImportExportFamille, GenreInconnuRefuseLaLigne) {
  const TResultatImport r = Importer({{"Transport", Liste({"Salles", "Vélos"}), "Bus"}});
  EXPECT_EQ(r.Acceptees, 0);
  ASSERT_EQ(r.Erreurs.size(), 1u);
  EXPECT_NE(r.Erreurs[0].find("Vélos"), std::string::npos) << r.Erreurs[0];
  EXPECT_EQ(Famille("Transport"), 0u);
}

}  // namespace
}  // namespace korvo::tests
