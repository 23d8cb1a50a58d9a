// The HTTPS server on loopback: the replies of the two phases through curl, the listener's bounds and time-outs
// against slow and hostile clients, deferred replies, a second server on the same port, stopping with requests in
// flight, and the URL prefix.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "CertificatDeTest.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"
#include "Librairies/LibrairiesKorvo/Http/ConfigurationHttpMachine.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "Librairies/LibrairiesKorvo/Traces/Traceur.h"
#include "ServeurHttpEssai.h"
#include "VariableEnvironnementEssai.h"
#include "http/EvenementHttp.h"
#include "http/FluxOctetsPartages.h"
#include "http/I_JournalHttp.h"
#include "http/ServeurHttp.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

// n letters drawn from n: texts of different lengths differ from their first bytes.
std::string TexteDeTaille(size_t n) {
  std::mt19937 alea(static_cast<uint32_t>(n));
  std::string texte(n, ' ');
  for (char& c : texte) c = static_cast<char>('a' + alea() % 26);
  return texte;
}

const std::string kPage = [] {
  std::string page = "<html><body>";
  for (int i = 0; i < 400; ++i) page += "<p>Ligne " + std::to_string(i) + " de la page</p>\n";
  return page + "</body></html>";
}();

class ServeurConnexionHttp : public ServeurHttpEssai {
 protected:
  void SetUp() override {
    ServeurHttpEssai::SetUp();
    Aiguilleur = CreerProprio<TAiguilleurHttp>();
    Aiguilleur->AjouterLien(GRH_Get, "/page.html", std::make_unique<TTraitementEssai>([](IConnexionHttp* c) {
                              c->SetFluxContenu(FluxDe(kPage));
                            }));
    // The same page from bytes a cache shares.
    Aiguilleur->AjouterLien(GRH_Get, "/partagee.html", std::make_unique<TTraitementEssai>([](IConnexionHttp* c) {
                              static const auto octets =
                                  std::make_shared<const std::vector<uint8_t>>(kPage.begin(), kPage.end());
                              c->SetFluxContenu(std::make_unique<TFluxOctetsPartages>(octets));
                            }));
    Aiguilleur->AjouterLien(GRH_Get, "/image.jpg", std::make_unique<TTraitementEssai>([](IConnexionHttp* c) {
                              c->SetTypeContenu("image/jpeg");
                              c->SetFluxContenu(FluxDe(kPage));
                            }));
    Aiguilleur->AjouterLien(GRH_Get, "/erreur",
                            std::make_unique<TTraitementEssai>([](IConnexionHttp*) { throw Exception("<b>"); }));
    Aiguilleur->AjouterLien(GRH_Get, "/differe", std::make_unique<TTraitementEssai>([this](IConnexionHttp* c) {
                              ++AppelsDifferes;
                              if (auto* e = dynamic_cast<TEchangeServeurHttp*>(c)) e->SetDelaiDifferement(DelaiDiffere);
                              c->SetReponseDifferee(true);
                            }));
    Aiguilleur->AjouterLien(GRH_Get, "/bloque", std::make_unique<TTraitementEssai>([this](IConnexionHttp* c) {
                              EnBloc = true;
                              while (Bloquer.load()) std::this_thread::sleep_for(5ms);
                              c->SetTexteReponse("libre");
                            }));
    Aiguilleur->AjouterLien(GRH_Get, "/texte", std::make_unique<TTraitementEssai>([](IConnexionHttp* c) {
                              c->SetTypeContenu("text/plain");
                              c->SetTexteReponse(TexteDeTaille(std::stoul(c->GetParametre("n"))));
                            }));
    auto envoi = std::make_unique<TTraitementEssai>([](IConnexionHttp* c) {
      c->SetTypeContenu("text/plain");
      c->SetTexteReponse("recu " + std::to_string(c->GetDonneesPostees().size()));
    });
    envoi->SetTailleMaxContenuReception(kLimite);
    Aiguilleur->AjouterLien(GRH_Post, "/envoi", std::move(envoi));
  }

  static constexpr int64_t kLimite = 100000;
  TProprio<TAiguilleurHttp> Aiguilleur;
  int AppelsDifferes = 0;
  uint32_t DelaiDiffere = 300;
  std::atomic<bool> Bloquer{false};
  std::atomic<bool> EnBloc{false};
};

std::string Inflater(const std::string& octets) {
  std::vector<uint8_t> relu(octets.begin(), octets.end());
  CreerRef<TZCompresseurHttp>()->Decompresser(relu);
  return std::string(relu.begin(), relu.end());
}

