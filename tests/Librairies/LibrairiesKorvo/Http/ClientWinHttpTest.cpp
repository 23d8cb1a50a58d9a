#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>

#include "CertificatDeTest.h"
#include "DossierTemporaire.h"
#include "ServeurHttpDeTest.h"

namespace korvo {
namespace {

using tests::TServeurHttpDeTest;

std::string Texte(const std::vector<uint8_t>& o) { return {o.begin(), o.end()}; }

// A waiter whose Attendre sleeps until woken (or 20 ms).
class TAttenteDeTest : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone {
  KORVO_CLASSE(TAttenteDeTest, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAttenteRetourAsynchrone)
 public:
  TAttenteDeTest() : TObjetInterfacable(true) {}
  void BloquerFenetres(bool) override {}
  void Attendre() override {
    std::unique_lock verrou(FVerrou);
    if (FInterrompu) throw EAbort("Le traitement a été interrompu.");
    FSignal.wait_for(verrou, std::chrono::milliseconds(20), [this] { return FReveille; });
    FReveille = false;
  }
  void Reveiller() override {
    {
      std::lock_guard verrou(FVerrou);
      FReveille = true;
      ++Reveils;
    }
    FSignal.notify_all();
  }
  void Interrompre() override {
    {
      std::lock_guard verrou(FVerrou);
      FInterrompu = true;
    }
    Reveiller();
  }
  std::atomic<int> Reveils = 0;

 private:
  std::mutex FVerrou;
  std::condition_variable FSignal;
  bool FReveille = false;
  bool FInterrompu = false;
};

TEST(ClientWinHttp, Reponses200Et204) {
  TServeurHttpDeTest serveur([](const std::string& requete) {
    if (requete.rfind("GET /vide ", 0) == 0) return TServeurHttpDeTest::Reponse("204 No Content", "");
    return TServeurHttpDeTest::Reponse("200 OK", "bonjour", "text/plain; charset=utf-8");
  });
  TClientHttp client(nullptr, "127.0.0.1", serveur.Port());

  TRequeteHttp requete(client, "GET", "/page?x=1", false);
  requete.Executer({}, "X-Korvo: 1\r\nAccept: text/plain");
  EXPECT_EQ(requete.StatutReponse(), "200");
  EXPECT_EQ(requete.StrStatutReponse(), "OK");
  EXPECT_EQ(requete.TypeMimeReponse(), "text/plain; charset=utf-8");
  EXPECT_EQ(Texte(requete.Reponse()), "bonjour");

  TRequeteHttp vide(client, "GET", "vide", false);
  vide.Executer({}, "");
  EXPECT_EQ(vide.StatutReponse(), "204");
  EXPECT_TRUE(vide.Reponse().empty());
  EXPECT_EQ(vide.TypeMimeReponse(), "");

  const auto requetes = serveur.Requetes();
  ASSERT_EQ(requetes.size(), 2u);
  EXPECT_EQ(requetes[0].rfind("GET /page?x=1 HTTP/1.1\r\n", 0), 0u);
  EXPECT_NE(requetes[0].find("X-Korvo: 1\r\n"), std::string::npos);
  EXPECT_NE(requetes[0].find("User-Agent: tests_fondation\r\n"), std::string::npos);
}

TEST(ClientWinHttp, CorpsEnvoye) {
  TServeurHttpDeTest serveur([](const std::string& requete) {
    return TServeurHttpDeTest::Reponse("200 OK", requete.substr(requete.find("\r\n\r\n") + 4));
  });
  TClientHttp client(nullptr, "127.0.0.1", serveur.Port());
  for (const char* methode : {"POST", "PUT"}) {
    TRequeteHttp requete(client, methode, "/donnees", false);
    requete.Executer({'a', 'b', 0, 'c'}, "Content-Type: application/octet-stream");
    EXPECT_EQ(requete.Reponse(), (std::vector<uint8_t>{'a', 'b', 0, 'c'})) << methode;
    EXPECT_EQ(serveur.Requetes().back().rfind(std::string(methode) + " /donnees", 0), 0u);
  }
  TRequeteHttp mauvaiseEntete(client, "GET", "/", false);
  EXPECT_THROW(mauvaiseEntete.Executer({}, "sans deux-points"), EExceptionWinhttp);
}

TEST(ClientWinHttp, RenvoiBorneApresConnexionRompue) {
  TServeurHttpDeTest serveur([](const std::string&) { return std::string(); });  // closes without answering
  TClientHttp client(nullptr, "127.0.0.1", serveur.Port());
  TRequeteHttp requete(client, "GET", "/", false);
  try {
    requete.Executer({}, "");
    ADD_FAILURE();
  } catch (const EExceptionWinhttp& e) {
    EXPECT_EQ(e.Code(), 52u);  // nothing received
    EXPECT_EQ(e.Message().rfind("Échec de la requête http (0x00000034) : ", 0), 0u) << e.Message();
  }
  EXPECT_EQ(serveur.Connexions(), TSingletonSessionWinHttp::EnvoisMaximum);
}

class ClientWinHttpTls : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    gServeur = new tests::TCertificatDeTest(tests::CreerCertificatDeTest("127.0.0.1", true, ""));
    gClient = new tests::TCertificatDeTest(tests::CreerCertificatDeTest("client.korvo.test", true, "mdp"));
  }
  static void TearDownTestSuite() {
    delete gServeur;
    delete gClient;
  }
  void TearDown() override { TSingletonSessionWinHttp::SetFichierAutorites(""); }
  static inline tests::TCertificatDeTest* gServeur = nullptr;
  static inline tests::TCertificatDeTest* gClient = nullptr;
};

