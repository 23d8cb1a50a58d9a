// The file handlers on real exchanges built from request bytes: the version segment, the translation filter, the
// console's built-in files and translations (bundles, members, images with their tag, revalidation, HEAD), a small
// declared tree read from disk, and the disk-file base that serves only what its descendant names.

#include "http/TraitementRequeteFichier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ArbreWebEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "http/AiguilleurHttp.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/EchangeConnexionHttp.h"
#include "http/MIME.h"
#include "http/RequeteHttpBeast.h"
#include "http/UtilitaireConnexionHttp.h"
#include "http/ZKGestionnaireTraductionAdminServeur.h"

namespace korvo::tests {
namespace {

constexpr const char* kRacine = "/zk/administration/serveur";
const TDateTime kDateProgramme = EncoderDateHeure(2026, 3, 4, 10, 20, 30, 0);

std::string Requete(const std::string& verbe, const std::string& chemin, const std::string& entetes = {}) {
  return verbe + " " + kRacine + chemin + " HTTP/1.1\r\nHost: h\r\n" + entetes + "\r\n";
}

std::string Depuis(TDateTime date) {
  return "If-Modified-Since: " + TUtilitaireConnexionHttp::RFC1123_Date(date) + "\r\n";
}

// The exchange after phase 2: status 200 set before the handler, as the connection server does.
TProprio<TEchangeConnexionHttp> Servir(TTraitementRequeteHttp& traitement, const std::string& brut) {
  auto echange = CreerProprio<TEchangeConnexionHttp>(kRacine);
  EXPECT_EQ(echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 1 << 20),
            TypeResultatLectureRequete::Complete);
  echange->DecoderRequete(true);
  echange->SetStatut(200);
  traitement.VerifierEtComposerReponse(echange.get());
  return echange;
}

std::string Corps(TEchangeConnexionHttp& echange) {
  TStream* flux = echange.GetFluxContenu();
  if (!flux) return echange.GetTexteReponse();
  std::string texte(static_cast<size_t>(flux->GetSize()), '\0');
  flux->SetPosition(0);
  if (!texte.empty()) flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return texte;
}

std::string Entete(TEchangeConnexionHttp& echange, int32_t numero) { return echange.GetEnteteReponse(numero); }

TEST(TraitementRequeteFichier, SegmentDeVersion) {
  struct TCas {
    std::string Url, Nom;
    uint8_t Espace;
    std::string Crc;
    bool Valide = true;
  };
  const std::vector<TCas> cas{
      {"/E_0_C_4711/script/Main.js", "script\\Main.js", 0, "4711"},
      {"/images/logo.png", "images\\logo.png", 0, "0"},
      {"/e_3_C_9/a.css", "a.css", 3, "9"},
      {"/E_2/a.js", "a.js", 2, "0"},
      {"/E_255_C_/a.js", "a.js", 255, ""},
      {"/E_0_C_1", "", 0, "1"},
      // Not a space number: the whole URL stays the name, which no entry has.
      {"/E_x_C_1/script/Main.js", "\\E_x_C_1\\script\\Main.js", 0, "0", false},
      {"/E_256_C_1/a.js", "\\E_256_C_1\\a.js", 0, "0", false},
      {"/E_-1_C_1/a.js", "\\E_-1_C_1\\a.js", 0, "0", false},
      {"/E__C_1/a.js", "\\E__C_1\\a.js", 0, "0", false},
      {"/E_C_1/a.js", "\\E_C_1\\a.js", 0, "0", false},
  };
  for (const TCas& c : cas) {
    std::string nom, crc;
    uint8_t espace = 99;
    EXPECT_EQ(TTraitementRequeteFichierHttp::DecoderUrl(c.Url, nom, espace, crc), c.Valide) << c.Url;
    EXPECT_EQ(nom, c.Nom) << c.Url;
    EXPECT_EQ(espace, c.Espace) << c.Url;
    EXPECT_EQ(crc, c.Crc) << c.Url;
  }
}

TEST(TraitementRequeteFichier, FiltreDesTraductions) {
  const std::vector<std::pair<std::string, bool>> cas{
      {"/E_0_C_123/traductions.js", true},  {"/e_12_C_/traductions.js", true},   {"/E_0_C_123/Traductions.js", false},
      {"/E_0_c_123/traductions.js", false}, {"/X_0_C_1/traductions.js", false},  {"/E_0_C_1/a/traductions.js", false},
      {"/traductions.js", false},           {"/E_0_C_1/traductions.js/", false},
  };
  TFiltreRequeteFichierTraduction filtre;
  EXPECT_EQ(filtre.GenreRequete(), GRH_Get);
  for (const auto& [url, attendu] : cas) EXPECT_EQ(filtre.EstConcernePar(url), attendu) << url;
}

TEST(TraitementRequeteFichier, LaDateDuProgrammeSansMillisecondes) {
  TTraitementRequeteFichierHttp traitement;
  std::error_code erreur;
  const auto programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
  ASSERT_FALSE(erreur);
  const double date = TFile::LastWriteTime(programme.string());
  EXPECT_LE(traitement.DateApplication().Valeur(), date);
  EXPECT_GT(traitement.DateApplication().Valeur(), date - 1.0 / SecondesParJour);
  int32_t h, m, s, ms;
  DecoderHeure(traitement.DateApplication(), h, m, s, ms);
  EXPECT_EQ(ms, 0);
}

// The console's own declarations and translations, as the program carries them.
class ConsoleFichiersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiserOptionsCommunProduitsFichiersInternet();
    ReinitialiserOptionsLibrairies();
    TRessourcesWeb::ReinitialiserRessourcesEssai();
    Declaration = std::make_unique<TDeclarationFichiersHttp>("AdministrationServeur\\declaration\\main.xml",
                                                             "AdministrationServeur", "");
    Application = CreerRef<TInformationApplication>(TypeVersion::Create({1, 0, 0, 0}, "ZEKORA"), "Korvo");
    Traductions = std::make_unique<TZKGestionnaireTraductionAdminServeur>(Declaration.get(), Application.get());
    Publie = std::make_unique<TTraitementRequeteFichierHttpPublie>(Declaration.get(), kDateProgramme);
    Traduction = std::make_unique<TTraitementRequeteFichierTraduction>(Traductions.get(), kDateProgramme);
  }
  void TearDown() override {
    ReinitialiserOptionsCommunProduitsFichiersInternet();
    ReinitialiserOptionsLibrairies();
  }
  std::string Bundle() {
    TInfosPublicationFichierEspaces* entree = nullptr;
    EXPECT_TRUE(Declaration->GetFichier(kBundle, entree));
    return "/E_0_C_" + Declaration->GetCRC32Fichier(entree, 0) + "/AdministrationServeur/script/Administration.js";
  }
  std::string Logo() {
    TInfosPublicationFichierEspaces* entree = nullptr;
    EXPECT_TRUE(Declaration->GetFichier("AdministrationServeur\\images\\Logo.png", entree));
    return entree->CRC();
  }

  static constexpr const char* kBundle = "AdministrationServeur\\script\\Administration.js";
  std::unique_ptr<TDeclarationFichiersHttp> Declaration;
  TRef<IInformationApplication> Application;
  std::unique_ptr<TZKGestionnaireTraductionAdminServeur> Traductions;
  std::unique_ptr<TTraitementRequeteFichierHttpPublie> Publie;
  std::unique_ptr<TTraitementRequeteFichierTraduction> Traduction;
};

