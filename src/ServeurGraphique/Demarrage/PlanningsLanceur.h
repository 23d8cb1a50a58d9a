// TPlanningsLanceur: the launcher's plannings, without display, for its list window and its command-line verbs:
// who may administer them, the rows in name order with their column texts, creation, renaming and deletion through
// the user base's services with their refusals, the context menu's states (the system services' states read
// through IServicesSystemePlanning), the opening of a planning (its data server started with an argv through
// ILanceurProgramme, never a shell; the GUID checked first) and the service requests. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "ServeurGraphique/Demarrage/InstanciateurParametresServiceNT.h"
#include "bases/Utilisateurs/BaseXiUTI.h"

namespace korvo {

KORVO_RS(PlanningsLanceur, NomDejaUtilise, "Ce nom est déjà utilisé dans la liste !");
KORVO_RS(PlanningsLanceur, CreationImpossible, "Création impossible !");
KORVO_RS(PlanningsLanceur, QuestionSuppression, "Voulez-vous vraiment supprimer le planning sélectionné ?");
KORVO_RS(PlanningsLanceur, SuppressionOuvert, "Il est impossible de supprimer un planning ouvert !");
KORVO_RS(PlanningsLanceur, DejaOuvert, "Il est déjà ouvert par un autre Serveur Zekora.");
KORVO_RS(PlanningsLanceur, LancementImpossible, "Impossible de lancer ce planning.");
KORVO_RS(PlanningsLanceur, DroitsInsuffisants, "Vos droits d'accès sont insuffisants.");
KORVO_RS(PlanningsLanceur, PasAutorise, "Vous n'avez pas les autorisations pour administrer un planning");
KORVO_RS(PlanningsLanceur, PlanningsDe, "Plannings de");
KORVO_RS(PlanningsLanceur, Plannings, "Plannings");
KORVO_RS(PlanningsLanceur, PlanningFerme, "Planning fermé");
KORVO_RS(PlanningsLanceur, PlanningArrete, "Planning arrêté");
KORVO_RS(PlanningsLanceur, PlanningEnService, "Planning en service");
KORVO_RS(PlanningsLanceur, LigneCreation, "Cliquez ici pour créer un planning");
KORVO_RS(PlanningsLanceur, GuidInvalide, "L'identifiant du planning est invalide.");
KORVO_RS(PlanningsLanceur, RaccourciCree, "Raccourci créé.");
KORVO_RS(PlanningsLanceur, RaccourciErreur, "Le raccourci n'a pas pu être créé !");
KORVO_RS(PlanningsLanceur, RaccourciExiste,
         "Impossible de créer le raccourci car un raccourci portant le même nom existe déjà.");
KORVO_RS(PlanningsLanceur, RaccourciCaracteres,
         "Le nom du planning ne doit pas comporter les caractères suivants : _:*?");
KORVO_RS(PlanningsLanceur, RaccourciEchec, "Echec à la création du raccourci");
KORVO_RS(PlanningsLanceur, SuppressionServicesImpossible, "Suppression de services Windows impossible");
KORVO_RS(PlanningsLanceur, SuppressionServicesEnService,
         "Cette commande nécessite que %0:s ne soit pas démarré en tant que service Windows. Lancez %0:s à partir du "
         "menu Démarrer > Programmes > ... et réactivez la commande.");

// The column titles (column 0 has none).
inline constexpr const char* kTitresColonnesPlannings[6] = {
    "", "Nom", "Nom de publication", "Base de données", "Localisation", "Administrateur"};
inline constexpr int32_t kLargeursColonnesPlannings[6] = {30, 150, 150, 250, 150, 150};
// The list's options: creation row, editable cells, deletion by the grid, hints, bold titles.
inline constexpr uint32_t kOptionsListePlannings = 0x18444;
// The title criterion of the product's services.
inline constexpr const char* kCritereServicesProduit = "ZK";

// The outcome of an operation: done, or refused with its message (empty: refused without a word).
struct TResultatPlanning {
  bool Accepte = false;
  std::string Message;
  std::string Titre;
};

// A planning's row.
struct TPlanningLanceur {
  uint32_t Numero = 0;
  TypeServeurDonnees Serveur;
  // The clear logins of its administrators other than the super user, joined by ", ".
  std::string Administrateurs;
};

// The context menu's items for a selection; none (`Present` false) unless exactly one readable row is selected.
struct TEtatsMenuPlanning {
  bool Present = false;
  bool OuvrirActif = false;
  bool SupprimerVisible = false;
  bool InstallerActif = false;
  bool LancerActif = false;
  bool ArreterActif = false;
  bool SupprimerServiceActif = false;
  bool SupprimerTousActif = false;
  bool VoirGuidVisible = false;
  bool operator==(const TEtatsMenuPlanning&) const = default;
};

// The system services as the menu reads them (TServicesSystemePlanning: the units through systemctl).
class IServicesSystemePlanning {
 public:
  virtual ~IServicesSystemePlanning() = default;
  virtual bool EstInstalle(const std::string& nomService) = 0;
  // TServiceControlManager::EtatDuServiceNT's states: 1 stopped, 4 running, ...
  virtual uint32_t Etat(const std::string& nomService) = 0;
  virtual bool IlExisteUnServiceDuProduit() = 0;
};

class TServicesSystemePlanning : public IServicesSystemePlanning {
 public:
  bool EstInstalle(const std::string& nomService) override;
  uint32_t Etat(const std::string& nomService) override;
  bool IlExisteUnServiceDuProduit() override;
};

// Starts a program with its argv in a working folder, without waiting for it (TLanceurProgrammePosix: posix_spawn).
class ILanceurProgramme {
 public:
  virtual ~ILanceurProgramme() = default;
  // False when it could not be started.
  virtual bool Lancer(const std::vector<std::string>& arguments, const std::filesystem::path& dossier) = 0;
};

class TLanceurProgrammePosix : public ILanceurProgramme {
 public:
  // arguments[0] is the program's path (not searched in PATH); the child runs in its own session, its standard
  // input and output on /dev/null, none of the caller's other descriptors, and is not waited for.
  bool Lancer(const std::vector<std::string>& arguments, const std::filesystem::path& dossier) override;
};

// The argv that opens a planning: [program, "-Serveur", GUID]; empty when the GUID is not a braced GUID.
std::vector<std::string> ArgumentsOuverturePlanning(const std::filesystem::path& programme, const std::string& guid);
// The texts of the shortcut's result codes 0 to 3 (a title only for 3).
TResultatPlanning ResultatRaccourci(int32_t code);

class TPlanningsLanceur {
 public:
  // The user base's copy (its tables and its services); may be nil (then nothing is listed and nothing granted).
  explicit TPlanningsLanceur(TBaseXiUTI* base) : FBase(base) {}

