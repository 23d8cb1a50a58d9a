#include "CommunProduits/ImportExport/ChampsDurees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <tuple>

#include "ImportExportEssai.h"

namespace korvo {
namespace {

using enum TypeSolutionErreurImportation;
using essai::TLocaleEssai;
constexpr auto ieChaineDuree = TypeFormatImportExport::ieFormatString;

TypeDuree Minutes(int32_t AMinutes) { return TypeDuree::DepuisEntier(AMinutes, 1440); }

template <class E, class F>
E ErreurDuree(F AAction) {
  try {
    AAction();
  } catch (const E& e) {
    return e;
  }
  ADD_FAILURE() << "no error raised";
  return E();
}

// The minutes of a duration text read by the field's conversion; -99999 when unreadable.
int32_t MinutesLues(const std::string& ATexte) {
  std::string texte = ATexte;
  TypeDuree duree;
  return LireTexteDuree(texte, duree) ? duree.EnEntier(1440) : -99999;
}

TEST(ConvertirTexteEnDuree, SeparateursHorairesEtDecimaux) {
  TLocaleEssai locale("fr_FR");
  const std::tuple<std::string, int32_t> cas[] = {
      {"1.30", 90},  {"1.75", -99999}, {"1,5", 90},           {"2", 120},        {"-1.30", -90},  {"- 1.30", -90},
      {"+0.45", 45}, {"1:15", 75},     {".30", 30},           {"1.", 60},        {"1,25", 75},    {"0,05", 3},
      {"0,02", 1},   {",5", 30},       {"1\u202f000", 60000}, {"1.2.3", -99999}, {"abc", -99999}, {"", -99999},
      {"-", -99999}, {".", -99999},    {"1;30", -99999},      {"1.060", -99999}, {"1.0059", 119},
  };
  for (const auto& [texte, minutes] : cas) EXPECT_EQ(MinutesLues(texte), minutes) << texte;

  TLocaleEssai anglais("en_US");  // "." is then both separators: the hour separator wins
  EXPECT_EQ(MinutesLues("1.30"), 90);
  EXPECT_EQ(MinutesLues("1,000"), 60000);  // the system's thousands separator is dropped
}

TEST(ChampImportDuree, ErreurDeConversionEtSesDeuxExemples) {
  TLocaleEssai locale("fr_FR");
  TChampImportDuree champ("DUREE", false);
  champ.SetValDefaut(Minutes(60));
  auto e = ErreurDuree<EExceptionImportExportDureeIncorrecte>([&] { champ.SetFrom(" -1 .75 ", ieChaineDuree, false); });
  EXPECT_EQ(e.Solution(), SEI_ValeurDefaut);
  EXPECT_EQ(e.Valeur(), "1 .75");  // without its sign
  EXPECT_EQ(e.Message(),
            "La valeur 1 .75 ne peut être convertie en durée.\r\nExemples corrects : 1.15 ou 1,25 pour 1 heure 15 "
            "minutes");
  // Each example reads back as the minutes that the message states.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(e.Message(), m,
                                std::regex("Exemples corrects : (\\S+) ou (\\S+) pour (\\d+) heure (\\d+) minutes")));
  const int32_t annonce = std::stoi(m[3]) * 60 + std::stoi(m[4]);
  EXPECT_EQ(annonce, 75);
  EXPECT_EQ(MinutesLues(m[1]), annonce);
  EXPECT_EQ(MinutesLues(m[2]), annonce);
  champ.SetFrom("n'importe", ieChaineDuree, true);
  EXPECT_EQ(champ.Val().EnEntier(1440), 60);
}

