// Grading calendars and periods (the abbreviation of periods below 11.0.4), homework, modules, grades and
// appraisals: grades and coefficients as decimals in SQL rows, the example calendars of an empty period table.
#include <gtest/gtest.h>

#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/stockage/NetTableZK_Notation.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

constexpr size_t kPeriodeNotation = 33, kDevoir = 47, kNoteDEleve = 48;

TStructureFixture StructurePeriode(bool abreviation) {
  TStructureFixture s = {{"Ident", G::Cardinal}, {"Libelle", G::Chaine}, {"Calendrier", G::Cardinal},
                         {"DateDebut", G::Date}, {"DateFin", G::Date},   {"Proprietaire", G::Cardinal},
                         {"Couleur", G::Integer}};
  if (abreviation) s.push_back({"Abrev", G::Chaine});
  return s;
}

// Below 11.0.4 the abbreviation comes from the label ("Trimestre 2" gives "T2", another label none); from 11.0.4 the
// stored one is kept. A period without calendar reads without error.
TEST(Notation, AbreviationsDesPeriodes) {
  struct Cas {
    std::vector<uint8_t> version;
    std::string libelle, abrevStockee, abrevLue;
  };
  for (const Cas& c : std::vector<Cas>{{{11, 0, 3, 0}, "Trimestre 2", "", "T2"},
                                       {{11, 0, 3, 0}, "Semestre 8", "", "S8"},
                                       {{11, 0, 3, 0}, "Hiver", "", ""},
                                       {{11, 0, 4, 0}, "Trimestre 2", "Tr2", "Tr2"}}) {
    const TypeVersion version = VersionZK(c.version);
    const bool abreviation = c.version[2] >= 4;
    TPlanningEssai b(version);
    EXPECT_EQ(std::string(b.Net.GetNetTableInscrite(kPeriodeNotation)->NomClasse()),
              abreviation ? "TNetPeriodeNotation" : "TNetPeriodeNotationAvant11_0_4");
    TValeursFixture valeurs = {{"Ident", int64_t{2}}, {"Libelle", c.libelle}};
    if (abreviation) valeurs["Abrev"] = c.abrevStockee;
    const TRef<IResultat> erreurs = LireFichierEssai(
        b.Net, version, {{"PERIODENOTATION", true, {EnregistrementFixture(StructurePeriode(abreviation), valeurs)}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    const TypePeriodeNotation& p = *b.Xi->XiPeriodeNotation->Contenu(b.Xi->XiPeriodeNotation->NumeroDIdent(2));
    EXPECT_EQ(p.Abrev, c.abrevLue) << c.libelle;
    EXPECT_EQ(p.NumeroCalendrierNotation, 0u);
  }
}

// Grades 0x8F32, 0x0A00 and 0xFFFF are -15.5, 10 and 0 in SQL rows; a homework coefficient 0x0132 is 1.5.
TEST(Notation, NotesEtCoefficientsEnDecimales) {
  TPlanningEssai p;
  TConstructeurPlanning c(*p.Xi);
  TypeServiceNotation service;
  p.Xi->XiServiceNotation->InitialiserArticle(service);
  service.NumeroMatiere = c.Matiere("Histoire");
  TypeDevoir devoir;
  p.Xi->XiDevoir->InitialiserArticle(devoir);
  devoir.NumeroServiceNotation = p.Xi->XiServiceNotation->CreerArticle(service);
  devoir.Coefficient = 0x0132;
  devoir.Bareme = 0x1400;
  const uint32_t numeroDevoir = p.Xi->XiDevoir->CreerArticle(devoir);
  TStructureTable cible;
  Colonne<TStructureChampCardinal>(cible, "IDENT", true);
  const TDictionnaireStructures tables = {{"TXiServiceNotation", &cible}, {"TXiEleve", &cible}, {"TXiDevoir", &cible}};
  auto* netNotes = dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(kNoteDEleve));
  TStructureTable description;
  ASSERT_TRUE(netNotes->DecrireStructureSQL(tables, description));
  EXPECT_EQ(ResumerSQL(description),
            (TResumeSQL{"ZEK_NOTEDELEVE",
                        "IDENT!,NOTE,IDENTELEVE!,IDENTDEVOIR!",
                        "PK_ZEK_NOTEDELEVE",
                        {},
                        {"FK_NOTEDELEVEELEVE:IDENTELEVE", "FK_NOTEDELEVEDEVOIR:IDENTDEVOIR"}}));
  for (const auto& [mot, texte] :
       std::vector<std::pair<uint16_t, std::string>>{{0x8F32, "'-15.5'"}, {0x0A00, "'10'"}, {0xFFFF, "'0'"}}) {
    const uint32_t eleve = c.Eleve("Blanc" + std::to_string(mot));
    const uint32_t note = p.Xi->XiNoteDEleve->CreerArticle(TypeNoteDEleve{0, mot, eleve, numeroDevoir});
    TRef<IResultat> erreurs;
    EXPECT_EQ(LigneSQL(*netNotes, description, note, erreurs).at("NOTE"), texte) << std::hex << mot;
    EXPECT_FALSE(erreurs) << TexteComplet(erreurs);
  }
  VerifierDescriptionsSQL(
      p.Net, tables,
      {{kDevoir,
        {"ZEK_DEVOIR",
         "IDENT!,IDENTSERVICENOTATION!,DATEDEVOIR,COEFFICIENT,VERROUILLE,FACULTATIF,BONUS,COMMENTAIRE,BAREME,"
         "RAMENERSUR20,DATEPUBLICATION",
         "PK_ZEK_DEVOIR",
         {},
         {"FK_DEVOIRSERVICENOTATION:IDENTSERVICENOTATION"}},
        {{"COEFFICIENT", "'1.5'"}, {"BAREME", "'20'"}}}});
}

class TCalendriersExemples : public TObjetInterfacable, public virtual IStockageCalendrierNotation {
  KORVO_CLASSE(TCalendriersExemples, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageCalendrierNotation)
 public:
  TCalendriersExemples() : TObjetInterfacable(true) {}
  void CreerArticlesExemples() override { ++Appels; }
  int32_t Appels = 0;
};

// A 10.x base stores no period: read with creation allowed, the grading-calendar service makes its examples; a base
// whose period table holds a period does not.
TEST(Notation, ExemplesDesPeriodes) {
  const TypeVersion version = VersionZK({10, 5, 0, 0});
  TPlanningEssai b(version);
  TRef<TCalendriersExemples> service(korvo::CreerRef<TCalendriersExemples>());
  TServicesStockageZK::DeLaBase(b.Xi.get()).SetServiceCalendrierNotation(service);
  b.Net.EntrerEtat(ENB_CreationPermise);
  ASSERT_TRUE(SansErreur(LireFichierEssai(b.Net, version, {})));
  EXPECT_EQ(service->Appels, 1);
  const TypeVersion onze = VersionZK({11, 0, 5, 0});
  TPlanningEssai autre(onze);
  TRef<TCalendriersExemples> second(korvo::CreerRef<TCalendriersExemples>());
  TServicesStockageZK::DeLaBase(autre.Xi.get()).SetServiceCalendrierNotation(second);
  autre.Net.EntrerEtat(ENB_CreationPermise);
  ASSERT_TRUE(SansErreur(LireFichierEssai(
      autre.Net, onze,
      {{"PERIODENOTATION",
        true,
        {EnregistrementFixture(StructurePeriode(true), {{"Ident", int64_t{1}}, {"Libelle", std::string("P1")}})}}})));
  EXPECT_EQ(second->Appels, 0);
}

}  // namespace
}  // namespace korvo::tests

