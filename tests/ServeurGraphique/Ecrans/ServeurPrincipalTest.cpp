// The data server's main window offscreen over a user base with its local services, a state-machine double and a
// lock double: its tabs and displays, the access check before the protected tabs (rights, login while locked, no
// user at all), the tabs' activity by state and link, AllerA, the frame of the current display and the locked
// panel; the main menu (its items by the server's state, the commands behind their guards, those waiting for their
// module), the state display, the coalesced refresh, closing and the title bar; and the controller-connection
// settings frame over a real controller client; the window on a generated planning linked to the controller program
// (its title panel, the walk of its screens as the supervisor); with their screenshots.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "ActionsEnBoucle.h"
#include "ApplicationQtEssai.h"
#include "BaseEssai.h"
#include "BaseUTIEssai.h"
#include "BaseUtilisateursControleurEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardes/AdminServeurGestionArchivageSauvegarde.h"
#include "CommunProduits/InfosDynamiques/MAJAutomatique.h"
#include "ConfigAdminEssai.h"
#include "DernieresBasesEssai.h"
#include "DossierTemporaire.h"
#include "DoublesFenetresServeur.h"
#include "ExtensionsEssai.h"
#include "InjecteursFichiers.h"
#include "JournauxEssai.h"
#include "Librairies/ComposantsTransitoires/ListeSelec.h"
#include "Librairies/DialoguesKorvo/I_Saisies.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvGaugeInfinie.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/MenuKorvo.h"
#include "Librairies/ReseauKorvo/CommandeVerificationBases.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "LienControleurEssai.h"
#include "MessagesSimplesEssai.h"
#include "PlanningGenereEssai.h"
#include "PortOccupeEssai.h"
#include "ResultatsEssai.h"
#include "ServeurDouble.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"
#include "ServeurGraphique/Demarrage/Demarrage.h"
#include "ServeurGraphique/Demarrage/GestionLienControleur.h"
#include "ServeurGraphique/Demarrage/I_GestionLienControleur.h"
#include "ServeurGraphique/Demarrage/ServiceNTKorvo.h"
#include "ServeurGraphique/Ecrans/CommandesAssistanceServeur.h"
#include "ServeurGraphique/Ecrans/CommandesEcransServeur.h"
#include "ServeurGraphique/Ecrans/ConfigAdminServicesWindows.h"
#include "ServeurGraphique/Ecrans/ContenuAffAdresseIP.h"
#include "ServeurGraphique/Ecrans/EcrAdministrationControleur.h"
#include "ServeurGraphique/Ecrans/EcrListeServeursPlanning.h"
#include "ServeurGraphique/Ecrans/EcrParametresServeur.h"
#include "ServeurGraphique/Ecrans/FabriqueFenetresServeur.h"
#include "ServeurGraphique/Ecrans/FrameUtilisateursConnectes.h"
#include "ServeurGraphique/Ecrans/FrameZK_ParametresPublicationServeurDonnees.h"
#include "ServeurGraphique/Ecrans/FrameZK_ParametresPublicationServeurSecondaire.h"
#include "ServeurGraphique/Ecrans/GestionSkinZK.h"
#include "ServeurGraphique/Ecrans/KvControleOnglets.h"
#include "ServeurGraphique/Ecrans/KvFicParametrageKorvo.h"
#include "ServeurGraphique/Ecrans/KvMainMenu.h"
#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"
#include "ServeurGraphique/Ecrans/MenuPrincipalServeur.h"
#include "ServeurGraphique/Ecrans/PanelListeAdressesIP.h"
#include "ServeurGraphique/Ecrans/ReglesServeurPrincipal.h"
#include "ServeurGraphique/Ecrans/ZkServeurPrincipal.h"
#include "bases/ListeNetBases.h"
#include "bases/Utilisateurs/GestionnaireArticlesInitiauxUTI.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "platform/SystemeFichiers.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/EvenementsModeExclusif.h"
#include "serveur/IHMGestionFichierSansFenetre.h"
#include "serveur/I_InfosBasePublieeServeur.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/ImplInformationsMachineAEtats.h"
#include "serveur/ImplInfosBasePublieeServeurNetBase.h"
#include "serveur/InstanciateurGestionNetBaseAfficheeServeurZK.h"
#include "serveur/ModuleServeurDonneesZK.h"

namespace korvo {
namespace {

using tests::TBaseEnregistree;
using tests::TBaseUTIEssai;
using tests::TCleInstallationEssai;
using tests::TEnregistrementsEssai;
using tests::TPileMessagesEssai;

using essai::TMachineDouble;
using essai::TVerrouDouble;

// The window with the login dialog's answer and the controller's TCP state given by the test.
class TFenetreEssai : public TFormServeurPrincipal {
 public:
  using TFormServeurPrincipal::TFormServeurPrincipal;
  std::vector<int> Modes;
  std::string Planning;
  std::optional<uint32_t> Reponse;
  bool Tcp = true;
  // The data server's service, its stop (refused when asked) and the file dialog's answer.
  bool EnService = false;
  bool RefuserArret = false;
  int32_t Arrets = 0;
  std::optional<std::string> Fichier;
  std::string Filtre;
  // The controller's version (none: not presented yet).
  std::optional<TypeVersion> Version;
  // The files the open-file step was given.
  std::vector<std::string> Ouverts;
  // The window's own open-file step instead, with the program's system service installed or not.
  bool OuvertureReelle = false;
  // The open-base dialog of the window itself.
  bool DialoguesReels = false;
  // The attached data server's own state and stop.
  bool ServiceReel = false;
  bool ServiceInstalle = false;
  // The controller client's own TCP state instead of `Tcp`.
  bool LienReel = false;
  bool OuvrirFichierBase(const std::string& AFichier, bool ANouvelleBaseAncienne) override {
    if (OuvertureReelle) return TFormServeurPrincipal::OuvrirFichierBase(AFichier, ANouvelleBaseAncienne);
    Ouverts.push_back(AFichier);
    return true;
  }

 protected:
  bool ServeurEnService() override { return ServiceReel ? TFormServeurPrincipal::ServeurEnService() : EnService; }
  bool ServeurTcpActif() override { return ServiceReel ? TFormServeurPrincipal::ServeurTcpActif() : EnService; }
  void ArreterServeur() override {
    if (ServiceReel) return TFormServeurPrincipal::ArreterServeur();
    ++Arrets;
    if (!RefuserArret) EnService = false;
  }
  bool ChoisirFichierBase(const std::string& AFiltre, const std::string& ADossier, std::string& AFichier) override {
    if (DialoguesReels) return TFormServeurPrincipal::ChoisirFichierBase(AFiltre, ADossier, AFichier);
    Filtre = AFiltre;
    if (!Fichier) return false;
    AFichier = *Fichier;
    return true;
  }
  bool DemanderConnexion(uint8_t AMode, const std::string& APlanning, uint32_t& AUtilisateur) override {
    Modes.push_back(AMode);
    Planning = APlanning;
    if (!Reponse) return false;
    AUtilisateur = *Reponse;
    return true;
  }
  bool TcpControleurActif() override { return LienReel ? TFormServeurPrincipal::TcpControleurActif() : Tcp; }
  std::optional<TypeVersion> VersionControleur() override { return Version; }
  bool ServiceProgrammeInstalle() override { return ServiceInstalle; }
};

// The registered composition: the user base, the machine, the lock, the machine's information, the messages.
class ServeurPrincipal : public essai::TEssaiQt {
 protected:
  explicit ServeurPrincipal(bool AvecUtilisateurs = true) {
    if (AvecUtilisateurs) {
      base->CreerArticlesInitiaux(false);
      serveur = base.Serveurs()->NumeroServeurNonSupprimable();
      guid = base.Serveurs()->Contenu(serveur)->GUID;
      base.Service<IServiceServeurDonnees>()->ModifierNomPublie(serveur, "Lycée Jean Moulin");
      const uint32_t modification = base.Groupes()->NumeroDeNom("Modification");
      const uint32_t administration = base.Groupes()->NumeroGroupeAdministration();
      auto utilisateurs = base.Service<IServiceUtilisateur>();
      auto affectations = base.Service<IServiceAffectationUtilisateur>();
      uint32_t a = 0;
      utilisateurs->Creer("", "Potentiel", "Paul", TypeLoginChiffre::De("potentiel"), GU_Standard, potentiel);
      utilisateurs->ModifierAdminPotentiel(potentiel, true);
      affectations->Creer(serveur, potentiel, modification, a);
      utilisateurs->Creer("", "Admin", "Alice", TypeLoginChiffre::De("admin"), GU_Standard, admin);
      affectations->Creer(serveur, admin, administration, a);
    }
  }
  // The window created and shown, serving the data server.
  void Ouvrir() {
    fenetre = std::make_unique<TFenetreEssai>(evenements);
    base.Xi->SetIdentifiantServeurDonneesCourant(guid);
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    QApplication::processEvents();
  }
  void TearDown() override {
    fenetre.reset();
    essai::TEssaiQt::TearDown();
  }
  std::string IdCourant() {
    TOnglet* o = fenetre->GroupeDeTravail()->Onglets()->GetOngletCourant();
    TAffichage* a = o ? o->Affichages()->GetAffichageCourant() : nullptr;
    return (o ? o->GetIdent() : "-") + "." + (a ? a->GetIdent() : "-");
  }
  bool Actif(std::string_view AOnglet) {
    return fenetre->GroupeDeTravail()->Onglets()->GetItemFromID(AOnglet)->GetActif();
  }

  tests::DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai base;
  TRef<TBaseEnregistree> enregistree{CreerRef<TBaseEnregistree>(base.Xi.get())};
  TMachineDouble machine;
  TVerrouDouble verrou;
  TRef<TInformationsMachineAEtats> informations{CreerRef<TInformationsMachineAEtats>()};
  TEnregistrementsEssai enregistrements{
      {IGestionBaseUtilisateurs::IID, static_cast<IGestionBaseUtilisateurs*>(enregistree.get())},
      {IMachineAEtatsServeurZK::IID, static_cast<IMachineAEtatsServeurZK*>(&machine)},
      {IVerrouillageAdministrationAuthentification::IID,
       static_cast<IVerrouillageAdministrationAuthentification*>(&verrou)},
      {IUtilisateurConnecte::IID, static_cast<IUtilisateurConnecte*>(&verrou)},
      {IInformationsMachineAEtats::IID, static_cast<IInformationsMachineAEtats*>(informations.get())}};
  TPileMessagesEssai pile;
  TGestionnaireInvocateursMultiples evenements;
  TRef<TGestionSkinZK> skins{CreerRef<TGestionSkinZK>(&evenements)};
  TEnregistrementsEssai skin{IGestionSkin::IID, static_cast<IGestionSkin*>(skins.get())};
  std::unique_ptr<TFenetreEssai> fenetre;
  uint32_t serveur = 0, potentiel = 0, admin = 0;
  std::string guid;
};

TEST_F(ServeurPrincipal, GroupeOngletsEtAffichages) {
  Ouvrir();
  TGroupeDeTravailZK* g = fenetre->GroupeDeTravail();
  EXPECT_EQ(g->GetIdent(), "PRINCIPAL");
  struct TCas {
    const char* Onglet;
    const char* Libelle;
    std::vector<std::string> Affichages;
  };
  const TCas cas[] = {{"PLANGS", "Publication", {"LISTE"}},
                      {"UTLS", "Affectation des utilisateurs", {"AFF_UTL", "GST_CONFLITBASE"}},
                      {"PRM_SECR", "Sécurité", {"LISTE", "RECAPITULATIF"}},
                      {"PRM_CNX", "Connexion au contrôleur", {"LISTE"}}};
  ASSERT_EQ(g->Onglets()->Nombre(), 4);
  for (int i = 0; i < 4; ++i) {
    TOnglet* o = g->Onglets()->GetItemFromIndex(i);
    SCOPED_TRACE(cas[i].Onglet);
    EXPECT_EQ(o->GetIdent(), cas[i].Onglet);
    EXPECT_EQ(o->GetLibelle(0), cas[i].Libelle);
    std::vector<std::string> ids;
    for (int j = 0; j < o->Affichages()->Nombre(); ++j) ids.push_back(o->Affichages()->GetItemFromIndex(j)->GetIdent());
    EXPECT_EQ(ids, cas[i].Affichages);
    EXPECT_EQ(o->Affichages()->GetAffichageCourant(), o->Affichages()->GetItemFromIndex(0));
  }
  EXPECT_NE(dynamic_cast<TOngletPublication*>(g->Onglets()->GetItemFromID("PLANGS")), nullptr);
  EXPECT_NE(dynamic_cast<TOngletParametresConnexion*>(g->Onglets()->GetItemFromID("PRM_CNX")), nullptr);
  auto* cnx = dynamic_cast<TAffichageZK*>(g->Onglets()->GetItemFromID("PRM_CNX")->Affichages()->GetItemFromID("LISTE"));
  ASSERT_NE(cnx, nullptr);
  EXPECT_EQ(cnx->ClasseControle(), ClasseFicheParametresServeur());
  EXPECT_EQ(cnx->GetLibelle(2), "Paramétrer la connexion au contrôleur");
  // No base loaded: the base users' display is hidden.
  EXPECT_FALSE(g->Onglets()->GetItemFromID("UTLS")->Affichages()->GetItemFromID("GST_CONFLITBASE")->GetVisible());

  // Shown: the connection tab current with its frame, the administration unlocked, the header.
  EXPECT_EQ(fenetre->size(), QSize(814, 680));
  EXPECT_EQ(IdCourant(), "PRM_CNX.LISTE");
  EXPECT_NE(dynamic_cast<TFicheParametresServeur*>(fenetre->FrameCourante()), nullptr);
  EXPECT_EQ(fenetre->FrameCourante()->parentWidget(), fenetre->SkinPanelArrondi());
  EXPECT_EQ(fenetre->FrameCourante()->size(), fenetre->SkinPanelArrondi()->size());
  EXPECT_FALSE(verrou.Verrouille);
  EXPECT_FALSE(fenetre->PanelServeurVerrouille()->isVisible());
  EXPECT_EQ(fenetre->LabelEtatServiceWindows()->text(), QStringLiteral("Lancé manuellement"));
  EXPECT_EQ(fenetre->LabelNomPlanning()->text(), QStringLiteral("Lycée Jean Moulin"));
  EXPECT_EQ(fenetre->SkinPanelArrondi()->geometry(),
            QRect(8, 0, fenetre->PanelContainer()->width() - 16, fenetre->PanelContainer()->height() - 8));
  EXPECT_EQ(fenetre->BtnControleur()->toolTip(), QStringLiteral("Administrer le contrôleur"));
  essai::EnregistrerCapture(*fenetre, "principal_connexion");
}

// Made by the windows module's factory for the data server's start, freed by its tear-down.
TEST_F(ServeurPrincipal, CreeeParLaFabriqueDesFenetres) {
  TRef<TFabriqueFenetresServeur> fabrique = CreerRef<TFabriqueFenetresServeur>();
  fabrique->CreerFenetrePrincipale(evenements, nullptr, nullptr);
  TFormServeurPrincipal* f = TFormServeurPrincipal::Instance();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_NE(dynamic_cast<TFicheParametresServeur*>(f->FrameCourante()), nullptr);
  // One window: a second call makes none.
  fabrique->CreerFenetrePrincipale(evenements, nullptr, nullptr);
  EXPECT_EQ(TFormServeurPrincipal::Instance(), f);
  fabrique->LibererFenetrePrincipale();
  EXPECT_EQ(TFormServeurPrincipal::Instance(), nullptr);
  fabrique->LibererFenetrePrincipale();
}

TEST_F(ServeurPrincipal, ControleDAccesDesOnglets) {
  Ouvrir();
  verrou.SetNumeroUtilisateur(potentiel);
  // A potential administrator without an administrators' group on the served data server.
  EXPECT_TRUE(fenetre->AllerA("PLANGS", "LISTE", false));
  EXPECT_EQ(IdCourant(), "PLANGS.LISTE");
  essai::EnregistrerCapture(*fenetre, "principal_publication");
  EXPECT_TRUE(pile.Messages->Messages.empty());
  for (const char* onglet : {"UTLS", "PRM_SECR"}) {
    SCOPED_TRACE(onglet);
    pile.Messages->Messages.clear();
    EXPECT_FALSE(fenetre->AllerA(onglet, onglet == std::string("UTLS") ? "AFF_UTL" : "LISTE", false));
    EXPECT_EQ(IdCourant(), "PLANGS.LISTE");
    EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"Vos droits sont insuffisants."});
    EXPECT_EQ(pile.Messages->Titres, std::vector<std::string>{"Accès impossible !"});
    pile.Messages->Titres.clear();
  }
  // The administrator of the data server opens them; the state machine's stored login names the user.
  informations->SetLogin2(TypeLoginChiffre::De("admin"));
  EXPECT_TRUE(fenetre->AllerA("UTLS", "AFF_UTL", false));
  EXPECT_EQ(verrou.Utilisateur, admin);
  essai::EnregistrerCapture(*fenetre, "principal_utilisateurs");
  EXPECT_TRUE(fenetre->AllerA("PRM_SECR", "RECAPITULATIF", false));
  EXPECT_EQ(IdCourant(), "PRM_SECR.RECAPITULATIF");
  essai::EnregistrerCapture(*fenetre, "principal_securite");
  // Already current: nothing unless forced.
  EXPECT_FALSE(fenetre->AllerA("PRM_SECR", "RECAPITULATIF", false));
  EXPECT_TRUE(fenetre->AllerA("PRM_SECR", "RECAPITULATIF", true));
  EXPECT_TRUE(fenetre->ReactiverAffichageCourant());
  EXPECT_FALSE(fenetre->AllerA("PRM_SECR", "INCONNU", false));
}

