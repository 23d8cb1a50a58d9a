// The interface of a base-conversion plug-in (usable from C): a shared library named "libConvBase<anything>.so",
// put beside the program (or named with -DllConvBase), that turns the image of an older base file into the image
// of a file this program reads. It exports these three functions with C linkage. What a plug-in answers is read
// like any file: a plug-in cannot make the program accept more than a file could.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Nonzero when the plug-in converts a file whose first bytes (its header, up to 276 bytes, which carries the
// signature and the version of the file) are these.
typedef int32_t (*TypeVersionEstGeree)(const uint8_t* entete, size_t taille);
// Converts the whole image; 0 on success, with a new image in *resultat (allocated by the plug-in) of
// *tailleResultat bytes; anything else is a failure.
typedef int32_t (*TypeConvertir)(const uint8_t* image, size_t taille, uint8_t** resultat, size_t* tailleResultat);
// Frees an image that Convertir gave.
typedef void (*TypeLibererMemoire)(uint8_t* memoire);

#define KORVO_GREFFON_VERSION_EST_GEREE "VersionEstGeree"
#define KORVO_GREFFON_CONVERTIR "Convertir"
#define KORVO_GREFFON_LIBERER_MEMOIRE "LibererMemoire"

#ifdef __cplusplus
}
#endif