namespace korvo::tests {
namespace {

TStructureFixture StructureMaquetteBulletin(bool avecLibelleAppreciation) {
  TStructureFixture s = {{"Ident", G::Cardinal},       {"Libelle", G::Chaine},        {"EstParDefaut", G::Booleen},
                         {"Titre", G::Chaine},         {"OptionEntete", G::Cardinal}, {"NomEntete", G::Chaine},
                         {"IdentEntete", G::Cardinal}, {"Eleve", G::Octet},           {"Destinataire", G::Octet},
                         {"Mention", G::Octet},        {"LibelleMention", G::Chaine}};
  if (avecLibelleAppreciation) s.push_back({"LibelleAppreciation", G::Chaine});
  const TStructureFixture fin = {{"ServiceEtMoyenne", G::Mot},    {"QuelsServices", G::Octet},
                                 {"QuelsSousServices", G::Octet}, {"VieScolaire", G::Octet},
                                 {"AvecSignataire", G::Booleen},  {"NomSignataire", G::Chaine},
                                 {"IdentSignature", G::Cardinal}};
  s.insert(s.end(), fin.begin(), fin.end());
  return s;
}

// An 11.0.1 report card shows the appraisals (bit 12) under "Appréciations"; an 11.0.2 one keeps its own.
TEST(Notation, MaquettesBulletinAvant11_0_2) {
  for (const uint8_t mineure : {1, 2}) {
    const TypeVersion version = VersionZK({11, 0, mineure, 0});
    const bool courante = mineure >= 2;
    TPlanningEssai b(version);
    TValeursFixture valeurs = {{"Ident", int64_t{4}},
                               {"Libelle", std::string("Trimestriel")},
                               {"EstParDefaut", int64_t{1}},
                               {"OptionEntete", int64_t{0x101}},
                               {"ServiceEtMoyenne", int64_t{0x0003}}};
    if (courante) valeurs["LibelleAppreciation"] = std::string("Avis");
    const TRef<IResultat> erreurs = LireFichierEssai(
        b.Net, version,
        {{"MAQUETTEBULLETIN", true, {EnregistrementFixture(StructureMaquetteBulletin(courante), valeurs)}}});
    ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
    const TypeMaquetteBulletin& m = *b.Xi->XiMaquetteBulletin->Contenu(b.Xi->XiMaquetteBulletin->NumeroDIdent(4));
    EXPECT_EQ(m.LibelleAppreciation, courante ? "Avis" : "Appréciations");
    EXPECT_EQ(m.OptionsAffichageServiceEtMoyenne, courante ? 0x0003 : 0x1003);
    EXPECT_EQ(m.OptionEnteteEtablissement, TOEERB_EnteteSaisi);
    EXPECT_EQ(b.Xi->XiMaquetteBulletin->Nombre(), 1u);
  }
}

// A table without default template gets "Standard" as its default one; a table with one gets nothing.
TEST(Notation, MaquettesStandard) {
  TPlanningEssai p;
  p.Xi->CreerArticlesInitiaux(nullptr, true);
  for (auto* table : {static_cast<TXiClientServeur_*>(p.Xi->XiMaquetteBulletin),
                      static_cast<TXiClientServeur_*>(p.Xi->XiMaquetteReleve)})
    EXPECT_EQ(table->Xi().Nombre(), 1u);
  const uint32_t standard = p.Xi->XiMaquetteBulletin->NumeroParDefaut();
  ASSERT_NE(standard, 0u);
  EXPECT_EQ(p.Xi->XiMaquetteBulletin->Contenu(standard)->Libelle, "Standard");
  EXPECT_NE(p.Xi->XiMaquetteReleve->NumeroParDefaut(), 0u);
  p.Xi->CreerArticlesInitiaux(nullptr, false);
  EXPECT_EQ(p.Xi->XiMaquetteBulletin->Nombre(), 1u);
}

}  // namespace
}  // namespace korvo::tests
