// The SMTP client against a real server (aiosmtpd on 127.0.0.1): STARTTLS and implicit TLS, verified server
// names and authorities, AUTH LOGIN, refused recipients, time-out, interruption, client certificates, the trace;
// and the settings' and internal domains' rules.
#include "CommunProduits/SMTP/ClientSmtp.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "CertificatDeTest.h"
#include "CommunProduits/SMTP/SessionTLS.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/Traces/Traceur.h"
#include "MessagesSimplesEssai.h"
#include "ServeurSmtpEssai.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

using tests::TCertificatDeTest;
using tests::TServeurSmtpEssai;

// Made once: RSA keys are slow under the sanitizers.
struct TCertificats {
  TCertificatDeTest Serveur = tests::CreerCertificatDeTest("localhost", true, "x");
  TCertificatDeTest AutreNom = tests::CreerCertificatDeTest("autre.invalid", true, "x", "DNS:autre.invalid");
  TCertificatDeTest Client = tests::CreerCertificatDeTest("Client essai", true, "secret");
  TCertificatDeTest AutreClient = tests::CreerCertificatDeTest("Autre client", true, "secret");
};

const TCertificats& Certificats() {
  static const TCertificats c;
  return c;
}

const std::string kMessage =
    "From: Essai <expediteur@exemple.fr>\r\nTo: a@exemple.fr\r\nSubject: Essai\r\n\r\n"
    "Ligne 1\r\n.Ligne avec un point\r\n..deux\r\n.\r\nFin\r\n";

class ClientSmtp : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("KORVO_DOSSIER_CONFIGURATION", (FDossier / "config").c_str(), 1);
    Ecrire("serveur.pem", Certificats().Serveur.PemCertificat);
    Ecrire("serveur.key", Certificats().Serveur.PemCle);
    Ecrire("autre.pem", Certificats().AutreNom.PemCertificat);
    Ecrire("autre.key", Certificats().AutreNom.PemCle);
    Ecrire("client.pem", Certificats().Client.PemCertificat);
    TSingletonSessionWinHttp::SetFichierAutorites((FDossier / "serveur.pem").string());
    FTraceur.OnTraceChangeEvent = [this](TCustomTraceur*, const std::string& ligne) {
      FTraces += ligne;
      if (FInterrompreSur && ligne.starts_with(FInterrompreSur) && FClientAInterrompre)
        FClientAInterrompre->Interrompre();
    };
  }
  void TearDown() override {
    TSingletonSessionWinHttp::SetFichierAutorites("");
    ::unsetenv("KORVO_DOSSIER_CONFIGURATION");
  }

  void Ecrire(const std::string& nom, const std::string& texte) { std::ofstream(FDossier / nom) << texte; }
  std::string Chemin(const std::string& nom) const { return (FDossier / nom).string(); }

  std::unique_ptr<TServeurSmtpEssai> Serveur(std::vector<std::string> options) {
    auto s = std::make_unique<TServeurSmtpEssai>(FDossier / ("serveur" + std::to_string(++FServeurs)), options);
    EXPECT_NE(s->Port(), 0) << s->Erreurs();
    return s;
  }
  std::vector<std::string> StartTls() const {
    return {"--certificat", Chemin("serveur.pem"), "--cle", Chemin("serveur.key")};
  }

  TypeParametresSmtp Parametres(uint16_t port) const {
    TypeParametresSmtp p;
    p.Confirmes = true;
    p.NomServeur = "localhost";
    p.PortTcpServeur = port;
    p.NomExpediteur = "Essai";
    p.AdresseExpediteur = "expediteur@exemple.fr";
    return p;
  }
  static void Authentifier(TypeParametresSmtp& p, const std::string& motDePasse) {
    p.AvecAuthentification = true;
    p.Identifiant.Affecter("compte");
    p.MotDePasse.Affecter(motDePasse);
  }

  // The message of the exception a session and one send raise; empty when they went through.
  std::string Envoi(const TypeParametresSmtp& p, const std::vector<std::string>& destinataires,
                    TRef<IAttenteRetourAsynchrone> attente = {}) {
    try {
      TClientSmtp client(p, attente, &FTraceur);
      FClientAInterrompre = &client;
      client.DebutSessionSmtp();
      client.Envoyer(kMessage, destinataires);
      client.FinSessionSmtp();
      FClientAInterrompre = nullptr;
      return {};
    } catch (const Exception& e) {
      FClientAInterrompre = nullptr;
      return e.Message();
    }
  }

  tests::DossierTemporaire FDossier;
  TCustomTraceur FTraceur;
  std::string FTraces;
  const char* FInterrompreSur = nullptr;
  TClientSmtp* FClientAInterrompre = nullptr;
  int FServeurs = 0;
};

