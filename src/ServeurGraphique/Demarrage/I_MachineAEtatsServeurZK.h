// IMachineAEtatsServeurZK: the state machine that takes a data server from its start to serving its planning (and
// the launcher's, on the same states): TypeEtatZkServeur, its names and phases, the life-cycle state it gives the
// user base, and the event of a change of state. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

KORVO_RS(MachineAEtatsServeurZK, EnRecherche, "En recherche du contrôleur");
KORVO_RS(MachineAEtatsServeurZK, Connecte, "Connecté au contrôleur");
KORVO_RS(MachineAEtatsServeurZK, Deconnecte, "Déconnecté");

// The values and their names appear in the state trace and are compared by the windows.
enum TypeEtatZkServeur : uint8_t {
  EHS_SuspendreRecherche = 0,
  EHS_RechercheSuspendue = 1,
  EHS_DeconnecteDuControleur = 2,
  EHS_EnRechercheDuControleur = 3,
  EHS_ControleurTrouve = 4,
  EHS_EnCoursDeConnexion = 5,
  EHS_ConnecteAuControleur = 6,
  EHS_ConnexionPrete = 7,
  EHS_ServeurDonneesCharge = 8,
  EHS_EnCoursDeSaisieDuLogin = 9,
  EHS_LoginSaisi = 10,
  EHS_EnCoursDeLogin = 11,
  EHS_Logue = 12,
  EHS_BaseAFermer = 13,
  EHS_SansBase = 14,
  EHS_EnCoursDeChargementBase = 15,
  EHS_BaseChargee = 16,
  EHS_ServeurInactif = 17,
  EHS_EnCoursDActivation = 21,
  EHS_EnCoursDeReactivation = 22,
  EHS_ServeurActif = 23,
};

// "EHS_…"; "EHS_?<n>" for a value outside the enumeration.
std::string NomEtatZkServeur(TypeEtatZkServeur etat);
// 0 below EHS_ServeurDonneesCharge, 1 up to EHS_ServeurInactif, 2 from EHS_EnCoursDActivation.
uint8_t PhaseEtatZkServeur(TypeEtatZkServeur etat);
// ES_Arrete before EHS_ServeurDonneesCharge, ES_Lance up to EHS_ServeurInactif, ES_EnService from
// EHS_EnCoursDActivation.
TypeEtatServeur EtatServeurDeEtatZk(TypeEtatZkServeur etat);
// The title text of the main window for a state.
std::string TexteEtatZkServeur(TypeEtatZkServeur etat);

// Fired on the application's multicast manager at every transition, also to the state the machine already had.
struct TEvenementChangementEtatMachineAEtatsServeurZK {
  TObjet* Emetteur;
  TypeEtatZkServeur AAncien;
  TypeEtatZkServeur ANouveau;
};

class IMachineAEtatsServeurZK : public virtual IInterface {
  KORVO_INTERFACE(IMachineAEtatsServeurZK, "{9261A82D-6E96-449C-9DCD-D223A15D8F56}")
 public:
  // Whether the stop countdown runs (the controller is lost while serving), and the minutes left.
  virtual bool InformationsArret(int32_t& minutesRestantes) = 0;
  virtual TypeEtatZkServeur GetEtat() = 0;
  // The transition: traced and notified, also to the current state.
  virtual void SetEtat(TypeEtatZkServeur etat) = 0;
  virtual uint8_t GetPhase() = 0;
  virtual bool GetDejaLogue() = 0;
  virtual void SetDejaLogue(bool valeur) = 0;
  virtual void SetSuspendreDemande(bool valeur) = 0;
  virtual bool GetSuspendreDemande() = 0;
  // Subscribes (once) to the events that move the machine; Desactiver removes them.
  virtual void Activer() = 0;
  virtual void Desactiver() = 0;
  // One step from the idle processing; clears `fini` when the state changed, so that the next step follows at once.
  virtual void Etape(bool& fini) = 0;
  virtual std::string TexteEtat() = 0;
  // The data server's life-cycle state, as the user base knows it.
  virtual TypeEtatServeur GetEtatServeur() = 0;

 protected:
  ~IMachineAEtatsServeurZK() = default;
};

// Nil until the composition registers the machine.
KORVO_ACCESSEUR_EXTENSION(GetMachineAEtatsServeurZK, IMachineAEtatsServeurZK)

}  // namespace korvo