TEST_F(ServeurPrincipal, EtatDeLaMachineEtLienDuControleur) {
  Ouvrir();
  informations->SetLogin2(TypeLoginChiffre::De("admin"));
  ASSERT_TRUE(fenetre->AllerA("UTLS", "AFF_UTL", false));
  // The publication tab asks for a potential administrator.
  informations->SetLogin2(TypeLoginChiffre::De("potentiel"));
  // Before EHS_ConnexionPrete the protected tabs are inactive; the current one gives way to the connection tab.
  machine.Etat = EHS_ConnecteAuControleur;
  fenetre->ActualiserAffichage(true);
  for (const char* onglet : {"PLANGS", "UTLS", "PRM_SECR"}) EXPECT_FALSE(Actif(onglet)) << onglet;
  EXPECT_TRUE(Actif("PRM_CNX"));
  EXPECT_EQ(IdCourant(), "PRM_CNX.LISTE");
  EXPECT_NE(dynamic_cast<TFicheParametresServeur*>(fenetre->FrameCourante()), nullptr);
  EXPECT_FALSE(fenetre->AllerA("PLANGS", "LISTE", false));
  machine.Etat = EHS_Logue;
  fenetre->ActualiserAffichage(true);
  for (const char* onglet : {"PLANGS", "UTLS", "PRM_SECR", "PRM_CNX"}) EXPECT_TRUE(Actif(onglet)) << onglet;
  // The controller's TCP communication down: only the connection tab can be chosen.
  fenetre->Tcp = false;
  EXPECT_FALSE(fenetre->AllerA("PLANGS", "LISTE", false));
  EXPECT_FALSE(fenetre->AllerA("UTLS", "AFF_UTL", false));
  EXPECT_EQ(IdCourant(), "PRM_CNX.LISTE");
  fenetre->Tcp = true;
  EXPECT_TRUE(fenetre->AllerA("PLANGS", "LISTE", false));
}

// The menu built from the rules: the bar's menus and sub-menus, the shortcuts, the commands waiting for their module
// disabled with the hint until registered; the state rules applied at each refresh.
TEST_F(ServeurPrincipal, MenuConstruitEtEtatsParLaRefresh) {
  Ouvrir();
  verrou.SetNumeroUtilisateur(admin);
  TMenuPrincipalServeur* menu = fenetre->Menu();
  ASSERT_NE(menu, nullptr);
  QStringList barre;
  for (QAction* a : menu->Barre()->actions())
    if (a->isVisible()) barre << a->text();
  QStringList attendus{"Fichier", "Internet", "Assistance", "?"};
  if (TMenuKorvo::EstVisible()) attendus << "Menu Korvo";
  EXPECT_EQ(barre, attendus);
  EXPECT_EQ(menu->Action("CmdChargerBase")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(menu->Action("CmdQuitter")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  EXPECT_EQ(menu->Action("CmdDesEnregistrerLesServices")->text(),
            QStringLiteral("Supprimer tous les services Windows Zekora"));
  EXPECT_EQ(menu->Menu("CmdNouvelleBase")->actions().size(), 2);
  // Waiting for its module: disabled with the hint, whatever the rules; registered, it follows them again.
  EXPECT_TRUE(menu->Indisponible("CmdGererProfilMessagerie"));
  EXPECT_FALSE(menu->Action("CmdGererProfilMessagerie")->isEnabled());
  EXPECT_FALSE(menu->Action("CmdGererProfilMessagerie")->toolTip().isEmpty());
  EXPECT_FALSE(fenetre->ExecuterCommande("CmdGererProfilMessagerie"));
  int profils = 0;
  fenetre->EnregistrerCommande("CmdGererProfilMessagerie", [&] { ++profils; });
  fenetre->ActualiserAffichage(true);
  EXPECT_FALSE(menu->Indisponible("CmdGererProfilMessagerie"));
  EXPECT_TRUE(menu->Action("CmdGererProfilMessagerie")->isEnabled());
  // The served identifier set, the controller reachable, not in service, no base.
  EXPECT_TRUE(menu->Action("CmdChargerBase")->isVisible());
  EXPECT_TRUE(menu->Action("CmdChargerBase")->isEnabled());
  EXPECT_FALSE(menu->Action("CmdEnregistrer")->isEnabled());
  EXPECT_FALSE(menu->Action("AProposBase")->isVisible());
  EXPECT_TRUE(fenetre->BtnOuvrir()->isEnabled());
  EXPECT_FALSE(fenetre->BtnMettreEnServiceBase()->isEnabled());
  EXPECT_EQ(fenetre->BtnMettreEnServiceBase()->Caption(), QStringLiteral("Mettre en service ce planning"));
  EXPECT_FALSE(fenetre->BtnAfficherConnectes()->isEnabled());
  EXPECT_TRUE(fenetre->BtnControleur()->isEnabled());
  // In service: the base commands shown but disabled, the stop offered, the status in the title.
  fenetre->EnService = true;
  fenetre->ActualiserAffichage(true);
  EXPECT_TRUE(menu->Action("CmdChargerBase")->isVisible());
  EXPECT_FALSE(menu->Action("CmdChargerBase")->isEnabled());
  EXPECT_FALSE(menu->Action("CmdNouvelleBaseVide")->isEnabled());
  EXPECT_FALSE(fenetre->BtnOuvrir()->isEnabled());
  EXPECT_TRUE(fenetre->BtnMettreEnServiceBase()->isEnabled());
  EXPECT_EQ(fenetre->BtnMettreEnServiceBase()->Caption(), QStringLiteral("Arrêter la mise en service"));
  EXPECT_TRUE(fenetre->BtnAfficherConnectes()->isEnabled());
  EXPECT_TRUE(fenetre->LabelTitre()->text().endsWith(QStringLiteral(" en service")))
      << fenetre->LabelTitre()->text().toStdString();
  // Before EHS_ConnexionPrete: the controller button disabled, the machine's own text in the title.
  fenetre->EnService = false;
  machine.Etat = EHS_EnRechercheDuControleur;
  fenetre->ActualiserAffichage(true);
  EXPECT_FALSE(fenetre->BtnControleur()->isEnabled());
  EXPECT_TRUE(fenetre->LabelTitre()->text().contains(QStringLiteral(" - ")))
      << fenetre->LabelTitre()->text().toStdString();
  EXPECT_EQ(menu->Action("CmdActiverRechercheControleur")->text(),
            QStringLiteral("Arrêter la connexion au contrôleur"));
  fenetre->Tcp = false;
  fenetre->ActualiserAffichage(true);
  EXPECT_EQ(menu->Action("CmdActiverRechercheControleur")->text(),
            QStringLiteral("Arrêter la recherche du contrôleur"));
  EXPECT_FALSE(menu->Action("CmdModifierMotDePasse")->isEnabled());
}

// Each command behind its guard: the served data server's administrator or the super user, no in-place entry.
TEST_F(ServeurPrincipal, CommandesDerriereLeurGarde) {
  Ouvrir();
  int appels = 0;
  for (const char* nom : {"CmdExportASCIIAuto", "CmdImportASCIIAuto", "CmdEnregistrerSous", "CmdRecupererBase"})
    fenetre->EnregistrerCommande(nom, [&] { ++appels; });
  struct Cas {
    const char* commande;
    uint32_t* utilisateur;
    bool saisie;
    bool execute;
  };
  for (const Cas& c :
       {Cas{"CmdEnregistrerSous", &admin, false, true}, Cas{"CmdEnregistrerSous", &potentiel, false, false},
        Cas{"CmdExportASCIIAuto", &admin, false, false}, Cas{"CmdImportASCIIAuto", &potentiel, false, false},
        Cas{"CmdRecupererBase", &admin, false, true}, Cas{"CmdRecupererBase", &admin, true, false}}) {
    SCOPED_TRACE(std::string(c.commande) + (c.saisie ? " en saisie" : ""));
    verrou.SetNumeroUtilisateur(*c.utilisateur);
    pile.Messages->Messages.clear();
    SetTestSaisieEnCours(c.saisie ? TTestSaisieEnCours([] { return true; }) : TTestSaisieEnCours());
    const int avant = appels;
    EXPECT_EQ(fenetre->ExecuterCommande(c.commande), c.execute);
    EXPECT_EQ(appels - avant, c.execute ? 1 : 0);
    // A refused right says so; an entry in progress only keeps the command from running.
    EXPECT_EQ(pile.Messages->Messages.empty(), c.execute || c.saisie);
  }
  SetTestSaisieEnCours({});
  // Closing the base asks the check too; the state machine then closes it.
  verrou.SetNumeroUtilisateur(potentiel);
  EXPECT_FALSE(fenetre->ExecuterCommande("CmdFermerBase"));
  verrou.SetNumeroUtilisateur(admin);
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdFermerBase"));
  EXPECT_EQ(machine.Etat, EHS_BaseAFermer);
  // The controller search: its check only while the controller is reachable.
  machine.Etat = EHS_EnRechercheDuControleur;
  fenetre->Tcp = false;
  verrou.SetNumeroUtilisateur(potentiel);
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdActiverRechercheControleur"));
  EXPECT_EQ(machine.Etat, EHS_SuspendreRecherche);
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdActiverRechercheControleur"));
  EXPECT_EQ(machine.Etat, EHS_DeconnecteDuControleur);
  // Commands without a guard: the event journal's viewer.
  {
    tests::TJournalCapture journal;
    verrou.SetNumeroUtilisateur(potentiel);
    EXPECT_TRUE(fenetre->ExecuterCommande("CmdAfficherJournalEvenements"));
    EXPECT_EQ(journal.journaux->Affiches, std::vector<TypeGenreJournalEvenement>{TypeGenreJournalEvenement::GJE_HTML});
  }
  // A backup opens as it is; an archive that cannot be extracted opens nothing and says so.
  verrou.SetNumeroUtilisateur(admin);
  EXPECT_TRUE(fenetre->ExecuterCommande("OuvrirSauvegardeOuArchive"));
  EXPECT_EQ(fenetre->Filtre, "Sauvegardes (*.sauv)|*.sauv|Archives (*.arch.zip)|*.arch.zip");
  EXPECT_TRUE(fenetre->Ouverts.empty());
  fenetre->Fichier = (dossier / "Lycee_Sauvegarde.sauv").string();
  EXPECT_TRUE(fenetre->ExecuterCommande("OuvrirSauvegardeOuArchive"));
  EXPECT_EQ(fenetre->Ouverts, std::vector<std::string>{*fenetre->Fichier});
  const std::filesystem::path archive = dossier / "Lycee.arch.zip";
  std::ofstream(archive) << "pas une archive";
  fenetre->Fichier = archive.string();
  pile.Messages->Messages.clear();
  EXPECT_TRUE(fenetre->ExecuterCommande("OuvrirSauvegardeOuArchive"));
  EXPECT_EQ(fenetre->Ouverts.size(), 1u);
  EXPECT_FALSE(pile.Messages->Messages.empty());
  fenetre->Fichier.reset();
  // The open-base dialog: the filter of the bases, cancelled without effect.
  verrou.SetNumeroUtilisateur(admin);
  fenetre->Tcp = true;
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdChargerBase"));
  EXPECT_EQ(fenetre->Filtre, "Bases (*.zek)|*.zek");
}

// Fifty events in a burst: one refresh, 500 ms after the last; the published base's changes of its name only.
TEST_F(ServeurPrincipal, RafaleDEvenementsUneActualisation) {
  Ouvrir();
  int32_t avant = fenetre->NombreActualisations();
  for (int i = 0; i < 50; ++i) InvocateurEvenement<TEvenementChangementModeExclusif>(evenements)->Invoquer({});
  QTest::qWait(300);
  EXPECT_EQ(fenetre->NombreActualisations(), avant);
  QTest::qWait(400);
  EXPECT_EQ(fenetre->NombreActualisations(), avant + 1);
  // The published base's changes: its name only.
  avant = fenetre->NombreActualisations();
  GetEvenementInfosBasePublieeServeurChange(evenements)->Invoquer({nullptr, CIBP_Chargee});
  QTest::qWait(700);
  EXPECT_EQ(fenetre->NombreActualisations(), avant);
  GetEvenementInfosBasePublieeServeurChange(evenements)->Invoquer({nullptr, CIBP_NomBase});
  QTest::qWait(700);
  EXPECT_EQ(fenetre->NombreActualisations(), avant + 1);
}

// Closing in service stops the service first; a refused stop keeps the window; the title names the connected user.
TEST_F(ServeurPrincipal, FermetureEtBarreDeTitre) {
  Ouvrir();
  verrou.SetNumeroUtilisateur(admin);
  fenetre->MaJBarreTitre();
  EXPECT_TRUE(fenetre->windowTitle().endsWith(QStringLiteral(" - Admin Alice connecté")))
      << fenetre->windowTitle().toStdString();
  fenetre->EnService = true;
  fenetre->RefuserArret = true;
  EXPECT_FALSE(fenetre->close());
  EXPECT_EQ(fenetre->Arrets, 1);
  EXPECT_TRUE(fenetre->isVisible());
  // Without the right to stop it, nothing is stopped and the window stays.
  verrou.SetNumeroUtilisateur(potentiel);
  EXPECT_FALSE(fenetre->FormCloseQuery());
  EXPECT_EQ(fenetre->Arrets, 1);
  verrou.SetNumeroUtilisateur(admin);
  fenetre->RefuserArret = false;
  EXPECT_TRUE(fenetre->FormCloseQuery());
  EXPECT_EQ(fenetre->Arrets, 2);
  EXPECT_FALSE(fenetre->EnService);
}

// The window with its file menu open, and the utilities' sub-menu.
TEST_F(ServeurPrincipal, CaptureMenusOuverts) {
  Ouvrir();
  verrou.SetNumeroUtilisateur(admin);
  fenetre->ActualiserAffichage(true);
  TMenuPrincipalServeur* menu = fenetre->Menu();
  for (const char* nom : {"FileMenu", "MenuAssistance"}) {
    TKvPopupMenu* popup = menu->Menu(nom);
    ASSERT_NE(popup, nullptr);
    menu->Barre()->setActiveAction(popup->menuAction());
    popup->popup(
        fenetre->mapToGlobal(QPoint(menu->Barre()->actionGeometry(popup->menuAction()).x(), menu->Barre()->height())));
    QApplication::processEvents();
    EXPECT_TRUE(menu->Barre()->DansBoucleMenu());
    QImage ensemble = fenetre->grab().toImage();
    {
      QPainter p(&ensemble);
      p.drawImage(fenetre->mapFromGlobal(popup->geometry().topLeft()), popup->grab().toImage());
    }
    essai::EnregistrerCapture(ensemble, std::string("principal_menu_") + nom);
    popup->close();
    QApplication::processEvents();
  }
}

// The controller link's events: a loss while a planning is served keeps the current tab; a wrong exchange format
// says so in a message that closes itself.
TEST_F(ServeurPrincipal, EvenementsDuLienControleur) {
  Ouvrir();
  verrou.SetNumeroUtilisateur(potentiel);
  TRef<TGestionLienControleur> lien = CreerRef<TGestionLienControleur>();
  fenetre->SetClientControleur(lien.get());
  ASSERT_TRUE(fenetre->AllerA("PLANGS", "LISTE", false));
  TGestionnaireInvocateursMultiples& evenements = lien->Client().GetGestionnaireEvenements();
  InvocateurEvenement<TEvenementDeconnexionServeur>(evenements)->Invoquer({nullptr});
  EXPECT_EQ(IdCourant(), "PLANGS.LISTE");
  pile.Messages->Messages.clear();
  InvocateurEvenement<TEvenementMauvaisFormatEchangeDonnees>(evenements)->Invoquer({nullptr});
  ASSERT_EQ(pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(pile.Messages->Messages[0].rfind("Le contrôleur choisi n'est pas compatible avec un ", 0), 0u);
  // The user base's change asks for the deferred refresh.
  const int32_t avant = fenetre->NombreActualisations();
  InvocateurEvenement<TEvenementChangementBaseUtilisateurs>(evenements)->Invoquer({nullptr, 2, 1});
  QTest::qWait(700);
  EXPECT_EQ(fenetre->NombreActualisations(), avant + 1);
  fenetre->SetClientControleur(nullptr);
}

TEST_F(ServeurPrincipal, VerrouillageEtConnexion) {
  Ouvrir();
  ASSERT_NE(fenetre->FrameCourante(), nullptr);
  // Locked with a frame shown: the frame goes and the logo panel shows at the next refresh.
  verrou.SetNumeroUtilisateur(0);
  EXPECT_NE(fenetre->FrameCourante(), nullptr);
  // The deferred refresh: 500 ms after its last arming.
  fenetre->ActualiserAffichage();
  QTest::qWait(200);
  fenetre->ActualiserAffichage();
  QTest::qWait(350);
  EXPECT_NE(fenetre->FrameCourante(), nullptr);
  QTest::qWait(400);
  EXPECT_EQ(fenetre->FrameCourante(), nullptr);
  EXPECT_TRUE(fenetre->PanelServeurVerrouille()->isVisible());
  essai::EnregistrerCapture(*fenetre, "principal_verrouille");
  // A cancelled login leaves the lock closed and the display unchanged.
  EXPECT_FALSE(fenetre->AllerA("PLANGS", "LISTE", false));
  EXPECT_EQ(fenetre->Modes, std::vector<int>{2});
  EXPECT_TRUE(verrou.Verrouille);
  EXPECT_EQ(IdCourant(), "PRM_CNX.LISTE");
  // An accepted login (mode 1 for the served data server): the user connected, its login kept by the machine.
  fenetre->Modes.clear();
  fenetre->Reponse = admin;
  EXPECT_TRUE(fenetre->AllerA("UTLS", "AFF_UTL", false));
  EXPECT_EQ(fenetre->Modes, std::vector<int>{1});
  EXPECT_EQ(fenetre->Planning, base.Serveurs()->Contenu(serveur)->NomSysteme);
  EXPECT_FALSE(verrou.Verrouille);
  EXPECT_EQ(verrou.Utilisateur, admin);
  EXPECT_EQ(informations->GetLogin2().ValeurEnClair(), "admin");
  EXPECT_FALSE(fenetre->PanelServeurVerrouille()->isVisible());
  // The lock button locks while open; while locked on the connection tab it asks nothing.
  fenetre->BoutonVerrouClick();
  EXPECT_TRUE(verrou.Verrouille);
  EXPECT_TRUE(fenetre->PanelServeurVerrouille()->isVisible());
  fenetre->Tcp = false;
  fenetre->Modes.clear();
  EXPECT_FALSE(fenetre->AllerA("PLANGS", "LISTE", false));
  EXPECT_TRUE(fenetre->Modes.empty());
}

TEST_F(ServeurPrincipal, LeBoutonDuControleurOuvreLAdministration) {
  Ouvrir();
  // Behind the access check: without a login, refused and no form.
  static bool vue = false;
  auto chercher = [] {
    vue = false;
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheAdministrationControleur*>(w); f && f->isVisible()) {
          vue = dynamic_cast<TFrameListeServeursPlanning*>(f->FrameCourante()) != nullptr;
          f->close();
        }
    });
  };
  chercher();
  fenetre->BtnControleur()->OnClick(fenetre->BtnControleur());
  QApplication::processEvents();
  EXPECT_FALSE(vue);
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"Vos droits sont insuffisants."});
  // The data server's administrator: the form comes up modal on the plannings list; closed from the loop it runs.
  informations->SetLogin2(TypeLoginChiffre::De("admin"));
  chercher();
  fenetre->BtnControleur()->OnClick(fenetre->BtnControleur());
  EXPECT_TRUE(vue);
}

