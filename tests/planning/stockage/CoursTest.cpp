// Courses (three layouts), course resources, course curricula, groupings, memos and part links: stored forms,
// registration by version, conversions and their errors, local articles never stored, SQL descriptions and rows,
// a round trip.
#include <gtest/gtest.h>

#include "BaseEssaiZK.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "bases/SerialisationEnregistrement.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/stockage/NetTableZK_Cours.h"
#include "planning/stockage/TextesEnumerationsCours.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

template <class N>
std::vector<uint8_t> Octets(N net) {
  TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
  PlanEnregistrement<N>().Executer(mSerialise, &net, &f);
  return static_cast<TMemoryStream*>(f.GetFlux())->Bytes();
}

TStructureFixture CoursAvant9() {
  TStructureFixture s;
  for (const TChampFixture& c : StructureCours())
    if (c.Nom != "GenreCreateur" && c.Nom != "IdentCreateur" && c.Nom != "GenreDernierModifiant") s.push_back(c);
  return s;
}

TEST(Cours, FormesStockees) {
  TypeNetCours net;
  net.Ident = 0x04030201;
  net.ParenteCours = CoursSimple;
  net.Etat = NonPlacable;
  net.DomaineCours = TypeDomaine::Intervalle(1, 1);
  net.DomainePotentiel = TypeDomaine::Intervalle(2, 2);
  net.CoursMobile = true;
  net.Compactabilite = 0x05;
  net.Fractionnement = Superposable;
  net.Place = 0x0A0B0C0D;
  net.AppelOblig = true;
  const std::vector<uint8_t> o = Octets(net);
  ASSERT_EQ(o.size(), 104u);
  EXPECT_EQ(o[0], 0x01);
  EXPECT_EQ(o[3], 0x04);
  EXPECT_EQ(o[4], CoursSimple);
  EXPECT_EQ(o[5], NonPlacable);
  EXPECT_EQ(o[6], 0x02);   // week 1
  EXPECT_EQ(o[14], 0x04);  // week 2
  EXPECT_EQ(o[22], 1);
  EXPECT_EQ(o[23], 0x05);
  EXPECT_EQ(o[24], Superposable);
  EXPECT_EQ(o[25], 0x0D);
  EXPECT_EQ(o[28], 0x0A);
  EXPECT_EQ(o[103], 1);
  EXPECT_EQ(TailleStructure(StructureCours()), 104u);
  EXPECT_EQ(Octets(TypeNetCoursAvant9_0_0{}).size(), 98u);
  EXPECT_EQ(TailleStructure(CoursAvant9()), 98u);
  EXPECT_EQ(Octets(TypeNetRelationCours{}).size(), 20u);
  EXPECT_EQ(Octets(TypeNetRegroupementCoursAvant11_0_0{}).size(), 22u);
  EXPECT_EQ(Octets(TypeNetLiensPartieAvant10_0_0{}).size(), 13u);
  EXPECT_EQ(Octets(TypeNetRelationCoursCursusAvant11_0_0{}).size(), 12u);
}

std::vector<TInstancierZK> InstanciateursCours() {
  return {&TInstanciateurCours::Instancier,
          &TInstanciateurRelationCours::Instancier,
          &TInstanciateurRelationCoursCursus::Instancier,
          &TInstanciateurRegroupementCours::Instancier,
          &TInstanciateurMemoCours::Instancier,
          &TInstanciateurLiensPartie::Instancier};
}

