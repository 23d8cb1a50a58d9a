// Discovery over UDP on loopback: a seeker finds a server, requests that get no answer, the seeker's nonce
// check, the presence limiter at work, a controller's signals, the tables of peers on both sides, and a server in
// another process found, lost when killed and found again.
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>

#include "BancReseau.h"
#include "Librairies/ReseauKorvo/DatagrammesPresence.h"
#include "ProcessusEnfant.h"
#include "SocketUdpEssai.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

// A data server with its UDP side on 127.0.0.1 (TCP plain on loopback), and what its UDP events said.
class TServeurPresence {
 public:
  explicit TServeurPresence(uint8_t genre = GP_Serveur, const std::string& portUdp = "0")
      : Serveur(Creer<TKvServeurDonnees>()) {
    Serveur->CoteTcp().Parametres().EnClairSurBoucleLocale = true;
    Serveur->CoteUdp().Parametres().DelaiOubli = 300ms;
    Serveur->SetNomApplication("ZK");
    Serveur->SetNomsApplicationsCompatibles({"ZK-ancien"});
    Serveur->SetGenreApplication(genre);
    TypeNetVersion version;
    version.NomApplication = "Zekora";
    version.NoVersion = 11;
    version.NoRelease = 5;
    Serveur->SetVersion(version);
    Serveur->SetAdresseEcoute("127.0.0.1");
    Serveur->SetPort("0");
    Serveur->SetPortUdp(portUdp);
    Serveur->SetOptionUdp(true);
    Serveur->SetIdentServeurDonnees(42);
    Serveur->SetRenseignerInfosHost([this](TypeEnvoiHostServeur& infos) {
      infos.NomFichier = NomFichier;
      infos.IdentifiantBase = "Lycee.zek";
      infos.VersionBase.NomApplication = "Zekora";
      // What the server fills itself cannot be forced here.
      infos.PortTCP = 1;
      infos.IdentServeurDonnees = 7;
    });
    Ecouter<TEvenementChangementClientsPresents>(
        Serveur->GetGestionnaireEvenements(), this,
        [this](const TEvenementChangementClientsPresents& e) { Changements.push_back(e.AChangement); });
    TContexteActivation contexte;
    Serveur->Activer(contexte);
  }
  ~TServeurPresence() {
    TContexteDesactivation contexte;
    if (Serveur->EstActif()) Serveur->TKvServeur::Desactiver(contexte, true);
  }
  uint16_t PortUdp() { return Serveur->CoteUdp().PortEcoute(); }
  const TStatistiquesServeurUdp& Stats() { return Serveur->CoteUdp().Statistiques(); }
  // Sends bytes from `socket` and runs the loop until the server has read them; answers what came back.
  std::optional<std::vector<uint8_t>> Echanger(TSocketUdpEssai& socket, std::span<const uint8_t> octets) {
    const uint64_t avant = Stats().Recus;
    socket.Envoyer(octets, PortUdp());
    EXPECT_TRUE(AttendreQue([&] { return Stats().Recus > avant; }, 5s));
    return socket.Lire();
  }

  std::string NomFichier = "Lycee.zek";
  TProprio<TKvServeurDonnees> Serveur;
  std::vector<TypeGenreChangementClientsConnectes> Changements;
};

// A client that only searches, and what its UDP events said.
class TChercheur {
 public:
  TChercheur(uint16_t port, std::vector<TypeGenreProcess> genres = {}) : Client(Creer<TKvClientServeur>()) {
    TParametresRechercheUdp& p = Client->ParametresRecherche();
    p.Adresses = {"127.0.0.1"};
    p.Port = std::to_string(port);
    p.Diffusion = false;
    p.NomApplication = "ZK";
    p.GenresRecherches = std::move(genres);
    auto& g = Client->GetGestionnaireEvenements();
    Ecouter<TEvenementChangementClientsPresents>(
        g, this, [this](const TEvenementChangementClientsPresents& e) { Changements.push_back(e.AChangement); });
    Ecouter<TEvenementChangementActivationUdp>(
        g, this, [this](const TEvenementChangementActivationUdp& e) { Actif = e.AActive; });
  }
  void Activer() {
    TContexteActivation contexte(kProtocoleUdp, false, false);
    Client->Activer(contexte);
  }
  const TStatistiquesRechercheUdp& Stats() { return Client->Recherche().Statistiques(); }
  bool AttendreReponse(uint64_t avant) {
    return AttendreQue([&] { return Stats().Recus > avant; }, 5s);
  }

  TProprio<TKvClientServeur> Client;
  std::vector<TypeGenreChangementClientsConnectes> Changements;
  bool Actif = false;
};

