// The security control panel's content without a window: the information text as the server writes it read into
// the two tables, the four sort orders, the "IP" cells sorted by address (a bold row then two italic indented rows),
// the rows of a scrolled list, an empty text, malformed entries skipped with one journal line, the entry bound,
// and the reminders by level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InfosSurveillanceEssai.h"
#include "ServeurGraphique/Ecrans/ReglesPanneauSecurite.h"

namespace korvo {
namespace {

constexpr auto Poste = &essai::PosteSurveille;
constexpr auto Infos = &essai::InfosSurveillance;

class PanneauSecurite : public ::testing::Test {
 protected:
  std::vector<std::string> Colonne(int32_t mode) {
    std::vector<std::string> lignes;
    for (int32_t l = 0; l < static_cast<int32_t>(postes.Nombre()); ++l) {
      const auto* e = postes.Contenu(postes.NumeroDeLigne(mode, l));
      const TCelluleIPPosteConnecte c = CelluleIP(postes, mode, *e);
      lignes.push_back(std::string(c.Gras ? "G:" : c.Italique ? "I:" : "N:") + c.Texte);
    }
    return lignes;
  }
  TXiPointeurAffichageDateHeureSaturation saturations;
  TXiPointeurAffichageIPPosteConnecte postes;
};

TEST_F(PanneauSecurite, TriParAdresseGrasPuisItaliques) {
  const std::string texte = Infos(Poste("No Black-Liste", "10.0.0.7", "PC-B", "20/12/2026 08:02:00", 0) +
                                      Poste("No Black-Liste", "10.0.0.7", "", "20/12/2026 08:01:00", 0) +
                                      Poste("En Black-Liste", "9.1.1.1", "", "20/12/2026 08:05:00", 3) +
                                      Poste("No Black-Liste", "10.0.0.7", "PC-A", "20/12/2026 08:03:00", 0) +
                                      Poste("No Black-Liste", "10.0.0.20", "SEUL", "20/12/2026 08:00:00", 1),
                                  "20/12/2026 07:59:00;20/12/2026 07:58:00;");
  EXPECT_EQ(LireInfosSurveillance(texte, saturations, postes), "");
  ASSERT_EQ(postes.Nombre(), 5u);
  EXPECT_EQ(Colonne(TriIP), (std::vector<std::string>{"G:9.1.1.1", "G:10.0.0.7", "I:   PC-A (10.0.0.7)",
                                                      "I:   PC-B (10.0.0.7)", "N:10.0.0.20 - SEUL"}));
  EXPECT_EQ(Colonne(TriHeure), (std::vector<std::string>{"N:10.0.0.20 - SEUL", "N:10.0.0.7", "N:10.0.0.7 - PC-B",
                                                         "N:10.0.0.7 - PC-A", "N:9.1.1.1"}));
  EXPECT_EQ(Colonne(TriEtat).front(), "N:9.1.1.1");
  EXPECT_EQ(Colonne(TriNbSuspensions)[1], "N:10.0.0.20 - SEUL");
  // A suspended address with 3 suspensions.
  const auto* suspendu = postes.Contenu(postes.NumeroDeLigne(TriEtat, 0));
  EXPECT_TRUE(suspendu->EnBlackListe);
  EXPECT_EQ(suspendu->NombreSuspension, 3u);
  // A scrolled list reads the rows from its top row in the same order.
  EXPECT_EQ(postes.NumeroDeLigne(TriIP, 3), postes.IndexDuMode(TriIP)->NumeroDeRang(4));
  EXPECT_EQ(postes.NumeroDeLigne(TriIP, 5), 0u);
  // Saturations in date-time order.
  ASSERT_EQ(saturations.Nombre(), 2u);
  EXPECT_LT(saturations.Contenu(saturations.IndexDateHeure->NumeroDeRang(1))->DateHeureSaturation,
            saturations.Contenu(saturations.IndexDateHeure->NumeroDeRang(2))->DateHeureSaturation);
}

TEST_F(PanneauSecurite, TextesVidesEtMalformes) {
  const struct {
    const char* nom;
    std::string texte;
    uint32_t postes, saturations;
    bool journal;
  } cas[] = {
      {"vide", "", 0, 0, false},
      {"listes vides", Infos("", ""), 0, 0, false},
      {"nom inconnu sauté", "Autre?x;y;?" + Infos(Poste("No", "1.2.3.4", "", "20/12/2026", 0), ""), 1, 0, false},
      {"heure illisible",
       Infos(Poste("No", "1.2.3.4", "", "hier", 0) + Poste("No", "1.2.3.5", "", "20/12/2026", 0),
             "xx;20/12/2026 07:00:00;"),
       1, 1, true},
      {"entrée incomplète", Infos(Poste("No", "1.2.3.4", "", "20/12/2026", 0) + "No;1.2.3.5;", ""), 1, 0, true},
      {"nombre négatif", Infos(Poste("No", "1.2.3.4", "", "20/12/2026", -2), ""), 0, 0, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string journal = LireInfosSurveillance(c.texte, saturations, postes);
    EXPECT_EQ(postes.Nombre(), c.postes);
    EXPECT_EQ(saturations.Nombre(), c.saturations);
    EXPECT_EQ(!journal.empty(), c.journal) << journal;
  }
}

TEST_F(PanneauSecurite, AdresseIllisibleEtBorne) {
  std::string liste;
  for (int i = 0; i < 5; ++i) liste += Poste("No", "pas.une.adresse", "", "20/12/2026", 0);
  const std::string journal = LireInfosSurveillance(Infos(liste, ""), saturations, postes, 3);
  EXPECT_EQ(postes.Nombre(), 3u);
  EXPECT_NE(journal.find("3"), std::string::npos) << journal;
  EXPECT_EQ(journal.find('\n'), std::string::npos);
  EXPECT_EQ(TexteAdresse(*postes.Contenu(postes.NumeroDeLigne(TriIP, 0))), "0.0.0.0");
}

TEST(ReglesPanneauSecurite, ModesEtRappels) {
  EXPECT_EQ(ModeTriDeColonne("ColPosteconnecteHeure"), TriHeure);
  EXPECT_EQ(ModeTriDeColonne("ColPosteconnecteIP"), TriIP);
  EXPECT_EQ(ModeTriDeColonne("ColPosteconnecteEtat"), TriEtat);
  EXPECT_EQ(ModeTriDeColonne("ColPosteconnecteNbSusp"), TriNbSuspensions);
  EXPECT_EQ(ModeTriDeColonne(""), 0);
  const struct {
    int32_t niveau;
    const char* rappel;
    const char* titre;
  } cas[] = {
      {1, "Rappel du niveau de sécurité : Désactivé", "Dernières connexions (60 dernières minutes)"},
      {2, "Rappel du niveau de sécurité : Faible (seuil de 200 connexions/seconde)",
       "Dernières connexions (30 dernières minutes)"},
      {3, "Rappel du niveau de sécurité : Moyen (seuil de 100 connexions/seconde)",
       "Dernières connexions (30 dernières minutes)"},
      {4, "Rappel du niveau de sécurité : Elevé (seuil de 50 connexions/seconde)",
       "Dernières connexions (10 dernières minutes)"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(RappelNiveauSecurite(c.niveau).Rappel, c.rappel);
    EXPECT_EQ(RappelNiveauSecurite(c.niveau).Titre, c.titre);
  }
}

}  // namespace
}  // namespace korvo