TEST_F(ClientSmtp, StartTlsDelivreLesOctetsDonnes) {
  auto serveur = Serveur(StartTls());
  ASSERT_EQ(Envoi(Parametres(serveur->Port()), {"a@exemple.fr", "cache@exemple.fr"}), "");
  ASSERT_TRUE(serveur->AMessage(1));
  EXPECT_EQ(serveur->Message(1), kMessage);
  // The blind copy is only in the envelope.
  EXPECT_EQ(serveur->Enveloppe(1),
            (std::vector<std::string>{"expediteur@exemple.fr", "a@exemple.fr", "cache@exemple.fr"}));
  EXPECT_EQ(serveur->Message(1).find("cache@"), std::string::npos);
  const std::string commandes = serveur->Commandes();
  EXPECT_NE(commandes.find("STARTTLS"), std::string::npos);
  EXPECT_LT(commandes.find("STARTTLS"), commandes.find("MAIL"));
  EXPECT_NE(commandes.find("QUIT"), std::string::npos);
  EXPECT_NE(FTraces.find(">> EHLO "), std::string::npos) << FTraces;
  EXPECT_NE(FTraces.find("(Négociation TLS)"), std::string::npos);
  EXPECT_NE(FTraces.find("Info TLS : Protocole : TLSv1.3 / TLS_"), std::string::npos) << FTraces;
  EXPECT_NE(FTraces.find(">> (message : "), std::string::npos);
  // The body is traced by its size only.
  EXPECT_EQ(FTraces.find("Ligne avec un point"), std::string::npos);
}

TEST_F(ClientSmtp, TlsImplicite) {
  std::vector<std::string> options = StartTls();
  options.push_back("--implicite");
  auto serveur = Serveur(options);
  TypeParametresSmtp p = Parametres(serveur->Port());
  p.TLSImplicite = true;
  ASSERT_EQ(Envoi(p, {"a@exemple.fr"}), "");
  EXPECT_EQ(serveur->Message(1), kMessage);
  EXPECT_EQ(serveur->Commandes().find("STARTTLS"), std::string::npos);
  EXPECT_NE(FTraces.find("Info TLS : Protocole : TLSv1.3"), std::string::npos);
}

// Another name than the server's, or an authority we do not know: refused before anything is sent.
TEST_F(ClientSmtp, ServeurNonVerifieRefuse) {
  struct TCas {
    const char* Nom;
    bool AutreNom;
    bool AutreAutorite;
  };
  for (const TCas& c : {TCas{"autre nom", true, false}, TCas{"autorité inconnue", false, true}}) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::string> options =
        c.AutreNom ? std::vector<std::string>{"--certificat", Chemin("autre.pem"), "--cle", Chemin("autre.key")}
                   : StartTls();
    auto serveur = Serveur(options);
    // The other name's certificate is trusted: only the name is wrong.
    TSingletonSessionWinHttp::SetFichierAutorites(Chemin(c.AutreNom ? "autre.pem" : "client.pem"));
    const std::string erreur = Envoi(Parametres(serveur->Port()), {"a@exemple.fr"});
    EXPECT_TRUE(erreur.starts_with("Impossible de sécuriser l'échange avec TLS (0x")) << erreur;
    EXPECT_EQ(serveur->Commandes().find("MAIL"), std::string::npos);
    EXPECT_FALSE(serveur->AMessage(1));
  }
}

