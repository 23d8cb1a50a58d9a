// The SOAP handlers on exchanges built from request bytes: the action as sent, the version of each request on its
// own, an unparsable body's fault, the console handler's check and Content-Type, and the WSDL's host.

#include "http/soap/TraitementRequeteSoap.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "PortSoapEssai.h"
#include "http/EchangeConnexionHttp.h"
#include "http/EchangeServeurHttp.h"
#include "http/soap/TraitementRequeteWsdl.h"

namespace korvo::tests {
namespace {

constexpr const char* kRacine = "/zk/administration/serveur";

std::string Post(const std::string& entetes, const std::string& corps) {
  return std::string("POST ") + kRacine + "/ HTTP/1.1\r\nHost: h\r\n" + entetes +
         "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
}

TProprio<TEchangeConnexionHttp> Echange(const std::string& brut) {
  auto echange = CreerProprio<TEchangeConnexionHttp>(kRacine);
  EXPECT_EQ(echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 1 << 20),
            TypeResultatLectureRequete::Complete);
  sockaddr_in locale{}, distante{};
  locale.sin_family = distante.sin_family = AF_INET;
  locale.sin_port = htons(8443);
  inet_pton(AF_INET, "10.1.2.3", &locale.sin_addr);
  inet_pton(AF_INET, "10.9.9.9", &distante.sin_addr);
  echange->SetAdresses(reinterpret_cast<sockaddr*>(&locale), sizeof locale, reinterpret_cast<sockaddr*>(&distante),
                       sizeof distante);
  echange->DecoderRequete(true);
  echange->SetStatut(200);
  return echange;
}

std::string Enveloppe(const std::string& methode, const std::string& arguments, bool soap12) {
  return std::string("<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"") +
         (soap12 ? kEspaceEnveloppeSoap12 : kEspaceEnveloppeSoap11) + "\"><s:Body><p:" + methode + " xmlns:p=\"" +
         kEspacePortEssai + "\">" + arguments + "</p:" + methode + "></s:Body></s:Envelope>";
}

// Keeps the action the hook sees.
class TTraitementSoapEssai : public TTraitementRequeteSoap {
 public:
  using TTraitementRequeteSoap::TTraitementRequeteSoap;
  std::vector<std::string> Actions;

 protected:
  void AvantDispatch(IConnexionHttp*, const std::string& aAction) override { Actions.push_back(aAction); }
};

class TraitementRequeteSoap : public ::testing::Test {
 protected:
  void SetUp() override { EnregistrerPortEssai(Registre); }
  TProprio<TEchangeConnexionHttp> Servir(TTraitementRequeteHttp& traitement, const std::string& brut) {
    auto echange = Echange(brut);
    traitement.VerifierEtComposerReponse(echange.get());
    return echange;
  }
  TRegistreSoap Registre;
  TInvocateurSoap Invocateur{Registre};
};

TEST_F(TraitementRequeteSoap, ActionEtVersionParRequete) {
  TTraitementSoapEssai traitement(&Invocateur);
  struct TCas {
    const char* Nom;
    std::string Entetes;
    bool Soap12;
    std::string Action;
    std::string TypeContenu;
  };
  const std::vector<TCas> cas{
      {"SOAPAction entre guillemets gardée",
       "SOAPAction: \"urn:ZKSvcEssai-PortEssai#Saluer\"\r\nContent-Type: text/xml; charset=utf-8\r\n", false,
       "\"urn:ZKSvcEssai-PortEssai#Saluer\"", "text/xml"},
      {"action du Content-Type",
       "Content-Type: application/soap+xml; charset=utf-8; action=\"urn:ZKSvcEssai-PortEssai#Saluer\"\r\n", true,
       "urn:ZKSvcEssai-PortEssai#Saluer", "application/soap+xml"},
      {"puis un appel 1.1", "Content-Type: text/xml\r\nSOAPAction: \"\"\r\n", false, "\"\"", "text/xml"},
      {"action sans guillemet fermant", "Content-Type: application/soap+xml; action=\"urn:X\r\n", true, "",
       "application/soap+xml"},
      {"1.1 sans action", "Content-Type: text/xml\r\n", false, "", "text/xml"},
  };
  for (const TCas& c : cas) {
    auto echange = Servir(traitement, Post(c.Entetes, Enveloppe("Saluer", "<Nom>x</Nom>", c.Soap12)));
    ASSERT_FALSE(traitement.Actions.empty());
    EXPECT_EQ(traitement.Actions.back(), c.Action) << c.Nom;
    EXPECT_EQ(echange->GetStatut(), 200) << c.Nom;
    EXPECT_EQ(echange->GetTypeContenu(), c.TypeContenu) << c.Nom;
    EXPECT_EQ(echange->GetCharset(), "UTF-8");
    EXPECT_EQ(echange->GetConnection(), "close");
    EXPECT_EQ(echange->GetProxyConnection(), "close");
    EXPECT_NE(echange->GetTexteReponse().find("Bonjour x"), std::string::npos) << c.Nom;
  }
}

TEST_F(TraitementRequeteSoap, CorpsIlisibleFauteServeurEchappee) {
  TTraitementRequeteSoap traitement(&Invocateur);
  const std::string corps = "<a b=\"<\"/>";
  auto echange = Servir(traitement, Post("Content-Type: text/xml\r\n", corps));
  EXPECT_EQ(echange->GetStatut(), 200);
  EXPECT_EQ(echange->GetTypeContenu(), "text/xml");
  const std::string texte = echange->GetTexteReponse();
  const std::string message = TDocumentXml::ErreurAnalyse(corps);
  ASSERT_FALSE(message.empty());
  std::string echappe;
  for (char c : message) echappe += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
  EXPECT_EQ(texte,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" >\r\n"
            "  <soapenv:Body>\r\n"
            "    <soapenv:Fault>\r\n"
            "      <faultcode>soapenv:Server</faultcode>\r\n"
            "      <faultstring>" +
                echappe +
                "</faultstring>\r\n"
                "    </soapenv:Fault>\r\n"
                "  </soapenv:Body>\r\n"
                "</soapenv:Envelope>");
}

TEST_F(TraitementRequeteSoap, ControleDeLaConsole) {
  TTraitementRequeteSoapAdmin traitement(&Invocateur);
  EXPECT_FALSE(traitement.AuthentificationRequise());
  const std::string appel = Enveloppe("Saluer", "<Nom>x</Nom>", false);
  // Without a check: refused.
  {
    auto echange = Echange(Post("Content-Type: text/xml\r\n", appel));
    EXPECT_FALSE(traitement.VerifierPost(echange.get()));
    traitement.VerifierEtComposerReponse(echange.get());
    EXPECT_EQ(echange->GetStatut(), 403);
  }
  bool accepte = false;
  int appels = 0;
  traitement.DefinirControle([&](IConnexionHttp* aConnexion) {
    ++appels;
    if (!accepte) aConnexion->RepondreNonAutorise("Session");
    return accepte;
  });
  struct TCas {
    bool Accepte;
    std::string Entetes;
    bool AvantCorps;
    int Statut;
  };
  const std::vector<TCas> cas{
      {false, "Content-Type: text/xml\r\n", false, 401},
      {true, "Content-Type: text/xml; charset=utf-8\r\n", true, 200},
      {true, "Content-Type: application/soap+xml\r\n", true, 200},
      {true, "Content-Type: text/plain\r\n", false, 415},
      {true, "", false, 415},
  };
  for (const TCas& c : cas) {
    accepte = c.Accepte;
    auto echange = Echange(Post(c.Entetes, appel));
    EXPECT_EQ(traitement.VerifierPost(echange.get()), c.AvantCorps) << c.Entetes;
    traitement.VerifierEtComposerReponse(echange.get());
    EXPECT_EQ(echange->GetStatut(), c.Statut) << c.Entetes;
  }
  EXPECT_GE(appels, 10);
}

TEST_F(TraitementRequeteSoap, WsdlAvecLHote) {
  auto traitement =
      TTraitementRequeteWsdl::DepuisTexte("\xEF\xBB\xBF<a h=\"https://{RequestHost}/x\">{RequestHost}</a>");
  struct TCas {
    std::string Hote;
    std::string Attendu;
  };
  const std::vector<TCas> cas{
      {"Host: server:8080\r\n", "<a h=\"https://server:8080/x\">server:8080</a>"},
      {"", "<a h=\"https://10.1.2.3:8443/x\">10.1.2.3:8443</a>"},
      {"Host: a\"b<c\r\n", "<a h=\"https://a&quot;b&lt;c/x\">a&quot;b&lt;c</a>"},
  };
  for (const TCas& c : cas) {
    auto echange = Echange(std::string("GET ") + kRacine + "/AdminServeur.wsdl HTTP/1.1\r\n" + c.Hote + "\r\n");
    traitement->VerifierEtComposerReponse(echange.get());
    EXPECT_EQ(echange->GetTexteReponse(), c.Attendu) << c.Hote;
    EXPECT_EQ(echange->GetTypeContenu(), "text/xml");
    EXPECT_EQ(echange->GetCharset(), "utf-8");
    EXPECT_EQ(echange->GetConnection(), "close");
  }
  EXPECT_THROW(TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource("PasDeRessource"), Exception);
}

}  // namespace
}  // namespace korvo::tests
