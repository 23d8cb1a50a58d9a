// The network between two stored bases for a service call through the generic proxy of I: the caller's values
// written in the caller's base (article numbers as identifiers), read and run in the callee's, the outputs back
// the same way.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/ContexteSerialisationNetBase.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/BinaryFormatter.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo::tests {

template <class I>
class TReseauBasesEssai : public TObjetInterfacable, public virtual IInvocateurService {
  KORVO_CLASSE(TReseauBasesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInvocateurService)
 public:
  TReseauBasesEssai(TNetBase* appelant, TNetBase* appele, IProxyServiceInvocable* proxyAppele)
      : TObjetInterfacable(true),
        FAppelant(Creer<TContexteSerialisationNetBase>(appelant).release()),
        FAppele(Creer<TContexteSerialisationNetBase>(appele).release()),
        FProxyAppele(proxyAppele) {}
  void InvoquerService(const TGUID&, int32_t indice, TypeCadreAppel valeurs, bool) override {
    TAppelServiceInvocable appel(*InfoServiceInvocable<I>()->GetInfoMethodeDIndice(indice));
    appel.CapturerEntrees(valeurs);
    TMemoryStream requete;
    {
      TBinaryFormatter f(&TEncodage::UTF8(), false, &requete);
      f.SetContexteSerialisation(FAppelant.get());
      appel.EcrireEntrees(&f);
    }
    TypeOctets reponse;
    FProxyAppele->Invoquer(indice, FAppele.get(), reponse, requete.Bytes());
    TMemoryStream flux;
    flux.WriteBuffer(reponse.data(), static_cast<int64_t>(reponse.size()));
    flux.SetPosition(0);
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    f.SetContexteSerialisation(FAppelant.get());
    appel.LireSorties(&f);
    appel.RestituerSorties(valeurs);
  }

 private:
  TRef<IContexteSerialisation> FAppelant, FAppele;
  TRef<IProxyServiceInvocable> FProxyAppele;
};

// The caller-side implementation of I whose calls cross that network to the callee's proxy.
template <class I>
TRef<I> ServiceEntreBases(TNetBase* AAppelant, TNetBase* AAppele, IProxyServiceInvocable* AProxyAppele,
                          TRef<IProxyServiceInvocable>& AProxyAppelant) {
  auto* appelant = Creer<TProxyServiceInvocableGenerique<I>>().release();
  AProxyAppelant = TRef<IProxyServiceInvocable>(appelant);
  appelant->SetInvocateurService(
      TRef<IInvocateurService>(CreerRef<TReseauBasesEssai<I>>(AAppelant, AAppele, AProxyAppele)).get());
  return appelant->ImplementationPropre();
}

}  // namespace korvo::tests
