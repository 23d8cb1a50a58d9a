#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ImportExportEssai.h"

namespace korvo {
namespace {

using enum TypeSolutionErreurImportation;
using essai::THorlogeEssai;
using essai::TLocaleEssai;
using ::testing::ElementsAre;
constexpr auto ieString = TypeFormatImportExport::ieFormatString;

double Jour(int32_t AAnnee, int32_t AMois, int32_t AJour) { return EncoderDate(AAnnee, AMois, AJour).Valeur(); }

// Runs AAction and answers the field error it raises (a default error when none).
template <class E, class F>
E Erreur(F AAction) {
  try {
    AAction();
  } catch (const E& e) {
    return e;
  }
  ADD_FAILURE() << "no error raised";
  return E();
}

TEST(TexteEnDate, FormesCompactesSelonLOrdreDuFormatCourt) {
  THorlogeEssai horloge(EncoderDateHeure(2026, 3, 17, 10, 30, 0, 0));
  struct Cas {
    const char* Locale;
    const char* Texte;
    double Attendu;  // 0: unreadable
  };
  const double noel = Jour(2023, 12, 25);
  const Cas cas[] = {
      {"fr_FR", "25122023", noel},
      {"fr_FR", "251223", noel},
      {"fr_FR", "25/12/2023", noel},
      {"fr_FR", "25/12/23", noel},
      {"fr_FR", "5/1/2024", Jour(2024, 1, 5)},
      {"fr_FR", "25/12/75", Jour(2075, 12, 25)},
      {"fr_FR", "25/12/76", Jour(1976, 12, 25)},
      {"fr_FR", "32122023", 0},
      {"fr_FR", "2023-12-25", 0},
      {"fr_FR", "25/12/2023 ", 0},
      {"fr_FR", "25/12", 0},
      {"fr_FR", "", 0},
      {"fr_FR", "12345", 0},
      {"sv_SE", "20231225", noel},
      {"sv_SE", "231225", noel},
      {"sv_SE", "2023-12-25", noel},
      {"sv_SE", "25122023", 0},
      {"sv_SE", "25/12/2023", 0},
      {"en_US", "12252023", noel},
  };
  for (const Cas& c : cas) {
    TLocaleEssai locale(c.Locale);
    TDateTime date;
    const bool lu = TexteEnDate(c.Texte, date);
    EXPECT_EQ(lu, c.Attendu != 0) << c.Locale << " " << c.Texte;
    if (lu && c.Attendu != 0) EXPECT_EQ(date.Valeur(), c.Attendu) << c.Locale << " " << c.Texte;
  }
}

TEST(TexteEnDate, FormatCourtDuSysteme) {
  const TDateTime date = EncoderDate(2023, 1, 5);
  const std::tuple<const char*, const char*> cas[] = {
      {"fr_FR", "05/01/2023"}, {"sv_SE", "2023-01-05"}, {"en_US", "1/5/2023"}, {"de_DE", "05.01.2023"}};
  for (auto [nom, attendu] : cas) {
    TLocaleEssai locale(nom);
    EXPECT_EQ(DateEnTexte(date), attendu) << nom;
    TDateTime relue;
    ASSERT_TRUE(TexteEnDate(attendu, relue)) << nom;
    EXPECT_EQ(relue, date) << nom;
  }
}

TEST(ChampImportDate, IllisibleBornesEtValeurVide) {
  TLocaleEssai locale("fr_FR");
  THorlogeEssai horloge(EncoderDateHeure(2026, 3, 17, 10, 30, 0, 0));
  TChampImportDate champ("D", false);
  champ.SetValDefaut(Jour(2000, 1, 1));
  champ.InitialiserValeur();

  auto e = Erreur<EExceptionImportExportFormatDate>([&] { champ.SetFrom(" 31/02/2023 ", ieString, false); });
  EXPECT_EQ(e.Message(), "Le format de date est incorrect.\r\nExemple correct : 17/03/2026");
  EXPECT_EQ(e.Solution(), SEI_ValeurDefaut);
  EXPECT_EQ(e.Valeur(), "31/02/2023");
  champ.SetVal(Jour(2020, 1, 1));
  champ.SetFrom("n'importe", ieString, true);
  EXPECT_EQ(champ.Val(), Jour(2000, 1, 1));

  // A minimum without maximum: any later date is accepted.
  champ.SetValMin(Jour(2023, 1, 1));
  champ.SetFrom("31122099", ieString, false);
  EXPECT_EQ(champ.Val(), Jour(2099, 12, 31));
  EXPECT_EQ(champ.StrValeur(), "31/12/2099");
  EXPECT_TRUE(champ.ValeurEstRenseignee());
  auto b = Erreur<EExceptionImportExportHorsBornes>([&] { champ.SetFrom("01/01/2000", ieString, false); });
  EXPECT_EQ(b.Message(), "La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 01/01/2023.");
  EXPECT_EQ(b.ValMax(), "");
  champ.SetFrom("01/01/2000", ieString, true);
  EXPECT_EQ(champ.Val(), Jour(2000, 1, 1));
  EXPECT_FALSE(champ.ValeurEstRenseignee());  // the default

  TChampImportDate obligatoire("D", true);
  Erreur<EExceptionImportExportChaineObligatoireVide>([&] { obligatoire.SetFrom("  ", ieString, true); });
  double ancienne = Jour(2020, 1, 1);
  champ.SetFrom("02/02/2024", ieString, false);
  EXPECT_TRUE(champ.LaValeurEstChangee(ancienne, false));
  EXPECT_EQ(ancienne, Jour(2024, 2, 2));
}

TEST(ChampExportDate, VideAZeroSinonFormatCourt) {
  TLocaleEssai locale("sv_SE");
  TChampExportDate champ("D", "Date", false);
  std::string texte = "x";
  champ.GetAs(texte, ieString);
  EXPECT_EQ(texte, "");
  EXPECT_FALSE(champ.ValeurEstRenseignee());
  champ.SetVal(Jour(2023, 12, 25));
  champ.GetAs(texte, TypeFormatImportExport::ieFormatXML);
  EXPECT_EQ(texte, "");  // untouched outside ieFormatString
  champ.GetAs(texte, ieString);
  EXPECT_EQ(texte, "2023-12-25");
}

TEST(ChampImportListe, SeparateurBlancsGuillemetsEtLongueur) {
  TLocaleEssai locale("fr_FR");
  struct Cas {
    const char* Texte;
    bool Blancs;
    std::vector<std::string> Attendu;
  };
  const Cas cas[] = {
      {"a;;b", true, {"a", "", "b"}},    {"a;;b", false, {"a", "b"}},
      {";;", true, {"", "", ""}},        {"a;", true, {"a", ""}},
      {"\"x;y\";z", true, {"x;y", "z"}}, {"\"dit \"\"oui\"\"\"", true, {"dit \"oui\""}},
      {"a, b", true, {"a, b"}},          {"", true, {}},
  };
  for (const Cas& c : cas) {
    TChampImportListe champ("L", false);
    champ.SetAvecBlancAutorise(c.Blancs);
    champ.SetFrom(c.Texte, ieString, false);
    EXPECT_EQ(champ.Valeurs(), c.Attendu) << c.Texte;
    // The delimited text reads back as the same values.
    TChampImportListe relue("L", false);
    relue.SetFrom(champ.StrValeur(), ieString, false);
    EXPECT_EQ(relue.Valeurs(), c.Attendu) << c.Texte;
  }

  TChampImportListe champ("L", false, 3);
  auto e = Erreur<EExceptionImportStatut>([&] { champ.SetFrom("abcdef; ab;éèàù", ieString, false); });
  EXPECT_EQ(e.Message(),
            "La valeur \"abcdef\" est trop longue (3 caractères maximum)\r\n"
            "La valeur \"éèàù\" est trop longue (3 caractères maximum)");
  EXPECT_EQ(e.Solution(), SEI_Modification);
  EXPECT_EQ(e.Valeur(), "abcdef; ab;éèàù");
  champ.SetFrom("abcdef; ab;éèàù", ieString, true);
  EXPECT_THAT(champ.Valeurs(), ElementsAre("abc", " ab", "éèà"));
  EXPECT_EQ(champ.GetValeur(1), "ab");
  EXPECT_EQ(champ.GetValeur(3), "");
  EXPECT_EQ(champ.NbValeurs(), 3);
  champ.InitialiserValeur();
  EXPECT_FALSE(champ.ValeurEstRenseignee());

  // The run's own separator.
  SetSeparateurListeChamps("|");
  champ.SetFrom("a|b;c", ieString, false);
  EXPECT_THAT(champ.Valeurs(), ElementsAre("a", "b;c"));
  EXPECT_EQ(champ.StrValeur(), "a|b;c");
}

TEST(ChampImportListeDate, AutoCorrectionEtMessages) {
  TLocaleEssai locale("fr_FR");
  THorlogeEssai horloge(EncoderDateHeure(2026, 3, 17, 10, 30, 0, 0));
  TChampImportListeDate champ("LD", false);
  champ.SetValMax(Jour(2023, 12, 31));
  champ.SetFrom("01/01/2023; xx ;15/06/2024;", ieString, true);
  EXPECT_THAT(champ.Valeurs(), ElementsAre("01/01/2023", "", "31/12/2023", ""));
  EXPECT_EQ(champ.GetValeur(0), Jour(2023, 1, 1));
  EXPECT_EQ(champ.GetValeur(1), 0.0);
  EXPECT_EQ(champ.GetValeur(9), 0.0);

  auto e = Erreur<EExceptionImportStatut>([&] { champ.SetFrom("xx;15/06/2024;01/01/2023", ieString, false); });
  EXPECT_EQ(e.Message(),
            "Le format de date \"xx\" est incorrect\r\n"
            "La valeur est hors bornes.\r\nElle doit être inférieure ou égale à 31/12/2023.");
  EXPECT_EQ(e.Solution(), SEI_Modification);

  champ.SetValMin(Jour(2023, 6, 1));
  champ.SetFrom("01/01/2023", ieString, true);
  EXPECT_THAT(champ.Valeurs(), ElementsAre("01/06/2023"));
  auto deux = Erreur<EExceptionImportStatut>([&] { champ.SetFrom("01/01/2023", ieString, false); });
  EXPECT_EQ(deux.Message(),
            "La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 01/06/2023 et inférieure ou égale à "
            "31/12/2023.");

  // A compact value accepted on import reads back as its date.
  champ.SetFrom("25122023", ieString, false);
  EXPECT_EQ(champ.GetValeur(0), Jour(2023, 12, 25));
}

TEST(DecomposerFamille, FamilleEtSousFamille) {
  const std::tuple<std::string, std::string, std::string> cas[] = {
      {"<Langues> Anglais", "Langues", "Anglais"},
      {"  <  Langues >   Anglais  ", "Langues", "Anglais"},
      {"Anglais", "", "Anglais"},
      {"  Anglais ", "", "Anglais"},
      {"<Langues Anglais", "", "<Langues Anglais"},
      {"<> Anglais", "", "Anglais"},
      {"<Langues>", "Langues", ""},
      {"<Langues> " + std::string(300, 'x'), "Langues", std::string(254, 'x')},
  };
  for (const auto& [valeur, famille, sousFamille] : cas) {
    std::string f = "?", s = "?";
    DecomposerFamille(valeur, f, s);
    EXPECT_EQ(f, famille) << valeur;
    EXPECT_EQ(s, sousFamille) << valeur;
    DecomposerSalle(valeur, f, s);
    EXPECT_EQ(f, famille) << valeur;
    EXPECT_EQ(s, sousFamille) << valeur;
  }
}

// Records the values given to resources.
class TChampImportFamilleEssai : public TChampImportFamille {
 public:
  using TChampImportFamille::TChampImportFamille;
  void AssocierValeurFamille(const std::string& AValeur, uint32_t ARessource) override {
    Appels.push_back(NomSousChamp() + ":" + AValeur + "@" + std::to_string(ARessource));
  }
  std::vector<std::string> Appels;
};

TEST(ChampImportFamille, DeuxColonnesDeuxSousChamps) {
  TLocaleEssai locale("fr_FR");
  TChampImportFamilleEssai champ("FAMILLES", false);
  TCorrespondanceImport corresp;
  corresp.Associer("Matières", &champ);
  corresp.Associer("Langues", &champ);
  corresp.Associer("Autre", nullptr);
  for (int tour = 0; tour < 2; ++tour) {  // a second import rebuilds the sub-fields
    champ.InitialiserImport(corresp);
    ASSERT_EQ(champ.GetListeSousChamps().size(), 2u);
    EXPECT_EQ(champ.GetListeSousChamps()[0]->Nom(), "Langues");
    EXPECT_EQ(champ.GetListeSousChamps()[1]->Nom(), "Matières");
    EXPECT_EQ(corresp.GetAssocie("Langues"), champ.GetListeSousChamps()[0]);
    EXPECT_EQ(corresp.GetAssocie("Matières"), champ.GetListeSousChamps()[1]);
    EXPECT_TRUE(champ.ValeurEstRenseignee());
  }
  champ.InitialiserValeur();
  corresp.NotifierDonneeImport("Langues", ieString, "<Langues> Anglais; Espagnol ");
  corresp.NotifierDonneeImport("Matières", ieString, "");
  champ.CreerEtAssocierFamilles(7);
  EXPECT_THAT(champ.Appels, ElementsAre("Langues:<Langues> Anglais@7", "Langues:Espagnol@7"));
  EXPECT_EQ(champ.NbCreationFamille(), 0);

  // One column: no sub-field, the field's own values.
  TChampImportFamilleEssai seul("FAMILLES", false);
  TCorrespondanceImport une;
  une.Associer("F", &seul);
  seul.InitialiserImport(une);
  EXPECT_FALSE(seul.EstComposite());
  une.NotifierDonneeImport("F", ieString, "A;B");
  seul.CreerEtAssocierFamilles(3);
  EXPECT_THAT(seul.Appels, ElementsAre("FAMILLES:A@3", "FAMILLES:B@3"));
}

// Three families: two values for the first, none for the second, one for the third.
class TChampExportFamilleEssai : public TChampExportFamille {
 public:
  using TChampExportFamille::TChampExportFamille;
  std::vector<std::string> InitialiserSousChamps(const TOptionsFormatImportExport&) override {
    return {"Langues", "Arts", "Sports"};
  }
  int32_t InitialiserNombreFamille() override { return 3; }
  std::vector<std::string> GetValeurParRang(uint32_t, int32_t ARang) override {
    if (ARang == 1) return {"<Langues> Anglais", "<Langues> Allemand"};
    if (ARang == 3) return {"<Sports> Judo"};
    return {};
  }
};

TOptionsFormatImportExport Options(TypeFormatExportListe ADisposition) {
  TOptionsFormatImportExport options;
  options.OptionListe = ADisposition;
  return options;
}

TEST(ChampExportFamille, UneColonneParFamille) {
  TLocaleEssai locale("fr_FR");
  auto options = Options(TypeFormatExportListe::tfelUneParColonne);
  TChampExportFamilleEssai champ("FAM", "Familles", true);
  TCorrespondanceExport corresp;
  corresp.AjouterChampAExporter(&champ);
  corresp.InitialiserArbre(options);
  EXPECT_EQ(champ.NombreFamilles(), 3);
  champ.SetValeur(options, 5, 0);
  std::vector<std::string> colonnes, donnees, chemins;
  TChampExport* c = nullptr;
  std::string texte;
  corresp.InitialiserParcoursArbre();
  while (corresp.GetNextNomColonne(c, texte)) {
    colonnes.push_back(texte);
    chemins.push_back(c->GetPath());
  }
  corresp.InitialiserParcoursArbre();
  while (corresp.GetNextDonneeExport(ieString, c, texte)) donnees.push_back(texte);
  EXPECT_THAT(colonnes, ElementsAre("Langues", "Arts", "Sports"));
  EXPECT_THAT(chemins, ElementsAre("FAM~FAM#1", "FAM~FAM#2", "FAM~FAM#3"));
  EXPECT_THAT(donnees, ElementsAre("<Langues> Anglais; <Langues> Allemand", "", "<Sports> Judo"));
}

TEST(ChampExportFamille, UneLigneParFamilleEnListeEtValeurUnique) {
  TLocaleEssai locale("fr_FR");
  TChampExportFamilleEssai champ("FAM", "Familles", false);
  auto lignes = Options(TypeFormatExportListe::tfelUneParLigne);
  champ.Initialiser(lignes);
  EXPECT_FALSE(champ.EstComposite());
  champ.SetValeur(lignes, 5, 0);
  ASSERT_EQ(champ.GetNombreLignes(), 2);
  std::vector<std::string> textes;
  for (int i = 0; i < 3; ++i) {
    std::string texte = "x";
    champ.GetAs(texte, ieString);
    textes.push_back(texte);
  }
  EXPECT_THAT(textes, ElementsAre("<Langues> Anglais; <Langues> Allemand", "<Sports> Judo", ""));
  champ.SetCurrentFamille(1);
  std::string texte;
  champ.GetAs(texte, ieString);
  EXPECT_EQ(texte, "<Sports> Judo");
  champ.SetCurrentFamille(9);  // out of range: the first
  champ.GetAs(texte, ieString);
  EXPECT_EQ(texte, "<Langues> Anglais; <Langues> Allemand");
  champ.SetValeur(lignes, 0, 0);  // no resource
  EXPECT_EQ(champ.GetNombreLignes(), 0);

  auto enListe = Options(TypeFormatExportListe::tfelEnListe);
  champ.Initialiser(enListe);
  champ.SetValeur(enListe, 5, 0);
  champ.GetAs(texte, ieString);
  EXPECT_EQ(texte, "<Langues> Anglais; <Langues> Allemand; <Sports> Judo");

  auto unique = Options(TypeFormatExportListe::tfelValeurUnique);
  champ.Initialiser(unique);
  champ.SetValeur(unique, 5, 3);
  champ.GetAs(texte, ieString);
  EXPECT_EQ(texte, "<Sports> Judo");
}

TEST(ChampExportListe, SelonLaDisposition) {
  TLocaleEssai locale("fr_FR");
  struct Cas {
    TypeFormatExportListe Disposition;
    std::vector<std::string> Attendu;  // three calls
  };
  const Cas cas[] = {
      {TypeFormatExportListe::tfelValeurUnique, {"a", "b", ""}},
      {TypeFormatExportListe::tfelUneParLigne, {"a", "b", ""}},
      {TypeFormatExportListe::tfelUneParColonne, {"a; b", "a; b", "a; b"}},
      {TypeFormatExportListe::tfelEnListe, {"a; b", "a; b", "a; b"}},
  };
  for (const Cas& c : cas) {
    TChampExportListe liste("L", "L", false);
    TChampExportListeSimple simple("S", "S", false);
    TChampExportListeComplexe complexe("C", "C", false);
    complexe.SetAvecUneValeurParLigne(true);
    std::vector<std::string> textes, simples, complexes;
    for (TChampExportListe* champ : {static_cast<TChampExportListe*>(&liste), static_cast<TChampExportListe*>(&simple),
                                     static_cast<TChampExportListe*>(&complexe)}) {
      champ->Initialiser(Options(c.Disposition));
      champ->SetVal({"a", "b"});
      champ->SetCurrentIndex(0);
    }
    for (int i = 0; i < 3; ++i) {
      std::string texte;
      liste.GetAs(texte, ieString);
      textes.push_back(texte);
      simple.GetAs(texte, ieString);
      simples.push_back(texte);
      complexe.GetAs(texte, ieString);
      complexes.push_back(texte);
    }
    EXPECT_EQ(textes, c.Attendu);
    EXPECT_THAT(simples, ElementsAre("a; b", "a; b", "a; b"));
    EXPECT_THAT(complexes, ElementsAre("a", "b", ""));
  }
  TChampExportListe vide("L", "L", false);
  std::string texte = "x";
  vide.GetAs(texte, ieString);
  EXPECT_EQ(texte, "");
}

TEST(ChampImportSalles, GroupeEtSalle) {
  TLocaleEssai locale("fr_FR");
  TChampImportSalle salle("S", false);
  salle.SetFrom("<Bâtiment A> 101", ieString, false);
  EXPECT_EQ(salle.Groupe(), "Bâtiment A");
  EXPECT_EQ(salle.Salle(), "101");
  salle.InitialiserValeur();
  EXPECT_EQ(salle.Salle(), "");
  Erreur<EExceptionImportExportTrim>([&] { salle.SetFrom(" 101", ieString, false); });

  TChampImportSalles salles("SS", false, 8);
  salles.SetFrom("<B> 1;2;<C> 3", ieString, false);
  EXPECT_EQ(salles.GetGroupe(0), "B");
  EXPECT_EQ(salles.GetSalle(0), "1");
  EXPECT_EQ(salles.GetGroupe(1), "");
  EXPECT_EQ(salles.GetSalle(1), "2");
  EXPECT_EQ(salles.GetSalle(2), "3");
  EXPECT_EQ(salles.GetSalle(3), "");
  // A value too long is reported, and the split still follows the values.
  Erreur<EExceptionImportStatut>([&] { salles.SetFrom("<Grand> salle 12;4", ieString, false); });
  EXPECT_EQ(salles.GetGroupe(0), "Grand");
  EXPECT_EQ(salles.GetSalle(1), "4");
}

}  // namespace
}  // namespace korvo
