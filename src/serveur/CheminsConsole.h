// The paths the web console speaks in: "|KEY|rest", the key of a folder known to the directory manager between two
// "|" characters, then the path inside that folder. A console path resolves only inside its folder: no ".."
// component, no absolute rest, nothing that leads out through a symbolic link (checked on the resolved path). File
// names the console uploads are plain names. Main thread only (the directory manager's thread).
#pragma once

#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class IGestionnaireRepertoire;

KORVO_RS(CheminsConsole, CheminRefuse, "Chemin refusé : %s");
KORVO_RS(CheminsConsole, NomFichierRefuse, "Nom de fichier refusé : %s");

// Splits "|KEY|rest"; false when the path does not start with a key between two "|".
bool DecomposerCheminConsole(std::string_view chemin, std::string& cle, std::string& reste);
// The absolute path of a console path, or false: no key, a key the manager does not know (or whose folder does not
// exist), or a rest that leads out of the folder.
bool EssayerResoudreCheminConsole(IGestionnaireRepertoire& repertoires, std::string_view chemin, std::string& absolu);
// The same; a refusal raises "Chemin refusé : <path>".
std::string ResoudreCheminConsole(IGestionnaireRepertoire& repertoires, std::string_view chemin);
// The console path of an absolute path inside a known folder (the deepest one); the path unchanged otherwise.
std::string CheminConsole(IGestionnaireRepertoire& repertoires, const std::string& absolu);
// A plain file name for the console (uploads, renames, archive entries): not empty, not "." or "..", at most 255
// bytes, no separator ("/" or "\"), no control character.
bool EstNomFichierConsole(std::string_view nom);

}  // namespace korvo