class ServeurPrincipalSansUtilisateur : public ServeurPrincipal {
 protected:
  ServeurPrincipalSansUtilisateur() : ServeurPrincipal(false) {}
};

TEST_F(ServeurPrincipalSansUtilisateur, SeuleLaConnexionEstPermise) {
  Ouvrir();
  verrou.SetVerrouille(true);
  fenetre->Reponse = 1;
  for (const char* onglet : {"PLANGS", "UTLS", "PRM_SECR"}) {
    SCOPED_TRACE(onglet);
    EXPECT_FALSE(fenetre->ControlerAcces(false, onglet == std::string("PLANGS") ? "" : guid, false, false));
    EXPECT_TRUE(verrou.Verrouille);
  }
  EXPECT_TRUE(fenetre->Modes.empty());
  EXPECT_TRUE(fenetre->AllerA("PRM_CNX", "LISTE", true));
  EXPECT_TRUE(verrou.Verrouille);
}

// ---- The controller-connection settings ----

class TLienEssai : public TObjetInterfacable, public virtual IGestionLienControleur {
  KORVO_CLASSE(TLienEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionLienControleur)
 public:
  TLienEssai() : TObjetInterfacable(false) {}
  TKvClient& Client() override { return FClient; }
  TRef<IInterface> GetMachineAEtats() override { return {}; }
  void SetMachineAEtats(IInterface*) override {}

 private:
  TKvClient FClient;
};

class TParametresEssai : public TObjetInterfacable, public virtual IParametresLienControleur {
  KORVO_CLASSE(TParametresEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresLienControleur)
 public:
  explicit TParametresEssai(TLienEssai& lien) : TObjetInterfacable(false), FLien(lien) {}
  TParametresConnexionControleur Lire() override {
    return Ecrits.empty() ? TParametresConnexionControleur{} : Ecrits.back();
  }
  void Ecrire(const TParametresConnexionControleur& parametres) override {
    Ecrits.push_back(parametres);
    FLien.Client().SetParametresConnexion(parametres);
  }
  std::vector<TParametresConnexionControleur> Ecrits;

 private:
  TLienEssai& FLien;
};

class ParametresServeur : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    essai::TEssaiQt::SetUp();
    TParametresConnexionControleur p;
    p.GUID = "{11111111-2222-3333-4444-555555555555}";
    p.PortUdp = "49611";
    lien.Client().SetParametresConnexion(p);
    fiche = TKvCustomFrame::Creer<TFicheParametresServeur>(nullptr);
    fiche->resize(700, 260);
    fiche->show();
    QApplication::setActiveWindow(fiche);
    QApplication::processEvents();
  }
  void TearDown() override {
    delete fiche;
    essai::TEssaiQt::TearDown();
  }
  void Saisir(const char* ATexte) {
    essai::Pendant({[ATexte](QWidget& c) { static_cast<QLineEdit&>(c).setText(QString::fromUtf8(ATexte)); },
                    [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); }});
  }
  std::vector<bool> Actifs() {
    return {fiche->RBRechercheUDP->isEnabled(),     fiche->RBRechercheTCP->isEnabled(),
            fiche->PanelSaisiePortUDP->isEnabled(), fiche->PanelSaisieAdresseIP->isEnabled(),
            fiche->PanelSaisiePortTCP->isEnabled(), fiche->BtnDefaut->isEnabled(),
            fiche->LabelAdresseIP->isEnabled(),     fiche->BtnConnecter->isEnabled()};
  }

  TMachineDouble machine;
  TLienEssai lien;
  TParametresEssai parametres{lien};
  TEnregistrementsEssai enregistrements{
      {IMachineAEtatsServeurZK::IID, static_cast<IMachineAEtatsServeurZK*>(&machine)},
      {IGestionLienControleur::IID, static_cast<IGestionLienControleur*>(&lien)},
      {IParametresLienControleur::IID, static_cast<IParametresLienControleur*>(&parametres)}};
  TPileMessagesEssai pile;
  TGestionnaireInvocateursMultiples evenements;
  TRef<TGestionSkinZK> skins{CreerRef<TGestionSkinZK>(&evenements)};
  TEnregistrementsEssai skin{IGestionSkin::IID, static_cast<IGestionSkin*>(skins.get())};
  TFicheParametresServeur* fiche = nullptr;
};

TEST_F(ParametresServeur, ModesAdresseEtPorts) {
  EXPECT_EQ(fiche->PanelTitreListe->text(), QStringLiteral(" Paramètres de connexion"));
  EXPECT_EQ(fiche->BtnDefaut->Caption(), QStringLiteral("Valeurs par défaut"));
  EXPECT_EQ(fiche->BtnDefaut->x(),
            QFontMetrics(fiche->PanelTitreListe->font()).horizontalAdvance(fiche->PanelTitreListe->text()) + 9);
  // Idle, UDP: only the UDP port among the fields.
  machine.Etat = EHS_DeconnecteDuControleur;
  fiche->Actualiser();
  EXPECT_TRUE(fiche->RBRechercheUDP->Checked());
  EXPECT_EQ(Actifs(), (std::vector<bool>{true, true, true, false, false, true, false, true}));
  EXPECT_EQ(fiche->PanelSaisiePortUDP->text(), QStringLiteral("49611"));
  EXPECT_EQ(fiche->BtnConnecter->Caption(), QStringLiteral("Se connecter"));
  essai::EnregistrerCapture(*fiche, "parametres_serveur_udp");
  // UDP → TCP: the address and the TCP port at once, the mode stored.
  fiche->RBRechercheClick(false);
  EXPECT_TRUE(fiche->RBRechercheTCP->Checked());
  EXPECT_EQ(Actifs(), (std::vector<bool>{true, true, false, true, true, true, true, true}));
  ASSERT_EQ(parametres.Ecrits.size(), 1u);
  EXPECT_FALSE(parametres.Ecrits.back().RechercheUdp);
  // A masked address: stored without its blanks; Enter goes on to the TCP port (cancelled here).
  Saisir(" 10. 0. 0. 1");
  QTimer::singleShot(300, [] {
    if (QWidget* c = QApplication::focusWidget()) QTest::keyClick(c, Qt::Key_Escape);
  });
  fiche->PanelSaisieAdresseIPClick();
  EXPECT_EQ(lien.Client().GetParametresConnexion().Adresse, "10.0.0.1");
  ASSERT_EQ(parametres.Ecrits.size(), 2u);
  EXPECT_EQ(parametres.Ecrits.back().Adresse, "10.0.0.1");
  EXPECT_EQ(fiche->PanelSaisieAdresseIP->text(), QStringLiteral("10.0.0.1"));
  // A name (or anything else not an address): reported, kept by the client, not stored.
  Saisir("controleur.ecole.fr");
  fiche->PanelSaisieAdresseIPClick();
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"Cette adresse IP n'est pas valide !"});
  EXPECT_EQ(lien.Client().GetParametresConnexion().Adresse, "controleur.ecole.fr");
  EXPECT_EQ(fiche->PanelSaisieAdresseIP->text(), QStringLiteral("controleur.ecole.fr"));
  EXPECT_EQ(parametres.Ecrits.size(), 2u);
  // The TCP port: stored, the focus on the connect button.
  pile.Messages->Messages.clear();
  Saisir("49700");
  fiche->PanelSaisiePortClick(2);
  EXPECT_EQ(parametres.Ecrits.back().PortTcp, "49700");
  EXPECT_EQ(fiche->PanelSaisiePortTCP->text(), QStringLiteral("49700"));
  EXPECT_TRUE(fiche->BtnConnecter->hasFocus());
  EXPECT_TRUE(pile.Messages->Messages.empty());
  // A refused port leaves the stored one.
  Saisir("65536");
  fiche->PanelSaisiePortClick(2);
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"65536 n'est pas un numéro de port valide."});
  EXPECT_EQ(lien.Client().GetParametresConnexion().PortTcp, "49700");
  essai::EnregistrerCapture(*fiche, "parametres_serveur_tcp");
  // The defaults: the mode, the address and the ports; the data server's identity stays.
  fiche->BtnDefautClick();
  const TParametresConnexionControleur p = parametres.Ecrits.back();
  EXPECT_TRUE(p.RechercheUdp);
  EXPECT_EQ(p.Adresse, "");
  EXPECT_EQ(p.PortTcp, TParametresConnexionControleur{}.PortTcp);
  EXPECT_EQ(p.PortUdp, TParametresConnexionControleur{}.PortUdp);
  EXPECT_EQ(p.GUID, "{11111111-2222-3333-4444-555555555555}");
  EXPECT_TRUE(fiche->RBRechercheUDP->Checked());
}

TEST_F(ParametresServeur, PendantLaRechercheSeulLeBoutonAgit) {
  TContexteActivation contexte(kProtocoleUdp, false, false);
  lien.Client().Activer(contexte);
  ASSERT_TRUE(lien.Client().EstUdpActif());
  machine.Etat = EHS_EnRechercheDuControleur;
  fiche->Actualiser();
  EXPECT_EQ(Actifs(), (std::vector<bool>{false, false, false, false, false, false, false, true}));
  EXPECT_TRUE(fiche->JaugeRechercheControleur->isVisible());
  EXPECT_EQ(fiche->BtnConnecter->Caption(), QStringLiteral("Se déconnecter"));
  essai::EnregistrerCapture(*fiche, "parametres_serveur_recherche");
  // The button: the hold released, the search suspended (no access check without TCP).
  fiche->BtnConnecterClick();
  EXPECT_FALSE(machine.Suspendre);
  EXPECT_EQ(machine.Etats, std::vector<int>{EHS_SuspendreRecherche});
  TContexteDesactivation fin;
  lien.Client().Desactiver(fin);
  machine.Etat = EHS_DeconnecteDuControleur;
  machine.Etats.clear();
  fiche->Actualiser();
  EXPECT_FALSE(fiche->JaugeRechercheControleur->isVisible());
  EXPECT_EQ(Actifs(), (std::vector<bool>{true, true, true, false, false, true, false, true}));
  fiche->BtnConnecterClick();
  EXPECT_EQ(machine.Etats, std::vector<int>{EHS_DeconnecteDuControleur});
  fiche->SetBoutonConnecterVisible(false);
  EXPECT_FALSE(fiche->BtnConnecter->isVisible());
}

// ---- The publication frame of a secondary server ----

class PublicationServeurSecondaire : public ServeurPrincipal {
 protected:
  void SetUp() override {
    ServeurPrincipal::SetUp();
    secondaires->Creer(serveur, GSS_ServeurServiceWeb, "ServiceWeb", "zk", web);
    secondaires->ModifierNomMachineLocaleDonnees(web, "SRV");
    secondaires->ModifierPortTcpEcouteDonnees(web, "80");
    verrou.SetNumeroUtilisateur(admin);
    frame = TKvCustomFrame::Creer<TFrameParametresPublicationServeurSecondaire>(nullptr);
    frame->show();
    QApplication::setActiveWindow(frame);
    QApplication::processEvents();
  }
  void TearDown() override {
    delete frame;
    ServeurPrincipal::TearDown();
  }
  const TypeParametresPublication& Publication() {
    return base.Xi->ServeursSecondaires()->Contenu(web)->ParametresPublication;
  }

  TRef<IServiceServeurSecondaire> secondaires = base.Service<IServiceServeurSecondaire>();
  uint32_t web = 0;
  TFrameParametresPublicationServeurSecondaire* frame = nullptr;
};

TEST_F(PublicationServeurSecondaire, ProtocoleEtPorts) {
  frame->Afficher(web, ES_Arrete, false);
  EXPECT_EQ(frame->LabelTitreConfiguration->text(), QStringLiteral("Configuration du Service Web"));
  EXPECT_EQ(frame->RBUneCarteReseau->Caption(),
            QStringLiteral("Le poste abritant \"ServiceWeb\" a une seule carte réseau"));
  EXPECT_TRUE(frame->RBUneCarteReseau->Checked());
  EXPECT_TRUE(frame->RB1CRHTTP->Checked());
  EXPECT_TRUE(frame->EditURLServeurExterne->text().startsWith(QStringLiteral("http://srv")))
      << frame->EditURLServeurExterne->text().toStdString();
  EXPECT_EQ(frame->Edit1CRPort->text(), QStringLiteral("80"));
  EXPECT_TRUE(frame->Edit1CRPort->isEnabled());
  essai::EnregistrerCapture(*frame, "publication_serveur_secondaire");
  // HTTPS on 80: the port moves to 443.
  frame->ProtocoleClick(true);
  EXPECT_EQ(Publication().PortTcpEcoute, "443");
  EXPECT_TRUE(Publication().Chiffre);
  EXPECT_EQ(frame->Edit1CRPort->text(), QStringLiteral("443"));
  EXPECT_TRUE(frame->EditURLServeurExterne->text().startsWith(QStringLiteral("https://srv")));
  // On 8080 only the protocol changes.
  secondaires->ModifierPortTcpEcouteDonnees(web, "8080");
  frame->Afficher(web, ES_Arrete, false);
  frame->ProtocoleClick(false);
  EXPECT_EQ(Publication().PortTcpEcoute, "8080");
  EXPECT_FALSE(Publication().Chiffre);
  frame->ProtocoleClick(true);
  EXPECT_EQ(Publication().PortTcpEcoute, "8080");
  EXPECT_TRUE(Publication().Chiffre);
  // A reserved port is taken without a warning.
  essai::Pendant({[](QWidget& c) { static_cast<QLineEdit&>(c).setText(QStringLiteral("80")); },
                  [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); }});
  frame->EditPortClick(frame->Edit1CRPort);
  EXPECT_EQ(Publication().PortTcpEcoute, "80");
  EXPECT_EQ(frame->Edit1CRPort->text(), QStringLiteral("80"));
  EXPECT_TRUE(pile.Messages->Messages.empty());
  // An HTTP server's title.
  uint32_t http = 0;
  secondaires->Creer(serveur, GSS_ServeurHttp, "Web", "", http);
  frame->Afficher(http, ES_Arrete, false);
  EXPECT_EQ(frame->LabelTitreConfiguration->text(), QStringLiteral("Configuration du serveur HTTP"));
  // In service: the port and the protocol locked.
  frame->Afficher(web, ES_EnService, false);
  EXPECT_FALSE(frame->RB1CRHTTPS->isEnabled());
  EXPECT_TRUE(frame->LabelUneCarteReseau->isVisible());
  EXPECT_FALSE(frame->RBUneCarteReseau->isVisible());
}

TEST_F(PublicationServeurSecondaire, UnNonAdministrateurNeChangeRien) {
  verrou.SetNumeroUtilisateur(potentiel);
  frame->Afficher(web, ES_Arrete, false);
  EXPECT_EQ(frame->Edit1CRPort->text(), QStringLiteral("80"));
  for (QWidget* w :
       std::initializer_list<QWidget*>{frame->Edit1CRPort, frame->Edit1CRNom, frame->Edit1CRPrefixe, frame->RB1CRHTTPS,
                                       frame->RBUneCarteReseau, frame->EditURLServeurExterne})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_THROW(frame->Afficher(9999, ES_Arrete, false), Exception);
}

// ---- The publication frame of a data server ----

class PublicationServeurDonnees : public ServeurPrincipal {
 protected:
  void SetUp() override {
    ServeurPrincipal::SetUp();
    serveurs->ModifierPortTcpEcoute(serveur, "49300");
    serveurs->ModifierAdressesIpLocales(serveur, {"192.168.1.1"});
    serveurs->ModifierNomMachineLocale(serveur, "SRV");
    verrou.SetNumeroUtilisateur(admin);
    frame = TKvCustomFrame::Creer<TFrameParametresPublicationServeurDonnees>(nullptr);
    frame->AdressesLocales = [] { return std::vector<std::string>{"192.168.1.1"}; };
    frame->show();
    QApplication::setActiveWindow(frame);
    QApplication::processEvents();
  }
  void TearDown() override {
    delete frame;
    ServeurPrincipal::TearDown();
  }
  const TypeServeurDonnees& Record() { return *base.Serveurs()->Contenu(serveur); }
  bool LectureSeule(QWidget* AEdit) { return AEdit->property("LectureSeule").toBool(); }
  void SaisirPort(const char* ATexte) {
    essai::Pendant({[ATexte](QWidget& c) { static_cast<QLineEdit&>(c).setText(QString::fromUtf8(ATexte)); },
                    [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); }});
    frame->EditPortClick(frame->Edit1CRPort);
  }

  TRef<IServiceServeurDonnees> serveurs = base.Service<IServiceServeurDonnees>();
  TFrameParametresPublicationServeurDonnees* frame = nullptr;
};

