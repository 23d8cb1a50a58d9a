#include "ProcessusEnfant.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace korvo::tests {

pid_t RelancerTest(std::string_view test, const std::string& variable) {
  std::string variableEnfant = variable;
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(variableEnfant.data());
  env.push_back(nullptr);
  std::string programme = "/proc/self/exe", filtre = "--gtest_filter=" + std::string(test);
  char* argv[] = {programme.data(), filtre.data(), nullptr};
  posix_spawnattr_t attributs;
  if (posix_spawnattr_init(&attributs) != 0) return 0;
  sigset_t aucun, parDefaut;
  sigemptyset(&aucun);
  sigemptyset(&parDefaut);
  sigaddset(&parDefaut, SIGTERM);
  sigaddset(&parDefaut, SIGINT);
  posix_spawnattr_setsigmask(&attributs, &aucun);
  posix_spawnattr_setsigdefault(&attributs, &parDefaut);
  posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const int erreur = posix_spawn(&pid, programme.c_str(), nullptr, &attributs, argv, env.data());
  posix_spawnattr_destroy(&attributs);
  return erreur == 0 ? pid : 0;
}

TFinEnfant AttendreEnfant(pid_t pid, std::chrono::milliseconds delai) {
  using namespace std::chrono_literals;
  TFinEnfant fin;
  const auto limite = std::chrono::steady_clock::now() + delai;
  for (;;) {
    const pid_t r = waitpid(pid, &fin.Statut, WNOHANG);
    if (r == pid) {
      fin.Fini = true;
      return fin;
    }
    if (r < 0 && errno != EINTR) {
      fin.Message = "waitpid(" + std::to_string(pid) + "): " + std::strerror(errno);
      return fin;
    }
    if (std::chrono::steady_clock::now() >= limite) break;
    std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGKILL);
  while (waitpid(pid, &fin.Statut, 0) < 0 && errno == EINTR) {
  }
  fin.Message = "the child process " + std::to_string(pid) + " was still running after " +
                std::to_string(delai.count()) + " ms: killed";
  return fin;
}

pid_t LancerProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                      const std::filesystem::path& erreurs, const std::filesystem::path& sortie) {
  const pid_t pid = fork();
  if (pid != 0) return pid < 0 ? 0 : pid;
  // A test that dies leaves no program behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // As RelancerTest: the signals the tests send act by default, whatever the test process inherited (a shell's
  // background job ignores SIGINT).
  sigset_t aucun;
  sigemptyset(&aucun);
  sigprocmask(SIG_SETMASK, &aucun, nullptr);
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  for (const auto& [chemin, descripteur] : {std::pair{&erreurs, STDERR_FILENO}, std::pair{&sortie, STDOUT_FILENO}}) {
    if (chemin->empty()) continue;
    const int fichier = open(chemin->c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fichier >= 0) dup2(fichier, descripteur);
  }
  std::vector<char*> argv{const_cast<char*>(programme.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

bool AttendreProgrammePret(pid_t& pid, const std::function<bool()>& pret, std::chrono::milliseconds delai,
                           int* statut) {
  const auto fin = std::chrono::steady_clock::now() + delai;
  while (std::chrono::steady_clock::now() < fin) {
    if (pret()) return true;
    int etat = 0;
    if (waitpid(pid, &etat, WNOHANG) == pid) {
      if (statut) *statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
      pid = 0;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

bool VerrouInstanceTenu(const std::filesystem::path& dossier, pid_t pid) {
  std::vector<std::string> inodes;
  std::error_code ec;
  for (const std::filesystem::directory_entry& entree : std::filesystem::directory_iterator(dossier, ec)) {
    struct stat etat {};
    if (entree.path().extension() == ".verrou" && ::stat(entree.path().c_str(), &etat) == 0)
      inodes.push_back(":" + std::to_string(etat.st_ino) + " ");
  }
  // "1: FLOCK  ADVISORY  WRITE 4242 fe:01:393218 0 EOF"
  std::ifstream verrous("/proc/locks");
  const std::string processus = " " + std::to_string(pid) + " ";
  for (std::string ligne; std::getline(verrous, ligne);) {
    if (ligne.find(" FLOCK ") == std::string::npos || ligne.find(processus) == std::string::npos) continue;
    for (const std::string& inode : inodes)
      if (ligne.find(inode) != std::string::npos) return true;
  }
  return false;
}

}  // namespace korvo::tests
