#include "CommunProduits/ImportExport/ImportExport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ImportExportEssai.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"

namespace korvo {
namespace {

using essai::TEnregistreurHandler;
using essai::TImportEssai;
using essai::TSourceEssai;
using ::testing::ElementsAre;

using TSous = std::vector<std::unique_ptr<TChampImportExport>>;

template <class... T>
TSous Sous(std::unique_ptr<T>... AChamps) {
  TSous sous;
  (sous.push_back(std::move(AChamps)), ...);
  return sous;
}

// NOM (mandatory integer 0..99), ADRESSE (composite: RUE, VILLE).
void DeclarerPersonne(TImportEssai& AImport) {
  AImport.AjouterChamp(std::make_unique<TChampImportString>("NOM", true));
  AImport.AjouterChamp(std::make_unique<TChampImportInteger>("AGE", false, 0, 99));
  AImport.AjouterChamp(TChampImportExport::CreateComposite(
      "ADRESSE", false,
      Sous(std::make_unique<TChampImportString>("RUE", false), std::make_unique<TChampImportString>("VILLE", false))));
}

TEST(ArbreChamps, CheminsEtRecherches) {
  TImportEssai import(DeclarerPersonne);
  EXPECT_EQ(import.GetNbChamps(), 3);
  EXPECT_EQ(import.GetNbChampsEtSousChamps(), 4);
  TChampImportExport* adresse = import.ChercherChampParPath("adresse");
  ASSERT_NE(adresse, nullptr);
  EXPECT_EQ(adresse->GetSousChamp(""), adresse);
  TChampImportExport* ville = import.ChercherChampParPath("Adresse~ville");
  ASSERT_NE(ville, nullptr);
  EXPECT_EQ(ville->GetPath(), "ADRESSE~VILLE");
  EXPECT_EQ(ville->PereComposite(), adresse);
  EXPECT_EQ(import.ChercherChampParPath("ADRESSE~PAYS"), nullptr);
  EXPECT_EQ(import.ChercherChampParPath("PAYS"), nullptr);
  EXPECT_EQ(import.ChercherChampParNomRef("ville"), ville);
  EXPECT_EQ(import.GetPathChampParNomRef("ville"), "ADRESSE~VILLE");
  EXPECT_EQ(import.GetPathChampParNomRef(""), "");
  EXPECT_EQ(import.GetPathChampParNomRef("inconnu"), "");
  EXPECT_EQ(import.GetChampParPath("AGE"), import.GetChamp(1));
  EXPECT_THROW(import.GetChamp(3), ERangeError);
}

TEST(ArbreChamps, IterateurDesFeuillesEnProfondeur) {
  auto racine = TChampImportExport::CreateComposite(
      "R", false,
      Sous(std::make_unique<TChampImportString>("A", false),
           TChampImportExport::CreateComposite(
               "G", false,
               Sous(std::make_unique<TChampImportString>("B", false),
                    TChampImportExport::CreateComposite("H", false,
                                                        Sous(std::make_unique<TChampImportString>("C", false))))),
           TChampImportExport::CreateComposite("VIDE", false, {}), std::make_unique<TChampImportString>("D", false)));
  std::vector<std::string> feuilles;
  auto it = racine->GetIterateur();
  while (it.MoveNext()) feuilles.push_back(it.Current()->GetPath());
  // An empty composite is a leaf: it has no sub-field.
  EXPECT_THAT(feuilles, ElementsAre("R~A", "R~G~B", "R~G~H~C", "R~VIDE", "R~D"));
  EXPECT_FALSE(it.MoveNext());
  EXPECT_EQ(racine->GetNbChamps(), 5);
}

TEST(ArbreChamps, AjoutDeSousChampEtRegleDuPere) {
  auto cible = TChampImportExport::CreateComposite("CIBLE", false, {});
  // A parentless field is taken over.
  EXPECT_NE(cible->AddSousChamp(std::make_unique<TChampImportString>("X", false)), nullptr);
  // A field that has a parent brings its parent instead.
  auto groupe =
      TChampImportExport::CreateComposite("GROUPE", false, Sous(std::make_unique<TChampImportString>("Y", false)));
  TChampImportExport* y = groupe->GetSousChamp("Y");
  EXPECT_EQ(cible->AddSousChamp(y), groupe.get());
  groupe.release();  // now owned by CIBLE
  EXPECT_EQ(cible->GetSousChamp("GROUPE~Y"), y);
  EXPECT_EQ(y->PereComposite()->PereComposite(), cible.get());
  // A namesake of the parent already there: nothing is added, the caller keeps its field.
  auto autre =
      TChampImportExport::CreateComposite("GROUPE", false, Sous(std::make_unique<TChampImportString>("Z", false)));
  EXPECT_EQ(cible->AddSousChamp(autre->GetSousChamp("Z")), nullptr);
  EXPECT_EQ(autre->PereComposite(), nullptr);
  // Never under itself.
  EXPECT_EQ(y->AddSousChamp(cible.get()), nullptr);
  EXPECT_EQ(cible->GetListeSousChamps().size(), 2u);

  auto detaches = cible->DetacherSousChamp();
  ASSERT_EQ(detaches.size(), 2u);
  EXPECT_FALSE(cible->EstComposite());
  EXPECT_EQ(detaches[1]->PereComposite(), nullptr);
  EXPECT_EQ(detaches[1]->GetPath(), "GROUPE");
}

TEST(CorrespondanceImport, ColonnesSansCasseTrieesUniques) {
  TImportEssai import(DeclarerPersonne);
  TChampImportExport* nom = import.ChercherChampParNomRef("NOM");
  TChampImportExport* age = import.ChercherChampParNomRef("AGE");
  TCorrespondanceImport corresp;
  corresp.Associer("Nom", nom);
  corresp.Associer("age", age);
  corresp.Associer("AGE", nom);  // the same column: its field replaced; NOM leaves "Nom"
  EXPECT_EQ(corresp.NbChampsSources(), 2);
  EXPECT_EQ(corresp.GetChampSource(0), "age");
  EXPECT_EQ(corresp.GetChampSource(1), "Nom");
  EXPECT_EQ(corresp.GetAssocie("aGe"), nom);
  EXPECT_EQ(corresp.GetAssocie("NOM"), nullptr);
  EXPECT_EQ(corresp.NbChampsAssocies(), 1);
  EXPECT_EQ(corresp.ChampSourceOf(nom), "age");
  EXPECT_EQ(corresp.GetAssocie(5), nullptr);
  EXPECT_EQ(corresp.GetChampSource(-1), "");

  corresp.ChangerChampSource("AGE", "Ancien");
  EXPECT_EQ(corresp.GetAssocie("ancien"), nom);
  EXPECT_THROW(corresp.ChangerChampSource("ancien", "NOM"), EListError);
  corresp.ChangerChampSource("inconnue", "x");
  EXPECT_EQ(corresp.NbChampsSources(), 2);
  EXPECT_FALSE(corresp.NotifierDonneeImport("nom", TypeFormatImportExport::ieFormatString, "Dupont"));
}

TEST(CorrespondanceImport, SauvegardeEtChargement) {
  TImportEssai import(DeclarerPersonne);
  TCorrespondanceImport corresp;
  corresp.Associer("Col1", import.ChercherChampParNomRef("VILLE"));
  corresp.Associer("Col2", nullptr);
  TProprietes props;
  corresp.Sauvegarder(props);
  EXPECT_EQ(props.Get("Col1", std::string("?")), "VILLE");
  EXPECT_EQ(props.Get("Col2", std::string("?")), "");
  props.Affecter("Col3", TypeValeurProp("inconnu"));
  props.Affecter("Col4", TypeValeurProp(int32_t(7)));  // not a string: skipped

  TCorrespondanceImport relue;
  relue.Associer("ancienne", nullptr);
  import.ChargerCorrespondance(relue, props);
  EXPECT_EQ(relue.NbChampsSources(), 3);
  EXPECT_EQ(relue.GetAssocie("col1"), import.ChercherChampParNomRef("VILLE"));
  EXPECT_EQ(relue.GetAssocie("col3"), nullptr);
  EXPECT_EQ(relue.ChampSourceOf(import.ChercherChampParNomRef("VILLE")), "Col1");

  // Column names holding the tree's path separator stay one entry each.
  TCorrespondanceImport points;
  points.Associer("Prix H.T.", import.ChercherChampParNomRef("AGE"));
  points.Associer("Taux %2E.", import.ChercherChampParNomRef("NOM"));
  TProprietes props2;
  points.Sauvegarder(props2);
  EXPECT_EQ(props2.NbProprietes(), 2);
  import.ChargerCorrespondance(relue, props2);
  EXPECT_EQ(relue.GetAssocie("Prix H.T."), import.ChercherChampParNomRef("AGE"));
  EXPECT_EQ(relue.GetAssocie("Taux %2E."), import.ChercherChampParNomRef("NOM"));
}

// A field that raises a foreign exception, and one that allows several columns.
class TChampEtranger : public TChampImport {
 public:
  using TChampImport::TChampImport;
  void SetFrom(const std::string& AVal, TypeFormatImportExport, bool) override {
    if (AVal == "boum") throw std::runtime_error("conversion impossible");
  }
};
class TChampMultiple : public TChampImportString {
 public:
  using TChampImportString::TChampImportString;
  bool AutoriseAssociationMultiple() const override { return true; }
};

TEST(CorrespondanceImport, AssociationMultipleEtEnveloppe) {
  TChampImportString simple("S", false);
  TChampMultiple multiple("M", false);
  TCorrespondanceImport corresp;
  corresp.Associer("A", &simple);
  corresp.Associer("B", &simple);
  EXPECT_EQ(corresp.GetAssocie("A"), nullptr);
  EXPECT_EQ(corresp.GetAssocie("B"), &simple);
  corresp.Associer("C", &multiple);
  corresp.Associer("D", &multiple);
  EXPECT_EQ(corresp.GetAssocie("C"), &multiple);
  EXPECT_EQ(corresp.GetAssocie("D"), &multiple);

  TChampEtranger etranger("E", false);
  corresp.Associer("E", &etranger);
  try {
    corresp.NotifierDonneeImport("e", TypeFormatImportExport::ieFormatString, "boum");
    FAIL() << "no exception";
  } catch (const EWrappeurExceptionChampImportExport& e) {
    EXPECT_EQ(e.ChampSource(), "e");
    EXPECT_EQ(e.Message(), "conversion impossible");
  }
  // Import/export errors pass unchanged.
  simple.SetLongueurMax(2);
  EXPECT_THROW(corresp.NotifierDonneeImport("B", TypeFormatImportExport::ieFormatString, "abc"),
               EExceptionImportExportChaineTropLongue);
  EXPECT_TRUE(corresp.NotifierDonneeImport("B", TypeFormatImportExport::ieFormatString, "ab"));
  EXPECT_EQ(simple.Val(), "ab");
}

// ---- Import runs

TEST(LancerImport, SourceSansTuple) {
  TImportEssai import(DeclarerPersonne);
  TSourceEssai source({});
  TCorrespondanceImport corresp;
  TEnregistreurHandler handler;
  EXPECT_EQ(import.LancerImport(source, corresp, handler.Handler()), 0);
  EXPECT_THAT(import.Journal, ElementsAre("InitialiserImport", "ValiderEtTransfererImport", "FinaliserImport"));
  EXPECT_THAT(source.Journal, ElementsAre("InitialiserSource", "FinaliserSource"));
  EXPECT_TRUE(handler.Appels.empty());
}

TEST(LancerImport, ErreursParTuple) {
  TImportEssai import([](TImportEssai& i) {
    DeclarerPersonne(i);
    i.AjouterChamp(std::make_unique<TChampEtranger>("E", false));
  });
  import.TupleRefuse = 5;
  TSourceEssai source({
      {{"nom", "Dupont"}, {"age", "42"}},   // 1 accepted
      {{"nom", "Martin"}, {"age", "120"}},  // 2 out of bounds: code 21
      {{"nom", ""}, {"age", "3"}},          // 3 strictly mandatory empty: code 21
      {{"age", "5"}},                       // 4 NOM not given: code 1 then 31
      {{"nom", "Refus"}},                   // 5 refused by the table: code 32
      {{"nom", "X"}, {"e", "boum"}},        // 6 foreign exception in SetFrom: wrapped, code 21
      {{"nom", "Durand"}},                  // 7 accepted
  });
  TCorrespondanceImport corresp;
  source.InitialiserCorrespondance(corresp);
  corresp.Associer("nom", import.ChercherChampParNomRef("NOM"));
  corresp.Associer("age", import.ChercherChampParNomRef("AGE"));
  corresp.Associer("e", import.ChercherChampParNomRef("E"));
  TEnregistreurHandler handler;
  EXPECT_EQ(import.LancerImport(source, corresp, handler.Handler()), 2);
  EXPECT_THAT(import.Valides, ElementsAre(1, 5, 7));
  std::vector<std::pair<int32_t, int32_t>> codes;
  for (auto& a : handler.Appels) codes.emplace_back(a.Code, a.Tuple);
  EXPECT_THAT(codes, ElementsAre(std::pair(21, 2), std::pair(21, 3), std::pair(1, 0), std::pair(31, 4),
                                 std::pair(32, 5), std::pair(21, 6)));
  EXPECT_EQ(handler.Appels[0].Sender, &import);
  EXPECT_EQ(handler.Appels[2].Sender, import.ChercherChampParNomRef("NOM"));
  EXPECT_EQ(handler.Appels[3].Sender, &source);
  EXPECT_EQ(handler.Appels[5].Message, "conversion impossible");
  // Without handler the counts alone tell.
  TSourceEssai encore(source.Lignes);
  import.Valides.clear();
  EXPECT_EQ(import.LancerImport(encore, corresp, nullptr), 2);
}

TEST(LancerImport, AutreEchecApresLesDeuxFinalisations) {
  TImportEssai import(DeclarerPersonne);
  TSourceEssai source({{{"nom", "A"}}, {{"nom", "B"}}, {{"nom", "C"}}});
  source.EchecEtranger = 2;
  TCorrespondanceImport corresp;
  corresp.Associer("nom", import.ChercherChampParNomRef("NOM"));
  EXPECT_THROW(import.LancerImport(source, corresp, nullptr), std::runtime_error);
  EXPECT_THAT(import.Journal, ElementsAre("InitialiserImport", "FinaliserImport"));
  EXPECT_THAT(source.Journal, ElementsAre("InitialiserSource", "FinaliserSource"));
  EXPECT_THAT(import.Valides, ElementsAre(1));
}

// ---- Export runs

class TExportEssai : public TExport {
 public:
  explicit TExportEssai(int32_t ANbLignes) : NbLignes(ANbLignes) { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampExportInteger>("NUM", "Numéro", false));
    AjouterChamp(std::make_unique<TChampExportString>("NOM", "Nom", false));
  }
  void InitialiserExport(TCibleExport&) override { Journal.push_back("InitialiserExport"); }
  void FinaliserExport() override { Journal.push_back("FinaliserExport"); }
  bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override {
    if (Ligne >= NbLignes) return false;
    ++Ligne;
    FCptData = Ligne;
    static_cast<TChampExportInteger*>(GetChamp(0))->SetVal(Ligne);
    static_cast<TChampExportString*>(GetChamp(1))->SetVal("L" + std::to_string(Ligne));
    return true;
  }
  int32_t NbLignes;
  int32_t Ligne = 0;
  std::vector<std::string> Journal;
};

class TCibleEssai : public TCibleExport {
 public:
  void InitialiserCible(TCorrespondanceExport& ACorresp) override {
    ACorresp.InitialiserArbre(Options);
    ACorresp.InitialiserParcoursArbre();
    TChampExport* champ = nullptr;
    std::string nom;
    while (ACorresp.GetNextNomColonne(champ, nom)) Entete.push_back(nom);
  }
  void ExporterTuple(TCorrespondanceExport& ACorresp) override {
    ++Tentatives;
    if (Tentatives == EchecImportExport) throw EExceptionImportExport("écriture refusée");
    if (Tentatives == EchecEtranger) throw std::runtime_error("disque plein");
    ACorresp.InitialiserParcoursArbre();
    TChampExport* champ = nullptr;
    std::string donnee, ligne;
    while (ACorresp.GetNextDonneeExport(TypeFormatImportExport::ieFormatString, champ, donnee)) ligne += donnee + ";";
    Lignes.push_back(ligne);
  }
  void FinaliserCible() override { Finalisee = true; }
  TOptionsFormatImportExport& GetOptionsFormat() override { return Options; }

