// The exclusive-mode state: TGestionEtatModeExclusif (the global state, its two interfaces and its notifications)
// and TGestionEtatModeExclusifServeur, the data server's, derived from one entry per client connection (holder,
// locked, lock date) and from the local holders of the lock. While a client holds exclusive mode the other clients'
// orders are admitted only when allowed then; when the holder gives it back the clients whose copy is stale are
// locked until they reload. Main thread only: socket events, orders and timers run in the main loop.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "serveur/EvenementsModeExclusif.h"
#include "serveur/I_GestionModeExclusifServeur.h"

namespace korvo {

KORVO_RS(GestionEtatModeExclusif, Deconnecte, "[05-01]Le %s #%d (%s) a été déconnecté ! (reste %d Client-s-)");

// The name of a process kind in the journal ("Inconnu", "Controleur", "Serveur", "Client", ...).
std::string NomGenreProcess(TypeGenreProcess genre);

class TGestionEtatModeExclusif : public TObjetInterfacable,
                                 public virtual IManipulationEtatModeExclusif,
                                 public virtual IConsultationEtatModeExclusif {
  KORVO_CLASSE(TGestionEtatModeExclusif, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IManipulationEtatModeExclusif, IConsultationEtatModeExclusif)
 public:
  // Takes the subscribers and gives each of them this state's consultation interface.
  TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples& gestionnaire, bool notificationsSuspendues,
                           std::vector<std::unique_ptr<TAbonneChangementModeExclusif>> abonnes);
  ~TGestionEtatModeExclusif() override;

  // ---- IManipulationEtatModeExclusif ----
  bool ChangerModeExclusif(bool valeur, TypeGenreProcess genreProcess, int32_t identConnexion) override;
  bool ChangerVerrouModeExclusif(bool valeur, TypeGenreProcess genreProcess, int32_t identConnexion) override;
  void SetAction(TypeActionExclusive action) override { FAction = action; }
  void SetModificationsValidees(bool valeur) override { FModificationsValidees = valeur; }
  void SetIdentClientDemandeur(int32_t ident) override { FIdentClientDemandeur = ident; }
  void SetIdentUtilisateurDemandeur(uint32_t ident) override { FIdentUtilisateurDemandeur = ident; }
  void AjouterDetenteurVerrouLocal(const void* objet) override {}
  void RetirerDetenteurVerrouLocal(const void* objet) override {}

  // ---- IConsultationEtatModeExclusif ----
  bool EstEnModeExclusif() override { return FModeExclusif; }
  bool ClientEnModeExclusif(uint32_t identConnexion) override { return false; }
  bool ModeExclusifLocal() override { return false; }
  bool EstVerrouille() override { return FVerrouModeExclusif; }
  bool ClientVerrouille(uint32_t identConnexion) override { return false; }
  bool VerrouLocal() override { return false; }
  TypeActionExclusive GetAction() override { return FAction; }
  bool GetModificationsValidees() override { return FModificationsValidees; }
  int32_t GetIdentClientDemandeur() override { return FIdentClientDemandeur; }
  uint32_t GetIdentUtilisateurDemandeur() override { return FIdentUtilisateurDemandeur; }
  void LibererAbonnes() override { FAbonnes.clear(); }
  TypeTableauInfosAnciensVerrous GetAnciensVerrous(TDateTime date) override { return {}; }
  bool ReprendreNotifications() override { return FReprisePossible; }

 protected:
  virtual bool ChangerModeExclusifClient(bool valeur, int32_t identConnexion) = 0;
  virtual bool ChangerVerrouClient(bool valeur, int32_t identConnexion) = 0;
  // Whom a change is told to: every logged client (`diffusion`) or the one connection; nil: nobody.
  virtual TRef<IInterlocuteur> GetInterlocuteur(bool diffusion, int32_t identConnexion) = 0;
  // Runs after a change of one client (the server derives its global state again).
  virtual void ApresChangementClient(bool modeExclusif, bool verrou) {}
  virtual void NotifierModeExclusifModifie(IInterlocuteur* interlocuteur, bool valeur, TypeGenreProcess genreProcess,
                                           int32_t identConnexion);
  virtual void NotifierVerrouModeExclusifModifie(IInterlocuteur* interlocuteur, bool valeur,
                                                 TypeGenreProcess genreProcess, int32_t identConnexion);
  virtual void SurReprise() {}

