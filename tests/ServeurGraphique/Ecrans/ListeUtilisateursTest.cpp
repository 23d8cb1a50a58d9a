// The users list offscreen on the user base fixture with its local services: the super user's row refusals, the
// password for the super user only, a new user typed on the creation row (login, name, first name), the mark of a
// planning administrator kept, the guest never listed, the continuation down a column to the next empty cell,
// deletion's refusal and question; a screenshot.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "DroitsProfilEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Ecrans/EcrListeUtilisateurs.h"
#include "UtilisateurConnecteEssai.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo::tests {
namespace {

using TConnecteListe = TUtilisateurConnecteEssai;

// The running entry driver (one at a time), stopped at the end of each test so that it types into no later suite.
QPointer<QTimer>& PiloteCourant() {
  static QPointer<QTimer> courante;
  return courante;
}

// Texts typed in turn into the entries the grid opens, each validated once it has the focus; an entry opened after
// the last text is cancelled. The driver stops after a while without entry.
void Taper(std::vector<std::string> textes) {
  struct Etat {
    std::vector<std::string> textes;
    size_t suivant = 0;
    QPointer<QLineEdit> derniere;
    int attente = 0;
  };
  // One driver at a time: a new series replaces the one before.
  QPointer<QTimer>& courante = PiloteCourant();
  delete courante.data();
  auto etat = std::make_shared<Etat>();
  etat->textes = std::move(textes);
  auto* minuterie = new QTimer;
  courante = minuterie;
  minuterie->setInterval(1);
  QObject::connect(minuterie, &QTimer::timeout, [etat, minuterie] {
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!e || e == etat->derniere) {
      if (++etat->attente > 500) minuterie->deleteLater();
      return;
    }
    etat->attente = 0;
    etat->derniere = e;
    if (etat->suivant < etat->textes.size()) {
      e->insert(QString::fromStdString(etat->textes[etat->suivant++]));
      QTest::keyClick(e, Qt::Key_Return);
    } else {
      QTest::keyClick(e, Qt::Key_Escape);
    }
  });
  minuterie->start();
}

class ListeUtilisateurs : public DroitsProfil {
 protected:
  // The suite's QApplication, whatever ran before.
  static void SetUpTestSuite() { essai::ApplicationQtEssai(); }
  ListeUtilisateurs() {
    fiche.resize(1000, 400);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    QApplication::processEvents();
  }
  ~ListeUtilisateurs() override { delete PiloteCourant().data(); }
  void Connecter(uint32_t numero) {
    connecte->Numero = numero;
    fiche.SetUtilisateurConnecte(connecte.get());
  }
  uint32_t Nouveau(const std::string& login, const std::string& nom, const std::string& prenom) {
    uint32_t n = 0;
    base.Service<IServiceUtilisateur>()->Creer("", nom, prenom, TypeLoginChiffre::De(login), GU_Standard, n);
    return n;
  }
  // The cell's edit through the grid (a double click on it).
  void Editer(TColonneUtilisateur colonne, uint32_t utilisateur) {
    const int32_t ligne = fiche.LigneGrille(utilisateur);
    ASSERT_GE(ligne, 2);
    fiche.Liste()->Grille()->LancerModification({static_cast<int32_t>(colonne), ligne});
    QApplication::processEvents();
  }
  const TypeUtilisateur& U(uint32_t n) { return *base.Utilisateurs()->Contenu(n); }
  std::vector<std::string>& Messages() { return pile.Messages->Messages; }

  TPileMessagesEssai pile;
  TRef<TConnecteListe> connecte = CreerRef<TConnecteListe>();
  TFicheListeUtilisateurs fiche;
};

