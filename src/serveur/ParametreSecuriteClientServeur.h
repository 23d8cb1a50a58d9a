// TParametreSecuriteClientServeur: the connection-security settings of a data server (a level from 1 to 4, a text
// of address ranges, application prohibitions and two options, two black-listing modes), stored in the application
// parameters file (section "PARAMETRESSECURITECLIENTSERVEUR"), applied to the black list and the presence limiter
// of the server, and at levels 2 to 4 a follow-up report of both appended to a daily HTML file on a loop timer.
// A settings text is checked whole before it is stored or applied. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Journaux/I_FournisseurLogStatistiques.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "Librairies/ReseauKorvo/BlackListageClientServeur.h"
#include "Librairies/ReseauKorvo/LimitationDemandeDePresence.h"
#include "serveur/I_AdminParametresSecuriteClientServeur.h"

namespace korvo {

KORVO_RS(ParametreSecuriteClientServeur, EntierInvalide, "'%s' n'est pas une valeur entière valide");
KORVO_RS(ParametreSecuriteClientServeur, VersionInconnue,
         "Paramètres de sécurité : '%s' n'est pas une version reconnue (version 1.0 attendue)");
KORVO_RS(ParametreSecuriteClientServeur, NiveauInconnu, "Paramètres de sécurité : niveau '%s' inconnu");
KORVO_RS(ParametreSecuriteClientServeur, AdresseInvalide, "Paramètres de sécurité : adresse IP '%s' invalide");
KORVO_RS(ParametreSecuriteClientServeur, TexteStockeInvalide,
         "Paramètres de sécurité enregistrés invalides, valeurs par défaut appliquées");
KORVO_RS(ParametreSecuriteClientServeur, EchecSuivi, "Échec de l'écriture du suivi des connexions");

inline constexpr const char* SectionParametresSecuriteClientServeur = "PARAMETRESSECURITECLIENTSERVEUR";

// Raises EConvertError when the settings text would not apply whole: a first entry other than "version 1.0", an
// integer field that is not one, an unknown level name, an address that does not parse (entries after the first
// empty one are not read).
void ValiderParametresSecurite(const std::string& texte);

class TParametreSecuriteClientServeur : public TObjetInterfacable,
                                        public virtual IFournisseurLogStatistiques,
                                        public virtual IAdminParametresSecuriteClientServeur {
  KORVO_CLASSE(TParametreSecuriteClientServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFournisseurLogStatistiques, IAdminParametresSecuriteClientServeur)
 public:
  // Defaults (level 3, the default text), then the stored settings (nil store: none).
  TParametreSecuriteClientServeur(TRef<IPersistanceParametresApplicatif> parametres, bool malusConnexionReduit);
  ~TParametreSecuriteClientServeur() override;

  // ---- IAdminParametresSecuriteClientServeur ----
  std::string GetParametres() override { return FTousParametres; }
  std::string GetInfosSurveillance() override;
  void Initialiser(const std::string& donnees) override;
  bool GetModePasDeBlacklistage() override { return FModePasDeBlacklistage; }
  void SetModePasDeBlacklistage(bool valeur) override;
  bool GetModeBlacklistageMachine() override { return FModeBlacklistageMachine; }
  void SetModeBlacklistageMachine(bool valeur) override;
  int32_t GetNiveauSecurite() override { return FNiveauSecurite; }
  void SetNiveauSecurite(int32_t valeur) override { FNiveauSecurite = valeur; }

  // ---- IFournisseurLogStatistiques ----
  std::string GetFichierLogHier() override { return CheminSuivi(DatePart(Maintenant()) - 1); }
  std::string GetNomRepertoire() override { return "ConnexionsTCP"; }

  // ---- Used by the data-server module ----
  // Keeps both managers (not owned), applies the level and the presence limits.
  void Lier(TClassBlackListageClientServeur* blackListage, TClassLimitationDemandeDePresence* limitation);
  // The stored settings, then the settings text applied; an invalid stored text is journalled and the default text
  // applied (the stored one is left as it is).
  void Recharger();
  void LireParametres();
  void EcrireParametres();
  // The report timer at levels 2 to 4 (10 minutes at level 4, 30 otherwise), stopped at any other level.
  void ArmerTimer();
  // The report's period in milliseconds, 0 when it is off.
  int64_t IntervalleSuivi() const { return FIntervalleSuivi; }
  // Folders of the report path under the application's data folder.
  std::string FDossierJournaux;
  std::string FNomJournal;

  // Appends one entry to today's report (the header first when the file is empty). Raises on a file error.
  void EcrireSuivi();
  // The report of a day: <data folder>/<FDossierJournaux>/<FNomJournal>/yyyy-mm-dd.log.
  std::string CheminSuivi(TDateTime jour) const;
  // The default settings text of the current values.
  std::string TexteParDefaut() const;
  // The time source (tests).
  void SetHorloge(std::function<TDateTime()> horloge) { FHorloge = std::move(horloge); }

 private:
  TDateTime Maintenant() const;
  void Appliquer(const std::string& texte);
  void AppliquerNiveau();
  // A black-listing mode changed: the black list emptied, the level applied again, the settings written.
  void ChangerMode(bool& mode, bool valeur);
  void AppliquerLimitationPresence();
  void SurTimer();

  TRef<IPersistanceParametresApplicatif> FParametresApplicatif;
  TClassBlackListageClientServeur* FBlackListage = nullptr;
  TClassLimitationDemandeDePresence* FLimitationPresence = nullptr;
  std::string FTousParametres;
  bool FMalusConnexionReduit;
  bool FModePasDeBlacklistage = false;
  bool FModeBlacklistageMachine = false;
  bool FGererParInterdiction = true;
  bool FFiltrageDesApplications = false;
  int32_t FNiveauSecurite = 3;
  // The machine limit before the observe-only factor: levels that leave the limits unchanged start again from it,
  // so that applying twice never multiplies twice.
  int32_t FLimiteMachine = 0;
  uint64_t FTimer = 0;
  int64_t FIntervalleSuivi = 0;
  std::function<TDateTime()> FHorloge;
};

}  // namespace korvo
