// Companies, supervisors, internship dates and documents, benefits and the guardians' labels: older layouts (owner
// from 11.0.0 and 11.0.4), reference rules, the default benefits, SQL descriptions.
#include <gtest/gtest.h>

#include <stdexcept>

#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/stockage/NetTableZK_Entreprises.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

constexpr size_t kEntreprise = 39, kMaitreDeStage = 40, kActiviteEntreprise = 0;

TStructureFixture StructureEntreprise(bool proprietaire) {
  TStructureFixture s = {{"Ident", G::Cardinal},         {"Nom", G::Chaine},
                         {"Adresse1", G::Chaine},        {"Adresse2", G::Chaine},
                         {"Adresse3", G::Chaine},        {"Adresse4", G::Chaine},
                         {"CodePostal", G::Chaine},      {"IdentLieu", G::Cardinal},
                         {"IdentPays", G::Cardinal},     {"IdentProvince", G::Cardinal},
                         {"TelephoneFixe", G::Chaine},   {"Fax", G::Chaine},
                         {"Indicatif", G::Chaine},       {"Numero", G::Chaine},
                         {"IdentActivite", G::Cardinal}, {"APE", G::Chaine},
                         {"RespCivilite", G::Cardinal},  {"RespNom", G::Chaine},
                         {"RespPrenoms", G::Chaine},     {"RespFonction", G::Cardinal},
                         {"RespEmail", G::Chaine},       {"RespFixe", G::Chaine},
                         {"RespIndicatif", G::Chaine},   {"RespNumero", G::Chaine},
                         {"RespFax", G::Chaine}};
  if (proprietaire) s.push_back({"IdentProprietaire", G::Cardinal});
  return s;
}

TStructureFixture StructureMaitreDeStage(bool proprietaire) {
  TStructureFixture s = {{"Ident", G::Cardinal},      {"Civilite", G::Cardinal}, {"Nom", G::Chaine},
                         {"Prenoms", G::Chaine},      {"Email", G::Chaine},      {"TelephoneFixe", G::Chaine},
                         {"Indicatif", G::Chaine},    {"Numero", G::Chaine},     {"Fax", G::Chaine},
                         {"Entreprise", G::Cardinal}, {"Fonction", G::Cardinal}};
  if (proprietaire) s.push_back({"IdentProprietaire", G::Cardinal});
  return s;
}

