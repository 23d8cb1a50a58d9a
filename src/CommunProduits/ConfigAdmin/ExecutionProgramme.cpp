#include "CommunProduits/ConfigAdmin/ExecutionProgramme.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "Librairies/LibrairiesKorvo/I_AttenteRetourAsynchrone.h"

extern char** environ;

namespace korvo {

namespace {

// Reads what is there without blocking; false once the pipe is closed.
bool LireDisponible(int fd, std::string& sortie) {
  char tampon[4096];
  for (;;) {
    const ssize_t n = read(fd, tampon, sizeof tampon);
    if (n > 0) {
      sortie.append(tampon, static_cast<size_t>(n));
      continue;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK;
  }
}

int CodeDuStatut(int statut) {
  if (WIFEXITED(statut)) return WEXITSTATUS(statut);
  if (WIFSIGNALED(statut)) return 128 + WTERMSIG(statut);
  return -1;
}

}  // namespace

std::vector<std::string> DecouperArguments(std::string_view ALigne) {
  std::vector<std::string> mots;
  std::string courant;
  bool guillemets = false, enMot = false;
  for (const char c : ALigne) {
    if (c == '"') {
      guillemets = !guillemets;
      enMot = true;
    } else if ((c == ' ' || c == '\t') && !guillemets) {
      if (enMot) mots.push_back(std::move(courant));
      courant.clear();
      enMot = false;
    } else {
      courant += c;
      enMot = true;
    }
  }
  if (enMot) mots.push_back(std::move(courant));
  return mots;
}

TResultatProgramme ExecuterProgramme(const std::vector<std::string>& AArguments, bool AGarderSortie,
                                     IAttenteRetourAsynchrone* AAttente) {
  TResultatProgramme resultat;
  if (AArguments.empty()) return resultat;
  std::vector<std::string> copies = AArguments;
  std::vector<char*> argv;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  int tube[2] = {-1, -1};
  if (AGarderSortie && pipe2(tube, O_CLOEXEC) != 0) return resultat;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (AGarderSortie) posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  posix_spawnattr_t attributs;
  posix_spawnattr_init(&attributs);
  sigset_t aucun;
  sigemptyset(&aucun);
  posix_spawnattr_setsigmask(&attributs, &aucun);
  posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int erreur = posix_spawnp(&pid, argv[0], &actions, &attributs, argv.data(), environ);
  posix_spawnattr_destroy(&attributs);
  posix_spawn_file_actions_destroy(&actions);
  if (AGarderSortie) close(tube[1]);
  if (erreur != 0) {
    if (AGarderSortie) close(tube[0]);
    return resultat;
  }
  resultat.Lance = true;
  if (AGarderSortie) fcntl(tube[0], F_SETFL, O_NONBLOCK);
  bool ouvert = AGarderSortie;
  int statut = 0;
  for (;;) {
    if (ouvert) {
      pollfd p{tube[0], POLLIN, 0};
      poll(&p, 1, AAttente ? 20 : 200);
      ouvert = LireDisponible(tube[0], resultat.Sortie);
    } else if (AAttente) {
      usleep(20000);
    }
    const pid_t fini = waitpid(pid, &statut, (ouvert || AAttente) ? WNOHANG : 0);
    if (fini == pid) break;
    if (fini < 0 && errno != EINTR) {
      statut = -1;
      break;
    }
    if (AAttente) {
      try {
        AAttente->Attendre();
      } catch (...) {
        if (AGarderSortie) close(tube[0]);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        throw;
      }
    }
  }
  if (ouvert) {
    // What the program wrote just before it ended.
    while (LireDisponible(tube[0], resultat.Sortie)) {
      pollfd p{tube[0], POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) break;
    }
  }
  if (AGarderSortie) close(tube[0]);
  resultat.CodeSortie = statut < 0 ? -1 : CodeDuStatut(statut);
  return resultat;
}

}  // namespace korvo
