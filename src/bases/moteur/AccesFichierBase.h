// What stands between a path and the reading of a base file: nothing, no file, a folder, a refused right, or
// another failure; each with its own text, for the base reader and the tools that read base files.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(AccesFichierBase, Absent, "Le fichier %s n'existe pas");
KORVO_RS(AccesFichierBase, Dossier, "%s est un dossier, pas un fichier de base");
KORVO_RS(AccesFichierBase, AccesRefuse, "Lecture du fichier %s refusée : droits insuffisants");
KORVO_RS(AccesFichierBase, PasUnFichier, "%s n'est pas un fichier ordinaire");
KORVO_RS(AccesFichierBase, Illisible, "Le fichier %s ne peut pas être lu");

enum class TAccesFichierBase { Lisible, Absent, Dossier, AccesRefuse, PasUnFichier, Illisible };

struct TExamenFichierBase {
  TAccesFichierBase Acces = TAccesFichierBase::Lisible;
  int Errno = 0;  // the system's code of the failure, 0 when there is none
};

// Opens the path for reading (no lock) and closes it again. A missing folder on the way counts as a missing file;
// a folder that cannot be searched, as a refused right.
TExamenFichierBase ExaminerFichierBase(const std::string& chemin);

// The system's code of an open or a stat of the path, as an access answer.
TAccesFichierBase AccesDuCodeSysteme(int code);

// The text of an answer other than Lisible, naming the path, with the system's words for a failure of another
// kind when its code is known ("" for Lisible).
std::string TexteAccesFichierBase(const TExamenFichierBase& examen, const std::string& chemin);

}  // namespace korvo
