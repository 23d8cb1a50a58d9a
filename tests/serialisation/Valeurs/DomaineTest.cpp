#include "serialisation/Valeurs/Domaine.h"

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "OctetsEssai.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatSerialisation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace korvo {
namespace {

TypeDomaine De(std::initializer_list<int32_t> semaines) {
  TypeDomaine d;
  for (const int32_t s : semaines) d.AjouterSemaine(s);
  return d;
}

std::array<uint8_t, 8> Octets(const TypeDomaine& d) {
  std::array<uint8_t, 8> o{};
  std::memcpy(o.data(), &d, 8);
  return o;
}

TEST(Domaine, DispositionDesOctets) {
  EXPECT_EQ(Octets(De({1, 9, 52})), (std::array<uint8_t, 8>{0x02, 0x02, 0, 0, 0, 0, 0x10, 0}));
  EXPECT_EQ(Octets(DomaineAnneeComplete), (std::array<uint8_t, 8>{0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0}));
  EXPECT_EQ(DomaineAnneeComplete.Valeur(), 0x001FFFFFFFFFFFFEull);
  EXPECT_EQ(TypeDomaine::Intervalle(1, 52).Valeur(), MasqueSemainesValides);
  EXPECT_EQ(De({1}).Valeur(), 2u);
  EXPECT_EQ(TypeDomaine::DepuisValeur(0x0010000000000202ull), De({1, 9, 52}));
}

TEST(Domaine, Vide) {
  const TypeDomaine d;
  EXPECT_TRUE(d.EstVide());
  EXPECT_EQ(d.NombreSemaines(), 0);
  EXPECT_EQ(d.PremiereSemaine(), 0u);
  EXPECT_EQ(d.DerniereSemaine(), 0u);
  EXPECT_EQ(d.ToString(), "[]");
  EXPECT_TRUE(d.ToDynArray().empty());
  EXPECT_TRUE(DecouperDomaineEnIntervalles(d).empty());
  uint32_t p = 9, f = 9;
  bool seul = true;
  PremierIntervalleDomaine(d, p, f, seul);
  EXPECT_EQ((std::tuple{p, f, seul}), (std::tuple{0u, 0u, false}));
}

TEST(Domaine, BitsParasites) {
  const TypeDomaine bit0 = TypeDomaine::DepuisValeur(1);
  EXPECT_EQ(bit0, DomaineVide);
  EXPECT_FALSE(bit0.EstVide());
  EXPECT_EQ(bit0.ToString(), "[]");
  const TypeDomaine sale = TypeDomaine::DepuisValeur(0xFFE0000000000005ull);  // week 2 and stray bits
  EXPECT_EQ(sale, De({2}));
  EXPECT_EQ((sale + De({3})).Valeur(), De({2, 3}).Valeur());
  EXPECT_EQ((sale - De({3})).Valeur(), De({2}).Valeur());
  EXPECT_EQ((sale * sale).Valeur(), De({2}).Valeur());
  EXPECT_EQ(TypeDomaine::Comparer(sale, De({2})), 0);
}

// No operation ever sets bit 0 or bits 53..63, whatever its operands.
TEST(Domaine, ProprieteAucunBitHorsSemaines) {
  std::mt19937_64 alea(20261212);
  std::uniform_int_distribution<int32_t> semaine(-3, 70);
  for (int i = 0; i < 2000; ++i) {
    const TypeDomaine a = TypeDomaine::DepuisValeur(alea() & MasqueSemainesValides);
    const TypeDomaine b = TypeDomaine::DepuisValeur(alea() & MasqueSemainesValides);
    TypeDomaine c = a;
    c.AjouterSemaine(semaine(alea));
    c.AjouterIntervalle(semaine(alea), semaine(alea));
    c.EnleverSemaine(semaine(alea));
    TypeDomaine lu;
    lu.FromString(c.ToString());
    for (const TypeDomaine& r : {a + b, a - b, a * b, c, lu, TypeDomaine::Intervalle(semaine(alea), semaine(alea))})
      ASSERT_EQ(r.Valeur() & ~MasqueSemainesValides, 0u) << r.ToString();
    for (const TypeDomaine& r : DecouperDomaineEnIntervalles(c)) ASSERT_EQ(r.Valeur() & ~MasqueSemainesValides, 0u);
    EXPECT_EQ(lu, c);
    EXPECT_EQ(lu.Valeur(), c.Valeur());
  }
}

TEST(Domaine, OperationsEtComparaisons) {
  TypeDomaine d;
  d.AjouterIntervalle(7, 3);
  EXPECT_TRUE(d.EstVide());
  d.AjouterIntervalle(52, 52);
  EXPECT_EQ(d, De({52}));
  EXPECT_TRUE(De({1, 2}) <= De({1, 2, 3}));
  EXPECT_FALSE(De({1, 4}) <= De({1, 2, 3}));
  EXPECT_TRUE(De({1, 2, 3}) >= De({2}));
  EXPECT_TRUE(De({1}).EstDisjoint(De({2})));
  EXPECT_FALSE(De({0, 53, 55}).Contient(53));
  EXPECT_FALSE(De({60}).Contient(60));
  EXPECT_EQ(De({3, 17, 40}).ToDynArray(), (std::vector<int32_t>{3, 17, 40}));
  EXPECT_EQ(De({3, 17, 40}).DerniereSemaine(), 40u);
  EXPECT_EQ(De({3, 17, 40}).PremiereSemaine(), 3u);
  EXPECT_EQ(DomaineAnneeComplete.NombreSemaines(), 52);
  EXPECT_GT(TypeDomaine::Comparer(De({52}), TypeDomaine::Intervalle(1, 51)), 0);
  EXPECT_GT(TypeDomaine::Comparer(De({2}), De({1})), 0);
  EXPECT_LT(TypeDomaine::Comparer(DomaineVide, De({1})), 0);
  TypeDomaine e = De({1, 2, 3});
  e.Intersecter(De({2, 3, 4}));
  EXPECT_EQ(e, De({2, 3}));
  e.EnleverDomaine(De({3}));
  EXPECT_EQ(e, De({2}));
}

TEST(Domaine, TexteEcrit) {
  EXPECT_EQ(De({1, 2, 3, 5}).ToString(), "[1..3,5]");
  EXPECT_EQ(De({3, 4}).ToString(), "[3..4]");
  EXPECT_EQ(De({5}).ToString(), "[5]");
  EXPECT_EQ(DomaineAnneeComplete.ToString(), "[1..52]");
  EXPECT_EQ(De({1, 52}).ToString(), "[1,52]");
}

TEST(Domaine, TexteLu) {
  struct Cas {
    const char* texte;
    bool succes;
    TypeDomaine attendu;
  };
  const Cas cas[] = {
      {"[1..3,5]", true, De({1, 2, 3, 5})},
      {"[]", true, DomaineVide},
      {"[1,]", true, De({1})},
      {"[,1]", false, DomaineVide},
      {"[5..3]", true, DomaineVide},
      {"[1..52]", true, DomaineAnneeComplete},
      {"[1..60]", false, DomaineVide},
      {"[2,x]", false, De({2})},
      {"[0]", false, DomaineVide},
      {"[53]", false, DomaineVide},
      {"[1", false, DomaineVide},
      {"1]", false, DomaineVide},
      {"[", false, DomaineVide},
      {"[-1]", false, DomaineVide},
      {"[ 7]", true, De({7})},
  };
  for (const Cas& c : cas) {
    TypeDomaine d = De({40});
    EXPECT_EQ(d.FromString(c.texte), c.succes) << c.texte;
    EXPECT_EQ(d.Valeur(), c.attendu.Valeur()) << c.texte;
  }
}

TEST(Domaine, Intervalles) {
  uint32_t p = 0, f = 0;
  bool seul = false;
  PremierIntervalleDomaine(TypeDomaine::Intervalle(10, 20), p, f, seul);
  EXPECT_EQ((std::tuple{p, f, seul}), (std::tuple{10u, 20u, true}));
  TypeDomaine d = TypeDomaine::Intervalle(10, 20);
  d.AjouterSemaine(30);
  PremierIntervalleDomaine(d, p, f, seul);
  EXPECT_EQ((std::tuple{p, f, seul}), (std::tuple{10u, 20u, false}));
  const TDomaineDynArray runs = DecouperDomaineEnIntervalles(d);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], TypeDomaine::Intervalle(10, 20));
  EXPECT_EQ(runs[1], De({30}));
  EXPECT_EQ(DecouperDomaineEnIntervalles(DomaineAnneeComplete).size(), 1u);
}