TEST(ChampImportDuree, PasBornesEtValeursSpeciales) {
  TLocaleEssai locale("fr_FR");
  struct Cas {
    const char* Texte;
    bool Auto;
    int32_t Minutes;  // when accepted
    const char* Message = nullptr;
  };
  TChampImportDuree champ("DUREE", false);
  champ.SetDureePasHoraire(Minutes(15));
  champ.SetValMax(Minutes(120));
  champ.AjouterValeurSpeciale("Variable", TypeDuree(10.0));
  const Cas cas[] = {
      {"1.20", true, 75},
      {"0.05", true, 0},
      {"1.20", false, 0, "La durée doit être un multiple du pas horaire 0.15"},
      {"1.45", false, 105},
      {"3", true, 120},
      {"3", false, 0, "La valeur est hors bornes.\r\nElle doit être inférieure ou égale à 2.00."},
      {"Variable", false, 14400},
      {"variable", false, 0,
       "La valeur variable ne peut être convertie en durée.\r\nExemples corrects : 1.15 ou 1,25 "
       "pour 1 heure 15 minutes"},
      {"", false, 0},
  };
  for (const Cas& c : cas) {
    champ.InitialiserValeur();
    if (!c.Message) {
      champ.SetFrom(c.Texte, ieChaineDuree, c.Auto);
      EXPECT_EQ(champ.Val().EnEntier(1440), c.Minutes) << c.Texte;
      continue;
    }
    auto e = ErreurDuree<EExceptionImportStatut>([&] { champ.SetFrom(c.Texte, ieChaineDuree, c.Auto); });
    EXPECT_EQ(e.Message(), c.Message) << c.Texte;
  }
  // The step rounds halves to the even multiple (a step of 90 minutes, 1/16 day, makes the halves exact).
  TChampImportDuree demi("D", false);
  demi.SetDureePasHoraire(Minutes(90));
  demi.SetFrom("0.45", ieChaineDuree, true);
  EXPECT_EQ(demi.Val().EnEntier(1440), 0);
  demi.SetFrom("2.15", ieChaineDuree, true);
  EXPECT_EQ(demi.Val().EnEntier(1440), 180);
  // A minimum: the bound with auto-correction.
  TChampImportDuree min("M", false);
  min.SetValMin(Minutes(60));
  min.SetFrom("0.30", ieChaineDuree, true);
  EXPECT_EQ(min.Val().EnEntier(1440), 60);
  auto e = ErreurDuree<EExceptionImportExportHorsBornes>([&] { min.SetFrom("0.30", ieChaineDuree, false); });
  EXPECT_EQ(e.ValMin(), "1.00");
  EXPECT_EQ(e.ValMax(), "");

  // A special value set to -1 day is removed.
  champ.AjouterValeurSpeciale("Variable", -TypeDuree::UnJour());
  ErreurDuree<EExceptionImportExportDureeIncorrecte>([&] { champ.SetFrom("Variable", ieChaineDuree, false); });
  TChampImportDuree infini("I", false);
  infini.AjouterValeurSpeciale("Illimitée", TypeDuree(HUGE_VAL));
  infini.SetFrom("Illimitée", ieChaineDuree, false);
  EXPECT_FALSE(infini.ValeurEstRenseignee());
  EXPECT_EQ(infini.StrValeur(), "");
}

TEST(FormateurDuree, HeuresEtMinutesAvecUnites) {
  TLocaleEssai locale("fr_FR");
  TFormateurDureeEnHeuresEtMinutes hmn("h", "mn", "\u202f");
  EXPECT_EQ(hmn.DureeEnChaine(Minutes(-90)), "- 1h30mn");
  EXPECT_EQ(TFormateurDureeEnHeuresEtMinutes("h", "mn", " ").DureeEnChaine(Minutes(100000)), "1 666h40mn");
  EXPECT_EQ(hmn.DureeEnChaine(TypeDuree(NAN)), "");
  EXPECT_EQ(FormateurDureeChamp().DureeEnChaine(Minutes(-90)), "- 1.30");
  EXPECT_EQ(FormateurDureeChamp().DureeEnChaine(Minutes(5)), "0.05");

  struct Cas {
    const char* Texte;
    int32_t Minutes;       // when read
    const char* Erreur{};  // the error's text otherwise
  };
  const Cas cas[] = {
      {"1h30", 90},
      {"1H30MN", 90},
      {" ( - 2 h 05mn ) ", -125},
      {"1\u202f000h", 60000},
      {"45", 45},
      {"90mn", 0, "Impossible de convertir en durée la chaîne \"90mn\". Nombre de minutes incorrect \"90\"."},
      {"30 1h", 0, "Impossible de convertir en durée la chaîne \"30 1h\"."},
      {"1h 2h", 0, "Impossible de convertir en durée la chaîne \"1h 2h\"."},
      {"1hmn", 0,
       "Impossible de convertir en durée la chaîne \"1hmn\". Unité inconnue \"hmn\", les unités connues sont \"h\" et "
       "\"mn\"."},
      {"(1h) 30", 0,
       "Impossible de convertir en durée la chaîne \"(1h) 30\". Caractère inattendu \"3\" après \"(1h) \"."},
      {"1\u202f030", 0,
       "Impossible de convertir en durée la chaîne \"1\u202f030\". Caractère inattendu \"\u202f\" après \"1\"."},
      {"", 0, "Impossible de convertir en durée la chaîne \"\"."},
  };
  for (const Cas& c : cas) {
    TypeDuree duree;
    TRef<TErreurChaineEnDuree> erreur = hmn.TryChaineEnDuree(c.Texte, duree);
    if (!c.Erreur) {
      EXPECT_FALSE(erreur) << c.Texte;
      EXPECT_EQ(duree.EnEntier(1440), c.Minutes) << c.Texte;
    } else {
      ASSERT_TRUE(erreur) << c.Texte;
      EXPECT_EQ(erreur->GetTexte(), c.Erreur);
      EXPECT_TRUE(duree.EstNAN());
    }
  }
  TypeDuree duree;
  auto erreur = FormateurDureeChamp().TryChaineEnDuree("1..30", duree);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(
      erreur->GetTexte(),
      "Impossible de convertir en durée la chaîne \"1..30\". Séparateur horaire inconnu \"..\" au lieu de \".\".");
  EXPECT_EQ(ChaineEnDuree("2.15").EnEntier(1440), 135);
  EXPECT_EQ(ChaineEnDureeDef("x", Minutes(7)).EnEntier(1440), 7);
  EXPECT_THROW(ChaineEnDuree("x"), EConvertError);
}

