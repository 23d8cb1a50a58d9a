// The data server's windows around its state machine, offscreen: the identification window (the pair stored as the
// machine's second, EHS_LoginSaisi on validation, EHS_SuspendreRecherche when closed while awaited, nothing once the
// state moved on), the listen-address frame (every address at first, the combo only for one address) and the lock's
// button with its delay menu and countdown panel; with their screenshots.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <map>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageAdmin.h"
#include "ServeurGraphique/Demarrage/MinuterieDemarrage.h"
#include "ServeurGraphique/Ecrans/BoutonVerrouillage.h"
#include "ServeurGraphique/Ecrans/EcranLicenceServeur.h"
#include "ServeurGraphique/Ecrans/FiltreActiviteUtilisateur.h"
#include "ServeurGraphique/Ecrans/FrameConfigAdresseEcoute.h"
#include "ServeurGraphique/Ecrans/InterfaceMachineAEtatsFenetree.h"
#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"

namespace korvo {
namespace {

// The machine's state as the windows set it.
class TMachineEssai : public TObjetInterfacable, public virtual IMachineAEtatsServeurZK {
  KORVO_CLASSE(TMachineEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMachineAEtatsServeurZK)
 public:
  TMachineEssai() : TObjetInterfacable(false) {}
  bool InformationsArret(int32_t&) override { return false; }
  TypeEtatZkServeur GetEtat() override { return Etat; }
  void SetEtat(TypeEtatZkServeur etat) override {
    Etat = etat;
    Etats.push_back(etat);
  }
  uint8_t GetPhase() override { return PhaseEtatZkServeur(Etat); }
  bool GetDejaLogue() override { return false; }
  void SetDejaLogue(bool) override {}
  void SetSuspendreDemande(bool) override {}
  bool GetSuspendreDemande() override { return false; }
  void Activer() override {}
  void Desactiver() override {}
  void Etape(bool&) override {}
  std::string TexteEtat() override { return TexteEtatZkServeur(Etat); }
  TypeEtatServeur GetEtatServeur() override { return EtatServeurDeEtatZk(Etat); }

  TypeEtatZkServeur Etat = EHS_EnCoursDeSaisieDuLogin;
  std::vector<int> Etats;
};

// A clock the test moves.
class THorlogeEssai : public IMinuterieDemarrage {
 public:
  uint64_t Programmer(std::chrono::milliseconds, std::function<void()> tache) override {
    FTaches[++FDernier] = std::move(tache);
    return FDernier;
  }
  void Annuler(uint64_t id) override { FTaches.erase(id); }
  TControleurActiviteUtilisateur::THorloge Horloge() {
    return [this] { return Maintenant; };
  }
  TDateTime Maintenant{46000.5};

