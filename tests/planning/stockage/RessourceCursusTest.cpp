// Curricula of resources (below 11.0.0 the period by its calendar and rank) and grading services: older layout,
// values kept through a write and a read, SQL descriptions and rows.
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/stockage/NetTableZK_Cursus.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

constexpr size_t kServiceNotation = 46, kRessourceCursus = 91;

// A 10.x curriculum row names its period by rank in its calendar: rank 2 gives that calendar's period of rank 2;
// rank 0 no period, whatever the calendar.
TEST(RessourceCursus, PeriodeParRangAvant11_0_0) {
  const TypeVersion version = VersionZK({10, 5, 0, 0});
  TPlanningEssai b(version);
  TBaseXiZK& x = *b.Xi;
  TConstructeurPlanning c(x);
  const uint32_t classe = c.Ressource(Classe, "3A");
  const uint32_t cursus = x.XiCursus->CreerArticle(TypeCursus{0, "Bac général", "BG", 0});
  TypeCalendrier cal;
  x.XiCalendrier->InitialiserArticle(cal);
  cal.Libelle = "Lycée";
  const uint32_t calendrier = x.XiCalendrier->CreerArticle(cal);
  uint32_t deuxieme = 0;
  for (uint32_t rang = 1; rang <= 3; ++rang) {
    const uint32_t n = x.XiPeriode->CreerArticle(TypePeriode{
        0, "T" + std::to_string(rang), calendrier, TypeDomaine::Intervalle(rang * 10 - 9, rang * 10), rang, 0});
    if (rang == 2) deuxieme = n;
  }
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"IdentRessource", G::Cardinal},
                               {"IdentCursus", G::Cardinal},
                               {"IdentCalendrier", G::Cardinal},
                               {"PeriodeCalendrier", G::Cardinal}};
  EXPECT_EQ(TailleStructure(s), 20u);
  const auto ligne = [&](int64_t ident, int64_t rang) {
    return EnregistrementFixture(s,
                                 {{"Ident", ident},
                                  {"IdentRessource", int64_t{x.XiRessource->IdentDeNumero(classe)}},
                                  {"IdentCursus", int64_t{x.XiCursus->IdentDeNumero(cursus)}},
                                  {"IdentCalendrier", int64_t{rang ? x.XiCalendrier->IdentDeNumero(calendrier) : 999}},
                                  {"PeriodeCalendrier", rang}});
  };
  const TRef<IResultat> erreurs =
      LireFichierEssai(b.Net, version, {{"RESSOURCECURSUS", true, {ligne(1, 2), ligne(2, 0)}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  TXiRessourceCursus* lignes = x.XiRessourceCursus;
  const TypeRessourceCursus& premiere = *lignes->Contenu(lignes->NumeroDIdent(1));
  EXPECT_EQ(premiere.NumeroPeriode, deuxieme);
  EXPECT_EQ(premiere.NumeroRessource, classe);
  EXPECT_EQ(premiere.NumeroCursus, cursus);
  EXPECT_EQ(lignes->Contenu(lignes->NumeroDIdent(2))->NumeroPeriode, 0u);
}

// A grading service keeps its eliminating average through a write and a read; its SQL row has the options in order.
TEST(RessourceCursus, ServicesDeNotation) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Services.zek").string();
  TypeServiceNotation service;
  std::vector<uint8_t> premier;
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    p.Xi->XiServiceNotation->InitialiserArticle(service);
    service.NumeroMatiere = TConstructeurPlanning(*p.Xi).Matiere("Physique");
    service.GenreService = GS_Matiere;
    service.OptionsBulletin.Init(false);
    service.Facultatif = true;
    service.OptionsBulletin.AfficherMoyenneMatiere = true;
    service.OptionsBulletin.AfficherMatieresSousServices = true;
    service.MoyenneEliminatoireECTS = 1000;
    const uint32_t numero = p.Xi->XiServiceNotation->CreerArticle(service);
    service = *p.Xi->XiServiceNotation->Contenu(numero);
    TStructureTable cible;
    Colonne<TStructureChampCardinal>(cible, "IDENT", true);
    const TDictionnaireStructures tables = {{"TXiMatiere", &cible}};
    VerifierDescriptionsSQL(
        p.Net, tables,
        {{kServiceNotation,
          {"ZEK_SERVICENOTATION",
           "IDENT!,IDENTMATIERE!,GENRESERVICE,FACULTATIF,IDENTPERE,OPT_SOUSSERVICE,OPT_MOYENNESSOUSSERV,"
           "OPT_MOYENNEMATIERE,OPT_APPRECIATIONSOUSSERV,OPT_PROFSERV,OPT_PROFSOUSSERV,OPT_MATIERESOUSSERV",
           "PK_ZEK_SERVICENOTATION",
           {},
           {"FK_SERVICENOTATIONMATIERE:IDENTMATIERE"}},
          {{"GENRESERVICE", "'Matiere'"},
           {"FACULTATIF", "'oui'"},
           {"IDENTPERE", "NULL"},
           {"OPT_SOUSSERVICE", "'non'"},
           {"OPT_MOYENNEMATIERE", "'oui'"},
           {"OPT_MATIERESOUSSERV", "'oui'"}}}});
    const TRef<IResultat> erreurs = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
    premier = OctetsFichier(chemin);
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  ASSERT_EQ(relue.Xi->XiServiceNotation->Nombre(), 1u);
  EXPECT_EQ(*relue.Xi->XiServiceNotation->Contenu(relue.Xi->XiServiceNotation->NumeroDIdent(service.Ident)), service);
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

TEST(RessourceCursus, DescriptionSQL) {
  TPlanningEssai p;
  TStructureTable cible;
  Colonne<TStructureChampCardinal>(cible, "IDENT", true);
  const TDictionnaireStructures tables = {{"TXiRessource", &cible}, {"TXiCursus", &cible}, {"TXiPeriode", &cible}};
  TStructureTable t;
  ASSERT_TRUE(dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(kRessourceCursus))->DecrireStructureSQL(tables, t));
  EXPECT_EQ(ResumerSQL(t), (TResumeSQL{"ZEK_RESSOURCECURSUS",
                                       "IDENT!,IDENTRESSOURCE!,IDENTCURSUS!,IDENTPERIODE",
                                       "PK_ZEK_RESSOURCECURSUS",
                                       {"IX_ZEK_RESSOURCECURSUS:IDENTRESSOURCE,IDENTCURSUS,IDENTPERIODE:1"},
                                       {"FK_RESSOURCECURSUSRESS:IDENTRESSOURCE", "FK_RESSOURCECURSUSCURS:IDENTCURSUS",
                                        "FK_RESSOURCECURSUSCALEN:IDENTPERIODE"}}));
}

}  // namespace
}  // namespace korvo::tests
