// The hosted upload's client against a loopback HTTPS server of the test, its certificate trusted through the
// client's authorities file.
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CertificatDeTest.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "ServeurHttpDeTest.h"
#include "planning/importexport/ExportDBF.h"
#include "planning/importexport/ImportExportTaviron.h"
#include "planning/importexport/SvcWbDBFTransfert.h"

namespace korvo {
namespace {

using tests::TServeurHttpDeTest;

std::string Enveloppe(const std::string& ACorps) {
  return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + ACorps +
         "</s:Body></s:Envelope>";
}
std::string Reussite(const std::string& AOperation, const std::string& AResultat) {
  return TServeurHttpDeTest::Reponse(
      "200 OK",
      Enveloppe("<" + AOperation + "Response xmlns=\"http://tempuri.org/\"><" + AOperation + "Result>" + AResultat +
                "</" + AOperation + "Result></" + AOperation + "Response>"),
      "text/xml; charset=utf-8");
}
std::string Fault(const std::string& ANature, const std::string& ATexte) {
  return TServeurHttpDeTest::Reponse(
      "500 Internal Server Error",
      Enveloppe("<s:Fault><faultcode>s:Client</faultcode><faultstring>" + ATexte + "</faultstring><detail><" + ANature +
                " xmlns=\"http://schemas.datacontract.org/2004/07/x\"/></detail></s:Fault>"),
      "text/xml; charset=utf-8");
}
std::string Corps(const std::string& ARequete) { return ARequete.substr(ARequete.find("\r\n\r\n") + 4); }
std::string Entete(const std::string& ARequete, const std::string& ANom) {
  const size_t p = ARequete.find("\r\n" + ANom + ": ");
  if (p == std::string::npos) return {};
  const size_t debut = p + 4 + ANom.size();
  return ARequete.substr(debut, ARequete.find("\r\n", debut) - debut);
}

// A zip of 26 small tables.
TExportTaviron* CreerZip() {
  auto* zip = new TExportTaviron;
  for (int i = 0; i < 26; ++i) {
    TMemoryStream flux;
    const std::string texte = "table " + std::to_string(i) + std::string(100 + i, 'x');
    flux.Write(texte.data(), static_cast<int64_t>(texte.size()));
    zip->AjouterDonnee("T" + std::to_string(i) + ".DBF", flux);
  }
  return zip;
}

class ExportDBF : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    gCertificat = new tests::TCertificatDeTest(tests::CreerCertificatDeTest("127.0.0.1", true, ""));
  }
  static void TearDownTestSuite() { delete gCertificat; }
  void SetUp() override {
    { std::ofstream(Dossier / "autorites.pem") << gCertificat->PemCertificat; }
    TSingletonSessionWinHttp::SetFichierAutorites((Dossier / "autorites.pem").string());
    auto& r = ReglagesExportTavironHeberge();
    r.Connecte = [] { return true; };
    r.Resoudre = [](const std::string&) { return true; };
    r.VerifierConnexion = [](const std::string&) { return false; };
  }
  void TearDown() override {
    TSingletonSessionWinHttp::SetFichierAutorites("");
    ReglagesExportTavironHeberge() = TypeReglagesExportTavironHeberge();
  }
  std::string Adresse(const TServeurHttpDeTest& AServeur) {
    return "https://127.0.0.1:" + std::to_string(AServeur.Port()) + "/Televersement.svc";
  }
  static inline tests::TCertificatDeTest* gCertificat = nullptr;
  tests::DossierTemporaire Dossier;
  tests::TTlsDeTest Tls{gCertificat->PemCertificat, gCertificat->PemCle, ""};
};

