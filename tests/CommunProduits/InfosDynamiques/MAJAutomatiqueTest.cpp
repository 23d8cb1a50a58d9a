// The software update against a double of the maker's update service over TLS on 127.0.0.1 and a double of its
// window: the request document byte for byte, the cases of the check (remote program folder, setting off at
// launch, empty answer, a running version newer than the published one, equal versions), the version rule, the
// connection diagnosis, and the download of a package and its signature (kept 0600 and never run when the
// signature is good, deleted otherwise; http refused, the size bound, an interrupted download, the main loop
// running meanwhile).
#include "CommunProduits/InfosDynamiques/MAJAutomatique.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CertificatDeTest.h"
#include "CommunProduits/InfosDynamiques/StatutProgressionCallBack.h"
#include "CommunProduits/InfosDynamiques/VerificationPaquet.h"
#include "CommunProduits/InfosDynamiques/WSDLInfosDynamiques.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "MessagesSimplesEssai.h"
#include "ServeurHttpDeTest.h"
#include "ServiceSoapEssai.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using tests::TServeurHttpDeTest;

const tests::TCertificatDeTest& Certificat() { return essai::CertificatServiceEssai(); }

std::string EnveloppeReponse(const std::string& reponse) {
  return essai::EnveloppeReponseEssai("DemanderURLMiseAJour", reponse);
}

std::string MiseAJour(const std::string& version, const std::string& url) {
  std::string v[4];
  std::stringstream s(version);
  for (auto& n : v) std::getline(s, n, '.');
  return "<MiseAJour><URLDetailMAJ>https://www.korvo.fr/nouveautes</URLDetailMAJ><URL>" + url +
         "</URL><VersionCommerciale>Zekora 2025</VersionCommerciale><DateMAJ>12/12/2026</DateMAJ><Version>" + v[0] +
         "</Version><SousVersion>" + v[1] + "</SousVersion><Release>" + v[2] + "</Release><SousRelease>" + v[3] +
         "</SousRelease></MiseAJour>";
}

// An Ed25519 pair made by the test: the public key as PEM, signatures of a package's digest.
class TCleEssai {
 public:
  TCleEssai() {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_keygen(ctx, &FCle);
    EVP_PKEY_CTX_free(ctx);
  }
  ~TCleEssai() { EVP_PKEY_free(FCle); }
  std::string PemPublique() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, FCle);
    char* donnees = nullptr;
    const long n = BIO_get_mem_data(bio, &donnees);
    std::string pem(donnees, static_cast<size_t>(n));
    BIO_free(bio);
    return pem;
  }
  std::string Signer(const std::string& paquet) const {
    const std::string message = MessageSignePaquet(CalculerEmpreinteSha256Texte(paquet));
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, FCle);
    std::string signature(64, '\0');
    size_t taille = signature.size();
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &taille,
                   reinterpret_cast<const unsigned char*>(message.data()), message.size());
    EVP_MD_CTX_free(ctx);
    return signature;
  }

 private:
  EVP_PKEY* FCle = nullptr;
};

