#include "tables/ProxyServiceInvocable.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/BinaryFormatter.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"
#include "tables/ListeProxiesServicesInvocables.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {
namespace essai_proxies {

class ICompteur : public virtual IInterface {
  KORVO_INTERFACE(ICompteur, "{6A1F0C3E-2B7D-4E58-9C14-8D2E7B3A5F61}")
 public:
  virtual int32_t Ajouter(int32_t n, std::string& trace) = 0;
  virtual void Signaler(const std::string& texte) = 0;
};
KORVO_INVOCABLE(ICompteur, (Ajouter, n, trace), (Signaler, texte));

class TCompteur : public TObjetInterfacable, public virtual ICompteur {
  KORVO_CLASSE(TCompteur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICompteur)
 public:
  TCompteur() : TObjetInterfacable(true) {}
  int32_t Ajouter(int32_t n, std::string& trace) override {
    if (n < 0) throw Exception("négatif");
    Total += n;
    trace += "+" + std::to_string(n);
    return Total;
  }
  void Signaler(const std::string& texte) override { Signaux += texte + ";"; }
  int32_t Total = 0;
  std::string Signaux;
};

class TAnnexesEssai : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
  KORVO_CLASSE(TAnnexesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)
 public:
  TAnnexesEssai() : TObjetInterfacable(true) {}
  TRef<IInterface> OuvrirContexte(const TypeOctets& annexes) override {
    Journal += "ouvert(" + std::to_string(annexes.size()) + ") ";
    return {};
  }
  void FermerContexte(IInterface*, bool succes) override { Journal += succes ? "ok " : "échec "; }
  std::string Journal;
};

TypeOctets Arguments(int32_t n, const std::string& trace) {
  TMemoryStream flux;
  auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
  TAppelServiceInvocable appel(*InfoServiceInvocable<ICompteur>()->GetInfoMethodeDIndice(3));
  int32_t resultat = 0;
  std::string t = trace;
  void* pile[] = {&resultat, &n, &t};
  appel.CapturerEntrees(pile);
  appel.EcrireEntrees(f.get());
  return flux.Bytes();
}

void LireResultat(const TypeOctets& octets, int32_t& resultat, std::string& trace) {
  TMemoryStream flux;
  flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
  TAppelServiceInvocable appel(*InfoServiceInvocable<ICompteur>()->GetInfoMethodeDIndice(3));
  appel.LireSorties(f.get());
  int32_t n = 0;
  void* pile[] = {&resultat, &n, &trace};
  appel.RestituerSorties(pile);
  EXPECT_EQ(flux.Restant(), 0);
}

TEST(ListeProxies, ServiceInconnuEtServiceConnu) {
  TListeProxiesServicesInvocables liste;
  auto compteur = CreerRef<TCompteur>();
  liste.AjouterProxy(Creer<TProxyServiceInvocableGenerique<ICompteur>>(compteur.get()).release());
  TypeOctets resultat;
  const TGUID inconnu = Guid("{11111111-2222-3333-4444-555555555555}");
  try {
    liste.InvoquerViaProxy(inconnu, 3, resultat, {}, Arguments(1, ""), nullptr);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Service non recensé {11111111-2222-3333-4444-555555555555}");
  }
  liste.InvoquerViaProxy(ICompteur::IID, 3, resultat, {}, Arguments(5, "x"), nullptr);
  int32_t total = 0;
  std::string trace;
  LireResultat(resultat, total, trace);
  EXPECT_EQ(total, 5);
  EXPECT_EQ(trace, "x+5");
  EXPECT_EQ(compteur->Total, 5);
  EXPECT_THROW(liste.InvoquerViaProxy(ICompteur::IID, 9, resultat, {}, {}, nullptr), Exception);
  EXPECT_EQ(liste.GetService<ICompteur>().get(), static_cast<ICompteur*>(compteur.get()));
}

