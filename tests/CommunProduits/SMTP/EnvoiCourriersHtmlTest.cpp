// HTML mails and their batches against a real SMTP server (aiosmtpd on 127.0.0.1): the result's sentences, the
// names drawn from the creation time, the written structure (byte for byte against a fixture, and read back by
// Python's email package), blind copies, the copies' banner, progress, the main loop during the send, interruption,
// lines breaks refused, and the printing's mail service.
#include "CommunProduits/SMTP/EnvoiCourriersHtml.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CommunProduits/SMTP/EnvoiCourrierImpression.h"
#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "ProcessusEnfant.h"
#include "ServeurSmtpEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

using tests::TServeurSmtpEssai;

// 2026-12-19 22:08:30 UTC, 23:08:30 in Paris.
constexpr std::time_t kInstant = 1797718110;

std::string Lire(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Remplacer(std::string texte, const std::string& ancien, const std::string& nouveau) {
  for (size_t p = texte.find(ancien); p != std::string::npos; p = texte.find(ancien, p + nouveau.size()))
    texte.replace(p, ancien.size(), nouveau);
  return texte;
}

// Counts its steps; may interrupt a batch at a given step.
class TProgressionComptee : public TProgressionSansAffichage {
  KORVO_CLASSE(TProgressionComptee, TProgressionSansAffichage)
 public:
  void Progresser(uint32_t APas) override {
    ++Pas;
    TProgressionSansAffichage::Progresser(APas);
    if (AInterrompre && Pas == InterrompreAuPas) AInterrompre->Interrompre();
  }
  int Pas = 0;
  int InterrompreAuPas = 0;
  TEnvoiCourriersHtml* AInterrompre = nullptr;
};

// Sends its batch again from the first step (a handler of the main loop during the send) and keeps the message of
// the exception it meets.
class TProgressionReentrante : public TProgressionSansAffichage {
  KORVO_CLASSE(TProgressionReentrante, TProgressionSansAffichage)
 public:
  void Progresser(uint32_t APas) override {
    TProgressionSansAffichage::Progresser(APas);
    try {
      IgnorerResultat(Envoi->EnvoyerTout(Parametres, {}, nullptr), "ne doit pas arriver");
    } catch (const Exception& e) {
      Message = e.Message();
    }
  }
  TEnvoiCourriersHtml* Envoi = nullptr;
  TypeParametresSmtp Parametres;
  std::string Message;
};

class EnvoiCourriersHtml : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = ::getenv("TZ");
    if (tz) FAncienTz = tz;
    ::setenv("TZ", "Europe/Paris", 1);
    ::tzset();
    ::setenv("KORVO_DOSSIER_CONFIGURATION", (FDossier / "config").c_str(), 1);
    TCleInstallation::DefinirChemin(FDossier / "cle-installation");
    DefinirHorlogeCourriers([] { return kInstant; });
    InitialiserSmtp();
  }
  void TearDown() override {
    DefinirHorlogeCourriers({});
    TCleInstallation::DefinirChemin({});
    ::unsetenv("KORVO_DOSSIER_CONFIGURATION");
    if (FAncienTz.empty())
      ::unsetenv("TZ");
    else
      ::setenv("TZ", FAncienTz.c_str(), 1);
    ::tzset();
  }

  std::unique_ptr<TServeurSmtpEssai> Serveur(std::vector<std::string> options = {}) {
    auto s = std::make_unique<TServeurSmtpEssai>(FDossier / ("serveur" + std::to_string(++FServeurs)), options);
    EXPECT_NE(s->Port(), 0) << s->Erreurs();
    return s;
  }
  static TypeParametresSmtp Parametres(uint16_t port) {
    TypeParametresSmtp p;
    p.Confirmes = true;
    p.NomServeur = "localhost";
    p.PortTcpServeur = port;
    p.NomExpediteur = "Vie scolaire";
    p.AdresseExpediteur = "vie.scolaire@exemple.fr";
    p.IgnorerStartTls = true;
    return p;
  }
  static TCourrierHtml* Courrier(TEnvoiCourriersHtml& envoi, const std::string& destinataire,
                                 const std::string& titre) {
    TCourrierHtml* c = envoi.NouveauCourrierHtml();
    c->AjouterDestinataire(destinataire, TCourrierHtml::Direct);
    c->SetTitre(titre);
    c->SetContenuHtml(TCourrierHtml::DebutHTML(titre) + "<p>Bonjour,</p>" + TCourrierHtml::FinHTML());
    return c;
  }
  // What Python's email package reads in a received mail, one fact a line.
  std::string Analyse(const TServeurSmtpEssai& serveur, int numero) {
    const auto eml = FDossier / ("analyse-" + std::to_string(++FAnalyses) + ".eml");
    std::ofstream(eml, std::ios::binary) << serveur.Message(numero);
    const auto sortie = FDossier / ("analyse-" + std::to_string(FAnalyses) + ".txt");
    const pid_t pid = tests::LancerProgramme(
        "/usr/bin/python3", {std::string(KORVO_DOSSIER_TESTS) + "/donnees/analyser_courrier.py", eml.string()},
        FDossier / "analyse-erreurs.txt", sortie);
    tests::AttendreEnfant(pid);
    return Lire(sortie) + Lire(FDossier / "analyse-erreurs.txt");
  }

  tests::DossierTemporaire FDossier;
  std::string FAncienTz;
  int FServeurs = 0, FAnalyses = 0;
};

