// The generic proxy of an invocable interface I declared with KORVO_INVOCABLE: runs a method of its service from
// argument bytes with the interface's description, joins the multicast of I, and implements I itself by sending
// each call to its invoker (or, without one, straight to its service). A proxy received from another side is made
// again as the generic proxy of its interface (CreerProxyGenerique), for every interface declared in this program.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/FluxOctets.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo {

// The generic proxies this program can make by service GUID. Safe from any thread.
using TFabriqueProxyGenerique = TRef<IProxyServiceInvocable> (*)(bool asynchronePossible, int32_t typesClients);
void RecenserProxyGenerique(const TGUID& service, TFabriqueProxyGenerique fabrique);
// Nil when no generic proxy of that service was declared (DeclarerProxyGenerique, or one built).
TRef<IProxyServiceInvocable> CreerProxyGenerique(const TGUID& service, bool asynchronePossible, int32_t typesClients);

template <class I>
class TProxyServiceInvocableGenerique;

// Declares I's generic proxy (done by the first one built; a side that only receives proxies of I declares it).
template <class I>
void DeclarerProxyGenerique() {
  static const bool declare = [] {
    RecenserProxyGenerique(I::IID, [](bool asynchronePossible, int32_t typesClients) {
      return TRef<IProxyServiceInvocable>(
          CreerRef<TProxyServiceInvocableGenerique<I>>(nullptr, asynchronePossible, typesClients));
    });
    return true;
  }();
  (void)declare;
}

template <class I>
class TProxyServiceInvocableGenerique : public TProxyServiceInvocable, public virtual IAssociationMulticast {
  KORVO_CLASSE(TProxyServiceInvocableGenerique, TProxyServiceInvocable)
 public:
  explicit TProxyServiceInvocableGenerique(IInterface* service = nullptr, bool asynchronePossible = false,
                                           int32_t typesClients = -1)
      : TProxyServiceInvocable(I::IID, asynchronePossible, typesClients) {
    DeclarerProxyGenerique<I>();
    SetService(service);
  }
  ~TProxyServiceInvocableGenerique() override {
    if (FObjetPropre) FObjetPropre->FProxy = nullptr;
  }

  TRef<IInfoServiceInvocable> GetInfoServiceInvocable() override { return InfoServiceInvocable<I>(); }

  void Invoquer(int32_t methode, IInterface* contexte, TypeOctets& resultat, const TypeOctets& arguments) override {
    TRef<IInfoServiceInvocable> info = InfoServiceInvocable<I>();
    if (methode < 3 || methode >= info->GetNombreMethodes())
      throw Exception(Format(ProxyServiceInvocable_RS_MethodeInconnue, {methode, info->GetNom()}));
    TRef<I> service = Supports<I>(FService);
    if (!service) throw Exception(Format(ProxyServiceInvocable_RS_ServiceAbsent, {info->GetNom()}));
    TRef<IContexteSerialisation> ctx = Supports<IContexteSerialisation>(contexte);
    TAppelServiceInvocable appel(*info->GetInfoMethodeDIndice(methode));
    {
      // The arguments are read in place.
      TMemoryStream entree(arguments.data(), static_cast<int64_t>(arguments.size()));
      auto formateur = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &entree);
      formateur->SetContexteSerialisation(ctx.get());
      appel.LireEntrees(formateur.get());
    }
    AvantAppelDistant(methode, appel.Pile());
    InvoquerMethode<I>(service.get(), methode, appel.Pile());
    // The outputs are written straight into bytes that then become the result (unchanged on a failure).
    TypeOctets sortie;
    {
      TFluxOctets flux(sortie);
      auto formateur = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
      formateur->SetContexteSerialisation(ctx.get());
      appel.EcrireSorties(formateur.get());
    }
    resultat = std::move(sortie);
  }

  // ---- Multicast ----
  TRef<IInterface> CreerInvocateurMultiple() override {
    return TRef<IInterface>(
        static_cast<IInterface*>(static_cast<TObjetInterfacable*>(Creer<TDiffuseurInterface<I>>().release())));
  }
  void AjouterEcouteur(IInterface* invocateur) override {
    if (TTransfertMultiple<I>* d = Diffuseur(invocateur)) d->Ajouter(ImplementationPropre().get());
  }
  void EnleverEcouteur(IInterface* invocateur) override {
    if (TTransfertMultiple<I>* d = Diffuseur(invocateur); d && FPropre) d->Enlever(FPropre.get());
  }

  // The proxy's own implementation of I: each call goes to the invoker, or to the service without one.
  TRef<I> ImplementationPropre() {
    if (!FPropre) {
      auto* propre = Creer<TPropre>().release();
      propre->FProxy = this;
      FObjetPropre = propre;
      FPropre = TRef<I>(propre);
    }
    return FPropre;
  }

 protected:
  // A call that entered as argument bytes, its inputs read, before the method runs (nothing here; a derived
  // proxy refuses by raising).
  virtual void AvantAppelDistant(int32_t methode, TypeCadreAppel pile) {}

  // The proxy also answers I, with its own implementation.
  bool ChercherInterface(const TGUID& iid, void** sortie) override {
    if (iid == I::IID) {
      *sortie = ImplementationPropre().Detacher();
      return true;
    }
    return detail::ChercherParmi<TProxyServiceInvocableGenerique, IAssociationMulticast>(this, iid, sortie) ||
           TProxyServiceInvocable::ChercherInterface(iid, sortie);
  }

 private:
  class TTransfertProxy : public TTransfertParPile {
   public:
    TProxyServiceInvocableGenerique* FProxy = nullptr;

   protected:
    void AppelerMethode(int32_t indice, TypeCadreAppel pile) override {
      if (!FProxy) throw Exception(Format(ProxyServiceInvocable_RS_ServiceAbsent, {I::NomInterface}));
      if (FProxy->FInvocateur) {
        FProxy->InvoquerParInvocateur(indice, pile);
        return;
      }
      TRef<I> service = Supports<I>(FProxy->FService);
      if (!service) throw Exception(Format(ProxyServiceInvocable_RS_ServiceAbsent, {FProxy->FGuidService.EnChaine()}));
      InvoquerMethode<I>(service.get(), indice, pile);
    }
  };
  using TPropre = ImplementationDe<I, TTransfertProxy>;

  // The forwarder's list of listeners (reached through its base: I may have methods of the same names).
  static TTransfertMultiple<I>* Diffuseur(IInterface* invocateur) {
    return dynamic_cast<TDiffuseurInterface<I>*>(invocateur);
  }

  TRef<I> FPropre;
  TPropre* FObjetPropre = nullptr;  // the same object, to cut its link when the proxy goes
};

}  // namespace korvo
