// The data-server program as a child process: in service on a small generated planning with a ".profils" written
// here (ready file, an administrator's login, SIGTERM, exit 0, the base reopening), and its refusals (missing base
// file, no published name: no ready file, status 1, the text on its journal).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "BancReseau.h"
#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "ProcessusEnfant.h"
#include "bases/InventaireFichierBase.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/BaseUtilisateursLocale.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMotDePasse = "mot-de-passe-essai";

struct TProgrammeServeur {
  DossierTemporaire Dossier;
  fs::path Base() const { return Dossier.Chemin() / "Lycée.zek"; }
  fs::path Profils() const { return Dossier.Chemin() / "Lycée.profils"; }
  fs::path Pret() const { return Dossier.Chemin() / "pret.txt"; }
  fs::path Erreurs() const { return Dossier.Chemin() / "erreurs.txt"; }
  pid_t Pid = 0;
  uint16_t Port = 0;
  TypeEmpreinteSha256 Empreinte{};

  // A small generated planning and a user base whose data server is published as "Lycée" (or not at all).
  explicit TProgrammeServeur(const std::string& nomPublie = "Lycée") {
    TCleInstallation::DefinirChemin(Dossier.Chemin() / "Secrets" / "cle-installation");
    // A small generated planning, made by the program itself.
    std::string sortie;
    EXPECT_EQ(Executer({"--generer", Base().string(), "--cours", "500"}, sortie), 0) << sortie;
    TRef<TGestionBaseUtilisateurs> gestion = OuvrirBaseUtilisateursLocale(Profils(), true);
    TBaseXiUTI* uti = gestion->GetBaseUtilisateurs();
    TypeMotDePasseChiffre verificateur;
    verificateur.AffecterVerificateur(kMotDePasse);
    GetServiceUtilisateur(uti)->ModifierMotDePasse(uti->Utilisateurs()->NumeroSuperviseur(), verificateur);
    GetServiceServeurDonnees(uti)->ModifierNomPublie(uti->NumeroServeurDonneesCourant(), nomPublie);
    gestion->Decharger();
    TCleInstallation::DefinirChemin({});
  }
  ~TProgrammeServeur() {
    if (Pid > 0) {
      kill(Pid, SIGKILL);
      std::ignore = AttendreEnfant(Pid, std::chrono::seconds(5));
    }
  }