TEST_F(PublicationServeurDonnees, UneAdresseEtServeurLance) {
  frame->Afficher(serveur, ES_Lance);
  EXPECT_TRUE(frame->LabelUneCarteReseau->isVisible());
  EXPECT_FALSE(frame->RBUneCarteReseau->isVisible());
  EXPECT_FALSE(frame->LabelPlusieursCartesReseau->isVisible());
  EXPECT_EQ(frame->Edit1CRAdresseIP->text(), QStringLiteral("192.168.1.1"));
  EXPECT_TRUE(LectureSeule(frame->Edit1CRAdresseIP));
  EXPECT_TRUE(LectureSeule(frame->Edit1CRNom));
  EXPECT_FALSE(LectureSeule(frame->Edit1CRPort));
  EXPECT_TRUE(frame->Edit1CRPort->isEnabled());
  EXPECT_EQ(frame->EditNomPublication->text(), QStringLiteral("Lycée Jean Moulin"));
  essai::EnregistrerCapture(*frame, "publication_serveur_donnees");
  frame->Afficher(serveur, ES_EnService);
  EXPECT_TRUE(LectureSeule(frame->Edit1CRPort));
  EXPECT_TRUE(frame->EditNomPublication->isReadOnly());
}

TEST_F(PublicationServeurDonnees, SaisieDesPorts) {
  frame->Afficher(serveur, ES_Arrete);
  const std::string reserve =
      " est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
      "d'autres applications.";
  struct TCas {
    const char* Texte;
    const char* Stocke;
    std::string Message;
  };
  const TCas cas[] = {{"http", "http", "80" + reserve},
                      {"65536", "http", "65536 n'est pas un numéro de port valide."},
                      {"0", "http", "0 n'est pas un numéro de port valide."},
                      {"49152", "49152", ""},
                      {"49151", "49151", "49151" + reserve}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Texte);
    pile.Messages->Messages.clear();
    SaisirPort(c.Texte);
    EXPECT_EQ(Record().ParametresPublication.PortTcpEcoute, c.Stocke);
    EXPECT_EQ(frame->Edit1CRPort->text(), QString::fromUtf8(c.Stocke));
    EXPECT_EQ(pile.Messages->Messages,
              c.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Message});
  }
}

TEST_F(PublicationServeurDonnees, NomUneCarteEtNonAdministrateur) {
  frame->Afficher(serveur, ES_Arrete);
  // An emptied publication name: its message, the stored name back.
  frame->EditNomPublication->setText(QStringLiteral("  "));
  frame->EditNomPublicationExit();
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"Le nom de publication doit être renseigné"});
  EXPECT_EQ(frame->EditNomPublication->text(), QStringLiteral("Lycée Jean Moulin"));
  EXPECT_EQ(Record().NomPublie, "Lycée Jean Moulin");
  frame->EditNomPublication->setText(QStringLiteral(" Lycée Moulin "));
  frame->EditNomPublicationExit();
  EXPECT_EQ(Record().NomPublie, "Lycée Moulin");
  // Two addresses, listened to on the second; one card: only the first stays, every address listened to.
  serveurs->ModifierAdressesIpLocales(serveur, {"10.0.0.1", "10.0.0.2"});
  serveurs->ModifierAdresseIpEcoute(serveur, "10.0.0.2");
  delete frame;
  frame = TKvCustomFrame::Creer<TFrameParametresPublicationServeurDonnees>(nullptr);
  frame->Afficher(serveur, ES_Arrete);
  EXPECT_TRUE(frame->RBPlusieursCartesReseau->Checked());
  EXPECT_EQ(frame->CBPCRUniquementAdresse->currentText(), QStringLiteral("10.0.0.2"));
  frame->RBUneCarteReseauClick();
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale, std::vector<std::string>{"10.0.0.1"});
  EXPECT_EQ(Record().ParametresPublication.AdresseIPEcoute, "");
  // Not an administrator: every value shown, none can change.
  verrou.SetNumeroUtilisateur(potentiel);
  frame->Afficher(serveur, ES_Arrete);
  EXPECT_EQ(frame->EditNomPublication->text(), QStringLiteral("Lycée Moulin"));
  for (QWidget* w : std::initializer_list<QWidget*>{frame->EditNomPublication, frame->RBUneCarteReseau,
                                                    frame->Edit1CRPort, frame->Edit1CRAdresseIP, frame->Edit1CRNom,
                                                    frame->EditURLServeurExterne, frame->EditTCPServeurExterne})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(PublicationServeurDonnees, ListeDesAdressesDuPoste) {
  auto contenu = Creer<TContenuAffAdresseIP>(serveur, 0u);
  std::string titre;
  contenu->TexteTitre(nullptr, 0, titre);
  EXPECT_EQ(titre, "Adresse IP");
  // Added to 192.168.1.1: stored in text order, 10.0.0.2 first.
  EXPECT_TRUE(contenu->AjouterAdresse(" 10.0.0.2 "));
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale, (std::vector<std::string>{"10.0.0.2", "192.168.1.1"}));
  EXPECT_EQ(contenu->Adresses(), Record().ParametresPublication.AdressesIPLocale);
  EXPECT_EQ(contenu->TexteSelection({0, 1}), "10.0.0.2, 192.168.1.1");
  // A duplicate, whether the row is before or after it, is refused and nothing is sent.
  pile.Messages->Messages.clear();
  EXPECT_FALSE(contenu->ModifierAdresse(0, "192.168.1.1"));
  EXPECT_FALSE(contenu->ModifierAdresse(1, "10.0.0.2"));
  EXPECT_FALSE(contenu->AjouterAdresse("10.0.0.2"));
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>(3, "L'adresse IP est déjà dans la liste"));
  EXPECT_EQ(pile.Messages->Titres, (std::vector<std::string>{"Modification impossible !", "Modification impossible !",
                                                             "Création impossible !"}));
  EXPECT_FALSE(contenu->AjouterAdresse("10.0.0"));
  EXPECT_EQ(pile.Messages->Messages.back(), "Cette adresse IP n'est pas valide !");
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale, (std::vector<std::string>{"10.0.0.2", "192.168.1.1"}));
  // Edited and deleted rows.
  EXPECT_TRUE(contenu->ModifierAdresse(1, "172.16.0.1"));
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale, (std::vector<std::string>{"10.0.0.2", "172.16.0.1"}));
  EXPECT_TRUE(contenu->Supprimer(nullptr, std::vector<int32_t>{0}));
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale, std::vector<std::string>{"172.16.0.1"});
  int32_t lignes = 0;
  TIntegerDynArray coches, decoches;
  EXPECT_EQ(contenu->Remplir(nullptr, coches, decoches, lignes, false), cValidationOk);
  EXPECT_EQ(lignes, 1);
  // A secondary server's list goes through its own service.
  uint32_t web = 0;
  base.Service<IServiceServeurSecondaire>()->Creer(serveur, GSS_ServeurHttp, "Web", "", web);
  auto secondaire = Creer<TContenuAffAdresseIP>(0u, web);
  EXPECT_TRUE(secondaire->AjouterAdresse("10.1.1.1"));
  EXPECT_EQ(base.Xi->ServeursSecondaires()->Contenu(web)->ParametresPublication.AdressesIPLocale,
            std::vector<std::string>{"10.1.1.1"});
}

TEST_F(PublicationServeurDonnees, NomEtAdresses) {
  frame->Afficher(serveur, ES_Arrete);
  auto saisir = [this](TKvbsSkinEdit* AEdit, const char* ATexte) {
    essai::Pendant({[ATexte](QWidget& c) { static_cast<QLineEdit&>(c).setText(QString::fromUtf8(ATexte)); },
                    [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); }});
    frame->EditTexteClick(AEdit);
  };
  saisir(frame->Edit1CRNom, "poste-2");
  EXPECT_EQ(Record().ParametresPublication.NomMachineLocal, "poste-2");
  EXPECT_EQ(frame->Edit1CRNom->text(), QStringLiteral("poste-2"));
  saisir(frame->EditURLServeurExterne, " 80. 1. 2. 3");
  EXPECT_EQ(Record().ParametresPublication.AdressePublique, "80.1.2.3");
  saisir(frame->EditURLServeurExterne, "planning.ecole.fr");
  EXPECT_EQ(Record().ParametresPublication.AdressePublique, "planning.ecole.fr");
  saisir(frame->Edit1CRAdresseIP, "10.0.0.300");
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"Cette adresse IP n'est pas valide !"});
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale, std::vector<std::string>{"192.168.1.1"});
  EXPECT_EQ(frame->Edit1CRAdresseIP->text(), QStringLiteral("192.168.1.1"));
  saisir(frame->Edit1CRAdresseIP, "10.0.0.9");
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale, std::vector<std::string>{"10.0.0.9"});
}

TEST_F(PublicationServeurDonnees, AdresseDEcoute) {
  serveurs->ModifierAdressesIpLocales(serveur, {"10.0.0.1", "10.0.0.2"});
  frame->Afficher(serveur, ES_Arrete);
  ASSERT_TRUE(frame->RBPlusieursCartesReseau->Checked());
  EXPECT_TRUE(frame->RBPCRToutesLesAdresses->Checked());
  EXPECT_FALSE(frame->CBPCRUniquementAdresse->isEnabled());
  // "Uniquement l'adresse :": the combo's address listened to.
  frame->CBPCRUniquementAdresse->setCurrentIndex(1);
  frame->RBPCRUniquementAdresse->SetChecked(true);
  EXPECT_EQ(Record().ParametresPublication.AdresseIPEcoute, "10.0.0.2");
  EXPECT_FALSE(frame->RBPCRToutesLesAdresses->Checked());
  EXPECT_TRUE(frame->CBPCRUniquementAdresse->isEnabled());
  frame->CBPCRUniquementAdresse->setCurrentIndex(0);
  frame->CBPCRUniquementAdresseChange();
  EXPECT_EQ(Record().ParametresPublication.AdresseIPEcoute, "10.0.0.1");
  // Every address again.
  frame->RBPCRToutesLesAdresses->SetChecked(true);
  EXPECT_EQ(Record().ParametresPublication.AdresseIPEcoute, "");
  EXPECT_TRUE(pile.Messages->Messages.empty());
  // Back from one card to several: the several-cards fields from the record.
  frame->RBUneCarteReseau->SetChecked(true);
  serveurs->ModifierAdressesIpLocales(serveur, {"10.0.0.1", "10.0.0.2"});
  frame->RBPlusieursCartesReseauClick();
  EXPECT_EQ(frame->EditPCRPortEcoute->text(), QStringLiteral("49300"));
  EXPECT_TRUE(frame->EditPCRNom->isEnabled());
  EXPECT_FALSE(frame->Edit1CRPort->isEnabled());
  EXPECT_EQ(frame->CBPCRUniquementAdresse->count(), 2);
}

TEST_F(PublicationServeurDonnees, ComboAvecAuPlusUneAdresse) {
  // Shown with two addresses (several cards), then the record keeps one or none, listened to on "10.0.0.1".
  serveurs->ModifierAdressesIpLocales(serveur, {"10.0.0.1", "10.0.0.2"});
  frame->Afficher(serveur, ES_Arrete);
  ASSERT_TRUE(frame->RBPlusieursCartesReseau->Checked());
  struct TCas {
    const char* Nom;
    std::vector<std::string> Adresses;
    bool Administrateur;
    // The listen address stored after the display.
    std::string Ecoute;
  };
  const TCas cas[] = {
      {"une adresse", {"10.0.0.1"}, true, ""},
      {"aucune adresse", {}, true, ""},
      {"non administrateur", {"10.0.0.1"}, false, "10.0.0.1"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    verrou.SetNumeroUtilisateur(c.Administrateur ? admin : potentiel);
    serveurs->ModifierAdressesIpLocales(serveur, c.Adresses);
    serveurs->ModifierAdresseIpEcoute(serveur, "10.0.0.1");
    frame->Afficher(serveur, ES_Arrete);
    EXPECT_TRUE(frame->RBPCRToutesLesAdresses->Checked());
    EXPECT_FALSE(frame->RBPCRUniquementAdresse->Checked());
    EXPECT_FALSE(frame->CBPCRUniquementAdresse->isEnabled());
    EXPECT_EQ(frame->CBPCRUniquementAdresse->count(), static_cast<int>(c.Adresses.size()));
    EXPECT_EQ(Record().ParametresPublication.AdresseIPEcoute, c.Ecoute);
  }
  // Two addresses: the stored one stays chosen, nothing is sent.
  verrou.SetNumeroUtilisateur(admin);
  serveurs->ModifierAdressesIpLocales(serveur, {"10.0.0.1", "10.0.0.2"});
  serveurs->ModifierAdresseIpEcoute(serveur, "10.0.0.2");
  frame->Afficher(serveur, ES_Arrete);
  EXPECT_TRUE(frame->RBPCRUniquementAdresse->Checked());
  EXPECT_EQ(frame->CBPCRUniquementAdresse->currentText(), QStringLiteral("10.0.0.2"));
  EXPECT_EQ(Record().ParametresPublication.AdresseIPEcoute, "10.0.0.2");
  // One card: the combo stays empty.
  frame->RBUneCarteReseau->SetChecked(true);
  frame->RemplirCombo();
  EXPECT_EQ(frame->CBPCRUniquementAdresse->count(), 0);
  EXPECT_TRUE(pile.Messages->Messages.empty());
}

TEST_F(PublicationServeurSecondaire, RacineNomEtUrl) {
  frame->Afficher(web, ES_Arrete, false);
  auto saisir = [this](TKvbsSkinEdit* AEdit, const char* ATexte) {
    essai::Pendant({[ATexte](QWidget& c) { static_cast<QLineEdit&>(c).setText(QString::fromUtf8(ATexte)); },
                    [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); }});
    frame->EditTexteClick(AEdit);
  };
  saisir(frame->Edit1CRPrefixe, "edt");
  EXPECT_EQ(Publication().Racine, "edt");
  EXPECT_TRUE(frame->EditURLServeurExterne->text().endsWith(QStringLiteral("/edt/")))
      << frame->EditURLServeurExterne->text().toStdString();
  saisir(frame->Edit1CRNom, "poste");
  EXPECT_EQ(Publication().NomMachineLocal, "poste");
  saisir(frame->EditURLServeurExterne, "https://planning.ecole.fr/edt/");
  EXPECT_EQ(Publication().AdressePublique, "https://planning.ecole.fr/edt/");
  EXPECT_EQ(frame->EditURLServeurExterne->text(), QStringLiteral("https://planning.ecole.fr/edt/"));
  saisir(frame->Edit1CRAdresseIP, "10.2.3");
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"Cette adresse IP n'est pas valide !"});
  saisir(frame->Edit1CRAdresseIP, " 10.2.3.4");
  EXPECT_EQ(Publication().AdressesIPLocale, std::vector<std::string>{"10.2.3.4"});
}

// Types a text into the in-place entry the next call opens, then validates it.
void SaisieValidee(const char* ATexte) {
  essai::Pendant({[ATexte](QWidget& c) { static_cast<QLineEdit&>(c).setText(QString::fromUtf8(ATexte)); },
                  [](QWidget& c) { QTest::keyClick(&c, Qt::Key_Return); }});
}

TEST_F(PublicationServeurDonnees, ListeDesAdressesSurLaFrame) {
  serveurs->ModifierAdressesIpLocales(serveur, {"192.168.1.1", "192.168.1.2"});
  frame->Afficher(serveur, ES_Arrete);
  ASSERT_TRUE(frame->RBPlusieursCartesReseau->Checked());
  TListeSelec* liste = frame->PanelPCRListe->Liste();
  EXPECT_TRUE(frame->PanelPCRListe->isVisible());
  EXPECT_TRUE(frame->PanelPCRListe->isEnabled());
  EXPECT_EQ(liste->NbLignes(), 2);
  EXPECT_EQ(liste->LargeursColonnes(), std::vector<int32_t>{200});
  EXPECT_TRUE(liste->AvecOption(cSelecCreation) && liste->AvecOption(cSelecModification) &&
              liste->AvecOption(cSelecSuppression));
  // The creation row: the entry over it, the address stored in text order, the list refilled.
  SaisieValidee(" 10.0.0.2");
  liste->LancerCreation();
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale,
            (std::vector<std::string>{"10.0.0.2", "192.168.1.1", "192.168.1.2"}));
  EXPECT_EQ(liste->NbLignes(), 3);
  essai::EnregistrerCapture(*frame, "publication_serveur_donnees_plusieurs_cartes");
  // A row edited to another row's address: refused, nothing sent.
  pile.Messages->Messages.clear();
  SaisieValidee("192.168.1.2");
  EXPECT_TRUE(liste->EditerCellule(0, 0, liste->RectCellule(0, 0)));
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"L'adresse IP est déjà dans la liste"});
  EXPECT_EQ(pile.Messages->Titres, std::vector<std::string>{"Modification impossible !"});
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale.size(), 3u);
  // Edited, then deleted through the list.
  SaisieValidee("172.16.0.1");
  EXPECT_TRUE(liste->EditerCellule(0, 0, liste->RectCellule(0, 0)));
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale,
            (std::vector<std::string>{"172.16.0.1", "192.168.1.1", "192.168.1.2"}));
  liste->SetSelection(std::vector<int32_t>{2});
  EXPECT_TRUE(liste->SupprimerSelection());
  EXPECT_EQ(Record().ParametresPublication.AdressesIPLocale, (std::vector<std::string>{"172.16.0.1", "192.168.1.1"}));
  EXPECT_EQ(liste->NbLignes(), 2);
  // Launched: read-only; one card: the list disabled; back to several cards: enabled again.
  frame->Afficher(serveur, ES_Lance);
  EXPECT_FALSE(frame->PanelPCRListe->Liste()->AvecOption(cSelecCreation));
  frame->Afficher(serveur, ES_Arrete);
  frame->RBUneCarteReseau->SetChecked(true);
  EXPECT_FALSE(frame->PanelPCRListe->isEnabled());
  frame->RBPlusieursCartesReseau->SetChecked(true);
  EXPECT_TRUE(frame->PanelPCRListe->isEnabled());
  EXPECT_EQ(frame->PanelPCRListe->Liste()->NbLignes(), 1);
}