TEST_F(ConsoleFichiersTest, LeRegroupementJsEstServiEtCachePourUnAn) {
  auto echange = Servir(*Publie, Requete("GET", Bundle()));
  EXPECT_EQ(echange->GetStatut(), 200);
  EXPECT_EQ(Corps(*echange), [&] {
    auto flux = Declaration->GetStreamFichier(kBundle, 0);
    std::string t(static_cast<size_t>(flux->GetSize()), '\0');
    flux->ReadBuffer(t.data(), static_cast<int64_t>(t.size()));
    return t;
  }());
  EXPECT_NE(Corps(*echange).find("function Main(){"), std::string::npos);
  EXPECT_EQ(echange->GetTypeContenu(), TTypesMIMECourants::StrMIMEPourLExtension("js"));
  EXPECT_EQ(echange->GetCharset(), "");
  EXPECT_EQ(Entete(*echange, EnteteLastModified), TUtilitaireConnexionHttp::RFC1123_Date(kDateProgramme));
  EXPECT_EQ(Entete(*echange, EnteteExpires), TUtilitaireConnexionHttp::RFC1123_Date(kDateProgramme + 365));
  EXPECT_EQ(Entete(*echange, EnteteCacheControl), "");
  EXPECT_EQ(echange->GetETag(), "");
  EXPECT_EQ(echange->GetVary(), "Accept-Encoding");
  EXPECT_EQ(echange->GetSuivi()->NomAppel, kBundle);
}

