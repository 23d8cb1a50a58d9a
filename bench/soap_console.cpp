// One SOAP call read, dispatched and written by the run time over the test port (Sujet/EnveloppeSoap: the envelope
// of a record with nested records and arrays, rpc/encoded, parsed, the parameters read by name through the type
// descriptions, the method called through the invocable declaration, the answer written), against the same work
// written by hand for that one method (Reference/EnveloppeSoap: libxml2 parses the envelope, the fields are read
// by walking the tree, the method is called directly and the answer is built by plain appends).
// And one GetInfosEtatServeur through the whole console over TLS, within a session and its token (Sujet/AppelSoap:
// the client on its own thread, the console's phases on the main loop; the endpoint answers "Connection: close", so
// each call opens its connection again, resuming the TLS session of the previous one by its ticket as a browser
// does), the same without resumption (Sujet/AppelSoapSansReprise: a full handshake each time), against the state
// worker called in process (Reference/AppelSoap). median_us is the median latency of one call.
// And EcrireCopieBase of a generated base of 2 and 20 MB through the same console (Sujet/CopieBase: the base written
// to memory by its storage, base64 in the SOAP answer, read whole by the client over TLS), against the same base
// written to memory and base64-encoded by a plain loop (Reference/CopieBase).
// Run pinned on two quiet cores: taskset -c 2,3 build/release/bench/bench_soap_console
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <charconv>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_GestionParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/ServicesApplication.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "ServeurDouble.h"
#include "SourceUtilisateursEssai.h"
#include "http/ZKGestionnaireTraductionAdminServeur.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "http/console/ImplAuxSWEtatServeur.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/BoucleEvenements.h"
#include "serveur/I_AuxSWGestionFichierBase.h"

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

// ---- one call through the console ----

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;

constexpr const char* kRacineBanc = "/zk/administration/serveur";
constexpr int kAppelsParTour = 50;
constexpr int32_t kCoursParMo = 2000;

class TParametresWebAdminBanc : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
  KORVO_CLASSE(TParametresWebAdminBanc, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)
 public:
  TParametresWebAdminBanc() : TObjetInterfacable(true) {}
  std::string GetPortTcp() override { return "0"; }
  void SetPortTcp(const std::string&) override {}
  bool GetAdministrable() override { return true; }
  void SetAdministrable(bool) override {}
};

// The base-file worker as far as the copy goes: the loaded base written to memory, as the data server's worker does.
class TAuxCopieBanc : public TObjetInterfacable, public virtual IAuxSWGestionFichierBase {
  KORVO_CLASSE(TAuxCopieBanc, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAuxSWGestionFichierBase)
 public:
  TAuxCopieBanc() : TObjetInterfacable(true) {}
  TNetBaseZK* Base = nullptr;
  std::vector<uint8_t> EcrireCopieBase() override {
    TRef<IResultat> erreurs;
    return Base->EcrireDansOctets(erreurs);
  }
  void NouvelleBase(const std::string&, bool) override { Refuser(); }
  void ChargerBase(const std::string&) override { Refuser(); }
  void Enregistrer() override {}
  void EnregistrerSous(const std::string&) override {}
  void Renommer(const std::string&, const std::string&) override { Refuser(); }
  std::string GetBases(const std::vector<std::string>&) override { return {}; }
  std::string GetCarteIdentiteBase(const std::string&) override { return {}; }
  void GererRepertoire(const std::string&, const std::string&, const std::string&) override { Refuser(); }
  void SupprimerRepertoire(const std::string&) override { Refuser(); }
  void SupprimerBase(const std::string&) override { Refuser(); }
  void RemplacerBaseCourante(const std::string&, const std::string&, const std::string&) override { Refuser(); }
  void GererErreurBaseCourante(const std::string&) override {}
  void GetInfosDeconnexionAutomatique(bool& activation, uint32_t& delai) override {
    activation = false;
    delai = 0;
  }
  void FabriquerZipPreparationAnneeSuivante(bool) override {}
  std::string TelechargerBase(const std::string&, TStream&) override {
    Refuser();
    return {};
  }
  bool PreparerNouvelleBase(TPileActions&) override { return false; }

 private:
  [[noreturn]] static void Refuser() { throw Exception("banc"); }
};

