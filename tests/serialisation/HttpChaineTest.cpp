#include "serialisation/HttpChaine.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvo {
namespace {

TEST(HttpChaine, NumbersAndBooleans) {
  EXPECT_EQ(THttpChaine::CardinalToString(7, 3), "007");
  EXPECT_EQ(THttpChaine::CardinalToString(1234, 3), "1234");
  EXPECT_EQ(THttpChaine::IntegerToString(-7, 3), "0-7");
  EXPECT_TRUE(THttpChaine::StringToBoolean("True"));
  EXPECT_TRUE(THttpChaine::StringToBoolean("1"));
  EXPECT_FALSE(THttpChaine::StringToBoolean("yes"));
  EXPECT_EQ(THttpChaine::StringToCardinal("$FF"), 255u);
  EXPECT_EQ(THttpChaine::StringToCardinal("-3"), 0u);
  EXPECT_EQ(THttpChaine::StringToCardinal("4294967297"), 1u);
  EXPECT_EQ(THttpChaine::StringToCardinal("x"), 0u);
  EXPECT_EQ(THttpChaine::StringToInteger("-3"), -3);
  EXPECT_EQ(THttpChaine::DoubleToString(2.5), "2,5");
  EXPECT_EQ(THttpChaine::StringToDouble("2,5"), 2.5);
  EXPECT_EQ(THttpChaine::StringToDouble("2.5"), 0.0);
  EXPECT_EQ(THttpChaine::TypeDoubleNoteToString(0.5), ",50");
  EXPECT_EQ(THttpChaine::TypeDoubleNoteToString(12.345), "12,35");
  EXPECT_EQ(THttpChaine::FormaterNombre("1.5,2"), "1,5,2");
  EXPECT_EQ(THttpChaine::StringToTypeArrondi("5"), PointLePlusProche);
  EXPECT_EQ(THttpChaine::StringToTypeArrondi("x"), PasDArrondi);
  EXPECT_EQ(LibelleTypeArrondi(DixiemePointSuperieur), "Dixième de point supérieur");
  std::string nom = "inchangé";
  EXPECT_FALSE(NomTypeHttpVariable(TypeHttpIP, nom));
  EXPECT_EQ(nom, "inchangé");
  EXPECT_TRUE(NomTypeHttpVariable(TypeHttpEnsembleCardinal, nom));
  EXPECT_EQ(nom, "TypeHttpChampsDeBits");
}

TEST(HttpChaine, DatesAndColours) {
  EXPECT_EQ(THttpChaine::TDateTimeToString(EncoderDate(2024, 3, 5), true), "05/03/2024");
  EXPECT_EQ(THttpChaine::TDateTimeToString(EncoderDateHeure(2024, 3, 5, 14, 7, 9, 0), true), "05/03/2024 14:07:09");
  EXPECT_EQ(THttpChaine::StringToTDateTime("05.03.2024 14:07", true), EncoderDateHeure(2024, 3, 5, 14, 7, 0, 0));
  EXPECT_EQ(THttpChaine::StringToTDateTime("05/03/2024 14:07", false), EncoderDate(2024, 3, 5));
  EXPECT_EQ(THttpChaine::StringToTDateTime("05/03", false).Valeur(), 0.0);
  EXPECT_EQ(THttpChaine::TColorToString(255), "#FF0000");
  EXPECT_EQ(THttpChaine::TColorToString(-16), "#F0F0F0");
  EXPECT_EQ(THttpChaine::StringToTColor("#0000FF"), 0xFF0000);
  EXPECT_THROW(THttpChaine::StringToTColor("#00"), EConvertError);
  int32_t h, l, s;
  THttpChaine::CouleurEnTSL(0x808080, h, l, s);
  EXPECT_EQ(h, 160);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(THttpChaine::CouleurTexteContrastee(0), 0xFFFFFF);
  EXPECT_EQ(THttpChaine::CouleurTexteContrastee(0xFFFFFF), 0);
}

TEST(HttpChaine, Sets) {
  TypeEnsembleCardinal e;
  EXPECT_TRUE(THttpChaine::StringToEnsembleCardinal("[1..3,7]", e));
  EXPECT_EQ(THttpChaine::EnsembleCardinalToString(e), "[1..3,7]");
  EXPECT_FALSE(THttpChaine::StringToEnsembleCardinal("[1,x]", e));
  EXPECT_EQ(THttpChaine::EnsembleCardinalToString(e), "[1]");
  EXPECT_TRUE(THttpChaine::StringToEnsembleCardinal("0101", e));
  EXPECT_EQ(THttpChaine::EnsembleCardinalToString(e), "[1,3]");
  EXPECT_TRUE(THttpChaine::StringToEnsembleCardinal("[]", e));
  EXPECT_EQ(e.Count(), 0);
  EXPECT_FALSE(THttpChaine::StringToEnsembleCardinal("[0..4294967295]", e));  // bounded, never exhausts memory
  e.Clear();
  e.Add(4);
  e.Add(5);
  EXPECT_EQ(THttpChaine::EnsembleCardinalToString(e), "[4..5]");
  TypeEnsemble1a80 petit = THttpChaine::StringToTypeEnsemble("[2..4,79..4000000000]");
  EXPECT_EQ(THttpChaine::TypeEnsembleToString(petit), "[2..4,79..80]");
  EXPECT_EQ(THttpChaine::TypeEnsembleToString(THttpChaine::StringToTypeEnsemble("0101")), "[2,4]");
  TypeDomaine d = THttpChaine::StringToTypeDomaine("011");
  EXPECT_TRUE(d.Contient(2));
  EXPECT_TRUE(d.Contient(3));
  EXPECT_EQ(THttpChaine::TypeDomaineToString(d).substr(0, 4), "0110");
  EXPECT_TRUE(THttpChaine::StringToTypeDomaine("").EstVide());
  EXPECT_TRUE(THttpChaine::StringCourteToTypeDomaine("n'importe quoi").EstVide());
}

// The run text of the 1..80 set at its edges: empty, first and last numbers, a run of two, the whole range.
TEST(HttpChaine, RunTextOfTheSmallSet) {
  const struct {
    std::vector<int32_t> nombres;
    const char* texte;
  } cas[] = {{{}, "[]"},
             {{1}, "[1]"},
             {{80}, "[80]"},
             {{1, 2}, "[1..2]"},
             {{1, 3, 80}, "[1,3,80]"},
             {{79, 80}, "[79..80]"},
             {{5, 6, 7, 9}, "[5..7,9]"}};
  for (const auto& c : cas) {
    TypeEnsemble1a80 e;
    for (int32_t n : c.nombres) e.Ajouter(n);
    EXPECT_EQ(THttpChaine::TypeEnsembleToString(e), c.texte);
    EXPECT_EQ(THttpChaine::StringToTypeEnsemble(c.texte), e) << c.texte;
  }
  TypeEnsemble1a80 tout;
  for (int32_t n = 1; n <= 80; ++n) tout.Ajouter(n);
  EXPECT_EQ(THttpChaine::TypeEnsembleToString(tout), "[1..80]");
}

TEST(HttpChaine, DecodersAndXmlCharacters) {
  std::string t = "12;-4;abc";
  uint32_t c = 0;
  int32_t i = 0;
  std::string s;
  EXPECT_TRUE(THttpChaine::DecoderCardinal(t, ";", c));
  EXPECT_EQ(c, 12u);
  EXPECT_FALSE(THttpChaine::DecoderCardinal(t, ";", c));
  EXPECT_EQ(t, "abc");
  EXPECT_TRUE(THttpChaine::DecoderString(t, ";", s));
  EXPECT_EQ(s, "abc");
  EXPECT_EQ(t, "");
  t = "-4";
  EXPECT_TRUE(THttpChaine::DecoderInteger(t, ";", i));
  EXPECT_EQ(i, -4);
  EXPECT_EQ(THttpChaine::SupprimerCaracteresInterditsXml("a\x01\tb\x7F\r\n"), "a\tb\r\n");
  EXPECT_EQ(THttpRessourceInternet::GenreRessourceInternetToGenreRessourceOnglet(RessourceInternetOption),
            RessourceInternetDiplomes);
  EXPECT_EQ(THttpRessourceInternet::GenreRessourceInternetToGenreRessourceOnglet(RessourceInternetGroupe),
            RessourceInternetEnseignants);
}

TEST(HttpRessourceInternet, EspacesEtGenres) {
  // Spaces 0 and 5 give teachers, 1 and 6 students, 7 administrative staff, 8 and 9 personnel, the others none.
  const TypeHttpRessourceInternet parEspace[] = {
      RessourceInternetEnseignants, RessourceInternetEtudiants,      RessourceInternetAucune,
      RessourceInternetAucune,      RessourceInternetAucune,         RessourceInternetEnseignants,
      RessourceInternetEtudiants,   RessourceInternetAdministratifs, RessourceInternetPersonnel,
      RessourceInternetPersonnel,   RessourceInternetAucune,         RessourceInternetAucune,
      RessourceInternetAucune};
  for (int e = 0; e <= HttpMobile_Accueil; ++e)
    EXPECT_EQ(THttpRessourceInternet::GenreRessourceInternetDEspace(static_cast<TypeHttpEspace>(e)), parEspace[e])
        << "espace " << e;

  // Every web kind with a resource kind comes back to a web kind of the same resource kind, except parts (TD and
  // options), which the web publication shows under their class.
  for (int g = RessourceInternetEnseignants; g <= RessourceInternetGroupe; ++g) {
    const auto web = static_cast<TypeHttpRessourceInternet>(g);
    const TypeGenreRessourceEx ex = THttpRessourceInternet::GetGenreRessourceEx(web);
    if (ex == InvalideEx) continue;
    const TypeGenreRessourceEx retour =
        THttpRessourceInternet::GetGenreRessourceEx(THttpRessourceInternet::GetGenreRessourceExToHttp(ex));
    EXPECT_EQ(retour, ex == PartieEx ? ClasseEx : ex) << "genre " << g;
  }
  EXPECT_EQ(THttpRessourceInternet::GetGenreRessourceExToHttp(ResponsableEx), RessourceInternetAucune);
  EXPECT_EQ(THttpRessourceInternet::GetGenreRessourceEx(RessourceInternetOption), PartieEx);
  EXPECT_EQ(THttpRessourceInternet::GenreRessourceInternetToGenreRessource(RessourceInternetTD), TD);
  EXPECT_EQ(THttpRessourceInternet::GenreRessourceInternetToGenreRessource(RessourceInternetEtudiants), Classe);
}

}  // namespace
}  // namespace korvo
