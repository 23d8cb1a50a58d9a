// The SOAP run time over the test port: values read in every form a client sends (SOAP 1.1 and 1.2, encoded with
// and without multi-references and xsi:type, literal) and written back, answers and a fault byte for byte, the
// reader's bounds and refusals, the registry and the generated WSDL.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "PortSoapEssai.h"
#include "http/soap/CodecSoap.h"
#include "http/soap/InvocateurSoap.h"

namespace korvo::tests {
namespace {

constexpr const char* kEnv11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kEnv12 = "http://www.w3.org/2003/05/soap-envelope";

std::string Enveloppe(const std::string& corps, bool soap12 = false, const std::string& entete = {}) {
  return std::string("<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"") + (soap12 ? kEnv12 : kEnv11) +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:enc=\"" +
         (soap12 ? kEspaceEncodageSoap12 : kEspaceEncodageSoap11) + "\" xmlns:t=\"" + kEspaceTypesAdminServeur + "\">" +
         entete + "<e:Body>" + corps + "</e:Body></e:Envelope>";
}

std::string Appel(const std::string& methode, const std::string& arguments, const std::string& suite = {}) {
  return "<p:" + methode + " xmlns:p=\"" + kEspacePortEssai + "\">" + arguments + "</p:" + methode + ">" + suite;
}

std::string Lire(const std::string& chemin) {
  std::ifstream f(std::string(KORVO_DOSSIER_TESTS) + "/" + chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class InvocateurSoap : public ::testing::Test {
 protected:
  void SetUp() override { EnregistrerPortEssai(Registre); }
  TReponseSoap Envoyer(const std::string& corps, TVersionSoap version = TVersionSoap::Soap11,
                       const std::string& action = {}) {
    TReponseSoap r = Invocateur.Dispatcher(action, corps, version);
    EXPECT_EQ(TDocumentXml::ErreurAnalyse(r.Texte), "") << r.Texte;
    return r;
  }
  TRegistreSoap Registre;
  TInvocateurSoap Invocateur{Registre};
};

TFicheEssai FicheComplete() {
  TFicheEssai f;
  f.Nom = "Élise & <co> \"q\"";
  f.Actif = true;
  f.Grand = -9007199254740993LL;
  f.Petit = 65535;
  f.Mesure = 0.1;
  f.Couleur = TypeCouleurEssai::ceBleu;
  f.Date.Valeur = EncoderDateHeure(2026, 12, 17, 9, 8, 7, 654);
  f.Heure.Valeur = EncoderHeure(23, 59, 58, 500);
  f.Origine = {-3, 4};
  f.Points = {{1, 2}, {3, 4}, {5, 6}};
  f.Etiquettes = {"a", "", "c d"};
  f.Octets = {0, 1, 2, 253, 254, 255, 10};
  return f;
}

// The fiche as the answer writes it (encoded or literal).
std::string Attendu(const TFicheEssai& f, bool encode, bool soap12) {
  soap::TModeEcritureSoap mode;
  mode.Encode = encode;
  mode.Soap12 = soap12;
  std::string s;
  soap::EcrireValeur(s, "return", InfoType<TFicheEssai>(), &f, mode);
  return s;
}

// Byte arrays in base64: each length of the last group (the padding), the text after what the output held, and back.
TEST(CodecSoap, OctetsEnBase64) {
  const struct {
    std::string octets, texte;
  } cas[] = {{"", ""},
             {"f", "Zg=="},
             {"fo", "Zm8="},
             {"foo", "Zm9v"},
             {"foob", "Zm9vYg=="},
             {"fooba", "Zm9vYmE="},
             {"\xff\xfe\x01", "//4B"}};
  soap::TModeEcritureSoap mode;
  mode.Encode = false;
  for (const auto& c : cas) {
    const std::vector<uint8_t> octets(c.octets.begin(), c.octets.end());
    std::string sortie = "avant";
    soap::EcrireValeur(sortie, "O", InfoType<std::vector<uint8_t>>(), &octets, mode);
    EXPECT_EQ(sortie, "avant<O>" + c.texte + "</O>") << c.texte;
    std::vector<uint8_t> relus;
    EXPECT_TRUE(soap::DepuisBase64(c.texte, relus));
    EXPECT_EQ(relus, octets) << c.texte;
  }
  std::vector<uint8_t> refus;
  for (const char* texte : {"Zg=x", "Z!==", "Zg===", "Zm9v\x80"})
    EXPECT_FALSE(soap::DepuisBase64(texte, refus)) << texte;
  // Lengths around the encoder's buffer (12,288 bytes fill it), read back by the decoder.
  for (const size_t n : {12287u, 12288u, 12289u, 12290u, 24576u, 100001u}) {
    std::vector<uint8_t> octets(n);
    for (size_t i = 0; i < n; ++i) octets[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
    std::string sortie;
    soap::EcrireValeur(sortie, "O", InfoType<std::vector<uint8_t>>(), &octets, mode);
    ASSERT_EQ(sortie.size(), (n + 2) / 3 * 4 + 7) << n;
    std::vector<uint8_t> relus;
    EXPECT_TRUE(soap::DepuisBase64(std::string_view(sortie).substr(3, sortie.size() - 7), relus)) << n;
    EXPECT_EQ(relus, octets) << n;
  }
}

TEST_F(InvocateurSoap, AllerRetourDesTypes) {
  const TFicheEssai f = FicheComplete();
  const std::string points = "<item><X>1</X><Y>2</Y></item><item><X>3</X><Y>4</Y></item><item><X>5</X><Y>6</Y></item>";
  const std::string champs =
      "<Nom>&#201;lise &amp; &lt;co&gt; \"q\"</Nom><Actif>1</Actif><Grand>-9007199254740993</Grand>"
      "<Petit>65535</Petit><Mesure>0.1</Mesure><Couleur>ceBleu</Couleur><Date>2026-12-17T09:08:07.654+01:00</Date>"
      "<Heure>23:59:58.5</Heure><Origine><X>-3</X><Y>4</Y></Origine>";
  const std::string fin = "<Etiquettes><item>a</item><item/><item>c d</item></Etiquettes><Octets>AAEC/f7/Cg==</Octets>";
  struct TCas {
    const char* Nom;
    std::string Arguments;
    std::string Suite;
  };
  const std::vector<TCas> cas{
      {"sans xsi:type", "<Fiche>" + champs + "<Points>" + points + "</Points>" + fin + "</Fiche>", ""},
      {"avec xsi:type",
       "<Fiche xsi:type=\"t:TFicheEssai\"><Nom xsi:type=\"xsd:string\">&#201;lise &amp; &lt;co&gt; \"q\"</Nom>"
       "<Actif xsi:type=\"xsd:boolean\">true</Actif><Grand xsi:type=\"xsd:long\">-9007199254740993</Grand>"
       "<Petit>65535</Petit><Mesure xsi:type=\"xsd:double\">1E-1</Mesure><Couleur>ceBleu</Couleur>"
       "<Date xsi:type=\"xsd:dateTime\">2026-12-17T09:08:07.654Z</Date><Heure>23:59:58.500</Heure>"
       "<Origine xsi:type=\"t:TPointEssai\"><X>-3</X><Y>4</Y></Origine>"
       "<Points xsi:type=\"enc:Array\" enc:arrayType=\"t:TPointEssai[3]\">" +
           points + "</Points>" + fin + "</Fiche>",
       ""},
      {"multiréférences", "<Fiche href=\"#f\"/>",
       "<r id=\"f\" xsi:type=\"t:TFicheEssai\">" + champs + "<Points href=\"#p\"/>" + fin +
           "</r><r id=\"p\"><i href=\"#p1\"/><i><X>3</X><Y>4</Y></i><i href=\"#p3\"/></r>"
           "<r id=\"p1\"><X>1</X><Y>2</Y></r><r id=\"p3\"><X>5</X><Y>6</Y></r>"},
      {"par ordre, noms de l'appelant", "<x>" + champs + "<Points>" + points + "</Points>" + fin + "</x>", ""},
      {"littéral qualifié",
       "<p:Fiche xmlns:p=\"" + std::string(kEspacePortEssai) + "\">" + champs + "<Points>" + points + "</Points>" +
           fin + "</p:Fiche>",
       ""},
  };
  for (const bool soap12 : {false, true}) {
    for (const TCas& c : cas) {
      const TReponseSoap r = Envoyer(Enveloppe(Appel("Renvoyer", c.Arguments, c.Suite), soap12));
      EXPECT_FALSE(r.Faute) << c.Nom << "\n" << r.Texte;
      EXPECT_EQ(r.Version, soap12 ? TVersionSoap::Soap12 : TVersionSoap::Soap11);
      EXPECT_NE(r.Texte.find(Attendu(f, true, soap12)), std::string::npos) << c.Nom << "\n" << r.Texte;
    }
  }
  // SOAP 1.2 encoding: enc:id and enc:ref.
  const TReponseSoap r12 =
      Envoyer(Enveloppe(Appel("Inverser", "<Points enc:ref=\"a\"/>",
                              "<r enc:id=\"a\"><item><X>1</X><Y>2</Y></item><item><X>3</X><Y>4</Y></item></r>"),
                        true));
  EXPECT_NE(r12.Texte.find("<item xsi:type=\"ns1:TPointEssai\"><X xsi:type=\"xsd:int\">3</X>"), std::string::npos)
      << r12.Texte;
  EXPECT_NE(r12.Texte.find("soapenc:itemType=\"ns1:TPointEssai\" soapenc:arraySize=\"2\""), std::string::npos);

  // A literal port answers without types.
  TRegistreSoap litteral;
  EnregistrerPortEssai(litteral, kOptionSoapDocument | kOptionSoapAvecEspaceDeNoms);
  TInvocateurSoap invocateur(litteral);
  const TReponseSoap rl =
      invocateur.Dispatcher("", Enveloppe(Appel("Renvoyer", cas[0].Arguments)), TVersionSoap::Soap11);
  EXPECT_NE(rl.Texte.find(Attendu(f, false, false)), std::string::npos) << rl.Texte;
  EXPECT_EQ(rl.Texte.find("xsi:type"), std::string::npos);
}

TEST_F(InvocateurSoap, ParametresParNomPuisParOrdre) {
  struct TCas {
    std::string Arguments;
    std::string Attendu;
  };
  const std::vector<TCas> cas{
      {"<A>2</A><B>40</B>", "<return xsi:type=\"xsd:int\">42</return>"},
      {"<B>40</B><A>2</A>", "<return xsi:type=\"xsd:int\">42</return>"},
      {"<x>2</x><y>40</y>", "<return xsi:type=\"xsd:int\">42</return>"},
      {"<B>40</B><autre>2</autre>", "<return xsi:type=\"xsd:int\">42</return>"},
      {"<a>2</a><b>-3</b>", "<return xsi:type=\"xsd:int\">-1</return>"},
      {"<A xsi:nil=\"true\"/><B>5</B>", "<return xsi:type=\"xsd:int\">5</return>"},
      {"<B>5</B>", "<return xsi:type=\"xsd:int\">5</return>"},
  };
  for (const TCas& c : cas) {
    const TReponseSoap r = Envoyer(Enveloppe(Appel("Additionner", c.Arguments)));
    EXPECT_NE(r.Texte.find(c.Attendu), std::string::npos) << c.Arguments << "\n" << r.Texte;
  }
  // Out and by-reference parameters come back by name; an out parameter sent is ignored.
  const TReponseSoap d =
      Envoyer(Enveloppe(Appel("Diviser", "<Dividende>17</Dividende><Diviseur>5</Diviseur><Reste>9</Reste>")));
  EXPECT_NE(d.Texte.find("<Quotient xsi:type=\"xsd:int\">3</Quotient><Reste xsi:type=\"xsd:int\">2</Reste>"),
            std::string::npos)
      << d.Texte;
  const TReponseSoap v = Envoyer(Enveloppe(Appel("Doubler", "<Valeur>21</Valeur>")));
  EXPECT_NE(v.Texte.find("<Valeur xsi:type=\"xsd:int\">42</Valeur>"), std::string::npos) << v.Texte;
  const TReponseSoap e = Envoyer(Enveloppe(Appel("Suivante", "<Couleur>ceBleu</Couleur>")));
  EXPECT_NE(e.Texte.find("<return xsi:type=\"ns1:TypeCouleurEssai\">ceRouge</return>"), std::string::npos) << e.Texte;
}

TEST_F(InvocateurSoap, ReponsesEtFauteOctetPourOctet) {
  EXPECT_EQ(Envoyer(Enveloppe(Appel("Additionner", "<A>2</A><B>3</B>"))).Texte, Lire("fixtures/soap_additionner.xml"));
  EXPECT_EQ(Envoyer(Enveloppe(Appel("Diviser", "<Dividende>-7</Dividende><Diviseur>2</Diviseur>"), true)).Texte,
            Lire("fixtures/soap_diviser_12.xml"));
  const TReponseSoap f = Envoyer(Enveloppe(Appel("Refuser", "<Code>12</Code><Message>Mot &lt;court&gt;</Message>")));
  EXPECT_TRUE(f.Faute);
  EXPECT_EQ(f.Texte, Lire("fixtures/soap_faute_remotable.xml"));
}

TEST_F(InvocateurSoap, Refus) {
  struct TCas {
    const char* Nom;
    std::string Corps;
    std::string Action;
    std::string Code;
    std::string Message;
  };
  std::string profond;
  for (int i = 0; i < 70; ++i) profond += "<n>";
  for (int i = 0; i < 70; ++i) profond += "</n>";
  std::string grand;
  for (int i = 0; i <= 100000; ++i) grand += "<i/>";
  const std::vector<TCas> cas{
      {"pas une enveloppe", "<a/>", "", "soapenv:Client", "Enveloppe SOAP attendue"},
      {"corps vide", Enveloppe(""), "", "soapenv:Client", "Corps SOAP vide"},
      {"port inconnu", Enveloppe("<p:X xmlns:p=\"urn:inconnu\"/>"), "", "soapenv:Client", "urn:inconnu"},
      {"port par l'action", Enveloppe("<X/>"), "\"urn:ZKSvcEssai-PortEssai#X\"", "soapenv:Client",
       "Méthode inconnue \"X\" du service ISWEssai"},
      {"méthode inconnue", Enveloppe(Appel("Supprimer", "")), "", "soapenv:Client", "Méthode inconnue \"Supprimer\""},
      {"argument en trop", Enveloppe(Appel("Additionner", "<A>1</A><B>2</B><C>3</C>")), "", "soapenv:Client",
       "Argument inconnu \"C\" de la méthode Additionner"},
      {"valeur invalide", Enveloppe(Appel("Additionner", "<A>2147483648</A>")), "", "soapenv:Client",
       "Valeur invalide pour \"A\" : 2147483648"},
      {"énuméré inconnu", Enveloppe(Appel("Suivante", "<Couleur>ceNoir</Couleur>")), "", "soapenv:Client",
       "Valeur invalide pour \"Couleur\""},
      {"trop profond", Enveloppe(Appel("Saluer", "<Nom>" + profond + "</Nom>")), "", "soapenv:Client",
       "trop imbriquée"},
      {"tableau trop grand", Enveloppe(Appel("Inverser", "<Points>" + grand + "</Points>")), "", "soapenv:Client",
       "Tableau \"Points\" trop grand"},
      {"référence inconnue", Enveloppe(Appel("Saluer", "<Nom href=\"#z\"/>")), "", "soapenv:Client",
       "Référence inconnue \"z\""},
      {"référence lue deux fois",
       Enveloppe(Appel("Additionner", "<A href=\"#v\"/><B href=\"#v\"/>", "<v id=\"v\">1</v>")), "", "soapenv:Client",
       "Référence \"v\" déjà lue ou circulaire"},
      {"cycle", Enveloppe(Appel("Saluer", "<Nom href=\"#a\"/>", "<a id=\"a\" href=\"#b\"/><b id=\"b\" href=\"#a\"/>")),
       "", "soapenv:Client", "déjà lue ou circulaire"},
      {"identifiant répété", Enveloppe(Appel("Saluer", "<Nom>x</Nom>", "<a id=\"a\"/><b id=\"a\"/>")), "",
       "soapenv:Client", "Identifiant \"a\" répété"},
      {"en-tête obligatoire",
       Enveloppe(Appel("Saluer", "<Nom>x</Nom>"), false,
                 "<e:Header><h:S xmlns:h=\"urn:h\" e:mustUnderstand=\"1\"/></e:Header>"),
       "", "soapenv:Client", "En-tête SOAP obligatoire non compris : S"},
      {"échec de la méthode", Enveloppe(Appel("Diviser", "<Dividende>1</Dividende><Diviseur>0</Diviseur>")), "",
       "soapenv:Server", "Division impossible"},
      {"message échappé", Enveloppe(Appel("Refuser", "<Code>-1</Code><Message>a &lt;b&gt; &amp; c</Message>")), "",
       "soapenv:Server", "<faultstring>a &lt;b&gt; &amp; c</faultstring>"},
  };
  for (const TCas& c : cas) {
    const TReponseSoap r = Envoyer(c.Corps, TVersionSoap::Soap11, c.Action);
    EXPECT_TRUE(r.Faute) << c.Nom;
    EXPECT_NE(r.Texte.find("<faultcode>" + c.Code + "</faultcode>"), std::string::npos) << c.Nom << "\n" << r.Texte;
    EXPECT_NE(r.Texte.find(c.Message), std::string::npos) << c.Nom << "\n" << r.Texte;
  }
  // SOAP 1.2: the fault of its version.
  const TReponseSoap r = Envoyer(Enveloppe(Appel("Supprimer", ""), true));
  EXPECT_NE(r.Texte.find("<env:Value>env:Sender</env:Value>"), std::string::npos) << r.Texte;
  // Not XML: raised to the handler.
  EXPECT_THROW(Invocateur.Dispatcher("", "pas du XML", TVersionSoap::Soap11), EXmlErreur);
  EXPECT_THROW(Invocateur.Dispatcher("", std::string(TInvocateurSoap::kTailleMaxCorps + 1, ' '), TVersionSoap::Soap11),
               ESoapRequeteInvalide);
  // No external entity nor DTD is read.
  const TReponseSoap x = Envoyer("<!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
                                 Enveloppe(Appel("Saluer", "<Nom>&x;</Nom>")).substr(21));
  EXPECT_EQ(x.Texte.find("root:"), std::string::npos) << x.Texte;
}

TEST_F(InvocateurSoap, ComposantAbsentNommeLInterface) {
  TRegistreSoap registre;
  registre.EnregistrerPort<ISWEssai>(kEspaceInterfacesEssai, kSuffixeEssai, kOptionSoapAvecEspaceDeNoms,
                                     [] { return ComposantRequis<ISWEssai>(); });
  TInvocateurSoap invocateur(registre);
  const TReponseSoap r = invocateur.Dispatcher("", Enveloppe(Appel("Saluer", "<Nom>x</Nom>")), TVersionSoap::Soap11);
  EXPECT_NE(r.Texte.find("<faultstring>Service indisponible : aucun composant n'implémente ISWEssai</faultstring>"),
            std::string::npos)
      << r.Texte;
}

TEST_F(InvocateurSoap, Registre) {
  ASSERT_EQ(Registre.Ports().size(), 1u);
  const TPortSoap& port = *Registre.Ports()[0];
  EXPECT_EQ(port.EspaceDeNoms, kEspacePortEssai);
  EXPECT_EQ(port.NomInterface, "ISWEssai");
  EXPECT_EQ(port.Guid, ISWEssai::IID);
  ASSERT_EQ(port.Methodes.size(), 8u);
  const TMethodeSoap* diviser = port.Methode("diviser");
  ASSERT_NE(diviser, nullptr);
  ASSERT_EQ(diviser->Parametres.size(), 4u);
  EXPECT_FALSE(diviser->AvecResultat);
  EXPECT_TRUE(diviser->Parametres[2].Sortie);
  EXPECT_FALSE(diviser->Parametres[2].Entree);
  EXPECT_EQ(port.Methode("Additionner")->Parametres[0].Nom, "return");
  // Registered again: replaced, not doubled.
  EnregistrerPortEssai(Registre);
  EXPECT_EQ(Registre.Ports().size(), 1u);
  EXPECT_EQ(Registre.Exceptions().size(), 1u);
}

TEST_F(InvocateurSoap, Wsdl) {
  const std::string wsdl = Registre.Wsdl("/zk/administration/serveur");
  EXPECT_EQ(TDocumentXml::ErreurAnalyse(wsdl), "");
  for (const char* attendu : {
           "<soap:address location=\"https://{RequestHost}/zk/administration/serveur/Essai\"/>",
           "<message name=\"RequeteDiviser\">",
           "<message name=\"ReponseDiviser\">\r\n    <part name=\"Quotient\" type=\"xs:int\"/>",
           "<part name=\"return\" type=\"ns1:TFicheEssai\"/>",
           "<soap:operation soapAction=\"urn:ZKSvcEssai-PortEssai#Additionner\" style=\"rpc\"/>",
           "<xs:complexType name=\"ArrayOfTPointEssai\">",
           "<xs:element name=\"item\" type=\"ns1:TPointEssai\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>",
           "<xs:enumeration value=\"ceVert\"/>",
           "<xs:complexType name=\"RERefusEssai\">",
           "<xs:element name=\"Quand\" type=\"xs:dateTime\" minOccurs=\"0\"/>",
           "<xs:element name=\"Octets\" type=\"xs:base64Binary\" minOccurs=\"0\"/>",
           "<service name=\"ZKAdminServeur\">",
       })
    EXPECT_NE(wsdl.find(attendu), std::string::npos) << attendu;
  // Every schema type the WSDL names is declared in it: nothing to import.
  EXPECT_EQ(wsdl.find("import"), std::string::npos);
  EXPECT_EQ(wsdl.find("soapenc:Array"), std::string::npos);
}

}  // namespace
}  // namespace korvo::tests