TEST_F(PublicationServeurDonnees, EntreeSurLeNomDePublication) {
  struct TCas {
    const char* Nom;
    std::vector<std::string> Adresses;
    TypeEtatServeur Etat;
    bool Administrateur;
    // The focus's next control (nil: the frame).
    std::function<QWidget*(TFrameParametresPublicationServeurDonnees&)> Suite;
  };
  using F = TFrameParametresPublicationServeurDonnees;
  const TCas cas[] = {
      {"une carte", {"192.168.1.1"}, ES_Arrete, true, [](F& f) -> QWidget* { return f.Edit1CRAdresseIP; }},
      {"une carte lancée", {"192.168.1.1"}, ES_Lance, true, [](F& f) -> QWidget* { return f.Edit1CRPort; }},
      {"plusieurs cartes", {"10.0.0.1", "10.0.0.2"}, ES_Arrete, true, [](F& f) -> QWidget* { return f.EditPCRNom; }},
      {"non administrateur", {"192.168.1.1"}, ES_Arrete, false, nullptr},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    serveurs->ModifierAdressesIpLocales(serveur, c.Adresses);
    verrou.SetNumeroUtilisateur(c.Administrateur ? admin : potentiel);
    delete frame;
    frame = TKvCustomFrame::Creer<F>(nullptr);
    frame->AdressesLocales = [] { return std::vector<std::string>{"192.168.1.1"}; };
    frame->show();
    QApplication::setActiveWindow(frame);
    frame->Afficher(serveur, c.Etat);
    QWidget* attendu = c.Suite ? c.Suite(*frame) : frame;
    EXPECT_EQ(frame->SuiteNomPublication(), attendu) << frame->SuiteNomPublication()->objectName().toStdString();
  }
  // Enter moves the focus on, and the name typed is stored on the way.
  verrou.SetNumeroUtilisateur(admin);
  serveurs->ModifierAdressesIpLocales(serveur, {"192.168.1.1"});
  frame->Afficher(serveur, ES_Arrete);
  frame->EditNomPublication->setFocus();
  frame->EditNomPublication->setText(QStringLiteral("Lycée Moulin"));
  QTest::keyClick(frame->EditNomPublication, Qt::Key_Return);
  EXPECT_TRUE(frame->Edit1CRAdresseIP->hasFocus());
  EXPECT_EQ(Record().NomPublie, "Lycée Moulin");
}

TEST_F(PublicationServeurDonnees, PlacementDesZones) {
  // Launched on a one-address machine: only the one-card area, the outside access right under it.
  frame->Afficher(serveur, ES_Lance);
  const int hauteurUne = frame->height();
  const int exterieurUne = frame->EditURLServeurExterne->y();
  EXPECT_LT(exterieurUne, frame->Edit1CRPort->geometry().bottom() + 90);
  EXPECT_FALSE(frame->PanelPCRListe->isVisible());
  // Stopped: both areas, the outside access below the list.
  frame->Afficher(serveur, ES_Arrete);
  EXPECT_GT(frame->EditURLServeurExterne->y(), frame->PanelPCRListe->geometry().bottom());
  EXPECT_GT(frame->height(), hauteurUne);
  EXPECT_GT(frame->EditPCRNom->y(), frame->Edit1CRPort->y());
  // Widths kept within their limits on a wide frame.
  frame->resize(1200, frame->height());
  EXPECT_EQ(frame->EditNomPublication->width(), 500);
  EXPECT_EQ(frame->EditURLServeurExterne->width(), 500);
  for (QWidget* w : std::initializer_list<QWidget*>{frame->Edit1CRAdresseIP, frame->Edit1CRNom, frame->EditPCRNom,
                                                    frame->CBPCRUniquementAdresse})
    EXPECT_LE(w->width(), 350) << w->objectName().toStdString();
  // On a narrow one, within the frame.
  frame->resize(560, frame->height());
  EXPECT_LE(frame->EditNomPublication->geometry().right(), 560);
  EXPECT_LE(frame->Edit1CRNom->geometry().right(), 560);
}

TEST_F(PublicationServeurSecondaire, PlacementDesZones) {
  // Launched with one address: only the one-card area, the public address right under it.
  secondaires->ModifierAdressesIpLocalesDonnees(web, {"10.0.0.1"});
  frame->Afficher(web, ES_Lance, false);
  EXPECT_FALSE(frame->PanelPCRListe->isVisible());
  EXPECT_LT(frame->EditURLServeurExterne->y(), frame->Edit1CRPrefixe->geometry().bottom() + 80);
  const int hauteurUne = frame->height();
  // Launched with two: the several-cards area takes the one-card area's place.
  secondaires->ModifierAdressesIpLocalesDonnees(web, {"10.0.0.1", "10.0.0.2"});
  frame->Afficher(web, ES_Lance, false);
  EXPECT_FALSE(frame->Edit1CRPort->isVisible());
  EXPECT_EQ(frame->LabelPlusieursCartesReseau->y(), 30);
  EXPECT_GT(frame->EditURLServeurExterne->y(), frame->PanelPCRListe->geometry().bottom());
  // Stopped: both areas, one under the other.
  frame->Afficher(web, ES_Arrete, false);
  EXPECT_GT(frame->EditPCRNom->y(), frame->Edit1CRPrefixe->y());
  EXPECT_GT(frame->height(), hauteurUne);
  // The edits within their limits, then within a narrow frame.
  frame->resize(1200, frame->height());
  EXPECT_EQ(frame->EditURLServeurExterne->width(), 500);
  EXPECT_EQ(frame->EditPCRNom->width(), 200);
  frame->resize(560, frame->height());
  for (QWidget* w :
       std::initializer_list<QWidget*>{frame->EditURLServeurExterne, frame->Edit1CRNom, frame->Edit1CRPrefixe})
    EXPECT_LE(w->geometry().right(), 560) << w->objectName().toStdString();
}

TEST_F(PublicationServeurSecondaire, CartesAdresseDEcouteEtListe) {
  secondaires->ModifierAdressesIpLocalesDonnees(web, {"10.0.0.1", "10.0.0.2"});
  frame->Afficher(web, ES_Arrete, false);
  ASSERT_TRUE(frame->RBPlusieursCartesReseau->Checked());
  EXPECT_EQ(frame->CBPCRUniquementAdresse->count(), 2);
  EXPECT_TRUE(frame->RBPCRToutesLesAdresses->Checked());
  EXPECT_TRUE(frame->PanelPCRListe->isEnabled());
  EXPECT_EQ(frame->PanelPCRListe->Liste()->NbLignes(), 2);
  EXPECT_EQ(frame->EditPCRPortEcoute->text(), QStringLiteral("80"));
  // The listen address by the radio buttons and the combo.
  frame->CBPCRUniquementAdresse->setCurrentIndex(1);
  frame->RBPCRUniquementAdresse->SetChecked(true);
  EXPECT_EQ(Publication().AdresseIPEcoute, "10.0.0.2");
  EXPECT_TRUE(frame->CBPCRUniquementAdresse->isEnabled());
  frame->CBPCRUniquementAdresse->setCurrentIndex(0);
  frame->CBPCRUniquementAdresseChange();
  EXPECT_EQ(Publication().AdresseIPEcoute, "10.0.0.1");
  frame->Afficher(web, ES_Arrete, false);
  EXPECT_EQ(frame->CBPCRUniquementAdresse->currentText(), QStringLiteral("10.0.0.1"));
  EXPECT_TRUE(frame->RBPCRUniquementAdresse->Checked());
  frame->RBPCRToutesLesAdresses->SetChecked(true);
  EXPECT_EQ(Publication().AdresseIPEcoute, "");
  // A new row of the list goes to the secondary server's record.
  SaisieValidee("10.0.0.3");
  frame->PanelPCRListe->Liste()->LancerCreation();
  EXPECT_EQ(Publication().AdressesIPLocale, (std::vector<std::string>{"10.0.0.1", "10.0.0.2", "10.0.0.3"}));
  EXPECT_TRUE(pile.Messages->Messages.empty());
  essai::EnregistrerCapture(*frame, "publication_serveur_secondaire_plusieurs_cartes");
  // One card: only the first address, every address listened to, the list disabled, the one-card fields on.
  secondaires->ModifierAdresseIpEcouteDonnees(web, "10.0.0.2");
  frame->RBUneCarteReseau->SetChecked(true);
  EXPECT_EQ(Publication().AdressesIPLocale, std::vector<std::string>{"10.0.0.1"});
  EXPECT_EQ(Publication().AdresseIPEcoute, "");
  EXPECT_FALSE(frame->PanelPCRListe->isEnabled());
  EXPECT_EQ(frame->Edit1CRAdresseIP->text(), QStringLiteral("10.0.0.1"));
  EXPECT_EQ(frame->Edit1CRPort->text(), QStringLiteral("80"));
  EXPECT_TRUE(frame->Edit1CRPort->isEnabled() && frame->RB1CRHTTPS->isEnabled());
  EXPECT_FALSE(frame->EditPCRNom->isEnabled() || frame->RBPCRHTTPS->isEnabled());
  EXPECT_TRUE(frame->EditPCRPortEcoute->text().isEmpty());
  // Several cards again: their fields from the record, the one-card ones off.
  frame->RBPlusieursCartesReseau->SetChecked(true);
  EXPECT_EQ(frame->EditPCRNom->text(), QStringLiteral("SRV"));
  EXPECT_EQ(frame->EditPCRPortEcoute->text(), QStringLiteral("80"));
  EXPECT_TRUE(frame->EditPCRPrefixe->isEnabled() && frame->RBPCRHTTP->isEnabled());
  EXPECT_FALSE(frame->RBPCRUniquementAdresse->isEnabled());
  EXPECT_FALSE(frame->Edit1CRPort->isEnabled() || frame->RB1CRHTTP->isEnabled());
  EXPECT_TRUE(frame->PanelPCRListe->isEnabled());
  EXPECT_TRUE(frame->RBPCRToutesLesAdresses->Checked());
  EXPECT_TRUE(pile.Messages->Messages.empty());
}

// The shared screens' commands registered through the window: each runs its entry point behind its guard.
TEST_F(ServeurPrincipal, CommandesDesEcransPartagesDerriereLeurGarde) {
  Ouvrir();
  std::vector<std::string> appels;
  TEcransCommandesServeur ecrans;
  auto entree = [&appels](const char* ANom) { return [&appels, ANom] { appels.emplace_back(ANom); }; };
  ecrans.Messagerie = entree("Messagerie");
  ecrans.ProfilsMessagerie = entree("ProfilsMessagerie");
  ecrans.Assistance = entree("Assistance");
  ecrans.ExportTexteAuto = entree("ExportTexteAuto");
  ecrans.ImportTexteAuto = entree("ImportTexteAuto");
  ecrans.ImportSQLAuto = entree("ImportSQLAuto");
  ecrans.ExportSQLAuto = entree("ExportSQLAuto");
  ecrans.ExportICALAuto = entree("ExportICALAuto");
  ecrans.ExportTaviron = entree("ExportTaviron");
  ecrans.ExportTavironHeberge = entree("ExportTavironHeberge");
  ecrans.ParametresSauvegarde = entree("ParametresSauvegarde");
  ecrans.ListeSauvegardes = entree("ListeSauvegardes");
  ecrans.Archiver = entree("Archiver");
  ecrans.Recuperer = entree("Recuperer");
  ecrans.AProposBase = entree("AProposBase");
  ecrans.NouvelleBaseAncienne = entree("NouvelleBaseAncienne");
  ecrans.RechercherBase = entree("RechercherBase");
  ecrans.VerifierBase = entree("VerifierBase");
  EXPECT_FALSE(fenetre->CommandeDisponible("CmdExportAutoSQL"));
  EnregistrerCommandesEcransServeur(
      [this](std::string_view ANom, std::function<void()> AAction) { fenetre->EnregistrerCommande(ANom, AAction); },
      ecrans);
  // By group: the command, its entry point, whether the data server's administrator (not the super user) may run it.
  struct TCas {
    const char* Commande;
    const char* Entree;
    bool Administrateur;
  };
  const TCas cas[] = {
      {"CmdMessagerieElectronique", "Messagerie", true},
      {"CmdMessagerieElectroniqueSav", "Messagerie", true},
      {"CmdGererProfilMessagerie", "ProfilsMessagerie", false},
      {"CmdGererProfilMessagerieSav", "ProfilsMessagerie", false},
      {"CmdEnvoiBaseAssistance", "Assistance", true},
      {"CmdExportASCIIAuto", "ExportTexteAuto", false},
      {"CmdImportASCIIAuto", "ImportTexteAuto", false},
      {"CmdImportAutoSQL", "ImportSQLAuto", false},
      {"CmdExportAutoSQL", "ExportSQLAuto", false},
      {"CmdExportAutomatiqueICAL", "ExportICALAuto", false},
      {"ExportAutoTaviron", "ExportTaviron", false},
      {"cmdExportAutoTavironHeberge", "ExportTavironHeberge", false},
      {"BtnSauvegarde", "ParametresSauvegarde", true},
      {"BtnAfficherListeSauvegardes", "ListeSauvegardes", true},
      {"CmdArchiverCompacter", "Archiver", true},
      {"CmdRecupererBase", "Recuperer", true},
      {"AProposBase", "AProposBase", true},
      {"CmdNouvelleBaseAncienne", "NouvelleBaseAncienne", true},
      {"RechercherBase", "RechercherBase", true},
      {"CmdVerifierBase", "VerifierBase", true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Commande);
    EXPECT_TRUE(fenetre->CommandeDisponible(c.Commande));
    // A user without rights on the data server: only the unguarded commands run.
    informations->SetLogin2(TypeLoginChiffre::De("potentiel"));
    appels.clear();
    pile.Messages->Messages.clear();
    const bool libre = ElementMenuServeur(c.Commande)->Garde == TGardeCommande::Aucune;
    EXPECT_EQ(fenetre->ExecuterCommande(c.Commande), libre);
    EXPECT_EQ(appels, libre ? std::vector<std::string>{c.Entree} : std::vector<std::string>{});
    if (!libre) EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"Vos droits sont insuffisants."});
    // Its administrator: the base's commands, not the super user's.
    informations->SetLogin2(TypeLoginChiffre::De("admin"));
    appels.clear();
    EXPECT_EQ(fenetre->ExecuterCommande(c.Commande), c.Administrateur);
    EXPECT_EQ(appels, c.Administrateur ? std::vector<std::string>{c.Entree} : std::vector<std::string>{});
  }
}

// The window's own screens: connected users behind the data server's right (modal, closed from the loop it runs),
// the debug options, the configuration tool's proxy page, the self-checks after their confirmation.
TEST_F(ServeurPrincipal, CommandesDesEcransDeLaFenetre) {
  Ouvrir();
  static std::vector<std::string> vus;
  auto fermerLaFenetreModale = [] {
    QTimer::singleShot(0, [] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      vus.emplace_back(dynamic_cast<TFicheModaleUtilisateursConnectes*>(w) ? "connectes" : "modale");
      w->close();
    });
  };
  vus.clear();
  EXPECT_FALSE(fenetre->ExecuterCommande("BtnAfficherConnectes"));
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"Vos droits sont insuffisants."});
  informations->SetLogin2(TypeLoginChiffre::De("admin"));
  fermerLaFenetreModale();
  EXPECT_TRUE(fenetre->ExecuterCommande("BtnAfficherConnectes"));
  EXPECT_EQ(vus, std::vector<std::string>{"connectes"});
  // The debug options: a window of its own, left open.
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdDebugOptions"));
  TKvFicheParametrageKorvo* options = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<TKvFicheParametrageKorvo*>(w); f && f->isVisible()) options = f;
  ASSERT_NE(options, nullptr);
  options->close();
  // The configuration tool on its proxy page alone, through the role's launcher.
  std::vector<TypeParamConfigAdminWindows> requetes;
  InstallerLanceurConfigAdminWindows(
      [&requetes](TObjet*, const TypeParamConfigAdminWindows& AParam) { requetes.push_back(AParam); });
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdConfigurationAdminWindows"));
  InstallerLanceurConfigAdminWindows(nullptr);
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].Affichages, AffichageConfigAdmin(TypeAffichageConfigAdminWindows::cawProxyWinhttp));
  EXPECT_FALSE(requetes[0].ModeSilencieux);
  // The self-checks of the user base: internal use only, after their confirmation (refused here).
  pile.Messages->Titres.clear();
  pile.Messages->Reponses = {mrNo};
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdTestServicesBaseUtilisateurs"));
  EXPECT_EQ(pile.Messages->Titres, TMenuKorvo::EstVisible()
                                       ? std::vector<std::string>{"Test services bases utilisateurs"}
                                       : std::vector<std::string>{});
}

// ---- The commands on the displayed base ----

namespace fs = std::filesystem;

// The application's version (that of the counter bases) and its data folder in the test's folder.
class TInformationBasesEssai : public TObjetInterfacable, public virtual IInformationApplication {
  KORVO_CLASSE(TInformationBasesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInformationApplication)
 public:
  explicit TInformationBasesEssai(fs::path racine) : TObjetInterfacable(true), FRacine(std::move(racine)) {}
  TypeVersion GetVersion() override { return TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"); }
  std::string GetRepertoire(int32_t, int32_t, uint32_t, const std::string& nom = {}) override {
    fs::create_directories(FRacine);
    return (FRacine / nom).string();
  }
  std::string GetRepertoireDonnees() override { return FRacine.string(); }
  void SetRepertoireDonnees(const std::string&) override {}
  std::string GetNomAffichage() override { return "Zekora"; }

 private:
  fs::path FRacine;
};

// The window over a list of counter bases and the data server's displayed-base assembly; the window's dialogs
// answered by the headless front end (its queued answers, an empty one or none cancels).
class ServeurPrincipalBaseAffichee : public ServeurPrincipal {
 protected:
  ServeurPrincipalBaseAffichee() {
    fs::create_directories(travail);
    gestion->SetHorloge([] { return EncoderDateHeure(2026, 1, 2, 3, 4, 5, 0); });
  }
  void TearDown() override {
    ServeurPrincipal::TearDown();
    liste->DechargerToutesLesBases();
  }
  void OuvrirAvecBase(std::vector<int32_t> AValeurs) {
    Ouvrir();
    fenetre->SetIHMGestionFichier(ihm.get());
    informations->SetLogin2(TypeLoginChiffre::De("admin"));
    {  // written and closed: an open base keeps its file locked
      tests::TBaseCompteurs b(information->GetVersion());
      b.Un->Valeurs = std::move(AValeurs);
      ASSERT_TRUE(tests::SansErreur(b.Creer(chemin.string())));
    }
    ASSERT_TRUE(gestion->CreerGestionnaire(0)->LireBase(chemin.string()));
  }
  tests::TBaseCompteurs* Affichee() { return static_cast<tests::TBaseCompteurs*>(liste->NetBaseDuRang(0)); }
  static std::vector<int32_t> Relire(const fs::path& AChemin) {
    tests::TBaseCompteurs relue;
    EXPECT_TRUE(tests::SansErreur(relue.LireFichier(AChemin.string(), GOF_LectureSeule))) << AChemin;
    return relue.Un->Valeurs;
  }

