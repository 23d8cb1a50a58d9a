// The data-server program on base files of older versions, written here through their older layouts: each opens,
// is saved at once in the program's version after its file was backed up, serves, and a room created over the
// network is saved with it; versions the program does not read are refused with their range, the file untouched.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ProgrammeServeurEssai.h"
#include "StockageEssai.h"
#include "planning/schema/TableZK_Matiere.h"

namespace korvo::tests {
namespace {

TypeVersion Version(const std::vector<uint8_t>& numeros) {
  std::vector<uint8_t> v = numeros;
  v.push_back(2);
  return TypeVersion::Create(v, "ZEKORA");
}

// A base file of that version holding two subjects (canaries from 8.0.2 on, as the layouts of that version have).
std::vector<uint8_t> FichierAncien(const std::vector<uint8_t>& numeros) {
  const bool canaris = TypeVersion::ComparerNumeros(numeros, std::vector<uint8_t>{8, 0, 2}) >= 0;
  return FichierFixture(
      Version(numeros), 2,
      {{"MATIERE",
        canaris,
        {EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{7}}, {"Libelle", std::string("Mathématiques")}}),
         EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{9}}, {"Libelle", std::string("Physique")}})}}});
}

std::string Nom(const std::vector<uint8_t>& numeros) {
  std::string nom = "Base";
  for (uint8_t n : numeros) nom += "_" + std::to_string(n);
  return nom;
}

// One version of each range of stored layouts from the oldest the program reads, below its own.
TEST(BasesAnciennesProgramme, ChaqueVersionLueEstServieEtSauvegardeeAvantConversion) {
  TProgrammeServeur p;
  for (const std::vector<uint8_t>& numeros : std::vector<std::vector<uint8_t>>{{8, 0, 0},
                                                                               {8, 0, 4},
                                                                               {8, 0, 5},
                                                                               {8, 0, 6},
                                                                               {8, 5, 0},
                                                                               {9, 0, 0},
                                                                               {10, 0, 0},
                                                                               {10, 0, 1},
                                                                               {10, 0, 2},
                                                                               {11, 0, 0},
                                                                               {11, 0, 2},
                                                                               {11, 0, 4}}) {
    const std::string nom = Nom(numeros);
    SCOPED_TRACE(nom);
    const fs::path base = p.Dossier / (nom + ".zek");
    const std::vector<uint8_t> fixture = FichierAncien(numeros);
    EcrireOctetsFichier(base.string(), fixture);
    ASSERT_TRUE(p.Lancer(base, {"--service-essai"})) << p.Journal();
    {
      TClientEssai client(p, "client-" + nom, "SPR", {"--salle", "Salle " + nom});
      ASSERT_EQ(client.Attendre(), 0) << client.Sortie() << p.Journal();
    }
    ASSERT_EQ(p.Arreter(), 0) << p.Journal();
    const std::string journal = p.Journal();
    EXPECT_NE(journal.find("version " + Version(numeros).EnChaine() + " lue"), std::string::npos) << journal;
    // The file read, backed up whole under its version's name before the first write.
    const fs::path sauvegarde = p.Dossier / (nom + "_V" + nom.substr(4) + ".bak");
    EXPECT_NE(journal.find(sauvegarde.filename().string()), std::string::npos) << journal;
    EXPECT_EQ(OctetsFichier(sauvegarde.string()), fixture);
    // The saved file is of the program's version and holds the fixture's subjects and the room.
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
    TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
    std::ignore = net->LireFichier(base.string(), GOF_LectureSeule);
    ASSERT_TRUE(net->EstChargee());
    EXPECT_EQ(TypeVersion::Create(net->GetVersionLue(), 3).Numeros, (std::vector<uint8_t>{11, 0, 5}));
    std::set<std::string> matieres;
    for (uint32_t n : xi->XiMatiere->Numeros())
      matieres.insert(std::to_string(xi->XiMatiere->Contenu(n)->Ident) + " " + xi->XiMatiere->Contenu(n)->Libelle);
    EXPECT_TRUE(matieres.count("7 Mathématiques") && matieres.count("9 Physique"))
        << ::testing::PrintToString(matieres);
    bool salle = false;
    for (uint32_t n : xi->XiRessource->Numeros()) salle = salle || xi->XiRessource->Contenu(n)->Nom == "Salle " + nom;
    EXPECT_TRUE(salle);
  }
}

// Older than the oldest version read, or newer than the program: refused at start with the range read, no ready
// file, status 1, the file as it was and no backup.
TEST(BasesAnciennesProgramme, VersionsNonLuesRefuseesFichierIntact) {
  TProgrammeServeur p;
  for (const std::vector<uint8_t>& numeros : std::vector<std::vector<uint8_t>>{{7, 5, 0}, {11, 1, 0}}) {
    const std::string nom = Nom(numeros);
    SCOPED_TRACE(nom);
    const fs::path base = p.Dossier / (nom + ".zek");
    const std::vector<uint8_t> fixture = FichierAncien(numeros);
    EcrireOctetsFichier(base.string(), fixture);
    EXPECT_FALSE(p.Lancer(base));
    EXPECT_EQ(p.Statut, 1);
    EXPECT_NE(p.Journal().find("est de la version " + Version(numeros).EnChaine() +
                               " : ce serveur lit les bases des versions 8.0.0 à 11.0.5"),
              std::string::npos)
        << p.Journal();
    EXPECT_EQ(OctetsFichier(base.string()), fixture);
    for (const auto& e : fs::directory_iterator(p.Dossier.Chemin()))
      EXPECT_NE(e.path().extension(), ".bak") << e.path();
  }
}

// The backup cannot be made (a folder holds its name): the start is refused before anything is written, the base file
// as it was.
TEST(BasesAnciennesProgramme, SauvegardeImpossibleRefuseLeDemarrage) {
  TProgrammeServeur p;
  const std::vector<uint8_t> numeros{9, 0, 0};
  const fs::path base = p.Dossier / (Nom(numeros) + ".zek");
  const std::vector<uint8_t> fixture = FichierAncien(numeros);
  EcrireOctetsFichier(base.string(), fixture);
  fs::create_directories(p.Dossier / (Nom(numeros) + "_V_9_0_0.bak"));
  EXPECT_FALSE(p.Lancer(base));
  EXPECT_EQ(p.Statut, 1);
  EXPECT_NE(p.Journal().find("la base " + base.string() + " n'est pas convertie"), std::string::npos) << p.Journal();
  EXPECT_EQ(OctetsFichier(base.string()), fixture);
}

}  // namespace
}  // namespace korvo::tests
