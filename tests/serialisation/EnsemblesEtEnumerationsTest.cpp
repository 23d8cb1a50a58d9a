// Sets and enumerations in the binary form: a set is the bytes of its bounds' range, an ordinal outside its
// type's bounds is refused (when writing with the raise flag on, always when reading).
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <string>

#include "OctetsEssai.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/EnsembleOrdinal.h"
#include "serialisation/InfoType.h"

namespace korvo {
namespace {

using tests::Hexa;
using tests::Octets;
using tests::operator+;

enum class TJourEssai : uint8_t { Aucun, Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche };
BOOST_DESCRIBE_ENUM(TJourEssai, Aucun, Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche)

// Set types of several widths: 0..15 (2 bytes), 3..9 (2 bytes), the days 1..7 (1 byte), 0..255 (32 bytes),
// 17..17 (1 byte), 7..8 (2 bytes).
using TEnsemble0a15 = TEnsembleOrdinal<uint8_t, 0, 15>;
using TEnsemble3a9 = TEnsembleOrdinal<uint8_t, 3, 9>;
using TEnsembleJours = TEnsembleOrdinal<TJourEssai, 1, 7>;
using TEnsembleOctets = TEnsembleOrdinal<uint8_t>;
using TEnsemble17 = TEnsembleOrdinal<uint8_t, 17, 17>;
using TEnsemble7a8 = TEnsembleOrdinal<uint8_t, 7, 8>;

template <class E>
Octets Ecrire(const E& ensemble, bool avecTaille = false) {
  TMemoryStream flux;
  std::unique_ptr<TBinaryFormatter> f = avecTaille ? std::make_unique<TBinaryFormatterWithSize>(nullptr, false, &flux)
                                                   : std::make_unique<TBinaryFormatter>(nullptr, false, &flux);
  f->EcrireValeur(&ensemble, InfoType<E>());
  return flux.Bytes();
}

template <class E>
E Lire(const Octets& octets, int32_t* reponse = nullptr) {
  TBytesStream flux(octets);
  TBinaryFormatter f(nullptr, false, &flux);
  E ensemble;
  const int32_t r = f.LireValeur(&ensemble, InfoType<E>());
  if (reponse) *reponse = r;
  return ensemble;
}

TEST(EnsembleOrdinal, TypeInformation) {
  const TInfoType* type = InfoType<TEnsemble3a9>();
  EXPECT_EQ(type->Genre, TTypeKind::tkSet);
  EXPECT_EQ(type->Taille, 2);
  EXPECT_EQ(type->OrdinalMin, 3u);
  EXPECT_EQ(type->OrdinalMax, 9u);
  EXPECT_EQ(type->TypeElement(), InfoType<uint8_t>());
  EXPECT_EQ(InfoType<TEnsembleJours>()->TypeElement(), InfoType<TJourEssai>());
  EXPECT_EQ(InfoType<TEnsembleOctets>()->Taille, 32);
  const TInfoType* jour = InfoType<TJourEssai>();
  EXPECT_EQ(jour->OrdinalMin, 0u);
  EXPECT_EQ(jour->OrdinalMax, 7u);
  EXPECT_EQ(InfoType<bool>()->OrdinalMax, 1u);
  const TEnsemble3a9 bornes{3, 9};
  EXPECT_EQ(type->EnTexte(&bornes), "[3,9]");

  TEnsembleJours jours{TJourEssai::Lundi, TJourEssai::Dimanche};
  jours.Inclure(TJourEssai::Aucun);  // outside 1..7: ignored
  EXPECT_FALSE(jours.Contient(TJourEssai::Aucun));
  EXPECT_EQ(jours.Nombre(), 2);
  EXPECT_EQ(jours + TEnsembleJours{TJourEssai::Mardi},
            (TEnsembleJours{TJourEssai::Lundi, TJourEssai::Mardi, TJourEssai::Dimanche}));
  EXPECT_EQ(jours * TEnsembleJours{TJourEssai::Lundi}, TEnsembleJours{TJourEssai::Lundi});
  EXPECT_TRUE((jours - jours).EstVide());
}

// The bytes of each case, written and read back.
TEST(EnsembleOrdinal, OctetsExacts) {
  EXPECT_EQ(Ecrire(TEnsemble0a15{}), Hexa("0000"));
  EXPECT_EQ(Ecrire(TEnsemble0a15{0, 15}), Hexa("0180"));
  EXPECT_EQ(Ecrire(TEnsemble3a9{}), Hexa("0000"));
  EXPECT_EQ(Ecrire(TEnsemble3a9{3, 9}), Hexa("0802"));
  EXPECT_EQ(Ecrire(TEnsemble3a9{3, 4, 5, 6, 7, 8, 9}), Hexa("F803"));
  EXPECT_EQ(Ecrire(TEnsembleJours{TJourEssai::Lundi, TJourEssai::Dimanche}), Hexa("82"));
  EXPECT_EQ(Ecrire(TEnsemble17{17}), Hexa("02"));
  EXPECT_EQ(Ecrire(TEnsemble7a8{7, 8}), Hexa("8001"));
  TEnsembleOctets extremes{0, 255};
  EXPECT_EQ(Ecrire(extremes), Hexa("01") + Octets(30, 0) + Hexa("80"));
  // The sized form puts the byte count before the set, as for any buffer.
  EXPECT_EQ(Ecrire(TEnsemble3a9{9}, true), Hexa("02000000 0002"));

  int32_t reponse = 0;
  EXPECT_EQ(Lire<TEnsemble3a9>(Hexa("0802"), &reponse), (TEnsemble3a9{3, 9}));
  EXPECT_EQ(reponse, 2);
  EXPECT_EQ(Lire<TEnsemble0a15>(Hexa("0180")), (TEnsemble0a15{0, 15}));
  EXPECT_EQ(Lire<TEnsembleJours>(Hexa("82")), (TEnsembleJours{TJourEssai::Lundi, TJourEssai::Dimanche}));
  EXPECT_EQ(Lire<TEnsembleOctets>(Hexa("01") + Octets(30, 0) + Hexa("80")), extremes);
  EXPECT_EQ(Lire<TEnsemble7a8>(Hexa("8001")), (TEnsemble7a8{7, 8}));
}

// A bit outside the bounds in the first or last byte: refused when writing with the flag on (nothing written),
// written as is with the flag off; refused when reading whatever the flag, the variable left unchanged.
TEST(EnsembleOrdinal, BitsHorsBornes) {
  const struct {
    const char* Cas;
    Octets Bits;
  } cas3a9[] = {{"bit 0", Hexa("0100")},  {"bit 1", Hexa("0200")},  {"bit 2", Hexa("0400")},
                {"bit 10", Hexa("0004")}, {"bit 15", Hexa("0080")}, {"both", Hexa("FFFF")}};
  for (const auto& c : cas3a9) {
    SCOPED_TRACE(c.Cas);
    TEnsemble3a9 errant;
    errant.Octets = {c.Bits[0], c.Bits[1]};
    TMemoryStream flux;
    TBinaryFormatter f(nullptr, false, &flux);
    EXPECT_THROW(f.EcrireValeur(&errant, InfoType<TEnsemble3a9>()), ERangeError);
    EXPECT_EQ(flux.GetSize(), 0);
    f.SetAvecExceptions(false);
    EXPECT_EQ(f.EcrireValeur(&errant, InfoType<TEnsemble3a9>()), 2);
    EXPECT_EQ(flux.Bytes(), c.Bits);

    for (bool drapeau : {true, false}) {
      TBytesStream lu(c.Bits);
      TBinaryFormatter lecteur(nullptr, false, &lu);
      lecteur.SetAvecExceptions(drapeau);
      TEnsemble3a9 ensemble{5};
      EXPECT_THROW(lecteur.LireValeur(&ensemble, InfoType<TEnsemble3a9>()), ERangeError);
      EXPECT_EQ(ensemble, TEnsemble3a9{5});
    }
  }
  TEnsembleJours jours;
  jours.Octets[0] = 0x01;  // "no day" is outside 1..7
  EXPECT_THROW(Ecrire(jours), ERangeError);
  EXPECT_THROW(Lire<TEnsembleJours>(Hexa("01")), ERangeError);
  EXPECT_THROW(Lire<TEnsemble17>(Hexa("01")), ERangeError);
  EXPECT_THROW(Lire<TEnsemble17>(Hexa("04")), ERangeError);
  EXPECT_THROW(Lire<TEnsemble7a8>(Hexa("4000")), ERangeError);
  EXPECT_THROW(Lire<TEnsemble7a8>(Hexa("8002")), ERangeError);
  // A short read raises the read error (flag on) or answers -1 and leaves the set unchanged (flag off).
  EXPECT_THROW(Lire<TEnsemble0a15>(Hexa("01")), EReadError);
  TBytesStream court(Hexa("01"));
  TBinaryFormatter lecteur(nullptr, false, &court);
  lecteur.SetAvecExceptions(false);
  TEnsemble0a15 ensemble{4};
  EXPECT_EQ(lecteur.LireValeur(&ensemble, InfoType<TEnsemble0a15>()), -1);
  EXPECT_EQ(ensemble, TEnsemble0a15{4});
}

// An enumeration's ordinal outside 0..7: refused when writing with the flag on, written as is with the flag off,
// refused when reading whatever the flag; its storage keeps the value read otherwise.
TEST(Enumeration, OrdinalHorsBornes) {
  const TJourEssai huit = static_cast<TJourEssai>(8);
  TMemoryStream flux;
  TBinaryFormatter f(nullptr, false, &flux);
  EXPECT_THROW(f.EcrireValeur(&huit, InfoType<TJourEssai>()), ERangeError);
  EXPECT_EQ(flux.GetSize(), 0);
  const TJourEssai dimanche = TJourEssai::Dimanche;
  EXPECT_EQ(f.EcrireValeur(&dimanche, InfoType<TJourEssai>()), 4);
  f.SetAvecExceptions(false);
  EXPECT_EQ(f.EcrireValeur(&huit, InfoType<TJourEssai>()), 4);
  EXPECT_EQ(flux.Bytes(), Hexa("07000000 08000000"));

  for (bool drapeau : {true, false}) {
    for (const Octets& octets : {Hexa("08000000"), Hexa("00010000"), Hexa("FFFFFFFF")}) {
      TBytesStream lu(octets);
      TBinaryFormatter lecteur(nullptr, false, &lu);
      lecteur.SetAvecExceptions(drapeau);
      TJourEssai jour = TJourEssai::Lundi;
      EXPECT_THROW(lecteur.LireValeur(&jour, InfoType<TJourEssai>()), ERangeError);
      EXPECT_EQ(jour, TJourEssai::Lundi);
    }
  }
  TBytesStream lu(Hexa("07000000"));
  TBinaryFormatter lecteur(nullptr, false, &lu);
  TJourEssai jour = TJourEssai::Lundi;
  EXPECT_EQ(lecteur.LireValeur(&jour, InfoType<TJourEssai>()), 4);
  EXPECT_EQ(jour, TJourEssai::Dimanche);
  // A Boolean held as a byte of 2 is not a Boolean.
  uint8_t deux = 2;
  TMemoryStream autre;
  TBinaryFormatter g(nullptr, false, &autre);
  EXPECT_THROW(g.EcrireValeur(&deux, InfoType<bool>()), ERangeError);
  TBytesStream booleen(Hexa("02000000"));
  TBinaryFormatter h(nullptr, false, &booleen);
  bool b = false;
  EXPECT_THROW(h.LireValeur(&b, InfoType<bool>()), ERangeError);
}

}  // namespace
}  // namespace korvo