// The service double: the SOAP operation (action and request document kept), the package and its signature.
class TServiceMajEssai {
 public:
  TServiceMajEssai()
      : FTls{Certificat().PemCertificat, Certificat().PemCle, ""},
        FServeur([this](const std::string& r) { return Servir(r); }, &FTls) {}
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(FServeur.Port()); }
  int Connexions() const { return FServeur.Connexions(); }
  std::vector<std::string> Chemins() {
    std::lock_guard v(Verrou);
    return FChemins;
  }

  std::mutex Verrou;
  std::string Reponse;            // the "Reponse" text of the SOAP answer
  std::string Paquet, Signature;  // served at /paquets/zekora.deb and .sig
  bool SansSignature = false;
  bool PaquetEnAttente = false;              // the package's connection stays open without an answer
  std::chrono::milliseconds DelaiPaquet{0};  // before the package is sent
  std::vector<std::string> Actions, Demandes;

 private:
  std::string Servir(const std::string& requete) {
    const std::string chemin =
        requete.substr(requete.find(' ') + 1, requete.find(' ', requete.find(' ') + 1) - requete.find(' ') - 1);
    std::unique_lock v(Verrou);
    FChemins.push_back(chemin);
    if (chemin == "/soapInfos.php") {
      const size_t a = requete.find("SOAPAction: ");
      Actions.push_back(a == std::string::npos ? "" : requete.substr(a + 12, requete.find("\r\n", a) - a - 12));
      auto enveloppe = TDocumentXml::Charger(requete.substr(requete.find("\r\n\r\n") + 4));
      TNoeudXml d = enveloppe->Noeud().SelectionnerUn(
          "/*[local-name()='Envelope']/*[local-name()='Body']/*[local-name()='DemanderURLMiseAJour']/Demande/Demande");
      Demandes.push_back(d ? d.Texte() : "");
      if (Reponse.starts_with("<soap:Fault"))
        return TServeurHttpDeTest::Reponse("500 Internal Server Error",
                                           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                           "<soap:Body>" +
                                               Reponse + "</soap:Body></soap:Envelope>",
                                           "text/xml");
      return TServeurHttpDeTest::Reponse("200 OK", EnveloppeReponse(Reponse), "text/xml");
    }
    if (chemin == "/paquets/zekora.deb") {
      if (PaquetEnAttente) return TServeurHttpDeTest::Attendre;
      const auto delai = DelaiPaquet;
      const std::string paquet = Paquet;
      v.unlock();
      std::this_thread::sleep_for(delai);
      return TServeurHttpDeTest::Reponse("200 OK", paquet, "application/octet-stream");
    }
    if (chemin == "/paquets/zekora.deb.sig" && !SansSignature)
      return TServeurHttpDeTest::Reponse("200 OK", Signature, "application/octet-stream");
    return TServeurHttpDeTest::Reponse("404 Not Found", "absent");
  }
  tests::TTlsDeTest FTls;
  std::vector<std::string> FChemins;
  TServeurHttpDeTest FServeur;
};

// The window double: what the update showed, and what the "user" does while it is modal.
struct TJournalFiche {
  std::vector<std::string> Appels;
  std::string Version, Date, Lien, AJour, Detail;
  std::vector<int64_t> Progressions;
  bool Alerte = false;
};

class TFicheEssai : public IFicheMAJAuto {
 public:
  TFicheEssai(TJournalFiche& j, std::function<int32_t(TFicheEssai&)> modal) : FJ(j), FModal(std::move(modal)) {}
  void SetAlerteMaj(bool v) override { FJ.Alerte = v; }
  bool GetAlerteMaj() override { return FJ.Alerte; }
  void AfficherNouvelleVersion(const std::string& v, const std::string& d, const std::string& l) override {
    FJ.Appels.push_back("NouvelleVersion");
    FJ.Version = v, FJ.Date = d, FJ.Lien = l;
  }
  void AfficherAJour(const std::string& t) override {
    FJ.Appels.push_back("AJour");
    FJ.AJour = t;
  }
  int32_t ShowModal() override {
    FJ.Appels.push_back("ShowModal");
    return FModal ? FModal(*this) : mrYes;
  }
  void DisposerTelechargement() override { FJ.Appels.push_back("Telechargement"); }
  void DebutTelechargement() override { FJ.Appels.push_back("Debut"); }
  void TelechargementTermine(const std::string& d) override {
    FJ.Appels.push_back("Termine");
    FJ.Detail = d;
  }
  void EchecTelechargement() override { FJ.Appels.push_back("Echec"); }
  void Progression(int64_t p, int64_t m) override { FJ.Progressions.push_back(PourcentageProgression(p, m)); }

 private:
  TJournalFiche& FJ;
  std::function<int32_t(TFicheEssai&)> FModal;
};

// The main loop run until the condition holds (10 s at most).
bool Pomper(const std::function<bool()>& condition) {
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition() && std::chrono::steady_clock::now() < limite) {
    boucle.ProgrammerMinuterie(
        std::chrono::milliseconds(20), [] {}, false);
    boucle.AttendreUnMessage();
  }
  return condition();
}

uint32_t Distant(std::string_view) { return DRIVE_REMOTE; }

std::vector<std::string> Fichiers(const fs::path& dossier) {
  std::vector<std::string> noms;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dossier, ec)) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

