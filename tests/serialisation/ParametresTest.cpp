#include "serialisation/Parametres.h"

#include <gtest/gtest.h>

#include <cmath>

#include "OctetsEssai.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/DictionnaireParametres.h"
#include "serialisation/ExceptionsNet.h"

namespace korvo {
namespace {

using tests::Chaine;
using tests::Hexa;
using tests::Octets;
using tests::operator+;

// A second parameter class of the Integer value type.
class TParametreEntierBis final : public TParametreType<TMethodesInteger> {
  KORVO_SERIALISABLE(TParametreEntierBis, TParametreType<TMethodesInteger>)
 public:
  using TParametreType<TMethodesInteger>::TParametreType;
};

Octets Ecrire(IInterface* objet, TypeClasseFormatSerialisation format) {
  TMemoryStream flux;
  TBinaryFormatter f(nullptr, false, &flux);
  f.EcrireInterface(objet, format);
  return flux.Bytes();
}

TRef<ICustomParametre> Relire(const Octets& octets) {
  TBytesStream flux(octets);
  TBinaryFormatter f(nullptr, false, &flux);
  TRef<ICustomParametre> p =
      Supports<ICustomParametre>(f.LireInterface(TFSTout::Format(), TCustomParametre::ClasseStatique()));
  EXPECT_EQ(flux.Restant(), 0);
  return p;
}

TEST(Parametres, CardinalNommeA) {
  TRef<IParametreCardinal> p = CreerParametreCardinal(5, "A");
  EXPECT_EQ(Ecrire(p.get(), TFSTout::Format()), Chaine("TPARAMETRECARDINAL") + Hexa("01000000 41 00 05000000"));
  // The elements form is the value alone.
  EXPECT_EQ(Ecrire(p.get(), TFSElements::Format()), Chaine("TPARAMETRECARDINAL") + Hexa("05000000"));
}

TEST(Parametres, ChaqueTypeAllerRetour) {
  auto verifier = [](const TRef<ICustomParametre>& p, auto lireValeur) {
    p->SetLibererValeur(true);
    TRef<ICustomParametre> lu = Relire(Ecrire(p.get(), TFSTout::Format()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetNom(), p->GetNom());
    EXPECT_TRUE(lu->GetLibererValeur());
    EXPECT_TRUE(lireValeur(lu)) << p->GetNom();
  };
  verifier(CreerParametreBooleen(true, "b"), [](auto lu) { return Supports<IParametreBooleen>(lu)->GetValeur(); });
  verifier(CreerParametreCardinal(4000000000u, "c"),
           [](auto lu) { return Supports<IParametreCardinal>(lu)->GetValeur() == 4000000000u; });
  verifier(CreerParametreDateTime(TDateTime(45000.75), "d"),
           [](auto lu) { return Supports<IParametreDateTime>(lu)->GetValeur() == TDateTime(45000.75); });
  verifier(CreerParametreInt64(-(int64_t{1} << 50), "i64"),
           [](auto lu) { return Supports<IParametreInt64>(lu)->GetValeur() == -(int64_t{1} << 50); });
  verifier(CreerParametreInteger(-3, "i"), [](auto lu) { return Supports<IParametreInteger>(lu)->GetValeur() == -3; });
  verifier(CreerParametreIntegerArray({4, -5}, "ia"), [](auto lu) {
    return Supports<IParametreIntegerArray>(lu)->GetValeur() == std::vector<int32_t>{4, -5};
  });
  verifier(CreerParametreString("Élève", "s"),
           [](auto lu) { return Supports<IParametreString>(lu)->GetValeur() == "Élève"; });
  TRef<IParametreReal> reel(CreerRef<TParametreReal>());
  reel->SetValeur(0.1);
  reel->SetNom("r");
  verifier(reel, [](auto lu) { return Supports<IParametreReal>(lu)->GetValeur() == 0.1; });
  TRef<IParametreByteArray> octets(CreerRef<TParametreByteArray>());
  octets->SetValeur({1, 2, 255});
  octets->SetNom("o");
  verifier(octets, [](auto lu) {
    return Supports<IParametreByteArray>(lu)->GetValeur() == std::vector<uint8_t>{1, 2, 255};
  });
}

TEST(Parametres, Comparaisons) {
  EXPECT_EQ(TMethodesInteger::Comparer(3, 3, 0), 0);
  EXPECT_EQ(TMethodesInteger::Comparer(3, 3, 1), 0);
  EXPECT_EQ(TMethodesString::Comparer("abc", "ABD", 0), -1);
  EXPECT_EQ(TMethodesString::Comparer("abc", "ABD", 1), 1);
  EXPECT_EQ(TMethodesString::Comparer("abc", "ABC", 0), 0);
  EXPECT_EQ(TMethodesByteArray::Comparer({1, 2}, {1, 2, 3}, 0), -1);
  EXPECT_EQ(TMethodesByteArray::Comparer({1, 3}, {1, 2, 3}, 0), 1);
  EXPECT_EQ(TMethodesIntegerArray::Comparer({-1}, {1}, 0), -1);
  EXPECT_EQ(TMethodesCardinal::Comparer(4000000000u, 1, 0), 1);
  EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 0), -1);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 1e-13, 0), 0);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 1e-9, 0), -1);
  EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(TDateTime(std::nan(""))));
  EXPECT_FALSE(TMethodesDateTime::EstValeurNulle(TDateTime(0)));
  EXPECT_TRUE(TMethodesString::EstValeurNulle(""));
  EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
}

