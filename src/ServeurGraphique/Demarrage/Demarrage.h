// The start-up of the server program: each library's initialisation in a fixed order, then the role the command
// line calls for, run through the application template, and its exit code.
#pragma once

#include <cstdint>
#include <functional>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(Demarrage, FenetresIndisponibles, "Fenêtres indisponibles, le programme continue sans affichage : %s");

// The libraries' registrations (serialisable classes, interface names, translations), lowest library first; once.
void InitialiserDemarrage();

// The whole program: the arguments, the key check (status 2 and "Clé de planning invalide : …" on the standard error
// before any role), InitialiserDemarrage, the windows module when the role is windowed, ChoisirApplication (an
// exception there is written to the standard error, status 1), Run, the role's exit code; the finalisations in
// reverse order.
// `preparation` (the test build's settings) gets the chosen role before its Run.
class TApplicationKorvo;
int32_t ExecuterProgrammeServeur(int argc, char** argv,
                                 const std::function<void(TApplicationKorvo&)>& preparation = {});

}  // namespace korvo
