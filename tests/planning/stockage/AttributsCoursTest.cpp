// Course availabilities, protections, course models (three layouts), cancellations (three layouts), their resources
// (cut to the cancelled weeks below 10.0.1, extended to the groups' components below 11.0.5) and reasons (the default
// reason): registration by version, older layouts, SQL descriptions.
#include <gtest/gtest.h>

#include "BaseEssaiZK.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/stockage/NetTableZK_AttributsCours.h"
#include "planning/stockage/NetTableZK_Cours.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

std::vector<TInstancierZK> InstanciateursAttributs() {
  return {&TInstanciateurDisponibiliteCours::Instancier,    &TInstanciateurProtectionCours::Instancier,
          &TInstanciateurProtectionModeleCours::Instancier, &TInstanciateurModeleCours::Instancier,
          &TInstanciateurAnnulationCours::Instancier,       &TInstanciateurRelationAnnulationCoursRessource::Instancier,
          &TInstanciateurMotifAnnulation::Instancier};
}

TEST(AttributsCours, StructuresSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    std::vector<std::string> classes;
  };
  const std::string d = "TNetDisponibiliteCours", p = "TNetProtectionCours", pm = "TNetProtectionModeleCours";
  const std::vector<Cas> cas = {
      {{8, 0, 4, 0}, {d, p, pm, "-", "-", "-", "-"}},
      {{8, 0, 5, 0}, {d, p, pm, "TNetModeleCoursAvant10_0_0", "-", "-", "-"}},
      {{10, 0, 0, 0},
       {d, p, pm, "TNetModeleCoursAvant11_0_0", "TNetAnnulationCoursAvant10_0_1",
        "TNetRelationAnnulationCoursRessourceAvant10_0_1", "TNetMotifAnnulation"}},
      {{10, 0, 1, 0},
       {d, p, pm, "TNetModeleCoursAvant11_0_0", "TNetAnnulationCoursAvant11_0_0",
        "TNetRelationAnnulationCoursRessource", "TNetMotifAnnulation"}},
      {{11, 0, 0, 0},
       {d, p, pm, "TNetModeleCours", "TNetAnnulationCours", "TNetRelationAnnulationCoursRessource",
        "TNetMotifAnnulation"}},
  };
  for (const Cas& c : cas) {
    TBaseEssaiZK b(VersionZK(c.version), InstanciateursAttributs());
    std::vector<std::string> classes;
    for (size_t i = 0; i < b.tables.size(); ++i) classes.push_back(b.NomClasse(i));
    EXPECT_EQ(classes, c.classes) << VersionZK(c.version).EnChaine();
  }
}

const TStructureFixture kAnnulation10_0_0 = {
    {"Ident", G::Cardinal},      {"DomaineAnnulation", G::Domaine}, {"Place", G::Integer},
    {"Duree", G::Integer},       {"IdentMatiere", G::Cardinal},     {"IdentTypologie", G::Cardinal},
    {"IdentSite", G::Cardinal},  {"IdentPonderation", G::Cardinal}, {"IdentMotifAnnulation", G::Cardinal},
    {"DateAnnulation", G::Date}, {"GenreModifiant", G::Octet},      {"IdentModifiant", G::Cardinal}};
const TStructureFixture kRelationAnnulation = {{"Ident", G::Cardinal},
                                               {"IdentAnnulationCours", G::Cardinal},
                                               {"IdentRessource", G::Cardinal},
                                               {"DomaineRelation", G::Domaine}};

TypeDomaine Semaines(std::initializer_list<int32_t> semaines) {
  TypeDomaine d;
  for (int32_t s : semaines) d = d + TypeDomaine::Intervalle(s, s);
  return d;
}