TEST(ListeProxies, ContexteDesDonneesAnnexes) {
  TListeProxiesServicesInvocables liste(Guid("{AAAAAAAA-2222-3333-4444-555555555555}"));
  EXPECT_EQ(liste.IdentifiantReseau(), Guid("{AAAAAAAA-2222-3333-4444-555555555555}"));
  auto compteur = CreerRef<TCompteur>();
  auto annexes = CreerRef<TAnnexesEssai>();
  liste.SetGestionDonneesAnnexes(annexes.get());
  liste.AjouterProxy(Creer<TProxyServiceInvocableGenerique<ICompteur>>(compteur.get()).release());
  TypeOctets resultat;
  liste.InvoquerViaProxy(ICompteur::IID, 3, resultat, {1, 2}, Arguments(2, ""), nullptr);
  EXPECT_THROW(liste.InvoquerViaProxy(ICompteur::IID, 3, resultat, {}, Arguments(-1, ""), nullptr), Exception);
  EXPECT_EQ(annexes->Journal, "ouvert(2) ok ouvert(0) échec ");
}

TEST(ListeProxies, MasquesRemplacementEtRetrait) {
  TListeProxiesServicesInvocables liste;
  auto compteur = CreerRef<TCompteur>();
  TRef<IProxyServiceInvocable> local(
      CreerRef<TProxyServiceLocal>(Guid("{BBBBBBBB-2222-3333-4444-555555555555}"), compteur.get()));
  liste.AjouterProxy(local.get());
  liste.AjouterProxy(Creer<TProxyServiceInvocableGenerique<ICompteur>>(nullptr, true, 0x6).release());
  EXPECT_EQ(liste.TableauProxies(-1).size(), 2u);
  EXPECT_EQ(liste.TableauProxies(0).size(), 0u);
  EXPECT_EQ(liste.TableauProxies(0x2).size(), 1u);
  ASSERT_EQ(liste.TableauProxies(static_cast<int32_t>(0x80000000u)).size(), 1u);
  EXPECT_EQ(liste.TableauProxies(static_cast<int32_t>(0x80000000u))[0], local);
  // A second proxy of the same service replaces the first.
  TRef<IProxyServiceInvocable> second(CreerRef<TProxyServiceInvocableGenerique<ICompteur>>(compteur.get()));
  liste.AjouterProxy(second.get());
  EXPECT_EQ(liste.Nombre(), 2);
  EXPECT_EQ(liste.GetProxy(ICompteur::IID), second);
  // A local proxy refuses remote calls.
  TypeOctets r;
  try {
    liste.InvoquerViaProxy(local->GetGuidService(), 3, r, {}, {}, nullptr);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
  liste.SetProxy(ICompteur::IID, nullptr);
  EXPECT_FALSE(liste.ProxyRecense(ICompteur::IID));
  EXPECT_THROW(liste.GetService<ICompteur>(), Exception);
  liste.Vider();
  EXPECT_EQ(liste.Nombre(), 0);
}

class TInvocateurEssai : public TObjetInterfacable, public virtual IInvocateurService {
  KORVO_CLASSE(TInvocateurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInvocateurService)
 public:
  TInvocateurEssai() : TObjetInterfacable(true) {}
  void InvoquerService(const TGUID& service, int32_t indice, TypeCadreAppel valeurs, bool asynchrone) override {
    Journal += service.EnChaine() + " " + std::to_string(indice) + (asynchrone ? " async " : " ") +
               *static_cast<const std::string*>(valeurs[0]);
  }
  std::string Journal;
};

TEST(ListeProxies, GetServiceSansServiceDonneLImplementationDuProxy) {
  TListeProxiesServicesInvocables liste;
  TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceInvocableGenerique<ICompteur>>(nullptr, true));
  liste.AjouterProxy(proxy.get());
  TRef<ICompteur> service = liste.GetService<ICompteur>();
  ASSERT_TRUE(service);
  EXPECT_THROW(service->Signaler("x"), Exception);  // neither invoker nor service
  // The proxy's own implementation sends the call to its invoker.
  auto invocateur = CreerRef<TInvocateurEssai>();
  proxy->SetInvocateurService(invocateur.get());
  service->Signaler("bonjour");
  EXPECT_EQ(invocateur->Journal, ICompteur::IID.EnChaine() + " 4 async bonjour");
}

