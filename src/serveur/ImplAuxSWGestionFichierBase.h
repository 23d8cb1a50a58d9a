// TAuxSWGestionFichierBase: the web console's base-file worker (IAuxSWGestionFichierBase). Operations that touch the
// current base are built as a stack of undoable actions (TPileActions), so that a failure rolls the files back to
// where they were; every step is written to the administration journal ("HIST", "TRACE", "RlBC"). The product's
// hooks (closing, opening, creating the displayed base, extracting archives, identity cards, kinds of files) are
// virtual; TAuxSWGestionFichierBaseZK gives the planning product's.
//
// Paths: console paths resolve only inside their folder (CheminsConsole.h); uploaded names are plain file names.
// Deletion removes a base file with its companions and, besides, only the time-stamped sub-folder this worker made
// for it under a managed folder, and only when no other base is left in it: never a managed folder, never a folder
// outside them.
//
// Threads: main thread only, like the bases and the directory manager.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "bases/GestionnaireRepertoire.h"
#include "bases/I_GestionnaireNetBaseAffichee.h"
#include "bases/I_Serveur.h"
#include "bases/ListeNetBases.h"
#include "serialisation/ExceptionRemotable.h"
#include "serveur/I_AdminJournalEvenement.h"
#include "serveur/I_AuxSWGestionFichierBase.h"

