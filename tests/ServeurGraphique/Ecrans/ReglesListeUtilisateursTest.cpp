// The users list's rules: the columns, the refusals of each cell by row and connected user, the light cells, the
// password's mask, the continuation, the deletion's refusals and question, the e-mail's trimming; on the user base
// fixture, the rows (login order, the guest left out, a user without login after) and the next empty cell.
#include "ServeurGraphique/Ecrans/ReglesListeUtilisateurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DroitsProfilEssai.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo::tests {
namespace {

TEST(ReglesListeUtilisateurs, Colonnes) {
  const auto& c = ColonnesUtilisateurs();
  ASSERT_EQ(c.size(), static_cast<size_t>(kNombreColonnesUtilisateurs));
  std::vector<std::string> ids;
  for (const auto& i : c) ids.push_back(i.Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"00", "01", "07", "10", "02", "03", "04", "05", "08", "09", "06"}));
  for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].Colonne, static_cast<TColonneUtilisateur>(i));
  EXPECT_EQ(LireChaine(*c[CU_Login].Titre), "Id. de connexion");
  EXPECT_EQ(c[CU_Email].Limite, 80);
  EXPECT_EQ(c[CU_Civilite].Limite, 30);
  EXPECT_EQ(c[CU_MotDePasse].Edition, EC_MotDePasse);
  EXPECT_EQ(c[CU_LDAP].Edition, EC_Aucune);
}

TEST(ReglesListeUtilisateurs, RefusParCelluleLigneEtConnecte) {
  const std::string nom = "Martin";
  const struct {
    TColonneUtilisateur colonne;
    bool superConnecte, ligneSuper;
    std::string refus;
  } cas[] = {
      {CU_Login, true, true, "Impossible de modifier l'identifiant de connexion 'Martin' !"},
      {CU_Nom, true, true, "Impossible de modifier le nom de l'utilisateur 'Martin' !"},
      {CU_Prenom, true, true, "Impossible de modifier le prénom de l'utilisateur 'Martin' !"},
      {CU_Civilite, true, true, "Impossible de modifier la civilité de l'utilisateur 'Martin' !"},
      {CU_Admin, true, true, "Le superviseur est toujours administrateur !"},
      {CU_Verrou, true, true, "Impossible de modifier le verrouillage du mot de passe pour l'utilisateur 'Martin' !"},
      {CU_MotDePasse, true, true, ""},
      {CU_MotDePasse, false, true, "Impossible de modifier le mot de passe de l'utilisateur 'Martin' !"},
      {CU_MotDePasse, false, false, "Seul le SPR peut modifier les mots de passe."},
      {CU_MotDePasse, true, false, ""},
      {CU_Admin, false, false, "Seul le SPR peut permettre à un utilisateur de devenir administrateur."},
      {CU_Admin, true, false, ""},
      {CU_Login, false, false, ""},
      {CU_Nom, false, false, ""},
      {CU_Verrou, false, false, ""},
      {CU_Email, true, true, ""},
      {CU_TelFixe, false, true, ""},
  };
  for (const auto& c : cas) {
    TContexteLigneUtilisateur ctx;
    ctx.SuperUtilisateurConnecte = c.superConnecte;
    ctx.LigneSuperUtilisateur = c.ligneSuper;
    EXPECT_EQ(RefusEditionUtilisateur(c.colonne, ctx, nom), c.refus)
        << int(c.colonne) << " " << c.superConnecte << c.ligneSuper;
  }
  // The creation row is never the super user's.
  TContexteLigneUtilisateur creation{true, true, true};
  EXPECT_EQ(RefusEditionUtilisateur(CU_Login, creation, ""), "");
  // The mark of a planning administrator stays, under its title; other cases go through.
  const TRefusTitre r = RefusRetraitMarqueAdministrateur(true, true);
  EXPECT_EQ(r.Message, "Cet utilisateur est déjà administrateur d'un planning.");
  EXPECT_EQ(r.Titre, "Modification impossible !");
  EXPECT_TRUE(RefusRetraitMarqueAdministrateur(false, true).Message.empty());
  EXPECT_TRUE(RefusRetraitMarqueAdministrateur(true, false).Message.empty());
}