TEST_F(EnvoiCourriersHtml, TroisCourriersDontUnRefuse) {
  auto serveur = Serveur({"--refuser", "refuse@exemple.fr"});
  TEnvoiCourriersHtml envoi("Zekora Serveur", "Zekora 11.0.5");
  EXPECT_EQ(envoi.PartieVariable(), "20261219230830");
  Courrier(envoi, "un@exemple.fr", "Premier");
  Courrier(envoi, "Refusé <refuse@exemple.fr>", "Deuxième");
  TCourrierHtml* troisieme = Courrier(envoi, "trois@exemple.fr", "Troisième");
  EXPECT_EQ(troisieme->Separateur(), "NouvelleSection202612192308302");
  EXPECT_EQ(troisieme->Identifiant(), "202612192308302.Zekora_Serveur@" + GetNomDnsMachine());
  auto progression = CreerRef<TProgressionComptee>();
  envoi.SetProgression(TRef<IProgression>(progression.get()));

  const TRef<IResultat> r = envoi.EnvoyerTout(Parametres(serveur->Port()), CreerAttenteRetourAsynchrone(), nullptr);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(r->GetTexte(),
            "2 courriers électroniques sur 3 ont été envoyés avec succès.\r\n"
            "Un courrier électronique sur 3 n'a pas pu être envoyé.\r\n"
            "Le destinataire concerné est refuse@exemple.fr.");
  ASSERT_EQ(r->NombreResultats(), 1);
  EXPECT_NE(r->GetResultats()[0]->GetTexte().find("refuse@exemple.fr"), std::string::npos);
  EXPECT_EQ(progression->GetValeurMax(), 2u);
  EXPECT_EQ(progression->Pas, 3);
  EXPECT_EQ(envoi.NombreCourriersHtml(), 0u);

  ASSERT_TRUE(serveur->AMessage(2));
  EXPECT_FALSE(serveur->AMessage(3));
  const std::string m = serveur->Message(2);
  EXPECT_NE(m.find("Message-ID: <202612192308302.Zekora_Serveur@" + GetNomDnsMachine() + ">"), std::string::npos);
  EXPECT_NE(m.find("Date: Sat, 19 Dec 2026 23:08:30 +0100\r\n"), std::string::npos);
  EXPECT_NE(Analyse(*serveur, 2).find("sujet=Troisième\n"), std::string::npos);
}

