// UrlPubliquePublication: the address under which a published server is reached from outside: its public address
// when one is set; else, when the machine it runs on is known, "http(s)://<machine>:<port>/<root>/" built from
// its publication settings; else empty.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

KORVO_RS(UrlPubliquePublication, UrlImpossible,
         "Impossible de composer une URL avec le poste \"%s\" et la racine \"%s\"");

// "https" when the publication is enciphered, else "http"; the machine name in lower case; the listening port,
// 80 when it is not a valid port; "/<root>/" when a root is set, else "/". Raises Exception when the machine name
// or the root cannot stand in a URL (a character outside letters, digits, '.', '-', '_', '~', and '/' inside the
// root).
std::string UrlPubliquePublication(const TypeParametresPublication& parametres);

}  // namespace korvo
