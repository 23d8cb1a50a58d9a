// TApplicationServeurModeServeur: the data server of one planning (any first argument other than the helper
// roles'); its planning's key is the option "-Serveur". Its build is the data server's composition root: each
// component created and registered in the extension registry in a fixed order, one function per step. Its start
// journals the launch, takes the planning's instance name on this machine (a second process of the same key ends with
// its message and exit code 1), registers the administration workers, starts the web console and declares the
// interlocutors. Its tear-down deactivates the servers, unloads the bases, stops the console and removes the
// registrations in reverse order, whatever exists of them. Exceptions of the loop's handlers are journalled and the
// loop goes on. The state machine, the inactivity lock, the windows and the system-service mode join through the
// hooks marked below. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Demarrage/ApplicationZK.h"
#include "ServeurGraphique/Demarrage/InstanceUnique.h"
#include "ServeurGraphique/Demarrage/SuiviBaseServie.h"
#include "serveur/ChargementProxiesBaseServeur.h"

namespace korvo {

namespace plateforme {
class TSystemeFichiersInstrumente;
}
class IContexteExecution;
class IParametresServicesNT;
class TAdministrationHttpServeurZK;
class TDefinitionImpression;
class TGestionBaseUtilisateurs;
class TGestionEtatModeExclusifServeur;
class TGestionLienControleur;
class TGestionnaireRepertoire;
class TListeNetBases;
class TModuleServeurDonneesZK;
class TPlanificateurImportsExportsAuto;
class TParametresLienControleur;
class TPersistanceParametresApplicatif;
class TTransfertFluxServeurZK;
class TTraceurEvenementsTcp;
class TImplGestionBaseDemarrageServeur;
class TListeFournisseurLogStatistiques;
class TClientControleurMachine;
class TContexteMachineAEtatsServeur;
class TInformationsMachineAEtats;
class TMachineAEtatsServeurZK;
class TVerrouillageApplicationZK;
class IInterfaceMachineAEtats;
struct TEvenementChangementEtatMachineAEtatsServeurZK;

KORVO_RS(ApplicationServeurModeServeur, NomAffichage, "Serveur Zekora");
KORVO_RS(ApplicationServeurModeServeur, DescriptionRaccourci, "Raccourci de serveur Zekora vers le planning");
KORVO_RS(ApplicationServeurModeServeur, DejaLance, "Le planning associé est déjà lancé sur ce poste.");
KORVO_RS(ApplicationServeurModeServeur, Lancement, "Lancement de l'application");
KORVO_RS(ApplicationServeurModeServeur, TitreLancement, "Lancement application");
KORVO_RS(ApplicationServeurModeServeur, Arret, "Arrêt de l'application");
KORVO_RS(ApplicationServeurModeServeur, TitreArret, "Arrêt application");
KORVO_RS(ApplicationServeurModeServeur, TitreException, "Application Exception");

// "ServeurZK <major> <key>".
std::string NomInstanceServeur(int32_t versionMajeure, const std::string& cle);
// "<class> - <message> - 00000000" (no code address here).
std::string TexteExceptionApplication(const std::exception* exception);
// Both roles' event lines of category "Application": the start's, and an exception's that reached the loop (an
// abort writes nothing); false when no journal took it (the caller's own handling then).
void JournaliserLancementApplication();
bool JournaliserExceptionApplication(const std::exception* exception);

// The base file extension and the extension lists of the directory manager.
inline constexpr const char* ExtensionBaseServeur = ".zek";
// The web console's root and default port.
inline constexpr const char* RacineConsoleServeur = "/zk/administration/serveur";
inline constexpr const char* PortConsoleParDefaut = "80";

class ISourceUtilisateurs;
class TKvServeurDonnees;
class IInformationApplication;

// The web console of a data server: the declared files and translations of the program, its journals under
// <dossier>/Journaux/Console, the data server's certificate of `dossier`, its users, black list and tokens, listening
// on `adresse` ("+": every address).
std::unique_ptr<TAdministrationHttpServeurZK> CreerConsoleServeurDonnees(const std::string& dossier,
                                                                         IInformationApplication* information,
                                                                         ISourceUtilisateurs* source,
                                                                         TKvServeurDonnees& serveur,
                                                                         const std::string& adresse = "+");

// The data server's list of bases: 8 ranks on the server base instantiator, the global-table updater of the
// planning base, the auxiliary bases' instantiator.
TRef<TListeNetBases> CreerListeBasesServeurDonnees(TGestionnaireInvocateursMultiples& evenements);

class IListeNetBases;
class TGestionnaireInterlocuteurs;

// Kind 1: the application services over every TCP client, with the published-base service, and the bootstrap list
// through which a client finds the published base, registered in the proxies' table (the caller removes it). Answers
// the published-base service, which the caller keeps as long as the lists.
TRef<IInterface> DeclarerInterlocuteurDiffusion(TGestionnaireInterlocuteurs& interlocuteurs, TKvServeurDonnees& serveur,
                                                IListeNetBases* liste, TListeProxiesServicesApplicatifServeur& services,
                                                TListeProxiesServicesInvocables& amorce);

// The desktop shortcut to a data server of the registered user base: named after its published name (else its
// system name) "%s - ZKserveur", starting this program with "-Serveur <GUID>"; the shortcut creator's code
// (RaccourciErreur when the data server cannot be read). Shared by the data server and the launcher.
int32_t CreerRaccourciBureauServeurDonnees(int32_t numeroServeur);

// The settings of the program's test build (zekora-serveur-essai), which reads them from its command line; the
// product program leaves them as they are.
struct TReglagesEssaiServeur {
  // Replace the record's listening ports (TCP and UDP, "0": any free one) and address (one of this machine's) at
  // each activation.
  std::optional<std::string> PortTcp;
  std::optional<std::string> Adresse;
  // A client whose unread output passes it is dropped.
  std::optional<size_t> TailleMaxSortie;
  // A client that sends no byte of its frame in progress for this long is dropped.
  std::optional<int64_t> DelaiTrameMs;
  // A client whose frame in progress arrives slower than this (bytes per second) is dropped.
  std::optional<size_t> DebitMinimalTrame;
  // The time-out of the SQL import sources, in seconds.
  std::optional<int32_t> DelaiSql;
  // The web console stored administrable on this port ("0": any free one) before the console starts.
  std::optional<std::string> PortConsole;
  // The root of the comparison folders in place of "<data folder>/comparaisons".
  std::filesystem::path RacineComparaison;
  // Added to each file flush (a slower disk); the flushes of the served base's file numbered from `PremierEchec`
  // after the ready file, `NombreEchecs` of them, fail.
  int32_t RetardForcageMs = 0;
  int64_t PremierEchecForcage = 0, NombreEchecsForcage = 0;
  // A start whose base is not served (the record's base not read or not converted, its activation refused, the
  // controller's search suspended) ends the program with status 1 before its first service, instead of waiting.
  bool FinSiNonServi = false;
  // Group commit, test services, statistics file.
  TReglagesBaseServie Base;
};

class TApplicationServeurModeServeur : public TApplicationZKBase {
  KORVO_CLASSE(TApplicationServeurModeServeur, TApplicationZKBase)
 public:
  TApplicationServeurModeServeur();
  ~TApplicationServeurModeServeur() override;
  // The product's information for "SERVEUR", edition kind 2.
  TRef<IInterface> CreerInformationApplication() override;
  std::string NomAffichage() override;
  // The composition root: inherited build, then the steps in order.
  void Initialiser() override;
  void Demarrer() override;
  void Terminer() override;
  // A shortcut to the data server of the user base's article: "<name> - ZKserveur", "-Serveur <GUID>"; through the
  // configuration helper's shortcut creator.
  int32_t CreerRaccourciBureau(int32_t numeroServeur) override;
  // One "Application Exception" line in the event journal; the loop goes on.
  void GererException(const std::exception* exception) override;
  int32_t CodeSortie() const { return FCodeSortie; }
  // The planning's key (the option "-Serveur"; empty when absent).
  static std::string ClePlanning();

