// The product update command (refused with unsaved changes, the version and search option by application kind) and
// the accessor of the grade-book export service.
#include <gtest/gtest.h>

#include "CommunProduits/ImportExport/MiseAJourProduit.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "MessagesSimplesEssai.h"
#include "bases/ListeNetBases.h"
#include "tables/BaseXi.h"
#include "tables/ListeProxiesServicesInvocables.h"
#include "tables/ProxyServiceInvocable.h"

namespace korvo {
namespace {

// The list of bases as the command sees it: whether the rank's base is usable and modified.
class TListeBasesMaj : public TObjetInterfacable, public virtual IListeNetBases {
  KORVO_CLASSE(TListeBasesMaj, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IListeNetBases)
 public:
  TNetBase* NetBaseEnService() override { return nullptr; }
  int32_t PremierRangLibre() override { return 0; }
  int32_t NombreRangs() override { return 1; }
  TNetBase* CreerNetBaseAuRang(int32_t, IInstanciateurBase*) override { return nullptr; }
  void AjouterNetBaseAuRang(int32_t, TProprio<TNetBase>, std::unique_ptr<TBaseXi>) override {}
  TNetBase* NetBaseDuRang(int32_t) override { return nullptr; }
  TBaseXi* BaseXiDuRang(int32_t) override { return nullptr; }
  bool BaseDuRangUtilisable(int32_t ARang) override { return ARang == 0 && Chargee; }
  bool BaseDuRangModifiee(int32_t ARang) override { return ARang == 0 && Modifiee; }
  std::string NomFichierBaseDuRang(int32_t) override { return {}; }
  std::string RepertoireBaseDuRang(int32_t) override { return {}; }
  void LibererNetBaseDuRang(int32_t) override {}
  void DechargerToutesLesBases() override {}
  TRef<IInstanciateurBase> GetInstanciateurParDefaut() override { return {}; }
  void SetInstanciateurParDefaut(IInstanciateurBase*) override {}
  void Abonner(TAbonneurEvenementListeNetBase*) override {}
  void Desabonner(TAbonneurEvenementListeNetBase*) override {}
  bool Chargee = false, Modifiee = false;
};

struct TAppelMaj {
  bool Autorisation, Lancement;
  TypeVersion Version;
  TypeMajOptionsRecherche Options;
};

class TMiseAJourEssai : public TObjetInterfacable, public virtual IMiseAJourLogiciel {
  KORVO_CLASSE(TMiseAJourEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMiseAJourLogiciel)
 public:
  bool MAJAuto(bool AAutorisation, bool ALancement, const TypeVersion& AVersion,
               TypeMajOptionsRecherche AOptions) override {
    Appels.push_back({AAutorisation, ALancement, AVersion, AOptions});
    return Reponse;
  }
  std::vector<TAppelMaj> Appels;
  bool Reponse = true;
};

// Registers the doubles for the test's life.
class MiseAJourProduit : public ::testing::Test {
 protected:
  MiseAJourProduit() {
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(&Liste));
    TSingletonDictionnaireExtensions::AjouterExtension(IMiseAJourLogiciel::IID,
                                                       static_cast<IMiseAJourLogiciel*>(&MiseAJour));
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       static_cast<IInformationApplication*>(Information.get()));
  }
  ~MiseAJourProduit() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMiseAJourLogiciel::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  }
  TListeBasesMaj Liste;
  TMiseAJourEssai MiseAJour;
  TRef<TInformationApplication> Information{
      CreerRef<TInformationApplication>(TypeVersion::Create({12, 0, 1}, "Zekora"), "Zekora")};
  tests::TPileMessagesEssai Messages;
  const TypeVersion Demandee = TypeVersion::Create({12, 0, 3, 1}, "Serveur");
};

TEST_F(MiseAJourProduit, ModificationsNonEnregistreesRefusent) {
  Liste.Chargee = true;
  Liste.Modifiee = true;
  for (uint8_t genre : {0, 2, 3, 5, 7}) {
    Information->SetGenreApplication(genre);
    EXPECT_FALSE(LancerMiseAJourProduit(nullptr, Demandee));
  }
  EXPECT_TRUE(MiseAJour.Appels.empty());
  ASSERT_EQ(Messages.Messages->Messages.size(), 5u);
  EXPECT_EQ(Messages.Messages->Messages[0], "Vous devez enregistrer la base avant de lancer la mise à jour de Zekora.");
  // Saved, or not loaded at all: the update starts.
  Liste.Modifiee = false;
  Information->SetGenreApplication(2);
  EXPECT_TRUE(LancerMiseAJourProduit(nullptr, Demandee));
  Liste.Chargee = false;
  Liste.Modifiee = true;
  EXPECT_TRUE(LancerMiseAJourProduit(nullptr, Demandee));
  EXPECT_EQ(MiseAJour.Appels.size(), 2u);
  EXPECT_EQ(Messages.Messages->Messages.size(), 5u);
}