TEST_F(ServeurConnexionHttp, TableauCurl) {
  ASSERT_TRUE(Demarrer(Aiguilleur.get()));
  const std::string corpsLimite = (Dossier.Chemin() / "limite.bin").string();
  const std::string corpsTrop = (Dossier.Chemin() / "trop.bin").string();
  Commande("head -c " + std::to_string(kLimite) + " /dev/zero > '" + corpsLimite + "'");
  Commande("head -c " + std::to_string(kLimite + 1) + " /dev/zero > '" + corpsTrop + "'");
  const std::string entetes20 = "-H 'X-Long: " + std::string(20 * 1024, 'a') + "'";
  const std::string entetes70 = "-H 'X-Long: " + std::string(70 * 1024, 'a') + "'";
  struct TCas {
    const char* Quoi;
    std::string Options;
    std::string Chemin;
    std::vector<std::string> Attendus;
    std::vector<std::string> Absents;
  };
  const std::vector<TCas> cas = {
      {"racine nue", "-i", "/zk", {"HTTP/1.1 301", "Location: https://"}, {}},
      {"PUT",
       "-i -X PUT",
       "/zk/page.html",
       {"HTTP/1.1 501 501 Unimplemented", "text/plain", "\r\n\r\n501 Unimplemented"},
       {}},
      {"DELETE", "-i -X DELETE", "/zk/page.html", {"HTTP/1.1 501 501 Unimplemented"}, {}},
      {"OPTIONS", "-i -X OPTIONS", "/zk/page.html", {"HTTP/1.1 501 501 Unimplemented"}, {}},
      {"HEAD", "-I", "/zk/page.html", {"HTTP/1.1 200", "Content-Length: " + std::to_string(kPage.size())}, {"<html>"}},
      {"POST à la limite",
       "-i --data-binary @'" + corpsLimite + "' -H 'Content-Type: application/octet-stream'",
       "/zk/envoi",
       {"HTTP/1.1 200", "recu " + std::to_string(kLimite)},
       {}},
      {"POST inconnu", "-i -d a=b", "/zk/inconnu", {"HTTP/1.1 404"}, {}},
      {"Connection: CLOSE", "-i -H 'Connection: CLOSE'", "/zk/page.html", {"Connection: close"}, {}},
      {"image jamais compressée",
       "-i -H 'Accept-Encoding: deflate'",
       "/zk/image.jpg",
       {"image/jpeg"},
       {"Content-Encoding"}},
      {"erreur de traitement", "-i", "/zk/erreur", {"HTTP/1.1 500", "&lt;b&gt;"}, {"<b>"}},
      {"20 Kio d'en-têtes", "-i " + entetes20, "/zk/page.html", {"HTTP/1.1 200"}, {}},
      {"70 Kio d'en-têtes", "-i " + entetes70, "/zk/page.html", {"HTTP/1.1 431"}, {}},
      {"en-têtes de sécurité",
       "-i",
       "/zk/page.html",
       {"Strict-Transport-Security: ", "X-Content-Type-Options: nosniff", "X-Frame-Options: DENY",
        "Referrer-Policy: no-referrer"},
       {}},
      {"hors de la racine", "-i", "/ailleurs", {"HTTP/1.1 404"}, {}},
  };
  for (const TCas& c : cas) {
    const std::string sortie = PendantLaBoucle([&] { return Curl(c.Options, c.Chemin); });
    for (const std::string& attendu : c.Attendus)
      EXPECT_NE(sortie.find(attendu), std::string::npos) << c.Quoi << "\n" << sortie.substr(0, 2000);
    for (const std::string& absent : c.Absents)
      EXPECT_EQ(sortie.find(absent), std::string::npos) << c.Quoi << "\n" << sortie.substr(0, 2000);
  }

  // One byte over the limit: 403 before the body is sent (the client waits for 100-continue).
  const uint64_t avant = Serveur->OctetsRecus();
  const std::string refus = PendantLaBoucle([&] {
    return Curl("-i --data-binary @'" + corpsTrop + "' -H 'Expect: 100-continue' --expect100-timeout 10", "/zk/envoi");
  });
  EXPECT_NE(refus.find("HTTP/1.1 403"), std::string::npos) << refus;
  EXPECT_LT(Serveur->OctetsRecus() - avant, 10000u);

  // text/html deflated, identical once inflated, from bytes of its own or shared (twice: then from the cache).
  for (const char* chemin : {"/zk/page.html", "/zk/partagee.html", "/zk/partagee.html"}) {
    const std::string brut = PendantLaBoucle([&] { return Curl("-H 'Accept-Encoding: deflate'", chemin); });
    EXPECT_EQ(Inflater(brut), kPage) << chemin;
    const std::string entetes =
        PendantLaBoucle([&] { return Curl("-s -D - -o /dev/null -H 'Accept-Encoding: deflate'", chemin); });
    EXPECT_NE(entetes.find("Content-Encoding: deflate"), std::string::npos) << chemin << "\n" << entetes;
    EXPECT_EQ(PendantLaBoucle([&] { return Curl("--compressed", chemin); }), kPage) << chemin;
    EXPECT_EQ(PendantLaBoucle([&] { return Curl("", chemin); }), kPage) << chemin;
  }
  Serveur.reset();
}

