// Establishment kinds (their older short-string layout, the three standard kinds), establishments (without hosting
// number below 9.0.0, the main establishment), display panels and their information: registration by version,
// default rows, SQL descriptions.
#include <gtest/gtest.h>

#include "BaseEssaiZK.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/stockage/NetTableZK_Etablissements.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

TEST(Etablissements, StructuresSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    std::vector<std::string> classes;
  };
  const std::vector<Cas> cas = {
      {{6, 0, 0, 0}, {"-", "-", "-", "-"}},
      {{8, 5, 0, 0}, {"TNetGenreEtablissementAvant11_0_0", "TNetEtablissementAvant9_0_0", "-", "-"}},
      {{10, 5, 0, 0}, {"TNetGenreEtablissementAvant11_0_0", "TNetEtablissement", "-", "-"}},
      {{11, 0, 0, 0},
       {"TNetGenreEtablissement", "TNetEtablissement", "TNetPanneauLumineux", "TNetInfoAfficheePanneauLumineux"}},
  };
  for (const Cas& c : cas) {
    TBaseEssaiZK b(
        VersionZK(c.version),
        {&TInstanciateurGenreEtablissement::Instancier, &TInstanciateurEtablissement::Instancier,
         &TInstanciateurPanneauLumineux::Instancier, &TInstanciateurInfoAfficheePanneauLumineux::Instancier});
    std::vector<std::string> classes;
    for (size_t i = 0; i < b.tables.size(); ++i) classes.push_back(b.NomClasse(i));
    EXPECT_EQ(classes, c.classes) << VersionZK(c.version).EnChaine();
  }
}

const TStructureFixture kEtablissement8 = {{"Ident", G::Cardinal},
                                           {"Nom", G::Chaine},
                                           {"RangEtablissement", G::Cardinal},
                                           {"Adresse", G::Chaine},
                                           {"IdentGenreEtablissement", G::Cardinal},
                                           {"NumeroRNE", G::Chaine},
                                           {"CP", G::Chaine},
                                           {"Ville", G::Chaine},
                                           {"TelSecretariat", G::Chaine},
                                           {"Fax", G::Chaine},
                                           {"Sensible", G::Booleen},
                                           {"OrigineConstruction", G::Cardinal},
                                           {"CheminExportationTaviron", G::Chaine}};

// 10.x kinds are short strings of 25 units; an 8.x establishment has no hosting number, a 9.x one keeps it; a kind
// 0 is none and nothing is recorded, an unknown kind is one error.
TEST(Etablissements, StructuresAnciennes) {
  const TStructureFixture genre = {{"Ident", G::Cardinal}, {"Libelle", G::ChaineCourte, 25}};
  TStructureFixture etablissement9 = kEtablissement8;
  etablissement9.push_back({"NumeroHebergement", G::Chaine});
  for (const std::vector<uint8_t>& v : {std::vector<uint8_t>{8, 5, 0, 0}, std::vector<uint8_t>{10, 0, 0, 0}}) {
    const TypeVersion version = VersionZK(v);
    TBaseEssaiZK b(version, {&TInstanciateurGenreEtablissement::Instancier, &TInstanciateurEtablissement::Instancier});
    const bool hebergement = v[0] >= 9;
    const auto etablissement = [&](int64_t ident, int64_t genre, const std::string& rne) {
      TValeursFixture valeurs = {{"Ident", ident},
                                 {"Nom", std::string("Lycée Hoche")},
                                 {"IdentGenreEtablissement", genre},
                                 {"NumeroRNE", rne},
                                 {"OrigineConstruction", int64_t{0x0101}}};
      if (hebergement) valeurs["NumeroHebergement"] = std::string("H-12");
      return EnregistrementFixture(hebergement ? etablissement9 : kEtablissement8, valeurs);
    };
    const TRef<IResultat> erreurs =
        b.Lire(version,
               {{"GENREETABLISSEMENT",
                 true,
                 {EnregistrementFixture(genre, {{"Ident", int64_t{2}}, {"Libelle", std::string("Lycée agricole")}})}},
                {"ETABLISSEMENT",
                 true,
                 {etablissement(1, 2, "0750001A"), etablissement(2, 0, "0750002B"), etablissement(3, 9, "0750003C")}}});
    EXPECT_EQ(ErreursDistinctes(erreurs).size(), 1u) << version.EnChaine() << TexteComplet(erreurs);
    TXiGenreEtablissement* genres = b.xi->XiGenreEtablissement;
    EXPECT_EQ(genres->Contenu(genres->NumeroDIdent(2))->Libelle, "Lycée agricole");
    TXiEtablissement* xi = b.xi->XiEtablissement;
    const TypeEtablissement& un = *xi->Contenu(xi->NumeroDIdent(1));
    EXPECT_EQ(un.NumeroGenreEtablissement, genres->NumeroDIdent(2));
    EXPECT_EQ(un.NumeroHebergement, hebergement ? "H-12" : "");
    EXPECT_EQ(un.OrigineConstruction, OC_AUTRE);  // the low byte
    EXPECT_EQ(xi->Contenu(xi->NumeroDIdent(2))->NumeroGenreEtablissement, 0u);
    EXPECT_EQ(xi->Contenu(xi->NumeroDIdent(3))->NumeroGenreEtablissement, 0u);
  }
}