TEST_F(ClientSmtp, AuthentificationLogin) {
  std::vector<std::string> options = StartTls();
  options.insert(options.end(), {"--compte", "compte:Mot-de-passe-1"});
  auto serveur = Serveur(options);
  TypeParametresSmtp p = Parametres(serveur->Port());
  Authentifier(p, "Mot-de-passe-1");
  ASSERT_EQ(Envoi(p, {"a@exemple.fr"}), "");
  EXPECT_TRUE(serveur->AMessage(1));
  EXPECT_NE(FTraces.find(">> AUTH LOGIN"), std::string::npos) << FTraces;
  EXPECT_NE(FTraces.find("<< 235"), std::string::npos) << FTraces;
  // Neither the password nor its base64 reach the trace.
  EXPECT_EQ(FTraces.find("TW90LWRlLXBhc3NlLTE="), std::string::npos);
  EXPECT_EQ(FTraces.find("Mot-de-passe-1"), std::string::npos);
  EXPECT_EQ(FTraces.find("Y29tcHRl"), std::string::npos);

  FTraces.clear();
  Authentifier(p, "mauvais");
  const std::string erreur = Envoi(p, {"a@exemple.fr"});
  EXPECT_TRUE(erreur.starts_with("Echec de l'échange SMTP. Message du serveur : 535")) << erreur << FTraces;
  EXPECT_FALSE(serveur->AMessage(2));
  EXPECT_NE(FTraces.find("Exception : Echec de l'échange SMTP"), std::string::npos);
}

// Credentials go only under TLS: a server without STARTTLS gets no AUTH, and the setting without TLS never
// connects.
TEST_F(ClientSmtp, AuthentificationSansTlsRefusee) {
  auto serveur = Serveur({"--sans-starttls", "--compte", "compte:Mot-de-passe-1"});
  TypeParametresSmtp p = Parametres(serveur->Port());
  Authentifier(p, "Mot-de-passe-1");
  EXPECT_EQ(Envoi(p, {"a@exemple.fr"}), LireChaine(ClientSmtp_RS_ServeurSansChiffrement));
  EXPECT_NE(serveur->Commandes().find("EHLO"), std::string::npos);
  EXPECT_EQ(serveur->Commandes().find("AUTH"), std::string::npos) << serveur->Commandes();

  auto autre = Serveur(StartTls());
  p = Parametres(autre->Port());
  Authentifier(p, "Mot-de-passe-1");
  p.IgnorerStartTls = true;
  EXPECT_EQ(Envoi(p, {"a@exemple.fr"}), LireChaine(ClientSmtp_RS_AuthentificationSansTLS));
  EXPECT_EQ(autre->Commandes(), "");
}

// A refused recipient fails that message with its address; the next one of the session arrives.
TEST_F(ClientSmtp, DestinataireRefuse) {
  std::vector<std::string> options = StartTls();
  options.insert(options.end(), {"--refuser", "inconnu@exemple.fr"});
  auto serveur = Serveur(options);
  TClientSmtp client(Parametres(serveur->Port()), {}, &FTraceur);
  client.DebutSessionSmtp();
  try {
    client.Envoyer(kMessage, {"inconnu@exemple.fr"});
    ADD_FAILURE() << "envoyé";
  } catch (const Exception& e) {
    EXPECT_TRUE(
        e.Message().starts_with("Le courrier électronique n'a pas pu être délivré à inconnu@exemple.fr.\r\n"
                                "Echec de l'échange SMTP. Message du serveur : 550"))
        << e.Message() << FTraces;
  }
  try {
    client.Envoyer(kMessage, {"a@exemple.fr", "inconnu@exemple.fr"});
    ADD_FAILURE() << "envoyé";
  } catch (const Exception& e) {
    EXPECT_TRUE(
        e.Message().starts_with("Le courrier électronique n'a pas pu être délivré à :\r\n\ta@exemple.fr\r\n"
                                "\tinconnu@exemple.fr\r\nEchec"))
        << e.Message();
  }
  client.Envoyer(kMessage, {"a@exemple.fr"});
  client.FinSessionSmtp();
  ASSERT_TRUE(serveur->AMessage(1));
  EXPECT_FALSE(serveur->AMessage(2));
  EXPECT_EQ(serveur->Enveloppe(1).back(), "a@exemple.fr");
}

