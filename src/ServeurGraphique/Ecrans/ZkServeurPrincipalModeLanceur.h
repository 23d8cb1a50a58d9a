// TFormServeurPrincipalModeLanceur: the launcher's main window (814 × 553): the main menu, the title line with the
// machine's state, "Se connecter" / "Se déconnecter", the gauge while the controller is searched, the controller and
// lock buttons, and in its working area exactly one of the controller-connection settings (TFicheParametresServeur),
// the list of plannings (TFrameListeServeurDonneesModeLanceur) or the locked-server panel, as ReglesFenetreLanceur
// decides. It toggles the connection, checks the connected user's rights before administrative commands (a login in
// the password dialog while locked), refreshes itself 500 ms after the last request, shows the controller's events
// with their texts and delays and traces to "Debug/ZkServeur.Trace". The composition's interfaces (machine,
// identification pair, connected user, lock) are the registered ones. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QtWidgets/QWidget>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "ServeurGraphique/Demarrage/PlanningsLanceur.h"
#include "ServeurGraphique/Demarrage/ReglesFenetreLanceur.h"
#include "ServeurGraphique/Demarrage/VerbesLanceur.h"

class QAction;
class QLabel;

namespace korvo {

class IGestionLienControleur;
class IInformationsMachineAEtats;
class IMachineAEtatsServeurZK;
class IUtilisateurConnecte;
class IVerrouillageAdministrationAuthentification;
class TActionDifferee;
class TBoutonVerrouillage;
class TFicheParametresServeur;
class TFrameListeServeurDonneesModeLanceur;
class TKvFlatBoutonImage;
class TKvGaugeInfinie;
class TKvMainMenu;
class TKvSkinPanelArrondi;
class TKvbsSkinButton;
class TTraceSimple;
struct TEvenementChangementBaseUtilisateurs;
struct TEvenementChangementEtatMachineAEtatsServeurZK;
struct TNotificationChangementVerrouillageIU;

KORVO_RS(ZkServeurPrincipalModeLanceur, Fichier, "Fichier");
KORVO_RS(ZkServeurPrincipalModeLanceur, Utilitaires, "Utilitaires");
KORVO_RS(ZkServeurPrincipalModeLanceur, ModifierMotDePasse, "Modifier le mot de passe ...");
KORVO_RS(ZkServeurPrincipalModeLanceur, Quitter, "Quitter");
KORVO_RS(ZkServeurPrincipalModeLanceur, Internet, "Internet");
KORVO_RS(ZkServeurPrincipalModeLanceur, Messagerie, "Messagerie électronique ...");
KORVO_RS(ZkServeurPrincipalModeLanceur, ProfilsMessagerie, "Gérer les profils de messagerie");
KORVO_RS(ZkServeurPrincipalModeLanceur, Assistance, "Assistance");
KORVO_RS(ZkServeurPrincipalModeLanceur, MettreAJour, "Mettre à jour Zekora");
KORVO_RS(ZkServeurPrincipalModeLanceur, Journal, "Ouvrir le journal d'évènements du serveur Zekora");
KORVO_RS(ZkServeurPrincipalModeLanceur, ConfigurationAdmin, "Configuration administrateur Windows ...");
KORVO_RS(ZkServeurPrincipalModeLanceur, FichiersConfiguration,
         "Voir les fichiers de configuration de l'application ...");
KORVO_RS(ZkServeurPrincipalModeLanceur, Guide, "Consulter le guide pratique Zekora");
KORVO_RS(ZkServeurPrincipalModeLanceur, Aide, "?");
KORVO_RS(ZkServeurPrincipalModeLanceur, APropos, "A propos ...");
KORVO_RS(ZkServeurPrincipalModeLanceur, MenuInterne, "KORVO");
KORVO_RS(ZkServeurPrincipalModeLanceur, OptionsDebug, "Options debug");
KORVO_RS(ZkServeurPrincipalModeLanceur, DeclencherException, "Déclencher une exception");
KORVO_RS(ZkServeurPrincipalModeLanceur, TestServices, "Test services bases utilisateurs");
KORVO_RS(ZkServeurPrincipalModeLanceur, AdministrerControleur, "Administrer le contrôleur");
KORVO_RS(ZkServeurPrincipalModeLanceur, NonDisponible, "Cette commande n'est pas encore disponible dans ce programme.");
KORVO_RS(ZkServeurPrincipalModeLanceur, TraceEntree,
         "TFormServeurPrincipalModeLanceur.VerifierLoginAdministrateur() --->");
KORVO_RS(ZkServeurPrincipalModeLanceur, TraceSortie,
         "<--- TFormServeurPrincipalModeLanceur.VerifierLoginAdministrateur()");
KORVO_RS(ZkServeurPrincipalModeLanceur, TraceChangementEtat, "Changement d'état %s -> %s");

inline constexpr int kLargeurFenetreLanceur = 814;
inline constexpr int kHauteurFenetreLanceur = 553;
// The trace's name and file, in "Debug" under the working folder; its level is the value "Traces" of this key.
inline constexpr const char* kNomTraceFenetreLanceur = "ZkServeur.Trace";
inline constexpr const char* kCleTracesFenetreLanceur = "SOFTWARE\\Korvo\\Zekora\\Serveur";

class TFormServeurPrincipalModeLanceur : public QWidget {
 public:
  // `AEvenements`: the application's manager (the lock and the machine notify on it; nil: no subscription, the
  // window then shows what Rafraichir is given). `ADossierTravail`: the working folder (the trace's; empty: none).
  explicit TFormServeurPrincipalModeLanceur(TGestionnaireInvocateursMultiples* AEvenements = nullptr,
                                            const std::string& ADossierTravail = {}, QWidget* AOwner = nullptr);
  ~TFormServeurPrincipalModeLanceur() override;

