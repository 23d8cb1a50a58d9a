// A whole record of a table as a service argument, in the table's stored form: the record and its reference to an
// external file come back the same through the bytes, the serialiser travels with its stored table's name, and a
// reader whose base has no such table cannot read the record.
#include "planning/services/SerialisateurArticle.h"

#include <gtest/gtest.h>

#include "ClientOctetsEssai.h"
#include "DossierTemporaire.h"
#include "OctetsEssai.h"
#include "bases/NetXi.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/GuidsServices.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {

class IServiceRecordsEssai : public virtual IInterface {
  KORVO_INTERFACE(IServiceRecordsEssai, "{0D6E2B91-44C7-4A38-9F15-7C2A8E3B5D60}")
 public:
  virtual void Renvoyer(const TypeRapportDImport& AEntree, TypeRapportDImport& ASortie) = 0;
};
KORVO_INVOCABLE(IServiceRecordsEssai, (Renvoyer, AEntree, out ASortie));

namespace {

class TServiceRecordsEssai : public TObjetInterfacable, public virtual IServiceRecordsEssai {
  KORVO_CLASSE(TServiceRecordsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceRecordsEssai)
 public:
  TServiceRecordsEssai() : TObjetInterfacable(true) {}
  void Renvoyer(const TypeRapportDImport& AEntree, TypeRapportDImport& ASortie) override {
    Recu = AEntree;
    ASortie = AEntree;
  }
  TypeRapportDImport Recu;
};

TEST(SerialisateurArticle, EnregistrementSousSaFormeStockee) {
  std::unique_ptr<TBaseXiZK> xi(TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>()));
  TNetBaseZK net(xi.get());
  TRef<ITransactionBase> t = xi->CreerTransaction(false);
  const uint32_t fichier = xi->XiFichierExterne->Creer(TypeFichierExterne{0, 8, "R.xml", 3, "AB"});
  t->Commit();
  TNetXi* netRapports = dynamic_cast<TNetXi*>(net.GetNetDonneeParNom(NomStockageTable(xi->XiRapportDImport)));
  ASSERT_TRUE(netRapports);
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceRecordsEssai>();
  for (const char* parametre : {"AEntree", "ASortie"})
    DeclarerSerialisateurArticle<TypeRapportDImport>(info.get(), "Renvoyer", parametre, netRapports);

  TListeProxiesServicesInvocables liste;
  TRef<TServiceRecordsEssai> service(CreerRef<TServiceRecordsEssai>());
  liste.AjouterProxy(Creer<TProxyServiceInvocableGenerique<IServiceRecordsEssai>>(service.get(), false, -1).release());
  TRef<IServiceRecordsEssai> client =
      ClientOctets<IServiceRecordsEssai>(&liste, {}, net.GetContexteSerialisation().get());
  const TypeRapportDImport envoye{7, "Import élèves", TDateTime(46000.25), 3, fichier, 2};
  TypeRapportDImport recu;
  client->Renvoyer(envoye, recu);
  EXPECT_EQ(service->Recu.Libelle, envoye.Libelle);
  EXPECT_EQ(service->Recu.NumeroFichierExterne, fichier);
  EXPECT_EQ(recu.Libelle, envoye.Libelle);
  EXPECT_EQ(recu.Date.Valeur(), envoye.Date.Valeur());
  EXPECT_EQ(recu.NumeroFichierExterne, fichier);

  // The description carries the stored table's name; read back, the serialiser finds the table by that name.
  auto* serialisateur = dynamic_cast<TSerialisateurArticle*>(
      info->GetInfoMethodeDeNom("Renvoyer")->GetSerialisateurParametre("AEntree").get());
  ASSERT_NE(serialisateur, nullptr);
  EXPECT_EQ(serialisateur->NomNetTable(), NomStockageTable(xi->XiRapportDImport));
  TRef<TSerialisateurArticle> relu = LireDepuisOctets<TSerialisateurArticle>(EcrireEnOctets(serialisateur));
  EXPECT_EQ(relu->NomNetTable(), serialisateur->NomNetTable());
  EXPECT_EQ(relu->TailleMemoire(), static_cast<int32_t>(sizeof(TypeRapportDImport)));

  // A reader whose context has no such table: the record cannot be read.
  TAppelServiceInvocable appel(*info->GetInfoMethodeDeNom("Renvoyer"));
  TMemoryStream vide;
  TBinaryFormatter f(&TEncodage::UTF8(), false, &vide);
  TConteneurParametre* conteneur = relu->CreerConteneur("AEntree");
  EXPECT_ANY_THROW(relu->FormateurVersConteneur(conteneur, &f, false));
  relu->DetruireConteneur(conteneur, true);
}

}  // namespace
}  // namespace korvo::tests