TEST_F(ClientSmtp, SansAccueilDelaiDepasse) {
  const int ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(ecoute, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  ASSERT_EQ(::listen(ecoute, 4), 0);
  socklen_t taille = sizeof adresse;
  ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille);
  TypeParametresSmtp p = Parametres(ntohs(adresse.sin_port));
  p.NomServeur = "127.0.0.1";
  p.TimeOut = 1000;
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_EQ(Envoi(p, {"a@exemple.fr"}), LireChaine(ClientSmtp_RS_DelaiDepasse));
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(8));
  ::close(ecoute);
}

// A 20 MB message interrupted through the waiter while it is sent (once the server has answered DATA).
TEST_F(ClientSmtp, InterrompreUnGrosEnvoi) {
  auto serveur = Serveur(StartTls());
  std::string gros = "From: a@exemple.fr\r\nSubject: gros\r\n\r\n";
  const std::string ligne(74, 'x');
  while (gros.size() < 20u << 20) gros += ligne + "\r\n";
  TClientSmtp client(Parametres(serveur->Port()), CreerAttenteRetourAsynchrone(), &FTraceur);
  FClientAInterrompre = &client;
  FInterrompreSur = "<< 354";
  client.DebutSessionSmtp();
  EXPECT_THROW(client.Envoyer(gros, {"a@exemple.fr"}), EAbort);
  FClientAInterrompre = nullptr;
  client.FinSessionSmtp();
  EXPECT_FALSE(serveur->AMessage(1));
  // Once interrupted, the client sends nothing more.
  EXPECT_THROW(client.Envoyer(kMessage, {"a@exemple.fr"}), EAbort);
}

// The same without a waiter: Interrompre from another thread stops the blocking send.
TEST_F(ClientSmtp, InterrompreUnEnvoiBloquant) {
  auto serveur = Serveur(StartTls());
  std::string gros = "From: a@exemple.fr\r\nSubject: gros\r\n\r\n";
  while (gros.size() < 20u << 20) gros += std::string(74, 'z') + "\r\n";
  TClientSmtp client(Parametres(serveur->Port()), {}, &FTraceur);
  client.DebutSessionSmtp();
  std::thread interrupteur([&] {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (serveur->Commandes().find("DATA") == std::string::npos && std::chrono::steady_clock::now() < fin)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    client.Interrompre();
  });
  try {
    client.Envoyer(gros, {"a@exemple.fr"});
    ADD_FAILURE() << "envoyé";
  } catch (const EAbort& e) {
    EXPECT_EQ(e.Message(), "L'envoi d'un courrier électronique a été interrompu.");
  }
  interrupteur.join();
  client.FinSessionSmtp();
  EXPECT_FALSE(serveur->AMessage(1));
}

// A timer posted on the main loop fires while a message is sent through the waiter.
TEST_F(ClientSmtp, BouclePrincipaleTourneAvecAttente) {
  auto serveur = Serveur(StartTls());
  std::string moyen = "Subject: moyen\r\n\r\n";
  while (moyen.size() < 2u << 20) moyen += std::string(74, 'y') + "\r\n";
  int tics = 0;
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  TClientSmtp client(Parametres(serveur->Port()), CreerAttenteRetourAsynchrone(), &FTraceur);
  client.DebutSessionSmtp();
  const auto minuterie = boucle.ProgrammerMinuterie(std::chrono::milliseconds(2), [&tics] { ++tics; });
  client.Envoyer(moyen, {"a@exemple.fr"});
  boucle.AnnulerMinuterie(minuterie);
  client.FinSessionSmtp();
  EXPECT_GT(tics, 0);
  EXPECT_EQ(serveur->Message(1), moyen);
}

