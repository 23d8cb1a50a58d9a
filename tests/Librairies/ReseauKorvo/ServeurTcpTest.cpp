// The TCP server and its client on one loop: presentation over TLS, pinning, hostile peers, silence, the output
// queue limit, disconnection, activation order and many clients at once.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>

#include "BancReseau.h"
#include "JournauxEssai.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/ErreursActivationDesactivationServeur.h"
#include "Librairies/ReseauKorvo/Trames.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

// A plain socket connected to the server, for bytes that no client of ours would send.
int SocketBruteServeur(uint16_t port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  return s;
}

std::vector<uint8_t> AleatoireServeur(size_t n, uint32_t graine) {
  std::vector<uint8_t> o(n);
  std::mt19937 alea(graine);
  for (auto& x : o) x = static_cast<uint8_t>(alea());
  return o;
}

TEST(ServeurTcp, PresentationEtEchoSurTls) {
  std::vector<TypeGenreChangementClientsConnectes> changements;  // outlives the server, which fires at its end
  TServeurBanc banc;
  Ecouter<TEvenementChangementsClientsConnectes>(
      banc.Serveur->GetGestionnaireEvenements(), &changements,
      [&](const TEvenementChangementsClientsConnectes& e) { changements.push_back(e.AChangement); });
  TClientBanc client(banc.Port(), banc.Empreinte());
  ASSERT_TRUE(client.AttendrePret());
  ASSERT_TRUE(client.Client->Presentation());
  const TypeOrdrePresentation& p = *client.Client->Presentation();
  EXPECT_EQ(p.NomApplication, "ZK");
  EXPECT_EQ(p.GenreApplication, 2);
  EXPECT_EQ(p.GenreProduit, 4);
  EXPECT_EQ(p.IdentConnexion, client.Ident);
  EXPECT_EQ(client.Client->GetIdentConnexionDirecte(), client.Ident);
  TypeClientIP enregistrement;
  ASSERT_TRUE(banc.Serveur->LireClient(client.Ident, enregistrement));
  // The record names the machine the client identified with; the address stays in Adresse.
  EXPECT_EQ(enregistrement.Host, "poste-essai");
  EXPECT_EQ(ntohl(enregistrement.Adresse.IPv4), 0x7F000001u);
  // Created at accept, changed by the identification and by the login.
  EXPECT_EQ(changements,
            (std::vector<TypeGenreChangementClientsConnectes>{GCCC_Creation, GCCC_Modification, GCCC_Modification}));
  EXPECT_TRUE(client.Echo({}));
  EXPECT_TRUE(client.Echo(AleatoireServeur(100'000, 1)));
  // A second client gets the next identifier: never reused.
  TClientBanc autre(banc.Port(), banc.Empreinte());
  ASSERT_TRUE(autre.AttendrePret());
  EXPECT_GT(autre.Ident, client.Ident);
  // The certificate is made once and reused.
  const auto empreinte = banc.Empreinte();
  TContexteDesactivation arret;
  banc.Serveur->Desactiver(arret);
  EXPECT_TRUE(client.AttendreDeconnexion());
  EXPECT_EQ(client.Motif, MDA_ArretFonctionServeur);
  TContexteActivation reprise;
  banc.Serveur->Activer(reprise);
  EXPECT_EQ(banc.Serveur->CoteTcp().EmpreinteCertificat(), empreinte);
  EXPECT_EQ(changements.back(), GCCC_Initialisation);
}

// Each side compresses at its own threshold (the default unless set) and reads both forms: peers at different
// thresholds, one of them at the default, talk over TLS in both directions.
TEST(ServeurTcp, SeuilsDeCompressionDifferentsDesDeuxCotes) {
  EXPECT_EQ(TParametresServeurTcp{}.SeuilCompressionTrame, kSeuilCompressionTrame);
  EXPECT_EQ(TParametresClientTcp{}.SeuilCompressionTrame, kSeuilCompressionTrame);
  std::vector<uint8_t> texte(300'000);
  for (size_t i = 0; i < texte.size(); ++i) texte[i] = static_cast<uint8_t>("Histoire-géographie"[i % 20]);
  const std::pair<size_t, size_t> seuils[] = {
      {kSansCompressionTrame, kSeuilCompressionTrame}, {kSeuilCompressionTrame, kSansCompressionTrame}, {0, 65536}};
  for (const auto& paire : seuils) {
    const size_t serveur = paire.first, client = paire.second;
    SCOPED_TRACE(std::to_string(serveur) + " / " + std::to_string(client));
    TServeurBanc banc([&](TParametresServeurTcp& p) { p.SeuilCompressionTrame = serveur; });
    TClientBanc c(banc.Port(), banc.Empreinte(), std::chrono::seconds(60), true,
                  [&](TParametresClientTcp& p) { p.SeuilCompressionTrame = client; });
    ASSERT_TRUE(c.AttendrePret());
    // Bodies around the thresholds (a payload is the body and its 12-byte record header).
    for (size_t n : {size_t{0}, size_t{500}, size_t{501}, size_t{65524}, size_t{65525}, texte.size()}) {
      EXPECT_TRUE(c.Echo(std::vector<uint8_t>(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(n)))) << n;
      EXPECT_TRUE(c.Echo(AleatoireServeur(n, static_cast<uint32_t>(n)))) << n;
    }
  }
}

TEST(ServeurTcp, EmpreinteDifferenteRefusee) {
  TServeurBanc banc;
  TypeEmpreinteSha256 fausse = banc.Empreinte();
  fausse[0] ^= 1;
  TClientBanc client(banc.Port(), fausse);
  EXPECT_FALSE(client.AttendrePret());
  EXPECT_EQ(client.Erreurs, std::vector<TypeGenreErreurSocket>{GES_Securite});
  EXPECT_TRUE(AttendreQue([&] { return banc.Serveur->CoteTcp().NombreConnexions() == 0; }, 5s));
  // Without fingerprint or CA file, a client refuses to start rather than fall back to plain TCP.
  TProprio<TKvClientServeur> sansVerification(Creer<TKvClientServeur>());
  sansVerification->Parametres().Port = std::to_string(banc.Port());
  TContexteActivation contexte;
  EXPECT_THROW(sansVerification->Activer(contexte), EErreurTls);
}

TEST(ServeurTcp, PairsHostilesFermesUnParUn) {
  TServeurBanc banc;
  TJournauxEssai journaux;
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, &journaux);
  TClientBanc temoin(banc.Port(), banc.Empreinte());
  ASSERT_TRUE(temoin.AttendrePret());
  const std::vector<uint8_t> mega = AleatoireServeur(1 << 20, 2);
  std::vector<uint8_t> cent = CompresserCharge(mega);
  cent[0] = 100, cent[1] = cent[2] = cent[3] = 0;
  std::vector<uint8_t> tronque = CompresserCharge(mega);
  tronque.resize(tronque.size() / 2);
  auto trame = [](uint8_t version, uint8_t format, const std::vector<uint8_t>& octets) {
    std::vector<uint8_t> f;
    AjouterTrameBrute(f, version, format, octets);
    return f;
  };
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  const std::vector<TCas> cas{
      {"version 2", trame(2, 0, {1, 2, 3})},
      {"format 2", trame(1, 2, {1, 2, 3})},
      {"format 7", trame(1, 7, {1, 2, 3})},
      {"taille 209715201", {1, 0, 0x01, 0x00, 0x80, 0x0C}},
      {"100 annoncés pour 1 Mio", trame(1, 1, cent)},
      {"zlib tronqué", trame(1, 1, tronque)},
      {"enregistrement trop court", trame(1, 0, {7, 0, 1})},
      {"PRESENTATION envoyée par un client",
       trame(1, 0, EcrireEnregistrement({OT_Presentation, GEN_Commande, 0, 0}, {}))},
  };
  size_t rapports = 0;
  for (const TCas& c : cas) {
    TClientBanc hostile(banc.Port(), banc.Empreinte());
    ASSERT_TRUE(hostile.AttendrePret()) << c.Nom;
    hostile.Client->EnvoyerOctets(c.Octets);
    EXPECT_TRUE(hostile.AttendreDeconnexion()) << c.Nom;
    EXPECT_TRUE(AttendreQue([&] { return !banc.Supprimees.empty() && banc.Supprimees.back() == hostile.Ident; }, 5s))
        << c.Nom;
    EXPECT_EQ(banc.RapportsSecurite.size(), ++rapports) << c.Nom;
    EXPECT_TRUE(temoin.Echo({1, 2, 3})) << c.Nom;
  }
  EXPECT_EQ(banc.RapportsSecurite.back(), "EchangeDonnées");
  // Bytes that are not TLS.
  const int brute = SocketBruteServeur(banc.Port());
  const char http[] = "GET / HTTP/1.0\r\n\r\n";
  ASSERT_EQ(::send(brute, http, sizeof(http) - 1, 0), static_cast<ssize_t>(sizeof(http) - 1));
  const size_t avant = banc.Supprimees.size();
  EXPECT_TRUE(AttendreQue([&] { return banc.Supprimees.size() == avant + 1; }, 5s));
  ::close(brute);
  EXPECT_TRUE(temoin.Echo({4}));
  EXPECT_FALSE(temoin.Deconnecte);
  // One journal line per malformed exchange, none with key material.
  size_t lignes = 0;
  for (const auto& e : journaux.Evenements) {
    lignes += e.Information.find("échange de données invalide") != std::string::npos ||
              e.Information.find("trame invalide") != std::string::npos;
    EXPECT_EQ(e.Detail.find("PRIVATE"), std::string::npos);
  }
  EXPECT_EQ(lignes, cas.size());
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
}

TEST(ServeurTcp, SilenceEtTrameSansFin) {
  TServeurBanc banc([](TParametresServeurTcp& p) {
    p.DelaiSilence = 700ms;
    p.DelaiTrame = 700ms;
    // Long enough for three handshakes on a loaded machine; the raw socket below still meets it.
    p.DelaiSecurisation = 3s;
  });
  TClientBanc vivant(banc.Port(), banc.Empreinte(), 100ms);
  TClientBanc muet(banc.Port(), banc.Empreinte());
  TClientBanc lent(banc.Port(), banc.Empreinte());
  ASSERT_TRUE(vivant.AttendrePret() && muet.AttendrePret() && lent.AttendrePret());
  // The slow one sends a header byte every 250 ms: bytes flow, far below the minimum rate.
  const uint8_t entete[] = {1, 0, 12, 0, 0, 0};
  size_t envoyes = 0;
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto minuterie = boucle.ProgrammerMinuterie(250ms, [&] {
    if (!lent.Deconnecte && envoyes < sizeof(entete)) lent.Client->EnvoyerOctets(std::span(entete + envoyes++, 1));
  });
  // A socket that never starts TLS.
  const int brute = SocketBruteServeur(banc.Port());
  EXPECT_TRUE(AttendreQue([&] { return muet.Deconnecte && lent.Deconnecte && banc.Supprimees.size() >= 3; }, 10s));
  boucle.AnnulerMinuterie(minuterie);
  EXPECT_LT(envoyes, sizeof(entete));
  EXPECT_EQ(std::count(banc.Supprimees.begin(), banc.Supprimees.end(), muet.Ident), 1);
  EXPECT_EQ(std::count(banc.Supprimees.begin(), banc.Supprimees.end(), lent.Ident), 1);
  AttendreQue([] { return false; }, 1000ms);
  EXPECT_FALSE(vivant.Deconnecte);
  EXPECT_TRUE(vivant.Echo({9}));
  EXPECT_EQ(banc.Serveur->CoteTcp().NombreConnexions(), 1u);
  ::close(brute);
}

// A body trickled in, a byte every 100 ms: bytes keep coming, but once the frame has run its delay they came far
// slower than the minimum rate. The connection is dropped with one journal line; an idle one (silence allowed far
// longer) stays.
TEST(ServeurTcp, TrameTropLongueAFinir) {
  TServeurBanc banc([](TParametresServeurTcp& p) {
    p.DelaiSilence = 60s;
    p.DelaiTrame = 700ms;
  });
  TJournauxEssai journaux;
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, &journaux);
  TClientBanc calme(banc.Port(), banc.Empreinte());
  TClientBanc goutte(banc.Port(), banc.Empreinte());
  ASSERT_TRUE(calme.AttendrePret() && goutte.AttendrePret());
  std::vector<uint8_t> entete;
  AjouterTrameBrute(entete, kVersionTrame, kFormatTrameBrut, std::vector<uint8_t>(4096));
  entete.resize(kTailleEnteteTrame);
  goutte.Client->EnvoyerOctets(entete);
  size_t envoyes = 0;
  const uint8_t octet[] = {0};
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto debut = std::chrono::steady_clock::now();
  const auto minuterie = boucle.ProgrammerMinuterie(100ms, [&] {
    if (!goutte.Deconnecte) {
      goutte.Client->EnvoyerOctets(octet);
      ++envoyes;
    }
  });
  EXPECT_TRUE(goutte.AttendreDeconnexion());
  const auto duree = std::chrono::steady_clock::now() - debut;
  boucle.AnnulerMinuterie(minuterie);
  EXPECT_GE(duree, 600ms);
  EXPECT_GT(envoyes, 3u);
  EXPECT_TRUE(AttendreQue([&] { return banc.Supprimees.size() == 1 && banc.Supprimees[0] == goutte.Ident; }, 5s));
  size_t lignes = 0;
  for (const auto& e : journaux.Evenements)
    if (e.Information.find("délai dépassé") != std::string::npos) {
      ++lignes;
      EXPECT_NE(e.Detail.find("trame commencée et non terminée"), std::string::npos) << e.Detail;
    }
  EXPECT_EQ(lignes, 1u);
  EXPECT_FALSE(calme.Deconnecte);
  EXPECT_TRUE(calme.Echo({7}));
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
}

// A link slower than a frame's delay allows for its size: a 96 KiB frame sent 3 KiB every 50 ms (about 60 KiB/s, above
// the minimum rate) takes some 1.6 s, twice the delay; no byte is ever 700 ms late, so it arrives whole and is
// answered. A sender that stops in the middle of its frame is dropped once no byte came for the delay.
TEST(ServeurTcp, TrameSurLienLentEtSilenceDansUneTrame) {
  TServeurBanc banc([](TParametresServeurTcp& p) {
    p.DelaiSilence = 60s;
    p.DelaiTrame = 700ms;
    p.DebitMinimalTrame = 16 * 1024;
  });
  TJournauxEssai journaux;
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, &journaux);
  TClientBanc lent(banc.Port(), banc.Empreinte());
  TClientBanc muet(banc.Port(), banc.Empreinte());
  ASSERT_TRUE(lent.AttendrePret() && muet.AttendrePret());
  const std::vector<uint8_t> corps = AleatoireServeur(96 * 1024, 5);
  std::vector<uint8_t> trame;
  AjouterTrameBrute(trame, kVersionTrame, kFormatTrameBrut, EcrireEnregistrement({OT_Ordre, GEN_Requete, 1, 0}, corps));
  // The silent one: half of the same frame, then nothing.
  muet.Client->EnvoyerOctets(std::span(trame).first(trame.size() / 2));
  size_t envoyes = 0;
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto debut = std::chrono::steady_clock::now();
  const auto minuterie = boucle.ProgrammerMinuterie(50ms, [&] {
    if (lent.Deconnecte || envoyes == trame.size()) return;
    const size_t n = std::min<size_t>(3 * 1024, trame.size() - envoyes);
    lent.Client->EnvoyerOctets(std::span(trame).subspan(envoyes, n));
    envoyes += n;
  });
  EXPECT_TRUE(AttendreQue([&] { return !lent.Recus.empty() || lent.Deconnecte; }, 20s));
  boucle.AnnulerMinuterie(minuterie);
  EXPECT_GT(std::chrono::steady_clock::now() - debut, 1400ms);
  EXPECT_FALSE(lent.Deconnecte);
  ASSERT_EQ(lent.Recus.size(), 1u);
  EXPECT_EQ(lent.Recus[0], corps);
  EXPECT_TRUE(muet.AttendreDeconnexion());
  EXPECT_EQ(banc.Supprimees, std::vector<uint32_t>{muet.Ident});
  size_t lignes = 0;
  for (const auto& e : journaux.Evenements)
    if (e.Information.find("délai dépassé") != std::string::npos) {
      ++lignes;
      EXPECT_NE(e.Detail.find("trame commencée et sans octet reçu depuis"), std::string::npos) << e.Detail;
    }
  EXPECT_EQ(lignes, 1u);
  EXPECT_TRUE(lent.Echo({8}));
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
}

TEST(ServeurTcp, ClientQuiNeLitPasAbandonne) {
  TServeurBanc banc([](TParametresServeurTcp& p) {
    p.EnClairSurBoucleLocale = true;
    p.TailleMaxFileSortie = 4 << 20;
  });
  TJournauxEssai journaux;
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, &journaux);
  const int brute = SocketBruteServeur(banc.Port());
  ASSERT_TRUE(AttendreQue([&] { return banc.Serveur->CoteTcp().NombreConnexions() == 1; }, 5s));
  const uint32_t ident = banc.Serveur->ClientsTcp().at(0).IdentConnexion;
  const std::vector<uint8_t> bloc = AleatoireServeur(1 << 20, 3);
  for (int i = 0; i < 64 && banc.Serveur->CoteTcp().NombreConnexions() == 1; ++i) {
    banc.Serveur->CoteTcp().Envoyer(ident, {OT_Ordre, GEN_Commande, 0, 0}, bloc);
    AttendreQue([] { return false; }, 5ms);
  }
  EXPECT_TRUE(AttendreQue([&] { return banc.Supprimees == std::vector<uint32_t>{ident}; }, 5s));
  size_t lignes = 0;
  for (const auto& e : journaux.Evenements) lignes += e.Information.find("ne lit pas") != std::string::npos;
  EXPECT_EQ(lignes, 1u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  ::close(brute);
}

TEST(ServeurTcp, DeconnexionParAdministrateur) {
  TServeurBanc banc;
  TClientBanc client(banc.Port(), banc.Empreinte());
  ASSERT_TRUE(client.AttendrePret());
  banc.Serveur->Deconnecter(client.Ident, MDA_DeconnexionParAdministrateur);
  EXPECT_TRUE(client.AttendreDeconnexion());
  EXPECT_EQ(client.Motif, MDA_DeconnexionParAdministrateur);
  EXPECT_EQ(client.Jours, 0);
  EXPECT_FALSE(client.Client->EstActif());
  TypeClientIP c;
  EXPECT_TRUE(AttendreQue([&] { return !banc.Serveur->LireClient(client.Ident, c); }, 5s));
}

TEST(KvServeur, OrdreDeLActivation) {
  TServeurBanc occupe;
  TProprio<TKvServeurDonnees> serveur(Creer<TKvServeurDonnees>());
  DossierTemporaire dossier;
  serveur->CoteTcp().Parametres().DossierCertificat = dossier.Chemin();
  serveur->SetAdresseEcoute("127.0.0.1");
  std::vector<std::string> trace;
  auto& g = serveur->GetGestionnaireEvenements();
  bool refuser = true;
  Ecouter<TEvenementQueryActivation>(g, &trace, [&](const TEvenementQueryActivation& e) {
    trace.push_back("query");
    EXPECT_TRUE(e.AContexte.FProtocoles & kProtocoleTcp);
    if (refuser) throw EErreurActivationDesactivationServeur("", "refus", false);
  });
  Ecouter<TEvenementChangementActivation>(g, &trace, [&](const TEvenementChangementActivation& e) {
    trace.push_back(std::string(e.AGenre == ECA_Pre ? "pre " : "post ") + (e.AActive ? "actif" : "inactif"));
  });
  Ecouter<TEvenementChangementActivationTcp>(g, &trace, [&](const TEvenementChangementActivationTcp& e) {
    trace.push_back(e.AActive ? "tcp actif" : "tcp inactif");
  });
  TContexteActivation contexte;
  EXPECT_THROW(serveur->Activer(contexte), EErreurActivationDesactivationServeur);
  EXPECT_EQ(trace, std::vector<std::string>{"query"});
  EXPECT_FALSE(serveur->EstActif());
  // A port already taken: the attempt fails, deactivates and re-raises.
  trace.clear();
  refuser = false;
  serveur->SetPortTcp(std::to_string(occupe.Port()));
  EXPECT_THROW(serveur->Activer(contexte), EErreurActivationDesactivationServeur);
  EXPECT_EQ(trace, (std::vector<std::string>{"query", "pre actif", "pre inactif", "post inactif"}));
  EXPECT_FALSE(serveur->EstActif());
  // A free port: up, then down.
  trace.clear();
  serveur->SetPortTcp("0");
  serveur->Activer(contexte);
  EXPECT_TRUE(serveur->EstActif());
  TContexteDesactivation arret;
  serveur->Desactiver(arret);
  EXPECT_EQ(trace, (std::vector<std::string>{"query", "pre actif", "tcp actif", "post actif", "pre inactif",
                                             "tcp inactif", "post inactif"}));
  // Publication settings: the first port given is the default one.
  serveur->SetPortTcp("49600");
  serveur->SetAdresseEcoute("127.0.0.1");
  serveur->ReinitialiserParametresPublication();
  EXPECT_EQ(serveur->GetPortTcp(), "49500");
  EXPECT_EQ(serveur->GetAdresseEcoute(), "");
  // With the UDP option the UDP side comes up before the TCP side and goes down with it.
  Ecouter<TEvenementChangementActivationUdp>(g, &trace, [&](const TEvenementChangementActivationUdp& e) {
    trace.push_back(e.AActive ? "udp actif" : "udp inactif");
  });
  serveur->SetOptionUdp(true);
  serveur->SetPortTcp("0");
  serveur->SetPortUdp("0");
  trace.clear();
  serveur->Activer(contexte);
  EXPECT_EQ(contexte.FProtocoles, kProtocoleUdp | kProtocoleTcp);
  EXPECT_TRUE(serveur->EstUdpActif());
  serveur->Desactiver(arret);
  EXPECT_FALSE(serveur->EstActif());
  EXPECT_EQ(trace, (std::vector<std::string>{"query", "pre actif", "udp actif", "tcp actif", "post actif",
                                             "pre inactif", "udp inactif", "tcp inactif", "post inactif"}));
  // A TCP failure takes the UDP side down again.
  trace.clear();
  serveur->SetPortTcp(std::to_string(occupe.Port()));
  EXPECT_THROW(serveur->Activer(contexte), EErreurActivationDesactivationServeur);
  EXPECT_FALSE(serveur->EstUdpActif());
  EXPECT_EQ(trace, (std::vector<std::string>{"query", "pre actif", "udp actif", "pre inactif", "udp inactif",
                                             "post inactif"}));
}

TEST(ServeurTcp, DeuxCentsClientsCentTramesChacun) {
  // 400 handshakes on one loop: on a loaded machine they take longer than the usual delays, which are not what
  // this test is about.
  TServeurBanc banc([](TParametresServeurTcp& p) { p.DelaiSecurisation = 120s; });
  constexpr int kClients = 200, kTrames = 100;
  std::vector<std::unique_ptr<TClientBanc>> clients;
  for (int i = 0; i < kClients; ++i)
    clients.push_back(std::make_unique<TClientBanc>(banc.Port(), banc.Empreinte(), 60s, true,
                                                    [](TParametresClientTcp& p) { p.DelaiConnexion = 120s; }));
  ASSERT_TRUE(AttendreQue(
      [&] { return std::all_of(clients.begin(), clients.end(), [](const auto& c) { return c->Pret; }); }, 120s));
  for (int t = 0; t < kTrames; ++t)
    for (int i = 0; i < kClients; ++i) {
      std::vector<uint8_t> corps(4 + (t * 37 + i) % 700);
      std::memcpy(corps.data(), &t, 4);
      std::fill(corps.begin() + 4, corps.end(), static_cast<uint8_t>(i));
      clients[i]->Client->Envoyer({OT_Ordre, GEN_Requete, static_cast<uint32_t>(t), 0}, corps);
    }
  ASSERT_TRUE(AttendreQue(
      [&] {
        return std::all_of(clients.begin(), clients.end(), [](const auto& c) { return c->Recus.size() == kTrames; });
      },
      60s));
  for (int i = 0; i < kClients; ++i) {
    EXPECT_FALSE(clients[i]->Deconnecte);
    for (int t = 0; t < kTrames; ++t) {
      const auto& corps = clients[i]->Recus[t];
      ASSERT_EQ(corps.size(), 4u + (t * 37 + i) % 700);
      int32_t numero;
      std::memcpy(&numero, corps.data(), 4);
      EXPECT_EQ(numero, t);
      EXPECT_TRUE(std::all_of(corps.begin() + 4, corps.end(), [&](uint8_t o) { return o == i; }));
    }
  }
}

}  // namespace
}  // namespace korvo::tests
