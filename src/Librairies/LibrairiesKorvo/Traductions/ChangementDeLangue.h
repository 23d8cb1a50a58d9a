// The language change: "Config.lng" beside the program chooses the language module of a locale, an update
// folder on a web server keeps it current (checked by its ".md5" companion), and the registered notifiables
// (the translation dictionary first) are asked to prepare and told when the new module is in place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Traductions/ModulesRessources.h"

namespace korvo {

class TCustomTraceur;

KORVO_RS(ChangementDeLangue, FichierConfigLngIncorrect, "Fichier Config.lng incorrect");
KORVO_RS(ChangementDeLangue, LocaleModuleDeRessources, "1036");
KORVO_RS(ChangementDeLangue, MiseAJourDepuis, "Mise à jour de %0:s depuis %1:s");
KORVO_RS(ChangementDeLangue, Md5Ok, "%s MD5 OK, pas de MAJ");
KORVO_RS(ChangementDeLangue, Md5Invalide, "%s MD5 invalide, mise à jour nécessaire");
KORVO_RS(ChangementDeLangue, EstAJour, "%s est à jour");
KORVO_RS(ChangementDeLangue, EchecMiseAJour, "Échec de la mise à jour de %s");
KORVO_RS(ChangementDeLangue, Chargement, "Chargement de %s");

class INotifiableChangementDeLangue : public virtual IInterface {
  KORVO_INTERFACE(INotifiableChangementDeLangue, "{91E888EE-1EC9-42C9-966D-9E9F2855BC2E}")
 public:
  // False refuses the change.
  virtual bool PreparerChangementDeLangue(TypeHandleModule AModule) = 0;
  virtual void ValiderChangementDeLangue(TypeHandleModule AModule) = 0;
};

// "GET" of a URL: true with the body when the server answered status 200.
using TTelechargeur = std::function<bool(const std::string& AUrl, std::string& ACorps)>;

class TModuleDeRessources {
 public:
  TModuleDeRessources(std::string ANomFichier, TCustomTraceur* ATraceur);
  ~TModuleDeRessources();
  TModuleDeRessources(const TModuleDeRessources&) = delete;
  TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

  // Loads the module on first use; with AAppelantProprietaire the caller owns the handle and the next call
  // loads again. 0 when the file is missing or not a translation document.
  TypeHandleModule Handle(bool AAppelantProprietaire);
  // Makes the module the resource module of the program (the program owns that handle).
  void AttacherATousLesModules();
  // The module file kept current from the update folder: true when it is up to date afterwards. A download
  // replaces the file only when its MD5 digest equals the ".md5" text and it is a translation document.
  bool MettreAJourDepuis(const std::string& AUrl);
  const std::string& NomFichier() const { return FNomFichier; }

  // The downloader (the HTTP client by default); tests replace it.
  static void SetTelechargeur(TTelechargeur ATelechargeur);

 private:
  void Tracer(const std::string& ATexte);
  std::string FNomFichier;
  TCustomTraceur* FTraceur;
  TypeHandleModule FDernierHandle = 0;
};

class TChangementDeLangue {
 public:
  // The application folder holds "Config.lng" and the modules (the program's folder by default).
  explicit TChangementDeLangue(std::string ARepertoireApplication = {});

  // The module file of a locale ("fr-FR", "fr_FR.UTF-8", "fr"; empty: only "Defaut" matches); empty when
  // "Config.lng" is missing or empty. Exception "Fichier Config.lng incorrect" when no line serves.
  std::string NomModulePourLaLocale(const std::string& ALocale, bool AAvecVerifPresenceDll);
  bool MenuChangementDeLangueAutorise();
  std::string LireCheminMiseAJour();
  bool ChargerModuleDeRessources(const std::string& AFichierRessources, TCustomTraceur* ATraceur);
  bool ChargerModuleDeRessourcesParDefaut(const std::string& ALocale, TCustomTraceur* ATraceur);

  void AjouterNotifiable(INotifiableChangementDeLangue* ANotifiable);
  // True when the list became empty.
  bool RetirerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  const std::vector<TRef<INotifiableChangementDeLangue>>& ListeNotifiables() const { return FListeNotifiables; }
  const std::string& RepertoireApplication() const { return FRepertoire; }

 private:
  const std::string& ConfigLng();
  std::vector<TRef<INotifiableChangementDeLangue>> FListeNotifiables;
  std::string FRepertoire;
  bool FConfigLngLu = false;
  std::string FCacheConfigLng;
};

// The process-wide instance (created on first use, destroyed when its last notifiable is removed); main
// thread only.
TChangementDeLangue& ChangementDeLangue();
// Replaces the application folder of the process-wide instance (a fresh instance re-reads "Config.lng").
void DefinirRepertoireChangementDeLangue(const std::string& ARepertoire);
std::string NomModulePourLaLocale(const std::string& ALocale, bool AAvecVerifPresenceDll);
bool MenuChangementDeLangueAutorise();
std::string LireCheminMiseAJour();
bool ChargerModuleDeRessources(const std::string& AFichierRessources, TCustomTraceur* ATraceur);
bool ChargerModuleDeRessourcesParDefaut(const std::string& ALocale, TCustomTraceur* ATraceur);
void AjouterNotifiable(INotifiableChangementDeLangue* ANotifiable);
void RetirerNotifiable(INotifiableChangementDeLangue* ANotifiable);

}  // namespace korvo
