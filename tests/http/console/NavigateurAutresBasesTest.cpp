// The page "Autres bases" in a real browser against the data-server program run as a real process, its console on:
// Debian's headless Chromium, driven by selenium from Debian's own python3, transfers a base file through the page
// ("uploadfichier"), stops the server from "Démarrer", replaces the current base by the transferred one and puts the
// server back in service with it. The served base lies in a folder of its own, since a replacement empties the
// current base's folder. The screenshot goes to captures/console in the build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "PortOccupeEssai.h"
#include "ProgrammeServeurEssai.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/console/AuthentificationConsole.h"

namespace korvo::tests {
namespace {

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

// The value of the script's first "nom=<JSON>" line; "<absent>" when there is none.
std::string Fait(const std::string& sortie, const std::string& nom) {
  const std::string motif = "\n" + nom + "=";
  const size_t p = ("\n" + sortie).find(motif);
  if (p == std::string::npos) return "<absent>";
  const size_t debut = p + motif.size() - 1;
  return sortie.substr(debut, sortie.find('\n', debut) - debut);
}

TEST(NavigateurAutresBases, TransfertPuisRemplacementDeLaBaseCourante) {
  for (const char* chemin : {"/usr/bin/chromium", "/usr/bin/chromedriver", "/usr/bin/python3"})
    if (!fs::exists(chemin)) GTEST_SKIP() << chemin << " absent";
  if (Executer("/usr/bin/python3 -c 'import selenium; print(1)' 2>/dev/null") != "1\n")
    GTEST_SKIP() << "python3-selenium absent";
  TProgrammeServeur programme;
  const fs::path dossier = programme.Dossier.Chemin();
  const fs::path courant = dossier / "BaseCourante";
  const fs::path anciennes = dossier / "AnciennesBases";
  const fs::path transfert = dossier / "Envoi" / "Transfert2027.zek";
  for (const fs::path& d : {courant, anciennes, transfert.parent_path()}) fs::create_directories(d);
  // The served base in its folder; the transferred file, a copy of it under another name.
  fs::rename(programme.Base(), courant / "Lycée.zek");
  fs::copy_file(courant / "Lycée.zek", transfert);
  const std::string octets = LireFichier(transfert);
  // A port of its own, the same once back in service, for the client that checks the base is served.
  uint16_t port = 0;
  {
    TPortOccupe libre;
    port = libre.Port();
  }
  ASSERT_TRUE(programme.Lancer(courant / "Lycée.zek", {"--port-console", "0", "--port-tcp", std::to_string(port)}))
      << programme.Journal();
  // The program's data folder: its certificate, uploads and administration journal.
  const fs::path donnees = programme.DossierDonnees();
  const std::string pret = LireFichier(programme.Pret());
  const size_t ligne = pret.find("\nconsole ");
  ASSERT_NE(ligne, std::string::npos) << pret;
  const std::string racine =
      "https://127.0.0.1:" + std::to_string(std::stoi(pret.substr(ligne + 9))) + "/zk/administration/serveur/";
  const std::string empreinte = Executer(
      "openssl x509 -in '" + (donnees / kNomFichierCertificatServeur).string() +
      "' -pubkey -noout | openssl pkey -pubin -outform der | openssl dgst -sha256 -binary | openssl base64 -A");
  ASSERT_EQ(empreinte.size(), 44u) << empreinte;
  const fs::path captures = fs::path(KORVO_DOSSIER_CONSTRUCTION) / "captures" / "console";
  fs::create_directories(captures);

  const std::string sortie =
      Executer("/usr/bin/python3 '" KORVO_DOSSIER_TESTS "/navigateur_autres_bases.py' '" + racine + "' '" + empreinte +
               "' '" + captures.string() + "' SPR '" + kMotDePasse + "' '" + transfert.string() + "' '" +
               courant.string() + "' '" + anciennes.string() + "' 2>&1");
  ASSERT_EQ(Fait(sortie, "fin"), "true") << sortie << programme.Journal();
  EXPECT_EQ(Fait(sortie, "attente_echouee"), "<absent>") << sortie;
  EXPECT_EQ(Fait(sortie, "erreur_navigateur"), "<absent>") << sortie;
  EXPECT_EQ(Fait(sortie, "repertoire_courant"), "\"\"") << sortie;
  EXPECT_EQ(Fait(sortie, "repertoire_anciennes"), "\"\"") << sortie;
  EXPECT_NE(Fait(sortie, "etat_initial").find("(En service)"), std::string::npos) << sortie;
  EXPECT_EQ(Fait(sortie, "transfert_sans_fichier"), "\"Veuillez s\\u00e9lectionner un fichier de base.\"");

  // The transfer: "TELECHARGEMENT/<dd_mm_yyyy hh_nn>/Transfert2027.zek", the same bytes, its "HIST" line.
  EXPECT_EQ(Fait(sortie, "transfert_message"),
            "\"Le transfert de la base a \\u00e9t\\u00e9 effectu\\u00e9 avec "
            "succ\\u00e8s.\"");
  const std::string chemin = Fait(sortie, "transfert_chemin");
  EXPECT_TRUE(
      std::regex_match(chemin, std::regex(R"("\|TELECHARGEMENT\|\d\d_\d\d_\d{4} \d\d_\d\d/Transfert2027\.zek")")))
      << chemin;
  std::vector<fs::path> recus;
  for (const auto& e : fs::recursive_directory_iterator(donnees / "Telechargement"))
    if (e.is_regular_file()) recus.push_back(e.path());
  ASSERT_EQ(recus.size(), 1u);
  EXPECT_TRUE(std::regex_match(recus[0].parent_path().filename().string(), std::regex(R"(\d\d_\d\d_\d{4} \d\d_\d\d)")));
  EXPECT_EQ(LireFichier(recus[0]), octets);
  const std::string journal = LireFichier(donnees / "JournauxAdmin" / "JournalAdmin.xml");
  EXPECT_NE(journal.find("<CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>Téléchargement de la base "),
            std::string::npos)
      << journal;

  // In service the replacement is not offered; a deletion asks first (cancelled: the file stays).
  EXPECT_EQ(Fait(sortie, "remplacer_en_service"), "false");
  EXPECT_NE(Fait(sortie, "suppression_question").find("Transfert2027.zek sera supprim"), std::string::npos) << sortie;
  EXPECT_TRUE(fs::exists(recus[0]));

  // Out of service, the new base's window proposes the loaded planning's grid: Monday to Friday, 11 hours of 2 places.
  EXPECT_EQ(Fait(sortie, "nouvelle_en_service"), "false");
  EXPECT_EQ(Fait(sortie, "nouvelle_hors_service"), "true");
  EXPECT_EQ(Fait(sortie, "grille"), "[true, true, true, true, true, false, false, \"11\", \"2\", \"\"]") << sortie;

  // Out of service, the replacement: the transferred base is the current one, the former one set aside.
  EXPECT_EQ(Fait(sortie, "arret"), "\"Hors service\"");
  EXPECT_EQ(Fait(sortie, "remplacer_hors_service"), "[true, \"Remplacer la base courante\"]") << sortie;
  EXPECT_EQ(Fait(sortie, "remplacement_message"),
            "\"L'op\\u00e9ration a \\u00e9t\\u00e9 effectu\\u00e9e avec "
            "succ\\u00e8s.\"")
      << sortie << programme.Journal();
  EXPECT_NE(Fait(sortie, "etat_final").find("Transfert2027"), std::string::npos) << sortie;
  EXPECT_TRUE(fs::exists(courant / "Transfert2027.zek"));
  EXPECT_FALSE(fs::exists(courant / "Lycée.zek"));
  size_t misesDeCote = 0;
  for (const auto& e : fs::recursive_directory_iterator(anciennes))
    misesDeCote += e.is_regular_file() && e.path().filename() == "Lycée.zek";
  EXPECT_EQ(misesDeCote, 1u);
  const std::string listees = Fait(sortie, "anciennes");
  EXPECT_TRUE(std::regex_match(
      listees, std::regex(R"(\["\|ANCIENNESBASESDETRAVAIL\|\d\d_\d\d_\d{4} \d\d_\d\d/Lyc\\u00e9e\.zek"\])")))
      << listees;
  // The identity card of the transferred base: its counts, among them the generated planning's 16 subjects.
  EXPECT_NE(Fait(sortie, "carte").find("\"Mati\\u00e8res=16\""), std::string::npos) << sortie;
  EXPECT_NE(Fait(sortie, "historique").find("Demande d'ouverture de l'ancienne base"), std::string::npos) << sortie;
  // Saved by the page once in place, the base goes back in service from "Démarrer".
  EXPECT_NE(Fait(sortie, "historique").find("Enregistrement de la base"), std::string::npos) << sortie;
  EXPECT_EQ(Fait(sortie, "remise_message"),
            "\"L'op\\u00e9ration a \\u00e9t\\u00e9 effectu\\u00e9e avec "
            "succ\\u00e8s.\"")
      << sortie << programme.Journal();
  EXPECT_EQ(Fait(sortie, "remise_etat"), "\"En service\"") << sortie;
  EXPECT_NE(Fait(sortie, "remise_base").find("Transfert2027.zek"), std::string::npos) << sortie;
  // A client logs in and downloads the base served: the replacing one.
  {
    TClientCommandes client(programme, "apres_remise", "SPR");
    EXPECT_TRUE(client.Client().AttendreTexte("LOGIN mode")) << client.Sortie() << client.Client().Erreurs();
    EXPECT_NE(client.Commande("recharger").find("RECHARGE base="), std::string::npos) << client.Sortie();
  }
  EXPECT_GT(fs::file_size(captures / "autresbases.png"), 10000u);
  EXPECT_EQ(programme.Arreter(), 0) << programme.Journal();
}

}  // namespace
}  // namespace korvo::tests