// HEAD: the same headers, the length announced and no body sent.
TEST_F(ConsoleFichiersTest, HeadAnnonceLaLongueurSansCorps) {
  auto echange = Servir(*Publie, Requete("HEAD", Bundle()));
  ASSERT_EQ(echange->GetStatut(), 200);
  const std::string corps = Corps(*echange);
  ASSERT_FALSE(corps.empty());
  echange->SetContenu(std::vector<uint8_t>(corps.begin(), corps.end()), echange->GetTypeContenu());
  const auto& reponse = echange->PreparerReponse().Message;
  EXPECT_TRUE(reponse.body().empty());
  EXPECT_EQ(reponse[boost::beast::http::field::content_length], std::to_string(corps.size()));
  EXPECT_EQ(reponse[boost::beast::http::field::vary], "Accept-Encoding");
}

TEST_F(ConsoleFichiersTest, RefusesEn404) {
  const std::vector<std::string> urls{
      "/E_x_C_1/script/Main.js",
      "/E_x_C_1/AdministrationServeur/script/Main.js",
      // A member of the "js" bundle, served only inside it.
      "/E_0_C_1/AdministrationServeur/script/Main.js",
      "/AdministrationServeur/script/Main.js",
      "/E_0_C_1/AdministrationServeur/script/Inconnu.js",
      "/E_0_C_1/AdministrationServeur/declaration/main.xml",
      "/E_0_C_1/../../../etc/passwd",
      "/E_0_C_1/AdministrationServeur/../../../../etc/hostname",
      "/%2e%2e/%2e%2e/etc/passwd",
      "/",
      "",
  };
  for (const std::string& url : urls) {
    auto echange = Servir(*Publie, Requete("GET", url));
    EXPECT_EQ(echange->GetStatut(), 404) << url;
    EXPECT_EQ(echange->GetFluxContenu(), nullptr) << url;
  }
  TTraitementRequeteFichierHttpPublie sansDeclaration(nullptr, kDateProgramme);
  EXPECT_EQ(Servir(sansDeclaration, Requete("GET", Bundle()))->GetStatut(), 404);
}

TEST_F(ConsoleFichiersTest, UneImageAvecSonEtiquettePuis304) {
  const std::string crc = Logo();
  ASSERT_FALSE(crc.empty());
  const std::string url = "/AdministrationServeur/images/Logo.png";
  auto premiere = Servir(*Publie, Requete("GET", url));
  ASSERT_EQ(premiere->GetStatut(), 200);
  EXPECT_EQ(premiere->GetETag(), "\"" + crc + "\"");
  EXPECT_EQ(premiere->GetTypeContenu(), "image/png");
  EXPECT_EQ(Entete(*premiere, EnteteCacheControl), "");
  EXPECT_EQ(Entete(*premiere, EnteteExpires), "");
  EXPECT_TRUE(Corps(*premiere).starts_with("\x89PNG"));
  struct TCas {
    const char* Quoi;
    std::string Entetes;
    int32_t Statut;
  };
  const std::string etiquette = "If-None-Match: \"" + crc + "\"\r\n";
  const std::vector<TCas> cas{
      {"étiquette et date du programme", etiquette + Depuis(kDateProgramme), 304},
      {"étiquette faible entre blancs, date plus récente",
       "If-None-Match: W/\"" + crc + "\" \r\n" + Depuis(kDateProgramme + 1), 304},
      {"date seule", Depuis(kDateProgramme), 304},
      {"autre étiquette", "If-None-Match: \"0\"\r\n" + Depuis(kDateProgramme), 200},
      {"étiquette sans date", etiquette, 200},
      {"date plus ancienne", etiquette + Depuis(kDateProgramme - 1.0 / SecondesParJour), 200},
      {"date impossible", etiquette + "If-Modified-Since: Mon, 31 Feb 2026 10:20:30 GMT\r\n", 200},
      {"heure impossible", etiquette + "If-Modified-Since: Mon, 02 Feb 2026 25:61:30 GMT\r\n", 200},
      {"pas une date", etiquette + "If-Modified-Since: hier\r\n", 200},
  };
  for (const TCas& c : cas) {
    auto echange = Servir(*Publie, Requete("GET", url, c.Entetes));
    EXPECT_EQ(echange->GetStatut(), c.Statut) << c.Quoi;
    EXPECT_EQ(echange->GetFluxContenu() != nullptr, c.Statut == 200) << c.Quoi;
  }
}

