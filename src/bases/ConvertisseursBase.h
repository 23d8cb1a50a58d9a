// TConvertisseursBase: the base-conversion plug-ins (GreffonConversionBase.h): "libConvBase*.so" beside the
// program, then the file named with -DllConvBase; the first that accepts a file's header converts its image in
// memory before the file is read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ConvertisseursBase, GreffonRefuse, "Greffon de conversion %s refusé : %s");
KORVO_RS(ConvertisseursBase, GreffonInutilisable, "Greffon de conversion %s inutilisable : %s");
KORVO_RS(ConvertisseursBase, ConversionEchouee, "Conversion du fichier %s par %s en échec (code %d)");

// A plug-in is loaded only from a regular file (no symbolic link) in a folder, both owned by root or by the
// program's user and writable by nobody else; a refused or unusable one is journalled and skipped. Main thread
// only.
class TConvertisseursBase {
 public:
  // The folder searched for "libConvBase*.so" (default: the program's own folder).
  static void DefinirDossier(std::string dossier);
  // The plug-in named with -DllConvBase (empty: none).
  static void DefinirFichierSupplementaire(std::string fichier);
  // The candidate plug-ins, in the order they are tried.
  static std::vector<std::string> Candidats();
  // The converted image of the file when a plug-in accepts its header; nothing otherwise (the file is then read
  // as it is). A plug-in's failure raises EExceptionLectureFichier.
  static std::optional<std::vector<uint8_t>> Convertir(const std::string& chemin);
  // Why the plug-in may not be loaded (empty when it may).
  static std::string Refus(const std::string& chemin);
};

}  // namespace korvo
