// The antivirus settings and the ICAP scan client: the request byte for byte, the answers of a fake server thread on
// loopback (no threat, a threat, an error status, lower case, silence, a closed port), the self-test with the masked
// test file (never in clear in the program), the scan result's texts and stored form, and the port.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "AdminJournalEssai.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "http/ClientAnalyseIcap.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "http/console/SWAntiVirus.h"
#include "http/soap/AppelantSoap.h"
#include "http/soap/InvocateurSoap.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatSerialisation.h"

namespace korvo::tests {
namespace {

// One ICAP exchange on loopback: reads the request to its last chunk, then sends the answer and closes, or, silent,
// holds the connection until the client leaves.
class TServeurIcapEssai {
 public:
  explicit TServeurIcapEssai(std::string reponse, bool silencieux = false)
      : FReponse(std::move(reponse)), FSilencieux(silencieux) {
    FEcoute = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof adresse;
    if (bind(FEcoute, reinterpret_cast<sockaddr*>(&adresse), taille) != 0 || listen(FEcoute, 1) != 0 ||
        getsockname(FEcoute, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
      ADD_FAILURE() << "loopback listener: " << errno;
    FPort = ntohs(adresse.sin_port);
    FFil = std::thread([this] { Servir(); });
  }
  ~TServeurIcapEssai() {
    Attendre();
    close(FEcoute);
  }
  uint16_t Port() const { return FPort; }
  // The request received, once the exchange is over.
  const std::string& Requete() {
    Attendre();
    return FRequete;
  }

 private:
  void Attendre() {
    if (FFil.joinable()) FFil.join();
  }
  static bool AttendreLecture(int s) {
    pollfd p{s, POLLIN, 0};
    return poll(&p, 1, 10000) == 1;
  }
  void Servir() {
    if (!AttendreLecture(FEcoute)) return;
    const int client = accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    char tampon[4096];
    while (!FRequete.ends_with("\r\n0\r\n\r\n") && AttendreLecture(client)) {
      const ssize_t n = recv(client, tampon, sizeof tampon, 0);
      if (n <= 0) break;
      FRequete.append(tampon, static_cast<size_t>(n));
    }
    if (FSilencieux) {
      while (AttendreLecture(client) && recv(client, tampon, sizeof tampon, 0) > 0) {
      }
    } else if (!FReponse.empty()) {
      send(client, FReponse.data(), FReponse.size(), MSG_NOSIGNAL);
    }
    close(client);
  }

  std::string FReponse;
  bool FSilencieux;
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::string FRequete;
  std::thread FFil;
};

constexpr const char* kReponseEicar =
    "ICAP/1.0 200 OK\r\nISTag: \"1\"\r\nX-Infection-Found: Type=0; Resolution=2; Threat=EICAR Test String;\r\n"
    "Encapsulated: res-hdr=0, null-body=20\r\n\r\nHTTP/1.1 403 Forbidden\r\n\r\n";

TypeParametresSse Loopback(uint16_t port, const std::string& nom = "127.0.0.1") {
  TypeParametresSse p = ParametresSseParDefaut();
  p.FInterrogerServeur = true;
  AffecterServeurSse(p, nom);
  p.FPortTcpServeur = port;
  return p;
}

std::span<const uint8_t> Octets(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

std::string Texte(const std::vector<uint8_t>& v) { return {v.begin(), v.end()}; }

TEST(ClientAnalyseIcap, RequeteOctetPourOctet) {
  TypeParametresSse p = ParametresSseParDefaut();
  inet_pton(AF_INET, "10.1.2.3", &p.FAdresseIpServeur);
  const std::string donnees(68, 'A');
  const std::string attendu =
      "RESPMOD icap://10.1.2.3/AVSCAN?action=scan ICAP/1.0\r\nHost: 10.1.2.3\r\n"
      "User-Agent: C_ParametresSseParDefaut\r\nAllow: 204\r\nConnection: close\r\n"
      "Encapsulated: req-hdr=0, res-hdr=34, res-body=81\r\n\r\n"
      "GET mon_fichier_?.txt HTTP/1.1\r\n\r\n"
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
      "44\r\n" +
      donnees + "\r\n0\r\n\r\n";
  EXPECT_EQ(Texte(RequeteSse(Octets(donnees), "mon fichier é.txt", p)), attendu);
  // Any other port goes with the address; an empty name is "/"; a control character cannot break a line.
  p.FPortTcpServeur = 1345;
  const std::string autre = Texte(RequeteSse({}, "", p));
  EXPECT_TRUE(autre.starts_with("RESPMOD icap://10.1.2.3:1345/AVSCAN?action=scan ICAP/1.0\r\nHost: 10.1.2.3:1345\r\n"))
      << autre;
  EXPECT_NE(autre.find("GET / HTTP/1.1\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n0\r\n\r\n"),
            std::string::npos)
      << autre;
  EXPECT_NE(Texte(RequeteSse({}, "a\r\nX: b", p)).find("GET a??X:_b HTTP/1.1\r\n"), std::string::npos);
}

TEST(ClientAnalyseIcap, AdresseEtDescription) {
  const struct {
    std::string nom;
    uint16_t port;
    std::string adresse, description;
  } cas[] = {
      {"127.0.0.1", 1344, "127.0.0.1", "127.0.0.1"},
      {"127.0.0.1", 1345, "127.0.0.1:1345", "127.0.0.1 (127.0.0.1:1345)"},
      {"localhost", 1344, "127.0.0.1", "localhost (127.0.0.1)"},
      {"", 1344, "0.0.0.0", "0.0.0.0"},
      {"nom.invalid", 1344, "0.0.0.0", "nom.invalid (0.0.0.0)"},
  };
  for (const auto& c : cas) {
    TypeParametresSse p = ParametresSseParDefaut();
    AffecterServeurSse(p, c.nom);
    p.FPortTcpServeur = c.port;
    EXPECT_EQ(AdresseServeurSse(p), c.adresse) << c.nom;
    EXPECT_EQ(DescriptionServeurSse(p), c.description) << c.nom;
  }
}

// The five natures against a server thread, and the request it received.
TEST(ClientAnalyseIcap, ReponsesDuServeur) {
  const struct {
    std::string reponse;
    bool sansMenace;
    TypeNatureResultatSse nature;
    std::string virus, entete;
  } cas[] = {
      {"ICAP/1.0 204 No Content\r\nISTag: \"1\"\r\n\r\n", true, sseInfecte, "", ""},
      {kReponseEicar, false, sseInfecte, "EICAR Test String", ""},
      {"ICAP/1.0 200 OK\r\nX-Infection-Found: Threat=Autre\r\n\r\n", false, sseInfecte, "", ""},
      {"ICAP/1.0 500 Server Error\r\nX: y\r\n\r\ncorps", false, sseEchecAnalyseReponse, "",
       "ICAP/1.0 500 Server Error\r\nX: y"},
      {"icap/1.0 204 no content\r\n\r\n", false, sseEchecAnalyseReponse, "", "icap/1.0 204 no content"},
      {"ICAP/1.0 204", false, sseEchecAnalyseReponse, "", "ICAP/1.0 204"},
  };
  const std::string donnees = "contenu du fichier";
  for (const auto& c : cas) {
    TServeurIcapEssai serveur(c.reponse);
    const TypeParametresSse p = Loopback(serveur.Port());
    TRef<IResultatSse> r = AnalyserDonneesSse(Octets(donnees), "mon fichier é.txt", p);
    EXPECT_EQ(serveur.Requete(), Texte(RequeteSse(Octets(donnees), "mon fichier é.txt", p)));
    if (c.sansMenace) {
      EXPECT_FALSE(r) << c.reponse;
      continue;
    }
    ASSERT_TRUE(r) << c.reponse;
    EXPECT_EQ(r->GetNature(), c.nature) << c.reponse;
    EXPECT_EQ(r->GetVirus(), c.virus) << c.reponse;
    EXPECT_EQ(r->GetFichier(), "mon fichier é.txt");
    EXPECT_EQ(r->GetServeur(), "127.0.0.1 (127.0.0.1:" + std::to_string(serveur.Port()) + ")");
    if (c.nature == sseEchecAnalyseReponse) {
      EXPECT_EQ(r->GetReponse(), c.entete);
      EXPECT_EQ(r->GetTexte(), "Le serveur antivirus " + r->GetServeur() + " a répondu ceci :\r\n" + c.entete);
    }
  }
}

TEST(ClientAnalyseIcap, EchecsDeLEchange) {
  // A closed port.
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t t = sizeof a;
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), t), 0);
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &t);
  close(s);
  TRef<IResultatSse> r = AnalyserDonneesSse(Octets("x"), "f", Loopback(ntohs(a.sin_port)));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNature(), sseEchecConnexion);
  EXPECT_EQ(r->GetCodeErreur(), ECONNREFUSED);
  EXPECT_TRUE(r->EstAnnulation());
  // A name that does not resolve is never taken for this machine.
  r = AnalyserDonneesSse(Octets("x"), "f", Loopback(1344, "nom.invalid"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNature(), sseEchecConnexion);
  // A server that closes without answering, one that never answers (the 3 s time-out).
  {
    TServeurIcapEssai ferme("");
    r = AnalyserDonneesSse(Octets("x"), "f", Loopback(ferme.Port()));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetNature(), sseEchecReception);
    EXPECT_EQ(r->GetCodeErreur(), 0);
  }
  TServeurIcapEssai muet("", true);
  const auto debut = std::chrono::steady_clock::now();
  r = AnalyserDonneesSse(Octets("x"), "f", Loopback(muet.Port()));
  const auto duree = std::chrono::steady_clock::now() - debut;
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNature(), sseEchecReception);
  EXPECT_EQ(r->GetCodeErreur(), EAGAIN);
  EXPECT_GE(duree, std::chrono::milliseconds(2900));
  EXPECT_LT(duree, std::chrono::milliseconds(6000));
  EXPECT_EQ(r->GetTexte(), "Le serveur antivirus 127.0.0.1 (127.0.0.1:" + std::to_string(muet.Port()) +
                               ") n'a pas répondu ou la réponse est incomplète (11).");
  // No scan asked: nothing sent.
  TypeParametresSse sans = Loopback(1);
  sans.FInterrogerServeur = false;
  EXPECT_FALSE(AnalyserDonneesSse(Octets("x"), "f", sans));
}

