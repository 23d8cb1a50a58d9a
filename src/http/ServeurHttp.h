// TServeurHttp: the program's HTTPS server. Its listener thread (TThreadEcouteServeurHttp) does all the network
// work on an Asio context of its own and hands every request to the main thread, where the idle pump runs the
// headers phase and the compose phase (virtual, given meaning by the connection server) and hands the reply back.
// The server is an application service of the idle kind; activating it starts the thread. Before listening the
// thread obeys the machine's URL reservations and certificate bindings (Http/ConfigurationHttpMachine.h): a prefix
// reserved for other accounts fails as access refused, a bound port serves the bound certificate.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "Librairies/LibrairiesKorvo/ServiceKorvo.h"
#include "Librairies/LibrairiesKorvo/ServicesApplication.h"
#include "http/EchangeServeurHttp.h"
#include "http/ParametresServeurHttp.h"

namespace korvo {

class TCustomTraceur;
class TContexteTls;

KORVO_RS(ServeurHttp, ArretServeur, "Arrêt du serveur HTTP (0x%0:.8x) : %1:s.");
KORVO_RS(ServeurHttp, RaisonsPossibles,
         "Les raisons possibles sont :\r\n- Le préfixe d'URL %s n'est pas réservé ou vous n'avez pas les droits "
         "nécessaires\r\n- Une autre application écoute actuellement sur la même adresse");
KORVO_RS(ServeurHttp, PrefixeInvalide, "Le préfixe d'URL \"%s\" n'est pas valide");
KORVO_RS(ServeurHttp, ContexteTlsAbsent, "Le serveur HTTP n'a pas de certificat TLS");
KORVO_RS(ServeurHttp, CertificatLiaisonIntrouvable,
         "Certificat %0:s introuvable dans le magasin de certificats %1:s de l'ordinateur local");

// A failure that stops the listener; the code is the system's error number.
class EExceptionServeurHttp : public Exception {
  KORVO_CLASSE(EExceptionServeurHttp, Exception)
 public:
  EExceptionServeurHttp(uint32_t ACode, const std::string& AMessageComplementaire = {});
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode = 0;
};

using TypeProcSurExceptionServeurHttp = void(const std::string& message);
using TypeProcSurActivationServeurHttp = void();

class IFabriqueEchangesServeurHttp : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueEchangesServeurHttp, "{3DD3444B-0E4C-4F8F-A1E0-D97DCC28E159}")
 public:
  // Main thread: the exchange of a request that has just arrived, and its end once answered or dropped.
  virtual TEchangeServeurHttp* CreerEchange() = 0;
  virtual void LibererEchange(TEchangeServeurHttp* aEchange) = 0;

 protected:
  ~IFabriqueEchangesServeurHttp() = default;
};

enum class TypeGenreAppelThreadPrincServeurHttp : uint8_t {
  atpVerifierEntetes,
  atpTraiterRequete,
  // The reply went out (or the request was dropped): the exchange can be freed.
  atpLiberer,
};

// One request travelling between the threads (defined with the network types, in SessionConnexionHttp.h).
struct TypeParamAppelThreadPrincServeurHttp;
using TypePtrParamAppelThreadPrincServeurHttp = std::shared_ptr<TypeParamAppelThreadPrincServeurHttp>;

// The listener thread. It never touches a main-thread object: it reads requests into call records, queues them
// under its lock and wakes the main loop; the main thread gives each record back with SignalerAppelThreadPrincTermine.
class TThreadEcouteServeurHttp {
 public:
  // Starts at once. aPrefixeUrl: "http://+:port/root/" ("+" or "*": every address; the scheme does not matter,
  // the server speaks TLS only).
  TThreadEcouteServeurHttp(const std::string& aPrefixeUrl, bool aTracer, std::shared_ptr<TContexteTls> aContexteTls,
                           const TParametresServeurHttp& aParametres);
  // Stops and waits for the thread when it still runs.
  ~TThreadEcouteServeurHttp();
  TThreadEcouteServeurHttp(const TThreadEcouteServeurHttp&) = delete;
  TThreadEcouteServeurHttp& operator=(const TThreadEcouteServeurHttp&) = delete;

