// TDirectory: folder creation, copy, deletion, listing and counting; TListeChemins: a ";"-separated list of
// search folders.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Fichiers/IProgression.h"
#include "Librairies/LibrairiesKorvo/Fichiers/ListeChaines.h"

namespace korvo {

class TDirectory {
 public:
  TDirectory() = delete;

  static bool CreateDirectory(std::string_view chemin);
  // Copies the tree; after each copied file the progression, when given, advances by one step. An existing
  // destination file is left as it is.
  static void CopyDirectory(std::string_view dossier, std::string_view chemin, IProgression* progression,
                            bool avecRecopieDesRepertoiresVides);
  static bool DeleteContent(std::string_view chemin, std::string_view filtre);
  static bool Delete(std::string_view chemin, bool recursif);
  static bool Exists(std::string_view chemin);
  static std::unique_ptr<TStringList> GetDirectories(std::string_view chemin);
  static std::unique_ptr<TStringList> GetFiles(std::string_view chemin, std::string_view masque,
                                               bool uniquementLesFichiers);
  static int32_t FilesCount(std::string_view chemin);
  static int32_t AllFilesCount(std::string_view dossier, std::string_view filtre, bool avecSousRepertoires);
  // The folders of the program by their shell identifiers: CSIDL_APPDATA (26), CSIDL_LOCAL_APPDATA (28),
  // CSIDL_COMMON_APPDATA (35), CSIDL_PERSONAL (5); empty for any other.
  static std::string SpecialFolder(int32_t csidl);
  static std::string DeleteDirectoryUnauthorizedChar(std::string_view nom);
  // Read-only: the write permission bits cleared (set back for the owner when clearing).
  static bool SetReadOnly(std::string_view chemin, bool lectureSeule, std::string_view filtre);
};

// True when the name matches a folder-listing mask ("*.*" and "*" match every name).
bool CorrespondAuMasque(std::string_view nom, std::string_view masque);

class TListeChemins : public TStringList {
  KORVO_CLASSE(TListeChemins, TStringList)
 public:
  TListeChemins() { Delimiter = ';'; }
  std::string EnChaine() const { return DelimitedText(); }
  void SetEnChaine(std::string_view texte);
  bool TrouverFichier(std::string_view nomRelatif, std::string& nomComplet) const;
};

}  // namespace korvo
