// TKvStringList: a string list handled as one text: (line, column) positions, deleting a section, CR LF
// text form, and saving in UTF-8 with a byte-order mark, replacing an existing file with retries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Fichiers/ListeChaines.h"

namespace korvo {

// Lines are numbered from 0 and columns from 1, in UTF-16 code units (the positions of the editors that
// send them); line breaks are not characters.
class TKvStringList : public TStringList {
  KORVO_CLASSE(TKvStringList, TStringList)
 public:
  int32_t DistanceEntrePositions(int32_t ligneDebut, int32_t colonneDebut, int32_t ligneFin, int32_t colonneFin) const;
  int32_t SupprimerSection(int32_t ligneDebut, int32_t colonneDebut, int32_t ligneFin, int32_t colonneFin);
  int32_t DeplacerPosition(int32_t& ligne, int32_t& colonne, int32_t delta) const;

  // EF BB BF, then every line followed by CR LF; the file is replaced whole (raises EFCreateError).
  void SaveToFile(const std::string& fichier) override;
  // Replaces an existing file, retrying 50 times 100 ms apart; false when it could not be replaced.
  bool SauverEnFichierUTF8(const std::string& fichier);

  void LoadFromString(std::string_view texte);
  std::string SaveToString() const;

  // Retries of SauverEnFichierUTF8 (tests shorten them).
  int32_t NombreEssais = 50;
  int32_t PauseEssaiMs = 100;
};

}  // namespace korvo
