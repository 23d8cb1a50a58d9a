// The download against a double of the news service over TLS on 127.0.0.1: the SOAP envelope and its action, the
// "Demande" document, the merge into the cache (stylesheet kept or replaced, marks pruned, a wrong cache rebuilt),
// answers that change nothing (empty, malformed, too large, a fault), the main loop running during a download and
// the component destroyed during a stalled one.
#include "CommunProduits/InfosDynamiques/InfosDynamiques.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CertificatDeTest.h"
#include "CommunProduits/InfosDynamiques/WSDLInfosDynamiques.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "ServeurHttpDeTest.h"
#include "ServiceSoapEssai.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

using tests::TServeurHttpDeTest;

const tests::TCertificatDeTest& Certificat() { return essai::CertificatServiceEssai(); }

std::string Lire(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The SOAP answer carrying a feed text.
std::string EnveloppeReponse(const std::string& feed) {
  return essai::EnveloppeReponseEssai("DemanderInfosDynamiques", feed);
}

std::string Feed(const std::string& style, const std::vector<std::string>& guids, const std::string& date = "D2") {
  std::string items;
  for (const auto& g : guids)
    items += "<item><guid>" + g + "</guid><description>M " + g + "</description><target>tous</target></item>";
  return "<InfosDynamiques><LastBuiltDate>" + date + "</LastBuiltDate><channel>" + style + items +
         "</channel><menus><menu><title>Site</title><link>https://www.korvo.fr/</link></menu></menus></"
         "InfosDynamiques>";
}

// The service double: records the action header and the "Demande" document, answers what the test chose.
class TServiceInfosEssai {
 public:
  explicit TServiceInfosEssai(std::function<std::string()> repondre)
      : FRepondre(std::move(repondre)),
        FTls{Certificat().PemCertificat, Certificat().PemCle, ""},
        FServeur([this](const std::string& r) { return Servir(r); }, &FTls) {}
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(FServeur.Port()) + "/soapInfos.php"; }
  std::vector<std::string> Actions, Chemins;
  std::vector<std::unique_ptr<TDocumentXml>> Demandes;
  std::mutex Verrou;

 private:
  std::string Servir(const std::string& requete) {
    {
      std::lock_guard v(Verrou);
      const size_t a = requete.find("SOAPAction: ");
      Actions.push_back(a == std::string::npos ? "" : requete.substr(a + 12, requete.find("\r\n", a) - a - 12));
      Chemins.push_back(requete.substr(5, requete.find(' ', 5) - 5));
      auto enveloppe = TDocumentXml::Charger(requete.substr(requete.find("\r\n\r\n") + 4));
      TNoeudXml d = enveloppe->Noeud().SelectionnerUn(
          "/*[local-name()='Envelope']/*[local-name()='Body']/*[local-name()='DemanderInfosDynamiques']/Demande/"
          "Demande");
      Demandes.push_back(d ? TDocumentXml::Charger(d.Texte()) : nullptr);
    }
    std::string corps = FRepondre();
    if (corps == TServeurHttpDeTest::Attendre) return corps;
    return TServeurHttpDeTest::Reponse(corps.starts_with("<soap:Fault") ? "500 Internal Server Error" : "200 OK",
                                       corps.starts_with("<soap:Fault")
                                           ? "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                             "<soap:Body>" +
                                                 corps + "</soap:Body></soap:Envelope>"
                                           : corps,
                                       "text/xml");
  }
  std::function<std::string()> FRepondre;
  tests::TTlsDeTest FTls;
  TServeurHttpDeTest FServeur;
};

