// Curricula, modules, subject labels, curriculum subjects, contributions, personalisations, curriculum-module
// links, programmes and their contents, subjects and weightings: registration by version, older layouts, the
// weightings' default rows, the subjects' maxima under a time-grid conversion, SQL descriptions.
#include <gtest/gtest.h>

#include "BaseEssaiZK.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "bases/ConvertisseursNet.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/NetTableZK_Cursus.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

std::vector<TInstancierZK> InstanciateursCursus() {
  return {&TInstanciateurCursus::Instancier,
          &TInstanciateurLibelleMatiereCursus::Instancier,
          &TInstanciateurMatiere::Instancier,
          &TInstanciateurModule::Instancier,
          &TInstanciateurMatiereCursus::Instancier,
          &TInstanciateurPonderation::Instancier,
          &TInstanciateurRelationCursusModule::Instancier,
          &TInstanciateurProgramme::Instancier,
          &TInstanciateurProgrammeContenu::Instancier,
          &TInstanciateurApportCursus::Instancier,
          &TInstanciateurPersonnalisationCursus::Instancier};
}

TEST(Cursus, StructuresSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    std::vector<std::string> classes;
  };
  const std::vector<Cas> cas = {
      {{4, 5, 0, 0},
       {"TNetCursusAvant8_0_4", "-", "TNetMatiere", "-", "-", "TNetPonderationAvant10_0_0", "-", "-", "-", "-", "-"}},
      {{8, 0, 3, 0},
       {"TNetCursusAvant8_0_4", "TNetLibelleMatiereCursusAvant8_0_5", "TNetMatiere", "TNetModuleAvant8_0_4",
        "TNetMatiereCursusAvant8_0_5", "TNetPonderationAvant10_0_0", "TNetRelationCursusModule",
        "TNetProgrammeAvant8_0_4", "TNetProgrammeContenu", "TNetApportCursusAvant11_0_0",
        "TNetPersonnalisationCursus"}},
      {{8, 0, 4, 0},
       {"TNetCursus", "TNetLibelleMatiereCursusAvant8_0_5", "TNetMatiere", "TNetModule", "TNetMatiereCursusAvant8_0_5",
        "TNetPonderationAvant10_0_0", "TNetRelationCursusModule", "TNetProgramme", "TNetProgrammeContenu",
        "TNetApportCursusAvant11_0_0", "TNetPersonnalisationCursus"}},
      {{10, 0, 0, 0},
       {"TNetCursus", "TNetLibelleMatiereCursus", "TNetMatiere", "TNetModule", "TNetMatiereCursus", "TNetPonderation",
        "TNetRelationCursusModule", "TNetProgramme", "TNetProgrammeContenu", "TNetApportCursusAvant11_0_0",
        "TNetPersonnalisationCursus"}},
      {{11, 0, 0, 0},
       {"TNetCursus", "TNetLibelleMatiereCursus", "TNetMatiere", "TNetModule", "TNetMatiereCursus", "TNetPonderation",
        "TNetRelationCursusModule", "TNetProgramme", "TNetProgrammeContenu", "TNetApportCursus",
        "TNetPersonnalisationCursus"}},
  };
  for (const Cas& c : cas) {
    TBaseEssaiZK b(VersionZK(c.version), InstanciateursCursus());
    std::vector<std::string> classes;
    for (size_t i = 0; i < b.tables.size(); ++i) classes.push_back(b.NomClasse(i));
    EXPECT_EQ(classes, c.classes) << VersionZK(c.version).EnChaine();
  }
}

// Below 10.0.0 a weighting is a number of 36000ths, read reduced.
TEST(Cursus, PonderationsAvant10) {
  const TStructureFixture s = {{"Ident", G::Cardinal}, {"Valeur", G::Cardinal}};
  const std::vector<std::pair<int64_t, std::pair<int32_t, int32_t>>> cas = {
      {18000, {1, 2}}, {27000, {3, 4}}, {36000, {1, 1}}, {0, {0, 1}}, {12000, {1, 3}}};
  std::vector<std::vector<uint8_t>> articles;
  for (size_t i = 0; i < cas.size(); ++i)
    articles.push_back(EnregistrementFixture(s, {{"Ident", int64_t(i + 1)}, {"Valeur", cas[i].first}}));
  const TypeVersion version = VersionZK({9, 0, 0, 0});
  TBaseEssaiZK b(version, {&TInstanciateurPonderation::Instancier});
  ASSERT_TRUE(SansErreur(b.Lire(version, {{"PONDERATION", true, articles}})));
  for (size_t i = 0; i < cas.size(); ++i) {
    const TypePonderation& p = *b.xi->XiPonderation->Contenu(b.xi->XiPonderation->NumeroDIdent(uint32_t(i + 1)));
    EXPECT_EQ(std::make_pair(p.Numerateur, p.Denominateur), cas[i].second) << cas[i].first;
  }
}