TEST(Cours, StructuresSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    std::vector<std::string> classes;
  };
  const std::vector<Cas> cas = {
      {{4, 5, 0, 0},
       {"TNetCoursAvant9_0_0", "TNetRelationCours", "-", "TNetRegroupementCoursAvant11_0_0", "TNetMemoCours", "-"}},
      {{8, 5, 0, 2},
       {"TNetCoursAvant9_0_0", "TNetRelationCours", "TNetRelationCoursCursusAvant11_0_0",
        "TNetRegroupementCoursAvant11_0_0", "TNetMemoCours", "TNetLiensPartieAvant10_0_0"}},
      {{9, 0, 0, 0},
       {"TNetCoursAvant10_0_0", "TNetRelationCours", "TNetRelationCoursCursusAvant11_0_0",
        "TNetRegroupementCoursAvant11_0_0", "TNetMemoCours", "TNetLiensPartieAvant10_0_0"}},
      {{10, 5, 0, 0},
       {"TNetCours", "TNetRelationCours", "TNetRelationCoursCursusAvant11_0_0", "TNetRegroupementCoursAvant11_0_0",
        "TNetMemoCours", "TNetLiensPartie"}},
      {{11, 0, 5, 0},
       {"TNetCours", "TNetRelationCours", "TNetRelationCoursCursus", "TNetRegroupementCours", "TNetMemoCours",
        "TNetLiensPartie"}},
  };
  for (const Cas& c : cas) {
    TBaseEssaiZK b(VersionZK(c.version), InstanciateursCours());
    std::vector<std::string> classes;
    for (size_t i = 0; i < b.tables.size(); ++i) classes.push_back(b.NomClasse(i));
    EXPECT_EQ(classes, c.classes) << VersionZK(c.version).EnChaine();
  }
}

