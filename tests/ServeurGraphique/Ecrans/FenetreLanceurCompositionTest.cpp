// The launcher's window on a registered composition (the user base, a machine double, a lock double, the
// identification pair, a message stack): closing and its access check by state, the connection toggle, the lock
// button, the controller's events with their texts and the machine's state after a socket error, the menus' captions
// and states, the settings frame in the settings area; the list's context menu, opening (spawn double, the launcher
// ended), the creation row and renaming in place, deletion. Screenshots: disconnected with the settings frame,
// connected with the list and its creation row, locked.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <optional>

#include "ApplicationQtEssai.h"
#include "AttenteBoucle.h"
#include "BaseServicesEssai.h"
#include "BaseUTIEssai.h"
#include "CapturesEssai.h"
#include "DossierTemporaire.h"
#include "DoublesFenetresServeur.h"
#include "ExtensionsEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Ecrans/CommandesAssistanceServeur.h"
#include "ServeurGraphique/Ecrans/ConfigAdminServicesWindows.h"
#include "ServeurGraphique/Ecrans/EcrAdministrationControleur.h"
#include "ServeurGraphique/Ecrans/EcrListeServeurDonneesModeLanceur.h"
#include "ServeurGraphique/Ecrans/EcrListeServeursPlanning.h"
#include "ServeurGraphique/Ecrans/EcrParametresServeur.h"
#include "ServeurGraphique/Ecrans/KvMainMenu.h"
#include "ServeurGraphique/Ecrans/KvSkinPanelArrondi.h"
#include "ServeurGraphique/Ecrans/ZkServeurPrincipalModeLanceur.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/ImplInformationsMachineAEtats.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using tests::TBaseEnregistree;
using tests::TEnregistrementsEssai;
using tests::TPileMessagesEssai;

using essai::TMachineDouble;
using essai::TVerrouDouble;

class TServicesLanceurDouble : public IServicesSystemePlanning {
 public:
  bool EstInstalle(const std::string&) override { return EtatUnite != 0; }
  uint32_t Etat(const std::string&) override { return EtatUnite; }
  bool IlExisteUnServiceDuProduit() override { return EtatUnite != 0; }
  uint32_t EtatUnite = 0;
};

class TLancementDouble : public ILanceurProgramme {
 public:
  bool Lancer(const std::vector<std::string>& arguments, const fs::path& dossier) override {
    Arguments.push_back(arguments);
    Dossier = dossier;
    return true;
  }
  std::vector<std::vector<std::string>> Arguments;
  fs::path Dossier;
};

// The login dialog's answer, the questions' answer and the link's state given by the test.
class TFenetreLanceurEssai : public TFormServeurPrincipalModeLanceur {
 public:
  using TFormServeurPrincipalModeLanceur::TFormServeurPrincipalModeLanceur;
  std::vector<int> Modes;
  std::optional<uint32_t> Reponse;
  int32_t ReponseQuestion = 0;
  std::vector<TMessageFenetreLanceur> Questions;
  bool Tcp = false, Actif = false;

 protected:
  bool DemanderConnexion(uint8_t AMode, const std::string&, uint32_t& AUtilisateur) override {
    Modes.push_back(AMode);
    if (!Reponse) return false;
    AUtilisateur = *Reponse;
    return true;
  }
  int32_t Questionner(const TMessageFenetreLanceur& AQuestion) override {
    Questions.push_back(AQuestion);
    return ReponseQuestion;
  }
  bool TcpConnecte() override { return Tcp; }
  bool ClientActif() override { return Actif || Tcp; }
  std::optional<TypeVersion> VersionControleur() override { return Version; }

 public:
  std::optional<TypeVersion> Version;
};

// The list frame with the in-place entry's answers given by the test.
class TListeLanceurEssai : public TFrameListeServeurDonneesModeLanceur {
 public:
  using TFrameListeServeurDonneesModeLanceur::TFrameListeServeurDonneesModeLanceur;
  std::vector<std::string> Saisies;
  int Demandes = 0;

 protected:
  bool SaisirNom(const QRect&, std::string& ANom) override {
    ++Demandes;
    if (Saisies.empty()) return false;
    ANom = Saisies.front();
    Saisies.erase(Saisies.begin());
    return true;
  }
};

