#include "http/ListeFichiersEspaces.h"

#include <algorithm>

#include "http/InfosPublicationFichierEspaces.h"

namespace korvo {

namespace {

uint32_t NumeroDe(TInfosPublicationFichierServeurHttp* fichier) {
  const auto* espaces = dynamic_cast<TInfosPublicationFichierEspaces*>(fichier);
  return espaces ? espaces->Numero() : 0;
}

}  // namespace

void TListeFichiersEspaces::Ajouter(TInfosPublicationFichierServeurHttp* aInfosPublicationFichier) {
  const uint32_t numero = NumeroDe(aInfosPublicationFichier);
  const auto position = std::find_if(FElements.begin(), FElements.end(),
                                     [&](TInfosPublicationFichierServeurHttp* f) { return NumeroDe(f) > numero; });
  FElements.insert(position, aInfosPublicationFichier);
}

}  // namespace korvo