  static TFormServeurPrincipalModeLanceur* Instance();

  // Attaches the controller link module (its client's events); nil detaches it.
  void SetClientControleur(IGestionLienControleur* AModule);
  // The list's commands' context (outlives the window), and the version text of the caption.
  void SetContexte(const TContexteVerbesLanceur* AContexte, IServicesSystemePlanning* AServices);
  void SetTexteVersion(const std::string& ATexte) { FTexteVersion = ATexte; }
  // What ends the launcher (the window closed, a planning opened).
  void SetTerminaison(std::function<void()> ATerminer) { FTerminer = std::move(ATerminer); }

  // The refresh from the composition: at once, or through the 500 ms deferred refresher.
  void Rafraichir(bool AMaintenant = false);
  // The refresh of given inputs: the rules applied, the list rebuilt from the base for the connected user.
  void Rafraichir(const TEntreesFenetreLanceur& AEntrees, TBaseXiUTI* ABase, uint32_t AUtilisateur);
  // The caption: the version text, and the connected user.
  void MaJBarreTitre();
  void MaJBarreTitre(const std::string& ATexteVersion, const std::string& AUtilisateur);

  // ---- Handlers ----
  // Whether the window may close: not during an in-place entry; below 7 or above 23 freely; else the access check.
  bool FormCloseQuery();
  void BtnConnecterClick();
  void BtnConnecterControleurClick();
  // Stops the search (or the connection) when the client's UDP or TCP side is active, else connects again.
  void BasculerConnexion(bool ASansControle);
  // The access check (see the window's comment); `AServeur`: a planning's article number, none for a potential
  // administrator. A refusal shows "Vos droits sont insuffisants.".
  bool VerifierLoginAdministrateur(bool ASuperUtilisateur, std::optional<uint32_t> AServeur, bool ASansRafraichir,
                                   bool ARafraichir);
  void BoutonVerrouClick();
  void BtnControleurClick();
  // The support mail; the mail profiles after the super user's check; the update to the controller's version and
  // the automatic-update switch after the access check (a refusal leaves the command undone).
  void CmdMessagerieElectroniqueClick();
  void CmdGererProfilMessagerieClick();
  void CmdMAJZKClick();
  void CmdActiverDesactiverMAJAutoClick();
  // The controller client's events.
  void SurDeconnexion(const TEvenementDeconnexionServeur& AEvenement);
  void SurErreurSocket(const TEvenementErreurSocketTCP& AEvenement);
  void SurDeconnexionApplicatif(const TEvenementDeconnexionApplicatif& AEvenement);
  void SurReponseLogin(const TEvenementReponseLogin& AEvenement);
  void SurVersionIncompatible(const TEvenementVersionServeurIncompatible& AEvenement);
  void SurMauvaisFormat(const TEvenementMauvaisFormatEchangeDonnees& AEvenement);