class MAJAutomatique : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVO_DOSSIER_CONFIGURATION", (FDossier / "config").c_str(), 1);
    InitialiserRegistre(TypeVersion::Create({24, 1, 3}, "ZkServeur"));
    std::ofstream(FDossier / "autorites.pem") << Certificat().PemCertificat;
    TSingletonSessionWinHttp::SetFichierAutorites((FDossier / "autorites.pem").string());
    std::ofstream(FDossier / "cle.pem") << FCle.PemPublique();
    ReglagesMAJAutomatique() = TypeReglagesMAJAutomatique{};
    ReglagesMAJAutomatique().UrlServiceWeb = FService.Base() + "/soapInfos.php";
    ReglagesMAJAutomatique().UrlSiteWeb = FService.Base() + "/";
    ReglagesMAJAutomatique().FichierClePublique = (FDossier / "cle.pem").string();
    ReglagesMAJAutomatique().Resoudre = [](const std::string&) { return true; };
    ReinitialiserOptionsCommunProduits();
    UtiliserVersion({24, 1, 3, 0});
    FService.Paquet = std::string(200000, 'z') + "paquet";
    FService.Signature = FCle.Signer(FService.Paquet);
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
  }
  void TearDown() override {
    SetFabriqueFicheMAJAuto({});
    SetChangementMAJAutomatique({});
    DoublerTypeLecteur(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonSessionWinHttp::SetFichierAutorites("");
    ReglagesMAJAutomatique() = TypeReglagesMAJAutomatique{};
    ReinitialiserOptionsCommunProduits();
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
    unsetenv("KORVO_DOSSIER_CONFIGURATION");
  }
  void UtiliserVersion(std::vector<uint8_t> numeros) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    FApplication =
        CreerRef<TInformationApplication>(TypeVersion::Create(std::move(numeros), "ZkServeur"), "Zekora", 2025);
    FApplication->SetRepertoireDonnees((FDossier / "donnees").string());
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID,
                                                       static_cast<IInformationApplication*>(FApplication.get()));
  }
  // The window of the next checks, with what the user does while it is modal.
  void Fenetre(std::function<int32_t(TFicheEssai&)> modal = {}) {
    SetFabriqueFicheMAJAuto(
        [this, modal]() -> std::unique_ptr<IFicheMAJAuto> { return std::make_unique<TFicheEssai>(FJ, modal); });
  }
  fs::path MisesAJour() const { return FDossier / "donnees" / "MisesAJour"; }
  std::string UrlPaquet() const { return FService.Base() + "/paquets/zekora.deb"; }

  tests::DossierTemporaire FDossier;
  TCleEssai FCle;
  TServiceMajEssai FService;
  TRef<TInformationApplication> FApplication;
  TJournalFiche FJ;
  tests::TPileMessagesEssai FMessages;
};

TEST_F(MAJAutomatique, DemandeOctetPourOctet) {
  FService.Reponse = "";
  Fenetre();
  TMAJAuto maj(false, TypeVersion::Create({11, 0, 5, 6}, {}), MajOR_VersionSuperieure);
  maj.DemanderUrlMaj();
  OptionsCommunProduits().MajAutoServiceWebTestServeurMaj = true;
  ReglagesMAJAutomatique().CleAcces = "CleDuReglage";
  maj.DemanderUrlMaj();
  ASSERT_EQ(FService.Demandes.size(), 2u);
  EXPECT_EQ(FService.Demandes[0],
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DemandeUrlMaj><Produit>Zekora</Produit><Composant>SERVEUR"
            "</Composant><Langue>fr</Langue><Version>11</Version><SousVersion>0</SousVersion><Release>5</Release>"
            "<SousRelease>6</SousRelease><MagicKey>Mh4TxK8wPb2ZqS6nVe9LrD3gJy7CuF5o</MagicKey></DemandeUrlMaj>\n");
  EXPECT_EQ(FService.Demandes[1],
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DemandeUrlMaj><Produit>Zekora</Produit><Composant>SERVEUR"
            "</Composant><Langue>fr</Langue><Version>11</Version><SousVersion>0</SousVersion><Release>5</Release>"
            "<SousRelease>6</SousRelease><MagicKey>CleDuReglage</MagicKey><Test>true</Test></DemandeUrlMaj>\n");
  EXPECT_EQ(FService.Actions[0], "\"urn:InfosDynamiques-InfosDynamiquesPort#DemanderURLMiseAJour\"");
}

