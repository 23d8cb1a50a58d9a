// The default path of the dialogs that open or save a base file: the most recent base when it still makes sense,
// otherwise a generic pattern in the program's folder; and the registered recent-bases list.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/Parametres/GestionDernieresBasesOuvertes.h"

namespace korvo {

// The registered recent-bases list into AListe (nil when none); whether there is one.
bool TryGetGestionDernieresBasesOuvertes(TRef<IGestionDernieresBasesOuvertes>& AListe);

// AChemin: with a registered list of capacity 1 or more, its most recent base (empty for an empty list), replaced
// by its folder + "*" + AExtension when its extension is another (case ignored) and no such file exists; without
// one, the program's folder + ASousDossier + "*" + AExtension. When that path's folder does not exist, "*" +
// AExtension. A result other than a recent base is generic, and empty under AViderSiGenerique.
void CheminBaseParDefaut(const std::string& AExtension, const std::string& ASousDossier, bool AViderSiGenerique,
                         std::string& AChemin);
// The same with the program's folder given (ending with a separator).
void CheminBaseParDefaut(const std::string& AExtension, const std::string& ASousDossier, bool AViderSiGenerique,
                         std::string& AChemin, const std::string& ADossierProgramme);

}  // namespace korvo