std::vector<std::pair<int32_t, int32_t>> Fractions(TXiPonderation* xi) {
  std::vector<std::pair<int32_t, int32_t>> f;
  for (uint32_t n : *xi) f.emplace_back(xi->Contenu(n)->Numerateur, xi->Contenu(n)->Denominateur);
  return f;
}

// A new base gets 60/60 as its default weighting, then the twelve standard ones; a table that had weightings gets
// 60/60 alone; creation forbidden: no default.
TEST(Cursus, PonderationsParDefaut) {
  TPlanningEssai p;
  TXiPonderation* xi = p.Xi->XiPonderation;
  p.Xi->CreerArticlesInitiaux(TXiPonderation::ClasseStatique(), false);
  EXPECT_EQ(Fractions(xi), (std::vector<std::pair<int32_t, int32_t>>{{60, 60},
                                                                     {0, 60},
                                                                     {15, 60},
                                                                     {20, 60},
                                                                     {30, 60},
                                                                     {40, 60},
                                                                     {45, 60},
                                                                     {75, 60},
                                                                     {80, 60},
                                                                     {90, 60},
                                                                     {100, 60},
                                                                     {105, 60},
                                                                     {120, 60}}));
  EXPECT_EQ(xi->Contenu(xi->NumeroPonderationParDefaut)->Numerateur, 60);
  TPlanningEssai autre;
  autre.Xi->XiPonderation->CreerArticle(TypePonderation{0, 1, 2});
  autre.Xi->CreerArticlesInitiaux(TXiPonderation::ClasseStatique(), true);
  EXPECT_EQ(autre.Xi->XiPonderation->NumeroPonderationParDefaut, 0u);
  autre.Xi->CreerArticlesInitiaux(TXiPonderation::ClasseStatique(), false);
  EXPECT_EQ(Fractions(autre.Xi->XiPonderation), (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {60, 60}}));
  EXPECT_NE(autre.Xi->XiPonderation->NumeroPonderationParDefaut, 0u);
}

// From 2 to 4 places per hour the subjects' maxima double, capped at a day's and a week's places.
TEST(Cursus, MatieresSousConversionDeGrille) {
  const TypeVersion version = VersionZK({11, 0, 5, 0});
  TBaseEssaiZK b(version, {&TInstanciateurMatiere::Instancier});
  TParametresTemps& temps = *b.xi->ParametresTemps;
  temps.SetJoursOuvres(0x3E);
  temps.SetHeuresParJour(8);
  temps.SetPlacesParJour(16);
  auto* conversion = korvo::Creer<TGestionConversionGrilleHoraire>(nullptr, 0x3E, 8, 32, b.xi.get()).release();
  InscrireConversionGrilleHoraire(*b.xi, std::unique_ptr<TConversionGrilleHoraire>(conversion));
  conversion->AffecterDonneesLues();
  conversion->AffecterDonneesChoisies();
  ASSERT_EQ(temps.PlacesParHeure(), 4);
  const TRef<IResultat> erreurs =
      b.Lire(version, {{"MATIERE",
                        true,
                        {EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{1}},
                                                                    {"Libelle", std::string("Maths")},
                                                                    {"MaxHeuresJour", int64_t{10}},
                                                                    {"MaxHeuresHebdo", int64_t{40}}}),
                         EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{2}},
                                                                    {"Libelle", std::string("EPS")},
                                                                    {"MaxHeuresJour", int64_t{20}},
                                                                    {"MaxHeuresHebdo", int64_t{100}}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  TXiMatiere* xi = b.xi->XiMatiere;
  EXPECT_EQ(xi->Contenu(xi->NumeroDIdent(1))->MaxHeuresJour, 20);
  EXPECT_EQ(xi->Contenu(xi->NumeroDIdent(1))->MaxHeuresHebdo, 80);
  EXPECT_EQ(xi->Contenu(xi->NumeroDIdent(2))->MaxHeuresJour, 32);
  EXPECT_EQ(xi->Contenu(xi->NumeroDIdent(2))->MaxHeuresHebdo, 160);
}

