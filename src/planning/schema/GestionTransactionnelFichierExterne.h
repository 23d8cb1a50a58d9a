// The external files a client sends with a whole base (the external-file part of a received base), applied on the
// server's disk below the roots of their genres, all or nothing: every new file is first written under a temporary
// name beside its target, then the files to delete are set aside, then the new files are renamed in place (a file
// they replace set aside too); the files set aside are deleted only once every step succeeded, and any failure puts
// every file and folder back as it was. A file listed for deletion and creation ends up written. Relative paths are
// confined to the root of their genre (EssayerCheminConfine). Main thread only, as the base.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(GestionTransactionnelFichierExterne, DossierImpossible, "Impossible de créer le répertoire %s");
KORVO_RS(GestionTransactionnelFichierExterne, MiseDeCoteImpossible, "Impossible de mettre de côté le fichier %s");

class TBaseXiZK;
class TXiFichierExterne;

class TGestionTransactionnelFichierExterne {
 public:
  // Both borrowed.
  TGestionTransactionnelFichierExterne(TBaseXiZK* baseXi, TXiFichierExterne* tableFichierExterne)
      : FBaseXi(baseXi), FTableFichierExterne(tableFichierExterne) {}
  virtual ~TGestionTransactionnelFichierExterne() = default;
  // Applies the external-file part (its bytes); answers the number of files handled. Malformed bytes raise before
  // anything is applied; a part that cannot be applied whole raises with nothing changed.
  virtual int32_t Commit(const uint8_t* octets, size_t taille) = 0;
  // Undoes nothing.
  virtual void Rollback() {}
  // Writes the file below the root of its genre (folders created, an existing file replaced); false when the genre
  // has no root, the path leads out of it, or the folder or the file cannot be written.
  bool CreerFichierPhysique(std::string_view nomFichierRelatif, uint32_t genre, const std::vector<uint8_t>& contenu);

 protected:
  TBaseXiZK* FBaseXi;
  TXiFichierExterne* FTableFichierExterne;
};

class TGestionTransactionnelFichierExterneServeur : public TGestionTransactionnelFichierExterne {
 public:
  using TGestionTransactionnelFichierExterne::TGestionTransactionnelFichierExterne;
  // The number of files deleted plus the number written. A deletion whose genre has no root, or whose file is
  // missing, counts nothing; a creation that cannot be written (no root, a path leading out, a folder or file that
  // cannot be written or put in place) fails the whole part.
  int32_t Commit(const uint8_t* octets, size_t taille) override;
};

}  // namespace korvo
