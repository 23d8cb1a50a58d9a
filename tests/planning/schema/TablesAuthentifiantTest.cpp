// The identities of the planning base: logins unique per way and kind of individual under the login comparison
// (case and accents ignored), one identity per individual, way and kind, the lookups, the generation of a free
// login and the individual checked in the table of its kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ressource.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo::tests {
namespace {

class TablesAuthentifiant : public ::testing::Test {
 protected:
  TablesAuthentifiant() {
    TypeEleve e;
    e.Nom = "Dupont";
    e.Prenom = "Jean";
    jean = base->XiEleve->CreerArticle(e);
    e.Prenom = "Léa";
    lea = base->XiEleve->CreerArticle(e);
    TypePersonnel p;
    p.Nom = "Roux";
    roux = base->XiPersonnel->CreerArticle(p);
  }
  static TypeAuthentifiant Identite(uint32_t AIndividu, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                                    std::string_view ALogin) {
    TypeAuthentifiant a;
    a.NumeroIndividu = AIndividu;
    a.GenreConnexion = AConnexion;
    a.GenreAuthentifiant = AGenre;
    a.Login.Affecter(ALogin);
    return a;
  }
  uint32_t Creer(uint32_t AIndividu, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                 std::string_view ALogin) {
    return base->XiAuthentifiant->CreerArticle(Identite(AIndividu, AConnexion, AGenre, ALogin));
  }
  TBaseZKEssai base;
  uint32_t jean = 0, lea = 0, roux = 0;
};

TEST_F(TablesAuthentifiant, UnLoginParGenreSansEgardALaCasseNiAuxAccents) {
  Creer(jean, GConnex_Eleve, GAut_Net, "jeandupont");
  struct Cas {
    const char* Login;
    TypeGenreConnexion Connexion;
    TypeGenreAuthentifiant Genre;
    bool Accepte;
  };
  // Each accepted identity is removed again: every case is against the first one alone.
  const Cas cas[] = {
      {"jeandupont", GConnex_Eleve, GAut_Net, false}, {"JeanDupont", GConnex_Eleve, GAut_Net, false},
      {"jéandupônt", GConnex_Eleve, GAut_Net, false}, {"  JEANDUPONT\t", GConnex_Eleve, GAut_Net, false},
      {"jeandupont2", GConnex_Eleve, GAut_Net, true}, {"jean-dupont", GConnex_Eleve, GAut_Net, true},
      {"jeandupont", GConnex_Eleve, GAut_CAS, true},  {"jeandupont", GConnex_Personnel, GAut_Net, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Login);
    const uint32_t individu = c.Connexion == GConnex_Personnel ? roux : lea;
    if (c.Accepte) {
      const uint32_t n = Creer(individu, c.Connexion, c.Genre, c.Login);
      ASSERT_NE(n, 0u);
      base->XiAuthentifiant->Supprimer(n);
    } else {
      EXPECT_THROW(Creer(individu, c.Connexion, c.Genre, c.Login), EExceptionCreationImpossible);
    }
  }
  EXPECT_EQ(base->XiAuthentifiant->Nombre(), 1);

  // A change to a login taken under the comparison is refused too.
  const uint32_t autre = Creer(lea, GConnex_Eleve, GAut_Net, "lea");
  TypeAuthentifiant modifie;
  base->XiAuthentifiant->LireArticleExistant(autre, modifie);
  modifie.Login.Affecter("JEANDUPONT");
  EXPECT_THROW(base->XiAuthentifiant->ModifierArticle(autre, modifie), EExceptionModificationImpossible);
}

TEST_F(TablesAuthentifiant, UneIdentiteParIndividuVoieEtGenre) {
  Creer(jean, GConnex_Eleve, GAut_Net, "jean");
  EXPECT_THROW(Creer(jean, GConnex_Eleve, GAut_Net, "autre"), EExceptionCreationImpossible);
  // Another way of connecting is another identity.
  EXPECT_NE(Creer(jean, GConnex_Eleve, GAut_CAS, "autre"), 0u);
  EXPECT_EQ(base->XiAuthentifiant->Nombre(), 2);
}

TEST_F(TablesAuthentifiant, RecherchesParLoginEtParIndividu) {
  const uint32_t net = Creer(jean, GConnex_Eleve, GAut_Net, "jeandupont");
  const uint32_t cas = Creer(jean, GConnex_Eleve, GAut_CAS, "jdupont");
  const uint32_t leaNet = Creer(lea, GConnex_Eleve, GAut_Net, "lea");
  const uint32_t rouxNet = Creer(roux, GConnex_Personnel, GAut_Net, "roux");
  TXiAuthentifiant* t = base->XiAuthentifiant;

  EXPECT_EQ(t->ChercherParLogin(TypeLoginChiffre::De("JeanDupônt"), GAut_Net, GConnex_Eleve), net);
  EXPECT_EQ(t->ChercherParLogin(TypeLoginChiffre::De("jeandupont"), GAut_CAS, GConnex_Eleve), 0u);
  EXPECT_EQ(t->ChercherParLogin(TypeLoginChiffre::De("jdupont"), GAut_CAS, GConnex_Eleve), cas);
  EXPECT_EQ(t->ChercherParLogin(TypeLoginChiffre::De("roux"), GAut_Net, GConnex_Eleve), 0u);

  EXPECT_EQ(t->ChercherParIndividu(jean, GAut_CAS, GConnex_Eleve), cas);
  EXPECT_EQ(t->ChercherParIndividuNet(jean, GConnex_Eleve), net);
  EXPECT_EQ(t->ChercherParNumeroIndividuEtGenreConnexion(jean, GConnex_Eleve), (std::vector<uint32_t>{net, cas}));
  EXPECT_EQ(t->ChercherParNumeroIndividuEtGenreConnexion(lea, GConnex_Eleve), std::vector<uint32_t>{leaNet});
  // The kind tells apart the first student and the first staff member, who share a number.
  ASSERT_EQ(roux, jean);
  EXPECT_EQ(t->ChercherParIndividuNet(roux, GConnex_Personnel), rouxNet);
  EXPECT_EQ(t->ChercherParNumeroIndividuEtGenreConnexion(roux, GConnex_Personnel), std::vector<uint32_t>{rouxNet});
  EXPECT_EQ(t->ChercherParIndividuNet(lea, GConnex_Personnel), 0u);
  EXPECT_TRUE(t->ChercherParNumeroIndividuEtGenreConnexion(jean, GConnex_Professeur).empty());

  // The clear login, trimmed and compared as the index does, through the GAut_Net identities only.
  EXPECT_EQ(t->NumeroIndividuDeLogin(" JEANDUPONT ", GConnex_Eleve), jean);
  EXPECT_EQ(t->NumeroIndividuDeLogin("Léa", GConnex_Eleve), lea);
  EXPECT_EQ(t->NumeroIndividuDeLogin("jdupont", GConnex_Eleve), 0u);
  EXPECT_EQ(t->NumeroIndividuDeLogin("roux", GConnex_Eleve), 0u);
  EXPECT_EQ(t->NumeroIndividuDeLogin("roux", GConnex_Personnel), roux);
  EXPECT_EQ(t->NumeroIndividuDeLogin("inconnu", GConnex_Eleve), 0u);
}

TEST_F(TablesAuthentifiant, GenererLoginUniqueSuitLesLoginsPris) {
  TXiAuthentifiant* t = base->XiAuthentifiant;
  // A CAS identity, or one of another kind of individual, does not take a login.
  Creer(jean, GConnex_Eleve, GAut_CAS, "jeandupont");
  Creer(roux, GConnex_Personnel, GAut_Net, "jeandupont");
  EXPECT_EQ(t->GenererLoginUnique("jean dupont", GConnex_Eleve), "jeandupont");
  Creer(jean, GConnex_Eleve, GAut_Net, t->GenererLoginUnique("jean dupont", GConnex_Eleve));
  EXPECT_EQ(t->GenererLoginUnique("jean dupont", GConnex_Eleve), "jeandupont2");
  Creer(lea, GConnex_Eleve, GAut_Net, t->GenererLoginUnique("jean  dupont ", GConnex_Eleve));
  EXPECT_EQ(t->GenererLoginUnique("jean dupont", GConnex_Eleve), "jeandupont3");
  // Taken as the login comparison sees it: another case or accents count as the same login.
  EXPECT_EQ(t->GenererLoginUnique("Jéan Dupont", GConnex_Eleve), "JéanDupont3");
  EXPECT_EQ(t->GenererLoginUnique("jean dupont", GConnex_Personnel), "jeandupont2");
  EXPECT_EQ(t->GenererLoginUnique("jean dupont", GConnex_Professeur), "jeandupont");
}

TEST_F(TablesAuthentifiant, LIndividuEstVerifieDansLaTableDeSonGenre) {
  TypeRessource salle;
  base->XiRessource->InitialiserArticleDeGenre(salle, Salle);
  salle.Nom = "B12";
  const uint32_t b12 = base->XiRessource->CreerArticle(salle);
  // Never 0; the number must exist in the table of its kind.
  EXPECT_THROW(Creer(0, GConnex_Eleve, GAut_Net, "personne"), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(b12 + roux + lea + 40, GConnex_Personnel, GAut_Net, "personne"), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(b12 + lea + 40, GConnex_Eleve, GAut_Net, "personne"), EExceptionReferencementInvalide);
  const uint32_t a = Creer(b12, GConnex_Salle, GAut_Net, "b12");
  EXPECT_EQ(base->XiAuthentifiant->ChercherParIndividuNet(b12, GConnex_Salle), a);
  // The identity holds its individual.
  Creer(lea, GConnex_Eleve, GAut_Net, "lea");
  EXPECT_THROW(base->XiEleve->Supprimer(lea), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base->XiRessource->Supprimer(b12), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
}  // namespace korvo::tests
