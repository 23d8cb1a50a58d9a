// The entries of the "reopen" menu, without Qt: one per recorded base up to the number shown, captioned "date: path"
// (the file's date, or now when the file is gone), tagged with its position and visible only while the path is a
// regular file; the separator visible only when one listed file exists. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"

namespace korvo {

struct TEntreeDerniereBase {
  std::string Libelle;
  std::string Chemin;
  int32_t Tag = 0;
  bool Visible = false;
};

struct TEntreesDernieresBases {
  std::vector<TEntreeDerniereBase> Bases;
  bool SeparateurVisible = false;
};

// A regular file (a folder, a device or a missing path is not).
bool EstFichierOrdinaire(const std::string& AChemin);
TEntreesDernieresBases EntreesDernieresBases(IGestionDernieresBasesOuvertes& AListe, TDateTime AMaintenant);

}  // namespace korvo
