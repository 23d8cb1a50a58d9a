// The external files of a base: the contract of their register (IRegistreFichiersExternes: root folder per genre,
// one row per file with its genre, relative path, size and checksum; the planning base's external-file table
// implements it), and the service that stores, renames, replaces, reads and deletes the files under the root of
// their genre (IServiceFichierExterne, TServiceFichierExterne, TServiceFichierExterneServeur). Files are written
// through a temporary file of their folder, flushed and renamed in place, so that a path never names a partial
// file. A row the register refuses leaves the disk as it was: rows are created and changed before their file is
// written (and put back when it cannot be), a file is renamed before its row, set aside until its row is deleted,
// and a replaced file's former content kept aside until the replacement is committed.
// Main thread only, as the base.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/JournalFichiersExternes.h"
#include "bases/Type_GestionFichiersExternes.h"

namespace korvo {

class IBaseTrans;
class ITransactionBase;
class TActionsTransactionFichiersExternes;

KORVO_RS(ServiceFichierExterne, ArticleInexistant, "Fichier externe inexistant (numéro %s)");
KORVO_RS(ServiceFichierExterne, FichierInexistant, "Le fichier externe %s n'existe pas");
KORVO_RS(ServiceFichierExterne, CreationRepertoire, "Impossible de créer le répertoire %s");
KORVO_RS(ServiceFichierExterne, EcritureFichier, "Impossible d'écrire le fichier externe %s");
KORVO_RS(ServiceFichierExterne, LectureFichier, "Impossible de lire le fichier externe %s");
KORVO_RS(ServiceFichierExterne, RenommageFichier, "Impossible de renommer le fichier externe %s en %s");
KORVO_RS(ServiceFichierExterne, SuppressionFichier, "Impossible de supprimer le fichier externe %s");
KORVO_RS(ServiceFichierExterne, Journal, "Actions sur les fichiers externes");
KORVO_RS(ServiceFichierExterne, AnnulationAction, "Impossible d'annuler l'action sur le fichier externe %s");
KORVO_RS(ServiceFichierExterne, NomReserve,
         "Nom de fichier externe réservé (journal ou fichier mis de côté par une transaction) : %s");
KORVO_RS(ServiceFichierExterne, FichierPhysiqueAbsent, "Le fichier du fichier externe %s (%s) est absent du disque");

// The genres of external files the services use.
inline constexpr uint32_t GFE_DocumentJoint = 1;
inline constexpr uint32_t GFE_LettreType = 2;
inline constexpr uint32_t GFE_LettreEnvoyee = 3;
inline constexpr uint32_t GFE_ModeleImpression = 4;
inline constexpr uint32_t GFE_FormatImpressionPerso = 5;
inline constexpr uint32_t GFE_RapportDImport = 8;
inline constexpr uint32_t GFE_DocumentDeStage = 9;
inline constexpr uint32_t GFE_Photo = 10;

// One row of the register.
struct TypeEnregistrementFichierExterne {
  uint32_t Genre = 0;
  std::string CheminRelatif;  // "/"-separated, below the root of the genre
  int64_t Taille = 0;
  std::string Checksum;  // the SHA-256 of the content in upper-case hexadecimal
};

class IRegistreFichiersExternes : public virtual IInterface {
  KORVO_INTERFACE(IRegistreFichiersExternes, "{8D4F2A61-B3C7-4E95-A1D8-52F6E0B7C394}")
 public:
  // The root folder of a genre, empty when the genre has none.
  virtual std::string RepertoireRacine(uint32_t genre) = 0;
  virtual bool LireFichierExterne(uint32_t numero, TypeEnregistrementFichierExterne& enregistrement) = 0;
  // Each raises when the register refuses (the caller then undoes what it did on disk).
  virtual uint32_t CreerFichierExterne(const TypeEnregistrementFichierExterne& enregistrement) = 0;
  virtual void ModifierFichierExterne(uint32_t numero, const TypeEnregistrementFichierExterne& enregistrement) = 0;
  virtual void SupprimerFichierExterne(uint32_t numero) = 0;
  // The row of the genre that names the relative path; false when none does.
  virtual bool ChercherFichierExterne(uint32_t genre, const std::string& cheminRelatif,
                                      TypeEnregistrementFichierExterne& enregistrement) = 0;
  bool ExisteFichierExterne(uint32_t genre, const std::string& cheminRelatif) {
    TypeEnregistrementFichierExterne enregistrement;
    return ChercherFichierExterne(genre, cheminRelatif, enregistrement);
  }
  // The transactions of the base the rows belong to; nil: every action is settled at once.
  virtual IBaseTrans* Transactions() { return nullptr; }
  // The folder of the journal of pending actions; empty: no journal.
  virtual std::string RepertoireJournal() { return {}; }