class InfosDynamiques : public testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(FDossier / "autorites.pem") << Certificat().PemCertificat;
    TSingletonSessionWinHttp::SetFichierAutorites((FDossier / "autorites.pem").string());
    ReglagesInfosDynamiques() = TypeReglagesInfosDynamiques{};
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
  }
  void TearDown() override {
    TSingletonSessionWinHttp::SetFichierAutorites("");
    ReglagesInfosDynamiques() = TypeReglagesInfosDynamiques{};
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
  }
  std::string Cache() const { return (FDossier / "CacheInfosDyn.xml").string(); }
  TypeDemandeInfosDynamiques Demande() const {
    return {"ZK", "SERVEUR", "1", "FR", true, TypeVersion::Create({24, 1, 3}, "ZkServeur")};
  }
  // One download run on the main loop to its end.
  TResultatInfosDynamiques Telecharger(const std::string& url) {
    TThreadInfosDynamiques thread(Demande(), Cache(), url);
    std::optional<TResultatInfosDynamiques> resultat;
    thread.Demarrer([&](const TResultatInfosDynamiques& r) { resultat = r; });
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!resultat && std::chrono::steady_clock::now() < limite) {
      boucle.ProgrammerMinuterie(
          std::chrono::milliseconds(50), [] {}, false);
      boucle.AttendreUnMessage();
    }
    EXPECT_TRUE(resultat.has_value());
    return resultat.value_or(TResultatInfosDynamiques{});
  }
  tests::DossierTemporaire FDossier;
};

TEST_F(InfosDynamiques, DemandeEtEnveloppe) {
  std::ofstream(Cache()) << "<?xml version=\"1.0\"?><cache_infosdyn>" +
                                Feed("<style version=\"v3\">body{}</style>", {"a"}, "D1") + "<users/></cache_infosdyn>";
  ReglagesInfosDynamiques().CleAcces = "cle-du-reglage";
  TServiceInfosEssai service([] { return EnveloppeReponse(Feed("", {"a"})); });
  const auto r = Telecharger(service.Url());
  EXPECT_TRUE(r.Integre) << r.Erreur;
  std::lock_guard v(service.Verrou);
  ASSERT_EQ(service.Actions.size(), 1u);
  EXPECT_EQ(service.Actions[0], "\"urn:InfosDynamiques-InfosDynamiquesPort#DemanderInfosDynamiques\"");
  EXPECT_EQ(service.Chemins[0], "/soapInfos.php");
  ASSERT_TRUE(service.Demandes[0]);
  std::vector<std::pair<std::string, std::string>> enfants;
  for (const TNoeudXml& n : service.Demandes[0]->Racine().Enfants())
    if (n.EstElement()) enfants.emplace_back(n.Nom(), n.Texte());
  const std::vector<std::pair<std::string, std::string>> attendus = {
      {"Produit", "ZK"},      {"Version", "24.1.3"},      {"Composant", "SERVEUR"},    {"VS", "1"},
      {"ID_Langue", "1"},     {"PaysDistribution", "FR"}, {"StyleSheetVersion", "v3"}, {"MagicKey", "cle-du-reglage"},
      {"LastBuiltDate", "D1"}};
  EXPECT_EQ(enfants, attendus);
}

TEST_F(InfosDynamiques, CleParDefaut) {
  TServiceInfosEssai service([] { return EnveloppeReponse(Feed("", {})); });
  Telecharger(service.Url());
  std::lock_guard v(service.Verrou);
  ASSERT_TRUE(service.Demandes.at(0));
  EXPECT_EQ(service.Demandes[0]->Noeud().SelectionnerUn("/Demande/MagicKey").Texte(),
            TypeReglagesInfosDynamiques::CleAccesDefaut);
  EXPECT_EQ(service.Demandes[0]->Noeud().SelectionnerUn("/Demande/StyleSheetVersion").Texte(), "");
}