// Replies around a TLS record's size (their head and the body's start go out together) on one connection: each body
// whole and framed by its length, a HEAD's without it; text bodies deflated for each reply, identical once inflated.
TEST_F(ServeurConnexionHttp, CorpsAutourDUnEnregistrementTls) {
  ASSERT_TRUE(Demarrer(Aiguilleur.get()));
  struct TCas {
    size_t Taille;
    bool Tete;
  };
  const TCas cas[] = {{1, false},     {15900, false}, {16100, false}, {16384, false}, {16385, false},
                      {40000, false}, {20000, true},  {70000, false}, {100, false}};
  std::string requetes;
  for (const TCas& c : cas)
    requetes += std::string(c.Tete ? "HEAD" : "GET") + " /zk/texte?n=" + std::to_string(c.Taille) +
                " HTTP/1.1\r\nHost: h\r\n\r\n";
  const std::string recu = PendantLaBoucle([&] {
    TClientTlsEssai client(Serveur->PortEcoute());
    if (!client.Connecter()) return std::string("pas de connexion");
    client.Envoyer(requetes);
    client.LireJusqua(TexteDeTaille(100), 20s);
    return client.Recu;
  });
  size_t position = 0;
  for (const TCas& c : cas) {
    ASSERT_EQ(recu.compare(position, 15, "HTTP/1.1 200 OK"), 0) << c.Taille << "\n" << recu.substr(position, 300);
    const size_t finTete = recu.find("\r\n\r\n", position);
    ASSERT_NE(finTete, std::string::npos) << c.Taille;
    const std::string tete = recu.substr(position, finTete - position);
    EXPECT_NE(tete.find("Content-Length: " + std::to_string(c.Taille) + "\r\n"), std::string::npos) << tete;
    position = finTete + 4;
    if (c.Tete) continue;
    EXPECT_EQ(recu.substr(position, c.Taille), TexteDeTaille(c.Taille)) << c.Taille;
    position += c.Taille;
  }
  EXPECT_EQ(position, recu.size());
  for (const size_t n : {100, 16385, 70000, 70000}) {
    const std::string chemin = "/zk/texte?n=" + std::to_string(n);
    EXPECT_EQ(PendantLaBoucle([&] { return Curl("--compressed", chemin); }), TexteDeTaille(n)) << n;
    EXPECT_EQ(Inflater(PendantLaBoucle([&] { return Curl("-H 'Accept-Encoding: deflate'", chemin); })),
              TexteDeTaille(n))
        << n;
  }
}

// Records the kinds of the events it is given.
class TJournalEssai : public TObjetInterfacable, public virtual IJournalHttp {
  KORVO_CLASSE(TJournalEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IJournalHttp, IActivationJournal)
 public:
  TJournalEssai() : TObjetInterfacable(true) {}
  bool GetActif() override { return Actif; }
  void SetActif(bool aActif) override { Actif = aActif; }
  bool EstConcernePar(TEvenementHttp*) override { return true; }
  void EnregistrerEvenement(TEvenementHttp* evenement) override { Genres.push_back(evenement->Genre()); }
  std::vector<TypeGenreEvenementHttp> Genres;
  bool Actif = true;
};

