// Remote service invocation. TOrdreInvocationService carries one call: the network identifier of a proxy list,
// the service GUID, the method number, the caller's client kind, the annex data and the argument bytes; its answer is
// the result bytes. The receiving side finds the list in its table (TTableListesProxies: the published base's
// list, the application services' list), checks the proxy's client mask before any argument is decoded, and runs
// the call through TListeProxiesServicesInvocables::InvoquerViaProxy. TNetInvocateurService is the calling side:
// the invoker of the proxies bound to it. Main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "bases/OrdreReseau.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/DeclarationInvocable.h"
#include "tables/I_ProxyServiceInvocable.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

KORVO_RS(InvocationService, ClientNonAutorise, "Le service %s n'est pas accessible à ce genre de client (%d)");
KORVO_RS(InvocationService, ServiceInconnu, "Service %s inconnu de l'invocateur");
KORVO_RS(InvocationService, TailleInvalide, "Invocation : taille de données invalide");

// Client kinds of the proxies' masks.
inline constexpr int32_t kClientPlanning = 4;
inline constexpr int32_t kClientCopieBaseUtilisateurs = 16;
inline constexpr int32_t kClientLocal = static_cast<int32_t>(0x80000000u);

class TOrdreInvocationService : public TRequeteReseau {
  KORVO_SERIALISABLE(TOrdreInvocationService, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  // Large argument and result bytes are kept for the next calls (OctetsRecycles).
  ~TOrdreInvocationService() override;

  TGUID IdentifiantListe;
  TGUID Service;
  int32_t Methode = 0;
  int32_t TypeClient = 0;
  TypeOctets Annexes;
  TypeOctets Arguments;
  // Answer.
  TypeOctets Resultat;
  // Set before sending: takes the result's bytes where the answer is read from, in place, instead of their copy into
  // Resultat (which then stays empty). Answered once it ran (ResultatLu), with the failure it raised, if any, kept for
  // the caller to raise (ErreurResultat).
  std::function<void(std::span<const uint8_t>)> LecteurResultat;
  bool ResultatLu = false;
  std::exception_ptr ErreurResultat;

  // "Service non recensé" for an unknown list or service; the client mask is checked before the arguments are read.
  void Executer() override;
  void SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 private:
  TRef<IContexteSerialisation> FContexte;
};

// The proxy lists a side serves, by network identifier (not owned: a list is removed before it goes).
class TTableListesProxies {
 public:
  static void Inscrire(TListeProxiesServicesInvocables* liste);
  static void Retirer(TListeProxiesServicesInvocables* liste);
  static TListeProxiesServicesInvocables* Trouver(const TGUID& identifiant);
};

class TNetInvocateurService : public TObjetInterfacable, public virtual IInvocateurService {
  KORVO_CLASSE(TNetInvocateurService, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInvocateurService)
 public:
  // The calls go through the interlocutor to the list `identifiantBase` of the other side, as `typeClient`.
  // `compterInterlocuteur` false: the interlocutor is not held (it holds the invoker's proxies itself).
  TNetInvocateurService(IInterlocuteur* interlocuteur, int32_t typeClient, const TGUID& identifiantBase,
                        bool compterInterlocuteur = true);

  // 0 a planning base, 1 and 2 the other kinds of base copy; kept for the caller.
  void SetTypeDeBase(int32_t type) { FTypeDeBase = type; }
  int32_t GetTypeDeBase() const { return FTypeDeBase; }
  int32_t GetTypeClient() const { return FTypeClient; }
  const TGUID& GetIdentifiantBase() const { return FIdentifiantBase; }
  // The annex data sent with each call (none: empty).
  void SetFournisseurAnnexes(std::function<TypeOctets()> fournisseur) { FAnnexes = std::move(fournisseur); }
  // The context the arguments and results are written and read in (nil: none). `compter` false: the context is not
  // held, because it owns the proxies bound to this invoker (a base and its remote list: holding it would keep both
  // alive for ever); it then outlives their calls.
  void SetContexteSerialisation(IContexteSerialisation* contexte, bool compter = true) {
    FContexteCompte = compter ? TRef<IContexteSerialisation>(contexte) : nullptr;
    FContexte = contexte;
  }
  IContexteSerialisation* GetContexteSerialisation() const { return FContexte; }
  IInterlocuteur* GetInterlocuteur() const { return FInterlocuteurNonCompte; }

  // The proxy's calls go through this invoker from now on.
  void Lier(IProxyServiceInvocable* proxy);
  // A call without output that the proxy allows asynchronous does not wait; any other waits for its answer.
  void InvoquerService(const TGUID& service, int32_t indice, TypeCadreAppel valeurs, bool asynchrone) override;
  // The end of a call sent without waiting: the call with its outputs read (nil on failure), else the failure's text.
  using TFinAppel = std::function<void(TAppelServiceInvocable* appel, const std::string& erreur)>;
  // Sends the call on the connection `ident` of `canal` (the inputs of `valeurs` taken now) without waiting; `fin`
  // runs on the loop once (see TCanalOrdres::EnvoyerAvecRappel). For load tools: many calls in flight on one loop.
  void InvoquerSansAttendre(TCanalOrdres& canal, uint32_t ident, const TGUID& service, int32_t indice,
                            TypeCadreAppel valeurs, TFinAppel fin);

 private:
  // The call's order: the method's description, its inputs written.
  TProprio<TOrdreInvocationService> PreparerOrdre(const TGUID& service, int32_t indice, TAppelServiceInvocable& appel);
  // The outputs of the answer's result bytes into the call's containers.
  void LireResultat(std::span<const uint8_t> resultat, TAppelServiceInvocable& appel);
  TInfoMethodeServiceInvocable& Methode(const TGUID& service, int32_t indice);
  TRef<IInterlocuteur> FInterlocuteur;
  IInterlocuteur* FInterlocuteurNonCompte;
  int32_t FTypeClient;
  TGUID FIdentifiantBase;
  int32_t FTypeDeBase = 0;
  std::function<TypeOctets()> FAnnexes;
  TRef<IContexteSerialisation> FContexteCompte;
  IContexteSerialisation* FContexte = nullptr;
  std::unordered_map<TGUID, TRef<IInfoServiceInvocable>> FDescriptions;
};

void InitialiserInvocationService();

}  // namespace korvo
