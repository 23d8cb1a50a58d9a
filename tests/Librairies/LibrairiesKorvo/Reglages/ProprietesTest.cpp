#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {
namespace {

TEST(Proprietes, CheminCreeLesSousArbresEtSuppressionLesPurge) {
  TProprietes p;
  p.Affecter("a.b.c", 1);
  EXPECT_TRUE(p.ProprieteExiste("a.b"));
  EXPECT_EQ(p.Get("a.b.c", 0), 1);
  EXPECT_TRUE(p.Supprimer("a.b.c", true));
  EXPECT_EQ(p.NbProprietes(), 0);
  EXPECT_FALSE(p.Supprimer("a.b.c", true));
}

TEST(Proprietes, EtapeQuiNEstPasUnSousArbre) {
  TProprietes p;
  p.Affecter("a", 3);
  try {
    p.Get("a.x", 0);
    FAIL();
  } catch (const EExceptionProprietePathInvalide& e) {
    EXPECT_EQ(e.Message(), "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
  }
  EXPECT_FALSE(p.ProprieteExiste("a.x"));
  EXPECT_THROW(p.Affecter("a.x", 1), EExceptionProprietePathInvalide);
  EXPECT_THROW(p.Get(".a", 0), EExceptionProprietePathInvalide);
}

TEST(Proprietes, NomsSansCasseEtDoublons) {
  TProprietes p;
  p.Ajouter("Largeur", 640);
  EXPECT_THROW(p.Ajouter("LARGEUR", 800), EListError);
  EXPECT_EQ(p.Get("largeur", 0), 640);
  p.Affecter("LARGEUR", 800);
  EXPECT_EQ(p.NbProprietes(), 1);
  EXPECT_EQ(p.Get("Largeur", 0), 800);
}

TEST(Proprietes, TypeVerifieALaLecture) {
  TProprietes p;
  p.Affecter("n", 5);
  try {
    p.Get("n", std::string());
    FAIL();
  } catch (const EExceptionProprieteTypeMismatch& e) {
    EXPECT_EQ(e.Message(), "Type mismatch : 4 attendu 0 trouvé");
  }
  EXPECT_EQ(p.Get("absent", std::string("def")), "def");
  EXPECT_THROW(p.GetAvecException("absent"), EExceptionProprieteInexistante);
  std::string nom;
  TypeValeurProp v;
  EXPECT_THROW(p.GetPropNumero(1, nom, v), EExceptionProprieteInexistante);
}

TEST(Proprietes, TableauxDansLOrdreDesPositions) {
  TProprietes p;
  std::vector<int32_t> douze;
  for (int32_t i = 0; i < 12; ++i) douze.push_back(100 + i);
  p.AffecterIntegers("t", douze);
  EXPECT_EQ(p.GetIntegers("t", {}), douze);
  p.AffecterStrings("s", {"x", "y"});
  EXPECT_EQ(p.GetStrings("s", {}), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(p.GetStrings("absent", {"d"}), std::vector<std::string>{"d"});
}

TEST(Proprietes, EnumerationDesFeuillesEtCopie) {
  TProprietes p;
  p.Affecter("b", true);
  p.Affecter("a.y", 2);
  p.Affecter("a.x", 1);
  p.Affecter("vide", TypeValeurProp(std::make_unique<TProprietes>()));
  std::vector<std::string> chemins;
  for (const auto& f : p.Feuilles()) chemins.push_back(f.PathProp);
  EXPECT_EQ(chemins, (std::vector<std::string>{"a.x", "a.y", "b"}));
  auto copie = p.CreerCopie();
  copie->Affecter("a.x", 9);
  EXPECT_EQ(p.Get("a.x", 0), 1);
  EXPECT_EQ(copie->Get("a.x", 0), 9);
  EXPECT_NE(copie->Get("a", static_cast<TProprietes*>(nullptr)), p.Get("a", static_cast<TProprietes*>(nullptr)));
}

TEST(Proprietes, UpdatePrendLesValeursConnuesEtPurgeLaSource) {
  TProprietes ref, source;
  ref.Affecter("a.x", 1);
  ref.Affecter("b", false);
  source.Affecter("a.x", 5);
  source.Affecter("inconnu", 7);
  ref.Update(source, true);
  EXPECT_EQ(ref.Get("a.x", 0), 5);
  EXPECT_FALSE(ref.ProprieteExiste("inconnu"));
  EXPECT_FALSE(source.ProprieteExiste("a"));
  EXPECT_TRUE(source.ProprieteExiste("inconnu"));
}

TEST(Proprietes, EnsemblesBlobsEtDetachement) {
  TProprietes p;
  TypeSetOfByte s;
  s.Inclure(3);
  s.Inclure(200);
  p.AffecterSet("s", s, 32);
  TypeSetOfByte lu;
  EXPECT_TRUE(p.GetSet("s", lu, 32));
  EXPECT_EQ(lu, s);
  p.AffecterSet("court", s, 1);  // only byte 0 kept
  TypeSetOfByte c;
  p.GetSet("court", c, 32);
  EXPECT_TRUE(c.Contient(3));
  EXPECT_FALSE(c.Contient(200));

  TMemoryStream flux;
  const char octets[] = "abc";
  flux.WriteBuffer(octets, 3);
  flux.SetPosition(1);
  p.AffecterBlob("b", flux);
  EXPECT_EQ(p.GetBlob("b"), (std::vector<uint8_t>{'b', 'c'}));

  p.Affecter("sous.x", 1);
  std::unique_ptr<TProprietes> sous = p.DetacherSousPropriete("sous");
  ASSERT_TRUE(sous);
  EXPECT_EQ(sous->Get("x", 0), 1);
  EXPECT_FALSE(p.ProprieteExiste("sous"));
  EXPECT_FALSE(p.DetacherSousPropriete("absent"));
}

TEST(Proprietes, Liaisons) {
  TProprietes p;
  int32_t n = 4;
  std::string t = "x";
  p.Lier("n", n, TypeSensLiaison::sEcrire);
  p.Lier("t", t, TypeSensLiaison::sEcrire);
  EXPECT_THROW(p.Lier("n", n, TypeSensLiaison::sEcrire), EListError);
  p.Affecter("n", 9);
  p.Lier("n", n, TypeSensLiaison::sLire);
  EXPECT_EQ(n, 9);
  int32_t absent = 3;
  p.Lier("absent", absent, TypeSensLiaison::sLire);
  EXPECT_EQ(absent, 3);
  uint8_t e = 2;
  p.LierEnum("e", e, TypeSensLiaison::sEcrire);
  p.Affecter("e", 258);
  p.LierEnum("e", e, TypeSensLiaison::sLire);
  EXPECT_EQ(e, 2);  // the low byte
}

TEST(Proprietes, EgaliteDesValeurs) {
  EXPECT_EQ(TypeValeurProp(1.0), TypeValeurProp(1.0L));
  EXPECT_FALSE(TypeValeurProp(1) == TypeValeurProp(1u));
  EXPECT_FALSE(TypeValeurProp("a") == TypeValeurProp("A"));
  EXPECT_EQ(TypeValeurProp(TDateTime(2.5)), TypeValeurProp(TDateTime(2.5)));
}

}  // namespace
}  // namespace korvo
