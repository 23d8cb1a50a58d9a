// The console of the data-server program run as a real process (one for the suite): a SOAP client of another make
// logs in and calls the administration ports; curl meets its headers, compression, error pages and login cost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "ProgrammeServeurEssai.h"
#include "ServeurGraphique/Demarrage/ImplInformationApplicationZK.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/console/AuthentificationConsole.h"

namespace korvo::tests {
namespace {

constexpr const char* kRacineConsole = "/zk/administration/serveur";

std::string Executer(const std::string& commande) {
  std::string sortie;
  if (FILE* f = ::popen(commande.c_str(), "r")) {
    char tampon[4096];
    while (size_t n = std::fread(tampon, 1, sizeof tampon, f)) sortie.append(tampon, n);
    ::pclose(f);
  }
  return sortie;
}

std::string LireFichier(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class ConsoleProgramme : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Programme = new TProgrammeServeur();
    if (!Programme->Lancer(Programme->Base(), {"--port-console", "0"})) return;
    const std::string pret = LireFichier(Programme->Pret());
    const size_t ligne = pret.find("\nconsole ");
    if (ligne != std::string::npos) Port = std::stoi(pret.substr(ligne + 9));
  }
  static void TearDownTestSuite() {
    if (Programme->Pid > 0) EXPECT_EQ(Programme->Arreter(), 0) << Programme->Journal();
    delete Programme;
    Programme = nullptr;
    Port = 0;
  }
  void SetUp() override { ASSERT_GT(Port, 0) << Programme->Journal(); }

  static std::string Certificat() { return (Programme->DossierDonnees() / kNomFichierCertificatServeur).string(); }
  static std::string Racine() { return "https://127.0.0.1:" + std::to_string(Port) + kRacineConsole; }
  // curl's headers (-D -) and body; `chemin` after the root.
  static std::string Curl(const std::string& options, const std::string& chemin) {
    return Executer("curl -s -S --max-time 20 -D - --cacert '" + Certificat() + "' " + options + " '" + Racine() +
                    chemin + "' 2>&1");
  }
  static std::string Statut(const std::string& reponse) { return reponse.substr(0, reponse.find("\r\n")); }
  static std::string Entete(const std::string& reponse, const std::string& nom) {
    const std::string motif = "\r\n" + nom + ": ";
    const size_t fin = reponse.find("\r\n\r\n");
    const size_t p = reponse.find(motif);
    if (p == std::string::npos || p > fin) return {};
    return reponse.substr(p + motif.size(), reponse.find("\r\n", p + motif.size()) - p - motif.size());
  }
  static std::string Corps(const std::string& reponse) {
    const size_t p = reponse.find("\r\n\r\n");
    return p == std::string::npos ? std::string() : reponse.substr(p + 4);
  }
  static std::string Connexion(const std::string& login, const std::string& motDePasse) {
    return Curl("--data-urlencode 'login=" + login + "' --data-urlencode 'motdepasse=" + motDePasse + "'",
                "/connexion");
  }
  // A new session of the supervisor: its cookie's option for curl.
  static std::string Session() {
    const std::string cookie = Entete(Connexion("SPR", kMotDePasse), "Set-Cookie");
    return "-H 'Cookie: " + cookie.substr(0, cookie.find(';')) + "'";
  }

