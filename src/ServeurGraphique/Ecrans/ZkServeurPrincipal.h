// TFormServeurPrincipal: the data server's main window. Its one work group "PRINCIPAL" holds the four tabs of the
// administration screens (publication, users' assignment, security, controller connection), each display bound to
// the frame class that shows it; the frame of the current display is created when the display becomes current and
// freed when another replaces it. One access check (ControlerAcces) guards the protected tabs and the commands: a
// login while the administration is locked, else the connected user's rights in the user base. The main menu is built
// from the menu rules; each command passes its guard (an in-place entry that cannot end, the access check for the
// served data server or the super user) before its action: the window's own, or one a higher module registers
// (EnregistrerCommande); a command of a module not installed is disabled with a hint. The commands on the displayed
// base (save as, copy, new empty base, conversion) go through the displayed-base manager on the window's file front
// end (its dialogs and messages). The deferred refresh (500 ms) recomputes the state display (locked panel, buttons,
// labels, title, tabs, menus) and re-arms the automatic imports and exports of a loaded base. Closing stops the
// service first. Main thread only.
#pragma once

#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "ServeurGraphique/Ecrans/ReglesMenuServeur.h"
#include "ServeurGraphique/Ecrans/SupAffichageZK.h"
#include "serveur/I_MachineAEtatsServeurZK.h"

class QLabel;

