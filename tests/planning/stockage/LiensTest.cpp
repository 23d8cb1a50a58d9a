// The link tables: registration by version, links read and written under the required rule, the resource links
// (their older 13-byte layout, the resources' genre, code and name), the parent-course links, SQL descriptions.
#include <gtest/gtest.h>

#include "BaseEssaiZK.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "bases/SerialisationEnregistrement.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/NetTableZK_Cours.h"
#include "planning/stockage/NetTableZK_Liens.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

TEST(Liens, StructuresSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    std::vector<std::string> classes;
  };
  const std::vector<Cas> cas = {
      {{6, 0, 0, 0},
       {"-", "TNetRelationMatieres", "TNetRelationParenteCours", "TNetRelationRessourcesAvant10_0_0", "-"}},
      {{9, 0, 2, 0},
       {"-", "TNetRelationMatieres", "TNetRelationParenteCours", "TNetRelationRessourcesAvant10_0_0",
        "TNetRelationRessourcePartition"}},
      {{10, 0, 1, 0},
       {"TNetRelationLogisticienSalle", "TNetRelationMatieres", "TNetRelationParenteCours", "TNetRelationRessources",
        "TNetRelationRessourcePartition"}},
  };
  for (const Cas& c : cas) {
    TBaseEssaiZK b(VersionZK(c.version),
                   {&TInstanciateurRelationLogisticienSalle::Instancier, &TInstanciateurRelationMatieres::Instancier,
                    &TInstanciateurRelationParenteCours::Instancier, &TInstanciateurRelationRessources::Instancier,
                    &TInstanciateurRelationRessourcePartition::Instancier});
    std::vector<std::string> classes;
    for (size_t i = 0; i < b.tables.size(); ++i) classes.push_back(b.NomClasse(i));
    EXPECT_EQ(classes, c.classes) << VersionZK(c.version).EnChaine();
  }
}

