// Date texts of week sets under fixed French names, and week sets against date intervals.
#include <gtest/gtest.h>

#include <initializer_list>

#include "serialisation/Valeurs/FormatDateFrancais.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"

namespace korvo {
namespace {

TypeDomaine DomaineDe(std::initializer_list<int> semaines) {
  TypeDomaine r;
  for (int s : semaines) r.AjouterSemaine(s);
  return r;
}
using Z = TMethodesDomaineZK;
const TDateTime PremierLundi = EncoderDate(2024, 9, 2);  // a Monday

TEST(FormatDateFrancaisTest, MotifsFixes) {
  const TDateTime d = EncoderDateHeure(2024, 9, 17, 8, 5, 9, 0);
  EXPECT_EQ(FormaterDateFrancaise("\"le\" dd/mm à h\"h\"nn", d), "le 17/09 à 8h05");
  EXPECT_EQ(FormaterDateFrancaise("dddd d mmmm yyyy", d), "mardi 17 septembre 2024");
  EXPECT_EQ(FormaterDateFrancaise("ddd dd mmm yy", d), "mar. 17 sept. 24");
  EXPECT_EQ(FormaterDateFrancaise("hh:mm:ss", d), "08:05:09");
}

TEST(SupMethodesDomaineTest, TextesDeDates) {
  struct Cas {
    TypeDomaine domaine;
    int jourDeb, jourFin;
    const char* format;
    const char* attendu;
  };
  const Cas cas[] = {
      // one week and one day
      {DomaineDe({3}), 2, 2, "duau jjjj d mmmm yyyy", "le mardi 17 septembre 2024"},
      {DomaineDe({3}), 2, 2, "au dd/mm", "17/09"},
      // a span within one month: the first date loses its month and year
      {DomaineDe({1, 2}), 1, 5, "duau d mmmm yyyy", "du 2 au 13 septembre 2024"},
      {DomaineDe({1, 2}), 1, 5, "entrele d mmm fyy", "entre le 2 et le 13 sept."},
      {DomaineDe({1, 2}), 1, 5, "tiret dd/mm/yyyy", "02/09/2024 - 13/09/2024"},
      {DomaineDe({1, 2}), 1, 5, "au dd/mm", "02/09 au 13/09"},
      // across two years with an optional year
      {DomaineDe({16, 17, 18}), 1, 5, "entrele d mmm fyy", "entre le 16 déc. 24 et le 3 janv. 25"},
      {DomaineDe({16, 17, 18}), 1, 5, "duau d mmmm yyyy", "du 16 décembre 2024 au 3 janvier 2025"},
      {DomaineDe({5, 6}), 1, 5, "duau d mmmm yyyy", "du 30 septembre au 11 octobre 2024"},
      // the empty set
      {DomaineVide, 1, 5, "duau d mmmm yyyy", "?"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Z::ToStrDateZK(c.domaine, PremierLundi, c.jourDeb, c.jourFin, c.format), c.attendu) << c.format;
  EXPECT_EQ(Z::ToStrDatePremiereSemaineZK(DomaineDe({3, 5}), PremierLundi, 1, "le jjjj d mmmm"),
            "le lundi 16 septembre");
  EXPECT_EQ(Z::ToStrDatePremiereSemaineZK(DomaineVide, PremierLundi, 1, "le jjjj d mmmm"), "?");
  EXPECT_EQ(Z::ToStrDatesZK(DomaineDe({1, 3, 4}), PremierLundi, 1, 5, "duau d mmmm"),
            "du 2 au 6 septembre - du 16 au 27 septembre");
  // The last date never passes the end of the school year.
  EXPECT_EQ(Z::ToStrDateZK(DomaineDe({52}), PremierLundi, 1, 7, "tiret dd/mm/yy"), "25/08/25 - 31/08/25");
}

TEST(SupMethodesDomaineTest, DomainesEtIntervallesDeDates) {
  const TIntervalDatetimeDynArray intervalles = Z::DomaineEnIntervallesDeDates(PremierLundi, DomaineDe({1, 2, 5}));
  ASSERT_EQ(intervalles.size(), 2u);
  EXPECT_EQ(intervalles[0].DateDebut, PremierLundi);
  EXPECT_EQ(intervalles[0].DateFin, PremierLundi + 13);
  EXPECT_EQ(intervalles[1].DateDebut, PremierLundi + 28);
  EXPECT_EQ(Z::IntervallesDeDatesEnDomaine(intervalles, PremierLundi), DomaineDe({1, 2, 5}));
  EXPECT_TRUE(Z::LeDomaineEstIncluDansLIntervalDateTime(DomaineDe({1, 2}), intervalles, PremierLundi, 1, 5));
  EXPECT_FALSE(Z::LeDomaineEstIncluDansLIntervalDateTime(DomaineDe({1, 3}), intervalles, PremierLundi, 1, 5));
  EXPECT_FALSE(Z::LeDomaineEstIncluDansLIntervalDateTime(DomaineVide, intervalles, PremierLundi, 1, 5));
}

TEST(SupMethodesDomaineTest, ListeDePairesNumeroDomaine) {
  TypeListeCardinalDomaine l;
  l.Append({{2, DomaineDe({1})}, {1, DomaineDe({5})}, {1, DomaineDe({3})}});
  EXPECT_EQ(l.IndexOf({1, DomaineDe({3})}), 2);
  EXPECT_LT(l.IndexOf({1, DomaineDe({4})}), 0);
  l.SortInPlace();
  EXPECT_EQ(l.GetVal(0).Domaine, DomaineDe({3}));
  EXPECT_EQ(l.GetVal(2).Numero, 2u);
}

}  // namespace
}  // namespace korvo