// Below 10.0.0 the placement states are the older ones; below 9.0.0 the creator is the owner and the last
// modifier a user copy.
TEST(Cours, CoursAnciens) {
  for (const std::vector<uint8_t>& version : {std::vector<uint8_t>{8, 5, 0, 2}, std::vector<uint8_t>{9, 0, 0, 0}}) {
    const bool avant9 = version[0] < 9;
    TBaseEssaiZK b(VersionZK(version), {&TInstanciateurCours::Instancier});
    TXiCopieUtilisateur* copies = b.xi->XiCopieUtilisateur;
    const uint32_t proprietaire = copies->CreerArticle(TypeCopieUtilisateur{0, 0, "Martin", "", 0});
    const uint32_t modifiant = copies->CreerArticle(TypeCopieUtilisateur{0, 0, "Durand", "", 0});
    const TStructureFixture structure = avant9 ? CoursAvant9() : StructureCours();
    std::vector<std::vector<uint8_t>> articles;
    // _EnEchec, _Impose, _Pose, _APoser, _NonPlacable, then a value past them.
    for (int64_t etat = 0; etat < 6; ++etat) {
      TValeursFixture v = {{"Ident", etat + 1},
                           {"Etat", etat},
                           {"Place", int64_t{12}},
                           {"Duree", int64_t{2}},
                           {"IdentProprietaire", int64_t{copies->IdentDeNumero(proprietaire)}},
                           {"IdentDernierModifiant", int64_t{copies->IdentDeNumero(modifiant)}},
                           {"AppelOblig", int64_t{1}}};
      if (!avant9) v["GenreDernierModifiant"] = int64_t{dmUtilisateur};
      articles.push_back(EnregistrementFixture(structure, v));
    }
    const TRef<IResultat> erreurs = b.Lire(VersionZK(version), {{"COURS", true, articles}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    TXiCours* cours = b.xi->XiCours;
    ASSERT_EQ(cours->Nombre(), 6u);
    const TypeEtatCours attendus[] = {EnEchec, Impose, Pose, APoser, NonPlacable, NonPlacable};
    for (uint32_t i = 0; i < 6; ++i) {
      const TypeCours& c = *cours->Contenu(cours->NumeroDIdent(i + 1));
      EXPECT_EQ(c.Etat, attendus[i]) << i;
      EXPECT_EQ(c.Place, 12);
      EXPECT_EQ(c.Proprietaire, proprietaire);
      EXPECT_EQ(c.GenreDernierModifiant, dmUtilisateur);
      EXPECT_EQ(c.DernierModifiant, modifiant);
      EXPECT_TRUE(c.AppelOblig);
      EXPECT_EQ(c.Persistance, epBase);
      if (avant9) {
        EXPECT_EQ(c.GenreCreateur, dmUtilisateur);
        EXPECT_EQ(c.Createur, proprietaire);
      } else {
        EXPECT_EQ(c.Createur, 0u);
      }
    }
  }
}

// An unknown weighting gives the default one silently, an unknown typology the default one, typology 0 stays 0;
// an unknown memo gives 0 and one error; a creator that is a resource is found among the resources.
TEST(Cours, References) {
  TBaseEssaiZK b(VersionZK({11, 0, 5, 0}), InstanciateursCours());
  TBaseXiZK& x = *b.xi;
  TConstructeurPlanning constructeur(x);
  const uint32_t ponderation = x.XiPonderation->NumeroPonderationParDefaut;
  const uint32_t typologie = x.XiTypologieCours->NumeroTypologieParDefaut;
  ASSERT_NE(ponderation, 0u);
  ASSERT_NE(typologie, 0u);
  const uint32_t prof = constructeur.Ressource(Professeur, "Martin");
  const uint32_t identProf = x.XiRessource->IdentDeNumero(prof);
  const std::vector<std::vector<uint8_t>> articles = {
      EnregistrementFixture(StructureCours(), {{"Ident", int64_t{1}},
                                               {"IdentPonderation", int64_t{999}},
                                               {"IdentTypologie", int64_t{999}},
                                               {"GenreCreateur", int64_t{dmRessource}},
                                               {"IdentCreateur", int64_t{identProf}}}),
      EnregistrementFixture(StructureCours(), {{"Ident", int64_t{2}}, {"IdentMemo", int64_t{42}}})};
  const TRef<IResultat> erreurs = b.Lire(VersionZK({11, 0, 5, 0}), {{"COURS", true, articles}});
  EXPECT_EQ(ErreursDistinctes(erreurs).size(), 1u) << TexteComplet(erreurs);
  const TypeCours& un = *x.XiCours->Contenu(x.XiCours->NumeroDIdent(1));
  EXPECT_EQ(un.NumeroPonderation, ponderation);
  EXPECT_EQ(un.NumeroPonderationT2, ponderation);
  EXPECT_EQ(un.NumeroTypologie, typologie);
  EXPECT_EQ(un.GenreCreateur, dmRessource);
  EXPECT_EQ(un.Createur, prof);
  const TypeCours& deux = *x.XiCours->Contenu(x.XiCours->NumeroDIdent(2));
  EXPECT_EQ(deux.NumeroTypologie, 0u);
  EXPECT_EQ(deux.NumeroMemo, 0u);
}

// The bytes one article is written in.
std::vector<uint8_t> OctetsArticle(TNetXi* net, uint32_t numero, TRef<IResultat>& erreurs) {
  TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
  net->EcrireArticle(&f, numero);
  erreurs = net->ExtraireErreurs();
  return static_cast<TMemoryStream*>(f.GetFlux())->Bytes();
}

// A local course or relation is written as the "not written" canary alone; a course without subject is written
// with subject 0 and one error.
TEST(Cours, EcritureDesArticlesLocauxEtSansMatiere) {
  TPlanningEssai p;
  TConstructeurPlanning constructeur(*p.Xi);
  const uint32_t cours = constructeur.Cours(Pose, 3, 2, TypeDomaine::Intervalle(1, 10));
  {
    TypeCours c = *p.Xi->XiCours->Contenu(cours);
    c.Createur = c.DernierModifiant =
        p.Xi->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Martin", "", 0});
    p.Xi->XiCours->EcrireArticle(cours, c);
  }
  const uint32_t salle = constructeur.Ressource(Salle, "B12");
  const uint32_t relation = constructeur.Affecter(cours, salle);
  TNetXi* netCours = p.Net.GetNetTableInscrite(103);
  TNetXi* netRelations = p.Net.GetNetTableInscrite(115);
  ASSERT_STREQ(netCours->NomClasse().data(), "TNetCours");
  ASSERT_STREQ(netRelations->NomClasse().data(), "TNetRelationCours");
  const std::vector<uint8_t> canariSeul = {0x41, 0x6E, 0x45, 0x63};
  TRef<IResultat> erreurs;
  EXPECT_EQ(OctetsArticle(netCours, cours, erreurs).size(), 108u);
  EXPECT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  EXPECT_EQ(OctetsArticle(netRelations, relation, erreurs).size(), 24u);

  TypeCours local = *p.Xi->XiCours->Contenu(cours);
  local.Persistance = epLocale;
  p.Xi->XiCours->EcrireArticle(cours, local);
  EXPECT_EQ(OctetsArticle(netCours, cours, erreurs), canariSeul);
  EXPECT_NE(TexteComplet(erreurs).find("Cours local"), std::string::npos) << TexteComplet(erreurs);
  TypeRelationCours relationLocale = *p.Xi->XiRelationCours->Contenu(relation);
  relationLocale.Persistance = epLocale;
  p.Xi->XiRelationCours->EcrireArticle(relation, relationLocale);
  EXPECT_EQ(OctetsArticle(netRelations, relation, erreurs), canariSeul);
  EXPECT_NE(TexteComplet(erreurs).find("Relation cours locale"), std::string::npos);

  local.Persistance = epBase;
  local.NumeroMatiere = 0;
  p.Xi->XiCours->EcrireArticle(cours, local);
  const std::vector<uint8_t> o = OctetsArticle(netCours, cours, erreurs);
  ASSERT_EQ(o.size(), 108u);
  EXPECT_EQ(std::vector<uint8_t>(o.begin() + 4 + 37, o.begin() + 4 + 41), std::vector<uint8_t>(4, 0));
  EXPECT_EQ(ErreursDistinctes(erreurs).size(), 1u);
  EXPECT_NE(TexteComplet(erreurs).find("Erreur conversion sérialisation"), std::string::npos) << TexteComplet(erreurs);
}

// A course changed by nobody named (creator and last modifier 0, as a user without a copy in the base leaves them)
// writes them as 0 without error; a named modifier that is gone is still an error.
TEST(Cours, ModifiantsNonNommes) {
  TPlanningEssai p;
  TConstructeurPlanning constructeur(*p.Xi);
  const uint32_t cours = constructeur.Cours(Pose, 3, 2, TypeDomaine::Intervalle(1, 10));
  TypeCours c = *p.Xi->XiCours->Contenu(cours);
  c.GenreCreateur = c.GenreDernierModifiant = dmUtilisateur;
  c.Createur = c.DernierModifiant = 0;
  p.Xi->XiCours->EcrireArticle(cours, c);
  TNetXi* netCours = p.Net.GetNetTableInscrite(103);
  TRef<IResultat> erreurs;
  EXPECT_EQ(OctetsArticle(netCours, cours, erreurs).size(), 108u);
  EXPECT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  c.DernierModifiant = 999;
  p.Xi->XiCours->EcrireArticle(cours, c);
  EXPECT_EQ(OctetsArticle(netCours, cours, erreurs).size(), 108u);
  EXPECT_NE(TexteComplet(erreurs).find("Article inexistant"), std::string::npos) << TexteComplet(erreurs);
}

// A relation to a resource gone reads with resource 0 and genre 0, and one error; the resource's genre otherwise.
TEST(Cours, RelationsDeCours) {
  TBaseEssaiZK b(VersionZK({11, 0, 5, 0}), InstanciateursCours());
  TConstructeurPlanning constructeur(*b.xi);
  const uint32_t salle = constructeur.Ressource(Salle, "B12");
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"IdentRessource", G::Cardinal},
                               {"IdentCours", G::Cardinal},
                               {"DomaineRelation", G::Domaine}};
  const TRef<IResultat> erreurs =
      b.Lire(VersionZK({11, 0, 5, 0}),
             {{"COURS", true, {EnregistrementFixture(StructureCours(), {{"Ident", int64_t{7}}})}},
              {"RELATIONCOURS",
               true,
               {EnregistrementFixture(s, {{"Ident", int64_t{1}},
                                          {"IdentRessource", int64_t{b.xi->XiRessource->IdentDeNumero(salle)}},
                                          {"IdentCours", int64_t{7}},
                                          {"DomaineRelation", TypeDomaine::Intervalle(3, 4)}}),
                EnregistrementFixture(
                    s, {{"Ident", int64_t{2}}, {"IdentRessource", int64_t{555}}, {"IdentCours", int64_t{7}}})}}});
  EXPECT_EQ(ErreursDistinctes(erreurs).size(), 1u) << TexteComplet(erreurs);
  TXiRelationCours* relations = b.xi->XiRelationCours;
  const TypeRelationCours& un = *relations->Contenu(relations->NumeroDIdent(1));
  EXPECT_EQ(un.NumeroRessource, salle);
  EXPECT_EQ(un.Genre, Salle);
  EXPECT_EQ(un.NumeroCours, b.xi->XiCours->NumeroDIdent(7));
  EXPECT_EQ(un.DomaineRelation, TypeDomaine::Intervalle(3, 4));
  const TypeRelationCours& deux = *relations->Contenu(relations->NumeroDIdent(2));
  EXPECT_EQ(deux.NumeroRessource, 0u);
  EXPECT_EQ(deux.Genre, static_cast<TypeGenreRessource>(0));
}

