// serveurdonnees: a data server as a process, until the shell's program takes its place. It assembles what exists in
// the order of the data-server application: the user base (a local ".profils": its users log in here and their
// tokens are counted here; or the copy of the controller's, received through the link to the controller, which
// counts the tokens and hears of the service), the list of bases, the data-server module and its server, the
// exclusive-mode state, the interlocutors, the connected users; then it loads the start-up base at rank 0, puts the
// server in service (the module's checks; refusal: its text on the standard error and in the network journal, no ready
// file, status 1), writes the ready file atomically ("port", "empreinte", "pid" lines), and serves until SIGTERM or
// SIGINT (the served base downloaded and, from the client holding exclusive mode, replaced by a whole base it sends):
// orders are then refused, those running finish, the server is taken out of service without asking (the base is
// saved) and the status is 0. While in service the served base is backed up as its backup settings say (rotating
// "<base>NN.sauv" files; when the settings name no folder, in <dossier>/Sauvegardes/Sauvegardes_<base>, unless the
// folders of the data folder's parameters say otherwise); a backup folder that cannot be written refuses the service.
//
//   serveurdonnees --dossier-donnees <dossier> --base <fichier.zek>
//                  (--profils <fichier.profils> | --lien-controleur <fichier>)
//                  [--port-tcp <port>] [--adresse <adresse>] [--fichier-pret <fichier>] [--service-essai]
//                  [--fichier-statistiques <fichier>] [--sans-commit-groupe] [--taille-max-sortie <octets>]
//                  [--retard-forcage-ms <ms>] [--echecs-forcage <premier>,<nombre>] [--delai-trame-ms <ms>]
//                  [--debit-minimal-trame <octets/s>] [--delai-sql <secondes>]
//                  [--nom-publie <nom>]
//   serveurdonnees --demo [--port-tcp <port>]
//   serveurdonnees --ecrire-lien-controleur <fichier> --dossier-donnees <dossier> --guid <GUID>
//                  --empreinte <SHA-256> [--controleur <adresse>] [--ports-controleur <tcp>,<udp>]
//
// --lien-controleur names the stored settings of the connection to the controller (address, ports, certificate
// fingerprint, this data server's GUID and its sealed service credential); the copy of the user base must arrive
// within 30 s. --ecrire-lien-controleur writes that file: the controller's certificate fingerprint, this data
// server's GUID at the controller, the service credential the controller printed for it (read on the standard input,
// never from the command line; sealed under the data folder's installation key), the controller's address (else it is
// searched over UDP) and ports (49501 by default). --nom-publie gives the data server linked to the controller that
// published name at the controller when its record has another (or none).
// The web administration console runs when the console's stored settings (section PARAMETRESSERVICEWEBADMIN of
// serveurdonnees.xcfg in the data folder) say it is administrable; --port-console stores that and the port (0: any
// free one; the demonstration starts it on loopback, on any free port unless told). It serves HTTPS on that port,
// under "/zk/administration/serveur", with the data server's
// certificate, its journals in <dossier>/Journaux/Console and uploads in <dossier>/Telechargement; the ready file
// then has a "console" line. Its publication port takes the served base out of service and puts it back; the commits
// and the administration follow a base the console opens in place of the served one (replacement of the current base).
// --port-tcp (0: any free port) and --adresse override the data server's record. --service-essai adds our test
// services IServiceEssaiServeur (one call creates one room) and IServiceEssaiAdministration (messages, events, window
// capture) to the served base's services. The messages kept for administrators are in serveurdonnees.xcfg of the
// data folder. --demo serves a demonstration
// on loopback from the folder $KORVO_DOSSIER_DEMO, else <user data folder>/demo (made at the first run: a generated
// planning "Démo.zek" and "Démo.profils" whose administrator's password is printed once), and prints how to connect.
// Status 2: bad usage. (Generated plannings are written by genplanning --generer.)
//
// Commits: group commit (one flush for the commits waiting), every answer held until the commits before it are on
// disk. A batch that cannot be written after its retry: the server stops admitting orders and leaves without
// deactivating (nothing of its memory is written over the file), status 3, the failure's one journal line. At exit
// the commit counters go to the network journal and, with --fichier-statistiques, to that file (key=value lines).
// The connection-security settings are kept in <dossier>/serveurdonnees.xcfg, their daily report under
// <dossier>/Journaux/connexions_serveur. Test settings: --sans-commit-groupe (each commit flushed alone, the
// baseline), --taille-max-sortie (a client whose unread output passes it is dropped), --retard-forcage-ms (added to
// each file flush: a slower disk), --echecs-forcage (the flushes of the base file numbered from <premier> after the
// ready file, <nombre> of them, fail), --delai-trame-ms (a client that sends no byte of its frame in progress for this
// long, or whose frame has run this long at less than --debit-minimal-trame on average, is dropped with a journal
// line; 120 s and 4096 bytes a second by default). --delai-sql bounds the login and each query of an SQL import
// (seconds, 1 to 3600; 30 by default).
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/AdminServeurGestionArchivageSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardes/I_ExportICALAutomatique.h"
#include "CommunProduits/ArchivagesEtSauvegardes/InitialisationArchivages.h"
#include "CommunProduits/ArchivagesEtSauvegardes/ModeleSauvegardeArchivage.h"
#include "CommunProduits/ImportExport/ImportSourceSQL.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_GestionParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/Parametres/ParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"
#include "Librairies/LibrairiesKorvo/ServicesApplication.h"
#include "Librairies/ReseauKorvo/CommandeVerificationBases.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/InvocationService.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "Librairies/ReseauKorvo/ProxiesDistants.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "Librairies/ReseauKorvo/VersionProduit.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"
#include "bases/AuxGestionnaireNetBaseAffichee.h"
#include "bases/Bases.h"
#include "bases/GestionnaireRepertoire.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBaseTrans.h"
#include "bases/NotificationsReseau.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "bases/moteur/AccesFichierBase.h"
#include "bases/moteur/GestionnaireResultatVerrouillageFichier.h"
#include "bases/moteur/InventaireFichierBase.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/ZKGestionnaireTraductionAdminServeur.h"
#include "http/clientweb/ClientWeb.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "http/console/ImplAdminServeurJournalEvenement.h"
#include "http/console/ImplAuxSWEtatServeur.h"
#include "http/console/ImplAuxSWPublicationServeur.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/importexport/ArmementExportAutoTaviron.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/impression/DefinitionImpression.h"
#include "planning/impression/SupExportICAL.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/stockage/NetBaseClientServeurZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/verification/Verification.h"
#include "platform/BoucleEvenements.h"
#include "platform/Dossiers.h"
#include "platform/JournalSysteme.h"
#include "platform/RemplacementFichier.h"
#include "platform/SystemeFichiersInstrumente.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/AdministrationServeurDonnees.h"
#include "serveur/AuxGestionnaireNetBaseAfficheeServeur.h"
#include "serveur/BaseUtilisateursLocale.h"
#include "serveur/ChargementProxiesBaseServeur.h"
#include "serveur/CommitsBaseServie.h"
#include "serveur/DictionnaireFlux.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/FournisseurInstanciateurBaseAuxiliaireZK.h"
#include "serveur/GestionEtatModeExclusif.h"
#include "serveur/GestionModeExclusifServeur.h"
#include "serveur/IHMGestionFichierSansFenetre.h"
#include "serveur/I_AdministrationGestionPublication.h"
#include "serveur/ImplAuxSWGestionFichierBaseZK.h"
#include "serveur/ImplServiceBasePubliee.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/InstanciateurGestionNetBaseAfficheeServeurZK.h"
#include "serveur/InterlocuteurDiffusionTCP.h"
#include "serveur/LienControleurServeurDonnees.h"
#include "serveur/ModuleServeurDonneesZK.h"
#include "serveur/OrdresModeExclusif.h"
#include "serveur/ServiceEssaiAdministration.h"
#include "serveur/ServiceEssaiServeur.h"
#include "serveur/TransfertFluxServeurZK.h"

