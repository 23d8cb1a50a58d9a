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
                                     IAttenteRetourAsynchrone* AAttente, bool AGarderErreurs) {
  TResultatProgramme resultat;
  if (AArguments.empty()) return resultat;
  std::vector<std::string> copies = AArguments;
  std::vector<char*> argv;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Pipe 0: the standard output, pipe 1: the error output; -1 where the stream is inherited.
  int tubes[2][2] = {{-1, -1}, {-1, -1}};
  const bool gardes[2] = {AGarderSortie, AGarderErreurs};
  std::string* textes[2] = {&resultat.Sortie, &resultat.Erreurs};
  const auto fermer = [&tubes](int i, int bout) {
    if (tubes[i][bout] >= 0) close(tubes[i][bout]);
    tubes[i][bout] = -1;
  };
  for (int i = 0; i < 2; ++i) {
    if (gardes[i] && pipe2(tubes[i], O_CLOEXEC) != 0) {
      for (int j = 0; j < 2; ++j) fermer(j, 0), fermer(j, 1);
      return resultat;
    }
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (AGarderSortie) posix_spawn_file_actions_adddup2(&actions, tubes[0][1], STDOUT_FILENO);
  if (AGarderErreurs) posix_spawn_file_actions_adddup2(&actions, tubes[1][1], STDERR_FILENO);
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
  fermer(0, 1);
  fermer(1, 1);
  if (erreur != 0) {
    fermer(0, 0);
    fermer(1, 0);
    return resultat;
  }
  resultat.Lance = true;
  for (int i = 0; i < 2; ++i)
    if (tubes[i][0] >= 0) fcntl(tubes[i][0], F_SETFL, O_NONBLOCK);
  // Reads both pipes for up to ADelai ms; false once both are closed.
  const auto lire = [&](int ADelai) {
    pollfd p[2];
    nfds_t n = 0;
    for (int i = 0; i < 2; ++i)
      if (tubes[i][0] >= 0) p[n++] = pollfd{tubes[i][0], POLLIN, 0};
    if (n == 0) return false;
    poll(p, n, ADelai);
    for (int i = 0; i < 2; ++i)
      if (tubes[i][0] >= 0 && !LireDisponible(tubes[i][0], *textes[i])) fermer(i, 0);
    return tubes[0][0] >= 0 || tubes[1][0] >= 0;
  };
  bool ouvert = AGarderSortie || AGarderErreurs;
  int statut = 0;
  for (;;) {
    if (ouvert) {
      ouvert = lire(AAttente ? 20 : 200);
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
        fermer(0, 0);
        fermer(1, 0);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        throw;
      }
    }
  }
  // What the program wrote just before it ended (a child of its own may keep a pipe open: bounded).
  for (int tour = 0; ouvert && tour < 20; ++tour) {
    const size_t avant = resultat.Sortie.size() + resultat.Erreurs.size();
    ouvert = lire(50);
    if (resultat.Sortie.size() + resultat.Erreurs.size() == avant) break;
  }
  fermer(0, 0);
  fermer(1, 0);
  resultat.CodeSortie = statut < 0 ? -1 : CodeDuStatut(statut);
  return resultat;
}

}  // namespace korvo
