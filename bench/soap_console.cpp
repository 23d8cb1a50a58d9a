// One SOAP call read, dispatched and written by the run time over the test port (Sujet/EnveloppeSoap: the envelope
// of a record with nested records and arrays, rpc/encoded, parsed, the parameters read by name through the type
// descriptions, the method called through the invocable declaration, the answer written), against the same work
// written by hand for that one method (Reference/EnveloppeSoap: libxml2 parses the envelope, the fields are read
// by walking the tree, the method is called directly and the answer is built by plain appends).
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cstring>
#include <string>

#include "PortSoapEssai.h"
#include "http/soap/CodecSoap.h"
#include "http/soap/InvocateurSoap.h"

using namespace korvo;
using namespace korvo::tests;

namespace {

TFicheEssai Fiche() {
  TFicheEssai f;
  f.Nom = "Fiche d'essai & <co>";
  f.Actif = true;
  f.Grand = 1234567890123;
  f.Petit = 42;
  f.Mesure = 3.25;
  f.Couleur = TypeCouleurEssai::ceVert;
  f.Date.Valeur = EncoderDateHeure(2026, 12, 17, 9, 8, 7, 0);
  f.Heure.Valeur = EncoderHeure(10, 11, 12, 0);
  f.Origine = {1, 2};
  for (int i = 0; i < 20; ++i) f.Points.push_back({i, -i});
  for (int i = 0; i < 10; ++i) f.Etiquettes.push_back("etiquette " + std::to_string(i));
  f.Octets = {1, 2, 3, 4, 5, 6, 7, 8};
  return f;
}

const std::string& Requete() {
  static const std::string requete = [] {
    soap::TModeEcritureSoap mode;
    std::string valeur;
    const TFicheEssai fiche = Fiche();
    soap::EcrireValeur(valeur, "Fiche", InfoType<TFicheEssai>(), &fiche, mode);
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
               "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:ns1=\"") +
           kEspaceTypesAdminServeur + "\"><soapenv:Body><p:Renvoyer xmlns:p=\"" + kEspacePortEssai + "\">" + valeur +
           "</p:Renvoyer></soapenv:Body></soapenv:Envelope>";
  }();
  return requete;
}

void Sujet(benchmark::State& etat) {
  TRegistreSoap registre;
  EnregistrerPortEssai(registre);
  TInvocateurSoap invocateur(registre);
  for (auto _ : etat) {
    TReponseSoap reponse = invocateur.Dispatcher("", Requete(), TVersionSoap::Soap11);
    if (reponse.Faute) etat.SkipWithError("faute");
    benchmark::DoNotOptimize(reponse.Texte.data());
  }
}
BENCHMARK(Sujet)->Name("Sujet/EnveloppeSoap");

// ---- by hand ----

xmlNode* Enfant(xmlNode* n) {
  for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) return c;
  return nullptr;
}
xmlNode* Suivant(xmlNode* n) {
  for (xmlNode* c = n->next; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) return c;
  return nullptr;
}
const char* Texte(xmlNode* n) {
  return n->children && n->children->content ? reinterpret_cast<const char*>(n->children->content) : "";
}
bool Nom(xmlNode* n, const char* nom) { return std::strcmp(reinterpret_cast<const char*>(n->name), nom) == 0; }
template <class T>
T Nombre(xmlNode* n) {
  T v{};
  const char* t = Texte(n);
  std::from_chars(t, t + std::strlen(t), v);
  return v;
}
TPointEssai Point(xmlNode* n) {
  TPointEssai p;
  for (xmlNode* c = Enfant(n); c; c = Suivant(c)) (Nom(c, "X") ? p.X : p.Y) = Nombre<int32_t>(c);
  return p;
}

void Echapper(std::string& s, const std::string& t) {
  for (char c : t) {
    if (c == '&')
      s += "&amp;";
    else if (c == '<')
      s += "&lt;";
    else if (c == '>')
      s += "&gt;";
    else
      s += c;
  }
}
void Entier(std::string& s, const char* nom, const char* type, int64_t v) {
  s += '<';
  s += nom;
  s += " xsi:type=\"xsd:";
  s += type;
  s += "\">";
  s += std::to_string(v);
  s += "</";
  s += nom;
  s += '>';
}
void EcrirePoint(std::string& s, const char* nom, const TPointEssai& p) {
  s += '<';
  s += nom;
  s += " xsi:type=\"ns1:TPointEssai\">";
  Entier(s, "X", "int", p.X);
  Entier(s, "Y", "int", p.Y);
  s += "</";
  s += nom;
  s += '>';
}