class FenetreLanceurComposition : public essai::TEssaiQt {
 protected:
  FenetreLanceurComposition() {
    base->SetIdentifiantBase("{6C1F4E27-0B7A-4C35-9E21-7D3A5B8C9F10}");
    base->CreerArticlesInitiaux(false);
    base.Serveurs()->SetMonoServeur(false);
    auto utilisateurs = base.Service<IServiceUtilisateur>();
    utilisateurs->Creer("Mme", "Dupont", "Anaïs", TypeLoginChiffre::De("adupont"), GU_Standard, admin);
    utilisateurs->ModifierAdminPotentiel(admin, true);
    utilisateurs->Creer("M.", "Martin", "Paul", TypeLoginChiffre::De("pmartin"), GU_Standard, simple);
    TPlanningsLanceur plannings(base.Xi.get());
    uint32_t cree = 0;
    EXPECT_TRUE(plannings.Creer("Lycée Victor Hugo", admin, lycee).Accepte);
    EXPECT_TRUE(plannings.Creer("Collège Jean Moulin", admin, cree).Accepte);
    // The controller gives every data server its GUID.
    for (uint32_t numero : {lycee, cree})
      Modifier(numero, [](TypeServeurDonnees& s) { s.GUID = TGUID::Nouveau().EnChaine(); });
    contexte.Programme = "/opt/zekora/zekora-serveur";
    contexte.Lanceur = &lancement;
    contexte.Instanciateur = instanciateur.get();
    contexte.Information = information.get();
    machine.Etat = EHS_DeconnecteDuControleur;
    verrou.Verrouille = false;
  }
  template <class F>
  void Modifier(uint32_t numero, F changement) {
    TypeServeurDonnees s;
    ASSERT_TRUE(base.Serveurs()->LireSiExiste(numero, s));
    changement(s);
    tests::AppelEnTransaction(*base.Xi, [&] { base.Serveurs()->Modifier(numero, s); });
  }
  void Ouvrir() {
    fenetre = std::make_unique<TFenetreLanceurEssai>(&evenements, dossier.Chemin().string());
    fenetre->SetContexte(&contexte, &services);
    fenetre->SetTexteVersion("Zekora 2013");
    fenetre->SetTerminaison([this] { ++terminaisons; });
    fenetre->show();
    QApplication::processEvents();
  }
  void Connecter(uint32_t utilisateur, TypeEtatZkServeur etat = EHS_SansBase) {
    machine.Etat = etat;
    fenetre->Tcp = true;
    verrou.Utilisateur = utilisateur;
    verrou.Verrouille = false;
    fenetre->Rafraichir(true);
  }
  // The registered application information with the drive flag (the update items shown).
  void AvecLecteur() {
    informationLecteur = CreerInformationApplicationServeurDonnees(true);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, informationLecteur.get());
  }
  void TearDown() override {
    fenetre.reset();
    essai::TEssaiQt::TearDown();
  }
  std::vector<std::string>& Messages() { return pile.Messages->Messages; }
  void EffacerMessages() {
    pile.Messages->Messages.clear();
    pile.Messages->Titres.clear();
  }

  tests::DossierTemporaire dossier;
  tests::TCleInstallationEssai cle{dossier.Chemin()};
  tests::TBaseUTIEssai base;
  TRef<TBaseEnregistree> enregistree{CreerRef<TBaseEnregistree>(base.Xi.get())};
  TRef<IInformationApplication> information = CreerInformationApplicationServeurDonnees(false);
  TRef<IInformationApplication> informationLecteur;
  TMachineDouble machine;
  TVerrouDouble verrou;
  TRef<TInformationsMachineAEtats> informations{CreerRef<TInformationsMachineAEtats>()};
  TEnregistrementsEssai enregistrements{
      {IGestionBaseUtilisateurs::IID, static_cast<IGestionBaseUtilisateurs*>(enregistree.get())},
      {IMachineAEtatsServeurZK::IID, static_cast<IMachineAEtatsServeurZK*>(&machine)},
      {IVerrouillageAdministrationAuthentification::IID,
       static_cast<IVerrouillageAdministrationAuthentification*>(&verrou)},
      {IUtilisateurConnecte::IID, static_cast<IUtilisateurConnecte*>(&verrou)},
      {IInformationsMachineAEtats::IID, static_cast<IInformationsMachineAEtats*>(informations.get())},
      {IInformationApplication::IID, information.get()}};
  TPileMessagesEssai pile;
  TGestionnaireInvocateursMultiples evenements;
  TRef<IInstanciateurParametresServiceNT> instanciateur{
      CreerRef<TInstanciateurParametresServiceNTServeurZKModeLanceur>(information.get(), nullptr)};
  TServicesLanceurDouble services;
  TLancementDouble lancement;
  TContexteVerbesLanceur contexte;
  std::unique_ptr<TFenetreLanceurEssai> fenetre;
  uint32_t admin = 0, simple = 0, lycee = 0;
  int terminaisons = 0;
};

