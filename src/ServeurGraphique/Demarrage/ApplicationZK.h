// The chain's upper classes: TApplicationCommuneGraphique (the message stack, the data folder's write check),
// TApplicationZK (the feature switches, the event journals and their categories, the settings key, the critical
// stop, the version text for titles) and TApplicationZKBase (the news feed's user, none on a server). Headless the
// message stack holds the journalling handler; a windows module gives the skinned one. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/ConfigAdmin/RaccourciWindows.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Reglages/FonctionnaliteZK.h"
#include "ServeurGraphique/Demarrage/ApplicationCommuneKorvo.h"

namespace korvo {

KORVO_RS(ApplicationZK, DroitsEcriture,
         "Vous devez avoir les droits en écriture sur le dossier \"%s\" pour continuer.\r\nVoulez-vous corriger les "
         "droits sur ce dossier en tant qu'administrateur ?");
KORVO_RS(ApplicationZK, TitreAttributionDroits, "Attribution des droits");
KORVO_RS(ApplicationZK, DroitsInsuffisants, "Droits insuffisants");
KORVO_RS(ApplicationZK, DroitsInsuffisantsDossier, "Droits insuffisants sur le dossier \"%s\"");
KORVO_RS(ApplicationZK, ArretCritique, "Arrêt de l'application pour erreur critique (\"%s\", \"%s\")");
KORVO_RS(ApplicationZK, TitreArret, "Arrêt de l'application");
KORVO_RS(ApplicationZK, CategorieApplication, "Application");
KORVO_RS(ApplicationZK, CategorieBase, "Base de données");
KORVO_RS(ApplicationZK, CategorieArchivage, "Archivage");
KORVO_RS(ApplicationZK, CategorieSauvegarde, "Sauvegarde");
KORVO_RS(ApplicationZK, CategorieImport, "Import");
KORVO_RS(ApplicationZK, CategorieExport, "Export");
KORVO_RS(ApplicationZK, CategorieSecurite, "Sécurité");
KORVO_RS(ApplicationZK, CategorieReseau, "Réseau");
KORVO_RS(ApplicationZK, CategorieExportICAL, "ExportICAL");

// Result codes of the shortcut operations: the shortcut creator's.
inline constexpr int32_t RaccourciEchec = RaccourciNonCree;

class TApplicationCommuneGraphique : public TApplicationCommuneKorvo {
  KORVO_CLASSE(TApplicationCommuneGraphique, TApplicationCommuneKorvo)
 public:
  // Windowed, a trace window of the windows module; headless, through the message stack (a journal line).
  void AfficherMessage(const std::string& titre, const std::string& message) override;
  // The message stack registered before the inherited build, then the data folder's write check.
  void Initialiser() override;
  void Terminer() override;

 protected:
  // The handler at the bottom of the message stack; headless, the journalling handler.
  virtual TRef<IGestionMessageSimple> CreerGestionMessages();
  // Whether a display can offer the correction of the rights (the windows module is loaded).
  virtual bool AvecAffichage();
  // The elevated correction of the folder's rights (the configuration role with that folder).
  virtual void CorrigerDroits(const std::string& dossier);
  // The all-users data folder ("Korvo", created): the folder the write check examines.
  virtual std::string DossierDonneesBase();
  virtual bool DroitEcriture(const std::string& dossier);
};

class TApplicationZK : public TApplicationCommuneGraphique {
  KORVO_CLASSE(TApplicationZK, TApplicationCommuneGraphique)
 public:
  TApplicationZK();
  ~TApplicationZK() override;

  TFonctionnaliteZK& Fonctionnalites() { return *FFonctionnalites; }
  // Ends the application: the message shown when not empty, the journal line, the loop ended (the tear-down then
  // runs). The idle step does not run meanwhile.
  void ArretCritique(const std::string& titre, const std::string& message);
  // The hints (the windows module sets them up).
  virtual void InitialiserBulles();
  // Desktop shortcuts: no desktop shortcut is made here.
  virtual int32_t CreerRaccourciBureau(int32_t numeroServeur);
  virtual int32_t CreerRaccourciBureau2();
  // The information object's version text with four components, edition label first.
  virtual std::string TexteVersionTitre();

  void Initialiser() override;
  // Inherited start, the journals created, the categories declared, the hints.
  void Demarrer() override;
  void Terminer() override;

 protected:
  // The event journals registered by the build.
  virtual TRef<IJournauxEvenements> CreerJournauxEvenements();

 private:
  std::unique_ptr<TFonctionnaliteZK> FFonctionnalites;
};

class TApplicationZKBase : public TApplicationZK {
  KORVO_CLASSE(TApplicationZKBase, TApplicationZK)
 public:
  // The news feed's user kind and login: none (false).
  virtual bool UtilisateurInfosDynamiques(int32_t& genre, std::string& login);
};

// The running application as this class; EInvalidCast when it is not one.
TApplicationZK& GetApplicationZK();

// The journal categories the start declares, in order: key, caption, number.
struct TypeCategorieJournal {
  const char* Cle;
  TChaineRessource Libelle;
  int32_t Numero;
};
const std::array<TypeCategorieJournal, 9>& CategoriesJournalApplication();

}  // namespace korvo
