#include "planning/importexport/SupImportExportCursusEtModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

using TTuples = std::vector<std::map<std::string, std::string>>;

class ImportExportCursus : public PlanningServi {
 protected:
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes, bool ASimulation = false) {
    TImportCursusEtModules import;
    return ImporterTexte(import, AChamps, ALignes, ASimulation);
  }
  TTuples Exporter() {
    TExportCursusEtModules exporte;
    TCibleEssai cible;
    return ExporterTout(exporte, cible);
  }
  uint32_t Cursus(const std::string& ANom, const std::string& ACode = {}) {
    return Ligne([&] {
      bool cree = false;
      return TrouverOuCreerCursus(ANom, ACode, cree);
    });
  }
  uint32_t Module(const std::string& ANom) {
    return Ligne([&] {
      bool cree = false;
      return TrouverOuCreerModule(ANom, {}, cree);
    });
  }
  void Lier(uint32_t ACursus, uint32_t AModule) {
    Ligne([&] {
      bool cree = false;
      return TrouverOuCreerLienCursusModule(ACursus, AModule, cree);
    });
  }
  uint32_t Typologie(const std::string& ANom) {
    return Ligne([&] {
      bool cree = false;
      return TrouverOuCreerTypologieCours(ANom, cree);
    });
  }
  uint32_t Matiere(const std::string& ALibelle) {
    return Ligne([&] {
      bool cree = false;
      return TrouverOuCreerMatiereParLibelle(ALibelle, {}, cree);
    });
  }
  uint32_t Apport(uint32_t AMatiere, uint32_t AElement, TypeGenreApport AGenre, uint32_t ALibelle = 0) {
    return Ligne([&] {
      bool cree = false;
      return TrouverOuCreerMatiereCursus(AMatiere, AElement, AGenre, ALibelle, cree);
    });
  }
  void Quotite(uint32_t AApport, uint32_t ATypologie, int32_t AMinutes) {
    Ligne([&] { return ModifierQuotiteMatiereCursus(AApport, ATypologie, AMinutes); });
  }
  int32_t QuotiteDe(uint32_t AApport, uint32_t ATypologie) {
    const uint32_t q = Xi->XiApportCursus->TrouverApportCursus(AApport, ATypologie);
    return q ? Xi->XiApportCursus->Contenu(q)->QuotiteMatiere : -1;
  }
  uint32_t ParLibelle(const std::string& ALibelle) const {
    for (uint32_t n : Xi->XiMatiere->Numeros().Items())
      if (Xi->XiMatiere->Contenu(n)->Libelle == ALibelle) return n;
    return 0;
  }
  static std::string Valeur(const std::map<std::string, std::string>& ATuple, const std::string& AChamp) {
    const auto i = ATuple.find(AChamp);
    return i == ATuple.end() ? std::string() : i->second;
  }
  // "NUMERO CURNOM/MODNOM/subject" per line.
  static std::vector<std::string> Lignes(const TTuples& ATuples) {
    std::vector<std::string> lignes;
    for (const auto& t : ATuples)
      lignes.push_back(Valeur(t, "NUMERO") + " " + Valeur(t, "CURNOM") + "/" + Valeur(t, "MODNOM") + "/" +
                       Valeur(t, "NOM_MAT"));
    return lignes;
  }
};

// A lone curriculum is one line 1.1.1 with its name and code.
TEST_F(ImportExportCursus, CursusSeul) {
  Cursus("BTS SIO", "SIO");
  const TTuples tuples = Exporter();
  ASSERT_EQ(tuples.size(), 1u);
  EXPECT_EQ(Valeur(tuples[0], "NUMERO"), "1.1.1");
  EXPECT_EQ(Valeur(tuples[0], "CURNOM"), "BTS SIO");
  EXPECT_EQ(Valeur(tuples[0], "CURCODE"), "SIO");
  EXPECT_EQ(Valeur(tuples[0], "MODNOM"), "");
  EXPECT_EQ(Valeur(tuples[0], "NOM_MAT"), "");
}

