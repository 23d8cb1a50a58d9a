// The security-parameter and service-client connection ports over doubles: the settings text filtered before it
// reaches the worker, the black list cleared with or without a server object, the modes forwarded, the connection's
// login and password enciphered and never journalled, the fault while nothing keeps the connection, the two
// accessors nil until registered, and the ports' types through SOAP envelopes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdminJournalEssai.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "ServeurDouble.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "http/console/SWParametresSecurite.h"
#include "http/soap/AppelantSoap.h"
#include "http/soap/InvocateurSoap.h"
#include "serveur/I_AdminParametresSecuriteClientServeur.h"
#include "serveur/I_ParametresConnexionServiceNTClient.h"
#include "serveur/I_StockageParametresConnexionServeur.h"
#include "serveur/I_VerrouillageAdministrationAuthentification.h"
#include "serveur/ParametreSecuriteClientServeur.h"

namespace korvo::tests {
namespace {

class TSecuriteEssai : public TObjetInterfacable, public virtual IAdminParametresSecuriteClientServeur {
  KORVO_CLASSE(TSecuriteEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdminParametresSecuriteClientServeur)
 public:
  TSecuriteEssai() : TObjetInterfacable(false) {}
  std::string GetParametres() override { return Parametres; }
  std::string GetInfosSurveillance() override { return "IPPosteConnecte?10.0.0.1?"; }
  void Initialiser(const std::string& donnees) override { Parametres = donnees; }
  bool GetModePasDeBlacklistage() override { return PasDeBlacklistage; }
  void SetModePasDeBlacklistage(bool v) override { PasDeBlacklistage = v; }
  bool GetModeBlacklistageMachine() override { return BlacklistageMachine; }
  void SetModeBlacklistageMachine(bool v) override { BlacklistageMachine = v; }
  int32_t GetNiveauSecurite() override { return 0; }
  void SetNiveauSecurite(int32_t) override {}
  std::string Parametres = "version 1.0;";
  bool PasDeBlacklistage = false;
  bool BlacklistageMachine = false;
};

class TServeurListeNoireEssai : public TServeurDouble {
 public:
  void EffacerBlackList() override {
    ++Effacements;
    if (Echec) throw Exception("socket fermée");
  }
  int Effacements = 0;
  bool Echec = false;
};

class TConnexionServiceEssai : public TObjetInterfacable, public virtual IParametresConnexionServiceNTClient {
  KORVO_CLASSE(TConnexionServiceEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametresConnexionServiceNTClient)
 public:
  TConnexionServiceEssai() : TObjetInterfacable(false) {}
  std::string GetAdresseServeur() override { return Adresse; }
  void SetAdresseServeur(const std::string& v) override { Adresse = v; }
  std::string GetPortTcpServeur() override { return Port; }
  void SetPortTcpServeur(const std::string& v) override { Port = v; }
  TypeLoginChiffre GetLogin() override { return Login; }
  void SetLogin(const TypeLoginChiffre& v) override { Login = v; }
  TypeMotDePasseChiffre GetMotDePasse() override { return MotDePasse; }
  void SetMotDePasse(const TypeMotDePasseChiffre& v) override { MotDePasse = v; }
  std::string Adresse = "ancienne";
  std::string Port = "49500";
  TypeLoginChiffre Login = TypeLoginChiffre::De("ancien");
  TypeMotDePasseChiffre MotDePasse;
};

// Registers an object under an interface for its own life.
class ParametresSecurite : public ::testing::Test {
 protected:
  ParametresSecurite() {
    Ajouter(IAdminJournalEvenement::IID, static_cast<IAdminJournalEvenement*>(&Journal));
    Ajouter(IAdminParametresSecuriteClientServeur::IID, static_cast<IAdminParametresSecuriteClientServeur*>(&Securite));
    EnregistrerPortsAdministrationServeur(Registre, kOptionSoapAvecEspaceDeNoms);
  }
  ~ParametresSecurite() override {
    for (const TGUID& g : Enregistres) TSingletonDictionnaireExtensions::SupprimerExtension(g);
  }
  void Ajouter(const TGUID& g, IInterface* objet) {
    TSingletonDictionnaireExtensions::AjouterExtension(g, objet);
    Enregistres.push_back(g);
  }
  TReponseSoap Appeler(const std::string& port, const std::string& methode, const std::string& arguments) {
    return Invocateur.Dispatcher({},
                                 "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><p:" +
                                     methode + " xmlns:p=\"urn:ZKSvcAdminServeur-" + port + "\">" + arguments +
                                     "</p:" + methode + "></e:Body></e:Envelope>",
                                 TVersionSoap::Soap11);
  }
  TAdminJournalEssai Journal;
  TSecuriteEssai Securite;
  std::vector<TGUID> Enregistres;
  TRegistreSoap Registre;
  TInvocateurSoap Invocateur{Registre};
};

TEST_F(ParametresSecurite, InitialiserFiltreLeTexte) {
  const struct {
    std::string donnees, attendu;
  } cas[] = {
      {"version 1.0;IP:10.0.0.1;BOOLEAN:1", "version 1.0;IP:10.0.0.1;BOOLEAN:1"},
      {"version 1.0;<script>NiveauSecurite=2", "version 1.0;scriptNiveauSecurite2"},
      {"ver sion 1.0 ;", "version 1.0;"},
      {"version 1.01;", "version1.01;"},
      {"x version 1.0;", "xversion1.0;"},
      {"a b\tc\r\nd=é<>\"'&", "abcd"},
      // The level names of the ranges keep their "_"; a version tag elsewhere than first loses its space.
      {"version 1.0;IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdressePrivilegiee:;",
       "version 1.0;IP:10.0.0.1:10.0.0.9:ParametreSecuriteClientServeur_AdressePrivilegiee:;"},
      {"_a_ <b>_;version 1.0;", "_a_b_;version1.0;"},
      {" version 1.0;x", "version 1.0;x"},
      {"", ""},
  };
  TSWParametresSecurite port;
  for (const auto& c : cas) {
    port.Initialiser(c.donnees);
    EXPECT_EQ(Securite.Parametres, c.attendu) << c.donnees;
  }
  // Through an envelope, XML-escaped.
  EXPECT_FALSE(Appeler("PortParametresSecurite", "Initialiser", "<ADonnees>IP 1.2.3.4 &lt;x&gt;=</ADonnees>").Faute);
  EXPECT_EQ(Securite.Parametres, "IP1.2.3.4x");
  const TReponseSoap r = Appeler("PortParametresSecurite", "GetParametres", "");
  EXPECT_NE(r.Texte.find(">IP1.2.3.4x</return>"), std::string::npos) << r.Texte;
}

// The settings the console sends, as the worker writes them, reach the real worker and are kept.
TEST(ParametresSecuriteReels, TexteDuTravailleurAccepteApresLeFiltre) {
  TClassBlackListageClientServeur blackListe;
  TClassLimitationDemandeDePresence limitation;
  TProprio<TParametreSecuriteClientServeur> securite = CreerProprio<TParametreSecuriteClientServeur>(nullptr, false);
  securite->Lier(&blackListe, &limitation);
  TEnregistrementsEssai enregistrement(IAdminParametresSecuriteClientServeur::IID,
                                       static_cast<IAdminParametresSecuriteClientServeur*>(securite.get()));
  const std::string texte =
      "version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;";
  TSWParametresSecurite port;
  EXPECT_NO_THROW(port.Initialiser(texte));
  EXPECT_EQ(port.GetParametres(), texte);
}

TEST_F(ParametresSecurite, ModesEtSurveillance) {
  TSWParametresSecurite port;
  EXPECT_EQ(port.GetInfosSurveillance(), "IPPosteConnecte?10.0.0.1?");
  port.SetModePasDeBlacklistage(true);
  EXPECT_TRUE(Securite.PasDeBlacklistage);
  EXPECT_TRUE(port.GetModePasDeBlacklistage());
  EXPECT_FALSE(port.GetModeBlacklistageMachine());
  EXPECT_FALSE(Appeler("PortParametresSecurite", "SetModeBlacklistageMachine", "<AValeur>true</AValeur>").Faute);
  EXPECT_TRUE(Securite.BlacklistageMachine);
  const TReponseSoap r = Appeler("PortParametresSecurite", "GetModeBlacklistageMachine", "");
  EXPECT_NE(r.Texte.find(">true</return>"), std::string::npos) << r.Texte;
  // Without the worker: a fault that names it.
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdminParametresSecuriteClientServeur::IID);
  const TReponseSoap sans = Appeler("PortParametresSecurite", "GetParametres", "");
  EXPECT_TRUE(sans.Faute);
  EXPECT_NE(sans.Texte.find("IAdminParametresSecuriteClientServeur"), std::string::npos) << sans.Texte;
}

TEST_F(ParametresSecurite, EffacerBlackList) {
  TSWParametresSecurite port;
  // No server object: the journal line all the same.
  port.EffacerBlackList();
  EXPECT_EQ(Journal.Entrees, (std::vector<std::string>{"HIST 0 Déblocage des IP suspendues"}));
  TServeurListeNoireEssai serveur;
  TEnregistrementsEssai e(IServeur::IID, static_cast<IServeur*>(&serveur));
  EXPECT_FALSE(Appeler("PortParametresSecurite", "EffacerBlackList", "").Faute);
  EXPECT_EQ(serveur.Effacements, 1);
  EXPECT_EQ(Journal.Entrees.size(), 2u);
  // A failure: its message inside the port's, no journal line.
  serveur.Echec = true;
  try {
    port.EffacerBlackList();
    ADD_FAILURE() << "no failure";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Echec lors du déblocage des IP suspendues  (socket fermée)");
  }
  EXPECT_EQ(Journal.Entrees.size(), 2u);
}

TEST_F(ParametresSecurite, ConnexionServiceSansComposant) {
  const TReponseSoap r = Appeler("PortParametresConnexionServiceNTClient", "SetParametresConnexionServiceNTClient",
                                 "<AParametres><Adresse>a</Adresse><Port>1</Port><Login/><MotDePasse/></AParametres>");
  EXPECT_TRUE(r.Faute);
  EXPECT_NE(r.Texte.find("SetParametresConnexionServiceNTClient GetParametresConnexionServiceNTClient = NIL"),
            std::string::npos)
      << r.Texte;
  EXPECT_TRUE(Journal.Entrees.empty());
}

TEST_F(ParametresSecurite, ConnexionService) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TConnexionServiceEssai connexion;
  connexion.MotDePasse.AffecterScelle("ancien secret");
  TEnregistrementsEssai e(IParametresConnexionServiceNTClient::IID,
                          static_cast<IParametresConnexionServiceNTClient*>(&connexion));
  const TypeLoginChiffre loginAvant = connexion.Login;
  const TypeMotDePasseChiffre motDePasseAvant = connexion.MotDePasse;