// A company of 10.x has no owner, one of 11.0.0 keeps it; a supervisor of 11.0.3 none, of 11.0.4 his. A town that
// names no place reads as none with an error; a town 0 as none silently.
TEST(Entreprises, ProprietairesSelonLaVersion) {
  EXPECT_EQ(TailleStructure(StructureEntreprise(false)), 100u);
  EXPECT_EQ(TailleStructure(StructureEntreprise(true)), 104u);
  EXPECT_EQ(TailleStructure(StructureMaitreDeStage(false)), 44u);
  EXPECT_EQ(TailleStructure(StructureMaitreDeStage(true)), 48u);
  struct Cas {
    std::vector<uint8_t> version;
    bool entrepriseAvecProprietaire, maitreAvecProprietaire;
  };
  for (const Cas& c : std::vector<Cas>{{{10, 5, 0, 0}, false, false},
                                       {{11, 0, 0, 0}, true, false},
                                       {{11, 0, 3, 0}, true, false},
                                       {{11, 0, 4, 0}, true, true}}) {
    const TypeVersion version = VersionZK(c.version);
    TPlanningEssai b(version);
    const uint32_t copie = b.Xi->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Martin", "", 0});
    const int64_t identCopie = b.Xi->XiCopieUtilisateur->IdentDeNumero(copie);
    const TStructureFixture entreprise = StructureEntreprise(c.entrepriseAvecProprietaire);
    const TStructureFixture maitre = StructureMaitreDeStage(c.maitreAvecProprietaire);
    TValeursFixture valeursEntreprise = {{"Ident", int64_t{3}}, {"Nom", std::string("Usine")}};
    TValeursFixture valeursAutre = {{"Ident", int64_t{4}}, {"Nom", std::string("Garage")}, {"IdentLieu", int64_t{99}}};
    TValeursFixture valeursMaitre = {{"Ident", int64_t{5}}, {"Nom", std::string("Roy")}, {"Entreprise", int64_t{3}}};
    if (c.entrepriseAvecProprietaire) valeursEntreprise["IdentProprietaire"] = identCopie;
    if (c.maitreAvecProprietaire) valeursMaitre["IdentProprietaire"] = identCopie;
    const TRef<IResultat> erreurs = LireFichierEssai(
        b.Net, version,
        {{"ENTREPRISE",
          true,
          {EnregistrementFixture(entreprise, valeursEntreprise), EnregistrementFixture(entreprise, valeursAutre)}},
         {"MAITREDESTAGE", true, {EnregistrementFixture(maitre, valeursMaitre)}}});
    const std::set<std::string> textes = ErreursDistinctes(erreurs);
    ASSERT_EQ(textes.size(), 1u) << TexteComplet(erreurs);
    EXPECT_NE(textes.begin()->find("99"), std::string::npos) << *textes.begin();
    TXiEntreprise* entreprises = b.Xi->XiEntreprise;
    const uint32_t usine = entreprises->NumeroDIdent(3);
    EXPECT_EQ(entreprises->Contenu(usine)->Proprietaire, c.entrepriseAvecProprietaire ? copie : 0u);
    EXPECT_EQ(entreprises->Contenu(usine)->Adresse.Ville, 0u);
    EXPECT_EQ(entreprises->Contenu(entreprises->NumeroDIdent(4))->Adresse.Ville, 0u);
    const TypeMaitreDeStage& m = *b.Xi->XiMaitreDeStage->Contenu(b.Xi->XiMaitreDeStage->NumeroDIdent(5));
    EXPECT_EQ(m.NumeroEntreprise, usine);
    EXPECT_EQ(m.Proprietaire, c.maitreAvecProprietaire ? copie : 0u);
    EXPECT_EQ(std::string(b.Net.GetNetTableInscrite(kMaitreDeStage)->NomClasse()),
              c.maitreAvecProprietaire ? "TNetMaitreDeStage" : "TNetMaitreDeStageAvant11_0_4");
  }
}

std::vector<std::string> Avantages(TBaseXiZK& b) {
  std::vector<std::string> libelles;
  for (uint32_t n : *b.XiAvantageEnNature) libelles.push_back(b.XiAvantageEnNature->Contenu(n)->Libelle);
  std::sort(libelles.begin(), libelles.end());
  return libelles;
}

class TServiceAvantagesRefus : public TObjetInterfacable, public virtual IStockageAvantageEnNature {
  KORVO_CLASSE(TServiceAvantagesRefus, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageAvantageEnNature)
 public:
  TServiceAvantagesRefus() : TObjetInterfacable(true) {}
  uint32_t Creer(const std::string&) override { throw std::runtime_error("refus"); }
};