// 8.0.3 curricula have no owner, 8.0.4 ones have; credits are integers below 8.0.5; contributions are in
// hundredths of an hour below 11.0.0; a curriculum subject whose module is missing is one error, its label 0 none.
TEST(Cursus, StructuresAnciennes) {
  const TStructureFixture cursus803 = {{"Ident", G::Cardinal}, {"Libelle", G::Chaine}, {"Code", G::Chaine}};
  TStructureFixture cursus804 = cursus803;
  cursus804.push_back({"IdentProprietaire", G::Cardinal});
  const TStructureFixture libelle = {{"Ident", G::Cardinal}, {"Libelle", G::Chaine}, {"ECTS", G::Integer}};
  const TStructureFixture matiereCursus = {{"Ident", G::Cardinal},
                                           {"IdentMatiere", G::Cardinal},
                                           {"GenreApport", G::Octet},
                                           {"IdentElement", G::Cardinal},
                                           {"IdentLibelleMatiereCursus", G::Cardinal},
                                           {"Nature", G::Octet},
                                           {"ECTS", G::Integer}};
  const TStructureFixture apport = {{"Ident", G::Cardinal},
                                    {"IdentMatiereCursus", G::Cardinal},
                                    {"IdentType", G::Cardinal},
                                    {"QuotiteMatiere", G::Integer}};
  for (const std::vector<uint8_t>& v : {std::vector<uint8_t>{8, 0, 3, 0}, std::vector<uint8_t>{8, 0, 4, 0}}) {
    const TypeVersion version = VersionZK(v);
    TBaseEssaiZK b(version, InstanciateursCursus());
    TBaseXiZK& x = *b.xi;
    const uint32_t copie = x.XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Martin", "", 0});
    const bool avecProprio = v[2] >= 4;
    TValeursFixture valeursCursus = {{"Ident", int64_t{3}}, {"Libelle", std::string("BTS")}};
    if (avecProprio) valeursCursus["IdentProprietaire"] = int64_t{x.XiCopieUtilisateur->IdentDeNumero(copie)};
    const TRef<IResultat> erreurs = b.Lire(
        version,
        {{"CURSUS", true, {EnregistrementFixture(avecProprio ? cursus804 : cursus803, valeursCursus)}},
         {"LIBELLEMATIERECURSUS",
          true,
          {EnregistrementFixture(libelle,
                                 {{"Ident", int64_t{1}}, {"Libelle", std::string("UE1")}, {"ECTS", int64_t{6}}})}},
         {"MATIERE",
          true,
          {EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{9}}, {"Libelle", std::string("Maths")}})}},
         {"MATIERECURSUS",
          true,
          {EnregistrementFixture(matiereCursus, {{"Ident", int64_t{1}},
                                                 {"IdentMatiere", int64_t{9}},
                                                 {"GenreApport", int64_t{ApportCursus}},
                                                 {"IdentElement", int64_t{3}},
                                                 {"IdentLibelleMatiereCursus", int64_t{1}},
                                                 {"ECTS", int64_t{4}}}),
           EnregistrementFixture(matiereCursus, {{"Ident", int64_t{2}},
                                                 {"IdentMatiere", int64_t{9}},
                                                 {"GenreApport", int64_t{ApportModule}},
                                                 {"IdentElement", int64_t{77}}})}},
         {"APPORTCURSUS",
          true,
          {EnregistrementFixture(apport, {{"Ident", int64_t{1}},
                                          {"IdentMatiereCursus", int64_t{1}},
                                          {"IdentType", int64_t{55}},
                                          {"QuotiteMatiere", int64_t{150}}}),
           EnregistrementFixture(
               apport,
               {{"Ident", int64_t{2}}, {"IdentMatiereCursus", int64_t{2}}, {"QuotiteMatiere", int64_t{-150}}})}}});
    EXPECT_EQ(ErreursDistinctes(erreurs).size(), 1u) << TexteComplet(erreurs);
    EXPECT_EQ(x.XiCursus->Contenu(x.XiCursus->NumeroDIdent(3))->Proprietaire, avecProprio ? copie : 0u);
    EXPECT_EQ(x.XiLibelleMatiereCursus->Contenu(x.XiLibelleMatiereCursus->NumeroDIdent(1))->ECTS, 6.0);
    const TypeMatiereCursus& mc = *x.XiMatiereCursus->Contenu(x.XiMatiereCursus->NumeroDIdent(1));
    EXPECT_EQ(mc.ECTS, 4.0);
    EXPECT_EQ(mc.NumeroElement, x.XiCursus->NumeroDIdent(3));
    EXPECT_EQ(mc.NumeroLibelle, x.XiLibelleMatiereCursus->NumeroDIdent(1));
    const TypeMatiereCursus& orphelin = *x.XiMatiereCursus->Contenu(x.XiMatiereCursus->NumeroDIdent(2));
    EXPECT_EQ(orphelin.NumeroElement, 0u);
    EXPECT_EQ(orphelin.NumeroLibelle, 0u);
    TXiApportCursus* apports = x.XiApportCursus;
    EXPECT_EQ(apports->Contenu(apports->NumeroDIdent(1))->QuotiteMatiere, 90);
    EXPECT_EQ(apports->Contenu(apports->NumeroDIdent(1))->NumeroType, 0u);
    EXPECT_EQ(apports->Contenu(apports->NumeroDIdent(2))->QuotiteMatiere, -90);
  }
}

