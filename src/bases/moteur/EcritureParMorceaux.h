// A base's image written to a file piece by piece, never whole in memory: the header and the data items are
// serialised into a buffer that is handed to the writer (and emptied) each time it holds a window's worth, after a
// data item or between two records of a table, and the writer puts the pieces one after the other into the
// temporary file of a durable write (flush, rename, folder flush). Main thread (the base's).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/Erreur.h"

namespace korvo {

class TFichierNetBase;

// The writer of the pieces. A failed write raises EExceptionEcritureFichier, and so does every later call.
class TEcrivainMorceaux {
 public:
  // Writes a piece at the end of what the previous pieces wrote.
  virtual void operator()(const uint8_t* octets, size_t taille) const = 0;
  // Writes `taille` bytes over bytes already written, from `position` (a section's size, known once its end is
  // written).
  virtual void Corriger(int64_t position, const uint8_t* octets, size_t taille) const = 0;

 protected:
  ~TEcrivainMorceaux() = default;
};

// Writes to `chemin`, as EcrireFichierDurable does (temporary file of its folder, flushed, renamed over the path,
// folder flushed; the previous file whole until the rename), the pieces `produire` hands to the writer it is given.
// An exception of `produire` removes the temporary and goes on. A failed write of a piece raises
// EExceptionEcritureFichier from the writer (and from every later call), and the whole write fails even when
// `produire` caught it. The new file is not locked.
void EcrireFichierDurableParMorceaux(const std::string& chemin,
                                     const std::function<void(const TEcrivainMorceaux& ecrire)>& produire);

// The bytes of TFichierNetBase::ConstruireImage handed to `ecrire` in pieces: `tampon` (emptied first) is handed
// over after a data item once it holds at least TailleMorceauxEcriture() bytes, between two records of a table
// once it holds at least TailleMorceauxDansTable() bytes (a data item's size then patched through
// TEcrivainMorceaux::Corriger), and at the end. Raises as ConstruireImage, and what `ecrire` raises; the errors of
// the items are added to `erreurs`.
void EcrireImageParMorceaux(TFichierNetBase& fichier, TMemoryStream& tampon, const TEcrivainMorceaux& ecrire,
                            TRef<IResultat>& erreurs);

// The size from which the buffer is handed over (1 MiB; a test may set a small one to write an image in many
// pieces). Any thread.
size_t TailleMorceauxEcriture();
void DefinirTailleMorceauxEcriture(size_t taille);
// The same within a table (1 MiB).
size_t TailleMorceauxDansTable();
void DefinirTailleMorceauxDansTable(size_t taille);

}  // namespace korvo