 protected:
  ~IRegistreFichiersExternes() = default;
};

// The external-file actions still pending in a base. The base's external-file table calls RollBack once it has read
// its rows from the base file, and SupprimerRollBackInformations once it has written them.
class IRetourArriereFichierExterne : public virtual IInterface {
  KORVO_INTERFACE(IRetourArriereFichierExterne, "{3A6F0C82-D415-4E97-B2C8-75E19D4F0A63}")
 public:
  // Undoes the actions no open transaction holds.
  virtual void RollBack() = 0;
  // Forgets the actions no open transaction holds.
  virtual void SupprimerRollBackInformations() = 0;

 protected:
  ~IRetourArriereFichierExterne() = default;
};

// Failures raise EResultat carrying a TResultatFichierExterne (its report code says why).
class IServiceFichierExterne : public virtual IInterface {
  KORVO_INTERFACE(IServiceFichierExterne, "{5A7C1E93-2D48-4B6F-9E05-C3A81F7D26B4}")
 public:
  // Stores the stream (from its start) as a new file of the genre and creates its row.
  virtual void CreerFichier(std::string_view nomFichierRelatif, uint32_t genre, TStream& flux,
                            uint32_t& numeroCree) = 0;
  // Renames the file and its row.
  virtual void ModifierNomFichier(uint32_t numero, std::string_view nomFichierRelatif) = 0;
  // Replaces the file's content; its row's size and checksum too unless `fichierPhysiqueSeulement`. The former
  // content comes back when the base transaction rolls back.
  virtual void ModifierFichier(uint32_t numero, TStream& flux, bool fichierPhysiqueSeulement) = 0;
  // Sets the row's size and checksum from the stream; answers whether they changed.
  virtual bool ModifierEnregistrement(uint32_t numero, TStream& flux) = 0;
  // Deletes the file and its row; a missing file is accepted only with the flag (else nothing is deleted).
  virtual void SupprimerFichier(uint32_t numero, bool accepteFichierPhysiqueAbsent) = 0;
  // Deletes the row only; the file stays on disk.
  virtual void SupprimerArticle(uint32_t numero) = 0;
  // The file's content, positioned at 0.
  virtual void GetStreamFichier(uint32_t numero, TMemoryStream& flux) = 0;
  // Told that the file of a row is missing from the disk.
  virtual void GestionFichierPhysiqueAbsent(uint32_t numero) = 0;