// A 9.x resource link of 13 bytes (its flag set) is read without the flag, with its resources' genre, code and name;
// written back it takes 12 bytes.
TEST(Liens, RelationsRessourcesAnciennes) {
  const TypeVersion version = VersionZK({9, 0, 0, 0});
  TBaseEssaiZK b(version, {&TInstanciateurRelationRessources::Instancier});
  TConstructeurPlanning constructeur(*b.xi);
  const uint32_t classe = constructeur.Ressource(Classe, "6A");
  const uint32_t partie = constructeur.Ressource(TD, "6A1");
  TypeRessource r = *b.xi->XiRessource->Contenu(partie);
  r.Code = "P1";
  b.xi->XiRessource->EcrireArticle(partie, r);
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"IdentRessource1", G::Cardinal},
                               {"IdentRessource2", G::Cardinal},
                               {"Obligatoire", G::Booleen}};
  ASSERT_EQ(TailleStructure(s), 13u);
  const TRef<IResultat> erreurs = b.Lire(
      version, {{"RELATIONRESSOURCES",
                 true,
                 {EnregistrementFixture(s, {{"Ident", int64_t{4}},
                                            {"IdentRessource1", int64_t{b.xi->XiRessource->IdentDeNumero(classe)}},
                                            {"IdentRessource2", int64_t{b.xi->XiRessource->IdentDeNumero(partie)}},
                                            {"Obligatoire", int64_t{1}}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  TXiRelationRessources* liens = b.xi->XiRelationRessources;
  const uint32_t numero = liens->NumeroDIdent(4);
  const TypeRelationRessources& l = *liens->Contenu(numero);
  EXPECT_EQ(l.NumeroRessource1, classe);
  EXPECT_EQ(l.GenreRessource1, Classe);
  EXPECT_EQ(l.NomRessource1, "6A");
  EXPECT_EQ(l.NumeroRessource2, partie);
  EXPECT_EQ(l.GenreRessource2, TD);
  EXPECT_EQ(l.CodeRessource2, "P1");
  EXPECT_FALSE(l.EstExtrait);
  EXPECT_TRUE(l.EstVisualisable);
  // Written by a base of the program's version: 12 bytes behind the canary.
  TPlanningEssai p;
  TConstructeurPlanning c2(*p.Xi);
  const uint32_t lien = c2.Lien(c2.Ressource(Classe, "6A"), c2.Ressource(TD, "6A1"));
  TNetXi* net = p.Net.GetNetTableInscrite(88);
  ASSERT_STREQ(net->NomClasse().data(), "TNetRelationRessources");
  TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
  net->EcrireArticle(&f, lien);
  EXPECT_EQ(static_cast<TMemoryStream*>(f.GetFlux())->Bytes().size(), 4u + 12u);
  EXPECT_FALSE(net->ExtraireErreurs());
}

// A parent link whose child is gone reads 0 with one error naming the course table.
TEST(Liens, ParenteDontLeFilsManque) {
  const TypeVersion version = VersionZK({11, 0, 5, 0});
  TBaseEssaiZK b(version, {&TInstanciateurCours::Instancier, &TInstanciateurRelationParenteCours::Instancier});
  const TStructureFixture s = {
      {"Ident", G::Cardinal}, {"IdentCoursPere", G::Cardinal}, {"IdentCoursFils", G::Cardinal}};
  std::vector<uint8_t> cours(104, 0);
  cours[0] = 3;
  const TRef<IResultat> erreurs = b.Lire(
      version, {{"COURS", true, {cours}},
                {"RELATIONPARENTECOURS",
                 true,
                 {EnregistrementFixture(
                     s, {{"Ident", int64_t{1}}, {"IdentCoursPere", int64_t{3}}, {"IdentCoursFils", int64_t{8}}})}}});
  const std::set<std::string> textes = ErreursDistinctes(erreurs);
  ASSERT_EQ(textes.size(), 1u) << TexteComplet(erreurs);
  EXPECT_NE(textes.begin()->find("TXiCours"), std::string::npos) << *textes.begin();
  const TypeRelationParenteCours& l =
      *b.xi->XiRelationParenteCours->Contenu(b.xi->XiRelationParenteCours->NumeroDIdent(1));
  EXPECT_EQ(l.NumeroCoursPere, b.xi->XiCours->NumeroDIdent(3));
  EXPECT_EQ(l.NumeroCoursFils, 0u);
}

TEST(Liens, DescriptionsSQL) {
  TPlanningEssai p;
  TStructureTable reference;
  Colonne<TStructureChampCardinal>(reference, "IDENT", true);
  const TDictionnaireStructures tables = DescriptionsReferencees(
      reference, {"TXiDemandeReservation", "TXiSousFamille", "TXiDevoir", "TXiRessource", "TXiPeriodeNotation",
                  "TXiProgrammeContenu", "TXiDocumentJoint", "TXiPersonnel", "TXiMatiere", "TXiModeleCours", "TXiCours",
                  "TXiPartition", "TXiServiceNotation", "TXiStage", "TXiAvantageEnNature"});
  struct Cas {
    size_t position;
    const char* table;
    const char* cle;
    std::string colonnes;
    std::vector<std::string> index;
    std::vector<std::string> fk;
  };
  const std::vector<Cas> cas = {
      {121,
       "ZEK_REL_DEMANDERESSOUSFAMILLE",
       "PK_ZEK_DEMRESFAMILLE",
       "IDENT!,IDENTDEMANDERESERVATION!,IDENTSOUSFAMILLE!",
       {"IX_ZEK_DEMRESFAMILLE:IDENTDEMANDERESERVATION,IDENTSOUSFAMILLE"},
       {"FK_DEMRESFAMILLEDEMRES:IDENTDEMANDERESERVATION", "FK_DEMRESFAMILLESOUSFAMILLE:IDENTSOUSFAMILLE"}},
      {77,
       "ZEK_REL_DEVOIRRESSOURCEPERIODENOTATION",
       "PK_ZEK_REL_DEVOIRRESPERIODE",
       "IDENT!,IDENTDEVOIR!,IDENTRESSOURCE!,IDENTPERIODENOTATION!",
       {},
       {"FK_REL_DEVOIRRESPERIODEDEVOIR:IDENTDEVOIR", "FK_REL_DEVOIRRESPERIODERES:IDENTRESSOURCE",
        "FK_REL_DEVOIRRESPERIODEPERIODE:IDENTPERIODENOTATION"}},
      {78,
       "ZEK_REL_DOCUMENTJOINT",
       "PK_ZEK_REL_DOCUMENTJOINT",
       "IDENT!,IDENTPROGRAMMECONTENU!,IDENTDOCUMENTJOINT!",
       {"IX_ZEK_REL_DOCUMENTJOINT:IDENTPROGRAMMECONTENU,IDENTDOCUMENTJOINT"},
       {"FK_RELDOCJOINTPROGRCONT:IDENTPROGRAMMECONTENU", "FK_RELDOCJOINTDOCJOINT:IDENTDOCUMENTJOINT"}},
      {79,
       "ZEK_REL_APPARITEURSALLE",
       "PK_ZEK_APPARITEURSALLE",
       "IDENT!,IDENTAPPARITEUR,IDENTSALLE",
       {},
       {"FK_REL_APPARITEURSALLEAPP:IDENTAPPARITEUR", "FK_REL_APPARITEURSALLESALLE:IDENTSALLE"}},
      {45,
       "ZEK_REL_MATIERES",
       "PK_ZEK_REL_MATIERES",
       "IDENT!,IDENTMATIERE1!,IDENTMATIERE2!",
       {"IX_ZEK_REL_MATIERES:IDENTMATIERE1,IDENTMATIERE2"},
       {"FK_REL_MATIERESMATIERE1:IDENTMATIERE1", "FK_REL_MATIERESMATIERE2:IDENTMATIERE2"}},
      {123,
       "ZEK_REL_MODELECOURSFAMILLE",
       "PK_ZEK_RELMODELECOURSFAMILLE",
       "IDENT!,IDENTMODELECOURS!,IDENTSOUSFAMILLE!",
       {},
       {"FK_RELMODCOURSFAMMODELECOURS:IDENTMODELECOURS", "FK_RELMODCOURSFAMSOUSFAMILLE:IDENTSOUSFAMILLE"}},
      {80, "", "", "", {}, {}},
      {104,
       "ZEK_REL_PARENTECOURS",
       "PK_ZEK_REL_PARENTECOURS",
       "IDENT!,IDENTCOURSPERE!,IDENTCOURSFILS!",
       {"IX_ZEK_REL_PARENTECOURS:IDENTCOURSFILS"},
       {"FK_RELPARENTECOURSCOURSPERE:IDENTCOURSPERE", "FK_RELPARENTECOURSCOURSFILS:IDENTCOURSFILS"}},
      {82,
       "ZEK_REL_PROFESSEURDIPLOME",
       "PK_ZEK_REL_PROFESSEURDIPL",
       "IDENT!,IDENTNUMEROPROFESSEUR!,IDENTNUMERODIPLOME!",
       {"IX_ZEK_REL_PROFESSEURDIPL:IDENTNUMEROPROFESSEUR,IDENTNUMERODIPLOME"},
       {"FK_REL_PROFESSEURDIPLPROF:IDENTNUMEROPROFESSEUR", "FK_REL_PROFESSEURDIPLEDIPL:IDENTNUMERODIPLOME"}},
      {86,
       "ZEK_REL_RESSOURCEPARTITION",
       "PK_ZEK_REL_RESSPARTITION",
       "IDENT!,IDENTRESSOURCE!,IDENTPARTITION!",
       {"IX_ZEK_REL_RESSPARTITION:IDENTRESSOURCE,IDENTPARTITION"},
       {"FK_REL_RESSPARTITIONRESS:IDENTRESSOURCE", "FK_REL_RESSPARTITIONPART:IDENTPARTITION"}},
      {88,
       "ZEK_REL_RESSOURCES",
       "PK_ZEK_REL_RESSOURCES",
       "IDENT!,IDENTRESSOURCE1!,IDENTRESSOURCE2!",
       {"IX_ZEK_REL_RESSOURCES:IDENTRESSOURCE1,IDENTRESSOURCE2"},
       {"FK_REL_RESSOURCESRESS1:IDENTRESSOURCE1", "FK_REL_RESSOURCESRESS2:IDENTRESSOURCE2"}},
      {52,
       "ZEK_REL_ServiceNotation",
       "PK_ZEK_REL_ServiceNotation",
       "IDENT!,IDENTPERE!,IDENTFILS!",
       {},
       {"FK_REL_ServiceNotPere:IDENTPERE", "FK_REL_ServiceNotFils:IDENTFILS"}},
      {99,
       "ZEK_Rel_StageAvantageEnNature",
       "PK_ZEK_Rel_StageAvantageNature",
       "IDENT!,IDENTSTAGE!,IDENTAVENATGEENNATURE!",
       {},
       {"FK_Rel_Stage:IDENTSTAGE", "FK_Rel_AvantageEnNature:IDENTAVENATGEENNATURE"}},
  };
  for (const Cas& c : cas) {
    ASSERT_NE(p.Net.GetNetTableInscrite(c.position), nullptr) << c.position;
    const TDescriptionSQL d = DescriptionSQL(p.Net, c.position, tables);
    EXPECT_EQ(d.Table, c.table);
    EXPECT_EQ(d.Colonnes, c.colonnes) << c.table;
    EXPECT_EQ(d.Cle, c.cle) << c.table;
    EXPECT_EQ(d.Index, c.index) << c.table;
    EXPECT_TRUE(d.IndexUniques) << c.table;
    EXPECT_EQ(d.FK, c.fk) << c.table;
  }
  // The training-benefit links' columns are cardinals, not references.
  TStructureTable t;
  ASSERT_TRUE(dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(99))->DecrireStructureSQL(tables, t));
  EXPECT_EQ(dynamic_cast<TStructureChampReference*>(t.GetChampDepuisIndex(1)), nullptr);
  EXPECT_NE(dynamic_cast<TStructureChampCardinal*>(t.GetChampDepuisIndex(1)), nullptr);
}

}  // namespace
}  // namespace korvo::tests