  // Empty login and password: both kept; the empty address stored; the record read field by field.
  TReponseSoap r = Appeler("PortParametresConnexionServiceNTClient", "SetParametresConnexionServiceNTClient",
                           "<AParametres><Adresse></Adresse><Port>port?</Port><Login></Login><MotDePasse></MotDePasse>"
                           "</AParametres>");
  EXPECT_FALSE(r.Faute) << r.Texte;
  EXPECT_EQ(connexion.Adresse, "");
  EXPECT_EQ(connexion.Port, "port?");
  EXPECT_EQ(connexion.Login, loginAvant);
  EXPECT_EQ(connexion.MotDePasse, motDePasseAvant);
  EXPECT_EQ(
      Journal.Entrees,
      (std::vector<std::string>{"HIST 0 Paramètres de connexion du service modifiés : adresse \"\", port \"port?\""}));

  // Both given: the login as a stored login (blanks trimmed, mode 1), the password sealed; neither journalled.
  {
    TPorteeAppelantSoap appelant("SPR");
    TSWParametresConnexionServiceNTClient port;
    port.SetParametresConnexionServiceNTClient({"serveur.ecole", "49501", " compte.service ", "Mot de passe 1"});
  }
  EXPECT_EQ(connexion.Adresse, "serveur.ecole");
  EXPECT_EQ(connexion.Port, "49501");
  EXPECT_EQ(connexion.Login.ValeurEnClair(), "compte.service");
  EXPECT_EQ(connexion.Login.ModeComparaison(), kModeLogin);
  EXPECT_EQ(connexion.MotDePasse.Forme(), FMP_Scelle);
  EXPECT_EQ(connexion.MotDePasse.FModeComparaison, 0u);
  EXPECT_EQ(connexion.MotDePasse.ValeurEnClair(), "Mot de passe 1");
  ASSERT_EQ(Journal.Entrees.size(), 2u);
  EXPECT_EQ(Journal.Entrees[1],
            "HIST 0 Paramètres de connexion du service modifiés : adresse \"serveur.ecole\", port \"49501\", "
            "identifiant modifié, mot de passe modifié, par SPR");
  for (const std::string& e : Journal.Entrees) {
    EXPECT_EQ(e.find("compte"), std::string::npos) << e;
    EXPECT_EQ(e.find("Mot de passe"), std::string::npos) << e;
  }
}

