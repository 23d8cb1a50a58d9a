// Filling a proxy list from the other side of a link. Both sides know the network identifier of the bootstrap list
// (kIdentifiantListeAmorce): the serving side registers there its published-base service (IServiceBasePubliee) and
// a proxy-management service (IServiceGestionProxies); the calling side's interlocutor holds the matching local
// proxies (client kind bit 31 alone) bound to an invoker toward that list (TListeProxiesAmorce).
// TFabriqueProxiesDistants (IFabriqueProxiesDistants) asks IdentifiantReseauBasePubliee, then RecupererProxies of
// that base's list for a client kind, and binds the proxies it receives to a TNetInvocateurService of that kind.
// Proxies cross as (service GUID, asynchronous flag, client mask) and are made again as the generic proxy of their
// interface (DeclarerProxyGenerique<I>); one whose interface this program does not know is left out (it could not
// be called). The annex-data manager crosses as its object when its class is serialisable, else as nil.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "Librairies/ReseauKorvo/InvocationService.h"
#include "bases/Utilisateurs/ProxiesBaseCliente.h"
#include "serialisation/SerialisateursParametres.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {

KORVO_RS(ProxiesDistants, SansBasePubliee, "L'interlocuteur ne publie aucune base");

// The bootstrap list of every side.
inline constexpr TGUID kIdentifiantListeAmorce = Guid("{E3B5C2A8-47D1-4F6E-9C08-5A1D7B34E9F2}");

// The proxy-management service of a proxy list (its proxy answers client kind bit 31 only).
class IServiceGestionProxies : public virtual IInterface {
  KORVO_INTERFACE(IServiceGestionProxies, "{7C2E94B1-3A58-4D0F-B6E7-18F4A9C05D23}")
 public:
  // The proxies of the list whose client mask shares a bit with the kind, the list's annex-data manager (nil: none)
  // and the notification proxies of the list's multicast for the same kinds (empty without one).
  virtual void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                                TRef<IGestionDonneesAnnexes>& AGestion, TypeTableauProxies& ATableauProxiesNotif) = 0;

 protected:
  ~IServiceGestionProxies() = default;
};
KORVO_INVOCABLE(IServiceGestionProxies,
                (RecupererProxies, ATypeDeClient, out ATableauProxies, out AGestion, out ATableauProxiesNotif));

class IServiceBasePubliee : public virtual IInterface {
  KORVO_INTERFACE(IServiceBasePubliee, "{2F6A1D93-B8C4-4E57-A013-C9E2754B8D6A}")
 public:
  // The network identifier of the base this side publishes.
  virtual TGUID IdentifiantReseauBasePubliee() = 0;

 protected:
  ~IServiceBasePubliee() = default;
};
KORVO_INVOCABLE(IServiceBasePubliee, (IdentifiantReseauBasePubliee));