// The test file unmasks to the standard 68 bytes, which are nowhere in clear in this program's file.
TEST(ClientAnalyseIcap, FichierTestMasque) {
  const std::vector<uint8_t> fichier = FichierTestEicar();
  ASSERT_EQ(fichier.size(), 68u);
  const TypeEmpreinteSha256 empreinte = CalculerEmpreinteSha256(fichier.data(), fichier.size());
  EXPECT_EQ(OctetsEnHexa(empreinte.data(), empreinte.size()),
            "275A021BBFB6489E54D471899F7DB9D1663FC695EC2FE2A2C4538AABF651FD0F");
  std::ifstream programme("/proc/self/exe", std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(programme)), std::istreambuf_iterator<char>());
  ASSERT_GT(octets.size(), 100000u);
  for (const auto& [debut, longueur] : {std::pair<size_t, size_t>{0, 68}, {0, 12}, {30, 16}, {50, 18}}) {
    const std::string morceau(fichier.begin() + debut, fichier.begin() + debut + longueur);
    EXPECT_EQ(octets.find(morceau), std::string::npos) << debut;
  }
}

TEST(ClientAnalyseIcap, AutoTest) {
  {
    TServeurIcapEssai serveur(kReponseEicar);
    EXPECT_NO_THROW(TesterDetectionEicar(Loopback(serveur.Port())));
    const std::string requete = serveur.Requete();
    EXPECT_NE(requete.find("GET eicar.com HTTP/1.1\r\n"), std::string::npos);
    EXPECT_NE(requete.find("\r\n44\r\n" + Texte(FichierTestEicar()) + "\r\n0\r\n\r\n"), std::string::npos);
  }
  {
    TServeurIcapEssai serveur("ICAP/1.0 204 No Content\r\n\r\n");
    try {
      TesterDetectionEicar(Loopback(serveur.Port(), "localhost"));
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Le serveur antivirus sur localhost (127.0.0.1:" + std::to_string(serveur.Port()) +
                                 ") n'a pas détecté la trace virale pourtant présente dans eicar.com");
    }
  }
  {
    TServeurIcapEssai serveur("ICAP/1.0 500 Erreur\r\n\r\n");
    EXPECT_THROW(TesterDetectionEicar(Loopback(serveur.Port())), EResultatAnnulation);
  }
  {
    TServeurIcapEssai serveur("ICAP/1.0 200 OK\r\nX-Infection-Found: Threat=Autre chose;\r\n\r\n");
    try {
      TesterDetectionEicar(Loopback(serveur.Port()));
      ADD_FAILURE() << "accepted";
    } catch (const EResultatAnnulation&) {
      ADD_FAILURE() << "a detection is no cancellation";
    } catch (const EResultat& e) {
      EXPECT_EQ(e.Message(), "Le fichier \"eicar.com\" est infecté par le virus \"Autre chose\".");
    }
  }
  // Without a scan, nothing is tried.
  EXPECT_NO_THROW(TesterDetectionEicar(ParametresSseParDefaut()));
}

