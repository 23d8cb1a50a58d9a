#include "http/FiltreFichiersServeurHttp.h"

namespace korvo {

std::unique_ptr<TListeFichiersServeurHttp> TFiltreFichiersServeurHttp::CreerListe() {
  return std::make_unique<TListeFichiersServeurHttp>();
}

bool TFiltreFichiersServeurHttp::Passe(TInfosPublicationFichierServeurHttp*) { return true; }

}  // namespace korvo
