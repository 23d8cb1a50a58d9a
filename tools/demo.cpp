// demo: prepares the demonstration folder that `make run` serves with the controller and the data server program:
//
//   demo [--dossier <dossier>] [--port-tcp <port>] [--port-console <port>] [--port-controleur <port>]
//
// The folder ($KORVO_DOSSIER_DEMO, else <user data folder>/demo) is made at the first run, whole beside its place in
// "<folder>.creation" and then renamed (a creation interrupted leaves no folder; its remains are cleared by the next
// run): a generated planning "Démo.zek" (written by genplanning beside this program); the controller's folder
// "controleur" (its user base, its certificate, the supervisor SPR's generated password, printed once on the standard
// error; its single data server's record, published as "Démo" with that base file and its listening address on
// loopback, its system name "MonoServeur" kept; that data server's service credential issued there); the data server's
// folders below "communes" (the link settings with that credential sealed under its installation key, 0600; its
// certificate; its console stored administrable) and the launcher's link settings. A later run reuses the folder: the
// base, the password and the credential stay; only the ports and the folder's place are written again into the record
// and the settings (the controller must be stopped). The programs find these folders through the environment:
// KORVO_DOSSIER_DONNEES_COMMUNES (communes), KORVO_DOSSIER_EXECUTION (execution), KORVO_DOSSIER_CONFIGURATION
// (configuration: the state trace turned on there), KORVO_DOSSIER_CONFIGURATION_MACHINE (machine),
// KORVO_DOSSIER_DONNEES (utilisateur), below the folder.
//
// Standard output: "dossier", "guid", "planning" (the record's system name, which the launcher's verbs take),
// "empreinte" (the data server's certificate), "dossier-serveur" (its data folder, where "Debug/Etats.traces" follows
// its states) lines. Status 1 on a failure (said on the standard error), 2 on bad usage. The ports: 49500 (the data
// server, TCP and UDP), 49502 (its console), 49501 (the controller); 0: any free port.
#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Controleur/Controleur.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Parametres/ParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "ServeurGraphique/Demarrage/FabriquesServeurDonnees.h"
#include "ServeurGraphique/Demarrage/GestionLienControleur.h"
#include "bases/Bases.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "platform/Dossiers.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/BaseUtilisateursLocale.h"

extern char** environ;

using namespace korvo;
namespace fs = std::filesystem;

namespace {

constexpr const char* kNomDemo = "Démo";
constexpr const char* kAdresse = "127.0.0.1";

struct TOptions {
  fs::path Dossier;
  std::string PortTcp = "49500", PortConsole = "49502", PortControleur = kPortControleur;
};

fs::path Base(const fs::path& dossier) { return dossier / (std::string(kNomDemo) + ".zek"); }
fs::path DossierControleur(const fs::path& dossier) { return dossier / "controleur"; }
fs::path Profils(const fs::path& dossier) { return DossierControleur(dossier) / kNomFichierProfilsControleur; }

// The folders the programs find through the environment, all below the demonstration's.
void DefinirEnvironnement(const fs::path& dossier) {
  for (const auto& [variable, sous] : {std::pair{"KORVO_DOSSIER_DONNEES_COMMUNES", "communes"},
                                       {"KORVO_DOSSIER_EXECUTION", "execution"},
                                       {"KORVO_DOSSIER_CONFIGURATION", "configuration"},
                                       {"KORVO_DOSSIER_CONFIGURATION_MACHINE", "machine"},
                                       {"KORVO_DOSSIER_DONNEES", "utilisateur"}})
    setenv(variable, (dossier / sous).c_str(), 1);
  // The data server's key: the common data folder's (the default once the variable is set).
  TCleInstallation::DefinirChemin({});
}

std::string MotDePasseGenere() {
  static constexpr std::string_view alphabet = "abcdefghjkmnpqrstuvwxyzACDEFHJKLMNPRTUVWXY3479";
  std::string mot;
  while (mot.size() < 16) {
    uint8_t octet = 0;
    if (getrandom(&octet, 1, 0) != 1) throw Exception("Source aléatoire indisponible");
    // Rejection keeps the draw uniform.
    if (octet < 256 - 256 % alphabet.size()) mot += alphabet[octet % alphabet.size()];
  }
  return mot;
}

// The planning written by genplanning beside this program (argv, no shell), in the environment set.
void GenererPlanning(const fs::path& base) {
  std::error_code e;
  const fs::path programme = fs::read_symlink("/proc/self/exe", e).parent_path() / "genplanning";
  std::vector<std::string> arguments{programme.string(), "--generer", base.string()};
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    throw Exception(Format("%s ne peut pas être lancé", {programme.string()}));
  int statut = 0;
  while (waitpid(pid, &statut, 0) < 0) {
  }
  if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) throw Exception("le planning de démonstration n'est pas généré");
}