namespace korvo {

// Folder keys and category of the console.
inline constexpr const char* kRepertoireBaseCourante = "BASECOURANTE";
inline constexpr const char* kRepertoireSauvegarde = "SAUVEGARDE";
inline constexpr const char* kRepertoireArchivage = "ARCHIVAGE";
inline constexpr const char* kRepertoireAnciennesBases = "ANCIENNESBASESDETRAVAIL";
inline constexpr const char* kRepertoireTelechargement = "TELECHARGEMENT";
inline constexpr const char* kCategorieAnciennesBases = "CATANCIENNESBASESDETRAVAIL";

// The companions moved or copied with a base file by the console's actions.
inline constexpr std::array<std::string_view, 5> kExtensionsCompagnonsConsole = {".sem", ".bak", ".tmp", ".zip",
                                                                                 ".sav"};

// Kinds of base files, by extension (case-insensitive).
enum TypeGenreFichierBase : int32_t {
  GFB_BaseTravail = 1,  // ".zek"
  GFB_Sauvegarde = 2,   // ".sauv"
  GFB_Archive = 3,      // ".zip", ".arch"
  GFB_Hebergee = 4      // ".hzek"
};

KORVO_RS(AuxSWGestionFichierBase, PasUneBase,
         "Suppression impossible : Le nom de fichier n'est pas celui d'une base Zekora");
KORVO_RS(AuxSWGestionFichierBase, EchecReouverture132, "Échec (n°132) lors de la réouverture d'une base ");
KORVO_RS(AuxSWGestionFichierBase, EchecReouverture133, "Échec (n°133) lors de la réouverture d'une base");
KORVO_RS(AuxSWGestionFichierBase, EchecReouverture139, "Échec (n°139) lors de la réouverture d'une base");
KORVO_RS(AuxSWGestionFichierBase, EchecRenommage124, "Échec (n°124) lors de la modification du nom de la base");
KORVO_RS(AuxSWGestionFichierBase, FichierInexistant,
         "Le fichier [%0:s] est inexistant. Impossible de charger la base.");
KORVO_RS(AuxSWGestionFichierBase, RenommageImpossible, "Impossible de renommer le fichier [%0:s] en [%1:s]");
KORVO_RS(AuxSWGestionFichierBase, EchecCommande, "Échec lors du traitement de la commande (%0:s)");
KORVO_RS(AuxSWGestionFichierBase, EchecRollback,
         "Échec lors du traitement de la commande\r\nIl est préférable d'actualiser la console par la touche (F5)");
KORVO_RS(AuxSWGestionFichierBase, EchecOuverture, "Échec lors de l'ouverture de la base %0:s");
KORVO_RS(AuxSWGestionFichierBase, EchecCreation, "Échec lors de la création de la base %0:s");
KORVO_RS(AuxSWGestionFichierBase, BaseInexistante, "La base n'existe pas");
KORVO_RS(AuxSWGestionFichierBase, RepertoireBaseInexistant, "Impossible de supprimer la base (répertoire inexistant)");
KORVO_RS(AuxSWGestionFichierBase, SuppressionBaseInexistante, "Suppression impossible : la base n'existe pas");
KORVO_RS(AuxSWGestionFichierBase, SauvegardesRecentes,
         "Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables.");
KORVO_RS(AuxSWGestionFichierBase, SuppressionFichierImpossible, "Impossible de supprimer le fichier %0:s de la base");
KORVO_RS(AuxSWGestionFichierBase, SuppressionImpossible, "Suppression de la base %0:s impossible (%1:s)");
KORVO_RS(AuxSWGestionFichierBase, RepertoireInexistant, "Répertoire inexistant");
KORVO_RS(AuxSWGestionFichierBase, EchecTelechargement,
         "Échec lors du téléchargement de la base %s sur la console d'hébergement (%s)");
KORVO_RS(AuxSWGestionFichierBase, BaseNonChargee, "La base de données n'a pas pu être chargée");
KORVO_RS(AuxSWGestionFichierBase, ProblemeConsole,
         "La console d'hébergement rencontre un problème, veuillez contacter notre service d'assistance.");
KORVO_RS(AuxSWGestionFichierBase, AucuneBasePubliee, "Aucune base publiée");
KORVO_RS(AuxSWGestionFichierBase, CopieAvecErreurs, "Copie de la base écrite avec des erreurs");
KORVO_RS(AuxSWGestionFichierBase, FichierDejaExistant, "Le fichier %s existe déjà");
KORVO_RS(AuxSWGestionFichierBase, CreationRepertoireImpossible, "Impossible de créer le répertoire %s");
KORVO_RS(AuxSWGestionFichierBase, AucunExtracteur, "Aucun extracteur d'archive de base n'est disponible");
KORVO_RS(AuxSWGestionFichierBase, EchecEnregistrement, "Échec lors de l'enregistrement de la base %0:s : %1:s");
KORVO_RS(AuxSWGestionFichierBase, EnregistrementNonPrisEnCharge,
         "L'enregistrement de la base n'est pas pris en charge");

// The kind of a base file by its extension; raises "Suppression impossible : Le nom de fichier n'est pas celui d'une
// base Zekora" for any other extension.
TypeGenreFichierBase GenreFichierBase(const std::string& fichier);
// The name of a sub-folder made at a local time: "dd_mm_yyyy hh_nn".
std::string NomDossierHorodate(TDateTime date);
// Whether a folder name has that form.
bool EstNomDossierHorodate(std::string_view nom);

// An existing file where the console creates one (a remotable exception: the console tells it by its class name).
class REFichierDejaExistant : public ERemotableException {
  KORVO_CLASSE(REFichierDejaExistant, ERemotableException)
 public:
  using ERemotableException::ERemotableException;
};

class TAuxSWGestionFichierBase : public TObjetInterfacable, public virtual IAuxSWGestionFichierBase {
  KORVO_CLASSE(TAuxSWGestionFichierBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAuxSWGestionFichierBase)
 public:
  // All borrowed (the list: where the published base is found; the server may be nil).
  TAuxSWGestionFichierBase(IGestionnaireRepertoire* repertoires, IServeur* serveur, IAdminJournalEvenement* journal,
                           IListeNetBases* liste);

  // The local time of time-stamped folders and of the 15-day rule (tests set their own).
  void SetHorloge(std::function<TDateTime()> horloge) { FHorloge = std::move(horloge); }
  // Where a current base that failed to load is copied ("GestionErreurs" under it).
  void SetDossierDonnees(std::string dossier) { FDossierDonnees = std::move(dossier); }

