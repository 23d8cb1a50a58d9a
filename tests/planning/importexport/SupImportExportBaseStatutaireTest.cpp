#include "planning/importexport/SupImportExportBaseStatutaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_StatutProfesseur.h"

namespace korvo::tests {
namespace {

TypeStatutProfesseur Statut(const std::string& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, int32_t AT2Forfait) {
  TypeStatutProfesseur s;
  s.Nom = ANom;
  s.Quotite = AQuotite;
  s.T1 = AT1;
  s.T3 = AT3;
  s.T2Forfait = AT2Forfait;
  s.MaxT1ParSemaine = 1200;
  s.MaxT1ParCycle = 2400;
  return s;
}

class BaseStatutaire : public PlanningServi {
 protected:
  BaseStatutaire() {
    Ligne([&] {
      TypeStatutProfesseur a = Statut("Statut A", 1080, 900, 60, 0);
      a.Defaut = Xi->XiStatutProfesseur->NumeroParDefaut() == 0;
      StatutA = Xi->XiStatutProfesseur->CreerArticle(a);
      SansT1 = Xi->XiStatutProfesseur->CreerArticle(Statut("Sans T1", 1000, 0, 0, 0));
      Dupont = Enseignant("Dupont", "Marie", StatutA);
      Martin = Enseignant("Martin", "Paul", SansT1);
      return 0;
    });
  }
  uint32_t Enseignant(const std::string& ANom, const std::string& APrenom, uint32_t AStatut) {
    const uint32_t n = P->Ressource(korvo::Professeur, ANom);
    TypeRessource r = *Xi->XiRessource->Contenu(n);
    r.Prenom = APrenom;
    r.NumeroStatut = AStatut;
    r.QuotiteService = 1080;
    r.QuotiteT1 = 900;
    r.QuotiteT2 = 120;
    r.QuotiteT3 = 60;
    r.NombreMoisDeTravail = 10;
    Xi->XiRessource->ModifierArticle(n, r);
    return n;
  }
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes, bool ASimulation = false) {
    TImportBaseStatutaire import;
    return ImporterTexte(import, AChamps, ALignes, ASimulation);
  }
  std::vector<std::map<std::string, std::string>> Exporter() {
    TExportBaseStatutaire exporte;
    exporte.SetSurExportAutomatique(true);
    TCibleEssai cible;
    return ExporterTout(exporte, cible);
  }
  const TypeRessource& Prof(uint32_t ANumero) const { return *Xi->XiRessource->Contenu(ANumero); }
  static std::string Point(std::string ATexte) {
    std::replace(ATexte.begin(), ATexte.end(), ',', '.');
    return ATexte;
  }
  uint32_t StatutA = 0, SansT1 = 0, Dupont = 0, Martin = 0;
};

// The coefficient is (Quotite - T1 - T3 - T2Forfait) / T1, 0 without T1; exported times 100.
TEST_F(BaseStatutaire, CoefficientDuStatut) {
  EXPECT_NEAR(CoefficientStatut(StatutA), 120.0 / 900.0, 1e-12);
  EXPECT_EQ(CoefficientStatut(SansT1), 0.0);
  EXPECT_EQ(CoefficientStatut(0), 0.0);
  const auto tuples = Exporter();
  std::map<std::string, std::map<std::string, std::string>> parNom;
  for (const auto& t : tuples) parNom[t.at("NOM_ENS")] = t;
  ASSERT_EQ(parNom.count("Dupont"), 1u);
  EXPECT_EQ(Point(parNom["Dupont"].at("COEFF")), "13.33");
  EXPECT_EQ(parNom["Dupont"].at("STATUT"), "Statut A");
  EXPECT_EQ(parNom["Dupont"].at("NBMOIS"), "10");
  EXPECT_EQ(parNom["Dupont"].at("MODE"), "AvecT3Min");
  EXPECT_EQ(Point(parNom["Martin"].at("COEFF")), "0.00");
}

// The refusals: an unchanged line (200) and an unknown teacher (201, nobody created); a simulation accepts both.
TEST_F(BaseStatutaire, LignesRefusees) {
  const std::vector<std::string> champs = {"NOM", "PRENOM", "STATUT", "NBMOIS"};
  const size_t professeurs = Xi->XiRessource->ChercherParGenre(korvo::Professeur).size();
  struct Cas {
    std::vector<std::string> Ligne;
    TypeCodeValidationImportExport Code;
  };
  for (const Cas& c : {Cas{{"Dupont", "Marie", "Statut A", "10"}, CVIE_BaseStatutaireNonModifiee},
                       Cas{{"Dupont", "Mario", "Statut A", "9"}, CVIE_ProfesseurIntrouvable},
                       Cas{{"Durand", "", "", "9"}, CVIE_ProfesseurIntrouvable}}) {
    const TResultatImport r = Importer(champs, {c.Ligne});
    EXPECT_EQ(r.Acceptees, 0) << c.Ligne[0];
    ASSERT_FALSE(r.Codes.empty()) << c.Ligne[1];
    EXPECT_EQ(r.Codes.front(), c.Code) << c.Ligne[1];
    EXPECT_EQ(Importer(champs, {c.Ligne}, true).Acceptees, 1);
  }
  EXPECT_EQ(Xi->XiRessource->ChercherParGenre(korvo::Professeur).size(), professeurs);
  EXPECT_EQ(Prof(Dupont).NombreMoisDeTravail, 10);
}

// A statute named in another letter case is found; its values become the fallbacks.
TEST_F(BaseStatutaire, StatutSansCasse) {
  const TResultatImport r = Importer({"NOM", "PRENOM", "STATUT"}, {{"Martin", "Paul", "statut a"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport;
  EXPECT_EQ(Prof(Martin).NumeroStatut, StatutA);
  EXPECT_EQ(Prof(Martin).QuotiteT1MaxHebdo, 1200);
  EXPECT_NE(r.Rapport.find("enseignant"), std::string::npos) << r.Rapport;
}

// Only T1 given: T2 from the teacher's own statute, T3 the remainder of the default statute's total, the other
// fallbacks from the default statute.
TEST_F(BaseStatutaire, SeulT1) {
  const uint32_t defaut = Xi->XiStatutProfesseur->NumeroParDefaut();
  ASSERT_NE(defaut, 0u);
  const TypeStatutProfesseur d = *Xi->XiStatutProfesseur->Contenu(defaut);
  ASSERT_EQ(Importer({"NOM", "PRENOM", "T1"}, {{"Dupont", "Marie", "12:00"}}).Acceptees, 1);
  const TypeRessource& r = Prof(Dupont);
  EXPECT_EQ(r.QuotiteT1, 720);
  EXPECT_EQ(r.NumeroStatut, StatutA);
  EXPECT_EQ(r.QuotiteT2, Xi->XiStatutProfesseur->CalculerT2(StatutA, 720));
  EXPECT_EQ(r.QuotiteT2, 96);
  EXPECT_EQ(r.QuotiteService, d.Quotite);
  EXPECT_EQ(r.QuotiteT3, d.Quotite - 720 - 96);
  EXPECT_EQ(r.QuotiteT1MaxHebdo, d.MaxT1ParSemaine);
}

// Exported then imported, every line is unchanged (200) and nothing changes, also for the real overtime mode,
// whose exported text reads back as itself (the text "T3 réel" is read too).
TEST_F(BaseStatutaire, AllerRetourSansModification) {
  Ligne([&] {
    TypeRessource r = Prof(Martin);
    r.ModeCalculHS = CalculReel;
    r.QuotiteMensuelle = 95;
    Xi->XiRessource->ModifierArticle(Martin, r);
    return 0;
  });
  const auto tuples = Exporter();
  ASSERT_GE(tuples.size(), 2u);
  const std::vector<std::string> champs = {"NOM",       "PRENOM", "CIVILITE", "APPORT",  "NBMOIS",
                                           "APPORTMOI", "MODE",   "STATUT",   "T1HEBDO", "T1CYCLE"};
  const std::vector<std::string> colonnes = {"NOM_ENS",   "PRENOM_ENS", "Civ_ENS", "APPORT",  "NBMOIS",
                                             "APPORTMOI", "MODE",       "STATUT",  "T1HEBDO", "T1CYCLE"};
  std::vector<std::vector<std::string>> lignes;
  for (const auto& t : tuples) {
    std::vector<std::string> ligne;
    for (const std::string& c : colonnes) ligne.push_back(t.count(c) ? t.at(c) : std::string());
    lignes.push_back(ligne);
  }
  std::vector<TypeRessource> avant;
  for (uint32_t n : Xi->XiRessource->ChercherParGenre(korvo::Professeur)) avant.push_back(Prof(n));
  const TResultatImport r = Importer(champs, lignes);
  EXPECT_EQ(r.Acceptees, 0) << r.Rapport;
  EXPECT_EQ(std::count(r.Codes.begin(), r.Codes.end(), CVIE_BaseStatutaireNonModifiee),
            static_cast<long>(lignes.size()));
  EXPECT_EQ(r.Rapport.find("enseignant"), std::string::npos) << r.Rapport;
  std::vector<TypeRessource> apres;
  for (uint32_t n : Xi->XiRessource->ChercherParGenre(korvo::Professeur)) apres.push_back(Prof(n));
  EXPECT_EQ(apres, avant);
  EXPECT_EQ(Importer({"NOM", "PRENOM", "MODE"}, {{"Dupont", "Marie", "T3 réel"}}).Acceptees, 1);
  EXPECT_EQ(Prof(Dupont).ModeCalculHS, CalculReel);
}

}  // namespace
}  // namespace korvo::tests