double Mediane(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The console on loopback with the state worker over a server double, and a session of the supervisor.
struct TConsoleBanc {
  DossierTemporaire Dossier;
  TServeurDouble Serveur;
  TRef<TAuxSWEtatServeur> Etat = CreerRef<TAuxSWEtatServeur>();
  TRef<IInformationApplication> Information{
      CreerRef<TInformationApplication>(TypeVersion::Create({1, 0, 0, 0}, "ZEKORA"), "Korvo")};
  TRef<TParametresWebAdminBanc> Parametres = CreerRef<TParametresWebAdminBanc>();
  TRef<TAuxCopieBanc> Copie = CreerRef<TAuxCopieBanc>();
  std::unique_ptr<TAdministrationHttpServeurZK> Console;
  std::string Requete;
  std::string RequeteCopie;

  TConsoleBanc() {
    Serveur.Actif = true;
    TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(&Serveur));
    TSingletonDictionnaireExtensions::AjouterExtension(IAuxSWEtatServeur::IID,
                                                       static_cast<IAuxSWEtatServeur*>(Etat.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, Information.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresServiceWebAdmin::IID, Parametres.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IAuxSWGestionFichierBase::IID,
                                                       static_cast<IAuxSWGestionFichierBase*>(Copie.get()));
    auto declaration = std::make_unique<TDeclarationFichiersHttp>("AdministrationServeur\\declaration\\main.xml",
                                                                  "AdministrationServeur", "");
    auto traductions = std::make_unique<TZKGestionnaireTraductionAdminServeur>(declaration.get(), Information.get());
    const auto journaux = Dossier.Chemin() / "Journaux";
    Console = std::make_unique<TAdministrationHttpServeurZK>(
        kRacineBanc, std::move(declaration), nullptr, std::move(traductions), "WsdlAdminServeurZK", "AdminServeur.wsdl",
        (journaux / "Evenements" / ".log").string(), (journaux / "Traces" / ".txt").string(),
        (journaux / "TracesICS" / ".txt").string(), TContexteTls::Serveur(Dossier.Chemin()),
        std::make_unique<TAuthentificationConsole>(kRacineBanc, TSourceUtilisateursEssai::Standard(), nullptr,
                                                   nullptr));
    Console->DefinirAdresseEcoute("127.0.0.1");
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    boucle.SetGestionnaireInactivite([](bool& fini) {
      fini = TServicesApplication::Invoquer(TServicesApplication::TypeGenreService::S_OnIdle) && fini;
    });
    Console->Start(false, "80");
    while (Console->Serveur()->PortEcoute() == 0) boucle.GererMessage();
    const TSessionConsole& session = Console->Authentification().Sessions().Ouvrir(1, "SPR", 0);
    const auto requete = [&](const std::string& chemin, const std::string& port, const std::string& methode) {
      const std::string enveloppe =
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap-env:Envelope "
          "xmlns:soap-env=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap-env:Body><ns0:" +
          methode + " xmlns:ns0=\"urn:ZKSvcAdminServeur-" + port + "\"/></soap-env:Body></soap-env:Envelope>";
      return std::string("POST ") + kRacineBanc + chemin +
             " HTTP/1.1\r\nHost: banc\r\nContent-Type: text/xml; charset=utf-8\r\nSOAPAction: "
             "\"urn:ZKSvcAdminServeur-" +
             port + "#" + methode + "\"\r\nCookie: " + kCookieSessionConsole + "=" + session.Identifiant + "\r\n" +
             kEnteteJetonCsrf + ": " + TAuthentificationConsole::JetonMasque(session) +
             "\r\nContent-Length: " + std::to_string(enveloppe.size()) + "\r\n\r\n" + enveloppe;
    };
    Requete = requete("/EtatServeur", "PortEtatServeur", "GetInfosEtatServeur");
    RequeteCopie = requete("/GestionFichierBase", "PortGestionFichierBase", "EcrireCopieBase");
  }
  ~TConsoleBanc() {
    Console->Stop();
    Console.reset();
    for (const TGUID& guid : {IServeur::IID, IAuxSWEtatServeur::IID, IInformationApplication::IID,
                              IGestionParametresServiceWebAdmin::IID, IAuxSWGestionFichierBase::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(guid);
  }
  uint16_t Port() const { return Console->Serveur()->PortEcoute(); }
};

std::unique_ptr<TConsoleBanc> GConsoleBanc;

TConsoleBanc& ConsoleBanc() {
  if (!GConsoleBanc) GConsoleBanc = std::make_unique<TConsoleBanc>();
  return *GConsoleBanc;
}

struct TLibererSession {
  void operator()(SSL_SESSION* s) const { SSL_SESSION_free(s); }
};

// The client: one call after the other, the connection opened again when the server closes it; with `reprendre`, it
// presents the session of the previous connection.
struct TClientSoap {
  asio::io_context Contexte;
  asio::ssl::context Ssl{asio::ssl::context::tls_client};
  std::optional<asio::ssl::stream<tcp::socket>> Flux;
  boost::beast::flat_buffer Tampon;
  uint16_t Port;
  bool Reprendre;
  std::unique_ptr<SSL_SESSION, TLibererSession> Session;
  int Reconnexions = 0;
  int Reprises = 0;
  TClientSoap(const TConsoleBanc& banc, bool reprendre) : Port(banc.Port()), Reprendre(reprendre) {
    Ssl.load_verify_file((banc.Dossier.Chemin() / kNomFichierCertificatServeur).string());
    Ssl.set_verify_mode(asio::ssl::verify_peer);
  }
  // The answer's status, or 0 when the exchange failed; 200 only when the answer holds `attendu`. The body read whole
  // (up to 64 MB) into `corps`.
  unsigned Appeler(const std::string& requete, const char* attendu = "GetInfosEtatServeurResponse",
                   std::string* corps = nullptr) {
    try {
      if (!Flux) {
        Flux.emplace(Contexte, Ssl);
        Flux->lowest_layer().connect({asio::ip::make_address("127.0.0.1"), Port});
        Flux->lowest_layer().set_option(tcp::no_delay(true));
        if (Session) SSL_set_session(Flux->native_handle(), Session.get());
        Flux->handshake(asio::ssl::stream_base::client);
        Tampon.clear();
        ++Reconnexions;
        if (SSL_session_reused(Flux->native_handle()) == 1) ++Reprises;
      }
      asio::write(*Flux, asio::buffer(requete));
      http::response_parser<http::string_body> lecteur;
      lecteur.body_limit(64u << 20);
      http::read(*Flux, Tampon, lecteur);
      http::response<http::string_body> reponse = lecteur.release();
      if (!reponse.keep_alive()) {
        if (Reprendre) {
          // Closed quietly: the session stays resumable without waiting on the socket (a browser closes after
          // handing the answer over).
          Session.reset(SSL_get1_session(Flux->native_handle()));
          SSL_set_quiet_shutdown(Flux->native_handle(), 1);
          SSL_shutdown(Flux->native_handle());
        }
        Flux.reset();
      }
      const unsigned statut =
          reponse.result_int() == 200 && reponse.body().find(attendu) != std::string::npos ? 200 : reponse.result_int();
      if (corps) *corps = std::move(reponse.body());
      return statut;
    } catch (const std::exception&) {
      Flux.reset();
      return 0;
    }
  }
};

void SujetAppel(benchmark::State& etat, bool reprendre) {
  TConsoleBanc& banc = ConsoleBanc();
  TClientSoap client(banc, reprendre);
  std::vector<double> latences;
  bool echec = false;
  for (auto _ : etat) {
    std::atomic<bool> fini{false};
    std::thread t([&] {
      for (int i = 0; i < kAppelsParTour && !echec; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        echec = client.Appeler(banc.Requete) != 200;
        latences.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
      }
      fini = true;
      plateforme::TBoucleEvenements::Principale().Reveiller();
    });
    while (!fini) plateforme::TBoucleEvenements::Principale().GererMessage();
    t.join();
    if (echec) etat.SkipWithError("appel en échec");
  }
  etat.SetItemsProcessed(static_cast<int64_t>(latences.size()));
  etat.counters["median_us"] = Mediane(latences);
  etat.counters["connexions"] = static_cast<double>(client.Reconnexions);
  etat.counters["reprises"] = static_cast<double>(client.Reprises);
}
BENCHMARK_CAPTURE(SujetAppel, reprise, true)->Name("Sujet/AppelSoap")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SujetAppel, complete, false)
    ->Name("Sujet/AppelSoapSansReprise")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ReferenceAppel(benchmark::State& etat) {
  TConsoleBanc& banc = ConsoleBanc();
  std::vector<double> latences;
  for (auto _ : etat) {
    for (int i = 0; i < kAppelsParTour; ++i) {
      const auto debut = std::chrono::steady_clock::now();
      TInfosEtatServeur infos = banc.Etat->GetInfosEtatServeur();
      benchmark::DoNotOptimize(infos);
      latences.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
    }
  }
  etat.SetItemsProcessed(static_cast<int64_t>(latences.size()));
  etat.counters["median_us"] = Mediane(latences);
}
BENCHMARK(ReferenceAppel)->Name("Reference/AppelSoap")->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- a copy of the base through the console ----

// A generated base of about `megaOctets` MB, created in a file of the console's folder and kept loaded.
struct TBaseBanc {
  std::unique_ptr<TBaseXiZK> Xi;
  TProprio<TNetBaseZK> Net;
  size_t Taille = 0;
};

TBaseBanc& BaseBanc(int megaOctets) {
  static std::map<int, TBaseBanc> bases;
  TBaseBanc& b = bases[megaOctets];
  if (b.Xi) return b;
  InitialiserRequetesPlanning();
  // 2,000 courses make about 1 MB on file.
  b.Xi = TBaseXiZK::Construire("Banc", TRef<IGestionUtilisateurConnecte>());
  b.Net = CreerProprio<TNetBaseZK>(b.Xi.get());
  b.Xi->CreerArticlesInitiaux(nullptr, false);
  GenererPlanning(*b.Xi, TProfilPlanning::Echelle(kCoursParMo * megaOctets));
  std::ignore =
      b.Net->Creer((ConsoleBanc().Dossier.Chemin() / ("Copie" + std::to_string(megaOctets) + ".zek")).string());
  TRef<IResultat> erreurs;
  b.Taille = b.Net->EcrireDansOctets(erreurs).size();
  return b;
}

// Base64 by a plain loop into a string sized once.
std::string Base64(const std::vector<uint8_t>& o) {
  static constexpr char k[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s((o.size() + 2) / 3 * 4, '=');
  size_t i = 0, j = 0;
  for (; i + 3 <= o.size(); i += 3, j += 4) {
    const uint32_t n = uint32_t{o[i]} << 16 | uint32_t{o[i + 1]} << 8 | o[i + 2];
    s[j] = k[n >> 18];
    s[j + 1] = k[(n >> 12) & 63];
    s[j + 2] = k[(n >> 6) & 63];
    s[j + 3] = k[n & 63];
  }
  if (i < o.size()) {
    const uint32_t n = uint32_t{o[i]} << 16 | (i + 1 < o.size() ? uint32_t{o[i + 1]} << 8 : 0);
    s[j] = k[n >> 18];
    s[j + 1] = k[(n >> 12) & 63];
    if (i + 1 < o.size()) s[j + 2] = k[(n >> 6) & 63];
  }
  return s;
}

void SujetCopie(benchmark::State& etat) {
  TConsoleBanc& banc = ConsoleBanc();
  TBaseBanc& base = BaseBanc(static_cast<int>(etat.range(0)));
  banc.Copie->Base = base.Net.get();
  TClientSoap client(banc, true);
  size_t recus = 0;
  for (auto _ : etat) {
    std::atomic<bool> fini{false};
    unsigned statut = 0;
    std::thread t([&] {
      std::string corps;
      statut = client.Appeler(banc.RequeteCopie, "EcrireCopieBaseResponse", &corps);
      recus = corps.size();
      fini = true;
      plateforme::TBoucleEvenements::Principale().Reveiller();
    });
    while (!fini) plateforme::TBoucleEvenements::Principale().GererMessage();
    t.join();
    if (statut != 200) etat.SkipWithError("appel en échec");
  }
  etat.counters["octets_base"] = static_cast<double>(base.Taille);
  etat.counters["octets_recus"] = static_cast<double>(recus);
  etat.SetBytesProcessed(static_cast<int64_t>(base.Taille) * etat.iterations());
}
BENCHMARK(SujetCopie)->Name("Sujet/CopieBase")->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReferenceCopie(benchmark::State& etat) {
  TBaseBanc& base = BaseBanc(static_cast<int>(etat.range(0)));
  for (auto _ : etat) {
    TRef<IResultat> erreurs;
    const std::string texte = Base64(base.Net->EcrireDansOctets(erreurs));
    benchmark::DoNotOptimize(texte.data());
  }
  etat.counters["octets_base"] = static_cast<double>(base.Taille);
  etat.SetBytesProcessed(static_cast<int64_t>(base.Taille) * etat.iterations());
}
BENCHMARK(ReferenceCopie)->Name("Reference/CopieBase")->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  InitialiserFondation();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  GConsoleBanc.reset();
  return 0;
}