TEST(ReglesListeUtilisateurs, CellulesLegeres) {
  const struct {
    bool ligneSuper, superConnecte;
    std::vector<TColonneUtilisateur> legeres;
  } cas[] = {
      {true, true, {CU_Login, CU_Nom, CU_Prenom, CU_Civilite, CU_Admin, CU_Verrou, CU_LDAP}},
      {true,
       false,
       {CU_Login, CU_Nom, CU_Prenom, CU_Civilite, CU_Admin, CU_MotDePasse, CU_Verrou, CU_Email, CU_TelFixe,
        CU_TelPortable, CU_LDAP}},
      {false, false, {CU_Admin, CU_MotDePasse, CU_LDAP}},
      {false, true, {CU_LDAP}},
  };
  for (const auto& c : cas) {
    std::vector<TColonneUtilisateur> legeres;
    for (const auto& col : ColonnesUtilisateurs())
      if (CelluleUtilisateurLegere(col.Colonne, c.ligneSuper, c.superConnecte)) legeres.push_back(col.Colonne);
    EXPECT_EQ(legeres, c.legeres) << c.ligneSuper << c.superConnecte;
  }
}

TEST(ReglesListeUtilisateurs, TextesSuiteSuppressionEmail) {
  TypeMotDePasseChiffre mdp;
  EXPECT_EQ(TexteMotDePasse(mdp), "");
  mdp.AffecterVerificateur("secret");
  EXPECT_EQ(TexteMotDePasse(mdp), "********");
  mdp.AffecterVerificateur("un mot de passe bien plus long");
  EXPECT_EQ(TexteMotDePasse(mdp), "********");
  // Continuation: only after an entry on an empty data cell that was not cancelled; down login, name, password.
  EXPECT_TRUE(ContinuerApresSaisie(false, true, false));
  EXPECT_FALSE(ContinuerApresSaisie(true, true, false));
  EXPECT_FALSE(ContinuerApresSaisie(false, false, false));
  EXPECT_FALSE(ContinuerApresSaisie(false, true, true));
  for (const auto& c : ColonnesUtilisateurs())
    EXPECT_EQ(ColonneAvecSuiteVide(c.Colonne),
              c.Colonne == CU_Login || c.Colonne == CU_Nom || c.Colonne == CU_MotDePasse)
        << c.Id;
  EXPECT_EQ(RefusSuppressionUtilisateur(true, true, false), "Il est impossible de supprimer l'utilisateur SPR.");
  EXPECT_EQ(RefusSuppressionUtilisateur(false, false, true),
            "Impossible de supprimer un utilisateur affecté à un profil d'utilisation pour au moins un planning !");
  EXPECT_EQ(RefusSuppressionUtilisateur(false, true, true), "");
  EXPECT_EQ(RefusSuppressionUtilisateur(false, false, false), "");
  EXPECT_EQ(QuestionSuppressionUtilisateur("jdupont"), "Voulez-vous vraiment supprimer l'utilisateur 'jdupont'?");
  EXPECT_EQ(EmailSaisi(" \t a@b.fr \r\n"), "a@b.fr");
  EXPECT_EQ(EmailSaisi("   "), "");
  EXPECT_EQ(EmailSaisi("x y"), "x y");
}

class ReglesListeSurBase : public DroitsProfil {
 protected:
  uint32_t Creer(const std::string& login, const std::string& nom, const std::string& prenom = "") {
    uint32_t numero = 0;
    base.Service<IServiceUtilisateur>()->Creer(
        "", nom, prenom, login.empty() ? TypeLoginChiffre() : TypeLoginChiffre::De(login), GU_Standard, numero);
    return numero;
  }
  std::vector<uint32_t> Lignes(TXiAffUtilisateur& table) {
    std::vector<uint32_t> r;
    for (int32_t l = 1; l <= static_cast<int32_t>(table.Nombre()); ++l)
      r.push_back(table.UtilisateurDeLigne(*base.Utilisateurs(), l));
    return r;
  }
};

