// TKvAbUnZipper: reads a zip, tar or gzip archive for the extractors. Opening loads the directory and checks every
// entry first (names with "\" or "/" separators, relative, no drive, no ".." component; regular files and folders
// only; entry count and declared sizes capped), so a hostile archive is refused before anything is written. Entries
// are tagged by masks and extracted, confined below a folder, under target names. One caller at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serveur/ArchiveZipConfinee.h"

namespace korvo {

class TKvAbUnZipper {
 public:
  explicit TKvAbUnZipper(const TLimitesArchive& limites = {}) : FLimites(limites) {}
  // For the next archive opened.
  void SetLimites(const TLimitesArchive& limites) { FLimites = limites; }

  // Raise Exception when the archive is empty, unreadable or holds a refused entry.
  void Ouvrir(const std::string& fichier);
  void OuvrirDepuisFlux(TStream& flux);
  void Fermer();
  bool EstOuvert() const { return FOuvert; }
  const std::string& Fichier() const { return FFichier; }
  // The entries in archive order (folders included).
  const std::vector<TEntreeArchiveConfinee>& Entrees() const { return FEntrees; }

  void EffacerMarques();
  // Tags the files whose name matches the mask, ignoring case: "\" and "/" both separate, "*" matches within one
  // name ("*.*" any name), "?" one character. Answers the number tagged.
  int32_t MarquerEntrees(const std::string& masque);
  std::vector<size_t> Marquees() const;
  static bool Correspond(const std::string& nom, const std::string& masque);

  // The entry's bytes.
  std::string ExtraireEnMemoire(size_t index);
  // The entries (index, target name) below the folder; each about to be processed goes to SurAvantEntree, each
  // that fails to SurEchecEntree (the next ones still extracted). Without SurEchecEntree a failure raises. The files
  // are made durable by Synchroniser, which Fermer and the destructor call: an extraction of several locations
  // flushes once.
  void Extraire(const std::vector<std::pair<size_t, std::string>>& cibles, const std::string& dossier);
  // Flushes the file system of each folder extracted into since the last call, once per file system.
  void Synchroniser();
  ~TKvAbUnZipper();
  TKvAbUnZipper(const TKvAbUnZipper&) = delete;
  TKvAbUnZipper& operator=(const TKvAbUnZipper&) = delete;

  std::function<void(const std::string& nom)> SurAvantEntree;
  std::function<void(const std::string& nom, const std::string& dossier)> SurEchecEntree;
  // The flush of one folder's file system (SynchroniserSystemeDeFichiers).
  std::function<void(const std::string& dossier)> Synchroniseur = SynchroniserSystemeDeFichiers;

 private:
  TSourceArchive Source() const;
  void ChargerRepertoire();
  TLimitesArchive FLimites;
  bool FOuvert = false;
  std::string FFichier;
  std::vector<uint8_t> FOctets;
  bool DepuisOctets = false;
  std::vector<TEntreeArchiveConfinee> FEntrees;
  std::vector<bool> FMarques;
  std::vector<std::string> FASynchroniser;
};

}  // namespace korvo
