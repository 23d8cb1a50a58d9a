// The interlocutors of the protocol: ICommuniquantReseau (a server or a client, with its order channel),
// TInterlocuteurServeur (one connection of a communicating object: kind 8, and kind 4 for the answer to a received
// order; on a client, its link to the server), TInterlocuteurClient (clients of a server chosen by TypeInfosEchange
// from the send options), TInterlocuteurDiffusion (kind 1: every TCP client, where a published base registers its
// services), TGestionnaireInterlocuteurs (interlocutors by kind) and ListeProxiesDeLInterlocuteur. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "bases/InstanciateurBase.h"
#include "bases/OrdreReseau.h"
#include "bases/TypesServeur.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

// A side of the protocol that carries orders.
class ICommuniquantReseau : public virtual IInterface {
  KORVO_INTERFACE(ICommuniquantReseau, "{6B0E4F27-93A1-4C5D-8E62-1F7A3D9B5C08}")
 public:
  virtual TCanalOrdres& GetCanalOrdres() = 0;
  // The connections of a server (none on a client).
  virtual std::vector<TypeClientIP> ConnexionsClientes() = 0;
  // Whether a connection is logged in.
  virtual bool ConnexionLoguee(uint32_t identConnexion) = 0;

 protected:
  ~ICommuniquantReseau() = default;
};

// The addressees of a send to clients.
enum TypeGenreEchange : uint8_t {
  GE_Unique,                            // the connection IdentConnexion
  GE_TousConnectes,                     // every connection
  GE_TousLogues,                        // every logged connection
  GE_TousConnectesSauf,                 // every connection but IdentConnexion
  GE_TousLoguesSauf,                    // every logged connection but IdentConnexion
  GE_Diffusion,                         // every logged connection (a broadcast)
  GE_TousLoguesAvecBasePublieeDemandee  // every logged connection that asked for the published base
};

struct TypeInfosEchange {
  uint32_t IdentConnexion = 0;
  TypeGenreEchange Genre = GE_Unique;
};

// The addressees an interlocutor of clients gives to the addressing bits of the options (0x80 before 0x40 before
// 0x20); none of them: `parDefaut`.
TypeInfosEchange InfosEchangeDesOptions(int32_t options, TypeInfosEchange parDefaut);

// An interlocutor through which service proxies are reached.
class IAvecListeProxies : public virtual IInterface {
  KORVO_INTERFACE(IAvecListeProxies, "{A4C17E90-5D2B-4F83-B6E1-07F9C3D28A56}")
 public:
  virtual TListeProxiesServicesInvocables* GetListeProxies() = 0;

 protected:
  ~IAvecListeProxies() = default;
};

class IInterlocuteurServeur : public virtual IInterface {
  KORVO_INTERFACE(IInterlocuteurServeur, "{3D8A61C4-0B7E-4F25-9A13-E6C52F08B7D9}")
 public:
  virtual uint32_t GetIdentConnexion() = 0;
  // The behaviour of the orders sent without one (nil: synchronous for a request, asynchronous for a command).
  virtual void SetComportement(TClasseComportement comportement) = 0;
  virtual TClasseComportement GetComportement() = 0;

 protected:
  ~IInterlocuteurServeur() = default;
};

class TListeProxiesAmorce;

// One connection of a communicating object (on a client: its link, connection 0). Its own proxy list is, unless
// one is set, the bootstrap list toward the other side (made at its first use).
class TInterlocuteurServeur : public TObjetInterfacable,
                              public virtual IInterlocuteur,
                              public virtual IInterlocuteurServeur,
                              public virtual IAvecListeProxies {
  KORVO_CLASSE(TInterlocuteurServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInterlocuteur, IInterlocuteurServeur, IAvecListeProxies)
 public:
  TInterlocuteurServeur(int32_t genre, ICommuniquantReseau* communiquant, uint32_t identConnexion);
  ~TInterlocuteurServeur() override;

  int32_t GetGenre() const { return FGenre; }
  void Envoyer(TOrdreReseau* ordre, bool asynchrone, int32_t options) override;
  uint32_t GetIdentConnexion() override { return FIdentConnexion; }
  void SetComportement(TClasseComportement comportement) override { FComportement = comportement; }
  TClasseComportement GetComportement() override { return FComportement; }
  // The remote proxies reached through this connection (not owned; nil: the bootstrap list).
  void SetListeProxies(TListeProxiesServicesInvocables* liste) { FListe = liste; }
  TListeProxiesServicesInvocables* GetListeProxies() override;
  // The server or client this connection belongs to.
  ICommuniquantReseau* GetCommuniquant() const { return FCommuniquant.get(); }

 private:
  TListeProxiesServicesInvocables* FListe = nullptr;
  std::unique_ptr<TListeProxiesAmorce> FAmorce;
  int32_t FGenre;
  TRef<ICommuniquantReseau> FCommuniquant;
  uint32_t FIdentConnexion;
  TClasseComportement FComportement = nullptr;
};

