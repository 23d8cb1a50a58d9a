// The accessors of the archiving and backup services: a list holding only an archiving service answers it and
// names the backup service's GUID when asked for it; a registered object without the interface answers nil; the
// base's overloads go through its list, and each call asks the list again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BaseServicesEssai.h"
#include "planning/services/AccesServicesParametresCP.h"
#include "tables/BaseXi.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo::tests {
namespace {

class TArchivageAccesEssai : public TObjetInterfacable, public virtual IServiceArchivage {
  KORVO_CLASSE(TArchivageAccesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceArchivage)
 public:
  TArchivageAccesEssai() : TObjetInterfacable(true) {}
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
class TSansInterfaceAcces : public TObjetInterfacable {
  KORVO_CLASSE(TSansInterfaceAcces, TObjetInterfacable)
 public:
  TSansInterfaceAcces() : TObjetInterfacable(true) {}
};

std::string MessageAcces(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return {};
}

TEST(AccesServicesParametresCP, ArchivageSeulementRecense) {
  TBaseServicesEssai e;
  TListeProxiesServicesInvocables& liste = e.Liste;
  TRef<TArchivageAccesEssai> archivage(CreerRef<TArchivageAccesEssai>());
  liste.AjouterProxy(
      CreerRef<TProxyServiceLocal>(IServiceArchivage::IID, static_cast<IServiceArchivage*>(archivage.get())).get());
  TBaseXi& base = *e.Xi;
  TListeProxiesServicesInvocables* avant = base.ListeProxies();
  TSetupBaseXi::SetListeProxies(&base, &liste);

  TRef<IServiceArchivage> service = GetServiceArchivage(liste);
  ASSERT_TRUE(service);
  service->ModifierArchivageActif(false, true);
  EXPECT_TRUE(archivage->Actif);
  EXPECT_EQ(GetServiceArchivage(base).get(), service.get());

  const std::string attendu = "Service non recensé " + IServiceSauvegarde::IID.EnChaine();
  EXPECT_EQ(attendu, "Service non recensé {3E8D1B52-A4C9-4F60-B7E3-1D5A9C2F8E04}");
  EXPECT_EQ(MessageAcces([&] { std::ignore = GetServiceSauvegarde(liste); }), attendu);
  EXPECT_EQ(MessageAcces([&] { std::ignore = GetServiceSauvegarde(base); }), attendu);

  // Nothing cached: a later registration is found, a removal raises again.
  TRef<TSansInterfaceAcces> autre(CreerRef<TSansInterfaceAcces>());
  liste.AjouterProxy(CreerRef<TProxyServiceLocal>(IServiceSauvegarde::IID, autre.get()).get());
  EXPECT_EQ(MessageAcces([&] { EXPECT_FALSE(GetServiceSauvegarde(base)); }), "");
  liste.SetProxy(IServiceArchivage::IID, nullptr);
  EXPECT_EQ(MessageAcces([&] { std::ignore = GetServiceArchivage(base); }),
            "Service non recensé " + IServiceArchivage::IID.EnChaine());
  TSetupBaseXi::SetListeProxies(&base, nullptr);
  EXPECT_FALSE(MessageAcces([&] { std::ignore = GetServiceArchivage(base); }).empty());
  TSetupBaseXi::SetListeProxies(&base, avant);
}

}  // namespace
}  // namespace korvo::tests
