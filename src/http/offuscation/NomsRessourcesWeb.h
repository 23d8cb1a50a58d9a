// The names under which the web files of an instance are embedded in the program, and the coding of "+" and "-"
// in the file names of the declarations. Shared by the declarations' reader and the build step that embeds them.
#pragma once

#include <string>
#include <string_view>

namespace korvo {

// ANomInstance + "_" + the relative path without a leading "wwwroot\" (or "wwwroot/"), every "\", "/" and "."
// turned into "_", upper-cased (ASCII), then every "+" written "_PLUS_" and every "-" written "_MOINS_".
std::string NomRessourceWeb(std::string_view ANomInstance, std::string_view ACheminRelatif);
// A file name of a declaration with "_PLUS_" read as "+" and "_MOINS_" as "-".
std::string DecoderNomFichierDeclare(std::string_view ANom);

}  // namespace korvo