// A server that requires a client certificate: one from the folder that fits is sent; without, the authority the
// server names is in the message. aiosmtpd names no authority, openssl s_server (TLS at once) names its own.
TEST_F(ClientSmtp, CertificatClientExige) {
  OuvrirMagasinSysteme("MY", false)
      ->Ajouter(ImporterPfx(Certificats().AutreClient.Pfx, "secret")->Certificats().at(0).get(), "");
  {
    const auto sortie = FDossier / "s_server.txt";
    pid_t pid = tests::LancerProgramme(
        "/usr/bin/openssl",
        {"s_server", "-accept", "127.0.0.1:0", "-cert", Chemin("serveur.pem"), "-key", Chemin("serveur.key"), "-Verify",
         "1", "-CAfile", Chemin("client.pem"), "-www", "-naccept", "1"},
        FDossier / "s_server.err", sortie);
    ASSERT_NE(pid, 0);
    uint16_t port = 0;
    tests::AttendreProgrammePret(
        pid,
        [&] {
          std::ifstream f(sortie);
          for (std::string l; std::getline(f, l);)
            if (l.starts_with("ACCEPT 127.0.0.1:")) port = static_cast<uint16_t>(std::stoi(l.substr(17)));
          return port != 0;
        },
        std::chrono::seconds(20));
    ASSERT_NE(port, 0);
    TypeParametresSmtp p = Parametres(port);
    p.TLSImplicite = true;
    const std::string erreur = Envoi(p, {"a@exemple.fr"});
    ::kill(pid, SIGTERM);
    tests::AttendreEnfant(pid, std::chrono::seconds(10));
    EXPECT_EQ(erreur, LireChaine(SessionTLS_RS_CertificatClientIntrouvable) + "CN=Client essai,O=Korvo Éducation,C=FR")
        << FTraces;
    EXPECT_EQ(FTraces.find("Certificat client : "), std::string::npos);
  }
  ::setenv("KORVO_DOSSIER_CONFIGURATION", (FDossier / "config2").c_str(), 1);
  OuvrirMagasinSysteme("MY", false)
      ->Ajouter(ImporterPfx(Certificats().Client.Pfx, "secret")->Certificats().at(0).get(), "");
  std::vector<std::string> options = StartTls();
  options.insert(options.end(), {"--autorite-clients", Chemin("client.pem")});
  auto serveur = Serveur(options);
  EXPECT_EQ(Envoi(Parametres(serveur->Port()), {"a@exemple.fr"}), "") << FTraces;
  EXPECT_TRUE(serveur->AMessage(1));
  EXPECT_NE(FTraces.find("Certificat client : CN=Client essai"), std::string::npos) << FTraces;
}

TEST_F(ClientSmtp, TesterEnvoieMailFrom) {
  auto serveur = Serveur(StartTls());
  TClientSmtp client(Parametres(serveur->Port()), {}, &FTraceur);
  client.Tester();
  const std::string commandes = serveur->Commandes();
  EXPECT_NE(commandes.find("MAIL FROM: <expediteur@exemple.fr>"), std::string::npos) << commandes;
  EXPECT_NE(commandes.find("QUIT"), std::string::npos);
  EXPECT_FALSE(serveur->AMessage(1));
  EXPECT_EQ(client.InfoTLS().rfind("Protocole : TLSv1.3", 0), 0u);
}

// Internal domains: a sender of one confirms each outside recipient; OK keeps it, Cancel and the headless answer
// drop it.
TEST_F(ClientSmtp, DomainesInternes) {
  auto serveur = Serveur(StartTls());
  TClientSmtp::SetDomainesInternes({"korvo.essai", "taviron.essai", "autre.essai"});
  TypeParametresSmtp p = Parametres(serveur->Port());
  {
    tests::TPileMessagesEssai pile;
    pile.Messages->Reponses = {mrOk, mrCancel};
    p.AdresseExpediteur = "moi@korvo.essai";
    TClientSmtp client(p, {}, nullptr);
    client.Envoyer(kMessage, {"collegue@taviron.essai", "dehors@exemple.fr", "refuse@exemple.fr"});
    client.FinSessionSmtp();
    ASSERT_EQ(pile.Messages->Messages.size(), 2u);
    EXPECT_EQ(pile.Messages->Messages[0],
              "Veuillez confirmer ou annuler l'envoi d'un courrier électronique à dehors@exemple.fr (hors du "
              "domaine korvo)");
    EXPECT_EQ(pile.Messages->Titres[0], "Message interne : confirmation d'envoi d'un courrier électronique");
    EXPECT_EQ(serveur->Enveloppe(1),
              (std::vector<std::string>{"moi@korvo.essai", "collegue@taviron.essai", "dehors@exemple.fr"}));
  }
  {
    // Without a message handler the answer is not OK: every outside recipient is dropped.
    TClientSmtp client(p, {}, nullptr);
    try {
      client.Envoyer(kMessage, {"dehors@exemple.fr"});
      ADD_FAILURE() << "envoyé";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Impossible d'envoyer un courrier électronique sans destinataire.");
    }
  }
  {
    tests::TPileMessagesEssai pile;
    p.AdresseExpediteur = "moi@exemple.fr";
    TClientSmtp client(p, {}, nullptr);
    client.Envoyer(kMessage, {"dehors@exemple.fr", "collegue@korvo.essai"});
    EXPECT_TRUE(pile.Messages->Messages.empty());
  }
  TClientSmtp::SetDomainesInternes({});
  EXPECT_TRUE(serveur->AMessage(2));
}

