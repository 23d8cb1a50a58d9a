// Families (three layouts, the family "CFA" kept in order) and partitions: registration by version, older layouts,
// the default-row manager, SQL descriptions and rows, and a round trip.
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/stockage/NetTableZK_Famille.h"
#include "planning/stockage/NetTableZK_Personnel.h"
#include "planning/stockage/NetTableZK_Ressource.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

TEST(Familles, StructuresSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    const char* classe;
  };
  for (const Cas& c : std::vector<Cas>{{{8, 0, 6, 0}, "TNetFamilleAvant9_0_0"},
                                       {{9, 0, 0, 0}, "TNetFamilleAvant11_0_0"},
                                       {{10, 5, 0, 0}, "TNetFamilleAvant11_0_0"},
                                       {{11, 0, 0, 0}, "TNetFamille"}}) {
    TBaseTablesEssai b(VersionZK(c.version), {&TInstanciateurFamille::Instancier});
    EXPECT_EQ(std::string(b.tables[0]->NomClasse()), c.classe);
  }
}

// A 10.x family keeps its genres (one byte: same ordinals) and its publication flag; an unknown owner is reported
// and read as none; an 8.x family is published and has no owner.
TEST(Familles, FamillesAnciennes) {
  const int64_t professeursEtSalles = GenresFamilles({GF_Professeurs, GF_Salles});
  {
    TBaseTablesEssai b(VersionZK({10, 5, 0, 0}), {&TInstanciateurFamille::Instancier});
    const TRef<IResultat> erreurs =
        b.Lire(VersionZK({10, 5, 0, 0}),
               {{"FAMILLE",
                 true,
                 {EnregistrementFixture(
                      StructureFamilleAvant11_0_0(),
                      {{"Ident", int64_t{1}}, {"Genres", professeursEtSalles}, {"Nom", std::string("Sport")}}),
                  EnregistrementFixture(StructureFamilleAvant11_0_0(), {{"Ident", int64_t{2}},
                                                                        {"Nom", std::string("Arts")},
                                                                        {"EstPublie", int64_t{1}},
                                                                        {"IdentProprio", int64_t{41}}})}}});
    EXPECT_NE(TexteResultat(erreurs).find("41"), std::string::npos) << TexteResultat(erreurs);
    const TypeFamille& sport = *b.xi->XiFamille->Contenu(b.xi->XiFamille->NumeroDIdent(1));
    EXPECT_EQ(sport.Genres, professeursEtSalles);
    EXPECT_FALSE(sport.EstPublie);
    EXPECT_EQ(sport.Proprietaire, 0u);
    const TypeFamille& arts = *b.xi->XiFamille->Contenu(b.xi->XiFamille->NumeroDIdent(2));
    EXPECT_TRUE(arts.EstPublie);
    EXPECT_EQ(arts.Proprietaire, 0u);
  }
  TBaseTablesEssai b(VersionZK({8, 0, 6, 0}), {&TInstanciateurFamille::Instancier});
  const TRef<IResultat> erreurs = b.Lire(
      VersionZK({8, 0, 6, 0}),
      {{"FAMILLE",
        true,
        {EnregistrementFixture(StructureFamilleAvant9_0_0(),
                               {{"Ident", int64_t{5}}, {"Genres", int64_t{0x81}}, {"Nom", std::string("Tronc")}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  const TypeFamille& f = *b.xi->XiFamille->Contenu(b.xi->XiFamille->NumeroDIdent(5));
  EXPECT_EQ(f.Genres, GenresFamilles({GF_Matieres, GF_Cours}));
  EXPECT_EQ(f.Nom, "Tronc");
  EXPECT_TRUE(f.EstPublie);
  EXPECT_EQ(f.Proprietaire, 0u);
}

// The family "CFA" kept in order, by the apprenticeship-centre option and whether creation is forbidden.
TEST(Familles, FamilleCFA) {
  // Name and genres.
  using Famille = std::pair<std::string, TypeGenresFamilles>;
  const TypeGenresFamilles matieres = GenresFamilles({GF_Matieres});
  const TypeGenresFamilles salles = GenresFamilles({GF_Salles});
  struct Cas {
    const char* nom;
    std::vector<Famille> avant;
    bool cfa;
    bool creationInterdite;
    std::vector<Famille> apres;
  };
  const std::vector<Cas> cas = {
      {"CCCA de matières renommée", {{"CCCA", matieres}}, false, false, {{"CFA", matieres}}},
      {"renommée même sans création", {{"CCCA", matieres}}, true, true, {{"CFA", matieres}}},
      {"CCCA d'autres genres laissée", {{"CCCA", salles}}, false, false, {{"CCCA", salles}}},
      {"CFA créée", {}, true, false, {{"CFA", matieres}}},
      {"option éteinte", {}, false, false, {}},
      {"création interdite", {}, true, true, {}},
      {"genre ajouté", {{"CFA", salles}}, true, false, {{"CFA", static_cast<TypeGenresFamilles>(salles | matieres)}}},
      {"genre non ajouté sans création", {{"CFA", salles}}, true, true, {{"CFA", salles}}},
  };
  for (const Cas& c : cas) {
    TPlanningEssai p;
    p.Xi->ParametresConfiguration->SetCFAActive(c.cfa);
    for (const auto& [nom, genres] : c.avant) p.Xi->XiFamille->CreerArticle(TypeFamille{0, genres, nom, true, 0});
    p.Xi->CreerArticlesInitiaux(TXiFamille::ClasseStatique(), c.creationInterdite);
    std::vector<Famille> apres;
    for (uint32_t n : *p.Xi->XiFamille)
      apres.push_back({p.Xi->XiFamille->Contenu(n)->Nom, p.Xi->XiFamille->Contenu(n)->Genres});
    EXPECT_EQ(apres, c.apres) << c.nom;
  }
}

// A partition whose class is unknown is reported and read without class.
TEST(Familles, PartitionSansClasse) {
  TBaseTablesEssai b(VersionZK({11, 0, 5, 0}), {&TInstanciateurPartition::Instancier});
  const TStructureFixture s = {
      {"Ident", G::Cardinal}, {"Nom", G::Chaine}, {"IdentClasse", G::Cardinal}, {"CouleurParties", G::Integer}};
  const TRef<IResultat> erreurs =
      b.Lire(VersionZK({11, 0, 5, 0}), {{"PARTITION",
                                         true,
                                         {EnregistrementFixture(s, {{"Ident", int64_t{2}},
                                                                    {"Nom", std::string("Langues")},
                                                                    {"IdentClasse", int64_t{99}},
                                                                    {"CouleurParties", int64_t{0x00FF00}}})}}});
  EXPECT_FALSE(SansErreur(erreurs));
  EXPECT_NE(TexteResultat(erreurs).find("99"), std::string::npos) << TexteResultat(erreurs);
  const TypePartition& partition = *b.xi->XiPartition->Contenu(b.xi->XiPartition->NumeroDIdent(2));
  EXPECT_EQ(partition.NumeroClasse, 0u);
  EXPECT_EQ(partition.Nom, "Langues");
  EXPECT_EQ(partition.CouleurParties, 0x00FF00);
}

TEST(Familles, DescriptionsEtLignesSQL) {
  TPlanningEssai p;
  TStructureTable cible;
  Colonne<TStructureChampCardinal>(cible, "IDENT", true);
  const TDictionnaireStructures tables = {{"TXiCopieUtilisateur", &cible}, {"TXiRessource", &cible}};
  p.Xi->XiFamille->CreerArticle(TypeFamille{0, GenresFamilles({GF_Cours, GF_Matieres}), "Tronc", true, 0});
  p.Xi->XiFamille->CreerArticle(TypeFamille{0, 0, "Vide", false, 0});
  TypeRessource classe;
  p.Ressources()->InitialiserArticle(classe);
  classe.Genre = Classe;
  classe.Nom = "2nde A";
  const uint32_t c = p.Ressources()->CreerArticle(classe);
  p.Xi->XiPartition->CreerArticle(TypePartition{0, "Langues", c, 0x0000FF});
  const std::vector<TCasSQL> cas = {
      {10,
       {"ZEK_FAMILLE",
        "IDENT!,GENRES,NOM!,ESTPUBLIE,IDENTPROPRIO",
        "PK_ZEK_FAMILLE",
        {"IX_ZEK_FAMILLE:NOM:1"},
        {"FK_FAMILLECOPIEUTILISATEUR:IDENTPROPRIO"}},
       {{"IDENT", "1"}, {"GENRES", "'GF_Matieres, GF_Cours'"}, {"NOM", "'Tronc'"}, {"IDENTPROPRIO", "NULL"}}},
      {71,
       {"ZEK_PARTITION",
        "IDENT!,NOM,IDENTCLASSE!,COULEURPARTIES",
        "PK_ZEK_PARTITION",
        {"IX_ZEK_PARTITION:NOM,IDENTCLASSE:1"},
        {"FK_PARTITIONRESSOURCE:IDENTCLASSE"}},
       {{"IDENT", "1"}, {"NOM", "'Langues'"}, {"IDENTCLASSE", "1"}, {"COULEURPARTIES", "255"}}},
  };
  VerifierDescriptionsSQL(p.Net, tables, cas);
  // The empty set gives an empty text.
  EXPECT_EQ(TexteGenresFamilles(0), "");
  EXPECT_EQ(TexteGenresFamilles(GenresFamilles({GF_PanneauLumineux, GF_Professeurs})),
            "GF_Professeurs, GF_PanneauLumineux");
}

TEST(Familles, AllerRetour) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Familles.zek").string();
  std::vector<uint8_t> premier;
  std::vector<TypeFamille> familles;
  std::vector<TypePartition> partitions;
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    TypeCopieUtilisateur copie;
    copie.Nom = "dupont";
    const uint32_t proprio = p.Xi->XiCopieUtilisateur->CreerArticle(copie);
    p.Xi->XiFamille->CreerArticle(
        TypeFamille{0, GenresFamilles({GF_Entreprises, GF_PanneauLumineux, GF_Salles}), "Ateliers", false, proprio});
    TypeRessource classe;
    p.Ressources()->InitialiserArticle(classe);
    classe.Genre = Classe;
    classe.Nom = "1ère B";
    classe.NumeroCalendrier = p.Xi->XiCalendrier->NumeroParDefaut();
    const uint32_t c = p.Ressources()->CreerArticle(classe);
    p.Xi->XiPartition->CreerArticle(TypePartition{0, "", c, 0x123456});
    p.Xi->XiPartition->CreerArticle(TypePartition{0, "Sport", c, 0});
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
    for (uint32_t n : *p.Xi->XiFamille) familles.push_back(*p.Xi->XiFamille->Contenu(n));
    for (uint32_t n : *p.Xi->XiPartition) partitions.push_back(*p.Xi->XiPartition->Contenu(n));
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  std::vector<TypeFamille> famillesRelues;
  for (uint32_t n : *relue.Xi->XiFamille) famillesRelues.push_back(*relue.Xi->XiFamille->Contenu(n));
  EXPECT_EQ(famillesRelues, familles);
  std::vector<TypePartition> partitionsRelues;
  for (uint32_t n : *relue.Xi->XiPartition) partitionsRelues.push_back(*relue.Xi->XiPartition->Contenu(n));
  EXPECT_EQ(partitionsRelues, partitions);
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

}  // namespace
}  // namespace korvo::tests