// Below 8.0.4 a programme's subject goes to the translator its resource relations read.
TEST(Cursus, ProgrammesAvant8_0_4) {
  const TypeVersion version = VersionZK({8, 0, 3, 0});
  TPlanningEssai b(version);
  TConstructeurPlanning constructeur(*b.Xi);
  const uint32_t classe = constructeur.Ressource(Classe, "6A");
  const TStructureFixture& programme = StructureProgrammeAvant8_0_4();
  const TRef<IResultat> erreurs = LireFichierEssai(
      b.Net, version,
      {{"MATIERE",
        true,
        {EnregistrementFixture(StructureMatiere(), {{"Ident", int64_t{9}}, {"Libelle", std::string("Maths")}})}},
       {"PRO",
        true,
        {EnregistrementFixture(programme, {{"Ident", int64_t{5}},
                                           {"Nom", std::string("Algèbre")},
                                           {"IdentRessource", int64_t{b.Xi->XiRessource->IdentDeNumero(classe)}},
                                           {"IdentMatiere", int64_t{9}},
                                           {"EstDeploye", int64_t{1}}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  const TypeProgramme& p = *b.Xi->XiProgramme->Contenu(b.Xi->XiProgramme->NumeroDIdent(5));
  EXPECT_EQ(p.Nom, "Algèbre");
  EXPECT_EQ(p.NoRessource, classe);
  bool existe = false;
  EXPECT_EQ(b.Net.Dictionnaire().Translater(kDeplacementMatiereProgramme, 5, &existe),
            b.Xi->XiMatiere->NumeroDIdent(9));
  EXPECT_TRUE(existe);
}

TEST(Cursus, DescriptionsSQL) {
  TPlanningEssai p;
  TStructureTable reference;
  Colonne<TStructureChampCardinal>(reference, "IDENT", true);
  const TDictionnaireStructures tables =
      DescriptionsReferencees(reference, {"TXiMatiereCursus", "TXiTypologieCours", "TXiCopieUtilisateur", "TXiMatiere",
                                          "TXiLibelleMatiereCursus", "TXiRessourceCursus", "TXiApportCursus",
                                          "TXiCursus", "TXiModule", "TXiRessource", "TXiProgramme"});
  struct Cas {
    size_t position;
    const char* table;
    const char* cle;
    std::string colonnes;
    std::vector<std::string> index;
    std::vector<std::string> fk;
  };
  const std::vector<Cas> cas = {
      {102,
       "ZEK_APPORTCURSUS",
       "PK_ZEK_APPORTCURSUS",
       "IDENT!,APPORT,IDENTMATIERECURSUS!,IDENTTYPE!",
       {"IX_ZEK_APPORTCURSUS:IDENTMATIERECURSUS,IDENTTYPE"},
       {"FK_APPORTCURSUSMATIERECURSUS:IDENTMATIERECURSUS", "FK_APPORTCURSUSTYPE:IDENTTYPE"}},
      {8,
       "ZEK_CURSUS",
       "PK_ZEK_CURSUS",
       "IDENT!,LIBELLE!,CODE,IDENTPROPRIETAIRE",
       {"IX_ZEK_CURSUS:LIBELLE,CODE"},
       {"FK_CURSUSPROPRIO:IDENTPROPRIETAIRE"}},
      {25,
       "ZEK_MODULE",
       "PK_ZEK_MODULE",
       "IDENT!,LIBELLE!,CODE,IDENTPROPRIETAIRE",
       {"IX_ZEK_MODULE:LIBELLE,CODE"},
       {"FK_MODULEPROPRIO:IDENTPROPRIETAIRE"}},
      {17, "ZEK_LIBELLEMATIERECURSUS", "PK_ZEK_LIBELLEMATIERECURSUS", "IDENT!,LIBELLE,ECTS", {}, {}},
      {26,
       "ZEK_MatiereCursus",
       "PK_ZEK_MatiereCursus",
       "IDENT!,IDENTMATIERE!,GENREAPPORT,IDENTELEMENT!,IDENTLIBELLEMATIERECURSUS,NATUREAPPORT,ECTS",
       {"IX_ZEK_MatiereCursus:GENREAPPORT,IDENTELEMENT,IDENTMATIERE"},
       {"FK_MatiereCursusMATIERE:IDENTMATIERE", "FK_MatiereCursusLIBELLE:IDENTLIBELLEMATIERECURSUS"}},
      {111,
       "ZEK_PersonnalisationCursus",
       "PK_ZEK_PERSONNALISATIONCURSUS",
       "IDENT!,IDENTRESSOURCECURSUS!,IDENTAPPORTCURSUS!",
       {"IX_ZEK_PERSONNALISATIONCURSUS:IDENTRESSOURCECURSUS,IDENTAPPORTCURSUS"},
       {"FK_PERSONNALISATIONCURSUSRESS:IDENTRESSOURCECURSUS", "FK_PERSONNALISATIONCURSUSAPP:IDENTAPPORTCURSUS"}},
      {44,
       "ZEK_REL_CURSUSMODULE",
       "PK_ZEK_REL_CURSUSMODULE",
       "IDENT!,IDENTCURSUS!,IDENTMODULE!",
       {"IX_ZEK_REL_CURSUSMODULE:IDENTCURSUS,IDENTMODULE"},
       {"FK_REL_CURSUSMODULECURSUS:IDENTCURSUS", "FK_REL_CURSUSMODULEMODULE:IDENTMODULE"}},
      {72,
       "ZEK_PROGRAMME",
       "PK_ZEK_PROGRAMME",
       "IDENT!,NOM!,IDENTRESSOURCE!,ESTDEPLOYE",
       {"IX_ZEK_PROGRAMME:NOM,IDENTRESSOURCE"},
       {"FK_PROGRAMMERESSOURCE:IDENTRESSOURCE"}},
      {73,
       "ZEK_PROGRAMMECONTENU",
       "PK_ZEK_PROGRAMMECONTENU",
       "IDENT!,IDENTPROGRAMME!,NOM!,DESCRIPTION,NBSEANCE,NOORDRE",
       {"IX_ZEK_PROGRAMMECONTENU:NOM,IDENTPROGRAMME"},
       {"FK_PROGRAMMECONTENUPROGRAMME:IDENTPROGRAMME"}},
      {21,
       "ZEK_MATIERE",
       "PK_ZEK_MATIERE",
       "IDENT!,CODEMATIERE,IDENTIFIANT,LIBELLE,NOMCOMPLET,COULEURMATIERE,COEFFCCCA,MAXHEURESJOUR,MAXHEURESHEBDO,"
       "ESTPUBLIE,NONIMPRIMABLE,IDENTPROPRIETAIRE",
       {"IX_ZEK_MATIERE:LIBELLE,CODEMATIERE"},
       {"FK_MATIEREPROPRIO:IDENTPROPRIETAIRE"}},
      {35,
       "ZEK_PONDERATION",
       "PK_ZEK_PONDERATION",
       "IDENT!,NUMERATEUR!,DENOMINATEUR!",
       {"IX_ZEK_PONDERATION:DENOMINATEUR,NUMERATEUR"},
       {}},
  };
  for (const Cas& c : cas) {
    const TDescriptionSQL d = DescriptionSQL(p.Net, c.position, tables);
    EXPECT_EQ(d.Table, c.table);
    EXPECT_EQ(d.Colonnes, c.colonnes) << c.table;
    EXPECT_EQ(d.Cle, c.cle) << c.table;
    EXPECT_EQ(d.Index, c.index) << c.table;
    EXPECT_TRUE(d.IndexUniques) << c.table;
    EXPECT_EQ(d.FK, c.fk) << c.table;
  }
}

}  // namespace
}  // namespace korvo::tests
