// The rules of the data server's main menu and title-panel commands, without Qt: the menu tree MenuServeur (component
// names, captions, shortcuts), each command's guard (the access check with or without the super user, refused during
// an in-place entry that cannot end), which commands wait for a subsystem not registered yet, and the state rules
// of ActualiserEtatMenus and of the menu loop (shown, hidden, enabled, captions by the server's state).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"

namespace korvo {

KORVO_RS(MenuServeur, Fichier, "Fichier");
KORVO_RS(MenuServeur, CreerRaccourci, "Créer un raccourci vers le planning courant");
KORVO_RS(MenuServeur, ChoisirAutrePlanning, "Choisir un autre planning");
KORVO_RS(MenuServeur, ChargerBase, "Ouvrir une base");
KORVO_RS(MenuServeur, RechargerBase, "Rouvrir une base");
KORVO_RS(MenuServeur, RecupererBase, "Récupérer une base compactée...");
KORVO_RS(MenuServeur, NouvelleBase, "Nouvelle base...");
KORVO_RS(MenuServeur, NouvelleBaseVide, "Vide...");
KORVO_RS(MenuServeur, NouvelleBaseAncienne, "A partir d'une ancienne base...");
KORVO_RS(MenuServeur, OuvrirSauvegardeOuArchive, "Ouvrir une sauvegarde ou une archive ...");
KORVO_RS(MenuServeur, FermerBase, "Fermer la base");
KORVO_RS(MenuServeur, Enregistrer, "Enregistrer");
KORVO_RS(MenuServeur, EnregistrerSous, "Enregistrer sous ...");
KORVO_RS(MenuServeur, CreerCopieBase, "Créer une copie de la base...");
KORVO_RS(MenuServeur, ArchiverCompacter, "Archiver et compacter une base...");
KORVO_RS(MenuServeur, TavironHeberge, "Taviron hébergé");
KORVO_RS(MenuServeur, ExportAutomatique, "Export automatique");
KORVO_RS(MenuServeur, Taviron, "Taviron");
KORVO_RS(MenuServeur, ImportExport, "Import/Export");
KORVO_RS(MenuServeur, ImportASCIIAuto, "Importer automatiquement un fichier texte");
KORVO_RS(MenuServeur, ImportAutoSQL, "Importer automatiquement en SQL depuis une base de données");
KORVO_RS(MenuServeur, ExportASCIIAuto, "Exporter automatiquement un fichier texte");
KORVO_RS(MenuServeur, ExportAutoSQL, "Export automatisé au format SQL...");
KORVO_RS(MenuServeur, ExportAutomatiqueICAL, "Export automatisé au format iCal");
KORVO_RS(MenuServeur, EnregistrerLeService, "Créer le service Windows associé");
KORVO_RS(MenuServeur, DesEnregistrerLeService, "Supprimer le service Windows associé");
KORVO_RS(MenuServeur, DesEnregistrerLesServices, "Supprimer tous les services Windows %s");
KORVO_RS(MenuServeur, ArreterConnexionControleur, "Arrêter la connexion au contrôleur");
KORVO_RS(MenuServeur, ArreterRechercheControleur, "Arrêter la recherche du contrôleur");
KORVO_RS(MenuServeur, RelancerConnexionControleur, "Relancer la connexion au contrôleur");
KORVO_RS(MenuServeur, Utilitaires, "Utilitaires");
KORVO_RS(MenuServeur, ConvertirUneBase, "Convertir une base");
KORVO_RS(MenuServeur, VerifierBase, "Vérifier la base");
KORVO_RS(MenuServeur, RechercherBase, "Rechercher une base");
KORVO_RS(MenuServeur, ModifierMotDePasse, "Modifier le mot de passe ...");
KORVO_RS(MenuServeur, Quitter, "Quitter");
KORVO_RS(MenuServeur, Internet, "Internet");
KORVO_RS(MenuServeur, MessagerieElectronique, "Messagerie électronique ...");
KORVO_RS(MenuServeur, GererProfilMessagerie, "Gérer les profils de messagerie");
KORVO_RS(MenuServeur, Assistance, "Assistance");
KORVO_RS(MenuServeur, EnvoiBaseAssistance, "Poser une question au service d'assistance de Korvo");
KORVO_RS(MenuServeur, MAJZK, "Mettre à jour Zekora");
KORVO_RS(MenuServeur, DesactiverMAJAuto, "Désactiver la mise à jour automatique");
KORVO_RS(MenuServeur, ActiverMAJAuto, "Activer la mise à jour automatique");
KORVO_RS(MenuServeur, AfficherJournalEvenements, "Ouvrir le journal d'évènements du serveur Zekora");
KORVO_RS(MenuServeur, ExplorerRepertoireStockage, "Voir les fichiers de configuration de l'application ...");
KORVO_RS(MenuServeur, ConsulterGuidePratique, "Consulter le guide pratique Zekora");
KORVO_RS(MenuServeur, ConfigurationAdminWindows, "Configuration administrateur Windows ...");
KORVO_RS(MenuServeur, Aide, "?");
KORVO_RS(MenuServeur, APropos, "A propos ...");
KORVO_RS(MenuServeur, AProposBase, "A propos de %s");
KORVO_RS(MenuServeur, MenuKorvo, "Menu Korvo");
KORVO_RS(MenuServeur, DebugOptions, "Options debug");
KORVO_RS(MenuServeur, LancerException, "Déclencher une exception");
KORVO_RS(MenuServeur, ComparaisonBases, "Comparaison bases");
KORVO_RS(MenuServeur, TestServicesBaseUtilisateurs, "Test services bases utilisateurs");
KORVO_RS(MenuServeur, VoirGUID, "Voir le GUID");
KORVO_RS(MenuServeur, EnAttenteSousSysteme, "Commande indisponible : son module n'est pas installé sur ce serveur");

KORVO_RS(MenuServeur, Bases, "Bases");

// The product name in the caption of CmdDesEnregistrerLesServices; the prefix of the product's services.
inline constexpr const char* NomProduitMenuServeur = "Zekora";
inline constexpr const char* PrefixeServicesProduitMenuServeur = "ZK";

enum class TGenreElementMenu : uint8_t { Menu, Commande, Separateur, Bouton };
// The access check a command asks first: none, for the served data server (I), of the super user (S); or a
// confirmation of its own.
enum class TGardeCommande : uint8_t { Aucune, AccesServeur, AccesSuperUtilisateur, Confirmation };

struct TElementMenuServeur {
  std::string_view Nom;
  // The menu it belongs to; empty for the menus of the bar and the title panel's buttons.
  std::string_view Parent;
  TGenreElementMenu Genre = TGenreElementMenu::Commande;
  // Nil for a separator or an item whose caption the state rules set.
  const TChaineRessource* Libelle = nullptr;
  std::string_view Raccourci;
  TGardeCommande Garde = TGardeCommande::Aucune;
  // Refused while an in-place entry in progress cannot be ended.
  bool Saisie = false;
  // Waits for the mail, support and update subsystem: disabled with a hint until it is registered.
  bool AttendSousSysteme = false;
};

// The tree in menu order (each item after its parent), then the title panel's buttons.
std::span<const TElementMenuServeur> MenuServeur();
// Nil when unknown.
const TElementMenuServeur* ElementMenuServeur(std::string_view ANom);

// What the state rules read.
struct TEtatMenusServeur {
  bool IdentifiantServi = false;
  bool ModeExclusif = false;
  // The data server's UDP or TCP communication is active.
  bool EnService = false;
  bool BaseChargee = false;
  // The controller link's TCP communication, and its search or connection.
  bool TcpControleur = false;
  bool RechercheControleur = false;
  // Started by the service manager; the program's service state (0: none); a service of the product exists.
  bool LanceParService = false;
  int32_t EtatServiceProgramme = 0;
  bool ServiceProduitExiste = false;
  bool CapaciteMiseAJour = false;
  // The state machine at EHS_ConnexionPrete or later.
  bool ConnexionPrete = false;
  bool MiseAJourAutomatique = false;
  TypePaysDistribution Pays = TypePaysDistribution::FRANCE;
  bool MenuKorvo = false;
};

// What a rule sets; nothing set: unchanged.
struct TEtatElementMenu {
  std::optional<bool> Visible;
  std::optional<bool> Actif;
  std::optional<std::string> Libelle;
  friend bool operator==(const TEtatElementMenu&, const TEtatElementMenu&) = default;
};
using TEtatsMenus = std::map<std::string, TEtatElementMenu, std::less<>>;

// P: the served identifier set and no exclusive mode; F: P and not in service.
bool RegleP(const TEtatMenusServeur& AEtat);
bool RegleF(const TEtatMenusServeur& AEtat);
// ActualiserEtatMenus: every item the rules name.
TEtatsMenus EtatsMenusServeur(const TEtatMenusServeur& AEtat);
// On entering the menu loop: the three service items.
TEtatsMenus EtatsMenusServiceALaBoucle(const TEtatMenusServeur& AEtat);

}  // namespace korvo