  // Runs the program to its end; its standard error in `sortie`.
  int Executer(const std::vector<std::string>& arguments, std::string& sortie) {
    std::error_code e;
    fs::remove(Erreurs(), e);
    const TFinEnfant fin = AttendreEnfant(LancerProgramme(KORVO_PROGRAMME_SERVEURDONNEES, arguments, Erreurs()),
                                          std::chrono::seconds(120));
    sortie = Journal();
    return fin.Fini && WIFEXITED(fin.Statut) ? WEXITSTATUS(fin.Statut) : -1;
  }
  // Starts the program and waits at most 10 s for its ready file; false when it ended or did not write it.
  bool Lancer(const fs::path& base, std::vector<std::string> autres = {}) {
    std::vector<std::string> arguments{"--dossier-donnees",
                                       Dossier.Chemin().string(),
                                       "--base",
                                       base.string(),
                                       "--profils",
                                       Profils().string(),
                                       "--adresse",
                                       "127.0.0.1",
                                       "--port-tcp",
                                       "0",
                                       "--fichier-pret",
                                       Pret().string()};
    arguments.insert(arguments.end(), autres.begin(), autres.end());
    Pid = LancerProgramme(KORVO_PROGRAMME_SERVEURDONNEES, arguments, Erreurs());
    return AttendreProgrammePret(
        Pid, [this] { return LirePret(); }, std::chrono::seconds(10), &Statut);
  }
  // SIGTERM; the exit status when it ended within 5 s, else -1.
  int Arreter() {
    kill(Pid, SIGTERM);
    const TFinEnfant f = AttendreEnfant(Pid, std::chrono::seconds(5));
    Pid = 0;
    return f.Fini && WIFEXITED(f.Statut) ? WEXITSTATUS(f.Statut) : -1;
  }
  std::string Journal() const {
    std::ifstream f(Erreurs());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  int Statut = -1;

 private:
  bool LirePret() {
    std::ifstream f(Pret());
    std::string cle, valeur;
    bool port = false, empreinte = false, pid = false;
    while (f >> cle >> valeur) {
      if (cle == "port") port = (Port = static_cast<uint16_t>(std::stoi(valeur))) != 0;
      if (cle == "empreinte") {
        Empreinte = LireEmpreinteSha256(valeur);
        empreinte = true;
      }
      if (cle == "pid") pid = std::stoi(valeur) == Pid;
    }
    return port && empreinte && pid;
  }
};

TEST(ServeurDonneesProgramme, EnServicePuisArretParSIGTERM) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  {
    TClientBanc administrateur(p.Port, p.Empreinte, std::chrono::seconds(60), false);
    ASSERT_TRUE(administrateur.AttendrePret());
    EXPECT_EQ(administrateur.Loguer(ML_Modification, "SPR", kMotDePasse), LoginOk);
    TClientBanc intrus(p.Port, p.Empreinte, std::chrono::seconds(60), false);
    ASSERT_TRUE(intrus.AttendrePret());
    EXPECT_NE(intrus.Loguer(ML_Modification, "SPR", "faux"), LoginOk);
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  // The saved base reopens.
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
  TRef<IResultat> erreurs = net->LireFichier(p.Base().string(), GOF_LectureSeule);
  EXPECT_TRUE(net->EstChargee());
}

TEST(ServeurDonneesProgramme, RefusDeMiseEnService) {
  struct TCas {
    const char* NomPublie;
    bool BaseAbsente;
    const char* Texte;
  };
  for (const TCas& c : {TCas{"Lycée", true, "Vous devez charger une base avant d'activer le planning."},
                        TCas{"", false, "Vous devez d'abord renseigner le nom de publication de la base associée."}}) {
    TProgrammeServeur p(c.NomPublie);
    EXPECT_FALSE(p.Lancer(c.BaseAbsente ? p.Dossier.Chemin() / "absente.zek" : p.Base())) << c.Texte;
    EXPECT_EQ(p.Statut, 1) << c.Texte;
    EXPECT_FALSE(fs::exists(p.Pret())) << c.Texte;
    EXPECT_NE(p.Journal().find(c.Texte), std::string::npos) << p.Journal();
  }
}

// Client A (clientessai, a process) creates a room through the test service: when its answer arrives the base file
// already ends with the command; after SIGTERM the storage library reads the room from the saved file.
TEST(ServeurDonneesProgramme, UneSalleCreeeParUnClientEstSurLeDisqueAvantLaReponse) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  const fs::path sortie = p.Dossier.Chemin() / "client-a.txt";
  setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
  const pid_t client = LancerProgramme(KORVO_PROGRAMME_CLIENTESSAI,
                                       {"--hote", "127.0.0.1", "--port", std::to_string(p.Port), "--empreinte",
                                        TexteEmpreinteSha256(p.Empreinte), "--login", "SPR", "--salle", "Salle A"},
                                       p.Dossier.Chemin() / "client-a-erreurs.txt", sortie);
  unsetenv("KORVO_MOT_DE_PASSE");
  const TFinEnfant fin = AttendreEnfant(client, std::chrono::seconds(60));
  std::ifstream f(sortie);
  const std::string texte{std::istreambuf_iterator<char>(f), {}};
  ASSERT_TRUE(fin.Fini && WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << texte << p.Journal();
  EXPECT_NE(texte.find("SALLE \"Salle A\" créée"), std::string::npos) << texte;
  // The file as it is once the answer came (read without locks): its last section is the room's command.
  std::ifstream base(p.Base(), std::ios::binary);
  const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(base), {}};
  const TInventaireFichierBase inventaire = InventorierFichierBase(octets.data(), octets.size());
  ASSERT_FALSE(inventaire.Sections.empty());
  EXPECT_EQ(inventaire.Sections.back().MotCle, "CMD");
  EXPECT_EQ(inventaire.PositionFinIncomplete, -1);
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
  std::ignore = net->LireFichier(p.Base().string(), GOF_LectureSeule);
  bool trouvee = false;
  for (uint32_t n : xi->XiRessource->Numeros())
    trouvee = trouvee || (xi->XiRessource->Contenu(n)->Genre == Salle && xi->XiRessource->Contenu(n)->Nom == "Salle A");
  EXPECT_TRUE(trouvee);
}

}  // namespace
}  // namespace korvo::tests
