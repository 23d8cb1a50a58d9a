// The datagrams of discovery: byte-exact requests and signals at their field offsets, and what is not one.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/ReseauKorvo/DatagrammesPresence.h"

namespace korvo::tests {
namespace {

TypeNoncePresence NonceEssai() {
  TypeNoncePresence n;
  for (size_t i = 0; i < n.size(); ++i) n[i] = static_cast<uint8_t>(0xA0 + i);
  return n;
}

void Poser(std::vector<uint8_t>& o, size_t position, std::initializer_list<uint8_t> octets) {
  std::copy(octets.begin(), octets.end(), o.begin() + position);
}
void PoserTexte(std::vector<uint8_t>& o, size_t position, const std::string& texte) {
  o[position] = static_cast<uint8_t>(texte.size());
  std::memcpy(o.data() + position + 1, texte.data(), texte.size());
}
void PoserEntete(std::vector<uint8_t>& o, uint8_t genre, uint8_t processus) {
  Poser(o, 0, {'Z', 'K', 'D', 'P', 1, genre, processus, 0});
  const TypeNoncePresence n = NonceEssai();
  std::copy(n.begin(), n.end(), o.begin() + 8);
}

TypeSignalPresence SignalServeur() {
  TypeSignalPresence s;
  s.GenreRepondant = GP_Serveur;
  s.Nonce = NonceEssai();
  s.PortTcp = 49500;
  TypeEnvoiHostServeur& h = s.InfosHost;
  h.NomFichier = "Lycee.zek";
  h.Host = "poste-1";
  h.PortTCP = 49500;
  h.VersionBase.NomApplication = "Zekora";
  h.VersionBase.NoVersion = 1;
  h.VersionBase.NoSousVersion = 2;
  h.VersionBase.NoRelease = 3;
  h.VersionBase.NoSousRelease = 4;
  h.IdentServeurDonnees = 0x01020304;
  h.IdentifiantBase = "Lycee.zek";
  return s;
}

TEST(DatagrammesPresence, DemandeOctetPourOctet) {
  TypeDemandePresence demande;
  demande.GenreDemandeur = GP_Serveur;
  demande.Nonce = NonceEssai();
  demande.NomApplication = "ZK";
  std::vector<uint8_t> attendu(512, 0);
  PoserEntete(attendu, 1, 2);
  PoserTexte(attendu, 24, "ZK");
  const auto octets = EcrireDemandePresence(demande);
  EXPECT_EQ(std::vector<uint8_t>(octets.begin(), octets.end()), attendu);
  TypeDemandePresence lue;
  ASSERT_TRUE(LireDemandePresence(octets, lue));
  EXPECT_EQ(lue.GenreDemandeur, GP_Serveur);
  EXPECT_EQ(lue.Nonce, NonceEssai());
  EXPECT_EQ(lue.NomApplication, "ZK");
  // Longer datagrams are requests too; their bytes past 512 are not read.
  std::vector<uint8_t> long_(octets.begin(), octets.end());
  long_.resize(1500, 0xEE);
  EXPECT_TRUE(LireDemandePresence(long_, lue));
}

TEST(DatagrammesPresence, SignalDeServeurOctetPourOctet) {
  std::vector<uint8_t> attendu(428, 0);
  PoserEntete(attendu, 2, 2);
  Poser(attendu, 24, {0x5C, 0xC1});  // TCP port 49500
  // TypeEnvoiHostServeur from offset 26: NomFichier 51, Host 32, PortTCP, VersionBase 272, IdentServeurDonnees,
  // IdentifiantBase 41.
  PoserTexte(attendu, 26, "Lycee.zek");
  PoserTexte(attendu, 77, "poste-1");
  Poser(attendu, 109, {0x5C, 0xC1});
  PoserTexte(attendu, 111, "Zekora");
  Poser(attendu, 367, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0});
  Poser(attendu, 383, {0x04, 0x03, 0x02, 0x01});
  PoserTexte(attendu, 387, "Lycee.zek");
  std::array<uint8_t, kTailleDemandePresence> tampon;
  tampon.fill(0xEE);
  const size_t taille = EcrireSignalPresence(SignalServeur(), tampon);
  ASSERT_EQ(taille, 428u);
  EXPECT_EQ(std::vector<uint8_t>(tampon.begin(), tampon.begin() + 428), attendu);
  // The record alone is the same 402 bytes.
  std::array<uint8_t, kTailleEnvoiHostServeur> record;
  EcrireEnvoiHostServeur(SignalServeur().InfosHost, record);
  EXPECT_TRUE(std::equal(record.begin(), record.end(), attendu.begin() + 26));