TEST_F(ListeUtilisateurs, LigneDuSuperUtilisateurEtMotsDePasse) {
  TXiUtilisateur& u = *base.Utilisateurs();
  const uint32_t spr = u.NumeroSuperviseur();
  Connecter(spr);
  ASSERT_TRUE(fiche.SuperUtilisateurConnecte());
  // The guest is never listed.
  EXPECT_EQ(fiche.LigneGrille(u.NumeroInvite()), -1);
  EXPECT_EQ(fiche.Table().Nombre(), u.Nombre() - 1);
  const std::string nom = U(spr).Nom;
  const struct {
    TColonneUtilisateur colonne;
    std::string message;
  } cas[] = {
      {CU_Login, "Impossible de modifier l'identifiant de connexion '" + nom + "' !"},
      {CU_Nom, "Impossible de modifier le nom de l'utilisateur '" + nom + "' !"},
      {CU_Prenom, "Impossible de modifier le prénom de l'utilisateur '" + nom + "' !"},
      {CU_Civilite, "Impossible de modifier la civilité de l'utilisateur '" + nom + "' !"},
      {CU_Admin, "Le superviseur est toujours administrateur !"},
      {CU_Verrou, "Impossible de modifier le verrouillage du mot de passe pour l'utilisateur '" + nom + "' !"},
  };
  const TypeUtilisateur avant = U(spr);
  for (const auto& c : cas) {
    const size_t n = Messages().size();
    Editer(c.colonne, spr);
    ASSERT_EQ(Messages().size(), n + 1) << c.message;
    EXPECT_EQ(Messages().back(), c.message);
  }
  EXPECT_EQ(U(spr), avant);
  EXPECT_FALSE(fiche.SupprimerLigne(fiche.LigneGrille(spr)));
  EXPECT_EQ(Messages().back(), "Il est impossible de supprimer l'utilisateur SPR.");
  // The super user sets a password (its own and another's): stored as a verifier, shown as the mask.
  const uint32_t martin = Nouveau("martin", "Martin", "Paul");
  fiche.Actualiser();
  Taper({"s3cret"});
  Editer(CU_MotDePasse, martin);
  EXPECT_TRUE(U(martin).MotDePasse.Verifier("s3cret"));
  EXPECT_EQ(TexteCelluleUtilisateur(CU_MotDePasse, U(martin)), "********");
  Taper({"autre"});
  Editer(CU_MotDePasse, spr);
  EXPECT_TRUE(U(spr).MotDePasse.Verifier("autre"));
  // Another administrator may not.
  const uint32_t admin = Nouveau("adm", "Admin", "Autre");
  Connecter(admin);
  ASSERT_FALSE(fiche.SuperUtilisateurConnecte());
  const size_t n = Messages().size();
  Editer(CU_MotDePasse, martin);
  Editer(CU_MotDePasse, spr);
  ASSERT_EQ(Messages().size(), n + 2);
  EXPECT_EQ(Messages()[n], "Seul le SPR peut modifier les mots de passe.");
  EXPECT_EQ(Messages()[n + 1], "Impossible de modifier le mot de passe de l'utilisateur '" + nom + "' !");
  EXPECT_TRUE(U(martin).MotDePasse.Verifier("s3cret"));
  Editer(CU_Admin, martin);
  EXPECT_EQ(Messages().back(), "Seul le SPR peut permettre à un utilisateur de devenir administrateur.");
}