TEST_F(MAJAutomatique, ReponseLue) {
  FService.Reponse = MiseAJour("24.2.0.1", UrlPaquet());
  TMAJAuto maj(false, TypeVersion::Create({24, 1, 3, 0}, {}), MajOR_VersionSuperieure);
  maj.DemanderUrlMaj();
  EXPECT_EQ(maj.SWVersion(), TypeVersion::Create({24, 2, 0, 1}, {}));
  EXPECT_EQ(maj.SWUrlMAJ(), UrlPaquet());
  EXPECT_EQ(maj.SWUrlDetailMAJ(), "https://www.korvo.fr/nouveautes");
  EXPECT_EQ(maj.SWVersionCommerciale(), "Zekora 2025");
  EXPECT_EQ(maj.SWDateMAJ(), "12/12/2026");
  // Numbers absent or not integers are 0; another root leaves everything empty.
  FService.Reponse = "<MiseAJour><Version>300</Version><Release>x</Release></MiseAJour>";
  TMAJAuto maj2(false, {}, 0);
  maj2.DemanderUrlMaj();
  EXPECT_EQ(maj2.SWVersion().Numeros, (std::vector<uint8_t>{44, 0, 0, 0}));
  FService.Reponse = "<Autre><Version>3</Version></Autre>";
  TMAJAuto maj3(false, {}, 0);
  maj3.DemanderUrlMaj();
  EXPECT_TRUE(maj3.SWVersion().Numeros.empty());
  // Malformed text and a fault.
  FService.Reponse = "<MiseAJour>";
  try {
    maj3.DemanderUrlMaj();
    ADD_FAILURE();
  } catch (const EExceptionReceptionXml& e) {
    EXPECT_EQ(e.Message(),
              "Une erreur est survenue pendant la mise à jour du logiciel.\r\nLa réponse xml n'est pas valide. ");
  }
  FService.Reponse =
      "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Clé refusée</faultstring></soap:Fault>";
  try {
    maj3.DemanderUrlMaj();
    ADD_FAILURE();
  } catch (const ESoapInfosDynamiques& e) {
    EXPECT_EQ(e.Message(),
              "Une erreur est survenue pendant la mise à jour du logiciel.\r\n\r\nMessage du serveur : "
              "Clé refusée");
  }
}

TEST_F(MAJAutomatique, CasDeLaVerification) {
  const TypeVersion v11056 = TypeVersion::Create({11, 0, 5, 6}, {});
  // A program folder on a remote file system: false at once, no request.
  DoublerTypeLecteur(&Distant);
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, v11056, MajOR_VersionSuperieure));
  EXPECT_EQ(FService.Connexions(), 0);
  DoublerTypeLecteur(nullptr);
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(false, false, v11056, MajOR_VersionSuperieure));
  EXPECT_EQ(FService.Connexions(), 0);

  // At launch with "0" nothing happens; on request the check runs.
  Fenetre();
  FService.Reponse = "";
  EcrireValeurSession(ValeurSessionMAJAutomatique, "0");
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, true, v11056, MajOR_VersionSuperieure));
  EXPECT_EQ(FService.Connexions(), 0);
  EXPECT_TRUE(FJ.Appels.empty());
  // An empty answer: the up-to-date window on request, nothing at launch.
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, v11056, MajOR_VersionSuperieure));
  EXPECT_EQ(FService.Demandes.size(), 1u);
  EXPECT_EQ(FJ.Appels, (std::vector<std::string>{"AJour", "ShowModal"}));
  EXPECT_EQ(FJ.AJour,
            "Cette application est bien dans la même version que les autres applications : Zekora 2025  0.5.6\r\nUne "
            "mise à jour plus récente est peut-être disponible sur le site Korvo.");
  EXPECT_FALSE(FJ.Alerte);                                         // the box showed the setting
  EXPECT_EQ(LireValeurSession(ValeurSessionMAJAutomatique), "0");  // closed with Yes: the box stored
  EcrireValeurSession(ValeurSessionMAJAutomatique, "1");
  FJ = {};
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, true, v11056, MajOR_VersionSuperieure));
  EXPECT_EQ(FService.Demandes.size(), 2u);
  EXPECT_TRUE(FJ.Appels.empty());

  // Running 11.0.5.7 against a published 11.0.5.6: no window and no message.
  UtiliserVersion({11, 0, 5, 7});
  FService.Reponse = MiseAJour("11.0.5.6", UrlPaquet());
  FJ = {};
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, v11056, MajOR_VersionExacte));
  EXPECT_TRUE(FJ.Appels.empty());
  EXPECT_TRUE(FMessages.Messages->Messages.empty());

  // Equal versions with the exact option, "SERVEUR" of "Zekora": the up-to-date window.
  UtiliserVersion({11, 0, 5, 6});
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, v11056, MajOR_VersionExacte));
  EXPECT_EQ(FJ.Appels, (std::vector<std::string>{"AJour", "ShowModal"}));

  // A newer version: the new-version window; closed without a download, nothing is stored or started.
  UtiliserVersion({11, 0, 5, 5});
  FJ = {};
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, v11056, MajOR_VersionSuperieure));
  EXPECT_EQ(FJ.Appels, (std::vector<std::string>{"NouvelleVersion", "ShowModal"}));
  EXPECT_EQ(FJ.Version, "Nouvelle mise à jour disponible : Zekora 2025  0.5.6");
  EXPECT_EQ(FJ.Date, "Une nouvelle mise à jour est disponible depuis le 12/12/2026 sur le site www.korvo.fr.");
  EXPECT_EQ(FJ.Lien, "https://www.korvo.fr/nouveautes");
  EXPECT_TRUE(FMessages.Messages->Messages.empty());
}