 private:
  std::map<uint64_t, std::function<void()>> FTaches;
  uint64_t FDernier = 0;
};

class FenetresMachineAEtats : public essai::TEssaiQt {};

TEST_F(FenetresMachineAEtats, Identification) {
  TRef<TInformationsMachineAEtats> informations = CreerRef<TInformationsMachineAEtats>();
  TMachineEssai machine;
  TEcranLicenceServeur ecran(nullptr, *informations, machine);
  EXPECT_EQ(ecran.Caption(), QStringLiteral("Identification"));
  EXPECT_EQ(ecran.BtnValider()->Caption(), QStringLiteral("Valider"));
  EXPECT_EQ(ecran.BtnAnnuler()->Caption(), QStringLiteral("Annuler"));
  EXPECT_EQ(ecran.EditMotDePasse()->echoMode(), QLineEdit::Password);
  ecran.Afficher();
  ecran.EditCode()->setText(QStringLiteral("SPR"));
  ecran.EditMotDePasse()->setText(QStringLiteral("Sup3rviseur!"));
  QApplication::processEvents();
  essai::EnregistrerCapture(ecran, "identification");
  // Validated: the second pair, then EHS_LoginSaisi; the window hidden without suspending anything.
  ecran.Valider();
  EXPECT_EQ(machine.Etats, (std::vector<int>{EHS_LoginSaisi}));
  EXPECT_FALSE(ecran.isVisible());
  EXPECT_EQ(informations->GetLogin2().ValeurEnClair(), "SPR");
  EXPECT_TRUE(informations->GetMotDePasse2().Verifier("Sup3rviseur!"));
  EXPECT_TRUE(ecran.EditMotDePasse()->text().isEmpty());

  // Cancelled or closed while awaited: the search suspended.
  machine.Etat = EHS_EnCoursDeSaisieDuLogin;
  machine.Etats.clear();
  ecran.Afficher();
  ecran.Annuler();
  EXPECT_EQ(machine.Etats, (std::vector<int>{EHS_SuspendreRecherche}));
  machine.Etat = EHS_EnCoursDeSaisieDuLogin;
  machine.Etats.clear();
  ecran.Afficher();
  ecran.close();
  EXPECT_EQ(machine.Etats, (std::vector<int>{EHS_SuspendreRecherche}));
  // Hidden once the machine moved on (the login sent): nothing.
  machine.Etat = EHS_EnCoursDeLogin;
  machine.Etats.clear();
  ecran.Afficher();
  ecran.hide();
  EXPECT_TRUE(machine.Etats.empty());
  // Disabled: "Valider" does nothing.
  machine.Etat = EHS_EnCoursDeSaisieDuLogin;
  ecran.Afficher();
  ecran.SetActif(false);
  ecran.Valider();
  EXPECT_TRUE(machine.Etats.empty());
  EXPECT_TRUE(ecran.isVisible());
}

TEST_F(FenetresMachineAEtats, AdresseEcoute) {
  TFrameConfigAdresseEcoute frame(nullptr, "L'adresse IP d'écoute définie pour ce planning n'est pas disponible.",
                                  {"192.0.2.10", "198.51.100.4"});
  EXPECT_TRUE(frame.RadioToutes()->isChecked());
  EXPECT_FALSE(frame.ComboAdresses()->isEnabled());
  EXPECT_EQ(frame.ComboAdresses()->currentText(), QStringLiteral("192.0.2.10"));
  EXPECT_EQ(frame.AdresseChoisie(), "");
  frame.resize(420, 150);
  frame.show();
  QApplication::processEvents();
  frame.RadioUniquement()->click();
  EXPECT_TRUE(frame.ComboAdresses()->isEnabled());
  frame.ComboAdresses()->setCurrentIndex(1);
  EXPECT_EQ(frame.AdresseChoisie(), "198.51.100.4");
  QApplication::processEvents();
  essai::EnregistrerCapture(frame, "adresse_ecoute");
  frame.RadioToutes()->click();
  EXPECT_FALSE(frame.ComboAdresses()->isEnabled());
  EXPECT_EQ(frame.AdresseChoisie(), "");
}

TEST_F(FenetresMachineAEtats, BoutonVerrouillageEtDecompte) {
  TGestionnaireInvocateursMultiples application;
  THorlogeEssai horloge;
  TRef<TVerrouillageAdmin> verrou =
      CreerRef<TVerrouillageAdmin>(application, nullptr, nullptr, &horloge, horloge.Horloge());
  QWidget fenetre;
  fenetre.resize(60, 28);
  auto* bouton = new TKvFlatBoutonImage(&fenetre);
  bouton->setGeometry(4, 4, 20, 20);
  {
    TBoutonVerrouillage attache(application, *verrou, *bouton, true, true);
    // The parent widened by the panel, the button moved right, the panel just left of it.
    EXPECT_EQ(fenetre.width(), 100);
    EXPECT_EQ(bouton->x(), 44);
    ASSERT_NE(attache.Panneau(), nullptr);
    EXPECT_EQ(attache.Panneau()->objectName(), QStringLiteral("PanelDelaiAvantVerrouillage"));
    EXPECT_EQ(attache.Panneau()->geometry(), QRect(4, 4, 40, 20));
    EXPECT_EQ(attache.Panneau()->toolTip(), QString::fromUtf8("Délai avant verrouillage"));
    EXPECT_EQ(attache.Timer()->interval(), 500);
    // Open: the countdown from the default delay, the open image and hint; the menu's delays, 3 min checked.
    EXPECT_EQ(attache.Timer()->Texte()->text().toStdString(), verrou->TexteDecompteCourant());
    EXPECT_FALSE(bouton->GetDown());
    EXPECT_EQ(bouton->toolTip().toStdString(), verrou->BulleBouton());
    const QList<QAction*> items = attache.Menu()->actions();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0]->text(), QStringLiteral("3 min"));
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_EQ(items[5]->text(), QStringLiteral("60 min"));
    // Another delay chosen: the check follows; the checked one again changes nothing.
    items[2]->trigger();
    EXPECT_EQ(verrou->GetDelai(), 600u);
    const QList<QAction*> apres = attache.Menu()->actions();
    ASSERT_EQ(apres.size(), 6);
    EXPECT_FALSE(apres[0]->isChecked());
    EXPECT_TRUE(apres[2]->isChecked());
    // The countdown running: its minutes and seconds.
    verrou->Controleur().Demarrer();
    verrou->ControlerDecompte(true);
    attache.Timer()->Rafraichir();
    EXPECT_EQ(attache.Timer()->Texte()->text().toStdString(), verrou->TexteDecompteCourant());
    EXPECT_NE(attache.Timer()->Texte()->text(), QStringLiteral("off"));
    fenetre.show();
    QApplication::processEvents();
    essai::EnregistrerCapture(fenetre, "bouton_verrouillage");
    // A click closes the lock: the button down, the locked hint, the countdown "off".
    bouton->Click();
    EXPECT_TRUE(verrou->EstVerrouille());
    EXPECT_TRUE(bouton->GetDown());
    EXPECT_EQ(bouton->toolTip().toStdString(), verrou->BulleBouton());
    EXPECT_EQ(attache.Timer()->Texte()->text().toStdString(), verrou->TexteDecompteCourant());
    QApplication::processEvents();
    essai::EnregistrerCapture(fenetre, "bouton_verrouille");
    // Opened elsewhere (the identification): the button follows the notification.
    verrou->SetVerrouille(false);
    EXPECT_FALSE(bouton->GetDown());
  }
}

