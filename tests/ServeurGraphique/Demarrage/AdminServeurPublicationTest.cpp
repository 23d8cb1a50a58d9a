// The console's publication worker on the server double: service in and out, the connection ended, every setter
// storing the connection settings (changed or not) in the parameters file, the automatic reload refused off while
// the data server's system unit is installed (systemctl double).
#include "serveur/AdminServeurPublication.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/I_ParametresServicesNT.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "ServeurDouble.h"
#include "ServeurGraphique/Demarrage/ServiceServeurInstalle.h"
#include "serveur/I_GestionBaseDemarrageServeur.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

// The double's ports are fixed: a server whose ports the test reads back.
class TServeurPorts : public tests::TServeurDouble {
 public:
  std::string GetPortTcp() override { return PortTcp; }
  void SetPortTcp(const std::string& p) override { PortTcp = p; }
  std::string GetPortUdp() override { return PortUdp; }
  void SetPortUdp(const std::string& p) override { PortUdp = p; }
  void ReinitialiserParametresPublication() override {
    PortTcp = "49300";
    ++Reinitialisations;
  }
  std::string PortTcp = "1";
  std::string PortUdp = "2";
  int Reinitialisations = 0;
};

class TStockageCompte : public TObjetInterfacable, public virtual IStockageParametresConnexionServeur {
  KORVO_CLASSE(TStockageCompte, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageParametresConnexionServeur)
 public:
  TStockageCompte() : TObjetInterfacable(false) {}
  void Stocker() override { ++Stockages; }
  int Stockages = 0;
};

class TDemarrageEssai : public TObjetInterfacable, public virtual IGestionBaseDemarrageServeur {
  KORVO_CLASSE(TDemarrageEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionBaseDemarrageServeur)
 public:
  TDemarrageEssai() : TObjetInterfacable(false) {}
  bool GetChargementBase() override { return Charger; }
  void SetChargementBase(bool c) override { Charger = c; }
  std::string GetNomBase() override { return {}; }
  void SetNomBase(const std::string&) override {}
  void Lire() override {}
  void Ecrire() override { ++Ecritures; }
  bool Charger = true;
  int Ecritures = 0;
};

class TServicesNTEssai : public TObjetInterfacable, public virtual IParametresServicesNT {
  KORVO_CLASSE(TServicesNTEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresServicesNT)
 public:
  TServicesNTEssai() : TObjetInterfacable(false) {}
  std::string GetNomService() override { return "KorvoServeurA"; }
  std::string GetTitreService() override { return {}; }
  std::string GetDescriptionService() override { return {}; }
  std::string GetLigneDeCommande() override { return {}; }
  std::string GetGroupe() override { return {}; }
  std::vector<std::string> GetDependances() override { return {}; }
};

class AdminServeurPublication : public testing::Test {
 protected:
  void SetUp() override {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseDemarrageServeur::IID,
                                                       static_cast<IGestionBaseDemarrageServeur*>(&FDemarrage));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseDemarrageServeur::IID); }

  TRef<TAdminServeurPublicationZK> Creer(std::function<bool()> serviceInstalle) {
    return CreerRef<TAdminServeurPublicationZK>(FInformation.get(), nullptr, &FStockage, &FServeur,
                                                TAccesOptionUdp{[this] { return FUdp; }, [this](bool u) { FUdp = u; }},
                                                std::move(serviceInstalle));
  }

  TRef<IInformationApplication> FInformation{
      CreerRef<TInformationApplication>(TypeVersion::Create({11, 0, 5, 6}, "Zekora"), "ZK")};
  TServeurPorts FServeur;
  TStockageCompte FStockage;
  TDemarrageEssai FDemarrage;
  bool FUdp = false;
};

TEST_F(AdminServeurPublication, OperationsSurLeServeur) {
  TRef<TAdminServeurPublicationZK> admin = Creer([] { return false; });
  TContexteActivation activation(0, true, true);
  admin->MettreEnService(activation);
  TContexteDesactivation desactivation(0, false, MDA_ArretFonctionServeur);
  admin->ArreterMiseEnService(desactivation);
  EXPECT_EQ(FServeur.Desactivations, 1);
  admin->DeconnecterClient(7);
  ASSERT_EQ(FServeur.Deconnexions.size(), 1u);
  EXPECT_EQ(FServeur.Deconnexions[0].first, 7u);
  EXPECT_EQ(FServeur.Deconnexions[0].second, MDA_DeconnexionParAdministrateur);
  EXPECT_FALSE(admin->Reserve());
  EXPECT_EQ(FStockage.Stockages, 0);
}