  TGestionnaireInvocateursMultiples& FGestionnaireEvenements;
  std::vector<std::unique_ptr<TAbonneChangementModeExclusif>> FAbonnes;
  bool FNotificationsSuspendues;
  bool FReprisePossible = true;
  bool FModeExclusif = false;
  bool FVerrouModeExclusif = false;
  TypeActionExclusive FAction = AE_ChangementManuelMode;
  bool FModificationsValidees = false;
  int32_t FIdentClientDemandeur = 0;
  uint32_t FIdentUtilisateurDemandeur = 0;
};

class TGestionEtatModeExclusifServeur : public TGestionEtatModeExclusif {
  KORVO_CLASSE(TGestionEtatModeExclusifServeur, TGestionEtatModeExclusif)
 public:
  // One client connection's state.
  struct TypeEtatModeExclusif {
    TypeStatutConnection Statut = NonAutorise;
    TypeGenreProcess GenreProcess = GP_Inconnu;
    TypeNetVersion VersionProcess;
    std::string Poste;
    TypeGenreBaseDemandee GenreBaseDemandee = GBD_Nul;
    bool ModeExclusif = false;
    bool VerrouModeExclusif = false;
    TDateTime DateMiseVerrouModeExclusif;
    uint32_t IdentUtilisateur = 0;
  };
  // The journal of TCP events ("[05-01]" lines); none: the network journal.
  using TTraceurEvenementsTcp = std::function<void(const std::string& ligne)>;

  // Subscribes to the server's TCP activation and connected-clients events (the server outlives this object).
  TGestionEtatModeExclusifServeur(TGestionnaireInvocateursMultiples& gestionnaire,
                                  std::vector<std::unique_ptr<TAbonneChangementModeExclusif>> abonnes,
                                  TKvServeurDonnees& serveur);
  ~TGestionEtatModeExclusifServeur() override;

  void SetTraceurEvenementsTcp(TTraceurEvenementsTcp traceur) { FTraceur = std::move(traceur); }

  bool ClientEnModeExclusif(uint32_t identConnexion) override;
  bool ClientVerrouille(uint32_t identConnexion) override;
  TypeTableauInfosAnciensVerrous GetAnciensVerrous(TDateTime date) override;
  void AjouterDetenteurVerrouLocal(const void* objet) override;
  void RetirerDetenteurVerrouLocal(const void* objet) override;

  // Derives the global state from the entries (removing, with their journal line, those of connections the server
  // forgot).
  void RecalculerEtatGlobal(bool modeExclusif, bool verrou);
  // The entry of a connection; nil when unknown.
  const TypeEtatModeExclusif* EtatClient(uint32_t identConnexion) const;
  size_t NombreClients() const { return FEtatsClients.size(); }

 protected:
  bool ChangerModeExclusifClient(bool valeur, int32_t identConnexion) override;
  bool ChangerVerrouClient(bool valeur, int32_t identConnexion) override;
  TRef<IInterlocuteur> GetInterlocuteur(bool diffusion, int32_t identConnexion) override;
  void ApresChangementClient(bool modeExclusif, bool verrou) override { RecalculerEtatGlobal(modeExclusif, verrou); }

 private:
  void SurChangementActivationTcp(const TEvenementChangementActivationTcp& evenement);
  void SurChangementsClientsConnectes(const TEvenementChangementsClientsConnectes& evenement);
  static void CopierClient(const TypeClientIP& client, TypeEtatModeExclusif& etat);
  // Removes a client's entry with its "[05-01]" line.
  std::map<uint32_t, TypeEtatModeExclusif>::iterator RetirerClient(
      std::map<uint32_t, TypeEtatModeExclusif>::iterator it);

  TKvServeurDonnees& FServeur;
  std::map<uint32_t, TypeEtatModeExclusif> FEtatsClients;
  std::vector<const void*> FDetenteursVerrouLocal;
  TTraceurEvenementsTcp FTraceur;
};

// Authorised: one of the three "Autorise..." statuses; may hold exclusive mode: AutoriseModif or
// AutoriseModifRestreinte.
bool StatutAutorise(TypeStatutConnection statut);
bool StatutPeutDetenirModeExclusif(TypeStatutConnection statut);

}  // namespace korvo
