// A slapd of the installed OpenLDAP for the time of a test suite: its configuration, database and certificates in a
// temporary folder, a free loopback port, a test CA (made with openssl) whose server certificate names 127.0.0.1, and
// a small tree loaded with slapadd before it starts. The server is a child of the test process and dies with it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "DossierTemporaire.h"

namespace korvo::tests {

class TServeurLDAPEssai {
 public:
  // AvecTLS false: a server that offers no StartTLS. Erreur() says why when it did not start.
  explicit TServeurLDAPEssai(bool AAvecTLS = true);
  ~TServeurLDAPEssai();
  TServeurLDAPEssai(const TServeurLDAPEssai&) = delete;
  TServeurLDAPEssai& operator=(const TServeurLDAPEssai&) = delete;

  bool EnMarche() const { return FPid != 0; }
  const std::string& Erreur() const { return FErreur; }
  uint16_t Port() const { return FPort; }
  // "LDAP://127.0.0.1:<port>/"
  std::string URL() const;
  std::filesystem::path FichierCA() const { return FDossier / "ca.pem"; }
  // A CA that signed nothing of this server.
  std::filesystem::path AutreCA() const { return FDossier / "autre-ca.pem"; }
  static const char* Racine() { return "dc=ecole,dc=test"; }
  static const char* Administrateur() { return "cn=admin,dc=ecole,dc=test"; }
  static const char* MotDePasse() { return "Secret de test"; }
  // True when slapd, slapadd and openssl are installed.
  static bool Installe();

 private:
  bool Preparer(bool AAvecTLS);
  bool Executer(const std::string& AProgramme, const std::vector<std::string>& AArguments);

  DossierTemporaire FTemporaire;
  std::filesystem::path FDossier;
  uint16_t FPort = 0;
  pid_t FPid = 0;
  std::string FErreur;
};

}  // namespace korvo::tests
