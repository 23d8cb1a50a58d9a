// The controller program as the tests meet it: started as a real process on a temporary data folder, on any free
// ports, its ready file awaited; stopped with SIGTERM (or killed); its one-shot commands run with their standard
// input and output. And the main loop run until a condition holds.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "ProcessusEnfant.h"
#include "platform/BoucleEvenements.h"

namespace korvo::tests {

// True when the condition held before the delay (the main loop runs meanwhile).
inline bool AttendreCondition(const std::function<bool()>& condition, std::chrono::milliseconds delai) {
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto fin = std::chrono::steady_clock::now() + delai;
  const auto minuterie = boucle.ProgrammerMinuterie(std::chrono::milliseconds(5), [] {});
  bool vrai = condition();
  while (!vrai && std::chrono::steady_clock::now() < fin) {
    boucle.AttendreUnMessage();
    vrai = condition();
  }
  boucle.AnnulerMinuterie(minuterie);
  return vrai;
}

// The exit status of a finished child, -1 when it did not end within the delay (it is then killed).
inline int AttendreFin(pid_t pid, std::chrono::milliseconds delai) {
  const auto fin = std::chrono::steady_clock::now() + delai;
  int statut = 0;
  while (std::chrono::steady_clock::now() < fin) {
    if (waitpid(pid, &statut, WNOHANG) == pid) return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &statut, 0);
  return -1;
}

// Runs the program (the controller by default) with the arguments, `entree` on its standard input; its standard output
// in `sortie`.
inline int ExecuterControleur(const std::vector<std::string>& arguments, const std::string& entree, std::string& sortie,
                              const char* programme = KORVO_PROGRAMME_CONTROLEUR) {
  int versEnfant[2], depuisEnfant[2];
  if (pipe(versEnfant) != 0 || pipe(depuisEnfant) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(versEnfant[0], STDIN_FILENO);
    dup2(depuisEnfant[1], STDOUT_FILENO);
    close(versEnfant[1]);
    close(depuisEnfant[0]);
    std::vector<char*> argv{const_cast<char*>(programme)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(versEnfant[0]);
  close(depuisEnfant[1]);
  if (!entree.empty() && write(versEnfant[1], entree.data(), entree.size()) < 0) sortie.clear();
  close(versEnfant[1]);
  char tampon[4096];
  ssize_t n = 0;
  sortie.clear();
  while ((n = read(depuisEnfant[0], tampon, sizeof tampon)) > 0) sortie.append(tampon, static_cast<size_t>(n));
  close(depuisEnfant[0]);
  return AttendreFin(pid, std::chrono::seconds(60));
}

class TControleurLance {
 public:
  TControleurLance() = default;
  ~TControleurLance() {
    if (Pid > 0) Tuer();
  }

  std::filesystem::path DossierDonnees() const { return Dossier.Chemin() / "controleur"; }
  std::filesystem::path FichierPret() const { return Dossier.Chemin() / "pret.txt"; }
  std::filesystem::path FichierErreurs() const { return Dossier.Chemin() / "erreurs.txt"; }

  // Starts the program (`ports`: its --port-tcp and --port-udp, "0" for any) and waits at most 10 s for its ready
  // file; false when it did not come.
  bool Lancer(const std::string& portTcp = "0", const std::string& portUdp = "0") {
    std::error_code e;
    std::filesystem::remove(FichierPret(), e);
    Pid = LancerProgramme(KORVO_PROGRAMME_CONTROLEUR,
                          {"--dossier", DossierDonnees().string(), "--adresse", "127.0.0.1", "--port-tcp", portTcp,
                           "--port-udp", portUdp, "--fichier-pret", FichierPret().string()},
                          FichierErreurs());
    return AttendreProgrammePret(
        Pid, [this] { return LirePret(); }, std::chrono::seconds(10));
  }
  // SIGTERM; the exit status when it ended within 5 s, else -1.
  int Arreter() {
    if (Pid <= 0) return -1;
    kill(Pid, SIGTERM);
    const int code = AttendreFin(Pid, std::chrono::seconds(5));
    Pid = 0;
    return code;
  }
  void Tuer() {
    if (Pid <= 0) return;
    kill(Pid, SIGKILL);
    int statut = 0;
    waitpid(Pid, &statut, 0);
    Pid = 0;
  }
  // A one-shot command of the program on the same data folder.
  int Commande(std::vector<std::string> arguments, const std::string& entree, std::string& sortie) const {
    arguments.insert(arguments.begin(), {"--dossier", DossierDonnees().string()});
    return ExecuterControleur(arguments, entree, sortie);
  }
  // A new credential of the data server (empty on failure).
  std::string EmettreJeton(const std::string& guid) const {
    std::string sortie;
    if (Commande({"--emettre-jeton-serveur", guid}, {}, sortie) != 0) return {};
    while (!sortie.empty() && (sortie.back() == '\n' || sortie.back() == '\r')) sortie.pop_back();
    return sortie;
  }
  std::string Erreurs() const {
    std::ifstream f(FichierErreurs());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  DossierTemporaire Dossier;
  pid_t Pid = 0;
  uint16_t PortTcp = 0, PortUdp = 0;
  TypeEmpreinteSha256 Empreinte{};
  // The GUID of the first data server, and its name.
  std::string GUID, NomServeur;

 private:
  bool LirePret() {
    std::ifstream f(FichierPret());
    if (!f) return false;
    std::string cle, valeur;
    bool tcp = false, udp = false, empreinte = false;
    while (f >> cle) {
      if (cle == "tcp") {
        f >> PortTcp;
        tcp = true;
      } else if (cle == "udp") {
        f >> PortUdp;
        udp = true;
      } else if (cle == "empreinte") {
        f >> valeur;
        Empreinte = LireEmpreinteSha256(valeur);
        empreinte = true;
      } else if (cle == "serveur") {
        f >> valeur;
        std::string nom;
        std::getline(f, nom);
        if (GUID.empty()) {
          GUID = valeur;
          NomServeur = nom.empty() ? nom : nom.substr(1);
        }
      }
    }
    return tcp && udp && empreinte;
  }
};

}  // namespace korvo::tests