// A new base gets the three kinds and one main establishment named after the configuration's establishment name
// (the default name when empty); a base whose establishments are all secondary gets a main one; none while a base
// is loaded from a stream.
TEST(Etablissements, LignesParDefaut) {
  for (const std::string nom : {"Lycée Hoche", ""}) {
    TPlanningEssai p;
    p.Xi->ParametresConfiguration->SetNomEtablissementSPR(nom);
    p.Xi->CreerArticlesInitiaux(TXiGenreEtablissement::ClasseStatique(), false);
    p.Xi->CreerArticlesInitiaux(TXiEtablissement::ClasseStatique(), false);
    std::vector<std::string> genres;
    for (uint32_t g : *p.Xi->XiGenreEtablissement) genres.push_back(p.Xi->XiGenreEtablissement->Contenu(g)->Libelle);
    EXPECT_EQ(genres, (std::vector<std::string>{"Centre de formation", "Université", "Lycée"}));
    TXiEtablissement* xi = p.Xi->XiEtablissement;
    ASSERT_EQ(xi->Nombre(), 1u);
    const uint32_t principal = xi->NumeroEtablissementPrincipal;
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(xi->Contenu(principal)->Nom, nom.empty() ? TXiEtablissement::NomParDefaut() : nom);
    EXPECT_EQ(xi->Contenu(principal)->RangEtablissement, 0u);
    // A second pass adds nothing.
    p.Xi->CreerArticlesInitiaux(TXiGenreEtablissement::ClasseStatique(), false);
    p.Xi->CreerArticlesInitiaux(TXiEtablissement::ClasseStatique(), false);
    EXPECT_EQ(p.Xi->XiGenreEtablissement->Nombre(), 3u);
    EXPECT_EQ(xi->Nombre(), 1u);
  }
  TStructureFixture etablissement = kEtablissement8;
  etablissement.push_back({"NumeroHebergement", G::Chaine});
  const TypeVersion version = VersionZK({11, 0, 5, 0});
  const std::vector<uint8_t> secondaire =
      EnregistrementFixture(etablissement, {{"Ident", int64_t{4}},
                                            {"Nom", std::string("Annexe")},
                                            {"RangEtablissement", int64_t{1}},
                                            {"NumeroRNE", std::string("0750009Z")}});
  TPlanningEssai lu(version);
  ASSERT_TRUE(SansErreur(LireFichierEssai(lu.Net, version, {{"ETABLISSEMENT", true, {secondaire}}})));
  EXPECT_EQ(lu.Xi->XiEtablissement->Nombre(), 1u);
  EXPECT_EQ(lu.Xi->XiEtablissement->NumeroEtablissementPrincipal, 0u);
  lu.Xi->CreerArticlesInitiaux(TXiEtablissement::ClasseStatique(), false);
  EXPECT_EQ(lu.Xi->XiEtablissement->Nombre(), 2u);
  EXPECT_NE(lu.Xi->XiEtablissement->NumeroEtablissementPrincipal, 0u);
}