// Every sentence of the result, by the counts.
TEST_F(EnvoiCourriersHtml, PhrasesDuResultat) {
  struct TCas {
    int Envoyes, Rejetes;
    std::vector<std::string> Destinataires;
    std::string Texte;
  };
  const TCas cas[] = {
      {0, 0, {}, "Aucun courrier électronique n'a été envoyé"},
      {1, 0, {}, "Le courrier électronique a été envoyé avec succès."},
      {4, 0, {}, "Les 4 courriers électroniques ont été envoyés avec succès."},
      {0, 1, {"a@x.fr"}, "Le courrier électronique n'a pas pu être envoyé.\r\nLe destinataire concerné est a@x.fr."},
      {0,
       2,
       {"b@x.fr", "a@x.fr"},
       "Aucun courrier électronique sur 2 n'a pu être envoyé.\r\nLes destinataires concernés sont :\r\n\ta@x.fr\r\n"
       "\tb@x.fr"},
      {1,
       2,
       {"a@x.fr"},
       "Un courrier électronique sur 3 a été envoyé avec succès.\r\n"
       "2 courriers électroniques sur 3 n'ont pas pu être envoyés.\r\nLe destinataire concerné est a@x.fr."},
  };
  for (const TCas& c : cas) {
    auto r = CreerRef<TResultatEnvoiCourriersHtml>();
    for (int i = 0; i < c.Envoyes; ++i) r->CompterEnvoye();
    for (int i = 0; i < c.Rejetes; ++i)
      r->CompterRejete(i == 0 ? c.Destinataires : std::vector<std::string>{c.Destinataires.back()});
    EXPECT_EQ(r->GetTexte(), c.Texte);
    EXPECT_EQ(r->EstErreur(), c.Rejetes > 0);
  }
}

// A mail without attachment is one text/html part; compared byte for byte with the fixture (the host name
// replaced), and read back by Python's email package.
TEST_F(EnvoiCourriersHtml, CourrierSansPieceJointeOctetPourOctet) {
  auto serveur = Serveur();
  TEnvoiCourriersHtml envoi("Zekora", "Zekora 11.0.5");
  TCourrierHtml* c = envoi.NouveauCourrierHtml();
  c->AjouterDestinataire(TCourrierHtml::FormerAdresseEMail("Éloïse", "Martin", "eloise@exemple.fr"),
                         TCourrierHtml::Direct);
  c->AjouterDestinataire({"<b@exemple.fr>", "c@exemple.fr", "\"D\" <d@exemple.fr>"}, TCourrierHtml::EnCopie);
  c->AjouterDestinataire("cache@exemple.fr", TCourrierHtml::EnCopieCachee);
  c->SetTitre("Réunion du conseil");
  c->AjouterEntetePersonnalise("X-Priority: 3");
  c->SetContenuHtml(TCourrierHtml::DebutHTML("Réunion <parents> & élèves") + "<p>Réunion à 18 h — salle B.</p>\r\n" +
                    TCourrierHtml::FinHTML());
  TypeParametresSmtp p = Parametres(serveur->Port());
  p.AdresseReponse = "secretariat@exemple.fr";
  const TRef<IResultat> r = envoi.EnvoyerTout(p, CreerAttenteRetourAsynchrone(), nullptr);
  ASSERT_FALSE(r->EstErreur()) << r->GetTexte();
  EXPECT_EQ(r->GetTexte(), "Le courrier électronique a été envoyé avec succès.");
  const std::string recu = serveur->Message(1);
  EXPECT_TRUE(
      recu.starts_with("MIME-Version: 1.0\r\nContent-Type: text/html;\r\n\tcharset=\"us-ascii\"\r\n"
                       "Content-Transfer-Encoding: 7bit\r\n"))
      << recu;
  const std::string attendu = Lire(std::string(KORVO_DOSSIER_TESTS) + "/donnees/courrier_sans_piece_jointe.eml");
  EXPECT_EQ(Remplacer(recu, GetNomDnsMachine(), "HOTE"), attendu);
  // Blind copies in the envelope only.
  EXPECT_EQ(serveur->Enveloppe(1),
            (std::vector<std::string>{"vie.scolaire@exemple.fr", "eloise@exemple.fr", "b@exemple.fr", "c@exemple.fr",
                                      "d@exemple.fr", "cache@exemple.fr"}));
  EXPECT_EQ(recu.find("cache@"), std::string::npos);
  const std::string analyse = Analyse(*serveur, 1);
  EXPECT_NE(analyse.find("sujet=Réunion du conseil\n"), std::string::npos) << analyse;
  EXPECT_NE(analyse.find("structure=text/html\n"), std::string::npos) << analyse;
  EXPECT_NE(analyse.find("R&eacute;union &agrave; 18 h &mdash; salle B."), std::string::npos) << analyse;
}