void Reference(benchmark::State& etat) {
  const TRef<TSWEssai> service = CreerRef<TSWEssai>();
  for (auto _ : etat) {
    xmlDoc* doc = xmlReadMemory(Requete().data(), static_cast<int>(Requete().size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NODICT | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlNode* corps = Enfant(xmlDocGetRootElement(doc));
    xmlNode* fiche = Enfant(Enfant(corps));
    TFicheEssai f;
    for (xmlNode* c = Enfant(fiche); c; c = Suivant(c)) {
      if (Nom(c, "Nom"))
        f.Nom = Texte(c);
      else if (Nom(c, "Actif"))
        f.Actif = std::strcmp(Texte(c), "true") == 0;
      else if (Nom(c, "Grand"))
        f.Grand = Nombre<int64_t>(c);
      else if (Nom(c, "Petit"))
        f.Petit = Nombre<uint16_t>(c);
      else if (Nom(c, "Mesure"))
        f.Mesure = Nombre<double>(c);
      else if (Nom(c, "Couleur"))
        f.Couleur = std::strcmp(Texte(c), "ceVert") == 0 ? TypeCouleurEssai::ceVert : TypeCouleurEssai::ceRouge;
      else if (Nom(c, "Date"))
        soap::LireSimple(InfoType<TXSDateTime>(), Texte(c), &f.Date);
      else if (Nom(c, "Heure"))
        soap::LireSimple(InfoType<TXSTime>(), Texte(c), &f.Heure);
      else if (Nom(c, "Origine"))
        f.Origine = Point(c);
      else if (Nom(c, "Points"))
        for (xmlNode* i = Enfant(c); i; i = Suivant(i)) f.Points.push_back(Point(i));
      else if (Nom(c, "Etiquettes"))
        for (xmlNode* i = Enfant(c); i; i = Suivant(i)) f.Etiquettes.emplace_back(Texte(i));
      else if (Nom(c, "Octets"))
        soap::DepuisBase64(Texte(c), f.Octets);
    }
    xmlFreeDoc(doc);
    const TFicheEssai r = service->Renvoyer(f);
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<soapenv:Envelope "
        "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:ns1=\"";
    s += kEspaceTypesAdminServeur;
    s += "\"><soapenv:Body><ns2:RenvoyerResponse xmlns:ns2=\"";
    s += kEspacePortEssai;
    s += "\" soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><return xsi:type=\"ns1:TFicheEssai\">";
    s += "<Nom xsi:type=\"xsd:string\">";
    Echapper(s, r.Nom);
    s += "</Nom><Actif xsi:type=\"xsd:boolean\">";
    s += r.Actif ? "true" : "false";
    s += "</Actif>";
    Entier(s, "Grand", "long", r.Grand);
    Entier(s, "Petit", "unsignedShort", r.Petit);
    s += "<Mesure xsi:type=\"xsd:double\">";
    char tampon[32];
    s.append(tampon, std::to_chars(tampon, tampon + sizeof tampon, r.Mesure).ptr);
    s += "</Mesure><Couleur xsi:type=\"ns1:TypeCouleurEssai\">ceVert</Couleur><Date xsi:type=\"xsd:dateTime\">";
    s += soap::TexteSimple(InfoType<TXSDateTime>(), &r.Date);
    s += "</Date><Heure xsi:type=\"xsd:time\">";
    s += soap::TexteSimple(InfoType<TXSTime>(), &r.Heure);
    s += "</Heure>";
    EcrirePoint(s, "Origine", r.Origine);
    s += "<Points xsi:type=\"ns1:ArrayOfTPointEssai\" soapenc:arrayType=\"ns1:TPointEssai[" +
         std::to_string(r.Points.size()) + "]\">";
    for (const TPointEssai& p : r.Points) EcrirePoint(s, "item", p);
    s += "</Points><Etiquettes xsi:type=\"ns1:ArrayOfString\" soapenc:arrayType=\"xsd:string[" +
         std::to_string(r.Etiquettes.size()) + "]\">";
    for (const std::string& e : r.Etiquettes) {
      s += "<item xsi:type=\"xsd:string\">";
      Echapper(s, e);
      s += "</item>";
    }
    s += "</Etiquettes><Octets xsi:type=\"xsd:base64Binary\">AQIDBAUGBwg=</Octets></return></ns2:RenvoyerResponse>"
         "</soapenv:Body></soapenv:Envelope>";
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(Reference)->Name("Reference/EnveloppeSoap");

}  // namespace

BENCHMARK_MAIN();