TEST_F(ServeurConnexionHttp, Journaux) {
  TGestionnaireJournauxHttp journaux;
  TRef<TJournalEssai> journal = CreerRef<TJournalEssai>();
  journaux.AjouterJournal(journal.get());
  ASSERT_TRUE(Demarrer(Aiguilleur.get(), {}, &journaux));
  struct TCas {
    const char* Quoi;
    std::string Options;
    std::string Chemin;
    std::vector<TypeGenreEvenementHttp> Attendus;
    bool Actif = true;
  };
  const std::vector<TCas> cas = {
      {"GET", "", "/zk/page.html", {GEH_EnteteRequete, GEH_Reponse}},
      {"journal inactif: aucun événement", "-d a=b", "/zk/envoi", {}, false},
      {"POST", "-d a=b", "/zk/envoi", {GEH_EnteteRequete, GEH_DonneesRequete, GEH_Reponse}},
      {"POST refusé en phase 1", "-d a=b", "/zk/inconnu", {GEH_EnteteRequete, GEH_Reponse}},
      {"racine nue: pas d'entrée de réponse", "", "/zk", {GEH_EnteteRequete}},
  };
  for (const TCas& c : cas) {
    journal->Genres.clear();
    journal->SetActif(c.Actif);
    PendantLaBoucle([&] { return Curl(c.Options, c.Chemin); });
    EXPECT_EQ(journal->Genres, c.Attendus) << c.Quoi;
  }
  Serveur.reset();
}

// The listener's texts reach the tracer when its traces are on, and only then.
TEST_F(ServeurConnexionHttp, TracesDuThreadEcoute) {
  const bool avant = OptionsLibrairies().serveurhttp.TracesThreadEcoute;
  const TGardeSortie restaurer([avant] { OptionsLibrairies().serveurhttp.TracesThreadEcoute = avant; });
  for (const bool actives : {true, false}) {
    OptionsLibrairies().serveurhttp.TracesThreadEcoute = actives;
    TCustomTraceur traceur;
    std::string traces;
    traceur.OnTraceChangeEvent = [&](TCustomTraceur*, const std::string& ligne) { traces += ligne; };
    // The server goes before the tracer it holds, whatever the outcome.
    const TGardeSortie arreter([this] { Serveur.reset(); });
    Serveur = CreerProprio<TServeurConnexionHttp>("https://127.0.0.1:0/zk/", Contexte, &traceur, false,
                                                  Aiguilleur.get(), &Compresseurs, nullptr);
    Serveur->RacineServeur = "/zk";
    Serveur->SetServiceActif(true);
    ASSERT_TRUE(TournerJusqua([&] { return Serveur->PortEcoute() != 0; }, std::chrono::seconds(10)));
    const std::string sortie = PendantLaBoucle([&] { return Curl("-i", "/zk/page.html"); });
    EXPECT_NE(sortie.find("HTTP/1.1 200"), std::string::npos) << sortie;
    if (actives)
      EXPECT_TRUE(
          TournerJusqua([&] { return traces.find("Réponse envoyée (") != std::string::npos; }, std::chrono::seconds(5)))
          << traces;
    for (const char* texte : {"bind OK", "Requête entrante - Entêtes disponibles", "Réponse envoyée ("})
      EXPECT_EQ(traces.find(texte) != std::string::npos, actives) << texte << " | " << traces;
  }
}