TEST_F(MAJAutomatique, SansFenetreUneLigneDeJournal) {
  tests::TJournalCapture capture;
  FService.Reponse = MiseAJour("24.2.0.1", UrlPaquet());
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, TypeVersion::Create({24, 1, 3, 0}, {}), MajOR_VersionSuperieure));
  EXPECT_TRUE(FMessages.Messages->Messages.empty());
  EXPECT_EQ(Fichiers(MisesAJour()), std::vector<std::string>{});
  // The default key is said; the answer is one line.
  const auto& e = capture.journaux->Evenements;
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Priorite, "Avertissement");
  EXPECT_EQ(e[0].Information,
            "Mise à jour automatique : la clé d'accès du service est celle par défaut (réglage non renseigné)");
  EXPECT_EQ(e[1].Information,
            "Mise à jour automatique : Nouvelle mise à jour disponible : Zekora 2025  2.0.1\r\nUne nouvelle mise à "
            "jour est disponible depuis le 12/12/2026 sur le site www.korvo.fr.\r\n" +
                UrlPaquet());
  // Up to date on request: one line too.
  FService.Reponse = "";
  ReglagesMAJAutomatique().CleAcces = "CleDuReglage";
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, TypeVersion::Create({24, 1, 3, 0}, {}), MajOR_VersionSuperieure));
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[2].Information.rfind("Mise à jour automatique : Cette application est bien dans la même version", 0), 0u);
}

TEST_F(MAJAutomatique, VersionAInstaller) {
  const TypeVersion v = TypeVersion::Create({11, 0, 5, 6}, {});
  const TypeVersion plus = TypeVersion::Create({11, 0, 6, 0}, {});
  const TypeVersion moins = TypeVersion::Create({11, 0, 5, 5}, {});
  const TypeVersion prefixe = TypeVersion::Create({11, 0, 5}, {});
  struct TCas {
    const char* Composant;
    const char* Produit;
    TypeVersion S;
    TypeMajOptionsRecherche Options;
    int Attendu;  // 1 true, 0 false, -1 not produced
  };
  const TCas cas[] = {
      {"SERVEUR", "Zekora", {}, MajOR_VersionSuperieure, 0},
      {"SERVEUR", "Zekora", v, MajOR_VersionSuperieure, 0},
      {"SERVEUR", "Zekora", plus, MajOR_VersionSuperieure, 1},
      {"SERVEUR", "Zekora", moins, MajOR_VersionSuperieure, -1},
      {"SERVEUR", "Zekora", prefixe, MajOR_VersionExacte, -1},
      {"SERVEUR", "Zekora", v, MajOR_VersionExacte, 0},
      {"SERVEUR", "Vesk", v, MajOR_VersionExacte, -1},
      {"SERVEUR", "Vesk", plus, MajOR_VersionExacte, 1},
      {"CLIENT", "Vesk", v, MajOR_VersionExacte, 0},
      {"RELAIS", "Vesk", v, MajOR_VersionExacte, 0},
      {"ZADADAVA", "Zekora", v, MajOR_VersionExacte, 0},
      {"SERVICEWEB", "Zekora", v, MajOR_VersionExacte, 0},
      {"SERVICEWEB", "Zekora", plus, MajOR_VersionExacte, 1},
      {"AUTRE", "Zekora", v, MajOR_VersionExacte, -1},
      {"AUTRE", "Zekora", v, MajOR_VersionSuperieure, 0},
  };
  for (const TCas& c : cas) {
    ReglagesMAJAutomatique().Composant = c.Composant;
    ReglagesMAJAutomatique().Produit = c.Produit;
    const std::string nom =
        std::string(c.Composant) + " " + c.Produit + " " + c.S.EnChaine(".") + " " + std::to_string(c.Options);
    if (c.Attendu < 0) {
      try {
        TMAJAuto::VersionAInstaller(v, c.S, c.Options);
        ADD_FAILURE() << nom;
      } catch (const EExceptionControleVersionNonProduite& e) {
        EXPECT_EQ(e.Message(),
                  "Une erreur est survenue pendant la mise à jour du logiciel.\r\n\r\nProbleme de contrôle de version "
                  "avant Mise à Jour du logiciel\r\nVous executez une version qui n'a pas été produite ! ( 11.0.5.6 ) ")
            << nom;
      }
    } else {
      EXPECT_EQ(TMAJAuto::VersionAInstaller(v, c.S, c.Options), c.Attendu == 1) << nom;
    }
  }
}

