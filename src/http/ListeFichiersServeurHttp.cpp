#include "http/ListeFichiersServeurHttp.h"

namespace korvo {

void TListeFichiersServeurHttp::Ajouter(TInfosPublicationFichierServeurHttp* aInfosPublicationFichier) {
  FElements.push_back(aInfosPublicationFichier);
}

}  // namespace korvo