// A proxy array: the count, then per proxy its service GUID, asynchronous flag and client mask. Read back, each
// becomes the generic proxy of its interface; unknown interfaces are left out, a count the bytes cannot hold refused.
class TSerialisateurParametreTableauProxies : public TSerialisateurParametre {
  KORVO_SERIALISABLE(TSerialisateurParametreTableauProxies, TSerialisateurParametre)
 public:
  void CopierMemoire(const void* source, void* destination, bool libererDestination) override;
  void ReinitialiserMemoire(void* valeur, bool libererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  void FormateurVersConteneur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
  int32_t TailleMemoire() override { return static_cast<int32_t>(sizeof(TypeTableauProxies)); }
  void InitialiserMemoire(void* valeur) override;
  void FinaliserMemoire(void* valeur) override;
  int64_t TailleMinimaleFlux() override { return 4; }
};

// An annex-data manager: its object when its class is serialisable, nil otherwise (a manager that only lives on
// its side stays there).
class TSerialisateurParametreGestionDonneesAnnexes : public TSerialisateurParametreInterface {
  KORVO_SERIALISABLE(TSerialisateurParametreGestionDonneesAnnexes, TSerialisateurParametreInterface)
 public:
  TSerialisateurParametreGestionDonneesAnnexes();
  void ConteneurVersFormateur(TConteneurParametre* conteneur, IFormatter* formateur, bool surPlace) override;
};

// The local proxies of the bootstrap services, bound to an invoker (client kind bit 31 alone) toward the other
// side's bootstrap list through the interlocutor. `compterInterlocuteur` false when the interlocutor holds the list.
class TListeProxiesAmorce : public TListeProxiesServicesInvocables {
  KORVO_CLASSE(TListeProxiesAmorce, TListeProxiesServicesInvocables)
 public:
  explicit TListeProxiesAmorce(IInterlocuteur* interlocuteur, bool compterInterlocuteur = true);
};

// The proxies of the list `identifiantBase` of the interlocutor's side for the client kind, added to `liste`
// bound to `invocateur`; the notification proxies registered with `gestionnaire` when one is given (listening to
// its multicast, each call then carried to the other side).
void RemplirListeDepuisInvocateur(TListeProxiesServicesInvocables* liste, TNetInvocateurService* invocateur,
                                  TGestionnaireInvocateursMultiplesCS* gestionnaire);

// The network layer's IFabriqueProxiesDistants; the composition root registers it in the extension registry.
class TFabriqueProxiesDistants : public TObjetInterfacable, public virtual IFabriqueProxiesDistants {
  KORVO_CLASSE(TFabriqueProxiesDistants, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueProxiesDistants)
 public:
  TFabriqueProxiesDistants();
  // The published base's identifier comes from the interlocutor's own list when it holds IServiceBasePubliee,
  // else from a bootstrap list made for the call.
  void RemplirProxiesDistants(TListeProxiesServicesInvocables* liste, IInterlocuteur* interlocuteur, int32_t typeDeBase,
                              int32_t typeDeClient, TGestionnaireInvocateursMultiplesCS* gestionnaire) override;
};

// The proxy-management service of a list: the proxies of `liste` (not owned) and of a multicast manager's list
// (`notifications`, not owned; nil: none) whose client mask shares a bit with the kind asked.
class TServiceGestionProxies : public TObjetInterfacable, public virtual IServiceGestionProxies {
  KORVO_CLASSE(TServiceGestionProxies, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceGestionProxies)
 public:
  TServiceGestionProxies(TListeProxiesServicesInvocables* liste, TListeProxiesServicesInvocables* notifications)
      : TObjetInterfacable(true), FListe(liste), FNotifications(notifications) {}
  void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                        TRef<IGestionDonneesAnnexes>& AGestion, TypeTableauProxies& ATableauProxiesNotif) override;

 private:
  TListeProxiesServicesInvocables* FListe;
  TListeProxiesServicesInvocables* FNotifications;
};

// The published-base service: the network identifier of the list this side publishes.
class TServiceBasePubliee : public TObjetInterfacable, public virtual IServiceBasePubliee {
  KORVO_CLASSE(TServiceBasePubliee, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceBasePubliee)
 public:
  explicit TServiceBasePubliee(const TGUID& identifiant) : TObjetInterfacable(true), FIdentifiant(identifiant) {}
  TGUID IdentifiantReseauBasePubliee() override { return FIdentifiant; }

 private:
  TGUID FIdentifiant;
};

// The serving side's bootstrap services: their proxies (client kind bit 31 alone) in `liste`.
void AjouterServicesAmorce(TListeProxiesServicesInvocables& liste, IServiceBasePubliee* basePubliee,
                           IServiceGestionProxies* gestionProxies);
// The proxy of a list's proxy-management service (client kind bit 31 alone).
void AjouterProxyGestionProxies(TListeProxiesServicesInvocables& liste, IServiceGestionProxies* service);

// The two contracts' serialisers and generic proxies; both sides call it before the first exchange.
void InitialiserProxiesDistants();

}  // namespace korvo
