// The data-entry service of the served base in the data-server program, called by clientessai: as the web front end
// (a logged HTTP server process) it gets the reports of an entry without handler and of a header error; as a planning
// client it is refused, and its next call runs under its own user's rights.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgrammeServeurEssai.h"
#include "http/clientweb/JSONUtilitaire.h"

namespace korvo::tests {
namespace {

// The first teacher's identifier in the generated planning.
uint32_t IdentPremierProfesseur(const fs::path& base) {
  uint32_t ident = 0;
  EXPECT_TRUE(LireBaseDuFichier(base, false, [&](TBaseXiZK& xi) {
    const std::vector<uint32_t> profs = xi.XiRessource->ChercherParGenre(Professeur);
    if (!profs.empty()) ident = xi.XiRessource->IdentDeNumero(profs.front());
  }));
  return ident;
}

// A request file of the kind, from the teachers' space, by the teacher.
fs::path Requete(const TProgrammeServeur& p, const std::string& nom, int saisie, uint32_t prof) {
  const std::string entete = R"({"_Signature_":{},"InfosSaisie":{"Saisie":)" + std::to_string(saisie) +
                             R"(,"Espace":0,"Utilisateur":{"G":0,"N":")" + std::to_string(prof) + R"("}}})";
  std::string echappe;
  for (char c : entete) echappe += c == '"' ? std::string("&quot;") : std::string(1, c);
  const fs::path chemin = p.Dossier.Chemin() / (nom + ".xml");
  std::ofstream(chemin) << "<Saisies><D T=\"22\">" << echappe << "</D></Saisies>";
  return chemin;
}

std::string LigneSaisie(const std::string& sortie) {
  const size_t i = sortie.find("SAISIE ");
  return i == std::string::npos ? "absent" : sortie.substr(i, sortie.find('\n', i) - i);
}

TEST(SaisieProgramme, FrontalWebEtClientPlanning) {
  TProgrammeServeur p("Lycée", 200);
  const uint32_t prof = IdentPremierProfesseur(p.Base());
  ASSERT_NE(prof, 0u);
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  const struct {
    const char* Nom;
    int Saisie;
    std::string Ligne;
  } cas[] = {
      {"genre9", 9,
       R"(SAISIE ok {"Reponse":{},"Erreur_Saisie":true,"Erreur_Critique":{"G":1,"L":"Type de saisie non connue !"}})"},
      {"genre14", 14,
       R"(SAISIE ok {"Reponse":{},"Erreur_Saisie":true,"Erreur_Critique":{"G":1,"L":"Type de saisie non renseigné !"}})"},
  };
  for (const auto& c : cas) {
    TClientEssai client(p, c.Nom, "modif",
                        {"--genre-process", "http", "--saisie", Requete(p, c.Nom, c.Saisie, prof).string()});
    EXPECT_EQ(client.Attendre(), 0) << client.Sortie() << client.Erreurs();
    EXPECT_EQ(LigneSaisie(client.Sortie()), c.Ligne) << client.Sortie();
  }
  // A planning client: refused before the text is read; its next call is made with its own rights.
  TClientEssai planning(p, "planning", "modif",
                        {"--saisie", Requete(p, "planning", 9, prof).string(), "--appel", "bareme=21"});
  EXPECT_EQ(planning.Attendre(), 1) << planning.Sortie() << planning.Erreurs();
  EXPECT_EQ(LigneSaisie(planning.Sortie()).rfind("SAISIE refus classe=TResultatBaseDroitsInsuffisants", 0), 0u)
      << planning.Sortie();
  EXPECT_NE(planning.Sortie().find("APPEL bareme=21 ok"), std::string::npos) << planning.Sortie();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_NE(p.Journal().find("Appel distant refusé"), std::string::npos) << p.Journal();
}

}  // namespace
}  // namespace korvo::tests
