// The data-server program as a child process for the tests: the server program's test build, the data server of a
// controller (a real process too) that holds the user base, on a small generated planning in a temporary folder,
// started until its ready file, stopped by SIGTERM; clientessai processes run against it, once or fed commands one by
// one. A suite defines KORVO_PROGRAMME_GENPLANNING (the plannings' generator), KORVO_PROGRAMME_SERVEUR_ESSAI and
// KORVO_PROGRAMME_CONTROLEUR, and KORVO_PROGRAMME_CLIENTESSAI and KORVO_PROGRAMME_CHARGECLIENTS for the helpers that
// run those programs.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "ProcessusEnfant.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/BaseUtilisateursLocale.h"

#include "PlanningGenereEssai.h"
#include "ServeurEssaiControleur.h"

namespace korvo::tests {

namespace fs = std::filesystem;

inline constexpr const char* kMotDePasse = "mot-de-passe-essai";
// The option that publishes the test service.
inline const std::vector<std::string> kServiceEssai{"--service-essai"};

// The first bytes of a broadcast as clientessai prints a raw record: the length of its class name, then the name in
// capitals as classes travel, "TNOTIF…".
inline constexpr const char* kDebutDiffusion = ": 14 00 00 00 54 4E 4F 54 49 46";

// The entries of an events journal file as "<category> : <description> : <detail>" lines: the file keeps each as a
// script call whose arguments are quoted, their quotes and apostrophes escaped.
inline std::string LignesJournalEvenements(const std::string& fichier) {
  static const std::string kAppel = "AjouterEvenement (";
  std::string lignes;
  for (size_t p = fichier.find(kAppel); p != std::string::npos; p = fichier.find(kAppel, p)) {
    p += kAppel.size();
    std::vector<std::string> champs;
    while (champs.size() < 5) {
      const size_t guillemet = fichier.find('"', p);
      if (guillemet == std::string::npos) break;
      std::string champ;
      size_t i = guillemet + 1;
      for (; i < fichier.size() && fichier[i] != '"'; ++i) {
        if (fichier[i] == '\\' && i + 1 < fichier.size()) ++i;
        champ += fichier[i];
      }
      champs.push_back(std::move(champ));
      p = i + 1;
    }
    if (champs.size() == 5) lignes += champs[1] + " : " + champs[3] + " : " + champs[4] + "\n";
  }
  return lignes;
}

// The server program's test build as the data server of the controller's first record: the controller (a real
// process) holds the user base and issues the data server's credential; the link settings are written into the data
// server's folder and the program started with "-Serveur <GUID>", its folders below the test's.
struct TProgrammeServeur {
  DossierTemporaire Dossier;
  fs::path Base() const { return Dossier.Chemin() / "Lycée.zek"; }
  // The controller's user base (changed here only while the controller is stopped).
  fs::path Profils() const { return Controleur.DossierDonnees() / kNomFichierProfilsControleur; }
  fs::path Pret() const { return Dossier.Chemin() / "pret.txt"; }
  fs::path Erreurs() const { return Dossier.Chemin() / "erreurs.txt"; }
  // The all-users data folder of the program (its installation key in Secrets) and its run-time folder.
  fs::path Communes() const { return Dossier.Chemin() / "communes"; }
  fs::path Execution() const { return Dossier.Chemin() / "execution"; }
  pid_t Pid = 0;
  uint16_t Port = 0;
  // The program started by Lancer.
  std::string Programme = KORVO_PROGRAMME_SERVEUR_ESSAI;
  TypeEmpreinteSha256 Empreinte{};
  TControleurLance Controleur;