namespace korvo {

class IIHMGestionFichier;
class IServeur;
class IGestionLienControleur;
class IInformationsMachineAEtats;
class IInfosBasePublieeServeur;
class IUtilisateurConnecte;
class IVerrouillageAdministrationAuthentification;
class TActionDifferee;
class TBoutonVerrouillage;
class TKvControleOngletsEtAffichages;
class TKvFlatBoutonImage;
class TKvSkinPanel;
class TKvSkinPanelArrondi;
class TKvbsSkinButton;
class TKvbsSkinEdit;
class TMenuPrincipalServeur;
struct TEvenementChangementActivationTcp;
struct TEvenementChangementActivationUdp;
struct TEvenementChangementBaseUtilisateurs;
struct TEvenementCommunicationTcpPrete;
struct TEvenementDeconnexionServeur;
struct TEvenementMauvaisFormatEchangeDonnees;
struct TEvenementChangementModeExclusif;
struct TInfosBasePublieeServeurChangeEvent;
struct TNotificationChangementVerrouillageIU;

KORVO_RS(ZkServeurPrincipal, TitreParDefaut, "Serveur Zekora");
KORVO_RS(ZkServeurPrincipal, LanceParService, "Lancé par un Service Windows");
KORVO_RS(ZkServeurPrincipal, LanceManuellement, "Lancé manuellement");
KORVO_RS(ZkServeurPrincipal, OngletPublication, "Publication");
KORVO_RS(ZkServeurPrincipal, OngletUtilisateurs, "Affectation des utilisateurs");
KORVO_RS(ZkServeurPrincipal, OngletSecurite, "Sécurité");
KORVO_RS(ZkServeurPrincipal, OngletConnexion, "Connexion au contrôleur");
KORVO_RS(ZkServeurPrincipal, AffListe, "Liste");
KORVO_RS(ZkServeurPrincipal, BulleListe, "Nom et adresses de publication");
KORVO_RS(ZkServeurPrincipal, AffAffectation, "Affectation des utilisateurs");
KORVO_RS(ZkServeurPrincipal, BulleAffectation, "Affecter les utilisateurs aux profils");
KORVO_RS(ZkServeurPrincipal, AffConflits, "Récapitulatif des utilisateurs de la base");
KORVO_RS(ZkServeurPrincipal, BulleConflits, "Afficher le récapitulatif des utilisateurs de la base");
KORVO_RS(ZkServeurPrincipal, AffSecurite, "Gérer la connexion par adresse");
KORVO_RS(ZkServeurPrincipal, AffRecapitulatif, "Liste des connexions");
KORVO_RS(ZkServeurPrincipal, BulleRecapitulatif, "Afficher la liste des dernières connexions");
KORVO_RS(ZkServeurPrincipal, AffConnexion, "Paramétrer la connexion au contrôleur");
KORVO_RS(ZkServeurPrincipal, BulleControleur, "Administrer le contrôleur");
KORVO_RS(ZkServeurPrincipal, BaseAssociee, "Base associée :");
KORVO_RS(ZkServeurPrincipal, NouvelleBase, "Nouvelle base");
KORVO_RS(ZkServeurPrincipal, Ouvrir, "Ouvrir");
KORVO_RS(ZkServeurPrincipal, OuvrirUneBase, "Ouvrir une base");
KORVO_RS(ZkServeurPrincipal, Connectes, "Connectés :");
KORVO_RS(ZkServeurPrincipal, AfficherUtilisateurs, "Afficher les utilisateurs");
KORVO_RS(ZkServeurPrincipal, Sauvegarde, "Sauvegarde :");
KORVO_RS(ZkServeurPrincipal, Archivage, "Archivage :");
KORVO_RS(ZkServeurPrincipal, Desactivee, "Désactivée");
KORVO_RS(ZkServeurPrincipal, Desactive, "Désactivé");
KORVO_RS(ZkServeurPrincipal, Modifier, "Modifier");
KORVO_RS(ZkServeurPrincipal, BulleSauvegarde, "Modifier les paramètres de sauvegarde et d'archivage");
KORVO_RS(ZkServeurPrincipal, Voir, "Voir");
KORVO_RS(ZkServeurPrincipal, BulleListeSauvegardes, "Voir la liste des sauvegardes et archives");
KORVO_RS(ZkServeurPrincipal, MettreEnService, "Mettre en service");
KORVO_RS(ZkServeurPrincipal, MettreEnServicePlanning, "Mettre en service ce planning");
KORVO_RS(ZkServeurPrincipal, ArreterMiseEnService, "Arrêter la mise en service");
KORVO_RS(ZkServeurPrincipal, EnService, "en service");
KORVO_RS(ZkServeurPrincipal, AucunPlanningOuvert, "Aucun planning ouvert");
KORVO_RS(ZkServeurPrincipal, Serveur, "Serveur");
KORVO_RS(ZkServeurPrincipal, Connecte, "connecté");
KORVO_RS(ZkServeurPrincipal, TitreChargementPlanning, "Chargement d'un planning");
KORVO_RS(ZkServeurPrincipal, ChargementPlanning,
         "Pour charger un autre planning, Zekora va quitter le planning en cours. Voulez-vous continuer ?");
KORVO_RS(ZkServeurPrincipal, SuppressionServicesImpossible, "Suppression de services Windows impossible");
KORVO_RS(ZkServeurPrincipal, ServiceDemarre,
         "Cette commande nécessite que %0:s ne soit pas démarré en tant que service Windows. Lancez %0:s à partir du "
         "menu Démarrer > Programmes > ... et réactivez la commande.");
KORVO_RS(ZkServeurPrincipal, Sauvegardes, "Sauvegardes");
KORVO_RS(ZkServeurPrincipal, Archives, "Archives");
KORVO_RS(ZkServeurPrincipal, ControleurIncompatible, "Le contrôleur choisi n'est pas compatible avec un %s.");
KORVO_RS(ZkServeurPrincipal, ConnexionImpossible, "Connexion impossible");
KORVO_RS(ZkServeurPrincipal, ExceptionDemandee, "Exception déclenchée depuis le menu Korvo");

// The work group of the main window, its tabs and their displays (each display borrowing its tab's picture).
class TGroupeDeTravailZK : public TKvGroupeDeTravail {
  KORVO_CLASSE(TGroupeDeTravailZK, TKvGroupeDeTravail)
 public:
  using TKvGroupeDeTravail::TKvGroupeDeTravail;
};

class TOngletZK : public TKvOnglet {
  KORVO_CLASSE(TOngletZK, TKvOnglet)
 public:
  using TKvOnglet::TKvOnglet;
  // A display with its captions, the tab's picture of that name, its hint and its frame class.
  TAffichageZK* AjouterAffichage(const std::string& AIdent, const TChaineRessource& ALibelle, const std::string& AImage,
                                 const TChaineRessource& ABulle, TypeClasseFrame AClasse);
};

class TOngletPublication : public TOngletZK {
  KORVO_CLASSE(TOngletPublication, TOngletZK)
 public:
  explicit TOngletPublication(TOnglets* AOnglets);
};

class TOngletUtilisateurs : public TOngletZK {
  KORVO_CLASSE(TOngletUtilisateurs, TOngletZK)
 public:
  explicit TOngletUtilisateurs(TOnglets* AOnglets);
};

class TOngletParametresSecurite : public TOngletZK {
  KORVO_CLASSE(TOngletParametresSecurite, TOngletZK)
 public:
  explicit TOngletParametresSecurite(TOnglets* AOnglets);
};

class TOngletParametresConnexion : public TOngletZK {
  KORVO_CLASSE(TOngletParametresConnexion, TOngletZK)
 public:
  explicit TOngletParametresConnexion(TOnglets* AOnglets);
};

class TFormServeurPrincipal : public QWidget {
 public:
  // `AEvenements`: the application's manager, on which the lock and the state machine notify their changes. The
  // interfaces of the composition are fetched from the extension registry at creation.
  explicit TFormServeurPrincipal(TGestionnaireInvocateursMultiples& AEvenements, QWidget* AOwner = nullptr);
  ~TFormServeurPrincipal() override;

