// TFichierReseau: the open file of a stored base, held with the lock of its opening mode; whole-content
// replacement that never exposes a half-written file, and durable appends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {

KORVO_RS(FichierReseau, CreationImpossible, "Impossible de créer le fichier %s");
KORVO_RS(FichierReseau, OuvertureImpossible, "Impossible d'ouvrir le fichier %s");
KORVO_RS(FichierReseau, FichierUtilise, "Le fichier est utilisé par un autre processus");
KORVO_RS(FichierReseau, EcritureImpossible, "Erreur d'écriture dans le fichier %s : %s");
KORVO_RS(FichierReseau, ForcageImpossible, "Le système a refusé d'écrire le fichier %s sur le disque : %s");
KORVO_RS(FichierReseau, TemporaireSupprime, "Fichier temporaire d'une écriture interrompue supprimé : %s");
KORVO_RS(FichierReseau, FichierRaccourci, "Le fichier %s ne fait que %s octets, ses données valides en font %s");

// Opening modes. The locks stand in for the sharing modes: read-only takes none; read-only exclusive a shared
// lock (no writer); the read-write modes an exclusive one.
enum TypeModeOuvertureFichier : uint8_t {
  GOF_Aucun,
  GOF_LectureSeule,
  GOF_LectureEcriture,
  GOF_LectureEcritureExclusive,
  GOF_LectureSeuleExclusive
};

class TFichierReseau {
 public:
  // The modes that lock exclusively also remove the temporary files that an interrupted full write of this file
  // left in its folder (SupprimerTemporairesAbandonnes), one journal line each when the journals exist.

  // An existing file. Raises EExceptionFichierManquant when it is missing, EExceptionVerrouillageFichier when
  // another process holds a conflicting lock, EExceptionLectureFichier otherwise.
  static std::unique_ptr<TFichierReseau> Ouvrir(const std::string& chemin, TypeModeOuvertureFichier mode);
  // The file at the path, created empty with its folders when missing. An existing file is opened and
  // locked, its content kept until the first Remplacer: nothing is lost before the new content is safe.
  // Raises EExceptionEcritureFichier ("Impossible de créer le fichier %s") or EExceptionVerrouillageFichier.
  static std::unique_ptr<TFichierReseau> Creer(const std::string& chemin, TypeModeOuvertureFichier mode);
  // A new file holding the bytes, written through a temporary file of its folder and renamed in place, so that
  // the path never names a partial file; locked as the mode says. Raises as Remplacer.
  static std::unique_ptr<TFichierReseau> CreerAvecContenu(const std::string& chemin, TypeModeOuvertureFichier mode,
                                                          const uint8_t* octets, size_t taille);
  ~TFichierReseau();
  TFichierReseau(const TFichierReseau&) = delete;
  TFichierReseau& operator=(const TFichierReseau&) = delete;

  const std::string& Chemin() const { return FChemin; }
  TypeModeOuvertureFichier Mode() const { return FMode; }
  int64_t Taille() const;
  // The whole content (as many bytes as the file holds when read, never more).
  std::vector<uint8_t> LireTout() const;
  // The same into a memory stream (its size is the bytes read), positioned at 0.
  void LireDans(TMemoryStream& flux) const;
  // Writes the bytes to a temporary file of the same folder, flushes it, locks it like this one, renames it
  // over the path and flushes the folder; this object then holds the new file, which keeps the mode, owner and
  // group of the old one. The old content stays whole until the rename. Raises EExceptionEcritureFichier
  // (EExceptionEcritureFichierPhysique when a flush fails; after the rename this object holds the new file all
  // the same).
  void Remplacer(const uint8_t* octets, size_t taille);
  // Writes the bytes at `position` (the end of the valid content: whatever follows it, a torn tail, is cut away
  // first) and flushes once (fdatasync) before answering. On any failure, the final flush included, the file is
  // cut back to `position`, so that nothing of a failed append is ever read back. Raises as Remplacer, and
  // EExceptionEcritureFichier when the file is shorter than `position`.
  void Ajouter(const uint8_t* octets, size_t taille, int64_t position);
  // Closes the descriptor and opens the path again in the same mode and lock (the retry of a failed append); this
  // object stays the open file. Raises as Ouvrir (the object then holds no descriptor: every use fails).
  void Reouvrir();
  // Cuts the file to the size and flushes it.
  void Tronquer(int64_t taille);
  // fsync; a refusal raises EExceptionEcritureFichierPhysique.
  void ForcerEcriture();
  // Writes a copy of the content to a new file (same durability as Remplacer); false on failure.
  bool CopierVers(const std::string& cible) const;

 private:
  TFichierReseau(std::string chemin, TypeModeOuvertureFichier mode, int descripteur)
      : FChemin(std::move(chemin)), FMode(mode), FDescripteur(descripteur) {}

  std::string FChemin;
  TypeModeOuvertureFichier FMode;
  int FDescripteur;
};

// A new temporary path for a full write of `chemin`: "." + file name + "." + GUID + ".tmp" in the same folder, so
// that a file left by a crash is hidden, never taken for a base and tied to its own base.
std::string CheminTemporaire(const std::string& chemin);
// Removes the temporaries of `chemin` (names of CheminTemporaire's form only) that no writer holds; the caller
// holds the file's exclusive lock. Answers the paths removed.
std::vector<std::string> SupprimerTemporairesAbandonnes(const std::string& chemin);

// Writes the bytes to `chemin` through a temporary file of its folder, flushed, renamed over it, folder flushed.
// The new file keeps the mode, owner and group of the file it replaces; a new file gets the creation mode
// (ModeCreationFichiersBase). When `verrou` is not 0 the new file is locked (flock) before the rename and its
// descriptor answered, else closed and -1 answered. Raises EExceptionEcritureFichier (the Physique kind when a
// flush fails). With `erreurDossier`, a failed flush of the folder (after the rename) is answered there instead.
int EcrireFichierDurable(const std::string& chemin, const uint8_t* octets, size_t taille, int verrou,
                         int* erreurDossier = nullptr);

// The mode of the base files and companions this process creates: 0600 unless a setting widens it to the group
// (only the owner's and group's read and write bits are taken). A file that is replaced keeps its own mode.
unsigned ModeCreationFichiersBase();
void DefinirModeCreationFichiersBase(unsigned mode);

}  // namespace korvo
