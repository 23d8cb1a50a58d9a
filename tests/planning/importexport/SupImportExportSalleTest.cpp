#include "planning/importexport/SupImportExportSalle.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "PlanningImportExportEssai.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"

namespace korvo::tests {
namespace {

using TTuples = std::vector<std::map<std::string, std::string>>;

class ImportExportSalle : public PlanningServi {
 protected:
  using PlanningServi::PlanningServi;
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes) {
    TImportSalle import;
    TResultatImport r = ImporterTexte(import, AChamps, ALignes);
    FComptes = Comptes(import);
    return r;
  }
  TTuples Exporter(TCibleEssai& ACible, const std::set<std::string>& ASauf = {}, bool AAutomatique = true) {
    TExportSalle exporte;
    exporte.SetSurExportAutomatique(AAutomatique);
    return ExporterTout(exporte, ACible, ASauf);
  }
  std::vector<uint32_t> Salles(const std::string& ANom) const {
    std::vector<uint32_t> salles;
    for (uint32_t n : Xi->XiRessource->ChercherParGenre(Salle))
      if (Xi->XiRessource->Contenu(n)->Nom == ANom) salles.push_back(n);
    return salles;
  }
  uint32_t UneSalle(const std::string& ANom) const {
    const std::vector<uint32_t> salles = Salles(ANom);
    return salles.size() == 1 ? salles.front() : 0;
  }
  const TypeRessource& Record(uint32_t ANumero) const { return *Xi->XiRessource->Contenu(ANumero); }
  std::pair<int32_t, int32_t> Compte(const std::string& AEntite) const { return CompteDe(FComptes, AEntite); }