TEST_F(AdminServeurPublication, ChaqueSetterStocke) {
  TRef<TAdminServeurPublicationZK> admin = Creer([] { return false; });
  admin->SetPortTcp("1");  // unchanged: stored all the same
  admin->SetPortTcp("4000");
  admin->SetPortUdp("4001");
  admin->SetActiverUdp(true);
  admin->SetActiverUdp(true);
  admin->SetRechargerDerniereBase(false);
  admin->InitialiserParametres();
  EXPECT_EQ(FStockage.Stockages, 7);
  EXPECT_EQ(admin->GetPortTcp(), "49300");
  EXPECT_EQ(admin->GetPortUdp(), "4001");
  EXPECT_TRUE(admin->GetActiverUdp());
  EXPECT_FALSE(admin->GetRechargerDerniereBase());
  EXPECT_EQ(FServeur.Reinitialisations, 1);
  EXPECT_EQ(FDemarrage.Ecritures, 1);
}

TEST_F(AdminServeurPublication, RechargementObligatoireAvecUnServiceInstalle) {
  // A systemctl in front of PATH that knows the units whose file is in its folder.
  tests::DossierTemporaire dossier;
  const fs::path script = dossier / "systemctl";
  std::ofstream(script) << "#!/bin/sh\nfor u in \"$@\"; do :; done\nif [ -f '" << dossier.Chemin().string()
                        << "/'\"$u\" ]; then echo LoadState=loaded; else echo LoadState=not-found; fi\n"
                           "echo ActiveState=inactive\n";
  fs::permissions(script, fs::perms::owner_all);
  const std::string chemin = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  setenv("PATH", (dossier.Chemin().string() + ":" + chemin).c_str(), 1);
  TServicesNTEssai services;
  TSingletonDictionnaireExtensions::AjouterExtension(IParametresServicesNT::IID,
                                                     static_cast<IParametresServicesNT*>(&services));
  TRef<TAdminServeurPublicationZK> admin = Creer(&ServiceServeurInstalle);
  // No unit: the reload may be switched off.
  admin->SetRechargerDerniereBase(false);
  EXPECT_FALSE(FDemarrage.Charger);
  std::ofstream(dossier / "KorvoServeurA.service") << "[Unit]\n";
  admin->SetRechargerDerniereBase(true);
  EXPECT_TRUE(FDemarrage.Charger);
  try {
    admin->SetRechargerDerniereBase(false);
    ADD_FAILURE() << "accepté";
  } catch (const EExceptionGestionPublication& e) {
    EXPECT_EQ(e.Message(),
              "Zekora étant associé à un service Windows, le chargement automatique de la base est obligatoire.");
  }
  EXPECT_TRUE(FDemarrage.Charger);
  setenv("PATH", chemin.c_str(), 1);
  TSingletonDictionnaireExtensions::SupprimerExtension(IParametresServicesNT::IID);
}

TEST_F(AdminServeurPublication, StockageDansLeFichierDeParametres) {
  tests::DossierTemporaire dossier;
  const auto parametres = [&dossier] {
    return TRef<IPersistanceParametresApplicatif>(CreerRef<TPersistanceParametresApplicatif>(
        dossier.Chemin().string(), nullptr, TypeVersion::Create({11, 0, 5, 6}, "Zekora"), "Serveur.xcfg"));
  };
  FServeur.PortTcp = "4100";
  FServeur.PortUdp = "4101";
  FUdp = true;
  TAccesOptionUdp udp{[this] { return FUdp; }, [this](bool u) { FUdp = u; }};
  CreerRef<TStockageParametresConnexionServeur>(parametres().get(), &FServeur, udp)->Stocker();
  TServeurPorts relu;
  bool udpRelu = false;
  TRef<TStockageParametresConnexionServeur> lecture = CreerRef<TStockageParametresConnexionServeur>(
      parametres().get(), &relu, TAccesOptionUdp{[&udpRelu] { return udpRelu; }, [&udpRelu](bool u) { udpRelu = u; }});
  ASSERT_TRUE(lecture->Restaurer());
  EXPECT_EQ(relu.PortTcp, "4100");
  EXPECT_EQ(relu.PortUdp, "4101");
  EXPECT_TRUE(udpRelu);
}

}  // namespace
}  // namespace korvo