TEST_F(ConsoleFichiersTest, TraductionPuis304EtAncienneSomme404) {
  const std::string crc = Traductions->GetCRC32(0);
  ASSERT_FALSE(crc.empty());
  const std::string url = "/E_0_C_" + crc + "/traductions.js";
  auto premiere = Servir(*Traduction, Requete("GET", url));
  ASSERT_EQ(premiere->GetStatut(), 200);
  EXPECT_EQ(premiere->GetTexteReponse(), Traductions->GetPage(0));
  EXPECT_EQ(premiere->GetTypeContenu(), TTypesMIMECourants::StrMIMEPourLExtension("js"));
  EXPECT_EQ(Entete(*premiere, EnteteLastModified), TUtilitaireConnexionHttp::RFC1123_Date(kDateProgramme));
  EXPECT_EQ(Entete(*premiere, EnteteExpires), TUtilitaireConnexionHttp::RFC1123_Date(kDateProgramme + 365));
  EXPECT_EQ(premiere->GetVary(), "Accept-Encoding");
  EXPECT_EQ(premiere->GetSuivi()->NomAppel, "traductions.js");
  struct TCas {
    std::string Url, Entetes;
    int32_t Statut;
  };
  const std::vector<TCas> cas{
      {url, Depuis(kDateProgramme), 304},
      {url, Depuis(kDateProgramme - 1), 200},
      {url, "If-Modified-Since: Sun, 30 Feb 2025 00:00:00 GMT\r\n", 200},
      {"/E_0_C_1" + crc + "/traductions.js", {}, 404},
      // A stale checksum is not revalidated either: its script is gone.
      {"/E_0_C_1" + crc + "/traductions.js", Depuis(kDateProgramme), 404},
      {"/E_1_C_" + crc + "/traductions.js", {}, 404},
      {"/E_1_C_/traductions.js", {}, 404},
      {"/E_x_C_" + crc + "/traductions.js", {}, 404},
  };
  for (const TCas& c : cas) {
    auto echange = Servir(*Traduction, Requete("GET", c.Url, c.Entetes));
    EXPECT_EQ(echange->GetStatut(), c.Statut) << c.Url << " " << c.Entetes;
    EXPECT_EQ(!echange->GetTexteReponse().empty() && echange->GetStatut() == 200, c.Statut == 200);
  }
}

// With the program's own date: If-Modified-Since carrying the Last-Modified of the first answer gets 304.
TEST_F(ConsoleFichiersTest, RevalidationALaDateDuProgramme) {
  TTraitementRequeteFichierTraduction traduction(Traductions.get());
  TTraitementRequeteFichierHttpPublie publie(Declaration.get());
  for (TTraitementRequeteHttp* t : std::initializer_list<TTraitementRequeteHttp*>{&traduction, &publie}) {
    const std::string url = t == &publie ? Bundle() : "/E_0_C_" + Traductions->GetCRC32(0) + "/traductions.js";
    auto premiere = Servir(*t, Requete("GET", url));
    ASSERT_EQ(premiere->GetStatut(), 200) << url;
    const std::string date = Entete(*premiere, EnteteLastModified);
    EXPECT_EQ(date, TUtilitaireConnexionHttp::RFC1123_Date(traduction.DateApplication()));
    auto seconde = Servir(*t, Requete("GET", url, "If-Modified-Since: " + date + "\r\n"));
    EXPECT_EQ(seconde->GetStatut(), 304) << url;
    EXPECT_EQ(seconde->GetFluxContenu(), nullptr);
  }
}

