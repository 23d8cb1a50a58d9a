// The launcher's operations as command-line verbs, without display: the first argument "LANCEUR", then a verb
// naming a planning by its name (`lister`, `creer`, `renommer`, `supprimer`, `ouvrir`, `raccourci`,
// `installer-service`, `demarrer-service`, `arreter-service`, `supprimer-service`, `supprimer-services`) and
// `--login <login>`; the password comes from the standard input or KORVO_MOT_DE_PASSE, never from the command line.
// The texts go to the standard output (results) and error (refusals); status 0, 1 refused, 2 usage. Main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Demarrage/PlanningsLanceur.h"

namespace korvo {

KORVO_RS(VerbesLanceur, Usage,
         "Usage : zekora-serveur LANCEUR <verbe> [<planning> [<nouveau nom>]] --login <identifiant>\n"
         "  verbes : lister, creer <nom>, renommer <nom> <nouveau nom>, supprimer <nom>, ouvrir <nom>,\n"
         "           raccourci <nom>, installer-service <nom>, demarrer-service <nom>, arreter-service <nom>,\n"
         "           supprimer-service <nom>, supprimer-services\n"
         "  le mot de passe est lu sur l'entrée standard ou dans KORVO_MOT_DE_PASSE.");
KORVO_RS(VerbesLanceur, VerbeInconnu, "Verbe inconnu : \"%s\".");
KORVO_RS(VerbesLanceur, MotDePasseInterdit,
         "Le mot de passe ne se donne pas sur la ligne de commande : entrée standard ou KORVO_MOT_DE_PASSE.");
KORVO_RS(VerbesLanceur, PlanningInconnu, "Planning inconnu : \"%s\".");
KORVO_RS(VerbesLanceur, PlanningCree, "Planning \"%s\" créé.");
KORVO_RS(VerbesLanceur, PlanningRenomme, "Planning \"%s\" renommé en \"%s\".");
KORVO_RS(VerbesLanceur, PlanningSupprime, "Planning \"%s\" supprimé.");
KORVO_RS(VerbesLanceur, PlanningOuvert, "Planning \"%s\" ouvert.");
KORVO_RS(VerbesLanceur, NomVide, "Le nom du planning est vide.");
KORVO_RS(VerbesLanceur, ServiceIndisponible, "Le service Windows de ce planning ne peut pas être décrit.");

inline constexpr const char* kArgumentLanceur = "LANCEUR";
inline constexpr int32_t kSortieVerbeRefuse = 1;
inline constexpr int32_t kSortieVerbeUsage = 2;

enum class TypeVerbeLanceur : uint8_t {
  Lister,
  Creer,
  Renommer,
  Supprimer,
  Ouvrir,
  Raccourci,
  InstallerService,
  DemarrerService,
  ArreterService,
  SupprimerService,
  SupprimerServices,
};

struct TCommandeLanceur {
  TypeVerbeLanceur Verbe = TypeVerbeLanceur::Lister;
  std::string Planning;
  std::string NouveauNom;
  std::string Login;
};

// The arguments after "LANCEUR". False with the reason (then the usage, status 2): an unknown verb, a missing or
// extra name, no `--login`, a password option.
bool LireCommandeLanceur(const std::vector<std::string>& arguments, TCommandeLanceur& commande, std::string& erreur);

// What the verbs need beside the plannings: the connected user, the program that opens a planning and its
// spawner, the shortcut operation, the service description and the service action (ExecuterActionService, silent,
// by default), whether the program runs as a system service.
struct TContexteVerbesLanceur {
  uint32_t Utilisateur = 0;
  std::filesystem::path Programme;
  ILanceurProgramme* Lanceur = nullptr;
  std::function<int32_t(uint32_t numero)> Raccourci;
  IInformationApplication* Information = nullptr;
  IInstanciateurParametresServiceNT* Instanciateur = nullptr;
  std::function<bool(const TypeParamGestionServiceWindows&)> ActionService;
  // Before a planning is opened or its service installed: its data server's own credential and the connection
  // settings stored in its folder; false with the reason. Nothing when not given.
  std::function<bool(const TPlanningLanceur&, std::string& erreur)> PreparerServeurDonnees;
  bool EnService = false;
};

// One verb on the plannings, once logged in: its texts, its status (0, or 1 refused).
int32_t ExecuterCommandeLanceur(const TCommandeLanceur& commande, TPlanningsLanceur& plannings,
                                const TContexteVerbesLanceur& contexte, std::ostream& sortie, std::ostream& erreurs);

}  // namespace korvo