TEST(ProxyServiceInvocable, FormeEcrite) {
  TRef<TProxyServiceInvocableGenerique<ICompteur>> proxy(
      CreerRef<TProxyServiceInvocableGenerique<ICompteur>>(nullptr, true));
  TMemoryStream flux;
  {
    auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    proxy->Serialiser(f.get(), TFSTout::Format());
  }
  ASSERT_EQ(flux.GetSize(), 17);
  TRef<TProxyServiceInvocableGenerique<ICompteur>> lu(CreerRef<TProxyServiceInvocableGenerique<ICompteur>>());
  flux.SetPosition(0);
  auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
  lu->Deserialiser(f.get(), TFSTout::Format());
  EXPECT_EQ(lu->GetGuidService(), ICompteur::IID);
  EXPECT_TRUE(lu->AsynchronePossible());
}

TypeOctets ArgumentsSignaler(const std::string& texte) {
  TMemoryStream flux;
  auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
  f->EcrireString(texte);
  return flux.Bytes();
}

TEST(GestionnaireInvocateursMultiplesCS, LeProxyEcouteLaDiffusion) {
  TRef<TCompteur> a(CreerRef<TCompteur>()), b(CreerRef<TCompteur>());
  TGestionnaireInvocateursMultiplesCS cs;
  TRef<IProxyServiceInvocable> pa(CreerRef<TProxyServiceInvocableGenerique<ICompteur>>(a.get()));
  cs.AjouterProxy(pa.get(), TGestionnaireInvocateursMultiplesCS::asProxyEstEcouteur);
  TRef<IInterface> invocateur = cs.GetInvocateurParGuid(ICompteur::IID);
  auto* diffuseur = dynamic_cast<TDiffuseurInterface<ICompteur>*>(invocateur.get());
  ASSERT_TRUE(diffuseur);
  static_cast<TTransfertMultiple<ICompteur>*>(diffuseur)->Ajouter(b.get());
  static_cast<ICompteur*>(diffuseur)->Signaler("bonjour");
  EXPECT_EQ(a->Signaux, "bonjour;");
  EXPECT_EQ(b->Signaux, "bonjour;");
  cs.ViderListeProxies();
  EXPECT_FALSE(pa->GetService());
  EXPECT_EQ(cs.ListeProxies().Nombre(), 0);
  static_cast<ICompteur*>(diffuseur)->Signaler("après");
  EXPECT_EQ(a->Signaux, "bonjour;");
  EXPECT_EQ(b->Signaux, "bonjour;après;");
}

TEST(GestionnaireInvocateursMultiplesCS, UnAppelRecuAtteintTousLesEcouteurs) {
  TRef<TCompteur> a(CreerRef<TCompteur>()), b(CreerRef<TCompteur>());
  TGestionnaireInvocateursMultiplesCS cs;
  TRef<IProxyServiceInvocable> proxy(CreerRef<TProxyServiceInvocableGenerique<ICompteur>>());
  cs.AjouterProxy(proxy.get(), TGestionnaireInvocateursMultiplesCS::asServiceEstInvocateur);
  auto* diffuseur = dynamic_cast<TDiffuseurInterface<ICompteur>*>(proxy->GetService().get());
  ASSERT_TRUE(diffuseur);
  EXPECT_EQ(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(diffuseur)),
            cs.GetInvocateurParGuid(ICompteur::IID).get());
  static_cast<TTransfertMultiple<ICompteur>*>(diffuseur)->Ajouter(a.get());
  static_cast<TTransfertMultiple<ICompteur>*>(diffuseur)->Ajouter(b.get());
  TypeOctets r;
  cs.InvoquerViaProxy(ICompteur::IID, 4, r, {}, ArgumentsSignaler("encore"), nullptr);
  EXPECT_EQ(a->Signaux, "encore;");
  EXPECT_EQ(b->Signaux, "encore;");
  EXPECT_TRUE(r.empty());
}

}  // namespace essai_proxies
}  // namespace korvo