  fs::path travail = dossier / "bases";
  fs::path chemin = travail / "Lycee.zek";
  TRef<TInformationBasesEssai> information{CreerRef<TInformationBasesEssai>(dossier / "donnees")};
  TRef<tests::TInstanciateurBaseCompteurs> instanciateur{CreerRef<tests::TInstanciateurBaseCompteurs>(true)};
  TRef<TListeNetBases> liste{CreerRef<TListeNetBases>(2, instanciateur.get())};
  TRef<TIHMGestionFichierSansFenetre> ihm{CreerRef<TIHMGestionFichierSansFenetre>()};
  TRef<TInstanciateurGestionNetBaseAfficheeServeurZK> gestion{CreerRef<TInstanciateurGestionNetBaseAfficheeServeurZK>(
      TRef<IIHMGestionFichier>(CreerRef<TIHMGestionFichierSansFenetre>()).get(), 0, liste.get(), information.get())};
  TEnregistrementsEssai bases{
      {IInformationApplication::IID, information.get()},
      {IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get())},
      {IInstanciateurGestionNetBaseAffichee::IID, static_cast<IInstanciateurGestionNetBaseAffichee*>(gestion.get())}};
};

// Save as and copy: refused without the data server's right, a cancelled dialog changes nothing, a chosen name
// gets a real file (the base follows its new file after a save as, keeps its own after a copy).
TEST_F(ServeurPrincipalBaseAffichee, EnregistrerSousEtCopie) {
  OuvrirAvecBase({1});
  for (const char* commande : {"CmdEnregistrerSous", "CmdCreerCopieBase"}) {
    SCOPED_TRACE(commande);
    EXPECT_TRUE(fenetre->CommandeDisponible(commande));
    EXPECT_FALSE(fenetre->Menu()->Indisponible(commande));
    // Without the right: nothing asked.
    informations->SetLogin2(TypeLoginChiffre::De("potentiel"));
    pile.Messages->Messages.clear();
    EXPECT_FALSE(fenetre->ExecuterCommande(commande));
    EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"Vos droits sont insuffisants."});
    EXPECT_TRUE(ihm->DialoguesOuverts().empty());
    // Cancelled: the folder as it was.
    informations->SetLogin2(TypeLoginChiffre::De("admin"));
    auto contenu = [this] { return std::set<fs::path>{fs::directory_iterator(travail), fs::directory_iterator()}; };
    const std::set<fs::path> avant = contenu();
    EXPECT_TRUE(fenetre->ExecuterCommande(commande));
    ASSERT_EQ(ihm->DialoguesOuverts().size(), 1u);
    EXPECT_EQ(contenu(), avant);
    EXPECT_EQ(Affichee()->GetChemin(), chemin.string());
    const_cast<std::deque<std::string>&>(ihm->DialoguesOuverts()).clear();
  }
  EXPECT_EQ(ihm->DialoguesOuverts().size(), 0u);
  // A copy of what is in memory; the base stays on its file, which stays as it was.
  Affichee()->Un->Valeurs.push_back(2);
  ihm->AjouterReponseDialogue((travail / "Copie.zek").string());
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdCreerCopieBase"));
  EXPECT_EQ(ihm->DialoguesOuverts().back(), "Créer une copie de la base");
  EXPECT_EQ(Relire(travail / "Copie.zek"), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Affichee()->GetChemin(), chemin.string());
  EXPECT_EQ(Relire(chemin), std::vector<int32_t>{1});
  // Save as: the new file written, the base on it.
  ihm->AjouterReponseDialogue((travail / "Autre.zek").string());
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdEnregistrerSous"));
  EXPECT_EQ(ihm->DialoguesOuverts().back(), "Enregistrer la base sous");
  EXPECT_EQ(Relire(travail / "Autre.zek"), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(fs::path(Affichee()->GetChemin()).filename(), "Autre.zek");
}

// A write the disk refuses: the base stays on its own file, the older file of the chosen name and the base's file
// are whole, and nothing new is left in their folder.
TEST_F(ServeurPrincipalBaseAffichee, EcritureRefuseeNeToucheRien) {
  const fs::path panne = dossier / "panne";
  fs::create_directories(panne);
  const fs::path ancienne = panne / "Ancienne.zek";
  {
    tests::TBaseCompteurs b(information->GetVersion());
    b.Un->Valeurs = {7};
    ASSERT_TRUE(tests::SansErreur(b.Creer(ancienne.string())));
  }
  OuvrirAvecBase({1});
  Affichee()->Un->Valeurs.push_back(2);
  struct TCas {
    const char* Commande;
    std::vector<std::string> Reponses;
  };
  // The save as offers its rescue dialog once (cancelled here).
  for (const TCas& c :
       {TCas{"CmdEnregistrerSous", {ancienne.string(), ""}}, TCas{"CmdCreerCopieBase", {ancienne.string()}}}) {
    SCOPED_TRACE(c.Commande);
    for (const std::string& r : c.Reponses) ihm->AjouterReponseDialogue(r);
    {
      tests::TDossierEnPanne refus(panne);
      EXPECT_TRUE(fenetre->ExecuterCommande(c.Commande));
    }
    EXPECT_EQ(Affichee()->GetChemin(), chemin.string());
    EXPECT_EQ(Affichee()->Un->Valeurs, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Relire(ancienne), std::vector<int32_t>{7});
    EXPECT_EQ(Relire(chemin), std::vector<int32_t>{1});
    std::vector<std::string> restes;
    for (const fs::directory_entry& e : fs::directory_iterator(panne)) restes.push_back(e.path().filename().string());
    EXPECT_EQ(restes, std::vector<std::string>{"Ancienne.zek"});
  }
}

// A new empty base where the open-base dialog starts (the latest base's folder, else "Exemples" in the data
// folder), numbered when the name is taken; the displayed one closed first. Refused without the right.
TEST_F(ServeurPrincipalBaseAffichee, NouvelleBaseVide) {
  OuvrirAvecBase({1});
  EXPECT_EQ(fenetre->DossierInitialBases(), (dossier / "donnees" / "Exemples").string());
  informations->SetLogin2(TypeLoginChiffre::De("potentiel"));
  EXPECT_FALSE(fenetre->ExecuterCommande("BtnNouvelle"));
  EXPECT_EQ(Affichee()->GetChemin(), chemin.string());
  informations->SetLogin2(TypeLoginChiffre::De("admin"));
  const fs::path exemples = dossier / "donnees" / "Exemples";
  for (const char* commande : {"CmdNouvelleBaseVide", "BtnNouvelle"}) EXPECT_TRUE(fenetre->ExecuterCommande(commande));
  EXPECT_TRUE(fs::is_regular_file(exemples / "Nouvelle base.zek"));
  ASSERT_NE(Affichee(), nullptr);
  EXPECT_EQ(Affichee()->GetChemin(), (exemples / "Nouvelle base 2.zek").string());
  EXPECT_TRUE(Relire(Affichee()->GetChemin()).empty());
  EXPECT_EQ(Relire(chemin), std::vector<int32_t>{1});
  // With a recent-bases list: the folder of its latest base.
  TRef<tests::TDernieresBasesEssai> dernieres = CreerRef<tests::TDernieresBasesEssai>();
  dernieres->Bases = {chemin.string(), (dossier / "ailleurs" / "Vieille.zek").string()};
  TEnregistrementsEssai liste(IGestionDernieresBasesOuvertes::IID,
                              static_cast<IGestionDernieresBasesOuvertes*>(dernieres.get()));
  EXPECT_EQ(fenetre->DossierInitialBases(), travail.string());
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdNouvelleBaseVide"));
  EXPECT_EQ(Affichee()->GetChemin(), (travail / "Nouvelle base.zek").string());
}

// The conversion to another grid reaches its file dialog; cancelled, nothing is displayed.
TEST_F(ServeurPrincipalBaseAffichee, ConversionAnnulee) {
  Ouvrir();
  fenetre->SetIHMGestionFichier(ihm.get());
  informations->SetLogin2(TypeLoginChiffre::De("potentiel"));
  EXPECT_FALSE(fenetre->ExecuterCommande("CmdConvertirunebase"));
  EXPECT_TRUE(ihm->DialoguesOuverts().empty());
  informations->SetLogin2(TypeLoginChiffre::De("admin"));
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdConvertirunebase"));
  EXPECT_EQ(ihm->DialoguesOuverts().size(), 1u);
  EXPECT_EQ(liste->NetBaseDuRang(0), nullptr);
}

// The comparison save: every copy of the served base in today's folder below the comparison root, that folder
// opened.
TEST_F(ServeurPrincipalBaseAffichee, SauvegardePourComparaison) {
  OuvrirAvecBase({1, 2});
  const fs::path racine = dossier / "donnees" / "comparaisons";
  fs::create_directories(racine.parent_path());  // the data folder; the root itself is made by the command
  SetRacineComparaisonBases(racine.string());
  SetNomMachineComparaison("poste");
  std::vector<std::string> ouverts;
  TKvDialogueFichiers::SetOuvreurDossier([&ouverts](const std::string& ADossier) {
    ouverts.push_back(ADossier);
    return true;
  });
  EXPECT_TRUE(fenetre->ExecuterCommande("SauvegarderbasesPourComparaison"));
  TKvDialogueFichiers::SetOuvreurDossier(nullptr);
  SetNomMachineComparaison({});
  SetRacineComparaisonBases({});
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(fs::weakly_canonical(fs::path(ouverts[0]).parent_path()), fs::weakly_canonical(racine));
  std::vector<fs::path> copies;
  for (const fs::directory_entry& e : fs::directory_iterator(ouverts[0])) copies.push_back(e.path());
  EXPECT_EQ(copies.size(), 2u);
  EXPECT_TRUE(pile.Messages->Messages.empty());
}

// The commands no walk runs, and `AAutres`: those that leave the program, touch the system's services, shortcuts or
// desktop, change the served base or the server's state, or show no screen.
std::set<std::string, std::less<>> HorsParcours(std::initializer_list<const char*> AAutres) {
  std::set<std::string, std::less<>> commandes{"CmdQuitter",
                                               "CmdChoisirAutrePlanning",
                                               "CmdLancerException",
                                               "CmdCreerRaccourci",
                                               "CmdEnregistrerLeService",
                                               "CmdDesEnregistrerLeService",
                                               "CmdDesEnregistrerLesServices",
                                               "CmdExplorerRepertoireStockage",
                                               "CmdConsulterGuidePratique",
                                               "CmdConfigurationAdminWindows",
                                               "BtnMettreEnServiceBase",
                                               "CmdMAJZK",
                                               "CmdActiverDesactiverMAJAuto",
                                               "CmdActiverRechercheControleur",
                                               "CmdFermerBase",
                                               "CmdEnregistrer",
                                               "CmdNouvelleBaseVide",
                                               "BtnNouvelle",
                                               "CmdTestServicesBaseUtilisateurs",
                                               "SauvegarderbasesPourComparaison"};
  commandes.insert(AAutres.begin(), AAutres.end());
  return commandes;
}

// The window's shared screens registered, its own dialogs shown, no folder opened in the shell.
void PreparerParcours(TFenetreEssai& AFenetre) {
  EnregistrerCommandesEcransServeur([&AFenetre](std::string_view ANom, std::function<void()> AAction) {
    AFenetre.EnregistrerCommande(ANom, AAction);
  });
  TKvDialogueFichiers::SetOuvreurDossier([](const std::string&) { return true; });
  AFenetre.DialoguesReels = true;
}

// The walk of a shown window: every tab and display it reaches, photographed as "<prefixe>affichage_<tab>_<display>"
// under captures/ecrans; then the screen of every available command but those left out, opened and cancelled (every
// window a command opens is photographed as "<prefixe>commande_<name>" and closed from the loop it runs), each command
// answering `execute(item)`, `apres(name)` run after it. The displays reached, and each command's window titles.
struct TParcoursFenetre {
  std::vector<std::string> Affichages;
  std::map<std::string, std::vector<std::string>> Ecrans;
};
TParcoursFenetre ParcourirFenetre(TFenetreEssai& fenetre, const std::string& prefixe,
                                  const std::set<std::string, std::less<>>& horsParcours,
                                  const std::function<bool(const TElementMenuServeur&)>& execute,
                                  const std::function<void(const std::string&)>& apres = {}) {
  TParcoursFenetre parcours;
  TOnglets* onglets = fenetre.GroupeDeTravail()->Onglets();
  for (int i = 0; i < onglets->Nombre(); ++i) {
    TOnglet* o = onglets->GetItemFromIndex(i);
    for (int j = 0; j < o->Affichages()->Nombre(); ++j) {
      TAffichage* a = o->Affichages()->GetItemFromIndex(j);
      if (!a->GetVisible() || !fenetre.AllerA(o->GetIdent(), a->GetIdent(), true)) continue;
      QApplication::processEvents();
      parcours.Affichages.push_back(o->GetIdent() + "." + a->GetIdent());
      essai::EnregistrerCaptureDans("ecrans", fenetre, prefixe + "affichage_" + o->GetIdent() + "_" + a->GetIdent());
    }
  }
  for (const TElementMenuServeur& e : MenuServeur()) {
    if ((e.Genre != TGenreElementMenu::Commande && e.Genre != TGenreElementMenu::Bouton) || horsParcours.count(e.Nom) ||
        !fenetre.CommandeDisponible(e.Nom))
      continue;
    const std::string nom(e.Nom);
    SCOPED_TRACE(nom);
    QSet<QWidget*> avant;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) avant.insert(w);
    std::vector<std::string>& vus = parcours.Ecrans[nom];
    auto fermerLesNouvelles = [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || avant.contains(w) || w == &fenetre || w->width() < 40) continue;
        vus.push_back(w->windowTitle().toStdString());
        essai::EnregistrerCaptureDans(
            "ecrans", *w, prefixe + "commande_" + nom + (vus.size() > 1 ? "_" + std::to_string(vus.size()) : ""));
        w->close();
        return;
      }
    };
    QTimer fermeture;
    fermeture.setInterval(30);
    QObject::connect(&fermeture, &QTimer::timeout, fermerLesNouvelles);
    fermeture.start();
    try {
      EXPECT_EQ(fenetre.ExecuterCommande(nom), execute(e));
    } catch (const std::exception& ex) {
      ADD_FAILURE() << nom << " : " << ex.what();
    }
    fermeture.stop();
    for (int n = 0; n < 5; ++n) fermerLesNouvelles();
    QApplication::processEvents();
    if (apres) apres(nom);
  }
  for (const auto& [nom, vus] : parcours.Ecrans) {
    std::string titres;
    for (const std::string& t : vus) titres += "[" + t + "]";
    std::cout << "  " << nom << " : " << titres << "\n";
  }
  return parcours;
}

// The journal's errors, "<category> | <text> | <detail>".
std::vector<std::string> ErreursJournal(const tests::TJournalCapture& journal) {
  std::vector<std::string> erreurs;
  for (const tests::TEvenementJournal& ev : journal.journaux->Evenements)
    if (ev.Priorite == "Anomalie") erreurs.push_back(ev.Categorie + " | " + ev.Information + " | " + ev.Detail);
  return erreurs;
}

// The walk: every tab and display, then each command's screen opened and cancelled (every window a command opens
// is photographed and closed from the loop it runs), with no error in the journal; the screenshots under
// captures/ecrans. Left out: the commands that leave the program, touch the system's services, shortcuts or
// desktop, need the controller, or show no screen.
TEST_F(ServeurPrincipalBaseAffichee, ParcoursDesEcransEtDesCommandes) {
  tests::TJournalCapture journal;
  Ouvrir();
  informations->SetLogin2(TypeLoginChiffre::De("admin"));
  {
    tests::TBaseCompteurs b(information->GetVersion());
    b.Un->Valeurs = {1, 2, 3};
    ASSERT_TRUE(tests::SansErreur(b.Creer(chemin.string())));
  }
  ASSERT_TRUE(gestion->CreerGestionnaire(0)->LireBase(chemin.string()));
  PreparerParcours(*fenetre);

  const std::set<std::string, std::less<>> horsParcours = HorsParcours(
      {"BtnControleur", "CmdGererProfilMessagerie", "CmdGererProfilMessagerieSav", "CmdEnvoiBaseAssistance"});
  // The automatic imports and exports are the super user's: refused to the administrator.
  const TParcoursFenetre parcours = ParcourirFenetre(*fenetre, "", horsParcours, [](const TElementMenuServeur& e) {
    return e.Garde != TGardeCommande::AccesSuperUtilisateur;
  });
  TKvDialogueFichiers::SetOuvreurDossier(nullptr);
  // The publication tab asks for a potential administrator (photographed by ControleDAccesDesOnglets).
  EXPECT_EQ(parcours.Affichages,
            (std::vector<std::string>{"UTLS.AFF_UTL", "PRM_SECR.LISTE", "PRM_SECR.RECAPITULATIF", "PRM_CNX.LISTE"}));
  EXPECT_EQ(ErreursJournal(journal), std::vector<std::string>{});
}