TEST_F(FenetreLanceurComposition, FermetureSelonEtatEtAcces) {
  Ouvrir();
  struct TCas {
    const char* Nom;
    TypeEtatZkServeur Etat;
    bool Verrouille;
    uint32_t Connecte;
    std::optional<uint32_t> Dialogue;
    bool Ferme;
    size_t Dialogues, MessagesDroits;
  };
  const TCas cas[] = {
      {"déconnecté", EHS_DeconnecteDuControleur, true, 0, std::nullopt, true, 0, 0},
      {"en recherche", EHS_EnRechercheDuControleur, true, 0, std::nullopt, true, 0, 0},
      {"sans base, administrateur", EHS_SansBase, false, 0, std::nullopt, true, 0, 0},
      {"sans base, simple utilisateur", EHS_SansBase, false, 0, std::nullopt, false, 0, 1},
      {"verrouillé, identifié", EHS_Logue, true, 0, 1u, true, 1, 0},
      {"verrouillé, dialogue annulé", EHS_Logue, true, 0, std::nullopt, false, 1, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EffacerMessages();
    fenetre->Modes.clear();
    machine.Etat = c.Etat;
    verrou.Verrouille = c.Verrouille;
    verrou.Utilisateur = 0;
    // The identification pair names the user of an open lock.
    informations->SetLogin2(
        TypeLoginChiffre::De(std::string(c.Nom).find("simple") != std::string::npos ? "pmartin" : "adupont"));
    fenetre->Reponse = c.Dialogue ? std::optional<uint32_t>(admin) : std::nullopt;
    EXPECT_EQ(fenetre->FormCloseQuery(), c.Ferme);
    EXPECT_EQ(fenetre->Modes.size(), c.Dialogues);
    if (c.Dialogues) EXPECT_EQ(fenetre->Modes.front(), 2);
    EXPECT_EQ(Messages().size(), c.MessagesDroits);
    if (c.MessagesDroits) EXPECT_EQ(Messages().front(), "Vos droits sont insuffisants.");
    if (c.Dialogue) {
      EXPECT_FALSE(verrou.Verrouille);
      EXPECT_EQ(verrou.Utilisateur, admin);
      EXPECT_EQ(informations->GetLogin2().ValeurEnClair(), "adupont");
    }
  }
  // Closed by the window manager: the launcher ends.
  machine.Etat = EHS_DeconnecteDuControleur;
  EXPECT_TRUE(fenetre->close());
  EXPECT_EQ(terminaisons, 1);
}

TEST_F(FenetreLanceurComposition, BasculeConnexionEtVerrou) {
  Ouvrir();
  // Searching: stopped (0); inactive: a new connection (2); the suspend request cleared by the button.
  fenetre->Actif = true;
  machine.Etat = EHS_EnRechercheDuControleur;
  fenetre->BtnConnecterClick();
  EXPECT_EQ(machine.Etat, EHS_SuspendreRecherche);
  EXPECT_FALSE(machine.Suspendre);
  fenetre->Actif = false;
  fenetre->BasculerConnexion(true);
  EXPECT_EQ(machine.Etat, EHS_DeconnecteDuControleur);
  EXPECT_EQ(fenetre->Commande("CmdActiverRechercheControleur")->text().toStdString(),
            "Relancer la connexion au contrôleur");

  // Connected, with users: the toggle needs the access check; a locked window asks the login.
  Connecter(admin);
  EXPECT_EQ(fenetre->Commande("CmdActiverRechercheControleur")->text().toStdString(),
            "Arrêter la connexion au contrôleur");
  verrou.Verrouille = true;
  fenetre->Reponse.reset();
  fenetre->BtnConnecterClick();
  EXPECT_EQ(machine.Etat, EHS_SansBase);
  EXPECT_EQ(fenetre->Modes.size(), 1u);

  // The lock button: open → closed at once (only the locked panel); closed → the login, then the list again.
  verrou.Verrouille = false;
  fenetre->BoutonVerrouClick();
  EXPECT_TRUE(verrou.Verrouille);
  EXPECT_TRUE(fenetre->PanelVerrouille()->isVisible());
  EXPECT_FALSE(fenetre->FrameListe()->isVisible());
  EXPECT_FALSE(fenetre->ZoneParametres()->isVisible());
  essai::EnregistrerCapture(*fenetre, "lanceur_verrouille_composition");
  fenetre->Reponse = admin;
  fenetre->BoutonVerrouClick();
  EXPECT_FALSE(verrou.Verrouille);
  EXPECT_TRUE(fenetre->FrameListe()->isVisible());
  EXPECT_FALSE(fenetre->PanelVerrouille()->isVisible());
}

TEST_F(FenetreLanceurComposition, EvenementsDuControleur) {
  Ouvrir();
  TObjet* emetteur = nullptr;
  // A socket error: the question with its text; No suspends the search, a time-out connects again.
  struct TCasErreur {
    int32_t Reponse;
    TypeEtatZkServeur Etat;
  };
  for (const TCasErreur& c : {TCasErreur{mrNo, EHS_SuspendreRecherche}, TCasErreur{0, EHS_DeconnecteDuControleur},
                              TCasErreur{mrYes, EHS_DeconnecteDuControleur}}) {
    machine.Etat = EHS_ConnecteAuControleur;
    fenetre->ReponseQuestion = c.Reponse;
    fenetre->SurErreurSocket({emetteur, GES_Connexion, 111});
    EXPECT_EQ(machine.Etat, c.Etat);
  }
  ASSERT_EQ(fenetre->Questions.size(), 3u);
  EXPECT_EQ(fenetre->Questions[0].Titre, "Connexion impossible");
  EXPECT_NE(fenetre->Questions[0].Texte.find("Le serveur est introuvable (erreur n° 111)."), std::string::npos);
  EXPECT_NE(fenetre->Questions[0].Texte.find("\r\n\r\nVoulez-vous réessayer ?"), std::string::npos);
  EXPECT_EQ(fenetre->Questions[0].DelaiMs, 10000);

  // The login answers 1, 3 and 4 with their texts; an accepted login says nothing.
  EffacerMessages();
  for (uint8_t code : {LoginOk, LoginRefuse, MotDePasseIncorrect, LoginInconnu})
    fenetre->SurReponseLogin({emetteur, 1, code, 0});
  ASSERT_EQ(Messages().size(), 3u);
  EXPECT_EQ(Messages()[0], "Le superviseur est déjà connecté sur un autre poste.");
  EXPECT_EQ(Messages()[1],
            "Causes possibles : \r\n- identifiant invalide\r\n- mot de passe incorrect\r\n- "
            "autorisations insuffisantes");
  EXPECT_EQ(pile.Messages->Titres[2], "Échec lors de l'identification");

  // Both incompatible versions, and an unreadable exchange format.
  EffacerMessages();
  TypeNetVersion autre;
  autre.NomApplication = TypeChaineCourte255Ansi("Autre produit");
  fenetre->SurVersionIncompatible({emetteur, autre, 0});
  TypeNetVersion meme(information->GetVersion());
  meme.NoVersion += 1;
  fenetre->SurVersionIncompatible({emetteur, meme, 0});
  fenetre->SurMauvaisFormat({emetteur});
  ASSERT_EQ(Messages().size(), 3u);
  EXPECT_EQ(pile.Messages->Titres[0], "Vous ne pouvez pas vous connecter à Autre produit");
  EXPECT_EQ(Messages()[0], "Veuillez vérifier vos paramètres de connexion.");
  EXPECT_NE(Messages()[1].find("sont incompatibles : veuillez vérifier vos installations."), std::string::npos)
      << Messages()[1];
  EXPECT_NE(Messages()[2].find("Le contrôleur choisi n'est pas compatible avec un "), std::string::npos);

  // A disconnection by the administrator is told; an exclusion also suspends the search.
  EffacerMessages();
  machine.Suspendre = false;
  fenetre->SurDeconnexionApplicatif({emetteur, MDA_DeconnexionParAdministrateur, 0});
  EXPECT_FALSE(machine.Suspendre);
  fenetre->SurDeconnexionApplicatif({emetteur, MDA_Exclusion, 1});
  EXPECT_TRUE(machine.Suspendre);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[0], "Votre connexion a été interrompue par l'administrateur système.");
  EXPECT_EQ(pile.Messages->Titres[1], "Accès au Contrôleur suspendu !");
}

