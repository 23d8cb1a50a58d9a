// The planning-server list offscreen on the user base fixture with its local services: "Sans nom" then
// "Sans nom (1)", the creator made administrator, a rename ignoring case sends nothing, a selection of one open and
// one closed planning asks the "Certains plannings" question and deletes only the closed one, a publication of a
// planning not administered refused, the menu refused to a plain user; a screenshot.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <set>
#include <string>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "DroitsProfilEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Ecrans/EcrListeServeursPlanning.h"
#include "ServeurGraphique/Ecrans/FrameParametresServeurDonnees.h"
#include "UtilisateurConnecteEssai.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo::tests {
namespace {

class ListeServeursPlanning : public DroitsProfil {
 protected:
  static void SetUpTestSuite() { essai::ApplicationQtEssai(); }
  ListeServeursPlanning() {
    base.Serveurs()->SetMonoServeur(false);
    frame.resize(900, 500);
    frame.show();
    QApplication::processEvents();
  }
  void Connecter(uint32_t numero) {
    connecte->Numero = numero;
    frame.SetUtilisateurConnecte(connecte.get());
  }
  uint32_t Planning(const std::string& nom) {
    uint32_t n = 0;
    base.Service<IServiceServeurDonnees>()->Creer(nom, n);
    return n;
  }
  int32_t LigneDe(uint32_t planning) { return frame.Table().LigneDArticle(frame.Table().ArticleDe(planning, 0)); }
  std::vector<std::string>& Messages() { return pile.Messages->Messages; }

  TPileMessagesEssai pile;
  TRef<TUtilisateurConnecteEssai> connecte = CreerRef<TUtilisateurConnecteEssai>();
  TFrameListeServeursPlanning frame;
};

TEST_F(ListeServeursPlanning, AjoutRenommageEtMenu) {
  TXiServeurDonnees& serveurs = *base.Serveurs();
  // A potential administrator (not the super user) adds two plannings and administers them.
  const uint32_t chef = Utilisateur(0);
  base.Service<IServiceUtilisateur>()->ModifierAdminPotentiel(chef, true);
  Connecter(chef);
  ASSERT_TRUE(frame.ConstruireMenu(true));
  EXPECT_EQ(frame.Menu()->actions().size(), 3);
  EXPECT_FALSE(frame.Menu()->actions()[1]->isEnabled());  // no line selected
  ASSERT_TRUE(frame.AjouterPlanning());
  const uint32_t premier = serveurs.NumeroDeNomSysteme("Sans nom");
  ASSERT_NE(premier, 0u);
  ASSERT_TRUE(frame.AjouterPlanning());
  const uint32_t second = serveurs.NumeroDeNomSysteme("Sans nom (1)");
  ASSERT_NE(second, 0u);
  EXPECT_EQ(frame.SelectionPlannings().NumerosExternes(), (std::set<uint32_t>{second}));
  EXPECT_TRUE(base.Affectations()->EstAdministrateur(chef, second));
  // One line selected: the settings frame shows it; the publication items are enabled.
  EXPECT_TRUE(frame.FrameParametres()->isVisible());
  EXPECT_EQ(frame.FrameParametres()->ServeurDonnees(), second);
  ASSERT_TRUE(frame.ConstruireMenu(false));
  EXPECT_TRUE(frame.Menu()->actions()[1]->isEnabled());
  EXPECT_EQ(frame.Menu()->actions().size(), 4);
  // Renamed "Alpha", then "ALPHA" sends nothing.
  const uint32_t ligne = frame.Table().ArticleDe(premier, 0);
  EXPECT_TRUE(frame.Renommer(ligne, "Alpha"));
  EXPECT_EQ(serveurs.Contenu(premier)->NomSysteme, "Alpha");
  EXPECT_FALSE(frame.Renommer(frame.Table().ArticleDe(premier, 0), "ALPHA"));
  EXPECT_EQ(serveurs.Contenu(premier)->NomSysteme, "Alpha");
  // A taken name is refused with its message.
  EXPECT_FALSE(frame.Renommer(frame.Table().ArticleDe(premier, 0), "Sans nom (1)"));
  EXPECT_EQ(Messages().back(), "Cette donnée existe déjà !");
  // A plain user may not open the menu.
  const uint32_t simple = Utilisateur(0);
  Connecter(simple);
  EXPECT_FALSE(frame.ConstruireMenu(true));
  EXPECT_EQ(Messages().back(), "L'utilisateur " +
                                   base.Utilisateurs()->Contenu(simple)->LoginUtilisateur.ValeurEnClair() +
                                   " ne peut pas administrer de planning !");
  essai::EnregistrerCapture(frame, "liste_plannings");
}

TEST_F(ListeServeursPlanning, SuppressionEtPublicationRefusee) {
  Connecter(base.Utilisateurs()->NumeroSuperviseur());
  const uint32_t ouvert = Planning("Ouvert"), ferme = Planning("Fermé");
  // Launched, as the controller's copy says once its program reports it.
  TypeServeurDonnees lance = *base.Serveurs()->Contenu(ouvert);
  lance.Etat = ES_Lance;
  ASSERT_TRUE(base.Serveurs()->Modifier(ouvert, lance));
  frame.Actualiser();
  ASSERT_EQ(base.Serveurs()->Contenu(ouvert)->Etat, ES_Lance);
  const uint32_t admin = base.Groupes()->NumeroGroupeAdministration();
  uint32_t a = 0;
  const uint32_t spr = base.Utilisateurs()->NumeroSuperviseur();
  for (uint32_t p : {ouvert, ferme}) base.Service<IServiceAffectationUtilisateur>()->Creer(p, spr, admin, a);
  frame.Actualiser();
  frame.SelectionnerLignes({LigneDe(ouvert), LigneDe(ferme)});
  EXPECT_EQ(frame.SelectionPlannings().Nombre(), 2);
  EXPECT_FALSE(frame.FrameParametres()->isVisible());
  EXPECT_EQ(frame.LibelleSelectionVide()->text().toStdString(), "Sélectionnez un élément pour le modifier");
  EXPECT_TRUE(frame.SupprimerSelection());
  EXPECT_EQ(Messages().back(),
            "Certains plannings ne peuvent pas être supprimés. Confirmez vous la suppression des autres plannings "
            "sélectionnés ?");
  EXPECT_NE(base.Serveurs()->Contenu(ouvert), nullptr);
  EXPECT_EQ(base.Serveurs()->Contenu(ferme), nullptr);
  // A user who does not administer the planning may not add a publication to it.
  const uint32_t chef = Utilisateur(0);
  base.Service<IServiceUtilisateur>()->ModifierAdminPotentiel(chef, true);
  Connecter(chef);
  frame.SelectionnerLignes({LigneDe(ouvert)});
  const size_t avant = base.Xi->ServeursSecondaires()->Nombre();
  EXPECT_FALSE(frame.AjouterPublication(GSS_ServeurHttp));
  EXPECT_EQ(Messages().back(), "Vous n'êtes pas administrateur de ce planning.");
  EXPECT_EQ(pile.Messages->Titres.back(), "Création impossible !");
  EXPECT_EQ(base.Xi->ServeursSecondaires()->Nombre(), avant);
}

}  // namespace
}  // namespace korvo::tests
