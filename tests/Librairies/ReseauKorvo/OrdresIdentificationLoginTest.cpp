// The bodies of IDENTIFICATION, LOGIN and their answers: round trips, the answer's bytes, the bodies refused, the
// texts of codes and modes, the credentials' forms.
#include <gtest/gtest.h>

#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"

namespace korvo::tests {
namespace {

TypeOrdreIdentification Identification() {
  TypeOrdreIdentification o;
  o.GenreProcess = GP_ServeurHttp;
  o.Version.NomApplication = "Zekora";
  o.Version.NoVersion = 11;
  o.Version.NoSousVersion = 0;
  o.Version.NoRelease = 5;
  o.Version.NoSousRelease = 6;
  o.NomApplication = "ZK";
  o.NomMachine = "salle-104.lycée.fr";
  o.GenreBase = GBD_BaseArchive;
  o.NomBase = "Planning 2025";
  o.CredentielMachine = {{1, 2, 3}, 7};
  return o;
}

TEST(OrdresIdentificationLogin, AllersRetours) {
  const TypeOrdreIdentification o = Identification();
  TypeOrdreIdentification lu;
  ASSERT_TRUE(LireIdentification(EcrireIdentification(o), lu));
  EXPECT_EQ(lu.GenreProcess, o.GenreProcess);
  EXPECT_EQ(lu.Version.NomApplication.Texte(), "Zekora");
  EXPECT_EQ(lu.Version.NoRelease, 5u);
  EXPECT_EQ(lu.NomApplication, o.NomApplication);
  EXPECT_EQ(lu.NomMachine, o.NomMachine);
  EXPECT_EQ(lu.GenreBase, o.GenreBase);
  EXPECT_EQ(lu.NomBase, o.NomBase);
  EXPECT_EQ(lu.CredentielMachine, o.CredentielMachine);

  TypeOrdreLogin login;
  login.Mode = ML_Administrateur;
  login.Paire1 = {CredentielLogin("service"), CredentielMotDePasse("jeton")};
  login.Paire2 = {CredentielLogin("SPR"), CredentielMotDePasse("secret")};
  TypeOrdreLogin loginLu;
  ASSERT_TRUE(LireLogin(EcrireLogin(login), loginLu));
  EXPECT_EQ(loginLu.Mode, ML_Administrateur);
  EXPECT_EQ(loginLu.Paire1, login.Paire1);
  EXPECT_EQ(loginLu.Paire2, login.Paire2);

  TypeReponseIdentification ri;
  ASSERT_TRUE(LireReponseIdentification(EcrireReponseIdentification({IdentificationVersionRefusee}), ri));
  EXPECT_EQ(ri.Code, IdentificationVersionRefusee);
}

TEST(OrdresIdentificationLogin, ReponseLoginOctetParOctet) {
  TypeReponseLogin r;
  r.Code = LoginOk;
  r.Statut = AutoriseConsult;
  r.GenreUtilisateur = 4;
  r.IdentUtilisateur = 0x01020304;
  r.IdentConnexionServeur = 9;
  const std::vector<uint8_t> octets = EcrireReponseLogin(r);
  EXPECT_EQ(octets, (std::vector<uint8_t>{0, 2, 4, 4, 3, 2, 1, 9, 0, 0, 0}));
  TypeReponseLogin lu;
  ASSERT_TRUE(LireReponseLogin(octets, lu));
  EXPECT_EQ(lu.Statut, AutoriseConsult);
  EXPECT_EQ(lu.IdentUtilisateur, 0x01020304u);
  // Code 10 and status 10 do not exist.
  std::vector<uint8_t> faux = octets;
  faux[0] = 10;
  EXPECT_FALSE(LireReponseLogin(faux, lu));
  faux = octets;
  faux[1] = 10;
  EXPECT_FALSE(LireReponseLogin(faux, lu));
  // A refusal's duration follows the fields; an answer without it reads as 0.
  r.Code = MotDePasseIncorrect;
  r.DureeRefusSecondes = 119;
  const std::vector<uint8_t> refus = EcrireReponseLogin(r);
  EXPECT_EQ(std::vector<uint8_t>(refus.begin() + 11, refus.end()), (std::vector<uint8_t>{119, 0, 0, 0}));
  ASSERT_TRUE(LireReponseLogin(refus, lu));
  EXPECT_EQ(lu.DureeRefusSecondes, 119u);
  ASSERT_TRUE(LireReponseLogin(octets, lu));
  EXPECT_EQ(lu.DureeRefusSecondes, 0u);
}

TEST(OrdresIdentificationLogin, CorpsRefuses) {
  std::vector<uint8_t> bon = EcrireIdentification(Identification());
  TypeOrdreIdentification lu;
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  std::vector<TCas> cas;
  for (size_t n : {size_t{0}, size_t{1}, bon.size() - 1}) cas.push_back({"tronqué", {bon.begin(), bon.begin() + n}});
  std::vector<uint8_t> genre = bon;
  genre[0] = 7;
  cas.push_back({"genre de process 7", genre});
  TypeOrdreIdentification longue = Identification();
  longue.NomMachine.assign(256, 'x');
  cas.push_back({"nom de machine de 256 octets", EcrireIdentification(longue)});
  longue = Identification();
  longue.CredentielMachine.Valeur.assign(1025, 1);
  cas.push_back({"credentiel de 1025 octets", EcrireIdentification(longue)});
  // A credential that announces more bytes than the body holds.
  std::vector<uint8_t> annonce = EcrireIdentification(Identification());
  annonce[annonce.size() - 11] = 0xFF;
  cas.push_back({"taille annoncée trop grande", annonce});
  for (const TCas& c : cas) EXPECT_FALSE(LireIdentification(c.Octets, lu)) << c.Nom;

  TypeOrdreLogin login;
  std::vector<uint8_t> corps = EcrireLogin(login);
  EXPECT_TRUE(LireLogin(corps, login));
  corps[0] = 6;
  EXPECT_FALSE(LireLogin(corps, login));
  EXPECT_FALSE(LireLogin({corps.begin(), corps.end() - 1}, login));
}

TEST(OrdresIdentificationLogin, TextesEtCredentiels) {
  EXPECT_EQ(TexteResultatLogin(LoginOk), "Login accepté");
  EXPECT_EQ(TexteResultatLogin(MotDePasseIncorrect), "Mot de passe incorrect");
  EXPECT_EQ(TexteResultatLogin(LoginInconnu), "Login inconnu");
  EXPECT_EQ(TexteResultatLogin(12), "Code de réponse inconnu (12)");
  EXPECT_EQ(TexteResultatIdentification(IdentificationAdresseRefusee), "Adresse ou poste refusé");
  EXPECT_EQ(TexteModeLogin(ML_Consultation), "consultation");
  EXPECT_EQ(TexteModeLogin(ML_ModificationRestreinte), "modification restreinte");
  EXPECT_EQ(TexteModeLogin(9), "inconnu (9)");
  for (uint8_t code = 0; code <= kDernierResultatLogin; ++code) EXPECT_FALSE(TexteResultatLogin(code).empty());

  // Forms that differ at each encryption and give the clear text back; the password carries its form byte 0.
  const TypeCredentiel a = CredentielLogin("Dupont"), b = CredentielLogin("Dupont");
  EXPECT_NE(a.Valeur, b.Valeur);
  EXPECT_EQ(a.Mode, 1u);
  std::string clair;
  ASSERT_TRUE(TexteCredentielLogin(a, clair));
  EXPECT_EQ(clair, "Dupont");
  const TypeCredentiel mdp = CredentielMotDePasse("secret");
  ASSERT_FALSE(mdp.Valeur.empty());
  EXPECT_EQ(mdp.Valeur[0], 0);
  EXPECT_TRUE(CredentielMotDePasse("").EstVide());
  EXPECT_FALSE(TexteCredentielLogin({{1, 2, 3}, 1}, clair));
}

}  // namespace
}  // namespace korvo::tests