// As the console routes them: the translation filter before the default GET handler of the declared files.
TEST_F(ConsoleFichiersTest, Aiguillage) {
  TAiguilleurHttp aiguilleur;
  aiguilleur.AjouterFiltre(std::make_unique<TFiltreRequeteFichierTraduction>(),
                           std::make_unique<TTraitementRequeteFichierTraduction>(Traductions.get(), kDateProgramme));
  aiguilleur.SetTraitementParDefaut(
      GRH_Get, std::make_unique<TTraitementRequeteFichierHttpPublie>(Declaration.get(), kDateProgramme));
  struct TCas {
    std::string Url;
    int32_t Statut;
    std::string Debut;
  };
  const std::vector<TCas> cas{
      {"/E_0_C_" + Traductions->GetCRC32(0) + "/traductions.js", 200, "GTraductions.add("},
      {Bundle(), 200, ""},
      {"/E_0_C_1/traductions.js", 404, ""},
      {"/traductions.js", 404, ""},
  };
  for (const TCas& c : cas) {
    auto echange = CreerProprio<TEchangeConnexionHttp>(kRacine);
    const std::string brut = Requete("GET", c.Url);
    ASSERT_EQ(echange->LireRequete(reinterpret_cast<const uint8_t*>(brut.data()), brut.size(), 1 << 20),
              TypeResultatLectureRequete::Complete);
    echange->DecoderRequete(true);
    echange->SetStatut(200);
    TTraitementRequeteHttp* traitement = nullptr;
    ASSERT_TRUE(aiguilleur.TrouverTraitement(GRH_Get, echange->GetUrl(), traitement)) << c.Url;
    traitement->VerifierEtComposerReponse(echange.get());
    EXPECT_EQ(echange->GetStatut(), c.Statut) << c.Url;
    EXPECT_TRUE(Corps(*echange).starts_with(c.Debut)) << c.Url;
  }
}

// The address check of the base comes first: a client outside the list gets 403, not the file.
TEST_F(ConsoleFichiersTest, AdresseRefusee) {
  Publie->DefinirIpsAutorisees("10.1.1.1");
  auto echange = Servir(*Publie, Requete("GET", Bundle()));
  EXPECT_EQ(echange->GetStatut(), 403);
  EXPECT_EQ(echange->GetFluxContenu(), nullptr);
}

// A small tree read from disk and from resources: what the reading mode changes in the answers.
class ArbreFichiersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Arbre.Fichier("lib\\a.js", "var a = 1;");
    Arbre.Fichier("lib\\b.js", "var b = 2;");
    Arbre.Fichier("img\\i.png", std::string("\x89PNG\r\n\x1a\n", 8));
    Arbre.Fichier("page\\p.html", "<p>p</p>");
    Arbre.Declaration("decl\\f.xml", R"(<fichiers commande="ignorer" regroupementJS="js">
  <fichier espace="TOUS"><nom CRC="@">lib\a.js</nom><nom CRC="@">lib\b.js</nom></fichier>
  <fichier espace="TOUS" commande="nepasnumeroter"><nom CRC="@">img\i.png</nom><nom CRC="@">page\p.html</nom></fichier>
  <fichier espace="TOUS" commande="regrouper" regroupement="js"><nom>lib\tout.js</nom></fichier>
</fichiers>)");
    Arbre.Principale("Essai\\main.xml", R"(<declarations><produit nom="ZK"/><chemin>wwwroot</chemin>
<espace valeur="0">E</espace><declaration CRC="@">decl\f.xml</declaration></declarations>)");
    Arbre.Installer();
  }
  std::unique_ptr<TDeclarationFichiersHttp> Charger() {
    return std::make_unique<TDeclarationFichiersHttp>("Essai\\main.xml", Arbre.Instance(), Arbre.Base());
  }
  TArbreWebEssai Arbre;
};

TEST_F(ArbreFichiersTest, EnRessource) {
  auto declaration = Charger();
  ASSERT_TRUE(declaration->DeclarationsEnRessource());
  TTraitementRequeteFichierHttpPublie publie(declaration.get(), kDateProgramme);
  struct TCas {
    std::string Url, Entetes;
    int32_t Statut;
    std::string Corps;
  };
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8);
  const std::vector<TCas> cas{
      {"/E_0_C_1/lib/tout.js", {}, 200, "var a = 1;\r\nvar b = 2;\r\n"},
      {"/E_0_C_1/LIB/Tout.JS", {}, 200, "var a = 1;\r\nvar b = 2;\r\n"},
      {"/E_0_C_1/lib/a.js", {}, 404, {}},
      {"/img/i.png", {}, 200, png},
      {"/img/i.png", "If-None-Match: \"" + Arbre.Crc("img\\i.png") + "\"\r\n" + Depuis(kDateProgramme), 304, {}},
      {"/page/p.html", {}, 200, "<p>p</p>"},
      {"/page/absent.html", {}, 404, {}},
      {"/decl/f.xml", {}, 404, {}},
  };
  for (const TCas& c : cas) {
    auto echange = Servir(publie, Requete("GET", c.Url, c.Entetes));
    EXPECT_EQ(echange->GetStatut(), c.Statut) << c.Url;
    if (c.Statut == 200) EXPECT_EQ(Corps(*echange), c.Corps) << c.Url;
  }
  auto page = Servir(publie, Requete("GET", "/page/p.html"));
  EXPECT_EQ(page->GetTypeContenu(), "text/html");
  EXPECT_EQ(page->GetETag(), "\"" + Arbre.Crc("page\\p.html") + "\"");
}