  TComptesRapport FComptes;
};

TEST(MemoSurUneLigne, SautsDeLigne) {
  EXPECT_EQ(MemoSurUneLigne("a\r\nb\nc\rd\n\re"), "a b c d e");
  EXPECT_EQ(MemoSurUneLigne("a\n\nb"), "a  b");
  EXPECT_EQ(MemoSurUneLigne("sans"), "sans");
}

// "<B1>B101" with B101 in no group: B101 goes into B1, created with two places (one "GroupeSalle", one "Salle"
// modification); the same line again counts nothing; a capacity change in the same group counts one modification.
TEST_F(ImportExportSalle, GroupeDeSalles) {
  ASSERT_EQ(Importer({"NOM"}, {{"B101"}}).Acceptees, 1);
  EXPECT_EQ(Compte("Salle"), std::make_pair(1, 0));
  const uint32_t b101 = UneSalle("B101");
  ASSERT_NE(b101, 0u);
  ASSERT_EQ(Importer({"NOM"}, {{"<B1>B101"}}).Acceptees, 1);
  const uint32_t b1 = UneSalle("B1");
  ASSERT_NE(b1, 0u);
  EXPECT_EQ(Record(b1).NombreSalles, 2);
  EXPECT_EQ(RequetesZK(*Xi)->Salles->SalleMultipleDeSalle(b101), b1);
  EXPECT_EQ(Compte("GroupeSalle"), std::make_pair(1, 0));
  EXPECT_EQ(Compte("Salle"), std::make_pair(0, 1));
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  ASSERT_EQ(Importer({"NOM"}, {{"<B1>B101"}}).Acceptees, 1);
  EXPECT_TRUE(FComptes.empty());
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  ASSERT_EQ(Importer({"NOM", "CAPACITE"}, {{"<B1>B101", "30"}}).Acceptees, 1);
  EXPECT_EQ(Record(b101).EffectifSaisi, 30);
  EXPECT_EQ(Compte("Salle"), std::make_pair(0, 1));
  EXPECT_EQ(Compte("GroupeSalle"), std::make_pair(0, 0));
  // Two more rooms fill the group: its room count is raised by one.
  ASSERT_EQ(Importer({"NOM"}, {{"<B1>B102"}, {"<B1>B103"}}).Acceptees, 2);
  EXPECT_EQ(Record(b1).NombreSalles, 3);
  EXPECT_EQ(RequetesZK(*Xi)->Salles->ListeSallesDeSalleMultiple(b1).size(), 3u);
}

// Without a code, a name two coded rooms carry names neither: a new room is made; defaults are never applied.
TEST_F(ImportExportSalle, RechercheEtValeursParDefaut) {
  ASSERT_EQ(Importer({"NOM", "CODE"}, {{"Labo", "L1"}, {"Labo", "L2"}}).Acceptees, 2);
  ASSERT_EQ(Importer({"NOM"}, {{"Labo"}}).Acceptees, 1);
  EXPECT_EQ(Salles("Labo").size(), 3u);
  EXPECT_EQ(Compte("Salle"), std::make_pair(1, 0));
  ASSERT_EQ(
      Importer({"NOM", "NOMBRE", "CAPACITE", "TEL", "MEMO"}, {{"S1", "3", "20", "0102", "Porte bleue"}}).Acceptees, 1);
  const uint32_t s1 = UneSalle("S1");
  ASSERT_EQ(Importer({"NOM", "NOMBRE", "CAPACITE"}, {{"S1", "1", "0"}}).Acceptees, 1);
  EXPECT_EQ(Record(s1).NombreSalles, 3);
  EXPECT_EQ(Record(s1).EffectifSaisi, 20);
  EXPECT_TRUE(FComptes.empty());
  // By identifier: a name or code that agrees, else refused; an unknown one without name refused.
  ASSERT_EQ(Importer({"NOM", "ID_EXT"}, {{"S1", "UID-S1"}}).Acceptees, 1);
  EXPECT_EQ(Record(s1).Identifiant, "UID-S1");
  EXPECT_EQ(Importer({"ID_EXT", "NOM", "CODE"}, {{"UID-S1", "Autre", "X"}}).Acceptees, 0);
  EXPECT_EQ(Importer({"ID_EXT"}, {{"UID-Inconnu"}}).Acceptees, 0);
  EXPECT_EQ(Importer({"ID_EXT", "NOM"}, {{"", ""}}).Acceptees, 0);
}

// A site named for a room of a multiple room is created but leaves the room's site.
TEST_F(ImportExportSalle, SiteDUneSalleDeGroupe) {
  Ligne([&] {
    Xi->ParametresSite->SetGenreActivation(ToutMoment);
    return 0;
  });
  ASSERT_EQ(Importer({"NOM"}, {{"<B1>B101"}, {"C1"}}).Acceptees, 2);
  const uint32_t b101 = UneSalle("B101");
  ASSERT_EQ(Importer({"NOM", "SITE"}, {{"B101", "Nord"}}).Acceptees, 1);
  EXPECT_EQ(Compte("Site"), std::make_pair(1, 0));
  EXPECT_EQ(Record(b101).NumeroSite, 0u);
  ASSERT_EQ(Importer({"NOM", "SITE"}, {{"C1", "Nord"}}).Acceptees, 1);
  EXPECT_NE(Record(UneSalle("C1")).NumeroSite, 0u);
  EXPECT_EQ(Compte("Site"), std::make_pair(0, 0));
  EXPECT_EQ(Compte("Salle"), std::make_pair(0, 1));
}

// One row per room with one value per line and FAMILLES not exported; every room when automatic, the extracted
// ones otherwise; the memo on one line.
TEST_F(ImportExportSalle, Export) {
  ASSERT_EQ(Importer({"NOM", "FAMILLES"}, {{"A", "<Etage>Un"}, {"A", "<Aile>Est"}, {"B", ""}, {"C", ""}}).Acceptees, 4);
  Ligne([&] {
    TypeRessource r = Record(UneSalle("A"));
    r.Memo = "ligne 1\r\nligne 2";
    Xi->XiRessource->ModifierArticle(UneSalle("A"), r);
    // C leaves the extraction.
    const uint32_t c = UneSalle("C");
    const uint32_t rel = Xi->XiRelationRessources->TrouverRelation(c, c);
    TypeRelationRessources relation = *Xi->XiRelationRessources->Contenu(rel);
    relation.EstExtrait = false;
    Xi->XiRelationRessources->ModifierArticle(rel, relation);
    return 0;
  });
  TCibleEssai sans;
  sans.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  const TTuples tuples = Exporter(sans, {"FAMILLES"});
  ASSERT_EQ(tuples.size(), 3u);
  EXPECT_EQ(tuples[0].at("NUMERO"), "1.001");
  EXPECT_EQ(tuples[0].at("MEMO"), "ligne 1 ligne 2");
  TCibleEssai avec;
  avec.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  EXPECT_EQ(Exporter(avec).size(), 4u);
  TCibleEssai interactive;
  const TTuples extraites = Exporter(interactive, {}, false);
  ASSERT_EQ(extraites.size(), 2u);
  EXPECT_EQ(extraites[1].at("NOM"), "B");
  EXPECT_EQ(TExportSalle::ConstruireListeViewChamps(true).size(), 24u);
}

// The owner is written as the import reads it back (name and first name); reservation and telephone follow.
TEST_F(ImportExportSalle, ProprietaireReservationTelephone) {
  const uint32_t copie = Ligne([&] {
    TypeCopieUtilisateur c;
    c.Nom = "Martin";
    c.Prenom = "Paul";
    return Xi->XiCopieUtilisateur->CreerArticle(c);
  });
  ASSERT_NE(copie, 0u);
  const TResultatImport r = Importer({"NOM", "PROPRIO", "AVECRESA", "TEL"}, {{"A", "Martin Paul", "Oui", "0102"}});
  ASSERT_EQ(r.Acceptees, 1) << r.Rapport << (r.Erreurs.empty() ? "" : r.Erreurs[0]);
  const uint32_t a = UneSalle("A");
  EXPECT_EQ(Record(a).Proprietaire, copie);
  EXPECT_TRUE(Record(a).AccessibleALaReservation);
  TCibleEssai cible;
  const TTuples tuples = Exporter(cible);
  ASSERT_EQ(tuples.size(), 1u);
  EXPECT_EQ(tuples[0].at("PROPRIO"), "Martin Paul");
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  ASSERT_EQ(Importer({"NOM", "PROPRIO", "AVECRESA", "TEL"},
                     {{"A", tuples[0].at("PROPRIO"), tuples[0].at("AVECRESA"), tuples[0].at("TEL")}})
                .Acceptees,
            1);
  EXPECT_TRUE(FComptes.empty());
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
}

// A change the room service refuses (the name and code of another room) refuses the line: the identifier and the
// capacity given with it are undone, nothing is counted.
TEST_F(ImportExportSalle, ModificationRefuseeParLeService) {
  ASSERT_EQ(Importer({"NOM", "CODE", "ID_EXT", "CAPACITE"}, {{"S1", "c", "UID-S1", "10"}, {"S2", "c", "UID-S2", "20"}})
                .Acceptees,
            2);
  const uint32_t s2 = UneSalle("S2");
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  const TResultatImport r =
      Importer({"ID_EXT", "NEW_ID", "NOM", "CODE", "CAPACITE"}, {{"UID-S2", "UID-NEUF", "S1", "c", "40"}});
  EXPECT_EQ(r.Acceptees, 0);
  EXPECT_EQ(Record(s2).Identifiant, "UID-S2");
  EXPECT_EQ(Record(s2).EffectifSaisi, 20);
  EXPECT_TRUE(FComptes.empty());
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
}

class AllerRetourSalles : public ImportExportSalle {
 protected:
  AllerRetourSalles() : ImportExportSalle(TProfilPlanning::Echelle(200)) {}
};

// The rooms of a generated planning exported then imported: nothing changes and nothing is counted.
TEST_F(AllerRetourSalles, SansChangement) {
  ASSERT_GT(Xi->XiRessource->ChercherParGenre(Salle).size(), 2u);
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  const std::vector<std::pair<std::string, std::string>> colonnes = {
      {"ID_EXT", "ID_EXT"},     {"NOM", "NOM"},           {"CODE", "CODE"},     {"LIBLONG", "LIBLONG"},
      {"FAMILLES", "FAMILLES"}, {"CAPACITE", "CAPACITE"}, {"NOMBRE", "NOMBRE"}, {"TEL", "TEL"},
      {"MEMO", "MEMO"},         {"AVECRESA", "AVECRESA"}};
  TCibleEssai cible;
  const TTuples tuples = Exporter(cible);
  EXPECT_EQ(tuples.size(), Xi->XiRessource->ChercherParGenre(Salle).size());
  std::vector<std::vector<std::string>> lignes;
  std::vector<std::string> champs;
  for (const auto& c : colonnes) champs.push_back(c.first);
  for (const auto& t : tuples) {
    std::vector<std::string> ligne;
    for (const auto& c : colonnes) ligne.push_back(t.count(c.second) ? t.at(c.second) : std::string());
    lignes.push_back(ligne);
  }
  const TResultatImport r = Importer(champs, lignes);
  EXPECT_EQ(r.Acceptees, static_cast<int32_t>(lignes.size())) << r.Rapport;
  EXPECT_TRUE(FComptes.empty()) << r.Rapport;
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
}

}  // namespace
}  // namespace korvo::tests
