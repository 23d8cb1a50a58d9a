// TApplicationServeurModeLanceur: the launcher (no argument, or the first argument "LANCEUR" and a verb). Its build:
// the working folder, the controller link (a client process of the controller) and its stored settings
// "LienControleur.parametres" in the working folder, the identification pair, the launcher's state machine, the copy
// of the user base, the service descriptions' builder. Its start registers the internal-messaging service on the
// controller client and declares the link's interlocutors (kinds 2, 8, 4). Without a display it runs one verb: it
// connects, logs the administrator in (`--login`, the password from KORVO_MOT_DE_PASSE or the standard input), waits
// for the copy of the user base, runs the verb and ends with its status; without a verb, or on a line it cannot read,
// the usage and status 2. Windowed without a verb it shows the launcher's window (the windows module's): the inactivity
// lock and the connected user, the machine's identification window, the list's commands on the launcher's context (the
// system-service commands not silent); the machine steps on the idle processing; closing the window or opening a
// planning ends the launcher. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Demarrage/ApplicationZK.h"
#include "ServeurGraphique/Demarrage/PlanningsLanceur.h"
#include "ServeurGraphique/Demarrage/VerbesLanceur.h"

namespace korvo {

KORVO_RS(ApplicationServeurModeLanceur, NomAffichage, "Serveur Zekora");
KORVO_RS(ApplicationServeurModeLanceur, Arret, "Arrêt de l'application");
KORVO_RS(ApplicationServeurModeLanceur, TitreArret, "Arrêt application");
KORVO_RS(ApplicationServeurModeLanceur, EchecIdentification, "Échec lors de l'identification");
KORVO_RS(ApplicationServeurModeLanceur, CausesIdentification,
         "Causes possibles : \r\n- identifiant invalide\r\n- mot de passe incorrect\r\n- autorisations insuffisantes");
KORVO_RS(ApplicationServeurModeLanceur, JetonIndisponible,
         "Le contrôleur ne délivre pas de jeton de serveur de données.");
KORVO_RS(ApplicationServeurModeLanceur, SansReponse, "Le contrôleur n'a pas répondu dans le délai (%d s).");

// How long a verb waits for the controller, the login and the copy of the user base (s).
inline constexpr int32_t kDelaiVerbeLanceurSecondes = 60;

class TGestionLienControleur;
class TParametresLienControleur;
class TInformationsMachineAEtats;
class TMachineAEtatsServeurZkModeLanceur;
class TGestionBaseUtilisateurs;
class TClientControleurMachine;
class TInterfaceMachineAEtatsSansAffichage;
class IInstanciateurParametresServiceNT;
class TVerrouillageApplicationZK;
class IInterfaceMachineAEtats;

class TApplicationServeurModeLanceur : public TApplicationZKBase {
  KORVO_CLASSE(TApplicationServeurModeLanceur, TApplicationZKBase)
 public:
  TApplicationServeurModeLanceur();
  ~TApplicationServeurModeLanceur() override;

  // The product's information for "SERVEUR", edition kind 2; its working folder: kind 0, depth 4, with the
  // country code, created.
  TRef<IInterface> CreerInformationApplication() override;
  void Initialiser() override;
  void Demarrer() override;
  void Terminer() override;
  // One "Application Exception" line in the event journals; the loop goes on.
  void GererException(const std::exception* exception) override;
  // The shortcut to a data server of the copy of the user base.
  int32_t CreerRaccourciBureau(int32_t numeroServeur) override;
  int32_t CodeSortie() const { return FCodeSortie; }

  // The command line's arguments after "LANCEUR" (empty when the first argument is not "LANCEUR").
  static std::vector<std::string> ArgumentsVerbe();

 private:
  void Terminer(int32_t code);
  // The launcher's window (windowed, no verb).
  void DemarrerFenetre();
  void EtapeFenetre(TObjet* sender, bool& fini);
  // What a planning's commands need (the verbs' and the list's).
  TContexteVerbesLanceur ContexteCommandes();
  void EtapeVerbe(TObjet* sender, bool& fini);
  void ExecuterVerbe();
  // The data server's credential from the controller and the connection settings, sealed, in its folder (0600).
  bool PreparerServeurDonnees(const TPlanningLanceur& planning, std::string& erreur);

  int32_t FCodeSortie = 0;
  TCommandeLanceur FCommande;
  bool FVerbeEnCours = false;
  bool FVerbeFini = false;
  bool FFenetre = false;
  TContexteVerbesLanceur FContexteFenetre;
  TServicesSystemePlanning FServicesSysteme;
  uint64_t FMinuterieDelai = 0;
  TRef<TGestionLienControleur> FLien;
  TRef<TParametresLienControleur> FParametresLien;
  TRef<TInformationsMachineAEtats> FInformations;
  TRef<TGestionBaseUtilisateurs> FUtilisateurs;
  TRef<IInstanciateurParametresServiceNT> FInstanciateur;
  std::unique_ptr<TClientControleurMachine> FClientMachine;
  std::unique_ptr<IInterfaceMachineAEtats> FInterfaceMachine;
  TRef<TVerrouillageApplicationZK> FVerrouillage;
  TRef<TMachineAEtatsServeurZkModeLanceur> FMachine;
};

}  // namespace korvo