  // ---- Main thread ----
  std::vector<std::string> RecupererTracesEnAttente();
  std::vector<TypePtrParamAppelThreadPrincServeurHttp> RecupererAppelsThreadPrincEnAttente();
  // Gives the request back to the thread (posted to its context).
  void SignalerAppelThreadPrincTermine(const TypePtrParamAppelThreadPrincServeurHttp& aAppel);
  // Gives several back at once: one hand-off, one wake-up of the thread.
  void SignalerAppelsThreadPrincTermines(const std::vector<TypePtrParamAppelThreadPrincServeurHttp>& aAppels);
  // False when the thread has already ended.
  bool DemanderArret();
  void AttendreFin();
  // The failure that ended the thread (nullptr while none); valid until the thread object goes.
  const Exception* ExceptionARedeclencher() const;
  bool NotifierEcoute() const;
  void SetNotifierEcoute(bool aValeur);
  // The port listened on, once listening has started (the prefix may name port 0).
  uint16_t PortEcoute() const;
  // Bytes read from the network since the start (TLS records included).
  uint64_t OctetsRecus() const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

class TServeurHttp : public TObjetInterfacable,
                     public virtual IFabriqueEchangesServeurHttp,
                     public virtual IServiceKorvo {
  KORVO_CLASSE(TServeurHttp, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueEchangesServeurHttp, IServiceKorvo)
 public:
  // The name is the application's name and version; the tracer is kept only when the listener's traces are on.
  TServeurHttp(const std::string& APrefixeUrl, std::shared_ptr<TContexteTls> AContexteTls, TCustomTraceur* ATraceur,
               bool AActiverService);
  TServeurHttp(const std::string& APrefixeUrl, const std::string& ANomServeur,
               TServicesApplication::TypeGenreService AGenreService, TServicesApplication::TypePriorite APriorite,
               bool AActiverService, TCustomTraceur* ATraceur, std::shared_ptr<TContexteTls> AContexteTls);
  ~TServeurHttp() override;

  // IFabriqueEchangesServeurHttp
  TEchangeServeurHttp* CreerEchange() override;
  void LibererEchange(TEchangeServeurHttp* aEchange) override;

  // IServiceKorvo
  std::string GetNom() override { return std::string(NomClasse()); }
  bool GetServiceActif() override { return FThread != nullptr; }
  void SetServiceActif(bool Value) override;
  bool GetInvoquerUneSeuleFois() override { return false; }
  void SetInvoquerUneSeuleFois(bool) override {}
  bool Invoquer() override { return TraiterAppelsEnAttente(); }

  // The idle pump: failure of the thread, activation notice, traces, then the queued and deferred calls.
  bool TraiterAppelsEnAttente();

  const TRef<IInvocateurMultiple<TypeProcSurExceptionServeurHttp>>& SurException() const { return FSurException; }
  const TRef<IInvocateurMultiple<TypeProcSurActivationServeurHttp>>& SurActivation() const { return FSurActivation; }
  const std::string& NomServeur() const { return FNomServeur; }
  const std::string& PrefixeUrl() const { return FPrefixeUrl; }
  // Taken when the thread starts.
  const TParametresServeurHttp& Parametres() const { return FParametres; }
  void SetParametres(const TParametresServeurHttp& AParametres) { FParametres = AParametres; }
  // 0 while stopped.
  uint16_t PortEcoute() const;
  uint64_t OctetsRecus() const;
  size_t NombreEchanges() const { return FAppelsVivants.size(); }

 protected:
  // Phase 1, headers received (the status it sets is sent without reading the body). Nothing here.
  virtual void VerifierEntetes(TEchangeServeurHttp* aEchange);
  // Phase 2, request complete: compose the reply.
  virtual void TraiterRequete(TEchangeServeurHttp* aEchange) = 0;
  // What to do with the failure that stopped the thread: raise it again here.
  virtual void SurExceptionThread(const Exception& aException);
  virtual void SurEcouteActivee() {}

  // During a phase: the addresses of the request's connection, and the body limit of the request (phase 1).
  void AdressesAppelCourant(const sockaddr*& ALocale, socklen_t& ALongueurLocale, const sockaddr*& ADistante,
                            socklen_t& ALongueurDistante) const;
  void LimiterCorpsAppelCourant(uint64_t ATailleMax);

 private:
  class TServiceEnregistre;

  void Demarrer();
  void Arreter();
  void PasserTraces();
  void TraiterAppel(const TypePtrParamAppelThreadPrincServeurHttp& AAppel);
  // Runs the call's phase; a failure becomes the 500 page.
  void ExecuterPhase(const TypePtrParamAppelThreadPrincServeurHttp& AAppel);
  // Done with on this side: kept for the hand-back at the end of the pump.
  void TerminerAppel(const TypePtrParamAppelThreadPrincServeurHttp& AAppel);
  // Hands every call the pump finished back to the listener at once.
  void RendreAppels();
  void LibererEchangeAppel(const TypePtrParamAppelThreadPrincServeurHttp& AAppel);
  void ProgrammerReessai();
  void AnnulerReessai();

  std::unique_ptr<TThreadEcouteServeurHttp> FThread;
  TCustomTraceur* FTraceur;
  std::vector<TypePtrParamAppelThreadPrincServeurHttp> FAppelsDifferes;
  // Finished during the current pump, handed back at its end.
  std::vector<TypePtrParamAppelThreadPrincServeurHttp> FAppelsRendus;
  // Every call whose exchange exists (created in phase 1, freed after the reply).
  std::vector<TypePtrParamAppelThreadPrincServeurHttp> FAppelsVivants;
  TRef<IInvocateurMultiple<TypeProcSurExceptionServeurHttp>> FSurException;
  TRef<IInvocateurMultiple<TypeProcSurActivationServeurHttp>> FSurActivation;
  bool FOccupe = false;
  std::string FNomServeur;
  std::string FPrefixeUrl;
  std::shared_ptr<TContexteTls> FContexteTls;
  TParametresServeurHttp FParametres;
  TRef<IServiceKorvo> FService;
  TypeParamAppelThreadPrincServeurHttp* FAppelCourant = nullptr;
  uint64_t FMinuterieReessai = 0;
};

// The parts of an URL prefix: the address to listen on (empty: every one), the port and the root path (starting
// and ending with "/"). Raises EExceptionServeurHttp when the text is not a prefix.
struct TypePrefixeUrlServeurHttp {
  std::string Adresse;
  uint16_t Port = 0;
  std::string Racine;
  static TypePrefixeUrlServeurHttp Lire(std::string_view APrefixe);
  // True when the request target's path is under the root, the root itself without its last "/" included (case
  // ignored, as the prefixes are matched).
  bool Contient(std::string_view ACible) const;
};

}  // namespace korvo