  // A small generated planning (of `cours` courses) and the controller's user base whose data server is published as
  // "Lycée" (or not at all), with the supervisor SPR and the users "modif" (modification) and "consult"
  // (consultation) of this data server.
  explicit TProgrammeServeur(const std::string& nomPublie = "Lycée", int cours = 500) {
    if (const fs::path modele = PlanningGenere(cours); !modele.empty()) {
      fs::copy_file(modele / "Lycée.zek", Base());
      if (fs::exists(modele / "Secrets"))
        fs::copy(modele / "Secrets", Communes() / "Secrets", fs::copy_options::recursive);
    }
    ModifierProfilsControleur(Controleur, [&](TBaseXiUTI* uti) {
      TypeMotDePasseChiffre verificateur;
      verificateur.AffecterVerificateur(kMotDePasse);
      GetServiceUtilisateur(uti)->ModifierMotDePasse(uti->Utilisateurs()->NumeroSuperviseur(), verificateur);
      GetServiceServeurDonnees(uti)->ModifierNomPublie(uti->NumeroServeurDonneesCourant(), nomPublie);
      for (const char* groupe : {"Modification", "Consultation"}) {
        uint32_t numero = 0, affectation = 0;
        const std::string nom = groupe == std::string("Modification") ? "modif" : "consult";
        GetServiceUtilisateur(uti)->Creer("", nom, "", TypeLoginChiffre::De(nom), GU_Standard, numero);
        GetServiceUtilisateur(uti)->ModifierMotDePasse(numero, verificateur);
        GetServiceAffectationUtilisateur(uti)->Creer(uti->NumeroServeurDonneesCourant(), numero,
                                                     uti->Groupes()->NumeroDeNom(groupe), affectation);
      }
    });
  }
  ~TProgrammeServeur() {
    if (Pid > 0) {
      kill(Pid, SIGKILL);
      std::ignore = AttendreEnfant(Pid, std::chrono::seconds(5));
    }
  }

  // The data folder of the data server (known once the controller gave its GUID).
  fs::path DossierDonnees() const { return DossierDonneesServeurEssai(Communes(), Controleur.GUID); }
  // The program's settings file in its data folder (named after the program).
  fs::path FichierParametres() const {
    return DossierDonnees() / fs::path(Programme).filename().replace_extension(".xcfg");
  }
  // The user base changed offline: the controller, when running, stopped first (the next Lancer starts it again).
  void ModifierProfils(const std::function<void(TBaseXiUTI*)>& changement) {
    if (Controleur.Pid > 0) Controleur.Arreter();
    FBaseControleur.clear();
    ModifierProfilsControleur(Controleur, changement);
  }

  // Runs the program to its end; its standard error in `sortie`.
  int Executer(const std::vector<std::string>& arguments, std::string& sortie) {
    std::error_code e;
    fs::remove(Erreurs(), e);
    // A planning written by the plannings' generator.
    const bool generer = !arguments.empty() && arguments.front() == "--generer";
    const TFinEnfant fin = AttendreEnfant(
        generer ? LancerProgramme(KORVO_PROGRAMME_GENPLANNING, arguments, Erreurs()) : Demarrer(arguments),
        std::chrono::seconds(120));
    sortie = Journal();
    return fin.Fini && WIFEXITED(fin.Statut) ? WEXITSTATUS(fin.Statut) : -1;
  }
  // Starts the program on that base (the record's base file, the controller started with it) and waits at most 60 s
  // for its ready file; false when it ended or did not write it.
  bool Lancer(const fs::path& base, std::vector<std::string> autres = {}) {
    return Commencer(base, std::move(autres)) &&
           AttendreProgrammePret(
               Pid, [this] { return LirePret(); }, std::chrono::seconds(60), &Statut);
  }
  // Starts the program as Lancer does, without waiting; false when the controller could not be prepared.
  bool Commencer(const fs::path& base, std::vector<std::string> autres = {}) {
    if (!PreparerControleur(base)) return false;
    std::vector<std::string> arguments{"--adresse", "127.0.0.1", "--port-tcp", "0", "--fichier-pret", Pret().string()};
    arguments.insert(arguments.end(), autres.begin(), autres.end());
    std::error_code e;
    fs::remove(Pret(), e);
    Pid = Demarrer(arguments);
    return Pid > 0;
  }
  // Starts the program as Commencer does (`autres` after the fixture's settings, so that they override them) and runs
  // it to its end, 120 s at most (then killed): its exit status (-1 when it did not start or end), its journal in
  // `sortie`.
  int ExecuterSur(const fs::path& base, std::vector<std::string> autres, std::string& sortie) {
    std::error_code e;
    fs::remove(Erreurs(), e);
    int statut = -1;
    if (Commencer(base, std::move(autres))) {
      const TFinEnfant fin = AttendreEnfant(Pid, std::chrono::seconds(120));
      if (fin.Fini && WIFEXITED(fin.Statut)) statut = WEXITSTATUS(fin.Statut);
      // Still running: killed, so that it holds nothing the next start needs.
      if (!fin.Fini) {
        kill(Pid, SIGKILL);
        std::ignore = AttendreEnfant(Pid, std::chrono::seconds(10));
      }
    }
    Pid = 0;
    sortie = Journal();
    return statut;
  }
  // SIGTERM; the exit status when it ended within 60 s (a bound only: the final save under a loaded sanitizer run can
  // take several seconds), else -1.
  int Arreter() {
    kill(Pid, SIGTERM);
    const TFinEnfant f = AttendreEnfant(Pid, std::chrono::seconds(60));
    Pid = 0;
    return f.Fini && WIFEXITED(f.Statut) ? WEXITSTATUS(f.Statut) : -1;
  }
  // Its standard error, its events journal (the files of "JournalEvenements" below its common data folder, then
  // their entries as lines) and its TCP events' journal (those of "Communication"), then the controller's standard
  // error.
  std::string Journal() const {
    const auto lire = [](const fs::path& chemin) {
      std::ifstream f(chemin);
      return std::string(std::istreambuf_iterator<char>(f), {});
    };
    std::string texte = lire(Erreurs());
    std::error_code e;
    for (const auto& entree : fs::recursive_directory_iterator(Communes(), e))
      if (const fs::path dossier = entree.path().parent_path().filename(); !entree.is_regular_file()) {
        continue;
      } else if (dossier == "JournalEvenements") {
        const std::string journal = lire(entree.path());
        texte += journal + LignesJournalEvenements(journal);
      } else if (dossier == "Communication") {
        texte += lire(entree.path());
      }
    return texte + Controleur.Erreurs();
  }
  int Statut = -1;

