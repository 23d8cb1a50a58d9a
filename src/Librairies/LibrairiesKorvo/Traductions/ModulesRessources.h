// Language modules as data files: a module is a translation document ("CHAINES": <chaine cle="Unit_RS_Name">
// text</chaine> entries) loaded under a handle; no code of it is ever run. The executable is the module
// ModuleExecutable, which carries no translations (its texts are the French ones of the code).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

using TypeHandleModule = uintptr_t;
inline constexpr TypeHandleModule ModuleExecutable = 1;

// The document is UTF-8 XML that parses and holds at least one element with a "cle" attribute.
bool EstDocumentTraductions(std::string_view texte);

// The bounds of a language module: its size, its number of entries, the length of a key and of a text.
inline constexpr size_t TailleModuleMaximum = size_t{64} << 20;
inline constexpr size_t NombreEntreesModuleMaximum = 1'000'000;
inline constexpr size_t LongueurCleModuleMaximum = 255;
inline constexpr size_t LongueurTexteModuleMaximum = size_t{64} << 10;
// A whole translation document within those bounds: it parses, has at least one entry, and every entry (an
// element with a "cle" attribute) has a key of 1 to 255 bytes and a text of at most 64 KiB. A module that fails
// this is never installed nor loaded.
bool EstModuleTraductionsValide(std::string_view texte);

// Loads the file under a new handle; 0 when it cannot be read or is not a valid translation module.
TypeHandleModule ChargerModuleDonnees(const std::string& chemin);
// Frees a loaded module (the executable and unknown handles are ignored).
void LibererModuleDonnees(TypeHandleModule AModule);
// The translation document of a module; empty for the executable or an unknown handle.
std::string DonneesChainesModule(TypeHandleModule AModule);
// The resource module in use (ModuleExecutable until a language module is attached).
TypeHandleModule ModuleRessourcesCourant();
// Makes the module the one in use; the previous language module is freed.
void AttacherModuleRessources(TypeHandleModule AModule);
// Number of loaded language modules (diagnostics and tests).
size_t NombreModulesDonnees();

}  // namespace korvo