TEST_F(ClientWinHttpTls, CertificatNonApprouveRefuse) {
  tests::TTlsDeTest tls{gServeur->PemCertificat, gServeur->PemCle, ""};
  TServeurHttpDeTest serveur([](const std::string&) { return TServeurHttpDeTest::Reponse("200 OK", "secret"); }, &tls);
  TClientHttp client(nullptr, "127.0.0.1", serveur.Port());
  TRequeteHttp requete(client, "GET", "/", true);
  try {
    requete.Executer({}, "");
    ADD_FAILURE();
  } catch (const EExceptionWinhttp& e) {
    EXPECT_EQ(e.Message().rfind("Échec de la requête http", 0), 0u) << e.Message();
  }
  EXPECT_TRUE(requete.Reponse().empty());
  EXPECT_TRUE(serveur.Requetes().empty());
}

TEST_F(ClientWinHttpTls, AutoriteConfigureeEtCertificatClientDuMagasin) {
  tests::DossierTemporaire dossier;
  { std::ofstream(dossier / "autorites.pem") << gServeur->PemCertificat; }
  TSingletonSessionWinHttp::SetFichierAutorites((dossier / "autorites.pem").string());
  // The client certificate comes from the user's store.
  setenv("KORVO_DOSSIER_CONFIGURATION", dossier.Chemin().c_str(), 1);
  auto magasin = OuvrirMagasinSysteme("MY", false);
  magasin->Ajouter(ImporterPfx(gClient->Pfx, "mdp")->Certificats().at(0).get(), "");
  auto certificat = magasin->ChercherParSujet("client.korvo.test");
  unsetenv("KORVO_DOSSIER_CONFIGURATION");
  ASSERT_TRUE(certificat);

  tests::TTlsDeTest tls{gServeur->PemCertificat, gServeur->PemCle, gClient->PemCertificat};
  TServeurHttpDeTest serveur([](const std::string&) { return TServeurHttpDeTest::Reponse("200 OK", "protégé"); }, &tls);
  TClientHttp client(nullptr, "127.0.0.1", serveur.Port());
  TRequeteHttp sansCertificat(client, "GET", "/", true);
  EXPECT_THROW(sansCertificat.Executer({}, ""), EExceptionWinhttp);

  TRequeteHttp requete(client, "GET", "/", true);
  requete.AjouterCertificatClient(certificat.get());
  requete.Executer({}, "");
  EXPECT_EQ(requete.StatutReponse(), "200");
  EXPECT_EQ(Texte(requete.Reponse()), "protégé");

  // A certificate without its key cannot be presented.
  TRequeteHttp sansCle(client, "GET", "/", true);
  try {
    sansCle.AjouterCertificatClient(ChargerCertificat(gClient->Der).get());
    ADD_FAILURE();
  } catch (const EExceptionWinhttp& e) {
    EXPECT_EQ(e.Code(), ERREUR_HTTP_CERTIFICAT_SANS_CLE);
    EXPECT_NE(e.Message().find("ne dispose pas d'une clé privée associée"), std::string::npos);
  }
}

TEST(ClientWinHttp, AsynchroneAvecAttente) {
  TServeurHttpDeTest serveur([](const std::string&) { return TServeurHttpDeTest::Reponse("200 OK", "async"); });
  auto attente = CreerRef<TAttenteDeTest>();
  TClientHttp client(TRef<IAttenteRetourAsynchrone>(attente.get()), "127.0.0.1", serveur.Port());
  TRequeteHttp requete(client, "GET", "/", false);
  requete.Executer({}, "");
  EXPECT_EQ(requete.StatutReponse(), "200");
  EXPECT_EQ(Texte(requete.Reponse()), "async");
  EXPECT_GE(attente->Reveils.load(), 1);
}

