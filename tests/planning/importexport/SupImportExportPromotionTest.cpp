#include "planning/importexport/SupImportExportPromotion.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "PlanningImportExportEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"

namespace korvo::tests {
namespace {

using TTuples = std::vector<std::map<std::string, std::string>>;

class ImportExportPromotion : public PlanningServi {
 protected:
  using PlanningServi::PlanningServi;
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes, bool ASimulation = false) {
    TImportPromotion import;
    TResultatImport r = ImporterTexte(import, AChamps, ALignes, ASimulation);
    FComptes = Comptes(import);
    return r;
  }
  // An export of every field but those named, automatic unless said.
  TTuples Exporter(TCibleEssai& ACible, const std::set<std::string>& ASauf = {}, bool AAutomatique = true) {
    TExportPromotion exporte;
    exporte.SetSurExportAutomatique(AAutomatique);
    return ExporterTout(exporte, ACible, ASauf);
  }
  static std::vector<std::string> Colonne(const TTuples& ATuples, const std::string& AColonne) {
    std::vector<std::string> valeurs;
    for (const auto& t : ATuples) valeurs.push_back(t.count(AColonne) ? t.at(AColonne) : std::string());
    return valeurs;
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) const {
    for (uint32_t n : Xi->XiRessource->ChercherParGenre(AGenre))
      if (Xi->XiRessource->Contenu(n)->Nom == ANom) return n;
    return 0;
  }
  const TypeRessource& Record(uint32_t ANumero) const { return *Xi->XiRessource->Contenu(ANumero); }
  uint32_t Calendrier(const std::string& ALibelle, bool AParDefaut) {
    return Ligne([&] {
      TypeCalendrier c;
      Xi->XiCalendrier->InitialiserArticle(c);
      c.Libelle = ALibelle;
      c.EstParDefaut = AParDefaut;
      return Xi->XiCalendrier->CreerArticle(c);
    });
  }
  // Class A with partitions P1 (A1, A2) and P2 (B1, B2), then class B.
  void DeuxPartitions() {
    ASSERT_EQ(Importer({"NOM"}, {{"<A><P1>A1"}, {"<A><P1>A2"}, {"<A><P2>B1"}, {"<A><P2>B2"}, {"B"}}).Acceptees, 5);
  }
  // Values joined by the field format's list separator.
  static std::string Liste(const std::vector<std::string>& AValeurs) {
    return JoindreListe(AValeurs, ParametresFormatChamps().SeparateurListe);
  }
  std::pair<int32_t, int32_t> Compte(const std::string& AEntite) const { return CompteDe(FComptes, AEntite); }