TEST_F(ExportDBF, EchoEtAutorisation) {
  TServeurHttpDeTest serveur(
      [](const std::string& ARequete) {
        return Reussite("Echo", Corps(ARequete).find("<t:value>Serveur_Actif</t:value>") != std::string::npos
                                    ? "Serveur_Actif"
                                    : "autre");
      },
      &Tls);
  TExportDBF client(Adresse(serveur));
  client.SetUserName("acc$12");
  client.SetPassword("7$9");
  EXPECT_TRUE(client.ServeurActif());
  ASSERT_EQ(serveur.Requetes().size(), 1u);
  const std::string requete = serveur.Requetes()[0];
  EXPECT_EQ(requete.rfind("POST /Televersement.svc ", 0), 0u);
  EXPECT_EQ(Entete(requete, "SOAPAction"), "\"http://tempuri.org/IDbfFileUploaderWcfService/Echo\"");
  // Base64 of the upper-cased "ACC$12:7$9".
  EXPECT_EQ(Entete(requete, "Authorization"), "Basic QUNDJDEyOjckOQ==");
  // The same header whatever the case given.
  TExportDBF minuscules(Adresse(serveur));
  minuscules.SetUserName("ACC$12");
  minuscules.SetPassword("7$9");
  EXPECT_TRUE(minuscules.ServeurActif());
  EXPECT_EQ(Entete(serveur.Requetes().at(1), "Authorization"), "Basic QUNDJDEyOjckOQ==");
}

