// The random words and values on a seeded generator: the lengths and shapes of words, the bounds of sets, numbers
// and dates, the refusals of arguments that admit no value, and the same draws after the same seed.
#include "planning/entites/RandomObjet.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo::tests {
namespace {

class RandomObjet : public ::testing::Test {
 protected:
  RandomObjet() { InitialiserGenerateurAleatoire(20261216); }
};

bool EstConsonne(char c) { return std::string_view("bcdfghjklmnpqrstvwxz").find(c) != std::string_view::npos; }

TEST_F(RandomObjet, MotDUneLettre) {
  for (int32_t minimum : {-3, 0, 1, 5, 100}) {
    const std::string mot = TRandomMot::GetMot(1, minimum);
    ASSERT_EQ(mot.size(), 1u);
    EXPECT_TRUE(mot[0] >= 'a' && mot[0] <= 'z');
  }
}

// The words of the user-base self-checks: 4 to 9 letters, never a doubled consonant first, "h" alone only first.
TEST_F(RandomObjet, MotsDeQuatreANeufLettres) {
  std::set<size_t> longueurs;
  for (int i = 0; i < 10000; ++i) {
    const std::string mot = TRandomMot::GetMot(10, 2);
    SCOPED_TRACE(mot);
    ASSERT_GE(mot.size(), 4u);
    ASSERT_LE(mot.size(), 9u);
    longueurs.insert(mot.size());
    EXPECT_FALSE(EstConsonne(mot[0]) && mot[1] == mot[0]);
    for (size_t k = 1; k < mot.size(); ++k)
      if (mot[k] == 'h') EXPECT_EQ(mot[k - 1], 'c');
  }
  EXPECT_EQ(longueurs, (std::set<size_t>{4, 5, 6, 7, 8, 9}));
  // No maximum: a word longer than the minimum + 1.
  for (int i = 0; i < 100; ++i) EXPECT_GE(TRandomMot::GetMot(0, 12).size(), 14u);
}

// Arguments that admit no value raise instead of drawing forever or dividing by zero.
TEST_F(RandomObjet, ArgumentsSansValeur) {
  const std::vector<uint32_t> tous{1, 2, 3};
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"mot 2..1", [] { TRandomMot::GetMot(2, 1); }},
      {"mot 5..4", [] { TRandomMot::GetMot(5, 4); }},
      {"mot 5..7", [] { TRandomMot::GetMot(5, 7); }},
      {"mot de plus de 200 lettres", [] { TRandomMot::GetMot(0, 200); }},
      {"nombre tous exclus", [&] { TRandomObjet::GetCardinal(3, tous); }},
      {"nombre sans maximum", [] { TRandomObjet::GetCardinal(0); }},
      {"date en 0 appel", [] { TRandomObjet::GetDate(TDateTime(46000), TDateTime(46100), 0); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    try {
      c.Appel();
      ADD_FAILURE();
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), "Valeur hors limites");
    }
  }
}

TEST_F(RandomObjet, EnsemblesEtNombres) {
  bool moinsDeCinq = false;
  for (int i = 0; i < 1000; ++i) {
    const auto ensemble = TRandomObjet::GetEnsembleCardinal(300, 5);
    EXPECT_FALSE(ensemble.test(0));
    EXPECT_LE(ensemble.count(), 5u);
    moinsDeCinq = moinsDeCinq || ensemble.count() < 5;
  }
  EXPECT_TRUE(moinsDeCinq);
  EXPECT_EQ(TRandomObjet::GetEnsembleCardinal(0).count(), 0u);
  // Every number but one excluded: that one.
  const std::vector<uint32_t> exclus{1, 3, 7, 3};
  for (int i = 0; i < 20; ++i) EXPECT_NE(TRandomObjet::GetCardinal(4, exclus), 3u);
  EXPECT_EQ(TRandomObjet::GetCardinal(3, std::vector<uint32_t>{1, 3}), 2u);
  // Without exclusion, one draw: the same as the generator's next integer.
  InitialiserGenerateurAleatoire(7);
  const uint32_t n = TRandomObjet::GetCardinal(999999999);
  const uint32_t suivant = TirageEntier(1000);
  InitialiserGenerateurAleatoire(7);
  EXPECT_EQ(n, 1 + TirageEntier(999999999));
  EXPECT_EQ(suivant, TirageEntier(1000));
  for (int i = 0; i < 100; ++i) {
    const int32_t ordre = TRandomObjet::GetOrdre();
    EXPECT_GE(ordre, 1);
    EXPECT_LE(ordre, 2147483646);
    const TypeDomaine semaines = TRandomObjet::GetListeSemaines(5);
    EXPECT_GE(semaines.NombreSemaines(), 1);
    EXPECT_LE(semaines.NombreSemaines(), 5);
    EXPECT_TRUE(semaines <= TypeDomaine::Intervalle(1, 52));
  }
}

TEST_F(RandomObjet, Dates) {
  const TDateTime jour = EncoderDate(2026, 12, 16);
  EXPECT_EQ(TRandomObjet::GetDate(jour + 0.75, jour + 0.25, 3), jour);
  const TDateTime debut = EncoderDate(2024, 2, 20), fin = EncoderDate(2026, 3, 5);
  for (int32_t appels : {1, 2, 5}) {
    for (int i = 0; i < 500; ++i) {
      const TDateTime d = TRandomObjet::GetDate(fin, debut, appels);
      ASSERT_GE(d, debut);
      ASSERT_LE(d, fin);
      EXPECT_EQ(d, DatePart(d));
    }
  }
}

TEST_F(RandomObjet, AdressesEtSuffixes) {
  const auto domaines = TRandomObjet::DomainesEmail();
  EXPECT_EQ(domaines.size(), 263u);
  std::set<std::string_view> uniques(domaines.begin(), domaines.end());
  EXPECT_EQ(uniques.size(), 263u);
  for (std::string_view d : domaines) EXPECT_TRUE(d.size() >= 3 && d[0] == '.') << d;
  for (int i = 0; i < 200; ++i) {
    const std::string adresse = TRandomObjet::GetEmail(30);
    SCOPED_TRACE(adresse);
    const size_t arobase = adresse.find('@');
    ASSERT_NE(arobase, std::string::npos);
    EXPECT_EQ(adresse.find('@', arobase + 1), std::string::npos);
    EXPECT_GE(arobase, 1u);
    const size_t point = adresse.rfind('.');
    ASSERT_NE(point, std::string::npos);
    EXPECT_TRUE(uniques.count(std::string_view(adresse).substr(point)));
  }
}

TEST_F(RandomObjet, MemeGraineMemesTirages) {
  const auto serie = [] {
    std::vector<std::string> valeurs;
    for (int i = 0; i < 20; ++i) {
      valeurs.push_back(TRandomMot::GetMot(12, 0));
      valeurs.push_back(TRandomObjet::GetEmail(25));
      valeurs.push_back(std::to_string(TRandomObjet::GetOrdre()));
    }
    return valeurs;
  };
  InitialiserGenerateurAleatoire(99);
  const auto premiere = serie();
  InitialiserGenerateurAleatoire(99);
  EXPECT_EQ(serie(), premiere);
}

}  // namespace
}  // namespace korvo::tests