TEST_F(EnvoiCourriersHtml, PiecesJointesEtTypesMedia) {
  EXPECT_EQ(TCourrierHtml::ExtraireExtension("rapport.final.pdf"), "final.pdf");
  EXPECT_EQ(TCourrierHtml::ExtraireExtension("sans"), "");
  EXPECT_EQ(TCourrierHtml::TypeMediaDeExtension("final.pdf"), "application/octet-stream");
  EXPECT_EQ(TCourrierHtml::TypeMediaDeExtension("pdf"), "application/pdf");
  EXPECT_EQ(TCourrierHtml::TypeMediaDeExtension("PDF"), "application/octet-stream");
  EXPECT_EQ(TCourrierHtml::TypeMediaDeExtension("jpeg"), "image/jpeg");
  EXPECT_EQ(TCourrierHtml::TypeMediaDeExtension("exe"), "application/x-msdownload");

  auto serveur = Serveur();
  TEnvoiCourriersHtml envoi("Zekora", "Zekora 11.0.5");
  TCourrierHtml* c = Courrier(envoi, "a@exemple.fr", "Bulletins");
  std::string octets;
  for (int i = 0; i < 5000; ++i) octets += static_cast<char>(i * 7 % 256);
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  TObjetMime* piece = c->AjouterPieceJointe(&flux, "rapport.final.pdf");
  EXPECT_EQ(piece->Entetes().front(), "Content-Type: application/octet-stream; name=\"rapport.final.pdf\"");
  TMemoryStream image;
  image.Write("GIF89a", 6);
  c->AjouterPieceJointe(&image, "plan d'accès.gif");
  ASSERT_FALSE(envoi.EnvoyerTout(Parametres(serveur->Port()), CreerAttenteRetourAsynchrone(), nullptr)->EstErreur());
  const std::string recu = serveur->Message(1);
  EXPECT_NE(recu.find("Content-Type: multipart/mixed;\r\n\tboundary=\"NouvelleSection202612192308300\""),
            std::string::npos);
  const std::string analyse = Analyse(*serveur, 1);
  EXPECT_NE(analyse.find("structure=multipart/mixed,text/html,application/octet-stream,image/gif\n"), std::string::npos)
      << analyse;
  EXPECT_NE(analyse.find("piece=rapport.final.pdf "), std::string::npos) << analyse;
  EXPECT_NE(analyse.find("piece=plan_d'acces.gif 474946383961\n"), std::string::npos) << analyse;
}

TEST_F(EnvoiCourriersHtml, EchecDeConnexion) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  socklen_t taille = sizeof adresse;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&adresse), &taille);
  ::close(s);
  TEnvoiCourriersHtml envoi("Zekora", "Zekora 11.0.5");
  Courrier(envoi, "a@exemple.fr", "Essai");
  const TRef<IResultat> r =
      envoi.EnvoyerTout(Parametres(ntohs(adresse.sin_port)), CreerAttenteRetourAsynchrone(), nullptr);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_FALSE(r->GetTexte().empty());
  ASSERT_EQ(r->NombreResultats(), 1);
  auto* lot = dynamic_cast<TResultatEnvoiCourriersHtml*>(r->GetResultats()[0].get());
  ASSERT_NE(lot, nullptr);
  EXPECT_EQ(lot->NombreEnvoyes(), 0);
  EXPECT_EQ(lot->NombreRejetes(), 0);
  EXPECT_EQ(envoi.NombreCourriersHtml(), 0u);
  // An empty batch.
  EXPECT_EQ(envoi.EnvoyerTout(Parametres(1), {}, nullptr)->GetTexte(),
            "Il n'y a aucun courrier électronique à envoyer.");
}