  // The idle step handed to the loop: the state machine's step when one is set (its own unit sets it).
  void EtapeInactivite(TObjet* sender, bool& fini);
  using TEtapeMachineAEtats = std::function<void(TObjet* sender, bool& fini)>;
  void SetEtapeMachineAEtats(TEtapeMachineAEtats etape) { FEtapeMachine = std::move(etape); }

  // The file published once the base is served (state EHS_ServeurActif): "port <n>", "empreinte <hex>", "pid <n>",
  // "console <n>" lines, private to the user; none when empty (the default).
  void SetFichierPret(std::filesystem::path fichier) { FFichierPret = std::move(fichier); }
  // Before the build (Run).
  void SetReglagesEssai(TReglagesEssaiServeur reglages) { FReglagesEssai = std::move(reglages); }
  // Exit code when a batch of commits of the served base could not be written.
  static constexpr int32_t CodeSortieEchecCommits = 3;

  // What the build made (nil before it or after the tear-down).
  TModuleServeurDonneesZK* Module() const { return FModule.get(); }
  TMachineAEtatsServeurZK* MachineAEtats() const { return FMachine.get(); }
  TVerrouillageApplicationZK* Verrouillage() const { return FVerrouillage.get(); }
  TListeNetBases* ListeBases() const { return FListe.get(); }
  TPersistanceParametresApplicatif* Parametres() const { return FParametres.get(); }
  TAdministrationHttpServeurZK* Console() const { return FConsole.get(); }

