// End to end: a service of a base called by GUID and method number through the base's proxy list, each call in
// one base transaction, inside an outer transaction whose rollback restores the tables and their indexes.
#include <gtest/gtest.h>

#include "BaseTransTest.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/BinaryFormatter.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {
namespace essai_services {

using namespace test;

class IServiceScolarite : public virtual IInterface {
  KORVO_INTERFACE(IServiceScolarite, "{0C7D2A94-5E31-4B86-A2F7-3D9E1B6C8F45}")
 public:
  virtual uint32_t CreerClasse(const std::string& nom) = 0;
  virtual uint32_t InscrireEleve(const std::string& nom, uint32_t classe) = 0;
  virtual void RenommerClasse(uint32_t classe, const std::string& nom) = 0;
  virtual void SupprimerEleve(uint32_t eleve) = 0;
  virtual void SupprimerClasse(uint32_t classe, int32_t& niveau) = 0;
};
KORVO_INVOCABLE(IServiceScolarite, (CreerClasse, nom), (InscrireEleve, nom, classe), (RenommerClasse, classe, nom),
                (SupprimerEleve, eleve), (SupprimerClasse, classe, out niveau));

// What a transactional service of the base does: every call in one base transaction, committed or rolled back.
class TServiceScolarite : public TObjetInterfacable, public virtual IServiceScolarite {
  KORVO_CLASSE(TServiceScolarite, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceScolarite)
 public:
  template <class F>
  auto Executer(F f) {
    TRef<ITransactionBase> t = FBase->CreerTransaction(false);
    Niveaux.push_back(t->Niveau());
    try {
      auto r = f();
      t->Commit();
      return r;
    } catch (...) {
      t->Rollback();
      throw;
    }
  }

  explicit TServiceScolarite(TBaseTest* base) : TObjetInterfacable(true), FBase(base) {
    // A service registers its proxy when it is created.
    base->ListeProxies()->AjouterProxy(Creer<TProxyServiceInvocableGenerique<IServiceScolarite>>(this).release());
  }
  uint32_t CreerClasse(const std::string& nom) override {
    return Executer([&] { return FBase->Classes->Creer(test::Classe(nom)); });
  }
  uint32_t InscrireEleve(const std::string& nom, uint32_t classe) override {
    return Executer([&] { return FBase->Eleves->Creer(Eleve(nom, classe)); });
  }
  void RenommerClasse(uint32_t classe, const std::string& nom) override {
    Executer([&] {
      TClasseCS c;
      FBase->Classes->LireArticleExistant(classe, c);
      c.Nom = nom;
      return FBase->Classes->Modifier(classe, c);
    });
  }
  void SupprimerEleve(uint32_t eleve) override {
    Executer([&] { return FBase->Eleves->Supprimer(eleve); });
  }
  void SupprimerClasse(uint32_t classe, int32_t& niveau) override {
    Executer([&] {
      niveau = FBase->BaseTrans()->GetTransactionCourante()->Niveau();
      return FBase->Classes->Supprimer(classe);
    });
  }
  std::vector<int32_t> Niveaux;

  TBaseTest* FBase;
};

// The client side: each call is written with the service description and sent by GUID and method number.
class TEnvoi : public TTransfertParPile {
 public:
  TListeProxiesServicesInvocables* Liste = nullptr;

 protected:
  void AppelerMethode(int32_t indice, TypeCadreAppel pile) override {
    TAppelServiceInvocable appel(*InfoServiceInvocable<IServiceScolarite>()->GetInfoMethodeDIndice(indice));
    appel.CapturerEntrees(pile);
    TMemoryStream requete;
    {
      auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &requete);
      appel.EcrireEntrees(f.get());
    }
    TypeOctets reponse;
    Liste->InvoquerViaProxy(IServiceScolarite::IID, indice, reponse, {}, requete.Bytes(), nullptr);
    TMemoryStream flux;
    if (!reponse.empty()) flux.WriteBuffer(reponse.data(), static_cast<int64_t>(reponse.size()));
    flux.SetPosition(0);
    auto f = CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
    appel.LireSorties(f.get());
    appel.RestituerSorties(pile);
  }
};
using TClientScolarite = ImplementationDe<IServiceScolarite, TEnvoi>;