TEST_F(MAJAutomatique, DiagnosticDeConnexion) {
  ReglagesMAJAutomatique().Resoudre = [](const std::string&) { return false; };
  EXPECT_EQ(TMAJAuto::DiagnosticConnexion(""),
            "Votre serveur DNS ne connaît pas l'adresse www.korvo.fr.\r\nVeuillez contacter votre administrateur "
            "réseau.");
  ReglagesMAJAutomatique().Resoudre = [](const std::string&) { return true; };
  EXPECT_EQ(TMAJAuto::DiagnosticConnexion("refusé"),
            "Une erreur est survenue pendant la mise à jour du logiciel.\r\n\r\nDétails : \r\nrefusé");
  ReglagesMAJAutomatique().UrlSiteWeb = "https://127.0.0.1:1/";
  EXPECT_EQ(TMAJAuto::DiagnosticConnexion(""),
            "Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou contactez notre service "
            "après-vente par e-mail (vous recevrez une réponse sous 24h00).\r\nMerci de votre compréhension.");
  // The service unreachable: the diagnosis on request, nothing at launch.
  ReglagesMAJAutomatique().UrlServiceWeb = "https://127.0.0.1:1/soapInfos.php";
  Fenetre();
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, true, {}, MajOR_VersionSuperieure));
  EXPECT_TRUE(FMessages.Messages->Messages.empty());
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, {}, MajOR_VersionSuperieure));
  ASSERT_EQ(FMessages.Messages->Messages.size(), 1u);
  EXPECT_EQ(FMessages.Messages->Messages[0].rfind("Ce service est momentanément indisponible.", 0), 0u);
  EXPECT_NE(FMessages.Messages->Messages[0].find("\r\n\r\nDétails : \r\n"), std::string::npos);
  EXPECT_TRUE(FJ.Appels.empty());
  // The registered update is the one the product's update command reaches.
  EnregistrerMiseAJourLogiciel();
  ASSERT_TRUE(GetMiseAJourLogiciel());
  EXPECT_FALSE(GetMiseAJourLogiciel()->MAJAuto(true, false, {}, MajOR_VersionSuperieure));
  EXPECT_EQ(FMessages.Messages->Messages.size(), 2u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMiseAJourLogiciel::IID);
}

TEST_F(MAJAutomatique, Reglage) {
  std::vector<bool> changements;
  SetChangementMAJAutomatique([&](bool v) { changements.push_back(v); });
  EXPECT_TRUE(LireMAJAutomatique());  // absent
  EcrireMAJAutomatique(false);
  EXPECT_EQ(LireValeurSession(ValeurSessionMAJAutomatique), "0");
  EXPECT_FALSE(LireMAJAutomatique());
  EcrireMAJAutomatique(true);
  EXPECT_EQ(LireValeurSession(ValeurSessionMAJAutomatique), "1");
  EcrireValeurSession(ValeurSessionMAJAutomatique, "");
  EXPECT_TRUE(LireMAJAutomatique());
  EXPECT_EQ(changements, (std::vector<bool>{false, true}));
  EXPECT_EQ(PourcentageProgression(5, 0), 0);
  EXPECT_EQ(PourcentageProgression(5, -3), 0);
  EXPECT_EQ(PourcentageProgression(1, 200), 1);  // 0.5 rounds up
  EXPECT_EQ(PourcentageProgression(1, 201), 0);
  EXPECT_EQ(PourcentageProgression(201, 201), 100);
}

// Children of this process (the download starts none).
int NombreEnfants() {
  int n = 0;
  std::error_code ec;
  for (const auto& t : fs::directory_iterator("/proc/self/task", ec)) {
    std::ifstream f(t.path() / "children");
    std::string pid;
    while (f >> pid) ++n;
  }
  return n;
}