 protected:
  // Headless, the messages also go to the standard error.
  TRef<IGestionMessageSimple> CreerGestionMessages() override;
  // Takes the planning's instance name; raises with "Le planning associé est déjà lancé sur ce poste." when another
  // process holds it (as a system service, with an empty message: the role ends quietly).
  virtual void PrendreInstance();
  // The console's listening address ("+": every address).
  virtual std::string AdresseConsole() { return "+"; }

  // ---- The build's steps, in order ----
  void DeclarerOrdres();
  void LireCle();
  void CreerContexteExecution();
  void CreerListeBases();
  void CreerGestionBaseAffichee();
  void CreerGestionnaireRepertoire();
  void CreerParametresApplicatifs();
  // The skin manager: the windows module's (headless none).
  void CreerGestionSkin();
  void CreerModuleServeurDonnees();
  void CreerLienControleur();
  void CreerStatistiques();
  void CreerTraceurEvenementsTcp();
  // The system service's publication check and its client-connection settings.
  virtual void CreerControleServiceNT();
  void CreerParametresLienControleur();
  void RelierClientEtServeur();
  void CreerEtatModeExclusif();
  void CreerGestionBaseDemarrage();
  // The inactivity lock joined to the connected user, registered under both its interfaces; closed until a user
  // identified in the window is connected.
  virtual void CreerVerrouillage();
  void CreerInformationsMachineAEtats();
  // The state machine on the controller client, the program's context and the windows (headless: their headless
  // answers), registered and kept by the link; its step is the idle step.
  virtual void CreerMachineAEtats();
  // The windows' side of the state machine: the windows module's when windowed, else the headless answers.
  virtual std::unique_ptr<IInterfaceMachineAEtats> CreerInterfaceMachineAEtats();
  void CreerBaseUtilisateurs();
  void CreerParametresServicesNT();
  void CreerGestionUtilisateurConnecte();
  void CreerDefinitionImpression();
  void CreerTransfertFlux();
  void CreerGestionModeExclusif();
  void CreerInfosBasePubliee();
  void CreerDernieresBases();
  void CreerMessagerieInterne();
  void CreerTraitementDiffere();
  // The served base followed from its creation: commands of its file, group commit, test services.
  void CreerSuiviBaseServie();
  // The served base's automatic imports and exports on the loop's timers, with or without a window.
  void CreerPlanificateurImportsExports();