TEST(Parametres, Affecter) {
  TRef<IParametreInteger> source = CreerParametreInteger(9, "source");
  source->SetLibererValeur(true);
  TRef<IParametreInteger> cible = CreerParametreInteger(0, "cible");
  cible->Affecter(source.get());
  EXPECT_EQ(cible->GetNom(), "source");
  EXPECT_TRUE(cible->GetLibererValeur());
  EXPECT_EQ(cible->GetValeur(), 9);
  TRef<IParametreString> texte = CreerParametreString("x", "autre");
  EXPECT_THROW(texte->Affecter(source.get()), EIntfCastError);
  EXPECT_EQ(texte->GetNom(), "source");  // name and flag were copied first
  EXPECT_EQ(texte->GetValeur(), "x");
}

TEST(Parametres, PremiereClasseDeclareeResteCelleDuType) {
  DeclarerMetaInfoClasse<TParametreEntierBis>();
  TRef<IMetaInfo> type = TMethodesInteger::DeclarerMetaInfo();
  TRef<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(type);
  ASSERT_TRUE(lien);
  EXPECT_EQ(lien->GetMetaInfoClasseParametre()->GetClasse(), TParametreInteger::ClasseStatique());
  TRef<IAvecMetaInfoTypeDonnee> versType =
      Supports<IAvecMetaInfoTypeDonnee>(DeclarerMetaInfoClasse<TParametreEntierBis>());
  ASSERT_TRUE(versType);
  EXPECT_EQ(versType->GetMetaInfoTypeDonnee(), type);
  // Aliases find the value type.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("longint"), type);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("LONGWORD"), TMethodesCardinal::DeclarerMetaInfo());
}

TEST(DictionnaireParametres, LecturesTypees) {
  TDictionnaireParametres dictionnaire;
  dictionnaire.Ajouter(CreerParametreInteger(3, "Nombre"));
  dictionnaire.Ajouter(CreerParametreString("abc", "Texte"));
  EXPECT_EQ(dictionnaire.GetInteger("Nombre"), 3);
  EXPECT_EQ(dictionnaire.GetString("Texte"), "abc");
  int32_t valeur = 42;
  EXPECT_FALSE(dictionnaire.TryGetInteger("nombre", valeur));  // names compare exactly
  EXPECT_EQ(valeur, 42);
  EXPECT_TRUE(dictionnaire.TryGetInteger("Nombre", valeur));
  EXPECT_EQ(valeur, 3);
  EXPECT_THROW(dictionnaire.GetInteger("Texte"), EIntfCastError);
  EXPECT_THROW(dictionnaire.TryGetInteger("Texte", valeur), EIntfCastError);
  try {
    dictionnaire.GetInteger("Absent");
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), "Nom de paramètres inconnu");
    ASSERT_TRUE(e.Resultat());
    EXPECT_TRUE(e.Resultat()->EstErreur());
  }
}

}  // namespace
}  // namespace korvo
