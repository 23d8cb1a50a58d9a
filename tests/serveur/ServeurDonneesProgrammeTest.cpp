// The data-server program (the server program's test build, the data server of a controller holding the user base)
// as a child process: in service on a small generated planning (ready file, an administrator's login, SIGTERM, exit 0,
// the base reopening), and its refusals (missing base file, no published name: no ready file, status 1, the text on
// its journal).

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "BancReseau.h"
#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Parametres/ParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "PortOccupeEssai.h"
#include "ProcessusEnfant.h"
#include "ProgrammeServeurEssai.h"
#include "ServeurGraphique/Demarrage/ImplInformationApplicationZK.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "bases/moteur/InventaireFichierBase.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_ParametresTemps.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/BaseUtilisateursLocale.h"

namespace korvo::tests {
namespace {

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
  // The stop saved the base through the server's workers: its file was first backed up.
  EXPECT_TRUE(fs::exists(fs::path(p.Base()).replace_extension(".bak")));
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
  // The reading's own text for a missing file; a planning without a published name stays out of service, unserved.
  for (const TCas& c :
       {TCas{"Lycée", true, "Le fichier n'existe pas !"}, TCas{"", false, "la base n'est pas servie"}}) {
    TProgrammeServeur p(c.NomPublie);
    EXPECT_FALSE(p.Lancer(c.BaseAbsente ? p.Dossier.Chemin() / "absente.zek" : p.Base())) << c.Texte;
    EXPECT_EQ(p.Statut, 1) << c.Texte;
    EXPECT_FALSE(fs::exists(p.Pret())) << c.Texte;
    EXPECT_NE(p.Journal().find(c.Texte), std::string::npos) << p.Journal();
  }
}

// The SHA-256 of every file below the folder (only those of the base's own folder when `dossierBase`) but the
// program's records of its runs (its standard error, its journals: events, connections, the machine's states,
// administration; its run-time folder), the program's settings, where an opening lists the last bases read, and what
// the fixture writes at each start (the ready file removed, the link settings of a controller started again).
std::map<std::string, TypeEmpreinteSha256> EmpreintesDesFichiers(const TProgrammeServeur& p, bool dossierBase = false) {
  std::map<std::string, TypeEmpreinteSha256> empreintes;
  for (const auto& entree : fs::recursive_directory_iterator(p.Dossier.Chemin())) {
    if (!entree.is_regular_file() || entree.path() == p.Erreurs() || entree.path() == p.Pret() ||
        entree.path().filename() == NomFichierParametresLienControleur ||
        (dossierBase && entree.path().parent_path() != p.Dossier.Chemin()))
      continue;
    const std::string relatif = fs::relative(entree.path(), p.Dossier.Chemin()).generic_string();
    const fs::path dossier = entree.path().parent_path().filename();
    const std::string extension = entree.path().extension().string();
    if (relatif.starts_with(fs::relative(p.Execution(), p.Dossier.Chemin()).generic_string() + "/") ||
        dossier == "JournalEvenements" || dossier == "Communication" || dossier == "Debug" ||
        dossier == "JournauxAdmin" || extension == ".xcfg" || extension == ".mxcfg")
      continue;
    std::ifstream f(entree.path(), std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(f), {}};
    empreintes[relatif] = CalculerEmpreinteSha256(octets.data(), octets.size());
  }
  return empreintes;
}

// A start that fails, whatever the cause, says which, exits with 1 and leaves every file of its folder byte for byte
// as it was. First on the planning as the generator wrote it, which a start that serves saves (its ".bak" made then):
// the port taken, an address of another machine, the base's folder unchanged. Then after a served run (so a backup
// and the certificate are there): those two again, the controller refusing the data server's login (no copy of the
// user base), a read-only folder, a base another process holds, a folder, an empty or a text file as base (the
// reading's own text); the cases on the record's base first, so that the controller keeps the link written here.
TEST(ServeurDonneesProgramme, UnDemarrageQuiEchoueNEcritRien) {
  TProgrammeServeur p;
  const TPortOccupe occupe;
  struct TCas {
    const char* Nom;
    fs::path Base;
    std::vector<std::string> Options;
    const char* Texte;
  };
  const TCas portPris{
      "port pris", p.Base(), {"--port-tcp", std::to_string(occupe.Port())}, "Impossible d'écouter sur le port TCP"};
  const TCas adresse{
      "adresse d'une autre machine", p.Base(), {"--adresse", "192.0.2.1"}, "n'est pas une adresse de cette machine"};
  const auto executer = [&p](const TCas& c) {
    std::string sortie;
    EXPECT_EQ(p.ExecuterSur(c.Base, c.Options, sortie), 1) << c.Nom << "\n" << sortie;
    EXPECT_NE(sortie.find(c.Texte), std::string::npos) << c.Nom << "\n" << sortie;
  };
  for (const TCas& c : {portPris, adresse}) {
    SCOPED_TRACE(std::string(c.Nom) + ", base jamais servie");
    const std::map<std::string, TypeEmpreinteSha256> avant = EmpreintesDesFichiers(p, true);
    executer(c);
    EXPECT_EQ(EmpreintesDesFichiers(p, true), avant);
    EXPECT_FALSE(fs::exists(fs::path(p.Base()).replace_extension(".bak")));
  }

  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  ASSERT_EQ(p.Arreter(), 0) << p.Journal();
  ASSERT_TRUE(fs::exists(fs::path(p.Base()).replace_extension(".bak")));
  fs::create_directory(p.Dossier / "dossier.zek");
  std::ofstream(p.Dossier / "vide.zek").close();
  std::ofstream(p.Dossier / "texte.zek") << "Emploi du temps de la 3e B\n";
  const std::vector<TCas> cas{
      portPris,
      adresse,
      {"copie des utilisateurs refusée", p.Base(), {}, "la recherche du contrôleur est suspendue"},
      {"dossier en lecture seule", p.Base(), {}, "est en lecture seule"},
      {"base tenue par un autre programme", p.Base(), {}, "est en cours d'utilisation"},
      {"dossier", p.Dossier / "dossier.zek", {}, "est un dossier, pas un fichier de base"},
      {"fichier vide", p.Dossier / "vide.zek", {}, "Fichier invalide"},
      {"fichier texte", p.Dossier / "texte.zek", {}, "Fichier invalide"},
  };
  // The link settings as the fixture wrote them; a credential the controller never issued gets no copy of its user
  // base.
  const fs::path lien = p.DossierDonnees() / NomFichierParametresLienControleur;
  const std::string lienEmis = TexteFichier(lien);
  const auto lienRefuse = [&] { EcrireLienServeurEssai(p.Controleur, p.Communes(), std::string(64, '0')); };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const bool refuse = std::string(c.Nom) == "copie des utilisateurs refusée";
    if (refuse) lienRefuse();
    const std::map<std::string, TypeEmpreinteSha256> avant = EmpreintesDesFichiers(p);
    const bool lectureSeule = std::string(c.Nom) == "dossier en lecture seule";
    if (lectureSeule)
      fs::permissions(p.Dossier.Chemin(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    const int tenue = std::string(c.Nom) == "base tenue par un autre programme" ? open(p.Base().c_str(), O_RDONLY) : -1;
    if (tenue >= 0) ASSERT_EQ(flock(tenue, LOCK_EX), 0);
    executer(c);
    if (tenue >= 0) close(tenue);
    if (lectureSeule) fs::permissions(p.Dossier.Chemin(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(EmpreintesDesFichiers(p), avant);
    if (refuse) EcrireTexteFichier(lien, lienEmis);
  }
}

// --generer never overwrites by mistake: onto an existing file it refuses and writes nothing; with --remplacer the
// file is first backed up to its ".bak". Fewer courses than the generator makes are refused with that minimum.
TEST(ServeurDonneesProgramme, GenererNEcrasePasUnFichierExistant) {
  TProgrammeServeur p;
  const std::map<std::string, TypeEmpreinteSha256> avant = EmpreintesDesFichiers(p);
  std::string sortie;
  EXPECT_EQ(p.Executer({"--generer", p.Base().string(), "--cours", "150"}, sortie), 1);
  EXPECT_NE(sortie.find("existe déjà"), std::string::npos) << sortie;
  EXPECT_EQ(EmpreintesDesFichiers(p), avant);

  const fs::path petit = p.Dossier / "petit.zek";
  EXPECT_EQ(p.Executer({"--generer", petit.string(), "--cours", "149"}, sortie), 1);
  EXPECT_NE(sortie.find("au moins 150 cours"), std::string::npos) << sortie;
  EXPECT_FALSE(fs::exists(petit));

  const std::set<uint32_t> coursAvant = CoursDuFichier(p.Base());
  EXPECT_EQ(p.Executer({"--generer", p.Base().string(), "--cours", "150", "--remplacer"}, sortie), 0) << sortie;
  const fs::path sauvegarde = fs::path(p.Base()).replace_extension(".bak");
  EXPECT_EQ(CoursDuFichier(sauvegarde), coursAvant);
  const std::set<uint32_t> cours = CoursDuFichier(p.Base());
  EXPECT_FALSE(cours.empty());
  EXPECT_NE(cours, coursAvant);
}

// Client A (clientessai, a process) creates a room through the test service: when its answer arrives the base file
// already ends with the command; after SIGTERM the storage library reads the room from the saved file.
TEST(ServeurDonneesProgramme, UneSalleCreeeParUnClientEstSurLeDisqueAvantLaReponse) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  TClientEssai client(p, "client-a", "SPR", {"--salle", "Salle A"});
  const int statut = client.Attendre();
  const std::string texte = client.Sortie();
  ASSERT_EQ(statut, 0) << texte << p.Journal();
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

// ---- Commits of many clients: group commit, answers after the disk, a batch that cannot be written ----

// Clients as processes (clientessai), each creating rooms "c<i>-1" to "c<i>-<n>" one call after the other. They
// start together once all are connected: on a loaded machine a process may take longer to start than another to
// create all its rooms.
struct TClientsSalles {
  TProgrammeServeur& P;
  std::vector<pid_t> Pids;
  std::vector<fs::path> Sorties;
  TClientsSalles(TProgrammeServeur& p, int clients, int salles) : P(p) {
    const fs::path depart = p.Dossier.Chemin() / "depart";
    setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
    for (int i = 0; i < clients; ++i) {
      Sorties.push_back(p.Dossier.Chemin() / ("client-" + std::to_string(i) + ".txt"));
      Pids.push_back(
          LancerProgramme(KORVO_PROGRAMME_CLIENTESSAI,
                          {"--hote", "127.0.0.1", "--port", std::to_string(p.Port), "--empreinte",
                           TexteEmpreinteSha256(p.Empreinte), "--login", "SPR", "--salle", "c" + std::to_string(i),
                           "--repetitions", std::to_string(salles), "--depart", depart.string()},
                          p.Dossier.Chemin() / "clients-erreurs.txt", Sorties.back()));
    }
    unsetenv("KORVO_MOT_DE_PASSE");
    // A client that never connects is reported by Attendre(); the others then start without it.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Prets() < clients && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ofstream(depart).put('\n');
  }
  int Prets() const {
    int prets = 0;
    for (const fs::path& sortie : Sorties) {
      std::ifstream f(sortie);
      std::string ligne;
      while (std::getline(f, ligne) && ligne != "PRET") {
      }
      prets += ligne == "PRET";
    }
    return prets;
  }
  // Waits for every client; answers how many ended with status 0.
  int Attendre() {
    int reussis = 0;
    for (pid_t pid : Pids) {
      const TFinEnfant fin = AttendreEnfant(pid, std::chrono::seconds(120));
      reussis += fin.Fini && WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0;
    }
    Pids.clear();
    return reussis;
  }
  // The rooms each client was told were created, in the order it was told.
  std::vector<std::vector<std::string>> Acquittees() const {
    std::vector<std::vector<std::string>> salles;
    for (const fs::path& sortie : Sorties) {
      salles.emplace_back();
      std::ifstream f(sortie);
      for (std::string ligne; std::getline(f, ligne);)
        if (ligne.rfind("SALLE \"", 0) == 0 && ligne.find("\" créée") != std::string::npos)
          salles.back().push_back(ligne.substr(7, ligne.find('"', 7) - 7));
    }
    return salles;
  }
};

std::map<std::string, std::string> LireCleValeur(const fs::path& chemin) {
  std::map<std::string, std::string> valeurs;
  std::ifstream f(chemin);
  for (std::string ligne; std::getline(f, ligne);)
    if (const size_t egal = ligne.find('='); egal != std::string::npos)
      valeurs[ligne.substr(0, egal)] = ligne.substr(egal + 1);
  return valeurs;
}

// Clients commit while each flush takes 30 ms longer: with group commit the waiting commits share flushes, without it
// each has its own; either way every acknowledged room is in the file, each client's in its order, and the counters
// reach the statistics file.
TEST(ServeurDonneesProgramme, CommitsDeClientsSimultanesEtStatistiques) {
  constexpr int kClients = 8, kSalles = 20;
  for (const bool groupe : {true, false}) {
    TProgrammeServeur p;
    const fs::path statistiques = p.Dossier.Chemin() / "statistiques.txt";
    std::vector<std::string> arguments{"--service-essai", "--retard-forcage-ms", "30", "--fichier-statistiques",
                                       statistiques.string()};
    if (!groupe) arguments.push_back("--sans-commit-groupe");
    ASSERT_TRUE(p.Lancer(p.Base(), arguments)) << p.Journal();
    TClientsSalles clients(p, kClients, kSalles);
    EXPECT_EQ(clients.Attendre(), kClients) << p.Journal();
    EXPECT_EQ(p.Arreter(), 0) << p.Journal();
    const std::map<std::string, uint32_t> fichier = SallesDuFichier(p.Base());
    const auto acquittees = clients.Acquittees();
    for (int i = 0; i < kClients; ++i) {
      ASSERT_EQ(acquittees[i].size(), size_t{kSalles}) << i;
      uint32_t precedent = 0;
      for (const std::string& salle : acquittees[i]) {
        const auto it = fichier.find(salle);
        ASSERT_NE(it, fichier.end()) << salle;
        EXPECT_GT(it->second, precedent) << salle;
        precedent = it->second;
      }
    }
    const auto valeurs = LireCleValeur(statistiques);
    EXPECT_EQ(valeurs.at("commit_groupe"), groupe ? "1" : "0");
    if (groupe) {
      EXPECT_GE(std::stoll(valeurs.at("commits")), kClients * kSalles);
      // Commits that came during a flush shared the next one (the clients' processes start at different times and
      // the machine may be loaded: the bound stays low).
      EXPECT_GT(std::stod(valeurs.at("commits_par_ecriture")), 1.0) << valeurs.at("commits_par_ecriture");
      EXPECT_GT(std::stoll(valeurs.at("plus_grand_lot")), 1);
    } else {
      EXPECT_EQ(valeurs.at("commits"), "0");
    }
  }
}

// The base file's third flush after the ready file fails, and so do the flushes after it (its cut-back, the retry and
// its cut-back): no client is told a success for what it held, the program stops by itself with status 3 and one
// journal line without saving its memory, and the file holds exactly the rooms the clients were told about.
TEST(ServeurDonneesProgramme, UnLotQuiNePeutEtreEcritArreteLeServeur) {
  constexpr int kClients = 8, kSalles = 20;
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai", "--retard-forcage-ms", "10", "--echecs-forcage", "3,4"}))
      << p.Journal();
  TClientsSalles clients(p, kClients, kSalles);
  const TFinEnfant fin = AttendreEnfant(p.Pid, std::chrono::seconds(60));
  p.Pid = 0;
  ASSERT_TRUE(fin.Fini && WIFEXITED(fin.Statut)) << p.Journal();
  EXPECT_EQ(WEXITSTATUS(fin.Statut), 3) << p.Journal();
  EXPECT_LT(clients.Attendre(), kClients);
  // One journal line for the failure, no save attempted.
  // (Counted on its events journal's entries as lines, each once.)
  const std::string journal = p.Journal(), entrees = LignesJournalEvenements(journal);
  const std::string ligne = "Erreur écriture article mode client/serveur";
  const size_t premiere = entrees.find(ligne);
  EXPECT_NE(premiere, std::string::npos) << journal;
  EXPECT_EQ(entrees.find(ligne, premiere + 1), std::string::npos) << journal;
  EXPECT_EQ(journal.find("Échec de l'enregistrement"), std::string::npos) << journal;
  std::set<std::string> acquittees;
  for (const auto& salles : clients.Acquittees()) acquittees.insert(salles.begin(), salles.end());
  EXPECT_LT(acquittees.size(), size_t{kClients * kSalles});
  std::set<std::string> fichier;
  for (const auto& [nom, numero] : SallesDuFichier(p.Base()))
    if (nom.rfind('c', 0) == 0 && nom.find('-') != std::string::npos) fichier.insert(nom);
  EXPECT_EQ(fichier, acquittees);
}

// Many clients in one process (chargeclients: one loop, calls sent without waiting, each client's next call when its
// answer came), two such processes at once, a flush 5 ms slower: every call acknowledged, each client's rooms in the
// file in the order it was told, and the commits shared the flushes (a client alone: one commit per flush).
TEST(ServeurDonneesProgramme, ClientsEnChargeDansDeuxProcessus) {
  constexpr int kProcessus = 2, kClients = 10, kAppels = 10;
  TProgrammeServeur p;
  // One client alone: each of its commits has its own flush.
  {
    const fs::path seul = p.Dossier.Chemin() / "seul.txt";
    ASSERT_TRUE(
        p.Lancer(p.Base(), {"--service-essai", "--retard-forcage-ms", "5", "--fichier-statistiques", seul.string()}))
        << p.Journal();
    setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
    const pid_t charge =
        LancerProgramme(KORVO_PROGRAMME_CHARGECLIENTS,
                        {"--port", std::to_string(p.Port), "--empreinte", TexteEmpreinteSha256(p.Empreinte), "--login",
                         "SPR", "--clients", "1", "--appels", "20", "--prefixe", "seul"},
                        p.Dossier.Chemin() / "charge-erreurs.txt", p.Dossier.Chemin() / "seul-sortie.txt");
    unsetenv("KORVO_MOT_DE_PASSE");
    const TFinEnfant fin = AttendreEnfant(charge, std::chrono::seconds(120));
    EXPECT_TRUE(fin.Fini && WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << p.Journal();
    EXPECT_EQ(p.Arreter(), 0) << p.Journal();
    const auto valeurs = LireCleValeur(seul);
    EXPECT_EQ(valeurs.at("commits"), "20");
    EXPECT_EQ(valeurs.at("commits_par_ecriture"), "1.00");
  }
  const fs::path statistiques = p.Dossier.Chemin() / "statistiques.txt";
  ASSERT_TRUE(p.Lancer(
      p.Base(), {"--service-essai", "--retard-forcage-ms", "5", "--fichier-statistiques", statistiques.string()}))
      << p.Journal();
  setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
  std::vector<pid_t> pids;
  std::vector<fs::path> sorties;
  for (int i = 0; i < kProcessus; ++i) {
    sorties.push_back(p.Dossier.Chemin() / ("charge-" + std::to_string(i) + ".txt"));
    pids.push_back(LancerProgramme(KORVO_PROGRAMME_CHARGECLIENTS,
                                   {"--port", std::to_string(p.Port), "--empreinte", TexteEmpreinteSha256(p.Empreinte),
                                    "--login", "SPR", "--clients", std::to_string(kClients), "--appels",
                                    std::to_string(kAppels), "--premier", std::to_string(i * kClients)},
                                   p.Dossier.Chemin() / "charge-erreurs.txt", sorties.back()));
  }
  unsetenv("KORVO_MOT_DE_PASSE");
  for (pid_t pid : pids) {
    const TFinEnfant fin = AttendreEnfant(pid, std::chrono::seconds(120));
    EXPECT_TRUE(fin.Fini && WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << p.Journal();
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  // Per client, the ranks acknowledged in order and their rooms.
  std::map<int, std::vector<std::string>> acquittees;
  for (const fs::path& sortie : sorties) {
    std::ifstream f(sortie);
    std::string mot, nom;
    int client = 0, rang = 0;
    uint32_t numero = 0;
    for (std::string ligne; std::getline(f, ligne);) {
      std::istringstream l(ligne);
      ASSERT_TRUE(l >> mot >> client >> rang) << ligne;
      ASSERT_EQ(mot, "SALLE") << ligne;
      l >> nom >> numero;
      EXPECT_EQ(rang, static_cast<int>(acquittees[client].size()) + 1) << ligne;
      acquittees[client].push_back(nom);
    }
  }
  ASSERT_EQ(acquittees.size(), size_t{kProcessus * kClients});
  const std::map<std::string, uint32_t> fichier = SallesDuFichier(p.Base());
  for (const auto& [client, salles] : acquittees) {
    EXPECT_EQ(salles.size(), size_t{kAppels}) << client;
    uint32_t precedent = 0;
    for (const std::string& salle : salles) {
      const auto it = fichier.find(salle);
      ASSERT_NE(it, fichier.end()) << salle;
      EXPECT_GT(it->second, precedent) << salle;
      precedent = it->second;
    }
  }
  const auto valeurs = LireCleValeur(statistiques);
  EXPECT_GE(std::stoll(valeurs.at("commits")), kProcessus * kClients * kAppels);
  // More than one commit per flush shows the grouping; how many depends on the machine's load (1.44 seen on a full
  // sanitizer test run).
  EXPECT_GT(std::stod(valeurs.at("commits_par_ecriture")), 1.0) << valeurs.at("commits_par_ecriture");
}

// SIGKILL at a random moment of a load, five rounds on the same base: every room a client was told about is in the
// file, and of each client's rooms nothing beyond those and the one in flight; the base reads and serves again.
TEST(ServeurDonneesProgramme, TueEnPleineChargeCinqFoisSurLaMemeBase) {
  constexpr int kClients = 10, kAppels = 400;
  TProgrammeServeur p;
  std::mt19937 hasard(67);
  std::set<std::string> acquittees;
  for (int tour = 0; tour < 5; ++tour) {
    ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << "tour " << tour << p.Journal();
    const std::string prefixe = "t" + std::to_string(tour) + "c";
    const fs::path sortie = p.Dossier.Chemin() / ("tue-" + std::to_string(tour) + ".txt");
    setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
    const pid_t charge = LancerProgramme(
        KORVO_PROGRAMME_CHARGECLIENTS,
        {"--port", std::to_string(p.Port), "--empreinte", TexteEmpreinteSha256(p.Empreinte), "--login", "SPR",
         "--clients", std::to_string(kClients), "--appels", std::to_string(kAppels), "--prefixe", prefixe},
        p.Dossier.Chemin() / "tue-erreurs.txt", sortie);
    unsetenv("KORVO_MOT_DE_PASSE");
    // Once the first answers came, a moment later.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto taille = [&sortie] {
      std::error_code e;
      const uintmax_t t = fs::file_size(sortie, e);
      return e ? uintmax_t{0} : t;
    };
    while (taille() < 200 && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(50, 800)(hasard)));
    kill(p.Pid, SIGKILL);
    std::ignore = AttendreEnfant(p.Pid, std::chrono::seconds(10));
    p.Pid = 0;
    std::ignore = AttendreEnfant(charge, std::chrono::seconds(60));
    // Per client of this round, the last rank it was told about.
    std::map<int, int> dernier;
    std::ifstream f(sortie);
    for (std::string ligne; std::getline(f, ligne);) {
      std::istringstream l(ligne);
      std::string mot, nom;
      int client = 0, rang = 0;
      if (!(l >> mot >> client >> rang >> nom) || mot != "SALLE") continue;
      EXPECT_EQ(rang, dernier[client] + 1) << ligne;
      dernier[client] = rang;
      acquittees.insert(nom);
    }
    EXPECT_FALSE(dernier.empty()) << "tour " << tour;
    // Read, then saved: the program refuses to serve a base whose replayed commands left it modified.
    const std::map<std::string, uint32_t> fichier = SallesDuFichier(p.Base(), true);
    ASSERT_FALSE(fichier.empty()) << "tour " << tour << " : la base ne se lit pas";
    for (const std::string& salle : acquittees) EXPECT_TRUE(fichier.contains(salle)) << "tour " << tour << " " << salle;
    for (const auto& [nom, numero] : fichier) {
      if (nom.rfind(prefixe, 0) != 0) continue;
      const size_t tiret = nom.find('-');
      const int client = std::stoi(nom.substr(prefixe.size(), tiret - prefixe.size()));
      EXPECT_LE(std::stoi(nom.substr(tiret + 1)), dernier[client] + 1) << nom;
    }
  }
}

// The cancellations, roll calls and booking requests of a base file that name a course it does not hold.
size_t ReferencesCoursAbsents(const fs::path& chemin) {
  size_t absents = 0;
  std::ignore = LireBaseDuFichier(chemin, false, [&absents](TBaseXiZK& xi) {
    const auto compter = [&](uint32_t cours) { absents += cours != 0 && !xi.XiCours->ArticleExiste(cours); };
    for (uint32_t n : xi.XiAnnulationCours->Numeros()) compter(xi.XiAnnulationCours->Contenu(n)->NumeroCours);
    for (uint32_t n : xi.XiAppel->Numeros()) compter(xi.XiAppel->Contenu(n)->NumeroCours);
    for (uint32_t n : xi.XiDemandeReservation->Numeros()) compter(xi.XiDemandeReservation->Contenu(n)->NumeroCours);
  });
  return absents;
}

// SIGKILL while four clients delete disjoint 50-course batches of a larger planning through remote
// SupprimerTableau calls, three rounds on the same base: after each, the reopened base has lost every course of each
// acknowledged batch (this round's and the earlier ones'), and a batch sent but not acknowledged is there whole or
// gone whole. The batches draw courses that carry cancelled lessons or booking requests: no roll call, request or
// cancellation of the reopened base names a course that is gone.
TEST(ServeurDonneesProgramme, TueSousLesSuppressionsDeCoursParLots) {
  constexpr int kClients = 4, kLots = 6, kTours = 3;
  TProgrammeServeur p("Lycée", 2000);
  std::mt19937 hasard(62);
  std::set<uint32_t> supprimes;
  for (int tour = 0; tour < kTours; ++tour) {
    ASSERT_TRUE(p.Lancer(p.Base())) << "tour " << tour << p.Journal();
    const std::set<uint32_t> avant = CoursDuFichier(p.Base());
    std::set<uint32_t> porteurs;
    ASSERT_TRUE(LireBaseDuFichier(p.Base(), false, [&porteurs](TBaseXiZK& xi) { porteurs = CoursPorteurs(xi); }));
    const std::string texte =
        TuerSousCharge(p, "suppressions-" + std::to_string(tour),
                       {"--clients", std::to_string(kClients), "--appels", std::to_string(kLots), "--suppression"},
                       "SUPPRESSION ", hasard, 400);
    // The batches of this round by (client, rank): sent, and acknowledged.
    std::map<std::pair<int, int>, std::vector<uint32_t>> envoyes, acquittes;
    std::istringstream lignes(texte);
    for (std::string ligne; std::getline(lignes, ligne);) {
      std::istringstream l(ligne);
      std::string mot;
      int client = 0, rang = 0;
      if (!(l >> mot >> client >> rang) || (mot != "ENVOI" && mot != "SUPPRESSION")) continue;
      std::vector<uint32_t>& lot = (mot == "ENVOI" ? envoyes : acquittes)[{client, rang}];
      for (uint32_t ident = 0; l >> ident;) lot.push_back(ident);
      // 50 courses, fewer in the last batch of a slice cut short by the end of the list.
      EXPECT_TRUE(!lot.empty() && lot.size() <= 50) << ligne;
    }
    ASSERT_FALSE(acquittes.empty()) << "tour " << tour << "\n" << texte << p.Journal();
    // Read, then saved: the program refuses to serve a base whose replayed commands left it modified.
    const std::set<uint32_t> apres = CoursDuFichier(p.Base(), true);
    ASSERT_FALSE(apres.empty()) << "tour " << tour << " : la base ne se lit pas";
    size_t enSuspens = 0;
    for (const auto& [cle, lot] : envoyes) {
      const auto [client, rang] = cle;
      const size_t restants = static_cast<size_t>(
          std::count_if(lot.begin(), lot.end(), [&apres](uint32_t ident) { return apres.contains(ident); }));
      for (uint32_t ident : lot) EXPECT_TRUE(avant.contains(ident)) << "tour " << tour << " cours " << ident;
      if (acquittes.contains(cle)) {
        EXPECT_EQ(acquittes.at(cle), lot) << "tour " << tour << " client " << client << " lot " << rang;
        EXPECT_EQ(restants, 0u) << "tour " << tour << " client " << client << " lot " << rang << " acquitté";
        supprimes.insert(lot.begin(), lot.end());
      } else {
        ++enSuspens;
        EXPECT_TRUE(restants == 0 || restants == lot.size())
            << "tour " << tour << " client " << client << " lot " << rang << " : " << restants << " cours sur "
            << lot.size();
      }
    }
    for (uint32_t ident : supprimes) EXPECT_FALSE(apres.contains(ident)) << "tour " << tour << " cours " << ident;
    // Nothing but the batches sent went: every other course of the base is still there.
    std::set<uint32_t> vises;
    for (const auto& [cle, lot] : envoyes) vises.insert(lot.begin(), lot.end());
    for (uint32_t ident : avant)
      if (!vises.contains(ident)) EXPECT_TRUE(apres.contains(ident)) << "tour " << tour << " cours " << ident;
    EXPECT_TRUE(std::any_of(vises.begin(), vises.end(), [&](uint32_t ident) { return porteurs.contains(ident); }))
        << "tour " << tour << " : aucun cours porteur tiré";
    EXPECT_EQ(ReferencesCoursAbsents(p.Base()), 0u) << "tour " << tour;
    std::printf("[ tour %d ] %zu lot(s) acquitté(s), %zu en suspens, %zu cours restants\n", tour, acquittes.size(),
                enSuspens, apres.size());
  }
}

// The students of a base file by identifier, and the rows that name a student it does not hold (memberships,
// credentials, absences, guardian links, marks, appraisals, grading relations); empty when it does not read.
struct TElevesFichier {
  std::set<uint32_t> Eleves;
  size_t Orphelins = 0;
};
TElevesFichier ElevesDuFichier(const fs::path& chemin, bool enregistrer = false) {
  TElevesFichier f;
  std::ignore = LireBaseDuFichier(chemin, enregistrer, [&f](TBaseXiZK& xi) {
    for (uint32_t n : xi.XiEleve->Numeros()) f.Eleves.insert(xi.XiEleve->Contenu(n)->Ident);
    const auto compter = [&](uint32_t eleve) { f.Orphelins += !xi.XiEleve->ArticleExiste(eleve); };
    for (uint32_t n : xi.XiRelationRessourceEleve->Numeros())
      compter(xi.XiRelationRessourceEleve->Contenu(n)->NumeroEleve);
    for (uint32_t n : xi.XiAuthentifiant->Numeros())
      if (xi.XiAuthentifiant->Contenu(n)->GenreConnexion == GConnex_Eleve)
        compter(xi.XiAuthentifiant->Contenu(n)->NumeroIndividu);
    for (uint32_t n : xi.XiAbsenceEleve->Numeros()) compter(xi.XiAbsenceEleve->Contenu(n)->NumeroEleve);
    for (uint32_t n : xi.XiRelationEleveResponsable->Numeros())
      compter(xi.XiRelationEleveResponsable->Contenu(n)->NumeroEleve);
    for (uint32_t n : xi.XiNoteDEleve->Numeros()) compter(xi.XiNoteDEleve->Contenu(n)->NumeroEleve);
    for (uint32_t n : xi.XiAppreciation->Numeros()) compter(xi.XiAppreciation->Contenu(n)->NumeroEleve);
    for (uint32_t n : xi.XiRelationEleveServiceNotation->Numeros())
      compter(xi.XiRelationEleveServiceNotation->Contenu(n)->NumeroEleve);
  });
  return f;
}

// SIGKILL while four clients delete disjoint 20-student batches (each student with its memberships, guardians,
// absences, marks and credentials) through remote SupprimerTableau calls, three rounds on the same base: after each,
// the reopened base has lost every student of each acknowledged batch, a batch sent but not acknowledged is there
// whole or gone whole, every other student is there, and no row names a student that is gone.
TEST(ServeurDonneesProgramme, TueSousLesSuppressionsDElevesParLots) {
  constexpr int kClients = 4, kLots = 4, kTours = 3;
  TProgrammeServeur p("Lycée", 2000);
  std::mt19937 hasard(66);
  std::set<uint32_t> supprimes;
  for (int tour = 0; tour < kTours; ++tour) {
    ASSERT_TRUE(p.Lancer(p.Base())) << "tour " << tour << p.Journal();
    const std::set<uint32_t> avant = ElevesDuFichier(p.Base()).Eleves;
    const std::string texte = TuerSousCharge(p, "eleves-" + std::to_string(tour),
                                             {"--clients", std::to_string(kClients), "--appels", std::to_string(kLots),
                                              "--suppression", "--eleves", "--lot", "20"},
                                             "SUPPRESSION ", hasard, 400);
    std::map<std::pair<int, int>, std::vector<uint32_t>> envoyes, acquittes;
    std::istringstream lignes(texte);
    for (std::string ligne; std::getline(lignes, ligne);) {
      std::istringstream l(ligne);
      std::string mot;
      int client = 0, rang = 0;
      if (!(l >> mot >> client >> rang) || (mot != "ENVOI" && mot != "SUPPRESSION")) continue;
      std::vector<uint32_t>& lot = (mot == "ENVOI" ? envoyes : acquittes)[{client, rang}];
      for (uint32_t ident = 0; l >> ident;) lot.push_back(ident);
      EXPECT_TRUE(!lot.empty() && lot.size() <= 20) << ligne;
    }
    ASSERT_FALSE(acquittes.empty()) << "tour " << tour << "\n" << texte << p.Journal();
    // Read, then saved: the program refuses to serve a base whose replayed commands left it modified.
    const TElevesFichier apres = ElevesDuFichier(p.Base(), true);
    ASSERT_FALSE(apres.Eleves.empty()) << "tour " << tour << " : la base ne se lit pas";
    EXPECT_EQ(apres.Orphelins, 0u) << "tour " << tour;
    std::set<uint32_t> vises;
    for (const auto& [cle, lot] : envoyes) {
      const auto [client, rang] = cle;
      vises.insert(lot.begin(), lot.end());
      const size_t restants = static_cast<size_t>(
          std::count_if(lot.begin(), lot.end(), [&apres](uint32_t ident) { return apres.Eleves.contains(ident); }));
      if (acquittes.contains(cle)) {
        EXPECT_EQ(acquittes.at(cle), lot) << "tour " << tour << " client " << client << " lot " << rang;
        EXPECT_EQ(restants, 0u) << "tour " << tour << " client " << client << " lot " << rang << " acquitté";
        supprimes.insert(lot.begin(), lot.end());
      } else {
        EXPECT_TRUE(restants == 0 || restants == lot.size())
            << "tour " << tour << " client " << client << " lot " << rang << " : " << restants << " élèves sur "
            << lot.size();
      }
    }
    for (uint32_t ident : supprimes) EXPECT_FALSE(apres.Eleves.contains(ident)) << "tour " << tour << " " << ident;
    for (uint32_t ident : avant)
      if (!vises.contains(ident)) EXPECT_TRUE(apres.Eleves.contains(ident)) << "tour " << tour << " élève " << ident;
    std::printf("[ tour %d ] %zu lot(s) acquitté(s), %zu élèves restants\n", tour, acquittes.size(),
                apres.Eleves.size());
  }
}

// The first date of a base file (in days) and its courses by identifier; false when it does not read.
bool AnneeDuFichier(const fs::path& chemin, double& premiere, std::map<uint32_t, TypeCours>& cours,
                    bool enregistrer = false) {
  cours.clear();
  return LireBaseDuFichier(chemin, enregistrer, [&](TBaseXiZK& xi) {
    premiere = xi.ParametresTemps->GetPremiereDate().Valeur();
    for (uint32_t n : xi.XiCours->Numeros()) cours[xi.XiCours->Contenu(n)->Ident] = *xi.XiCours->Contenu(n);
  });
}

// SIGKILL while a client moves the school year back and forth through remote ModifierPremiereDate calls (one week
// each way, through the entity services of the product), three rounds on the same base: after each, the
// reopened base's first date is the one of the last acknowledged call or of the call in flight, and every course's
// weeks are shifted from the original by exactly what that date says (the whole shift there, or none of it), in its
// family as before; the only courses gone are those the shift left without a week.
TEST(ServeurDonneesProgramme, TueSousLesDecalagesDeLAnnee) {
  constexpr int kAppels = 40, kTours = 3;
  TProgrammeServeur p("Lycée", 300);
  std::mt19937 hasard(64);
  double origine = 0;
  std::map<uint32_t, TypeCours> initiaux;
  ASSERT_TRUE(AnneeDuFichier(p.Base(), origine, initiaux));
  ASSERT_FALSE(initiaux.empty());
  for (int tour = 0; tour < kTours; ++tour) {
    ASSERT_TRUE(p.Lancer(p.Base())) << "tour " << tour << p.Journal();
    // Each client goes back to the original date when it finds the base elsewhere.
    const std::string texte = TuerSousCharge(p, "decalages-" + std::to_string(tour),
                                             {"--clients", "1", "--appels", std::to_string(kAppels), "--decalage",
                                              std::to_string(static_cast<int64_t>(origine))},
                                             "DECALAGE ", hasard, 1500);
    // The date of the last acknowledged call, and of the one sent after it.
    std::optional<double> acquittee, enVol;
    int acquittes = 0;
    std::istringstream lignes(texte);
    for (std::string ligne; std::getline(lignes, ligne);) {
      std::istringstream l(ligne);
      std::string mot;
      int client = 0, rang = 0;
      double date = 0;
      if (!(l >> mot >> client >> rang >> date)) continue;
      if (mot == "ENVOI") enVol = date;
      if (mot == "DECALAGE") {
        EXPECT_EQ(enVol, date) << "tour " << tour << " : " << ligne;
        acquittee = date;
        enVol.reset();
        ++acquittes;
      }
    }
    ASSERT_TRUE(acquittee) << "tour " << tour << "\n" << texte << p.Journal();
    double apres = 0;
    std::map<uint32_t, TypeCours> coursApres;
    // Read, then saved whole: the shifted courses, stamped by a user without a copy in the base, write without error.
    ASSERT_TRUE(AnneeDuFichier(p.Base(), apres, coursApres, true)) << "tour " << tour << " : la base ne se lit pas";
    EXPECT_TRUE(apres == *acquittee || (enVol && apres == *enVol))
        << "tour " << tour << " : " << apres << " sur le fichier, " << *acquittee << " acquittée";
    // Whole weeks of shift from the original date: 0 or -1.
    const int32_t semaines = static_cast<int32_t>((apres - origine) / 7);
    EXPECT_TRUE(semaines == 0 || semaines == -1) << "tour " << tour << " : " << apres;
    size_t attendus = 0;
    for (const auto& [ident, c] : initiaux) {
      const TypeDomaine attendu = TServiceParametresTemps::DecalerDomaine(c.DomaineCours, semaines);
      // A course without weeks (an unplaced mobile course) is not emptied by the shift: it stays.
      const bool videParLeDecalage = !c.DomaineCours.EstVide() && attendu.EstVide();
      attendus += !videParLeDecalage;
      const auto it = coursApres.find(ident);
      if (it == coursApres.end()) {
        EXPECT_TRUE(videParLeDecalage) << "tour " << tour << " : cours " << ident << " disparu";
        continue;
      }
      EXPECT_EQ(it->second.ParenteCours, c.ParenteCours) << "tour " << tour << " : cours " << ident;
      EXPECT_EQ(it->second.DomaineCours.ToString(), attendu.ToString()) << "tour " << tour << " : cours " << ident;
    }
    // Only the courses the shift emptied go: no family is compacted.
    EXPECT_EQ(coursApres.size(), attendus) << "tour " << tour;
    std::printf("[ tour %d ] %d décalage(s) acquitté(s), date %.0f (origine %.0f), %zu cours sur %zu\n", tour,
                acquittes, apres, origine, coursApres.size(), initiaux.size());
  }
}

// Hostile beside committing clients: 300 connections from another loopback address that never begin TLS. At the
// default security level each costs its address 20 points: from the 15th on the address is black-listed and its
// connections are closed at accept, while the clients of 127.0.0.1 commit undisturbed.
TEST(ServeurDonneesProgramme, ConnexionsAbandonneesListeesSansGenerLesAutres) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
  const pid_t charge =
      LancerProgramme(KORVO_PROGRAMME_CHARGECLIENTS,
                      {"--port", std::to_string(p.Port), "--empreinte", TexteEmpreinteSha256(p.Empreinte), "--login",
                       "SPR", "--clients", "10", "--appels", "20"},
                      p.Dossier.Chemin() / "charge-erreurs.txt", p.Dossier.Chemin() / "charge-sortie.txt");
  unsetenv("KORVO_MOT_DE_PASSE");
  std::vector<int> hostiles;
  for (int i = 0; i < 300; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in source{}, cible{};
    source.sin_family = cible.sin_family = AF_INET;
    source.sin_addr.s_addr = htonl(0x7F000002);
    cible.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    cible.sin_port = htons(p.Port);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source), 0) << std::strerror(errno);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&cible), sizeof cible), 0) << std::strerror(errno);
    hostiles.push_back(fd);
  }
  // The connections the server closed at once (end of stream or reset), within 5 s.
  size_t fermees = 0;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::vector<bool> vues(hostiles.size(), false);
  while (fermees < hostiles.size() - 15 && std::chrono::steady_clock::now() < limite) {
    for (size_t i = 0; i < hostiles.size(); ++i) {
      if (vues[i]) continue;
      pollfd attente{hostiles[i], POLLIN, 0};
      char octet;
      if (::poll(&attente, 1, 0) == 1 && ::recv(hostiles[i], &octet, 1, MSG_DONTWAIT) <= 0) {
        vues[i] = true;
        ++fermees;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_GE(fermees, hostiles.size() - 15);
  const TFinEnfant fin = AttendreEnfant(charge, std::chrono::seconds(120));
  EXPECT_TRUE(fin.Fini && WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) << p.Journal();
  for (int fd : hostiles) ::close(fd);
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  std::ifstream f(p.Dossier.Chemin() / "charge-sortie.txt");
  size_t acquittes = 0;
  for (std::string ligne; std::getline(f, ligne);) acquittes += ligne.rfind("SALLE ", 0) == 0;
  EXPECT_EQ(acquittes, 200u);
}

// clientessai logged in as the administrator with these arguments; its standard output.
std::string Client(TProgrammeServeur& p, const std::string& nom, std::vector<std::string> arguments) {
  const fs::path sortie = p.Dossier.Chemin() / (nom + ".txt");
  std::vector<std::string> tous{
      "--hote",  "127.0.0.1", "--port", std::to_string(p.Port), "--empreinte", TexteEmpreinteSha256(p.Empreinte),
      "--login", "SPR"};
  tous.insert(tous.end(), arguments.begin(), arguments.end());
  setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
  const pid_t client =
      LancerProgramme(KORVO_PROGRAMME_CLIENTESSAI, tous, p.Dossier.Chemin() / (nom + "-erreurs.txt"), sortie);
  unsetenv("KORVO_MOT_DE_PASSE");
  std::ignore = AttendreEnfant(client, std::chrono::seconds(60));
  std::ifstream f(sortie);
  return {std::istreambuf_iterator<char>(f), {}};
}

void Ecrire(const fs::path& chemin, const std::string& texte) {
  fs::create_directories(chemin.parent_path());
  std::ofstream(chemin, std::ios::binary) << texte;
}

// The bytes of the stream a download transferred ("flux=<n>" of clientessai's line).
long long FluxTelecharge(const std::string& texte) {
  const size_t i = texte.find("BASE téléchargée");
  const size_t f = i == std::string::npos ? i : texte.find("flux=", i);
  return f == std::string::npos ? -1 : std::stoll(texte.substr(f + 5));
}

uint32_t NombreCours(const fs::path& base) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
  std::ignore = net->LireFichier(base.string(), GOF_LectureSeule);
  return xi->XiCours->Nombre();
}

// A whole base sent by a client: only the client holding exclusive mode replaces the served base (saved, its skeleton
// rebuilt so that a download from the sent copy is small) and its external files change all together; an unreadable
// base disconnects its sender and the served base stays as its file holds it, the other clients served on.
TEST(ServeurDonneesProgramme, UneBaseEnvoyeeParLeDetenteurDuModeExclusifRemplaceLaBaseServie) {
  TProgrammeServeur p;
  const fs::path envoyee = p.Dossier.Chemin() / "Envoyee.zek";
  std::string sortie;
  ASSERT_EQ(p.Executer({"--generer", envoyee.string(), "--cours", "300"}, sortie), 0) << sortie;
  const uint32_t coursEnvoyes = NombreCours(envoyee), coursServis = NombreCours(p.Base());
  ASSERT_NE(coursEnvoyes, coursServis);
  const fs::path racine = p.Dossier.Chemin() / "Lycée";
  Ecrire(racine / "LettreType" / "ancienne.odt", "ancienne");
  Ecrire(p.Dossier.Chemin() / "b.odt", "nouvelle");
  Ecrire(p.Dossier.Chemin() / "c.pdf", "pdf");
  Ecrire(p.Dossier.Chemin() / "illisible.zek", "pas une base");
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  const std::vector<std::string> fichiers{"--supprimer", "2:ancienne.odt",
                                          "--creer",     "2:b.odt=" + (p.Dossier.Chemin() / "b.odt").string(),
                                          "--creer",     "1:sous/c.pdf=" + (p.Dossier.Chemin() / "c.pdf").string()};

  // Without exclusive mode: refused, nothing changed.
  std::vector<std::string> arguments{"--envoyer-base", envoyee.string()};
  arguments.insert(arguments.end(), fichiers.begin(), fichiers.end());
  std::string texte = Client(p, "sans-exclusif", arguments);
  EXPECT_NE(texte.find("mode exclusif requis"), std::string::npos) << texte;
  EXPECT_EQ(tests::TexteFichier(racine / "LettreType" / "ancienne.odt"), "ancienne");

  // The holder: replaced, files changed, a download from the copy it sent is small.
  arguments.insert(arguments.begin(), "--exclusif");
  arguments.insert(arguments.end(), {"--telecharger-base", envoyee.string()});
  texte = Client(p, "detenteur", arguments);
  EXPECT_NE(texte.find("MODE_EXCLUSIF accorde=1"), std::string::npos) << texte;
  EXPECT_NE(texte.find("BASE envoyée"), std::string::npos) << texte << p.Journal();
  const long long delta = FluxTelecharge(texte);
  EXPECT_FALSE(fs::exists(racine / "LettreType" / "ancienne.odt"));
  EXPECT_EQ(tests::TexteFichier(racine / "LettreType" / "b.odt"), "nouvelle");
  EXPECT_EQ(tests::TexteFichier(racine / "DocJoint" / "sous" / "c.pdf"), "pdf");

  // Another client downloads the whole base: much more than the delta.
  texte = Client(p, "autre", {"--telecharger-base", ""});
  const long long complet = FluxTelecharge(texte);
  EXPECT_GT(delta, 0) << texte;
  EXPECT_LT(delta * 4, complet) << texte;

  // An unreadable base: its sender disconnected, the base read again from its file, the others served on.
  texte = Client(p, "illisible", {"--exclusif", "--envoyer-base", (p.Dossier.Chemin() / "illisible.zek").string()});
  EXPECT_EQ(texte.find("BASE envoyée"), std::string::npos) << texte;
  EXPECT_NE(texte.find("DECONNEXION motif=" + std::to_string(MDA_DeconnexionParAdministrateur)), std::string::npos)
      << texte;
  texte = Client(p, "apres", {"--telecharger-base", ""});
  EXPECT_GT(FluxTelecharge(texte), 0) << texte;
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  EXPECT_EQ(NombreCours(p.Base()), coursEnvoyes);
}

// ---- Clients that asked for the base; the product's version ----

// The rooms of the last "SALLES" line of a clientessai keeping a copy of the base (empty when none).
std::set<std::string> SallesDeLaCopie(const std::string& sortie) {
  std::set<std::string> salles;
  const size_t ligne = sortie.rfind("SALLES ");
  if (ligne == std::string::npos) return salles;
  const size_t deuxPoints = sortie.find(" :", ligne);
  const std::string liste = sortie.substr(deuxPoints + 2, sortie.find('\n', ligne) - deuxPoints - 2);
  for (size_t debut = 0; debut < liste.size();) {
    size_t fin = liste.find(" |", debut);
    if (fin == std::string::npos) fin = liste.size();
    salles.insert(liste.substr(debut + 1, fin - debut - 1));
    debut = fin + 2;
  }
  return salles;
}

bool AttendreSalleDansLaCopie(const TClientEssai& client, const std::string& salle) {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!SallesDeLaCopie(client.Sortie()).contains(salle)) {
    if (std::chrono::steady_clock::now() > fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

long long FluxCopie(const std::string& sortie) {
  const size_t i = sortie.find("BASE chargée");
  const size_t f = i == std::string::npos ? i : sortie.find("flux=", i);
  return f == std::string::npos ? -1 : std::stoll(sortie.substr(f + 5));
}

// Clients A and B ask for the published base and keep a copy of it: A's room reaches both by the broadcast and is
// replayed on their copies; a logged client that asked for the base without a copy receives the broadcast, one that
// did not ask gets nothing. B, gone while A creates a second room, comes back with its copy's file and sees the base
// the server saved.
TEST(ServeurDonneesProgramme, LesClientsQuiOntDemandeLaBaseRecoiventLesDiffusions) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  const fs::path copieA = p.Dossier.Chemin() / "copie-a.zek", copieB = p.Dossier.Chemin() / "copie-b.zek";
  const std::vector<std::string> optionsB{"--mode",        "2",         "--base", "Lycée", "--copie-base",
                                          copieB.string(), "--attente", "60000"};
  {
    TClientEssai b(p, "client-b", "consult", optionsB);
    ASSERT_TRUE(b.AttendreTexte("SALLES ")) << b.Sortie() << b.Erreurs() << p.Journal();
    EXPECT_GT(FluxCopie(b.Sortie()), 0) << b.Sortie();
    EXPECT_FALSE(SallesDeLaCopie(b.Sortie()).contains("Salle A"));
    // Raw records: D asked for the base, C did not.
    TClientEssai c(p, "client-c", "modif", {"--attente", "60000"});
    TClientEssai d(p, "client-d", "modif", {"--base", "Lycée", "--attente", "60000"});
    ASSERT_TRUE(c.AttendreTexte("LOGIN mode=")) << c.Sortie();
    ASSERT_TRUE(d.AttendreTexte("LOGIN mode=")) << d.Sortie();
    TClientEssai a(p, "client-a", "SPR",
                   {"--base", "Lycée", "--copie-base", copieA.string(), "--salle", "Salle A", "--attente", "5000"});
    ASSERT_TRUE(AttendreSalleDansLaCopie(b, "Salle A")) << b.Sortie() << p.Journal();
    EXPECT_EQ(a.Attendre(), 0) << a.Sortie();
    EXPECT_NE(a.Sortie().find("SALLE \"Salle A\" créée"), std::string::npos) << a.Sortie();
    EXPECT_TRUE(SallesDeLaCopie(a.Sortie()).contains("Salle A")) << a.Sortie();
    EXPECT_TRUE(d.AttendreTexte(kDebutDiffusion, std::chrono::seconds(10))) << d.Sortie();
    // C had the time of A's wait and of D's receipt.
    EXPECT_EQ(c.Sortie().find(kDebutDiffusion), std::string::npos) << c.Sortie();
  }
  ASSERT_TRUE(fs::exists(copieB));
  {
    TClientEssai a(p, "client-a2", "SPR", {"--salle", "Salle B"});
    ASSERT_EQ(a.Attendre(), 0) << a.Sortie();
  }
  TClientEssai b(p, "client-b2", "consult",
                 {"--mode", "2", "--base", "Lycée", "--copie-base", copieB.string(), "--attente", "500"});
  EXPECT_EQ(b.Attendre(), 0) << b.Sortie();
  EXPECT_GT(FluxCopie(b.Sortie()), 0) << b.Sortie();
  const std::set<std::string> vues = SallesDeLaCopie(b.Sortie());
  EXPECT_TRUE(vues.contains("Salle A") && vues.contains("Salle B")) << b.Sortie();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  std::set<std::string> fichier;
  for (const auto& [nom, numero] : SallesDuFichier(p.Base())) fichier.insert(nom);
  EXPECT_EQ(vues, fichier);
}

// The number of the first "DIFFUSIONS" line's field (-1 when none).
long long ChampDiffusions(const std::string& sortie, const std::string& champ) {
  const size_t ligne = sortie.find("DIFFUSIONS derniere=");
  const size_t i = ligne == std::string::npos ? ligne : sortie.find(" " + champ + "=", ligne);
  return i == std::string::npos || i > sortie.find('\n', ligne) ? -1 : std::stoll(sortie.substr(i + champ.size() + 2));
}

// Client B's download of its copy is held 6 s once its first bytes came (a slow link) while A creates rooms one after
// the other: the broadcasts that came during the download are kept and those the image does not hold replayed, so
// every room reaches B's copy, which ends as the file the server saved; none was missed.
TEST(ServeurDonneesProgramme, LesChangementsPendantUnTelechargementArriventTous) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--service-essai"})) << p.Journal();
  TClientEssai b(p, "client-b", "consult",
                 {"--mode", "2", "--base", "Lycée", "--copie-base", (p.Dossier.Chemin() / "copie-b.zek").string(),
                  "--pause-telechargement", "6000", "--attente", "1000"});
  ASSERT_TRUE(b.AttendreTexte("LOGIN mode=")) << b.Sortie() << b.Erreurs();
  TClientEssai a(p, "client-a", "SPR", {"--salle", "Pendant", "--repetitions", "15", "--attente", "100"});
  EXPECT_EQ(a.Attendre(), 0) << a.Sortie();
  EXPECT_NE(a.Sortie().find("SALLE \"Pendant-15\" créée"), std::string::npos) << a.Sortie();
  EXPECT_EQ(b.Attendre(), 0) << b.Sortie() << b.Erreurs();
  const std::string sortie = b.Sortie();
  // A's rooms were created while B downloaded: replayed once B's copy was read.
  ASSERT_NE(sortie.find("BASE chargée"), std::string::npos) << sortie;
  EXPECT_GT(ChampDiffusions(sortie, "rejouees"), 0) << sortie;
  EXPECT_EQ(sortie.find("à recharger"), std::string::npos) << sortie;
  const std::set<std::string> vues = SallesDeLaCopie(sortie);
  for (int i = 1; i <= 15; ++i) EXPECT_TRUE(vues.contains("Pendant-" + std::to_string(i))) << i << "\n" << sortie;
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
  std::set<std::string> fichier;
  for (const auto& [nom, numero] : SallesDuFichier(p.Base())) fichier.insert(nom);
  EXPECT_EQ(vues, fichier);
}

// The product's version is sent at identification: the same release passes whatever its build number, another is
// refused with its text and ends the client.
TEST(ServeurDonneesProgramme, UnClientDUneAutreVersionEstRefuse) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base())) << p.Journal();
  const TypeVersion programme = TypeVersion::Create(TInformationApplicationZK("", false, 2).GetVersion(), 4);
  std::string presentee = std::string("version=\"") + NomProduitZK + "\" ";
  for (size_t i = 0; i < programme.Numeros.size(); ++i)
    presentee += (i ? "." : "") + std::to_string(programme.Numeros[i]);
  struct TCas {
    const char* Version;
    const char* Attendu;
    int Statut;
  };
  for (const TCas& c :
       {TCas{nullptr, "LOGIN mode=modification code=0", 0}, TCas{"11.0.5.7", "LOGIN mode=modification code=0", 0},
        TCas{"11.0.4.0", "IDENTIFICATION code=2 (Version incompatible)", 1},
        TCas{"12.0.5.0", "IDENTIFICATION code=2 (Version incompatible)", 1}}) {
    std::vector<std::string> options{"--attente", "100"};
    if (c.Version) options.insert(options.end(), {"--version", c.Version});
    TClientEssai client(p, std::string("version-") + (c.Version ? c.Version : "produit"), "SPR", options);
    EXPECT_EQ(client.Attendre(), c.Statut) << client.Sortie();
    const std::string sortie = client.Sortie();
    EXPECT_NE(sortie.find(c.Attendu), std::string::npos) << sortie;
    // The program's own version (its information object's), presented to those it took.
    if (c.Statut == 0) EXPECT_NE(sortie.find(presentee), std::string::npos) << presentee << "\n" << sortie;
  }
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
}

}  // namespace
}  // namespace korvo::tests