  // ---- The start's steps after the instance ----
  // The windows: the windows module's main window when the module is there; headless none.
  virtual void CreerFenetres();
  // The console's workers, the application-state controller following the served base, the actions on connected
  // users.
  void EnregistrerTravailleursAdministration();
  void DemarrerConsole();
  void DeclarerInterlocuteurs();
  // As a system service: the service's stored login as the state machine's second pair; then READY=1.
  void PreparerModeService();
  void ActiverMachineAEtats();

  // ---- The tear-down's steps ----
  // The machine deactivated; the controller told this data server stopped when it was launched.
  void ArreterMachineAEtats();
  // The server out of service (not after a batch that could not be written); a refusal (a client holds exclusive
  // mode, ...) on the standard error and in the journal, exit code 1.
  void DesactiverServeurs();
  void FermerBaseAffichee();
  void DechargerBases();
  // The windows freed: the windows module's.
  virtual void LibererFenetres();

 private:
  // The controller's copy of the user base registered with this data server as its current one; whether it came.
  bool InscrireCopieUtilisateurs();
  void SurChangementEtatMachine(const TEvenementChangementEtatMachineAEtatsServeurZK& evenement);
  void PublierFichierPret();
  // The test build's settings on the server (ports and address at each activation, the TCP limits, the file seam).
  void AppliquerReglagesEssai();
  void SurEchecCommits();
  // The test build's end of a start not served (FinSiNonServi); `raison`, when given, on the standard error first.
  void TerminerNonServi(const std::string& raison);

  int32_t FCodeSortie = 0;
  TInstanceUnique FInstance;
  std::string FCle;
  TEtapeMachineAEtats FEtapeMachine;
  TRef<IContexteExecution> FContexte;
  TRef<TListeNetBases> FListe;
  TRef<IInterface> FGestionBaseAffichee;
  TRef<TGestionnaireRepertoire> FRepertoires;
  TRef<TPersistanceParametresApplicatif> FParametres;
  TProprio<TModuleServeurDonneesZK> FModule;
  TRef<TGestionLienControleur> FLien;
  TRef<TListeFournisseurLogStatistiques> FStatistiques;
  TRef<TTraceurEvenementsTcp> FTraceur;
  TRef<TParametresLienControleur> FParametresLien;
  TRef<TGestionEtatModeExclusifServeur> FEtatModeExclusif;
  TRef<TImplGestionBaseDemarrageServeur> FBaseDemarrage;
  TRef<TGestionBaseUtilisateurs> FUtilisateurs;
  TRef<IParametresServicesNT> FParametresServices;
  TRef<IInterface> FControleServiceNT;
  TRef<IInterface> FConnexionServiceNT;
  TRef<TDefinitionImpression> FDefinitionImpression;
  std::unique_ptr<TTransfertFluxServeurZK> FFlux;
  TRef<IInterface> FJetons;
  std::unique_ptr<TListeProxiesServicesApplicatifServeur> FServicesApplicatifs;
  std::unique_ptr<TListeProxiesServicesInvocables> FAmorce;
  TRef<IInterface> FBasePubliee;
  TRef<IInterface> FServiceInfos;
  std::unique_ptr<TAdministrationHttpServeurZK> FConsole;
  TRef<TVerrouillageApplicationZK> FVerrouillage;
  TRef<TInformationsMachineAEtats> FInformations;
  std::unique_ptr<TClientControleurMachine> FClientMachine;
  std::unique_ptr<TContexteMachineAEtatsServeur> FContexteMachine;
  std::unique_ptr<IInterfaceMachineAEtats> FInterfaceMachine;
  TRef<TMachineAEtatsServeurZK> FMachine;
  std::filesystem::path FFichierPret;
  bool FServiUneFois = false;
  // The test build's end of a start not served asked once.
  bool FFinNonServi = false;
  TReglagesEssaiServeur FReglagesEssai;
  std::unique_ptr<plateforme::TSystemeFichiersInstrumente> FSystemeFichiersEssai;
  std::unique_ptr<TSuiviBaseServie> FSuiviBase;
  TRef<TPlanificateurImportsExportsAuto> FPlanificateur;
};

}  // namespace korvo
