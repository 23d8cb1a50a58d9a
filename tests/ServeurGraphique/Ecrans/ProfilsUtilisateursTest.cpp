// The user-profiles form on the user base fixture with its local services: a click changes the stored right through
// the wrapper and the dependent boxes clear on screen; the administrators' profile and a used profile refuse edits
// with their message; the profile list's creation row, in-place name entry, kind toggle and deletion with its two
// questions; the disconnection minutes' bounds; screenshots of a profile of each list on three categories.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <string>

#include "ActionsEnBoucle.h"
#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "DroitsProfilEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvGroupBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Ecrans/EcrProfilsUtilisateurs.h"
#include "UtilisateurConnecteEssai.h"

namespace korvo::tests {
namespace {

using TConnecteProfils = TUtilisateurConnecteEssai;

class FicheProfils : public DroitsProfil {
 protected:
  // The suite's QApplication, whatever ran before.
  static void SetUpTestSuite() { essai::ApplicationQtEssai(); }
  FicheProfils() {
    fiche.resize(980, 560);
    fiche.show();
    QApplication::processEvents();
  }
  // The form for that user on that profile and category.
  void Montrer(uint32_t utilisateur, uint32_t groupe, TCategorieProfil categorie) {
    connecte->Numero = utilisateur;
    fiche.SetUtilisateurConnecte(connecte.get());
    fiche.SelectionnerProfil(groupe);
    fiche.SelectionnerCategorie(categorie);
    QApplication::processEvents();
  }
  // The box showing that position in the shown category.
  TKvSkinCheckBox* Boite(int32_t position) {
    for (const TCaseDroitProfil* c : CasesVisibles(fiche.CategorieSelectionnee(), Genre()))
      if (c->Position == position) return fiche.Case(c->Nom);
    return nullptr;
  }
  TypeGenreAutorisation Genre() { return base.Groupes()->Contenu(fiche.ProfilSelectionne())->Autorisations; }
  static void Cliquer(TKvSkinCheckBox* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());
    // Laid out at its own size inside the rights box, and clicked there with the mouse.
    ASSERT_GE(b->height(), 16);
    ASSERT_TRUE(b->parentWidget()->rect().contains(b->geometry()));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    QApplication::processEvents();
  }