  TypeSignalPresence lu;
  ASSERT_TRUE(LireSignalPresence(attendu, lu));
  EXPECT_EQ(lu.GenreRepondant, GP_Serveur);
  EXPECT_EQ(lu.Nonce, NonceEssai());
  EXPECT_EQ(lu.PortTcp, 49500);
  const TypeEnvoiHostServeur& h = lu.InfosHost;
  EXPECT_EQ(h.NomFichier, "Lycee.zek");
  EXPECT_EQ(h.Host, "poste-1");
  EXPECT_EQ(h.PortTCP, 49500);
  EXPECT_EQ(h.VersionBase.NomApplication, "Zekora");
  EXPECT_EQ(h.VersionBase.NoSousRelease, 4u);
  EXPECT_EQ(h.IdentServeurDonnees, 0x01020304u);
  EXPECT_EQ(h.IdentifiantBase, "Lycee.zek");
}

TEST(DatagrammesPresence, SignalDeControleurOctetPourOctet) {
  TypeSignalPresence s;
  s.GenreRepondant = GP_Controleur;
  s.Nonce = NonceEssai();
  s.PortTcp = 49501;
  s.VersionControleur.NomApplication = "Zekora";
  s.VersionControleur.NoVersion = 11;
  s.VersionControleur.NoRelease = 5;
  s.NomControleur = "controleur.ecole.test";
  std::vector<uint8_t> attendu(499, 0);
  PoserEntete(attendu, 2, 1);
  Poser(attendu, 24, {0x5D, 0xC1});
  PoserTexte(attendu, 26, "Zekora");
  Poser(attendu, 282, {11, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0});
  PoserTexte(attendu, 298, "controleur.ecole.test");
  std::array<uint8_t, kTailleDemandePresence> tampon{};
  ASSERT_EQ(EcrireSignalPresence(s, tampon), 499u);
  EXPECT_EQ(std::vector<uint8_t>(tampon.begin(), tampon.begin() + 499), attendu);
  TypeSignalPresence lu;
  ASSERT_TRUE(LireSignalPresence(attendu, lu));
  EXPECT_EQ(lu.VersionControleur.NoVersion, 11u);
  EXPECT_EQ(lu.NomControleur, "controleur.ecole.test");
}

// Each case damages a well-formed datagram; none of them is read.
TEST(DatagrammesPresence, CeQuiNEstPasUnDatagramme) {
  const auto demande = EcrireDemandePresence({GP_Client, NonceEssai(), "ZK"});
  const std::vector<uint8_t> bonneDemande(demande.begin(), demande.end());
  std::array<uint8_t, kTailleDemandePresence> tampon{};
  const size_t tailleSignal = EcrireSignalPresence(SignalServeur(), tampon);
  const std::vector<uint8_t> bonSignal(tampon.begin(), tampon.begin() + tailleSignal);
  struct TCas {
    const char* Nom;
    bool Signal;
    std::function<void(std::vector<uint8_t>&)> Abimer;
  };
  const std::vector<TCas> cas{
      {"demande de 511 octets", false, [](auto& o) { o.resize(511); }},
      {"demande vide", false, [](auto& o) { o.clear(); }},
      {"signature", false, [](auto& o) { o[3] = 'Q'; }},
      {"version 2", false, [](auto& o) { o[4] = 2; }},
      {"genre signal", false, [](auto& o) { o[5] = 2; }},
      {"octet réservé", false, [](auto& o) { o[7] = 1; }},
      {"genre de processus inconnu", false, [](auto& o) { o[6] = 7; }},
      {"signal d'un octet de plus", true, [](auto& o) { o.push_back(0); }},
      {"signal d'un octet de moins", true, [](auto& o) { o.pop_back(); }},
      {"signal tronqué à l'entête", true, [](auto& o) { o.resize(25); }},
      {"signal de taille de contrôleur", true, [](auto& o) { o[6] = GP_Controleur; }},
      {"genre demande", true, [](auto& o) { o[5] = 1; }},
      {"longueur du nom de fichier", true, [](auto& o) { o[26] = 51; }},
      {"longueur de l'hôte", true, [](auto& o) { o[77] = 32; }},
      {"longueur de l'identifiant", true, [](auto& o) { o[387] = 41; }},
  };
  for (const TCas& c : cas) {
    std::vector<uint8_t> o = c.Signal ? bonSignal : bonneDemande;
    c.Abimer(o);
    TypeDemandePresence d;
    TypeSignalPresence s;
    EXPECT_FALSE(c.Signal ? LireSignalPresence(o, s) : LireDemandePresence(o, d)) << c.Nom;
  }
  // A request is never read as a signal, nor a signal as a request.
  TypeDemandePresence d;
  TypeSignalPresence s;
  EXPECT_FALSE(LireSignalPresence(bonneDemande, s));
  EXPECT_FALSE(LireDemandePresence(bonSignal, d));
}

}  // namespace
}  // namespace korvo::tests