TEST(ResultatSse, TextesEtFormeEnregistree) {
  InitialiserResultatSse();
  const struct {
    TypeNatureResultatSse nature;
    bool annulation;
    std::string texte;
  } cas[] = {
      {sseInfecte, false, "Le fichier \"f.doc\" est infecté par le virus \"V\"."},
      {sseEchecConnexion, true, "La connexion au serveur antivirus srv (1.2.3.4) a échoué (111)."},
      {sseEchecEnvoi, true, "Les données n'ont pas pu être envoyées au serveur antivirus srv (1.2.3.4) (111)."},
      {sseEchecReception, true,
       "Le serveur antivirus srv (1.2.3.4) n'a pas répondu ou la réponse est incomplète (111)."},
      {sseEchecAnalyseReponse, true, "Le serveur antivirus srv (1.2.3.4) a répondu ceci :\r\nICAP/1.0 500 x"},
  };
  for (const auto& c : cas) {
    TRef<IResultatSse> r(CreerRef<TResultatSse>());
    EXPECT_EQ(r->GetNature(), sseInfecte);
    r->SetNature(c.nature);
    r->SetServeur("srv (1.2.3.4)");
    r->SetFichier("f.doc");
    r->SetCodeErreur(111);
    r->SetVirus("V");
    r->SetReponse("ICAP/1.0 500 x");
    EXPECT_EQ(r->GetTexte(), c.texte);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->EstAnnulation(), c.annulation);

    TMemoryStream flux;
    {
      TBinaryFormatter f(nullptr, false, &flux);
      f.EcrireInterface(r.get(), TFSTout::Format());
    }
    flux.SetPosition(0);
    TBinaryFormatter f(nullptr, false, &flux);
    TRef<IResultatSse> lu = Supports<IResultatSse>(f.LireInterface(TFSTout::Format(), TResultat::ClasseStatique()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetNature(), c.nature);
    EXPECT_EQ(lu->GetServeur(), "srv (1.2.3.4)");
    EXPECT_EQ(lu->GetFichier(), "f.doc");
    EXPECT_EQ(lu->GetCodeErreur(), 111);
    EXPECT_EQ(lu->GetVirus(), "V");
    EXPECT_EQ(lu->GetReponse(), "ICAP/1.0 500 x");
    EXPECT_EQ(lu->GetTexte(), c.texte);
  }
}