TEST_F(FenetreLanceurComposition, MenusEtZoneParametres) {
  Ouvrir();
  // The settings frame fills the settings area, without its own connect button.
  ASSERT_NE(fenetre->FicheParametres(), nullptr);
  EXPECT_TRUE(fenetre->FicheParametres()->isVisible());
  EXPECT_FALSE(fenetre->FicheParametres()->BtnConnecter->isVisible());
  EXPECT_EQ(fenetre->MenuServeur()->geometry().top(), 0);
  ASSERT_NE(fenetre->Trace(), nullptr);
  EXPECT_EQ(fenetre->Trace()->GetNomFichier(), (dossier.Chemin() / "Debug" / "ZkServeur.Trace").string());
  essai::EnregistrerCapture(*fenetre, "lanceur_deconnecte_parametres");

  // Captions; every command is wired (none carries the hint of a missing one).
  struct TCas {
    const char* Nom;
    const char* Libelle;
  };
  const TCas cas[] = {
      {"CmdModifierMotDePasse", "Modifier le mot de passe ..."},
      {"ServeurMenuQuitter", "Quitter"},
      {"CmdMessagerieElectronique", "Messagerie électronique ..."},
      {"CmdMessagerieElectronique2", "Messagerie électronique ..."},
      {"CmdGererProfilMessagerie", "Gérer les profils de messagerie"},
      {"CmdGererProfilMessagerie2", "Gérer les profils de messagerie"},
      {"CmdMAJZK", "Mettre à jour Zekora"},
      {"CmdAfficherJournalEvenements", "Ouvrir le journal d'évènements du serveur Zekora"},
      {"CmdConfigurationAdminWindows", "Configuration administrateur Windows ..."},
      {"CmdExplorerRepertoireStockage", "Voir les fichiers de configuration de l'application ..."},
      {"CmdConsulterGuidePratique", "Consulter le guide pratique Zekora"},
      {"AProposClick", "A propos ..."},
      {"CmdDebugOptions", "Options debug"},
      {"CmdTestServicesBaseUtilisateurs", "Test services bases utilisateurs"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    QAction* a = fenetre->Commande(c.Nom);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text().toStdString(), c.Libelle);
    EXPECT_NE(a->toolTip().toStdString(), LireChaine(ZkServeurPrincipalModeLanceur_RS_NonDisponible));
  }
  // The profiles while the link is up, the update while connected (7 to 23).
  EXPECT_FALSE(fenetre->Commande("CmdGererProfilMessagerie")->isEnabled());
  EXPECT_FALSE(fenetre->Commande("CmdGererProfilMessagerie2")->isEnabled());
  EXPECT_FALSE(fenetre->Commande("CmdMAJZK")->isEnabled());
  EXPECT_EQ(fenetre->Commande("ServeurMenuQuitter")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  // The password while the link is up; the update items only with the drive flag (off here).
  EXPECT_FALSE(fenetre->Commande("CmdModifierMotDePasse")->isEnabled());
  EXPECT_FALSE(fenetre->Commande("CmdMAJZK")->isVisible());
  // The session's automatic update, on while no value is stored.
  EXPECT_EQ(fenetre->Commande("CmdActiverDesactiverMAJAuto")->text().toStdString(),
            "Désactiver la mise à jour automatique");
  AvecLecteur();
  Connecter(admin);
  EXPECT_TRUE(fenetre->Commande("CmdModifierMotDePasse")->isEnabled());
  EXPECT_TRUE(fenetre->Commande("CmdGererProfilMessagerie")->isEnabled());
  EXPECT_TRUE(fenetre->Commande("CmdMAJZK")->isVisible());
  EXPECT_TRUE(fenetre->Commande("CmdMAJZK")->isEnabled());
  EXPECT_EQ(fenetre->windowTitle().toStdString(), "Zekora 2013 - Mme Dupont Anaïs connecté");

  // The deferred refresh: one refresh 500 ms after the request.
  machine.Etat = EHS_DeconnecteDuControleur;
  fenetre->Tcp = false;
  fenetre->Rafraichir(false);
  EXPECT_TRUE(fenetre->FrameListe()->isVisible());
  EXPECT_TRUE(tests::AttendreQue([&] { return fenetre->ZoneParametres()->isVisible(); }, std::chrono::seconds(3)));
}

// The support commands reach their entries (doubles here), each behind its check: the mail, the journal and the
// configuration tool without one, the profiles in super-user mode, the update and its switch for an administrator.
TEST_F(FenetreLanceurComposition, CommandesAssistanceSelonAcces) {
  std::vector<std::string> appels;
  bool miseAJourFaite = false;
  TCommandesAssistanceServeur doubles;
  doubles.EnvoyerCourrierAssistance = [&] {
    appels.push_back("courrier");
    return true;
  };
  doubles.GererProfilsMessagerie = [&](bool AModifiable) {
    appels.push_back(AModifiable ? "profils modifiables" : "profils");
    return true;
  };
  doubles.MettreAJour = [&](const TypeVersion& AVersion) {
    appels.push_back("maj " + AVersion.NomApplication + " " + AVersion.EnChaine());
    return miseAJourFaite;
  };
  doubles.BasculerMAJAutomatique = [&] {
    appels.push_back("bascule");
    return true;
  };
  doubles.AfficherJournalEvenements = [&] { appels.push_back("journal"); };
  std::vector<TypeParamConfigAdminWindows> configurations;
  struct TRestauration {
    ~TRestauration() {
      InstallerCommandesAssistanceServeur({});
      InstallerLanceurConfigAdminWindows({});
    }
  } restauration;
  InstallerCommandesAssistanceServeur(doubles);
  InstallerLanceurConfigAdminWindows(
      [&](TObjet*, const TypeParamConfigAdminWindows& AParam) { configurations.push_back(AParam); });
  Ouvrir();
  AvecLecteur();
  Connecter(0, EHS_SansBase);
  fenetre->Version = TypeVersion::Create({11, 0, 5, 2}, "ZEKORA");
  const uint32_t superviseur = base.Utilisateurs()->NumeroSuperviseur();

  struct TCas {
    const char* Nom;
    const char* Commande;
    bool Verrouille;
    const char* Login;  // the open lock's user
    std::optional<uint32_t> Dialogue;
    const char* Appel;  // empty: not reached
    int Mode;           // the dialog's mode, -1: no dialog
    bool RefusDroits;
  };
  const TCas cas[] = {
      {"courrier, simple utilisateur", "CmdMessagerieElectronique", false, "pmartin", {}, "courrier", -1, false},
      {"courrier (assistance)", "CmdMessagerieElectronique2", true, "pmartin", {}, "courrier", -1, false},
      {"journal", "CmdAfficherJournalEvenements", true, "pmartin", {}, "journal", -1, false},
      {"profils, administrateur potentiel", "CmdGererProfilMessagerie", false, "adupont", {}, "", -1, true},
      {"profils, verrouillé, superviseur", "CmdGererProfilMessagerie2", true, "", superviseur, "profils modifiables", 0,
       false},
      {"profils, verrouillé, annulé", "CmdGererProfilMessagerie", true, "", {}, "", 0, false},
      {"mise à jour, simple utilisateur", "CmdMAJZK", false, "pmartin", {}, "", -1, true},
      {"mise à jour, administrateur", "CmdMAJZK", false, "adupont", {}, "maj ZEKORA 11.0.5.2", -1, false},
      {"bascule, simple utilisateur", "CmdActiverDesactiverMAJAuto", false, "pmartin", {}, "", -1, true},
      {"bascule, verrouillé, administrateur", "CmdActiverDesactiverMAJAuto", true, "", admin, "bascule", 2, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    appels.clear();
    EffacerMessages();
    fenetre->Modes.clear();
    verrou.Verrouille = c.Verrouille;
    verrou.Utilisateur = 0;
    if (*c.Login) informations->SetLogin2(TypeLoginChiffre::De(c.Login));
    fenetre->Reponse = c.Dialogue;
    QAction* a = fenetre->Commande(c.Commande);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    EXPECT_EQ(appels, *c.Appel ? std::vector<std::string>{c.Appel} : std::vector<std::string>{});
    EXPECT_EQ(fenetre->Modes, c.Mode < 0 ? std::vector<int>{} : std::vector<int>{c.Mode});
    EXPECT_EQ(Messages(),
              c.RefusDroits ? std::vector<std::string>{"Vos droits sont insuffisants."} : std::vector<std::string>{});
  }

  // The configuration tool: its proxy page only, with its title, without a check.
  verrou.Verrouille = true;
  fenetre->Modes.clear();
  fenetre->Commande("CmdConfigurationAdminWindows")->trigger();
  ASSERT_EQ(configurations.size(), 1u);
  EXPECT_EQ(configurations[0].Titre, "Configuration administrateur Windows");
  EXPECT_EQ(configurations[0].Affichages, AffichageConfigAdmin(TypeAffichageConfigAdminWindows::cawProxyWinhttp));
  EXPECT_EQ(configurations[0].ServiceWindows.Action, TypeGenreActionServiceWindows::GASW_Aucune);
  EXPECT_TRUE(fenetre->Modes.empty());

  // No controller version presented: no update; an update that ran closes the window (the launcher ends).
  verrou.Verrouille = false;
  informations->SetLogin2(TypeLoginChiffre::De("adupont"));
  fenetre->Version.reset();
  appels.clear();
  fenetre->Commande("CmdMAJZK")->trigger();
  EXPECT_TRUE(appels.empty());
  fenetre->Version = TypeVersion::Create({11, 0, 5, 2}, "ZEKORA");
  miseAJourFaite = true;
  fenetre->Commande("CmdMAJZK")->trigger();
  EXPECT_EQ(appels.size(), 1u);
  EXPECT_EQ(terminaisons, 1);
}

// The controller button opens the administration form modally on the plannings list once the access check passed;
// refused, it shows the rights text and no form.
TEST_F(FenetreLanceurComposition, BoutonControleurSelonAcces) {
  Ouvrir();
  Connecter(0, EHS_SansBase);
  ASSERT_TRUE(fenetre->BtnControleur()->isEnabled());
  struct TCas {
    const char* Login;
    bool Ouverte;
  };
  for (const TCas& c : {TCas{"pmartin", false}, TCas{"adupont", true}}) {
    SCOPED_TRACE(c.Login);
    EffacerMessages();
    informations->SetLogin2(TypeLoginChiffre::De(c.Login));
    static bool vue = false, liste = false;
    vue = liste = false;
    QTimer::singleShot(0, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheAdministrationControleur*>(w); f && f->isVisible()) {
          vue = true;
          liste = dynamic_cast<TFrameListeServeursPlanning*>(f->FrameCourante()) != nullptr;
          essai::EnregistrerCapture(*f, "lanceur_administration_controleur");
          f->close();
        }
    });
    fenetre->BtnControleur()->OnClick(fenetre->BtnControleur());
    QApplication::processEvents();
    EXPECT_EQ(vue, c.Ouverte);
    EXPECT_EQ(liste, c.Ouverte);
    EXPECT_EQ(Messages(),
              c.Ouverte ? std::vector<std::string>{} : std::vector<std::string>{"Vos droits sont insuffisants."});
  }
}