  // ---- IAuxSWGestionFichierBase ----
  void NouvelleBase(const std::string& nomFichier, bool forcer) override;
  void ChargerBase(const std::string& cheminRelatif) override;
  void Enregistrer() override;
  void EnregistrerSous(const std::string&) override;
  void Renommer(const std::string& cheminRelatif, const std::string& nouveauNom) override;
  std::vector<uint8_t> EcrireCopieBase() override;
  std::string GetBases(const std::vector<std::string>& categories) override;
  std::string GetCarteIdentiteBase(const std::string& cheminRelatif) override;
  void GererRepertoire(const std::string& code, const std::string& categorie, const std::string& cheminAbsolu) override;
  void SupprimerRepertoire(const std::string& code) override;
  void SupprimerBase(const std::string& cheminRelatif) override;
  void RemplacerBaseCourante(const std::string& cheminBaseCourante, const std::string& cheminRemplacement,
                             const std::string& cheminSauvegarde) override;
  void GererErreurBaseCourante(const std::string& message) override;
  void GetInfosDeconnexionAutomatique(bool& activation, uint32_t& delai) override {
    InfosDeconnexionAutomatique(activation, delai);
  }
  void FabriquerZipPreparationAnneeSuivante(bool forcer) override { FabriquerZipAnneeSuivante(forcer); }
  std::string TelechargerBase(const std::string& nomFichier, TStream& flux) override;
  bool PreparerNouvelleBase(TPileActions& pile) override;

  // For the undo actions and the product: journal entries, paths, the displayed base.
  void Journaliser(const char* code, TypeNiveauAdminJournal niveau, const std::string& texte);
  // The display form of an absolute path: its console path between "<*" and "*>".
  std::string Affichage(const std::string& absolu);
  std::string Resoudre(const std::string& cheminRelatif);
  std::string Repertoire(const char* cle);
  // Opens an absolute file as the displayed base; raises when it is not read.
  void ChargerBaseFichier(const std::string& fichier);
  bool FermerBaseAffichee() { return FermerBaseCourante(); }
  TDateTime Maintenant() const { return FHorloge ? FHorloge() : korvo::Maintenant(); }
  // Deletes every file (not the sub-folders) of the folder.
  static void ViderRepertoire(const std::string& dossier);

 protected:
  // ---- Product hooks ----
  virtual std::string CarteIdentiteBase(const std::string& fichier) { return {}; }
  // None in this product: inactive, no delay.
  virtual void InfosDeconnexionAutomatique(bool& activation, uint32_t& delai) {
    activation = false;
    delai = 0;
  }
  virtual void FabriquerZipAnneeSuivante(bool forcer) {}
  // Extracts a hosted or archived base into the folder; answers the base file extracted.
  virtual std::string ExtraireBase(const std::string& fichier, const std::string& dossier);
  // Closes the displayed base; false when refused.
  virtual bool FermerBaseCourante() { return true; }
  // The front end is the operation's (TIHMGestionFichierADistance for the file).
  virtual bool CreerBase(const std::string& fichier, IIHMGestionFichier* ihm) { return false; }
  // Reads the file as the displayed base; false when it was not read.
  virtual bool OuvrirBase(const std::string& fichier, IIHMGestionFichier* ihm) { return false; }
  // Saves the current base; raises with the cause when it is not saved; false when the product does not save.
  virtual bool EnregistrerBase() { return false; }
  virtual bool EnregistrerBaseSous(const std::string& fichier, IIHMGestionFichier* ihm) { return false; }
  virtual TypeGenreFichierBase GenreFichier(const std::string& fichier) { return GenreFichierBase(fichier); }
  virtual void AvantTelechargement() {}

  // The published base when it is loaded (nil otherwise).
  TNetBase* BasePublieeChargee();
  // The file of the published base when it is loaded (empty otherwise).
  virtual std::string FichierBaseCourante();
  IGestionnaireRepertoire& Repertoires() { return *FRepertoires; }
  IListeNetBases* Liste() const { return FListe.get(); }

