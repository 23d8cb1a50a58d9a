// Exceptions and messages shared by the table engine.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"

namespace korvo {

KORVO_RS(TablesCollections, ListeNonTriee, "Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
KORVO_RS(Xi, ArticleInexistant, "Article inexistant");
KORVO_RS(Xi, ErreurTri, "Erreur de tri !");
KORVO_RS(Xi, ErreurTriMode, "Erreur de tri (mode indexation) !");
KORVO_RS(Xi, ErreurTriDoublon, "Erreur de tri (doublon) !");
KORVO_RS(Xi, ErreurTriNumeros, "Erreur de tri (numéros articles sur tri non unique)");

}  // namespace korvo