// The keeper of the settings, when one is registered.
class TGestionParametresSseEssai : public TObjetInterfacable, public virtual IGestionParametresSse {
  KORVO_CLASSE(TGestionParametresSseEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionParametresSse)
 public:
  TGestionParametresSseEssai() : TObjetInterfacable(false) {}
  void DefinirParametresSse(const TypeParametresSse& p) override { Recus.push_back(p); }
  std::vector<TypeParametresSse> Recus;
};

class PortAntiVirus : public ::testing::Test {
 protected:
  PortAntiVirus() {
    TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                       static_cast<IAdminJournalEvenement*>(&Journal));
    EnregistrerPortsAdministrationServeur(Registre, kOptionSoapAvecEspaceDeNoms);
  }
  ~PortAntiVirus() override { TSingletonDictionnaireExtensions::SupprimerExtension(IAdminJournalEvenement::IID); }
  TReponseSoap Definir(const std::string& interroger, const std::string& nom, const std::string& port) {
    return Invocateur.Dispatcher({},
                                 "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                                 "<p:DefinirParametresSse xmlns:p=\"urn:ZKSvcAdminServeur-PortAntiVirus\">"
                                 "<AInterrogerServeur>" +
                                     interroger + "</AInterrogerServeur><ANomServeur>" + nom +
                                     "</ANomServeur><APortIp>" + port +
                                     "</APortIp></p:DefinirParametresSse></e:Body></e:Envelope>",
                                 TVersionSoap::Soap11);
  }
  TAdminJournalEssai Journal;
  TRegistreSoap Registre;
  TInvocateurSoap Invocateur{Registre};
};

