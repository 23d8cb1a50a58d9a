// The login dialog offscreen on the user base fixture, driven from its loop by timers: three wrong passwords, an
// empty login, "-autologin", the super user's confirmation, the rights of a planning and of a potential
// administrator, the served data server's access rule, Enter moving between the fields, and no password in the
// journal. Pictures go to captures/.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CapturesEssai.h"
#include "IdentificationEssai.h"
#include "JournauxEssai.h"
#include "Librairies/ComposantsTransitoires/Identification.h"
#include "Librairies/ComposantsTransitoires/PasswordDlgSkinee.h"
#include "Librairies/DialoguesKorvo/KvLabelVerrMaj.h"
#include "Librairies/DialoguesKorvo/KvbsSkinBoxCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/SourceVerrMaj.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "MessagesSimplesEssai.h"

namespace korvo {
namespace {

const std::string kIncorrect = "Identifiant ou mot de passe incorrect !";

class TVerrMajEssai : public ISourceVerrMaj {
 public:
  std::optional<TEtatVerrMaj> Etat() const override { return TEtatVerrMaj{true, false}; }
};

class PasswordDlgSkinee : public essai::TEssaiBaseUtilisateurs {
 protected:
  PasswordDlgSkinee() {
    Dupont = Utilisateur("jdupont", "secret", Modification);
    Libre = Utilisateur("libre", "libre1", 0);
    MotDePasse(base.Utilisateurs()->NumeroSuperviseur(), "maitre");
    DernierLoginUtilise() = TypeLoginChiffre();
  }
  ~PasswordDlgSkinee() override { TCmdLine::DefinirArguments({"tests_composants"}); }

  // Each time a login dialog shows, the next action runs on it (the last one again when they are used up).
  void Pendant(std::vector<std::function<void(TPasswordDlgSkinee&)>> AActions) {
    FActions = std::move(AActions);
    FAffichages = 0;
    FMinuterie = std::make_unique<QTimer>();
    FMinuterie->setInterval(5);
    QObject::connect(FMinuterie.get(), &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TPasswordDlgSkinee*>(w); d && d->isVisible() && d->Resultat() == 0) {
          FActions[std::min(FAffichages++, FActions.size() - 1)](*d);
          return;
        }
    });
    FMinuterie->start();
  }
  static void Saisir(TPasswordDlgSkinee& d, const std::string& ALogin, const std::string& AMotDePasse) {
    d.EditLogin()->setText(QString::fromStdString(ALogin));
    d.EditMotDePasse()->setText(QString::fromStdString(AMotDePasse));
    d.OKBtn()->ExecuterClic();
  }

  tests::TPileMessagesEssai pile;
  tests::TJournalCapture journal;
  uint32_t Dupont = 0;
  uint32_t Libre = 0;
  size_t FAffichages = 0;
  std::vector<std::function<void(TPasswordDlgSkinee&)>> FActions;
  std::unique_ptr<QTimer> FMinuterie;
};