TEST_F(EnvoiCourriersHtml, CopieAvecBanniere) {
  auto serveur = Serveur({"--refuser", "refuse@exemple.fr"});
  TEnvoiCourriersHtml envoi("Zekora", "Zekora 11.0.5");
  TCourrierHtml* c = Courrier(envoi, "a@exemple.fr", "Absence");
  c->AjouterDestinataire("Parent <p@exemple.fr>", TCourrierHtml::EnCopie);
  c->AjouterDestinataire("cache@exemple.fr", TCourrierHtml::EnCopieCachee);
  TypeParametresSmtp p = Parametres(serveur->Port());
  p.ConserverUneCopie = true;
  p.AdresseDesCopies = "archives@exemple.fr;direction@exemple.fr";
  ASSERT_FALSE(envoi.EnvoyerTout(p, CreerAttenteRetourAsynchrone(), nullptr)->EstErreur());
  ASSERT_TRUE(serveur->AMessage(2));
  EXPECT_EQ(serveur->Enveloppe(2),
            (std::vector<std::string>{"vie.scolaire@exemple.fr", "archives@exemple.fr", "direction@exemple.fr"}));
  const std::string copie = serveur->Message(2);
  EXPECT_NE(copie.find("Message-ID: <Copy202612192308300.Zekora@"), std::string::npos);
  const std::string ligne(80, '=');
  EXPECT_NE(copie.find("<body>" + ligne +
                       "<br>\r\nMail envoy&eacute; le sam. 19/12/2026 23:08 aux destinataires "
                       "suivants :<br>\r\nA: a@exemple.fr<br>\r\nCc: Parent &lt;p@exemple.fr&gt;"
                       "<br>\r\nCci: cache@exemple.fr<br>\r\n" +
                       ligne + "<br>\r\n<br>\r\n"),
            std::string::npos)
      << copie;

  // A copy the server refuses changes nothing to the batch's result.
  TEnvoiCourriersHtml autre("Zekora", "Zekora 11.0.5");
  Courrier(autre, "b@exemple.fr", "Absence");
  p.AdresseDesCopies = "refuse@exemple.fr";
  const TRef<IResultat> r = autre.EnvoyerTout(p, CreerAttenteRetourAsynchrone(), nullptr);
  EXPECT_FALSE(r->EstErreur());
  EXPECT_EQ(r->GetTexte(), "Le courrier électronique a été envoyé avec succès.");
  EXPECT_TRUE(serveur->AMessage(3));
  EXPECT_FALSE(serveur->AMessage(4));
}

// The main loop runs its timers while a mail is sent through the waiter.
TEST_F(EnvoiCourriersHtml, BouclePrincipaleTournePendantLEnvoi) {
  auto serveur = Serveur();
  TEnvoiCourriersHtml envoi("Zekora", "Zekora 11.0.5");
  TCourrierHtml* c = Courrier(envoi, "a@exemple.fr", "Gros");
  std::string octets(3u << 20, 'x');
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  c->AjouterPieceJointe(&flux, "gros.txt");
  int tics = 0;
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto minuterie = boucle.ProgrammerMinuterie(std::chrono::milliseconds(2), [&tics] { ++tics; });
  const TRef<IResultat> r = envoi.EnvoyerTout(Parametres(serveur->Port()), CreerAttenteRetourAsynchrone(), nullptr);
  boucle.AnnulerMinuterie(minuterie);
  EXPECT_FALSE(r->EstErreur()) << r->GetTexte();
  EXPECT_GT(tics, 0);
}

// Interrupted from a handler the main thread runs during the send (here the progress): an error result, the mails
// sent before it counted below.
TEST_F(EnvoiCourriersHtml, InterrompreDonneUneErreur) {
  auto serveur = Serveur();
  TEnvoiCourriersHtml envoi("Zekora", "Zekora 11.0.5");
  for (int i = 0; i < 3; ++i) Courrier(envoi, "a@exemple.fr", "Essai " + std::to_string(i));
  auto progression = CreerRef<TProgressionComptee>();
  progression->AInterrompre = &envoi;
  progression->InterrompreAuPas = 1;
  envoi.SetProgression(TRef<IProgression>(progression.get()));
  const TRef<IResultat> r = envoi.EnvoyerTout(Parametres(serveur->Port()), CreerAttenteRetourAsynchrone(), nullptr);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(r->GetTexte(), "L'envoi d'un courrier électronique a été interrompu.");
  ASSERT_EQ(r->NombreResultats(), 1);
  auto* lot = dynamic_cast<TResultatEnvoiCourriersHtml*>(r->GetResultats()[0].get());
  ASSERT_NE(lot, nullptr);
  EXPECT_EQ(lot->NombreEnvoyes(), 1);
  EXPECT_EQ(lot->NombreRejetes(), 0);
  EXPECT_TRUE(serveur->AMessage(1));
  EXPECT_FALSE(serveur->AMessage(2));
}

TEST_F(EnvoiCourriersHtml, ReentranceRefusee) {
  auto serveur = Serveur();
  TEnvoiCourriersHtml envoi("Zekora", "Zekora 11.0.5");
  Courrier(envoi, "a@exemple.fr", "Un");
  Courrier(envoi, "b@exemple.fr", "Deux");
  auto progression = CreerRef<TProgressionReentrante>();
  progression->Envoi = &envoi;
  progression->Parametres = Parametres(serveur->Port());
  envoi.SetProgression(TRef<IProgression>(progression.get()));
  const TRef<IResultat> r = envoi.EnvoyerTout(Parametres(serveur->Port()), CreerAttenteRetourAsynchrone(), nullptr);
  EXPECT_EQ(progression->Message, "Erreur interne (réentrance)");
  EXPECT_EQ(r->GetTexte(), "Les 2 courriers électroniques ont été envoyés avec succès.");
}