  TComptesRapport FComptes;
};

// A class with two partitions of two TDs each numbers its rows 1, 1.1.1, 1.1.2, 1.2.1, 1.2.2, the next class 2; the
// lines that created them counted one creation each, the first that applies.
TEST_F(ImportExportPromotion, NumerotationParPartition) {
  DeuxPartitions();
  EXPECT_EQ(Compte("Diplome"), std::make_pair(2, 0));
  EXPECT_EQ(Compte("Partition"), std::make_pair(1, 0));
  EXPECT_EQ(Compte("TD"), std::make_pair(2, 0));
  TCibleEssai cible;
  const TTuples tuples = Exporter(cible);
  EXPECT_EQ(Colonne(tuples, "NUMERO"), (std::vector<std::string>{"1", "1.1.1", "1.1.2", "1.2.1", "1.2.2", "2"}));
  EXPECT_EQ(Colonne(tuples, "NOMO_DIP"),
            (std::vector<std::string>{"A", "<A> <P1> A1", "<A> <P1> A2", "<A> <P2> B1", "<A> <P2> B2", "B"}));
}

// One value per line: a class in three families gives 1.001 to 1.003 even without FAMILLES exported; a class
// without family one line.
TEST_F(ImportExportPromotion, UneLigneParFamille) {
  ASSERT_EQ(Importer({"NOM", "FAMILLES"},
                     {{"A", "<Niveau>Seconde"}, {"A", "<Filiere>Generale"}, {"A", "<Cycle>Lycee"}, {"B", ""}})
                .Acceptees,
            4);
  TCibleEssai avec;
  avec.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  EXPECT_EQ(Colonne(Exporter(avec), "NUMERO"), (std::vector<std::string>{"1.001", "1.002", "1.003", "2.001"}));
  TCibleEssai sans;
  sans.Options.OptionListe = TypeFormatExportListe::tfelUneParLigne;
  EXPECT_EQ(Colonne(Exporter(sans, {"FAMILLES"}), "NUMERO"),
            (std::vector<std::string>{"1.001", "1.002", "1.003", "2.001"}));
}

// Automatic mode neither offers nor fills the occupation; the list keeps its slots.
TEST_F(ImportExportPromotion, ExportAutomatiqueSansOccupation) {
  DeuxPartitions();
  TCibleEssai cible;
  for (const auto& t : Exporter(cible))
    for (const char* champ : {"AN_TAUX", "AN_DUREE", "AN_VOL", "PER_TAUX", "PER_DUREE", "PER_VOL"})
      EXPECT_EQ(t.count(champ) ? t.at(champ) : std::string(), "") << champ;
  const TListeViewImportExportChamps interactive = TExportPromotion::ConstruireListeViewChamps(false);
  const TListeViewImportExportChamps automatique = TExportPromotion::ConstruireListeViewChamps(true);
  EXPECT_EQ(automatique.size(), interactive.size());
  std::set<std::string> noms, nomsInteractifs;
  for (const auto& l : automatique) noms.insert(l.NomRef);
  for (const auto& l : interactive) nomsInteractifs.insert(l.NomRef);
  for (const char* occupation : {"AN_TAUX", "AN_DUREE", "AN_VOL", "PER_TAUX", "PER_DUREE", "PER_VOL"}) {
    EXPECT_EQ(noms.count(occupation), 0u) << occupation;
    EXPECT_EQ(nomsInteractifs.count(occupation), 1u) << occupation;
  }
  EXPECT_EQ(nomsInteractifs.count("NOMO_DIP"), 1u);
}

// An interactive export walks the user's extraction: a class out of it is left out with the rows listed under it.
TEST_F(ImportExportPromotion, ExportInteractif) {
  DeuxPartitions();
  const uint32_t b = Ressource(korvo::Classe, "B");
  Ligne([&] {
    for (uint32_t n : Xi->XiRelationRessources->Numeros().Items()) {
      TypeRelationRessources r = *Xi->XiRelationRessources->Contenu(n);
      r.EstExtrait = r.NumeroRessource1 != b;
      Xi->XiRelationRessources->ModifierArticle(n, r);
    }
    return 0;
  });
  TCibleEssai cible;
  const TTuples tuples = Exporter(cible, {}, false);
  EXPECT_EQ(Colonne(tuples, "NUMERO"), (std::vector<std::string>{"1", "1.1.1", "1.1.2", "1.2.1", "1.2.2"}));
}

// With students managed: the class's students by identifier (and the computed head-count column); the teachers
// of its courses counted once.
TEST_F(ImportExportPromotion, ElevesEtEnseignants) {
  Ligne([&] {
    Xi->ParametresConfiguration->SetGestionParEleves(true);
    return 0;
  });
  ASSERT_EQ(Importer({"NOM"}, {{"A"}, {"B"}}).Acceptees, 2);
  const uint32_t a = Ressource(korvo::Classe, "A");
  Ligne([&] {
    for (const char* nom : {"Durand", "Dupont"}) {
      const uint32_t e = P->Eleve(nom);
      TypeEleve eleve = *Xi->XiEleve->Contenu(e);
      eleve.Identifiant = std::string("UID-") + nom;
      Xi->XiEleve->ModifierArticle(e, eleve);
      P->Sejour(e, a);
    }
    const uint32_t prof = P->Ressource(Professeur, "Martin");
    for (int i = 0; i < 2; ++i) {
      const uint32_t cours = P->Cours(Pose, i, 1, TypeDomaine::Semaine(1));
      P->Affecter(cours, prof);
      P->Affecter(cours, a);
    }
    return 0;
  });
  TCibleEssai cible;
  const TTuples tuples = Exporter(cible);
  ASSERT_EQ(tuples.size(), 2u);
  EXPECT_EQ(tuples[0].at("ID_ELEVE"), "UID-Durand; UID-Dupont");
  EXPECT_EQ(tuples[0].count("EFF_CALC"), 1u);
  EXPECT_EQ(tuples[0].at("NB_ENS"), "1");
  EXPECT_EQ(tuples[1].at("ID_ELEVE"), "");
  EXPECT_EQ(tuples[1].at("NB_ENS"), "0");
}

// The resource a line names: by identifier, its name or code agreeing; an unknown identifier without name refused,
// with a name found or created there and given the identifier.
TEST_F(ImportExportPromotion, RessourceParIdentifiantOuNom) {
  DeuxPartitions();
  const uint32_t a1 = Ressource(TD, "A1");
  ASSERT_NE(a1, 0u);
  ASSERT_EQ(Importer({"NOM", "NEW_ID"}, {{"<A><P1>A1", "UID-A1"}}).Acceptees, 1);
  EXPECT_EQ(Record(a1).Identifiant, "UID-A1");
  EXPECT_EQ(Compte("TD"), std::make_pair(0, 1));
  const struct {
    std::vector<std::string> Ligne;
    int32_t Acceptees;
  } cas[] = {
      {{"UID-A1", "<A><P1>A1", "g1"}, 1},  // its name: the code is set
      {{"UID-A1", "<A><P1>Zz", ""}, 0},    // neither its name nor its code
      {{"UID-A1", "<A><P1>Yy", "g1"}, 1},  // its code: the name is set
      {{"UID-X", "", ""}, 0},              // unknown, no name
  };
  for (const auto& c : cas)
    EXPECT_EQ(Importer({"ID_EXT", "NOM", "CODE"}, {c.Ligne}).Acceptees, c.Acceptees) << c.Ligne[0] << c.Ligne[1];
  EXPECT_EQ(Record(a1).Code, "g1");
  EXPECT_EQ(Record(a1).Nom, "Yy");
  ASSERT_EQ(Importer({"ID_EXT", "NOM"}, {{"UID-C", "C"}}).Acceptees, 1);
  const uint32_t c = Ressource(korvo::Classe, "C");
  ASSERT_NE(c, 0u);
  EXPECT_EQ(Record(c).Identifiant, "UID-C");
  EXPECT_EQ(Compte("Diplome"), std::make_pair(1, 0));
  ASSERT_EQ(Importer({"ID_EXT", "NOM"}, {{"UID-Z", "C"}}).Acceptees, 1);
  EXPECT_EQ(Record(c).Identifiant, "UID-C");
}

// The updates: an unknown calendar gives the default one; a long label alone is one modification; a head-count of
// 0 is never applied; the same line again counts nothing.
TEST_F(ImportExportPromotion, MiseAJour) {
  const uint32_t annuel = Calendrier("Annuel", true);
  const uint32_t semestre = Calendrier("Semestre", false);
  ASSERT_EQ(Importer({"NOM", "EFF_SAISI", "CALENDRIER"}, {{"A", "25", "Semestre"}}).Acceptees, 1);
  const uint32_t a = Ressource(korvo::Classe, "A");
  EXPECT_EQ(Record(a).EffectifSaisi, 25);
  EXPECT_EQ(Record(a).NumeroCalendrier, semestre);
  ASSERT_EQ(Importer({"NOM", "LIBLONG"}, {{"A", "Classe de seconde A"}}).Acceptees, 1);
  EXPECT_EQ(Record(a).LibelleLong, "Classe de seconde A");
  EXPECT_EQ(Compte("Diplome"), std::make_pair(0, 1));
  ASSERT_EQ(Importer({"NOM", "EFF_SAISI", "CALENDRIER"}, {{"A", "0", "Semestre"}}).Acceptees, 1);
  EXPECT_EQ(Record(a).EffectifSaisi, 25);
  EXPECT_TRUE(FComptes.empty());
  ASSERT_EQ(Importer({"NOM", "CALENDRIER"}, {{"A", "Inconnu"}}).Acceptees, 1);
  EXPECT_EQ(Record(a).NumeroCalendrier, annuel);
  EXPECT_EQ(Compte("Diplome"), std::make_pair(0, 1));
  // A simulation changes nothing.
  ASSERT_EQ(Importer({"NOM", "EFF_SAISI"}, {{"A", "30"}, {"Nouvelle", "12"}}, true).Acceptees, 2);
  EXPECT_EQ(Record(a).EffectifSaisi, 25);
  EXPECT_EQ(Ressource(korvo::Classe, "Nouvelle"), 0u);
}

// A change the resource service refuses (the name of another TD of the partition) refuses the line: the identifier
// and the head-count given with it are undone, nothing is counted.
TEST_F(ImportExportPromotion, ModificationRefuseeParLeService) {
  DeuxPartitions();
  const uint32_t a2 = Ressource(TD, "A2");
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  EXPECT_EQ(Importer({"NOM", "NEW_ID", "EFF_SAISI", "CODE"}, {{"<A><P1>A2", "UID-A2", "12", ""}}).Acceptees, 1);
  const uint64_t apres = EmpreintePlanning(*Xi);
  EXPECT_NE(apres, empreinte);
  const TResultatImport r =
      Importer({"ID_EXT", "NEW_ID", "NOM", "EFF_SAISI"}, {{"UID-A2", "UID-NEUF", "<A><P1>A1", "15"}});
  EXPECT_EQ(r.Acceptees, 0);
  EXPECT_EQ(Record(a2).Identifiant, "UID-A2");
  EXPECT_EQ(Record(a2).EffectifSaisi, 12);
  EXPECT_TRUE(FComptes.empty());
  EXPECT_EQ(EmpreintePlanning(*Xi), apres);
}

// Curricula without periods: the last one remains; lists of different lengths leave the curricula as they are.
TEST_F(ImportExportPromotion, Cursus) {
  Ligne([&] {
    Xi->ParametresConfiguration->SetModulesEtCursusActives(true);
    return 0;
  });
  ASSERT_EQ(Importer({"NOM", "NOMCURSUS", "CODECURSUS"}, {{"A", Liste({"Bac", "BTS"}), Liste({"B1", "B2"})}}).Acceptees,
            1);
  const uint32_t a = Ressource(korvo::Classe, "A");
  EXPECT_EQ(Compte("Cursus"), std::make_pair(2, 0));
  auto cursus = [&] {
    std::vector<std::string> noms;
    for (uint32_t n : Xi->XiRessourceCursus->ChercherParNumeroRessource(a))
      noms.push_back(Xi->XiCursus->Contenu(Xi->XiRessourceCursus->Contenu(n)->NumeroCursus)->Libelle);
    return noms;
  };
  EXPECT_EQ(cursus(), (std::vector<std::string>{"BTS"}));
  ASSERT_EQ(
      Importer({"NOM", "NOMCURSUS", "CODECURSUS"}, {{"A", Liste({"Bac", "Licence", "Master"}), Liste({"B1", "B2"})}})
          .Acceptees,
      1);
  EXPECT_EQ(cursus(), (std::vector<std::string>{"BTS"}));
  EXPECT_EQ(Compte("Cursus"), std::make_pair(0, 0));
  TCibleEssai cible;
  const TTuples tuples = Exporter(cible);
  ASSERT_EQ(tuples.size(), 1u);
  EXPECT_EQ(tuples[0].at("NOMCURSUS"), "BTS");
  EXPECT_EQ(tuples[0].at("CODECURSUS"), "B2");
}

// Classes, TDs and options of a generated planning exported then imported: nothing changes and nothing is counted.
class AllerRetourPromotions : public ImportExportPromotion {
 protected:
  AllerRetourPromotions() : ImportExportPromotion(TProfilPlanning::Echelle(200)) {}
};

TEST_F(AllerRetourPromotions, SansChangement) {
  ASSERT_GT(Xi->XiRessource->ChercherParGenre(korvo::Classe).size(), 2u);
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  const std::vector<std::pair<std::string, std::string>> colonnes = {
      {"ID_EXT", "UID_DIP"},      {"NOM", "NOMO_DIP"},      {"CODE", "Code_DIP"},
      {"LIBLONG", "LIBLONG"},     {"MHJ", "MHJ"},           {"MHH", "MHH"},
      {"EFF_SAISI", "EFF_SAISI"}, {"FAMILLES", "FAMILLES"}, {"CALENDRIER", "CALENDRIER"}};
  TCibleEssai cible;
  const TTuples tuples = Exporter(cible);
  EXPECT_GE(tuples.size(), Xi->XiRessource->ChercherParGenre(korvo::Classe).size());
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