TEST(Domaine, FormeEnChiffres) {
  TypeDomaine d;
  d.AjouterSemaine(1);
  d.AjouterSemaine(52);
  const std::string texte = TMethodesConversionChaine::TypeDomaineToString(d);
  EXPECT_EQ(texte, "1" + std::string(50, '0') + "1");
  EXPECT_EQ(TMethodesConversionChaine::StringToTypeDomaine(texte), d);
  EXPECT_EQ(TMethodesConversionChaine::StringToTypeDomaine("0110"), TypeDomaine::Intervalle(2, 3));
  EXPECT_EQ(TMethodesConversionChaine::StringToTypeDomaine(std::string(60, '1')), DomaineAnneeComplete);
}

TEST(Domaine, GestionnairesEtMethodes) {
  const TypeDomaine un = TypeDomaine::Semaine(1), deux = TypeDomaine::Semaine(2);
  EXPECT_EQ(TMethodesDomaine_::Comparer(un, deux, 0, nullptr), 1);
  EXPECT_EQ(TMethodesDomaine_::Comparer(un, deux, 1, nullptr), -1);
  EXPECT_EQ(TMethodesDomaine_::Comparer(un, un, 0, nullptr), 0);
  TypeDomaine d = deux;
  TMethodesDomaine_::Vider(d, true);
  EXPECT_TRUE(d.EstVide());
  EXPECT_TRUE(TMethodesDomaine_::EstValeurNulle(TypeDomaine::DepuisValeur(1)));
  const TInfoType* info = InfoType<TypeDomaine>();
  EXPECT_EQ(info->Nom, "TypeDomaine");
  ASSERT_NE(info->AttrComparateur, nullptr);
  EXPECT_EQ(info->AttrComparateur(&deux, &un), 1);
  EXPECT_EQ(info->AttrComparateur(&un, &un), 0);
  ASSERT_NE(info->AttrStringRepr, nullptr);
  const TypeDomaine t = TypeDomaine::Intervalle(1, 3);
  EXPECT_EQ(info->AttrStringRepr->ToStringRepr(&t), "[1..3]");
  TypeDomaine lu;
  EXPECT_FALSE(info->AttrStringRepr->FromStrinRepr(&lu, "[1]"));
  const TRef<IMetaInfo> meta = TMethodesDomaine_::DeclarerMetaInfo();
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->GetNom(), "TypeDomaine");
  EXPECT_EQ(TMethodesDomaine_::DeclarerMetaInfo().get(), meta.get());
}