namespace korvo::tests {
namespace {

// With --port-console the web console listens on its own port, named by the ready file's "console" line, with the
// data server's certificate: its login page is public, its start page needs a session.
TEST(ServeurDonneesProgramme, LaConsoleDAdministrationEcouteSurLePortDuFichierPret) {
  TProgrammeServeur p;
  ASSERT_TRUE(p.Lancer(p.Base(), {"--port-console", "0"})) << p.Journal();
  std::ifstream f(p.Pret());
  const std::string pret{std::istreambuf_iterator<char>(f), {}};
  const size_t ligne = pret.find("\nconsole ");
  ASSERT_NE(ligne, std::string::npos) << pret;
  const int port = std::stoi(pret.substr(ligne + 9));
  EXPECT_GT(port, 0);
  const auto statut = [&](const std::string& chemin) {
    const std::string commande = "curl -s -m 20 -o /dev/null -w '%{http_code}' --cacert '" +
                                 (p.DossierDonnees() / "certificat_serveur.pem").string() +
                                 "' 'https://127.0.0.1:" + std::to_string(port) + "/zk/administration/serveur/" +
                                 chemin + "' 2>&1";
    std::string sortie;
    if (FILE* c = ::popen(commande.c_str(), "r")) {
      char tampon[256];
      while (size_t n = std::fread(tampon, 1, sizeof tampon, c)) sortie.append(tampon, n);
      ::pclose(c);
    }
    return sortie;
  };
  EXPECT_EQ(statut("connexion.html"), "200");
  EXPECT_EQ(statut("index.html"), "303");
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
}

// --port-console stores the console's settings in the data folder's parameters file: a later start without it runs
// the console from them, and a console no longer administrable does not run.
TEST(ServeurDonneesProgramme, LaConsoleSuitSesParametresEnregistres) {
  TProgrammeServeur p;
  const auto ligneConsole = [&] {
    std::ifstream f(p.Pret());
    const std::string pret{std::istreambuf_iterator<char>(f), {}};
    return pret.find("\nconsole ") != std::string::npos;
  };
  const auto relancer = [&](std::vector<std::string> autres) {
    std::error_code e;
    fs::remove(p.Pret(), e);
    return p.Lancer(p.Base(), std::move(autres));
  };
  ASSERT_TRUE(relancer({"--port-console", "0"})) << p.Journal();
  EXPECT_TRUE(ligneConsole());
  ASSERT_EQ(p.Arreter(), 0) << p.Journal();
  const fs::path fichier = p.FichierParametres();
  {
    std::ifstream f(fichier);
    const std::string texte{std::istreambuf_iterator<char>(f), {}};
    EXPECT_NE(
        texte.find("<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>0</PORTTCP>"),
        std::string::npos)
        << texte;
  }
  ASSERT_TRUE(relancer({})) << p.Journal();
  EXPECT_TRUE(ligneConsole());
  ASSERT_EQ(p.Arreter(), 0) << p.Journal();
  {
    TRef<TPersistanceParametresApplicatif> parametres(
        CreerRef<TPersistanceParametresApplicatif>(fichier.string(), nullptr));
    CreerRef<TParametresServiceWebAdmin>(parametres.get())->SetAdministrable(false);
  }
  ASSERT_TRUE(relancer({})) << p.Journal();
  EXPECT_FALSE(ligneConsole());
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
}

}  // namespace
}  // namespace korvo::tests
