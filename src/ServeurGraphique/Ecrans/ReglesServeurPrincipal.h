// The rules of the data server's main window, without Qt: the identifiers of its work group, tabs and displays, the
// login dialog's mode for an access check, the rights an access check asks of the connected user, which tabs the
// state machine's state and the controller link leave active, when the base-users display shows, and the title
// panel's summaries of the backup and archive settings.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serveur/I_MachineAEtatsServeurZK.h"

namespace korvo {

class TXiUtilisateur;
class TXiAffectationUtilisateur;
class TXiServeurDonnees;
class IInformationsMachineAEtats;
class IUtilisateurConnecte;
class IVerrouillageAdministrationAuthentification;

KORVO_RS(ZkServeurPrincipal, AccesImpossible, "Accès impossible !");
KORVO_RS(ZkServeurPrincipal, DroitsInsuffisants, "Vos droits sont insuffisants.");
KORVO_RS(ZkServeurPrincipal, SansUtilisateur, "la base des utilisateurs ne contient aucun utilisateur");
KORVO_RS(ZkServeurPrincipal, UneSauvegardeParJour, "1 sauvegarde par jour");
KORVO_RS(ZkServeurPrincipal, SauvegardesParJour, "%d sauvegardes par jour");
KORVO_RS(ZkServeurPrincipal, ArchivageQuotidien, "Chaque jour à %s");
KORVO_RS(ZkServeurPrincipal, UneArchiveConservee, "1 archive conservée");
KORVO_RS(ZkServeurPrincipal, ArchivesConservees, "%d archives conservées");
KORVO_RS(ZkServeurPrincipal, DansRepertoire, "dans %s");

inline constexpr std::string_view IdGroupePrincipal = "PRINCIPAL";
inline constexpr std::string_view IdOngletPublication = "PLANGS";
inline constexpr std::string_view IdOngletUtilisateurs = "UTLS";
inline constexpr std::string_view IdOngletSecurite = "PRM_SECR";
inline constexpr std::string_view IdOngletConnexion = "PRM_CNX";
inline constexpr std::string_view IdAffichageListe = "LISTE";
inline constexpr std::string_view IdAffichageAffectation = "AFF_UTL";
inline constexpr std::string_view IdAffichageConflitsBase = "GST_CONFLITBASE";
inline constexpr std::string_view IdAffichageRecapitulatif = "RECAPITULATIF";

// The login dialog's mode: 0 the super user, 1 an administrator of a data server, 2 a potential administrator.
uint8_t ModeConnexionAcces(bool ASuperUtilisateur, bool AAvecServeur);

// The user-base tables an access check reads (nil: no copy loaded).
struct TTablesAcces {
  TXiUtilisateur* Utilisateurs = nullptr;
  TXiAffectationUtilisateur* Affectations = nullptr;
  TXiServeurDonnees* Serveurs = nullptr;
};

// The user table holds at least one user.
bool ExisteUtilisateur(const TTablesAcces& ATables);

// The rights the check asks of a connected user: none without its record; the super user's kind when it is
// required; with a data server (its article number; 0 for one that is not found), administrator of that data server
// (the super user always, a guest never, else a group of GA_Admin on it); otherwise its AdminPotentiel flag (the
// super user has it).
bool DroitsSuffisants(const TTablesAcces& ATables, uint32_t AUtilisateur, bool ASuperUtilisateur,
                      std::optional<uint32_t> AServeur);
// The data server a check names: none for an empty identifier; the served one (as the user base resolves it, also
// in single-data-server mode) for the served identifier; else the one of that GUID (0 when none).
std::optional<uint32_t> ServeurDuControle(const TTablesAcces& ATables, std::string_view AIdentServeur,
                                          std::string_view AIdentServi, uint32_t ANumeroServi);

// While the lock is open: the user of the identification pair's login (when found) made the connected one. Any
// interface may be missing (nothing then).
void ConnecterUtilisateurDuLogin(const TTablesAcces& ATables, IInformationsMachineAEtats* AInformations,
                                 IUtilisateurConnecte* AUtilisateurConnecte);
// While the lock is closed: with at least one user (else refused, with a journal line: nobody could log in), the
// login dialog `ADemander` (the check's mode, the planning's name, out the user) and the user it accepts made the
// connected one: its login and password stored as the identification pair, the lock opened. True when granted.
using TDemandeConnexionAcces = std::function<bool(uint8_t AMode, const std::string& APlanning, uint32_t& AUtilisateur)>;
bool IdentifierAcces(const TTablesAcces& ATables, bool ASuperUtilisateur, std::optional<uint32_t> AServeur,
                     const TDemandeConnexionAcces& ADemander, IInformationsMachineAEtats* AInformations,
                     IUtilisateurConnecte* AUtilisateurConnecte,
                     IVerrouillageAdministrationAuthentification* AVerrouillage);

// "PLANGS", "UTLS" and "PRM_SECR": behind the access check and active from EHS_ConnexionPrete on.
bool OngletProtege(std::string_view AIdOnglet);
bool OngletActifDansEtat(std::string_view AIdOnglet, TypeEtatZkServeur AEtat);
// The tab strip's rule: every tab while the controller's TCP communication is active, else only "PRM_CNX".
bool PageAutoriseeSelonLien(std::string_view AIdOnglet, bool ATcpActif);
// "GST_CONFLITBASE" only while a base is loaded; the other displays always.
bool AffichageVisibleSelonBase(std::string_view AIdAffichage, bool ABaseChargee);

// "6 sauvegardes par jour, dans <folder>" ("1 sauvegarde par jour" below 2; no folder part when it is empty).
std::string ResumeSauvegarde(int32_t AParJour, const std::string& ARepertoire);
// "Chaque jour à 22:30, 7 archives conservées, dans <folder>" (the time of day of AHeure, a fraction of a day).
std::string ResumeArchivage(double AHeure, int32_t ANombreMax, const std::string& ARepertoire);

}  // namespace korvo