 private:
  // The controller running with `base` as its data server's base file, this data server's credential issued and
  // its link settings written into its data folder.
  bool PreparerControleur(const fs::path& base) {
    if (Controleur.Pid > 0 && base == FBaseControleur) return true;
    if (Controleur.Pid > 0) Controleur.Arreter();
    ModifierProfilsControleur(Controleur, [&](TBaseXiUTI* uti) {
      ModifierServeurDonneesCourant(uti, [&](TypeServeurDonnees& s) { s.FichierBase = base.string(); });
    });
    if (!Controleur.Lancer()) {
      ADD_FAILURE() << "contrôleur non démarré : " << Controleur.Erreurs();
      return false;
    }
    FBaseControleur = base;
    if (const std::string echec = LierServeurEssai(Controleur, Communes()); !echec.empty()) {
      ADD_FAILURE() << echec;
      return false;
    }
    return true;
  }
  pid_t Demarrer(const std::vector<std::string>& arguments) {
    return LancerServeurEssai(Controleur.GUID, Communes(), Execution(), arguments, Erreurs());
  }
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
  fs::path FBaseControleur;
};

#ifdef KORVO_PROGRAMME_CLIENTESSAI
// A clientessai process against the program, its output in "<nom>.txt" of the program's folder; logged in as `login`
// (the test password), or as a guest when empty. Killed when still running at the end.
class TClientEssai {
 public:
  TClientEssai(const TProgrammeServeur& p, const std::string& nom, const std::string& login,
               const std::vector<std::string>& options)
      : FSortie(p.Dossier / (nom + ".txt")), FErreurs(p.Dossier / (nom + "-erreurs.txt")) {
    std::vector<std::string> arguments{
        "--hote", "127.0.0.1", "--port", std::to_string(p.Port), "--empreinte", TexteEmpreinteSha256(p.Empreinte)};
    if (login.empty()) {
      arguments.push_back("--invite");
    } else {
      arguments.insert(arguments.end(), {"--login", login});
      setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
    }
    arguments.insert(arguments.end(), options.begin(), options.end());
    FPid = LancerProgramme(KORVO_PROGRAMME_CLIENTESSAI, arguments, FErreurs, FSortie);
    unsetenv("KORVO_MOT_DE_PASSE");
  }
  ~TClientEssai() {
    if (FPid > 0) {
      kill(FPid, SIGKILL);
      std::ignore = AttendreEnfant(FPid, std::chrono::seconds(5));
    }
  }
  TClientEssai(const TClientEssai&) = delete;
  TClientEssai& operator=(const TClientEssai&) = delete;