TEST_F(PortAntiVirus, SansAnalyseNiComposant) {
  // No scan: no test (nothing listens on port 1), the settings journalled; nothing keeps them.
  const TReponseSoap r = Definir("false", "127.0.0.1", "1");
  EXPECT_FALSE(r.Faute) << r.Texte;
  EXPECT_EQ(Journal.Entrees, (std::vector<std::string>{"HIST 0 Analyse antivirus désactivée (serveur "
                                                       "127.0.0.1 (127.0.0.1:1))"}));
  // Port 0 is refused.
  const TReponseSoap zero = Definir("false", "127.0.0.1", "0");
  EXPECT_TRUE(zero.Faute);
  EXPECT_NE(zero.Texte.find("Port TCP du serveur antivirus invalide : 0"), std::string::npos) << zero.Texte;
  EXPECT_EQ(Journal.Entrees.size(), 1u);
}

TEST_F(PortAntiVirus, AccepteSeulementSiLeServeurDetecte) {
  TGestionParametresSseEssai gestion;
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresSse::IID,
                                                     static_cast<IGestionParametresSse*>(&gestion));
  {
    TServeurIcapEssai serveur("ICAP/1.0 204 No Content\r\n\r\n");
    const TReponseSoap r = Definir("true", "localhost", std::to_string(serveur.Port()));
    EXPECT_TRUE(r.Faute);
    EXPECT_NE(r.Texte.find("n'a pas détecté la trace virale"), std::string::npos) << r.Texte;
  }
  EXPECT_TRUE(Journal.Entrees.empty());
  EXPECT_TRUE(gestion.Recus.empty());
  {
    TServeurIcapEssai serveur(kReponseEicar);
    TPorteeAppelantSoap appelant("admin1");
    TSWAntiVirus port;
    port.DefinirParametresSse(true, "localhost", serveur.Port());
    EXPECT_EQ(Journal.Entrees, (std::vector<std::string>{"HIST 0 Serveur antivirus accepté : localhost (127.0.0.1:" +
                                                         std::to_string(serveur.Port()) + "), par admin1"}));
  }
  EXPECT_EQ(AppelantSoapCourant(), "");
  ASSERT_EQ(gestion.Recus.size(), 1u);
  EXPECT_TRUE(gestion.Recus[0].FInterrogerServeur);
  EXPECT_EQ(gestion.Recus[0].FNomServeur, "localhost");
  EXPECT_EQ(gestion.Recus[0].FAdresseIpServeur.s_addr, htonl(INADDR_LOOPBACK));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresSse::IID);
}

}  // namespace
}  // namespace korvo::tests