TEST(FormateurDuree, AllerRetourDeMoinsDixMilleADixMilleMinutes) {
  TLocaleEssai locale("fr_FR");
  const TFormateurDureeEnHeuresEtMinutes champ = FormateurDureeChamp();
  const TFormateurDureeEnHeuresEtMinutes hmn("h", "mn", " ");
  const TFormateurDureeEnNombreDecimalDHeures decimal;
  for (int32_t m = -10000; m <= 10000; ++m) {
    for (const TFormateurDureeEnHeuresEtMinutes* f : {&champ, &hmn}) {
      TypeDuree relue;
      const std::string texte = f->DureeEnChaine(Minutes(m));
      ASSERT_FALSE(f->TryChaineEnDuree(texte, relue)) << texte;
      ASSERT_EQ(relue.EnEntier(1440), m) << texte;
    }
    // The field's text reads back on import too, and decimal hours through hundredths of an hour.
    ASSERT_EQ(MinutesLues(champ.DureeEnChaine(Minutes(m))), m);
    const std::string centiemes = decimal.DureeEnChaine(Minutes(m));
    ASSERT_EQ(MinutesLues(centiemes), m) << centiemes;
  }
  EXPECT_EQ(decimal.DureeEnChaine(Minutes(1)), "0,02");
  EXPECT_EQ(decimal.DureeEnChaine(Minutes(90)), "1,50");
  EXPECT_EQ(MinutesLues("0,02"), 1);
  EXPECT_EQ(MinutesLues("0,05"), 3);
  TypeDuree lue;
  EXPECT_FALSE(decimal.TryChaineEnDuree("1,5", lue));
  EXPECT_EQ(lue.EnEntier(1440), 90);
  auto erreur = decimal.TryChaineEnDuree("1.5", lue);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetTexte(), "Impossible de convertir en durée la chaîne \"1.5\".");
}

TEST(ChampExportDuree, HeuresEtMinutesOuDecimal) {
  TLocaleEssai locale("fr_FR");
  TChampExportDuree champ("D", "Durée", false);
  champ.SetVal(Minutes(75));
  std::string texte;
  TOptionsFormatImportExport options;
  champ.Initialiser(options);
  champ.GetAs(texte, ieChaineDuree);
  EXPECT_EQ(texte, "1.15");
  options.DureeEnDecimal = true;
  champ.Initialiser(options);
  champ.GetAs(texte, ieChaineDuree);
  EXPECT_EQ(texte, "1,25");
  champ.InitialiserValeur();
  EXPECT_EQ(champ.Val().EnEntier(1440), 0);
}

}  // namespace
}  // namespace korvo