TEST_F(MAJAutomatique, Telechargement) {
  struct TCas {
    const char* Nom;
    std::function<void(TServiceMajEssai&, TMAJAuto&)> Preparer;
    bool Reussi;
    std::string Erreur;  // the start of the failure's text
  };
  const std::string echec = "Une erreur est survenue lors du téléchargement de la nouvelle version du logiciel.";
  const std::string signature = "La signature de la mise à jour n'est pas valide : le fichier a été supprimé.";
  const TCas cas[] = {
      {"signature bonne", [](auto&, auto&) {}, true, ""},
      {"signature fausse", [](auto& s, auto&) { s.Signature[10] ^= 1; }, false, signature},
      {"signature absente", [](auto& s, auto&) { s.SansSignature = true; }, false, signature},
      {"autre clé", [](auto& s, auto&) { s.Signature = TCleEssai().Signer(s.Paquet); }, false, signature},
      {"paquet trop grand", [](auto&, auto&) { ReglagesMAJAutomatique().TailleMaximumPaquet = 1000; }, false, echec},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    fs::remove_all(MisesAJour());
    ReglagesMAJAutomatique().TailleMaximumPaquet = int64_t{512} << 20;
    FService.Signature = FCle.Signer(FService.Paquet);
    FService.SansSignature = false;
    FJ = {};
    FService.Reponse = MiseAJour("24.2.0.1", UrlPaquet());
    TMAJAuto maj(false, TypeVersion::Create({24, 1, 3, 0}, {}), MajOR_VersionSuperieure);
    maj.SetFiche(std::make_unique<TFicheEssai>(FJ, nullptr));
    maj.DemanderUrlMaj();
    c.Preparer(FService, maj);
    maj.OnClickLancerTelech();
    ASSERT_TRUE(Pomper([&] { return !maj.TelechargementEnCours(); }));
    Pomper([&] { return maj.TelechargementOK() || !maj.ErreurTelechargement().empty(); });
    EXPECT_EQ(maj.TelechargementOK(), c.Reussi);
    EXPECT_EQ(NombreEnfants(), 0);
    if (c.Reussi) {
      EXPECT_EQ(FJ.Appels, (std::vector<std::string>{"Telechargement", "Debut", "Termine"}));
      EXPECT_EQ(Fichiers(MisesAJour()), (std::vector<std::string>{"zekora.deb", "zekora.deb.sig"}));
      struct stat etat {};
      ASSERT_EQ(::stat(maj.FichierTelecharge().c_str(), &etat), 0);
      EXPECT_EQ(etat.st_mode & 07777, 0600u);
      struct stat dossier {};
      ::stat(MisesAJour().c_str(), &dossier);
      EXPECT_EQ(dossier.st_mode & 07777, 0700u);
      const std::string sha = EmpreinteSha256EnHexa(CalculerEmpreinteSha256Texte(FService.Paquet));
      EXPECT_EQ(EnMinusculesAscii(maj.EmpreinteSha256()), EnMinusculesAscii(sha));
      EXPECT_NE(FJ.Detail.find(maj.FichierTelecharge()), std::string::npos);
      EXPECT_NE(FJ.Detail.find(maj.EmpreinteSha256()), std::string::npos);
      EXPECT_NE(FJ.Detail.find("gestionnaire de paquets"), std::string::npos);
      EXPECT_FALSE(FJ.Progressions.empty());
      EXPECT_EQ(FJ.Progressions.back(), 100);
      // The next click does nothing: nothing is started.
      maj.OnClickLancerTelech();
      EXPECT_EQ(FJ.Appels.size(), 3u);
    } else {
      EXPECT_EQ(FJ.Appels, (std::vector<std::string>{"Telechargement", "Debut", "Echec"}));
      EXPECT_EQ(maj.ErreurTelechargement().rfind(c.Erreur, 0), 0u) << maj.ErreurTelechargement();
      EXPECT_EQ(Fichiers(MisesAJour()), std::vector<std::string>{});
    }
  }
}

TEST_F(MAJAutomatique, AdresseHttpRefusee) {
  FService.Reponse = MiseAJour("24.2.0.1", "http://127.0.0.1:1/paquets/zekora.deb");
  TMAJAuto maj(false, TypeVersion::Create({24, 1, 3, 0}, {}), MajOR_VersionSuperieure);
  maj.SetFiche(std::make_unique<TFicheEssai>(FJ, nullptr));
  maj.DemanderUrlMaj();
  const int connexions = FService.Connexions();
  maj.OnClickLancerTelech();
  EXPECT_FALSE(maj.TelechargementOK());
  EXPECT_EQ(FJ.Appels, (std::vector<std::string>{"Telechargement", "Debut", "Echec"}));
  EXPECT_NE(maj.ErreurTelechargement().find("n'est pas une adresse https : http://127.0.0.1:1/"), std::string::npos);
  EXPECT_EQ(FService.Connexions(), connexions);
  EXPECT_EQ(Fichiers(MisesAJour()), std::vector<std::string>{});
}

