// The windows module of the server program: whether a role is windowed (a display, or the setting that forces Qt's
// offscreen platform), and the loading of the module "zekora-fenetres.so" beside the program (or where
// $KORVO_MODULE_FENETRES says), whose entry registers IFabriqueFenetresServeur and creates the Qt application. The
// headless program never maps a Qt library. Main thread only.
#pragma once

#include <string>

namespace korvo {

// The setting that forces the windows on Qt's offscreen platform (any non-empty value but "0").
inline constexpr const char* VariableFenetresHorsEcran = "KORVO_FENETRES_HORS_ECRAN";
// The module's file name and its entry: `int KorvoChargerModuleFenetres(int* argc, char** argv)`, 0 on success.
inline constexpr const char* NomModuleFenetres = "zekora-fenetres.so";
inline constexpr const char* EntreeModuleFenetres = "KorvoChargerModuleFenetres";

// A display ($DISPLAY or $WAYLAND_DISPLAY) or the offscreen setting.
bool RoleFenetre();
// The module's path: $KORVO_MODULE_FENETRES, else beside the program.
std::string CheminModuleFenetres();
// Loads the module once and runs its entry (the offscreen setting selects Qt's offscreen platform first). False, with
// the reason in `erreur`, when it cannot be loaded or its entry fails: the role then runs headless. `argc` must
// outlive the process's Qt application.
bool ChargerModuleFenetres(int& argc, char** argv, std::string& erreur);

}  // namespace korvo
