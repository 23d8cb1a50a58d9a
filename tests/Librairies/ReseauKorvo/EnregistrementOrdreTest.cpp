// The order record and the bodies of the connection orders: byte-exact forms, round trips, malformed bodies.
#include <gtest/gtest.h>

#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"

namespace korvo::tests {
namespace {

TEST(EnregistrementOrdre, EnteteExacte) {
  const std::vector<uint8_t> corps{0xAA};
  const auto octets = EcrireEnregistrement({OT_Ordre, GEN_Requete, 0x01020304, 0xFFFFFFFF}, corps);
  // Only the option bits 0, 2 and 3 travel.
  EXPECT_EQ(octets, (std::vector<uint8_t>{7, 0, 1, 0, 4, 3, 2, 1, 0x0D, 0, 0, 0, 0xAA}));
  TypeEnteteEnregistrement entete;
  std::span<const uint8_t> lu;
  ASSERT_TRUE(LireEnregistrement(octets, entete, lu));
  EXPECT_EQ(entete.NumeroOrdre, OT_Ordre);
  EXPECT_EQ(entete.Genre, GEN_Requete);
  EXPECT_EQ(entete.IdRequete, 0x01020304u);
  EXPECT_EQ(entete.Options, 0x0Du);
  EXPECT_EQ(std::vector<uint8_t>(lu.begin(), lu.end()), corps);
  std::vector<uint8_t> mauvais = octets;
  mauvais[3] = 1;  // reserved byte
  EXPECT_FALSE(LireEnregistrement(mauvais, entete, lu));
  mauvais = octets;
  mauvais[2] = 5;  // unknown kind
  EXPECT_FALSE(LireEnregistrement(mauvais, entete, lu));
  EXPECT_FALSE(LireEnregistrement(std::span(octets).first(11), entete, lu));
}

TEST(EnregistrementOrdre, PresentationExacte) {
  TypeOrdrePresentation p;
  p.VersionServeur = TypeNetVersion(TypeVersion::Create({11, 0, 5}, "ZK"));
  p.NomApplication = "ZK";
  p.GenreApplication = 2;
  p.GenreProduit = 4;
  p.IdentConnexion = 7;
  std::vector<uint8_t> attendu{1, 0, 0, 0, 2, 'Z', 'K'};
  attendu.resize(4 + 256, 0);
  for (uint32_t n : {11u, 0u, 5u, 0u})
    for (int i = 0; i < 4; ++i) attendu.push_back(static_cast<uint8_t>(n >> (8 * i)));
  attendu.insert(attendu.end(), {2, 0, 0, 0, 'Z', 'K', 2, 4, 7, 0, 0, 0});
  const auto corps = EcrirePresentation(p);
  EXPECT_EQ(corps, attendu);
  TypeOrdrePresentation lu;
  ASSERT_TRUE(LirePresentation(corps, lu));
  EXPECT_EQ(lu.Protocole, 1u);
  EXPECT_EQ(lu.VersionServeur.NomApplication.Texte(), "ZK");
  EXPECT_EQ(lu.VersionServeur.NoSousRelease, 0u);
  EXPECT_EQ(lu.VersionServeur.NoRelease, 5u);
  EXPECT_EQ(lu.NomApplication, "ZK");
  EXPECT_EQ(lu.GenreProduit, 4);
  EXPECT_EQ(lu.IdentConnexion, 7u);
  for (size_t coupe : {size_t{0}, size_t{3}, size_t{200}, corps.size() - 1})
    EXPECT_FALSE(LirePresentation(std::span(corps).first(coupe), lu)) << coupe;
  std::vector<uint8_t> nomTropLong = corps;
  nomTropLong[276] = 0xFF;  // the application name's length
  EXPECT_FALSE(LirePresentation(nomTropLong, lu));
}

TEST(EnregistrementOrdre, DeconnexionEtCommunicationPrete) {
  const auto deconnexion = EcrireDeconnexion({MDA_Exclusion, 3});
  EXPECT_EQ(deconnexion, (std::vector<uint8_t>{2, 3, 0, 0, 0}));
  TypeOrdreDeconnexion d;
  ASSERT_TRUE(LireDeconnexion(deconnexion, d));
  EXPECT_EQ(d.Motif, MDA_Exclusion);
  EXPECT_EQ(d.Jours, 3);
  EXPECT_FALSE(LireDeconnexion(std::vector<uint8_t>{9, 0, 0, 0, 0}, d));
  EXPECT_FALSE(LireDeconnexion(std::vector<uint8_t>{0, 0xFF, 0xFF, 0xFF, 0xFF}, d));
  EXPECT_FALSE(LireDeconnexion(std::vector<uint8_t>{0}, d));
  const auto prete = EcrireCommunicationPrete({0x11223344});
  EXPECT_EQ(prete, (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}));
  TypeOrdreCommunicationPrete c;
  ASSERT_TRUE(LireCommunicationPrete(prete, c));
  EXPECT_EQ(c.IdentConnexion, 0x11223344u);
  EXPECT_FALSE(LireCommunicationPrete(std::vector<uint8_t>{1, 2}, c));
}

}  // namespace
}  // namespace korvo::tests
