// Text conversions used to build trace and file names.
#pragma once

#include <string>
#include <string_view>

namespace korvo {

class TEncodage;

// The text converted to the encoding's bytes and back (characters it lacks become its replacement).
std::string ConvertirParEncodage(std::string_view AText, const TEncodage& AEncodage);
// A character above 127.
bool ContientNonAscii(std::string_view AText);
// The text in 7-bit ASCII (best-fit letters, "?" for the rest), blanks as "_", without ? * , " ~ / \ < > : |.
std::string ConvertirEnNomFichier(std::string_view AText);
// Genre 1: lower case; genre 3: lower case in 7-bit ASCII; other genres: unchanged.
std::string ConvertirTexteTrace(std::string_view AText, int AGenre);

}  // namespace korvo