TEST_F(ClientSmtp, AdressesAvecRetourRefusees) {
  TypeParametresSmtp p = Parametres(25);
  p.NomServeur = "127.0.0.1";
  for (const std::string& mauvaise :
       {std::string("a@exemple.fr\r\nRCPT TO:<b@x>"), std::string("a@exemple.fr>"), std::string("<a@exemple.fr"),
        std::string("a@exemple.fr\n"), std::string("a\0@exemple.fr", 13)}) {
    TClientSmtp client(p, {}, &FTraceur);
    EXPECT_THROW(client.Envoyer(kMessage, {mauvaise}), EArgumentException);
    TypeParametresSmtp q = p;
    q.AdresseExpediteur = mauvaise;
    EXPECT_THROW(TClientSmtp(q, {}, nullptr), EArgumentException);
  }
  EXPECT_EQ(FTraces, "");
}

TEST(ParametresSmtp, SontIncomplets) {
  TypeParametresSmtp defaut;
  EXPECT_EQ(defaut.PortTcpServeur, 25);
  EXPECT_EQ(defaut.TimeOut, 10000u);
  EXPECT_TRUE(defaut.TousEnCopieCachee);
  EXPECT_TRUE(defaut.SontIncomplets());
  TypeParametresSmtp complet;
  complet.Confirmes = true;
  complet.NomServeur = "smtp.exemple.fr";
  complet.NomExpediteur = "Secrétariat";
  complet.AdresseExpediteur = "secretariat@exemple.fr";
  EXPECT_FALSE(complet.SontIncomplets());
  struct TCas {
    const char* Nom;
    void (*Modifier)(TypeParametresSmtp&);
    bool Incomplets;
  };
  const TCas cas[] = {
      {"non confirmés", [](TypeParametresSmtp& p) { p.Confirmes = false; }, true},
      {"sans serveur", [](TypeParametresSmtp& p) { p.NomServeur.clear(); }, true},
      {"port 0", [](TypeParametresSmtp& p) { p.PortTcpServeur = 0; }, true},
      {"sans nom", [](TypeParametresSmtp& p) { p.NomExpediteur.clear(); }, true},
      {"sans adresse", [](TypeParametresSmtp& p) { p.AdresseExpediteur.clear(); }, true},
      {"copie sans adresse", [](TypeParametresSmtp& p) { p.ConserverUneCopie = true; }, true},
      {"copie avec adresse",
       [](TypeParametresSmtp& p) {
         p.ConserverUneCopie = true;
         p.AdresseDesCopies = "copies@exemple.fr";
       },
       false},
      {"authentification sans compte", [](TypeParametresSmtp& p) { p.AvecAuthentification = true; }, true},
      {"authentification sans mot de passe",
       [](TypeParametresSmtp& p) {
         p.AvecAuthentification = true;
         p.Identifiant.Affecter("compte");
       },
       true},
      {"authentification complète",
       [](TypeParametresSmtp& p) {
         p.AvecAuthentification = true;
         p.Identifiant.Affecter("compte");
         p.MotDePasse.Affecter("secret");
       },
       false},
      {"compte sans authentification", [](TypeParametresSmtp& p) { p.Identifiant.Affecter("compte"); }, false},
  };
  for (const TCas& c : cas) {
    TypeParametresSmtp p = complet;
    c.Modifier(p);
    EXPECT_EQ(p.SontIncomplets(), c.Incomplets) << c.Nom;
  }
  try {
    TClientSmtp client(defaut);
    ADD_FAILURE() << "créé";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Les paramètres d'envoi des e-mails sont incomplets.");
  }
}

}  // namespace
}  // namespace korvo