std::vector<uint8_t> Demande(const std::string& nom, TypeGenreProcess genre = GP_Client) {
  TypeDemandePresence d;
  d.GenreDemandeur = genre;
  d.Nonce.fill(0x5A);
  d.NomApplication = nom;
  const auto o = EcrireDemandePresence(d);
  return {o.begin(), o.end()};
}

TEST(PresenceUdp, UnChercheurTrouveLeServeurEtLesDeuxSeSouviennentLUnDeLAutre) {
  TServeurPresence serveur;
  ASSERT_TRUE(serveur.Serveur->EstUdpActif());
  TChercheur chercheur(serveur.PortUdp());
  chercheur.Activer();
  EXPECT_TRUE(chercheur.Client->EstUdpActif());
  EXPECT_FALSE(chercheur.Client->EstActif());
  EXPECT_TRUE(chercheur.Actif);
  // The first requests leave at activation.
  ASSERT_TRUE(AttendreQue([&] { return chercheur.Client->ServeursTrouves().size() == 1; }, 2s));
  const TypePairPresence pair = chercheur.Client->ServeursTrouves().front();
  EXPECT_EQ(pair.Client.Host, "127.0.0.1");
  EXPECT_EQ(pair.Client.Proto, TypeDefinitionProtocole::UDP);
  EXPECT_EQ(ntohs(pair.Client.Adresse.Port), serveur.PortUdp());
  EXPECT_EQ(pair.Client.GenreClient, GP_Serveur);
  EXPECT_EQ(pair.Signal.PortTcp, serveur.Serveur->CoteTcp().PortEcoute());
  const TypeEnvoiHostServeur& infos = pair.Signal.InfosHost;
  EXPECT_EQ(infos.NomFichier, "Lycee.zek");
  EXPECT_EQ(infos.IdentifiantBase, "Lycee.zek");
  EXPECT_EQ(infos.VersionBase.NomApplication, "Zekora");
  EXPECT_EQ(infos.PortTCP, serveur.Serveur->CoteTcp().PortEcoute());
  EXPECT_EQ(infos.IdentServeurDonnees, 42u);
  EXPECT_GT(infos.Host.FLongueur, 0);
  EXPECT_EQ(chercheur.Changements,
            (std::vector<TypeGenreChangementClientsConnectes>{GCCC_Initialisation, GCCC_Creation}));

  // The server's UDP table holds the seeker.
  const std::vector<TypeClientIP> clients = serveur.Serveur->ClientsUdp();
  ASSERT_EQ(clients.size(), 1u);
  EXPECT_EQ(clients[0].Proto, TypeDefinitionProtocole::UDP);
  EXPECT_EQ(clients[0].GenreClient, GP_Client);
  EXPECT_EQ(clients[0].StrIdentiteClient, "ZK");
  EXPECT_EQ(ntohs(clients[0].Adresse.Port), chercheur.Client->Recherche().PortLocal());
  EXPECT_EQ(serveur.Changements,
            (std::vector<TypeGenreChangementClientsConnectes>{GCCC_Initialisation, GCCC_Creation}));

  // A changed signal is a modification; the same signal again changes nothing.
  serveur.NomFichier = "Autre.zek";
  uint64_t avant = chercheur.Stats().Recus;
  chercheur.Client->Recherche().Relancer();
  ASSERT_TRUE(chercheur.AttendreReponse(avant));
  EXPECT_EQ(chercheur.Client->ServeursTrouves().front().Signal.InfosHost.NomFichier, "Autre.zek");
  avant = chercheur.Stats().Recus;
  chercheur.Client->Recherche().Relancer();
  ASSERT_TRUE(chercheur.AttendreReponse(avant));
  EXPECT_EQ(chercheur.Changements.back(), GCCC_Modification);
  EXPECT_EQ(chercheur.Changements.size(), 3u);

  // The seeker stops; the server forgets it after its delay.
  TContexteDesactivation arret(kProtocoleUdp, false, MDA_ArretFonctionServeur);
  chercheur.Client->Desactiver(arret);
  EXPECT_FALSE(chercheur.Client->EstUdpActif());
  EXPECT_FALSE(chercheur.Actif);
  EXPECT_EQ(chercheur.Changements.back(), GCCC_Finalisation);
  EXPECT_TRUE(chercheur.Client->ServeursTrouves().empty());
  ASSERT_TRUE(AttendreQue([&] { return serveur.Serveur->ClientsUdp().empty(); }, 5s));
  EXPECT_EQ(serveur.Changements.back(), GCCC_Suppression);
}

