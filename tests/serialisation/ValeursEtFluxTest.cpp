// EcrireValeur / LireValeur of the binary formatter and the serialisable byte stream.
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "OctetsEssai.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FluxSerialisable.h"
#include "serialisation/InfoType.h"

namespace korvo {
namespace {

using tests::Hexa;
using tests::Octets;
using tests::operator+;

enum class TCouleurEssai : uint8_t { Rouge, Vert, Bleu };
BOOST_DESCRIBE_ENUM(TCouleurEssai, Rouge, Vert, Bleu)

struct TEnregistrementEssai {
  int32_t A = 0;
};
BOOST_DESCRIBE_STRUCT(TEnregistrementEssai, (), (A))

TEST(EcrireValeur, FormesBinaires) {
  TMemoryStream flux;
  TBinaryFormatter f(nullptr, false, &flux);
  const bool vrai = true;
  EXPECT_EQ(f.EcrireValeur(&vrai, InfoType<bool>()), 4);  // its ordinal as a Cardinal
  const TCouleurEssai bleu = TCouleurEssai::Bleu;
  EXPECT_EQ(f.EcrireValeur(&bleu, InfoType<TCouleurEssai>()), 4);
  const std::vector<int16_t> vide;
  EXPECT_EQ(f.EcrireValeur(&vide, InfoType<std::vector<int16_t>>()), 4);
  const std::vector<std::string> textes{"a", ""};
  EXPECT_EQ(f.EcrireValeur(&textes, InfoType<std::vector<std::string>>()), 4 + 5 + 4);
  const double d = 1.0;
  EXPECT_EQ(f.EcrireValeur(&d, InfoType<double>()), 8);
  const TDateTime date(2.0);
  EXPECT_EQ(f.EcrireValeur(&date, InfoType<TDateTime>()), 8);
  const TClasse classe = nullptr;
  EXPECT_EQ(f.EcrireValeur(&classe, InfoType<TClasse>()), 7);
  EXPECT_EQ(flux.Bytes(), Hexa("01000000 02000000 00000000 02000000 0100000061 00000000 000000000000F03F "
                               "0000000000000040 03000000 4E494C"));

  flux.SetPosition(0);
  bool b = false;
  TCouleurEssai c = TCouleurEssai::Rouge;
  std::vector<int16_t> v{1};
  std::vector<std::string> t;
  double dd = 0;
  TDateTime dt;
  TClasse k = TObjet::ClasseStatique();
  f.LireValeur(&b, InfoType<bool>());
  f.LireValeur(&c, InfoType<TCouleurEssai>());
  f.LireValeur(&v, InfoType<std::vector<int16_t>>());
  f.LireValeur(&t, InfoType<std::vector<std::string>>());
  f.LireValeur(&dd, InfoType<double>());
  f.LireValeur(&dt, InfoType<TDateTime>());
  f.LireValeur(&k, InfoType<TClasse>());
  EXPECT_TRUE(b);
  EXPECT_EQ(c, TCouleurEssai::Bleu);
  EXPECT_TRUE(v.empty());
  EXPECT_EQ(t, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(dd, 1.0);
  EXPECT_EQ(dt, TDateTime(2.0));
  EXPECT_EQ(k, nullptr);
}

TEST(EcrireValeur, GenresRefusesEtHorsLimites) {
  TMemoryStream flux;
  TBinaryFormatter f(nullptr, false, &flux);
  const TEnregistrementEssai enregistrement;
  try {
    f.EcrireValeur(&enregistrement, InfoType<TEnregistrementEssai>());
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkRecord");
  }
  // An ordinal beyond the enumeration is refused on reading, whatever the flag.
  TBytesStream hors(Hexa("03000000"));
  TBinaryFormatter lecteur(nullptr, false, &hors);
  lecteur.SetAvecExceptions(false);
  TCouleurEssai c = TCouleurEssai::Rouge;
  EXPECT_THROW(lecteur.LireValeur(&c, InfoType<TCouleurEssai>()), ERangeError);
  // A count beyond the bytes left is refused before the array is sized.
  TBytesStream enorme(Hexa("FFFFFF7F 01"));
  TBinaryFormatter lecteur2(nullptr, false, &enorme);
  std::vector<uint8_t> v;
  EXPECT_THROW(lecteur2.LireValeur(&v, InfoType<std::vector<uint8_t>>()), EReadError);
}

TEST(FluxSerialisable, ContenuEtPosition) {
  TFluxSerialisable source;
  source.WriteBuffer("\x0A\x0B\x0C", 3);
  source.SetPosition(1);
  TMemoryStream flux;
  {
    TBinaryFormatter f(nullptr, false, &flux);
    f.EcrireObjet(&source, TFSTout::Format());
  }
  EXPECT_EQ(source.GetPosition(), 1);
  EXPECT_EQ(flux.Bytes(), tests::Chaine("TFLUXSERIALISABLE") + Hexa("03000000 0A0B0C 0100000000000000"));
  flux.SetPosition(0);
  TBinaryFormatter f(nullptr, false, &flux);
  std::unique_ptr<TFluxSerialisable> lu(LireObjet<TFluxSerialisable>(&f, TFSTout::Format()));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->Bytes(), (Octets{0x0A, 0x0B, 0x0C}));
  EXPECT_EQ(lu->GetPosition(), 1);
}

}  // namespace
}  // namespace korvo
