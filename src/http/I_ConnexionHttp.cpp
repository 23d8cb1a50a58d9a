#include "http/I_ConnexionHttp.h"

namespace korvo {

std::string NomEnumereVerbeHttp(TypeVerbeHttp verbe) {
  static constexpr const char* kNoms[] = {"Unparsed", "Unknown",   "Invalid", "OPTIONS", "GET",    "HEAD",  "POST",
                                          "PUT",      "DELETE",    "TRACE",   "CONNECT", "TRACK",  "MOVE",  "COPY",
                                          "PROPFIND", "PROPPATCH", "MKCOL",   "LOCK",    "UNLOCK", "SEARCH"};
  const auto i = static_cast<size_t>(verbe);
  return i < std::size(kNoms) ? std::string("HttpVerb") + kNoms[i] : std::string();
}

}  // namespace korvo