class TVerrouEssai : public TObjetInterfacable, public virtual IVerrouillageAdministrationAuthentification {
  KORVO_CLASSE(TVerrouEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IVerrouillageAdministrationAuthentification)
 public:
  TVerrouEssai() : TObjetInterfacable(false) {}
  bool EstVerrouille() override { return true; }
  void SetVerrouille(bool) override {}
  uint32_t GetDelai() override { return 300; }
  bool SetDelai(uint32_t) override { return true; }
  void ControlerDecompte(bool) override {}
  TDateTime GetHeureVerrouillage() override { return {}; }
};

class TStockageEssai : public TObjetInterfacable, public virtual IStockageParametresConnexionServeur {
  KORVO_CLASSE(TStockageEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IStockageParametresConnexionServeur)
 public:
  TStockageEssai() : TObjetInterfacable(false) {}
};

// Nil until the application shell registers them.
TEST_F(ParametresSecurite, AccesseursDuShell) {
  EXPECT_FALSE(GetVerrouillageAdministrationAuthentification());
  EXPECT_FALSE(GetStockageParametresConnexionServeur());
  TVerrouEssai verrou;
  TStockageEssai stockage;
  TEnregistrementsEssai e1(IVerrouillageAdministrationAuthentification::IID,
                           static_cast<IVerrouillageAdministrationAuthentification*>(&verrou));
  TEnregistrementsEssai e2(IStockageParametresConnexionServeur::IID,
                           static_cast<IStockageParametresConnexionServeur*>(&stockage));
  ASSERT_TRUE(GetVerrouillageAdministrationAuthentification());
  EXPECT_EQ(GetVerrouillageAdministrationAuthentification()->GetDelai(), 300u);
  EXPECT_EQ(GetStockageParametresConnexionServeur().get(),
            static_cast<IStockageParametresConnexionServeur*>(&stockage));
}

TEST_F(ParametresSecurite, PortsDansLeWsdl) {
  const std::string wsdl = Registre.Wsdl("/zk/administration/serveur");
  for (const char* attendu :
       {"urn:ZKSvcAdminServeur-PortAntiVirus#DefinirParametresSse", "\"APortIp\"",
        "urn:ZKSvcAdminServeur-PortParametresSecurite#EffacerBlackList", "RequeteInitialiser",
        "ReponseGetModeBlacklistageMachine", "urn:ZKSvcAdminServeur-PortParametresConnexionServiceNTClient",
        "TInfosConnexionServiceNTClient", "https://{RequestHost}/zk/administration/serveur/ParametresSecurite",
        "https://{RequestHost}/zk/administration/serveur/AntiVirus"})
    EXPECT_NE(wsdl.find(attendu), std::string::npos) << attendu;
}

}  // namespace
}  // namespace korvo::tests