  TOptionsFormatImportExport Options;
  std::vector<std::string> Entete, Lignes;
  int32_t Tentatives = 0, EchecImportExport = 0, EchecEtranger = 0;
  bool Finalisee = false;
};

class TProgressionEssai : public TProgressionSansAffichage {
 public:
  void Progresser(uint32_t nombre) override { Total += static_cast<int32_t>(nombre); }
  int32_t Total = 0;
};

TEST(LancerExport, NombreTuple) {
  struct Cas {
    int32_t NombreTuple, Attendu;
  };
  for (const Cas& c : {Cas{0, 0}, Cas{10, 10}, Cas{-1, 25}, Cas{30, 25}}) {
    TExportEssai exp(25);
    exp.SetNombreTuple(c.NombreTuple);
    TCibleEssai cible;
    TCorrespondanceExport corresp("TABLE");
    corresp.AjouterChampAExporter(exp.GetChamp(1));
    corresp.AjouterChampAExporter(exp.GetChamp(0));
    auto progression = CreerRef<TProgressionEssai>();
    EXPECT_EQ(exp.LancerExport(cible, corresp, nullptr, progression.get()), c.Attendu) << c.NombreTuple;
    EXPECT_EQ(static_cast<int32_t>(cible.Lignes.size()), c.Attendu);
    EXPECT_EQ(progression->Total, c.Attendu);
    EXPECT_THAT(cible.Entete, ElementsAre("Nom", "Numéro"));
    if (c.Attendu > 0) {
      EXPECT_EQ(cible.Lignes[0], "L1;1;");
    }
    EXPECT_TRUE(cible.Finalisee);
    EXPECT_THAT(exp.Journal, ElementsAre("InitialiserExport", "FinaliserExport"));
  }
}

TEST(LancerExport, ErreursDEcriture) {
  TExportEssai exp(5);
  exp.SetNombreTuple(-1);
  TCibleEssai cible;
  cible.EchecImportExport = 2;
  TCorrespondanceExport corresp("TABLE");
  corresp.AjouterChampAExporter(exp.GetChamp(0));
  TEnregistreurHandler handler;
  EXPECT_EQ(exp.LancerExport(cible, corresp, handler.Handler(), nullptr), 4);
  ASSERT_EQ(handler.Appels.size(), 1u);
  EXPECT_EQ(handler.Appels[0].Code, 22);
  EXPECT_EQ(handler.Appels[0].Tuple, 2);
  EXPECT_EQ(handler.Appels[0].Sender, &exp);
  EXPECT_EQ(handler.Appels[0].Message, "écriture refusée");

  TExportEssai exp2(5);
  exp2.SetNombreTuple(-1);
  TCibleEssai cible2;
  cible2.EchecEtranger = 3;
  EXPECT_THROW(exp2.LancerExport(cible2, corresp, handler.Handler(), nullptr), std::runtime_error);
  EXPECT_TRUE(cible2.Finalisee);
  EXPECT_THAT(exp2.Journal, ElementsAre("InitialiserExport", "FinaliserExport"));
}

TEST(LancerExport, ParametresRelusDeLaLocaleUtilisateur) {
  const std::string ancienne = LocaleUtilisateur();
  SetLocaleUtilisateur("en_US");
  TChampImportExport::SetLocaleMode(0x040C);  // French
  EXPECT_EQ(ParametresFormatChamps().SeparateurDecimal, ",");
  TExportEssai exp(1);
  TCibleEssai cible;
  TCorrespondanceExport corresp("T");
  exp.LancerExport(cible, corresp, nullptr, nullptr);
  EXPECT_EQ(ParametresFormatChamps().SeparateurDecimal, ".");
  TChampImportExport::SetLocaleMode(0x040C);
  TImportEssai import(DeclarerPersonne);
  TSourceEssai source({});
  TCorrespondanceImport ci;
  import.LancerImport(source, ci, nullptr);
  EXPECT_EQ(ParametresFormatChamps().SeparateurDecimal, ".");
  SetLocaleUtilisateur(ancienne);
  EXPECT_EQ(ParametresFormatChamps().SeparateurDecimal, ",");
}

// A composite replaced by its sub-fields in the one-value-per-column layout.
class TCompositeRemplacable : public TChampExport {
 public:
  using TChampExport::TChampExport;
  bool EstCompositeRemplacable() const override { return true; }
};

TEST(CorrespondanceExport, CompositeRemplacableUneParColonne) {
  auto composite = TChampImportExport::CreerComposite<TCompositeRemplacable>(
      Sous(std::make_unique<TChampExportString>("J1", "Jour 1", false),
           std::make_unique<TChampExportString>("J2", "Jour 2", false)),
      "JOURS", "Jours", false);
  TChampExportString avant("A", "Avant", false), apres("B", "Après", false);
  for (auto option : {TypeFormatExportListe::tfelUneParColonne, TypeFormatExportListe::tfelEnListe}) {
    for (bool enTete : {false, true}) {
      TCorrespondanceExport corresp("T");
      if (!enTete) corresp.AjouterChampAExporter(&avant);
      corresp.AjouterChampAExporter(composite.get());
      corresp.AjouterChampAExporter(&apres);
      corresp.AjouterChampAExporter(&apres);  // once only, at the end
      TOptionsFormatImportExport options;
      options.OptionListe = option;
      corresp.InitialiserArbre(options);
      corresp.InitialiserParcoursArbre();
      std::vector<std::string> colonnes;
      TChampExport* champ = nullptr;
      std::string nom;
      while (corresp.GetNextNomColonne(champ, nom)) colonnes.push_back(nom);
      std::vector<std::string> attendu;
      if (!enTete) attendu.push_back("Avant");
      if (option == TypeFormatExportListe::tfelUneParColonne) {
        attendu.insert(attendu.end(), {"Jour 1", "Jour 2"});
        EXPECT_EQ(corresp.Liste()[enTete ? 0 : 1].Nom, "JOURS~J1");
      } else {
        attendu.push_back("Jours");
      }
      attendu.push_back("Après");
      EXPECT_EQ(colonnes, attendu);
    }
  }
}

TEST(CorrespondanceExport, EntreeSansChampEtEnveloppe) {
  class TChampFragile : public TChampExport {
   public:
    using TChampExport::TChampExport;
    void GetAs(std::string&, TypeFormatImportExport) override { throw std::runtime_error("valeur illisible"); }
  };
  TCorrespondanceExport corresp("T");
  corresp.AssocierChampSource("orphelin", nullptr);
  corresp.InitialiserParcoursArbre();
  TChampExport* champ = nullptr;
  std::string donnee;
  try {
    corresp.GetNextDonneeExport(TypeFormatImportExport::ieFormatString, champ, donnee);
    FAIL();
  } catch (const EChampExportVide& e) {
    EXPECT_EQ(e.Message(), "*DEBUG* Champ d'export vide : \"\"");
  }
  TChampFragile fragile("F", "F", false);
  TCorrespondanceExport autre("T");
  autre.AjouterChampAExporter(&fragile);
  autre.InitialiserParcoursArbre();
  try {
    autre.GetNextDonneeExport(TypeFormatImportExport::ieFormatString, champ, donnee);
    FAIL();
  } catch (const EWrappeurExceptionChampImportExport& e) {
    EXPECT_EQ(e.ChampSource(), "F");
    EXPECT_EQ(e.Message(), "valeur illisible");
  }
}

}  // namespace
}  // namespace korvo
