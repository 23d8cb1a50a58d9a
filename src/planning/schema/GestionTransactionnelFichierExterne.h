// The external files a client sends with a whole base (the external-file part of a received base), applied on the
// server's disk below the roots of their genres: every deletion first, then every creation. Relative paths are
// confined to the root of their genre (EssayerCheminConfine): a path leading out is neither deleted nor written.
// Files are written through a temporary file renamed in place. Main thread only, as the base.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korvo {

class TBaseXiZK;
class TXiFichierExterne;

class TGestionTransactionnelFichierExterne {
 public:
  // Both borrowed.
  TGestionTransactionnelFichierExterne(TBaseXiZK* baseXi, TXiFichierExterne* tableFichierExterne)
      : FBaseXi(baseXi), FTableFichierExterne(tableFichierExterne) {}
  virtual ~TGestionTransactionnelFichierExterne() = default;
  // Applies the external-file part (its bytes); answers the number of files handled. Malformed bytes raise before
  // anything is applied.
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
  // The number of files deleted plus the number written.
  int32_t Commit(const uint8_t* octets, size_t taille) override;
};

}  // namespace korvo
