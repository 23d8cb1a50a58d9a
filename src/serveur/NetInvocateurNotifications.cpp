#include "serveur/NetInvocateurNotifications.h"

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "bases/NetBaseTrans.h"
#include "bases/moteur/CommandeNotification.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

TNetInvocateurNotifications::TNetInvocateurNotifications(TNetBaseTrans* netBase, int32_t genre)
    : TObjetInterfacable(true), FNetBase(netBase), FGenre(genre) {}

void TNetInvocateurNotifications::Lier(IProxyServiceInvocable* proxy) {
  if (!proxy) return;
  if (TRef<IAvecInfoServiceInvocable> avec = Supports<IAvecInfoServiceInvocable>(proxy))
    if (TRef<IInfoServiceInvocable> info = avec->GetInfoServiceInvocable())
      FDescriptions[proxy->GetGuidService()] = info;
  proxy->SetInvocateurService(this);
}

void TNetInvocateurNotifications::InvoquerService(const TGUID& service, int32_t indice, TypeCadreAppel valeurs, bool) {
  plateforme::VerifierThreadPrincipal("TNetInvocateurNotifications::InvoquerService");
  auto it = FDescriptions.find(service);
  TInfoMethodeServiceInvocable* methode =
      it == FDescriptions.end() ? nullptr : it->second->GetInfoMethodeDIndice(indice);
  TCustomNetDonnee* donnee = FNetBase ? FNetBase->GetNetDonneeParNom("NOTIFICATIONS") : nullptr;
  if (!methode || !donnee) return;
  TAppelServiceInvocable appel(*methode);
  appel.CapturerEntrees(valeurs);
  TMemoryStream flux;
  {
    TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
    appel.EcrireEntrees(f.get());
  }
  TCommandeNotification commande(donnee, flux.Bytes(), indice, service);
  FNetBase->EnregistrerCommande(&commande, false);
}

}  // namespace korvo
