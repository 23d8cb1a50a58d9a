// The password dialog and the GUID viewer on the user base fixture: the identity rule's table (an unknown code and a
// wrong password answer alike), three wrong passwords closing the dialog and two not, a locked password told after
// the right one only, the change stored as a verifier the existing check accepts, and the GUID with the debug
// option's prefix. Screenshots of both dialogs.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <functional>
#include <string>

#include "CapturesEssai.h"
#include "IdentificationEssai.h"
#include "Librairies/DialoguesKorvo/KvbsSkinBoxCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Ecrans/EcrDebugGUID.h"
#include "ServeurGraphique/Ecrans/EcrMotDePasse.h"

namespace korvo {
namespace {

class MotDePasse : public essai::TEssaiBaseUtilisateurs {
 protected:
  MotDePasse() {
    Dupont = Utilisateur("dupont", "ancien", Modification);
    Fige = Utilisateur("fige", "fixe", Modification);
    base.Service<IServiceUtilisateur>()->ModifierMDPModifiable(Fige, false);
  }
  const TypeUtilisateur& Article(uint32_t AUtilisateur) { return *base.Utilisateurs()->Contenu(AUtilisateur); }
  static void Saisir(QLineEdit* AEdit, const QString& ATexte) {
    AEdit->setFocus();
    AEdit->setText(ATexte);
  }
  static void Entree(QWidget* AEdit) { QTest::keyClick(AEdit, Qt::Key_Return); }

  tests::TPileMessagesEssai pile;
  uint32_t Dupont = 0, Fige = 0;
};

TEST_F(MotDePasse, RegleIdentite) {
  uint32_t u = 99;
  const struct {
    const char* Code;
    const char* MotDePasse;
    TVerdictIdentite Verdict;
    bool Trouve;
  } cas[] = {{"", "", TVerdictIdentite::Refuse, false},
             {"inconnu", "ancien", TVerdictIdentite::Refuse, false},
             {"dupont", "faux", TVerdictIdentite::Refuse, false},
             {"dupont", "", TVerdictIdentite::Refuse, false},
             {"DUPONT", "ancien", TVerdictIdentite::Accepte, true},
             {"dupont", "ancien", TVerdictIdentite::Accepte, true},
             {"fige", "faux", TVerdictIdentite::Refuse, false},
             {"fige", "fixe", TVerdictIdentite::NonModifiable, true}};
  for (const auto& c : cas) {
    EXPECT_EQ(VerifierIdentite(*base.Utilisateurs(), c.Code, c.MotDePasse, u), c.Verdict) << c.Code << c.MotDePasse;
    EXPECT_EQ(u != 0, c.Trouve) << c.Code;
  }
  EXPECT_TRUE(ValidationMotDePassePossible("dupont", "", ""));
  EXPECT_TRUE(ValidationMotDePassePossible("dupont", "neuf", "neuf"));
  EXPECT_FALSE(ValidationMotDePassePossible("dupont", "neuf", "neu"));
  EXPECT_FALSE(ValidationMotDePassePossible("", "neuf", "neuf"));
}

TEST_F(MotDePasse, TroisEssaisFermentDeuxNon) {
  TEcranMotDePasse ecran;
  ecran.show();
  QApplication::processEvents();
  // Every field is enabled from the start, whatever the code.
  for (QWidget* w : {static_cast<QWidget*>(ecran.PUserName()), static_cast<QWidget*>(ecran.POldPassword()),
                     static_cast<QWidget*>(ecran.PNewPassword()), static_cast<QWidget*>(ecran.PConfirmation())})
    EXPECT_TRUE(w->isEnabled());
  EXPECT_FALSE(ecran.BValider()->isEnabled());
  EXPECT_EQ(ecran.EssaisRestants(), 3);
  Saisir(ecran.PUserName(), "inconnu");
  Entree(ecran.PUserName());
  EXPECT_EQ(ecran.focusWidget(), ecran.POldPassword());
  Saisir(ecran.POldPassword(), "ancien");
  Entree(ecran.POldPassword());
  Saisir(ecran.PUserName(), "dupont");
  Saisir(ecran.POldPassword(), "faux");
  Entree(ecran.POldPassword());
  EXPECT_TRUE(ecran.isVisible());
  EXPECT_EQ(ecran.EssaisRestants(), 1);
  // The unknown code and the wrong password: the same words.
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>(2, "Identifiant ou mot de passe incorrect"));
  Saisir(ecran.POldPassword(), "faux");
  Entree(ecran.POldPassword());
  EXPECT_FALSE(ecran.isVisible());
  EXPECT_EQ(ecran.Resultat(), mrCancel);
  EXPECT_TRUE(Article(Dupont).MotDePasse.Verifier("ancien"));
}

TEST_F(MotDePasse, VerrouilleApresLeBonMotDePasse) {
  TEcranMotDePasse ecran;
  ecran.show();
  QApplication::processEvents();
  Saisir(ecran.PUserName(), "fige");
  Entree(ecran.PUserName());
  Saisir(ecran.POldPassword(), "faux");
  Entree(ecran.POldPassword());
  EXPECT_EQ(pile.Messages->Messages.back(), "Identifiant ou mot de passe incorrect");
  EXPECT_TRUE(ecran.isVisible());
  Saisir(ecran.POldPassword(), "fixe");
  Entree(ecran.POldPassword());
  EXPECT_EQ(pile.Messages->Messages.back(), "Le mot de passe de cet utilisateur n'est pas modifiable !");
  EXPECT_FALSE(ecran.isVisible());
  EXPECT_EQ(ecran.Resultat(), mrCancel);
  EXPECT_TRUE(Article(Fige).MotDePasse.Verifier("fixe"));
}

TEST_F(MotDePasse, ChangementEnregistreCommeVerificateur) {
  bool vu = false;
  QTimer::singleShot(0, qApp, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = dynamic_cast<TEcranMotDePasse*>(w); e && e->isVisible()) {
        vu = true;
        EXPECT_EQ(e->Caption().toStdString(), "Édition du mot de passe");
        Saisir(e->PUserName(), "dupont");
        Saisir(e->POldPassword(), "ancien");
        Saisir(e->PNewPassword(), "nouveau");
        Saisir(e->PConfirmation(), "nouvea");
        EXPECT_FALSE(e->BValider()->isEnabled());
        Entree(e->PConfirmation());
        EXPECT_EQ(pile.Messages->Messages.back(), "La confirmation ne correspond pas au nouveau mot de passe !");
        Saisir(e->PConfirmation(), "nouveau");
        EXPECT_TRUE(e->BValider()->isEnabled());
        e->POldPassword()->setFocus();
        essai::EnregistrerCapture(*e, "mot_de_passe");
        Entree(e->PConfirmation());
        return;
      }
    ADD_FAILURE() << "dialogue non affiché";
  });
  EXPECT_TRUE(EditerMotDePasse());
  EXPECT_TRUE(vu);
  const TypeMotDePasseChiffre& stocke = Article(Dupont).MotDePasse;
  EXPECT_TRUE(stocke.EstVerificateur());
  EXPECT_TRUE(stocke.Verifier("nouveau"));
  EXPECT_FALSE(stocke.Verifier("ancien"));
}