struct TEtatTables {
  std::vector<TClasseCS> Classes;
  std::vector<TEleveCS> Eleves;
  std::vector<uint32_t> IndexNom, IndexIdentClasses, IndexIdentEleves, IndexClasseEleves;
  uint32_t DernierIdentClasses, DernierIdentEleves;
  bool operator==(const TEtatTables&) const = default;
};

TEtatTables Etat(TBaseTest& base) {
  TEtatTables e;
  for (uint32_t n : base.Classes->Numeros()) e.Classes.push_back(*base.Classes->Contenu(n));
  for (uint32_t n : base.Eleves->Numeros()) e.Eleves.push_back(*base.Eleves->Contenu(n));
  e.IndexNom = base.Classes->IndexNom->Numeros().Items();
  e.IndexIdentClasses = base.Classes->NumerosOrdreIdent().Items();
  e.IndexIdentEleves = base.Eleves->NumerosOrdreIdent().Items();
  auto* regle = dynamic_cast<TReferencementSimple<TEleveCS>*>(base.Eleves->Referencements()[0]);
  e.IndexClasseEleves = regle->IndexRecherche()->Numeros().Items();
  e.DernierIdentClasses = base.Classes->DernierIdent();
  e.DernierIdentEleves = base.Eleves->DernierIdent();
  return e;
}

TEST(ServicesBase, AppelsParGuidEtNumeroPuisRollbackDeTout) {
  std::unique_ptr<TBaseTest> base(Creer<TBaseTest>());
  auto trans = CreerProprio<TBaseTransTest>(base.get());
  TSetupBaseXi::SetListeProxies(base.get(), &base->Multicast().ListeProxies());
  auto service = CreerRef<TServiceScolarite>(base.get());
  auto* client = Creer<TClientScolarite>().release();
  client->Liste = base->ListeProxies();
  TRef<IServiceScolarite> appel(client);

  // A committed starting point.
  uint32_t sixiemeA = appel->CreerClasse("6A");
  uint32_t lea = appel->InscrireEleve("Léa", sixiemeA);
  const TEtatTables avant = Etat(*base);
  ASSERT_EQ(avant.Classes.size(), 1u);

  TRef<ITransactionBase> t = base->CreerTransaction(false);
  uint32_t sixiemeB = appel->CreerClasse("6B");
  uint32_t tom = appel->InscrireEleve("Tom", sixiemeB);
  appel->RenommerClasse(sixiemeA, "6A bis");
  appel->SupprimerEleve(lea);
  int32_t niveau = -1;
  appel->SupprimerClasse(sixiemeA, niveau);
  EXPECT_EQ(niveau, 1);  // inside its own transaction, nested in the outer one
  EXPECT_EQ(base->Classes->Nombre(), 1u);
  EXPECT_EQ(base->Eleves->Contenu(tom)->Classe, sixiemeB);
  EXPECT_EQ(base->Eleves->IdentDeNumero(tom), 2u);

  // A refused call changes nothing and its error comes back through the proxy.
  const TEtatTables pendant = Etat(*base);
  try {
    appel->SupprimerClasse(sixiemeB, niveau);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& e) {
    EXPECT_EQ(e.Message(), "Tentative de suppression d'un article référencé");
  }
  EXPECT_EQ(Etat(*base), pendant);
  EXPECT_EQ(trans->GetTransactionCourante(), t);

  t->Rollback();
  EXPECT_FALSE(trans->GetTransactionCourante());
  EXPECT_EQ(Etat(*base), avant);
  EXPECT_EQ(service->Niveaux, (std::vector<int32_t>{0, 0, 1, 1, 1, 1, 1, 1}));

  // An unknown service is reported with its GUID.
  TypeOctets r;
  try {
    base->ListeProxies()->InvoquerViaProxy(Guid("{0C7D2A94-5E31-4B86-A2F7-000000000000}"), 3, r, {}, {}, nullptr);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Service non recensé {0C7D2A94-5E31-4B86-A2F7-000000000000}");
  }
}

}  // namespace essai_services
}  // namespace korvo