// The controller's user base changed offline, under the controller's installation key.
void ModifierProfils(const fs::path& dossier, const std::function<void(TBaseXiUTI*)>& changement) {
  TCleInstallation::DefinirChemin(DossierControleur(dossier) / "Secrets" / "cle-installation");
  TRef<TGestionBaseUtilisateurs> gestion = OuvrirBaseUtilisateursLocale(Profils(dossier), false);
  changement(gestion->GetBaseUtilisateurs());
  gestion->Decharger();
  TCleInstallation::DefinirChemin({});
}

// The data folder of the data server of that GUID, as the program makes it from the environment.
fs::path DossierServeur(const std::string& guid) {
  TRef<IInformationApplication> information = CreerInformationApplicationServeurDonnees(false);
  return CreerContexteExecutionServeurDonnees(information.get(), guid)->GetRepertoirePlannings();
}

// The launcher's working folder (where it reads its link settings).
fs::path DossierLanceur() {
  TRef<IInformationApplication> information = CreerInformationApplicationServeurDonnees(false);
  return information->GetRepertoire(0, 4, OptionRepertoireCreer | OptionRepertoirePays);
}

// The link settings of the controller on loopback, into `fichier`: the stored ones (the credential kept) with the
// ports and fingerprint given; `jeton` replaces the credential when given.
void EcrireLien(const fs::path& fichier, const TOptions& o, const TypeEmpreinteSha256& empreinte,
                const std::string& guid, const std::string& jeton) {
  TParametresConnexionControleur p;
  p.Lire(fichier);
  p.RechercheUdp = false;
  p.Adresse = kAdresse;
  p.PortTcp = p.PortUdp = o.PortControleur;
  p.Empreinte = empreinte;
  p.GUID = guid;
  if (!jeton.empty()) p.SetCredentiel(jeton);
  fs::create_directories(fichier.parent_path());
  p.Ecrire(fichier);
}

struct TServeurDemo {
  std::string GUID, NomSysteme;
};

// What every run writes again: the record's base file, published name and listening address (its GUID given when it
// has none, as the controller gives it), the link settings' ports, the console's port; the first run's credential
// when given. The record is the base's single data server: its system name stays (the base finds that server by it
// at every opening, and its services refuse to rename it). The record's GUID and system name.
TServeurDemo Configurer(const fs::path& dossier, const fs::path& place, const TOptions& o,
                        const std::function<std::string(const std::string&)>& emettreJeton = {}) {
  TServeurDemo serveurDemo;
  std::string& guid = serveurDemo.GUID;
  ModifierProfils(dossier, [&](TBaseXiUTI* uti) {
    ModifierServeurDonneesCourant(uti, [&](TypeServeurDonnees& s) {
      if (s.GUID.empty()) s.GUID = TGUID::Nouveau().EnChaine();
      guid = s.GUID;
      serveurDemo.NomSysteme = s.NomSysteme;
      s.NomPublie = kNomDemo;
      s.FichierBase = Base(place).string();
      s.ParametresPublication.AdresseIPEcoute = kAdresse;
      s.ParametresPublication.PortTcpEcoute = o.PortTcp;
    });
  });
  if (guid.empty()) throw Exception("la base des utilisateurs du contrôleur n'a pas de serveur de données");
  const std::string jeton = emettreJeton ? emettreJeton(guid) : std::string();
  const TypeEmpreinteSha256 controleur = TContexteTls::Serveur(DossierControleur(dossier))->EmpreinteCertificat();
  DefinirEnvironnement(dossier);
  // The programs' run folder (their single-instance locks), private as they require.
  const fs::path execution = dossier / "execution";
  fs::create_directories(execution);
  fs::permissions(execution, fs::perms::owner_all, fs::perm_options::replace);
  const fs::path serveur = DossierServeur(guid);
  EcrireLien(serveur / NomFichierParametresLienControleur, o, controleur, guid, jeton);
  EcrireLien(DossierLanceur() / NomFichierParametresLienControleur, o, controleur, {}, {});
  // The web console, administrable on its port, in the program's settings file.
  TRef<IInformationApplication> information = CreerInformationApplicationServeurDonnees(false);
  TRef<TPersistanceParametresApplicatif> parametres(CreerRef<TPersistanceParametresApplicatif>(
      serveur.string(), nullptr, information->GetVersion(), "zekora-serveur.xcfg"));
  TRef<TParametresServiceWebAdmin> console(CreerRef<TParametresServiceWebAdmin>(parametres.get()));
  console->SetPortTcp(o.PortConsole);
  console->SetAdministrable(true);
  if (!parametres->EnregistrerParametres()) throw Exception("paramètres de la console non enregistrés");
  // The state machine's trace: the data server's states, which `make run` follows up to service.
  EcrireNiveauTraceRegistre("EtatsServeur", 1);
  return serveurDemo;
}