TEST_F(PasswordDlgSkinee, TroisEssaisPuisSucces) {
  // Three wrong passwords: three messages and 0; the password field is empty each time the dialog shows.
  std::vector<std::string> champs;
  Pendant({[&](TPasswordDlgSkinee& d) {
    champs.push_back(d.EditMotDePasse()->text().toStdString());
    Saisir(d, "jdupont", "faux");
  }});
  uint32_t numero = 99;
  EXPECT_EQ(Identifier("Connexion", "", false, true, false, numero), 0u);
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(pile.Messages->Messages, (std::vector<std::string>{kIncorrect, kIncorrect, kIncorrect}));
  EXPECT_EQ(champs, (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(DernierLoginUtilise().ValeurEnClair().empty());
  // An empty login counts no try; then the right password; the login is remembered and the user connected.
  pile.Messages->Messages.clear();
  Pendant({[&](TPasswordDlgSkinee& d) { Saisir(d, "  ", "x"); }, [&](TPasswordDlgSkinee& d) { Saisir(d, "", ""); },
           [&](TPasswordDlgSkinee& d) { Saisir(d, "nobody", "x"); },
           [&](TPasswordDlgSkinee& d) {
             EXPECT_EQ(d.EditLogin()->text().toStdString(), "nobody");
             Saisir(d, " jdupont ", "secret");
           }});
  const uint32_t ident = Identifier("Connexion", "", false, true, false, numero);
  EXPECT_EQ(ident, base.Utilisateurs()->Contenu(Dupont)->Ident);
  EXPECT_EQ(numero, Dupont);
  EXPECT_EQ(pile.Messages->Messages, (std::vector<std::string>{kIncorrect}));
  EXPECT_EQ(DernierLoginUtilise().ValeurEnClair(), "jdupont");
  EXPECT_EQ(Connecte->GetIdentUtilisateur(), ident);
  // No journal line holds a password.
  for (const auto& e : journal.journaux->Evenements)
    for (const std::string* t : {&e.Information, &e.Detail})
      for (const char* secret : {"secret", "faux"}) EXPECT_EQ(t->find(secret), std::string::npos) << *t;
  // Giving up ends at once.
  Pendant({[&](TPasswordDlgSkinee& d) {
    EXPECT_EQ(d.EditLogin()->text().toStdString(), "jdupont");
    // Without a title, the application's name (the program's without application information).
    EXPECT_EQ(d.Caption().toStdString().rfind("Connexion à tests_composants V", 0), 0u) << d.Caption().toStdString();
    d.CancelBtn()->ExecuterClic();
  }});
  pile.Messages->Messages.clear();
  EXPECT_EQ(Identifier("", "", false, true, false, numero), 0u);
  EXPECT_TRUE(pile.Messages->Messages.empty());
}

TEST_F(PasswordDlgSkinee, EntreeEtAffichage) {
  TVerrMajEssai verrMaj;
  InstallerSourceVerrMaj(&verrMaj);
  bool vu = false;
  Pendant({[&](TPasswordDlgSkinee& d) {
    vu = true;
    EXPECT_EQ(d.Caption().toStdString(), "Ouverture");
    EXPECT_EQ(d.Label2()->text().toStdString(), "Identifiant de connexion :");
    EXPECT_EQ(d.Label1()->text().toStdString(), "Mot de passe :");
    EXPECT_EQ(d.EditLogin()->maxLength(), 32);
    EXPECT_EQ(d.focusWidget(), d.EditLogin());
    EXPECT_TRUE(d.KvLabelVerrMaj1()->Active());
    QTest::keyClicks(d.EditLogin(), "jdupont");
    QTest::keyClick(d.EditLogin(), Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.EditMotDePasse());
    QTest::keyClicks(d.EditMotDePasse(), "secret");
    essai::EnregistrerCapture(d, "dialogue_identification");
    QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.OKBtn());
    EXPECT_TRUE(d.isVisible());
    d.OKBtn()->ExecuterClic();
  }});
  uint32_t numero = 0;
  EXPECT_NE(Identifier("Ouverture", "", false, false, false, numero), 0u);
  InstallerSourceVerrMaj(nullptr);
  EXPECT_TRUE(vu);
  EXPECT_EQ(numero, Dupont);
  // Not remembered without AMemoriser.
  EXPECT_TRUE(DernierLoginUtilise().ValeurEnClair().empty());
}

TEST_F(PasswordDlgSkinee, AutoLoginSansDialogue) {
  TCmdLine::DefinirArguments({"tests_composants", "-autologin"});
  int affichages = 0;
  Pendant({[&](TPasswordDlgSkinee& d) {
    ++affichages;
    d.CancelBtn()->ExecuterClic();
  }});
  // A remembered login and no password: three failures without the dialog.
  DernierLoginUtilise() = TypeLoginChiffre::De("jdupont");
  uint32_t numero = 0;
  EXPECT_EQ(Identifier("", "", false, true, false, numero), 0u);
  EXPECT_EQ(pile.Messages->Messages, (std::vector<std::string>{kIncorrect, kIncorrect, kIncorrect}));
  // An empty login ends too; the password the caller gives is checked.
  DernierLoginUtilise() = TypeLoginChiffre();
  pile.Messages->Messages.clear();
  EXPECT_EQ(Identifier("", "", false, true, false, numero), 0u);
  EXPECT_EQ(pile.Messages->Messages.size(), 3u);
  EXPECT_NE(Identifier("", "jdupont", false, true, false, numero, "secret"), 0u);
  EXPECT_EQ(numero, Dupont);
  EXPECT_EQ(affichages, 0);
}

TEST_F(PasswordDlgSkinee, ControleDAccesAuServeurServi) {
  // Serving the data server: an unassigned user is refused with code 8, unless the check is left out.
  TypeServeurDonnees serveur;
  ASSERT_TRUE(base.Serveurs()->LireSiExiste(Serveur, serveur));
  base.Xi->SetIdentifiantServeurDonneesCourant(serveur.GUID.empty() ? "{GUID}" : serveur.GUID);
  if (serveur.GUID.empty()) {
    serveur.GUID = "{GUID}";
    base.Serveurs()->Modifier(Serveur, serveur);
  }
  uint32_t numero = 0;
  EXPECT_EQ(VerifierIdentite("libre", "libre1", false, numero), kIdentificationSansProfil);
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(VerifierIdentite("libre", "libre1", true, numero), 0);
  EXPECT_EQ(numero, Libre);
  EXPECT_EQ(VerifierIdentite("jdupont", "secret", false, numero), 0);
  EXPECT_EQ(VerifierIdentite("jdupont", "faux", false, numero), 3);
  EXPECT_EQ(VerifierIdentite("personne", "x", false, numero), 4);
  Pendant({[&](TPasswordDlgSkinee& d) { Saisir(d, "libre", "libre1"); }});
  EXPECT_EQ(Identifier("", "", false, false, false, numero), 0u);
  EXPECT_EQ(pile.Messages->Messages,
            std::vector<std::string>(3, "Cet utilisateur n'est affecté à aucun profil d'utilisation."));
  base.Xi->SetIdentifiantServeurDonneesCourant("");
}

TEST_F(PasswordDlgSkinee, ConfirmationDuSuperUtilisateurEtDesDroits) {
  // Kind 0: "SPR" filled and locked, its password accepted at once.
  Pendant({[&](TPasswordDlgSkinee& d) {
    EXPECT_EQ(d.Caption().toStdString(), "Confirmation du mot de passe");
    EXPECT_EQ(d.EditLogin()->text().toStdString(), "SPR");
    EXPECT_FALSE(d.EditLogin()->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.EditMotDePasse());
    d.EditMotDePasse()->setText("maitre");
    d.OKBtn()->ExecuterClic();
  }});
  uint32_t numero = 0;
  EXPECT_TRUE(ConfirmerIdentite("", 0, false, numero));
  EXPECT_EQ(numero, base.Utilisateurs()->NumeroSuperviseur());
  // The rights of the others, table of cases.
  Utilisateur("admin", "a", Administration);
  Utilisateur("potentiel", "p", 0, true);
  TypeServeurDonnees serveur;
  ASSERT_TRUE(base.Serveurs()->LireSiExiste(Serveur, serveur));
  struct TCas {
    const char* Login;
    const char* MotDePasse;
    uint8_t Genre;
    bool Reponse;
    const char* Message;
  };
  for (const TCas& c :
       {TCas{"jdupont", "secret", 1, false,
             "Vous n'avez pas les autorisations suffisantes pour activer cette commande."},
        TCas{"libre", "libre1", 1, false, "Vous n'avez aucune autorisation pour ce planning."},
        TCas{"admin", "a", 1, true, ""}, TCas{"potentiel", "p", 2, true, ""},
        TCas{"jdupont", "secret", 2, false, "Vous n'avez pas les autorisations pour administrer un planning."},
        TCas{"SPR", "maitre", 1, true, ""},
        // Another user than the super user in the locked field: false without a message.
        TCas{"jdupont", "secret", 0, false, ""}}) {
    pile.Messages->Messages.clear();
    Pendant({[&](TPasswordDlgSkinee& d) {
      EXPECT_EQ(d.EditLogin()->isEnabled(), c.Genre != 0) << c.Login;
      Saisir(d, c.Login, c.MotDePasse);
    }});
    EXPECT_EQ(ConfirmerIdentite(serveur.NomSysteme, c.Genre, false, numero), c.Reponse) << c.Login << c.Genre;
    EXPECT_EQ(pile.Messages->Messages, *c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{})
        << c.Login;
  }
}

}  // namespace
}  // namespace korvo
