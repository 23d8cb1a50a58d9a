// Import/export views: offered fields and their categories, the user's order and the export selection, saved
// choices, the target settings and the table list.
#include <gtest/gtest.h>

#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "TexteEssai.h"

namespace korvo {
namespace {

KORVO_RS(ViewEssai, Identite, "Identité");
KORVO_RS(ViewEssai, Nom, "Nom");

std::unique_ptr<TChampImportExport> Chaine(const std::string& ANom) {
  return std::make_unique<TChampExportString>(ANom, ANom, false);
}

std::unique_ptr<TChampImportExport> Groupe(const std::string& ANom,
                                           std::vector<std::unique_ptr<TChampImportExport>> A) {
  return TChampImportExport::CreerComposite<TChampExportString>(std::move(A), ANom, ANom, false);
}

// NOM, PRENOM, ADRESSE(RUE, VILLE), RESPONSABLE(NOMRESP, CONTACT(TEL, MAIL)); PRENOM is never selected on its own.
class TExportEleves : public TExport {
 public:
  TExportEleves() { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(Chaine("NOM"));
    AjouterChamp(Chaine("PRENOM"));
    std::vector<std::unique_ptr<TChampImportExport>> adresse;
    adresse.push_back(Chaine("RUE"));
    adresse.push_back(Chaine("VILLE"));
    AjouterChamp(Groupe("ADRESSE", std::move(adresse)));
    std::vector<std::unique_ptr<TChampImportExport>> contact;
    contact.push_back(Chaine("TEL"));
    contact.push_back(Chaine("MAIL"));
    std::vector<std::unique_ptr<TChampImportExport>> resp;
    resp.push_back(Chaine("NOMRESP"));
    resp.push_back(Groupe("CONTACT", std::move(contact)));
    AjouterChamp(Groupe("RESPONSABLE", std::move(resp)));
  }
  void InitialiserExport(TCibleExport&) override {}
  bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override { return false; }
  std::vector<std::string> ChampsANePasSelectionnerAutomatiquement() const override { return {"PRENOM"}; }
};

const TListeViewImportExportChamps ChampsEleves = {
    {"NOM", "Nom", 20},     {"PRENOM", "Prénom", 15},  {"ADRESSE", "Adresse", 0},
    {"RUE", "Rue", 30},     {"VILLE", "Ville", 20},    {"RESPONSABLE", "Responsable", 0},
    {"NOMRESP", "Nom", 20}, {"CONTACT", "Contact", 0}, {"TEL", "Téléphone", 10},
    {"MAIL", "", 10},       {"INCONNU", "Inconnu", 5},
};

class TViewEssai : public TViewExportBase {
 public:
  TViewEssai() { Construire(); }
  void DeclarerTables() override {
    AjouterTable(
        "ELEVES", "Élèves", [] { return std::make_unique<TExportEleves>(); }, ChampsEleves,
        {{"NOM", &ViewEssai_RS_Identite}, {"INCONNU", &ViewEssai_RS_Identite}}, "eleves");
    AjouterTable(
        "PROFS", "Professeurs", [] { return std::make_unique<TExportEleves>(); },
        std::vector<TypeViewImportExportPRS>{{"NOM", &ViewEssai_RS_Nom, 10}, {"PRENOM", nullptr, 0}}, "profs");
  }
};

TEST(ViewImportExportTable, ChampsOffertsEtCategories) {
  TViewEssai vue;
  vue.SetTableActive(0);
  TViewImportExportTable& t = *vue.ViewTable();
  EXPECT_EQ(t.ListeChamps(), (std::vector<std::string>{"NOM", "PRENOM", "ADRESSE~RUE", "ADRESSE~VILLE",
                                                       "RESPONSABLE~NOMRESP", "RESPONSABLE~CONTACT~TEL"}));
  struct Cas {
    std::string Path;
    std::string AvecCategories;
  };
  const Cas cas[] = {
      {"NOM", "Identité - Nom"},
      {"PRENOM", "Prénom"},
      {"ADRESSE~RUE", "Adresse - Rue"},
      {"RESPONSABLE~NOMRESP", "Responsable - Nom"},
      {"RESPONSABLE~CONTACT~TEL", "Responsable - Contact - Téléphone"},  // two categories
      {"RESPONSABLE~CONTACT~MAIL", ""},                                  // empty label: not offered
      {"ADRESSE", ""},                                                   // width 0: not offered
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(t.GetLibelleChampParNom(c.Path, true), c.AvecCategories) << c.Path;
    const size_t p = c.AvecCategories.rfind(" - ");
    EXPECT_EQ(t.GetLibelleChampParNom(c.Path, false),
              p == std::string::npos ? c.AvecCategories : c.AvecCategories.substr(p + 3));
  }
  EXPECT_EQ(t.GetCategoriesChampParPosition(5), (std::vector<std::string>{"Responsable", "Contact"}));
  EXPECT_TRUE(t.GetCategoriesChampParPosition(6).empty());
  EXPECT_EQ(t.GetNomChampParPosition(-1), "");
  // The resource-string overload offers without the label and width conditions.
  vue.SetTableActive(1);
  EXPECT_EQ(vue.ViewTable()->ListeChamps(), (std::vector<std::string>{"NOM"}));
  EXPECT_EQ(vue.ViewTable()->GetLibelleChampParPosition(0, true), "Nom");
  vue.ViewTable()->AjouterChamps(std::vector<TypeViewImportExportPRS>{{"PRENOM", nullptr, 0}, {"NOM", nullptr, 3}});
  EXPECT_EQ(vue.ViewTable()->ListeChamps(), (std::vector<std::string>{"NOM", "PRENOM"}));
  vue.ViewTable()->SupprimerLesDerniersChamps(1);
  EXPECT_EQ(vue.ViewTable()->ListeChamps(), (std::vector<std::string>{"NOM"}));
}

TEST(ViewImportExportTable, OrdreEtSelection) {
  TViewEssai vue;
  vue.SetTableActive(0);
  TViewImportExportTable& t = *vue.ViewTable();
  // Selecting follows the user's order when a selected field comes before.
  t.SetExportChampParPosition(0);
  t.SetExportChampParPosition(3);
  t.SetExportChampParPosition(2);
  t.SetExportChampParPosition(2);  // once only
  t.SetExportChampParPosition(9);  // out of range
  EXPECT_EQ(t.GetNombreChampsAExporter(), 3);
  EXPECT_EQ(t.GetNomChampParPositionExport(1), "ADRESSE~RUE");
  EXPECT_EQ(t.GetNomChampParPositionExport(2), "ADRESSE~VILLE");
  // Exchanging two selected fields swaps them in both orders.
  t.Exchange(0, 3);
  EXPECT_EQ(t.GetNomChampParPosition(0), "ADRESSE~VILLE");
  EXPECT_EQ(t.GetNomChampParPositionExport(0), "ADRESSE~VILLE");
  EXPECT_EQ(t.GetNomChampParPositionExport(2), "NOM");
  t.Exchange(0, 17);
  EXPECT_EQ(t.GetNomChampParPosition(0), "ADRESSE~VILLE");
  // Moving in the export order moves the field in the user's order to the destination's place.
  t.ExchangeExport(2, 0);
  EXPECT_EQ(t.GetNomChampParPositionExport(0), "NOM");
  EXPECT_EQ(t.GetNomChampParPosition(0), "NOM");
  EXPECT_EQ(t.GetNomChampParPosition(1), "ADRESSE~VILLE");
  t.SetNotExportChampParPositionExport(0);
  EXPECT_EQ(t.GetPositionExportParNom("NOM"), -1);
  t.SetChoixTousSauf({"PRENOM", "NOM"});
  EXPECT_EQ(t.GetNombreChampsAExporter(), 4);
  t.SetChoixTous(false);
  EXPECT_EQ(t.GetNombreChampsAExporter(), 0);
  t.SetChoixTous(true);
  EXPECT_EQ(t.GetNombreChampsAExporter(), 6);
  // The correspondence carries the label and the selected fields in export order.
  t.SetChoixTous(false);
  t.SetExportChampParNom("RESPONSABLE~CONTACT~TEL");
  t.SetExportChampParNom("PRENOM");
  auto corresp = vue.CreerCorrespondanceExport();
  EXPECT_EQ(corresp->NomRacine(), "Élèves");
  ASSERT_EQ(corresp->NbChampsExport(), 2);
  EXPECT_EQ(corresp->Liste()[0].Champ->GetPath(), "RESPONSABLE~CONTACT~TEL");
}

TEST(ViewExportBase, OptionsSauveesEtRelues) {
  TProprietes arbre;
  {
    TViewEssai vue;
    vue.SetTableActive(0);
    TViewImportExportTable& t = *vue.ViewTable();
    t.SetNomFichier("/tmp/eleves.txt");
    t.Exchange(0, 5);
    t.SetExportChampParNom("NOM");
    t.SetExportChampParNom("ADRESSE~RUE");
    vue.EcrireOptions(arbre);
  }
  TViewEssai vue;
  vue.SetTableActive(0);
  vue.LireOptions(arbre);
  TViewImportExportTable& t = *vue.ViewTable();
  EXPECT_FALSE(vue.FormatTableVide());
  EXPECT_EQ(t.NomFichier(), "/tmp/eleves.txt");
  EXPECT_EQ(t.GetNomChampParPosition(0), "RESPONSABLE~CONTACT~TEL");
  EXPECT_EQ(t.GetNomChampParPosition(5), "NOM");
  EXPECT_EQ(t.GetNombreChampsAExporter(), 2);
  EXPECT_EQ(t.GetNomChampParPositionExport(0), "NOM");
  EXPECT_EQ(t.GetNomChampParPositionExport(1), "ADRESSE~RUE");
}

TEST(ViewExportBase, RienDeSelectionneOuPositionsHorsBornes) {
  TProprietes vide;
  TProprietes sansChoix;
  sansChoix.Affecter("ELEVES.Exporter_NOM", TypeValeurProp(false));
  TProprietes horsBornes;
  horsBornes.Affecter("ELEVES.NOM", TypeValeurProp(int32_t{99}));
  horsBornes.Affecter("ELEVES.PRENOM", TypeValeurProp(int32_t{0}));
  horsBornes.Affecter("ELEVES.ADRESSE~RUE", TypeValeurProp(int32_t{-4}));
  horsBornes.Affecter("ELEVES.Exporter_PRENOM", TypeValeurProp(true));
  for (const TProprietes* arbre : {&vide, &sansChoix}) {
    TViewEssai vue;
    vue.SetTableActive(0);
    vue.LireOptions(*arbre);
    EXPECT_TRUE(vue.FormatTableVide());
    EXPECT_EQ(vue.ViewTable()->GetNombreChampsAExporter(), 5);
    EXPECT_EQ(vue.ViewTable()->GetPositionExportParNom("PRENOM"), -1);
  }
  TViewEssai vue;
  vue.SetTableActive(0);
  vue.LireOptions(horsBornes);
  EXPECT_FALSE(vue.FormatTableVide());
  EXPECT_EQ(vue.ViewTable()->ListeChamps()[0], "NOM");
  EXPECT_EQ(vue.ViewTable()->ListeChamps()[1], "PRENOM");
  EXPECT_EQ(vue.ViewTable()->ListeChamps()[2], "ADRESSE~RUE");
  EXPECT_EQ(vue.ViewTable()->GetNombreChampsAExporter(), 1);
  // Without a current table, reading is refused and writing does nothing.
  TViewEssai sansTable;
  EXPECT_THROW(sansTable.LireOptions(vide), EExceptionImportExport);
  sansTable.EcrireOptions(vide);
  EXPECT_EQ(vide.NbProprietes(), 0);
  sansTable.SetNombreDeLignes(true);
  EXPECT_EQ(sansTable.CreerCorrespondanceExport(), nullptr);
}

TEST(ViewImportExportBase, TablesEtPositions) {
  TViewEssai vue;
  EXPECT_EQ(vue.PositionCourante(), -1);
  EXPECT_EQ(vue.Table(), nullptr);
  EXPECT_EQ(vue.GetNombreTables(), 2);
  EXPECT_EQ(vue.GetPositionParNomRefTable("PROFS"), 1);
  EXPECT_EQ(vue.GetPositionParNomRefTable("profs"), -1);  // case counts
  EXPECT_EQ(vue.GetPositionParNomRefTable("AUTRE"), -1);
  EXPECT_EQ(vue.GetLibelleTableParPosition(2), "");
  vue.SetTableActive(7);
  EXPECT_EQ(vue.PositionCourante(), -1);
  vue.SetTableActive(1);
  EXPECT_EQ(vue.GetNomFichierTableCourante(), "profs");
  EXPECT_EQ(vue.GetNomRefTableCourante(), "PROFS");
  vue.SetNombreDeLignes(false);
  EXPECT_EQ(static_cast<TExport*>(vue.Table())->NombreTuple(), 10);
  vue.SetNombreDeLignes(true);
  EXPECT_EQ(static_cast<TExport*>(vue.Table())->NombreTuple(), -1);
}

class TCibleVue : public TViewExportCible {
 public:
  std::unique_ptr<TCibleExport> InitCibleExport(TStream&, TViewImportExportTable&, bool) override { return nullptr; }
};

TEST(ViewExportCible, ReglagesParDefautEtRelus) {
  TCibleVue cible;
  EXPECT_EQ(cible.Separateur(), u';');
  TProprietes vide;
  cible.LireOptions(vide);
  EXPECT_EQ(cible.Separateur(), u'\t');
  EXPECT_EQ(cible.FormatExport(), TypeCibleExport::tceTexteAvecSeparateur);
  EXPECT_EQ(cible.Encodage(), TypeEncodageFichier::TEF_Unicode);
  EXPECT_TRUE(cible.AvecEntete());
  TProprietes horsBornes;
  horsBornes.Affecter("TYPECIBLE", TypeValeurProp(int32_t{6}));
  horsBornes.Affecter("ENCODAGE", TypeValeurProp(int32_t{-1}));
  cible.LireOptions(horsBornes);
  EXPECT_EQ(cible.FormatExport(), TypeCibleExport::tceTexteAvecSeparateur);
  EXPECT_EQ(cible.Encodage(), TypeEncodageFichier::TEF_Unicode);
  cible.SetSeparateur(u'|');
  cible.SetAvecEntete(false);
  cible.SetFormatExport(TypeCibleExport::tceXML);
  cible.SetEncodage(TypeEncodageFichier::TEF_ANSI);
  TProprietes arbre;
  cible.EcrireOptions(arbre);
  EXPECT_EQ(arbre.Get("SEPARATEUR", int32_t{0}), '|');
  TCibleVue relue;
  relue.LireOptions(arbre);
  EXPECT_EQ(relue.Separateur(), u'|');
  EXPECT_FALSE(relue.AvecEntete());
  EXPECT_EQ(relue.FormatExport(), TypeCibleExport::tceXML);
  EXPECT_EQ(relue.Encodage(), TypeEncodageFichier::TEF_ANSI);
}

class TViewImportEssai : public TViewImportBase {
 public:
  TViewImportEssai() { Construire(); }
  void DeclarerTables() override {
    AjouterTable(
        "BRUT", "Brut", [] { return std::make_unique<essai::TImportBrut>(2); },
        TListeViewImportExportChamps{{"C1", "Un", 5}, {"C2", "Deux", 5}}, "brut");
  }
};

TEST(ViewImportBase, CorrespondanceEtFichierSauves) {
  TProprietes arbre;
  TViewImportEssai vue;
  vue.SetTableActive(0);
  vue.ViewTable()->SetNomFichier("import.csv");
  TCorrespondanceImport corresp;
  corresp.Associer("1", vue.Table()->GetChamp(1));
  corresp.Associer("2", nullptr);
  vue.EcrireOptions(arbre, &corresp);
  TViewImportEssai relue;
  relue.SetTableActive(0);
  TCorrespondanceImport chargee;
  relue.LireOptions(arbre, &chargee);
  EXPECT_EQ(relue.ViewTable()->NomFichier(), "import.csv");
  ASSERT_EQ(chargee.NbChampsSources(), 2);
  EXPECT_EQ(chargee.GetAssocie("1"), relue.Table()->GetChamp(1));
  EXPECT_EQ(chargee.GetAssocie("2"), nullptr);
  // A tree without the table empties the correspondence.
  TProprietes vide;
  relue.LireOptions(vide, &chargee);
  EXPECT_EQ(chargee.NbChampsSources(), 0);
}

}  // namespace
}  // namespace korvo
