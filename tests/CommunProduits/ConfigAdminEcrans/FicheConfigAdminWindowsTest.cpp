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
  std::string capture;
  int rafraichissements = -1;
  QTimer::singleShot(20, [&] {
    auto* fiche = FenetreVisible<TFicheConfigAdminWindows>();
    ASSERT_NE(fiche, nullptr);
    auto* cadre = dynamic_cast<TCadreConfigAdminWindowsDouble*>(fiche->Cadre());
    ASSERT_NE(cadre, nullptr);
    QApplication::processEvents();
    capture = essai::EnregistrerCapture(*fiche, "fiche_config_admin_windows");
    cadre->setFocus();
    QTest::keyClick(cadre, Qt::Key_F5);
    rafraichissements = cadre->Rafraichissements();
    fiche->close();
  });
  // Root in CI: the tool opens in process, through the screens' hook.
  LancerConfigAdminWindows(nullptr, Requete());
  EXPECT_FALSE(capture.empty());
  EXPECT_EQ(rafraichissements, 1);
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