  // The single window (nil when none).
  static TFormServeurPrincipal* Instance();

  // Attaches the data-server module (its TCP activation refreshes the state display); nil detaches it.
  void SetServeurDonnees(IServeur* AModule);
  // Attaches the controller link module; nil detaches it.
  void SetClientControleur(IGestionLienControleur* AModule);

  // Whether the action may go on (see the window's comment); a refusal shows "Accès impossible !".
  bool ControlerAcces(bool ASuperUtilisateur, const std::string& AIdentServeur, bool ADepuisBoutonVerrou,
                      bool AReactiverAffichage);
  // Activates a display by its tab's and its own identifiers; false when refused, and, unless forced, when it is
  // already the current one.
  bool AllerA(const std::string& AIDOnglet, const std::string& AIDAffichage, bool AForcer);
  bool ReactiverAffichageCourant();
  // The button "Administrer le contrôleur": the controller administration form, modal, on the controller link's
  // events and the connected user.
  void AdministrerControleur();
  // The state display: at once, or through the 500 ms deferred refresh.
  void ActualiserAffichage(bool AImmediat = false);
  // The lock button's click: locks while open; while locked, the access check (not on "PRM_CNX"), then the
  // current display again.
  void BoutonVerrouClick();

  // ---- Menus and commands ----
  TMenuPrincipalServeur* Menu() const { return FMenu.get(); }
  // The action of a command of the menu tree (a menu item or a title-panel button), in place of the window's own or
  // of its absence: the item is then offered (not disabled with the hint any more).
  void EnregistrerCommande(std::string_view ANom, std::function<void()> AAction);
  bool CommandeDisponible(std::string_view ANom) const;
  // The command's guard, then its action; false when refused, unknown or without action.
  bool ExecuterCommande(std::string_view ANom);
  // The state rules applied to the menu.
  void ActualiserEtatMenus();
  // The tabs and displays re-evaluated; the current frame refreshed.
  void ActualiserOnglets();
  // The caption: the application's title, and " - <user> connecté" while a user is connected.
  void MaJBarreTitre();
  // Whether the window may close: an in-place entry that cannot end refuses; a data server in service is stopped
  // first (after the access check) and the window stays while it is still in service; from EHS_ConnexionPrete on,
  // the access check as from the lock button.
  bool FormCloseQuery();
  // Replaces the displayed base by the file (see the comment of the rules): false when refused or unreadable, or
  // when the served planning has its system service and the file is not on a fixed local disk.
  virtual bool OuvrirFichierBase(const std::string& AFichier, bool ANouvelleBaseAncienne);
  // The file dialog of backups and archives: a backup opened as it is, an archive extracted beside itself first and
  // its base opened (nothing when the extraction fails, its message shown).
  void OuvrirSauvegardeOuArchive();
  // The open-base dialog, then the open-file step; the state display refreshed in every case.
  void ChargerUneBase(bool ANouvelleBaseAncienne);
  // The open-base dialog's first folder: that of the most recently opened base, else "Exemples" in the data folder.
  std::string DossierInitialBases() const;
  // The front end of the window's commands on the displayed base (save as, copy, new empty base, conversion): the
  // window's dialogs and messages unless replaced; nil puts them back.
  void SetIHMGestionFichier(IIHMGestionFichier* AIHM);
  IIHMGestionFichier* IHMGestionFichier() const;

  // Shown for the first time: the tabs given to the strip, "PRM_CNX"."LISTE", the administration unlocked.
  void FormShow();