TEST(Domaine, FormeSerialisee) {
  TMemoryStream flux;
  TypeDomaine d = De({1, 9, 52});
  {
    TBinaryFormatter f(nullptr, false, &flux);
    TMethodesDomaine_::Serialiser(d, &f, TFSTout::Format());
    EXPECT_EQ(InfoType<TypeDomaine>()->AttrSerialiseur(mSerialise, &d, &f), 8);
  }
  EXPECT_EQ(flux.Bytes(), tests::Hexa("0202000000001000 0202000000001000"));
  // Read back as stored, stray bits included.
  flux.Clear();
  flux.WriteBuffer(tests::Hexa("0300000000000080").data(), 8);
  flux.SetPosition(0);
  TBinaryFormatter lecteur(nullptr, false, &flux);
  const TypeDomaine lu = TMethodesDomaine_::Deserialiser(&lecteur, TFSTout::Format());
  EXPECT_EQ(lu.Valeur(), 0x8000000000000003ull);
  EXPECT_EQ(lu, De({1}));
  flux.SetPosition(0);
  TypeDomaine parGestionnaire;
  EXPECT_EQ(InfoType<TypeDomaine>()->AttrSerialiseur(mDeserialise, &parGestionnaire, &lecteur), 8);
  EXPECT_EQ(parGestionnaire.Valeur(), lu.Valeur());
  EXPECT_THROW(InfoType<TypeDomaine>()->AttrSerialiseur(mDeserialise, &parGestionnaire, &lecteur), EReadError);
}

}  // namespace
}  // namespace korvo