// The first run: the folder made whole beside its place, then renamed.
void Creer(const fs::path& dossier, const TOptions& o) {
  const fs::path creation = fs::path(dossier).concat(".creation");
  fs::remove_all(creation);
  fs::create_directories(creation);
  fs::permissions(creation, fs::perms::owner_all, fs::perm_options::replace);
  std::fprintf(stderr, "Création du planning de démonstration %s...\n", Base(dossier).string().c_str());
  DefinirEnvironnement(creation);
  GenererPlanning(Base(creation));
  // The controller's user base and the supervisor's password; the data server's GUID and credential.
  const std::string motDePasse = MotDePasseGenere();
  DefinirMotDePasseSuperviseur(DossierControleur(creation), motDePasse);
  const std::string guid = Configurer(creation, dossier, o, [&creation](const std::string& g) {
                             return EmettreCredentielServeur(DossierControleur(creation), g);
                           }).GUID;
  // Its certificate made now: its fingerprint is printed before the program runs.
  TContexteTls::Serveur(DossierServeur(guid));
  fs::rename(creation, dossier);
  std::fprintf(stderr, "Administrateur : SPR, mot de passe (affiché cette seule fois) : %s\n", motDePasse.c_str());
}

int Usage() {
  std::fprintf(stderr,
               "usage : demo [--dossier <dossier>] [--port-tcp <port>] [--port-console <port>] "
               "[--port-controleur <port>]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  TOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    if (a == "--dossier")
      o.Dossier = v;
    else if (a == "--port-tcp")
      o.PortTcp = v;
    else if (a == "--port-console")
      o.PortConsole = v;
    else if (a == "--port-controleur")
      o.PortControleur = v;
    else
      return Usage();
  }
  if (o.Dossier.empty()) {
    const char* variable = std::getenv("KORVO_DOSSIER_DEMO");
    o.Dossier = variable && *variable ? fs::path(variable) : plateforme::DossierDonneesUtilisateur() / "demo";
  }
  o.Dossier = fs::absolute(o.Dossier);
  int code = 0;
  try {
    InitialiserFondation();
    plateforme::EnregistrerThreadPrincipal();
    InitialiserBases();
    InitialiserSchemaPlanning();
    std::error_code e;
    const bool fait = fs::exists(Base(o.Dossier), e) && fs::exists(Profils(o.Dossier), e);
    if (!fait && fs::exists(o.Dossier, e)) {
      // A folder that holds other files is never cleared on a guess; an empty one is taken.
      if (!fs::is_directory(o.Dossier, e) || !fs::is_empty(o.Dossier, e))
        throw Exception(
            Format("le dossier de démonstration %s est incomplet : déplacez-le ou supprimez-le pour qu'il "
                   "soit refait",
                   {o.Dossier.string()}));
      fs::remove(o.Dossier);
    }
    if (!fait) Creer(o.Dossier, o);
    const TServeurDemo demo = Configurer(o.Dossier, o.Dossier, o);
    const fs::path serveur = DossierServeur(demo.GUID);
    std::printf("dossier %s\nguid %s\nplanning %s\nempreinte %s\ndossier-serveur %s\n", o.Dossier.c_str(),
                demo.GUID.c_str(), demo.NomSysteme.c_str(),
                TexteEmpreinteSha256(TContexteTls::Serveur(serveur)->EmpreinteCertificat()).c_str(), serveur.c_str());
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "demo : %s\n", ex.what());
    code = 1;
  }
  FinaliserFondation();
  return code;
}