  TPileMessagesEssai pile;
  TRef<TConnecteProfils> connecte = CreerRef<TConnecteProfils>();
  TFicheProfilsUtilisateurs fiche;
};

TEST_F(FicheProfils, UnClicEnregistreLeDroitEtMontreLesDependances) {
  const uint32_t g = Groupe(GA_Modif, DroitsEnTableauOctets(TousLesDroits()));
  Montrer(Utilisateur(0), g, CP_Generalites);
  EXPECT_EQ(fiche.Titre()->text().toStdString(), TitreDroitsProfil(base.Groupes()->Contenu(g)));
  ASSERT_TRUE(Boite(0)->Checked() && Boite(33)->Checked() && Boite(34)->Checked());
  EXPECT_TRUE(Boite(33)->isEnabled());
  // Clearing 0 clears 33 and 34: stored, and on screen unchecked and disabled.
  Cliquer(Boite(0));
  TypeDroitsProfil stockes = LireDroitsGroupe(g);
  EXPECT_FALSE(ChampDroitProfil(stockes, 0));
  EXPECT_FALSE(ChampDroitProfil(stockes, 33));
  EXPECT_FALSE(ChampDroitProfil(stockes, 34));
  EXPECT_TRUE(ChampDroitProfil(stockes, 35));
  for (int32_t p : {0, 33, 34}) EXPECT_FALSE(Boite(p)->Checked()) << p;
  EXPECT_FALSE(Boite(33)->isEnabled());
  EXPECT_FALSE(Boite(34)->isEnabled());
  // Checked again: 0 back, 33 and 34 enabled but still cleared.
  Cliquer(Boite(0));
  stockes = LireDroitsGroupe(g);
  EXPECT_TRUE(ChampDroitProfil(stockes, 0));
  EXPECT_FALSE(ChampDroitProfil(stockes, 33));
  EXPECT_TRUE(Boite(33)->isEnabled());
  // A consultation profile on another category: clearing 5 clears 6 and 9.
  const uint32_t c = Groupe(GA_Consult, DroitsEnTableauOctets(TousLesDroits()));
  Montrer(Utilisateur(0), c, CP_Enseignants);
  EXPECT_EQ(fiche.Boite()->Caption().toStdString(),
            CategoriesDuGenre(GA_Consult)[static_cast<size_t>(LigneCategorie(CP_Enseignants, GA_Consult))].TitreBoite);
  ASSERT_TRUE(Boite(6)->Checked() && Boite(9)->Checked());
  Cliquer(Boite(5));
  stockes = LireDroitsGroupe(c);
  for (int32_t p : {5, 6, 9}) EXPECT_FALSE(ChampDroitProfil(stockes, p)) << p;
  EXPECT_TRUE(ChampDroitProfil(stockes, 62));
  for (int32_t p : {5, 6, 9}) EXPECT_FALSE(Boite(p)->Checked()) << p;
  EXPECT_FALSE(Boite(6)->isEnabled());
  EXPECT_FALSE(Boite(9)->isEnabled());
  // The broadcast's refresh rereads the same state and keeps the category.
  fiche.Actualiser();
  EXPECT_EQ(fiche.CategorieSelectionnee(), CP_Enseignants);
  ASSERT_EQ(fiche.ListeCategories()->GetNombreLignesSelectionnees(), 1);
  EXPECT_EQ(fiche.ListeCategories()->GetLigneSelectionnee(1),
            static_cast<uint32_t>(LigneCategorie(CP_Enseignants, GA_Consult) + 1));
  // A click on another row of the category list shows that category's box; back to the teachers by the mouse too.
  for (const TCategorieProfil choisie : {CP_Generalites, CP_Enseignants}) {
    QRect cellule;
    fiche.ListeCategories()->Grille()->RectangleCellule(
        0, LigneCategorie(choisie, GA_Consult) + fiche.ListeCategories()->FixedRows(), cellule);
    QTest::mouseClick(fiche.ListeCategories()->Grille()->viewport(), Qt::LeftButton, {}, cellule.center());
    QApplication::processEvents();
    EXPECT_EQ(fiche.CategorieSelectionnee(), choisie);
    EXPECT_EQ(fiche.Boite()->Caption().toStdString(),
              CategoriesDuGenre(GA_Consult)[static_cast<size_t>(LigneCategorie(choisie, GA_Consult))].TitreBoite);
  }
  EXPECT_FALSE(Boite(5)->Checked());
  EXPECT_FALSE(Boite(6)->Checked());
  // The first profile's rights were left alone.
  TypeDroitsProfil premier = LireDroitsGroupe(g);
  EXPECT_TRUE(ChampDroitProfil(premier, 35));
  EXPECT_TRUE(pile.Messages->Messages.empty());
}

TEST_F(FicheProfils, UnProfilDesactiveRefuseSesModifications) {
  const uint32_t admin = base.Groupes()->NumeroGroupeAdministration();
  const uint32_t superviseur = base.Utilisateurs()->NumeroSuperviseur();
  const std::string refusAdmin = RefusModificationProfil(true, true, true);
  const std::string refusAffectes = RefusModificationProfil(false, false, false);
  ASSERT_FALSE(refusAdmin.empty());
  ASSERT_FALSE(refusAffectes.empty());
  // The administrators' profile, even for the super user: every box disabled, a press and a rename refused.
  Montrer(superviseur, admin, CP_Generalites);
  const std::vector<uint8_t> avant = OctetsGroupe(admin);
  for (const TCaseDroitProfil* c : CasesVisibles(CP_Generalites, GA_Admin))
    EXPECT_FALSE(fiche.Case(c->Nom)->isEnabled()) << c->Nom;
  EXPECT_FALSE(fiche.CaseDeconnexion()->isEnabled());
  QTest::mousePress(fiche.Boite(), Qt::LeftButton, {}, QPoint(4, 4));
  QApplication::processEvents();
  ASSERT_EQ(pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(pile.Messages->Messages[0], refusAdmin);
  fiche.RenommerProfil("Autre");
  ASSERT_EQ(pile.Messages->Messages.size(), 2u);
  EXPECT_EQ(pile.Messages->Messages[1], refusAdmin);
  EXPECT_EQ(OctetsGroupe(admin), avant);
  EXPECT_NE(base.Groupes()->Contenu(admin)->Nom, "Autre");
  // A used profile for an administrator other than the super user: disabled, refused.
  const uint32_t g = Groupe(GA_Modif, DroitsEnTableauOctets(TousLesDroits()));
  Utilisateur(g);
  Montrer(Utilisateur(admin), g, CP_Generalites);
  EXPECT_FALSE(Boite(0)->isEnabled());
  fiche.BasculerGenreProfil();
  ASSERT_EQ(pile.Messages->Messages.size(), 3u);
  EXPECT_EQ(pile.Messages->Messages[2], refusAffectes);
  EXPECT_EQ(base.Groupes()->Contenu(g)->Autorisations, GA_Modif);
  // The same for the super user: enabled, the toggle goes through (MODIF to CONSULT, eight categories).
  Montrer(superviseur, g, CP_Generalites);
  EXPECT_TRUE(Boite(0)->isEnabled());
  fiche.BasculerGenreProfil();
  fiche.Actualiser();
  // It asks first (answered yes).
  ASSERT_EQ(pile.Messages->Messages.size(), 4u);
  EXPECT_EQ(pile.Messages->Messages[3], "Confirmez-vous cette modification ?");
  EXPECT_EQ(base.Groupes()->Contenu(g)->Autorisations, GA_Consult);
  ASSERT_EQ(fiche.Categories().size(), 8u);
  EXPECT_EQ(fiche.ListeCategories()->RowCount(), 8 + fiche.ListeCategories()->FixedRows());
  ASSERT_EQ(fiche.ListeCategories()->GetNombreLignesSelectionnees(), 1);
  EXPECT_EQ(std::string(fiche.Categories()[fiche.ListeCategories()->GetLigneSelectionnee(1) - 1].Libelle),
            "Généralités");
  // A taken name.
  fiche.RenommerProfil(base.Groupes()->Contenu(admin)->Nom);
  ASSERT_EQ(pile.Messages->Messages.size(), 5u);
  EXPECT_EQ(pile.Messages->Messages[4], "Groupe déjà existant");
}

// The grid row of a profile (the creation row is row 1).
int32_t LigneDe(TFicheProfilsUtilisateurs& fiche, uint32_t groupe) {
  const auto& p = fiche.Profils();
  const auto it = std::find(p.begin(), p.end(), groupe);
  return it == p.end() ? -1 : static_cast<int32_t>(it - p.begin()) + fiche.ListeProfils()->FixedRows();
}

// Types ATexte over the entry's selection and validates it (Escape with nothing to type).
void Saisir(const char* ATexte) {
  static std::string texte;
  texte = ATexte;
  if (texte.empty()) {
    essai::Pendant({[](QWidget& c) { QTest::keyClick(&c, Qt::Key_Escape); }});
    return;
  }
  essai::Pendant({[](QWidget& c) { static_cast<QLineEdit&>(c).insert(QString::fromStdString(texte)); },
                  [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); }});
}

TEST_F(FicheProfils, ListeCreationSaisieGenreEtSuppression) {
  const uint32_t superviseur = base.Utilisateurs()->NumeroSuperviseur();
  const uint32_t admin = base.Groupes()->NumeroGroupeAdministration();
  Montrer(superviseur, admin, CP_Generalites);
  QApplication::setActiveWindow(&fiche);
  TVeskStringList* g = fiche.ListeProfils()->Grille();
  const size_t avant = base.Groupes()->Nombre();
  EXPECT_EQ(fiche.ListeProfils()->RowCount(), static_cast<int32_t>(avant) + 2);
  // The creation row: a new profile with the new profile's values.
  Saisir("Surveillants");
  g->LancerCreation({0, 1});
  ASSERT_EQ(base.Groupes()->Nombre(), avant + 1);
  const uint32_t cree = base.Groupes()->NumeroDeNom("Surveillants");
  ASSERT_NE(cree, 0u);
  const TValeursNouveauProfil valeurs = ValeursNouveauProfil();
  EXPECT_EQ(base.Groupes()->Contenu(cree)->Autorisations, GA_Modif);
  EXPECT_EQ(base.Groupes()->Contenu(cree)->ConnexionAutorisee, valeurs.ConnexionAutorisee);
  EXPECT_EQ(base.Groupes()->Contenu(cree)->Droits, valeurs.Droits);
  EXPECT_NE(LigneDe(fiche, cree), -1);
  // A taken name: the message, nothing created; Escape creates nothing.
  Saisir("Surveillants");
  g->LancerCreation({0, 1});
  ASSERT_EQ(pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(pile.Messages->Messages[0], "Groupe déjà existant");
  Saisir("");
  g->LancerCreation({0, 1});
  EXPECT_EQ(base.Groupes()->Nombre(), avant + 1);
  // The name cell renames in place (the entry starts selected, so typing replaces it); at most 32 characters.
  fiche.SelectionnerProfil(cree);
  static int longueur = 0;
  essai::Pendant({[](QWidget& c) {
                    longueur = static_cast<QLineEdit&>(c).maxLength();
                    static_cast<QLineEdit&>(c).insert(QStringLiteral("Vie scolaire"));
                  },
                  [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); }});
  g->LancerModification({0, LigneDe(fiche, cree)});
  EXPECT_EQ(longueur, kLongueurNomProfilMax);
  EXPECT_EQ(base.Groupes()->Contenu(cree)->Nom, "Vie scolaire");
  EXPECT_EQ(fiche.ProfilSelectionne(), cree);
  // The kind cell asks, then toggles; "no" keeps the kind.
  pile.Messages->Reponses = {mrNo};
  g->LancerModification({1, LigneDe(fiche, cree)});
  EXPECT_EQ(base.Groupes()->Contenu(cree)->Autorisations, GA_Modif);
  g->LancerModification({1, LigneDe(fiche, cree)});
  EXPECT_EQ(base.Groupes()->Contenu(cree)->Autorisations, GA_Consult);
  EXPECT_EQ(pile.Messages->Messages.back(), "Confirmez-vous cette modification ?");
  EXPECT_EQ(fiche.CategorieSelectionnee(), CP_Generalites);
  // The administrators' row refuses modification and deletion with its message.
  const size_t messages = pile.Messages->Messages.size();
  EXPECT_FALSE(g->RequeteModification({0, LigneDe(fiche, admin)}));
  EXPECT_FALSE(g->RequeteSuppression({0, LigneDe(fiche, admin)}));
  ASSERT_EQ(pile.Messages->Messages.size(), messages + 2);
  EXPECT_EQ(pile.Messages->Messages.back(), RefusModificationProfil(true, true, true));
  // Deletion of an unused profile: its question; "no" keeps it, "yes" (the Delete key) deletes it, no selection left.
  fiche.SelectionnerProfil(cree);
  pile.Messages->Reponses = {mrNo};
  EXPECT_FALSE(fiche.SupprimerProfil());
  EXPECT_EQ(pile.Messages->Messages.back(), QuestionSuppressionProfil("Vie scolaire", false));
  EXPECT_EQ(pile.Messages->Messages.back(), "Voulez-vous vraiment supprimer le profil d'utilisation 'Vie scolaire'?");
  ASSERT_NE(base.Groupes()->Contenu(cree), nullptr);
  g->setFocus();
  QTest::keyClick(g, Qt::Key_Delete);
  QApplication::processEvents();
  EXPECT_EQ(base.Groupes()->Contenu(cree), nullptr);
  EXPECT_EQ(fiche.ProfilSelectionne(), 0u);
  EXPECT_EQ(fiche.ListeProfils()->GetNombreLignesSelectionnees(), 0);
  EXPECT_FALSE(fiche.PanneauDroits()->isVisible());
  EXPECT_EQ(fiche.Titre()->text().toStdString(), TitreDroitsProfil(nullptr));
  // A used profile, for the super user: the other question; the profile goes, its user stays.
  const uint32_t utilise = Groupe(GA_Modif, DroitsEnTableauOctets(TousLesDroits()));
  const uint32_t utilisateur = Utilisateur(utilise);
  fiche.Actualiser();
  fiche.SelectionnerProfil(utilise);
  EXPECT_TRUE(fiche.PanneauDroits()->isVisible());
  const std::string nom = base.Groupes()->Contenu(utilise)->Nom;
  EXPECT_TRUE(fiche.SupprimerProfil());
  EXPECT_EQ(pile.Messages->Messages.back(), QuestionSuppressionProfil(nom, true));
  EXPECT_EQ(pile.Messages->Messages.back().rfind("Des utilisateurs sont affectés", 0), 0u);
  EXPECT_EQ(base.Groupes()->Contenu(utilise), nullptr);
  EXPECT_NE(base.Utilisateurs()->Contenu(utilisateur), nullptr);
  // For another administrator a used profile is refused before any question.
  const uint32_t utilise2 = Groupe(GA_Modif, DroitsEnTableauOctets(TousLesDroits()));
  Utilisateur(utilise2);
  Montrer(Utilisateur(admin), utilise2, CP_Generalites);
  const size_t avantRefus = pile.Messages->Messages.size();
  EXPECT_FALSE(fiche.SupprimerProfil());
  ASSERT_EQ(pile.Messages->Messages.size(), avantRefus + 1);
  EXPECT_EQ(pile.Messages->Messages.back(), RefusModificationProfil(false, false, false));
  EXPECT_NE(base.Groupes()->Contenu(utilise2), nullptr);
  essai::EnregistrerCapture(fiche, "profils_liste");
}

TEST_F(FicheProfils, MinutesDeDeconnexion) {
  const uint32_t g = Groupe(GA_Modif, DroitsEnTableauOctets(TousLesDroits()));
  Montrer(Utilisateur(0), g, CP_Generalites);
  EXPECT_FALSE(fiche.Minutes()->isEnabled());
  fiche.CaseDeconnexion()->SetChecked(true);
  fiche.Actualiser();
  EXPECT_TRUE(base.Groupes()->Contenu(g)->DeconnexionAuto);
  ASSERT_TRUE(fiche.Minutes()->isEnabled());
  const struct {
    const char* saisie;
    uint32_t stocke;
    bool refus;
  } cas[] = {{"12", 720, false}, {"10000", 720, true}, {"0", 0, false}, {"9999", 599940, false}};
  for (const auto& c : cas) {
    const size_t messages = pile.Messages->Messages.size();
    fiche.Minutes()->setFocus();
    fiche.Minutes()->selectAll();
    QTest::keyClicks(fiche.Minutes(), c.saisie);
    QTest::keyClick(fiche.Minutes(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(base.Groupes()->Contenu(g)->DelaiDeconnexion, c.stocke) << c.saisie;
    EXPECT_EQ(pile.Messages->Messages.size(), messages + (c.refus ? 1 : 0)) << c.saisie;
    if (c.refus) {
      EXPECT_EQ(pile.Messages->Messages.back(), MessageBornesDelai());
      EXPECT_EQ(fiche.Minutes()->text().toStdString(), "12");
    }
  }
}

TEST_F(FicheProfils, Captures) {
  const uint32_t modif = Groupe(GA_Modif, DroitsEnTableauOctets(TousLesDroits()));
  const uint32_t consult = Groupe(GA_Consult, DroitsEnTableauOctets(TousLesDroits()));
  const struct {
    uint32_t groupe;
    TCategorieProfil categorie;
    const char* nom;
  } cas[] = {
      {modif, CP_Generalites, "profil_modif_generalites"},     {modif, CP_Cours, "profil_modif_cours"},
      {modif, CP_Notation, "profil_modif_notation"},           {consult, CP_Generalites, "profil_consult_generalites"},
      {consult, CP_Enseignants, "profil_consult_enseignants"}, {consult, CP_Notation, "profil_consult_notation"},
  };
  for (const auto& c : cas) {
    Montrer(base.Utilisateurs()->NumeroSuperviseur(), c.groupe, c.categorie);
    EXPECT_EQ(fiche.CategorieSelectionnee(), c.categorie) << c.nom;
    essai::EnregistrerCapture(fiche, c.nom);
  }
}

}  // namespace
}  // namespace korvo::tests
