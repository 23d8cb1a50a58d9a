// The configuration tool's form around the double frame (the whole request kept, the pages shown, F5, a silent
// request not shown), the tool in process once the screens are installed, and the ACL editor's dialog (OK gives
// the edited text, Annuler changes nothing), with the screenshots of both windows.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ConfigAdmin/ApplicationConfigAdminWindows.h"
#include "CommunProduits/ConfigAdmin/EditeurAcl.h"
#include "CommunProduits/ConfigAdminEcrans/CadreConfigAdminWindowsDouble.h"
#include "CommunProduits/ConfigAdminEcrans/DialogueEditeurAcl.h"
#include "CommunProduits/ConfigAdminEcrans/FicheConfigAdminWindows.h"
#include "CommunProduits/ConfigAdminEcrans/FrameConfigAdminWindows.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Http/ConfigurationHttpMachine.h"
#include "MessagesSimplesEssai.h"
#include "VariableEnvironnementEssai.h"

namespace korvo {
namespace {

TypeParamConfigAdminWindows Requete() {
  TypeParamConfigAdminWindows requete;
  requete.Titre = "Configuration du serveur de données";
  requete.Affichages = AffichageConfigAdmin(TypeAffichageConfigAdminWindows::cawServeurHttp) |
                       AffichageConfigAdmin(TypeAffichageConfigAdminWindows::cawServices);
  requete.DossierConfig = "/var/lib/zekora";
  requete.ServiceWindows.Identifiant = "serveur-a";
  return requete;
}

template <typename T>
T* FenetreVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<T*>(w); f != nullptr && f->isVisible()) return f;
  return nullptr;
}

class FicheConfigAdminWindowsEssai : public essai::TEssaiQt {};

TEST_F(FicheConfigAdminWindowsEssai, CadreDoubleEtRequeteComplete) {
  TFicheConfigAdminWindows fiche;
  auto* cadre = dynamic_cast<TCadreConfigAdminWindowsDouble*>(fiche.Cadre());
  ASSERT_NE(cadre, nullptr);
  ASSERT_TRUE(fiche.Initialiser(Requete()));
  EXPECT_EQ(fiche.Parametres(), Requete());
  EXPECT_EQ(fiche.Caption(), QStringLiteral("Configuration du serveur de données"));
  EXPECT_EQ(cadre->TextePages(), QStringLiteral("Pages : Serveur HTTP, Services"));
  EXPECT_EQ(cadre->geometry(), fiche.contentsRect());

  TypeParamConfigAdminWindows silencieuse = Requete();
  silencieuse.ModeSilencieux = true;
  silencieuse.Affichages = 0;
  EXPECT_FALSE(fiche.Initialiser(silencieuse));
  EXPECT_EQ(cadre->TextePages(), QStringLiteral("Aucune page"));
}

TEST_F(FicheConfigAdminWindowsEssai, OutilEnProcessusAvecCapture) {
  InstallerEcransConfigAdmin();
  tests::DossierTemporaire dossier;
  tests::VariableEnvironnement machine("KORVO_DOSSIER_CONFIGURATION_MACHINE", (dossier / "machine").string());
  tests::TPileMessagesEssai pile;
  std::string capture;
  size_t reservations = 0;
  QTimer::singleShot(20, [&] {
    auto* fiche = FenetreVisible<TFicheConfigAdminWindows>();
    ASSERT_NE(fiche, nullptr);
    // The tool's frame in place of the double once the screens are installed.
    auto* cadre = dynamic_cast<TFrameConfigAdminWindows*>(fiche->Cadre());
    ASSERT_NE(cadre, nullptr);
    QApplication::processEvents();
    capture = essai::EnregistrerCapture(*fiche, "fiche_config_admin_windows");
    std::string erreur;
    ASSERT_TRUE(EcrireReservationsUrlMachine({{"http://+:80/zk/", "g:users:x"}}, erreur)) << erreur;
    cadre->setFocus();
    QTest::keyClick(cadre, Qt::Key_F5);
    reservations = cadre->Reservations().size();
    fiche->close();
  });
  // Root in CI: the tool opens in process, through the screens' hook. No folder: nothing made on this machine.
  TypeParamConfigAdminWindows requete = Requete();
  requete.DossierConfig.clear();
  LancerConfigAdminWindows(nullptr, requete);
  EXPECT_FALSE(capture.empty());
  EXPECT_EQ(reservations, 1u);
  EXPECT_EQ(FenetreVisible<TFicheConfigAdminWindows>(), nullptr);
}

TEST_F(FicheConfigAdminWindowsEssai, EditeurAclOkEtAnnuler) {
  InstallerEcransConfigAdmin();
  const TypeDroitsEditablesAcl droits = {{"Lecture", "r-x"}, {"Contrôle total", "rwx"}};
  const std::string initiale = "user::rwx\ngroup::r-x\nother::---\n";
  struct Cas {
    bool Valider;
    bool Change;
    std::string Attendue;
  };
  const std::string editee = "user::rwx\ngroup::r-x\ngroup:root:r-x\nother::---\n";
  const Cas cas[] = {{false, false, initiale}, {true, true, TEditeurAcl::NormaliserAcl(editee)}};
  for (const Cas& c : cas) {
    std::string capture;
    QTimer::singleShot(20, [&] {
      auto* dialogue = FenetreVisible<TDialogueEditeurAcl>();
      ASSERT_NE(dialogue, nullptr);
      dialogue->Saisie()->setPlainText(QString::fromStdString(editee));
      QApplication::processEvents();
      if (c.Valider) capture = essai::EnregistrerCapture(*dialogue, "editeur_acl");
      auto* boutons = dialogue->findChild<QDialogButtonBox*>();
      boutons->button(c.Valider ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    std::string acl = initiale;
    EXPECT_EQ(CreerRef<TEditeurAcl>()->Editer(nullptr, "/srv/zekora", droits, acl), c.Change);
    EXPECT_EQ(acl, c.Attendue);
    EXPECT_EQ(capture.empty(), !c.Valider);
  }
}

}  // namespace
}  // namespace korvo