// A panel information row whose panel is missing is one error.
TEST(Etablissements, Panneaux) {
  const TypeVersion version = VersionZK({11, 0, 5, 0});
  TBaseEssaiZK b(version,
                 {&TInstanciateurPanneauLumineux::Instancier, &TInstanciateurInfoAfficheePanneauLumineux::Instancier});
  const TStructureFixture panneau = {{"Ident", G::Cardinal},
                                     {"Nom", G::Chaine},
                                     {"NombreHeureAffiche", G::Integer},
                                     {"IntervalleDefilement", G::Integer},
                                     {"NaturedesCours", G::Octet},
                                     {"IdentProprietaire", G::Cardinal},
                                     {"NomEtablissement", G::Chaine},
                                     {"NomPage", G::Chaine},
                                     {"Theme", G::Octet},
                                     {"JeuxPolice", G::Octet},
                                     {"CoefPolice", G::Integer},
                                     {"MemoAffiche", G::Booleen},
                                     {"EstPublie", G::Booleen}};
  const TStructureFixture info = {{"Ident", G::Cardinal},       {"IdentPanneauLumineux", G::Cardinal},
                                  {"GenreAffiche", G::Octet},   {"OrdreNiveau1", G::Integer},
                                  {"OrdreNiveau2", G::Integer}, {"Visible", G::Booleen}};
  const TRef<IResultat> erreurs = b.Lire(
      version, {{"PANNEAULUMINEUX",
                 true,
                 {EnregistrementFixture(panneau, {{"Ident", int64_t{5}},
                                                  {"Nom", std::string("Hall")},
                                                  {"NaturedesCours", int64_t{3}},
                                                  {"JeuxPolice", int64_t{jcp_TexteClairFondFonce}},
                                                  {"CoefPolice", int64_t{120}},
                                                  {"EstPublie", int64_t{1}}})}},
                {"INFOAFFICHEEPANNEAULUMINEUX",
                 true,
                 {EnregistrementFixture(
                      info, {{"Ident", int64_t{1}}, {"IdentPanneauLumineux", int64_t{5}}, {"Visible", int64_t{1}}}),
                  EnregistrementFixture(info, {{"Ident", int64_t{2}}, {"IdentPanneauLumineux", int64_t{6}}})}}});
  EXPECT_EQ(ErreursDistinctes(erreurs).size(), 1u) << TexteComplet(erreurs);
  const TypePanneauLumineux& p = *b.xi->XiPanneauLumineux->Contenu(b.xi->XiPanneauLumineux->NumeroDIdent(5));
  EXPECT_EQ(p.Nom, "Hall");
  EXPECT_EQ(p.NaturedesCours, 3);
  EXPECT_EQ(p.JeuxPolice, jcp_TexteClairFondFonce);
  EXPECT_EQ(p.CoefPolice, 120);
  EXPECT_TRUE(p.EstPublie);
  TXiInfoAfficheePanneauLumineux* infos = b.xi->XiInfoAfficheePanneauLumineux;
  EXPECT_EQ(infos->Contenu(infos->NumeroDIdent(1))->NumeroPanneauLumineux, b.xi->XiPanneauLumineux->NumeroDIdent(5));
  EXPECT_EQ(infos->Contenu(infos->NumeroDIdent(2))->NumeroPanneauLumineux, 0u);
}

TEST(Etablissements, DescriptionsSQL) {
  TPlanningEssai p;
  TStructureTable reference;
  Colonne<TStructureChampCardinal>(reference, "IDENT", true);
  const TDictionnaireStructures tables = DescriptionsReferencees(reference, {"TXiGenreEtablissement"});
  const TDescriptionSQL genres = DescriptionSQL(p.Net, 14, tables);
  EXPECT_EQ(genres.Table, "ZEK_GENREETABLISSEMENT");
  EXPECT_EQ(genres.Colonnes, "IDENT!,LIBELLE");
  EXPECT_EQ(genres.Cle, "PK_ZEK_GENREETABLISSEMENT");
  EXPECT_EQ(genres.Index, std::vector<std::string>{"IX_ZEK_LIBELLE:LIBELLE"});
  const TDescriptionSQL etablissements = DescriptionSQL(p.Net, 15, tables);
  EXPECT_EQ(etablissements.Table, "ZEK_ETABLISSEMENT");
  EXPECT_EQ(etablissements.Colonnes,
            "IDENT!,NOM,RANGETABLISSEMENT,ADRESSE,IDENTGENREETABLISSEMENT,NUMERORNE,CP,VILLE,TELSECRETARIAT,FAX,"
            "SENSIBLE,ORIGINECONSTRUCTION,CHEMINEXPORTATIONTAVIRON,NUMEROHEBERGEMENT");
  EXPECT_EQ(etablissements.Cle, "PK_ZEK_ETABLISSEMENT");
  EXPECT_EQ(etablissements.Index, std::vector<std::string>{"IX_ZEK_NUMERORNE:NUMERORNE"});
  EXPECT_EQ(etablissements.FK, std::vector<std::string>{"FK_ETABLISSEMENTGENREETABL:IDENTGENREETABLISSEMENT"});
  // The panels and their information have no SQL description.
  for (size_t position : {28u, 29u}) {
    ASSERT_NE(p.Net.GetNetTableInscrite(position), nullptr);
    EXPECT_EQ(DescriptionSQL(p.Net, position, tables).Table, "");
  }
  // The texts of the rank and the origin.
  TXiEtablissement* xi = p.Xi->XiEtablissement;
  TypeEtablissement e;
  xi->InitialiserArticle(e);
  e.Nom = "Annexe";
  e.RangEtablissement = 1;
  e.OrigineConstruction = OC_AUTRE;
  const uint32_t numero = xi->CreerArticle(e);
  TStructureTable t;
  ASSERT_TRUE(dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(15))->DecrireStructureSQL(tables, t));
  TDictionnaireStructureChamp champs(t);
  TRef<IResultat> erreursLigne;
  ASSERT_TRUE(
      dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(15))->RemplirLigneSQLArticle(champs, numero, erreursLigne));
  EXPECT_EQ(champs.Get("RANGETABLISSEMENT")->GetValeur(), "'Secondaire'");
  EXPECT_EQ(champs.Get("ORIGINECONSTRUCTION")->GetValeur(), "'Autre'");
}

}  // namespace
}  // namespace korvo::tests
