// The installation key: 32 random bytes kept in a file of mode 0600 in the all-users data folder, made on first
// use, under which the secrets that must be read back are sealed (AES-256-GCM).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(CleInstallation, FichierInvalide, "La clé d'installation %s n'a pas la taille attendue");
KORVO_RS(CleInstallation, DroitsTropOuverts, "La clé d'installation %s est lisible par d'autres comptes");
KORVO_RS(CleInstallation, CreationImpossible, "Impossible de créer la clé d'installation %s : %s");
KORVO_RS(CleInstallation, LectureImpossible, "Impossible de lire la clé d'installation %s : %s");

using TypeCleInstallation = std::array<uint8_t, 32>;

// Any thread.
class TCleInstallation {
 public:
  // "<DossierDonneesCommunes>/Secrets/cle-installation" unless another path was set.
  static std::filesystem::path Chemin();
  // Another file (tests, a data folder of its own; empty: the default one); the key is read again at the next use.
  static void DefinirChemin(const std::filesystem::path& chemin);
  // The key, read from its file, or made and written (0600, synced) when the file does not exist. A file of
  // another size or readable by other accounts raises Exception: it is never replaced, since what was sealed
  // under it would be lost.
  static TypeCleInstallation Cle();
};

}  // namespace korvo
