// TAdminServeurPublication: the console's publication worker on the served base's server (service in and out, the
// publication settings, a connection ended), each setter followed by the connection settings stored;
// TAdminServeurPublicationZK: the product's; TStockageParametresConnexionServeur: the store of those settings in the
// application parameters file. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "bases/I_Serveur.h"
#include "bases/ListeNetBases.h"
#include "serveur/I_AdministrationGestionPublication.h"
#include "serveur/I_StockageParametresConnexionServeur.h"

namespace korvo {

KORVO_RS(AdminServeurPublication, RechargementObligatoire,
         "%s étant associé à un service Windows, le chargement automatique de la base est obligatoire.");

KORVO_EXCEPTION(EExceptionGestionPublication, Exception);

// The server's answer to UDP presence requests, which the server interface does not carry.
struct TAccesOptionUdp {
  std::function<bool()> Lire;
  std::function<void(bool)> Ecrire;
};

class TStockageParametresConnexionServeur : public TObjetInterfacable,
                                            public virtual IStockageParametresConnexionServeur {
  KORVO_CLASSE(TStockageParametresConnexionServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageParametresConnexionServeur)
 public:
  TStockageParametresConnexionServeur(IPersistanceParametresApplicatif* parametres, IServeur* serveur,
                                      TAccesOptionUdp udp);
  // The section "ParametresConnexionServeur" rewritten and the file saved; raises when it cannot be saved.
  void Stocker() override;
  // The stored settings given to the server; false when none are stored.
  bool Restaurer();

 private:
  TRef<IPersistanceParametresApplicatif> FParametres;
  TRef<IServeur> FServeur;
  TAccesOptionUdp FUdp;
};

class TAdminServeurPublication : public TObjetInterfacable, public virtual IAdministrationGestionPublication {
  KORVO_CLASSE(TAdminServeurPublication, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdministrationGestionPublication)
 public:
  // `serviceInstalle` says whether the program's system service is installed for this data server.
  TAdminServeurPublication(IInformationApplication* information, IListeNetBases* bases,
                           IStockageParametresConnexionServeur* stockage, IServeur* serveur, TAccesOptionUdp udp,
                           std::function<bool()> serviceInstalle);

  void ArreterMiseEnService(TContexteDesactivation& contexte) override;
  void MettreEnService(TContexteActivation& contexte) override;
  // The reserved operation: false.
  bool Reserve() { return false; }
  void InitialiserParametres() override;
  // Reason 2 (ended by the administrator).
  void DeconnecterClient(uint32_t identConnexion) override;
  bool GetActiverUdp() override;
  void SetActiverUdp(bool valeur) override;
  std::string GetPortUdp() override;
  void SetPortUdp(const std::string& valeur) override;
  std::string GetPortTcp() override;
  void SetPortTcp(const std::string& valeur) override;
  // The start setting of IGestionBaseDemarrageServeur; false refused while the service is installed.
  bool GetRechargerDerniereBase() override;
  void SetRechargerDerniereBase(bool valeur) override;

 private:
  void Stocker();

  TRef<IInformationApplication> FInformation;
  TRef<IListeNetBases> FBases;
  TRef<IStockageParametresConnexionServeur> FStockage;
  TRef<IServeur> FServeur;
  TAccesOptionUdp FUdp;
  std::function<bool()> FServiceInstalle;
};

class TAdminServeurPublicationZK : public TAdminServeurPublication {
  KORVO_CLASSE(TAdminServeurPublicationZK, TAdminServeurPublication)
 public:
  using TAdminServeurPublication::TAdminServeurPublication;
};

}  // namespace korvo
