// The web-publication tree: the default tree made in an empty table and left alone at the next load, a user's
// value kept, an unchanged default refreshed, entries outside the tree deleted leaves first, the display modes of
// 9.x bases migrated, duplicate positions repaired, the hour sets through a grid conversion, a round trip and the
// SQL description.
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/stockage/NetTableZK_PublicationSurInternet.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo::tests {
namespace {

constexpr size_t kPublication = 41;

struct Arbre {
  explicit Arbre(TypeVersion version = TypeVersion()) : gestionnaire(p.Xi.get(), std::move(version)) {}
  TXiPublicationSurInternet* Table() const { return p.Xi->XiPublicationSurInternet; }
  uint32_t Ident(uint32_t numero) const { return Table()->IdentDeNumero(numero); }
  // The entry at that path of (name, index) pairs from a root; 0 when missing.
  uint32_t Numero(std::initializer_list<std::pair<const char*, uint32_t>> chemin) const {
    uint32_t pere = 0, numero = 0;
    for (const auto& [nom, indice] : chemin) {
      numero = Table()->Chercher(pere, nom, indice);
      if (!numero) return 0;
      pere = Ident(numero);
    }
    return numero;
  }
  const TypePublicationSurInternet& Entree(std::initializer_list<std::pair<const char*, uint32_t>> chemin) const {
    static const TypePublicationSurInternet vide;
    const TypePublicationSurInternet* e = Table()->Contenu(Numero(chemin));
    return e ? *e : vide;
  }
  TPlanningEssai p;
  TGestionnaireArticlesInitiauxPublicationSurInternet gestionnaire;
};

TEST(PublicationSurInternet, ArbreParDefaut) {
  Arbre a;
  a.gestionnaire.VerifierArticlesParDefaut(false);
  ASSERT_EQ(a.Table()->Nombre(), 1740u);
  EXPECT_EQ(a.Entree({{"PageAccueil", 0}, {"Entete.CouleurFond", 0}}).Valeur, "#EAE5DD");
  EXPECT_EQ(a.Entree({{"Espace", 0}, {"PeriodeConsultationIndispos", 0}}).Valeur, std::string(52, '1'));
  EXPECT_EQ(a.Entree({{"Espace", 1}, {"EnteteNom", 0}}).Valeur, "Espace Étudiants");
  const TypePublicationSurInternet& cours = a.Entree({{"Espace", 0}, {"Onglet", 0}, {"Onglet", 24}});
  EXPECT_FALSE(cours.Publie);
  EXPECT_EQ(a.Entree({{"Espace", 0}, {"Onglet", 0}, {"Onglet", 24}, {"Libelle", 0}}).Valeur, "Cours annulés");
  EXPECT_EQ(a.Entree({{"Espace", 0}, {"Onglet", 0}, {"Onglet", 24}, {"Position", 0}}).Valeur, "2");
  EXPECT_EQ(a.Entree({{"Ressource", 0}, {"Affichage", 0}, {"Genre", 1}, {"ParametreAffichage", 0}}).Valeur, "[4]");
  EXPECT_FALSE(a.Entree({{"Ressource", 7}, {"Affichage", 2}, {"Genre", 0}}).Publie);
  EXPECT_TRUE(a.Entree({{"Ressource", 3}, {"Affichage", 2}, {"Genre", 0}}).Publie);
  // A second load makes, changes and deletes nothing.
  std::vector<TypePublicationSurInternet> avant;
  for (uint32_t n : *a.Table()) avant.push_back(*a.Table()->Contenu(n));
  TGestionnaireArticlesInitiauxPublicationSurInternet(a.p.Xi.get(), TypeVersion()).VerifierArticlesParDefaut(false);
  std::vector<TypePublicationSurInternet> apres;
  for (uint32_t n : *a.Table()) apres.push_back(*a.Table()->Contenu(n));
  EXPECT_EQ(avant, apres);
  // Creation forbidden: nothing at all.
  Arbre interdit;
  interdit.gestionnaire.VerifierArticlesParDefaut(true);
  EXPECT_EQ(interdit.Table()->Nombre(), 0u);
}

// A user's value survives with its published flag; an unchanged default is refreshed; an entry unknown to the tree
// is deleted with its children.
TEST(PublicationSurInternet, ValeursEtNettoyage) {
  Arbre a;
  a.gestionnaire.VerifierArticlesParDefaut(false);
  TXiPublicationSurInternet* t = a.Table();
  const auto changer = [&](uint32_t numero, auto&& f) {
    TypePublicationSurInternet e = *t->Contenu(numero);
    f(e);
    t->EcrireArticle(numero, e);
  };
  const uint32_t theme = a.Numero({{"Espace", 0}, {"Theme", 0}});
  changer(theme, [](auto& e) {
    e.Valeur = "2";
    e.Publie = false;
    e.Modifie = true;
  });
  const uint32_t hauteur = a.Numero({{"PageAccueil", 0}, {"EnteteHauteurFixe", 0}});
  changer(hauteur, [](auto& e) {
    e.Valeur = "99";
    e.Publie = false;
  });
  const uint32_t accueil = a.Ident(a.Numero({{"PageAccueil", 0}}));
  TypePublicationSurInternet inconnue{0, accueil, "Inconnue", TypeHttpCategorie, 0, "", "", true, true};
  const uint32_t n1 = t->CreerArticle(inconnue);
  TypePublicationSurInternet enfant{0, t->IdentDeNumero(n1), "Enfant", TypeHttpString, 0, "x", "x", true, true};
  const uint32_t n2 = t->CreerArticle(enfant);
  TypePublicationSurInternet petit{0, t->IdentDeNumero(n2), "PetitEnfant", TypeHttpString, 0, "y", "y", true, true};
  t->CreerArticle(petit);
  TGestionnaireArticlesInitiauxPublicationSurInternet(a.p.Xi.get(), TypeVersion()).VerifierArticlesParDefaut(false);
  EXPECT_EQ(t->Contenu(theme)->Valeur, "2");
  EXPECT_FALSE(t->Contenu(theme)->Publie);
  EXPECT_EQ(t->Contenu(hauteur)->Valeur, "150");
  EXPECT_TRUE(t->Contenu(hauteur)->Publie);
  EXPECT_EQ(a.Numero({{"PageAccueil", 0}, {"Inconnue", 0}}), 0u);
  EXPECT_EQ(t->Nombre(), 1740u);
}

// A 9.x base: a changed "ModeAffichage" holding 0 and 2 gives "ParametreAffichage" [2..3], kept at the next load;
// the old entry goes. Two genres at position 3 end at 3 and 4.
TEST(PublicationSurInternet, ModeAffichageEtPositions) {
  Arbre a(VersionZK({9, 5, 0, 0}));
  a.gestionnaire.VerifierArticlesParDefaut(false);
  TXiPublicationSurInternet* t = a.Table();
  const uint32_t genre = a.Numero({{"Ressource", 0}, {"Affichage", 0}, {"Genre", 1}});
  t->CreerArticle(TypePublicationSurInternet{0, a.Ident(genre), "ModeAffichage", TypeHttpEnsembleCardinal, 0, "[0,2]",
                                             "", true, true});
  const uint32_t autre = a.Numero({{"Ressource", 0}, {"Affichage", 2}, {"Genre", 3}});
  t->CreerArticle(TypePublicationSurInternet{0, a.Ident(autre), "ModeAffichage", TypeHttpEnsembleCardinal, 0, "[1]", "",
                                             true, false});
  // Genre 2 of mode 3 (position 3) and genre 16 (position 4) moved to 3: the later one in index order moves on.
  const uint32_t p16 = a.Numero({{"Ressource", 0}, {"Affichage", 3}, {"Genre", 16}, {"Position", 0}});
  TypePublicationSurInternet pos = *t->Contenu(p16);
  pos.Valeur = "3";
  pos.Modifie = false;
  t->EcrireArticle(p16, pos);
  TGestionnaireArticlesInitiauxPublicationSurInternet(a.p.Xi.get(), VersionZK({9, 5, 0, 0}))
      .VerifierArticlesParDefaut(false);
  EXPECT_EQ(a.Entree({{"Ressource", 0}, {"Affichage", 0}, {"Genre", 1}, {"ParametreAffichage", 0}}).Valeur, "[2..3]");
  EXPECT_EQ(a.Entree({{"Ressource", 0}, {"Affichage", 2}, {"Genre", 3}, {"ParametreAffichage", 0}}).Valeur, "[4]");
  EXPECT_EQ(a.Numero({{"Ressource", 0}, {"Affichage", 0}, {"Genre", 1}, {"ModeAffichage", 0}}), 0u);
  EXPECT_EQ(a.Numero({{"Ressource", 0}, {"Affichage", 2}, {"Genre", 3}, {"ModeAffichage", 0}}), 0u);
  EXPECT_EQ(t->Contenu(p16)->Valeur, "4");
  EXPECT_EQ(a.Entree({{"Ressource", 0}, {"Affichage", 3}, {"Genre", 2}, {"Position", 0}}).Valeur, "3");
  TGestionnaireArticlesInitiauxPublicationSurInternet(a.p.Xi.get(), VersionZK({11, 0, 0, 0}))
      .VerifierArticlesParDefaut(false);
  EXPECT_EQ(a.Entree({{"Ressource", 0}, {"Affichage", 0}, {"Genre", 1}, {"ParametreAffichage", 0}}).Valeur, "[2..3]");
}

// A duplicate whose position a user changed, and positions 0 or above 20, stay: the repair ends.
TEST(PublicationSurInternet, PositionsLaisseesEnPlace) {
  Arbre a;
  a.gestionnaire.VerifierArticlesParDefaut(false);
  TXiPublicationSurInternet* t = a.Table();
  const auto fixer = [&](uint32_t contenu, const char* valeur, bool modifie) {
    const uint32_t n = a.Numero({{"Ressource", 1}, {"Affichage", 0}, {"Genre", contenu}, {"Position", 0}});
    TypePublicationSurInternet e = *t->Contenu(n);
    e.Valeur = valeur;
    e.Modifie = modifie;
    t->EcrireArticle(n, e);
    return n;
  };
  const uint32_t doublon = fixer(3, "2", true);  // genre 0 holds 2 already
  const uint32_t zero = fixer(4, "0", true);
  const uint32_t grand = fixer(5, "25", true);
  a.gestionnaire.RenumeroterPositions(a.Ident(a.Numero({{"Ressource", 1}, {"Affichage", 0}})), "Genre");
  EXPECT_EQ(t->Contenu(doublon)->Valeur, "2");
  EXPECT_EQ(t->Contenu(zero)->Valeur, "0");
  EXPECT_EQ(t->Contenu(grand)->Valeur, "25");
}

// With J = 20, H = 2 and P = 4, [1,21] becomes [2]; a grid of 0 places leaves the value.
TEST(PublicationSurInternet, HorairesSelonGrille) {
  EXPECT_EQ(ConvertirHorairesPublication("[1,21]", 20, 2, 4), "[2]");
  EXPECT_EQ(ConvertirHorairesPublication("[0..3]", 20, 2, 2), "[0..3]");
  EXPECT_EQ(ConvertirHorairesPublication("[1,21]", 0, 2, 4), "[1,21]");
  EXPECT_EQ(ConvertirHorairesPublication("[1,21]", 20, 0, 4), "[1,21]");
}

// The tree written, read and written again; the SQL description, with the tab passwords left out of the rows.
TEST(PublicationSurInternet, AllerRetourEtSQL) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Publication.zek").string();
  std::vector<uint8_t> premier;
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    ASSERT_EQ(p.Xi->XiPublicationSurInternet->Nombre(), 1740u);
    const TDictionnaireStructures tables;
    VerifierDescriptionsSQL(p.Net, tables,
                            {{kPublication,
                              {"ZEK_PUBLICATIONSURINTERNET",
                               "IDENT!,IDENTPERE,NOM!,INDICE!,VALEUR,VALEURPARDEFAUT,TYPEVARIABLE,PUBLIE,MODIFIE",
                               "PK_ZEK_PUBLICATIONSURINTERNET",
                               {"IX_ZEK_PUBLICATIONSURINTERNET:NOM,IDENTPERE,INDICE:1"},
                               {}},
                              {{"NOM", "'Divers'"}, {"TYPEVARIABLE", "'TypeHttpCategorie'"}}}});
    // A tab password in a row: empty.
    TXiPublicationSurInternet* t = p.Xi->XiPublicationSurInternet;
    uint32_t motDePasse = 0;
    for (uint32_t n : *t)
      if (t->Contenu(n)->Nom == "MotDePasse") motDePasse = n;
    ASSERT_NE(motDePasse, 0u);
    TypePublicationSurInternet e = *t->Contenu(motDePasse);
    e.Valeur = "secret";
    e.Modifie = true;
    t->EcrireArticle(motDePasse, e);
    auto* netXi = dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(kPublication));
    TStructureTable s;
    ASSERT_TRUE(netXi->DecrireStructureSQL(tables, s));
    TRef<IResultat> erreurs;
    const auto ligne = LigneSQL(*netXi, s, motDePasse, erreurs);
    EXPECT_EQ(ligne.at("VALEUR"), "''");
    EXPECT_EQ(ligne.at("TYPEVARIABLE"), "'TypeHttpString'");
    EXPECT_EQ(NomTypeVariablePublication(TypeHttpEnsembleCardinal), "TypeHttpEnsembleCardinal");
    EXPECT_EQ(NomTypeVariablePublication(TypeHttpIP), "");
    const TRef<IResultat> ecrit = p.Net.Creer(chemin);
    ASSERT_TRUE(SansErreur(ecrit)) << TexteResultat(ecrit);
    premier = OctetsFichier(chemin);
  }
  TPlanningEssai relue;
  const TRef<IResultat> erreurs = relue.Net.LireFichier(chemin, GOF_LectureEcriture);
  ASSERT_TRUE(SansErreur(erreurs)) << TexteResultat(erreurs);
  EXPECT_EQ(relue.Xi->XiPublicationSurInternet->Nombre(), 1740u);
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

}  // namespace
}  // namespace korvo::tests
