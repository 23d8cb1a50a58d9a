// A PostgreSQL server of the installed version for the time of a test suite: a cluster made by initdb in a
// temporary folder, listening on a free loopback port only, with one password-protected account. Run as root (CI),
// the server runs under the "postgres" account, which owns the folder. The server is a child of the test process and
// dies with it; Arreter stops it at once (pg_ctl stop -m immediate). Tests of the SQL import and the SQL export.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace korvo::tests {

class TServeurPostgreSQL {
 public:
  // Makes the cluster and starts the server; Erreur() says why when it did not start.
  TServeurPostgreSQL();
  ~TServeurPostgreSQL();
  TServeurPostgreSQL(const TServeurPostgreSQL&) = delete;
  TServeurPostgreSQL& operator=(const TServeurPostgreSQL&) = delete;

  bool EnMarche() const { return FPid != 0; }
  const std::string& Erreur() const { return FErreur; }
  uint16_t Port() const { return FPort; }
  static const char* Utilisateur() { return "korvo"; }
  static const char* MotDePasse() { return "Mot de passe; {secret}="; }
  static const char* Base() { return "postgres"; }
  // An ODBC connection string of the Unicode driver to the server, with the password braced.
  std::string ChaineConnexion() const;
  // The folder of the installed server's programs (initdb, pg_ctl, psql), empty when none is installed.
  static std::filesystem::path DossierProgrammes();
  // Runs psql on a script file against the server, ON_ERROR_STOP set; answers its exit status and puts its
  // standard error into `erreurs`.
  int Psql(const std::filesystem::path& script, std::string& erreurs, const std::string& base = Base()) const;

  // Stops the server at once (as a crash would); Demarrer starts it again on the same cluster and port.
  bool Arreter();
  bool Demarrer();

 private:
  // Runs a program of the server's folder, under the "postgres" account when the test runs as root; waits for it.
  int Executer(const std::string& programme, const std::vector<std::string>& arguments,
               const std::filesystem::path& sortie = {}) const;

  std::filesystem::path FDossier;
  std::filesystem::path FDonnees;
  uint16_t FPort = 0;
  pid_t FPid = 0;
  std::string FErreur;
};

}  // namespace korvo::tests