using namespace korvo;
namespace fs = std::filesystem;

namespace {

// The events journal of the program: every event (automatic exports and tasks included) as one line of the system
// journal, "category : information : detail" as the failures without a journal are written; debug events at the
// debug level. No category is declared or dropped.
class TJournauxSurJournalSysteme : public TObjetInterfacable, public virtual IJournauxEvenements {
  KORVO_CLASSE(TJournauxSurJournalSysteme, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IJournauxEvenements)
 public:
  TJournauxSurJournalSysteme() : TObjetInterfacable(true) {}
  void CreerJournaux() override {}
  void EcrireEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& AInfos,
                       const std::string& ADetail, uint32_t ANiveau) override {
    using N = plateforme::TNiveauJournalSysteme;
    const N niveau = ANiveau >= NiveauJournalDebug                                     ? N::Debug
                     : APriorite == LireChaine(I_JournalEvenements_RS_PrioriteInfo)    ? N::Information
                     : APriorite == LireChaine(I_JournalEvenements_RS_PrioriteWarning) ? N::Avertissement
                                                                                       : N::Erreur;
    plateforme::EcrireJournalSysteme(niveau, ACategorie + " : " + AInfos + " : " + ADetail);
  }
  void DeclarerCategorie(const std::string&, const std::string&, const std::string&, int32_t, bool, uint32_t,
                         uint32_t) override {}
  void SetNiveauActivation(const std::string&, uint32_t) override {}
  void SetActif(TypeGenreJournalEvenement, bool) override {}
  TRef<IJournalEvenements> GetJournalEvenements(TypeGenreJournalEvenement) override { return {}; }
  std::string GetNomFichier(TypeGenreJournalEvenement) override { return {}; }
  TStream* GetFluxFichier(TypeGenreJournalEvenement) override { return nullptr; }
  void Afficher(TypeGenreJournalEvenement) override {}
};

constexpr const char* kNomDemo = "Démo";
constexpr auto kDelaiFinOrdres = std::chrono::seconds(5);
constexpr auto kDelaiCopieUtilisateurs = std::chrono::seconds(30);

struct TOptions {
  fs::path Dossier;
  fs::path Base;
  fs::path Profils;
  fs::path LienControleur;
  std::optional<std::string> PortTcp;
  std::optional<std::string> Adresse;
  fs::path FichierPret;
  bool Demo = false;
  // --ecrire-lien-controleur and its settings; --nom-publie.
  fs::path EcrireLien;
  std::string Guid, EmpreinteControleur, AdresseControleur, PortTcpControleur, PortUdpControleur;
  std::string NomPublie;
  bool ServiceEssai = false;
  // The root of the comparison saves' folders; "comparaisons" in the data folder by default.
  fs::path RacineComparaison;
  // The web console's port (0: any free one); the demonstration's default.
  std::optional<std::string> PortConsole;
  // Commits and their test settings.
  fs::path FichierStatistiques;
  bool CommitGroupe = true;
  std::optional<size_t> TailleMaxSortie;
  int32_t RetardForcageMs = 0;
  std::optional<int64_t> DelaiTrameMs;
  std::optional<int32_t> DelaiSQL;
  std::optional<size_t> DebitMinimalTrame;
  int64_t PremierEchecForcage = 0, NombreEchecsForcage = 0;
};

constexpr int kCodeEchecCommits = 3;

int Usage() {
  std::fprintf(
      stderr,
      "usage : serveurdonnees --dossier-donnees <dossier> --base <fichier.zek>\n"
      "                       (--profils <fichier.profils> | --lien-controleur <fichier>)\n"
      "                       [--port-tcp <port>] [--adresse <adresse>] [--fichier-pret <fichier>] "
      "[--service-essai]\n"
      "                       [--fichier-statistiques <fichier>] [--sans-commit-groupe] "
      "[--taille-max-sortie <octets>]\n"
      "                       [--retard-forcage-ms <ms>] [--echecs-forcage <premier>,<nombre>] "
      "[--delai-trame-ms <ms>] [--debit-minimal-trame <octets/s>]\n"
      "                       [--delai-sql <secondes>]\n"
      "                       [--nom-publie <nom>]\n"
      "                       [--port-console <port>] [--racine-comparaison <dossier>]\n"
      "        serveurdonnees --demo [--port-tcp <port>] [--port-console <port>]\n"
      "        serveurdonnees --ecrire-lien-controleur <fichier> --dossier-donnees <dossier> --guid <GUID>\n"
      "                       --empreinte <SHA-256> [--controleur <adresse>] [--ports-controleur <tcp>,<udp>]\n");
  return 2;
}

// The served base of rank 0 read from its file and published; false when it is missing or could not be read (the
// activation then refuses). A missing file is not read. Blocks that could not be read are said, not fatal.
bool ChargerBase(IListeNetBases& liste, const fs::path& chemin) {
  std::error_code e;
  if (!fs::is_regular_file(chemin, e)) {
    std::fprintf(stderr, "serveurdonnees : le fichier %s n'existe pas\n", chemin.string().c_str());
    return false;
  }
  try {
    if (TRef<IResultat> erreurs = ChargerBaseServie(liste, chemin.string(), 0); erreurs && erreurs->EstErreur())
      std::fprintf(stderr, "Avertissement (lecture de %s) : %s\n", chemin.string().c_str(),
                   erreurs->GetTexte().c_str());
    return true;
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "serveurdonnees : %s\n", ex.what());
    return false;
  }
}