  static TProgrammeServeur* Programme;
  static int Port;
};

TProgrammeServeur* ConsoleProgramme::Programme = nullptr;
int ConsoleProgramme::Port = 0;

TEST_F(ConsoleProgramme, UnClientSoapDUneAutreFabriqueDansLaSession) {
  if (Executer("/usr/bin/python3 -c 'import requests, zeep; print(1)' 2>/dev/null") != "1\n")
    GTEST_SKIP() << "python3-zeep or python3-requests absent from /usr/bin/python3";
  setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
  const std::string sortie = Executer("/usr/bin/python3 '" KORVO_DOSSIER_TESTS "/appel_zeep_programme.py' '" +
                                      Racine() + "' '" + Certificat() + "' 2>&1");
  unsetenv("KORVO_MOT_DE_PASSE");
  // The program's own version, its information object's.
  const TypeVersion version = TypeVersion::Create(TInformationApplicationZK("", false, 2).GetVersion(), 4);
  const std::string versionAttendue = "version=" + std::to_string(version.Numeros[0]) + "." +
                                      std::to_string(version.Numeros[1]) + "." + std::to_string(version.Numeros[2]) +
                                      "." + std::to_string(version.Numeros[3]) + "\n";
  for (const std::string& attendu : {
           "connexion=303 " + std::string(kRacineConsole) + "/index.html\n",
           std::string("etat=True,True,"),
           versionAttendue,
           std::string("faute=Le mot de passe saisi n'est pas valide.|{http://www.zekora.fr/frahtm/"
                       "ZKAdminServeur.html}REMotDePasseNonValide\n"),
           std::string("sans session=401|Session realm=\"ZKAdminServeur\"\n"),
           std::string("sans jeton=403\n"),
       })
    EXPECT_NE(sortie.find(attendu), std::string::npos) << attendu << "\n" << sortie;
  // The served base's name, as the managed folders write it.
  EXPECT_NE(sortie.find("Lycée.zek,False\n"), std::string::npos) << sortie;
  // The journal's page: the program's start, then the event the client added.
  const size_t debut = sortie.find("journal=");
  ASSERT_NE(debut, std::string::npos) << sortie;
  const std::string page = sortie.substr(debut + 8, sortie.find('\n', debut) - debut - 8);
  EXPECT_TRUE(page.starts_with("<ROOT><JOURNALPRECEDENT>false</JOURNALPRECEDENT>")) << page;
  const size_t redemarrage = page.find("<MESSAGE>Redémarrage du serveur</MESSAGE>");
  const size_t appel = page.find("<MESSAGE>Appel de zeep é</MESSAGE>");
  EXPECT_NE(redemarrage, std::string::npos) << page;
  EXPECT_NE(appel, std::string::npos) << page;
  EXPECT_LT(redemarrage, appel) << page;
  // On disk as well, and no password in it.
  const std::string fichier = LireFichier(Programme->DossierDonnees() / "JournauxAdmin" / "JournalAdmin.xml");
  EXPECT_NE(fichier.find("Appel de zeep é"), std::string::npos) << fichier;
  EXPECT_EQ(fichier.find("court"), std::string::npos) << fichier;
}

// Headers of every kind of reply: the security ones on all, the page policy on the pages, no store for what a session
// gives, a long cache for the versioned files.
TEST_F(ConsoleProgramme, EntetesDeSecuriteEtDeCache) {
  const std::string session = Session();
  const std::string page = Curl(session, "/index.html");
  const size_t script = page.find(" src=\"E_");
  ASSERT_NE(script, std::string::npos) << page;
  const std::string fichierScript = page.substr(script + 6, page.find('"', script + 6) - script - 6);
  struct TCas {
    std::string Chemin, Options, Statut;
    bool Politique, SansStockage;
  };
  const std::vector<TCas> cas{
      {"/connexion.html", "", "200 OK", true, true},
      {"/index.html", session, "200 OK", true, true},
      {"/AdminServeur.wsdl", session, "200 OK", true, true},
      {"/index.html", "", "303 See Other", true, true},
      {"/" + fichierScript, "", "200 OK", false, false},
      {"/AdministrationServeur/images/Logo.png", "", "200 OK", false, false},
      {"/absent.js", "", "404 Not Found", false, false},
  };
  for (const TCas& c : cas) {
    const std::string reponse = Curl(c.Options, c.Chemin);
    EXPECT_EQ(Statut(reponse), "HTTP/1.1 " + c.Statut) << c.Chemin << "\n" << reponse;
    EXPECT_EQ(Entete(reponse, "X-Content-Type-Options"), "nosniff") << c.Chemin;
    EXPECT_EQ(Entete(reponse, "X-Frame-Options"), "DENY") << c.Chemin;
    EXPECT_EQ(Entete(reponse, "Referrer-Policy"), "no-referrer") << c.Chemin;
    EXPECT_EQ(Entete(reponse, "Strict-Transport-Security"), "max-age=31536000") << c.Chemin;
    const std::string politique = Entete(reponse, "Content-Security-Policy");
    EXPECT_EQ(politique.starts_with("default-src 'self'; script-src 'self'"), c.Politique) << c.Chemin << politique;
    if (c.Politique) EXPECT_NE(politique.find("frame-ancestors 'none'"), std::string::npos) << c.Chemin;
    EXPECT_EQ(Entete(reponse, "Cache-Control") == "no-store, no-cache, must-revalidate", c.SansStockage)
        << c.Chemin << "\n"
        << reponse;
  }
  // The versioned script is kept a year; the image is revalidated as a browser does, by its date and its tag: a
  // tag of another version sends it again.
  const std::string js = Curl("", "/" + fichierScript);
  EXPECT_NE(Entete(js, "Expires"), "") << js;
  EXPECT_EQ(Entete(js, "Vary"), "Accept-Encoding");
  const std::string png = Curl("", "/AdministrationServeur/images/Logo.png");
  const std::string etiquette = Entete(png, "ETag"), date = Entete(png, "Last-Modified");
  ASSERT_NE(etiquette, "") << png;
  ASSERT_NE(date, "") << png;
  const std::string depuis = " -H 'If-Modified-Since: " + date + "'";
  EXPECT_EQ(Statut(Curl("-H 'If-None-Match: " + etiquette + "'" + depuis, "/AdministrationServeur/images/Logo.png")),
            "HTTP/1.1 304 Not Modified");
  EXPECT_EQ(Statut(Curl("-H 'If-None-Match: \"0\"'" + depuis, "/AdministrationServeur/images/Logo.png")),
            "HTTP/1.1 200 OK");
}

// What the start page links (its style sheets and scripts) and an image, read deflated (the image too: the server's
// list of compressible types has PNG) and plain: both the file the program carries, byte for byte.
TEST_F(ConsoleProgramme, CorpsCompressesEgauxAuxFichiers) {
  const std::string page = Corps(Curl(Session(), "/index.html"));
  std::vector<std::string> chemins{"AdministrationServeur/images/Logo.png"};
  for (const std::string motif : {" src=\"", " href=\""}) {
    for (size_t p = page.find(motif); p != std::string::npos; p = page.find(motif, p + 1)) {
      const size_t debut = p + motif.size();
      const std::string chemin = page.substr(debut, page.find('"', debut) - debut);
      if (!chemin.ends_with("/traductions.js")) chemins.push_back(chemin);
    }
  }
  ASSERT_GE(chemins.size(), 3u) << page;
  TDeclarationFichiersHttp declaration("AdministrationServeur\\declaration\\main.xml", "AdministrationServeur", "");
  const fs::path corps = Programme->Dossier.Chemin() / "corps";
  for (const std::string& chemin : chemins) {
    // "E_0_C_<checksum>/administrationserveur/script/x.js" names "AdministrationServeur\script\X.js".
    std::string nom = chemin.starts_with("E_") ? chemin.substr(chemin.find('/') + 1) : chemin;
    std::replace(nom.begin(), nom.end(), '/', '\\');
    std::unique_ptr<TStream> flux = declaration.GetStreamFichier(nom, 0);
    ASSERT_NE(flux, nullptr) << chemin;
    std::string attendu(static_cast<size_t>(flux->GetSize()), '\0');
    flux->SetPosition(0);
    if (!attendu.empty()) flux->ReadBuffer(attendu.data(), static_cast<int64_t>(attendu.size()));
    for (const bool compresse : {true, false}) {
      const std::string entetes = Curl(
          std::string(compresse ? "--compressed" : "-H 'Accept-Encoding: identity'") + " -o '" + corps.string() + "'",
          "/" + chemin);
      EXPECT_EQ(Statut(entetes), "HTTP/1.1 200 OK") << chemin;
      EXPECT_EQ(Entete(entetes, "Content-Encoding"), compresse ? "deflate" : "") << chemin << entetes;
      EXPECT_TRUE(LireFichier(corps) == attendu) << chemin << (compresse ? " deflated" : " plain");
    }
  }
}

// A client that takes gzip only, refusing identity, gets 406 without a body (it accepts no coding of one); the error
// pages are the server's own, in English (501's reason repeats its code, as the server has always written it).
TEST_F(ConsoleProgramme, CodagesRefusesEtPagesDErreur) {
  const std::string session = Session();
  struct TCas {
    std::string Options, Chemin, Statut, Corps;
  };
  const std::string pageInterdite = "<TITLE>Forbidden</TITLE>";
  const std::vector<TCas> cas{
      {"-H 'Accept-Encoding: gzip, identity;q=0'", "/connexion.html", "406 Not Acceptable", ""},
      {session + " -H 'Accept-Encoding: gzip, identity;q=0'", "/index.html", "406 Not Acceptable", ""},
      {"", "/absent.html", "404 Not Found", "<TITLE>Not Found</TITLE>"},
      {"", "/E_0_C_1/script/Main.js", "404 Not Found", "<TITLE>Not Found</TITLE>"},
      {"-X PUT -d x", "/connexion.html", "501 501 Unimplemented", "501 Unimplemented"},
      {"-X POST -H 'Content-Type: text/xml' -d '<x/>'", "/EtatServeur", "401 Unauthorized",
       "<TITLE>Unauthorized</TITLE>"},
      {session + " -X POST -H 'Content-Type: text/xml' -d '<x/>'", "/EtatServeur", "403 Forbidden", pageInterdite},
      {"-X POST -d x", "/uploadfichier", "403 Forbidden", pageInterdite},
  };
  for (const TCas& c : cas) {
    const std::string reponse = Curl(c.Options, c.Chemin);
    EXPECT_EQ(Statut(reponse), "HTTP/1.1 " + c.Statut) << c.Chemin << reponse;
    if (c.Corps.empty())
      EXPECT_EQ(Corps(reponse), "") << c.Chemin;
    else
      EXPECT_NE(Corps(reponse).find(c.Corps), std::string::npos) << c.Chemin << reponse;
    EXPECT_EQ(Entete(reponse, "X-Content-Type-Options"), "nosniff") << c.Chemin;
  }
}

// A wrong password and an unknown login cost the same: the quickest of ten tries each within 20 % (load on the machine
// only adds time, so the quickest try is the one that shows the work done). The tries go in the order wrong, unknown,
// unknown, wrong, ... so that each kind meets each of the verification threads, which take the checks in turn. Each
// try comes from its own loopback address, a failure counting against its address. On a loaded machine a round may
// still miss by chance: up to three rounds are run, while a real difference (a check skipped) misses every one.
TEST_F(ConsoleProgramme, MotDePasseFauxEtLoginInconnuAuMemeCout) {
  const auto essai = [](const std::string& adresse, bool connu) {
    const std::string sortie = Executer("curl -s -o /dev/null --max-time 20 --interface " + adresse +
                                        " -w '%{http_code} %{time_pretransfer} %{time_total}' --cacert '" +
                                        Certificat() + "' --data-urlencode 'login=" + (connu ? "SPR" : "personne") +
                                        "' --data-urlencode 'motdepasse=faux' '" + Racine() + "/connexion' 2>&1");
    std::istringstream lecture(sortie);
    int statut = 0;
    double avant = 0, total = 0;
    lecture >> statut >> avant >> total;
    EXPECT_EQ(statut, 200) << sortie;
    return total - avant;
  };
  double a = 0, b = 0;
  std::string derniere;
  for (int tour = 0; tour < 3; ++tour) {
    std::vector<double> faux, inconnu;
    for (int i = 0; i < 10; ++i) {
      for (const bool connu : {i % 2 == 0, i % 2 != 0}) {
        derniere = "127.0." + std::to_string(2 + tour) + "." + std::to_string(2 * i + (connu ? 1 : 2));
        (connu ? faux : inconnu).push_back(essai(derniere, connu));
      }
    }
    ASSERT_FALSE(HasFailure());
    a = *std::min_element(faux.begin(), faux.end());
    b = *std::min_element(inconnu.begin(), inconnu.end());
    std::printf("plus rapides : mot de passe faux %.1f ms, login inconnu %.1f ms\n", a * 1000, b * 1000);
    if (std::abs(a - b) <= 0.2 * std::max(a, b)) break;
  }
  RecordProperty("plus_rapide_mot_de_passe_faux_ms", std::to_string(a * 1000));
  RecordProperty("plus_rapide_login_inconnu_ms", std::to_string(b * 1000));
  EXPECT_LE(std::abs(a - b), 0.2 * std::max(a, b)) << a << " " << b;
  // None of these addresses is listed: the right password still gets in from the last one.
  EXPECT_EQ(Statut(Executer("curl -s -S -D - -o /dev/null --max-time 20 --interface " + derniere + " --cacert '" +
                            Certificat() + "' --data-urlencode login=SPR --data-urlencode 'motdepasse=" +
                            std::string(kMotDePasse) + "' '" + Racine() + "/connexion' 2>&1")),
            "HTTP/1.1 303 See Other");
}

}  // namespace
}  // namespace korvo::tests
