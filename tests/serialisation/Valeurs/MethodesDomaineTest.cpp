// Week-set routines: ranks, widening, fortnights, creation from dates and from week-list texts.
#include <gtest/gtest.h>

#include <initializer_list>

#include "serialisation/Valeurs/MethodesDomaine.h"

namespace korvo {
namespace {

TypeDomaine D(std::initializer_list<int> semaines) {
  TypeDomaine r;
  for (int s : semaines) r.AjouterSemaine(s);
  return r;
}
TypeDomaine I(int a, int b) { return TypeDomaine::Intervalle(a, b); }

using M = TMethodesDomaine;
const TDateTime Premiere = EncoderDate(2024, 9, 2);  // a Monday, ISO week 36

TEST(MethodesDomaineTest, ContinuiteRangsEtPremieresSemaines) {
  TypeDomaine d = D({3, 9});
  M::RendreContinu(d);
  EXPECT_EQ(d, I(3, 9));
  TypeDomaine vide;
  M::RendreContinu(vide);
  EXPECT_TRUE(vide == DomaineVide);
  EXPECT_TRUE(M::EstContinu(I(4, 6)));
  EXPECT_FALSE(M::EstContinu(D({4, 6})));
  EXPECT_FALSE(M::EstContinu(DomaineVide));
  EXPECT_EQ(M::RangSemaine(5, D({2, 5, 9})), 2u);
  EXPECT_EQ(M::RangSemaine(4, D({2, 5, 9})), 3u);
  EXPECT_TRUE(M::PlusTardQue(D({52}), I(1, 51)));
  EXPECT_EQ(M::PremieresSemaines(D({2, 5, 9, 11}), 3), D({2, 5, 9}));
  EXPECT_TRUE(M::PremieresSemaines(D({2}), 0) == DomaineVide);
  TypeDomaine inverse = D({1, 2});
  M::InverserLesSemaines(inverse, D({2, 3}));
  EXPECT_EQ(inverse, D({1, 3}));
  TypeDomaine moins = I(1, 10);
  M::SupprimerLesSemaines(3, 8, moins);
  EXPECT_EQ(moins, D({1, 2, 9, 10}));
}

TEST(MethodesDomaineTest, Etendre) {
  TypeDomaine etendu;
  EXPECT_TRUE(M::Etendre(1, 1, D({5, 6, 9}), etendu));
  EXPECT_EQ(etendu, I(4, 10));
  EXPECT_FALSE(M::Etendre(2, 0, D({1}), etendu));
  EXPECT_EQ(etendu, D({1}));
  EXPECT_TRUE(M::Etendre(0, 5, D({50}), etendu));
  EXPECT_EQ(etendu, I(50, 52));
}

TEST(MethodesDomaineTest, Quinzaines) {
  struct Cas {
    TypeDomaine domaine;
    int debut, fin;
    bool quinzaine;
  };
  const Cas cas[] = {{D({3, 5, 7, 10, 11}), 3, 7, true},
                     {D({3, 4}), 3, 4, false},
                     {D({3}), 3, 3, false},
                     {D({3, 6}), 3, 3, false},
                     {DomaineVide, 0, 0, false}};
  for (const Cas& c : cas) {
    int debut, fin;
    bool quinzaine;
    M::EstEnQuinzaine(c.domaine, debut, fin, quinzaine);
    EXPECT_EQ(debut, c.debut) << c.domaine.ToString();
    EXPECT_EQ(fin, c.fin) << c.domaine.ToString();
    EXPECT_EQ(quinzaine, c.quinzaine) << c.domaine.ToString();
  }
  TypeDomaine d = D({3, 5, 7, 10});
  M::RemplirLesSemainesEnQuinzaine(d);
  EXPECT_EQ(d, D({3, 4, 5, 6, 7, 10}));
}

TEST(MethodesDomaineTest, CreationDepuisDates) {
  const TDateTime semaine3 = Premiere + 15.5;
  EXPECT_EQ(M::CreerDepuisDate(semaine3, Premiere, true, true), I(1, 3));
  EXPECT_EQ(M::CreerDepuisDate(semaine3, Premiere, true, false), I(1, 2));
  EXPECT_EQ(M::CreerDepuisDate(semaine3, Premiere, false, false), D({3}));
  EXPECT_TRUE(M::CreerDepuisDate(Premiere + 1, Premiere, true, false) == DomaineVide);
  EXPECT_TRUE(M::CreerDepuisDate(Premiere - 1, Premiere, true, true) == DomaineVide);
  EXPECT_EQ(M::CreerDepuisDate(Premiere + 400, Premiere, true, true), DomaineAnneeComplete);
  EXPECT_EQ(M::CreerDepuisDates(Premiere + 20, Premiere + 3, Premiere), I(1, 3));
  EXPECT_TRUE(M::CreerDepuisDates(Premiere, Premiere + 400, Premiere) == DomaineVide);
}

TEST(MethodesDomaineTest, TextesDeListesDeSemaines) {
  struct Cas {
    const char* texte;
    TypeDomaine attendu;
  };
  const Cas cas[] = {
      {"[1..3,7]", D({1, 2, 3, 7})},
      {" [ 4 , 6..8 ] ", D({4, 6, 7, 8})},
      {"[50..3]", D({50, 51, 52, 1, 2, 3})},
      {"[9..9]", DomaineAnneeComplete},  // equal ends walk the whole cycle
      {"[]", DomaineVide},
      {"[a]", DomaineVide},
      {"1..3", DomaineVide},
      {"[1..3]x", DomaineVide},
      {"[5..60]", DomaineVide},  // an end beyond 53 is malformed, not an endless walk
      {"[5..0]", DomaineVide},
      {"[2,300]", DomaineVide},  // not wrapped into week 44
      {"[0,53,60]", DomaineVide},
  };
  for (const Cas& c : cas) EXPECT_EQ(M::CreerDepuisStrDomaine(c.texte, false, Premiere), c.attendu) << c.texte;
  // Calendar weeks: 36 and 37 open the school year; week 1 is that of the following calendar year.
  EXPECT_EQ(M::CreerDepuisStrDomaine("[36..37,1]", true, Premiere), D({1, 2, 18}));
  EXPECT_EQ(M::ToStrDomaine(D({1, 2, 18}), true, Premiere), "[36..37,1]");
  EXPECT_EQ(M::ToStrDomaine(D({1, 2, 3, 7}), false, Premiere), "[1..3,7]");
  EXPECT_EQ(M::ToStrSemaineDomaine(D({4}), Premiere, false), "semaine 4");
  EXPECT_EQ(M::ToStrSemaineDomaine(I(4, 9), Premiere, false), "semaine 4 - 9");
}

TEST(MethodesDomaineTest, TextesDeCinquanteDeuxChiffresEtMois) {
  const std::string texte = M::ToStringWithoutBracket(D({1, 52}));
  EXPECT_EQ(texte, "1" + std::string(50, '0') + "1");
  EXPECT_EQ(M::CreerDepuisString(texte), D({1, 52}));
  EXPECT_TRUE(M::CreerDepuisString("111") == DomaineVide);
  EXPECT_EQ(M::SemainesDuMois(1, Premiere), I(1, 5));  // September 2024
  EXPECT_TRUE(M::SemainesDuMois(14, Premiere) == DomaineVide);
  TypeDomaineMensuel mois;
  mois.Ajouter(1);
  mois.Ajouter(13);
  EXPECT_EQ(M::TypeDomaineMensuelToCardinal(mois), 0x1001u);
  EXPECT_EQ(M::CardinalToTypeDomaineMensuel(0x1001u), mois);
}

TEST(MethodesDomaineTest, DomaineDepassantSeuil) {
  TypeIntegerParSemaine valeurs{};
  valeurs[0] = 5;   // week 1
  valeurs[2] = 10;  // week 3
  valeurs[3] = 10;  // week 4, outside the set
  EXPECT_EQ(TMethodesIntegerParSemaine::DomaineDepassantSeuil(valeurs, 5, D({1, 2, 3})), D({3}));
}

}  // namespace
}  // namespace korvo
