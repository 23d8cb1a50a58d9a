// TFile: file tests, times, sizes, names and temporary files; TListeFichiers: files with attached streams;
// RemplacerFichier: replacing a file so that no reader ever sees it half-written.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {

class TFile {
 public:
  TFile() = delete;

  static bool Delete(std::string_view chemin);
  static bool Exists(std::string_view chemin);
  // Raises EFOpenError when either file cannot be opened.
  static bool SameFile(std::string_view chemin1, std::string_view chemin2);
  // Local date-times (days since 1899-12-30); 0 when the file is not found. The creation time is the one
  // ModifierDateDeCreationDuFichier set (an extended attribute of the file, kept by renames), else the birth time
  // where the file system keeps one, else the last status change.
  static double CreationTime(std::string_view chemin);
  static double LastWriteTime(std::string_view chemin);
  static int64_t GetSize(std::string_view chemin);
  static std::string ReplaceIllegalChars(std::string_view chemin, char remplacement, std::string_view autres = {});
  static std::string ExactFileCase(std::string_view chemin);
  static std::string ExpandName(std::string_view chemin);
  // Sets the creation time CreationTime then answers (an extended attribute; the last write is set to it too).
  // False when the file cannot be opened for writing or its file system keeps no user attribute.
  static bool ModifierDateDeCreationDuFichier(std::string_view nomFichier, double dateCreation);
  static bool DroitReelDEcrireDansRepertoire(std::string_view dossier);
  static bool EstCheminUNC(std::string_view chemin);
  // A new empty file (mode 0600) named prefix + random characters + extension, in the folder or, when it is
  // empty, in the program's private temporary folder; created exclusively, so a planted name is never taken.
  // Empty on failure.
  static std::string NomFichierTemporaire(std::string_view dossier, std::string_view prefixe,
                                          std::string_view extension = {});
};

// Writes the bytes to a temporary file of the same folder, flushes it to disk, renames it over the file and
// flushes the folder: a reader sees the old content or the new one, never a part. False on any failure
// (the temporary file is then removed).
bool RemplacerFichier(std::string_view chemin, std::string_view octets);

struct TypeItemListeFichier {
  std::string NomFichierComplet;
  TStream* Stream = nullptr;
  bool Proprietaire = false;
};

class TListeFichiers {
 public:
  TListeFichiers() = default;
  ~TListeFichiers();
  TListeFichiers(const TListeFichiers&) = delete;
  TListeFichiers& operator=(const TListeFichiers&) = delete;
  void AjouterFichier(std::string nomFichierComplet, TStream* stream, bool proprietaire);
  size_t Count() const { return FItems.size(); }
  const TypeItemListeFichier& operator[](size_t i) const { return FItems.at(i); }

 private:
  std::vector<TypeItemListeFichier> FItems;
};

// Local date-time (days since 1899-12-30) from and to seconds since the Unix epoch.
double DateTimeDepuisUnix(int64_t secondes, int64_t nanosecondes = 0);
int64_t UnixDepuisDateTime(double dateTime);

}  // namespace korvo