 protected:
  ~IServiceFichierExterne() = default;
};

class TServiceFichierExterne : public TObjetInterfacable,
                               public virtual IServiceFichierExterne,
                               public virtual IRetourArriereFichierExterne {
  KORVO_CLASSE(TServiceFichierExterne, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceFichierExterne, IRetourArriereFichierExterne)
 public:
  explicit TServiceFichierExterne(IRegistreFichiersExternes* registre, bool libererAZero = true);
  ~TServiceFichierExterne() override;

  void CreerFichier(std::string_view nomFichierRelatif, uint32_t genre, TStream& flux, uint32_t& numeroCree) override;
  void ModifierNomFichier(uint32_t numero, std::string_view nomFichierRelatif) override;
  void ModifierFichier(uint32_t numero, TStream& flux, bool fichierPhysiqueSeulement) override;
  bool ModifierEnregistrement(uint32_t numero, TStream& flux) override;
  void SupprimerFichier(uint32_t numero, bool accepteFichierPhysiqueAbsent) override;
  void SupprimerArticle(uint32_t numero) override;
  void GetStreamFichier(uint32_t numero, TMemoryStream& flux) override;
  // Journals the absence; the row is kept (the file may come back, and its row is the base's data).
  void GestionFichierPhysiqueAbsent(uint32_t numero) override;

  // Every action belongs to a transaction or was settled with its own commit, so after a reading of the rows nothing
  // is pending outside a transaction: RollBack undoes nothing (the journal of an earlier process is taken up by
  // ReprendreJournal, once the base's replayed commands are read too), and SupprimerRollBackInformations forgets
  // nothing (a full write settles no transaction). Both leave the open transactions' actions to them.
  void RollBack() override {}
  void SupprimerRollBackInformations() override {}

  // Settles the journal an earlier process left in the base's external-file folder (JournalFichiersExternes.h),
  // journals each finding and answers them. Called once the base is read, before any action.
  std::vector<std::string> ReprendreJournal();
  // The actions neither undone nor settled yet (an open transaction's, a commit waiting for the disk, or an action
  // whose end failed, which keeps the journal for the next opening).
  size_t ActionsEnAttente() const { return FEnAttente; }
  // The absolute path of a row's file (confined to its root).
  std::string CheminFichier(const TypeEnregistrementFichierExterne& enregistrement);
  // Whether a normalised relative path names the journal or a file the actions set aside (their suffix, a number
  // or nothing after it): such names are refused to new files.
  static bool NomReserve(std::string_view cheminRelatif);
  // The size and checksum of the stream's content.
  static void Mesurer(TStream& flux, int64_t& taille, std::string& checksum);
  // Writes the stream's content at the path through a temporary file renamed in place (folders created).
  static void EcrireFichier(const std::string& chemin, TStream& flux);

 protected:
  TypeEnregistrementFichierExterne Lire(uint32_t numero);
  IRegistreFichiersExternes* Registre() const { return FRegistre.get(); }

 private:
  friend class TActionsTransactionFichiersExternes;
  // The actions of the current transaction (made when first needed); nil outside a transaction.
  TActionsTransactionFichiersExternes* ActionsCourantes();
  TActionsTransactionFichiersExternes* ActionsDe(ITransactionBase* transaction);
  // Writes the action to the journal (raising when it cannot be), before it is done.
  void Journaliser(const TActionFichierExterne& action);
  // The action is done: held by the transaction, or settled at once outside one.
  void Garder(TActionsTransactionFichiersExternes* actions, TActionFichierExterne action);
  // An action whose own call failed and was undone at once.
  void Oublier();
  // A commit of the outermost transaction (or of a lone action): settled once its record is on disk.
  void Valider(uint64_t transaction, std::vector<TActionFichierExterne> actions);
  void Regler(uint64_t transaction, const std::vector<TActionFichierExterne>& actions);
  void Annuler(uint64_t transaction, const std::vector<TActionFichierExterne>& actions);
  // Actions left unsettled: the journal stays for the next opening.
  void Abandonner(size_t nombre);
  void Termines(size_t nombre);
  std::unique_ptr<TJournalFichiersExternes> Journal();
  uint64_t NouvelleTransaction() { return ++FDerniereTransaction; }

  TRef<IRegistreFichiersExternes> FRegistre;
  size_t FEnAttente = 0;
  bool FAbandon = false;
  uint64_t FDerniereTransaction;
  std::string FCheminJournal;  // the journal the pending actions were written to
};

// The data server's service: the same files, on the server's disk.
class TServiceFichierExterneServeur : public TServiceFichierExterne {
  KORVO_CLASSE(TServiceFichierExterneServeur, TServiceFichierExterne)
 public:
  using TServiceFichierExterne::TServiceFichierExterne;
};

// Raises the external-file error of the code with the text.
[[noreturn]] void LeverErreurFichierExterne(TypeCompteRenduActionFichierExterne code, std::string texte);

}  // namespace korvo
