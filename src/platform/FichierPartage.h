// A file that several processes append to: it stays open, and every change is made under an exclusive
// advisory lock (flock) so that writers never interleave parts of their lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo::plateforme {

class TFichierPartage {
 public:
  explicit TFichierPartage(std::string chemin) : FChemin(std::move(chemin)) {}
  ~TFichierPartage();
  TFichierPartage(const TFichierPartage&) = delete;
  TFichierPartage& operator=(const TFichierPartage&) = delete;

  // Opens the file (created empty when missing), or opens it again when the path now names another file
  // (removed or renamed by someone else). False on failure.
  bool Ouvrir();
  bool EstOuvert() const { return FDescripteur >= 0; }
  // Exclusive lock on the file the path names, waiting for other holders. Under the lock, one stat of the path
  // checks that it still names the open file; when it names another one (the open one was removed or renamed),
  // that one is opened (created when missing) and locked instead. False when not open, when the path's file
  // cannot be opened, or when the lock fails.
  bool Verrouiller();
  void Deverrouiller();

  // The following assume the lock is held.
  int64_t Taille() const;  // -1 on failure
  // The size the file had when the lock was taken (from the lock's stat: no further call).
  int64_t TailleAuVerrouillage() const { return FTailleAuVerrouillage; }
  bool EcrireALaFin(std::string_view octets);
  bool Tronquer();
  // The whole file copied to `destination`, which must not exist yet (a file or a link there makes it fail).
  bool CopierVers(const std::string& destination) const;
  // The whole file written to an open descriptor, from its position.
  bool CopierVers(int descripteur) const;

  const std::string& Chemin() const { return FChemin; }
  int Descripteur() const { return FDescripteur; }

 private:
  void Fermer();
  bool OuvrirChemin();
  bool NommeLeFichierOuvert(int64_t* taille) const;
  std::string FChemin;
  int FDescripteur = -1;
  // The open file's identity, taken when it is opened.
  uint64_t FPeripherique = 0;
  uint64_t FInode = 0;
  int64_t FTailleAuVerrouillage = -1;
};

// Holds the lock of a shared file for a scope.
class TVerrouFichierPartage {
 public:
  explicit TVerrouFichierPartage(TFichierPartage& fichier) : FFichier(fichier), FTenu(fichier.Verrouiller()) {}
  ~TVerrouFichierPartage() {
    if (FTenu) FFichier.Deverrouiller();
  }
  TVerrouFichierPartage(const TVerrouFichierPartage&) = delete;
  TVerrouFichierPartage& operator=(const TVerrouFichierPartage&) = delete;
  explicit operator bool() const { return FTenu; }

 private:
  TFichierPartage& FFichier;
  bool FTenu;
};

}  // namespace korvo::plateforme