TEST_F(ExportDBF, Upload) {
  TServeurHttpDeTest serveur([](const std::string&) { return Reussite("Upload", ""); }, &Tls);
  TExportDBF client(Adresse(serveur));
  client.SetUserName("acc$12");
  client.SetPassword("7$9");
  client.CheminCompletBaseDeTravail = "/srv/zekora/Lycee.zkb";
  client.NbFichiersZippes = 26;
  client.NomFichier = "C:\\Exports\\ACC.zip";

  TMemoryStream vide;
  EXPECT_FALSE(client.EnvoiFlux(vide));
  EXPECT_TRUE(serveur.Requetes().empty());

  std::unique_ptr<TExportTaviron> zip(CreerZip());
  TMemoryStream& flux = zip->Flux();
  std::vector<uint8_t> octets(static_cast<size_t>(flux.GetSize()));
  flux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  EXPECT_TRUE(client.EnvoiFlux(flux));
  ASSERT_EQ(serveur.Requetes().size(), 1u);
  const std::string corps = Corps(serveur.Requetes()[0]);
  const std::vector<std::string> ordre = {"CheminCompletBaseTravail", "Fichiers",      "HashMD5",
                                          "NbFichiersDsZip",          "NomFichierZip", "TailleFichiers"};
  size_t position = 0;
  for (const auto& nom : ordre) {
    const size_t p = corps.find("<d:" + nom + ">");
    ASSERT_NE(p, std::string::npos) << nom;
    EXPECT_GT(p, position) << nom;
    position = p;
  }
  EXPECT_EQ(corps.find("ExtensionXml"), std::string::npos);
  auto valeur = [&](const std::string& nom) {
    const size_t debut = corps.find("<d:" + nom + ">") + nom.size() + 4;
    return corps.substr(debut, corps.find("</d:" + nom + ">") - debut);
  };
  const std::string md5 = valeur("HashMD5");
  EXPECT_EQ(md5, EnMajuscules(EmpreinteMD5EnHexa(CalculerEmpreinteMD5Octets(octets))));
  EXPECT_EQ(md5.size(), 32u);
  EXPECT_EQ(md5.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(valeur("NbFichiersDsZip"), "26");
  EXPECT_EQ(valeur("NomFichierZip"), "ACC.zip");
  EXPECT_EQ(valeur("TailleFichiers"), std::to_string(octets.size()));
  EXPECT_EQ(valeur("CheminCompletBaseTravail"), "/srv/zekora/Lycee.zkb");
  // The bytes sent are the zip's.
  const std::string base64 = valeur("Fichiers");
  std::vector<uint8_t> recus(base64.size());
  const int n =
      EVP_DecodeBlock(recus.data(), reinterpret_cast<const uint8_t*>(base64.data()), static_cast<int>(base64.size()));
  ASSERT_GE(n, static_cast<int>(octets.size()));
  recus.resize(octets.size());
  EXPECT_EQ(recus, octets);
  // The zip is sound for another reader.
  {
    std::ofstream(Dossier / "envoi.zip", std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  }
  const std::string commande = "unzip -t '" + (Dossier / "envoi.zip").string() + "'";
  FILE* sortie = popen(commande.c_str(), "r");
  ASSERT_NE(sortie, nullptr);
  std::string texte;
  char tampon[512];
  while (size_t lus = fread(tampon, 1, sizeof tampon, sortie)) texte.append(tampon, lus);
  EXPECT_EQ(pclose(sortie), 0) << texte;
  int entrees = 0;
  for (size_t p = texte.find("testing:"); p != std::string::npos; p = texte.find("testing:", p + 1)) ++entrees;
  EXPECT_EQ(entrees, 26) << texte;
}

TEST_F(ExportDBF, BaseCourante) {
  const struct {
    std::string Chemin;
    std::string Different;
    bool Attendu;
  } cas[] = {{"", "true", true}, {"/srv/a.zkb", "false", true}, {"/srv/b.zkb", "true", false}};
  for (const auto& c : cas) {
    TServeurHttpDeTest serveur(
        [&](const std::string&) {
          return Reussite(
              "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent",
              "<a:CheminCompletBaseCouranteServeur xmlns:a=\"x\">" + c.Chemin +
                  "</a:CheminCompletBaseCouranteServeur><a:CheminCompletBaseTravailDifferentBaseCouranteServeur "
                  "xmlns:a=\"x\">" +
                  c.Different + "</a:CheminCompletBaseTravailDifferentBaseCouranteServeur>");
        },
        &Tls);
    TExportDBF client(Adresse(serveur));
    client.CheminCompletBaseDeTravail = "/srv/a.zkb";
    EXPECT_EQ(client.LExportConcerneLaBaseCourante(), c.Attendu) << c.Chemin;
    EXPECT_EQ(client.CheminCompletBaseLastExport, c.Chemin);
    EXPECT_NE(Corps(serveur.Requetes().at(0)).find("<t:workingDataBaseFullPath>/srv/a.zkb<"), std::string::npos);
  }
}

TEST_F(ExportDBF, MessagesDesEchecs) {
  const struct {
    std::string Reponse;
    std::string Attendu;
  } cas[] = {
      {TServeurHttpDeTest::Reponse("404 Not Found", "absent"), "Veuillez vérifier votre numéro d'hébergement"},
      {TServeurHttpDeTest::Reponse("400 Bad Request", ""), "Veuillez vérifier votre numéro d'hébergement"},
      {TServeurHttpDeTest::Reponse("401 Unauthorized", ""),
       "L'authentification au service d'export vers Taviron a échoué."},
      {TServeurHttpDeTest::Reponse("403 Forbidden", ""),
       "L'authentification au service d'export vers Taviron a échoué."},
      {TServeurHttpDeTest::Reponse("500 Internal Server Error", "panne"),
       "\r\nVérifiez que vous pouvez depuis votre navigateur vous connecter à la plateforme https://www.korvo.fr/\r\n"
       "Une exception SOAP a été déclenchée - Code Statut : 500\r\nInternal Server Error"},
      {Fault("FileSizeFaultException", "t"), "Message du serveur : La taille des fichiers est incorrecte"},
      {Fault("FileHashMd5FaultException", "t"), "Message du serveur : La signature MD5 des fichiers est incorrecte"},
      {Fault("FileNameFaultException", "t"), "Message du serveur : Le nom du fichier est incorrect"},
      {Fault("ServerSideFaultException", "t"),
       "Message du serveur : Le service d'export vers Taviron est actuellement indisponible (maintenance du serveur)"},
      {Fault("FileNbInZipFileFaultException", "t"), "Message du serveur : Le nombre de fichiers zippés est incorrect."},
      {Fault("WorkingDatabaseFullPathFaultException", "chemin refusé"), "Message du serveur : chemin refusé"},
      {Fault("ExtensionXmlFaultException", "extension refusée"), "Message du serveur : extension refusée"},
  };
  for (const auto& c : cas) {
    TServeurHttpDeTest serveur([&](const std::string&) { return c.Reponse; }, &Tls);
    TExportDBF client(Adresse(serveur));
    std::string message;
    try {
      TMemoryStream flux;
      flux.Write("zip", 3);
      client.EnvoiFlux(flux);
      ADD_FAILURE() << c.Attendu;
    } catch (const Exception& e) {
      message = client.ConstruitMessageIntelligible(&e);
    }
    EXPECT_EQ(client.CodeStatut(), 0);
    EXPECT_EQ(message.rfind("Echec de l'export\r\n\r\n", 0), 0u) << message;
    EXPECT_NE(message.find(c.Attendu), std::string::npos) << message;
  }
}

TEST_F(ExportDBF, MessageSansException) {
  TServeurHttpDeTest actif([](const std::string&) { return Reussite("Echo", "Serveur_Actif"); }, &Tls);
  TExportDBF client(Adresse(actif));
  EXPECT_EQ(client.ConstruitMessageIntelligible(nullptr),
            "Export réussi\r\n\r\nL'export des fichiers vers Taviron s'est déroulé avec succès");
  EXPECT_EQ(client.CodeStatut(), 1);

  // A silent service: the first cause that applies.
  TServeurHttpDeTest muet([](const std::string&) { return Reussite("Echo", "autre"); }, &Tls);
  auto& r = ReglagesExportTavironHeberge();
  const struct {
    bool Connecte, Resolu, Connexion;
    std::string Attendu;
  } cas[] = {
      {false, true, true, "Vous n'êtes pas connecté à Internet."},
      {true, false, true,
       "Votre serveur DNS ne connaît pas l'adresse www.korvo.fr.\r\nVeuillez contacter votre "
       "administrateur réseau."},
      {true, true, true, "La connexion au service d'export vers Taviron a échoué."},
      {true, true, false, "Ce service est momentanément indisponible."},
  };
  for (const auto& c : cas) {
    r.Connecte = [&] { return c.Connecte; };
    r.Resoudre = [&](const std::string& AHote) { return c.Resolu && AHote == "www.korvo.fr"; };
    r.VerifierConnexion = [&](const std::string&) { return c.Connexion; };
    TExportDBF silencieux(Adresse(muet));
    const std::string message = silencieux.ConstruitMessageIntelligible(nullptr);
    EXPECT_EQ(message.rfind("Echec de l'export\r\n\r\n" + c.Attendu, 0), 0u) << message;
    EXPECT_EQ(silencieux.CodeStatut(), 0);
  }
  // The system's own checks: the forced connection reaches the loopback endpoint.
  r = TypeReglagesExportTavironHeberge();
  r.Connecte = [] { return true; };
  r.Resoudre = [](const std::string&) { return true; };
  TExportDBF systeme(Adresse(muet));
  EXPECT_EQ(systeme.ConstruitMessageIntelligible(nullptr),
            "Echec de l'export\r\n\r\nLa connexion au service d'export vers Taviron a échoué.");
}

TEST_F(ExportDBF, CertificatNonApprouveEtAdresseHttp) {
  tests::TCertificatDeTest autre = tests::CreerCertificatDeTest("127.0.0.1", true, "");
  tests::TTlsDeTest tls{autre.PemCertificat, autre.PemCle, ""};
  TServeurHttpDeTest serveur([](const std::string&) { return Reussite("Upload", ""); }, &tls);
  TExportDBF client(Adresse(serveur));
  TMemoryStream flux;
  flux.Write("zip", 3);
  try {
    client.EnvoiFlux(flux);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(client.ConstruitMessageIntelligible(&e).rfind("Echec de l'export\r\n\r\nMessage du serveur : ", 0), 0u);
  }
  EXPECT_TRUE(serveur.Requetes().empty());

  TExportDBF clair("http://127.0.0.1:" + std::to_string(serveur.Port()) + "/x");
  try {
    clair.ServeurActif();
    ADD_FAILURE();
  } catch (const EFaultTransfertDBF& e) {
    EXPECT_NE(std::string(e.what()).find("doit être en https"), std::string::npos);
  }
}

TEST(ReponseTransfertDBF, Formes) {
  EXPECT_THROW(LireReponseTransfertDBF(200, "OK", "pas du xml", "Echo", false), EFaultTransfertDBF);
  EXPECT_THROW(LireReponseTransfertDBF(200, "OK", Enveloppe("<AutreResponse/>"), "Echo", false), EFaultTransfertDBF);
  EXPECT_THROW(LireReponseTransfertDBF(302, "Found", "", "Echo", false), EHttpTransfertDBF);
  // An entity is never expanded.
  const std::string entite =
      "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
      "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><EchoResponse>"
      "<EchoResult>&e;</EchoResult></EchoResponse></s:Body></s:Envelope>";
  EXPECT_EQ(LireReponseTransfertDBF(200, "OK", entite, "Echo", false).Texte, "");
}

}  // namespace
}  // namespace korvo