// With the program's system service installed, a served planning opens only a base on a fixed local disk.
TEST_F(ServeurPrincipalBaseAffichee, LecteurReseauRefuseSousService) {
  OuvrirAvecBase({1});
  const fs::path autre = travail / "Autre.zek";
  fs::copy_file(chemin, autre);
  fenetre->OuvertureReelle = true;
  static uint32_t genre = DRIVE_REMOTE;
  DoublerTypeLecteur([](std::string_view) { return genre; });
  struct TCas {
    bool Service;
    uint32_t Lecteur;
    bool Ouvert;
  };
  for (const TCas& c : {TCas{true, DRIVE_REMOTE, false}, TCas{true, DRIVE_REMOVABLE, false},
                        TCas{false, DRIVE_REMOTE, true}, TCas{true, DRIVE_FIXED, true}}) {
    SCOPED_TRACE(std::to_string(c.Service) + " " + std::to_string(c.Lecteur));
    ASSERT_TRUE(gestion->CreerGestionnaire(0)->LireBase(chemin.string()));
    fenetre->ServiceInstalle = c.Service;
    genre = c.Lecteur;
    pile.Messages->Messages.clear();
    EXPECT_EQ(fenetre->OuvrirFichierBase(autre.string(), false), c.Ouvert);
    ASSERT_NE(Affichee(), nullptr);
    EXPECT_EQ(Affichee()->GetChemin(), (c.Ouvert ? autre : chemin).string());
    EXPECT_EQ(pile.Messages->Messages,
              c.Ouvert ? std::vector<std::string>{}
                       : std::vector<std::string>{"Un service Windows a été créé pour ce planning. Il est donc "
                                                  "impossible de servir une base qui est sur un lecteur réseau."});
  }
  DoublerTypeLecteur(nullptr);
}

// Refuses its stop while clients are checked for and some are connected; fails its activation as told.
class TServeurReprise : public tests::TServeurDouble {
  KORVO_CLASSE(TServeurReprise, tests::TServeurDouble)
 public:
  void Desactiver(TContexteDesactivation& AContexte) override {
    Verifications.push_back(AContexte.FVerifierClients);
    if (AContexte.FVerifierClients && ClientsConnectes)
      throw EErreurArretMiseEnServiceClientsConnectesServeurZK("Lycee", TypeNbJetons{});
    Actif = false;
  }
  void Activer(TContexteActivation&) override {
    ++Activations;
    if (EchecActivation) throw Exception("port occupé");
    Actif = true;
  }
  bool ClientsConnectes = true;
  bool EchecActivation = false;
  int Activations = 0;
  std::vector<bool> Verifications;
};

// The in-service button through the data server's activation and deactivation with their retries: a failed
// activation shown and the machine inactive; connected clients asked about (no keeps the service, yes stops it).
TEST_F(ServeurPrincipal, MiseEnServiceEtArretAvecReprise) {
  Ouvrir();
  TServeurReprise serveur;
  fenetre->ServiceReel = true;
  fenetre->SetServeurDonnees(&serveur);
  informations->SetLogin2(TypeLoginChiffre::De("admin"));
  serveur.EchecActivation = true;
  EXPECT_TRUE(fenetre->ExecuterCommande("BtnMettreEnServiceBase"));
  EXPECT_EQ(serveur.Activations, 1);
  EXPECT_EQ(machine.Etat, EHS_ServeurInactif);
  EXPECT_EQ(pile.Messages->Messages, std::vector<std::string>{"port occupé"});
  serveur.EchecActivation = false;
  EXPECT_TRUE(fenetre->ExecuterCommande("BtnMettreEnServiceBase"));
  EXPECT_TRUE(serveur.Actif);
  EXPECT_EQ(fenetre->BtnMettreEnServiceBase()->Caption(), QStringLiteral("Arrêter la mise en service"));
  pile.Messages->Messages.clear();
  pile.Messages->Reponses = {mrNo};
  EXPECT_TRUE(fenetre->ExecuterCommande("BtnMettreEnServiceBase"));
  EXPECT_TRUE(serveur.Actif);
  EXPECT_EQ(pile.Messages->Messages.size(), 1u);
  pile.Messages->Reponses = {mrYes};
  EXPECT_TRUE(fenetre->ExecuterCommande("BtnMettreEnServiceBase"));
  EXPECT_FALSE(serveur.Actif);
  EXPECT_EQ(serveur.Verifications, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(fenetre->BtnMettreEnServiceBase()->Caption(), QStringLiteral("Mettre en service ce planning"));
  fenetre->SetServeurDonnees(nullptr);
}

class TParametresServiceEssai : public TObjetInterfacable, public virtual IParametresServicesNT {
  KORVO_CLASSE(TParametresServiceEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresServicesNT)
 public:
  TParametresServiceEssai() : TObjetInterfacable(true) {}
  std::string GetNomService() override { return "ZKLycee"; }
  std::string GetTitreService() override { return "ZK Lycée"; }
  std::string GetDescriptionService() override { return "Lycée"; }
  std::string GetLigneDeCommande() override { return "-Serveur cle"; }
  std::string GetGroupe() override { return ""; }
  std::vector<std::string> GetDependances() override { return {}; }
};

// The three service items by the system's state when a menu opens (a systemctl double first on PATH, the units in
// its folder): create while the program's unit is absent, remove this one once it is there (inactive or running),
// remove all while a unit of the product is listed.
TEST_F(ServeurPrincipal, ElementsDuServiceSelonLeSysteme) {
  tests::SystemctlDouble systemctl(dossier / "systemd");
  TSingletonServiceNTKorvo::Demarrer(CreerRef<TParametresServiceEssai>());
  Ouvrir();
  TMenuPrincipalServeur* menu = fenetre->Menu();
  struct TCas {
    const char* Nom;
    bool Unite;
    const char* Etat;
    bool AutreService;
    bool Creer, Supprimer, SupprimerTous;
  };
  const TCas cas[] = {
      {"aucun service", false, "", false, true, false, false},
      {"un autre planning en service", false, "", true, true, false, true},
      {"installé, arrêté", true, "", false, false, true, true},
      {"installé, en service", true, "active", false, false, true, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::error_code ec;
    fs::remove(systemctl.Unites() / "ZKLycee.service", ec);
    fs::remove(systemctl.Unites() / "ZKAutre.service", ec);
    if (c.Unite)
      std::ofstream(systemctl.Unites() / "ZKLycee.service")
          << "[Unit]\nDescription=Korvo - ZK Lycée\n[Service]\nExecStart=/usr/lib/zekora/zekora-serveur\n";
    if (c.AutreService)
      std::ofstream(systemctl.Unites() / "ZKAutre.service")
          << "[Unit]\nDescription=Korvo - ZK Autre\n[Service]\nExecStart=/usr/lib/zekora/zekora-serveur\n";
    systemctl.SetEtat("ZKLycee.service", c.Etat);
    menu->Barre()->NotifyEnterLoop(menu->Barre(), true);
    EXPECT_TRUE(menu->Action("CmdEnregistrerLeService")->isVisible());
    EXPECT_EQ(menu->Action("CmdEnregistrerLeService")->isEnabled(), c.Creer);
    EXPECT_EQ(menu->Action("CmdDesEnregistrerLeService")->isEnabled(), c.Supprimer);
    EXPECT_EQ(menu->Action("CmdDesEnregistrerLesServices")->isEnabled(), c.SupprimerTous);
  }
  fenetre.reset();
  TSingletonServiceNTKorvo::ResetParametresServiceNT();
}

// The update towards the controller's version and its automatic switch, through the launcher's table: refused
// without the right, nothing before the controller's presentation, the window closed after an update.
TEST_F(ServeurPrincipal, MiseAJourEtMiseAJourAutomatique) {
  // The session value lives in the user's settings tree: a tree of this test's own.
  setenv("KORVO_DOSSIER_CONFIGURATION", dossier.Chemin().c_str(), 1);
  InitialiserRegistre(TypeVersion::Create({24, 1, 3}, "ZkServeur"));
  Ouvrir();
  std::vector<TypeVersion> demandes;
  TCommandesAssistanceServeur commandes;
  commandes.MettreAJour = [&demandes](const TypeVersion& AVersion) {
    demandes.push_back(AVersion);
    return true;
  };
  commandes.BasculerMAJAutomatique = [] {
    EcrireMAJAutomatique(!LireMAJAutomatique());
    return LireMAJAutomatique();
  };
  InstallerCommandesAssistanceServeur(commandes);
  const bool avant = LireMAJAutomatique();
  for (const char* commande : {"CmdMAJZK", "CmdActiverDesactiverMAJAuto"}) {
    EXPECT_TRUE(fenetre->CommandeDisponible(commande));
    informations->SetLogin2(TypeLoginChiffre::De("potentiel"));
    EXPECT_FALSE(fenetre->ExecuterCommande(commande));
  }
  EXPECT_EQ(LireMAJAutomatique(), avant);
  informations->SetLogin2(TypeLoginChiffre::De("admin"));
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdActiverDesactiverMAJAuto"));
  EXPECT_EQ(LireMAJAutomatique(), !avant);
  EXPECT_EQ(fenetre->Menu()->Action("CmdActiverDesactiverMAJAuto")->text(),
            avant ? QStringLiteral("Activer la mise à jour automatique")
                  : QStringLiteral("Désactiver la mise à jour automatique"));
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdActiverDesactiverMAJAuto"));
  EXPECT_EQ(LireMAJAutomatique(), avant);
  // No controller version yet: nothing asked.
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdMAJZK"));
  EXPECT_TRUE(demandes.empty());
  EXPECT_TRUE(fenetre->isVisible());
  fenetre->Version = TypeVersion::Create({11, 0, 6, 0}, "ZEKORA");
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdMAJZK"));
  InstallerCommandesAssistanceServeur({});
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0].Numeros, fenetre->Version->Numeros);
  EXPECT_FALSE(fenetre->isVisible());
  unsetenv("KORVO_DOSSIER_CONFIGURATION");
}

// ---- The window on a generated planning, linked to the controller program ----

// The controller link over the client of a data server of the test process.
class TLienServeurEssai : public TObjetInterfacable, public virtual IGestionLienControleur {
  KORVO_CLASSE(TLienServeurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionLienControleur)
 public:
  explicit TLienServeurEssai(TKvClient& client) : TObjetInterfacable(true), FClient(client) {}
  TKvClient& Client() override { return FClient; }
  TRef<IInterface> GetMachineAEtats() override { return {}; }
  void SetMachineAEtats(IInterface*) override {}

 private:
  TKvClient& FClient;
};

// The windowed data server on loopback: the controller program (a real process) publishes the data server as
// "Lycée" on a generated planning, which the test process's link logs in to and copies the user base of; the planning
// read into the data server's list of bases with its backups and archives on and marked served; the window over that
// copy, that list and the published base's information, its state machine at a loaded base, its user the supervisor.
class ServeurPrincipalPlanning : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    essai::TEssaiQt::SetUp();
    // The units' initialisations of the program (the served bases' factories among them), and the frame classes of
    // the displays as the windows module registers them.
    InitialiserDemarrage();
    RecenserFramesFenetresServeur();
    InitialiserSchemaPlanning();
    const fs::path modele = tests::PlanningGenere(150);
    ASSERT_FALSE(modele.empty());
    fs::create_directories(travail);
    fs::copy_file(modele / "Lycée.zek", chemin);
    if (fs::exists(modele / "Secrets")) fs::copy(modele / "Secrets", dossier / "Secrets", fs::copy_options::recursive);
    TCleInstallation::DefinirChemin(cle);
    ASSERT_TRUE(tests::LireBaseDuFichier(chemin, true, [this](TBaseXiZK& xi) {
      TypeParametresSauvegarde s = xi.ParametresSauvegarde->Valeurs();
      s.SauvegardeActive = true;
      s.FrequenceSauvegarde = 6;
      s.RepertoireSauvegarde = (dossier / "sauvegardes").string();
      xi.ParametresSauvegarde->RemplacerValeurs(s);
      TypeParametresArchivage a = xi.ParametresArchivage->Valeurs();
      a.ArchivageActif = true;
      a.HeureArchivage = EncoderHeure(22, 30, 0, 0);
      a.NombreArchivesMax = 7;
      a.RepertoireArchivage = (dossier / "archives").string();
      xi.ParametresArchivage->RemplacerValeurs(a);
    }));
    tests::ModifierProfilsControleur(controleur, [this](TBaseXiUTI* uti) {
      ModifierServeurDonneesCourant(uti, [this](TypeServeurDonnees& s) {
        s.FichierBase = chemin.string();
        s.NomPublie = "Lycée";
        Publier(s.ParametresPublication);
      });
    });
    TCleInstallation::DefinirChemin(cle);
    ASSERT_TRUE(controleur.Lancer()) << controleur.Erreurs();
    const std::string jeton = controleur.EmettreJeton(controleur.GUID);
    ASSERT_EQ(jeton.size(), 64u);
    poste = std::make_unique<tests::TServeurDonneesEssai>(controleur, jeton, tests::TServeurDonneesEssai::ParAdresse);
    ASSERT_TRUE(poste->AttendreCopie());
    poste->Base()->SetIdentifiantServeurDonneesCourant(controleur.GUID);
    copie = CreerRef<TBaseEnregistree>(poste->Base());
    // Who the users of the calls are, as the composition registers it (the guards of the base's services ask it).
    source = CreerRef<TSourceUtilisateursBaseUTI>(poste->Base());
    connecte = CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(source.get()));
    utilisateurs.emplace(std::initializer_list<std::pair<TGUID, IInterface*>>{
        {IGestionBaseUtilisateurs::IID, static_cast<IGestionBaseUtilisateurs*>(copie.get())},
        {ISourceUtilisateurs::IID, static_cast<ISourceUtilisateurs*>(source.get())},
        {IGestionUtilisateurConnecte::IID, static_cast<IGestionUtilisateurConnecte*>(connecte.get())}});
    lien = CreerRef<TLienServeurEssai>(*poste->Client);
    ASSERT_TRUE(ChargerPlanning());
    machine.Etat = EHS_ServeurInactif;
    fenetre = std::make_unique<TFenetreEssai>(evenements);
    fenetre->LienReel = true;
    fenetre->SetClientControleur(lien.get());
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    informations->SetLogin2(TypeLoginChiffre::De(kLoginSuperviseur));
    fenetre->ActualiserAffichage(true);
    QApplication::processEvents();
  }
  void TearDown() override {
    if (fenetre) fenetre->SetClientControleur(nullptr);
    fenetre.reset();
    liste->DechargerToutesLesBases();
    utilisateurs.reset();
    connecte.reset();
    source.reset();
    copie.reset();
    poste.reset();
    TCleInstallation::DefinirChemin({});
    essai::TEssaiQt::TearDown();
  }
  // The data server's publication settings in its record, before the controller starts.
  virtual void Publier(TypeParametresPublication&) {}
  // The planning read at rank 0, and marked served as the activation marks it when `marquerServie` (no data-server
  // module is attached then: the window sees it out of service).
  bool ChargerPlanning() {
    if (!gestion->CreerGestionnaire(0)->LireBase(chemin.string()) || !liste->NetBaseDuRang(0)) return false;
    if (marquerServie) liste->NetBaseDuRang(0)->SetEstEnService(true);
    return publiee->GetChargee();
  }
  template <class W>
  W* Enfant(const char* ANom) {
    return fenetre->findChild<W*>(QString::fromLatin1(ANom));
  }

  bool marquerServie = true;
  tests::DossierTemporaire dossier;
  fs::path cle = dossier / "Secrets" / "cle-installation";
  fs::path travail = dossier / "bases";
  fs::path chemin = travail / "Lycée.zek";
  tests::TFabriqueEssai fabrique;
  tests::TControleurLance controleur;
  std::unique_ptr<tests::TServeurDonneesEssai> poste;
  TRef<TBaseEnregistree> copie;
  TRef<TSourceUtilisateursBaseUTI> source;
  TRef<TGestionUtilisateurConnecte> connecte;
  std::optional<TEnregistrementsEssai> utilisateurs;
  TRef<TLienServeurEssai> lien;
  TGestionnaireInvocateursMultiples evenements;
  TMachineDouble machine;
  TVerrouDouble verrou;
  TRef<TInformationsMachineAEtats> informations{CreerRef<TInformationsMachineAEtats>()};
  TRef<TInformationBasesEssai> information{CreerRef<TInformationBasesEssai>(dossier / "donnees")};
  TRef<TListeNetBases> liste{CreerListeBasesServeurDonnees(evenements)};
  TRef<TInstanciateurGestionNetBaseAfficheeServeurZK> gestion{CreerRef<TInstanciateurGestionNetBaseAfficheeServeurZK>(
      TRef<IIHMGestionFichier>(CreerRef<TIHMGestionFichierSansFenetre>()).get(), 0, liste.get(), information.get())};
  TRef<TImplInfosBasePublieeServeurNetBase> publiee{
      CreerRef<TImplInfosBasePublieeServeurNetBase>(evenements, liste.get())};
  TRef<TAdminServeurGestionArchivageSauvegarde> sauvegardes{
      CreerRef<TAdminServeurGestionArchivageSauvegarde>(static_cast<IListeNetBases*>(liste.get()))};
  TEnregistrementsEssai enregistrements{
      {IMachineAEtatsServeurZK::IID, static_cast<IMachineAEtatsServeurZK*>(&machine)},
      {IVerrouillageAdministrationAuthentification::IID,
       static_cast<IVerrouillageAdministrationAuthentification*>(&verrou)},
      {IUtilisateurConnecte::IID, static_cast<IUtilisateurConnecte*>(&verrou)},
      {IInformationsMachineAEtats::IID, static_cast<IInformationsMachineAEtats*>(informations.get())},
      {IInformationApplication::IID, information.get()},
      {IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get())},
      {IInstanciateurGestionNetBaseAffichee::IID, static_cast<IInstanciateurGestionNetBaseAffichee*>(gestion.get())},
      {IInfosBasePublieeServeur::IID, static_cast<IInfosBasePublieeServeur*>(publiee.get())},
      {IAdminGestionArchivageSauvegarde::IID, static_cast<IAdminGestionArchivageSauvegarde*>(sauvegardes.get())}};
  TPileMessagesEssai pile;
  TRef<TGestionSkinZK> skins{CreerRef<TGestionSkinZK>(&evenements)};
  TEnregistrementsEssai skin{IGestionSkin::IID, static_cast<IGestionSkin*>(skins.get())};
  std::unique_ptr<TFenetreEssai> fenetre;
};

