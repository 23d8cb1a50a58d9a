#include "ServeurLDAPEssai.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <vector>

#include "PortOccupeEssai.h"
#include "ProcessusEnfant.h"

namespace korvo::tests {

namespace fs = std::filesystem;

namespace {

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

void Ecrire(const fs::path& chemin, const std::string& texte) { std::ofstream(chemin) << texte; }

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

constexpr const char* Arbre = R"(dn: dc=ecole,dc=test
objectClass: top
objectClass: dcObject
objectClass: organization
o: Ecole
dc: ecole

dn: ou=personnes,dc=ecole,dc=test
objectClass: top
objectClass: organizationalUnit
ou: personnes

dn: uid=jdurand,ou=personnes,dc=ecole,dc=test
objectClass: top
objectClass: person
objectClass: organizationalPerson
objectClass: inetOrgPerson
uid: jdurand
cn: Jeanne Durand
sn: Durand
givenName: Jeanne
mail: jeanne.durand@ecole.test
mail: j.durand@ecole.test
telephoneNumber: 01 23 45 67 89

dn: uid=pmoreau,ou=personnes,dc=ecole,dc=test
objectClass: top
objectClass: person
objectClass: organizationalPerson
objectClass: inetOrgPerson
uid: pmoreau
cn: Paul Moreau
sn: Moreau
givenName: Paul
mail: paul.moreau@ecole.test

dn: uid=lpetit,ou=personnes,dc=ecole,dc=test
objectClass: top
objectClass: person
objectClass: organizationalPerson
objectClass: inetOrgPerson
uid: lpetit
cn: Lucie Petit
sn: Petit
givenName: Lucie
jpegPhoto:: /9j/4AAQ

dn: cn=professeurs,dc=ecole,dc=test
objectClass: top
objectClass: groupOfNames
cn: professeurs
member: uid=jdurand,ou=personnes,dc=ecole,dc=test
member: uid=pmoreau,ou=personnes,dc=ecole,dc=test
)";

}  // namespace

bool TServeurLDAPEssai::Installe() {
  return fs::exists("/usr/sbin/slapd") && fs::exists("/usr/sbin/slapadd") && fs::exists("/usr/bin/openssl");
}

TServeurLDAPEssai::TServeurLDAPEssai(bool AAvecTLS) : FDossier(FTemporaire.Chemin()) {
  if (!Installe()) {
    FErreur = "slapd, slapadd ou openssl absent";
    return;
  }
  if (!Preparer(AAvecTLS)) return;
  FPort = PortLibre();
  const std::string url = "ldap://127.0.0.1:" + std::to_string(FPort) + "/";
  FPid = LancerProgramme("/usr/sbin/slapd", {"-d", "0", "-f", (FDossier / "slapd.conf").string(), "-h", url},
                         FDossier / "slapd.err");
  if (FPid == 0 || !AttendreProgrammePret(
                       FPid, [&] { return PortAccepte(FPort); }, std::chrono::seconds(20))) {
    FErreur = "slapd ne démarre pas : " + Lire(FDossier / "slapd.err");
    if (FPid) {
      ::kill(FPid, SIGKILL);
      ::waitpid(FPid, nullptr, 0);
    }
    FPid = 0;
  }
}

TServeurLDAPEssai::~TServeurLDAPEssai() {
  if (!FPid) return;
  ::kill(FPid, SIGTERM);
  AttendreEnfant(FPid, std::chrono::seconds(10));
}

std::string TServeurLDAPEssai::URL() const { return "LDAP://127.0.0.1:" + std::to_string(FPort) + "/"; }

bool TServeurLDAPEssai::Executer(const std::string& AProgramme, const std::vector<std::string>& AArguments) {
  const TFinEnfant fin = AttendreEnfant(LancerProgramme(AProgramme, AArguments, FDossier / "outils.err"));
  if (fin.Fini && WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0) return true;
  FErreur = AProgramme + " : " + fin.Message + " " + Lire(FDossier / "outils.err");
  return false;
}

bool TServeurLDAPEssai::Preparer(bool AAvecTLS) {
  const fs::path d = FDossier;
  const std::string openssl = "/usr/bin/openssl";
  Ecrire(d / "serveur.ext", "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
  const auto ca = [&](const std::string& nom) {
    return Executer(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=" + nom,
                              "-keyout", (d / (nom + ".key")).string(), "-out", (d / (nom + ".pem")).string()});
  };
  if (!ca("ca") || !ca("autre-ca")) return false;
  if (!Executer(openssl, {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                          (d / "serveur.key").string(), "-out", (d / "serveur.csr").string()}) ||
      !Executer(openssl, {"x509", "-req", "-in", (d / "serveur.csr").string(), "-CA", (d / "ca.pem").string(), "-CAkey",
                          (d / "ca.key").string(), "-CAcreateserial", "-days", "2", "-extfile",
                          (d / "serveur.ext").string(), "-out", (d / "serveur.pem").string()}))
    return false;
  fs::create_directories(d / "base");
  std::string conf =
      "include /etc/ldap/schema/core.schema\n"
      "include /etc/ldap/schema/cosine.schema\n"
      "include /etc/ldap/schema/nis.schema\n"
      "include /etc/ldap/schema/inetorgperson.schema\n"
      "modulepath /usr/lib/ldap\n"
      "moduleload back_mdb\n"
      "pidfile " +
      (d / "slapd.pid").string() + "\n";
  if (AAvecTLS)
    conf += "TLSCACertificateFile " + (d / "ca.pem").string() + "\nTLSCertificateFile " + (d / "serveur.pem").string() +
            "\nTLSCertificateKeyFile " + (d / "serveur.key").string() + "\n";
  conf += std::string("database mdb\nmaxsize 10485760\nsuffix \"") + Racine() + "\"\nrootdn \"" + Administrateur() +
          "\"\nrootpw \"" + MotDePasse() + "\"\ndirectory " + (d / "base").string() + "\naccess to * by * read\n";
  Ecrire(d / "slapd.conf", conf);
  Ecrire(d / "arbre.ldif", Arbre);
  return Executer("/usr/sbin/slapadd", {"-q", "-f", (d / "slapd.conf").string(), "-l", (d / "arbre.ldif").string()});
}

}  // namespace korvo::tests