TEST(PresenceUdp, CeQuiNObtientAucuneReponse) {
  TServeurPresence serveur;
  // The black-list hook (a test double) refuses 127.0.0.2, and relays from everywhere.
  serveur.Serveur->CoteUdp().SetAutoriserDemande(
      [](uint32_t adresse, TypeGenreProcess genre) { return adresse != 0x7F000002 && genre != GP_Relais; });
  TSocketUdpEssai socket;
  TSocketUdpEssai socketListe(0x7F000002);
  const std::vector<uint8_t> bonne = Demande("ZK");
  std::vector<uint8_t> courte = bonne;
  courte.resize(511);
  std::array<uint8_t, kTailleDemandePresence> tampon{};
  TypeSignalPresence signal;
  signal.GenreRepondant = GP_Serveur;
  const std::vector<uint8_t> unSignal(tampon.begin(), tampon.begin() + EcrireSignalPresence(signal, tampon));
  struct TCas {
    const char* Nom;
    TSocketUdpEssai& Socket;
    std::vector<uint8_t> Octets;
    bool Reponse;
  };
  const std::vector<TCas> cas{
      {"demande bien formée", socket, bonne, true},
      {"nom compatible", socket, Demande("ZK-ancien"), true},
      {"demande de 511 octets", socket, courte, false},
      {"un signal", socket, unSignal, false},
      {"autre application", socket, Demande("ZX"), false},
      {"adresse en liste noire", socketListe, bonne, false},
      {"genre de processus interdit", socket, Demande("ZK", GP_Relais), false},
  };
  for (const TCas& c : cas) {
    const auto reponse = serveur.Echanger(c.Socket, c.Octets);
    EXPECT_EQ(reponse.has_value(), c.Reponse) << c.Nom;
    if (reponse) {
      // Never more bytes out than in, and the request's nonce echoed.
      EXPECT_LE(reponse->size(), c.Octets.size()) << c.Nom;
      TypeSignalPresence lu;
      ASSERT_TRUE(LireSignalPresence(*reponse, lu)) << c.Nom;
      EXPECT_EQ(lu.Nonce[0], 0x5A) << c.Nom;
    }
  }
  const TStatistiquesServeurUdp& s = serveur.Stats();
  EXPECT_EQ(s.Recus, 7u);
  EXPECT_EQ(s.Signaux, 2u);
  EXPECT_EQ(s.Invalides, 2u);
  EXPECT_EQ(s.AutreApplication, 1u);
  EXPECT_EQ(s.Refuses, 2u);
  // Neither refused address nor malformed sender entered the table.
  EXPECT_EQ(serveur.Serveur->ClientsUdp().size(), 1u);
}