TEST_F(ReglesListeSurBase, LignesEtSuiteVide) {
  TXiUtilisateur& u = *base.Utilisateurs();
  ASSERT_NE(u.NumeroInvite(), 0u);
  const uint32_t zoe = Creer("zoe", "Zoé");
  const uint32_t alain = Creer("alain", "Alain");
  const uint32_t sans = Creer("", "Sans login");
  TXiAffUtilisateur table;
  table.Reconstruire(u);
  const std::vector<uint32_t> lignes = Lignes(table);
  // The guest is never listed; every other user once, the login index's order first, the user without login last.
  std::vector<uint32_t> attendu;
  for (uint32_t n : u.IndexLogin->Numeros())
    if (n != u.NumeroInvite()) attendu.push_back(n);
  attendu.push_back(sans);
  EXPECT_EQ(lignes, attendu);
  EXPECT_EQ(table.Nombre(), u.Nombre() - 1);
  EXPECT_LT(table.LigneDUtilisateur(u, alain), table.LigneDUtilisateur(u, zoe));
  EXPECT_EQ(table.LigneDUtilisateur(u, u.NumeroInvite()), 0);
  EXPECT_EQ(table.UtilisateurDeLigne(u, 0), 0u);
  EXPECT_EQ(table.UtilisateurDeLigne(u, static_cast<int32_t>(table.Nombre()) + 1), 0u);
  // A rebuild after a deletion drops the row.
  base.Service<IServiceUtilisateur>()->Supprimer(zoe);
  table.Reconstruire(u);
  EXPECT_EQ(table.LigneDUtilisateur(u, zoe), 0);
  EXPECT_EQ(table.Nombre(), attendu.size() - 1);
  // The next empty cell down a column: from a named user to the next without name, past the named ones.
  const uint32_t a1 = Creer("aa1", "Un"), a2 = Creer("aa2", "", "Deux"), a3 = Creer("aa3", "Trois"),
                 a4 = Creer("aa4", "", "Quatre");
  table.Reconstruire(u);
  EXPECT_EQ(LigneSuivanteVide(table, u, CU_Nom, table.LigneDUtilisateur(u, a1)), table.LigneDUtilisateur(u, a2));
  EXPECT_EQ(LigneSuivanteVide(table, u, CU_Nom, table.LigneDUtilisateur(u, a2)), table.LigneDUtilisateur(u, a4));
  EXPECT_LT(table.LigneDUtilisateur(u, a2), table.LigneDUtilisateur(u, a3));
  // Passwords: a3 has none, so it is next; once it has one, the walk goes on to a4.
  EXPECT_EQ(LigneSuivanteVide(table, u, CU_MotDePasse, table.LigneDUtilisateur(u, a2)), table.LigneDUtilisateur(u, a3));
  TypeMotDePasseChiffre mdp;
  mdp.Affecter("secret");
  base.Service<IServiceUtilisateur>()->ModifierMotDePasse(a3, mdp);
  EXPECT_EQ(LigneSuivanteVide(table, u, CU_MotDePasse, table.LigneDUtilisateur(u, a2)), table.LigneDUtilisateur(u, a4));
  EXPECT_EQ(LigneSuivanteVide(table, u, CU_Login, table.LigneDUtilisateur(u, sans)), 0);
  EXPECT_EQ(LigneSuivanteVide(table, u, CU_Login, 0), table.LigneDUtilisateur(u, sans));
  EXPECT_EQ(LigneSuivanteVide(table, u, CU_Email, 0), 0);  // not a continued column
}

}  // namespace
}  // namespace korvo::tests