TEST(ClientWinHttp, AttenteInterrompue) {
  TServeurHttpDeTest serveur([](const std::string&) { return TServeurHttpDeTest::Attendre; });
  auto attente = CreerRef<TAttenteDeTest>();
  TClientHttp client(TRef<IAttenteRetourAsynchrone>(attente.get()), "127.0.0.1", serveur.Port());
  TRequeteHttp requete(client, "GET", "/", false);
  std::thread annulation([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    attente->Interrompre();
  });
  EXPECT_THROW(requete.Executer({}, ""), EAbort);
  annulation.join();
}

// A response above the bound fails the request, whether its length is declared or it simply keeps coming, in
// both modes; at the bound it is kept whole.
TEST(ClientWinHttp, ReponseBornee) {
  struct TBorne {
    ~TBorne() { TSingletonSessionWinHttp::SetTailleReponseMaximum(0); }
  } borne;
  TSingletonSessionWinHttp::SetTailleReponseMaximum(1000);
  EXPECT_EQ(TSingletonSessionWinHttp::TailleReponseMaximum(), 1000);
  TServeurHttpDeTest serveur([](const std::string& requete) -> std::string {
    if (requete.rfind("GET /juste ", 0) == 0) return TServeurHttpDeTest::Reponse("200 OK", std::string(1000, 'a'));
    if (requete.rfind("GET /declaree ", 0) == 0) return TServeurHttpDeTest::Reponse("200 OK", std::string(1001, 'b'));
    // No length: the body ends when the connection closes.
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'c');
  });
  TRef<TAttenteDeTest> attente(CreerRef<TAttenteDeTest>());
  for (bool asynchrone : {false, true}) {
    TClientHttp client(asynchrone ? TRef<IAttenteRetourAsynchrone>(attente.get()) : nullptr, "127.0.0.1",
                       serveur.Port());
    TRequeteHttp juste(client, "GET", "/juste", false);
    juste.Executer({}, "");
    EXPECT_EQ(juste.Reponse().size(), 1000u);
    for (const char* chemin : {"/declaree", "/continue"}) {
      TRequeteHttp requete(client, "GET", chemin, false);
      try {
        requete.Executer({}, "");
        ADD_FAILURE() << chemin << " was accepted";
      } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Code(), ERREUR_HTTP_REPONSE_TROP_GRANDE) << chemin;
      }
      EXPECT_TRUE(requete.Reponse().empty()) << chemin;
    }
  }
  EXPECT_EQ(TSingletonSessionWinHttp::TailleReponseMaximumDefaut, int64_t{512} << 20);
}

// A request's own bound below the session's: past it the request fails as past the session's; above the session's,
// the session's holds.
TEST(ClientWinHttp, ReponseBorneeParRequete) {
  struct TBorne {
    ~TBorne() { TSingletonSessionWinHttp::SetTailleReponseMaximum(0); }
  } borne;
  TServeurHttpDeTest serveur([](const std::string& requete) -> std::string {
    const size_t taille = requete.rfind("GET /petite ", 0) == 0 ? 500 : 1500;
    return TServeurHttpDeTest::Reponse("200 OK", std::string(taille, 'a'));
  });
  TClientHttp client(nullptr, "127.0.0.1", serveur.Port());
  const struct {
    const char* Chemin;
    int64_t Session, Requete;
    bool Acceptee;
  } cas[] = {{"/petite", 0, 1000, true},
             {"/grande", 0, 1000, false},
             {"/grande", 0, 0, true},
             {"/grande", 1000, 4000, false},
             {"/grande", 4000, 2000, true}};
  for (const auto& c : cas) {
    TSingletonSessionWinHttp::SetTailleReponseMaximum(c.Session);
    TRequeteHttp requete(client, "GET", c.Chemin, false);
    requete.SetTailleMaximum(c.Requete);
    try {
      requete.Executer({}, "");
      EXPECT_TRUE(c.Acceptee) << c.Chemin << " " << c.Session << " " << c.Requete;
    } catch (const EExceptionWinhttp& e) {
      EXPECT_FALSE(c.Acceptee) << c.Chemin << " " << c.Session << " " << c.Requete;
      EXPECT_EQ(e.Code(), ERREUR_HTTP_REPONSE_TROP_GRANDE);
    }
  }
}

TEST(ClientWinHttp, Messages) {
  EXPECT_STREQ(EExceptionWinhttp(0).what(), "Échec de la requête http");
  EXPECT_EQ(CreerExceptionWinhttp(ERREUR_HTTP_ENTETE_INVALIDE).Message(),
            "Échec de la requête http (0x00002F79) : Entête HTTP invalide.");
  EXPECT_EQ(CreerExceptionWinhttp(99999).Message(), "Échec de la requête http (0x0001869F) : Erreur non précisée.");
}

}  // namespace
}  // namespace korvo
