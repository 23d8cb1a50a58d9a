#include "CommunProduits/ImportExport/ChampsImportExport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvo {
namespace {

using enum TypeSolutionErreurImportation;
using TSous = std::vector<std::unique_ptr<TChampImportExport>>;
constexpr auto ieChaineChamp = TypeFormatImportExport::ieFormatString;

// The field settings under a locale, for the time of a test.
class LocaleEssai {
 public:
  explicit LocaleEssai(const char* ALocale) : FAncienne(LocaleUtilisateur()) {
    SetLocaleUtilisateur(ALocale);
    TChampImportExport::SetLocaleMode(1024);
  }
  ~LocaleEssai() {
    SetLocaleUtilisateur(FAncienne);
    TChampImportExport::SetLocaleMode(1024);
  }

 private:
  std::string FAncienne;
};

// A field alone, or under a group (path "G~C").
struct TChampEssai {
  std::unique_ptr<TChampImportExport> Racine;
  TChampImport* Champ;
};
template <class T>
TChampEssai Seul(std::unique_ptr<T> AChamp) {
  T* champ = AChamp.get();
  return {std::move(AChamp), champ};
}
template <class T>
TChampEssai SousGroupe(bool AGroupeObligatoire, std::unique_ptr<T> AChamp) {
  T* champ = AChamp.get();
  TSous sous;
  sous.push_back(std::move(AChamp));
  return {TChampImportExport::CreateComposite("G", AGroupeObligatoire, std::move(sous)), champ};
}

struct Cas {
  const char* Titre;
  std::function<TChampEssai()> Creer;
  std::string Texte;
  bool AutoCorrection;
  std::string Valeur;        // StrValeur when accepted
  TClasse Classe = nullptr;  // the error's class when refused
  TypeSolutionErreurImportation Solution = SEI_OK;
  std::string Message = {};
  std::string ValeurErreur = {};
};

TChampEssai Entier1a10() { return Seul(std::make_unique<TChampImportInteger>("N", false, 1, 10, 0)); }
TChampEssai Chaine(int32_t AMax = -1, int32_t AMin = -1) {
  return Seul(std::make_unique<TChampImportString>("S", false, AMax, AMin));
}
TChampEssai Reel(double AMax = 0) { return Seul(std::make_unique<TChampImportDouble>("R", false, AMax, 0)); }
TChampEssai Booleen() { return Seul(std::make_unique<TChampImportBoolean>("B", false)); }
TChampEssai Sexe() { return Seul(std::make_unique<TChampImportSexe>("SX", false)); }
TChampEssai Telephone() { return Seul(std::make_unique<TChampImportTelephone>("TEL", false)); }
TChampEssai Enumere() {
  auto champ = std::make_unique<TChampImportEnumere>("E", false);
  std::vector<TChampImportEnumere::TValeurAcceptee> valeurs;
  for (int i = 1; i <= 12; ++i) valeurs.push_back({"V" + std::to_string(i), nullptr});
  champ->SetListeValeurs(std::move(valeurs));
  return Seul(std::move(champ));
}

const std::string HorsBornes = "La valeur est hors bornes.\r\n";

TEST(ChampsImport, TableDesCas) {
  LocaleEssai locale("fr_FR");
  const std::string listeBooleens = "1, 0, OUI, NON, O, N, VRAI, FAUX, V, F.";
  const std::string listeEnumere = "V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, \r\nV11, V12.";
  const Cas cas[] = {
      {"hors bornes corrigé", Entier1a10, "12", true, "0"},
      {"hors bornes", Entier1a10, "12", false, "", EExceptionImportExportHorsBornes::ClasseStatique(), SEI_ValeurDefaut,
       HorsBornes + "Elle doit être supérieure ou égale à 1 et inférieure ou égale à 10.", "12"},
      {"entier entouré de blancs", Entier1a10, " 7 ", false, "7"},
      {"entier et signe", [] { return Seul(std::make_unique<TChampImportInteger>("N", false)); }, "-2147483648", false,
       "-2147483648"},
      {"entier coupé", Entier1a10, "4 2", false, "", EExceptionImportExportFormatEntier::ClasseStatique(),
       SEI_ValeurDefaut, "La valeur \"4 2\" n'est pas un nombre entier valide.", "4 2"},
      {"entier coupé corrigé", Entier1a10, "4 2", true, "0"},
      {"entier trop grand", [] { return Seul(std::make_unique<TChampImportInteger>("N", false)); }, "2147483648", false,
       "", EExceptionImportExportFormatEntier::ClasseStatique(), SEI_ValeurDefaut,
       "La valeur \"2147483648\" n'est pas un nombre entier valide.", "2147483648"},
      {"minimum seul", [] { return Seul(std::make_unique<TChampImportInteger>("N", false, 5, INT32_MAX)); }, "4", false,
       "", EExceptionImportExportHorsBornes::ClasseStatique(), SEI_ValeurDefaut,
       HorsBornes + "Elle doit être supérieure ou égale à 5.", "4"},
      {"entier vide facultatif", Entier1a10, "  ", false, "0"},
      {"entier vide strictement obligatoire", [] { return Seul(std::make_unique<TChampImportInteger>("NUM", true)); },
       "", true, "", EExceptionImportExportChaineObligatoireVide::ClasseStatique(), SEI_PasDeSolution,
       "Le champ obligatoire \"NUM\" est vide", "NUM"},
      {"entier vide obligatoire sous un groupe facultatif",
       [] { return SousGroupe(false, std::make_unique<TChampImportInteger>("NUM", true)); }, "", false, "",
       EExceptionImportExportChaineVide::ClasseStatique(), SEI_ValeurDefaut,
       "Le champ NUM est vide et sera remplacé par la valeur par défaut", "NUM"},
      {"entier vide obligatoire sous un groupe facultatif corrigé",
       [] { return SousGroupe(false, std::make_unique<TChampImportInteger>("NUM", true)); }, "", true, "0"},
      {"entier vide obligatoire sous un groupe obligatoire",
       [] { return SousGroupe(true, std::make_unique<TChampImportInteger>("NUM", true)); }, "", true, "",
       EExceptionImportExportChaineObligatoireVide::ClasseStatique(), SEI_PasDeSolution,
       "Le champ obligatoire \"NUM\" est vide", "NUM"},
      {"blancs autour", [] { return Chaine(); }, " abc  ", false, "", EExceptionImportExportTrim::ClasseStatique(),
       SEI_Modification, "Les espaces présents au début ou à la fin de la valeur seront supprimés.", "\" abc  \""},
      {"blancs autour corrigés", [] { return Chaine(); }, " abc  ", true, "abc"},
      {"longueur maximale corrigée", [] { return Chaine(3); }, "abcdef", true, "abc"},
      {"longueur maximale en caractères", [] { return Chaine(3); }, "éèàù", true, "éèà"},
      {"longueur maximale", [] { return Chaine(3); }, "abcdef", false, "",
       EExceptionImportExportChaineTropLongue::ClasseStatique(), SEI_Modification,
       "La valeur \"abcdef\" est trop longue (3 caractères maximum)", "abcdef"},
      {"longueur minimale", [] { return Chaine(-1, 3); }, "ab", false, "",
       EExceptionImportExportChaineTropCourte::ClasseStatique(), SEI_AIgnorer,
       "La valeur \"ab\" n'est pas assez longue (3 caractères minimum)", "ab"},
      {"longueur minimale et chaîne vide acceptée", [] { return Chaine(-1, 3); }, "", false, ""},
      {"chaîne vide strictement obligatoire", [] { return Seul(std::make_unique<TChampImportString>("NOM", true)); },
       "", true, "", EExceptionImportExportChaineObligatoireVide::ClasseStatique(), SEI_PasDeSolution,
       "Le champ obligatoire \"NOM\" est vide", "NOM"},
      {"réel à virgule", [] { return Reel(); }, "1,5", false, "1,5"},
      {"réel à point", [] { return Reel(); }, " 1.5 ", false, "1,5"},
      {"réel négatif", [] { return Reel(); }, "-1,5", false, "", EExceptionImportExportHorsBornes::ClasseStatique(),
       SEI_ValeurDefaut, HorsBornes + "Elle doit être supérieure ou égale à 0.", "-1,5"},
      {"réel au-delà du maximum", [] { return Reel(10.5); }, "12", false, "",
       EExceptionImportExportHorsBornes::ClasseStatique(), SEI_ValeurDefaut,
       HorsBornes + "Elle doit être supérieure ou égale à 0 et inférieure ou égale à 10,5.", "12"},
      {"réel illisible", [] { return Reel(); }, "1,5,2", false, "",
       EExceptionImportExportFormatDouble::ClasseStatique(), SEI_ValeurDefaut,
       "La valeur \"1,5,2\" n'est pas un nombre réel valide.", "1,5,2"},
      {"réel infini refusé", [] { return Reel(); }, "inf", true, "0"},
      {"booléen", Booleen, "oui", false, "O"},
      {"booléen faux", Booleen, " Faux ", false, "N"},
      {"booléen vide", Booleen, "", false, "", EExceptionImportExportEnumere::ClasseStatique(), SEI_ValeurDefaut,
       "La valeur doit appartenir à la liste de valeurs suivantes : \r\n " + listeBooleens, listeBooleens},
      {"booléen vide corrigé", Booleen, "", true, "N"},
      {"sexe G", Sexe, "G", false, "M"},
      {"sexe H", Sexe, "h", false, "M"},
      {"sexe Fille", Sexe, "Fille", false, "F"},
      {"sexe 2", Sexe, "2", false, "F"},
      {"sexe Féminin", Sexe, "FÉMININ", false, "F"},
      {"téléphone corrigé", Telephone, "+33 1-23 45", true, "+3312345"},
      {"téléphone", Telephone, "01 23", false, "", EExceptionImportExportCaractereIncorrect::ClasseStatique(),
       SEI_Modification, "Les caractères non numériques de la valeur \"01 23\" seront supprimés.", "01 23"},
      {"téléphone chiffres", Telephone, "0123", false, "0123"},
      {"énuméré", Enumere, "v11", false, "v11"},
      {"énuméré inconnu", Enumere, "W", false, "", EExceptionImportExportEnumere::ClasseStatique(), SEI_ValeurDefaut,
       "La valeur doit appartenir à la liste de valeurs suivantes : \r\n " + listeEnumere, listeEnumere},
      {"énuméré inconnu corrigé", Enumere, "W", true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Titre);
    TChampEssai essai = c.Creer();
    essai.Racine->InitialiserValeur();
    try {
      essai.Champ->SetFrom(c.Texte, ieChaineChamp, c.AutoCorrection);
      EXPECT_EQ(c.Classe, nullptr) << "accepted: " << essai.Champ->StrValeur();
      EXPECT_EQ(essai.Champ->StrValeur(), c.Valeur);
    } catch (const EExceptionImportStatut& e) {
      ASSERT_NE(c.Classe, nullptr) << e.Message();
      EXPECT_EQ(e.Classe(), c.Classe) << e.NomClasse();
      EXPECT_EQ(e.Solution(), c.Solution);
      EXPECT_EQ(e.Message(), c.Message);
      EXPECT_EQ(e.Valeur(), c.ValeurErreur);
    }
  }
}

TEST(ChampsImport, ReelSousUneLocaleAPoint) {
  LocaleEssai locale("en_US");
  EXPECT_EQ(ParametresFormatChamps().SeparateurDecimal, ".");
  for (const char* texte : {"1.5", "1,5"}) {
    TChampImportDouble reel("R", false);
    reel.SetFrom(texte, ieChaineChamp, false);
    EXPECT_EQ(reel.Val(), 1.5) << texte;
  }
  TChampExportDouble sortie("R", "R", false);
  sortie.SetVal(1234.5);
  std::string texte;
  sortie.GetAs(texte, ieChaineChamp);
  EXPECT_EQ(texte, "1234.50");
}

TEST(ChampsImport, AutresFormatsLaissentLaValeur) {
  TChampImportInteger entier("N", false, 0, 10, 3);
  entier.InitialiserValeur();
  entier.SetFrom("x", TypeFormatImportExport::ieFormatXML, false);
  EXPECT_EQ(entier.Val(), 3);
  TChampExportString chaine("S", "S", false);
  chaine.SetVal("abc");
  std::string sortie = "intact";
  chaine.GetAs(sortie, TypeFormatImportExport::ieFormatDelphi);
  EXPECT_EQ(sortie, "intact");
}

TEST(ChampsImport, LaValeurEstChangee) {
  TChampImportInteger entier("N", false, 0, 100, 0);
  entier.SetFrom("5", ieChaineChamp, false);
  int32_t stocke = 7;
  EXPECT_FALSE(entier.LaValeurEstChangee(stocke, true));  // stored value is not the default
  EXPECT_EQ(stocke, 7);
  EXPECT_TRUE(entier.LaValeurEstChangee(stocke, false));
  EXPECT_EQ(stocke, 5);
  EXPECT_FALSE(entier.LaValeurEstChangee(stocke, false));  // already equal
  stocke = 0;
  EXPECT_TRUE(entier.LaValeurEstChangee(stocke, true));
  entier.InitialiserValeur();  // not given
  stocke = 9;
  EXPECT_FALSE(entier.LaValeurEstChangee(stocke, false));

  TChampImportString chaine("S", false);
  chaine.SetValDefaut("?");
  chaine.SetFrom("neuf", ieChaineChamp, false);
  std::string ancien = "vieux";
  EXPECT_FALSE(chaine.LaValeurEstChangee(ancien, true));
  EXPECT_EQ(ancien, "vieux");
  ancien = "?";
  EXPECT_TRUE(chaine.LaValeurEstChangee(ancien, true));
  EXPECT_EQ(ancien, "neuf");

  TChampImportBoolean booleen("B", false);
  booleen.SetFrom("vrai", ieChaineChamp, false);
  bool b = true;
  EXPECT_FALSE(booleen.LaValeurEstChangee(b, false));
  b = false;
  EXPECT_TRUE(booleen.LaValeurEstChangee(b, false));
  EXPECT_TRUE(b);
}

TEST(ChampsImport, ValeurRenseigneeEtObjetDeLEnumere) {
  TObjet objetA, objetB;
  TChampImportEnumere enumere("E", false);
  enumere.SetListeValeurs({{"A", &objetA}, {"B", &objetB}});
  enumere.InitialiserValeur();
  EXPECT_FALSE(enumere.ValeurEstRenseignee());
  EXPECT_EQ(enumere.ValeurObjet(), nullptr);
  enumere.SetFrom("b", ieChaineChamp, false);
  EXPECT_TRUE(enumere.ValeurEstRenseignee());
  EXPECT_EQ(enumere.ValeurObjet(), &objetB);

  TChampImportDouble reel("R", false, 0, 2.5);
  reel.InitialiserValeur();
  EXPECT_FALSE(reel.ValeurEstRenseignee());
  TChampImportSexe sexe("S", false);
  EXPECT_TRUE(sexe.ValeurEstRenseignee());
}

TEST(ChampsExport, Valeurs) {
  LocaleEssai locale("fr_FR");
  std::string texte;
  TChampExportInteger entier("N", "N", false);
  entier.SetVal(-42);
  entier.GetAs(texte, ieChaineChamp);
  EXPECT_EQ(texte, "-42");
  TChampExportDouble reel("R", "R", false);
  reel.SetVal(1234.567);
  reel.GetAs(texte, ieChaineChamp);
  EXPECT_EQ(texte, "1234,57");
  TChampExportBoolean booleen("B", "B", false);
  booleen.GetAs(texte, ieChaineChamp);
  EXPECT_EQ(texte, "");
  booleen.SetVal(true);
  booleen.GetAs(texte, ieChaineChamp);
  EXPECT_EQ(texte, "O");
  booleen.SetVal(false);
  booleen.GetAs(texte, ieChaineChamp);
  EXPECT_EQ(texte, "N");
  booleen.InitialiserValeur();
  booleen.GetAs(texte, ieChaineChamp);
  EXPECT_EQ(texte, "");
  TChampExportSexe sexe("S", "S", false);
  sexe.SetValeur(true);
  sexe.GetAs(texte, ieChaineChamp);
  EXPECT_EQ(texte, "F");
  sexe.SetValeur(false);
  sexe.GetAs(texte, ieChaineChamp);
  EXPECT_EQ(texte, "M");
}

TEST(ChampsImport, TexteDesValeursAcceptees) {
  EXPECT_EQ(TexteValeursAcceptees({}), "");
  EXPECT_EQ(TexteValeursAcceptees({"a"}), "a.");
  std::vector<std::string> dix(10, "x");
  EXPECT_EQ(TexteValeursAcceptees(dix), "x, x, x, x, x, x, x, x, x, x.");
  std::vector<std::string> vingtEtUn(21, "y");
  std::string attendu;
  for (int i = 1; i <= 21; ++i) attendu += i == 21 ? "y." : (i % 10 == 0 ? "y, \r\n" : "y, ");
  EXPECT_EQ(TexteValeursAcceptees(vingtEtUn), attendu);
}

}  // namespace
}  // namespace korvo
