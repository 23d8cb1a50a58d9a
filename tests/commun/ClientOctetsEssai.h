// A client of a service of I in the same process that goes through the argument bytes, as a remote order does:
// each call is written with the service description, run by GUID and method number through the proxy list with
// the given annex data, and its outputs read back.
#pragma once

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/BinaryFormatter.h"
#include "tables/ListeProxiesServicesInvocables.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo::tests {

template <class I>
class TEnvoiOctets : public TTransfertParPile {
 public:
  TListeProxiesServicesInvocables* Liste = nullptr;
  IContexteSerialisation* Contexte = nullptr;
  TypeOctets Annexes;

 protected:
  void AppelerMethode(int32_t indice, TypeCadreAppel pile) override {
    TAppelServiceInvocable appel(*InfoServiceInvocable<I>()->GetInfoMethodeDIndice(indice));
    appel.CapturerEntrees(pile);
    TMemoryStream requete;
    {
      auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &requete);
      f->SetContexteSerialisation(Contexte);
      appel.EcrireEntrees(f.get());
    }
    TypeOctets reponse;
    Liste->InvoquerViaProxy(I::IID, indice, reponse, Annexes, requete.Bytes(), Contexte);
    TMemoryStream flux;
    if (!reponse.empty()) flux.WriteBuffer(reponse.data(), static_cast<int64_t>(reponse.size()));
    flux.SetPosition(0);
    auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    f->SetContexteSerialisation(Contexte);
    appel.LireSorties(f.get());
    appel.RestituerSorties(pile);
  }
};

template <class I>
TRef<I> ClientOctets(TListeProxiesServicesInvocables* liste, TypeOctets annexes = {},
                     IContexteSerialisation* contexte = nullptr) {
  auto* client = Creer<ImplementationDe<I, TEnvoiOctets<I>>>().release();
  client->Liste = liste;
  client->Annexes = std::move(annexes);
  client->Contexte = contexte;
  return TRef<I>(client);
}

}  // namespace korvo::tests
