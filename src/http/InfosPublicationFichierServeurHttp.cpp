#include "http/InfosPublicationFichierServeurHttp.h"

#include <algorithm>

namespace korvo {

namespace {

std::string Minuscules(std::string texte) {
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return texte;
}

}  // namespace

TInfosPublicationFichierServeurHttp::TInfosPublicationFichierServeurHttp(std::string_view ANom, std::string_view ACRC,
                                                                         std::string_view AUrl)
    : FNomLocal(ANom), FCRC(ACRC) {
  std::replace(FNomLocal.begin(), FNomLocal.end(), '/', '\\');
  // The extension is taken after the last separator only ("a.b\c" has none).
  const size_t point = FNomLocal.find_last_of(".\\");
  if (point != std::string::npos && FNomLocal[point] == '.') FExtension = Minuscules(FNomLocal.substr(point));
  FUrl = NomVersUrl(AUrl.empty() ? std::string_view(FNomLocal) : AUrl);
}

std::string TInfosPublicationFichierServeurHttp::NomVersUrl(std::string_view aNom) {
  std::string url(aNom);
  std::replace(url.begin(), url.end(), '\\', '/');
  return Minuscules(std::move(url));
}

}  // namespace korvo