  const TEtatFenetreLanceur& Etat() const { return FEtat; }
  QLabel* LabelTitre() const { return FLabelTitre; }
  QLabel* LabelEtatServeur() const { return FLabelEtatServeur; }
  TKvbsSkinButton* BtnConnecter() const { return FBtnConnecter; }
  TKvFlatBoutonImage* BtnControleur() const { return FBtnControleur; }
  TKvFlatBoutonImage* BoutonVerrou() const { return FBoutonVerrou; }
  TKvGaugeInfinie* Jauge() const { return FJauge; }
  QWidget* ZoneParametres() const { return FZoneParametres; }
  TFicheParametresServeur* FicheParametres() const { return FFicheParametres; }
  TFrameListeServeurDonneesModeLanceur* FrameListe() const { return FFrameListe; }
  TKvSkinPanelArrondi* PanelVerrouille() const { return FPanelVerrouille; }
  TKvMainMenu* MenuServeur() const { return FMenu; }
  // A menu command by its name ("CmdActiverRechercheControleur", "CmdModifierMotDePasse", ...); nil when none.
  QAction* Commande(const char* ANom) const;
  TTraceSimple* Trace() const { return FTrace.get(); }

 protected:
  // The login dialog for the check's mode (0 the super user, 1 an administrator of APlanning, 2 a potential
  // administrator); true and the user's article number when accepted.
  virtual bool DemanderConnexion(uint8_t AMode, const std::string& APlanning, uint32_t& AUtilisateur);
  // A question that closes itself after the delay: its answer (mrYes, mrNo, or 0 when it timed out).
  virtual int32_t Questionner(const TMessageFenetreLanceur& AQuestion);
  virtual void Informer(const TMessageFenetreLanceur& AMessage);
  // The controller client's TCP side is connected; its UDP or TCP side is active.
  virtual bool TcpConnecte();
  virtual bool ClientActif();
  // The version of the controller the client was presented; none while no link was presented.
  virtual std::optional<TypeVersion> VersionControleur();
  void closeEvent(QCloseEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void CreerMenus();
  void AbonnerClient(bool AAbonner);
  void PlacerPanelVerrouille();
  bool Verrouille();
  TypeEtatZkServeur EtatMachine();
  void MaJMenus();
  void SurChangementVerrouillage(const TNotificationChangementVerrouillageIU& ANotification);
  void SurChangementEtatMachine(const TEvenementChangementEtatMachineAEtatsServeurZK& AEvenement);
  void SurActivationClient(const TEvenementChangementActivationUdp& AEvenement);
  void SurActivationTcp(const TEvenementChangementActivationTcp& AEvenement);
  void SurCommunicationPrete(const TEvenementCommunicationTcpPrete& AEvenement);
  void SurChangementBase(const TEvenementChangementBaseUtilisateurs& AEvenement);

  TGestionnaireInvocateursMultiples* FEvenements = nullptr;
  TRef<IInformationsMachineAEtats> FInformations;
  TRef<IUtilisateurConnecte> FUtilisateurConnecte;
  TRef<IVerrouillageAdministrationAuthentification> FVerrouillage;
  TRef<IMachineAEtatsServeurZK> FMachine;
  TRef<IGestionLienControleur> FClientControleur;
  const TContexteVerbesLanceur* FContexte = nullptr;
  std::string FDossierTravail;
  std::string FTexteVersion;
  std::function<void()> FTerminer;
  std::unique_ptr<TTraceSimple> FTrace;
  std::unique_ptr<TActionDifferee> FActualisateur;
  std::unique_ptr<TBoutonVerrouillage> FLienBoutonVerrou;
  bool FEnRafraichissement = false;
  bool FEnMajTitre = false;
  bool FEnDestruction = false;
  bool FAffiche = false;

  TEtatFenetreLanceur FEtat;
  TKvMainMenu* FMenu = nullptr;
  QWidget* FPanelPrincipal = nullptr;
  QLabel* FLabelTitre = nullptr;
  QLabel* FLabelEtatServeur = nullptr;
  TKvbsSkinButton* FBtnConnecter = nullptr;
  TKvFlatBoutonImage* FBtnControleur = nullptr;
  TKvFlatBoutonImage* FBoutonVerrou = nullptr;
  TKvGaugeInfinie* FJauge = nullptr;
  TKvSkinPanelArrondi* FPanelContainer = nullptr;
  QWidget* FZoneParametres = nullptr;
  TFicheParametresServeur* FFicheParametres = nullptr;
  TFrameListeServeurDonneesModeLanceur* FFrameListe = nullptr;
  TKvSkinPanelArrondi* FPanelVerrouille = nullptr;
};

}  // namespace korvo
