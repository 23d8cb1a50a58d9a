// The accessors of the archiving and backup services: a list holding only an archiving service answers it and
// names the backup service's GUID when asked for it; a registered object without the interface answers nil; the
// base's overloads go through its list, and each call asks the list again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "planning/services/AccesServicesParametresCP.h"
#include "tables/BaseXi.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {
namespace {

class TArchivageEssai : public TObjetInterfacable, public virtual IServiceArchivage {
  KORVO_CLASSE(TArchivageEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceArchivage)
 public:
  TArchivageEssai() : TObjetInterfacable(true) {}
  void ModifierArchivageActif(bool, bool AArchivageActif) override { Actif = AArchivageActif; }
  void ModifierOptionsArchivage(bool, uint8_t) override {}
  void ModifierHeureArchivage(bool, TDateTime) override {}
  void ModifierNombreArchivesMax(bool, int32_t) override {}
  void ModifierRepertoireArchivage(bool, const std::string&) override {}
  void ModifierDateProchainArchivage(bool, TDateTime) override {}
  void ModifierAvecPhoto(bool, bool) override {}
  void ModifierAvecDocJoint(bool, bool) override {}
  void ModifierAvecLettreType(bool, bool) override {}
  void ModifierParametres(bool, bool, uint8_t, TDateTime, int32_t, const std::string&, TDateTime, bool, bool,
                          bool) override {}
  bool Actif = false;
};

// An object registered under the backup GUID that implements no backup interface.
class TSansInterface : public TObjetInterfacable {
  KORVO_CLASSE(TSansInterface, TObjetInterfacable)
 public:
  TSansInterface() : TObjetInterfacable(true) {}
};

std::string MessageDe(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return {};
}

TEST(AccesServicesParametresCP, ArchivageSeulementRecense) {
  TListeProxiesServicesInvocables liste;
  TRef<TArchivageEssai> archivage(CreerRef<TArchivageEssai>());
  liste.AjouterProxy(
      CreerRef<TProxyServiceLocal>(IServiceArchivage::IID, static_cast<IServiceArchivage*>(archivage.get())).get());
  TBaseXi base("essai");
  TSetupBaseXi::SetListeProxies(&base, &liste);

  TRef<IServiceArchivage> service = GetServiceArchivage(liste);
  ASSERT_TRUE(service);
  service->ModifierArchivageActif(false, true);
  EXPECT_TRUE(archivage->Actif);
  EXPECT_EQ(GetServiceArchivage(base).get(), service.get());

  const std::string attendu = "Service non recensé " + IServiceSauvegarde::IID.EnChaine();
  EXPECT_EQ(attendu, "Service non recensé {3E8D1B52-A4C9-4F60-B7E3-1D5A9C2F8E04}");
  EXPECT_EQ(MessageDe([&] { std::ignore = GetServiceSauvegarde(liste); }), attendu);
  EXPECT_EQ(MessageDe([&] { std::ignore = GetServiceSauvegarde(base); }), attendu);

  // Nothing cached: a later registration is found, a removal raises again.
  TRef<TSansInterface> autre(CreerRef<TSansInterface>());
  liste.AjouterProxy(CreerRef<TProxyServiceLocal>(IServiceSauvegarde::IID, autre.get()).get());
  EXPECT_EQ(MessageDe([&] { EXPECT_FALSE(GetServiceSauvegarde(base)); }), "");
  liste.SetProxy(IServiceArchivage::IID, nullptr);
  EXPECT_EQ(MessageDe([&] { std::ignore = GetServiceArchivage(base); }),
            "Service non recensé " + IServiceArchivage::IID.EnChaine());
  TSetupBaseXi::SetListeProxies(&base, nullptr);
  EXPECT_FALSE(MessageDe([&] { std::ignore = GetServiceArchivage(base); }).empty());
}

}  // namespace
}  // namespace korvo::tests
