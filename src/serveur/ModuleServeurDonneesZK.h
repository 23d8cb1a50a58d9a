// TModuleServeurDonneesZK: the network side of a data server. It owns the server object (TKvServeurDonnees) with its
// black list and presence limiter, checks an activation (a loaded, saved, accessible base; a published name; then
// the record's listening port and address applied) and a deactivation (refused while a client holds exclusive
// mode), propagates the in-service state to the served base (in service and broadcasting), the controller and the
// saved file once out of service, admits the orders of clients by their exclusive-mode flags (those the server
// declares for each order, never the header's), follows the base of rank 0 and fills the host information of
// presence signals. The composition root creates it once the list of bases is registered, and registers its server
// as IServeur. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "Librairies/ReseauKorvo/BlackListageClientServeur.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "Librairies/ReseauKorvo/LimitationDemandeDePresence.h"
#include "bases/ListeNetBases.h"
#include "serveur/ParametreSecuriteClientServeur.h"

namespace korvo {

class TKvClient;
class TBaseXiZK;

class TModuleServeurDonneesZK : public TObjetInterfacable {
  KORVO_CLASSE(TModuleServeurDonneesZK, TObjetInterfacable)
 public:
  // `nomApplication` "ZK" and an empty port for the data server; `inutilise` is not read.
  TModuleServeurDonneesZK(TRef<IPersistanceParametresApplicatif> parametres,
                          TGestionnaireInvocateursMultiples* gestionnaireEvenements, const std::string& nomApplication,
                          const std::string& port, int32_t inutilise = 0,
                          std::vector<std::string> nomsApplicationsCompatibles = {});
  ~TModuleServeurDonneesZK() override;

  TKvServeurDonnees& Serveur() { return *FServeur; }
  // The connection-security settings bound to the server's black list and presence limiter.
  TParametreSecuriteClientServeur& ParametreSecurite() { return *FParametreSecurite; }
  // The served base of rank 0 while it is loaded, else nil.
  TNetBase* NetBase() const { return BaseServie() ? FNetBase : nullptr; }
  TBaseXiZK* BaseXi() const { return BaseServie() ? FBaseXi : nullptr; }
  // The link to the controller the state reports go through (not owned; nil: none, standalone).
  void SetClientControleur(TKvClient* client) { FClientControleur = client; }
  // The served base, left to save by its loading (pending changes, another version read), is saved once the server
  // listens and before it takes any client: the activation accepts it unsaved, and a start refused before (port
  // taken, address of another machine...) writes nothing. A failed save ends the activation. Forgotten with the base.
  void EnregistrerALaMiseEnService() { FEnregistrementDiffere = FNetBase != nullptr; }

  // ---- Handlers on the server's events (public for the callers that drive them in tests) ----
  void VerifierAvantActivation(const TEvenementQueryActivation& evenement);
  void VerifierAvantDesactivation(const TEvenementQueryDesactivation& evenement);
  void SurChangementActivation(const TEvenementChangementActivation& evenement);
  void SurEcouteTcp(const TEvenementChangementActivationTcp& evenement);
  // The admission of an order by the flags the server declared for it (see AdmissionSelonModeExclusif).
  bool AutoriserOrdre(uint32_t identConnexion, const std::string& nomClasse, uint32_t options, uint32_t inutilise);
  // The file name (after the last '/', '\' or ':'), the base identifier and the application's version.
  void RenseignerInfosHost(TypeEnvoiHostServeur& infos);

 private:
  void SurEvenementListeBases(TypeEvenementListeBase evenement, const TEntreeListeNetBases& entree);
  void SurEvenementBase(TNetBase* base, TypeEvenementNetBase evenement);
  bool BaseServie() const;
  void SignalerEtatAuControleur(bool actif);

  TRef<IPersistanceParametresApplicatif> FParametresApplicatif;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;
  std::unique_ptr<TClassBlackListageClientServeur> FBlackListage;
  std::unique_ptr<TClassLimitationDemandeDePresence> FLimitationPresence;
  TProprio<TKvServeurDonnees> FServeur;
  std::unique_ptr<TAbonneurEvenementListeNetBase> FAbonneListeBases;
  TNetBase* FNetBase = nullptr;
  TBaseXiZK* FBaseXi = nullptr;
  TKvClient* FClientControleur = nullptr;
  TProprio<TParametreSecuriteClientServeur> FParametreSecurite;
  // Put in service (the activation's end reached): only then does the end of service save the base.
  bool FEnService = false;
  bool FEnregistrementDiffere = false;
};

// Asks before a deactivation whether users are logged on the data server (its record's NbUtilisateursLogues); the
// base class asks nothing. The composition root registers it as IControleurClientsConnectesAvantDesactivation.
class IControleurClientsConnectesAvantDesactivation : public virtual IInterface {
  KORVO_INTERFACE(IControleurClientsConnectesAvantDesactivation, "{5E0B7A93-2C41-4D8F-9A16-C3E8F05D7B24}")
 protected:
  ~IControleurClientsConnectesAvantDesactivation() = default;
};

class TControleurClientsConnectesAvantDesactivation : public TObjetInterfacable,
                                                      public virtual IControleurClientsConnectesAvantDesactivation {
  KORVO_CLASSE(TControleurClientsConnectesAvantDesactivation, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IControleurClientsConnectesAvantDesactivation)
 public:
  // Subscribes on the server's deactivation query (nil: none yet).
  explicit TControleurClientsConnectesAvantDesactivation(IServeur* serveur = nullptr);
  ~TControleurClientsConnectesAvantDesactivation() override;
  // Leaves the previous server's query, then follows this one's.
  void DefinirServeur(IServeur* serveur);
  virtual void VerifierClientsConnectes(TContexteDesactivation& contexte) {}

 protected:
  IServeur* Serveur() const { return FServeur.get(); }

 private:
  void SurQueryDesactivation(const TEvenementQueryDesactivation& evenement);
  TRef<IServeur> FServeur;
};

class TControleurClientsConnectesAvantDesactivationZKServeur : public TControleurClientsConnectesAvantDesactivation {
  KORVO_CLASSE(TControleurClientsConnectesAvantDesactivationZKServeur, TControleurClientsConnectesAvantDesactivation)
 public:
  using TControleurClientsConnectesAvantDesactivation::TControleurClientsConnectesAvantDesactivation;
  // With FVerifierClients: raises EErreurArretMiseEnServiceClientsConnectesServeurZK when the record counts users
  // (super-user, administration, modification, consultation) or web publications.
  void VerifierClientsConnectes(TContexteDesactivation& contexte) override;
};

}  // namespace korvo
