#include "ServeurPostgreSQL.h"

#include <arpa/inet.h>
#include <glob.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include "ProcessusEnfant.h"

namespace korvo::tests {

namespace fs = std::filesystem;

namespace {

bool EstRoot() { return ::geteuid() == 0; }

// A port of loopback that nothing listens on now.
uint16_t PortLibre() {
  const int prise = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (prise < 0) return 0;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof(a);
  uint16_t port = 0;
  if (::bind(prise, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 &&
      ::getsockname(prise, reinterpret_cast<sockaddr*>(&a), &taille) == 0)
    port = ntohs(a.sin_port);
  ::close(prise);
  return port;
}

std::string LireFichier(const fs::path& chemin) {
  std::ifstream f(chemin);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Hands the folder and what it holds to the server's account.
void DonnerAuCompte(const fs::path& dossier) {
  if (!EstRoot()) return;
  const passwd* compte = ::getpwnam("postgres");
  if (!compte) return;
  std::error_code ec;
  if (::chown(dossier.c_str(), compte->pw_uid, compte->pw_gid) != 0) return;
  for (const auto& entree : fs::recursive_directory_iterator(dossier, ec))
    if (::chown(entree.path().c_str(), compte->pw_uid, compte->pw_gid) != 0) return;
}

}  // namespace

fs::path TServeurPostgreSQL::DossierProgrammes() {
  // Debian keeps the server's programs in its version's folder: 15 first, else the newest installed.
  if (fs::exists("/usr/lib/postgresql/15/bin/initdb")) return "/usr/lib/postgresql/15/bin";
  glob_t trouves{};
  fs::path dossier;
  if (::glob("/usr/lib/postgresql/*/bin/initdb", 0, nullptr, &trouves) == 0 && trouves.gl_pathc > 0)
    dossier = fs::path(trouves.gl_pathv[trouves.gl_pathc - 1]).parent_path();
  ::globfree(&trouves);
  return dossier;
}

int TServeurPostgreSQL::Executer(const std::string& programme, const std::vector<std::string>& arguments,
                                 const fs::path& sortie) const {
  const fs::path journal = FDossier / "commandes.log";
  pid_t pid = 0;
  if (EstRoot()) {
    std::vector<std::string> a{"-u", "postgres", "--", (DossierProgrammes() / programme).string()};
    a.insert(a.end(), arguments.begin(), arguments.end());
    pid = LancerProgramme("/usr/sbin/runuser", a, journal, sortie.empty() ? journal : sortie);
  } else {
    pid = LancerProgramme((DossierProgrammes() / programme).string(), arguments, journal,
                          sortie.empty() ? journal : sortie);
  }
  if (pid == 0) return -1;
  const TFinEnfant fin = AttendreEnfant(pid, std::chrono::seconds(60));
  if (!fin.Fini) return -1;
  return WIFEXITED(fin.Statut) ? WEXITSTATUS(fin.Statut) : 128 + WTERMSIG(fin.Statut);
}

TServeurPostgreSQL::TServeurPostgreSQL() {
  if (DossierProgrammes().empty()) {
    FErreur = "aucun serveur PostgreSQL installé (scripts/install-deps)";
    return;
  }
  char modele[] = "/tmp/korvo-pg-XXXXXX";
  if (!::mkdtemp(modele)) {
    FErreur = "mkdtemp";
    return;
  }
  FDossier = modele;
  FDonnees = FDossier / "donnees";
  {
    std::ofstream mdp(FDossier / "mdp");
    mdp << MotDePasse() << "\n";
  }
  fs::permissions(FDossier / "mdp", fs::perms::owner_read | fs::perms::owner_write);
  DonnerAuCompte(FDossier);
  const int initdb =
      Executer("initdb", {"-D", FDonnees.string(), "-U", Utilisateur(), "--pwfile=" + (FDossier / "mdp").string(),
                          "--auth=scram-sha-256", "-E", "UTF8", "--locale=C.UTF-8", "-N"});
  if (initdb != 0) {
    FErreur = "initdb : " + std::to_string(initdb) + "\n" + LireFichier(FDossier / "commandes.log");
    return;
  }
  // psql's password, in a file of the test's own account.
  {
    std::ofstream pgpass(FDossier / "pgpass");
    pgpass << "*:*:*:" << Utilisateur() << ":" << MotDePasse() << "\n";
  }
  fs::permissions(FDossier / "pgpass", fs::perms::owner_read | fs::perms::owner_write);
  FPort = PortLibre();
  Demarrer();
}

bool TServeurPostgreSQL::Demarrer() {
  if (FPid != 0) return true;
  const std::string postgres = (DossierProgrammes() / "postgres").string();
  const std::vector<std::string> options{"-D", FDonnees.string(),
                                         "-p", std::to_string(FPort),
                                         "-c", "listen_addresses=127.0.0.1",
                                         "-c", "unix_socket_directories=" + FDossier.string(),
                                         "-c", "fsync=off",
                                         "-c", "full_page_writes=off",
                                         "-c", "synchronous_commit=off"};
  const fs::path journal = FDossier / "serveur.log";
  pid_t pid = 0;
  if (EstRoot()) {
    // setpriv keeps the parent-death signal past its change of account, so the server dies with the test.
    std::vector<std::string> a{
        "--reuid=postgres", "--regid=postgres", "--init-groups", "--pdeathsig", "KILL", postgres};
    a.insert(a.end(), options.begin(), options.end());
    pid = LancerProgramme("/usr/bin/setpriv", a, journal, journal);
  } else {
    pid = LancerProgramme(postgres, options, journal, journal);
  }
  if (pid == 0) {
    FErreur = "le serveur ne se lance pas";
    return false;
  }
  const std::string port = std::to_string(FPort);
  auto pret = [&] {
    const pid_t essai =
        LancerProgramme((DossierProgrammes() / "pg_isready").string(), {"-q", "-h", "127.0.0.1", "-p", port});
    if (essai == 0) return false;
    const TFinEnfant fin = AttendreEnfant(essai, std::chrono::seconds(10));
    return fin.Fini && WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0;
  };
  int statut = 0;
  if (!AttendreProgrammePret(pid, pret, std::chrono::seconds(60), &statut)) {
    FErreur = "le serveur n'est pas prêt (" + std::to_string(statut) + ")\n" + LireFichier(journal);
    if (pid != 0) {
      ::kill(pid, SIGKILL);
      AttendreEnfant(pid, std::chrono::seconds(10));
    }
    return false;
  }
  FPid = pid;
  FErreur.clear();
  return true;
}

bool TServeurPostgreSQL::Arreter() {
  if (FPid == 0) return true;
  const int code = Executer("pg_ctl", {"stop", "-D", FDonnees.string(), "-m", "immediate", "-w", "-t", "30"});
  if (code != 0) ::kill(FPid, SIGKILL);
  AttendreEnfant(FPid, std::chrono::seconds(30));
  FPid = 0;
  return code == 0;
}

TServeurPostgreSQL::~TServeurPostgreSQL() {
  Arreter();
  std::error_code ec;
  if (!FDossier.empty()) fs::remove_all(FDossier, ec);
}

std::string TServeurPostgreSQL::ChaineConnexion() const {
  // A braced value ends at the first "}" not doubled.
  std::string mdp;
  for (const char c : std::string(MotDePasse())) {
    mdp += c;
    if (c == '}') mdp += '}';
  }
  return "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" + std::to_string(FPort) + ";Database=" + Base() +
         ";Uid=" + Utilisateur() + ";Pwd={" + mdp + "};";
}

int TServeurPostgreSQL::Psql(const fs::path& script, std::string& erreurs, const std::string& base) const {
  const fs::path journal = FDossier / "psql.log";
  std::error_code ec;
  fs::remove(journal, ec);
  const std::string connexion = "host=127.0.0.1 port=" + std::to_string(FPort) + " user=" + Utilisateur() +
                                " dbname=" + base + " passfile=" + (FDossier / "pgpass").string();
  const pid_t pid = LancerProgramme((DossierProgrammes() / "psql").string(),
                                    {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-f", script.string(), connexion}, journal,
                                    FDossier / "psql.sortie");
  if (pid == 0) return -1;
  const TFinEnfant fin = AttendreEnfant(pid, std::chrono::seconds(120));
  erreurs = LireFichier(journal);
  if (!fin.Fini) return -1;
  return WIFEXITED(fin.Statut) ? WEXITSTATUS(fin.Statut) : 128 + WTERMSIG(fin.Statut);
}

}  // namespace korvo::tests