// Clients of a server, chosen per send; always asynchronous (a command to many waits for nobody).
class TInterlocuteurClient : public TObjetInterfacable, public virtual IInterlocuteur {
  KORVO_CLASSE(TInterlocuteurClient, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInterlocuteur)
 public:
  TInterlocuteurClient(int32_t genre, ICommuniquantReseau* serveur);

  int32_t GetGenre() const { return FGenre; }
  // Sends the order as a command to the addressees of the options; a request is refused (EExceptionReseau).
  void Envoyer(TOrdreReseau* ordre, bool asynchrone, int32_t options) override;
  // The connections of the addressees, in connection order.
  std::vector<uint32_t> Destinataires(const TypeInfosEchange& infos);
  // The number of connections the last send was written to.
  size_t DerniersDestinataires() const { return FDerniers; }

 protected:
  virtual TypeInfosEchange InfosEchange(int32_t options) = 0;
  ICommuniquantReseau* Serveur() const { return FServeur.get(); }

 private:
  int32_t FGenre;
  TRef<ICommuniquantReseau> FServeur;
  size_t FDerniers = 0;
};

// Kind 1: every TCP client of the data server (by default the logged ones), where the published base registers
// its service proxies and its reading context.
class TInterlocuteurDiffusion : public TInterlocuteurClient,
                                public virtual IInterlocuteurPublication,
                                public virtual IAvecListeProxies {
  KORVO_CLASSE(TInterlocuteurDiffusion, TInterlocuteurClient)
  KORVO_INTERFACES(TInterlocuteurClient, IInterlocuteurPublication, IAvecListeProxies)
 public:
  explicit TInterlocuteurDiffusion(ICommuniquantReseau* serveur)
      : TInterlocuteurClient(kInterlocuteurDiffusionTCP, serveur) {}

  // The list is served to the network (TTableListesProxies) until another replaces it.
  void InscrireListeProxies(TListeProxiesServicesInvocables* liste) override;
  ~TInterlocuteurDiffusion() override;
  // Also the context the server reads its received orders in.
  void SetContexteSerialisation(IContexteSerialisation* contexte) override;
  TListeProxiesServicesInvocables* GetListeProxies() override { return FListe; }

 protected:
  TypeInfosEchange InfosEchange(int32_t options) override {
    return InfosEchangeDesOptions(options, {0, GE_TousLogues});
  }

 private:
  TListeProxiesServicesInvocables* FListe = nullptr;
};

// The interlocutors by kind; registered in the extension registry by the composition root.
class TGestionnaireInterlocuteurs : public TObjetInterfacable, public virtual IGestionnaireInterlocuteurs {
  KORVO_CLASSE(TGestionnaireInterlocuteurs, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionnaireInterlocuteurs)
 public:
  using TObjetInterfacable::TObjetInterfacable;

  TRef<IInterlocuteur> GetInterlocuteur(int32_t genre) override;
  // Registers the interlocutor of a kind (nil removes it).
  void Inscrire(int32_t genre, IInterlocuteur* interlocuteur);
  // Releases every interlocutor.
  void Liberer() { FInterlocuteurs.clear(); }
  // An interlocutor bound to one connection of a communicating object (kind 4 or 8); false without an object.
  static bool ObtenirInterlocuteur(int32_t genre, ICommuniquantReseau* communiquant, bool asynchrone,
                                   TRef<IInterlocuteur>& interlocuteur, uint32_t identConnexion);

 private:
  std::map<int32_t, TRef<IInterlocuteur>> FInterlocuteurs;
};

// The service proxies reachable through the interlocutor of a kind (the proxies registered with it); nil when
// there are none.
TListeProxiesServicesInvocables* ListeProxiesDeLInterlocuteur(int32_t genre);

}  // namespace korvo