TEST_F(MotDePasse, GUIDAvecPrefixeDebug) {
  TypeServeurDonnees serveur;
  ASSERT_TRUE(base.Serveurs()->LireSiExiste(Serveur, serveur));
  serveur.GUID = "{6B1F0C2A-0D4E-4F7B-9A31-5C2D7E8F9A10}";
  ASSERT_TRUE(base.Serveurs()->Modifier(Serveur, serveur));
  EXPECT_EQ(TexteGUID(false, "", 0, Serveur), serveur.GUID);
  EXPECT_EQ(TexteGUID(true, "", 0, Serveur), "-Serveur " + serveur.GUID);
  EXPECT_EQ(TexteGUID(false, "{TEXTE}", 0, Serveur), "{TEXTE}");
  EXPECT_EQ(TexteGUID(false, "", 0, Serveur + 100), "");
  uint32_t publication = 0;
  base.Service<IServiceServeurSecondaire>()->Creer(Serveur, GSS_ServeurServiceWeb, "Service Web Zekora", "zksw",
                                                   publication);
  TypeServeurSecondaire s;
  ASSERT_TRUE(base.Xi->ServeursSecondaires()->LireSiExiste(publication, s));
  s.GUID = "{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}";
  ASSERT_TRUE(base.Xi->ServeursSecondaires()->Modifier(publication, s));
  EXPECT_EQ(TexteGUID(false, "", publication, Serveur), s.GUID);

  const bool avant = OptionsCommunProduits().Debug;
  OptionsCommunProduits().Debug = true;
  TFicheGUID fiche;
  fiche.SetServeurDonnees(Serveur);
  fiche.show();
  QApplication::processEvents();
  EXPECT_EQ(fiche.EditGUID()->text().toStdString(), "-Serveur " + serveur.GUID);
  EXPECT_TRUE(fiche.EditGUID()->isReadOnly());
  EXPECT_EQ(fiche.EditGUID()->selectedText(), fiche.EditGUID()->text());
  essai::EnregistrerCapture(fiche, "guid_debug");
  OptionsCommunProduits().Debug = avant;
  fiche.Fermer();
  EXPECT_FALSE(fiche.isVisible());
}

}  // namespace
}  // namespace korvo