// Without arguments: the workstation's settings; headless and without them, EAbort and nothing sent.
TEST_F(EnvoiCourriersHtml, EnvoyerToutAvecLesParametresDuPoste) {
  auto serveur = Serveur();
  {
    TEnvoiCourriersHtml envoi("Zekora", "Zekora 11.0.5");
    Courrier(envoi, "a@exemple.fr", "Essai");
    EXPECT_THROW(IgnorerResultat(envoi.EnvoyerTout(), "refusé"), EAbort);
    EXPECT_FALSE(serveur->AMessage(1));
  }
  EcrireParametresSmtp(Parametres(serveur->Port()));
  TEnvoiCourriersHtml envoi("Zekora", "Zekora 11.0.5");
  Courrier(envoi, "a@exemple.fr", "Essai");
  EXPECT_FALSE(envoi.EnvoyerTout()->EstErreur());
  EXPECT_TRUE(serveur->AMessage(1));
}

// A line break in a subject, an address, a name, a custom header or an attachment name rejects that mail alone,
// before anything of it is sent.
TEST_F(EnvoiCourriersHtml, FinsDeLigneRefusees) {
  auto serveur = Serveur();
  TEnvoiCourriersHtml envoi("Zekora", "Zekora 11.0.5");
  Courrier(envoi, "a@exemple.fr", "Sujet\r\nBcc: pirate@exemple.fr");
  Courrier(envoi, "b@exemple.fr\r\nRCPT TO:<pirate@exemple.fr>", "Adresse");
  Courrier(envoi, "c@exemple.fr", "Entête")->AjouterEntetePersonnalise("X-A: 1\nBcc: pirate@exemple.fr");
  TMemoryStream flux;
  Courrier(envoi, "d@exemple.fr", "Pièce")->AjouterPieceJointe(&flux, "a.pdf\r\nBcc: pirate@exemple.fr");
  Courrier(envoi, "e@exemple.fr", "Correct");
  const TRef<IResultat> r = envoi.EnvoyerTout(Parametres(serveur->Port()), CreerAttenteRetourAsynchrone(), nullptr);
  EXPECT_EQ(r->GetTexte().substr(0, r->GetTexte().find("\r\n")),
            "Un courrier électronique sur 5 a été envoyé avec succès.");
  EXPECT_EQ(r->NombreResultats(), 4);
  ASSERT_TRUE(serveur->AMessage(1));
  EXPECT_FALSE(serveur->AMessage(2));
  EXPECT_EQ(serveur->Enveloppe(1), (std::vector<std::string>{"vie.scolaire@exemple.fr", "e@exemple.fr"}));
  EXPECT_EQ(serveur->Commandes().find("pirate"), std::string::npos);

  // A sender's name with a line break rejects every mail.
  TEnvoiCourriersHtml autre("Zekora", "Zekora 11.0.5");
  Courrier(autre, "a@exemple.fr", "Essai");
  TypeParametresSmtp p = Parametres(serveur->Port());
  p.NomExpediteur = "Nom\r\nBcc: pirate@exemple.fr";
  EXPECT_EQ(autre.EnvoyerTout(p, CreerAttenteRetourAsynchrone(), nullptr)->GetTexte(),
            "Le courrier électronique n'a pas pu être envoyé.\r\nLe destinataire concerné est a@exemple.fr.");
}