TEST_F(FenetreLanceurComposition, ListeMenuContextuelEtOuverture) {
  Ouvrir();
  Connecter(admin);
  TFrameListeServeurDonneesModeLanceur& liste = *fenetre->FrameListe();
  // The plannings, the single server of the initial articles and the creation row.
  EXPECT_EQ(liste.NombreLignes(), 3);
  EXPECT_EQ(liste.Liste()->RowCount(), 5);
  EXPECT_EQ(liste.LigneCreation(), 4);
  essai::EnregistrerCapture(*fenetre, "lanceur_connecte_liste_creation");

  // Two rows: no context menu and no drag deletion.
  TPlanningsLanceur plannings(base.Xi.get());
  const uint32_t college = plannings.NumeroDeNom("Collège Jean Moulin");
  liste.Selectionner({lycee, college});
  EXPECT_EQ(liste.Selection().size(), 2u);
  EXPECT_EQ(liste.CreerMenuContextuel(&liste), nullptr);
  EXPECT_TRUE(liste.RequeteSuppression().empty());

  // One stopped row: the items in order, with their states.
  liste.Selectionner({lycee});
  EXPECT_EQ(liste.RequeteSuppression(), "Lycée Victor Hugo");
  for (uint32_t unite : {0u, 1u, 4u}) {
    SCOPED_TRACE(unite);
    services.EtatUnite = unite;
    std::unique_ptr<QMenu> menu(liste.CreerMenuContextuel(&liste));
    ASSERT_NE(menu, nullptr);
    std::vector<std::pair<std::string, bool>> items;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) items.emplace_back(a->text().toStdString(), a->isEnabled());
    const std::vector<std::pair<std::string, bool>> attendus = {
        {"Ouvrir", true},
        {"Supprimer le planning sélectionné", true},
        {"Créer un raccourci vers le planning", true},
        {"Installer en tant que service windows", unite == 0},
        {"Lancer le service Windows associé", unite == 1},
        {"Arrêter le service Windows associé", unite == 4},
        {"Supprimer le service Windows associé", unite != 0},
        {"Supprimer tous les services Windows Zekora", unite != 0},
    };
    EXPECT_EQ(items, attendus);
  }
  services.EtatUnite = 0;

  // "Ouvrir": exactly [program, "-Serveur", GUID] in the program's folder, then the launcher ends.
  std::unique_ptr<QMenu> menu(liste.CreerMenuContextuel(&liste));
  menu->actions().front()->trigger();
  ASSERT_EQ(lancement.Arguments.size(), 1u) << (Messages().empty() ? std::string() : Messages().back());
  TPlanningLanceur planning;
  ASSERT_TRUE(plannings.Lire(lycee, planning));
  EXPECT_EQ(lancement.Arguments[0],
            (std::vector<std::string>{"/opt/zekora/zekora-serveur", "-Serveur", planning.Serveur.GUID}));
  EXPECT_EQ(lancement.Dossier, fs::path("/opt/zekora"));
  EXPECT_EQ(terminaisons, 1);
}