 private:
  // Closes the current base, then sets it aside into a new time-stamped sub-folder of the category's first folder.
  void GererCasBaseCouranteChargee(const std::string& fichier, const std::string& categorie, TPileActions& pile);
  // Moves the base file and its companions into a new time-stamped sub-folder of the category's first folder.
  void MettreDeCoteBase(const std::string& fichier, const std::string& categorie, TPileActions& pile);
  std::string GererMiseEnPlaceBaseDeRemplacement(const std::string& cheminRelatif);
  // Creates a new time-stamped sub-folder of the folder (numbered when the name is taken).
  std::string CreerDossierHorodate(const std::string& dossier);
  // The name shown for a file: a backup's without the two characters before its extension.
  std::string NomAffiche(const std::string& fichier);
  bool EstRepertoireGere(const std::string& dossier);

  TRef<IGestionnaireRepertoire> FRepertoires;
  TRef<IServeur> FServeur;
  TRef<IAdminJournalEvenement> FJournal;
  TRef<IListeNetBases> FListe;
  std::function<TDateTime()> FHorloge;
  std::string FDossierDonnees;
};

// ---- Undo actions ----
class TActionGestionFichierBase : public TAction {
  KORVO_CLASSE(TActionGestionFichierBase, TAction)
 public:
  explicit TActionGestionFichierBase(TAuxSWGestionFichierBase& admin) : FAdminGestionBase(admin) {}

 protected:
  TAuxSWGestionFichierBase& FAdminGestionBase;
};

// Opens again the base that was closed.
class TActionFermerBaseCourante : public TActionGestionFichierBase {
  KORVO_CLASSE(TActionFermerBaseCourante, TActionGestionFichierBase)
 public:
  TActionFermerBaseCourante(TAuxSWGestionFichierBase& admin, std::string chemin)
      : TActionGestionFichierBase(admin), FChemin(std::move(chemin)) {}
  void Defaire() override;
  std::string FChemin;
};

// Deletes the folder created (when still empty of anything but what the rollback put back elsewhere).
class TActionCreerRepertoire : public TActionGestionFichierBase {
  KORVO_CLASSE(TActionCreerRepertoire, TActionGestionFichierBase)
 public:
  TActionCreerRepertoire(TAuxSWGestionFichierBase& admin, std::string chemin)
      : TActionGestionFichierBase(admin), FChemin(std::move(chemin)) {}
  void Defaire() override;
  std::string FChemin;
};

// Moves the base file and its companions back.
class TActionDeplacerBase : public TActionGestionFichierBase {
  KORVO_CLASSE(TActionDeplacerBase, TActionGestionFichierBase)
 public:
  TActionDeplacerBase(TAuxSWGestionFichierBase& admin, std::string source, std::string destination)
      : TActionGestionFichierBase(admin),
        FCheminSource(std::move(source)),
        FCheminDestination(std::move(destination)) {}
  void Defaire() override;
  std::string FCheminSource, FCheminDestination;
};

// Sets the file's creation time back.
class TActionModifierDateCreation : public TActionGestionFichierBase {
  KORVO_CLASSE(TActionModifierDateCreation, TActionGestionFichierBase)
 public:
  TActionModifierDateCreation(TAuxSWGestionFichierBase& admin, std::string fichier, double dateInitiale)
      : TActionGestionFichierBase(admin), FCheminFichier(std::move(fichier)), FDateInitiale(dateInitiale) {}
  void Defaire() override;
  std::string FCheminFichier;
  double FDateInitiale;
};

// Deletes every file of the current-base folder.
class TActionMiseEnPlaceBaseDeRemplacement : public TActionGestionFichierBase {
  KORVO_CLASSE(TActionMiseEnPlaceBaseDeRemplacement, TActionGestionFichierBase)
 public:
  using TActionGestionFichierBase::TActionGestionFichierBase;
  void Defaire() override;
};

// Closes the base that was opened.
class TActionChargerBase : public TActionGestionFichierBase {
  KORVO_CLASSE(TActionChargerBase, TActionGestionFichierBase)
 public:
  TActionChargerBase(TAuxSWGestionFichierBase& admin, std::string chemin)
      : TActionGestionFichierBase(admin), FCheminBase(std::move(chemin)) {}
  void Defaire() override;
  std::string FCheminBase;
};

}  // namespace korvo
