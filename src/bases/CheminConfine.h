// The one routine that places a relative path received from a client, a base or a stream below its root folder:
// no absolute path, no ".." component, nothing that leads out of the root through a symbolic link (checked on the
// resolved path). Stateless: safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(CheminConfine, CheminRefuse, "Chemin de fichier externe refusé (hors de son répertoire racine) : %s");
KORVO_RS(CheminConfine, RacineAbsente, "Aucun répertoire racine pour les fichiers externes de genre %s");

// The path's components with "\" taken as a separator, empty and "." components dropped; false for an empty or
// absolute path or one with a ".." component.
bool NormaliserCheminRelatif(std::string_view relatif, std::string& normalise);
// The absolute path of `relatif` below `racine` (which must exist), or false: refused path, or a path whose
// existing part resolves (links followed) outside the resolved root.
bool EssayerCheminConfine(const std::string& racine, std::string_view relatif, std::string& chemin);
// The same; a refusal raises the external-file error (TResultatFichierExterne, CRFEX_ErreurIndetermine) naming the
// relative path.
std::string CheminConfine(const std::string& racine, std::string_view relatif);

}  // namespace korvo