TEST(PresenceUdp, LaListeNoireDuServeurFiltreAussiLesDemandes) {
  TServeurPresence serveur;
  // 127.0.0.2 listed by its points, 127.0.0.3 in a forbidden range, relays prohibited at the plain level.
  TClassBlackListageClientServeur liste;
  liste.SetLimiteBlackListage(EntiteIP, 300);
  liste.DeclarerEvenement("Essai", false, true, 1000, 0);
  liste.Signaler("Essai", 0x7F000002, "");
  liste.AutorisationPlageIP("127.0.0.3", "127.0.0.3", ParametreSecuriteClientServeur_AdresseInderdite);
  liste.FFiltrageDesApplications = true;
  liste.InterdictionApplication(ParametreSecuriteClientServeur_Aucune, ParametreSecuriteClientServeur_AdresseRelais);
  serveur.Serveur->SetBlackListage(&liste);
  TSocketUdpEssai propre, listee(0x7F000002), interdite(0x7F000003);
  struct TCas {
    const char* Nom;
    TSocketUdpEssai& Socket;
    TypeGenreProcess Genre;
    bool Reponse;
  };
  const std::vector<TCas> cas{
      {"adresse propre", propre, GP_Client, true},
      {"adresse en liste noire", listee, GP_Client, false},
      {"plage interdite", interdite, GP_Client, false},
      {"genre de processus interdit au niveau de l'adresse", propre, GP_Relais, false},
      {"service web, non interdit", propre, GP_ServiceWeb, true},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(serveur.Echanger(c.Socket, Demande("ZK", c.Genre)).has_value(), c.Reponse) << c.Nom;
  EXPECT_EQ(serveur.Stats().Refuses, 3u);
  // Without a black list, everybody is answered again.
  serveur.Serveur->SetBlackListage(nullptr);
  EXPECT_TRUE(serveur.Echanger(listee, Demande("ZK")).has_value());
  EXPECT_TRUE(serveur.Echanger(propre, Demande("ZK", GP_Relais)).has_value());
}

TEST(PresenceUdp, LaTableDesChercheursGardeLesPlusRecents) {
  TServeurPresence serveur;
  serveur.Serveur->CoteUdp().Parametres().NombreMaxClients = 2;
  TSocketUdpEssai a, b, c;
  const std::vector<uint8_t> demande = Demande("ZK");
  for (TSocketUdpEssai* s : {&a, &b, &a, &c}) ASSERT_TRUE(serveur.Echanger(*s, demande).has_value());
  // b, seen longest ago, left for c.
  std::vector<uint16_t> ports;
  for (const TypeClientIP& client : serveur.Serveur->ClientsUdp()) ports.push_back(ntohs(client.Adresse.Port));
  std::sort(ports.begin(), ports.end());
  std::vector<uint16_t> attendus{a.Port(), c.Port()};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(ports, attendus);
  EXPECT_EQ(serveur.Changements,
            (std::vector<TypeGenreChangementClientsConnectes>{GCCC_Initialisation, GCCC_Creation, GCCC_Creation,
                                                              GCCC_Suppression, GCCC_Creation}));
}

TEST(PresenceUdp, LeChercheurNeCroitQueSesPropresNonces) {
  TSocketUdpEssai faux;
  TChercheur chercheur(faux.Port());
  chercheur.Activer();
  std::optional<std::vector<uint8_t>> demande;
  ASSERT_TRUE(AttendreQue([&] { return (demande = faux.Lire()).has_value(); }, 2s));
  TypeDemandePresence lue;
  ASSERT_TRUE(LireDemandePresence(*demande, lue));
  EXPECT_EQ(lue.GenreDemandeur, GP_Client);
  EXPECT_EQ(lue.NomApplication, "ZK");
  const uint16_t port = chercheur.Client->Recherche().PortLocal();
  TypeSignalPresence signal;
  signal.GenreRepondant = GP_Serveur;
  signal.PortTcp = 49500;
  signal.Nonce = lue.Nonce;
  signal.Nonce[15] ^= 1;
  std::array<uint8_t, kTailleDemandePresence> tampon{};
  const auto envoyer = [&](std::span<const uint8_t> octets) {
    const uint64_t avant = chercheur.Stats().Recus;
    faux.Envoyer(octets, port);
    ASSERT_TRUE(chercheur.AttendreReponse(avant));
  };
  envoyer(std::span<const uint8_t>(tampon.data(), EcrireSignalPresence(signal, tampon)));
  EXPECT_EQ(chercheur.Stats().NonceInconnu, 1u);
  envoyer(*demande);  // a request to a seeker: malformed for it, never answered
  EXPECT_EQ(chercheur.Stats().Invalides, 1u);
  EXPECT_FALSE(faux.Lire().has_value());
  EXPECT_TRUE(chercheur.Client->ServeursTrouves().empty());
  signal.Nonce = lue.Nonce;
  envoyer(std::span<const uint8_t>(tampon.data(), EcrireSignalPresence(signal, tampon)));
  ASSERT_EQ(chercheur.Client->ServeursTrouves().size(), 1u);
  EXPECT_EQ(chercheur.Client->ServeursTrouves()[0].Signal.PortTcp, 49500);
}

TEST(PresenceUdp, LimiteurAuNiveauTrois) {
  TServeurPresence serveur;
  TClassLimitationDemandeDePresence& limitation = serveur.Serveur->CoteUdp().Limitation();
  limitation.FNombreSignalerPresenceParSecondeMaximum = 100;
  limitation.FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 20;
  TSocketUdpEssai socket;
  const std::vector<uint8_t> demande = Demande("ZK");
  size_t signaux = 0;
  // In bursts the socket buffers hold, each read by the server before the next.
  for (int salve = 0; salve < 20; ++salve) {
    const uint64_t avant = serveur.Stats().Recus;
    for (int i = 0; i < 50; ++i) socket.Envoyer(demande, serveur.PortUdp());
    ASSERT_TRUE(AttendreQue([&] { return serveur.Stats().Recus == avant + 50; }, 10s));
    signaux += socket.ToutLire();
  }
  EXPECT_LE(signaux, 100u);
  EXPECT_GT(signaux, 0u);
  EXPECT_FALSE(serveur.Echanger(socket, demande).has_value());
  const auto& evenements = limitation.Evenements();
  ASSERT_EQ(evenements.size(), 1u);
  EXPECT_EQ(evenements[0].Adresse, 0x7F000001u);
  EXPECT_EQ(evenements[0].Nombre + signaux, 1001u);
  EXPECT_EQ(serveur.Stats().Limites + serveur.Stats().Signaux, 1001u);
}

TEST(PresenceUdp, UnControleurDonneSaVersionEtLesAutresGenresSontIgnores) {
  TServeurPresence controleur(GP_Controleur);
  TServeurPresence serveurDonnees;
  TChercheur chercheDonnees(serveurDonnees.PortUdp(), {GP_Controleur});
  chercheDonnees.Activer();
  ASSERT_TRUE(chercheDonnees.AttendreReponse(0));
  EXPECT_EQ(chercheDonnees.Stats().AutreGenre, 1u);
  EXPECT_TRUE(chercheDonnees.Client->ServeursTrouves().empty());

  TChercheur chercheControleur(controleur.PortUdp(), {GP_Controleur});
  chercheControleur.Activer();
  ASSERT_TRUE(AttendreQue([&] { return chercheControleur.Client->ServeursTrouves().size() == 1; }, 2s));
  const TypePairPresence pair = chercheControleur.Client->ServeursTrouves()[0];
  EXPECT_EQ(pair.Client.GenreClient, GP_Controleur);
  EXPECT_EQ(pair.Signal.VersionControleur.NomApplication, "Zekora");
  EXPECT_EQ(pair.Signal.VersionControleur.NoVersion, 11u);
  EXPECT_EQ(pair.Client.Version.NoRelease, 5u);
  EXPECT_EQ(pair.Signal.PortTcp, controleur.Serveur->CoteTcp().PortEcoute());
  EXPECT_FALSE(pair.Client.StrIdentiteClient.empty());
}

namespace fs = std::filesystem;
constexpr const char* kVariableUdp = "KORVO_PRESENCE_DOSSIER_SERVEUR";

// The child: a server on the UDP port named in the folder's "port" file, until the parent leaves "fin".
void ServirPresenceDansLEnfant(const fs::path& dossier) {
  std::string port;
  std::ifstream(dossier / "port") >> port;
  TServeurPresence serveur(GP_Serveur, port);
  std::ofstream(dossier / ("pret" + std::to_string(getpid()))).put('\n');
  AttendreQue([&] { return fs::exists(dossier / "fin"); }, 60s);
}

TEST(PresenceUdpDeuxProcessus, TrouveOublieRetrouve) {
  if (const char* dossier = std::getenv(kVariableUdp)) {
    ServirPresenceDansLEnfant(dossier);
    return;
  }
  DossierTemporaire dossier;
  uint16_t port = 0;
  {
    TSocketUdpEssai libre;
    port = libre.Port();
  }
  std::ofstream(dossier / "port") << port;
  const auto lancer = [&] {
    const pid_t enfant = RelancerTest("PresenceUdpDeuxProcessus.TrouveOublieRetrouve",
                                      std::string(kVariableUdp) + "=" + dossier.Chemin().string());
    EXPECT_GT(enfant, 0);
    EXPECT_TRUE(AttendreQue([&] { return fs::exists(dossier / ("pret" + std::to_string(enfant))); }, 30s));
    return enfant;
  };
  constexpr auto kPeriode = 1000ms, kOubli = 2000ms;
  pid_t enfant = lancer();
  TChercheur chercheur(port);
  chercheur.Client->ParametresRecherche().Periode = kPeriode;
  chercheur.Client->ParametresRecherche().DelaiOubli = kOubli;
  const auto trouve = [&] { return chercheur.Client->ServeursTrouves().size() == 1; };
  chercheur.Activer();
  EXPECT_TRUE(AttendreQue(trouve, kPeriode));

  // Killed: forgotten once unseen for the delay, not before its last sighting plus the delay.
  ASSERT_EQ(kill(enfant, SIGKILL), 0);
  {
    const tests::TFinEnfant fin = tests::AttendreEnfant(enfant);
    ASSERT_TRUE(fin.Fini) << fin.Message;
  }
  const auto mort = std::chrono::steady_clock::now();
  EXPECT_TRUE(AttendreQue([&] { return !trouve(); }, kOubli + 2 * kPeriode));
  EXPECT_GE(std::chrono::steady_clock::now() - mort, kOubli - kPeriode);
  EXPECT_EQ(chercheur.Changements.back(), GCCC_Suppression);

  // Restarted on the same port: found again at the next period.
  enfant = lancer();
  EXPECT_TRUE(AttendreQue(trouve, kPeriode + 500ms));
  std::ofstream(dossier / "fin").put('\n');
  const tests::TFinEnfant fin = tests::AttendreEnfant(enfant);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  const int statut = fin.Statut;
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
}

}  // namespace
}  // namespace korvo::tests