TEST_F(ListeUtilisateurs, CreationMarqueEtSuppression) {
  TXiUtilisateur& u = *base.Utilisateurs();
  const uint32_t spr = u.NumeroSuperviseur();
  Connecter(spr);
  const uint32_t martin = Nouveau("martin", "Martin", "Paul");
  fiche.Actualiser();
  TVeskStringList* g = fiche.Liste()->Grille();
  // A taken login is refused at once; nothing is created.
  const uint32_t avant = u.Nombre();
  Taper({"MARTIN"});
  g->LancerCreation({0, 1});
  EXPECT_EQ(Messages().back(), "Identifiant déjà existant");
  EXPECT_EQ(u.Nombre(), avant);
  // Login, name, then first name creates: empty civility, no administrator mark.
  Taper({"jdupont", "Dupont", "Jean"});
  g->LancerCreation({0, 1});
  const uint32_t cree = u.NumeroDeLogin(TypeLoginChiffre::De("jdupont"));
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(U(cree).Nom, "Dupont");
  EXPECT_EQ(U(cree).Prenom, "Jean");
  EXPECT_EQ(U(cree).Civilite, "");
  EXPECT_FALSE(U(cree).AdminPotentiel);
  EXPECT_GE(fiche.LigneGrille(cree), 2);
  EXPECT_TRUE(fiche.EnAttente().Nom.empty());
  // The mark: toggled for a user, kept for a planning administrator.
  Editer(CU_Admin, martin);
  EXPECT_TRUE(U(martin).AdminPotentiel);
  const uint32_t chef = Utilisateur(base.Groupes()->NumeroGroupeAdministration());
  base.Service<IServiceUtilisateur>()->ModifierAdminPotentiel(chef, true);
  fiche.Actualiser();
  ASSERT_TRUE(base.Affectations()->EstAdministrateurDUnPlanning(chef));
  Editer(CU_Admin, chef);
  EXPECT_TRUE(U(chef).AdminPotentiel);
  EXPECT_EQ(Messages().back(), "Cet utilisateur est déjà administrateur d'un planning.");
  EXPECT_EQ(pile.Messages->Titres.back(), "Modification impossible !");
  // The lock toggles.
  Editer(CU_Verrou, martin);
  EXPECT_FALSE(U(martin).MDPModifiable);
  // Deletion: an assigned user for another administrator is refused; the question, "no" keeps, "yes" deletes.
  Connecter(martin);
  EXPECT_FALSE(fiche.SupprimerLigne(fiche.LigneGrille(chef)));
  EXPECT_EQ(Messages().back(),
            "Impossible de supprimer un utilisateur affecté à un profil d'utilisation pour au moins un planning !");
  pile.Messages->Reponses = {mrNo};
  EXPECT_FALSE(fiche.SupprimerLigne(fiche.LigneGrille(cree)));
  EXPECT_EQ(Messages().back(), "Voulez-vous vraiment supprimer l'utilisateur 'jdupont'?");
  EXPECT_NE(u.Contenu(cree), nullptr);
  EXPECT_TRUE(fiche.SupprimerLigne(fiche.LigneGrille(cree)));
  EXPECT_EQ(u.Contenu(cree), nullptr);
  EXPECT_EQ(fiche.LigneGrille(cree), -1);
  essai::EnregistrerCapture(fiche, "liste_utilisateurs");
}

TEST_F(ListeUtilisateurs, SuiteVersLaProchaineCelluleVide) {
  Connecter(base.Utilisateurs()->NumeroSuperviseur());
  const uint32_t b1 = Nouveau("bb1", "", "Un"), b2 = Nouveau("bb2", "Deux", ""), b3 = Nouveau("bb3", "", "Trois");
  fiche.Actualiser();
  // The name of b1 was empty: the entry goes on to b3's (b2 has one), then stops (no empty name after).
  Taper({"Nom un", "Nom trois", "jamais"});
  Editer(CU_Nom, b1);
  EXPECT_EQ(U(b1).Nom, "Nom un");
  EXPECT_EQ(U(b2).Nom, "Deux");
  EXPECT_EQ(U(b3).Nom, "Nom trois");
  // A filled cell does not go on.
  Taper({"Autre", "jamais"});
  Editer(CU_Nom, b2);
  EXPECT_EQ(U(b2).Nom, "Autre");
  EXPECT_EQ(U(b3).Nom, "Nom trois");
  // Passwords: from b1 to b2 to b3, each empty.
  Taper({"p1", "p2", "p3"});
  Editer(CU_MotDePasse, b1);
  EXPECT_TRUE(U(b1).MotDePasse.Verifier("p1"));
  EXPECT_TRUE(U(b2).MotDePasse.Verifier("p2"));
  EXPECT_TRUE(U(b3).MotDePasse.Verifier("p3"));
}

}  // namespace
}  // namespace korvo::tests