// A 9.x grouping keeps its 8 characters; a 9.x course curriculum takes the highest-numbered module of the
// curriculum that teaches the course's subject; the older part link's flag is skipped.
TEST(Cours, StructuresAnciennesDesTablesLiees) {
  TBaseEssaiZK b(VersionZK({9, 0, 0, 0}), InstanciateursCours());
  TBaseXiZK& x = *b.xi;
  TConstructeurPlanning constructeur(x);
  const uint32_t maths = constructeur.Matiere("Maths");
  const uint32_t autre = constructeur.Matiere("Autre");
  const uint32_t cursus = x.XiCursus->CreerArticle(TypeCursus{});
  uint32_t modules[4] = {};
  for (uint32_t& m : modules) {
    m = x.XiModule->CreerArticle(TypeModule{0, "M" + std::to_string(&m - modules), "", 0});
  }
  // Modules 0 and 1 teach maths, module 2 another subject, module 3 maths but is not in the curriculum.
  for (int i : {0, 1, 2}) x.XiRelationCursusModule->CreerArticle(TypeRelationCursusModule{0, cursus, modules[i]});
  for (int i : {0, 1, 2, 3}) {
    TypeMatiereCursus apport;
    apport.NumeroMatiere = i == 2 ? autre : maths;
    apport.GenreApport = ApportModule;
    apport.NumeroElement = modules[i];
    x.XiMatiereCursus->CreerArticle(apport);
  }
  const TStructureFixture regroupement = {{"Ident", G::Cardinal}, {"Nom", G::ChaineCourte, 8}};
  const TStructureFixture relation = {
      {"Ident", G::Cardinal}, {"IdentCours", G::Cardinal}, {"IdentCursus", G::Cardinal}};
  const TStructureFixture liens = {{"Ident", G::Cardinal},
                                   {"IdentRessource1", G::Cardinal},
                                   {"IdentRessource2", G::Cardinal},
                                   {"Obligatoire", G::Booleen}};
  const uint32_t classe = constructeur.Ressource(Classe, "6A");
  const uint32_t partie = constructeur.Ressource(TD, "6A1");
  const TRef<IResultat> erreurs =
      b.Lire(VersionZK({9, 0, 0, 0}),
             {{"REGROUPEMENTCOURS",
               true,
               {EnregistrementFixture(regroupement, {{"Ident", int64_t{3}}, {"Nom", std::string("ABCDEFGH")}})}},
              {"COURS",
               true,
               {EnregistrementFixture(StructureCours(), {{"Ident", int64_t{7}},
                                                         {"IdentMatiere", int64_t{x.XiMatiere->IdentDeNumero(maths)}},
                                                         {"IdentRegroupement", int64_t{3}}})}},
              {"RELATIONCOURSCURSUS",
               true,
               {EnregistrementFixture(relation, {{"Ident", int64_t{1}},
                                                 {"IdentCours", int64_t{7}},
                                                 {"IdentCursus", int64_t{x.XiCursus->IdentDeNumero(cursus)}}})}},
              {"LIENSPARTIE",
               true,
               {EnregistrementFixture(liens, {{"Ident", int64_t{1}},
                                              {"IdentRessource1", int64_t{x.XiRessource->IdentDeNumero(classe)}},
                                              {"IdentRessource2", int64_t{x.XiRessource->IdentDeNumero(partie)}},
                                              {"Obligatoire", int64_t{1}}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  EXPECT_EQ(x.XiRegroupementCours->Contenu(x.XiRegroupementCours->NumeroDIdent(3))->Nom, "ABCDEFGH");
  const TypeCours& cours = *x.XiCours->Contenu(x.XiCours->NumeroDIdent(7));
  EXPECT_EQ(cours.NumeroMatiere, maths);
  EXPECT_EQ(cours.NumeroRegroupement, x.XiRegroupementCours->NumeroDIdent(3));
  const TypeRelationCoursCursus& rc = *x.XiRelationCoursCursus->Contenu(x.XiRelationCoursCursus->NumeroDIdent(1));
  EXPECT_EQ(rc.NumeroCursus, cursus);
  EXPECT_EQ(rc.NumeroModule, std::max(modules[0], modules[1]));
  const TypeLiensPartie& lien = *x.XiLiensPartie->Contenu(x.XiLiensPartie->NumeroDIdent(1));
  EXPECT_EQ(lien.NumeroRessource1, classe);
  EXPECT_EQ(lien.NumeroRessource2, partie);
}

TEST(Cours, DescriptionsSQL) {
  TPlanningEssai p;
  TStructureTable reference;
  Colonne<TStructureChampCardinal>(reference, "IDENT", true);
  const TDictionnaireStructures tables = DescriptionsReferencees(
      reference, {"TXiMatiere", "TXiPonderation", "TXiTypologieCours", "TXiRegroupementCours", "TXiMemoCours",
                  "TXiSite", "TXiCopieUtilisateur", "TXiRessource", "TXiCours", "TXiCursus"});
  struct Cas {
    size_t position;
    const char* table;
    std::string colonnes;
    std::vector<std::string> index;
    std::vector<std::string> fk;
  };
  const std::vector<Cas> cas = {
      {103,
       "ZEK_COURS",
       "IDENT!,PARENTECOURS,ETAT,DOMAINECOURS,DOMAINEPOTENTIEL,COURSMOBILE,COMPACTABILITE,FRACTIONNEMENT,PLACE,DUREE,"
       "NOMBRESEMAINES,IDENTMATIERE!,IDENTPONDERATION!,IDENTPONDERATIONT2!,IDENTTYPOLOGIE!,IDENTREGROUPEMENT,"
       "RAISONECHEC,COULEUR,PROTECTION,IDENTPROPRIETAIRE,IDENTMEMO,EFFECTIFCOURS,GENRECREATEUR,"
       "IDENTDERNIERMODIFIANT,GENREDERNIERMODIFIANT,IDENTCREATEUR,DATEMODIF,DERNIEREMODIF,IDENTSITE,"
       "STATUSEXPORTATIONTAVIRON,RESPECTERPAUSES,APPELOBLIG",
       {},
       {"FK_COURSMATIERE:IDENTMATIERE", "FK_COURSPONDERATION:IDENTPONDERATION",
        "FK_COURSPONDERATIONT2:IDENTPONDERATIONT2", "FK_COURSTYPOLOGIE:IDENTTYPOLOGIE",
        "FK_COURSREGROUPEMENT:IDENTREGROUPEMENT", "FK_COURSMEMO:IDENTMEMO", "FK_COURSSITE:IDENTSITE",
        "FK_COURSPROPRIETAIRE:IDENTPROPRIETAIRE"}},
      {115,
       "ZEK_REL_COURS",
       "IDENT!,IDENTRESSOURCE!,IDENTCOURS!,DOMAINERELATION",
       {},
       {"FK_REL_COURSRESSOURCE:IDENTRESSOURCE", "FK_REL_COURSCOURS:IDENTCOURS"}},
      {116,
       "ZEK_REL_COURSCURSUS",
       "IDENT!,IDENTCOURS!,IDENTCURSUS!,IDENTMODULE",
       {"IX_ZEK_REL_COURSCURSUS:IDENTCOURS,IDENTCURSUS"},
       {"FK_REL_COURSCURSUSCOURS:IDENTCOURS", "FK_REL_COURSCURSUSCURSUS:IDENTCURSUS"}},
      {43, "ZEK_REGROUPEMENTCOURS", "IDENT!,NOM!", {"IX_ZEK_REGROUPEMENTCOURS:NOM"}, {}},
      {22, "ZEK_MEMOCOURS", "IDENT!,TEXTE!", {}, {}},
      {69,
       "ZEK_LIENSPARTIE",
       "IDENT!,IDENTRESSOURCE1!,IDENTRESSOURCE2!",
       {"IX_ZEK_LIENSPARTIE:IDENTRESSOURCE1,IDENTRESSOURCE2"},
       {"FK_LIENSPARTIERESSOURCE1:IDENTRESSOURCE1", "FK_LIENSPARTIERESSOURCE2:IDENTRESSOURCE2"}},
  };
  for (const Cas& c : cas) {
    const TDescriptionSQL d = DescriptionSQL(p.Net, c.position, tables);
    EXPECT_EQ(d.Table, c.table);
    EXPECT_EQ(d.Colonnes, c.colonnes) << c.table;
    EXPECT_EQ(d.Cle, std::string("PK_") + c.table) << c.table;
    EXPECT_EQ(d.Index, c.index) << c.table;
    EXPECT_TRUE(d.IndexUniques) << c.table;
    EXPECT_EQ(d.FK, c.fk) << c.table;
  }
}

// The enumerations of a course row are written as their texts.
TEST(Cours, LigneSQL) {
  TPlanningEssai p;
  TConstructeurPlanning constructeur(*p.Xi);
  const uint32_t numero = constructeur.Cours(TjsPose, 3, 2, TypeDomaine::Intervalle(1, 10), CoursFils);
  TypeCours cours = *p.Xi->XiCours->Contenu(numero);
  cours.Compactabilite = (1 << NonIdentique) | (1 << NonEvaluable);
  cours.Protection = AccesProtege;
  cours.GenreDernierModifiant = dmRessource;
  cours.DernierModifiant = constructeur.Ressource(Professeur, "Martin");
  cours.StatusExportationTaviron = STV_ExporterSeulementNotation;
  p.Xi->XiCours->EcrireArticle(numero, cours);
  auto* netXi = dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(103));
  TStructureTable t;
  ASSERT_TRUE(netXi->DecrireStructureSQL({}, t));
  TDictionnaireStructureChamp champs(t);
  TRef<IResultat> erreurs;
  ASSERT_TRUE(netXi->RemplirLigneSQLArticle(champs, numero, erreurs));
  const std::vector<std::pair<std::string, std::string>> attendus = {
      {"PARENTECOURS", "'CoursFils'"},
      {"ETAT", "'Toujours posé'"},
      {"COMPACTABILITE", "'NonIdentique, NonEvaluable'"},
      {"FRACTIONNEMENT", "'NonFractionnable'"},
      {"RAISONECHEC", "'Indetermine'"},
      {"PROTECTION", "'AccesProtege'"},
      {"GENRECREATEUR", "'dmUtilisateur'"},
      {"GENREDERNIERMODIFIANT", "'dmRessource'"},
      {"STATUSEXPORTATIONTAVIRON", "'STV_ExporterSeulementNotation'"},
      {"PLACE", "3"},
      {"DUREE", "2"}};
  for (const auto& [colonne, valeur] : attendus) {
    ASSERT_NE(champs.Get(colonne), nullptr) << colonne;
    EXPECT_EQ(champs.Get(colonne)->GetValeur(), valeur) << colonne;
  }
  EXPECT_EQ(TexteCompactabilite(0), "");
}

}  // namespace
}  // namespace korvo::tests