  // The user exists and is the super user or a potential administrator; an empty or missing user table grants
  // nothing.
  bool PeutAdministrer(uint32_t utilisateur) const;
  // "Plannings de <name>", or, without the rights, "Plannings" with the rights text (both empty without a user).
  void Titre(uint32_t utilisateur, std::string& titre, std::string& texteDroits) const;
  // In the order of the names (NomSysteme).
  std::vector<TPlanningLanceur> Plannings() const;
  bool Lire(uint32_t numero, TPlanningLanceur& planning) const;
  // 0 when none.
  uint32_t NumeroDeNom(const std::string& nom) const;
  // By the published name (the first in its order); 0 when none.
  uint32_t NumeroDeNomPublie(const std::string& nom) const;
  // The six column texts: state hint, name, published name, base file name, machine, administrators.
  static std::vector<std::string> TextesColonnes(const TPlanningLanceur& planning);
  static std::string TexteEtat(TypeEtatServeur etat);

  // The name trimmed; empty: nothing created; a name in use refused. A user other than the super user joins the
  // administrators' group of the new planning.
  TResultatPlanning Creer(const std::string& nom, uint32_t utilisateur, uint32_t& numeroCree);
  // Refused in service, for an empty name and for a name another planning has.
  TResultatPlanning Renommer(uint32_t numero, const std::string& nom);
  // Only a stopped planning; a failing remote deletion leaves it, without a message.
  TResultatPlanning Supprimer(uint32_t numero);
  // The name of the one stopped planning given; empty otherwise (no drag deletion).
  std::string RequeteSuppression(const std::vector<uint32_t>& numeros) const;

  TEtatsMenuPlanning Menu(const std::vector<uint32_t>& selection, IServicesSystemePlanning& services,
                          IInstanciateurParametresServiceNT* instanciateur, bool menuInterne) const;

  // Refused unless stopped; the GUID checked; then the data server started: [program, "-Serveur", GUID] in the
  // program's folder.
  TResultatPlanning Ouvrir(uint32_t numero, const std::filesystem::path& programme, ILanceurProgramme& lanceur) const;

  // The request to the configuration tool for a planning's service: its name, title, description, command line,
  // group and dependencies, the application name "<version text> (<name>)". False when the planning cannot be read
  // or has no service description.
  bool ParametresService(uint32_t numero, TypeGenreActionServiceWindows action, IInformationApplication* information,
                         IInstanciateurParametresServiceNT& instanciateur,
                         TypeParamGestionServiceWindows& parametres) const;

 private:
  TBaseXiUTI* FBase;
};

}  // namespace korvo