// Read with creation allowed: a stored benefit table lacking "Transport" gets it again beside the others; one with
// the three gets nothing; a 10.x base (no such table) gets the three; a refusing service leaves them out.
TEST(Entreprises, AvantagesParDefaut) {
  const TStructureFixture s = {{"Ident", G::Cardinal}, {"Libelle", G::Chaine}};
  const auto ligne = [&](int64_t ident, const char* libelle) {
    return EnregistrementFixture(s, {{"Ident", ident}, {"Libelle", std::string(libelle)}});
  };
  const std::vector<std::string> trois = {"Hébergement", "Tickets restaurant", "Transport"};
  {
    TPlanningEssai b(VersionZK({11, 0, 5, 0}));
    b.Net.EntrerEtat(ENB_CreationPermise);
    ASSERT_TRUE(SansErreur(LireFichierEssai(
        b.Net, VersionZK({11, 0, 5, 0}), {{"AVANTAGEENNATURE", true, {ligne(1, "Hébergement"), ligne(2, "Vélo")}}})));
    EXPECT_EQ(Avantages(*b.Xi), (std::vector<std::string>{"Hébergement", "Tickets restaurant", "Transport", "Vélo"}));
  }
  {
    TPlanningEssai b(VersionZK({11, 0, 5, 0}));
    b.Net.EntrerEtat(ENB_CreationPermise);
    ASSERT_TRUE(SansErreur(
        LireFichierEssai(b.Net, VersionZK({11, 0, 5, 0}),
                         {{"AVANTAGEENNATURE",
                           true,
                           {ligne(1, "Hébergement"), ligne(2, "Transport"), ligne(3, "Tickets restaurant")}}})));
    EXPECT_EQ(Avantages(*b.Xi), trois);
    EXPECT_EQ(b.Xi->XiAvantageEnNature->NumeroDIdent(2), b.Xi->XiAvantageEnNature->ChercherParLibelle("Transport"));
  }
  {
    TPlanningEssai b(VersionZK({10, 5, 0, 0}));
    b.Net.EntrerEtat(ENB_CreationPermise);
    ASSERT_TRUE(SansErreur(LireFichierEssai(b.Net, VersionZK({10, 5, 0, 0}), {})));
    EXPECT_EQ(Avantages(*b.Xi), trois);
  }
  TPlanningEssai b;
  TServicesStockageZK::DeLaBase(b.Xi.get())
      .SetServiceAvantageEnNature(korvo::Creer<TServiceAvantagesRefus>().release());
  b.Xi->CreerArticlesInitiaux(TXiAvantageEnNature::ClasseStatique(), false);
  EXPECT_TRUE(Avantages(*b.Xi).empty());
}

// A document whose external file is missing is reported; its internship is required too.
TEST(Entreprises, DocumentSansFichier) {
  const TypeVersion version = VersionZK({11, 0, 5, 0});
  TPlanningEssai b(version);
  const TStructureFixture s = {{"Ident", G::Cardinal},
                               {"IdentStage", G::Cardinal},
                               {"IdentFichierExterne", G::Cardinal},
                               {"PathOriginalSurClient", G::Chaine}};
  EXPECT_EQ(TailleStructure(s), 16u);
  const TRef<IResultat> erreurs = LireFichierEssai(
      b.Net, version,
      {{"DOS",
        true,
        {EnregistrementFixture(
            s, {{"Ident", int64_t{1}}, {"IdentStage", int64_t{0}}, {"IdentFichierExterne", int64_t{7}}})}}});
  EXPECT_EQ(ErreursDistinctes(erreurs).size(), 2u) << TexteComplet(erreurs);
  EXPECT_EQ(b.Xi->XiDocumentDeStage->Contenu(b.Xi->XiDocumentDeStage->NumeroDIdent(1))->NumeroFichierExterne, 0u);
}