TEST_F(EnvoiCourriersHtml, EnvoyerUnEMailIsole) {
  auto serveur = Serveur({"--refuser", "refuse@exemple.fr"});
  EXPECT_TRUE(TEnvoiCourriersHtml::EnvoyerUnEMailIsole("Zekora", "Zekora 11.0.5", "a@exemple.fr", "Objet <1>",
                                                       "Ligne 1\r\nLigne & 2", Parametres(serveur->Port()),
                                                       CreerAttenteRetourAsynchrone(), nullptr));
  EXPECT_FALSE(TEnvoiCourriersHtml::EnvoyerUnEMailIsole("Zekora", "Zekora 11.0.5", "refuse@exemple.fr", "Objet",
                                                        "Corps", Parametres(serveur->Port()),
                                                        CreerAttenteRetourAsynchrone(), nullptr));
  const std::string m = serveur->Message(1);
  EXPECT_NE(m.find("TO: <a@exemple.fr>\r\n"), std::string::npos);
  EXPECT_NE(m.find("<title>Objet &lt;1&gt;</title>"), std::string::npos);
  EXPECT_NE(m.find("  <body>\r\nLigne 1<br>\r\nLigne &amp; 2\r\n  </body>\r\n</html>"), std::string::npos) << m;
}

TEST_F(EnvoiCourriersHtml, FormesDesAdressesEtDate) {
  EXPECT_EQ(TCourrierHtml::FormerAdresseEMail("Jean", "Dupont", "j@x.fr;k@x.fr"),
            (std::vector<std::string>{"\"Jean Dupont\" <j@x.fr>", "\"Jean Dupont\" <k@x.fr>"}));
  EXPECT_EQ(TCourrierHtml::FormerAdresseEMail("", "Dupont <\"chef\">", "<j@x.fr>"),
            (std::vector<std::string>{"\"Dupont __chef__\" <_j@x.fr_>"}));
  EXPECT_EQ(TCourrierHtml::FormerAdresseEMail("", "", "j@x.fr"), (std::vector<std::string>{"<j@x.fr>"}));
  EXPECT_EQ(TCourrierHtml::GetDateRfc822(), "Sat, 19 Dec 2026 23:08:30 +0100");
  ::setenv("TZ", "America/New_York", 1);
  ::tzset();
  EXPECT_EQ(TCourrierHtml::GetDateRfc822(), "Sat, 19 Dec 2026 17:08:30 -0500");
  TCourrierHtml c("s");
  c.AjouterDestinataire({"\"A\" <a@x.fr>", "b@x.fr", "<c@x.fr"}, TCourrierHtml::Direct);
  EXPECT_EQ(c.AdressesDestinataires(), (std::vector<std::string>{"a@x.fr", "b@x.fr", "c@x.fr"}));
  c.SetContenuHtml("<p>é &amp; &lt; € \xE2\x82\xAD</p>");
  EXPECT_EQ(c.SectionHtml()->Contenu(), "<p>&eacute; &amp; &lt; &euro; &#8365;</p>");
  EXPECT_EQ(c.ContenuHtml(), "<p>é &amp; &lt; € \xE2\x82\xAD</p>");
}

// Printing's mail service: the settings of the workstation, two PDFs as two attachments, the recipients hidden.
TEST_F(EnvoiCourriersHtml, EnvoiCourrierImpressionDeuxPdf) {
  auto serveur = Serveur();
  TypeParametresSmtp p = Parametres(serveur->Port());
  EcrireParametresSmtp(p);
  const TRef<IEnvoiCourrierImpression> service = GetEnvoiCourrierImpression();
  ASSERT_TRUE(service);
  const std::vector<TypePieceJointeImpression> pieces{{"emploi.pdf", "%PDF-1.4 un"}, {"liste.pdf", "%PDF-1.4 deux"}};
  const TRef<IResultat> r = service->EnvoyerCourrier({"a@exemple.fr", "b@exemple.fr"}, "Emplois du temps",
                                                     TCourrierHtml::DebutHTML("E") + TCourrierHtml::FinHTML(), pieces);
  ASSERT_FALSE(r->EstErreur()) << r->GetTexte();
  EXPECT_EQ(serveur->Enveloppe(1),
            (std::vector<std::string>{"vie.scolaire@exemple.fr", "a@exemple.fr", "b@exemple.fr"}));
  const std::string analyse = Analyse(*serveur, 1);
  EXPECT_NE(analyse.find("structure=multipart/mixed,text/html,application/pdf,application/pdf\n"), std::string::npos)
      << analyse;
  EXPECT_NE(analyse.find("piece=emploi.pdf 255044462d312e3420756e\n"), std::string::npos);
  EXPECT_NE(analyse.find("piece=liste.pdf 255044462d312e342064657578\n"), std::string::npos);
  EXPECT_EQ(serveur->Message(1).find("a@exemple.fr"), std::string::npos);
}

}  // namespace
}  // namespace korvo