// A module with subjects is written under each curriculum it is linked to and not again; a module without subjects
// once on its own after every curriculum, though linked; a curriculum's own subjects after its modules.
TEST_F(ImportExportCursus, ArbreAplati) {
  const uint32_t a = Cursus("A"), b = Cursus("B");
  const uint32_t plein = Module("M1"), vide = Module("M2");
  Lier(a, plein);
  Lier(b, plein);
  Lier(a, vide);
  Apport(Matiere("Maths"), plein, ApportModule);
  Apport(Matiere("Physique"), plein, ApportModule);
  Apport(Matiere("Sport"), a, ApportCursus);
  const std::vector<std::string> attendu = {"1.1.1 A/M1/Maths", "1.1.2 A/M1/Physique", "1.2.1 A//Sport",
                                            "2.1.1 B/M1/Maths", "2.1.2 B/M1/Physique", "3.1.1 /M2/"};
  std::vector<std::string> lignes = Lignes(Exporter());
  // The memberships follow the subjects' numbers.
  if (ParLibelle("Maths") > ParLibelle("Physique")) {
    std::swap(lignes[0], lignes[1]);
    std::swap(lignes[3], lignes[4]);
  }
  EXPECT_EQ(lignes, attendu);
}

// Quotas go to the typology columns ("TYPE_" and the name without "~"), in minutes; the default typology has no
// column and a quota of the typology "Aucun" is left out.
TEST_F(ImportExportCursus, QuotitesParTypologie) {
  const uint32_t td = Typologie("T~D");
  const uint32_t aucun = Xi->XiTypologieCours->ChercherParNom(TXiTypologieCours::LibelleAucun());
  const uint32_t m = Module("M1");
  const uint32_t maths = Apport(Matiere("Maths"), m, ApportModule);
  Quotite(maths, td, 120);
  if (aucun) Quotite(maths, aucun, 60);
  const TTuples tuples = Exporter();
  ASSERT_EQ(tuples.size(), 1u);
  EXPECT_EQ(Valeur(tuples[0], "NATURE"), "Obligatoire");
  EXPECT_EQ(tuples[0].count("TYPE_TD"), 1u);
  for (const auto& [champ, valeur] : tuples[0]) EXPECT_NE(champ, "TYPE_" + TXiTypologieCours::LibelleAucun());
  // Read back: the column sets the same quota.
  const std::string texte = Valeur(tuples[0], "TYPE_TD");
  Quotite(maths, td, 60);
  const TResultatImport r =
      Importer({"MODNOM", "MATNOM", "NATURE", "TYPE_TD"}, {{"M1", "Maths", "Obligatoire", texte}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(QuotiteDe(maths, td), 120) << texte;
  // An empty column leaves the quota.
  ASSERT_EQ(Importer({"MODNOM", "MATNOM", "TYPE_TD"}, {{"M1", "Maths", ""}}).Acceptees, 1);
  EXPECT_EQ(QuotiteDe(maths, td), 120);
}

// "Obligatoire à choix" (any case) with a module and MATNOM creates a label; the next "Au choix" line puts its
// subject in that group; the same two lines again reuse the label.
TEST_F(ImportExportCursus, LibelleDeChoix) {
  const std::vector<std::string> champs = {"MODNOM", "MATNOM", "NATURE"};
  const std::vector<std::vector<std::string>> lignes = {{"LV", "Langues", "OBLIGATOIRE À CHOIX"},
                                                        {"LV", "Allemand", "Au choix"}};
  TResultatImport r = Importer(champs, lignes);
  ASSERT_EQ(r.Acceptees, 2) << r.Rapport;
  const std::vector<uint32_t> libelles = Xi->XiLibelleMatiereCursus->ChercherParLibelle("Langues");
  ASSERT_EQ(libelles.size(), 1u);
  // No subject is named after the label.
  EXPECT_EQ(ParLibelle("Langues"), 0u);
  const uint32_t module = Xi->XiModule->Numeros().Items().front();
  const uint32_t allemand = ParLibelle("Allemand");
  const uint32_t mc = Xi->XiMatiereCursus->TrouverMatiereCursus(ApportModule, module, allemand);
  ASSERT_NE(mc, 0u);
  EXPECT_EQ(Xi->XiMatiereCursus->Contenu(mc)->NumeroLibelle, libelles.front());
  EXPECT_EQ(Xi->XiMatiereCursus->Contenu(mc)->Nature, NA_AuChoix);
  r = Importer(champs, lignes);
  EXPECT_EQ(r.Acceptees, 2) << r.Rapport;
  EXPECT_EQ(Xi->XiLibelleMatiereCursus->ChercherParLibelle("Langues").size(), 1u);
  // Exported, the label line comes first and reads back as a label.
  const TTuples tuples = Exporter();
  ASSERT_EQ(tuples.size(), 2u);
  EXPECT_EQ(Valeur(tuples[0], "NOM_MAT"), "Langues");
  EXPECT_EQ(Valeur(tuples[0], "NATURE"), kNatureLibelleAuChoix);
  EXPECT_EQ(Valeur(tuples[1], "NUMERO"), "1.1.2");
  EXPECT_EQ(Valeur(tuples[1], "NATURE"), kNatureAuChoix);
}

// CURNOM and MODNOM alone create both and link them, counted as principal creations.
TEST_F(ImportExportCursus, CursusEtModuleLies) {
  const TResultatImport r = Importer({"CURNOM", "CURCODE", "MODNOM", "MODCODE"}, {{"Licence", "L1", "Algèbre", "ALG"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_NE(r.Rapport.find("Un cursus a été ajouté"), std::string::npos) << r.Rapport;
  EXPECT_NE(r.Rapport.find("Un module a été ajouté"), std::string::npos) << r.Rapport;
  ASSERT_EQ(Xi->XiCursus->Numeros().Items().size(), 1u);
  ASSERT_EQ(Xi->XiModule->Numeros().Items().size(), 1u);
  const uint32_t c = Xi->XiCursus->Numeros().Items().front();
  EXPECT_EQ(Xi->XiCursus->Contenu(c)->Code, "L1");
  EXPECT_EQ(Xi->XiRelationCursusModule->ListeModulesDeCursus(c), Xi->XiModule->Numeros().Items());
}

// A subject that can be neither found nor created refuses the line; a simulation changes nothing.
TEST_F(ImportExportCursus, MatiereIntrouvableEtSimulation) {
  ASSERT_EQ(Ligne([&] {
              bool cree = false;
              return TrouverOuCreerMatiere("Histoire", {}, "UID-H", cree);
            }) != 0,
            true);
  const size_t modules = Xi->XiModule->Numeros().Items().size();
  TResultatImport r = Importer({"MODNOM", "MATNOM", "MATID"}, {{"M", "Géographie", "UID-H"}});
  EXPECT_EQ(r.Acceptees, 0);
  EXPECT_EQ(Xi->XiMatiereCursus->Numeros().Items().size(), 0u);
  r = Importer({"CURNOM", "MODNOM", "MATNOM"}, {{"C", "M", "Latin"}}, true);
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(Xi->XiCursus->Numeros().Items().size(), 0u);
  EXPECT_EQ(ParLibelle("Latin"), 0u);
  // The refused line's module was undone with it.
  EXPECT_EQ(Xi->XiModule->Numeros().Items().size(), modules);
}

TEST_F(ImportExportCursus, ListeDesChamps) {
  Typologie("Cours~Magistral");
  const TListeViewImportExportChamps liste = TExportCursusEtModules::ConstruireListeViewChamps();
  std::vector<std::string> noms;
  for (const auto& ligne : liste) noms.push_back(ligne.NomRef);
  ASSERT_FALSE(noms.empty());
  EXPECT_EQ(noms.front(), "NUMERO");
  EXPECT_EQ(noms.back(), "TYPE_CoursMagistral");
  EXPECT_EQ(std::count(noms.begin(), noms.end(), "NATURE"), 1);
}

}  // namespace
}  // namespace korvo::tests
