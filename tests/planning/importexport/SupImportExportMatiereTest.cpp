#include "planning/importexport/SupImportExportMatiere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "PlanningImportExportEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Matiere.h"

namespace korvo::tests {
namespace {

class ImportExportMatiere : public PlanningServi {
 protected:
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes, bool ASimulation = false) {
    TImportMatiere import;
    return ImporterTexte(import, AChamps, ALignes, ASimulation);
  }
  std::vector<std::map<std::string, std::string>> Exporter(TCibleEssai& ACible) {
    TExportMatiere exporte;
    return ExporterTout(exporte, ACible);
  }
  void ActiverCFA() {
    Ligne([&] {
      Xi->ParametresConfiguration->SetCFAActive(true);
      return 0;
    });
  }
  const TypeMatiere& Matiere(uint32_t ANumero) const { return *Xi->XiMatiere->Contenu(ANumero); }
  uint32_t ParLibelle(const std::string& ALibelle) const {
    for (uint32_t n : Xi->XiMatiere->Numeros().Items())
      if (Xi->XiMatiere->Contenu(n)->Libelle == ALibelle) return n;
    return 0;
  }
  // The NUMERO texts of that subject's lines, by its place in the export.
  static std::vector<std::string> Numeros(const std::vector<std::map<std::string, std::string>>& ATuples,
                                          const std::string& ALibelle) {
    std::vector<std::string> numeros;
    std::string numero;
    for (const auto& t : ATuples) {
      const auto libelle = t.find("NOM_MAT");
      if (libelle != t.end() && !libelle->second.empty()) numero = libelle->second == ALibelle ? "x" : "";
      if (!numero.empty()) numeros.push_back(t.at("NUMERO"));
    }
    return numeros;
  }
};

// One value per line: one line per family numbered n.001, n.002, ..., one line without family.
TEST_F(ImportExportMatiere, UneLigneParFamille) {
  const TResultatImport r = Importer(
      {"LIBELLE", "FAMILLES"},
      {{"Maths", "<Niveau>Seconde"}, {"Maths", "<Filiere>Generale"}, {"Maths", "<Cycle>Lycee"}, {"Anglais", ""}});
  ASSERT_EQ(r.Acceptees, 4) << r.Rapport;
  TExportMatiere exporte;
  TCibleEssai cible;
  cible.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  const auto tuples = ExporterTout(exporte, cible);
  const auto& liste = exporte.ListeMatiere();
  const auto rang = [&](uint32_t AMatiere) {
    return std::to_string(std::find(liste.begin(), liste.end(), AMatiere) - liste.begin() + 1);
  };
  const std::string maths = rang(ParLibelle("Maths"));
  const std::string anglais = rang(ParLibelle("Anglais"));
  std::vector<std::string> lignesMaths, lignesAnglais;
  for (const auto& t : tuples) {
    const std::string& numero = t.at("NUMERO");
    ASSERT_EQ(numero.size() - numero.find('.'), 4u) << numero;
    const std::string tete = numero.substr(0, numero.find('.'));
    if (tete == maths) lignesMaths.push_back(numero);
    if (tete == anglais) lignesAnglais.push_back(numero);
  }
  EXPECT_EQ(lignesMaths, (std::vector<std::string>{maths + ".001", maths + ".002", maths + ".003"}));
  EXPECT_EQ(lignesAnglais, (std::vector<std::string>{anglais + ".001"}));
  EXPECT_EQ(tuples.size(), liste.size() + 2);
  // Another list format: one line per subject.
  TCibleEssai uneLigne;
  EXPECT_EQ(Exporter(uneLigne).size(), liste.size());
}

// The coefficient in hundredths, exported in CFA mode only; above 100 the field refuses the line.
TEST_F(ImportExportMatiere, CoefficientEnCentiemes) {
  TCibleEssai sansCFA;
  for (const auto& t : Exporter(sansCFA)) EXPECT_EQ(t.count("COEFF"), 0u);
  ActiverCFA();
  ASSERT_EQ(Importer({"LIBELLE", "COEFF"}, {{"Physique", "12.5"}}).Acceptees, 1);
  const uint32_t physique = ParLibelle("Physique");
  ASSERT_NE(physique, 0u);
  EXPECT_EQ(Matiere(physique).CoeffCCCA, 1250u);
  TCibleEssai cible;
  bool vu = false;
  for (const auto& t : Exporter(cible))
    if (t.count("NOM_MAT") && t.at("NOM_MAT") == "Physique") {
      vu = true;
      // Written with the run's decimal separator.
      std::string texte = t.at("COEFF");
      std::replace(texte.begin(), texte.end(), ',', '.');
      EXPECT_DOUBLE_EQ(std::strtod(texte.c_str(), nullptr), 12.5) << t.at("COEFF");
    }
  EXPECT_TRUE(vu);
  EXPECT_EQ(Importer({"LIBELLE", "COEFF"}, {{"Physique", "100.5"}}).Acceptees, 0);
  EXPECT_EQ(Matiere(physique).CoeffCCCA, 1250u);
}

// Found by label and code or by identifier, created otherwise; an unchanged line counts nothing, a changed one a
// modification; an identifier that differs in label refuses the line with 150.
TEST_F(ImportExportMatiere, TrouveeCreeeOuModifiee) {
  const std::vector<std::string> champs = {"ID_EXT", "LIBELLE", "CODE", "LIBLONG", "MHJ"};
  TResultatImport r = Importer(champs, {{"UID-CHIM", "Chimie", "CH", "Chimie générale", ""}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_NE(r.Rapport.find("Une matière a été ajoutée"), std::string::npos) << r.Rapport;
  const uint32_t chimie = ParLibelle("Chimie");
  ASSERT_NE(chimie, 0u);
  EXPECT_EQ(Matiere(chimie).Identifiant, "UID-CHIM");
  EXPECT_EQ(Matiere(chimie).CodeMatiere, "CH");
  EXPECT_EQ(Matiere(chimie).NomComplet, "Chimie générale");
  const size_t nombre = Xi->XiMatiere->Numeros().Items().size();

  r = Importer(champs, {{"UID-CHIM", "Chimie", "CH", "Chimie générale", ""}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport.find("matière"), std::string::npos) << r.Rapport;

  r = Importer(champs, {{"UID-CHIM", "", "", "Chimie organique", "1.00"}});
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_NE(r.Rapport.find("Une modification a été apportée sur une matière"), std::string::npos) << r.Rapport;
  EXPECT_EQ(Matiere(chimie).NomComplet, "Chimie organique");
  EXPECT_GT(Matiere(chimie).MaxHeuresJour, 0);

  r = Importer(champs, {{"UID-CHIM", "Biologie", "", "", ""}});
  EXPECT_EQ(r.Acceptees, 0);
  ASSERT_FALSE(r.Codes.empty());
  EXPECT_EQ(r.Codes.front(), CVIE_MatiereIntrouvable);
  EXPECT_EQ(Xi->XiMatiere->Numeros().Items().size(), nombre);
}

// An earlier failed change is not hidden by a later success: a new identifier held by another subject, then a new
// long label, refuse the line with 151 and change nothing.
TEST_F(ImportExportMatiere, ModificationEchoueeRefuseLaLigne) {
  ASSERT_EQ(Importer({"ID_EXT", "LIBELLE"}, {{"UID-A", "Histoire"}, {"UID-B", "Geographie"}}).Acceptees, 2);
  const uint32_t histoire = ParLibelle("Histoire");
  const TResultatImport r =
      Importer({"ID_EXT", "NOUVEL_ID", "LIBLONG"}, {{"UID-A", "UID-B", "Histoire contemporaine"}});
  EXPECT_EQ(r.Acceptees, 0);
  ASSERT_FALSE(r.Codes.empty());
  EXPECT_EQ(r.Codes.front(), CVIE_MatiereNonModifiee);
  EXPECT_EQ(Matiere(histoire).Identifiant, "UID-A");
  EXPECT_EQ(Matiere(histoire).NomComplet, "");
}

TEST_F(ImportExportMatiere, SimulationNeChangeRien) {
  const size_t nombre = Xi->XiMatiere->Numeros().Items().size();
  EXPECT_EQ(Importer({"LIBELLE"}, {{"Latin"}}, true).Acceptees, 1);
  EXPECT_EQ(Xi->XiMatiere->Numeros().Items().size(), nombre);
}

// An export imported again into the same base changes nothing.
TEST_F(ImportExportMatiere, AllerRetourSansModification) {
  ActiverCFA();
  ASSERT_EQ(Importer({"ID_EXT", "LIBELLE", "CODE", "LIBLONG", "MHH", "COEFF", "FAMILLES"},
                     {{"UID-1", "Philosophie", "PHI", "Philosophie", "2.00", "3.25", "<Niveau>Terminale"},
                      {"", "Musique", "", "", "", "0", ""}})
                .Acceptees,
            2);
  TCibleEssai cible;
  const auto tuples = Exporter(cible);
  const std::vector<std::string> colonnes = {"ID_EXT", "LIBELLE", "CODE", "LIBLONG", "MHJ", "MHH", "COEFF", "FAMILLES"};
  const std::vector<std::string> sources = {"UID_MAT", "NOM_MAT", "Code_MAT", "LIBLONG",
                                            "MHJ",     "MHH",     "COEFF",    "FAMILLES"};
  std::vector<std::vector<std::string>> lignes;
  for (const auto& t : tuples) {
    std::vector<std::string> ligne;
    for (const std::string& s : sources) ligne.push_back(t.count(s) ? t.at(s) : std::string());
    lignes.push_back(ligne);
  }
  std::vector<TypeMatiere> avant;
  for (uint32_t n : Xi->XiMatiere->Numeros().Items()) avant.push_back(Matiere(n));
  const TResultatImport r = Importer(colonnes, lignes);
  EXPECT_EQ(r.Acceptees, static_cast<int32_t>(lignes.size())) << r.Rapport;
  EXPECT_EQ(r.Rapport.find("matière"), std::string::npos) << r.Rapport;
  std::vector<TypeMatiere> apres;
  for (uint32_t n : Xi->XiMatiere->Numeros().Items()) apres.push_back(Matiere(n));
  ASSERT_EQ(apres.size(), avant.size());
  for (size_t i = 0; i < avant.size(); ++i) {
    EXPECT_EQ(apres[i].Libelle, avant[i].Libelle);
    EXPECT_EQ(apres[i].CodeMatiere, avant[i].CodeMatiere);
    EXPECT_EQ(apres[i].Identifiant, avant[i].Identifiant);
    EXPECT_EQ(apres[i].NomComplet, avant[i].NomComplet);
    EXPECT_EQ(apres[i].CoeffCCCA, avant[i].CoeffCCCA);
    EXPECT_EQ(apres[i].MaxHeuresJour, avant[i].MaxHeuresJour);
    EXPECT_EQ(apres[i].MaxHeuresHebdo, avant[i].MaxHeuresHebdo);
  }
}

TEST(ExportMatiereVue, RacineDesMatieresReecrite) {
  const TListeViewImportExportChamps liste = TExportMatiere::ConstruireListeViewChamps();
  std::vector<std::string> noms;
  for (const auto& ligne : liste) noms.push_back(ligne.NomRef);
  EXPECT_EQ(noms.front(), "NUMERO");
  EXPECT_EQ(noms.back(), "COEFF");
  EXPECT_EQ(std::count(noms.begin(), noms.end(), "MATIERE"), 1);
}

}  // namespace
}  // namespace korvo::tests