// A folder the server writes in (data, the base's own for its backup), when it exists: the text of its fault, else
// empty. A folder without any write permission bit is read-only, as a base file is.
std::string DefautDossier(const fs::path& dossier) {
  struct stat etat {};
  if (stat(dossier.c_str(), &etat) != 0) return {};
  if (!S_ISDIR(etat.st_mode)) return Format("%s n'est pas un dossier", {dossier.string()});
  if ((etat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(dossier.c_str(), W_OK | X_OK) != 0)
    return Format("le dossier %s est en lecture seule : le serveur doit pouvoir y écrire", {dossier.string()});
  return {};
}

// Everything that can be checked before the server writes anything (the base file, its backup, the user base, the
// data folder): the first fault's text, empty when none. A missing base is left to the activation, which refuses it.
std::string VerifierAvantDemarrage(const TOptions& o) {
  if (std::string defaut = DefautDossier(o.Dossier); !defaut.empty()) return defaut;
  std::error_code e;
  if (!o.Profils.empty()) {
    if (fs::is_directory(o.Profils, e))
      return Format("%s est un dossier, pas un fichier d'utilisateurs (.profils)", {o.Profils.string()});
    if (!fs::exists(o.Profils, e)) return Format("le fichier d'utilisateurs %s n'existe pas", {o.Profils.string()});
  }
  const TExamenFichierBase examen = ExaminerFichierBase(o.Base.string());
  if (examen.Acces == TAccesFichierBase::Absent) return {};
  if (examen.Acces != TAccesFichierBase::Lisible) return TexteAccesFichierBase(examen, o.Base.string());
  if (std::string defaut = DefautDossier(fs::absolute(o.Base, e).parent_path()); !defaut.empty()) return defaut;
  std::ifstream fichier(o.Base, std::ios::binary);
  std::vector<uint8_t> debut(64 * 1024);
  fichier.read(reinterpret_cast<char*>(debut.data()), static_cast<std::streamsize>(debut.size()));
  debut.resize(static_cast<size_t>(fichier.gcount()));
  if (debut.empty()) return Format("le fichier %s est vide : ce n'est pas une base", {o.Base.string()});
  try {
    std::ignore = InventorierFichierBase(debut.data(), debut.size());
  } catch (const EExceptionFormatFichierInconnu&) {
    return Format("le fichier %s n'est pas une base (format non reconnu)", {o.Base.string()});
  } catch (const std::exception&) {
    // The first bytes only: the reading of the whole base says what else is wrong.
  }
  const auto verrou =
      TCustomGestionnaireResultatVerrouillageFichier::Examiner(o.Base.string(), GOF_LectureEcritureExclusive);
  if (verrou == TypeResultatVerrouillageFichier::EnCoursUtilisation)
    return Format("la base %s est déjà ouverte par un autre programme (un autre serveur la sert peut-être)",
                  {o.Base.string()});
  if (verrou != TypeResultatVerrouillageFichier::Succes)
    return TCustomGestionnaireResultatVerrouillageFichier::Message(verrou, o.Base.string());
  return {};
}

// The start-up base is opened by whoever starts the server on its data folder: its administrator.
class TDroitConversionDemarrage : public TObjetInterfacable, public virtual IDroitConversionBase {
  KORVO_CLASSE(TDroitConversionDemarrage, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDroitConversionBase)
 public:
  TDroitConversionDemarrage() : TObjetInterfacable(true) {}
  bool EstAdministrateurEnModification() override { return true; }
};

// A base read from an older version is saved at once in the program's version, as an opening does: its file is
// first backed up (with its folder) under its version's name, and a backup that cannot be made refuses the start,
// the file untouched. The journal says which version was read and where the backup went.
void ConvertirBaseAncienne(TNetBase& base, IInformationApplication* information) {
  const TypeVersion lue = base.GetVersionLue();
  if (lue.Numeros.empty() ||
      TypeVersion::Comparer(TypeVersion::Create(lue, 3), TypeVersion::Create(base.GetVersionProgramme(), 3)) >= 0)
    return;
  JournaliserReseau(TypePrioriteJournalReseau::Info, "Base d'une version antérieure",
                    Format("%s : version %s lue", {base.GetChemin(), lue.EnChaine()}));
  TRef<TAuxEnregistrementFichier> sauvegarde(
      CreerRef<TAuxEnregistrementFichier>(nullptr, nullptr, information, nullptr));
  std::string cible;
  if (!sauvegarde->SauvegarderFichierBase(&base, &cible))
    throw Exception(
        Format("Copie de sauvegarde %s impossible : la base %s n'est pas convertie", {cible, base.GetChemin()}));
  JournaliserReseau(TypePrioriteJournalReseau::Info, "Copie de sauvegarde",
                    Format("%s : %s", {base.GetChemin(), cible}));
  if (TRef<IResultat> erreurs = base.Ecrire(); erreurs && erreurs->EstErreur())
    std::fprintf(stderr, "Avertissement (conversion de %s) : %s\n", base.GetChemin().c_str(),
                 erreurs->GetTexte().c_str());
  JournaliserReseau(
      TypePrioriteJournalReseau::Info, "Base convertie",
      Format("%s : enregistrée en version %s", {base.GetChemin(), base.GetVersionProgramme().EnChaine()}));
}

// Reading a base gives its empty tables their initial articles (the example grading calendars of a base without
// grading periods, ...); a base is served only once saved, so the start saves it then, as an opening does, and the
// journal says so. A save that fails stops the start with its cause.
void EnregistrerBaseCompletee(TNetBase& base) {
  if (!base.EstModifiee()) return;
  if (TRef<IResultat> erreurs = base.Ecrire(); erreurs && erreurs->EstErreur())
    throw Exception(Format("La base %s, complétée à la lecture de ses articles initiaux, ne s'enregistre pas : %s",
                           {base.GetChemin(), erreurs->GetTexte()}));
  JournaliserReseau(TypePrioriteJournalReseau::Info, "Base complétée",
                    Format("%s : articles initiaux ajoutés à la lecture, base enregistrée", {base.GetChemin()}));
}

// A password of 16 characters drawn from the system's random source (letters and digits that cannot be confused).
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

// A generated planning in a new base file, on a new base's default rows (civilities, reasons...: students must name a
// civility). Reading a base made in memory creates the default rows its tables still lack, which leaves it to be saved
// before it may be served: it is read and saved once here.
void EcrirePlanningGenere(const fs::path& chemin, const TProfilPlanning& profil) {
  // Rows of tables that are not stored yet lose their references: said, not fatal.
  auto afficher = [](const TRef<IResultat>& erreurs) {
    if (erreurs && erreurs->EstErreur())
      std::fprintf(stderr, "Avertissement (planning généré) : %s\n", erreurs->GetTexte().c_str());
  };
  for (int passe = 0; passe < 2; ++passe) {
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
    TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
    if (passe == 0) {
      xi->CreerArticlesInitiaux(nullptr, false);
      std::ignore = GenererPlanning(*xi, profil);
      afficher(net->Creer(chemin.string()));
    } else {
      afficher(net->LireFichier(chemin.string(), GOF_LectureEcritureExclusive));
      afficher(net->Ecrire());
    }
    net->Fermer();
  }
}

// The demonstration folder, made at the first run (the administrator's password is printed then, once). It is made
// whole beside its place, in "<folder>.creation", then renamed: a creation interrupted (Ctrl-C) leaves no folder,
// and its remains are cleared by the next run, which starts it again.
void PreparerDemo(const fs::path& dossier, const fs::path& base, const fs::path& profils) {
  std::error_code e;
  if (fs::exists(base, e) && fs::exists(profils, e)) return;
  // An empty folder (made for it) is taken; one that holds other files is never cleared on a guess.
  if (fs::exists(dossier, e)) {
    if (!fs::is_directory(dossier, e) || !fs::is_empty(dossier, e))
      throw Exception(
          Format("le dossier de démonstration %s est incomplet (il y manque %s ou %s) : déplacez-le ou "
                 "supprimez-le pour qu'il soit refait",
                 {dossier.string(), base.filename().string(), profils.filename().string()}));
    fs::remove(dossier);
  }
  const fs::path creation = fs::path(dossier).concat(".creation");
  fs::remove_all(creation);
  fs::create_directories(creation);
  fs::permissions(creation, fs::perms::owner_all, fs::perm_options::replace);
  std::fprintf(stderr, "Création du planning de démonstration %s...\n", base.string().c_str());
  EcrirePlanningGenere(creation / base.filename(), TProfilPlanning::Evaluation());
  // The user base's secrets are sealed under the installation key of the folder being made.
  TCleInstallation::DefinirChemin(creation / "Secrets" / "cle-installation");
  TRef<TGestionBaseUtilisateurs> gestion = OuvrirBaseUtilisateursLocale(creation / profils.filename(), true);
  TBaseXiUTI* uti = gestion->GetBaseUtilisateurs();
  const std::string motDePasse = MotDePasseGenere();
  TypeMotDePasseChiffre verificateur;
  verificateur.AffecterVerificateur(motDePasse);
  GetServiceUtilisateur(uti)->ModifierMotDePasse(uti->Utilisateurs()->NumeroSuperviseur(), verificateur);
  GetServiceServeurDonnees(uti)->ModifierNomPublie(uti->NumeroServeurDonneesCourant(), kNomDemo);
  gestion->Decharger();
  fs::rename(creation, dossier);
  TCleInstallation::DefinirChemin(dossier / "Secrets" / "cle-installation");
  std::printf("Administrateur : SPR, mot de passe (affiché cette seule fois) : %s\n", motDePasse.c_str());
  std::fflush(stdout);
}

// --ecrire-lien-controleur: the connection settings of the controller, the credential from the standard input.
int EcrireLienControleur(const TOptions& o) {
  TParametresConnexionControleur p;
  p.Empreinte = LireEmpreinteSha256(o.EmpreinteControleur);
  p.GUID = o.Guid;
  if (!o.AdresseControleur.empty()) {
    p.Adresse = o.AdresseControleur;
    p.RechercheUdp = false;
  }
  if (!o.PortTcpControleur.empty()) p.PortTcp = o.PortTcpControleur;
  if (!o.PortUdpControleur.empty()) p.PortUdp = o.PortUdpControleur;
  std::string credentiel;
  if (isatty(STDIN_FILENO)) std::fprintf(stderr, "Jeton de service donné par le contrôleur : ");
  std::getline(std::cin, credentiel);
  if (!credentiel.empty() && credentiel.back() == '\r') credentiel.pop_back();
  if (credentiel.empty()) {
    std::fprintf(stderr, "serveurdonnees : aucun jeton de service sur l'entrée standard\n");
    return 1;
  }
  fs::create_directories(o.Dossier);
  p.SetCredentiel(credentiel);
  p.Ecrire(o.EcrireLien);
  std::fprintf(stderr, "Paramètres du lien au contrôleur écrits dans %s\n", o.EcrireLien.string().c_str());
  return 0;
}

// The published name of this data server at the controller, changed through the copy of the user base; the copy then
// holds it once the controller sent the change back (at most `delai`: Exception).
void PublierNomAuControleur(const std::string& nom, std::chrono::milliseconds delai) {
  const uint32_t numero = NumeroServeurDonneesCourant();
  const auto nomActuel = [numero] {
    TypeServeurDonnees enregistrement;
    TXiServeurDonnees* serveurs = GetXiServeurDonnees();
    return serveurs && serveurs->LireSiExiste(numero, enregistrement) ? enregistrement.NomPublie : std::string();
  };
  if (nomActuel() == nom) return;
  GetServiceServeurDonnees()->ModifierNomPublie(numero, nom);
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  const auto limite = std::chrono::steady_clock::now() + delai;
  const auto tic = boucle.ProgrammerMinuterie(std::chrono::milliseconds(50), [] {});
  while (nomActuel() != nom && !boucle.Terminee() && std::chrono::steady_clock::now() < limite)
    boucle.AttendreUnMessage();
  boucle.AnnulerMinuterie(tic);
  if (nomActuel() != nom) throw Exception(Format("le contrôleur n'a pas confirmé le nom publié « %s »", {nom}));
}

// The module's refusal (and any other failure of the attempt): on the standard error and in the network journal.
void SignalerEchec(const std::string& texte) {
  std::fprintf(stderr, "serveurdonnees : %s\n", texte.c_str());
  JournaliserReseau(TypePrioriteJournalReseau::Anomalie, "Mise en service refusée", texte);
}

// The commit counters in the network journal and, when asked, in the statistics file.
void EcrireStatistiquesCommits(const TOptions& o, const std::string& statistiques) {
  JournaliserReseau(TypePrioriteJournalReseau::Info, "Statistiques des commits", statistiques);
  std::string erreur;
  if (!o.FichierStatistiques.empty() &&
      !plateforme::RemplacerFichierAtomique(o.FichierStatistiques, statistiques, &erreur, 0644))
    JournaliserReseau(TypePrioriteJournalReseau::Avertissement, "Fichier de statistiques non écrit", erreur);
}

// The callers' contract: the error's handling decides a new attempt.
template <class C, class F>
void Tenter(C& contexte, F&& essai) {
  for (;;) {
    try {
      essai(contexte);
      return;
    } catch (EErreurActivationDesactivationServeur& e) {
      if (!e.GererErreur(contexte)) throw;
    }
  }
}

// The console's publication manager: puts the served base in service and takes it out (the module's and the
// clients' checks refuse as they do at start), ends a connection. The program always serves its --base: no reload
// setting of its own.
class TPublicationProgramme : public TObjetInterfacable, public virtual IAdministrationGestionPublication {
  KORVO_CLASSE(TPublicationProgramme, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAdministrationGestionPublication)
 public:
  explicit TPublicationProgramme(TKvServeurDonnees& serveur) : TObjetInterfacable(true), FServeur(serveur) {}
  void ArreterMiseEnService(TContexteDesactivation& contexte) override { FServeur.Desactiver(contexte); }
  void MettreEnService(TContexteActivation& contexte) override {
    Tenter(contexte, [this](TContexteActivation& c) { FServeur.Activer(c); });
  }
  void InitialiserParametres() override { FServeur.ReinitialiserParametresPublication(); }
  void DeconnecterClient(uint32_t ident) override {
    TypeClientIP client;
    if (!FServeur.LireClient(ident, client)) throw Exception(Format("connexion %d inconnue", {int64_t{ident}}));
    FServeur.Deconnecter(ident, MDA_DeconnexionParAdministrateur);
  }
  bool GetActiverUdp() override { return FServeur.GetOptionUdp(); }
  void SetActiverUdp(bool valeur) override { FServeur.SetOptionUdp(valeur); }
  std::string GetPortUdp() override { return FServeur.GetPortUdp(); }
  void SetPortUdp(const std::string& valeur) override { FServeur.SetPortUdp(valeur); }
  std::string GetPortTcp() override { return FServeur.GetPortTcp(); }
  void SetPortTcp(const std::string& valeur) override { FServeur.SetPortTcp(valeur); }
  bool GetRechargerDerniereBase() override { return true; }
  void SetRechargerDerniereBase(bool) override {}

 private:
  TKvServeurDonnees& FServeur;
};

int Servir(const TOptions& o) {
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  TGestionnaireInvocateursMultiples application;
  TRef<IInformationApplication> information(
      CreerRef<TInformationApplication>(static_cast<TypeVersion>(VersionProduit()), "ZK"));
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, information.get());
  information->SetRepertoireDonnees(o.Dossier.string());
  // The events journal on the standard error (and syslog).
  TRef<IJournauxEvenements> journaux;
  if (!GetJournauxEvenements()) {
    journaux = TRef<IJournauxEvenements>(CreerRef<TJournauxSurJournalSysteme>());
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
  }
  // The application parameters (connection security) in the data folder.
  TRef<IPersistanceParametresApplicatif> parametres(CreerRef<TPersistanceParametresApplicatif>(
      o.Dossier.string(), nullptr, information->GetVersion(), "serveurdonnees.xcfg"));
  // The web console's stored settings, its section of that file: --port-console stores its port and makes it
  // administrable; the console runs when they say so.
  TRef<TParametresServiceWebAdmin> parametresConsole(CreerRef<TParametresServiceWebAdmin>(parametres.get()));
  if (o.PortConsole) {
    parametresConsole->SetPortTcp(*o.PortConsole);
    parametresConsole->SetAdministrable(true);
  }
  const bool avecConsole = parametresConsole->GetAdministrable();
  // The test settings' file seam: a slower disk, failing flushes.
  std::optional<plateforme::TSystemeFichiersInstrumente> seam;
  if (o.RetardForcageMs > 0 || o.NombreEchecsForcage > 0) {
    seam.emplace();
    seam->Retard = std::chrono::milliseconds(o.RetardForcageMs);
  }

  TRef<TGestionBaseUtilisateurs> utilisateurs;
  if (!o.Profils.empty()) {
    utilisateurs = OuvrirBaseUtilisateursLocale(o.Profils);
    EnregistrerBaseUtilisateurs(utilisateurs.get());
  }
  // Who converts the start-up base of an older version.
  TRef<IDroitConversionBase> droitConversion(CreerRef<TDroitConversionDemarrage>());
  TRef<TListeNetBases> liste = CreerListeBasesServeurDonnees(application);
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, liste.get());
  // The print definition, with the keys of the automatic calendar exports.
  TRef<TDefinitionImpression> definitionImpression = EnregistrerDefinitionImpression();
  SetRacineComparaisonBases(
      fs::absolute(o.RacineComparaison.empty() ? o.Dossier / "comparaisons" : o.RacineComparaison).string());
  // The displayed base's operations (the save at the stop among them) through the server's workers, without windows.
  TRef<TInstanciateurGestionNetBaseAfficheeServeurZK> gestionBaseAffichee =
      CreerRef<TInstanciateurGestionNetBaseAfficheeServeurZK>(
          TRef<IIHMGestionFichier>(CreerRef<TIHMGestionFichierSansFenetre>()).get(), 0, liste.get(), information.get());
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInstanciateurGestionNetBaseAffichee::IID,
      static_cast<IInstanciateurGestionNetBaseAffichee*>(gestionBaseAffichee.get()));

  TProprio<TModuleServeurDonneesZK> module = CreerProprio<TModuleServeurDonneesZK>(parametres, &application, "ZK", "");
  TKvServeurDonnees& serveur = module->Serveur();
  if (o.TailleMaxSortie) serveur.CoteTcp().Parametres().TailleMaxFileSortie = *o.TailleMaxSortie;
  if (o.DelaiTrameMs) serveur.CoteTcp().Parametres().DelaiTrame = std::chrono::milliseconds(*o.DelaiTrameMs);
  if (o.DebitMinimalTrame) serveur.CoteTcp().Parametres().DebitMinimalTrame = *o.DebitMinimalTrame;
  if (o.DelaiSQL) SetDelaiRequetesSQL(*o.DelaiSQL);
  // The demonstration answers presence requests (on its address, loopback; UDP port: the --port-tcp given).
  if (o.Demo) serveur.SetOptionUdp(true);
  TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(&serveur));
  serveur.CoteTcp().Parametres().DossierCertificat = o.Dossier;
  // Presented to the clients; a client of another version is refused at identification ("Version incompatible").
  serveur.SetVersion(TypeNetVersion(information->GetVersion()));
  if (utilisateurs) serveur.Login().SetGestionJetons(CreerJetonsLocaux());
  // The command line's settings replace the record's, applied by the module's last check.
  const int identite = 0;
  InvocateurEvenement<TEvenementQueryActivation>(serveur.GetGestionnaireEvenements())
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementQueryActivation>>(
          &identite, [&o, &serveur](const TEvenementQueryActivation&) {
            if (o.Adresse && !EstAdresseLocale(*o.Adresse))
              throw Exception(Format("l'adresse %s n'est pas une adresse de cette machine", {*o.Adresse}));
            if (o.PortTcp) {
              serveur.SetPortTcp(*o.PortTcp);
              serveur.SetPortUdp(*o.PortTcp);
            }
            if (o.Adresse) serveur.SetAdresseEcoute(*o.Adresse);
          }));
  TRef<TGestionEtatModeExclusifServeur> etat(CreerRef<TGestionEtatModeExclusifServeur>(
      application, std::vector<std::unique_ptr<TAbonneChangementModeExclusif>>{}, serveur));
  // Headless, the TCP events' journal ("[05-01]" lines of the connections gone) is the standard error.
  etat->SetTraceurEvenementsTcp([](const std::string& ligne) {
    std::fprintf(stderr, "%s\n", ligne.c_str());
    std::fflush(stderr);
  });
  TSingletonDictionnaireExtensions::AjouterExtensions(
      {IManipulationEtatModeExclusif::IID, IConsultationEtatModeExclusif::IID}, etat.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionModeExclusifServeur::IID,
                                                     TRef<IInterface>(CreerRef<TGestionModeExclusifServeur>()).get());
  // Base files read beside the served one; the streams (the served base downloaded, a whole base sent by the client
  // holding exclusive mode), uploads spooled in the data folder.
  auto flux = std::make_unique<TTransfertFluxServeurZK>(serveur, *liste, *etat, o.Dossier / "Flux");
  // The application services (kind 1 serves them) and the bootstrap list through which a client finds the
  // published base.
  TListeProxiesServicesApplicatifServeur servicesApplicatifs;
  TListeProxiesServicesInvocables amorce{kIdentifiantListeAmorce};
  TRef<TGestionnaireInterlocuteurs> interlocuteurs(CreerRef<TGestionnaireInterlocuteurs>(true));
  const TRef<IInterface> basePubliee =
      DeclarerInterlocuteurDiffusion(*interlocuteurs, serveur, liste.get(), servicesApplicatifs, amorce);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, interlocuteurs.get());
  TRef<ISourceUtilisateurs> sourceUtilisateurs(CreerRef<TSourceUtilisateursBaseUTI>());
  // Who the users of the remote calls are, for the guards of the served base's services (composed when it loads).
  TSingletonDictionnaireExtensions::AjouterExtension(ISourceUtilisateurs::IID, sourceUtilisateurs.get());
  TRef<IGestionUtilisateurConnecte> connectes(CreerRef<TGestionUtilisateurConnecte>(sourceUtilisateurs));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, connectes.get());
  // Without a local user base: the link to the controller (the module then reports the service to it).
  std::unique_ptr<TLienControleurServeurDonnees> lien;
  if (!o.LienControleur.empty())
    lien = std::make_unique<TLienControleurServeurDonnees>(o.LienControleur, *module, *interlocuteurs);
  TRef<TControleurClientsConnectesAvantDesactivationZKServeur> controleClients(
      CreerRef<TControleurClientsConnectesAvantDesactivationZKServeur>(&serveur));
  // What the server gives its administrators: messages kept for them in the application parameters, internal
  // messaging, the connected users and the server information service (the application list is registered for the
  // clients that call it).
  TAdministrationServeurDonnees administration(serveur, servicesApplicatifs, parametres.get(), sourceUtilisateurs.get(),
                                               application);
  // The console's base-file worker: uploads go to <dossier>/Telechargement unless the folders say otherwise.
  TRef<TGestionnaireRepertoire> repertoires(CreerRef<TGestionnaireRepertoire>(parametres.get()));
  if (repertoires->GetRepertoire(kRepertoireTelechargement).empty()) {
    std::error_code e;
    fs::create_directories(o.Dossier / "Telechargement", e);
    repertoires->DefinirRepertoire(kRepertoireTelechargement, "CATBASES", true,
                                   (o.Dossier / "Telechargement").string());
  }
  // The root of the default backup folders ("Sauvegardes_<base>" under it) when the folders name none; made at the
  // activation that needs it.
  if (repertoires->GetRepertoire(CleRepertoireSauvegarde).empty())
    repertoires->DefinirRepertoire(CleRepertoireSauvegarde, "", true, (o.Dossier / "Sauvegardes").string());
  // The automatic iCalendar exports' folder, in place of the settings' default "C:\ICAL"; made by the export.
  if (repertoires->GetRepertoire(CleRepertoireExportICAL).empty())
    repertoires->DefinirRepertoire(CleRepertoireExportICAL, "", true, (o.Dossier / "ICAL").string());
  // The console's administration journal (<dossier>/JournauxAdmin), written by its workers.
  TRef<TAdminServeurJournalEvenement> journalAdmin;
  if (avecConsole) {
    journalAdmin = CreerRef<TAdminServeurJournalEvenement>(o.Dossier);
    TSingletonDictionnaireExtensions::AjouterExtension(IAdminJournalEvenement::IID,
                                                       static_cast<IAdminJournalEvenement*>(journalAdmin.get()));
  }
  TRef<TAuxSWGestionFichierBaseZK> gestionFichierBase(
      CreerRef<TAuxSWGestionFichierBaseZK>(repertoires.get(), &serveur, journalAdmin.get(), liste.get()));
  gestionFichierBase->SetDossierDonnees(o.Dossier.string());
  TSingletonDictionnaireExtensions::AjouterExtension(IAuxSWGestionFichierBase::IID, gestionFichierBase.get());
  // The workers of the console's state and publication ports, and the publication manager the latter drives.
  TSingletonDictionnaireExtensions::AjouterExtension(IAuxSWEtatServeur::IID,
                                                     TRef<IInterface>(CreerRef<TAuxSWEtatServeur>()).get());
  TSingletonDictionnaireExtensions::AjouterExtension(IAuxSWPublicationServeur::IID,
                                                     TRef<IInterface>(CreerRef<TAuxSWPublicationServeur>()).get());
  TRef<TPublicationProgramme> publication(CreerRef<TPublicationProgramme>(serveur));
  if (avecConsole)
    TSingletonDictionnaireExtensions::AjouterExtension(
        IAdministrationGestionPublication::IID, static_cast<IAdministrationGestionPublication*>(publication.get()));
  // The managed folders: the default backup folder of the served base, the console's paths ("|KEY|rest") of its
  // ports.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireRepertoire::IID,
                                                     static_cast<IGestionnaireRepertoire*>(repertoires.get()));
  // The backup and archive settings model the served base's tasks apply after each reading and the console sets.
  TSingletonDictionnaireExtensions::AjouterExtension(
      IModeleSauvegardeArchivage::IID,
      static_cast<IModeleSauvegardeArchivage*>(
          CreerRef<TModeleSauvegardeArchivage>(parametres.get(), repertoires.get()).get()));
  // The console's worker on the served base's backup and archive settings, manual runs and special archive.
  TSingletonDictionnaireExtensions::AjouterExtension(
      IAdminGestionArchivageSauvegarde::IID,
      static_cast<IAdminGestionArchivageSauvegarde*>(
          CreerRef<TAdminServeurGestionArchivageSauvegarde>(static_cast<IListeNetBases*>(liste.get())).get()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionParametresServiceWebAdmin::IID, static_cast<IGestionParametresServiceWebAdmin*>(parametresConsole.get()));
  // Where the console's journal viewer keeps the state of the journals it may switch.
  TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, parametres.get());
  // The console as the data server's composition makes it.
  std::unique_ptr<TAdministrationHttpServeurZK> console = CreerConsoleServeurDonnees(
      o.Dossier.string(), information.get(), sourceUtilisateurs.get(), serveur, o.Adresse ? *o.Adresse : "+");

  int code = 0;
  std::unique_ptr<TCommitsBaseServie> commits;
  std::unique_ptr<TAbonneurEvenementListeNetBase> abonneBaseServie;
  // No main window here: the automatic export to the grade-book product is armed on the loop's timers.
  std::unique_ptr<TArmementExportAutoTaviron> exportTaviron;
  const auto armerExportTaviron = [&exportTaviron](TBaseXi* baseXi, TNetBase* netBase) {
    exportTaviron.reset();
    if (auto* zk = dynamic_cast<TBaseXiZK*>(baseXi); zk && netBase)
      exportTaviron = std::make_unique<TArmementExportAutoTaviron>(TBaseExportAutoTaviron{*zk, netBase->GetChemin()});
  };
  bool echecCommits = false;
  const auto suivreCommits = [&](TNetBase* netBase) {
    if (auto* base = dynamic_cast<TNetBaseTrans*>(netBase))
      commits = std::make_unique<TCommitsBaseServie>(
          *base, serveur.GetCanalOrdres(), o.CommitGroupe, [&serveur, &boucle](const std::string&) {
            // The base journalled the failure: no order is admitted any more, the loop ends.
            serveur.SetAutoriserOrdre([](uint32_t, const std::string&, uint32_t, uint32_t) { return false; });
            boucle.DemanderTerminaison();
          });
  };
  try {
    if (lien) lien->Connecter(kDelaiCopieUtilisateurs);
    if (lien && !o.NomPublie.empty()) PublierNomAuControleur(o.NomPublie, kDelaiCopieUtilisateurs);
    // Only the start-up base is converted on the authority of whoever starts the server.
    auto* instanciateur = dynamic_cast<TInstanciateurBaseServeur*>(liste->GetInstanciateurParDefaut().get());
    if (instanciateur) instanciateur->SetDroitConversion(droitConversion.get());
    const bool chargee = ChargerBase(*liste, o.Base);
    if (instanciateur) instanciateur->SetDroitConversion(nullptr);
    if (auto* zk = dynamic_cast<TNetBaseClientServeurZK*>(module->NetBase())) zk->SetDroitConversion(nullptr);
    if (chargee) {
      ConvertirBaseAncienne(*module->NetBase(), information.get());
      EnregistrerBaseCompletee(*module->NetBase());
      // A served base: its committed changes become commands of its file (and broadcasts once in service).
      module->NetBase()->SetEstClientServeur(true);
      if (o.ServiceEssai) InscrireServiceEssaiServeur(module->NetBase(), module->BaseXi());
      suivreCommits(module->NetBase());
      administration.SuivreBase(module->BaseXi());
      armerExportTaviron(module->BaseXi(), module->NetBase());
      if (o.ServiceEssai) InscrireServiceEssaiAdministration(module->NetBase(), module->BaseXi());
    }
    // A base the console closes or opens in its place (rank 0): the commits and the administration follow it, before
    // the closed one is freed.
    abonneBaseServie = std::make_unique<TAbonneurEvenementListeNetBase>(
        liste.get(), 0, [&](TypeEvenementListeBase evenement, const TEntreeListeNetBases& entree) {
          if (evenement == ELB_Suppression) {
            exportTaviron.reset();
            if (commits) {
              echecCommits = echecCommits || commits->EnEchec();
              EcrireStatistiquesCommits(o, commits->Statistiques());
              commits.reset();
            }
            administration.SuivreBase(nullptr);
            return;
          }
          entree.NetBase->SetEstClientServeur(true);
          suivreCommits(entree.NetBase);
          administration.SuivreBase(entree.BaseXi);
          armerExportTaviron(entree.BaseXi, entree.NetBase);
        });
    TContexteActivation activation(0, true, true);
    Tenter(activation, [&](TContexteActivation& c) { serveur.Activer(c); });
    boucle.EcouterSignauxTerminaison();
    const std::string empreinte = TexteEmpreinteSha256(serveur.CoteTcp().EmpreinteCertificat());
    const unsigned port = serveur.CoteTcp().PortEcoute();
    // The console, when its settings allow it, listening before the server is said ready.
    console->Start(false, "80");
    unsigned portConsole = 0;
    if (TServeurConnexionHttp* http = console->Serveur()) {
      // The console's server works from the loop's idle processing, as the application's other idle services.
      boucle.SetGestionnaireInactivite([precedent = boucle.GetGestionnaireInactivite()](bool& fini) {
        if (precedent) precedent(fini);
        fini = TServicesApplication::Invoquer(TServicesApplication::TypeGenreService::S_OnIdle) && fini;
      });
      std::string echec;
      const int identiteConsole = 0;
      http->SurException()->Ajouter(
          TMethode<void(const std::string&)>(&identiteConsole, [&echec](const std::string& m) { echec = m; }));
      const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (http->PortEcoute() == 0 && echec.empty() && std::chrono::steady_clock::now() < limite)
        boucle.GererMessage();
      http->SurException()->Enlever(TMethode<void(const std::string&)>(&identiteConsole, nullptr));
      portConsole = http->PortEcoute();
      if (portConsole == 0)
        throw Exception(Format("console d'administration : %s", {echec.empty() ? console->PrefixeUrl() : echec}));
    }
    std::string erreur;
    const std::string lignePret =
        Format("port %d\nempreinte %s\npid %d\n", {port, empreinte, static_cast<int64_t>(getpid())}) +
        (portConsole ? Format("console %d\n", {portConsole}) : std::string());
    if (!o.FichierPret.empty() && !plateforme::PublierFichier(o.FichierPret, lignePret, &erreur, 0600))
      throw Exception(Format("fichier prêt %s : %s", {o.FichierPret.string(), erreur}));
    if (seam && o.NombreEchecsForcage > 0 && module->NetBase()) {
      seam->SetCheminObserve(module->NetBase()->GetChemin());
      seam->NombreEchecs = o.NombreEchecsForcage;
      seam->PremierEchec = seam->ForcagesFichiers.load() + o.PremierEchecForcage;
    }
    if (o.Demo) {
      const std::string adresse = serveur.GetAdresseEcoute().empty() ? "127.0.0.1" : serveur.GetAdresseEcoute();
      std::printf("Planning « %s » en service sur %s:%u\nEmpreinte du certificat : %s\n", kNomDemo, adresse.c_str(),
                  port, empreinte.c_str());
      // The test client beside this program, named from the current folder when it is below it.
      std::error_code e;
      fs::path client = fs::read_symlink("/proc/self/exe", e).parent_path() / "clientessai";
      if (const fs::path relatif = fs::relative(client, e); !relatif.empty() && *relatif.begin() != "..")
        client = relatif;
      std::printf(
          "Pour se connecter (le mot de passe sur l'entrée standard, ou dans KORVO_MOT_DE_PASSE) :\n"
          "  %s --hote %s --port %u --empreinte %s --login SPR\n"
          "Pour le trouver par sa présence UDP :\n"
          "  %s --recherche --adresse %s --port-udp %u\n"
          "Ctrl-C arrête le serveur.\n",
          client.c_str(), adresse.c_str(), port, empreinte.c_str(), client.c_str(), adresse.c_str(),
          static_cast<unsigned>(serveur.CoteUdp().PortEcoute()));
      if (portConsole)
        std::printf(
            "Console d'administration : https://%s:%u%s/index.html\n"
            "Empreinte du certificat de la console : %s\n",
            adresse.c_str(), portConsole, RacineConsoleServeur, empreinte.c_str());
      std::fflush(stdout);
    }
    while (!boucle.Terminee()) boucle.GererMessage();
    boucle.ArreterEcouteSignaux();
    // No new order; those admitted finish before the server goes out of service.
    serveur.SetAutoriserOrdre([](uint32_t, const std::string&, uint32_t, uint32_t) { return false; });
    const auto fin = std::chrono::steady_clock::now() + kDelaiFinOrdres;
    while (serveur.GetCanalOrdres().OrdresEnCours() > 0 && std::chrono::steady_clock::now() < fin)
      boucle.AttendreUnMessage();
    if (echecCommits || (commits && commits->EnEchec())) {
      // The file holds what was acknowledged; the memory holds more: no deactivation, which would save it.
      code = kCodeEchecCommits;
    } else {
      // Headless: nobody answers a question, the stop does not ask.
      TContexteDesactivation arret(0, false, MDA_ArretFonctionServeur);
      Tenter(arret, [&](TContexteDesactivation& c) { serveur.Desactiver(c); });
    }
  } catch (const std::exception& e) {
    SignalerEchec(e.what());
    code = 1;
  }
  abonneBaseServie.reset();
  exportTaviron.reset();
  if (commits) {
    EcrireStatistiquesCommits(o, commits->Statistiques());
    commits.reset();
  }
  console.reset();
  controleClients->DefinirServeur(nullptr);
  lien.reset();
  module->SetClientControleur(nullptr);
  administration.SuivreBase(nullptr);
  flux.reset();
  LibererBaseServie(*liste, 0);
  liste->DechargerToutesLesBases();
  TTableListesProxies::Retirer(&amorce);
  interlocuteurs->Liberer();
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionNetBaseAffichee::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
  if (journaux) TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  for (const TGUID& guid :
       {IAuxSWGestionFichierBase::IID, IAuxSWEtatServeur::IID, IAuxSWPublicationServeur::IID,
        IAdministrationGestionPublication::IID, IGestionnaireRepertoire::IID, IModeleSauvegardeArchivage::IID,
        IAdminGestionArchivageSauvegarde::IID, IAdminJournalEvenement::IID, IGestionParametresServiceWebAdmin::IID,
        IPersistanceParametresApplicatif::IID, ISourceUtilisateurs::IID, IGestionUtilisateurConnecte::IID,
        IGestionnaireInterlocuteurs::IID, IGestionModeExclusifServeur::IID, IManipulationEtatModeExclusif::IID,
        IConsultationEtatModeExclusif::IID, IServeur::IID, IListeNetBases::IID, IInformationApplication::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(guid);
  etat = nullptr;
  module = nullptr;
  if (utilisateurs) {
    EnregistrerBaseUtilisateurs(nullptr);
    utilisateurs->Decharger();
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  TOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--demo" || a == "--service-essai") {
      (a == "--demo" ? o.Demo : o.ServiceEssai) = true;
      continue;
    }
    if (a == "--sans-commit-groupe") {
      o.CommitGroupe = false;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    if (a == "--dossier-donnees")
      o.Dossier = v;
    else if (a == "--base")
      o.Base = v;
    else if (a == "--profils")
      o.Profils = v;
    else if (a == "--lien-controleur")
      o.LienControleur = v;
    else if (a == "--port-tcp")
      o.PortTcp = v;
    else if (a == "--adresse")
      o.Adresse = v;
    else if (a == "--port-console")
      o.PortConsole = v;
    else if (a == "--fichier-pret")
      o.FichierPret = v;
    else if (a == "--racine-comparaison")
      o.RacineComparaison = v;
    else if (a == "--ecrire-lien-controleur")
      o.EcrireLien = v;
    else if (a == "--guid")
      o.Guid = v;
    else if (a == "--empreinte")
      o.EmpreinteControleur = v;
    else if (a == "--controleur")
      o.AdresseControleur = v;
    else if (a == "--ports-controleur") {
      const size_t virgule = v.find(',');
      if (virgule == std::string::npos) return Usage();
      o.PortTcpControleur = v.substr(0, virgule);
      o.PortUdpControleur = v.substr(virgule + 1);
    } else if (a == "--nom-publie")
      o.NomPublie = v;
    else if (a == "--fichier-statistiques")
      o.FichierStatistiques = v;
    else if (a == "--taille-max-sortie")
      o.TailleMaxSortie = static_cast<size_t>(std::strtoull(v.c_str(), nullptr, 10));
    else if (a == "--retard-forcage-ms")
      o.RetardForcageMs = std::atoi(v.c_str());
    else if (a == "--delai-trame-ms") {
      o.DelaiTrameMs = std::strtoll(v.c_str(), nullptr, 10);
      if (*o.DelaiTrameMs < 1) return Usage();
    } else if (a == "--delai-sql") {
      o.DelaiSQL = std::atoi(v.c_str());
      if (*o.DelaiSQL < 1 || *o.DelaiSQL > 3600) return Usage();
    } else if (a == "--debit-minimal-trame") {
      o.DebitMinimalTrame = static_cast<size_t>(std::strtoull(v.c_str(), nullptr, 10));
    } else if (a == "--echecs-forcage") {
      if (std::sscanf(v.c_str(), "%ld,%ld", &o.PremierEchecForcage, &o.NombreEchecsForcage) != 2 ||
          o.PremierEchecForcage < 1 || o.NombreEchecsForcage < 0)
        return Usage();
    } else
      return Usage();
  }
  const bool reglagesLien =
      !o.Guid.empty() || !o.EmpreinteControleur.empty() || !o.AdresseControleur.empty() || !o.PortTcpControleur.empty();
  if (!o.EcrireLien.empty()) {
    if (o.Dossier.empty() || o.Guid.empty() || o.EmpreinteControleur.empty() || o.Demo || !o.Base.empty())
      return Usage();
  } else if (reglagesLien || (!o.NomPublie.empty() && o.LienControleur.empty())) {
    return Usage();
  } else if (o.Demo) {
    if (!o.Dossier.empty() || !o.Base.empty() || !o.Profils.empty() || !o.LienControleur.empty()) return Usage();
    const char* variable = std::getenv("KORVO_DOSSIER_DEMO");
    o.Dossier = variable && *variable ? fs::path(variable) : plateforme::DossierDonneesUtilisateur() / "demo";
    o.Base = o.Dossier / (std::string(kNomDemo) + ".zek");
    o.Profils = o.Dossier / (std::string(kNomDemo) + ".profils");
    if (!o.Adresse) o.Adresse = "127.0.0.1";
    if (!o.PortConsole) o.PortConsole = "0";
  } else if (o.Dossier.empty() || o.Base.empty() || o.Profils.empty() == o.LienControleur.empty()) {
    return Usage();
  }
  int code = 0;
  try {
    InitialiserFondation();
    plateforme::EnregistrerThreadPrincipal();
    // The debug switches an administrator put in the machine's options file (the backups counted per hour, ...).
    for (const std::string& changement : TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDebug>())
      plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement,
                                       "Option de débogage : " + changement);
    InitialiserBases();
    InitialiserRequetesPlanning();
    InitialiserInvocationService();
    InitialiserNotificationsReseau();
    InitialiserProxiesDistants();
    InitialiserOrdresModeExclusif();
    InitialiserDictionnaireFlux();
    InitialiserArchivagesEtSauvegardes();
    InitialiserVerification();
    InitialiserCommandeVerificationBases();
    InitialiserPlanningImportExport();
    EnregistrerExportICALAutomatique();
    InitialiserClientWeb();
    TCleInstallation::DefinirChemin(o.Dossier / "Secrets" / "cle-installation");
    if (!o.EcrireLien.empty()) {
      code = EcrireLienControleur(o);
      FinaliserFondation();
      return code;
    }
    if (o.Demo) PreparerDemo(o.Dossier, o.Base, o.Profils);
    // A start that fails leaves every file as it was: what can be checked is, before anything is written.
    if (const std::string defaut = VerifierAvantDemarrage(o); !defaut.empty()) {
      std::fprintf(stderr, "serveurdonnees : %s\n", defaut.c_str());
      FinaliserFondation();
      return 1;
    }
    fs::create_directories(o.Dossier);
    code = Servir(o);
  } catch (const std::exception& e) {
    SignalerEchec(e.what());
    code = 1;
  }
  FinaliserFondation();
  return code;
}
