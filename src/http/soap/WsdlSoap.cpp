// The WSDL of the registered ports: rpc style, SOAP-encoded or literal per port; the declared types in one schema
// of the types namespace (arrays as sequences of "item", which every client reads without the SOAP-encoding
// schema).
#include <set>

#include "http/soap/CodecSoap.h"
#include "http/soap/RegistreSoap.h"

namespace korvo {

namespace {

using soap::GenreSoap;
using soap::TGenreSoap;

std::string Echapper(std::string_view s) {
  std::string r;
  soap::AjouterTexteXml(r, s, true);
  return r;
}

// The declared types in dependency order (a type after those it uses), each once.
void Collecter(const TInfoType* t, std::vector<const TInfoType*>& types, std::set<std::string>& noms) {
  const TGenreSoap genre = GenreSoap(t);
  if (genre != TGenreSoap::Tableau && genre != TGenreSoap::Enregistrement && genre != TGenreSoap::Enumeration) return;
  const std::string nom = soap::NomTypeLocal(t);
  if (!noms.insert(nom).second) return;
  if (genre == TGenreSoap::Tableau) Collecter(t->TypeElement(), types, noms);
  if (genre == TGenreSoap::Enregistrement)
    for (const TInfoChampType& c : t->Champs) Collecter(c.Type(), types, noms);
  types.push_back(t);
}

void EcrireType(std::string& s, const TInfoType* t) {
  const std::string nom = soap::NomTypeLocal(t);
  switch (GenreSoap(t)) {
    case TGenreSoap::Enumeration:
      s += "      <xs:simpleType name=\"" + nom + "\">\r\n        <xs:restriction base=\"xs:string\">\r\n";
      for (std::string_view v : t->NomsEnum) s += "          <xs:enumeration value=\"" + Echapper(v) + "\"/>\r\n";
      s += "        </xs:restriction>\r\n      </xs:simpleType>\r\n";
      break;
    case TGenreSoap::Tableau:
      s += "      <xs:complexType name=\"" + nom + "\">\r\n        <xs:sequence>\r\n";
      s += "          <xs:element name=\"item\" type=\"" + soap::NomTypeQualifie(t->TypeElement(), "ns1", "xs") +
           "\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>\r\n";
      s += "        </xs:sequence>\r\n      </xs:complexType>\r\n";
      break;
    case TGenreSoap::Enregistrement:
      s += "      <xs:complexType name=\"" + nom + "\">\r\n        <xs:sequence>\r\n";
      for (const TInfoChampType& c : t->Champs)
        s += "          <xs:element name=\"" + std::string(c.Nom) + "\" type=\"" +
             soap::NomTypeQualifie(c.Type(), "ns1", "xs") + "\" minOccurs=\"0\"/>\r\n";
      s += "        </xs:sequence>\r\n      </xs:complexType>\r\n";
      break;
    default:
      break;
  }
}

std::string Adresse(std::string_view aRacine, const std::string& aSuffixe) {
  std::string chemin = aSuffixe;
  if (chemin.rfind("-Port", 0) == 0) chemin.erase(0, 5);
  return "https://{RequestHost}" + std::string(aRacine) + "/" + chemin;
}

}  // namespace

std::string TRegistreSoap::Wsdl(std::string_view aRacine) const {
  std::vector<const TInfoType*> types;
  std::set<std::string> nomsTypes;
  for (const auto& port : FPorts)
    for (const TMethodeSoap& m : port->Methodes)
      for (const TParametreSoap& p : m.Parametres) Collecter(p.Type, types, nomsTypes);
  for (const TExceptionSoap& e : FExceptions)
    if (e.Proprietes)
      for (const TInfoChampType& c : e.Proprietes->Champs) Collecter(c.Type(), types, nomsTypes);

  const std::string ns = Echapper(FEspaceTypes);
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
  s += "<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
       "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
       "xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:ns1=\"" +
       ns + "\" name=\"" + Echapper(FNomService) + "\" targetNamespace=\"" + ns + "\">\r\n";
  s += "  <types>\r\n    <xs:schema targetNamespace=\"" + ns + "\" xmlns=\"" + ns + "\">\r\n";
  for (const TInfoType* t : types) EcrireType(s, t);
  for (const TExceptionSoap& e : FExceptions) {
    s += "      <xs:complexType name=\"" + Echapper(e.Nom) + "\">\r\n        <xs:sequence>\r\n";
    if (e.Proprietes)
      for (const TInfoChampType& c : e.Proprietes->Champs)
        s += "          <xs:element name=\"" + std::string(c.Nom) + "\" type=\"" +
             soap::NomTypeQualifie(c.Type(), "ns1", "xs") + "\" minOccurs=\"0\"/>\r\n";
    s += "        </xs:sequence>\r\n      </xs:complexType>\r\n";
  }
  s += "    </xs:schema>\r\n  </types>\r\n";

  // Messages "Requete<Operation>" and "Reponse<Operation>"; a name taken by another port gets the port's suffix.
  std::set<std::string> nomsMessages;
  std::vector<std::vector<std::pair<std::string, std::string>>> messages(FPorts.size());
  for (size_t i = 0; i < FPorts.size(); ++i) {
    const TPortSoap& port = *FPorts[i];
    for (const TMethodeSoap& m : port.Methodes) {
      std::string requete = "Requete" + m.Nom, reponse = "Reponse" + m.Nom;
      if (nomsMessages.count(requete) || nomsMessages.count(reponse)) {
        std::string court = port.Suffixe;
        if (court.rfind("-Port", 0) == 0) court.erase(0, 5);
        requete += "_" + court;
        reponse += "_" + court;
      }
      nomsMessages.insert(requete);
      nomsMessages.insert(reponse);
      s += "  <message name=\"" + requete + "\">\r\n";
      for (const TParametreSoap& p : m.Parametres)
        if (p.Entree)
          s += "    <part name=\"" + p.Nom + "\" type=\"" + soap::NomTypeQualifie(p.Type, "ns1", "xs") + "\"/>\r\n";
      s += "  </message>\r\n  <message name=\"" + reponse + "\">\r\n";
      for (const TParametreSoap& p : m.Parametres)
        if (p.Sortie)
          s += "    <part name=\"" + p.Nom + "\" type=\"" + soap::NomTypeQualifie(p.Type, "ns1", "xs") + "\"/>\r\n";
      s += "  </message>\r\n";
      messages[i].emplace_back(requete, reponse);
    }
  }
  for (size_t i = 0; i < FPorts.size(); ++i) {
    const TPortSoap& port = *FPorts[i];
    s += "  <portType name=\"" + port.NomInterface + "\">\r\n";
    for (size_t k = 0; k < port.Methodes.size(); ++k) {
      s += "    <operation name=\"" + port.Methodes[k].Nom +
           "\">\r\n      <input message=\"ns1:" + messages[i][k].first +
           "\"/>\r\n      <output message=\"ns1:" + messages[i][k].second + "\"/>\r\n    </operation>\r\n";
    }
    s += "  </portType>\r\n";
  }
  for (const auto& port : FPorts) {
    const std::string espace = Echapper(port->EspaceDeNoms);
    const std::string corps =
        port->Litteral() ? "<soap:body use=\"literal\" namespace=\"" + espace + "\"/>"
                         : "<soap:body use=\"encoded\" encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                           "namespace=\"" +
                               espace + "\"/>";
    s += "  <binding name=\"" + port->NomInterface + "binding\" type=\"ns1:" + port->NomInterface + "\">\r\n";
    s += "    <soap:binding style=\"rpc\" transport=\"http://schemas.xmlsoap.org/soap/http\"/>\r\n";
    for (const TMethodeSoap& m : port->Methodes) {
      s += "    <operation name=\"" + m.Nom + "\">\r\n      <soap:operation soapAction=\"" + espace + "#" + m.Nom +
           "\" style=\"rpc\"/>\r\n";
      s += "      <input>\r\n        " + corps + "\r\n      </input>\r\n";
      s += "      <output>\r\n        " + corps + "\r\n      </output>\r\n    </operation>\r\n";
    }
    s += "  </binding>\r\n";
  }
  s += "  <service name=\"" + Echapper(FNomService) + "\">\r\n";
  for (const auto& port : FPorts) {
    s += "    <port name=\"" + port->NomInterface + "Port\" binding=\"ns1:" + port->NomInterface + "binding\">\r\n";
    s += "      <soap:address location=\"" + Echapper(Adresse(aRacine, port->Suffixe)) + "\"/>\r\n    </port>\r\n";
  }
  s += "  </service>\r\n</definitions>\r\n";
  return s;
}

}  // namespace korvo