TEST_F(FenetreLanceurComposition, CreationRenommageEtSuppressionSurPlace) {
  TListeLanceurEssai liste;
  liste.resize(780, 420);
  liste.SetContexte(&contexte, &services, {});
  liste.show();
  liste.Actualiser(base.Xi.get(), admin);
  TPlanningsLanceur plannings(base.Xi.get());
  const int32_t creation = liste.LigneCreation();
  // An empty name, or a cancelled entry, creates nothing; a name creates, the creator administers it.
  liste.Saisies = {"   "};
  liste.EditerCellule(1, creation);
  liste.EditerCellule(1, creation);
  EXPECT_EQ(liste.Demandes, 2);
  EXPECT_EQ(liste.NombreLignes(), 3);
  liste.Saisies = {"  École Jules Ferry "};
  liste.EditerCellule(1, creation);
  EXPECT_EQ(liste.NombreLignes(), 4);
  const uint32_t ecole = plannings.NumeroDeNom("École Jules Ferry");
  ASSERT_NE(ecole, 0u);
  EXPECT_EQ(liste.Selection(), std::vector<uint32_t>{ecole});
  // A name in use refused with its text.
  liste.Saisies = {"Lycée Victor Hugo"};
  liste.EditerCellule(1, liste.LigneCreation());
  EXPECT_EQ(liste.NombreLignes(), 4);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "Ce nom est déjà utilisé dans la liste !");
  EXPECT_EQ(pile.Messages->Titres.back(), "Création impossible !");

  // Renaming in place on the name's column of the new school's row.
  liste.Selectionner({ecole});
  const auto premiere = static_cast<int32_t>(liste.Liste()->GetLigneSelectionnee(1));
  liste.Saisies = {"École Jules Verne"};
  liste.EditerCellule(1, premiere);
  EXPECT_EQ(plannings.NumeroDeNom("École Jules Verne"), ecole);
  // Another column opens the planning.
  Modifier(ecole, [](TypeServeurDonnees& s) { s.GUID = TGUID::Nouveau().EnChaine(); });
  liste.Actualiser(base.Xi.get(), admin);
  liste.EditerCellule(3, premiere);
  EXPECT_EQ(lancement.Arguments.size(), 1u);

  // The double click's cursor over a row outside the name; the default one over the name and the creation row.
  const auto curseur = [&](int32_t ACol, int32_t ALigne) {
    QRect r;
    liste.Liste()->RectangleCellule(ACol, ALigne, r);
    liste.Liste()->OnMouseMove(liste.Liste(), {}, r.center().x(), r.center().y());
    return liste.Liste()->Grille()->cursor().shape();
  };
  EXPECT_EQ(curseur(3, premiere), Qt::BitmapCursor);
  EXPECT_EQ(curseur(1, premiere), Qt::ArrowCursor);
  EXPECT_EQ(curseur(3, liste.LigneCreation()), Qt::ArrowCursor);

  // Deletion asks; No keeps it, Yes deletes it. An open planning is not deletable.
  liste.Selectionner({ecole});
  pile.Messages->Reponses = {mrNo};
  liste.SupprimerSelection();
  EXPECT_EQ(plannings.NumeroDeNom("École Jules Verne"), ecole);
  liste.SupprimerSelection();
  EXPECT_EQ(plannings.NumeroDeNom("École Jules Verne"), 0u);
  EXPECT_EQ(liste.NombreLignes(), 3);
  Modifier(lycee, [](TypeServeurDonnees& s) { s.Etat = ES_Lance; });
  liste.Actualiser(base.Xi.get(), admin);
  liste.Selectionner({lycee});
  liste.SupprimerSelection();
  EXPECT_EQ(Messages().back(), "Il est impossible de supprimer un planning ouvert !");
  EXPECT_NE(plannings.NumeroDeNom("Lycée Victor Hugo"), 0u);
}

}  // namespace
}  // namespace korvo