  // Its standard output, then its standard error.
  std::string Sortie() const { return Lire(FSortie); }
  std::string Erreurs() const { return Lire(FErreurs); }
  // Polls the output every 20 ms for the text, at most `delai` (wide by default: it only bounds a failure, and a
  // sanitized run on a loaded machine can take half a minute for one command).
  bool AttendreTexte(const std::string& texte, std::chrono::milliseconds delai = std::chrono::seconds(90)) const {
    const auto fin = std::chrono::steady_clock::now() + delai;
    for (;;) {
      if (Sortie().find(texte) != std::string::npos) return true;
      if (std::chrono::steady_clock::now() >= fin) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  // Waits for its end: the exit status, or -1 when it did not end well in time.
  int Attendre(std::chrono::seconds delai = std::chrono::seconds(60)) {
    const TFinEnfant fin = AttendreEnfant(FPid, delai);
    FPid = 0;
    return fin.Fini && WIFEXITED(fin.Statut) ? WEXITSTATUS(fin.Statut) : -1;
  }
  // The server's identifier of its connection, once it was printed (0 before).
  uint32_t Connexion() const {
    const std::string s = Sortie();
    const size_t p = s.find("COMMUNICATION_PRETE connexion=");
    return p == std::string::npos ? 0 : static_cast<uint32_t>(std::stoul(s.substr(p + 30)));
  }

 private:
  static std::string Lire(const fs::path& chemin) {
    std::ifstream f(chemin);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  pid_t FPid = 0;
  fs::path FSortie;
  fs::path FErreurs;
};

// A client process that logs in on the published base and runs the lines appended to its commands file, listening
// 120 s at most.
class TClientCommandes {
 public:
  TClientCommandes(const TProgrammeServeur& p, const std::string& nom, const std::string& login,
                   std::vector<std::string> options = {})
      : FFichier(p.Dossier / (nom + ".commandes")) {
    std::ofstream(FFichier).close();
    options.insert(options.end(), {"--base-publiee", "--commandes", FFichier.string(), "--attente", "120000"});
    FClient = std::make_unique<TClientEssai>(p, nom, login, options);
  }

  // Logged in, its services filled and its commands running (a first "verrous" done).
  bool Pret() {
    return FClient->AttendreTexte("LOGIN mode") && Commande("verrous").find("VERROUS 0") != std::string::npos;
  }
  // Appends the command and waits for its end; what the client printed from the previous command's end to this one's.
  std::string Commande(const std::string& ligne) {
    const size_t debut = FClient->Sortie().size();
    std::ofstream(FFichier, std::ios::app) << ligne << "\n";
    const std::string fin = "COMMANDE " + std::to_string(++FNumero) + " finie";
    EXPECT_TRUE(FClient->AttendreTexte(fin)) << ligne << "\n" << FClient->Sortie() << FClient->Erreurs();
    const std::string s = FClient->Sortie();
    return s.substr(std::min(debut, s.size()));
  }
  TClientEssai& Client() { return *FClient; }
  std::string Sortie() const { return FClient->Sortie(); }
  uint32_t Connexion() const { return FClient->Connexion(); }
  // SIGKILL.
  void Tuer() { FClient.reset(); }

 private:
  fs::path FFichier;
  std::unique_ptr<TClientEssai> FClient;
  int FNumero = 0;
};

// A client running commands on a copy of the published base (whose article numbers its calls carry).
inline std::unique_ptr<TClientCommandes> ClientAvecCopie(TProgrammeServeur& p, const std::string& nom,
                                                         const std::string& login) {
  return std::make_unique<TClientCommandes>(
      p, nom, login,
      std::vector<std::string>{"--base", "Lycée", "--copie-base", (p.Dossier.Chemin() / (nom + ".zek")).string()});
}

// The outcome of one planning call run as a command ("ok…", "refus…", "erreur…"), or all the command printed.
inline std::string AppelCommande(TClientCommandes& client, const std::string& appel) {
  const std::string sortie = client.Commande("planning " + appel);
  const std::string debut = "APPEL " + appel + " ";
  const size_t i = sortie.find(debut);
  if (i == std::string::npos) return sortie;
  return sortie.substr(i + debut.size(), sortie.find('\n', i) - i - debut.size());
}

#endif  // KORVO_PROGRAMME_CLIENTESSAI

#ifdef KORVO_PROGRAMME_CHARGECLIENTS
// One round of a kill loop: chargeclients logged in as SPR against the running program, with these options, its
// output in "<nom>.txt" of the program's folder (its errors in "<nom>-erreurs.txt"); once a line holding
// `acquittement` appears (60 s at most), a random pause of at most `pauseMaxMs`, then SIGKILL to the program, which is
// reaped, and chargeclients waited for (60 s at most). Its output.
inline std::string TuerSousCharge(TProgrammeServeur& p, const std::string& nom, std::vector<std::string> options,
                                  const std::string& acquittement, std::mt19937& hasard, int pauseMaxMs) {
  const fs::path sortie = p.Dossier.Chemin() / (nom + ".txt");
  options.insert(options.begin(), {"--port", std::to_string(p.Port), "--empreinte", TexteEmpreinteSha256(p.Empreinte),
                                   "--login", "SPR"});
  setenv("KORVO_MOT_DE_PASSE", kMotDePasse, 1);
  const pid_t charge =
      LancerProgramme(KORVO_PROGRAMME_CHARGECLIENTS, options, p.Dossier.Chemin() / (nom + "-erreurs.txt"), sortie);
  unsetenv("KORVO_MOT_DE_PASSE");
  const auto texte = [&sortie] {
    std::ifstream f(sortie);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (texte().find(acquittement) == std::string::npos && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, pauseMaxMs)(hasard)));
  kill(p.Pid, SIGKILL);
  std::ignore = AttendreEnfant(p.Pid, std::chrono::seconds(10));
  p.Pid = 0;
  std::ignore = AttendreEnfant(charge, std::chrono::seconds(60));
  return texte();
}

#endif  // KORVO_PROGRAMME_CHARGECLIENTS

// The rooms of a base file, name → number (empty when the file does not read).
inline std::map<std::string, uint32_t> SallesDuFichier(const fs::path& chemin, bool enregistrer = false) {
  std::map<std::string, uint32_t> salles;
  std::ignore = LireBaseDuFichier(chemin, enregistrer, [&salles](TBaseXiZK& xi) {
    for (uint32_t n : xi.XiRessource->Numeros())
      if (xi.XiRessource->Contenu(n)->Genre == Salle) salles[xi.XiRessource->Contenu(n)->Nom] = n;
  });
  return salles;
}

// The identifiers of the courses of a base file (empty when the file does not read).
inline std::set<uint32_t> CoursDuFichier(const fs::path& chemin, bool enregistrer = false) {
  std::set<uint32_t> cours;
  std::ignore = LireBaseDuFichier(chemin, enregistrer, [&cours](TBaseXiZK& xi) {
    for (uint32_t n : xi.XiCours->Numeros()) cours.insert(xi.XiCours->Contenu(n)->Ident);
  });
  return cours;
}

// The courses of a base that carry a cancelled lesson, a roll call or a booking request, by identifier.
inline std::set<uint32_t> CoursPorteurs(TBaseXiZK& xi) {
  std::set<uint32_t> porteurs;
  for (uint32_t n : xi.XiCours->Numeros())
    if (!xi.XiAnnulationCours->ChercherParNumeroCours(n).empty() || !xi.XiAppel->ChercherParNumeroCours(n).empty() ||
        !xi.XiDemandeReservation->ChercherParNumeroCours(n).empty())
      porteurs.insert(xi.XiCours->Contenu(n)->Ident);
  return porteurs;
}

}  // namespace korvo::tests
