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
  // Exclusive lock on the open file, waiting for other holders; false when not open or the lock fails.
  bool Verrouiller();
  void Deverrouiller();

  // The following assume the lock is held.
  int64_t Taille() const;  // -1 on failure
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
  std::string FChemin;
  int FDescripteur = -1;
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