// Read from disk: never a 304 and every answer forbids caching.
TEST_F(ArbreFichiersTest, SurDisqueNiRevalidationNiCache) {
  OptionsCommunProduitsFichiersInternet().ActiverLectureRessource = false;
  auto declaration = Charger();
  ASSERT_FALSE(declaration->DeclarationsEnRessource());
  TTraitementRequeteFichierHttpPublie publie(declaration.get(), kDateProgramme);
  const std::string revalidation =
      "If-None-Match: \"" + Arbre.Crc("img\\i.png") + "\"\r\n" + Depuis(kDateProgramme + 1);
  for (const std::string url : {"/img/i.png", "/E_0_C_1/lib/tout.js", "/page/p.html"}) {
    auto echange = Servir(publie, Requete("GET", url, revalidation));
    EXPECT_EQ(echange->GetStatut(), 200) << url;
    EXPECT_EQ(Entete(*echange, EnteteCacheControl), "no-cache") << url;
    EXPECT_EQ(Entete(*echange, EnteteExpires), "") << url;
    EXPECT_EQ(echange->GetETag(), "") << url;
  }
  TZKGestionnaireTraductionAdminServeur traductions(
      declaration.get(), CreerRef<TInformationApplication>(TypeVersion::Create({1}, "ZEKORA"), "Korvo").get());
  TTraitementRequeteFichierTraduction traduction(&traductions, kDateProgramme);
  auto echange = Servir(
      traduction, Requete("GET", "/E_0_C_" + traductions.GetCRC32(0) + "/traductions.js", Depuis(kDateProgramme + 1)));
  EXPECT_EQ(echange->GetStatut(), 200);
  EXPECT_EQ(Entete(*echange, EnteteCacheControl), "no-cache");
}

// The disk-file base: a descendant names the file; the base itself serves nothing a URL names.
class TFichierDesigne : public TTraitementRequeteHttpFichier {
 public:
  explicit TFichierDesigne(std::string chemin) : FChemin(std::move(chemin)) {}

 protected:
  std::string CheminFichier(IConnexionHttp*) override { return FChemin; }

 private:
  std::string FChemin;
};

TEST(TraitementRequeteHttpFichier, FichierSurDisque) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "journal.txt").string();
  std::ofstream(chemin, std::ios::binary) << "ligne\r\n";
  TFichierDesigne designe(chemin);
  auto echange = Servir(designe, Requete("GET", "/x.txt"));
  ASSERT_EQ(echange->GetStatut(), 200);
  EXPECT_EQ(Corps(*echange), "ligne\r\n");
  EXPECT_EQ(echange->GetTypeContenu(), "text/plain");
  EXPECT_EQ(Entete(*echange, EnteteCacheControl), "no-cache");
  const std::string modifie = Entete(*echange, EnteteLastModified);
  EXPECT_FALSE(modifie.empty());
  struct TCas {
    std::string Entetes;
    int32_t Statut;
  };
  const std::vector<TCas> cas{
      {"If-Modified-Since: " + modifie + "\r\n", 304},
      {"If-Modified-Since:  " + modifie + " \r\n", 304},
      {Depuis(TUtilitaireConnexionHttp::RFC1123_StrToDate(modifie) - 1.0 / SecondesParJour), 200},
      {"If-Modified-Since: Mon, 31 Feb 2026 10:20:30 GMT\r\n", 200},
      {"If-Modified-Since: x\r\n", 200},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(Servir(designe, Requete("GET", "/x.txt", c.Entetes))->GetStatut(), c.Statut) << c.Entetes;
  for (const std::string& absent : {(dossier / "absent.txt").string(), dossier.Chemin().string(), std::string()}) {
    TFichierDesigne manquant(absent);
    EXPECT_EQ(Servir(manquant, Requete("GET", "/x.txt"))->GetStatut(), 404) << absent;
  }
  // The base maps no URL to a path.
  TTraitementRequeteHttpFichier base;
  EXPECT_EQ(Servir(base, Requete("GET", "/etc/hostname"))->GetStatut(), 404);
  EXPECT_EQ(Servir(base, Requete("GET", "/../../../etc/hostname"))->GetStatut(), 404);
}

}  // namespace
}  // namespace korvo::tests
