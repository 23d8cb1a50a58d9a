// TServiceControlManager: the data servers' system services as systemd units ("<Identifiant>.service" in the units
// folder), written, enabled, started, stopped, queried and removed through systemctl (found in PATH, run with an
// argv, never through a shell); TListeServices: the service units of that folder. Every service of the product is
// recognised by its description, which begins with "Korvo - ". Main thread; every call returns quietly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(ServiceControlManager, Supprime,
         "Le service %s a été supprimé, il n'est plus enregistré comme service Windows.");
KORVO_RS(ServiceControlManager, Arrete,
         "Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et recommencer "
         "l'opération ou redémarrer Windows.");
KORVO_RS(ServiceControlManager, EnDemarrage, "Le service %s est en cours de démarrage ...");
KORVO_RS(ServiceControlManager, EnArret, "Le service %s est en cours d'arrêt ...");
KORVO_RS(ServiceControlManager, Lance, "Le service %s est lancé ...");
KORVO_RS(ServiceControlManager, EnRedemarrage, "Le service %s est en cours de redémarrage ...");

inline constexpr const char* PrefixeTitreServicesKorvo = "Korvo - ";

// States answered by EtatDuServiceNT.
inline constexpr uint32_t EtatServiceInconnu = 0;    // no such unit, or systemctl failed
inline constexpr uint32_t EtatServiceArrete = 1;     // inactive or failed
inline constexpr uint32_t EtatServiceDemarrage = 2;  // activating
inline constexpr uint32_t EtatServiceArret = 3;      // deactivating
inline constexpr uint32_t EtatServiceLance = 4;      // active
inline constexpr uint32_t EtatServiceRecharge = 5;   // reloading

// What a service unit is made of.
struct TDefinitionServiceKorvo {
  std::string Identifiant;
  std::string Titre;
  std::vector<std::string> Dependances;
  std::string Groupe;
  std::string LigneDeCommande;
  std::string Description;
  std::filesystem::path Programme;
  std::string Compte;
  std::filesystem::path DossierDonnees;
};

class TServiceControlManager : public TClasseNonInstanciable {
 public:
  // Where units are written: $KORVO_DOSSIER_UNITES_SYSTEMD, else /etc/systemd/system.
  static std::filesystem::path DossierUnites();
  // The account the services run under: $KORVO_COMPTE_SERVICE, else "zekora".
  static std::string CompteService();
  // The program the units start: $KORVO_PROGRAMME_SERVICE, else the running executable.
  static std::filesystem::path ProgrammeService();

  // The unit's text; false (and nothing in AUnite) when a name or a text cannot stand in a unit (a name with a
  // character outside letters, digits and ":-_.@", a text with a control character).
  static bool TexteUnite(const TDefinitionServiceKorvo& ADefinition, std::string& AUnite);
  // "korvo-<groupe>.target", the group lowered with every character outside [a-z0-9_.-] as '-'; empty for none.
  static std::string CibleGroupe(std::string_view AGroupe);

  // Root only, else "Cette opération nécessite les droits d'administrateur (root)." and false, nothing written.
  // Writes the group's target when missing (also when the unit exists already), then the unit created exclusively,
  // then daemon-reload and enable. True when the unit was written and enabled.
  static bool InstallerServiceNT(const std::string& AIdentifiant, const std::string& ATitre,
                                 const std::vector<std::string>& ADependances, const std::string& AGroupe,
                                 const std::string& ALigneDeCommande, const std::string& ADescription);
  // Root only. Disables the unit, removes its file, daemon-reload; a running service runs on until stopped.
  static bool DesinstallerServiceNT(const std::string& ANomService);
  static bool ServiceNTEstInstalle(const std::string& ANomService);
  // From `systemctl show`: 0 not found, 1 inactive or failed, 2 activating, 3 deactivating, 4 active, 5 reloading.
  static uint32_t EtatDuServiceNT(const std::string& ANomService);
  // Root only; the start or stop is queued (--no-block): true when systemctl accepted it.
  static bool DemarrerServiceNT(const std::string& ANomService);
  static bool StopperServiceNT(const std::string& ANomService);
  // Appends the name and title of each service whose title begins with "Korvo - " and contains ACritereTitre
  // (case-sensitive; empty: any), and, when AFichierExe is given, whose command begins with it, quoted or not
  // (ignoring case). True when one matched.
  static bool ChercherServicesKorvo(std::vector<std::string>& AIdentsSvc, std::vector<std::string>& ATitresSvc,
                                    const std::string& AFichierExe, const std::string& ACritereTitre);
  static bool IlExisteUnServiceKorvo();
  static bool IlExisteUnServiceKorvo(const std::string& ACritereTitre, const std::string& AFichierExe);
  // Removes every service matching the title and reports each by its state one second later, lines separated by
  // CR LF.
  static void DesinstallerServicesKorvo(const std::string& ACritereTitre, std::string& AMessage);
  // The pause before the state of a removed service is read (1,000 ms; tests shorten it).
  static void SetPauseApresSuppression(int32_t AMillisecondes);
};

// One service unit of the units folder.
struct TUniteServiceKorvo {
  std::string Nom;       // the unit's name without ".service"
  std::string Titre;     // its Description=
  std::string Commande;  // its ExecStart=
};

// The title (Description=) and command (ExecStart=) of a unit's text, the first of each; false when the text has
// neither. Lines longer than the text's bounds are never trusted: the whole text is read as it stands.
bool LireTexteUnite(std::string_view ATexte, std::string& ATitre, std::string& ACommande);

class TListeServices : public TObjet {
  KORVO_CLASSE(TListeServices, TObjet)
 public:
  // Reads the service units of the units folder, sorted by name; false when the folder cannot be read.
  bool Charger();
  int32_t Nombre() const { return static_cast<int32_t>(FServices.size()); }
  // Counted from 1; nullptr for 0 or beyond the count.
  const TUniteServiceKorvo* GetService(int32_t AIndice) const;

 private:
  std::vector<TUniteServiceKorvo> FServices;
};

}  // namespace korvo