TEST_F(MiseAJourProduit, VersionEtOptionSelonLeGenre) {
  struct Cas {
    uint8_t Genre;
    bool Appel;
    std::vector<uint8_t> Version;
    TypeMajOptionsRecherche Options;
  };
  const Cas cas[] = {
      {0, true, {11, 0, 5, 6}, MajOR_VersionSuperieure},
      {5, true, {11, 0, 5, 6}, MajOR_VersionSuperieure},
      {1, true, {12, 0, 3, 1}, MajOR_VersionExacte},
      {2, true, {12, 0, 3, 1}, MajOR_VersionExacte},
      {4, true, {12, 0, 3, 1}, MajOR_VersionExacte},
      {6, true, {12, 0, 3, 1}, MajOR_VersionExacte},
      {0x82, true, {12, 0, 3, 1}, MajOR_VersionExacte},  // the high bit is not part of the kind
      {3, false, {}, 0},
      {7, false, {}, 0},
      {42, false, {}, 0},
  };
  for (const Cas& c : cas) {
    MiseAJour.Appels.clear();
    Information->SetGenreApplication(c.Genre);
    EXPECT_EQ(LancerMiseAJourProduit(nullptr, Demandee), c.Appel) << int(c.Genre);
    ASSERT_EQ(MiseAJour.Appels.size(), c.Appel ? 1u : 0u) << int(c.Genre);
    if (!c.Appel) continue;
    const TAppelMaj& appel = MiseAJour.Appels[0];
    EXPECT_TRUE(appel.Autorisation);
    EXPECT_FALSE(appel.Lancement);
    EXPECT_EQ(appel.Version.Numeros, c.Version) << int(c.Genre);
    EXPECT_EQ(appel.Version.NomApplication, c.Version == Demandee.Numeros ? "Serveur" : "");
    EXPECT_EQ(appel.Options, c.Options) << int(c.Genre);
  }
  // The update's own answer is the command's.
  MiseAJour.Reponse = false;
  Information->SetGenreApplication(2);
  EXPECT_FALSE(LancerMiseAJourProduit(nullptr, Demandee));
  // Without a registered update nothing runs.
  TSingletonDictionnaireExtensions::SupprimerExtension(IMiseAJourLogiciel::IID);
  EXPECT_FALSE(LancerMiseAJourProduit(nullptr, Demandee));
}

class TExportTavironEssai : public TObjetInterfacable, public virtual IServiceExportTaviron {
  KORVO_CLASSE(TExportTavironEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceExportTaviron)
 public:
  void ModifierRepertoire(const std::string&) override {}
  void ModifierActif(bool) override {}
  void ModifierFrequence(TypeFrequenceImportExport) override {}
  void ModifierHeure(TDateTime) override {}
  void ModifierIntervalle(int32_t) override {}
  void ModifierGestionGroupe(TypeGestionGroupeExportVersTaviron) override {}
  void ModifierParametres(const std::string&, bool, TypeFrequenceImportExport, TDateTime, int32_t,
                          TypeGestionGroupeExportVersTaviron) override {}
};

class TBaseXiMaj : public TBaseXi {
 public:
  TBaseXiMaj() : TBaseXi("Essai") {}

 protected:
  void CreerTables() override {}
};

TEST(ServiceExportTaviron, DepuisLaListeDesProxiesDeLaBase) {
  TBaseXiMaj base;
  EXPECT_EQ(GetServiceExportTaviron(base), nullptr);
  TListeProxiesServicesInvocables liste;
  TSetupBaseXi::SetListeProxies(&base, &liste);
  EXPECT_EQ(GetServiceExportTaviron(base), nullptr);
  TExportTavironEssai service;
  liste.AjouterProxy(
      TRef<IProxyServiceInvocable>(
          CreerRef<TProxyServiceLocal>(IServiceExportTaviron::IID, static_cast<IServiceExportTaviron*>(&service)))
          .get());
  EXPECT_EQ(GetServiceExportTaviron(base).get(), static_cast<IServiceExportTaviron*>(&service));
  liste.SetProxy(IServiceExportTaviron::IID, nullptr);
  TSetupBaseXi::SetListeProxies(&base, nullptr);
}

}  // namespace
}  // namespace korvo
