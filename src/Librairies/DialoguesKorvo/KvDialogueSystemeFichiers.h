// TKvDialogueFichiers: the one place where the program asks for a file or a folder, on the dialogs of VclDlgs
// (QFileDialog's own widgets). Every operation is modal and answers True only when the user confirmed; without a
// display (no QApplication) each answers False and writes a journal line. Folders made for a save are never at the
// root of a drive: the default is the user's data folder (src/platform) and the file kind. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/VclDlgs.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QWidget;

namespace korvo {

KORVO_RS(KvDialogueSystemeFichiers, Fichiers, "Fichiers");
KORVO_RS(KvDialogueSystemeFichiers, EnregistrerFichiers, "Enregistrer les fichiers");
KORVO_RS(KvDialogueSystemeFichiers, Sous, "sous");
KORVO_RS(KvDialogueSystemeFichiers, EnregistrerDans, "Enregistrer dans");
KORVO_RS(KvDialogueSystemeFichiers, Valider, "Valider");
KORVO_RS(KvDialogueSystemeFichiers, SansAffichage, "Aucun affichage : choix de fichier ou de dossier refusé (%s)");

class TKvDialogueFichiers {
 public:
  TKvDialogueFichiers() = delete;

  // Empty ATitre, ALabelButton and AInitialRep are not given; AOwner may be nil.
  // The chosen folder with a trailing "/"; the current directory follows it when AActualiseCurrentDir, else it is
  // kept.
  static bool ChoisirRepertoire(std::string& ANomPath, const std::string& ATitre, const std::string& ALabelButton,
                                QWidget* AOwner, bool AActualiseCurrentDir);
  // The initial folder is ANomFile's folder part, else AInitialRep; the file name its name part.
  static bool ChoisirFichier(std::string& ANomFile, const std::string& AFilter, const std::string& AExtension,
                             const std::string& AInitialRep, const std::string& ATitre, const std::string& ALabelButton,
                             TOpenOptions AOptions, QWidget* AOwner);
  // Several files only with ofAllowMultiSelect; the chosen files replace AFiles.
  static bool ChoisirFichiers(std::vector<std::string>& AFiles, const std::string& AFilter,
                              const std::string& AExtension, const std::string& AInitialRep, const std::string& ATitre,
                              const std::string& ALabelButton, TOpenOptions AOptions, QWidget* AOwner);
  // The default extension is AExtension without its first ".".
  static bool ChoisirFichierPourSauvegarde(std::string& ANomFile, const std::string& AFilter,
                                           const std::string& AExtension, const std::string& AInitialRep,
                                           const std::string& ATitre, const std::string& ALabelButton,
                                           TOpenOptions AOptions, QWidget* AOwner);
  // Check boxes 1 to 5 take the captions and states given (as far as both lists go); only those come back.
  static bool ChoisirFichierPourSauvegardeAvecBoitesACocher(
      std::string& ANomFile, const std::string& AFilter, const std::string& AExtension, const std::string& ATitreGroupe,
      const std::vector<std::string>& ALibelles, std::vector<bool>& ACoches, const std::string& AInitialRep,
      const std::string& ATitre, TOpenOptions AOptions, QWidget* AOwner);
  // The user's data folder followed by the kind.
  static std::string RepertoireFichierLocalParDefaut(const std::string& ATypeFichier);
  // The folder and the name (without its extension) under which to save files of one kind; ANomRepertoire empty
  // when cancelled.
  static bool EnregistrerLeFichierSous(std::string& ANomRepertoire, std::string& ANomFichier,
                                       bool AConfirmationEcrasement, const std::string& ATypeFichier,
                                       const std::string& AExtension);
  // The folder in which to save files of one kind; cancelled, the prepared folder.
  static bool EnregistrerLesFichiersDans(std::string& ANomRepertoire, const std::string& ATypeFichier,
                                         bool AActualiseCurrentDir);
  // Deletes a regular file (never a folder or a link); False when there is none or it could not be deleted.
  static bool SupprimerFichierExistant(const std::string& ANomFichier);
  // Opens an existing folder in the desktop's file manager (through the opener below).
  static bool OuvertureExplorateur(const std::string& ARepertoire);
  // The opener of folders: the desktop services by default; nil puts them back (tests).
  using TOuvreurDossier = std::function<bool(const std::string& ARepertoire)>;
  static void SetOuvreurDossier(TOuvreurDossier AOuvreur);

  // Makes the folder when it does not exist, falling back on the default folder of the kind, empty when that
  // cannot be made either; whether a folder was made.
  static bool PreparerRepertoire(std::string& ARepertoire, const std::string& ATypeFichier);
};

}  // namespace korvo