  TGroupeDeTravailZK* GroupeDeTravail() const { return FGroupe.get(); }
  TKvControleOngletsEtAffichages* ControleOnglets() const { return FControleOnglets; }
  QWidget* FrameCourante() const { return FFrameCourante; }
  TKvSkinPanelArrondi* PanelServeurVerrouille() const { return FPanelServeurVerrouille; }
  TKvSkinPanelArrondi* PanelContainer() const { return FPanelContainer; }
  TKvSkinPanelArrondi* SkinPanelArrondi() const { return FSkinPanelArrondi; }
  TKvSkinPanelArrondi* PanelTitre() const { return FPanelTitre; }
  QLabel* LabelTitre() const { return FLabelTitre; }
  QLabel* LabelNomPlanning() const { return FLabelNomPlanning; }
  QLabel* LabelEtatServiceWindows() const { return FLabelEtatServiceWindows; }
  QLabel* LabelEtatServeur() const { return FLabelEtatServeur; }
  TKvFlatBoutonImage* BoutonVerrou() const { return FBoutonVerrou; }
  TKvFlatBoutonImage* BtnControleur() const { return FBtnControleur; }
  TKvbsSkinButton* BtnMettreEnServiceBase() const { return FBtnMettreEnServiceBase; }
  TKvbsSkinButton* BtnOuvrir() const { return FBtnOuvrir; }
  TKvbsSkinButton* BtnNouvelle() const { return FBtnNouvelle; }
  TKvbsSkinButton* BtnAfficherConnectes() const { return FBtnAfficherConnectes; }
  TKvbsSkinButton* BtnSauvegarde() const { return FBtnSauvegarde; }
  TKvbsSkinEdit* LabelNomBase() const { return FLabelNomBase; }
  // The summaries of the loaded base's active backups and archives (hidden when they are not active).
  TKvbsSkinEdit* EditSauvegarde() const { return FEditSauvegarde; }
  TKvbsSkinEdit* EditArchivage() const { return FEditArchivage; }
  // The refreshes made so far (the deferred ones included).
  int32_t NombreActualisations() const { return FNombreActualisations; }