// The windowed dialogs: the identification window made for the registered machine when it is to be shown, enabled
// or not, hidden with the main window; no step while a modal window is open.
TEST_F(FenetresMachineAEtats, InterfaceFenetree) {
  TRef<TInformationsMachineAEtats> informations = CreerRef<TInformationsMachineAEtats>();
  TMachineEssai machine;
  TInterfaceMachineAEtatsFenetree ihm(*informations);
  EXPECT_TRUE(ihm.AvecAffichage());
  // No machine registered: nothing to show.
  ihm.DefinirFenetres(false, true, true);
  EXPECT_EQ(ihm.Identification(), nullptr);
  TSingletonDictionnaireExtensions::AjouterExtension(IMachineAEtatsServeurZK::IID,
                                                     static_cast<IMachineAEtatsServeurZK*>(&machine));
  ihm.DefinirFenetres(false, true, true);
  ASSERT_NE(ihm.Identification(), nullptr);
  EXPECT_TRUE(ihm.Identification()->isVisible());
  EXPECT_TRUE(ihm.Identification()->BtnValider()->isEnabled());
  // The login being sent: shown, disabled.
  machine.Etat = EHS_EnCoursDeLogin;
  ihm.DefinirFenetres(false, true, false);
  EXPECT_TRUE(ihm.Identification()->isVisible());
  EXPECT_FALSE(ihm.Identification()->BtnValider()->isEnabled());
  ihm.AfficherFenetrePrincipale();
  EXPECT_FALSE(ihm.Identification()->isVisible());
  EXPECT_TRUE(machine.Etats.empty());
  EXPECT_FALSE(ihm.BoiteMessageOuverte());
  QWidget modale;
  modale.setWindowModality(Qt::ApplicationModal);
  modale.show();
  QApplication::processEvents();
  EXPECT_TRUE(ihm.BoiteMessageOuverte());
  modale.hide();
  TSingletonDictionnaireExtensions::SupprimerExtension(IMachineAEtatsServeurZK::IID);
}

// The application's events that stand for activity, and those that do not.
TEST_F(FenetresMachineAEtats, MessagesDesEvenements) {
  const QPointF ici(10, 10);
  struct TCas {
    QEvent* Evenement;
    uint32_t Message;
  };
  QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QKeyEvent relachee(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
  QMouseEvent deplacement(QEvent::MouseMove, ici, ici, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QMouseEvent gauche(QEvent::MouseButtonPress, ici, ici, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent droit(QEvent::MouseButtonRelease, ici, ici, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QMouseEvent milieu(QEvent::MouseButtonDblClick, ici, ici, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
  QEvent peinture(QEvent::Paint);
  for (const TCas& cas : {TCas{&touche, 0x100}, TCas{&relachee, 0x101}, TCas{&deplacement, 0x200}, TCas{&gauche, 0x201},
                          TCas{&droit, 0x205}, TCas{&milieu, 0x209}, TCas{&peinture, 0}})
    EXPECT_EQ(TFiltreActiviteUtilisateur::MessageDe(*cas.Evenement), cas.Message) << cas.Evenement->type();
}

// A key pressed in a window restarts the open lock's countdown while the filter is installed, not after.
TEST_F(FenetresMachineAEtats, FiltreRelanceLeDecompte) {
  TGestionnaireInvocateursMultiples application;
  THorlogeEssai horloge;
  TRef<TVerrouillageAdmin> verrou =
      CreerRef<TVerrouillageAdmin>(application, nullptr, nullptr, &horloge, horloge.Horloge());
  verrou->Controleur().Demarrer();
  const TDateTime depart = verrou->GetHeureVerrouillage();
  QWidget fenetre;
  const auto touche = [&] {
    QKeyEvent evenement(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&fenetre, &evenement);
  };
  horloge.Maintenant = horloge.Maintenant + 60.0 / 86400.0;
  {
    TFiltreActiviteUtilisateur filtre;
    touche();
    EXPECT_NEAR(verrou->GetHeureVerrouillage() - depart, 60.0 / 86400.0, 1e-7);
  }
  const TDateTime relance = verrou->GetHeureVerrouillage();
  horloge.Maintenant = horloge.Maintenant + 60.0 / 86400.0;
  touche();
  EXPECT_EQ(verrou->GetHeureVerrouillage().Valeur(), relance.Valeur());
}

}  // namespace
}  // namespace korvo