// A 10.0.0 cancellation has no course and the default second weighting; its resources are cut to its weeks; a
// resource whose cancellation is missing keeps its weeks with one error and the reading goes on; a group's
// cancellation reaches its components (added to a component's own relation, or a new one).
TEST(AttributsCours, AnnulationsAvant10_0_1) {
  const TypeVersion version = VersionZK({10, 0, 0, 0});
  TPlanningEssai b(version);
  TBaseXiZK& x = *b.Xi;
  TConstructeurPlanning constructeur(x);
  const uint32_t prof = constructeur.Ressource(Professeur, "Martin");
  const uint32_t groupe = constructeur.Ressource(Groupe, "G1");
  const uint32_t avecRelation = constructeur.Ressource(Classe, "6A");
  const uint32_t sansRelation = constructeur.Ressource(Classe, "6B");
  constructeur.Lien(groupe, avecRelation);
  constructeur.Lien(groupe, sansRelation);
  const auto ident = [&](uint32_t numero) { return int64_t{x.XiRessource->IdentDeNumero(numero)}; };
  const int64_t matiere = x.XiMatiere->IdentDeNumero(constructeur.MatiereParDefaut);
  const uint32_t ponderationParDefaut = x.XiPonderation->NumeroPonderationParDefaut;
  const int64_t typologie = x.XiTypologieCours->IdentDeNumero(x.XiTypologieCours->NumeroTypologieParDefaut);
  std::vector<std::vector<uint8_t>> annulations;
  for (int64_t i : {1, 2})
    annulations.push_back(EnregistrementFixture(kAnnulation10_0_0, {{"Ident", i},
                                                                    {"DomaineAnnulation", Semaines({2, 3, 4, 5})},
                                                                    {"Place", int64_t{7}},
                                                                    {"Duree", int64_t{2}},
                                                                    {"IdentMatiere", matiere},
                                                                    {"IdentTypologie", typologie}}));
  const auto relation = [&](int64_t id, int64_t annulation, int64_t ressource, TypeDomaine semaines) {
    return EnregistrementFixture(kRelationAnnulation, {{"Ident", id},
                                                       {"IdentAnnulationCours", annulation},
                                                       {"IdentRessource", ressource},
                                                       {"DomaineRelation", semaines}});
  };
  const TRef<IResultat> erreurs = LireFichierEssai(
      b.Net, version,
      {{"ANNULATIONCOURS", true, annulations},
       {"RELATIONANNULATIONCOURSRESSOURCE",
        true,
        {relation(1, 1, ident(prof), Semaines({1, 2, 3})), relation(2, 99, ident(prof), Semaines({8})),
         relation(3, 2, ident(groupe), Semaines({5})), relation(4, 2, ident(avecRelation), Semaines({3}))}}});
  // The resource whose cancellation is missing is the only error.
  EXPECT_FALSE(SansErreur(erreurs));
  EXPECT_NE(TexteComplet(erreurs).find("TXiAnnulationCours"), std::string::npos) << TexteComplet(erreurs);
  TXiAnnulationCours* xa = x.XiAnnulationCours;
  ASSERT_EQ(xa->Nombre(), 2u);
  const TypeAnnulationCours& a = *xa->Contenu(xa->NumeroDIdent(1));
  EXPECT_EQ(a.NumeroCours, 0u);
  EXPECT_EQ(a.NumeroPonderationT2, ponderationParDefaut);
  EXPECT_EQ(a.NumeroMatiere, constructeur.MatiereParDefaut);
  EXPECT_EQ(a.Place, 7);
  TXiRelationAnnulationCoursRessource* xr = x.XiRelationAnnulationCoursRessource;
  EXPECT_EQ(xr->Contenu(xr->NumeroDIdent(1))->DomaineRelation, Semaines({2, 3}));
  const TypeRelationAnnulationCoursRessource& orpheline = *xr->Contenu(xr->NumeroDIdent(2));
  EXPECT_EQ(orpheline.NumeroAnnulationCours, 0u);
  EXPECT_EQ(orpheline.DomaineRelation, Semaines({8}));
  const uint32_t deux = xa->NumeroDIdent(2);
  EXPECT_EQ(xr->Contenu(xr->RelationUnique(deux, avecRelation))->DomaineRelation, Semaines({3, 5}));
  ASSERT_NE(xr->RelationUnique(deux, sansRelation), 0u);
  EXPECT_EQ(xr->Contenu(xr->RelationUnique(deux, sansRelation))->DomaineRelation, Semaines({5}));
  EXPECT_EQ(xr->Nombre(), 5u);
}