// The title panel of the loaded planning: the published name and the base, the backup and archive summaries, the
// controller's button and the putting in service, the title with the served data server's system name.
TEST_F(ServeurPrincipalPlanning, PanneauDuTitre) {
  const TypeServeurDonnees entree = poste->Serveur();
  EXPECT_EQ(Enfant<QLabel>("LabelNomPlanning")->text().toStdString(), "Lycée <Lycée.zek>");
  EXPECT_EQ(Enfant<QLineEdit>("LabelNomBase")->text().toStdString(), chemin.string());
  EXPECT_EQ(Enfant<QLabel>("LabelTitre")->text().toStdString(),
            entree.NomSysteme + " - " + TexteEtatZkServeur(EHS_ServeurInactif));
  EXPECT_TRUE(Enfant<QLineEdit>("EditSauvegarde")->isVisible());
  EXPECT_EQ(Enfant<QLineEdit>("EditSauvegarde")->text().toStdString(),
            ResumeSauvegarde(6, (dossier / "sauvegardes").string()));
  EXPECT_TRUE(Enfant<QLineEdit>("EditArchivage")->isVisible());
  EXPECT_EQ(Enfant<QLineEdit>("EditArchivage")->text().toStdString(),
            ResumeArchivage(EncoderHeure(22, 30, 0, 0).Valeur(), 7, (dossier / "archives").string()));
  EXPECT_FALSE(Enfant<QLabel>("LabelSauvegarde")->isVisible());
  EXPECT_FALSE(Enfant<QLabel>("LabelArchivage")->isVisible());
  EXPECT_TRUE(poste->Client->EstActif());
  EXPECT_TRUE(Enfant<QWidget>("BtnControleur")->isEnabled());
  EXPECT_TRUE(Enfant<QWidget>("BtnMettreEnServiceBase")->isEnabled());
  EXPECT_TRUE(Enfant<QWidget>("BtnOuvrir")->isEnabled());
  EXPECT_TRUE(fenetre->Menu()->Action("AProposBase")->isVisible());
  essai::EnregistrerCaptureDans("ecrans", *fenetre, "planning_fenetre");
}

// The walk on the planning, as the supervisor: every tab and display, then each command's screen opened and
// cancelled, the super user's automatic imports and exports and the controller's form among them, with no error in
// the journal. Left out: the commands that leave the program, touch the system's services, shortcuts or desktop,
// change the served base or the server's state, or show no screen. The verification repairs (its question answered
// yes) for the window's user.
TEST_F(ServeurPrincipalPlanning, ParcoursDesEcransEtDesCommandes) {
  tests::TJournalCapture journal;
  PreparerParcours(*fenetre);
  fenetre->ActualiserAffichage(true);
  const std::set<std::string, std::less<>> horsParcours = HorsParcours({});
  // The conversion closes the shown base (after its confirmation) before its dialog: read again for the next
  // commands.
  std::vector<std::string> fermeturesDeLaBase;
  const TParcoursFenetre parcours = ParcourirFenetre(
      *fenetre, "planning_", horsParcours, [](const TElementMenuServeur&) { return true; },
      [&](const std::string& ANom) {
        if (liste->NetBaseDuRang(0) && liste->NetBaseDuRang(0)->EstChargee()) return;
        fermeturesDeLaBase.push_back(ANom);
        EXPECT_TRUE(ChargerPlanning());
        fenetre->ActualiserAffichage(true);
      });
  TKvDialogueFichiers::SetOuvreurDossier(nullptr);
  EXPECT_EQ(fermeturesDeLaBase, std::vector<std::string>{"CmdConvertirunebase"});
  EXPECT_EQ(parcours.Affichages,
            (std::vector<std::string>{"PLANGS.LISTE", "UTLS.AFF_UTL", "UTLS.GST_CONFLITBASE", "PRM_SECR.LISTE",
                                      "PRM_SECR.RECAPITULATIF", "PRM_CNX.LISTE"}));
  // The shared screens the super user reaches on a planning base.
  for (const char* commande : {"CmdExportASCIIAuto", "CmdImportASCIIAuto", "CmdExportAutoSQL", "ExportAutoTaviron",
                               "BtnSauvegarde", "BtnAfficherListeSauvegardes", "BtnControleur"}) {
    SCOPED_TRACE(commande);
    const auto it = parcours.Ecrans.find(commande);
    ASSERT_NE(it, parcours.Ecrans.end());
    EXPECT_FALSE(it->second.empty());
  }
  EXPECT_EQ(ErreursJournal(journal), std::vector<std::string>{});
  // The base served stays loaded, on its file.
  ASSERT_NE(liste->NetBaseDuRang(0), nullptr);
  EXPECT_EQ(liste->NetBaseDuRang(0)->GetChemin(), chemin.string());
}

// ---- The window serving its planning ----

// A TCP port of loopback free when asked.
uint16_t PortLibre() { return tests::TPortOccupe().Port(); }

// The title, the in-service button's caption, and whether it, "Ouvrir", "Nouvelle base", the connected users' button
// and "Ouvrir une base" are enabled.
struct TEtatFenetre {
  std::string Titre;
  QString Legende;
  bool MettreEnService, Ouvrir, Nouvelle, Connectes, ChargerBase;
  friend bool operator==(const TEtatFenetre&, const TEtatFenetre&) = default;
  friend void PrintTo(const TEtatFenetre& e, std::ostream* o) {
    *o << e.Titre << " | " << e.Legende.toStdString() << " | " << e.MettreEnService << e.Ouvrir << e.Nouvelle
       << e.Connectes << e.ChargerBase;
  }
};

// The windowed data server with the network side the composition root gives its window: the data server's module
// (its server, the checks before putting in service and stopping, the served base's in-service state, its reports to
// the controller through the link), listening on a free port of loopback that the data server's record names; the
// planning read out of service. The state-machine double follows the server's listening as the machine does; the
// system's services are a systemctl double.
class ServeurPrincipalPlanningServi : public ServeurPrincipalPlanning {
 protected:
  ServeurPrincipalPlanningServi() { marquerServie = false; }
  void Publier(TypeParametresPublication& AParametres) override {
    AParametres.PortTcpEcoute = std::to_string(port);
    AParametres.AdressesIPLocale = {"127.0.0.1"};
    AParametres.AdresseIPEcoute = "127.0.0.1";
  }
  void SetUp() override {
    ServeurPrincipalPlanning::SetUp();
    if (HasFatalFailure()) return;
    TKvServeurDonnees& serveur = module->Serveur();
    serveur.CoteTcp().Parametres().DossierCertificat = (dossier / "donnees").string();
    serveur.SetVersion(TypeNetVersion(information->GetVersion()));
    module->SetClientControleur(poste->Client.get());
    // As the state machine's loading leaves it: a base read with changes is saved once the server listens.
    if (liste->BaseDuRangModifiee(0)) module->EnregistrerALaMiseEnService();
    ecoute = InvocateurEvenement<TEvenementChangementActivationTcp>(serveur.GetGestionnaireEvenements());
    ecoute->Ajouter(suivi);
    fenetre->ServiceReel = true;
    fenetre->SetServeurDonnees(&serveur);
    fenetre->ActualiserAffichage(true);
    QApplication::processEvents();
  }
  void TearDown() override {
    if (module->Serveur().EstActif()) {
      TContexteDesactivation contexte;
      module->Serveur().Desactiver(contexte);
    }
    if (fenetre) fenetre->SetServeurDonnees(nullptr);
    if (ecoute) ecoute->Enlever(suivi);
    module->SetClientControleur(nullptr);
    ServeurPrincipalPlanning::TearDown();
  }
  bool EnService() { return module->Serveur().EstActif(); }
  std::string Titre() { return Enfant<QLabel>("LabelTitre")->text().toStdString(); }
  QString Legende() { return fenetre->BtnMettreEnServiceBase()->Caption(); }
  // The publication display shown: its one-card address and port, whether the port is read-only.
  std::tuple<std::string, std::string, bool> Publication(const std::string& ACapture) {
    EXPECT_TRUE(fenetre->AllerA("PLANGS", "LISTE", true));
    QApplication::processEvents();
    TFrameParametresPublicationServeurDonnees* frame = nullptr;
    for (QWidget* w : fenetre->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<TFrameParametresPublicationServeurDonnees*>(w); f && f->isVisible()) frame = f;
    if (!frame) {
      ADD_FAILURE() << "pas d'affichage de la publication";
      return {};
    }
    essai::EnregistrerCaptureDans("ecrans", *fenetre, ACapture);
    return {frame->Edit1CRAdresseIP->text().toStdString(), frame->Edit1CRPort->text().toStdString(),
            frame->Edit1CRPort->property("LectureSeule").toBool()};
  }

  uint16_t port = PortLibre();
  tests::SystemctlDouble systemctl{dossier / "systemd"};
  TProprio<TModuleServeurDonneesZK> module{
      CreerProprio<TModuleServeurDonneesZK>(TRef<IPersistanceParametresApplicatif>(), &evenements, "ZK", "")};
  TEnregistrementsEssai serveurEnregistre{IServeur::IID, static_cast<IServeur*>(&module->Serveur())};
  TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementActivationTcp>>> ecoute;
  TMethode<TGestionnaireEvenement<TEvenementChangementActivationTcp>> suivi{
      &machine, [this](const TEvenementChangementActivationTcp& e) {
        machine.SetEtat(e.AActive ? EHS_ServeurActif : EHS_ServeurInactif);
      }};
};

// The putting in service from the window, on the real network side: out of service the publication shows the
// record's address and port, editable; "Mettre en service ce planning" puts the read base in service through the
// activation (the server listens on that port of loopback, the base is served, the controller records it in service);
// the labels, buttons and base items by state; in service the port is read-only; the stop returns out of service
// and the base is written at the end of service. Photographed.
TEST_F(ServeurPrincipalPlanningServi, MiseEnServiceEtArret) {
  tests::TJournalCapture journal;
  const TypeServeurDonnees entree = poste->Serveur();
  const std::string portTexte = std::to_string(port);
  ASSERT_FALSE(EnService());
  EXPECT_FALSE(tests::PortAccepte(port));
  EXPECT_EQ(Publication("servi_publication_hors_service"), std::make_tuple(std::string("127.0.0.1"), portTexte, false));
  const auto etat = [this] {
    fenetre->ActualiserEtatMenus();
    return TEtatFenetre{Titre(),
                        Legende(),
                        fenetre->BtnMettreEnServiceBase()->isEnabled(),
                        fenetre->BtnOuvrir()->isEnabled(),
                        fenetre->BtnNouvelle()->isEnabled(),
                        fenetre->BtnAfficherConnectes()->isEnabled(),
                        fenetre->Menu()->Action("CmdChargerBase")->isEnabled()};
  };
  const TEtatFenetre horsService{entree.NomSysteme + " - " + TexteEtatZkServeur(EHS_ServeurInactif),
                                 QStringLiteral("Mettre en service ce planning"),
                                 true,
                                 true,
                                 true,
                                 false,
                                 true};
  const TEtatFenetre servi{
      entree.NomSysteme + " en service", QStringLiteral("Arrêter la mise en service"), true, false, false, true, false};
  EXPECT_EQ(etat(), horsService);

  EXPECT_TRUE(fenetre->ExecuterCommande("BtnMettreEnServiceBase"));
  ASSERT_TRUE(EnService());
  EXPECT_EQ(module->Serveur().GetPortTcp(), portTexte);
  EXPECT_TRUE(tests::PortAccepte(port));
  ASSERT_NE(module->NetBase(), nullptr);
  EXPECT_TRUE(module->NetBase()->EstEnService());
  EXPECT_EQ(module->NetBase()->GetChemin(), chemin.string());
  EXPECT_EQ(machine.Etat, EHS_ServeurActif);
  EXPECT_TRUE(poste->AttendreEtat(ES_EnService));
  fenetre->ActualiserAffichage(true);
  EXPECT_EQ(etat(), servi);
  // The longer caption widens the button to the left: the service label still ends before it.
  EXPECT_LT(Enfant<QLabel>("LabelEtatServiceWindows")->geometry().right(), fenetre->BtnMettreEnServiceBase()->x());
  essai::EnregistrerCaptureDans("ecrans", *fenetre, "servi_fenetre_en_service");
  EXPECT_EQ(Publication("servi_publication_en_service"), std::make_tuple(std::string("127.0.0.1"), portTexte, true));

  const auto ecrite = fs::last_write_time(chemin);
  EXPECT_TRUE(fenetre->ExecuterCommande("BtnMettreEnServiceBase"));
  EXPECT_FALSE(EnService());
  EXPECT_FALSE(tests::PortAccepte(port));
  EXPECT_EQ(machine.Etat, EHS_ServeurInactif);
  EXPECT_FALSE(liste->NetBaseDuRang(0)->EstEnService());
  EXPECT_GE(fs::last_write_time(chemin), ecrite);
  EXPECT_TRUE(poste->AttendreEtat(ES_Lance));
  fenetre->ActualiserAffichage(true);
  EXPECT_EQ(etat(), horsService);
  essai::EnregistrerCaptureDans("ecrans", *fenetre, "servi_fenetre_arretee");
  EXPECT_EQ(ErreursJournal(journal), std::vector<std::string>{});
}

// Closing the window while it serves stops the service first (the server no longer listens, the machine is back at
// an inactive server), then the window closes: its user passes the access check.
TEST_F(ServeurPrincipalPlanningServi, FermerEnServiceArreteDAbord) {
  EXPECT_TRUE(fenetre->ExecuterCommande("BtnMettreEnServiceBase"));
  ASSERT_TRUE(EnService());
  fenetre->close();
  QApplication::processEvents();
  EXPECT_FALSE(EnService());
  EXPECT_FALSE(tests::PortAccepte(port));
  EXPECT_EQ(machine.Etat, EHS_ServeurInactif);
  EXPECT_FALSE(fenetre->isVisible());
}

// A base opened while out of service can be put in service: saved and closed, then opened through the window's
// open-file step, it is the published base loaded (the in-service button enabled), and the putting in service serves
// it.
TEST_F(ServeurPrincipalPlanningServi, BaseOuverteHorsServiceMiseEnService) {
  fenetre->OuvertureReelle = true;
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdEnregistrer"));
  EXPECT_TRUE(fenetre->ExecuterCommande("CmdFermerBase"));
  EXPECT_EQ(machine.Etat, EHS_BaseAFermer);
  // The machine closes the base at that state.
  ASSERT_TRUE(gestion->CreerGestionnaire(0)->FermerBaseAvecConfirmation(false));
  machine.SetEtat(EHS_SansBase);
  fenetre->ActualiserAffichage(true);
  EXPECT_FALSE(publiee->GetChargee());
  EXPECT_FALSE(fenetre->BtnMettreEnServiceBase()->isEnabled());
  ASSERT_TRUE(fenetre->OuvrirFichierBase(chemin.string(), false));
  fenetre->ActualiserAffichage(true);
  EXPECT_TRUE(publiee->GetChargee());
  EXPECT_TRUE(fenetre->BtnMettreEnServiceBase()->isEnabled());
  EXPECT_EQ(Enfant<QLabel>("LabelNomPlanning")->text().toStdString(), "Lycée <Lycée.zek>");
  EXPECT_TRUE(fenetre->ExecuterCommande("BtnMettreEnServiceBase"));
  EXPECT_TRUE(EnService());
  EXPECT_TRUE(tests::PortAccepte(port));
}

// The walk in service, as the supervisor: every tab and display, then the screen of each command the window leaves
// enabled in service opened and cancelled, with no error in the journal; the base-changing items are disabled and
// not run, and the planning is still served at the end. Photographed as "servi_*".
TEST_F(ServeurPrincipalPlanningServi, ParcoursEnService) {
  tests::TJournalCapture journal;
  EXPECT_TRUE(fenetre->ExecuterCommande("BtnMettreEnServiceBase"));
  ASSERT_TRUE(EnService());
  PreparerParcours(*fenetre);
  fenetre->ActualiserAffichage(true);
  fenetre->ActualiserEtatMenus();
  std::set<std::string, std::less<>> horsParcours = HorsParcours({});
  std::set<std::string, std::less<>> desactives;
  for (const TElementMenuServeur& e : MenuServeur()) {
    const std::string nom(e.Nom);
    QAction* action = e.Genre == TGenreElementMenu::Commande ? fenetre->Menu()->Action(e.Nom) : nullptr;
    QWidget* bouton = e.Genre == TGenreElementMenu::Bouton ? Enfant<QWidget>(nom.c_str()) : nullptr;
    if ((action && !action->isEnabled()) || (bouton && !bouton->isEnabled())) desactives.insert(nom);
  }
  for (const char* nom :
       {"CmdChargerBase", "CmdNouvelleBaseAncienne", "CmdConvertirunebase", "OuvrirSauvegardeOuArchive",
        "CmdRecupererBase", "CmdArchiverCompacter", "RechercherBase", "BtnOuvrir", "BtnNouvelle"}) {
    SCOPED_TRACE(nom);
    EXPECT_TRUE(desactives.count(nom));
  }
  horsParcours.insert(desactives.begin(), desactives.end());
  const TParcoursFenetre parcours =
      ParcourirFenetre(*fenetre, "servi_", horsParcours, [](const TElementMenuServeur&) { return true; });
  TKvDialogueFichiers::SetOuvreurDossier(nullptr);
  EXPECT_EQ(parcours.Affichages,
            (std::vector<std::string>{"PLANGS.LISTE", "UTLS.AFF_UTL", "UTLS.GST_CONFLITBASE", "PRM_SECR.LISTE",
                                      "PRM_SECR.RECAPITULATIF", "PRM_CNX.LISTE"}));
  for (const char* commande : {"BtnAfficherConnectes", "BtnSauvegarde", "BtnAfficherListeSauvegardes", "BtnControleur",
                               "CmdExportASCIIAuto", "CmdModifierMotDePasse"}) {
    SCOPED_TRACE(commande);
    const auto it = parcours.Ecrans.find(commande);
    ASSERT_NE(it, parcours.Ecrans.end());
    EXPECT_FALSE(it->second.empty());
  }
  EXPECT_EQ(ErreursJournal(journal), std::vector<std::string>{});
  EXPECT_TRUE(EnService());
  EXPECT_TRUE(tests::PortAccepte(port));
  ASSERT_NE(module->NetBase(), nullptr);
  EXPECT_EQ(module->NetBase()->GetChemin(), chemin.string());
}

}  // namespace
}  // namespace korvo
