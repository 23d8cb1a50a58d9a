// TAdministrationADistanceHttp: the web administration console's site (router, journals, compressors, journal
// viewer, translations and declared files) and, once started, its HTTPS connection server. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Methode.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "http/AiguilleurHttp.h"
#include "http/CompresseurHttp.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/GestionnaireCompresseursHttp.h"
#include "http/GestionnaireJournauxHttp.h"
#include "http/GestionnaireTraductionHttp.h"
#include "http/JournalHttpCommun.h"
#include "http/ListeFournisseurLogStatistiques.h"
#include "http/ListeJournauxHttp.h"
#include "http/ServeurConnexionHttp.h"
#include "http/TraitementRequeteConsultationJournalHttp.h"
#include "http/TraitementRequeteHttp.h"
#include "http/console/AuthentificationConsole.h"
#include "http/soap/InvocateurSoap.h"
#include "http/soap/RegistreSoap.h"
#include "http/soap/TraitementRequeteSoap.h"
#include "http/soap/TraitementRequeteWsdl.h"

namespace korvo {

KORVO_RS(AdministrationADistanceHttp, ArretConsoleAdministrationHttp, "La console d'administration s'est arretée.");

class TAdministrationADistanceHttp : public TObjet {
  KORVO_CLASSE(TAdministrationADistanceHttp, TObjet)
 public:
  // Takes the declarations, the translation manager and the login (nil: nobody can log in). The TLS context is the
  // server's certificate.
  TAdministrationADistanceHttp(
      const std::string& ARacineServeur, std::unique_ptr<TDeclarationFichiersHttp> ADeclarationFichiers,
      IListeFournisseurLogStatistiques* AListeFournisseursLog,
      std::unique_ptr<TGestionnaireTraductionHttp> AGestionnaireTraductions, const std::string& ANomRessourceWsdl,
      const std::string& ANomWsdl, const std::string& ACheminLogConsoleEvenements,
      const std::string& ACheminLogConsoleTraces, const std::string& ACheminLogConsoleTracesICS,
      std::shared_ptr<TContexteTls> AContexteTls, std::unique_ptr<TAuthentificationConsole> AAuthentification);
  ~TAdministrationADistanceHttp() override;
  TAdministrationADistanceHttp(const TAdministrationADistanceHttp&) = delete;
  TAdministrationADistanceHttp& operator=(const TAdministrationADistanceHttp&) = delete;

  // The port: "-Port"/"/Port" of the command line, else aPortDefaut; the stored settings, when registered, say
  // whether to run and their non-empty port wins. Raises the server's error when it cannot listen (no server kept).
  void Start(bool aRpcLitteral, const std::string& aPortDefaut);
  void Stop();
  // Start's first steps: the port text and whether the console runs (FDemarrer).
  bool LireParametres(const std::string& aPortDefaut, std::string& aPort);

  bool Demarrer() const { return FDemarrer; }
  // nullptr while stopped.
  TServeurConnexionHttp* Serveur() const { return FServeur.get(); }
  // The URL prefix of the last Start ("https://+:80/zk/administration/serveur/").
  const std::string& PrefixeUrl() const { return FPrefixeUrl; }
  // The host of the prefix: "+" (every address) by default, "127.0.0.1" for loopback only.
  void DefinirAdresseEcoute(std::string aAdresse) { FAdresseEcoute = std::move(aAdresse); }
  const std::string& RacineServeur() const { return FRacineServeur; }
  TAiguilleurHttp* Aiguilleur() const { return FAiguilleur.get(); }
  TListeJournauxHttp* ListeJournaux() const { return FListeJournaux.get(); }
  TGestionnaireJournauxHttp* GestionnaireJournaux() const { return FGestionnaireJournaux.get(); }
  TDeclarationFichiersHttp* DeclarationFichiers() const { return FDeclarationFichiers.get(); }
  TGestionnaireTraductionHttp* GestionnaireTraductions() const { return FGestionnaireTraductions.get(); }
  TJournalHttpEvenementsStats* JournalEvenements() const { return FJournalHttpEvenements.get(); }
  TAuthentificationConsole& Authentification() const { return *FAuthentification; }
  // The handler behind the session guard.
  std::unique_ptr<TTraitementRequeteHttp> Proteger(std::unique_ptr<TTraitementRequeteHttp> aTraitement);
  // The SOAP ports (registered by EnregistrerServicesSoap at each start) and their dispatcher.
  TRegistreSoap& RegistreSoap() const { return *FRegistreSoap; }
  TInvocateurSoap& InvocateurSoap() const { return *FInvocateurSoap; }
  // The SOAP endpoint's check: a session and its token in the X-Jeton-Csrf header (401 without a session, 403
  // otherwise); a listed address 403.
  bool ControlerAppelSoap(IConnexionHttp* aConnexion);

 protected:
  virtual void CreerJournaux();
  virtual void CreerTraitements();
  virtual void CreerCompresseurs();
  virtual void EnregistrerServicesSoap(uint16_t aOptions) = 0;

 private:
  void SurArretServeur(const std::string& aMessage);
  TMethode<void(const std::string&)> EcouteurArret();

  bool FDemarrer = false;
  std::string FRacineServeur;
  std::string FAdresseEcoute = "+";
  std::string FPrefixeUrl;
  std::unique_ptr<TAiguilleurHttp> FAiguilleur;
  std::unique_ptr<TGestionnaireJournauxHttp> FGestionnaireJournaux;
  std::unique_ptr<TGestionnaireCompresseursHttp> FGestionnaireCompresseurs;
  TRef<TJournalHttpEvenementsStats> FJournalHttpEvenements;
  TRef<TTraceHttpCommun> FTracer;
  TRef<TTraceHttpICS> FTracerLogICS;
  TRef<TZCompresseurHttp> FZCompresseur;
  std::unique_ptr<TDeclarationFichiersHttp> FDeclarationFichiers;
  std::unique_ptr<TGestionnaireTraductionHttp> FGestionnaireTraductions;
  TRef<IListeFournisseurLogStatistiques> FListeFournisseursLog;
  std::unique_ptr<TListeJournauxHttp> FListeJournaux;
  std::unique_ptr<TRegistreSoap> FRegistreSoap;
  std::unique_ptr<TInvocateurSoap> FInvocateurSoap;
  std::unique_ptr<TTraitementRequeteSoapAdmin> FTraitementRequeteSoap;
  TTraitementRequeteWsdl* FTraitementWsdl = nullptr;  // owned by the router
  std::string FNomRessourceWsdl;
  std::string FNomWsdl;
  std::string FCheminLogConsoleEvenements, FCheminLogConsoleTraces, FCheminLogConsoleTracesICS;
  std::shared_ptr<TContexteTls> FContexteTls;
  std::unique_ptr<TAuthentificationConsole> FAuthentification;
  TProprio<TServeurConnexionHttp> FServeur;
};

}  // namespace korvo