 protected:
  // The login dialog for the check's mode (0 the super user, 1 an administrator of APlanning, 2 a potential
  // administrator); true and the user's article number when accepted.
  virtual bool DemanderConnexion(uint8_t AMode, const std::string& APlanning, uint32_t& AUtilisateur);
  // The controller link's TCP communication is active.
  virtual bool TcpControleurActif();
  // The data server's UDP or TCP communication is active; its TCP one.
  virtual bool ServeurEnService();
  virtual bool ServeurTcpActif();
  // What the menu rules read.
  virtual TEtatMenusServeur EtatMenus();
  // Stops the data server; puts it in service (EHS_ServeurInactif on a final failure). Each retried while its
  // activation error asks for it (connected clients: a question); another failure shown.
  virtual void ArreterServeur();
  virtual void MettreEnServiceServeur();
  // The program's system service is installed.
  virtual bool ServiceProgrammeInstalle();
  // The controller's version as its presentation gave it (none before it).
  virtual std::optional<TypeVersion> VersionControleur();
  // The file dialog of the open-base dialog; false when cancelled.
  virtual bool ChoisirFichierBase(const std::string& AFiltre, const std::string& ADossier, std::string& AFichier);
  void closeEvent(QCloseEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void FormCreate();
  void FormDestroy();
  void CreerGroupeDeTravail();
  void Placer();
  void PlacerEtatServiceWindows();
  void PlacerContainer();
  void ConstruirePopupTitre();
  bool Verrouille();
  TypeEtatZkServeur Etat();
  // The served data server's article number (0: none).
  uint32_t NumeroServeurServi() const;
  bool ControlerAccesServeur(bool ASuperUtilisateur, std::optional<uint32_t> AServeur, bool ADepuisBoutonVerrou,
                             bool AReactiverAffichage);
  void ActualiserAffichageImmediat();
  void LibererFrameCourante();
  void AffichageActive(TObjetAffichage* AAffichage);
  // The model's queries and updates.
  void RequeteOnglet(TObjetAffichage* AObjet, intptr_t AValeur, bool& AAccepter);
  void RequeteAffichage(TObjetAffichage* AObjet, intptr_t AValeur, bool& AAccepter);
  void MiseAJourOnglet(TObjet* AContexte, TObjetAffichage* AObjet, TypeEtatObjetAffichage& AEtat);
  void MiseAJourAffichage(TObjet* AContexte, TObjetAffichage* AObjet, TypeEtatObjetAffichage& AEtat);
  void SurChangementVerrouillage(const TNotificationChangementVerrouillageIU& ANotification);
  void SurChangementEtatMachine(const TEvenementChangementEtatMachineAEtatsServeurZK& AEvenement);
  void SurActivationTcp(const TEvenementChangementActivationTcp& AEvenement);
  void SurActivationUdp(const TEvenementChangementActivationUdp& AEvenement);
  void SurModeExclusif(const TEvenementChangementModeExclusif& AEvenement);
  void SurInfosBasePubliee(const TInfosBasePublieeServeurChangeEvent& AEvenement);
  void AbonnerEvenementsApplication(bool AAbonner);
  void AbonnerEvenementsLien(bool AAbonner);
  void SurCommunicationPrete(const TEvenementCommunicationTcpPrete& AEvenement);
  void SurDeconnexionControleur(const TEvenementDeconnexionServeur& AEvenement);
  void SurChangementBaseUtilisateurs(const TEvenementChangementBaseUtilisateurs& AEvenement);
  void SurMauvaisFormat(const TEvenementMauvaisFormatEchangeDonnees& AEvenement);
  void CreerMenus();
  void InstallerCommandes();
  void InstallerCommandesBase();
  void ClicBouton(TKvbsSkinButton* ABouton, const char* ANom);
  bool IdentifiantServiDefini() const;

  TGestionnaireInvocateursMultiples& FEvenements;
  TRef<IInformationsMachineAEtats> FInformations;
  TRef<IInfosBasePublieeServeur> FInfosBase;
  TRef<IUtilisateurConnecte> FUtilisateurConnecte;
  TRef<IVerrouillageAdministrationAuthentification> FVerrouillage;
  TRef<IMachineAEtatsServeurZK> FMachine;
  TRef<IServeur> FServeurDonnees;
  TRef<IGestionLienControleur> FClientControleur;

  TProprio<TGroupeDeTravailZK> FGroupe;
  QWidget* FFrameCourante = nullptr;
  TObjetAffichage* FAffichageDeLaFrame = nullptr;
  std::unique_ptr<TActionDifferee> FActualisateur;
  std::unique_ptr<TBoutonVerrouillage> FLienBoutonVerrou;
  bool FAffiche = false;
  bool FActualisationEnCours = false;
  bool FMajTitreEnCours = false;
  int32_t FNombreActualisations = 0;
  std::unique_ptr<TMenuPrincipalServeur> FMenu;
  std::map<std::string, std::function<void()>, std::less<>> FCommandes;
  TRef<IIHMGestionFichier> FIHMGestionFichier;
  bool FServiceProduitExiste = false;
  std::string FTitreApplication;

  TKvSkinPanel* FPanelPrincipal = nullptr;
  QLabel* FLabelTitre = nullptr;
  QLabel* FLabelNomPlanning = nullptr;
  QLabel* FLabelEtatServiceWindows = nullptr;
  TKvbsSkinButton* FBtnMettreEnServiceBase = nullptr;
  TKvControleOngletsEtAffichages* FControleOnglets = nullptr;
  TKvFlatBoutonImage* FBoutonVerrou = nullptr;
  TKvFlatBoutonImage* FBtnControleur = nullptr;
  QLabel* FLabelEtatServeur = nullptr;
  TKvSkinPanelArrondi* FPanelTitre = nullptr;
  TKvbsSkinEdit* FLabelNomBase = nullptr;
  TKvbsSkinEdit* FEditSauvegarde = nullptr;
  TKvbsSkinEdit* FEditArchivage = nullptr;
  TKvbsSkinButton* FBtnNouvelle = nullptr;
  TKvbsSkinButton* FBtnOuvrir = nullptr;
  TKvbsSkinButton* FBtnAfficherConnectes = nullptr;
  QLabel* FLabelSauvegarde = nullptr;
  QLabel* FLabelArchivage = nullptr;
  TKvbsSkinButton* FBtnSauvegarde = nullptr;
  TKvbsSkinButton* FBtnAfficherListeSauvegardes = nullptr;
  TKvSkinPanelArrondi* FPanelContainer = nullptr;
  TKvSkinPanelArrondi* FSkinPanelArrondi = nullptr;
  TKvSkinPanelArrondi* FPanelServeurVerrouille = nullptr;
  QLabel* FLogo = nullptr;
};

}  // namespace korvo