// From 10.0.1 the stored weeks are kept as they are; from 11.0.5 the groups' components are left alone.
TEST(AttributsCours, AnnulationsRecentes) {
  const TStructureFixture annulation11 = {{"Ident", G::Cardinal},
                                          {"IdentCours", G::Cardinal},
                                          {"DomaineAnnulation", G::Domaine},
                                          {"Place", G::Integer},
                                          {"Duree", G::Integer},
                                          {"IdentMatiere", G::Cardinal},
                                          {"IdentTypologie", G::Cardinal},
                                          {"IdentSite", G::Cardinal},
                                          {"IdentPonderation", G::Cardinal},
                                          {"IdentPonderationT2", G::Cardinal},
                                          {"IdentMotifAnnulation", G::Cardinal},
                                          {"DateAnnulation", G::Date},
                                          {"GenreModifiant", G::Octet},
                                          {"IdentModifiant", G::Cardinal}};
  for (const std::vector<uint8_t>& v : {std::vector<uint8_t>{11, 0, 0, 0}, std::vector<uint8_t>{11, 0, 5, 0}}) {
    const TypeVersion version = VersionZK(v);
    TPlanningEssai b(version);
    TBaseXiZK& x = *b.Xi;
    TConstructeurPlanning constructeur(x);
    const uint32_t groupe = constructeur.Ressource(Groupe, "G1");
    const uint32_t classe = constructeur.Ressource(Classe, "6A");
    constructeur.Lien(groupe, classe);
    const uint32_t t2 = x.XiPonderation->CreerArticle(TypePonderation{0, 1, 2});
    const TRef<IResultat> erreurs = LireFichierEssai(
        b.Net, version,
        {{"ANNULATIONCOURS",
          true,
          {EnregistrementFixture(
              annulation11, {{"Ident", int64_t{1}},
                             {"DomaineAnnulation", Semaines({2, 3})},
                             {"IdentMatiere", int64_t{x.XiMatiere->IdentDeNumero(constructeur.MatiereParDefaut)}},
                             {"IdentTypologie",
                              int64_t{x.XiTypologieCours->IdentDeNumero(x.XiTypologieCours->NumeroTypologieParDefaut)}},
                             {"IdentPonderationT2", int64_t{x.XiPonderation->IdentDeNumero(t2)}}})}},
         {"RELATIONANNULATIONCOURSRESSOURCE",
          true,
          {EnregistrementFixture(kRelationAnnulation,
                                 {{"Ident", int64_t{1}},
                                  {"IdentAnnulationCours", int64_t{1}},
                                  {"IdentRessource", int64_t{x.XiRessource->IdentDeNumero(groupe)}},
                                  {"DomaineRelation", Semaines({1, 2})}})}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    EXPECT_EQ(x.XiAnnulationCours->Contenu(x.XiAnnulationCours->NumeroDIdent(1))->NumeroPonderationT2, t2);
    TXiRelationAnnulationCoursRessource* xr = x.XiRelationAnnulationCoursRessource;
    EXPECT_EQ(xr->Contenu(xr->NumeroDIdent(1))->DomaineRelation, Semaines({1, 2}));
    EXPECT_EQ(xr->Nombre(), v[2] < 5 ? 2u : 1u) << version.EnChaine();
  }
}

// Two default reasons: the lower-numbered keeps the mark; none: "Annulation" marked, or created; creation
// forbidden: nothing changes.
TEST(AttributsCours, MotifParDefaut) {
  struct Cas {
    std::vector<TypeMotifAnnulation> motifs;
    bool creationInterdite;
    std::vector<TypeMotifAnnulation> attendus;
  };
  const std::vector<Cas> cas = {
      {{{0, "Grève", true}, {0, "Neige", true}}, false, {{0, "Grève", true}, {0, "Neige", false}}},
      {{{0, "Grève", true}, {0, "Neige", true}}, true, {{0, "Grève", true}, {0, "Neige", true}}},
      {{{0, "Neige", false}, {0, "Annulation", false}}, false, {{0, "Neige", false}, {0, "Annulation", true}}},
      {{}, false, {{0, "Annulation", true}}},
      {{}, true, {}},
  };
  for (const Cas& c : cas) {
    TPlanningEssai p;
    TXiMotifAnnulation* motifs = p.Xi->XiMotifAnnulation;
    for (const TypeMotifAnnulation& m : c.motifs) motifs->CreerArticle(m);
    p.Xi->CreerArticlesInitiaux(TXiMotifAnnulation::ClasseStatique(), c.creationInterdite);
    std::vector<TypeMotifAnnulation> lus;
    for (uint32_t m : *motifs) {
      TypeMotifAnnulation lu = *motifs->Contenu(m);
      lu.Ident = 0;
      lus.push_back(lu);
    }
    EXPECT_EQ(lus, c.attendus);
  }
}

// Course models in their three layouts: the later values and the arrays of places.
TEST(AttributsCours, ModelesDeCours) {
  const TStructureFixture avant10 = {{"Ident", G::Cardinal},
                                     {"Nom", G::Chaine},
                                     {"IdentProprietaireModele", G::Cardinal},
                                     {"CoursMobile", G::Booleen},
                                     {"Fractionnement", G::Octet},
                                     {"IdentTypologie", G::Cardinal},
                                     {"IdentPonderation", G::Cardinal},
                                     {"IdentSite", G::Cardinal},
                                     {"Effectif", G::Cardinal},
                                     {"Memo", G::Chaine},
                                     {"ProtectionCours", G::Octet},
                                     {"AccesLimiteUtilProfil", G::Booleen}};
  // An array of integers: its count, then the items (each an Integer field).
  const auto avecTableaux = [&](bool ensemble) {
    TStructureFixture s = avant10;
    s.push_back({"RespectDesPauses", G::Booleen});
    s.push_back({"PresenceObligatoire", G::Booleen});
    s.push_back({"StatutExportationTaviron", G::Octet});
    for (const char* tableau : {"Indispo", "Voeu"}) {
      const std::string prefixe = tableau;
      if (ensemble) s.push_back({prefixe == "Indispo" ? "IndispoFCount" : "VoeuFCount", G::Integer});
      s.push_back({prefixe == "Indispo" ? "IndispoNombre" : "VoeuNombre", G::Integer});
      s.push_back({prefixe == "Indispo" ? "Indispo0" : "Voeu0", G::Integer});
      if (prefixe == "Indispo") s.push_back({"Indispo1", G::Integer});
    }
    return s;
  };
  struct Cas {
    std::vector<uint8_t> version;
    TStructureFixture structure;
    bool tableaux;
  };
  for (const Cas& c : std::vector<Cas>{{{9, 0, 0, 0}, avant10, false},
                                       {{10, 5, 0, 0}, avecTableaux(true), true},
                                       {{11, 0, 0, 0}, avecTableaux(false), true}}) {
    const TypeVersion version = VersionZK(c.version);
    TBaseEssaiZK b(version, {&TInstanciateurModeleCours::Instancier});
    TBaseXiZK& x = *b.xi;
    TConstructeurPlanning constructeur(x);
    TValeursFixture v = {
        {"Ident", int64_t{4}},
        {"Nom", std::string("TP chimie")},
        {"Fractionnement", int64_t{Superposable}},
        {"IdentTypologie", int64_t{x.XiTypologieCours->IdentDeNumero(x.XiTypologieCours->NumeroTypologieParDefaut)}},
        {"IdentPonderation", int64_t{x.XiPonderation->IdentDeNumero(x.XiPonderation->NumeroPonderationParDefaut)}},
        {"Effectif", int64_t{24}},
        {"ProtectionCours", int64_t{AccesProtege}},
        {"AccesLimiteUtilProfil", int64_t{1}}};
    if (c.tableaux) {
      v.insert({{"RespectDesPauses", int64_t{1}},
                {"PresenceObligatoire", int64_t{1}},
                {"StatutExportationTaviron", int64_t{STV_NonExporte}},
                {"IndispoFCount", int64_t{2}},
                {"IndispoNombre", int64_t{2}},
                {"Indispo0", int64_t{3}},
                {"Indispo1", int64_t{9}},
                {"VoeuFCount", int64_t{1}},
                {"VoeuNombre", int64_t{1}},
                {"Voeu0", int64_t{5}}});
      if (c.version[0] >= 11) v.erase("IndispoFCount"), v.erase("VoeuFCount");
    }
    const std::vector<uint8_t> octets = EnregistrementFixture(c.structure, v);
    const TRef<IResultat> erreurs = b.Lire(version, {{"MODELECOURS", true, {octets}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    const TypeModeleCours& m = *x.XiModeleCours->Contenu(x.XiModeleCours->NumeroDIdent(4));
    EXPECT_EQ(m.Nom, "TP chimie");
    EXPECT_EQ(m.Fractionnement, Superposable);
    EXPECT_EQ(m.ProtectionCours, AccesProtege);
    EXPECT_TRUE(m.AccesLimiteUtilProfil);
    EXPECT_EQ(m.Effectif, 24u);
    EXPECT_EQ(m.NumeroTypologie, x.XiTypologieCours->NumeroTypologieParDefaut);
    const bool recent = c.version[0] >= 11;
    EXPECT_EQ(m.RespectDesPauses, recent);
    EXPECT_EQ(m.PresenceObligatoire, recent);
    EXPECT_EQ(m.StatutExportationTaviron, recent ? STV_NonExporte : STV_ExporterNotation);
    EXPECT_EQ(m.IndispoParDefaut, c.tableaux ? std::vector<int32_t>({3, 9}) : std::vector<int32_t>{});
    EXPECT_EQ(m.VoeuParDefaut, c.tableaux ? std::vector<int32_t>({5}) : std::vector<int32_t>{});
    // The current layout is written back byte for byte, behind its canary.
    if (recent) {
      TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
      b.tables[0]->EcrireArticle(&f, x.XiModeleCours->NumeroDIdent(4));
      const std::vector<uint8_t> ecrits = static_cast<TMemoryStream*>(f.GetFlux())->Bytes();
      EXPECT_EQ(std::vector<uint8_t>(ecrits.begin() + 4, ecrits.end()), octets);
    }
  }
}

// Course protections: a user copy or a group copy.
TEST(AttributsCours, Protections) {
  const TypeVersion version = VersionZK({11, 0, 0, 0});
  TBaseEssaiZK b(version, {&TInstanciateurCours::Instancier, &TInstanciateurProtectionCours::Instancier});
  TBaseXiZK& x = *b.xi;
  const uint32_t copie = x.XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Martin", "", 0});
  const uint32_t groupe = x.XiCopieGroupeUtilisateur->CreerArticle(TypeCopieGroupeUtilisateur{0, 0, "Profs"});
  const TStructureFixture protection = {
      {"Ident", G::Cardinal}, {"IdentCours", G::Cardinal}, {"Genre", G::Octet}, {"IdentAdministre", G::Cardinal}};
  std::vector<uint8_t> unCours(104, 0);
  unCours[0] = 7;
  const TRef<IResultat> erreurs = b.Lire(
      version,
      {{"COURS", true, {unCours}},
       {"PROTECTIONCOURS",
        true,
        {EnregistrementFixture(protection, {{"Ident", int64_t{1}},
                                            {"IdentCours", int64_t{7}},
                                            {"Genre", int64_t{User}},
                                            {"IdentAdministre", int64_t{x.XiCopieUtilisateur->IdentDeNumero(copie)}}}),
         EnregistrementFixture(protection,
                               {{"Ident", int64_t{2}},
                                {"IdentCours", int64_t{7}},
                                {"Genre", int64_t{Grp}},
                                {"IdentAdministre", int64_t{x.XiCopieGroupeUtilisateur->IdentDeNumero(groupe)}}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  TXiProtectionCours* xp = x.XiProtectionCours;
  const TypeProtectionCours& un = *xp->Contenu(xp->NumeroDIdent(1));
  EXPECT_EQ(un.NumeroCours, x.XiCours->NumeroDIdent(7));
  EXPECT_EQ(un.Administre.Genre, User);
  EXPECT_EQ(un.Administre.NumeroAdministre, copie);
  const TypeProtectionCours& deux = *xp->Contenu(xp->NumeroDIdent(2));
  EXPECT_EQ(deux.Administre.Genre, Grp);
  EXPECT_EQ(deux.Administre.NumeroAdministre, groupe);
}

TEST(AttributsCours, DescriptionsSQL) {
  TPlanningEssai p;
  TStructureTable reference;
  Colonne<TStructureChampCardinal>(reference, "IDENT", true);
  const TDictionnaireStructures tables =
      DescriptionsReferencees(reference, {"TXiMatiere", "TXiPonderation", "TXiTypologieCours", "TXiSite",
                                          "TXiCopieUtilisateur", "TXiCopieGroupeUtilisateur", "TXiRessource",
                                          "TXiCours", "TXiModeleCours", "TXiAnnulationCours", "TXiMotifAnnulation"});
  struct Cas {
    size_t position;
    const char* table;
    const char* cle;
    std::string colonnes;
    std::vector<std::string> fk;
  };
  const std::vector<Cas> cas = {
      {109,
       "ZEK_DISPONIBILITECOURS",
       "PK_ZEK_DISPONIBILITECOURS",
       "IDENT!,IDENTARTICLE!,GENRE,PLACEDEBUT,PLACEFIN,DOMAINEDISPONIBILITE",
       {"FK_DISPONIBILITECOURSCOURS:IDENTARTICLE"}},
      {112,
       "ZEK_PROTECTIONCOURS",
       "PK_ZEK_PROTECTIONCOURS",
       "IDENT!,IDENTCOURS!,GENREADMINISTRE!,IDENTUTILISATEUR,IDENTGROUPE",
       {"FK_PROTECTIONCOURS_COURS:IDENTCOURS", "FK_PROTECTIONCOURS_USER:IDENTUTILISATEUR",
        "FK_PROTECTIONCOURS_GRPUSER:IDENTGROUPE"}},
      {113,
       "ZEK_PROTECTIONMODELECOURS",
       "PK_ZEK_PROTECTIONMODCRS",
       "IDENT!,IDENTMODELECRS!,GENREADMINISTRE!,IDENTUTILISATEUR,IDENTGROUPE",
       {"FK_PROTECTIONMODCRS_COURS:IDENTMODELECRS", "FK_PROTECTIONMODCRS_USER:IDENTUTILISATEUR",
        "FK_PROTECTIONMODCRS_GRPUSER:IDENTGROUPE"}},
      {110,
       "ZEK_MODELECOURS",
       "PK_ZEK_MODELECOURS",
       "IDENT!,NOM,IDENTPROPRIETAIREMODELE,COURSMOBILE,FRACTIONNEMENT,IDENTTYPOLOGIE!,IDENTPONDERATION!,IDENTSITE,"
       "EFFECTIF,MEMO,PROTECTIONCOURS,ACCESLIMITEUTILPROFIL,RESPECTDESPAUSES,PRESENCEOBLIGATOIRE,"
       "STATUSEXPORTATIONTAVIRON,INDISPOSPARDEFAUT,VOEUPARDEFAUT",
       {"FK_MODELECOURSPONDERATION:IDENTPONDERATION", "FK_MODELECOURSTYPOLOGIE:IDENTTYPOLOGIE",
        "FK_MODELECOURSSITE:IDENTSITE", "FK_MODELECOURSCOPIEUTILISATEUR:IDENTPROPRIETAIREMODELE"}},
      {105,
       "ZEK_ANNULCOURSRESS",
       "PK_ZEK_ANNULCOURSRESS",
       "IDENT!,DOMAINEANNULATION,PLACE,DUREE,IDENTMATIERE!,IDENTTYPOLOGIE,IDENTSITE,IDENTPONDERATION,"
       "IDENTPONDERATIONT2,IDENTMOTIF,DATEANNULATION,GENREMODIFIANT,IDENTMODIFIANT",
       {"FK_ANNULATIONMATIERE:IDENTMATIERE", "FK_ANNULATIONTYPOLOGIE:IDENTTYPOLOGIE", "FK_ANNULATIONSITE:IDENTSITE",
        "FK_ANNULATIONPONDERATION:IDENTPONDERATION", "FK_ANNULATIONPONDERATIONT2:IDENTPONDERATIONT2",
        "FK_ANNULATIONMOTIF:IDENTMOTIF"}},
      {114,
       "ZEK_REL_ANNULCOURSRESS",
       "PK_ZEK_REL_ANNULCOURSRESS",
       "IDENT!,IDENTANNULATIONCOURS!,IDENTRESSOURCE!,DOMAINERELATION",
       {"FK_REL_ANCOURSRESANNULATION:IDENTANNULATIONCOURS", "FK_REL_ANNCOURSRESRESSOURCES:IDENTRESSOURCE"}},
      {27, "ZEK_MotifAnnulation", "PK_ZEK_MOTIFANNULATION", "IDENT!,LIBELLE,ESTDEFAUT", {}},
  };
  for (const Cas& c : cas) {
    const TDescriptionSQL d = DescriptionSQL(p.Net, c.position, tables);
    EXPECT_EQ(d.Table, c.table);
    EXPECT_EQ(d.Colonnes, c.colonnes) << c.table;
    EXPECT_EQ(d.Cle, c.cle) << c.table;
    EXPECT_TRUE(d.Index.empty()) << c.table;
    EXPECT_EQ(d.FK, c.fk) << c.table;
  }
}

}  // namespace
}  // namespace korvo::tests