// The SQL unique indexes are those of the memory tables: two companies of one name, two supervisors of one name in
// two companies export.
TEST(Entreprises, DescriptionsSQL) {
  TPlanningEssai p;
  TStructureTable cible;
  Colonne<TStructureChampCardinal>(cible, "IDENT", true);
  TDictionnaireStructures tables;
  for (const char* classe : {"TXiLieu", "TXiPays", "TXiProvince", "TXiActiviteEntreprise", "TXiCivilite",
                             "TXiFonctionDansEntreprise", "TXiCopieUtilisateur", "TXiEntreprise"})
    tables[classe] = &cible;
  TypeEntreprise e;
  p.Xi->XiEntreprise->InitialiserArticle(e);
  e.Nom = "Usine";
  e.Responsable.Nom = "Roy";
  e.Responsable.TelephonePortable = {"33", "0607"};
  const uint32_t usine = p.Xi->XiEntreprise->CreerArticle(e);
  p.Xi->XiEntreprise->CreerArticle(e);  // the same name again
  TypeMaitreDeStage m;
  p.Xi->XiMaitreDeStage->InitialiserArticle(m);
  m.Nom = "Roy";
  m.NumeroEntreprise = usine;
  p.Xi->XiMaitreDeStage->CreerArticle(m);
  p.Xi->XiActiviteEntreprise->CreerArticle(TypeActiviteEntreprise{0, "Commerce"});
  VerifierDescriptionsSQL(
      p.Net, tables,
      {{kEntreprise,
        {"ZEK_ENTREPRISE",
         "IDENT!,NOM,ADRESSE1,ADRESSE2,ADRESSE3,ADRESSE4,CODEPOSTAL,IDENTLIEU,IDENTPAYS,IDENTPROVINCE,TELEPHONEFIXE,"
         "TELEPHONEPORTABLEINDICATIF,TELEPHONEPORTABLENUMERO,FAX,IDENTACTIVITEENTREPRISE,APE,IDENTRESPONSABLECIVILITE,"
         "RESPONSABLENOM,RESPONSABLEPRENOMS,IDENTRESPONSABLEFONCTION,RESPONSABLEMAIL,RESPONSABLETELEPHONEFIXE,"
         "RESPONSABLETELPORTINDICATIF,RESPONSABLETELPORTNUMERO,RESPONSABLEFAX,IDENTPROPRIETAIRE",
         "PK_ZEK_ENTREPRISE",
         {"IX_ZEK_ENTREPRISE:NOM:0"},
         {"FK_ENTREPRISELIEU:IDENTLIEU", "FK_ENTREPRISEPAYS:IDENTPAYS", "FK_ENTREPRISEPROVINCE:IDENTPROVINCE",
          "FK_ENTREPRISEACTIVITE:IDENTACTIVITEENTREPRISE", "FK_RESPONSABLEENTREPRISECIV:IDENTRESPONSABLECIVILITE",
          "FK_RESPONSABLEENTREPRISEFONCT:IDENTRESPONSABLEFONCTION", "FK_ENTREPRISEPROPRIO:IDENTPROPRIETAIRE"}},
        {{"NOM", "'Usine'"},
         {"RESPONSABLENOM", "'Roy'"},
         {"RESPONSABLETELPORTINDICATIF", "'33'"},
         {"IDENTLIEU", "NULL"}}},
       {kMaitreDeStage,
        {"ZEK_MAITREDESTAGE",
         "IDENT!,IDENTCIVILITE,NOM,PRENOMS,EMAIL,TELEPHONEFIXE,TELEPHONEPORTABLEINDICATIF,TELEPHONEPORTABLENUMERO,FAX,"
         "IDENTENTREPRISE,IDENTFONCTION,IDENTPROPRIETAIRE",
         "PK_ZEK_MAITREDESTAGE",
         {"IX_ZEK_MAITREDESTAGE:NOM,PRENOMS,IDENTENTREPRISE:1"},
         {"FK_MAITREDESTAGECIVILITE:IDENTCIVILITE", "FK_MAITREDESTAGEENTREPRISE:IDENTENTREPRISE",
          "FK_MAITREDESTAGEFONCTION:IDENTFONCTION", "FK_MAITREDESTAGEPROPRIO:IDENTPROPRIETAIRE"}},
        {{"NOM", "'Roy'"}, {"IDENTENTREPRISE", std::to_string(p.Xi->XiEntreprise->IdentDeNumero(usine))}}},
       {kActiviteEntreprise,
        {"ZEK_ACTIVITEENTREPRISE", "IDENT!,NOM", "PK_ZEK_ACTIVITEENTREPRISE", {"IX_ZEK_ACTIVITEENTREPRISE:NOM:1"}, {}},
        {{"NOM", "'Commerce'"}}}});
}

}  // namespace
}  // namespace korvo::tests