TEST_F(ServeurConnexionHttp, SansAiguilleur) {
  ASSERT_TRUE(Demarrer(nullptr));
  const std::string sortie = PendantLaBoucle([&] { return Curl("-i", "/zk/page.html"); });
  EXPECT_NE(sortie.find("HTTP/1.1 500"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Aiguilleur non assigné"), std::string::npos) << sortie;
}

TEST_F(ServeurConnexionHttp, SecondServeurSurLeMemePort) {
  ASSERT_TRUE(Demarrer(Aiguilleur.get()));
  const std::string prefixe = "https://127.0.0.1:" + std::to_string(Serveur->PortEcoute()) + "/zk/";
  auto second = CreerProprio<TServeurConnexionHttp>(prefixe, "Essai/1.0", false, Contexte, Aiguilleur.get(),
                                                    &Compresseurs, nullptr);
  std::vector<std::string> messages;
  TMethode<void(const std::string&)> surException(this, [&](const std::string& m) { messages.push_back(m); });
  second->SurException()->Ajouter(surException);
  second->SetServiceActif(true);
  EXPECT_TRUE(TournerJusqua([&] { return !second->GetServiceActif(); }, 10s));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Arrêt du serveur HTTP (0x"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find(prefixe), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("n'est pas réservé"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("Une autre application écoute"), std::string::npos) << messages[0];
  // The first one still serves.
  EXPECT_NE(PendantLaBoucle([&] { return Curl("-i", "/zk/page.html"); }).find("HTTP/1.1 200"), std::string::npos);
}

uint16_t PortLibre() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  const bool lie = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                   ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0;
  ::close(s);
  return lie ? ntohs(a.sin_port) : 0;
}

// The machine's URL reservations and certificate bindings govern the server: a prefix reserved for other accounts
// is refused as access is, one reserved for this process's user is served; a bound port serves the bound
// certificate, and a binding whose certificate is missing stops the server.
TEST_F(ServeurConnexionHttp, ReservationsEtLiaisonsDeLaMachine) {
  VariableEnvironnement machine("KORVO_DOSSIER_CONFIGURATION_MACHINE", (Dossier.Chemin() / "machine").string());
  const uint16_t port = PortLibre();
  ASSERT_NE(port, 0);
  const std::string p = std::to_string(port);
  std::vector<std::string> messages;
  const TMethode<void(const std::string&)> surException(this, [&](const std::string& m) { messages.push_back(m); });
  const auto demarrer = [&] {
    messages.clear();
    Serveur = CreerProprio<TServeurConnexionHttp>("https://127.0.0.1:" + p + "/zk/", "Essai/1.0", false, Contexte,
                                                  Aiguilleur.get(), &Compresseurs, nullptr);
    Serveur->RacineServeur = "/zk";
    Serveur->SurException()->Ajouter(surException);
    Serveur->SetServiceActif(true);
    TournerJusqua([&] { return Serveur->PortEcoute() != 0 || !messages.empty(); }, 10s);
    return Serveur->PortEcoute() != 0;
  };
  const auto curl = [&](const std::string& autorite) {
    return PendantLaBoucle([&] {
      return Commande("curl -s -S --max-time 20 --cacert '" + autorite + "' -i 'https://127.0.0.1:" + p +
                      "/zk/page.html' 2>&1");
    });
  };
  std::string erreur;
  ASSERT_TRUE(EcrireReservationsUrlMachine(
      {{"https://+:" + p + "/zk/", "u:compte-essai-absent:x,g:groupe-essai-absent:xw"}}, erreur))
      << erreur;
  EXPECT_FALSE(demarrer());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("(0x0000000D)"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("n'est pas réservé ou vous n'avez pas les droits"), std::string::npos) << messages[0];
  Serveur.reset();
  ASSERT_TRUE(EcrireReservationsUrlMachine(
      {{"https://+:" + p + "/zk/", "u:compte-essai-absent:x,u:" + std::to_string(geteuid()) + ":x"}}, erreur))
      << erreur;
  ASSERT_TRUE(demarrer()) << (messages.empty() ? "" : messages[0]);
  EXPECT_NE(curl(Certificat()).find("HTTP/1.1 200"), std::string::npos);
  Serveur.reset();

  const TCertificatDeTest lie = CreerCertificatDeTest("Certificat lié", true, "");
  const std::string pem = lie.PemCertificat + lie.PemCle;
  TRef<ICertificat> certificat =
      OuvrirMagasinSysteme("MY", true)->Ajouter(ChargerCertificat(TOctets(pem.begin(), pem.end())).get(), "");
  ASSERT_TRUE(certificat);
  const std::string autoriteLiee = (Dossier.Chemin() / "lie.pem").string();
  std::ofstream(autoriteLiee) << lie.PemCertificat;
  ASSERT_TRUE(
      EcrireLiaisonsCertificatsMachine({{"0.0.0.0:" + p, 2, certificat->Empreinte(), TGUID::Nouveau(), ""}}, erreur))
      << erreur;
  ASSERT_TRUE(demarrer()) << (messages.empty() ? "" : messages[0]);
  EXPECT_NE(curl(autoriteLiee).find("HTTP/1.1 200"), std::string::npos);
  EXPECT_EQ(curl(Certificat()).find("HTTP/1.1 200"), std::string::npos);
  Serveur.reset();
  TypeEmpreinteSha1 absente;
  absente.Valeur.fill(0xAB);
  ASSERT_TRUE(EcrireLiaisonsCertificatsMachine({{"[::]:" + p, 23, absente, TGUID::Nouveau(), "MY"}}, erreur)) << erreur;
  EXPECT_FALSE(demarrer());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Certificat " + EmpreinteSha1EnHexa(absente) + " introuvable"), std::string::npos)
      << messages[0];
  // Gone before the machine's folder is.
  Serveur.reset();
}

TEST_F(ServeurConnexionHttp, ReponseDiffereeRappeleePuis500) {
  ASSERT_TRUE(Demarrer(Aiguilleur.get()));
  const auto debut = std::chrono::steady_clock::now();
  const std::string sortie = PendantLaBoucle([&] { return Curl("-i", "/zk/differe"); });
  const auto duree = std::chrono::steady_clock::now() - debut;
  EXPECT_NE(sortie.find("HTTP/1.1 500"), std::string::npos) << sortie;
  EXPECT_GE(duree, std::chrono::milliseconds(DelaiDiffere));
  // Called again by the 50 ms timer, not by an idle loop that never sleeps.
  EXPECT_GE(AppelsDifferes, 3);
  EXPECT_LE(AppelsDifferes, 30);
  // The exchange is freed on the main thread once the listener has written the reply, which curl may have read first.
  EXPECT_TRUE(TournerJusqua([&] { return Serveur->NombreEchanges() == 0u; }, 5s));
}

TEST_F(ServeurConnexionHttp, ArretAvecRequetesEnCours) {
  DelaiDiffere = 0;  // never answered
  ASSERT_TRUE(Demarrer(Aiguilleur.get()));
  std::vector<std::unique_ptr<TClientTlsEssai>> clients;
  std::thread t([&] {
    for (int i = 0; i < 5; ++i) {
      auto client = std::make_unique<TClientTlsEssai>(Serveur->PortEcoute());
      if (client->Connecter()) client->Envoyer("GET /zk/differe HTTP/1.1\r\nHost: h\r\n\r\n");
      clients.push_back(std::move(client));
    }
  });
  EXPECT_TRUE(TournerJusqua([&] { return Serveur->NombreEchanges() >= 5; }, 20s));
  t.join();
  EXPECT_EQ(Serveur->NombreEchanges(), 5u);
  Serveur->SetServiceActif(false);
  EXPECT_FALSE(Serveur->GetServiceActif());
  EXPECT_EQ(Serveur->NombreEchanges(), 0u);
  for (auto& client : clients) EXPECT_TRUE(client->LireJusquaFermeture(5s));
}

TEST_F(ServeurConnexionHttp, PipelineEtExpect) {
  ASSERT_TRUE(Demarrer(Aiguilleur.get()));
  const std::string recu = PendantLaBoucle([&] {
    TClientTlsEssai client(Serveur->PortEcoute());
    if (!client.Connecter()) return std::string("pas de connexion");
    // Three requests at once: the replies come in order.
    client.Envoyer(
        "GET /zk/image.jpg HTTP/1.1\r\nHost: h\r\n\r\n"
        "POST /zk/envoi HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n"
        "GET /zk/inconnu HTTP/1.1\r\nHost: h\r\n\r\n");
    client.LireJusqua("Not Found", 10s);
    // Expect: the 100 comes first, then the body is read.
    client.Envoyer("POST /zk/envoi HTTP/1.1\r\nHost: h\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n");
    client.LireJusqua("100 Continue", 10s);
    client.Envoyer("abcd");
    client.LireJusqua("recu 4", 10s);
    return client.Recu;
  });
  const size_t image = recu.find("image/jpeg");
  const size_t chunked = recu.find("recu 5");
  const size_t inconnu = recu.find("404");
  ASSERT_NE(image, std::string::npos) << recu;
  ASSERT_NE(chunked, std::string::npos) << recu;
  ASSERT_NE(inconnu, std::string::npos) << recu;
  EXPECT_LT(image, chunked);
  EXPECT_LT(chunked, inconnu);
  const size_t continuer = recu.find("HTTP/1.1 100 Continue");
  ASSERT_NE(continuer, std::string::npos);
  EXPECT_LT(continuer, recu.find("recu 4"));
}

// Bodies sent whole with their header (handed to the main thread with it), pipelined: answered in order on the same
// connection, a refused one included.
TEST_F(ServeurConnexionHttp, CorpsAvecEntete) {
  ASSERT_TRUE(Demarrer(Aiguilleur.get()));
  const std::string recu = PendantLaBoucle([&] {
    TClientTlsEssai client(Serveur->PortEcoute());
    if (!client.Connecter()) return std::string("pas de connexion");
    client.Envoyer(
        "POST /zk/envoi HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\nabcde"
        "POST /zk/inconnu HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\n\r\nxyz"
        "POST /zk/envoi HTTP/1.1\r\nHost: h\r\nContent-Length: 7\r\n\r\nabcdefg"
        "GET /zk/image.jpg HTTP/1.1\r\nHost: h\r\n\r\n");
    client.LireJusqua("image/jpeg", 10s);
    return client.Recu;
  });
  const size_t cinq = recu.find("recu 5");
  const size_t inconnu = recu.find("404");
  const size_t sept = recu.find("recu 7");
  const size_t image = recu.find("image/jpeg");
  ASSERT_NE(cinq, std::string::npos) << recu;
  ASSERT_NE(inconnu, std::string::npos) << recu;
  ASSERT_NE(sept, std::string::npos) << recu;
  ASSERT_NE(image, std::string::npos) << recu;
  EXPECT_LT(cinq, inconnu);
  EXPECT_LT(inconnu, sept);
  EXPECT_LT(sept, image);
}

TEST_F(ServeurConnexionHttp, CorpsHorsLimite) {
  ASSERT_TRUE(Demarrer(Aiguilleur.get()));
  struct TCas {
    const char* Quoi;
    std::string Requete;
  };
  const std::vector<TCas> cas = {
      {"chunked au-delà de la limite", "POST /zk/envoi HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                           std::string("186a1\r\n") + std::string(100001, 'x') + "\r\n0\r\n\r\n"},
      {"longueur au-delà de la limite, corps entier",
       "POST /zk/envoi HTTP/1.1\r\nHost: h\r\nContent-Length: 100001\r\n\r\n" + std::string(100001, 'x')},
      {"longueur illisible", "POST /zk/envoi HTTP/1.1\r\nHost: h\r\nContent-Length: 12a\r\n\r\n"},
      {"longueur de plus de 32 bits", "POST /zk/envoi HTTP/1.1\r\nHost: h\r\nContent-Length: 4294967297\r\n\r\n"},
  };
  for (const TCas& c : cas) {
    const std::string recu = PendantLaBoucle([&] {
      TClientTlsEssai client(Serveur->PortEcoute());
      if (!client.Connecter()) return std::string("pas de connexion");
      client.Envoyer(c.Requete);
      client.LireJusquaFermeture(10s);
      return client.Recu;
    });
    EXPECT_EQ(recu.rfind("HTTP/1.1 403", 0), 0u) << c.Quoi << "\n" << recu;
  }
}

TEST_F(ServeurConnexionHttp, ClientsHostiles) {
  TParametresServeurHttp parametres;
  parametres.DelaiEntetes = 300ms;
  parametres.DelaiCorps = 300ms;
  parametres.DelaiInactivite = 300ms;
  ASSERT_TRUE(Demarrer(Aiguilleur.get(), parametres));
  const uint16_t port = Serveur->PortEcoute();

  // Plain text: closed after the failed handshake.
  EXPECT_TRUE(PendantLaBoucle([&] {
    TClientTlsEssai client(port);
    client.FTls = false;
    client.Connecter(false);
    return client.LireJusquaFermeture(5s);
  }));

  // Headers a byte at a time, a body that stalls, a kept-alive connection left idle: each closed after its time-out.
  struct TCas {
    const char* Quoi;
    std::string Debut;
    bool Goutte;
  };
  const std::vector<TCas> cas = {
      {"en-têtes au goutte-à-goutte", "GET /zk/page.html HTTP/1.1\r\nHost: h\r\nX-Lent: ", true},
      {"corps arrêté", "POST /zk/envoi HTTP/1.1\r\nHost: h\r\nContent-Length: 100\r\n\r\nabc", false},
      {"inactif après une réponse", "GET /zk/page.html HTTP/1.1\r\nHost: h\r\n\r\n", false},
  };
  for (const TCas& c : cas) {
    const bool ferme = PendantLaBoucle([&] {
      TClientTlsEssai client(port);
      if (!client.Connecter()) return false;
      client.Envoyer(c.Debut);
      const auto fin = std::chrono::steady_clock::now() + 5s;
      while (c.Goutte && std::chrono::steady_clock::now() < fin) {
        if (!client.Envoyer("a")) return true;
        if (client.LireJusquaFermeture(100ms)) return true;
      }
      return client.LireJusquaFermeture(5s);
    });
    EXPECT_TRUE(ferme) << c.Quoi;
  }
}

TEST_F(ServeurConnexionHttp, TropDeConnexions) {
  ASSERT_TRUE(Demarrer(Aiguilleur.get()));
  const uint16_t port = Serveur->PortEcoute();
  // 600 idle connections: beyond 512 closed at once (the others wait for the handshake's time-out).
  const int fermeesAussitot = PendantLaBoucle([&] {
    std::vector<std::unique_ptr<TClientTlsEssai>> clients;
    for (int i = 0; i < 600; ++i) {
      clients.push_back(std::make_unique<TClientTlsEssai>(port));
      clients.back()->FTls = false;
      clients.back()->Connecter(false);
    }
    int fermees = 0;
    std::this_thread::sleep_for(200ms);
    for (auto& client : clients) fermees += client->LireJusquaFermeture(1ms) ? 1 : 0;
    return fermees;
  });
  EXPECT_GE(fermeesAussitot, 80);
  EXPECT_LE(fermeesAussitot, 100);
  // Once they are gone, a normal client is served.
  EXPECT_NE(PendantLaBoucle([&] { return Curl("-i", "/zk/page.html"); }).find("HTTP/1.1 200"), std::string::npos);
}

TEST_F(ServeurConnexionHttp, MainThreadBloque) {
  ASSERT_TRUE(Demarrer(Aiguilleur.get()));
  const uint16_t port = Serveur->PortEcoute();
  Bloquer = true;
  std::atomic<int> refus{0};
  std::atomic<int> envoyes{0};
  std::vector<std::unique_ptr<TClientTlsEssai>> clients;
  // 300 requests (of a reply that is cheap to make) while a handler holds the main thread: 256 wait, the others get
  // 503 from the listener.
  std::thread t([&] {
    while (!EnBloc) std::this_thread::sleep_for(1ms);
    for (int i = 0; i < 300; ++i) {
      auto client = std::make_unique<TClientTlsEssai>(port);
      if (client->Connecter() && client->Envoyer("GET /zk/image.jpg HTTP/1.1\r\nHost: h\r\n\r\n")) ++envoyes;
      clients.push_back(std::move(client));
    }
    // Rounds of short reads until the refusals stop coming (the queued ones stay silent meanwhile).
    std::vector<bool> refuse(clients.size(), false);
    const auto fin = std::chrono::steady_clock::now() + 30s;
    for (int tourSansNouveau = 0; tourSansNouveau < 3 && std::chrono::steady_clock::now() < fin;) {
      bool nouveau = false;
      for (size_t i = 0; i < clients.size(); ++i)
        if (!refuse[i] && clients[i]->LireJusqua("503", 2ms)) {
          refuse[i] = nouveau = true;
          ++refus;
        }
      tourSansNouveau = nouveau || refus < 300 - 256 - 1 ? 0 : tourSansNouveau + 1;
    }
    Bloquer = false;
  });
  // The first request blocks the main thread in its handler until the client thread lets it go.
  PendantLaBoucle([&] { return Curl("-i", "/zk/bloque"); }, 120s);
  t.join();
  EXPECT_EQ(envoyes.load(), 300);
  EXPECT_GE(refus.load(), 300 - 256 - 1);
  EXPECT_LE(refus.load(), 300 - 256 + 1);
  // Once free, a normal client is served within a second.
  const auto debut = std::chrono::steady_clock::now();
  const std::string sortie = PendantLaBoucle([&] { return Curl("-i", "/zk/page.html"); });
  EXPECT_NE(sortie.find("HTTP/1.1 200"), std::string::npos);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, 1s);
  clients.clear();
}

TEST(PrefixeUrlServeurHttp, Lecture) {
  struct TCas {
    const char* Prefixe;
    const char* Adresse;
    uint16_t Port;
    const char* Racine;
  };
  const TCas cas[] = {
      {"http://+:8080/zk/", "", 8080, "/zk/"},
      {"https://*:443/", "", 443, "/"},
      {"http://127.0.0.1:80/a/b", "127.0.0.1", 80, "/a/b/"},
      {"http://[::1]:81/x/", "::1", 81, "/x/"},
      {"https://+/zk/", "", 443, "/zk/"},
  };
  for (const TCas& c : cas) {
    const auto p = TypePrefixeUrlServeurHttp::Lire(c.Prefixe);
    EXPECT_EQ(p.Adresse, c.Adresse) << c.Prefixe;
    EXPECT_EQ(p.Port, c.Port) << c.Prefixe;
    EXPECT_EQ(p.Racine, c.Racine) << c.Prefixe;
  }
  EXPECT_THROW(TypePrefixeUrlServeurHttp::Lire("pas un préfixe"), EExceptionServeurHttp);
  EXPECT_THROW(TypePrefixeUrlServeurHttp::Lire("http://+:70000/"), EExceptionServeurHttp);
  const auto p = TypePrefixeUrlServeurHttp::Lire("http://+:80/zk/");
  EXPECT_TRUE(p.Contient("/zk"));
  EXPECT_TRUE(p.Contient("/ZK/index.html?a=b"));
  EXPECT_FALSE(p.Contient("/zkx"));
  EXPECT_FALSE(p.Contient("/"));
}

TEST(ExceptionServeurHttp, Message) {
  const EExceptionServeurHttp e(EADDRINUSE, "complément");
  EXPECT_EQ(e.Message().rfind("Arrêt du serveur HTTP (0x00000062) : ", 0), 0u) << e.Message();
  EXPECT_NE(e.Message().find(".\r\ncomplément"), std::string::npos) << e.Message();
  EXPECT_EQ(EExceptionServeurHttp(EACCES).Message().find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace korvo::tests