TEST_F(MAJAutomatique, BoucleActiveEtInterruption) {
  // A slow package: a main-loop timer fires while it comes.
  FService.Reponse = MiseAJour("24.2.0.1", UrlPaquet());
  FService.DelaiPaquet = std::chrono::milliseconds(400);
  {
    TMAJAuto maj(false, TypeVersion::Create({24, 1, 3, 0}, {}), MajOR_VersionSuperieure);
    maj.SetFiche(std::make_unique<TFicheEssai>(FJ, nullptr));
    maj.DemanderUrlMaj();
    bool minuterie = false;
    plateforme::TBoucleEvenements::Principale().ProgrammerMinuterie(
        std::chrono::milliseconds(50), [&] { minuterie = maj.TelechargementEnCours(); }, false);
    maj.OnClickLancerTelech();
    ASSERT_TRUE(Pomper([&] { return maj.TelechargementOK(); }));
    EXPECT_TRUE(minuterie);
  }
  // A stalled one stopped by the check's end: no file left.
  fs::remove_all(MisesAJour());
  FService.PaquetEnAttente = true;
  {
    TMAJAuto maj(false, TypeVersion::Create({24, 1, 3, 0}, {}), MajOR_VersionSuperieure);
    maj.SetFiche(std::make_unique<TFicheEssai>(FJ, nullptr));
    maj.DemanderUrlMaj();
    maj.OnClickLancerTelech();
    Pomper([&] {
      const auto c = FService.Chemins();
      return !c.empty() && c.back() == "/paquets/zekora.deb";
    });
    EXPECT_TRUE(maj.TelechargementEnCours());
  }
  EXPECT_EQ(Fichiers(MisesAJour()), std::vector<std::string>{});
}

TEST_F(MAJAutomatique, FermetureDeLaFenetrePendantLeTelechargement) {
  FService.Reponse = MiseAJour("24.2.0.1", UrlPaquet());
  FService.PaquetEnAttente = true;
  UtiliserVersion({24, 1, 3, 0});
  Fenetre([this](TFicheEssai& f) {
    f.OnClickLancerTelech();
    Pomper([this] {
      const auto c = FService.Chemins();
      return !c.empty() && c.back() == "/paquets/zekora.deb";
    });
    f.OnFermeture();
    return mrCancel;
  });
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_FALSE(TMajLogicielSW::MAJAuto(true, false, TypeVersion::Create({24, 1, 3, 0}, {}), MajOR_VersionSuperieure));
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(8));
  EXPECT_EQ(Fichiers(MisesAJour()), std::vector<std::string>{});
  // Stopped by the user: no failure is shown.
  EXPECT_TRUE(FMessages.Messages->Messages.empty());
  EXPECT_EQ(FJ.Appels, (std::vector<std::string>{"NouvelleVersion", "ShowModal", "Telechargement", "Debut"}));
}

TEST(VerificationPaquet, EmpreinteEtSignature) {
  tests::DossierTemporaire dossier;
  TCleEssai cle;
  const std::string paquet = "contenu du paquet";
  std::ofstream(dossier / "p.deb", std::ios::binary) << paquet;
  const std::string sig = cle.Signer(paquet);
  const std::vector<uint8_t> octets(sig.begin(), sig.end());
  EXPECT_EQ(VerifierPaquet((dossier / "p.deb").string(), octets, cle.PemPublique()),
            CalculerEmpreinteSha256Texte(paquet));
  std::vector<uint8_t> court(octets.begin(), octets.end() - 1);
  EXPECT_FALSE(SignatureValide(CalculerEmpreinteSha256Texte(paquet), court, cle.PemPublique()));
  EXPECT_THROW(VerifierPaquet((dossier / "p.deb").string(), octets, "pas une clé"), EVerificationPaquet);
  EXPECT_THROW(VerifierPaquet((dossier / "absent").string(), octets, cle.PemPublique()), EVerificationPaquet);
  EXPECT_EQ(MessageSignePaquet(CalculerEmpreinteSha256Texte("")),
            "korvo-maj-sha256:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
}  // namespace korvo