// What a successful answer does to a cache: the stylesheet, the marks, a cache of another root.
TEST_F(InfosDynamiques, Fusion) {
  const TypeLoginChiffre jean = TypeLoginChiffre::De("jean");
  const std::string users = "<users><user login=\"" + jean.VersChaine() +
                            "\"><item_guid>a</item_guid><item_guid>b</item_guid></user></users>";
  struct TCas {
    const char* Nom;
    std::string CacheAvant;  // empty: no file
    std::string Reponse;
    std::string VersionStyle, TexteStyle;
    std::vector<std::string> Marques;
  };
  const TCas cas[] = {
      {"style garde",
       "<cache_infosdyn>" + Feed("<style version=\"v3\">ancien</style>", {"a", "b"}) + users + "</cache_infosdyn>",
       Feed("", {"a", "c"}),
       "v3",
       "ancien",
       {"a"}},
      {"style remplace",
       "<cache_infosdyn>" + Feed("<style version=\"v3\">ancien</style>", {"a", "b"}) + users + "</cache_infosdyn>",
       Feed("<style version=\"v4\">nouveau</style>", {"a", "b"}),
       "v4",
       "nouveau",
       {"a", "b"}},
      {"sans cache", "", Feed("", {"a"}), "", "", {}},
      {"racine cache",
       "<cache>" + Feed("<style version=\"v3\">ancien</style>", {"a"}) + users + "</cache>",
       Feed("", {"a"}),
       "",
       "",
       {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::filesystem::remove(Cache());
    if (!c.CacheAvant.empty()) std::ofstream(Cache()) << c.CacheAvant;
    TServiceInfosEssai service([&] { return EnveloppeReponse(c.Reponse); });
    const auto r = Telecharger(service.Url());
    ASSERT_TRUE(r.Integre) << r.Erreur;
    TInfosDynamiques infos(Cache());
    std::unique_ptr<TDocumentXml> cache;
    infos.GetXMLCache(cache, true);
    infos.ChargerDepuisCache(*cache, TInfosDynamiques::ChargerMessages | TInfosDynamiques::ChargerMenus);
    infos.ChargerMessagesLus(*cache, nullptr);
    EXPECT_EQ(infos.FeuilleDeStyle().FVersion, c.VersionStyle);
    EXPECT_EQ(infos.FeuilleDeStyle().FHTML, c.TexteStyle);
    EXPECT_EQ(infos.Menus().Count(), 1u);
    EXPECT_EQ(cache->Noeud().SelectionnerUn("/cache_infosdyn/InfosDynamiques/LastBuiltDate").Texte(), "D2");
    const TUserMessagesLus* lus = infos.MessagesLus().GetUserMessagesLus(jean);
    if (c.Marques.empty() && !c.CacheAvant.starts_with("<cache_infosdyn>")) {
      EXPECT_EQ(lus, nullptr);
    } else {
      ASSERT_NE(lus, nullptr);
      EXPECT_EQ(lus->FIdentifiants, c.Marques);
    }
    EXPECT_TRUE(Lire(Cache()).starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  }
}

TEST_F(InfosDynamiques, CacheRacineInvalideSupprime) {
  std::ofstream(Cache()) << "<cache/>";
  TInfosDynamiques infos(Cache());
  std::unique_ptr<TDocumentXml> cache;
  try {
    infos.GetXMLCache(cache, true);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "root invalide");
  }
  EXPECT_EQ(cache, nullptr);
  EXPECT_FALSE(std::filesystem::exists(Cache()));
  std::ofstream(Cache()) << "<cache_infosdyn";
  EXPECT_THROW(infos.GetXMLCache(cache, true), Exception);
  EXPECT_FALSE(std::filesystem::exists(Cache()));
  infos.GetXMLCache(cache, true);
  ASSERT_TRUE(cache);
  EXPECT_EQ(cache->Racine().Nom(), "cache_infosdyn");
}

// Answers that leave the cache file byte for byte as it was.
TEST_F(InfosDynamiques, ReponsesSansEffet) {
  const std::string avant =
      "<cache_infosdyn>" + Feed("<style version=\"v3\">s</style>", {"a"}) + "<users/></cache_infosdyn>";
  struct TCas {
    const char* Nom;
    std::string Corps;
    std::string Erreur;  // a part of the reason; empty: none
  };
  const TCas cas[] = {
      {"vide", EnveloppeReponse(""), ""},
      {"malforme", EnveloppeReponse("<InfosDynamiques><channel>"), "Xml reçu invalide"},
      {"autre racine", EnveloppeReponse("<Autre/>"), "Xml reçu invalide"},
      {"faute", "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>refus</faultstring></soap:Fault>", "refus"},
      {"pas soap", "<html/>", "SOAP"},
      {"trop grand", EnveloppeReponse(Feed("", {std::string((4 << 20) + 10, 'x')})), "*"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::ofstream(Cache(), std::ios::trunc) << avant;
    TServiceInfosEssai service([&] { return c.Corps; });
    const auto r = Telecharger(service.Url());
    EXPECT_FALSE(r.Integre);
    if (c.Erreur.empty())
      EXPECT_EQ(r.Erreur, "");
    else if (c.Erreur == "*")
      EXPECT_FALSE(r.Erreur.empty());
    else
      EXPECT_NE(r.Erreur.find(c.Erreur), std::string::npos) << r.Erreur;
    EXPECT_EQ(Lire(Cache()), avant);
  }
}

TEST_F(InfosDynamiques, CertificatNonReconnu) {
  TSingletonSessionWinHttp::SetFichierAutorites("");
  TServiceInfosEssai service([] { return EnveloppeReponse(Feed("", {"a"})); });
  const auto r = Telecharger(service.Url());
  EXPECT_FALSE(r.Integre);
  EXPECT_FALSE(r.Erreur.empty());
  EXPECT_FALSE(std::filesystem::exists(Cache()));
}

TEST_F(InfosDynamiques, AdresseNonHttps) {
  EXPECT_THROW(GetInfosDynamiquesPortType(false, "http://127.0.0.1:1/soapInfos.php"), ESoapInfosDynamiques);
  EXPECT_THROW(GetInfosDynamiquesPortType(false, "file:///etc/passwd"), ESoapInfosDynamiques);
  EXPECT_NO_THROW(GetInfosDynamiquesPortType(false, ""));
  const std::string wsdl = (FDossier / "s.wsdl").string();
  std::ofstream(wsdl)
      << "<definitions xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><service name=\"InfosDynamiques\">"
         "<port name=\"InfosDynamiquesPort\"><soap:address location=\"https://127.0.0.1:9/x.php\"/></port>"
         "</service></definitions>";
  EXPECT_NO_THROW(GetInfosDynamiquesPortType(true, wsdl));
}

// The main loop keeps running while the answer is slow.
TEST_F(InfosDynamiques, BoucleActivePendantTelechargement) {
  TServiceInfosEssai service([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return EnveloppeReponse(Feed("", {"a"}));
  });
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  bool minuterie = false, finAvantMinuterie = false;
  boucle.ProgrammerMinuterie(
      std::chrono::milliseconds(50), [&] { minuterie = true; }, false);
  TThreadInfosDynamiques thread(Demande(), Cache(), service.Url());
  bool fini = false;
  thread.Demarrer([&](const TResultatInfosDynamiques& r) {
    finAvantMinuterie = !minuterie;
    fini = r.Integre;
  });
  EXPECT_TRUE(thread.EnCours());
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fini && std::chrono::steady_clock::now() < limite) boucle.AttendreUnMessage();
  EXPECT_TRUE(fini);
  EXPECT_TRUE(minuterie);
  EXPECT_FALSE(finAvantMinuterie);
  EXPECT_FALSE(thread.EnCours());
}

// Destroyed during a stalled transfer: the worker ends, nothing is written, no late call.
TEST_F(InfosDynamiques, DestructionPendantTransfertBloque) {
  TServiceInfosEssai service([] { return TServeurHttpDeTest::Attendre; });
  bool appele = false;
  auto thread = std::make_unique<TThreadInfosDynamiques>(Demande(), Cache(), service.Url());
  thread->Demarrer([&](const TResultatInfosDynamiques&) { appele = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  TThreadInfosDynamiques::TermineEtFree(thread);
  EXPECT_EQ(thread, nullptr);
  plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
  EXPECT_FALSE(appele);
  EXPECT_FALSE(std::filesystem::exists(Cache()));
}

TEST(EnveloppeSoapInfosDynamiques, AllerRetour) {
  const std::string argument = "<Demande><Produit>a&b</Produit></Demande>";
  const std::string enveloppe = EnveloppeSoapInfosDynamiques("DemanderURLMiseAJour", &argument);
  auto d = TDocumentXml::Charger(enveloppe);
  EXPECT_EQ(d->Racine().Nom(), "soap:Envelope");
  EXPECT_EQ(d->Noeud().SelectionnerUn("//Demande/Demande").Texte(), argument);
  EXPECT_EQ(LireResultatSoapInfosDynamiques(EnveloppeReponse("x<y"), "DemanderInfosDynamiques", true), "x<y");
  EXPECT_THROW(LireResultatSoapInfosDynamiques(EnveloppeReponse("x"), "DemanderURLMiseAJour", true),
               ESoapInfosDynamiques);
  EXPECT_THROW(LireResultatSoapInfosDynamiques("<a", "DemanderURLMiseAJour", true), EXmlErreur);
}

}  // namespace
}  // namespace korvo
